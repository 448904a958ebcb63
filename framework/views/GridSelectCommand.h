// The trackers a grid posts for a click: they select cells (or whole rows) as the mouse moves
// over them and end in the grid's SetSelection.
#pragma once

#include <set>

#include "framework/commands/Tracker.h"
#include "framework/foundation/Geometry_AC.h"

class TGridView;

// A click selects the cell alone and a drag the rectangle of cells from it; with `extend`
// (Shift) the rectangle from the selection's nearer end is added to the selection; with
// `toggle` (Command) the clicked cell changes state and the dragged cells take its new state,
// the rest of the selection staying. A single-selection grid selects the cell under the mouse.
// Not undoable; a changed selection sends mSelectionChanged from the grid, and a text list's
// SelectItem hears of the item chosen.
class TCellSelectCommand : public TTracker {
public:
    TCellSelectCommand(TGridView* gridView, const CLongPoint_AC& theMouse, bool extend, bool toggle);

    TCommand* TrackMouse(TrackPhase phase, CLongPoint_AC& anchorPoint, CLongPoint_AC& previousPoint,
                         CLongPoint_AC& nextPoint, bool mouseDidMove) override;
    // The highlighting is the feedback.
    void TrackFeedback(TrackPhase, const CLongPoint_AC&, const CLongPoint_AC&, const CLongPoint_AC&, bool,
                       bool) override {}
    void DoIt() override;

protected:
    // The cells from the anchor cell to the cell under the mouse, as a half-open cell rectangle.
    virtual CLongRect_AC CellsBetween(const CLongPoint_AC& anchorCell, const CLongPoint_AC& cell) const;
    // The cell under a point, or the nearest cell of the grid when the point lies outside it.
    CLongPoint_AC CellNear(const CLongPoint_AC& point) const;
    void SelectUpTo(const CLongPoint_AC& cell);

    TGridView* fGridView;  // not owned
    bool fExtend;
    bool fToggle;
    bool fToggleSelects = true;  // what the toggled cells become
    std::set<SInt64> fInitialSelection;
    CLongPoint_AC fAnchorCell;
    CLongPoint_AC fCurrentCell;
};

// The same for whole rows: every cell of each row from the anchor's to the mouse's.
class TRowSelectCommand : public TCellSelectCommand {
public:
    TRowSelectCommand(TGridView* gridView, const CLongPoint_AC& theMouse, bool extend, bool toggle)
        : TCellSelectCommand(gridView, theMouse, extend, toggle) {}

protected:
    CLongRect_AC CellsBetween(const CLongPoint_AC& anchorCell, const CLongPoint_AC& cell) const override;
};
