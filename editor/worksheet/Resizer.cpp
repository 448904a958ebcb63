/*
 * Resizes a view by dragging its bottom-right corner. The constructor captures the frame in the
 * superview's shown coordinates, the starting size and a geometry record. TrackConstrain limits
 * the mouse, and TrackFeedback moves the frame's corner to the mouse less the offset and inverts
 * the outline. DoIt and UndoIt both apply a size through ResizeTo. For the proto view ResizeTo
 * also sizes the manager's proto window, and an open measure window follows the view throughout.
 */
#include "editor/worksheet/Resizer.h"

#include <algorithm>
#include <cstdlib>

#include "app/manager/ProtoView.h"
#include "app/manager/VBCManager.h"
#include "editor/DisplayWindow.h"
#include "editor/EditorGlobals.h"
#include "editor/MeasureWindow.h"
#include "framework/documents/Document.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/views/Control.h"
#include "framework/views/Scroller.h"
#include "framework/views/View.h"
#include "framework/windows/Window.h"
#include "resources/ApplicationCommands.h"

TResizer::TResizer(TDocument* document, TView* superview, TScroller* scroller, TView* view, bool shift,
                   const CLongPoint_AC& offset, const CLongPoint_AC& mouse)
    : TTracker(cResizeViews, document, true, true, document, superview, scroller, mouse), fSizedView(view),
      fOffset(offset), fConstrain(shift) {
    SetDefaultFeedback(false);
    SetViewConstrain(true);
    // The offset is reduced by the control's right and bottom inset, so that the corner the mouse
    // drags is the control rectangle's.
    if (auto* control = dynamic_cast<TControl*>(view)) {
        // A control's grow handle sits at the corner of its control rectangle.
        fOffset.h = SaturatingSub_AC(fOffset.h, control->GetInset().right);
        fOffset.v = SaturatingSub_AC(fOffset.v, control->GetInset().bottom);
    }
    if (view) {
        fFrame = view->GetFrame();
        if (superview) {
            // The frame is shifted back by the superview's translation so it lies in the
            // coordinates the mouse points arrive in.
            const CLongPoint_AC back = CLongPoint_AC() - superview->GetTranslation();
            fFrame.Offset(back.h, back.v);
        }
        fStartingSize = view->GetSize();
        fBefore = CGeometryRecord(view);
    }
    // Without a display window there is no manager, so the proto window resize, the proto window
    // location and the attribute refresh are all skipped.
    if (auto* window = superview ? dynamic_cast<TDisplayWindow*>(superview->GetWindow()) : nullptr)
        fManager = window->GetManager();
}

TCommand* TResizer::TrackMouse(TrackPhase phase, CLongPoint_AC&, CLongPoint_AC& previousPoint, CLongPoint_AC& nextPoint,
                               bool mouseDidMove) {
    if (phase == trackBegin) {
        if (TMeasureWindow* measure = TMeasureWindow::GetOpen()) measure->SetMeasurementDisplay(fSizedView);
    } else if (phase == trackContinue && mouseDidMove && fConstrain && !fAxisChosen) {
        // Only the first movement decides. When it moved no more horizontally than vertically the
        // width is pinned, otherwise the height. Pinning sets min and max alike to the starting
        // size plus the offset, so the clamped mouse keeps that edge where it started. For
        // example, with left 10, width 50 and offset -2, h is clamped to 58 and the right edge
        // stays at 60.
        fAxisChosen = true;
        if (std::abs(nextPoint.h - previousPoint.h) <= std::abs(nextPoint.v - previousPoint.v))
            fMinSize.h = fMaxSize.h = SaturatingAdd_AC(fStartingSize.h, fOffset.h);
        else
            fMinSize.v = fMaxSize.v = SaturatingAdd_AC(fStartingSize.v, fOffset.v);
    }
    return this;
}

void TResizer::TrackConstrain(CLongPoint_AC&, CLongPoint_AC&, CLongPoint_AC& nextPoint) {
    const CLongPoint_AC least = fFrame.TopLeft() + fMinSize, most = fFrame.TopLeft() + fMaxSize;
    // std::max keeps the upper bound no lower than the lower one, as std::clamp requires; the
    // 7-pixel floor applies to the clamped mouse point.
    nextPoint.v = std::clamp(nextPoint.v, least.v, std::max(least.v, most.v));
    nextPoint.h = std::clamp(nextPoint.h, least.h, std::max(least.h, most.h));
}

void TResizer::TrackFeedback(TrackPhase, const CLongPoint_AC&, const CLongPoint_AC&, const CLongPoint_AC& nextPoint,
                             bool turnItOn, bool mouseDidMove) {
    // The corner is the mouse minus the offset, so the frame doesn't jump by the press's distance
    // from the corner.
    fFrame.bottom = SaturatingSub_AC(nextPoint.v, fOffset.v);
    fFrame.right = SaturatingSub_AC(nextPoint.h, fOffset.h);
    // Drawn inverting, the same frame drawn again is erased, so the turn-off call removes what the
    // previous call showed before the measure update is skipped.
    DrawFrame(fFrame);
    if (!turnItOn || !mouseDidMove || !fSizedView) return;
    if (TMeasureWindow* measure = TMeasureWindow::GetOpen()) {
        CLongPoint_AC location = fSizedView->GetLocation();
        // For the proto view the measure window shows the proto window's location instead of the
        // view's own.
        if (IsProtoView(fSizedView) && fManager && fManager->GetProtoWindow())
            location = fManager->GetProtoWindow()->GetLocation();
        // The size is the frame's own: the proto view's window stands elsewhere on the screen.
        measure->SetMeasurementDisplayByValue(location, fFrame.GetSize(), CStr255_AC(kSameLabel));
    }
}

void TResizer::DrawFrame(const CLongRect_AC& frame) const {
    if (!fView) return;
    CSavePort saved;
    PenNormal();
    PenPat(&gSizingPat);
    PenMode(patXor);
    const Rect shown = fView->ViewToQDRect(frame);
    FrameRect(&shown);
}

void TResizer::DoIt() { ResizeTo(fFrame.GetSize()); }

// Undo resizes to the starting size and then replays the record, so whatever the resize carried
// along gets its recorded values back.
void TResizer::UndoIt() { ResizeTo(fStartingSize, &fBefore); }

void TResizer::ResizeTo(const CLongPoint_AC& size, const CGeometryRecord* before) {
    if (!fSizedView) return;
    // Resize runs before Restore, so the restored values overwrite whatever the resize changed.
    fSizedView->Resize(size, true);
    if (before) before->Restore(true);
    if (IsProtoView(fSizedView) && fManager && fManager->GetProtoWindow()) {
        fManager->GetProtoWindow()->Resize(size, false);
        // The proto window is sized without the view's redraw, so the scroller is redrawn here to
        // show the new extent.
        if (fScroller) fScroller->ForceRedraw();
    }
    if (TMeasureWindow* measure = TMeasureWindow::GetOpen()) measure->SetMeasurementDisplay(fSizedView);
    if (fManager) fManager->RefreshAttributes(kWorksheetWindowKind, true);
    fSizedView->ForceRedraw();
}
