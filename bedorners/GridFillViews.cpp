/*
 * Constructs and clones the grid-fill panel's root view and cell-text view; the text view passes a
 * click on only once it already holds the target.
 */
#include "bedorners/GridFillViews.h"

TGridFillDialogView::TGridFillDialogView(TGridFillResponder* responder) : fResponder(responder) {
    SetSizeDeterminers(sizeVariable, sizeVariable);
    SetDialogItems(kNoIdentifier, kNoIdentifier);
}

// A clone gets the same responder pointer, which the view does not own.
TGridFillDialogView* TGridFillDialogView::Clone() const { return new TGridFillDialogView(fResponder); }

TGridFillTEView::TGridFillTEView() {
    SetSizeDeterminers(sizeVariable, sizeVariable);
    SetInset(CLongRect_AC());
}

TGridFillTEView* TGridFillTEView::Clone() const { return new TGridFillTEView; }

bool TGridFillTEView::DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC hysteresis) {
    if (!IsTarget()) {
        (void)BecomeTarget();  // a field that keeps the target keeps the click too
        return true;
    }
    return TTEView::DoMouseCommand(theMouse, event, hysteresis);
}
