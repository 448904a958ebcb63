// The behavior that lets the up and down arrow keys move the selection of a grid or list by one
// row; the resource picker's list has one, and the application's own layouts may attach it.
#pragma once

#include "framework/views/Behavior.h"

inline constexpr IdentifierType kUpDownKeyBehaviorID = 'UPDO';

class TUpDownKeyBehavior : public TBehavior {
public:
    TUpDownKeyBehavior() : TBehavior(kUpDownKeyBehaviorID) {}

    // Up and down select the cell above or below the first selected one, alone, and scroll it
    // into view; every other key, and every key of a grid without a cell, goes on. An owner
    // that is no grid is an error.
    void DoKeyEvent(TToolboxEvent* event) override;
};
