/*
 * Runs the application: it keeps the lists of windows and documents, runs the event loop, routes
 * each screen event to a window or to the target chain, runs posted commands, reports errors and
 * drives the menus. Run calls RunOnce until fQuitting is set. Each step either dispatches a
 * ScreenEvent or idles. Either way the work goes through PerformAsEvent, which runs the handler
 * and then the commands it posted. When it is the outermost call, it also deletes whatever closed.
 * Last it redraws and resets the cursor. InitScreen must be called before any window, menu or
 * mouse work, since the window manager and the menu bar start out null.
 */
#include "framework/application/Application.h"

#include <algorithm>

#include "framework/backend/Screen.h"
#include "framework/clipboard/ClipboardMgr.h"
#include "framework/commands/Command.h"
#include "framework/commands/Tracker.h"
#include "framework/commands/UndoHandler.h"
#include "framework/foundation/EitherEnd.h"
#include "framework/documents/Document.h"
#include "framework/documents/FileBasedDocument.h"
#include "framework/dialogs/Alerts.h"
#include "framework/documents/FileDialogs.h"
#include "framework/toolbox/FileSpec.h"
#include "framework/toolbox/HostFiles.h"
#include "framework/toolbox/MacErrors.h"
#include "framework/toolbox/MacFiles.h"
#include "framework/toolbox/Resources.h"
#include "framework/events/Input.h"
#include "framework/menus/CommandStates.h"
#include "framework/menus/MenuBar.h"
#include "framework/toolbox/Cursors.h"
#include "framework/toolbox/SysBeep.h"
#include "framework/views/ScrollBar.h"
#include "framework/views/Scroller.h"
#include "framework/windows/Window.h"
#include "framework/windows/WindowManager.h"

// Set by the constructor and cleared by the destructor only while it still points at that
// application.
TApplication* gApplication = nullptr;

namespace {
// The hysteresis passed with every content click to the window's HandleMouseDown.
constexpr CPoint_AC kHysteresis{4, 4};
}

// The application becomes gApplication and the first event handler target; a second instance would
// take both over.
TApplication::TApplication(OSType mainFileType, OSType creator) : fMainFileType(mainFileType), fCreator(creator) {
    gApplication = this;
    SetTargetDirectly(this);
    fClipboardMgr = std::make_unique<TClipboardMgr>();
}

// Posted commands are discarded before the last command is committed, so none of them runs during
// teardown. Each document and window leaves its list before it is deleted, so a lookup from its
// destructor no longer finds it. The second FreeClosed catches anything that reached the closed
// lists during those deletions.
TApplication::~TApplication() {
    DiscardPostedCommands();
    CommitLastCommand();
    fUndoHandler.reset();
    FreeClosed();
    while (!fDocuments.empty()) {
        TDocument* document = fDocuments.back();
        fDocuments.pop_back();
        delete document;
    }
    while (!fWindows.empty()) {
        TWindow* window = fWindows.back();
        fWindows.pop_back();
        delete window;
    }
    FreeClosed();
    fMenuBar.reset();
    fWindowManager.reset();
    if (GetTarget() == this) SetTargetDirectly(nullptr);
    if (gApplication == this) gApplication = nullptr;
    if (GetInputSource() == fInput) SetInputSource(nullptr);
}

// The menu bar drawer checks fMenuBar because the destructor resets the menu bar before the window
// manager that holds the drawer.
void TApplication::InitScreen(Screen& screen, EventSource& input) {
    fScreen = &screen;
    fInput = &input;
    SetInputSource(&input);
    screen.Install();
    fWindowManager = std::make_unique<CWindowManager>(screen);
    fMenuBar = std::make_unique<TMenuBar>(&screen);
    fWindowManager->SetMenuBarDrawer([this] {
        if (fMenuBar) fMenuBar->Draw();
    });
    InitCursor();
}

// ---- The loop --------------------------------------------------------------------------------

void TApplication::Run() {
    // Launch runs at most once, guarded by fLaunched; each later pass waits up to 6 ticks for an
    // event.
    fQuitting = false;
    Launch();
    while (!fQuitting) RunOnce(6);
}

// With no input source, or no event in time, the step idles inside PerformAsEvent, so posted
// commands and redraws still happen. Returns whether an event came.
bool TApplication::RunOnce(UInt32 sleepTicks) {
    ScreenEvent event;
    bool got = fInput && fInput->GetNextEvent(event, sleepTicks);
    if (got) {
        DispatchScreenEvent(event);
    } else {
        PerformAsEvent([this] { Idle(); });
    }
    return got;
}

void TApplication::RunUntilIdle(SInt32 maxSteps) {
    for (SInt32 step = 0; step < maxSteps && !fQuitting; ++step) {
        bool got = RunOnce(0);
        // Stops early once a step got no event, nothing is posted and no window waits to be
        // redrawn; maxSteps bounds the run otherwise.
        if (!got && !HasPostedCommands() && !(fWindowManager && fWindowManager->NeedsUpdate())) return;
    }
}

void TApplication::DispatchScreenEvent(const ScreenEvent& screenEvent) {
    TToolboxEvent event(screenEvent);
    // Key and null events carry no new mouse position, so only the other kinds move fLastMouse.
    if (screenEvent.kind != ScreenEventKind::kKeyDown && screenEvent.kind != ScreenEventKind::kKeyUp &&
        screenEvent.kind != ScreenEventKind::kAutoKey && screenEvent.kind != ScreenEventKind::kNull) {
        fLastMouse = screenEvent.where;
        fCursorStale = true;
    }
    // A view may show another cursor while a modifier key is held.
    if (screenEvent.modifiers != fCursorModifiers) {
        fCursorModifiers = screenEvent.modifiers;
        fCursorStale = true;
    }
    PerformAsEvent(
        [&] {
            switch (screenEvent.kind) {
                case ScreenEventKind::kMouseDown: DispatchMouseDown(event); break;
                case ScreenEventKind::kMouseWheel: DispatchMouseWheel(event); break;
                case ScreenEventKind::kKeyDown:
                case ScreenEventKind::kAutoKey: DispatchKey(event); break;
                case ScreenEventKind::kQuit: MenuCommand(cQuit); break;
                case ScreenEventKind::kCloseWindow: DoAEClose(); break;
                // Another program may paste what was copied here last.
                case ScreenEventKind::kSuspend:
                    if (fClipboardMgr) fClipboardMgr->Suspend();
                    break;
                case ScreenEventKind::kNull: Idle(); break;
                default: break;
            }
        },
        &event);
    // The screen is presented after every event except the null one.
    if (fScreen && screenEvent.kind != ScreenEventKind::kNull) fScreen->PresentAll();
}

// Calls nest: the current event and the user action number are saved and restored around the
// action. Only CException_AC is caught; the error is reported and the posted commands are dropped.
void TApplication::PerformAsEvent(const std::function<void()>& action, const TToolboxEvent* event) {
    TToolboxEvent nullEvent;
    const TToolboxEvent* outer = fCurrentEvent;
    const UInt32 outerAction = fUserActionNumber;
    // A new user action number is taken at the outermost call, or for a nested mouse-down or
    // key-down. For example, an outer click numbered 5 lends 5 to a nested call with no event; a
    // nested key-down gets 6, and 5 comes back afterwards.
    if (!outer || (event && (event->IsMouseDown() || event->IsKeyDown()))) fUserActionNumber = ++fUserActionsCounted;
    // A null event on the stack stands in, so handlers always see a current event.
    fCurrentEvent = event ? event : &nullEvent;
    try {
        action();
        // A command may change what the cursor shows without drawing anything.
        if (HasPostedCommands()) fCursorStale = true;
        RunPostedCommands();
    } catch (const CException_AC& error) {
        // The event's handling ends here, and with it the commands it posted.
        fCursorStale = true;
        DiscardPostedCommands();
        ReportError(error);
    }
    fCurrentEvent = outer;
    if (outer) fUserActionNumber = outerAction;
    // Closed windows and documents are deleted only after the outermost event, so no nested
    // handler loses an object it is still using.
    if (!outer) FreeClosed();
    // Whatever is redrawn may have moved, shown or hidden the views under the mouse; an event
    // that moved nothing and drew nothing (most keys typed) leaves the cursor as it was, and
    // spares the hit-test through every view of the window.
    if (fWindowManager && fWindowManager->NeedsUpdate()) fCursorStale = true;
    UpdateAllWindows();
    if (fCursorStale) {
        fCursorStale = false;
        AdjustCursor();
    }
}

namespace {

// An alert's text holds 255 characters: a long name quoted in the message gives up its middle
// first, so that the reason after it is still read.
std::string FitForAlert(std::string message) {
    // Each pass shortens the longest quoted span to keep 24 characters each side of "...". For
    // example, a 300-character message whose longest quote is 100 characters gives cut =
    // min(100-48, 300-255+3) = 48. That starts 26 characters in and leaves exactly 255. Every pass
    // removes at least one character, so the loop ends.
    constexpr size_t kAlertText = 255, kKeptEachSide = 24;
    while (message.size() > kAlertText) {
        size_t longestAt = 0, longest = 0;
        for (size_t open = message.find('"'); open != std::string::npos;) {
            const size_t close = message.find('"', open + 1);
            // An unmatched quote ends the search; only closed spans count.
            if (close == std::string::npos) break;
            if (close - open - 1 > longest) {
                longest = close - open - 1;
                longestAt = open + 1;
            }
            open = message.find('"', close + 1);
        }
        // A span of 51 or fewer characters cannot lose anything and still keep 24 each side, so
        // the message may stay longer than 255.
        if (longest <= 2 * kKeptEachSide + 3) break;
        const size_t cut = std::min(longest - 2 * kKeptEachSide, message.size() - kAlertText + 3);
        const size_t from = longestAt + (longest - cut) / 2;
        message.replace(from, cut, "...");
    }
    return message;
}

}  // namespace

// Keeps the error code in fLastError; a silent error makes no beep.
void TApplication::NoteError(const CException_AC& error) {
    fLastError = error.GetError();
    if (!error.IsSilent()) SysBeep(10);
}

void TApplication::ReportError(const CException_AC& error) {
    NoteError(error);
    // A cancel is the user's own choice, not a failure to tell.
    if (error.IsSilent() || error.IsReported() || error.GetError() == userCanceledErr) return;
    const std::string& message = error.GetMessage();
    // An error without a message gets a generic text that names its code.
    ParamText(CStr255_AC(message.empty()
                             ? "The command could not be completed (error " + std::to_string(error.GetError()) + ")."
                             : FitForAlert(message)));
    try {
        Alert(kErrorAlertID);
    } catch (const CException_AC&) {
        // Nobody is there to answer (a run without input): the beep and the kept error remain.
    }
}

// Every handler from the current target down its chain gets one idle call.
void TApplication::Idle() {
    if (TEventHandler* target = GetTarget())
        for (TEventHandler* h = target; h; h = h->GetNextHandler()) h->HandleIdle(IdlePhase::kIdleContinue);
}

// Hit-tests the last mouse position. A content window whose HandleCursor returns true has set the
// cursor itself; in every other case the arrow shows.
void TApplication::AdjustCursor() {
    if (!fWindowManager) return;
    Point where = fLastMouse;
    TWindow* window = nullptr;
    SInt16 part = fWindowManager->FindWindow(where, &window);
    if (part == inContent && window) {
        CLongPoint_AC local(where.h, where.v);
        window->GlobalToLocal(local);
        OwnedRgn region = NewOwnedRgn();
        if (window->HandleCursor(local, region.get())) return;
    }
    SetCursor(GetArrowCursor());
}

namespace {

// The window posed modally, which alone answers the mouse; null when none is.
TWindow* PosingWindow(CWindowManager& windows) {
    // The first shown posing window in the window manager's order wins.
    for (TWindow* w : windows.GetWindows())
        if (w->IsShown() && w->IsPosingModally()) return w;
    return nullptr;
}

}  // namespace

void TApplication::DispatchMouseDown(TToolboxEvent& event) {
    if (!fWindowManager) return;
    Point where = event.GetGlobalWhere();
    BeginMouseTracking(where);
    TWindow* window = nullptr;
    SInt16 part = fWindowManager->FindWindow(where, &window);
    TWindow* modal = PosingWindow(*fWindowManager);
    // While a window poses modally, a click in any other window, or in the menu bar, only beeps;
    // the desk stays open.
    if (modal && window != modal && part != inDesk) {
        SysBeep(1);
        return;
    }
    switch (part) {
        case inMenuBar: {
            // Menus are set up before tracking so the items show current enable states. A chosen
            // item runs only when no window poses modally.
            SetupTheMenus();
            CommandNumber command = fMenuBar ? fMenuBar->TrackClick(where) : 0;
            if (command && !modal) MenuCommand(command);
            break;
        }
        case inDrag:
            // A drag with the command key held moves a back window without bringing it forward;
            // the window moves only when the drag moved it.
            if (!window->IsFrontWindow() && !event.IsCommandKeyPressed()) window->Select();
            if (Point delta = fWindowManager->DragWindow(window, where); delta.h || delta.v)
                window->Locate(window->GetLocation() + CLongPoint_AC(delta.h, delta.v), true);
            break;
        case inGoAway:
            // The window closes only when TrackBox reports the release inside the box; zooming
            // works the same way.
            if (fWindowManager->TrackBox(window, where, part)) window->CloseByUser();
            break;
        case inZoomIn:
        case inZoomOut:
            if (fWindowManager->TrackBox(window, where, part)) window->Zoom();
            break;
        case inGrow: {
            if (!window->IsFrontWindow()) window->Select();
            Point size = fWindowManager->GrowWindow(window, where);
            window->Resize(CLongPoint_AC(size.h, size.v), true);
            break;
        }
        case inContent: {
            // A plain window is selected when it is inactive; a floating one only when it is not
            // in front. The click then goes on in window coordinates.
            if (!window->IsFloating() && !window->IsWindowActive()) window->Select();
            if (window->IsFloating() && !window->IsFrontWindow()) window->Select();
            CLongPoint_AC local(where.h, where.v);
            window->GlobalToLocal(local);
            window->HandleMouseDown(local, &event, kHysteresis);
            break;
        }
        default: break;
    }
}

// Without a target the application itself takes the key; command keys take the path that ends in
// DoCommandKeyEvent.
void TApplication::DispatchKey(TToolboxEvent& event) {
    TEventHandler* target = GetTarget();
    if (!target) target = this;
    if (event.IsCommandKeyPressed()) {
        fCursorStale = true;  // a menu command may follow
        target->HandleCommandKeyEvent(&event);
    } else
        target->HandleKeyEvent(&event);
}

void TApplication::DispatchMouseWheel(TToolboxEvent& event) {
    if (!fWindowManager || event.GetWheelNotches() == 0) return;
    const Point where = event.GetGlobalWhere();
    TWindow* window = nullptr;
    if (fWindowManager->FindWindow(where, &window) != inContent || !window) return;
    // A posed window keeps the windows behind it still.
    if (TWindow* modal = PosingWindow(*fWindowManager); modal && modal != window) return;
    CLongPoint_AC local(where.h, where.v);
    window->GlobalToLocal(local);
    TScroller* scroller = nullptr;
    // Walks up from the innermost view under the mouse to the nearest scroller; a scroller's
    // scroll bar counts as that scroller.
    for (TView* view = window->FindViewAt(local); view && !scroller; view = view->GetSuperView()) {
        scroller = dynamic_cast<TScroller*>(view);
        if (auto* bar = dynamic_cast<TScrollerScrollBar*>(view)) scroller = bar->GetBarScroller();
    }
    if (!scroller) return;
    // A notch moves what is shown by three of the bar's arrow steps; a scroller that steps by
    // the pixel is moved by lines of text.
    constexpr SInt32 kStepsPerNotch = 3, kWheelLine = 16;
    // For example, a vertical unit of 12 and 2 notches give 2 × 3 × 12 = 72. A pixel scroller,
    // with unit 1, moved -1 notch gives -48. The product is clamped in 64 bits to ±2^30 before it
    // narrows to SInt32.
    const SInt32 unit = scroller->GetScrollUnits().v;
    const SInt32 step = unit > 1 ? unit : kWheelLine;
    scroller->ScrollBy(
        CLongPoint_AC(0, SInt32(std::clamp<SInt64>(SInt64(event.GetWheelNotches()) * kStepsPerNotch * step,
                                                   -0x40000000LL, 0x40000000LL))),
        true);
}

void TApplication::DoCommandKeyEvent(TToolboxEvent* event) {
    // The end of the chain: a key equivalent of a menu item.
    SetupTheMenus();
    // An enabled key command goes to the target, and a disabled one beeps. A key with no command,
    // or an enabled command with no target, does nothing.
    CommandNumber command = fMenuBar ? fMenuBar->FindKeyCommand(event->GetCharCode()) : 0;
    if (command && GetCommandStates().IsEnabled(command)) {
        if (TEventHandler* target = GetTarget()) target->HandleMenuCommand(command);
    } else if (command) {
        SysBeep(1);
    }
}

// ---- Commands --------------------------------------------------------------------------------

void TApplication::PostCommand(TCommand* command) {
    // Null is ignored; commands keep posting order.
    if (command) fPostedCommands.push_back(command);
}

// First in, first out. A command posted while another performs runs in the same loop, since the
// loop checks again for an empty list. Trackers track the mouse before they perform.
void TApplication::RunPostedCommands() {
    while (!fPostedCommands.empty()) {
        TCommand* command = fPostedCommands.front();
        fPostedCommands.pop_front();
        if (auto* tracker = dynamic_cast<TTracker*>(command))
            tracker->TrackAndPerform();
        else
            command->Perform();
    }
}

void TApplication::DiscardPostedCommands() {
    // The list is emptied before any deletion, so a call to ForgetCommand during it finds nothing
    // to change in the list being walked. Commands not freed on completion are only dropped.
    std::deque<TCommand*> posted;
    posted.swap(fPostedCommands);
    for (TCommand* command : posted)
        if (command->GetFreeOnCompletion()) delete command;
}

// Removes every posting of that command.
void TApplication::ForgetCommand(TCommand* command) { std::erase(fPostedCommands, command); }

void TApplication::CommitLastCommand() {
    if (fUndoHandler) fUndoHandler->CommitLastCommand();
    // Commits on the application's own windows and on every document's windows, gathered into a
    // copy.
    std::vector<TWindow*> windows = fWindows;
    for (TDocument* document : fDocuments)
        for (TWindow* w : document->GetWindows()) windows.push_back(w);
    for (TWindow* w : windows) w->GetUndoHandler()->CommitLastCommand();
}

TUndoHandler* TApplication::GetUndoHandler() {
    // Made on first use.
    if (!fUndoHandler) fUndoHandler = std::make_unique<TUndoHandler>();
    return fUndoHandler.get();
}

// ---- Windows and documents -------------------------------------------------------------------

void TApplication::AddWindow(TWindow* window) {
    // Null and duplicates are ignored.
    if (window && std::find(fWindows.begin(), fWindows.end(), window) == fWindows.end()) fWindows.push_back(window);
}

void TApplication::DeleteWindow(TWindow* window) { EraseFromEitherEnd(fWindows, window); }

// The first active, non-floating window in the window manager's order.
TWindow* TApplication::GetActiveWindow() const {
    if (!fWindowManager) return nullptr;
    for (TWindow* w : fWindowManager->GetWindows())
        if (w->IsWindowActive() && !w->IsFloating()) return w;
    return nullptr;
}

void TApplication::ActivateFrontWindow() {
    if (!fWindowManager) return;
    // Every other active, non-floating window still known to the window manager is deactivated;
    // the front document window is then activated when it is not already.
    TWindow* front = fWindowManager->FrontDocumentWindow();
    // The few active windows, not every open one: closing many windows costs each its own share.
    for (TWindow* w : TWindow::GetActiveWindows())
        if (w != front && w->IsWindowActive() && !w->IsFloating() && fWindowManager->Contains(w)) w->Activate(false);
    if (front && !front->IsWindowActive()) front->Activate(true);
}

void TApplication::WindowClosed(TWindow* window) {
    DeleteWindow(window);
    // The set keeps a window from being queued twice for FreeClosed.
    if (fClosedSet.insert(window).second) fClosedWindows.push_back(window);
    ActivateFrontWindow();
}

void TApplication::ForgetWindow(TWindow* window) {
    EraseFromEitherEnd(fWindows, window);
    // Taken off both lists, so FreeClosed will not delete it.
    if (fClosedSet.erase(window)) EraseFromEitherEnd(fClosedWindows, window);
}

void TApplication::AddDocument(TDocument* document) {
    if (document && std::find(fDocuments.begin(), fDocuments.end(), document) == fDocuments.end())
        fDocuments.push_back(document);
}

// Queued once for FreeClosed after it leaves the live list.
void TApplication::DocumentClosed(TDocument* document) {
    std::erase(fDocuments, document);
    if (std::find(fClosedDocuments.begin(), fClosedDocuments.end(), document) == fClosedDocuments.end())
        fClosedDocuments.push_back(document);
}

void TApplication::ForgetDocument(TDocument* document) {
    std::erase(fDocuments, document);
    std::erase(fClosedDocuments, document);
}

void TApplication::Launch() {
    if (fLaunched) return;
    fLaunched = true;
    // With no files to open, the initial state and a new document are made in one event.
    if (fLaunchFiles.empty()) {
        PerformAsEvent([this] {
            DoInitialState();
            OpenNew(cNew);
        });
        return;
    }
    std::vector<FSSpec> files;
    for (const std::string& path : fLaunchFiles) {
        FSSpec spec;
        OSErr err = FSMakeFSSpecFromPath(path, &spec);
        if (err == dirNFErr) {
            // A file in a folder that is not there is as missing as one in a folder that is.
            spec = FSSpec{FolderOfPath(path), DiskNameToMacName(NameOfPath(path)), NameOfPath(path)};
            err = fnfErr;
        }
        // A missing file goes on to OpenOld, which says which one it is as it says for others.
        if (err != noErr && err != fnfErr) {
            // The name itself is unusable: that file is reported, the others open.
            const std::string why = FileErrorMessage();
            // Thrown inside PerformAsEvent, so the error is reported as its own event and the
            // remaining files still open together.
            PerformAsEvent(
                [&] { ThrowException_AC(err, "cannot open \"" + path + "\"" + (why.empty() ? "" : ": " + why)); });
            continue;
        }
        files.push_back(spec);
    }
    PerformAsEvent([&] { OpenOld(cOpen, files); });
}

void TApplication::OpenOld(CommandNumber command, const std::vector<FSSpec>& files) {
    for (const FSSpec& file : files) {
        TDocument* document = nullptr;
        try {
            // A file already open only brings that document's first window forward.
            if (TDocument* open = FindDocument(file)) {
                std::vector<TWindow*> windows = open->GetWindows();
                if (!windows.empty()) windows.front()->Select();
                continue;
            }
            // A replacement of the file killed half-way is finished before anything judges it.
            RemoveStaleTemporaryFiles(FolderOfPath(file.Path()));
            if (!FSpExists(file)) {
                const std::string path = file.Path();
                // For "/a/b/c.txt" the folder is "/a/b/"; a path with no slash gives an empty
                // folder, and only the missing-file error is thrown.
                const std::string folder = path.substr(0, path.find_last_of('/') + 1);
                if (!folder.empty() && GetHostItemKind(folder) != HostItemKind::Folder)
                    ThrowException_AC(dirNFErr, "no folder \"" + folder + "\" for \"" + path + "\"");
                ThrowException_AC(fnfErr, "no file \"" + path + "\"");
            }
            if (!CanOpenDocument(command, file))
                ThrowException_AC(errAEEventNotHandled, "not a document of this application");
            document = DoMakeDocument(command, &file);
            if (!document) ThrowException_AC(errAEEventNotHandled, "the application makes no documents");
            AddDocument(document);
            // Only file-based documents read their file before the views are made and the windows
            // opened.
            if (auto* fileBased = dynamic_cast<TFileBasedDocument*>(document)) fileBased->ReadFile(false);
            document->DoMakeViews(false);
            for (TWindow* window : document->GetWindows())
                if (!window->IsOpen()) window->Open();
        } catch (const CException_AC& error) {
            // This file fails alone: its half-made document goes, and the next file opens.
            if (document) {
                ForgetDocument(document);
                delete document;
            }
            ReportError(error);
        }
    }
}

void TApplication::OpenNew(CommandNumber command) {
    // The unique_ptr owns the document until it is complete. On failure the document is taken off
    // the lists and deleted as the exception goes on; on success it is released to the document
    // list.
    std::unique_ptr<TDocument> document(DoMakeDocument(command, nullptr));
    if (!document) return;
    AddDocument(document.get());
    try {
        document->DoInitialState();
        document->DoMakeViews(false);
        for (TWindow* window : document->GetWindows())
            if (!window->IsOpen()) window->Open();
    } catch (...) {
        ForgetDocument(document.get());
        throw;
    }
    document.release();
}

bool TApplication::CanOpenDocument(CommandNumber, const FSSpec& file) {
    // kUnknownType accepts any file; otherwise the file's type must match, and a failing
    // FSpGetFInfo counts as no match.
    if (fMainFileType == kUnknownType) return true;
    FInfo info;
    return FSpGetFInfo(file, &info) == noErr && info.fdType == fMainFileType;
}

std::vector<OSType> TApplication::GetFileTypeList() const {
    if (fMainFileType == kUnknownType) return {};
    return {fMainFileType};
}

bool TApplication::ChooseFileToOpen(CommandNumber, FSSpec* file) { return GetFile(GetFileTypeList(), file); }

// With none made, OpenNew does nothing and OpenOld reports the failure.
TDocument* TApplication::DoMakeDocument(CommandNumber, const FSSpec*) { return nullptr; }

// Matches file-based documents that have a file sharing storage with the one asked for.
TDocument* TApplication::FindDocument(const FSSpec& file) const {
    for (TDocument* document : fDocuments)
        if (auto* fileBased = dynamic_cast<TFileBasedDocument*>(document))
            if (fileBased->HasFile() && FSpSharesStorage(fileBased->GetFile(), file)) return document;
    return nullptr;
}

void TApplication::ThrowIfFileInUse(const FSSpec& file, const TDocument* savingOwn) const {
    const std::string name = "\"" + file.name + "\"";
    // savingOwn lets a document save over its own file. Only another holder, or a resource file
    // open on that file, throws fBsyErr.
    if (const TDocument* holder = FindDocument(file); holder && holder != savingOwn) {
        const auto* fileBased = dynamic_cast<const TFileBasedDocument*>(holder);
        const std::string title = fileBased ? "\"" + fileBased->GetTitle().ToString() + "\"" : std::string("another");
        ThrowException_AC(fBsyErr, name + " is in use: the document " + title +
                                       " has it open, and its next save would write over this one. Nothing was "
                                       "written; save under another name, or close that document first.");
    }
    if (const SInt16 refNum = FindOpenResFileSharing(file.Path()); refNum != kResFileNotOpened) {
        const std::string what = DescribeOpenResFile(refNum);
        ThrowException_AC(fBsyErr, name + " is in use: " + (what.empty() ? "the program keeps it open" : what) +
                                       ". Nothing was written; save under another name.");
    }
}

std::string TApplication::DescribeOpenResFile(SInt16 refNum) const {
    (void)refNum;
    // With nothing to describe, the message says the program keeps the file open.
    return {};
}

void TApplication::DoAEClose() {
    if (!fWindowManager) return;
    // A dialog being answered, or a window without a close box, is not the window system's to close.
    TWindow* front = fWindowManager->FrontDocumentWindow();
    if (front && !front->IsPosingModally() && front->HasCloseBox()) front->CloseByUser();
}

// Stops at the first document that refuses to close, for example after Cancel.
bool TApplication::CloseAllDocuments() {
    for (TDocument* document : GetDocuments())
        if (!document->Close()) return false;
    return true;
}

void TApplication::FreeClosed() {
    // Each entry is popped before it is deleted; windows go before documents, and fClosedSet stays
    // in step.
    while (!fClosedWindows.empty()) {
        TWindow* window = fClosedWindows.back();
        fClosedWindows.pop_back();
        fClosedSet.erase(window);
        delete window;
    }
    while (!fClosedDocuments.empty()) {
        TDocument* document = fClosedDocuments.back();
        fClosedDocuments.pop_back();
        delete document;
    }
}

void TApplication::UpdateAllWindows() {
    if (fWindowManager) fWindowManager->UpdateAll();
}

// ---- Menus -----------------------------------------------------------------------------------

void TApplication::SetupTheMenus() {
    // Everything is disabled first, then the target chain enables what it handles, and then the
    // menu bar shows the result.
    GetCommandStates().DisableAll();
    TEventHandler* target = GetTarget();
    (target ? target : this)->HandleSetupMenus();
    if (fMenuBar) fMenuBar->ApplyCommandStates();
}

bool TApplication::CommandEnabled(CommandNumber command) {
    SetupTheMenus();
    // A negative command encodes its menu and item. For menu 128, item 3 it is -(128 × 65536 + 3)
    // = -8388611, which decodes to menu 128 and item 3. Such a command counts as enabled when the
    // menu bar enables that item.
    return GetCommandStates().IsEnabled(command) || (command < 0 && fMenuBar && [&] {
               SInt16 menuID = SInt16((-command) >> 16), item = SInt16((-command) & 0xFFFF);
               return fMenuBar->IsItemEnabled(menuID, item);
           }());
}

bool TApplication::MenuCommand(CommandNumber command) {
    // A disabled command neither runs nor goes to the target.
    if (!CommandEnabled(command)) return false;
    TEventHandler* target = GetTarget();
    (target ? target : this)->HandleMenuCommand(command);
    return true;
}

void TApplication::DoMenuCommand(CommandNumber command) {
    switch (command) {
        case cQuit:
            // Nothing unsaved is lost: each changed document asks, and Cancel stops the quit.
            if (!CloseAllDocuments()) break;
            // Other programs keep what was copied here.
            if (gClipboardMgr) gClipboardMgr->Quitting();
            Quit();
            break;
        case cAboutApp: DoAboutBox(); break;
        case cNew: OpenNew(command); break;
        case cOpen: {
            FSSpec file;
            if (ChooseFileToOpen(command, &file)) OpenOld(cOpen, {file});
            break;
        }
        case cUndo:
            // With nothing to undo, Undo redoes.
            if (GetUndoHandler()->CanUndo())
                GetUndoHandler()->Undo();
            else
                GetUndoHandler()->Redo();
            break;
        case cRedo: GetUndoHandler()->Redo(); break;
        default: TEventHandler::DoMenuCommand(command); break;
    }
}

void TApplication::DoSetupMenus() {
    TEventHandler::DoSetupMenus();
    Enable(cQuit, true);
    Enable(cAboutApp, true);
    Enable(cOpen, fMainFileType != kUnknownType);
    Enable(cNew, fMainFileType != kUnknownType);
    // While a window is active, the application's undo handler leaves the undo items as set.
    if (!GetActiveWindow()) GetUndoHandler()->SetupMenus();
}
