/*
 * Keeps each command's enabled, checked, name and style state in a map keyed by command number, in
 * one shared instance that the free functions forward to. Setters create missing entries, but the
 * clear calls and the queries never do, and a command never set reads as disabled and unchecked.
 */
#include "framework/menus/CommandStates.h"

// Names and styles are left as they are, so a name set once stays until ClearName.
void CCommandStates::DisableAll() {
    for (auto& [command, state] : fStates) {
        state.enabled = false;
        state.checked = false;
    }
}

// A command seen here for the first time starts unchecked.
void CCommandStates::Enable(CommandNumber command, bool enable) { fStates[command].enabled = enable; }

void CCommandStates::EnableCheck(CommandNumber command, bool enable, bool check) {
    CommandState& state = fStates[command];
    state.enabled = enable;
    state.checked = check;
}

void CCommandStates::SetName(CommandNumber command, const CStr255_AC& name) {
    CommandState& state = fStates[command];
    state.named = true;
    state.name = name;
}

void CCommandStates::ClearName(CommandNumber command) {
    auto it = fStates.find(command);
    if (it != fStates.end()) it->second.named = false;
}

void CCommandStates::SetStyle(CommandNumber command, Style style) {
    CommandState& state = fStates[command];
    state.styled = true;
    state.style = style;
}

void CCommandStates::ClearStyle(CommandNumber command) {
    auto it = fStates.find(command);
    if (it != fStates.end()) it->second.styled = false;
}

bool CCommandStates::IsEnabled(CommandNumber command) const {
    const CommandState* state = Find(command);
    return state && state->enabled;
}

bool CCommandStates::IsChecked(CommandNumber command) const {
    const CommandState* state = Find(command);
    return state && state->checked;
}

// Answers nullptr for a command never set; otherwise a pointer into the map, which stays valid as
// other commands are added.
const CommandState* CCommandStates::Find(CommandNumber command) const {
    auto it = fStates.find(command);
    return it == fStates.end() ? nullptr : &it->second;
}

CCommandStates& GetCommandStates() {
    // Created on the first call and shared by every later caller.
    static CCommandStates states;
    return states;
}

void Enable(CommandNumber command, bool enable) { GetCommandStates().Enable(command, enable); }
void EnableCheck(CommandNumber command, bool enable, bool check) {
    GetCommandStates().EnableCheck(command, enable, check);
}
void SetCmdName(CommandNumber command, const CStr255_AC& name) { GetCommandStates().SetName(command, name); }
void SetCmdStyle(CommandNumber command, Style style) { GetCommandStates().SetStyle(command, style); }
