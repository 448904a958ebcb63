// The registration of the system's run-mode responders and what serves their panels, and the
// framework behaviors that documents may name but that this framework does not have.
#pragma once

#include "framework/views/Behavior.h"

class TView;

// The framework's keyboard-selection and print-menu behaviors as far as a document holds them:
// the fields of TBehavior, so that a file naming them reads and writes back unchanged.
class TKeySelectionBehavior : public TBehavior {};
class TPrintMenuBehavior : public TBehavior {};

// Registers, by class name, the two stand-ins above, the responders, the grid-fill panel's views
// and the responder helpers; installs the run-mode preparation of the responders.
void InitCustomBehaviors();

// What the edited application does to a tree it has just made: each expand responder takes its
// target's size. A responder whose target or picture is missing is left as it is; it reports
// the missing part when it is used.
void PrepareRunModeResponders(TView* root);
