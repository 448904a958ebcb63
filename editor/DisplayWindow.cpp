#include "editor/DisplayWindow.h"

#include <cstddef>
#include <string>
#include <utility>

#include "app/util/EditorGlobals.h"
#include "app/manager/ProtoView.h"
#include "app/manager/VBCManager.h"
#include "editor/MeasureWindow.h"
#include "app/viewlist/PasteVVV.h"
#include "editor/arrange/AdornWindow.h"
#include "editor/arrange/Aligners.h"
#include "editor/SelectionPredicates.h"
#include "editor/arrange/StyleCommands.h"
#include "editor/worksheet/DirectEditText.h"
#include "editor/worksheet/InterAction.h"
#include "editor/clipboard/WSCopyCmd.h"
#include "editor/clipboard/WSPasteCmd.h"
#include "framework/clipboard/ClipboardMgr.h"
#include "framework/events/Input.h"
#include "framework/toolbox/SysBeep.h"
#include "framework/views/Picture.h"
#include "framework/views/ViewServer.h"
#include "framework/application/Application.h"
#include "framework/menus/CommandStates.h"
#include "framework/toolbox/MacErrors.h"
#include "editor/EditorUnits.h"
#include "framework/commands/UndoHandler.h"
#include "framework/documents/Document.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "streams/EditorSettings.h"

namespace {

constexpr UInt8 kBackspaceChar = 8;

// The menu commands that change the views of the tree (the aligners' own rule says the same of
// theirs): a resource the editor does not write takes none of them, since a save would drop the
// change without a word.
bool ChangesViews(CommandNumber command) {
    switch (command) {
        case cCut:
        case cClear:
        case cPaste:
        case cDuplicate:
        case cTextStyle:
        case cAdornment: return true;
        default: return false;
    }
}

}  // namespace

void TDisplayWindow::IDisplayWindow(CVBCManager* manager, SInt32 kind) {
    fPrintTarget = nullptr;
    IManagedWindow(manager, kind);
}

void TDisplayWindow::DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) {
    if (eventNumber == mCommandEvent) {
        OSType command = 0;
        if (auto* hiCommand = dynamic_cast<THICommandEvent*>(event))
            command = hiCommand->GetCommandID();
        else if (auto* view = dynamic_cast<TView*>(source))
            command = view->GetIdentifier();
        if (command == 'PRNT') {
            if (fPrintTarget) fPrintTarget->DoMenuCommand(cPrint);
        } else if (gEditMode && GetManager()) {
            switch (command) {
                case 'ARBT': GetManager()->OpenAttributesWindow(); break;
                case 'HIER': GetManager()->OpenHierarchyWindow(); break;
                case 'NewW': GetManager()->OpenWorksheetWindow(); break;
                case 'REZW': GetManager()->OpenDotRWindow(); break;
                default: break;
            }
        }
    }
    TWindow::DoEvent(eventNumber, source, event);
}

void TDisplayWindow::DoCommandKeyEvent(TToolboxEvent* event) { TWindow::DoCommandKeyEvent(event); }

void HandleFunctionKey(CommandNumber command) {
    if (!gApplication) return;
    gApplication->SetupTheMenus();
    if (!gApplication->CommandEnabled(command)) return;
    TEventHandler* target = TEventHandler::GetTarget();
    (target ? target : gApplication)->DoMenuCommand(command);
}

void TDisplayWindow::DoKeyEvent(TToolboxEvent* event) {
    if (gEditMode && event && GetManager()) {
        if (event->GetCharCode() == kBackspaceChar &&
            (GetKind() == kHierarchyWindowKind || GetKind() == kWorksheetWindowKind) &&
            GetManager()->AnyViewsSelected(false)) {
            if (TManagedWindow* worksheet = GetManager()->GetWindowOfKind(kWorksheetWindowKind))
                worksheet->DoMenuCommand(cClear);
            return;
        }
        for (const FunctionKeyCommand& key : kFunctionKeyCommands)
            if (event->GetKeyCode() == key.keyCode) return HandleFunctionKey(key.command);
    }
    TWindow::DoKeyEvent(event);
}

void TDisplayWindow::DoMenuCommand(CommandNumber command) {
    // The print commands reach the window when its print target is not in the target chain (a
    // read-only text, the worksheet's views with none selected): they go to the target's print
    // handler, once.
    if ((command == cPrintOne || command == cPrint || command == cPageSetup) && fPrintTarget && !fForwardingPrint) {
        fForwardingPrint = true;
        CScopeExit_AC done([this] { fForwardingPrint = false; });
        fPrintTarget->HandleMenuCommand(command);
        return;
    }
    // Backspace asks for a clear without the menus' say.
    if (gEditMode && GetManager() && ChangesViews(command) && GetManager()->RefusesEdit()) return;
    if (GetManager()) {
        switch (command) {
            case cMeasureWindow:
                ToggleMeasureWindow(GetManager()->GetSpecialView());
                // The window's own target takes the keys again, not the floating window.
                (GetWindowTarget() ? GetWindowTarget() : this)->BecomeTarget();
                return;
            case cCut:
            case cCopy: CreateCopyCmd(command); return;
            case cClear: CreateClearCmd(command); return;
            case cPaste:
                // Into a view that cannot hold pasted views there is nothing to paste into.
                if (OptionKeyIsDown() && !CanPasteInto(GetManager()->GetSpecialView())) {
                    SysBeep(10);
                    return;
                }
                CreatePasteCmd(command);
                return;
            case cDuplicate: CreateDupCmd(command); return;
            case cSelectAll:
                ApplyChanges();
                GetManager()->SelectAllViews();
                GetManager()->RefreshSelection(kWorksheetWindowKind, true);
                return;
            case cSelectNextView:
            case cSelectPreviousView:
                ApplyChanges();
                GetManager()->SelectNextView(command == cSelectPreviousView);
                GetManager()->RefreshSelection(kWorksheetWindowKind, true);
                return;
            case cTextStyle: CreateSetStyleCommand(command); return;
            case cAdornment: CreateSetAdornCommand(command); return;
            default:
                if (DoAlignerMenuCommand(*this, command)) return;
                // The commands that open the resource's windows carry the windows' kinds.
                if (GetManager()->OpenWindowOfKind(command)) return;
                break;
        }
    }
    TWindow::DoMenuCommand(command);
}

std::optional<TDisplayWindow::CommandState> TDisplayWindow::StateOf(CommandNumber command) const {
    if (!GetManager()) return std::nullopt;
    // The commands that open the resource's windows.
    if (command == GetKind()) return CommandState{false, true};
    const bool edit = gEditMode;
    const bool special = GetManager()->GetSpecialView() != nullptr;
    if (const WindowKindRow* row = FindWindowKindRow(command)) {
        switch (row->use) {
            case WindowKindUse::kEditModeWithSpecialView: return CommandState{edit && special};
            case WindowKindUse::kEditMode: return CommandState{edit};
            case WindowKindUse::kAlways: return CommandState{true};
        }
    }
    if (command == cMeasureWindow) return CommandState{edit, gMeasureWindow != nullptr};
    if (ChangesViews(command) && !GetManager()->CanWriteEdits()) return CommandState{false};
    if (command == cCut || command == cCopy || command == cClear)
        return CommandState{edit && GetManager()->HasProtoView() && GetManager()->AnyViewsSelected(true)};
    if (command == cPaste) return CommandState{PasteEnabled()};
    if (std::optional<bool> aligner = AlignerCommandEnabled(*this, command)) return CommandState{*aligner};
    // Paste and duplicate put edit-mode views into the tree: never into a live run-mode one.
    if (command == cDuplicate)
        return CommandState{edit && GetManager()->HasProtoView() && GetManager()->CountSelectedViews(false) > 0};
    // Without reading the tree: an unread resource has nothing to select or print.
    const bool subviews = GetManager()->HasProtoView() && GetManager()->GetProtoView()->CountSubViews() > 0;
    if (command == cSelectAll || command == cSelectNextView || command == cSelectPreviousView)
        return CommandState{subviews && edit};
    if (command == cTextStyle) return CommandState{edit && SomeViewHasTextStyle(*GetManager())};
    if (command == cAdornment) return CommandState{edit && SomeViewIsControl(*GetManager())};
    if (command == cPageSetup && fPrintTarget) return CommandState{true};
    if (command == cPrintOne || command == cPrint) {
        // The Rez text prints whatever the views hold and the hierarchy's listing its rows; the other
        // windows print the views.
        if (GetKind() == kRezWindowKind || GetKind() == kHierarchyWindowKind)
            return CommandState{fPrintTarget != nullptr};
        if (!subviews) return CommandState{false};
        // The print target's handler prints them, also when the target chain does not pass it.
        if (fPrintTarget) return CommandState{true};
    }
    return std::nullopt;
}

void TDisplayWindow::CreateCopyCmd(CommandNumber command) {
    // A paste still undoable ends there: what it shares of the clipboard is about to change.
    // Announced past the document's own Changed, which would count it as an edit.
    if (TDocument* document = GetDocument()) {
        document->TEventHandler::Changed(kClipboardReplacedChange, this);
        // The paste that heard it is committed now, outside its own notice.
        for (TWindow* window : document->GetWindows())
            if (auto* paste = dynamic_cast<TWSPasteCmd*>(window->GetUndoHandler()->GetLastCommand());
                paste && paste->CommitAsked()) {
                document->CommitLastCommand();
                break;
            }
    }
    auto* copy = new TWSCopyCmd(command, GetManager());
    ThrowIfBadAlloc_AC(copy);
    gApplication->PostCommand(copy);
}

bool TDisplayWindow::PasteEnabled() const {
    if (!gEditMode || gCurrentDET || !WindowCanHandlePaste(GetKind()) || !gClipboardMgr) return false;
    if (!GetManager()->HasProtoView() || !GetManager()->CanWriteEdits()) return false;
    if (gClipboardMgr->CanPaste(kViewResourceType)) return true;
    return GetManager()->CountSelectedViews(false) == 1 && dynamic_cast<TPicture*>(GetManager()->GetSpecialView()) &&
           gClipboardMgr->CanPaste('PICT');
}

bool ClipHasAPasteVVV() {
    TView* clip = gClipboardMgr ? gClipboardMgr->GetClipView() : nullptr;
    return clip && (clip->ContainsClipType('VRLx') || clip->ContainsClipType(kViewResourceType));
}

bool WindowCanHandlePaste(SInt32 kind) { return kind == kHierarchyWindowKind || kind == kWorksheetWindowKind; }

void TDisplayWindow::CreatePasteCmd(CommandNumber command) {
    if (!PasteEnabled()) return;
    auto* paste = new TWSPasteCmd(command, OptionKeyIsDown(), GetManager(), true);
    ThrowIfBadAlloc_AC(paste);
    gApplication->PostCommand(paste);
}

void TDisplayWindow::CreateDupCmd(CommandNumber command) {
    if (!StateOf(cDuplicate).value_or(CommandState{}).enable) return;
    auto* duplicate = new TWSDupCmd(command, GetManager(), true);
    ThrowIfBadAlloc_AC(duplicate);
    gApplication->PostCommand(duplicate);
}

void TDisplayWindow::CreateSetStyleCommand(CommandNumber command) {
    if (!StateOf(cTextStyle).value_or(CommandState{}).enable) return;
    auto* style = new TStyleCmd(command, GetDocument(), GetManager());
    ThrowIfBadAlloc_AC(style);
    gApplication->PostCommand(style);
}

void TDisplayWindow::CreateSetAdornCommand(CommandNumber command) {
    if (!StateOf(cAdornment).value_or(CommandState{}).enable) return;
    auto* adorn = new TAdornCmd(command, GetDocument(), GetManager());
    ThrowIfBadAlloc_AC(adorn);
    gApplication->PostCommand(adorn);
}

void TDisplayWindow::CreateClearCmd(CommandNumber command) {
    auto* clear = new TWSClearCmd(command, GetManager());
    ThrowIfBadAlloc_AC(clear);
    gApplication->PostCommand(clear);
}

void TDisplayWindow::DoSetupMenus() {
    TWindow::DoSetupMenus();
    auto setUp = [this](CommandNumber command) {
        if (std::optional<CommandState> state = StateOf(command)) EnableCheck(command, state->enable, state->check);
    };
    for (CommandNumber command : {cCut, cCopy, cClear, cSelectAll, cMeasureWindow, cPageSetup, cPrintOne, cPrint})
        setUp(command);
    for (CommandNumber command : {cPaste, cDuplicate}) setUp(command);
    for (CommandNumber command : {cSelectNextView, cSelectPreviousView, cTextStyle, cAdornment}) setUp(command);
    for (CommandNumber command : AlignerCommands()) setUp(command);
    // With the option key, views go into the special view itself.
    if (GetManager() && WindowCanHandlePaste(GetKind()))
        SetCmdName(cPaste, CStr255_AC(gEditMode && OptionKeyIsDown() && ClipHasAPasteVVV() ? "Paste Into" : "Paste"));
    for (const WindowKindRow& row : kWindowKindRows) setUp(row.kind);
}

OSStatus TDisplayWindow::DoUpdateStatusEvent(const HICommandStatus& status) {
    if (!status.FromMenu()) return eventNotHandledErr;
    if (std::optional<CommandState> state = StateOf(status.command)) {
        EnableCheck(status.command, state->enable, state->check);
        return noErr;
    }
    return TWindow::DoUpdateStatusEvent(status);
}

void TDisplayWindow::Activate(bool activating) {
    if (gEditMode) {
        if (gStandardPalette && gStandardPalette->IsShown()) gStandardPalette->Select();
        if (gMeasureWindow) gMeasureWindow->Show(activating, true);
    }
    TWindow::Activate(activating);
}

// A 'View' resource may name the base itself.
void InitUDisplayWnd() {
    CClassRegistration_AC::RegisterClass_AC<TDisplayWindow>("TDisplayWindow");
    CClassRegistration_AC::RegisterClass_AC<TAdornWindow>("TAdornWindow");
    CClassRegistration_AC::RegisterClass_AC<TPasteVVV>("TPasteVVV");
}

namespace {

// A window of the resource whose own class is not there yet: titled after the resource, it
// shows the layout of its 'View' resource and hears the manager's notices like any other. One
// type per row of the window kinds, so that each class name has a class of its own.
template <std::size_t Row>
class TDisplayWindowShell : public TDisplayWindow {};

template <std::size_t Row>
void RegisterShell() {
    const char* className = kWindowKindRows[Row].className;
    if (!CClassRegistration_AC::GetClassDescFromClassName(className))
        CClassRegistration_AC::RegisterClass_AC<TDisplayWindowShell<Row>>(className);
}

template <std::size_t... Rows>
void RegisterShells(std::index_sequence<Rows...>) {
    (RegisterShell<Rows>(), ...);
}

}  // namespace

void RegisterDisplayWindowShells() { RegisterShells(std::make_index_sequence<kWindowKindCount>()); }
