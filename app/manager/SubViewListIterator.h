// Goes through a snapshot of a view's direct subviews, so that the current view may be removed
// from its superview or moved elsewhere while the iteration goes on.
#pragma once

#include <vector>

#include "framework/foundation/Iterator_AC.h"
#include "framework/toolbox/MacTypes.h"

class TView;

class CSubViewListIterator : public CIterator_AC {
public:
    // Every user goes forwards; backwards reverses the snapshot.
    explicit CSubViewListIterator(const TView* view, bool forward = true);

    TView* CurrentView() const { return fCurrent; }
    // The next view of the snapshot; none after the last, and none from then on.
    TView* Next();

    void Reset() override;
    bool More() const override { return fCurrent != nullptr; }
    void Advance() override { Next(); }

private:
    std::vector<TView*> fSnapshot;  // not owned: the views belong to their superviews
    size_t fIndex = 0;
    TView* fCurrent = nullptr;
};
