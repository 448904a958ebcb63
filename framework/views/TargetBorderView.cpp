/*
 * Border views find a target subview by its identifier. They draw a two-pixel blue ring while that
 * view is the target in an active window, else a bevel or a gray frame, and a click on the border
 * makes that view the target.
 */
#include "framework/views/TargetBorderView.h"

#include "framework/toolbox/QuickDraw.h"

namespace {

constexpr RGBColor kFocusBlue{0x3333, 0x6666, 0xCCCC};
constexpr RGBColor kBorderGray{0x8888, 0x8888, 0x8888};
constexpr RGBColor kBevelWhite{0xFFFF, 0xFFFF, 0xFFFF};

}  // namespace

TView* TTargetBorderView::GetTargetView() const {
    return fTargetID == kNoIdentifier ? nullptr : SearchSubView(fTargetID);
}

void TTargetBorderView::Draw(const CLongRect_AC&) {
    // Restores the port when Draw returns, so the pen and colour set here do not outlast the
    // drawing.
    CSavePort save;
    Rect r = GetQDExtent();
    TView* target = GetTargetView();
    PenNormal();
    if (target && target->IsTarget() && IsActive()) {
        RGBForeColor(&kFocusBlue);
        PenSize(2, 2);
        FrameRect(&r);
        return;
    }
    if (IsBeveled()) {
        RGBForeColor(&kBorderGray);
        // Gray along the left and top edges, white along the bottom and right, one pixel inside
        // the extent.
        MoveTo(r.left, SInt16(r.bottom - 1));
        LineTo(r.left, r.top);
        LineTo(SInt16(r.right - 1), r.top);
        RGBForeColor(&kBevelWhite);
        MoveTo(SInt16(r.left + 1), SInt16(r.bottom - 1));
        LineTo(SInt16(r.right - 1), SInt16(r.bottom - 1));
        LineTo(SInt16(r.right - 1), SInt16(r.top + 1));
        return;
    }
    RGBForeColor(&kBorderGray);
    FrameRect(&r);
}

bool TTargetBorderView::DoMouseCommand(CLongPoint_AC&, TToolboxEvent*, CPoint_AC) {
    TView* target = GetTargetView();
    // False lets the click go on when there is no target view or it cannot be the target.
    if (!target || !target->IsViewEnabled() || !target->WantsToBeTarget()) return false;
    // The redraw swaps the frame for the ring; a refused BecomeTarget still uses up the click.
    if (target->BecomeTarget()) ForceRedraw();
    return true;
}
