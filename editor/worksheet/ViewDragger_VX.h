// Moving the selected views of the worksheet by dragging one of them: the selection is outlined
// where it would go while the mouse moves (shift keeps the first direction moved in), and on
// release every selected view that no selected view encloses moves by the distance dragged.
// Undo and redo move them back and forth. The duplicate-drag of option-dragging builds on it: it
// replaces the recorded views with the copies (RecordSelection) before it moves them.
#pragma once

#include <vector>

#include "editor/worksheet/ViewCommand.h"
#include "framework/foundation/Geometry_AC.h"

class TViewDragger_VX : public TViewCommand {
public:
    // The mouse in the container's coordinates; records the selection and the special view.
    TViewDragger_VX(TDocument* document, TView* container, CVBCManager* manager, bool shift,
                    const CLongPoint_AC& mouse);

    TCommand* TrackMouse(TrackPhase phase, CLongPoint_AC& anchorPoint, CLongPoint_AC& previousPoint,
                         CLongPoint_AC& nextPoint, bool mouseDidMove) override;
    void TrackConstrain(CLongPoint_AC& anchorPoint, CLongPoint_AC& previousPoint, CLongPoint_AC& nextPoint) override;
    void TrackFeedback(TrackPhase phase, const CLongPoint_AC& anchorPoint, const CLongPoint_AC& previousPoint,
                       const CLongPoint_AC& nextPoint, bool turnItOn, bool mouseDidMove) override;
    void DoIt() override;
    void UndoIt() override;
    void RedoIt() override;

    SInt32 GetHorizontalOffset() const { return fHorizontalOffset; }
    SInt32 GetVerticalOffset() const { return fVerticalOffset; }

protected:
    // The selected views other than the proto view, and the special view, as they are now.
    void RecordSelection();
    // Selects the recorded views again and moves each that no selected view encloses; moving
    // back puts each where it stood before the move.
    void MoveBy(SInt32 dh, SInt32 dv, bool back = false);
    void MoveView(TView* view, SInt32 dh, SInt32 dv, const CLongPoint_AC* start);

    bool fMoved = false;
    SInt32 fHorizontalOffset = 0;
    SInt32 fVerticalOffset = 0;
    bool fConstrain = false;
    bool fAxisChosen = false;
    bool fHorizontalAxis = false;
    TView* fSpecialView = nullptr;  // not owned
    // The outlines of the recorded views no selected view encloses, in the container's
    // coordinates before the move: nothing moves and the selection stays while the mouse is
    // tracked, so each mouse move only offsets and draws them. Gathered at the first frame.
    std::vector<CLongRect_AC> fOutlines;
    bool fOutlined = false;
    std::vector<CLongPoint_AC> fStarts;  // the recorded views' places before the move
};
