/*
 * Reads the view, then sets its count one below the desk scrap's, so the two never match.
 */
#include "framework/views/DeskScrapView.h"

void TDeskScrapView::ReadFields(CStream_AC* stream) {
    TView::ReadFields(stream);
    fScrapCount = GetDeskScrapCount() - 1;
}
