/*
 * Implements a view that, as its superview is resized, shifts its own location by the change in
 * the superview's width, height or both, as two stored flags say. It also holds the helper that
 * creates such views and the function that registers both. The two flags are streamed after the
 * base view's fields, horizontal first. The helper's template writer takes them in that same
 * order. The default constructor and the helper both leave both flags set.
 */
#include "viewclasses/LocationRelativeView.h"

#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/foundation/Stream_AC.h"
#include "viewclasses/ViewHelpers.h"
#include "viewclasses/ViewTwins.h"

// --- TLocationRelativeView ---

TLocationRelativeView::TLocationRelativeView() { SetSizeDeterminers(sizeVariable, sizeVariable); }

TLocationRelativeView::TLocationRelativeView(bool movesHorizontally, bool movesVertically, TView* superView,
                                             const CLongPoint_AC& location, const CLongPoint_AC& size,
                                             SizeDeterminer hDeterminer, SizeDeterminer vDeterminer)
    : fMovesHorizontally(movesHorizontally), fMovesVertically(movesVertically) {
    // The view is placed and sized before it is added to the superview.
    PlaceNewView(*this, location, size, hDeterminer, vDeterminer);
    if (superView) superView->AddSubView(this);
}

std::unique_ptr<TLocationRelativeView> TLocationRelativeView::Clone() const { return CopyAs(*this); }

void TLocationRelativeView::ReadFields(CStream_AC* stream) {
    // Base fields come first, then the two booleans. ReadFields and WriteFields must keep the same
    // order, or a streamed view reads back with its flags swapped.
    TView::ReadFields(stream);
    fMovesHorizontally = stream->ReadBoolean();
    fMovesVertically = stream->ReadBoolean();
}

void TLocationRelativeView::WriteFields(CStream_AC* stream) const {
    TView::WriteFields(stream);
    stream->WriteBoolean(fMovesHorizontally);
    stream->WriteBoolean(fMovesVertically);
}

void TLocationRelativeView::SuperViewChangedFrame(const CLongRect_AC& oldFrame, const CLongRect_AC& newFrame,
                                                  bool invalidate) {
    // The location is read after the base call, so the shift is added to whatever location the
    // base leaves.
    TView::SuperViewChangedFrame(oldFrame, newFrame, invalidate);
    CLongPoint_AC location = GetLocation();
    // Example: a superview widened from 300 to 340 moves the view 40 to the right. Narrowing it
    // moves the view left by the same amount, so its distance to the right edge stays the same.
    if (fMovesHorizontally) location.h += (newFrame.right - newFrame.left) - (oldFrame.right - oldFrame.left);
    if (fMovesVertically) location.v += (newFrame.bottom - newFrame.top) - (oldFrame.bottom - oldFrame.top);
    // Locate runs even when neither flag is set; the location is then unchanged.
    Locate(location, invalidate);
}

// --- CLocationRelativeViewHelper ---

CLocationRelativeViewHelper::CLocationRelativeViewHelper()
    : CViewHelper(ViewHelperRow(TLocationRelativeView::kSignature)) {}

TView* CLocationRelativeViewHelper::DoCreateView(TView* superView, const CLongPoint_AC& location, CLongPoint_AC& size) {
    return new TLocationRelativeView(true, true, superView, location, size, sizeVariable, sizeVariable);
}

void CLocationRelativeViewHelper::DoWrite3OhTemplate() {
    // Each ReadBoolean feeds the WriteBoolean beside it, so the flags are taken in stream order:
    // horizontal, then vertical, as WriteFields writes them.
    WriteBoolean(ReadBoolean(), "movesHorizontally", "doesntMoveHorizontally");
    WriteBoolean(ReadBoolean(), "movesVertically", "doesntMoveVertically");
}

void InitULocationRelativeView() {
    CClassRegistration_AC::RegisterClass_AC<TLocationRelativeView>("TLocationRelativeView");
    CClassRegistration_AC::RegisterSignature("TLocationRelativeView", TLocationRelativeView::kSignature);
    RegisterHelperPanel("TLocationRelativeViewBlock");
    RegisterViewHelper(std::make_unique<CLocationRelativeViewHelper>());
}
