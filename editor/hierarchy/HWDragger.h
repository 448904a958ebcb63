// A drag in the hierarchy view restructures the edited tree: a plain drag moves the selected
// views into the view whose row they are dropped on (as its last subviews), one with Option held
// moves them among the target's siblings, right after it. Undo puts every view back into its
// former superview at its former place; redo moves them again.
#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "framework/commands/Tracker.h"
#include "framework/foundation/Geometry_AC.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/toolbox/QuickDraw.h"

class CVBCManager;
class TDecompView;
class TView;

// Where the topmost moved view lands in its new superview when none of them was in sight.
inline constexpr SInt32 kMovedIntoSightOffset = 10;

class THWDragger : public TTracker {
public:
    THWDragger(TDocument* document, TDecompView* view, CVBCManager* manager, bool reorder,
               const CLongPoint_AC& clickPoint);

    TCommand* TrackMouse(TrackPhase phase, CLongPoint_AC& anchorPoint, CLongPoint_AC& previousPoint,
                         CLongPoint_AC& nextPoint, bool mouseDidMove) override;
    void TrackFeedback(TrackPhase phase, const CLongPoint_AC& anchorPoint, const CLongPoint_AC& previousPoint,
                       const CLongPoint_AC& nextPoint, bool turnItOn, bool mouseDidMove) override;
    void DoIt() override;
    void UndoIt() override;

    const std::vector<TView*>& GetDraggedViews() const { return fDraggedViews; }
    SInt32 GetTargetRow() const { return fTargetRow; }
    bool IsReorder() const { return fReorder; }

    // Links the view into the superview as its p-th subview (from 1): first for p <= 1, last
    // past the end.
    static void AddSubViewAt(TView* superView, TView* view, SInt32 position);
    // Whether b is a or lies anywhere below it.
    static bool EqualTestView(const TView* a, const TView* b);

private:
    void ArchiveTheView(TView* view);
    // The row that would take a drop at the point; 0 for none.
    SInt32 CandidateRow(const CLongPoint_AC& point) const;
    void InvertIcon(SInt32 row);
    void DrawFrame(const Rect& rect);
    // The view's row framed where the pointer has taken it, when that is within `shown`.
    void TrackEachView(TView* view, const CLongPoint_AC& next, const CLongPoint_AC& anchor, const CLongRect_AC& shown);
    void FrameDraggedRows(const CLongPoint_AC& anchor, const CLongPoint_AC& next);
    bool ViewInRange(const TView* view, CLongPoint_AC& topMost) const;
    bool AllViewsOutOfView(CLongPoint_AC& topMost) const;
    void MoveViewsIntoView(const CLongPoint_AC& topMost);
    void AdjustTopLefts(TView* view, const CLongPoint_AC& offset);
    void RestoreSelection();
    // The views of the hierarchy rebuilt and the other windows told.
    void Refresh();
    // The scroll bars each dragged scroller takes along from its former superview.
    void FindScrollBars();
    static void MoveScrollBars(const std::vector<TView*>& bars, TView* from, TView* to);

    TDecompView* fDecompView;  // not owned
    CVBCManager* fManager;     // not owned
    SInt32 fTargetRow = 0;
    TView* fTargetView = nullptr;
    TView* fTargetFormerSuperView = nullptr;
    TView* fDraggedAncestor = nullptr;
    std::vector<TView*> fDraggedViews;  // not owned: views of the tree
    std::optional<std::vector<CLongPoint_AC>> fFormerLocations;
    std::vector<TView*> fFormerSuperViews;
    std::vector<std::vector<TView*>> fMovedBars;        // not owned: at the dragged views' positions
    std::vector<std::pair<SInt32, SInt32>> fPositions;  // former and new position, from 1
    bool fReorder;
    // The feedback on the screen: where the rows were framed and the icon inverted (0: none).
    struct ShownFeedback {
        CLongPoint_AC anchor, next;
        SInt32 icon = 0;
    };
    std::optional<ShownFeedback> fShownFeedback;
};
