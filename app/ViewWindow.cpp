#include "app/ViewWindow.h"

#include "app/ViewRsrcSortedList.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/TextUtils_AC.h"

void TViewWindow::DoPostCreate(TDocument* document) {
    TViewerWindow::DoPostCreate(document);
    fListView = dynamic_cast<TVVTextListView*>(fGridView);
    ThrowIfBadAlloc_AC(fListView);
}

void TViewWindow::SetViewRsrcList(CViewRsrcSortedList* list) {
    fViewRsrcList = list;
    if (fListView) fListView->SetViewRsrcList(list);
}

bool TViewWindow::IsListEmpty() const { return !fViewRsrcList || fViewRsrcList->GetSize() == 0; }

void TVVTextListView::SetViewRsrcList(CViewRsrcSortedList* list) {
    fViewRsrcList = list;
    UpdateRows();
}

bool TVVTextListView::IsEmptyList() const { return !fViewRsrcList || fViewRsrcList->GetSize() == 0; }

void TVVTextListView::UpdateRows() {
    const SInt32 wanted = IsEmptyList() ? 1 : fViewRsrcList->GetSize();
    const SInt32 have = GetNumberOfRows();
    if (have < wanted) InsRowBefore(have + 1, wanted - have, RowHeight());
    if (have > wanted) DelRowAt(wanted + 1, have - wanted);
    ForceRedraw();
}

bool TVVTextListView::CanSelectCell(const CLongPoint_AC& cell) const {
    if (IsEmptyList()) return false;
    const CVBCManager* manager = fViewRsrcList->At(cell.v);
    if (manager && manager->GetRsrcType() == kOldViewResourceType) return false;
    return TViewerGridView::CanSelectCell(cell);
}

void TVVTextListView::SelectCell(const CLongPoint_AC& cell, bool extend, bool highlight, bool select) {
    if (CanSelectCell(cell)) {
        SelectRow(cell.v, extend, highlight, select);
        return;
    }
    if (cell.v != GetNumberOfRows()) return;
    for (SInt32 row = cell.v - 1; row >= 1; --row)
        if (CanSelectCell(CLongPoint_AC(1, row))) {
            SelectRow(row, extend, highlight, select);
            return;
        }
}

CStr255_AC TVVTextListView::GetText(const CLongPoint_AC& cell) const {
    if (IsEmptyList()) return TViewerGridView::GetText(cell);
    const CVBCManager* manager = fViewRsrcList->At(cell.v);
    if (!manager) return {};
    switch (cell.h) {
        case 1: return manager->GetRsrcTypeStr();
        case 2: {
            CStr255_AC id;
            NumToString(manager->GetRsrcID(), id);
            return id;
        }
        case 3: return CStr255_AC(" " + manager->GetRsrcName().ToString());
        default: return {};
    }
}
