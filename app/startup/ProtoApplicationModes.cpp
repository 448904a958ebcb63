// The application's edit and run mode, its own commands and menus, and the clipboard views it
// reads from 'View' data.
#include <algorithm>
#include <memory>

#include "app/prefs/Prefs.h"
#include "app/util/EditorGlobals.h"
#include "app/startup/ProtoApplication.h"
#include "app/documents/ProtoDocument.h"
#include "app/util/RsrcUtilities.h"
#include "app/documents/SavedState.h"
#include "app/manager/VBCManager.h"
#include "app/manager/ViewUtilities.h"
#include "app/viewlist/ViewWindow.h"
#include "app/viewlist/ViewerWindow.h"
#include "editor/DisplayWindow.h"
#include "app/viewlist/PasteVVV.h"
#include "editor/ToolPalette.h"
#include "framework/clipboard/ClipboardMgr.h"
#include "framework/clipboard/Scrap.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/menus/CommandStates.h"
#include "framework/menus/MenuBar.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/SysBeep.h"
#include "framework/views/Behavior.h"
#include "framework/windows/Window.h"
#include "resources/ApplicationResourceIDs.h"
#include "streams/EditorSettings.h"
#include "streams/ObjectDictionary.h"
#include "streams/ProtoViewServer.h"

namespace {

constexpr SInt16 kRefusalBeep = 10;
constexpr IdentifierType kCopiedViewsID = 'CCCP';  // the root of views copied from a selection

bool IsRefusedInRunMode(CommandNumber command) {
    return command == cAboutApp || (command >= cNew && command <= 29) || command == cNewFromStationery;
}

bool IsListed(TDocument* document, TWindow* window) {
    const std::vector<TWindow*> windows = document->GetWindows();
    return std::find(windows.begin(), windows.end(), window) != windows.end();
}

// The palette and the measure window belong to the editor as a whole, not to a mode; their
// globals point at them until they close themselves.
bool IsToolWindow(const TWindow* window) { return window == gStandardPalette || window == gMeasureWindow; }

// A list window stays through a switch; it can be closed in edit mode only. False for any other.
bool KeepListWindow(TWindow* window, bool closable) {
    auto* list = dynamic_cast<TViewerWindow*>(window);
    if (!list) return false;
    list->ForceRedraw();
    list->SetCloseBox(closable);
    return true;
}

void ShowModeInListWindows(TDocument* document) {
    for (TWindow* window : document->GetWindows())
        if (auto* list = dynamic_cast<TViewerWindow*>(window)) list->UpdatePalette();
}

}  // namespace

// The framework's clipboard with our reading of another program's 'View' data.
class CProtoClipboardMgr : public TClipboardMgr {
public:
    TView* FrameworkViewForAlienClipboard() { return TClipboardMgr::MakeViewForAlienClipboard(); }

protected:
    TView* MakeViewForAlienClipboard() override {
        return gProtoApplication ? gProtoApplication->MakeViewForAlienClipboard()
                                 : TClipboardMgr::MakeViewForAlienClipboard();
    }
};

std::unique_ptr<TClipboardMgr> TProtoApplication::MakeClipboardMgr() { return std::make_unique<CProtoClipboardMgr>(); }

// ---- The mode switch -------------------------------------------------------------------------

void TProtoApplication::GoToRunMode() {
    CleanUpOpenDET();
    CommitLastCommand();
    fSavedState = std::make_unique<CSavedState>();
    fSavedState->SetHadMeasureWindow(gMeasureWindow != nullptr);
    if (TWindow* measure = gMeasureWindow) {
        gMeasureWindow = nullptr;
        if (measure->IsOpen()) measure->Close();  // the application frees it after the event
    }
    const std::vector<TDocument*> documents = GetDocuments();
    for (TDocument* document : documents)
        for (TWindow* window : document->GetWindows())
            if (auto* display = dynamic_cast<TDisplayWindow*>(window);
                display && display->GetKind() == kAttributesWindowKind && IsListed(document, window))
                display->Close();
    // Front to back: the window closed last, the back one, opens again first.
    for (TDocument* document : documents)
        for (TWindow* window : WindowsFrontToBack(*document))
            if (IsListed(document, window)) CloseOrConvert(window);
    gEditMode = false;
    for (TDocument* document : documents) ShowModeInListWindows(document);
    fSavedState->RestoreWindowState();
}

void TProtoApplication::CloseOrConvert(TWindow* window) {
    if (KeepListWindow(window, false)) return;
    if (auto* display = dynamic_cast<TDisplayWindow*>(window)) {
        fSavedState->AddWindow(display->GetManager(), display->GetKind());
        // It opens again where it is, even when it never moved from where it was put.
        if (CVBCManager* manager = display->GetManager()) manager->RefreshWindowAttributes(display, display->GetKind());
        // The last window of a resource writes the resource's edits into the scratch file.
        auto* document = display->GetManager() ? display->GetManager()->GetDocument() : nullptr;
        CSaveResFile_AC saved(document ? document->GetScratchRefNum() : CurResFile());
        display->Close();
        return;
    }
    if (window->IsShown()) window->Close();
}

void TProtoApplication::GoToEditMode() {
    const std::vector<TDocument*> documents = GetDocuments();
    for (TDocument* document : documents)
        for (TWindow* window : document->GetWindows())
            if (IsListed(document, window)) CloseWithExceptions(window);
    CloseApplicationWindows();
    gEditMode = true;
    for (TDocument* document : documents) ShowModeInListWindows(document);
    if (!fSavedState) return;
    // Kept or not, the windows of this switch are not asked for again.
    std::unique_ptr<CSavedState> saved = std::move(fSavedState);
    saved->RestoreWindowState();
}

void TProtoApplication::CloseApplicationWindows() {
    for (TWindow* window : GetWindows()) {
        const std::vector<TWindow*> open = GetWindows();
        if (!IsToolWindow(window) && std::find(open.begin(), open.end(), window) != open.end())
            CloseWithExceptions(window);
    }
}

void TProtoApplication::CloseWithExceptions(TWindow* window) {
    if (KeepListWindow(window, true)) return;
    if (!window->IsShown()) return;
    if (gObjectDictionary) gObjectDictionary->RemoveViewFromDictionary(window);
    window->Close();
}

bool TProtoApplication::ExactlyOneDocAndVBCsExist() const {
    const std::vector<TDocument*> documents = GetDocuments();
    if (documents.size() != 1) return false;
    auto* document = dynamic_cast<TProtoDocument*>(documents.front());
    return document && document->GetViewRsrcList()->GetSize() > 0;
}

void TProtoApplication::UpdateViewWindow() {
    const std::vector<TDocument*> documents = GetDocuments();
    if (documents.size() != 1) return;
    auto* document = dynamic_cast<TProtoDocument*>(documents.front());
    if (TViewWindow* window = document ? document->GetViewWindow() : nullptr) {
        window->UpdatePalette();
        window->ForceRedraw();
    }
}

void TProtoApplication::DeleteDocument(TDocument* document) {
    (void)document;  // the framework has taken it out of the list already
    if (!GetDocuments().empty()) return;
    TWindow::gStandardWindowStaggerCount = 0;
    if (gEditMode) return;
    // The live windows read from its resources must not outlive run mode: in edit mode their
    // views would act as edited views of a resource no one holds.
    CloseApplicationWindows();
    gEditMode = true;
    fSavedState.reset();
}

void TProtoApplication::DoAEClose() {
    if (gEditMode) return TApplication::DoAEClose();
    GoToEditMode();
    SelectTheArrowTool(true);
}

bool TProtoApplication::DoUndoRedo(TUndoHandler*, TCommand*, TEventHandler*) { return false; }

// ---- Commands and menus ----------------------------------------------------------------------

void TProtoApplication::DoMenuCommand(CommandNumber command) {
    switch (command) {
        case cSwitchMode:
            if (gEditMode)
                GoToRunMode();
            else
                GoToEditMode();
            UpdateViewWindow();
            SelectTheArrowTool(true);
            return;
        case cGeneralPrefs:
        case cRez3Prefs:
        case cRez2Prefs: fPrefs->TriggerPrefDlg(command); return;
        case cToggleExtraData:
            fPrefs->fAllowExtraData = !fPrefs->fAllowExtraData;
            fPrefs->fPrefsChanged = true;
            return;
        case cToggleKeepTexts:
            fPrefs->fKeepTexts = !fPrefs->fKeepTexts;
            fPrefs->fPrefsChanged = true;
            return;
        case cQuit:
            if (gEditMode) break;
            GoToEditMode();
            SelectTheArrowTool(true);
            return;
        default:
            if (gEditMode || !IsRefusedInRunMode(command)) break;
            SysBeep(kRefusalBeep);
            PostCommand(nullptr);
            return;
    }
    TApplication::DoMenuCommand(command);
}

namespace {

CStr255_AC ModeItemText() { return CStr255_AC(gEditMode ? "Goto Run Mode" : "Goto Edit Mode"); }

}  // namespace

void TProtoApplication::DoSetupMenus() {
    TApplication::DoSetupMenus();
    Enable(cAboutApp, true);
    SetCmdName(cSwitchMode, ModeItemText());
    Enable(cSwitchMode, ExactlyOneDocAndVBCsExist());
    Enable(cRez2Prefs, false);
    Enable(cGeneralPrefs, gEditMode);
    Enable(cRez3Prefs, gEditMode);
    EnableCheck(cToggleExtraData, false, fPrefs->fAllowExtraData);
    EnableCheck(cToggleKeepTexts, false, fPrefs->fKeepTexts);
}

OSStatus TProtoApplication::DoUpdateStatusEvent(const HICommandStatus& status) {
    if (!status.FromMenu()) return eventNotHandledErr;
    switch (status.command) {
        case cAboutApp: Enable(cAboutApp, true); return noErr;
        case cSwitchMode:
            SetCmdName(cSwitchMode, ModeItemText());
            Enable(cSwitchMode, ExactlyOneDocAndVBCsExist());
            return noErr;
        case cGeneralPrefs:
        case cRez3Prefs: Enable(status.command, gEditMode); return noErr;
        case cRez2Prefs:
        case cToggleExtraData:
        case cToggleKeepTexts: Enable(status.command, false); return noErr;
        default: break;
    }
    SInt16 menuID = 0;
    if (TMenuBar* bar = GetMenuBar(); bar && bar->FindItem(status.command, &menuID) && menuID == kOptionsMenuID) {
        for (const MenuItem& item : bar->GetMenu(kOptionsMenuID)->items)
            if (item.command) Enable(item.command, false);
        return noErr;
    }
    return TApplication::DoUpdateStatusEvent(status);
}

// ---- The clipboard ---------------------------------------------------------------------------

namespace {
// The view resource of views another program put on the desk scrap.
constexpr ResID kAlienClipRsrcID = 5678;
constexpr char kAlienClipRsrcName[] = "External View";
}  // namespace

TView* TProtoApplication::CreateClipsProtoView(CVBCManager* manager) {
    CUseApplicationResFile useApplication;
    ThrowIfBadAlloc_AC(gProtoViewServer);
    std::unique_ptr<TView> clipView(gProtoViewServer->DoCreateViews(nullptr, nullptr, kClipViewID, CLongPoint_AC()));
    ThrowIfBadAlloc_AC(clipView.get());
    if (auto* clip = dynamic_cast<TPasteVVV*>(clipView.get())) clip->SetPrefsAndRsrcInfo(manager);
    return clipView.release();
}

TWindow* TProtoApplication::MakeViewsForClipboard(TProtoDocument* document, TView* clipView, Handle h) {
    ThrowIfNULL_AC(clipView, paramErr);
    ThrowIfBadAlloc_AC(gProtoViewServer);
    TProtoViewServer& server = *gProtoViewServer;
    std::unique_ptr<TView> root;
    {
        CEditorModeScope editor(server, true);
        const MCLSSTemplateSource* templates = server.GetTemplates();
        CScopeExit_AC restore([&] { server.SetTemplates(templates); });
        if (document && gDocumentTemplatesHook) server.SetTemplates(gDocumentTemplatesHook(document));
        root.reset(server.ReadViewsFromHandle(nullptr, h, CLongPoint_AC()));
    }
    if (!root) return nullptr;
    auto* window = dynamic_cast<TWindow*>(root.get());
    TView* rootView = root.get();
    if (!window) clipView->AddSubView(root.release());
    TProtoViewServer::CompleteEditedRoot(rootView, document);
    if (window) {
        MoveSubViews(*window, *clipView);
        return static_cast<TWindow*>(root.release());
    }
    if (TView* copied = clipView->SearchSubView(kCopiedViewsID); copied && copied != clipView) {
        TView* superView = copied->GetSuperView();
        MoveSubViews(*copied, *superView);
        superView->RemoveSubView(copied);
        if (gObjectDictionary) gObjectDictionary->RemoveViewFromDictionary(copied);
        delete copied;
    }
    return nullptr;
}

TView* TProtoApplication::MakeViewForAlienClipboard() {
    ClearTempClip();
    auto* clipboard = dynamic_cast<CProtoClipboardMgr*>(gClipboardMgr);
    CScrap& scrap = gClipboardMgr ? gClipboardMgr->GetScrap() : GetDeskScrap();
    OwnedHandle data(scrap.Get(kViewResourceType));
    auto framework = [&]() -> TView* { return clipboard ? clipboard->FrameworkViewForAlienClipboard() : nullptr; };
    if (!data) return framework();
    std::unique_ptr<TView> clipView(CreateClipsProtoView(nullptr));
    auto* clip = dynamic_cast<TPasteVVV*>(clipView.get());
    try {
        if (clip) {
            // The clip's entry owns the image from here on: it is freed once, with the clip.
            auto resources = std::make_unique<CRsrcInfoList>();
            const ResType type = IsThreeOhImage(data.get()) ? kViewResourceType : kOldViewResourceType;
            resources->InsertLast(
                new CRsrcInfo(data.release(), kAlienClipRsrcID, CStr255_AC(kAlienClipRsrcName), type));
            clip->SetViewRsrcList(std::move(resources));
        }
        Handle image = clip ? clip->GetViewRsrcHdl() : data.get();
        std::unique_ptr<TWindow> window(MakeViewsForClipboard(nullptr, clipView.get(), image));
        if (window && gObjectDictionary) gObjectDictionary->RemoveViewFromDictionary(window.get());
        if (clip) clip->SetToPICTSize();
    } catch (const CException_AC&) {
        // Another program's data that does not read as views: the scrap is offered as the
        // framework offers any scrap, and nothing of it is half taken.
        return framework();
    }
    return clipView.release();
}
