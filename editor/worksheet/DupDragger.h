// The option-drag: the selected views are duplicated as the drag starts, and the copies follow
// the mouse as a move does. Undo takes the copies away with their move; an option-click without
// a drag leaves no copy and nothing to undo.
#pragma once

#include <memory>

#include "editor/worksheet/ViewDragger_VX.h"

class TWSDupCmd;

class TDupDragger : public TViewDragger_VX {
public:
    // Owns the duplicate, which must not be null, and which was posted just before.
    TDupDragger(TDocument* document, TView* container, CVBCManager* manager, bool shift, TWSDupCmd* duplicate,
                const CLongPoint_AC& mouse);
    // Takes the duplicate out of the undo slot it holds, then frees it.
    ~TDupDragger() override;

    // A drag that never moved undoes the copy.
    TCommand* TrackMouse(TrackPhase phase, CLongPoint_AC& anchorPoint, CLongPoint_AC& previousPoint,
                         CLongPoint_AC& nextPoint, bool mouseDidMove) override;
    // Moves the copies (the selection the duplicate left).
    void DoIt() override;
    void UndoIt() override;
    void RedoIt() override;

    TWSDupCmd* GetDuplicate() const { return fDuplicate.get(); }

private:
    std::unique_ptr<TWSDupCmd> fDuplicate;
};
