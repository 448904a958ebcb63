// Placeholder view framing: the fields of a view and its subviews, without the event-handler part.
#include "framework/views/Control.h"
#include "framework/views/View.h"
#include "streams/Stream_AC.h"

void TView::ReadFrom(CStream_AC& stream) { ReadFields(&stream); ReadSubViews(&stream); }
void TView::WriteTo(CStream_AC& stream) const { WriteFields(&stream); WriteSubViews(&stream); }
void TView::ReadFields(CStream_AC*) {}
void TView::ReadSubViews(CStream_AC*) {}
void TView::WriteFields(CStream_AC*) const {}
void TView::WriteSubViews(CStream_AC*) const {}

void TCustomView::ReadFields(CStream_AC* stream) {
    TView::ReadFields(stream);
}

void TCustomView::WriteFields(CStream_AC* stream) const {
    TView::WriteFields(stream);
}
