/*
 * Runs a command's do, undo and redo with the clipboard and undo bookkeeping around them. For a
 * command marked as changing the clipboard, the clipboard manager is told before DoIt or RedoIt
 * runs and after it ends, so it can put back the clip view the command found if the step throws. A
 * done command that can be undone goes to an undo handler. Otherwise it is completed at once,
 * which frees it unless free-on-completion is cleared.
 */
#include "framework/commands/Command.h"

#include "framework/application/Application.h"
#include "framework/clipboard/ClipboardMgr.h"
#include "framework/commands/UndoHandler.h"
#include "framework/documents/Document.h"
#include "framework/windows/Window.h"

TCommand::TCommand(CommandNumber itsCommandNumber, TDocument* itsContext, bool canUndo, bool causesChange,
                   MDependable_AC* objectToNotify)
    : fCommandNumber(itsCommandNumber), fContext(itsContext),
      fObjectToNotify(objectToNotify ? objectToNotify : itsContext), fCanUndo(canUndo), fCausesChange(causesChange) {}

// The clipboard manager and the application let go of the command, so neither keeps a pointer to a
// freed command.
TCommand::~TCommand() {
    if (gClipboardMgr) gClipboardMgr->CommandGone(this);
    if (gApplication) gApplication->ForgetCommand(this);
}

void TCommand::Process() { Perform(); }

void TCommand::Notify() {
    if (!fCausesChange) return;
    if (auto* document = dynamic_cast<TDocument*>(fObjectToNotify))
        document->SetChangeCount(document->GetChangeCount() + 1);
    else if (fObjectToNotify)
        fObjectToNotify->Changed(fCommandNumber, this);
}

void TCommand::Perform() {
    // Set only once: a redo or a later run keeps the window chosen the first time.
    if (!fUndoWindow && gApplication) fUndoWindow = gApplication->GetActiveWindow();
    TClipboardMgr* clipboard = fChangesClipboard ? gClipboardMgr : nullptr;
    if (clipboard) clipboard->BeginCommand(this);
    try {
        DoIt();
    } catch (...) {
        // The clipboard it found comes back first. Complete(false) never commits and may free the
        // command, so nothing of it is used before the rethrow.
        if (clipboard) clipboard->EndCommand(this, false);
        Complete(false);
        throw;
    }
    if (clipboard) clipboard->EndCommand(this, true);
    fDone = true;
    Notify();
    // Whether it can be undone is read now: a command may find out while it runs that it cannot.
    TUndoHandler* handler = nullptr;
    if (fCanUndo) {
        if (fUndoWindow)
            handler = fUndoWindow->GetUndoHandler();
        else if (gApplication)
            handler = gApplication->GetUndoHandler();
    }
    if (!handler) {
        Complete(true);
        return;
    }
    if (fContext) fContext->AddDependent(this);
    handler->CommandDone(this);
}

void TCommand::PerformUndo() {
    UndoIt();
    // Told after UndoIt succeeds; a throwing UndoIt leaves the clipboard as it stands.
    if (fChangesClipboard && gClipboardMgr) gClipboardMgr->CommandUndone(this);
    fDone = false;
    Notify();
}

void TCommand::PerformRedo() {
    TClipboardMgr* clipboard = fChangesClipboard ? gClipboardMgr : nullptr;
    if (clipboard) {
        // The view claimed on the first run comes back before BeginCommand records the step, so a
        // redo that claims again sets the kept view to the new one.
        clipboard->BeforeRedo(this);
        clipboard->BeginCommand(this);
    }
    try {
        RedoIt();
    } catch (...) {
        if (clipboard) clipboard->EndCommand(this, false);
        throw;
    }
    if (clipboard) clipboard->EndCommand(this, true);
    fDone = true;
    Notify();
}

void TCommand::Complete(bool commit) {
    // A command that was undone when it leaves the undo slot is not committed.
    if (commit && fDone) Commit();
    // The clipboard lets go of the view it kept for undoing or redoing this command.
    if (gClipboardMgr) gClipboardMgr->CommandGone(this);
    if (fFreeOnCompletion) delete this;
}
