/*
 * Tracks a rectangle dragged over the proto view and, on release, adds to the manager's selection
 * each view whose frame the rectangle encloses, together with everything inside it. TrackMouse
 * keeps the anchor and, at the end, the spanned rectangle, and TrackFeedback only draws. DoIt
 * walks the tree from the proto view's subviews down. At an enclosed view it stops descending and
 * selects that view's whole subtree instead. It then refreshes the worksheet's selection.
 */
#include "editor/worksheet/MarqueeSelector.h"

#include <algorithm>

#include "app/documents/ProtoDocument.h"
#include "app/manager/VBCManager.h"
#include "editor/DisplayWindow.h"
#include "editor/EditorGlobals.h"
#include "framework/toolbox/QuickDraw.h"
#include "editor/worksheet/ViewCommand.h"
#include "framework/views/ScrollBar.h"
#include "framework/views/View.h"

namespace {

bool IsScrollerScrollBar(const TView* view) { return dynamic_cast<const TScrollerScrollBar*>(view) != nullptr; }

}  // namespace

TMarqueeSelector::TMarqueeSelector(CVBCManager* manager, TView* protoView, const CLongPoint_AC& mouse)
    : TTracker(cMarqueeCommand, manager ? manager->GetDocument() : nullptr, false, false, nullptr, protoView,
               protoView ? protoView->GetScroller(false) : nullptr, mouse),
      fAnchor(mouse), fManager(manager) {
    // The marquee is drawn by TrackFeedback alone.
    SetDefaultFeedback(false);
}

TCommand* TMarqueeSelector::TrackMouse(TrackPhase phase, CLongPoint_AC& anchorPoint, CLongPoint_AC&,
                                       CLongPoint_AC& nextPoint, bool) {
    if (phase == trackBegin) fAnchor = anchorPoint;
    // Spanned orders the corners, so a drag up and to the left gives the same rectangle as one
    // down and to the right.
    if (phase == trackEnd) fMarquee = Spanned(fAnchor, nextPoint);
    return this;
}

void TMarqueeSelector::TrackFeedback(TrackPhase, const CLongPoint_AC& anchorPoint, const CLongPoint_AC&,
                                     const CLongPoint_AC& nextPoint, bool, bool) {
    if (!fView) return;
    CSavePort saved;  // pen and colours come back whatever happens
    PenNormal();
    const RGBColor black{0, 0, 0};
    RGBForeColor(&black);
    PenPat(&gSelectionPat);
    // Because the frame is drawn inverting, drawing it a second time makes it vanish, which is how
    // the previous marquee is taken away.
    PenMode(patXor);
    const Rect frame = fView->ViewToQDRect(Spanned(anchorPoint, nextPoint));
    FrameRect(&frame);
}

void TMarqueeSelector::DoIt() {
    if (!fManager || !fView) return;
    for (SInt32 i = 0; i < fView->CountSubViews(); ++i) SelectIfInMarquee(fView->GetSubView(i));
    fManager->RefreshSelection(kWorksheetWindowKind, true);
}

CLongPoint_AC TMarqueeSelector::PointRelativeToProto(const TView* view) const {
    CLongPoint_AC at;
    // Sums each location from the view up to, but not including, the proto view: a view at (5,5)
    // inside a container at (20,30) lies at (25,35).
    for (const TView* v = view; v && v != fView; v = v->GetSuperView()) at += v->GetLocation();
    return at;
}

bool TMarqueeSelector::ViewRectInMarquee(const TView* view) const {
    const CLongPoint_AC topLeft = PointRelativeToProto(view);
    const CLongPoint_AC bottomRight = topLeft + view->GetSize();
    return fMarquee.Contains(topLeft) && fMarquee.Contains(bottomRight);
}

void TMarqueeSelector::SelectIfInMarquee(TView* view) {
    if (ViewRectInMarquee(view)) {
        if (!IsScrollerScrollBar(view)) fManager->AddViewToSelection(view);
        // An enclosed view's whole subtree joins the selection, whether or not each subview would
        // pass the test itself; SelectAllSubviews skips a scroller's scroll bars but still walks
        // their subviews.
        SelectAllSubviews(view);
        return;
    }
    for (SInt32 i = 0; i < view->CountSubViews(); ++i) SelectIfInMarquee(view->GetSubView(i));
}

void TMarqueeSelector::SelectAllSubviews(TView* view) {
    for (SInt32 i = 0; i < view->CountSubViews(); ++i) {
        TView* sub = view->GetSubView(i);
        if (!IsScrollerScrollBar(sub)) fManager->AddViewToSelection(sub);
        SelectAllSubviews(sub);
    }
}
