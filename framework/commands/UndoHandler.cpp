/*
 * Keeps one command per window or application slot. CommandDone hands each new command the slot
 * and completes the one before it. Undo and Redo flip that command with PerformUndo and
 * PerformRedo. CommitLastCommand lets the command go. SetupMenus turns its state into the text and
 * enabling of the Undo item. The fBusy flag is shared by these paths: while a command of the slot
 * is being undone, redone or completed, a CommitLastCommand reached from inside that work returns
 * without touching the slot.
 */
#include "framework/commands/UndoHandler.h"

#include "framework/commands/Command.h"
#include "framework/documents/Document.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/menus/CommandStates.h"
#include "framework/menus/MenuBar.h"
#include "framework/toolbox/Resources.h"
#include "framework/windows/Window.h"

namespace {

// Sets the flag for the scope; it is as it was afterwards, however the scope ends.
auto HoldFlag(bool& flag) {
    // The guard restores the saved value rather than false, so a nested hold leaves the flag set
    // for the outer one. It refers to the flag, so it must not outlive it.
    const bool was = flag;
    flag = true;
    return CScopeExit_AC([&flag, was] { flag = was; });
}

// GetIndString leaves a zero length byte when the word is absent; the English word is used then.
CStr255_AC UndoWord(SInt16 index, const char* english) {
    Str255 word;
    GetIndString(word, kUndoWordsRsrcID, index);
    return word[0] ? CStr255_AC::FromPascal(word) : CStr255_AC(english);
}

}  // namespace

TUndoHandler::~TUndoHandler() { ClearActionHistory(); }

void TUndoHandler::CommandDone(TCommand* command) {
    // Taking the same command again must not complete it, since it still holds the slot.
    if (command == fLastCommand) return;
    TCommand* previous = fLastCommand;
    fLastCommand = command;
    // Clearing the slot with nullptr commits the previous command without telling the document.
    if (fWindow && command)
        if (TDocument* document = fWindow->GetDocument()) document->CommandDoneIn(fWindow);
    if (!previous) return;
    // The slot already holds the new command, so a CommitLastCommand reached from Complete returns
    // early instead of completing that new command. Complete gets IsDone: a done command is
    // committed, an undone one dropped.
    const auto busy = HoldFlag(fBusy);
    previous->Complete(previous->IsDone());
}

bool TUndoHandler::CanUndo() const { return fLastCommand && fLastCommand->IsDone(); }
bool TUndoHandler::CanRedo() const { return fLastCommand && !fLastCommand->IsDone(); }

namespace {

void RevealUndoRedoOf(TCommand* command) {
    if (TDocument* document = command->GetContext()) document->RevealUndoRedo(command);
}

}  // namespace

void TUndoHandler::Undo() {
    if (!CanUndo()) return;
    // The document is asked to reveal the command before its undo or redo runs.
    RevealUndoRedoOf(fLastCommand);
    const auto busy = HoldFlag(fBusy);
    fLastCommand->PerformUndo();
}

void TUndoHandler::Redo() {
    if (!CanRedo()) return;
    RevealUndoRedoOf(fLastCommand);
    const auto busy = HoldFlag(fBusy);
    fLastCommand->PerformRedo();
}

void TUndoHandler::CommitLastCommand() {
    if (fBusy) return;
    TCommand* last = fLastCommand;
    // The slot is emptied before Complete, so it never points at a command that Complete may free.
    fLastCommand = nullptr;
    // An undone command has nothing to commit: it is dropped.
    if (last) last->Complete(last->IsDone());
}

bool TUndoHandler::RemoveCommand(const TCommand* command) {
    // The command is neither completed nor freed; null or any other command answers false.
    if (!command || command != fLastCommand) return false;
    fLastCommand = nullptr;
    return true;
}

CStr255_AC TUndoHandler::MenuText(bool redo, const CStr255_AC& commandName) {
    CStr255_AC text = redo ? UndoWord(kRedoWordIndex, "Redo") : UndoWord(kUndoWordIndex, "Undo");
    if (!commandName.IsEmpty()) {
        text += CStr255_AC(" ");
        text += commandName;
    }
    return text;
}

void TUndoHandler::SetupMenus() {
    if (!fLastCommand) {
        Enable(cUndo, false);
        Enable(cRedo, false);
        SetCmdName(cUndo, UndoWord(kCantUndoIndex, "Can't Undo"));
        return;
    }
    CStr255_AC name = fLastCommand->GetCommandName();
    if (name.IsEmpty()) name = CommandItemText(fLastCommand->GetCommandNumber());
    // Redo shares the Undo item: a command named "Typing" that was undone gives "Redo Typing",
    // with cRedo enabled.
    bool redo = !fLastCommand->IsDone();
    Enable(cUndo, true);
    Enable(cRedo, redo);
    SetCmdName(cUndo, MenuText(redo, name));
}
