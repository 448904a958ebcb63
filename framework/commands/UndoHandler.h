// The undo slot of a window: the last undoable command done there, done or undone. One level,
// by design: values applied from panels and arrow-key nudges change the views between commands
// without undo, so a deeper history would undo into states that no longer exist. The command is
// undone and redone any number of times while it is the last one; a later command commits it.
#pragma once

#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/MacTypes.h"

class TCommand;
class TWindow;

// The application's 'STR#' with the Undo item's words: "Undo", "Redo", and the item's text when
// nothing can be undone. Without it (a tool or test that runs without the application's file)
// the English words stand.
inline constexpr ResID kUndoWordsRsrcID = 100;
inline constexpr SInt16 kUndoWordIndex = 1;
inline constexpr SInt16 kRedoWordIndex = 2;
inline constexpr SInt16 kCantUndoIndex = 3;

class TUndoHandler {
public:
    // The window's slot tells the window's document of the commands it takes.
    explicit TUndoHandler(TWindow* window = nullptr) : fWindow(window) {}
    ~TUndoHandler();  // clears the history
    TUndoHandler(const TUndoHandler&) = delete;
    TUndoHandler& operator=(const TUndoHandler&) = delete;

    // A command was done here: the previous one is committed (or dropped when it was undone)
    // and the new one takes the slot.
    void CommandDone(TCommand* command);
    TCommand* GetLastCommand() const { return fLastCommand; }
    bool CanUndo() const;
    bool CanRedo() const;
    void Undo();
    void Redo();
    // Commits the last command when it is done and lets it go; not while that command, or the one
    // it replaces, is still at work here (undone, redone or committed), which would free it
    // under itself.
    void CommitLastCommand();
    void ClearActionHistory() { CommitLastCommand(); }
    bool IsRegistered(const TCommand* command) const { return command && command == fLastCommand; }
    // Takes the command out without committing or freeing it.
    bool RemoveCommand(const TCommand* command);

    // The Undo item's text and state, set up for the menus; the words come from the resource
    // chain each time, so a localised application file is honoured.
    void SetupMenus();
    static CStr255_AC MenuText(bool redo, const CStr255_AC& commandName);

private:
    TWindow* fWindow = nullptr;        // not owned: the window whose slot this is; none for the application's
    TCommand* fLastCommand = nullptr;  // owned unless its free-on-completion is clear
    bool fBusy = false;                // a command of this slot is being undone, redone or completed
};
