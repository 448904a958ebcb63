// The panels not built yet: a plain view of each panel class of the attributes window's unit
// that no class is registered under, so that the application reads every panel resource, whose
// root records its class (the attributes window refuses such a panel, as it is no panel yet).
#pragma once

#include <string_view>

// Registers the shells, after every unit has registered (their IDs come after all others, so
// that a panel built later takes its place in its unit without moving them).
void RegisterPanelShells();
// Whether the class registered under the name is such a shell.
bool IsPanelShell(std::string_view className);
