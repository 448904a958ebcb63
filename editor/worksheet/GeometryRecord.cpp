/*
 * Takes a snapshot of a view subtree's geometry so that an undo can put it back. The constructor
 * visits the view and then every view below it, depth first. It stores each view's location and
 * size, and for each scroller its limit, translation and scroll bars. Restore replays the frames
 * in that order and then the scrollers, skipping any view no longer found below the first recorded
 * view.
 */
#include "editor/worksheet/GeometryRecord.h"

#include <algorithm>

#include "app/manager/ViewUtilities.h"
#include "framework/views/ScrollBar.h"
#include "framework/views/Scroller.h"
#include "framework/views/View.h"

CGeometryRecord::CGeometryRecord(TView* view) {
    // A null view leaves both lists empty, and Restore then does nothing.
    if (!view) return;
    auto record = [this](TView* v) {
        fFrames.push_back({v, v->GetLocation(), v->GetSize()});
        auto* scroller = dynamic_cast<TScroller*>(v);
        if (!scroller) return;
        CScrollerState state{scroller, scroller->GetMaxTranslation(), scroller->GetTranslation(), {}};
        // Only the vertical and horizontal bars are looked up; a scroller that lacks one records
        // fewer bars.
        for (SInt16 index : {kVSB, kHSB})
            if (TScrollBar* bar = scroller->GetScrollBar(index))
                state.bars.push_back({index, bar->GetFrame(), bar->GetValue(), bar->GetMinimum(), bar->GetMaximum()});
        fScrollers.push_back(std::move(state));
    };
    record(view);
    ForEachViewBelow(view, record);
}

void CGeometryRecord::Restore(bool redraw) const {
    if (fFrames.empty()) return;
    TView* top = fFrames.front().view;
    // The live subtree is gathered once, so that each recorded pointer is checked against views
    // that still exist before it is used.
    std::vector<TView*> present{top};
    ForEachViewBelow(top, [&present](TView* v) { present.push_back(v); });
    auto stillThere = [&present](const TView* v) {
        return std::find(present.begin(), present.end(), v) != present.end();
    };
    // From the top down: a view's frame set again moves those below it, which then take theirs.
    for (const CFrame& frame : fFrames) {
        if (!stillThere(frame.view)) continue;
        frame.view->Resize(frame.size, redraw);
        frame.view->Locate(frame.location, redraw);
    }
    for (const CScrollerState& state : fScrollers) {
        if (!stillThere(state.scroller)) continue;
        // The limit is set before ScrollTo, so the scroll is measured against the recorded limit
        // rather than the one the resize left.
        state.scroller->SetMaxTranslation(state.maxTranslation);
        state.scroller->ScrollTo(state.translation, redraw);
        for (const CBar& recorded : state.bars) {
            TScrollBar* bar = state.scroller->GetScrollBar(recorded.index);
            if (!bar) continue;
            // Bars are set after their scroller has scrolled, since the scroll may have moved
            // their values; setting frame and values last leaves the recorded ones in place.
            bar->SetFrame(recorded.frame, redraw);
            bar->SetValues(recorded.value, recorded.minimum, recorded.maximum, redraw);
        }
    }
}
