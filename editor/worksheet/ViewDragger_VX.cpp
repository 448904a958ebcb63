/*
 * Moves the recorded selection by a mouse drag. The constructor records the selected views other
 * than the proto view, and the special view. TrackMouse fixes the offsets at release and chooses
 * the shift axis, TrackConstrain holds the mouse to that axis, and TrackFeedback XOR-frames the
 * outlines shifted by the drag. DoIt stores each view's place, then MoveBy reselects the list and
 * moves each view that no selected view encloses. Undo returns each view to its stored place, and
 * redo adds the offsets again.
 */
#include "editor/worksheet/ViewDragger_VX.h"

#include <cstdlib>

#include "app/manager/ProtoView.h"
#include "app/manager/VBCManager.h"
#include "editor/DisplayWindow.h"
#include "editor/EditorGlobals.h"
#include "editor/MeasureWindow.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/views/Control.h"
#include "framework/views/View.h"
#include "resources/ApplicationCommands.h"

namespace {

// The view's extent in the coordinates of `in`, which shows it.
CLongRect_AC ExtentIn(const TView* view, const TView* in) {
    // The view's own origin (0,0), taken through window coordinates into those of `in`.
    CLongPoint_AC topLeft;
    view->LocalToWindow(topLeft);
    in->WindowToLocal(topLeft);
    return CLongRect_AC(topLeft, topLeft + view->GetSize());
}

}  // namespace

TViewDragger_VX::TViewDragger_VX(TDocument* document, TView* container, CVBCManager* manager, bool shift,
                                 const CLongPoint_AC& mouse)
    : TViewCommand(cMoveViews, document, container, manager, mouse), fConstrain(shift) {
    // Own outlines replace the default feedback, and the view's limits clamp the mouse.
    SetDefaultFeedback(false);
    SetViewConstrain(true);
    RecordSelection();
}

void TViewDragger_VX::RecordSelection() {
    fList->RemoveAll();
    fOutlined = false;
    fSpecialView = fManager ? fManager->GetSpecialView() : nullptr;
    if (!fManager) return;
    if (CViewList* selection = fManager->GetSelectionList())
        for (ArrayIndex_AC i = 1; i <= selection->GetSize(); ++i)
            if (TView* view = selection->At(i); !IsProtoView(view)) fList->InsertLast(view);
}

TCommand* TViewDragger_VX::TrackMouse(TrackPhase phase, CLongPoint_AC& anchorPoint, CLongPoint_AC& previousPoint,
                                      CLongPoint_AC& nextPoint, bool mouseDidMove) {
    if (phase == trackBegin) {
        fOutlined = false;
        // The measure window starts by showing the special view as it stands.
        if (TMeasureWindow* measure = TMeasureWindow::GetOpen(); measure && fSpecialView)
            measure->SetMeasurementDisplay(fSpecialView);
    } else if (phase == trackContinue && mouseDidMove) {
        fMoved = true;
        if (fConstrain && !fAxisChosen) {
            fAxisChosen = true;
            // The first move picks the axis by its larger component, and a tie picks vertical:
            // (10,20) to (13,21) gives |3| > |1|, so horizontal.
            fHorizontalAxis = std::abs(nextPoint.h - previousPoint.h) > std::abs(nextPoint.v - previousPoint.v);
        }
    } else if (phase == trackEnd) {
        // Returning no command when the mouse never moved leaves nothing to undo.
        if (!fMoved && !mouseDidMove) return nullptr;
        fHorizontalOffset = nextPoint.h - anchorPoint.h;
        fVerticalOffset = nextPoint.v - anchorPoint.v;
        // With shift, anchor (10,20) and release (25,22) on the horizontal axis give offsets 15
        // and 0.
        if (fAxisChosen) {
            if (fHorizontalAxis)
                fVerticalOffset = 0;
            else
                fHorizontalOffset = 0;
        }
        // Reset so that a later tracking of the same command starts unmoved.
        fMoved = false;
    }
    return this;
}

void TViewDragger_VX::TrackConstrain(CLongPoint_AC& anchorPoint, CLongPoint_AC&, CLongPoint_AC& nextPoint) {
    // Until the first move picks an axis, the mouse goes free.
    if (!fAxisChosen) return;
    if (fHorizontalAxis)
        nextPoint.v = anchorPoint.v;
    else
        nextPoint.h = anchorPoint.h;
}

void TViewDragger_VX::TrackFeedback(TrackPhase, const CLongPoint_AC& anchorPoint, const CLongPoint_AC&,
                                    const CLongPoint_AC& nextPoint, bool turnItOn, bool) {
    if (!fView || !fManager) return;
    const CLongPoint_AC delta = nextPoint - anchorPoint;
    if (!fOutlined) {
        fOutlines.clear();
        for (ArrayIndex_AC i = 1; i <= fList->GetSize(); ++i)
            if (TView* view = fList->At(i); !fManager->SuperestSelectedView(view))
                fOutlines.push_back(ExtentIn(view, fView));
        // Gathered once, because the views do not move while the mouse is tracked.
        fOutlined = true;
    }
    {
        // Drawn the same way to show the outlines and to take them away again.
        CSavePort saved;
        PenNormal();
        PenPat(&gDraggingPat);
        // XOR drawing makes the same call erase what the previous one drew.
        PenMode(patXor);
        for (CLongRect_AC bounds : fOutlines) {
            bounds.Offset(delta.h, delta.v);
            const Rect frame = fView->ViewToQDRect(bounds);
            FrameRect(&frame);
        }
    }
    if (!turnItOn) return;
    // Shows where the special view would land; the proto view is left out.
    if (TMeasureWindow* measure = TMeasureWindow::GetOpen(); measure && fSpecialView && !IsProtoView(fSpecialView))
        measure->SetMeasurementDisplayByValue(fSpecialView->GetLocation() + delta, fSpecialView->GetSize(),
                                              CStr255_AC(kSameLabel));
}

void TViewDragger_VX::DoIt() {
    // A move that stopped at the end of the range is not undone by the move back: undo puts each
    // view where it was.
    fStarts.clear();
    for (ArrayIndex_AC i = 1; i <= fList->GetSize(); ++i) fStarts.push_back(fList->At(i)->GetLocation());
    MoveBy(fHorizontalOffset, fVerticalOffset);
}

void TViewDragger_VX::UndoIt() {
    // A zero move changed nothing, so there is nothing to reselect or redraw.
    if (fHorizontalOffset == 0 && fVerticalOffset == 0) return;
    MoveBy(-fHorizontalOffset, -fVerticalOffset, true);
}

void TViewDragger_VX::RedoIt() {
    if (fHorizontalOffset == 0 && fVerticalOffset == 0) return;
    MoveBy(fHorizontalOffset, fVerticalOffset);
}

void TViewDragger_VX::MoveBy(SInt32 dh, SInt32 dv, bool back) {
    if (!fManager) return;
    {
        CMeasureSuppression quiet;
        fManager->ClearSelections();
        for (ArrayIndex_AC i = 1; i <= fList->GetSize(); ++i) {
            TView* view = fList->At(i);
            fManager->AddViewToSelection(view);
            if (!IsProtoView(view)) view->ForceRedraw();
        }
        if (fSpecialView) fManager->SetSpecialView(fSpecialView);
        for (ArrayIndex_AC i = 1; i <= fList->GetSize(); ++i) {
            // Only moving back uses the stored places; a view beyond them falls back to the
            // offset.
            const bool started = back && size_t(i) <= fStarts.size();
            // The views are reselected before this loop, so the enclosure test in MoveView sees
            // the same selection as the drag did.
            MoveView(fList->At(i), dh, dv, started ? &fStarts[size_t(i - 1)] : nullptr);
        }
    }
    if (TMeasureWindow* measure = TMeasureWindow::GetOpen()) measure->SetMeasurementDisplay(fManager->GetSpecialView());
    fManager->RefreshAttributes(kWorksheetWindowKind, true);
}

void TViewDragger_VX::MoveView(TView* view, SInt32 dh, SInt32 dv, const CLongPoint_AC* start) {
    // A view inside a selected view moves with it, so moving it too would shift it twice.
    if (!view || IsProtoView(view) || fManager->SuperestSelectedView(view)) return;
    if (dh == 0 && dv == 0) {
        view->ForceRedraw();
        return;
    }
    // A control is redrawn at its old place before it moves.
    if (dynamic_cast<TCtlMgr*>(view)) view->ForceRedraw();
    view->Locate(start ? *start : view->GetLocation() + CLongPoint_AC(dh, dv), true);
}
