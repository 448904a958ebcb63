// A user action that can be done, undone and redone: what menu commands and finished mouse
// tracking turn into. Commands are posted to the application and run after the event being
// handled, in the order posted; an undoable one then waits in its window's undo handler.
#pragma once

#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/views/EventHandler.h"

class TDocument;
class TWindow;

class TCommand : public TEventHandler {
public:
    // `context` is the document the command changes, or none (the application's); the object to
    // notify hears of each do, undo and redo and, when it is a document, its change count
    // follows. Without one the context document is notified.
    explicit TCommand(CommandNumber itsCommandNumber, TDocument* itsContext = nullptr, bool canUndo = true,
                      bool causesChange = true, MDependable_AC* objectToNotify = nullptr);
    ~TCommand() override;

    virtual void DoIt() {}
    virtual void UndoIt() {}
    virtual void RedoIt() { DoIt(); }
    // The command leaves the undo slot for good (a later command, a save, a close).
    virtual void Commit() {}
    // A name for the Undo and Redo items; empty: the text of its menu item, if any.
    virtual CStr255_AC GetCommandName() const { return {}; }

    CommandNumber GetCommandNumber() const { return fCommandNumber; }
    TDocument* GetContext() const { return fContext; }
    MDependable_AC* GetObjectToNotify() const { return fObjectToNotify; }
    bool CanUndo() const { return fCanUndo; }
    void SetCanUndo(bool canUndo) { fCanUndo = canUndo; }
    bool CausesChange() const { return fCausesChange; }
    void SetCausesChange(bool causesChange) { fCausesChange = causesChange; }
    // Cleared: whoever keeps the command frees it; the framework only lets go of it.
    bool GetFreeOnCompletion() const { return fFreeOnCompletion; }
    void SetFreeOnCompletion(bool free) { fFreeOnCompletion = free; }
    bool ChangesClipboard() const { return fChangesClipboard; }
    void SetChangesClipboard(bool changes) { fChangesClipboard = changes; }
    bool IsDone() const { return fDone; }

    // The window whose undo handler takes the command: the active window when the command
    // runs unless set before.
    TWindow* GetUndoWindow() const { return fUndoWindow; }
    void SetUndoWindow(TWindow* window) { fUndoWindow = window; }

    // Runs the command now, with the bookkeeping of a posted command (undo slot, change count).
    void Process();

    // The framework's bookkeeping, used by the dispatcher and the undo handlers.
    void Perform();  // DoIt, then the undo slot or completion
    void PerformUndo();
    void PerformRedo();
    void Complete(bool commit);  // commits when asked and frees unless free-on-completion is clear

protected:
    CommandNumber fCommandNumber = 0;
    TDocument* fContext = nullptr;              // not owned
    MDependable_AC* fObjectToNotify = nullptr;  // not owned
    bool fCanUndo = true;
    bool fCausesChange = true;
    bool fFreeOnCompletion = true;
    bool fChangesClipboard = false;

private:
    void Notify();
    bool fDone = false;
    TWindow* fUndoWindow = nullptr;  // not owned
};
