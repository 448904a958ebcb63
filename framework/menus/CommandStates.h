// The state of each menu command as the handlers of the target chain set it up: enabled,
// checked, and a name that replaces the item's text. The menu bar shows these states on the
// items with the same command numbers.
#pragma once

#include <map>

#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/toolbox/QuickDraw.h"

// Command numbers the framework itself handles.
inline constexpr CommandNumber cNoCommand = 0;
inline constexpr CommandNumber cAboutApp = 1;
inline constexpr CommandNumber cNew = 10;
inline constexpr CommandNumber cOpen = 20;
inline constexpr CommandNumber cSave = 30;
inline constexpr CommandNumber cClose = 31;
inline constexpr CommandNumber cSaveAs = 32;
inline constexpr CommandNumber cSaveCopy = 33;
inline constexpr CommandNumber cRevert = 34;
inline constexpr CommandNumber cQuit = 36;
inline constexpr CommandNumber cUndo = 101;
inline constexpr CommandNumber cRedo = 102;
inline constexpr CommandNumber cCut = 103;
inline constexpr CommandNumber cCopy = 104;
inline constexpr CommandNumber cPaste = 105;
inline constexpr CommandNumber cClear = 106;
inline constexpr CommandNumber cSelectAll = 110;
inline constexpr CommandNumber cPageSetup = 176;
inline constexpr CommandNumber cPrintOne = 177;
inline constexpr CommandNumber cPrint = 178;

struct CommandState {
    bool enabled = false;
    bool checked = false;
    bool named = false;  // `name` replaces the item's text
    CStr255_AC name;
    bool styled = false;  // `style` replaces the item's style
    Style style = 0;
};

class CCommandStates {
public:
    // Before the chain sets up the menus: every command disabled and unchecked; names stay.
    void DisableAll();
    void Enable(CommandNumber command, bool enable);
    void EnableCheck(CommandNumber command, bool enable, bool check);
    void SetName(CommandNumber command, const CStr255_AC& name);
    void ClearName(CommandNumber command);
    // The face the command's item shows (a text-style menu shows each face in itself); kept,
    // as a name is, until cleared.
    void SetStyle(CommandNumber command, Style style);
    void ClearStyle(CommandNumber command);
    bool IsEnabled(CommandNumber command) const;
    bool IsChecked(CommandNumber command) const;
    const CommandState* Find(CommandNumber command) const;

private:
    std::map<CommandNumber, CommandState> fStates;
};

// The states the menus show (one for the application).
CCommandStates& GetCommandStates();

// What handlers call from DoSetupMenus.
void Enable(CommandNumber command, bool enable);
void EnableCheck(CommandNumber command, bool enable, bool check);
void SetCmdName(CommandNumber command, const CStr255_AC& name);
void SetCmdStyle(CommandNumber command, Style style);
