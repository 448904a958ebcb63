// What the menus and commands of the editor windows ask of a resource's selection: the selected
// views in selection order with the proto view left out, and tests over them, each false when
// there is no selection. The alignment commands' own tests are beside them (editor/arrange/Aligners.h).
#pragma once

#include <vector>

class CVBCManager;
class TView;

// The selected views but the proto view, in selection order; a copy, so that what a command does
// to a view cannot change the walk.
std::vector<TView*> SelectedNonProtoViews(const CVBCManager& manager);
// A selected view is a framework control.
bool SomeViewIsControl(const CVBCManager& manager);
// A selected view has a text style (HasTextStyle).
bool SomeViewHasTextStyle(const CVBCManager& manager);
