// The lists of the bedorner windows: the available helpers of the window's helper-list type,
// and the helpers attached to the chosen view, one row each, which the user reorders by
// dragging a selected row (an undoable command).
#pragma once

#include <functional>
#include <memory>

#include "bedorners/BedornerHelper.h"
#include "framework/commands/Tracker.h"
#include "framework/toolbox/Cursors.h"
#include "framework/views/GridView.h"

class CLSSItem;
class TAdorner;
class TBedornWnd;
class TBehavior;

// A list whose rows are the helpers of its own helper list; the row text is the display name.
class THelperListView : public TTextListView {
public:
    THelperListView() = default;

    // The list from the type's resources, one row per helper.
    void Initialize(ResType type);
    TBedornerHelper* GetHelperAt(SInt32 row) const;
    TBedornerHelper* GetHelperByName(const CStr63_AC& name) const;
    TBedornerHelper* CloneHelperAt(SInt32 row) const;  // a new copy; null outside the rows
    CHelperList* GetHelperList() const { return fHelperList.get(); }

    // A new copy of the row's helper; the caller owns it.
    virtual TBedornerHelper* AddOneHelper(SInt32 row);
    // A double click adds each selected row.
    bool DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC hysteresis) override;
    CStr255_AC GetItemText(SInt32 item) const override;

protected:
    std::unique_ptr<CHelperList> fHelperList;
};

// The available helpers; a row whose helper cannot go on the chosen view cannot be selected.
class TAvailListView : public THelperListView {
public:
    void IAvailListView(ResType type, TBedornWnd* window);
    // A row whose helper the chosen view does not take is drawn dimmed, cannot be selected and,
    // clicked, tells why.
    bool CanSelectCell(const CLongPoint_AC& cell) const override;
    void DrawCell(const CLongPoint_AC& cell, const CLongRect_AC& cellRect) override;
    bool DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC hysteresis) override;
    // Lets go of the selected rows the chosen view, changed since, does not take.
    void DeselectRowsNotOffered();
    // Attaches a copy in the window; without a chosen view it beeps.
    TBedornerHelper* AddOneHelper(SInt32 row) override;

private:
    TBedornWnd* fWindow = nullptr;  // not owned: the window holding the list
};

// A list of attached helpers, in the order they are applied.
class TAddedListView : public TTextListView {
public:
    TAddedListView() = default;

    virtual void Initialize();
    // Reads the selected rows' panels back into their helpers; the base has no panels.
    virtual void ExtractSelectedPanelAttributes();
    // A press held 14 ticks on the first selected row starts a reorder drag; a shorter one is an
    // ordinary click.
    bool DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC hysteresis) override;
    bool DoSetCursor(const CLongPoint_AC& localPoint, RgnHandle cursorRgn) override;
    CStr255_AC GetItemText(SInt32 item) const override;

    // Moves the row at `from` before row `to` (1 to count + 1) and selects it there; false, and
    // nothing moved, for rows out of range.
    bool ChangeRowOrder(SInt32 from, SInt32 to);
    void InsertHelperLast(TBedornerHelper* helper, bool select);  // the list takes it
    TBedornerHelper* GetAttachedHelperAt(SInt32 row) const;
    void RemoveHelperAt(SInt32 row);
    CHelperList* GetHelperList() const { return fHelperList.get(); }
    void SetCanReorder(bool canReorder) { fCanReorder = canReorder; }
    bool CanReorder() const { return fCanReorder; }
    // The window that holds the list, if it is a bedorner window.
    TBedornWnd* GetBedornWindow() const;

    // How long a press must be held before it drags, and the clock and button it is measured
    // by (the input's own unless a test sets them).
    static constexpr UInt32 kDragDelayTicks = 14;
    using TickSource = std::function<UInt32()>;
    using ButtonSource = std::function<bool()>;
    // Whether the button, pressed at tick `when`, is still down once 14 ticks have passed.
    static bool HeldForDrag(UInt32 when, const TickSource& ticks, const ButtonSource& button);

protected:
    bool fCanReorder = true;
    std::unique_ptr<CHelperList> fHelperList;
};

// The attached helpers of a bedorner window: selecting a row reads the previous row's panel
// back and shows the new row's panel.
class TAttachedListView : public TAddedListView {
public:
    void IAttachedListView(TBedornWnd* window);
    // A plain click on the one chosen row tells the window's dependents of it again.
    bool DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC hysteresis) override;
    void SelectItem(SInt32 item, bool extend, bool highlight, bool select) override;
    // An invalid panel restores it from its helper and abandons the caller silently.
    void ExtractSelectedPanelAttributes() override;
    // The rows again from the view's bedorners (none without a view); unapplied edits and the
    // window's reorders in the undo history go.
    void UpdateAttachedHelpers(TView* view);
    // A row for an existing bedorner: its class's helper, or the generic one, filled from it.
    void InsertHelperForBedorner(TBehavior* behavior);
    void InsertHelperForBedorner(TAdorner* adorner);
    void InsertHelperForBedorner(CLSSItem* item);

private:
    void InsertHelperForClass(CStr255_AC className, const char* genericClass, MStreamable_AC* bedorner);

    TBedornWnd* fWindow = nullptr;  // not owned: the window holding the list
};

// The undoable reorder of one attached row, made by dragging it.
class TOrderDragger : public TTracker {
public:
    TOrderDragger(TDocument* document, TAddedListView* listView, const CLongPoint_AC& mouse, SInt32 row);
    ~TOrderDragger() override;

    void DoIt() override;
    void UndoIt() override;
    void TrackConstrain(CLongPoint_AC& anchorPoint, CLongPoint_AC& previousPoint, CLongPoint_AC& nextPoint) override;
    void TrackFeedback(TrackPhase phase, const CLongPoint_AC& anchorPoint, const CLongPoint_AC& previousPoint,
                       const CLongPoint_AC& nextPoint, bool turnItOn, bool mouseDidMove) override;
    TCommand* TrackMouse(TrackPhase phase, CLongPoint_AC& anchorPoint, CLongPoint_AC& previousPoint,
                         CLongPoint_AC& nextPoint, bool mouseDidMove) override;

    TAddedListView* GetListView() const { return fListView; }
    SInt32 GetFromRow() const { return fFromRow; }
    SInt32 GetToRow() const { return fToRow; }
    // The row a release at the list's vertical position `v` puts the dragged row before: 0 for
    // no move (its own place, above the first row, or no row there).
    SInt32 DropTarget(SInt32 v) const;

private:
    TAddedListView* fListView;  // not owned: the list outlives its reorders in the history
    SInt32 fFromRow;
    SInt32 fToRow;
    Rect fRowRect;
    SInt32 fGrabOffset;
    SInt32 fHalfRowHeight;
};

// The hand cursors over a draggable row and while dragging (cursors 1001 and 1002), loaded once;
// the arrow when the resource is missing.
const Cursor& OpenHandCursor();
const Cursor& ClosedHandCursor();
