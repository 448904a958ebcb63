// Resizing one view by its grow handle, or the proto view and its window by the worksheet's
// sizer: the frame's bottom-right corner follows the mouse (never below 7 pixels, shift keeping
// the dimension the first step moved less in) and the view takes the new size on release. Undo
// gives back the size it had; redo does the resize again.
#pragma once

#include "editor/worksheet/GeometryRecord.h"
#include "framework/commands/Tracker.h"
#include "framework/foundation/Geometry_AC.h"

class CVBCManager;
class TDocument;
class TScroller;
class TView;

class TResizer : public TTracker {
public:
    // Tracks in the superview; `offset` is the mouse's distance from the view's bottom-right
    // corner, `mouse` in the superview's coordinates.
    TResizer(TDocument* document, TView* superview, TScroller* scroller, TView* view, bool shift,
             const CLongPoint_AC& offset, const CLongPoint_AC& mouse);

    TCommand* TrackMouse(TrackPhase phase, CLongPoint_AC& anchorPoint, CLongPoint_AC& previousPoint,
                         CLongPoint_AC& nextPoint, bool mouseDidMove) override;
    void TrackConstrain(CLongPoint_AC& anchorPoint, CLongPoint_AC& previousPoint, CLongPoint_AC& nextPoint) override;
    void TrackFeedback(TrackPhase phase, const CLongPoint_AC& anchorPoint, const CLongPoint_AC& previousPoint,
                       const CLongPoint_AC& nextPoint, bool turnItOn, bool mouseDidMove) override;
    void DoIt() override;
    void UndoIt() override;

    const CLongRect_AC& GetFrame() const { return fFrame; }

private:
    // Outlines the frame in the sizing pen, inverting.
    void DrawFrame(const CLongRect_AC& frame) const;
    // The view takes the size (the proto view's window too), redrawn and told about; with a
    // record, what the resize carried along takes its recorded values again.
    void ResizeTo(const CLongPoint_AC& size, const CGeometryRecord* before = nullptr);

    TView* fSizedView = nullptr;  // not owned
    CLongPoint_AC fMinSize{7, 7};
    CLongPoint_AC fMaxSize{0x2AAAAAAA, 0x2AAAAAAA};
    CLongPoint_AC fOffset;
    CLongPoint_AC fStartingSize;
    CGeometryRecord fBefore;  // the view and what its resize carries along, as they were
    CLongRect_AC fFrame;      // in the superview's shown coordinates
    bool fConstrain = false;
    bool fAxisChosen = false;
    CVBCManager* fManager = nullptr;  // not owned
};
