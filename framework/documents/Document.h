// A document: the data behind a set of windows, with a change count that says whether it
// differs from what was last saved, and a list of its windows (which it owns).
#pragma once

#include <vector>

#include "framework/toolbox/MacTypes.h"
#include "framework/views/EventHandler.h"

class TCommand;
class TWindow;

class TDocument : public TEventHandler {
public:
    explicit TDocument(OSType fileType = kUnknownType, OSType creator = kUnknownType);
    ~TDocument() override;  // frees the windows it still has

    OSType GetFileType() const { return fFileType; }
    OSType GetCreator() const { return fCreator; }

    SInt32 GetChangeCount() const { return fChangeCount; }
    virtual void SetChangeCount(SInt32 count) { fChangeCount = count; }
    virtual bool IsChanged() const { return fChangeCount != 0; }
    // Tells the dependents; every change but a view's own announcement (1000) counts once.
    void Changed(ChangeID_AC changeCode, void* changeData = nullptr) override;

    // The document's windows, in the order added. GetWindows answers a copy, so windows may
    // close while it is walked.
    void AddWindow(TWindow* window);
    void DeleteWindow(TWindow* window);  // takes the window out of the list, nothing more
    std::vector<TWindow*> GetWindows() const { return fWindows; }
    SInt32 CountWindows() const { return SInt32(fWindows.size()); }

    virtual void DoMakeViews(bool forPrinting) { (void)forPrinting; }
    virtual void DoInitialState() {}
    // Commits the last command of each of the document's windows.
    void CommitLastCommand();
    // Told by the undo slot of a window when a command takes it: the document's commit has only
    // these windows to look at, so that it costs what it ends, not what the document has open.
    void CommandDoneIn(TWindow* window);
    // Told before one of its commands is undone or redone, so that the user can see where the
    // change happens; the base does nothing.
    virtual void RevealUndoRedo(TCommand*) {}
    // Closes the windows and takes the document out of the application; the application frees
    // it after the event being handled. false when something refused.
    virtual bool Close();
    virtual bool CanClose() { return true; }

    TEventHandler* GetNextHandler() const override;
    void DoMenuCommand(CommandNumber command) override;
    void DoSetupMenus() override;

protected:
    OSType fFileType = kUnknownType;
    OSType fCreator = kUnknownType;
    SInt32 fChangeCount = 0;

private:
    std::vector<TWindow*> fWindows;  // owned (freed through the application once closed)
    // Those whose undo slot may hold a command: each took one since the document last committed
    // it, and none has left the document since.
    std::vector<TWindow*> fWindowsWithCommands;
};
