// The geometry of a view and of everything a change of its frame carries along: the frames of the
// views below it, which follow it by their size determiners, and of every scroller among them its
// scroll limit, translation and the frames and values of the scroll bars tied to it (which may
// stand beside it, outside the view). Taken before a command moves or resizes the view, put back
// when the command is undone, so that an undone command leaves every stored value as it was, not
// as the resize placed it again.
#pragma once

#include <vector>

#include "framework/foundation/Geometry_AC.h"
#include "framework/toolbox/MacTypes.h"

class TScroller;
class TScrollBar;
class TView;

class CGeometryRecord {
public:
    CGeometryRecord() = default;
    explicit CGeometryRecord(TView* view);

    // The recorded frames and scroller values back, the view's first; views gone from below the
    // view since the record was taken are left out (none is reached through a stale pointer).
    void Restore(bool redraw) const;

private:
    struct CFrame {
        TView* view = nullptr;  // not owned
        CLongPoint_AC location;
        CLongPoint_AC size;
    };
    struct CBar {
        SInt16 index = 0;
        CLongRect_AC frame;
        SInt32 value = 0;
        SInt32 minimum = 0;
        SInt32 maximum = 0;
    };
    struct CScrollerState {
        TScroller* scroller = nullptr;  // not owned
        CLongPoint_AC maxTranslation;
        CLongPoint_AC translation;
        std::vector<CBar> bars;
    };

    std::vector<CFrame> fFrames;  // the view first, then those below it, depth first
    std::vector<CScrollerState> fScrollers;
};
