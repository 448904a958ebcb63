// The application object and its event loop: reads events from the screen's input, dispatches
// them (window parts, content clicks, keys, menu picks), runs the commands posted meanwhile in
// order, updates what was damaged, idles, and at the end of the chain takes the commands that
// nobody else took.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "framework/events/ToolboxEvent.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/views/EventHandler.h"

struct FSSpec;
class CWindowManager;
class TClipboardMgr;
class Screen;
class EventSource;
class TCommand;
class TDocument;
class TMenuBar;
class TUndoHandler;
class TWindow;

// A file the application cannot open (a type it does not know, or no document class for it).
inline constexpr OSErr errAEEventNotHandled = -1708;
// The alert that shows a failure's text (^0; ^1 to ^3 for what a caller adds).
inline constexpr SInt16 kErrorAlertID = 2001;

class TApplication : public TEventHandler {
public:
    // Becomes gApplication (and the target) until destroyed.
    explicit TApplication(OSType mainFileType = kUnknownType, OSType creator = kUnknownType);
    ~TApplication() override;

    OSType GetMainFileType() const { return fMainFileType; }
    OSType GetCreator() const { return fCreator; }

    // The screen and input the application runs on (neither owned). Makes the window manager
    // and the menu bar.
    void InitScreen(Screen& screen, EventSource& input);
    Screen* GetScreen() const { return fScreen; }
    EventSource* GetInput() const { return fInput; }
    CWindowManager* GetWindowManager() const { return fWindowManager.get(); }
    TMenuBar* GetMenuBar() const { return fMenuBar.get(); }

    // The loop. Run returns when the application quits. RunOnce handles one event (a null event
    // idles) with the commands it posted and the update after it; false when no event came.
    // RunUntilIdle goes on until no event, command or damage is left.
    virtual void Run();
    bool RunOnce(UInt32 sleepTicks = 0);
    void RunUntilIdle(SInt32 maxSteps = 1000000);
    void Quit() { fQuitting = true; }
    bool IsQuitting() const { return fQuitting; }
    const TToolboxEvent* GetCurrentEvent() const { return fCurrentEvent; }
    // The number of the user action being handled: an outermost event step (a click, a key, a
    // menu command), or a click or key a modal loop inside it reads, each of which the user makes
    // anew (a second try in a dialog is not the first). What one action does shares its number;
    // when a modal loop's click or key is done, the action around it has its own number again.
    UInt32 GetUserActionNumber() const { return fUserActionNumber; }
    // Handles one toolbox event as if it had just been read (with posted commands and update).
    void DispatchScreenEvent(const ScreenEvent& event);
    // Runs an action as one event step: the commands it posts run after it, an exception ends
    // it (and drops those commands), closed windows are freed and the screen updated.
    void PerformAsEvent(const std::function<void()>& action, const TToolboxEvent* event = nullptr);

    // Commands: run after the event being handled, in the order posted; posting nullptr does
    // nothing. The application frees what it still holds when it goes.
    void PostCommand(TCommand* command);
    bool HasPostedCommands() const { return !fPostedCommands.empty(); }
    void RunPostedCommands();
    void DiscardPostedCommands();
    void ForgetCommand(TCommand* command);  // a command that is being freed
    // Commits the last command of every window's undo handler.
    void CommitLastCommand();
    TUndoHandler* GetUndoHandler();  // for commands that belong to no window

    // Windows. The application's list holds the windows without a document. Closed windows
    // are freed after the event being handled unless their owner frees them first.
    void AddWindow(TWindow* window);
    void DeleteWindow(TWindow* window);
    std::vector<TWindow*> GetWindows() const { return fWindows; }
    TWindow* GetActiveWindow() const;
    void ActivateFrontWindow();  // the front document window becomes the active one
    void WindowClosed(TWindow* window);
    void ForgetWindow(TWindow* window);  // a window that is being freed
    void UpdateAllWindows();

    // Opening documents. The files named on the command line are opened by Launch (Run's first
    // step); without any, DoInitialState runs and then OpenNew makes a new document. Each file is opened on its own: one that cannot
    // be opened (missing, of a type the application does not take, malformed) is reported
    // through ReportError, leaves no document behind, and the others still open.
    void SetLaunchFiles(const std::vector<std::string>& paths) { fLaunchFiles = paths; }
    const std::vector<std::string>& GetLaunchFiles() const { return fLaunchFiles; }
    void Launch();
    virtual void DoInitialState() {}
    virtual void OpenOld(CommandNumber command, const std::vector<FSSpec>& files);
    // A new, untitled document (DoMakeDocument without a file), its initial state and its
    // windows, opened; nothing for an application that makes no documents. A failure leaves no
    // document behind and is raised.
    virtual void OpenNew(CommandNumber command);
    // Whether the file is one of the application's: its main file type, or any file when the
    // application has none.
    virtual bool CanOpenDocument(CommandNumber command, const FSSpec& file);
    // A new document for the file (nullptr: the application makes no documents). The base
    // version makes none.
    virtual TDocument* DoMakeDocument(CommandNumber command, const FSSpec* file);
    // The document that has the file open, found by what the file is on disk (FSpSharesStorage):
    // a link, another spelling of its path or its sidecar finds it too.
    TDocument* FindDocument(const FSSpec& file) const;
    // Refuses (fBsyErr, with a message that names the file as in use) to write over a file the
    // program has open: a document's file, or a resource file it keeps open (the Resource
    // Manager's files on disk). Writing over one would lose what its holder keeps and then writes
    // back. `savingOwn` is the document saving into its own file, which it may.
    void ThrowIfFileInUse(const FSSpec& file, const TDocument* savingOwn = nullptr) const;
    // What an open resource file is to the user, for the message that it is in use ("the shared
    // text-style file"); empty when nothing more can be said than that the program keeps it open.
    virtual std::string DescribeOpenResFile(SInt16 refNum) const;
    // The types the Open command lists: the main file type, or every file when there is none.
    // Open is enabled for an application with a main file type.
    virtual std::vector<OSType> GetFileTypeList() const;
    // The file the Open command opens, asked for through the get-file dialog; false when
    // cancelled. The base version lists the files of GetFileTypeList.
    virtual bool ChooseFileToOpen(CommandNumber command, FSSpec* file);
    // The window system's close request: the front window closes as its close box would.
    virtual void DoAEClose();
    // Closes every document, each asking to save when it must; false as soon as one refuses.
    bool CloseAllDocuments();

    // Documents, in the order opened; owned, freed after being closed.
    void AddDocument(TDocument* document);
    void DocumentClosed(TDocument* document);
    void ForgetDocument(TDocument* document);  // a document that is being freed
    std::vector<TDocument*> GetDocuments() const { return fDocuments; }

    // Menus: the chain from the application to the current target sets the command states.
    void SetupTheMenus();
    bool CommandEnabled(CommandNumber command);
    // A menu command as a menu pick sends it: set up, and to the target when enabled.
    bool MenuCommand(CommandNumber command);

    // Errors that end the handling of an event. The base version beeps for a non-silent one and
    // shows its text in the error alert, unless a handler told the user already; the last one is
    // kept for whoever wants to know.
    virtual void ReportError(const CException_AC& error);
    OSErr GetLastError() const { return fLastError; }

    void DoMenuCommand(CommandNumber command) override;
    void DoSetupMenus() override;
    void DoCommandKeyEvent(TToolboxEvent* event) override;
    TEventHandler* GetNextHandler() const override { return nullptr; }
    virtual void DoAboutBox() {}

protected:
    // What every report does: the error kept, and a beep for one that is not silent.
    void NoteError(const CException_AC& error);
    virtual void DispatchMouseDown(TToolboxEvent& event);
    virtual void DispatchKey(TToolboxEvent& event);
    // The wheel scrolls the scroller under the pointer (or the one whose bar it is over).
    virtual void DispatchMouseWheel(TToolboxEvent& event);
    void Idle();
    void AdjustCursor();
    void FreeClosed();

private:
    OSType fMainFileType = kUnknownType;
    OSType fCreator = kUnknownType;
    Screen* fScreen = nullptr;      // not owned
    EventSource* fInput = nullptr;  // not owned
    std::unique_ptr<CWindowManager> fWindowManager;
    std::unique_ptr<TMenuBar> fMenuBar;
    std::unique_ptr<TUndoHandler> fUndoHandler;
    std::unique_ptr<TClipboardMgr> fClipboardMgr;   // gClipboardMgr while the application lives
    std::deque<TCommand*> fPostedCommands;          // owned
    std::vector<TWindow*> fWindows;                 // not owned (each window's opener owns it)
    std::vector<TWindow*> fClosedWindows;           // owned: freed after the event
    std::unordered_set<const TWindow*> fClosedSet;  // the same, to be told at once whether one is there
    std::vector<TDocument*> fDocuments;             // owned
    std::vector<TDocument*> fClosedDocuments;       // owned: freed after the event
    const TToolboxEvent* fCurrentEvent = nullptr;
    UInt32 fUserActionNumber = 0;
    UInt32 fUserActionsCounted = 0;  // the numbers given so far, so that none is given twice
    bool fQuitting = false;
    bool fLaunched = false;
    std::vector<std::string> fLaunchFiles;  // paths on disk
    Point fLastMouse;                       // global, from the last mouse event
    // The mouse moved, or what lies under it may have changed, since the cursor was chosen.
    bool fCursorStale = true;
    UInt16 fCursorModifiers = 0;  // of the last event, since a modifier may change the cursor
    OSErr fLastError = noErr;
};

extern TApplication* gApplication;
