#include "app/manager/VBCManager.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/prefs/Prefs.h"
#include "app/documents/ProtoDocument.h"
#include "app/util/CLSSMgr.h"
#include "app/util/EditorGlobals.h"
#include "app/manager/ProtoView.h"
#include "app/documents/ResourceWriting.h"
#include "app/util/RsrcUtilities.h"
#include "app/util/StrListRsrc_VX.h"
#include "app/widgets/UserWarnings.h"
#include "app/documents/ViewRsrcSortedList.h"
#include "app/manager/ViewUtilities.h"
#include "app/widgets/WindowPlacement.h"
#include "app/manager/ManagedWindow.h"
#include "framework/application/Application.h"
#include "framework/backend/Screen.h"
#include "framework/dialogs/Alerts.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/printing/StdPrintHandler.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/ImageBytes.h"
#include "framework/toolbox/Resources.h"
#include "framework/toolbox/StringListImage.h"
#include "framework/views/CheckBox.h"
#include "framework/views/DialogView.h"
#include "framework/views/SubViewLookup.h"
#include "framework/windows/Window.h"
#include "resources/ApplicationResourceIDs.h"
#include "resources/WindowKinds.h"
#include "streams/EditorSettings.h"
#include "streams/ObjectDictionary.h"
#include "streams/ProtoViewServer.h"
#include "framework/foundation/Stream_AC.h"
#include "framework/views/ViewServer.h"

namespace {

// The order in which the open windows hear of a change.
constexpr SInt32 kRefreshOrder[] = {kHierarchyWindowKind, kWorksheetWindowKind, kAttributesWindowKind,  kRezWindowKind,
                                    kBehaviorsWindowKind, kAdornersWindowKind,  kTemplateDataWindowKind};
// The order in which they title themselves anew.
constexpr SInt32 kTitleOrder[] = {kWorksheetWindowKind, kAttributesWindowKind, kHierarchyWindowKind,   kRezWindowKind,
                                  kBehaviorsWindowKind, kAdornersWindowKind,   kTemplateDataWindowKind};
// The order in which Close closes them.
constexpr SInt32 kCloseOrder[] = {kRezWindowKind,       kAttributesWindowKind, kHierarchyWindowKind,
                                  kBehaviorsWindowKind, kAdornersWindowKind,   kTemplateDataWindowKind,
                                  kWorksheetWindowKind};

constexpr SInt16 kISOViewWarning = 17;
constexpr SInt16 kSharedTextsWarning = 18;
constexpr SInt16 kNoDismisserItem = 7;  // of 'STR#' 3010
constexpr UInt16 kR13ViewVersion = 0x1300;
// The window definitions of the two dialog-box kinds.
constexpr SInt16 kDialogBoxProc = 1;
constexpr SInt16 kMovableDialogBoxProc = 5;
constexpr char kUnreadableViewText[] =
    "Vantix could not open the view because of an unknown error when reading the View resource.";

TProtoViewServer& ProtoViewServer() {
    ThrowIfBadAlloc_AC(gProtoViewServer);
    return *gProtoViewServer;
}

bool IsOpenFile(SInt16 refNum) { return refNum != kResFileNotOpened && refNum != 0; }

// How far the document's own class templates have changed; a new document has none yet.
UInt32 TemplatesChangeCount(const TProtoDocument* document) {
    const CLSSMgr* templates = document ? document->GetTemplates() : nullptr;
    return templates ? templates->GetChangeCount() : 0;
}

// Why a tree read is not all its resource holds: the objects the read left out first, then
// what the stream found.
std::string SkippedObjectsFault(SInt16 skipped, const std::string& streamFault) {
    if (skipped <= 0) return streamFault;
    std::string fault = skipped == 1 ? "1 object of a class Vantix does not know was skipped with what it holds"
                                     : std::to_string(skipped) +
                                           " objects of classes Vantix does not know were skipped with what they hold";
    if (!streamFault.empty()) fault += "; " + streamFault;
    return fault;
}

}  // namespace

void ShowManagerMessage(const CStr255_AC& text) {
    CUseApplicationResFile useApplication;
    ParamText(text);
    StdAlert(kMessageAlert);
}

CVBCManager::CVBCManager(TFileBasedDocument* document, ResID id, const CStr255_AC& name, ResType type, bool isISO)
    : fDocument(dynamic_cast<TProtoDocument*>(document)), fRsrcID(id), fRsrcName(name), fRsrcType(type), fIsISO(isISO) {
    ThrowIfBadCast_AC(fDocument);
    if (gMakePanelCache) fPanelCache = gMakePanelCache(fRsrcType == kViewResourceType);
}

CVBCManager::~CVBCManager() {
    // A manager goes when a command on the view list is committed or undone, or with its
    // document, which has committed its commands already: committing here would free the
    // command at work.
    fDestroying = true;
    ReleaseTree(false);
    fSelectionList.reset();
    fSelectedViews.clear();
    fWindows.clear();
}

void CVBCManager::GetProtoRsrcInfo(ResID& id, CStr255_AC& name, ResType& type) const {
    id = fRsrcID;
    name = fRsrcName;
    type = fRsrcType;
}

CStr255_AC CVBCManager::GetRsrcTypeStr() const {
    if (fIsISO) return CStr255_AC("ISO View");
    if (fRsrcType == kViewResourceType) {
        const TView* root = fProtoWindow;
        if (!root && fProtoView && fProtoView->CountSubViews() > 0) root = fProtoView->GetSubView(0);
        return CStr255_AC(root && root->GetViewVersion() == kR13ViewVersion ? "R13 View" : "3.0 View");
    }
    if (fRsrcType == kOldViewResourceType) return CStr255_AC("2.0 view");
    return CStr255_AC("unknown");
}

void CVBCManager::ChangeViewAttributes(const CStr255_AC& name, ResID id) {
    if (id == fRsrcID && name.View() == fRsrcName.View()) return;
    const ResID oldID = fRsrcID;
    const bool renumbered = id != oldID;
    // The resource names its texts by its ID, in its views: an unread tree is read so that they
    // move with its list, whatever other resource takes the old ID later.
    const bool readToRenumber = renumbered && !fProtoView && fRsrcType == kViewResourceType && !fIsISO &&
                                fDocument->GetSDRsrcRefNum(fRsrcType, oldID) != 0;
    // Let go again however this ends, as it was found.
    CScopeExit_AC letGo([this, readToRenumber] {
        if (readToRenumber) ReleaseProtoView();
    });
    if (readToRenumber) {
        try {
            ReadProtoView(false);
        } catch (const CException_AC& failure) {
            fReadFault = failure.GetMessage().empty() ? std::string(kUnreadableViewText) : failure.GetMessage();
        }
    }
    std::string refusal;
    if (renumbered && !fReadFault.empty())
        // Its views could not be given the new ID: the list stays where they find it.
        refusal = "since it could not be read whole: " + fReadFault.substr(0, 100) +
                  ". Its texts stay in the string list of that ID.";
    else if (renumbered && fDocument->GetSDResource(kStrListType, id) && IsStrListShown(id, true))
        // Ours would replace it, or our views would show its items as ours.
        refusal = "since the string list " + std::to_string(id) + " holds texts that views show.";
    if (!refusal.empty()) {
        ShowManagerMessage(CStr255_AC("The view \"" + fRsrcName.ToString() + "\" (" + std::to_string(oldID) +
                                      ") keeps its ID, " + refusal));
        return;
    }
    const SInt16 scratch = fDocument->GetScratchRefNum();
    // Other view resources that show items of the list keep it; ours goes on with a copy.
    const bool listShared = renumbered && IsStrListSharedWithOthers();
    {
        CSaveResFile_AC saved(IsOpenFile(scratch) ? scratch : CurResFile());
        WriteViews();
        SetRsrcInfo(id, name);
        if (IsOpenFile(scratch)) {
            for (ResType type : {kViewResourceType, ResType('STR#')}) {
                Handle h = Get1Resource(type, oldID);
                if (!h) continue;
                // A resource the new ID left behind (a cut one, say) would refuse the new info.
                if (renumbered)
                    if (Handle left = Get1Resource(type, id)) {
                        RemoveResource(left);
                        ThrowIfResError_AC();
                        DisposeHandle(left);
                    }
                if (type == kStrListType && listShared) {
                    WriteRsrcCopyToFile(scratch, h, type, id, fRsrcName, SInt16(GetResAttrs(h) & ~resChanged));
                    continue;
                }
                SetResInfo(h, id, fRsrcName.Pascal());
                ThrowIfResError_AC();
                WriteAndReleaseResource(h);
            }
        }
    }
    // The tree's texts now live in the list of the new ID, where its next write keeps them in
    // their places.
    if (fProtoView && renumbered) {
        auto retarget = [&](const CStr255_AC&, const CStrListRef& ref, const ViewTextSetter& set) {
            if (ref.fID == oldID) set(CStrListRef{id, ref.fIndex});
        };
        for (SInt32 i = 0; i < fProtoView->CountSubViews(); ++i) ForEachViewText(fProtoView->GetSubView(i), retarget);
        if (fProtoWindow && fProtoWindow->GetTitleRsrcID() == oldID)
            fProtoWindow->SetTitleStrItems(id, fProtoWindow->GetTitleIndex());
        fProtoView->NoteTextsStored();
    }
    if (readToRenumber && fProtoView) {
        // Only its references changed: the resource in the scratch file names the new list from
        // now on.
        CSaveResFile_AC saved(IsOpenFile(scratch) ? scratch : CurResFile());
        fProtoView->WriteViews(false);
    } else {
        // The resource in the scratch file still names the old list: the next write writes it.
        fTreeAsStored.reset();
    }
    if (CViewRsrcSortedList* list = fDocument->GetViewRsrcList()) list->Sort();
    RefreshWindowTitles(oldID);
    fDocument->SetChangeCount(std::max<SInt32>(1, fDocument->GetChangeCount() + 1));
    RefreshAttributes(kNoWindowSender, true);
}

// ---- The resource's windows ----------------------------------------------------------------

void CVBCManager::Close() {
    for (SInt32 kind : kCloseOrder)
        if (TManagedWindow* window = GetWindowOfKind(kind)) {
            if (window->IsOpen())
                window->Close();  // tells NotifyClosed
            else
                NotifyClosed(kind);
        }
    fWindows.clear();
}

void CVBCManager::RegisterWindow(TManagedWindow* window, SInt32 kind) {
    if (window) fWindows[kind] = window;
}

TManagedWindow* CVBCManager::GetWindowOfKind(SInt32 kind) const {
    auto found = fWindows.find(kind);
    return found == fWindows.end() ? nullptr : found->second;
}

SInt32 CVBCManager::KindOfWindow(const TWindow* window) const {
    for (const auto& [kind, registered] : fWindows)
        if (registered == window) return kind;
    return 0;
}

void CVBCManager::ForgetWindowOfKind(SInt32 kind) {
    if (kind == kWorksheetWindowKind) DetachProtoView();
    fWindows.erase(kind);
}

void CVBCManager::DetachProtoView() {
    if (fProtoView && fProtoView->GetSuperView()) fProtoView->GetSuperView()->RemoveSubView(fProtoView);
}

void CVBCManager::NotifyClosed(SInt32 kind) {
    ForgetWindowOfKind(kind);
    if (!fWindows.empty()) return;
    fDocument->CommitLastCommand();
    // The real change count: a read-only document keeps its edits in the scratch file as well;
    // only saving it over its file is refused.
    if (gEditMode && fDocument->GetChangeCount() != 0) {
        const SInt16 scratch = fDocument->GetScratchRefNum();
        CSaveResFile_AC saved(IsOpenFile(scratch) ? scratch : CurResFile());
        WriteViews();
        ThrowIfError_AC(fDocument->FlushScratchFile(), "the scratch file could not be written");
    }
    ReleaseTree();
}

void CVBCManager::RefreshWindowAttributes(TWindow* window, SInt32 kind) {
    if (!window) return;
    fWindowGeometry[kind] = WndAttributeRec{window->GetSize(), window->GetLocation()};
}

void CVBCManager::GetWndAttributeRec(WndAttributeRec* record, SInt32 kind) const {
    if (!record) return;
    auto found = fWindowGeometry.find(kind);
    *record = found == fWindowGeometry.end() ? WndAttributeRec{} : found->second;
}

namespace {

// Brings the open window of the kind to the front; false when none is open.
bool BringToFront(TManagedWindow* window) {
    if (!window || !window->IsOpen()) return false;
    window->Select();
    return true;
}

}  // namespace

void CVBCManager::OpenKind(SInt32 kind) {
    if (fIsISO) return PostThisIsISOView();
    if (!BringToFront(GetWindowOfKind(kind))) MakeWindowOfKind(kind);
}

void CVBCManager::OpenAttributesWindow() {
    if (fIsISO) return PostThisIsISOView();
    if (TManagedWindow* window = GetWindowOfKind(kAttributesWindowKind); BringToFront(window))
        window->UpdateView(true);
    else
        MakeWindowOfKind(kAttributesWindowKind);
}

void CVBCManager::OpenHierarchyWindow() { OpenKind(kHierarchyWindowKind); }

void CVBCManager::OpenWorksheetWindow() {
    if (fIsISO) return PostThisIsISOView();
    if (BringToFront(GetWindowOfKind(kWorksheetWindowKind))) return;
    DoMakeWorksheetWindow();
    // Edits of what the editor cannot write back would be lost without a word at the next save.
    // A tree not read whole was told of as it was read.
    if (GetWindowOfKind(kWorksheetWindowKind) && !CanWriteEdits() && fReadFault.empty()) WarnUser(kReadOnlyViewWarning);
}

void CVBCManager::OpenDotRWindow() { OpenKind(kRezWindowKind); }

void CVBCManager::OpenActBuildWindow() { OpenKind(kBehaviorsWindowKind); }

void CVBCManager::OpenAdornWindow() { OpenKind(kAdornersWindowKind); }

void CVBCManager::OpenCLSSWindow() { OpenKind(kTemplateDataWindowKind); }

bool CVBCManager::OpenWindowOfKind(SInt32 kind) {
    switch (kind) {
        case kWorksheetWindowKind: OpenWorksheetWindow(); return true;
        case kAttributesWindowKind: OpenAttributesWindow(); return true;
        default:
            if (!FindWindowKindRow(kind)) return false;
            OpenKind(kind);
            return true;
    }
}

UnregisteredWindow<TManagedWindow> CVBCManager::MakeDisplayWindow(ResID viewID) {
    ThrowIfBadAlloc_AC(GetProtoView());
    UnregisteredWindow<TWindow> made(nullptr, UnregisteredWindowDeleter{fDocument});
    {
        CUseApplicationResFile useApplication;
        made.reset(ProtoViewServer().NewTemplateWindow(viewID, fDocument));
    }
    ThrowIfBadAlloc_AC(made.get());
    auto* window = dynamic_cast<TManagedWindow*>(made.get());
    ThrowIfBadCast_AC(window);
    made.release();
    return UnregisteredWindow<TManagedWindow>(window, UnregisteredWindowDeleter{fDocument});
}

// The windows whose own classes are not there yet open as display windows titled after the
// resource; each kind's unit sets its maker when its class comes.
UnregisteredWindow<TManagedWindow> CVBCManager::MakeShellWindow(ResID viewID, SInt32 kind) {
    UnregisteredWindow<TManagedWindow> window = MakeDisplayWindow(viewID);
    window->IManagedWindow(this, kind);
    return window;
}

void CVBCManager::MakeWindowOfKind(SInt32 kind) {
    const WindowKindRow* row = FindWindowKindRow(kind);
    if (!row) ThrowException_AC(paramErr, "no window kind has that number");
    const WindowKindMaker maker = GetWindowMaker(kind);
    UnregisteredWindow<TManagedWindow> window = maker.make ? maker.make(*this) : MakeShellWindow(row->viewID, kind);
    if (!maker.placesItself) return OpenNewWindow(std::move(window), kind);
    TManagedWindow* placed = window.release();  // the document's window from here on
    RegisterWindow(placed, kind);
    placed->Open();
}

void CVBCManager::OpenNewWindow(UnregisteredWindow<TManagedWindow> window, SInt32 kind) {
    WndAttributeRec saved;
    GetWndAttributeRec(&saved, kind);
    if (saved.fSize.h && saved.fSize.v) window->Resize(saved.fSize, false);
    if (saved.fLocation.h && saved.fLocation.v) {
        window->Locate(saved.fLocation, false);
    } else {
        StaggerNewWindow(window.get());
    }
    TManagedWindow* opened = window.release();  // the document's window from here on
    RegisterWindow(opened, kind);
    opened->Open();
}

SInt16 CVBCManager::ViewResourceFile() const {
    const SInt16 scratch = fDocument->GetScratchRefNum();
    const SInt16 file = fDocument->GetDocumentRefNum();
    if (IsRsrcAvailable(kViewResourceType, fRsrcID, scratch, 0)) return scratch;
    if (IsOpenFile(file) && IsRsrcAvailable(kViewResourceType, fRsrcID, 0, file)) return file;
    return kResFileNotOpened;
}

bool CVBCManager::RootIsAWindow() const {
    if (fProtoWindow) return true;
    const SInt16 from = ViewResourceFile();
    if (!IsOpenFile(from)) return false;
    CSaveResFile_AC saved(from);
    return ProtoViewServer().IsFirstViewAWindow(fRsrcID);
}

void CVBCManager::DoMakeWorksheetWindow() {
    if (!gEditMode && RootIsAWindow())
        DoMakeRunModeWindow();
    else {
        MakeWindowOfKind(kWorksheetWindowKind);
        ShowWindowSwitch(fProtoWindow != nullptr);
    }
}

void CVBCManager::DoMakeRunModeWindow() {
    ReleaseTree();
    std::unique_ptr<TWindow> window;
    {
        const SInt16 scratch = fDocument->GetScratchRefNum();
        SInt16 from = kResFileNotOpened;
        if (IsRsrcAvailable(kViewResourceType, fRsrcID, scratch, 0) ||
            IsRsrcAvailable(kOldViewResourceType, fRsrcID, scratch, 0))
            from = scratch;
        else if (IsRsrcAvailable(kViewResourceType, fRsrcID, 0, fDocument->GetDocumentRefNum()))
            from = fDocument->GetDocumentRefNum();
        if (!IsOpenFile(from)) ThrowException_AC(resNotFound, "the view resource is in none of the document's files");
        // Read from the scratch file, which searches the document's file below it: the view
        // resource found is the same, and the text styles, menus and included views it names
        // are the document's as it stands, those pasted since the last save among them.
        CSaveResFile_AC saved(IsOpenFile(scratch) ? scratch : from);
        CEditorModeScope editor(ProtoViewServer(), true);
        window.reset(ProtoViewServer().NewTemplateWindow(fRsrcID, nullptr));
    }
    ThrowIfBadAlloc_AC(window.get());
    // Its views show the document's pictures, icons and patterns, as they do on the worksheet:
    // looked for in the scratch file (the file made anew by a save included), the document's
    // file below it, then the application's.
    window->SetDrawingResFile([document = fDocument] {
        const std::vector<TDocument*> open = gApplication ? gApplication->GetDocuments() : std::vector<TDocument*>();
        const bool isOpen = std::find(open.begin(), open.end(), document) != open.end();
        return isOpen ? document->GetScratchRefNum() : SInt16(0);
    });
    // The run-mode window can be printed; the handler attaches itself to the window.
    auto* printer = new TStdPrintHandler(nullptr, window.get(), false, false);
    printer->InstallMargins(true);

    if (window->IsModal() || window->GetProcID() == kDialogBoxProc || window->GetProcID() == kMovableDialogBoxProc) {
        const TView* dialog = nullptr;
        for (SInt32 i = 0; i < window->CountSubViews() && !dialog; ++i)
            dialog = dynamic_cast<const TDialogView*>(window->GetSubView(i));
        window->SetModal(true);
        if (!HasEnabledDismisser(dialog ? dialog : window.get())) {
            window->SetModal(false);
            Str255 text = {0};
            {
                CUseApplicationResFile useApplication;
                GetIndString(text, kMiscStringsID, kNoDismisserItem);
            }
            ShowManagerMessage(CStr255_AC::FromPascal(text));
        }
    }
    // Windows are mostly kept hidden in their resources, to be shown by the program that uses
    // them; run mode is that program.
    if (!window->IsShown()) window->Show(true, false);
    if (window->IsModal()) {
        window->Open();
        window->PoseModally();
        ObjectDictionary().RemoveViewFromDictionary(window.get());
        window->Close();
        return;  // the closed window is the application's to free
    }
    window->Open();
    window.release();  // the application's window list holds it
}

void CVBCManager::DoPendingApply() {
    for (SInt32 kind : {kAttributesWindowKind, kBehaviorsWindowKind, kAdornersWindowKind, kTemplateDataWindowKind})
        if (TManagedWindow* window = GetWindowOfKind(kind); window && window->HasChangesPending())
            window->ApplyChanges();
}

// ---- Telling the open windows ------------------------------------------------------------

namespace {

template <class Hook>
void TellWindows(const std::map<SInt32, TManagedWindow*>& windows, SInt32 sender, Hook hook) {
    for (SInt32 kind : kRefreshOrder) {
        if (kind == sender) continue;
        auto found = windows.find(kind);
        if (found != windows.end() && found->second) hook(*found->second);
    }
}

}  // namespace

void CVBCManager::RefreshSelection(SInt32 sender, bool redraw) {
    TellWindows(fWindows, sender, [&](TManagedWindow& w) { w.UpdateView(redraw); });
}

void CVBCManager::RefreshStructure(SInt32 sender, bool redraw) {
    TellWindows(fWindows, sender, [&](TManagedWindow& w) { w.UpdateStructure(redraw); });
}

void CVBCManager::RefreshAttributes(SInt32 sender, bool redraw) {
    if (sender == kRezFormatSender || sender == kRezFormat3Sender) {
        if (TManagedWindow* rez = GetWindowOfKind(kRezWindowKind)) {
            rez->UpdateAttributes(redraw);
            return;
        }
    }
    if (gMeasureWindow && gMeasureViewHook) gMeasureViewHook(fSpecialView);
    TellWindows(fWindows, sender, [&](TManagedWindow& w) { w.UpdateAttributes(redraw); });
}

void CVBCManager::RefreshType(SInt32 sender, bool redraw) {
    // With no attributes window to rebuild them, the panels of the former kind go now.
    if (fPanelCache && !GetWindowOfKind(kAttributesWindowKind)) {
        fPanelCache->FreeEachBlock();
        fPanelCache->SetThreeOh(fRsrcType == kViewResourceType);
    }
    TellWindows(fWindows, sender, [&](TManagedWindow& w) { w.UpdateType(redraw); });
}

void CVBCManager::RefreshBedorners(SInt32 sender, bool redraw) {
    TellWindows(fWindows, sender, [&](TManagedWindow& w) { w.UpdateBedorners(redraw); });
}

void CVBCManager::SetRsrcInfo(ResID id, const CStr255_AC& name) {
    fRsrcID = id;
    fRsrcName = name;
}

void CVBCManager::RefreshWindowTitles(ResID oldID) {
    for (SInt32 kind : kTitleOrder)
        if (TManagedWindow* window = GetWindowOfKind(kind)) window->UpdateWindowTitle(oldID);
}

// ---- The edited tree -----------------------------------------------------------------------

TProtoView* CVBCManager::GetProtoView(bool reportFailure) {
    if (!fProtoView) ReadProtoView(reportFailure);
    return fProtoView;
}

void CVBCManager::ReleaseProtoView() {
    // Read without a window, for a search: no command has seen its views.
    if (fWindows.empty()) ReleaseTree(false);
}

void CVBCManager::ReadProtoView(bool reportFailure) {
    // Only 'View' is looked for: a 2.0 row reads as an empty tree unless a 'View' of its ID is
    // there too.
    ReadProtoViewFrom(ViewResourceFile(), reportFailure);
}

void CVBCManager::ReadProtoViewFrom(SInt16 from, bool reportFailure) {
    fReadFault.clear();
    const SInt16 file = fDocument->GetDocumentRefNum();
    CreateNewProtoView();
    if (!IsOpenFile(from)) return;

    // The view texts will go to the shared text file while the document keeps a list of its
    // own under the same ID.
    if (const CPrefs* prefs = fDocument->GetPrefs(); prefs && !fDocument->IsReadOnly() && prefs->fUseSharedTextFile &&
                                                     prefs->fSharedTextFile.IsOpen() && IsOpenFile(file)) {
        if (IsRsrcAvailable('STR#', fRsrcID, 0, file)) WarnUser(kSharedTextsWarning);
    }

    {
        CSaveResFile_AC saved(from);
        DoCreateViews(reportFailure);
        // Texts read from a list that does not read whole are not what it holds: written back,
        // they would replace it.
        if (fReadFault.empty()) fReadFault = TextListFault();
    }
    if (!fReadFault.empty() && reportFailure)
        ShowManagerMessage(CStr255_AC("The view \"" + fRsrcName.ToString() + "\" (" + std::to_string(fRsrcID) +
                                      ") could not be read whole: " + fReadFault.substr(0, 100) +
                                      (from == ViewResourceFile()
                                           ? ". It opens without editing tools and is saved as the file holds it."
                                           : ". Nothing is pasted.")));
    if (gEditMode) fProtoView->StripRunTimeBaggage();
    for (SInt32 i = 0; i < fProtoView->CountSubViews(); ++i) AddVBCReference(fProtoView->GetSubView(i), this);
    fSpecialView = nullptr;
    ClearSelections();
    // Read from elsewhere (a paste's staging file), the tree is the document's only once written.
    if (from == ViewResourceFile()) NoteTreeStored();
}

void CVBCManager::RereadWhenClassesKnown() {
    if (!fProtoView || fSkippedOnRead == 0 || !gEditMode) return;
    const UInt32 templates = TemplatesChangeCount(fDocument);
    if (templates == fTemplatesAtRead) return;
    // Tried once for each change of the templates, not at every idle.
    fTemplatesAtRead = templates;
    const SInt16 from = ViewResourceFile();
    if (!IsOpenFile(from)) return;
    Handle image = nullptr;
    {
        CSaveResFile_AC saved(from);
        image = Get1Resource(kViewResourceType, fRsrcID);
    }
    if (!image) return;
    try {
        std::string notWhole;
        if (!ReadImageTree(image, fDocument->GetTemplateSource(), &notWhole) || !notWhole.empty()) return;
    } catch (const CException_AC&) {
        return;  // it stays as it was read, which its alert told
    }
    UpdateProtoView();
}

std::vector<CVBCManager::CDamagedTextList> CVBCManager::DamagedTextLists(bool withOwnList) const {
    std::vector<ResID> lists;
    if (withOwnList) lists.push_back(fRsrcID);
    AddTextListsOfTree(fProtoView, lists);
    AddTextListsOfTree(fProtoWindow, lists);
    std::vector<CDamagedTextList> damaged;
    for (ResID id : lists) {
        Handle h = GetResource(kStrListType, id);
        if (!h) continue;
        if (IsEmptyHandle(h)) LoadResource(h);
        if (IsEmptyHandle(h)) continue;
        if (std::string why = StringListImageFault(HandleBytes(h)); !why.empty())
            damaged.push_back({id, std::move(why)});
    }
    return damaged;
}

std::string CVBCManager::TextListFault() const {
    const std::vector<CDamagedTextList> damaged = DamagedTextLists(true);
    if (damaged.empty()) return {};
    return "the 'STR#' " + std::to_string(damaged.front().fID) + " of its texts is damaged: " + damaged.front().fWhy;
}

void CVBCManager::CreateNewProtoView() {
    std::unique_ptr<TView> root;
    {
        CUseApplicationResFile useApplication;
        CEditorModeScope plain(ProtoViewServer(), false);
        root.reset(ProtoViewServer().DoCreateViews(fDocument, nullptr, kProtoViewResourceID, CLongPoint_AC()));
    }
    auto* proto = dynamic_cast<TProtoView*>(root.get());
    ThrowIfBadAlloc_AC(proto);
    proto->IProtoView(this);
    // Until a window is installed the whole worksheet takes views, a new resource's too.
    proto->Resize(CLongPoint_AC(kProtoViewExtent, kProtoViewExtent), false);
    root.release();
    ReleaseTree();
    fProtoView = proto;
    CreateSelectionList();
}

void CVBCManager::DoCreateViews(bool reportFailure) {
    std::unique_ptr<TView> root;
    fReadFault.clear();
    fSkippedOnRead = 0;
    fTemplatesAtRead = TemplatesChangeCount(fDocument);
    try {
        CEditorModeScope editor(ProtoViewServer(), true);
        // The skipped objects are told with what becomes of the resource, in one alert.
        const bool serverTells = ProtoViewServer().GetTellsSkipped();
        ProtoViewServer().SetTellsSkipped(false);
        CScopeExit_AC tellAgain([serverTells] { ProtoViewServer().SetTellsSkipped(serverTells); });
        root.reset(ProtoViewServer().DoCreateViews(fDocument, nullptr, fRsrcID, CLongPoint_AC()));
        fSkippedOnRead = ProtoViewServer().GetLastReadSkipped();
        fReadFault = SkippedObjectsFault(fSkippedOnRead, ProtoViewServer().GetReadFault());
        // The resource is there (the caller found it): nothing read from it is a failure too,
        // unless it holds nothing but the nil object of a view saved empty.
        if (!root && IsEmptyViewImage(Get1Resource(kViewResourceType, fRsrcID))) return;
        if (!root) ThrowException_AC(kMalformedStreamErr_AC, "the 'View' resource holds no readable hierarchy");
    } catch (CException_AC& error) {
        if (reportFailure && !error.IsSilent()) {
            // The sentence says what failed; the reading's own words say why.
            const std::string& why = error.GetMessage();
            ShowManagerMessage(CStr255_AC(why.empty() ? std::string(kUnreadableViewText)
                                                      : std::string(kUnreadableViewText) + " (" + why + ")"));
            error.MarkReported();
        }
        // Only the tree just begun goes: no command has seen it.
        ReleaseTree(false);
        throw;
    } catch (...) {
        if (reportFailure) ShowManagerMessage(CStr255_AC(kUnreadableViewText));
        ReleaseTree(false);
        throw;
    }
    fProtoWindow = nullptr;
    if (auto* window = dynamic_cast<TWindow*>(root.get())) {
        if (fRsrcType == kViewResourceType) {
            Str255 title = {0};
            if (window->GetTitleRsrcID() != -1) GetIndString(title, window->GetTitleRsrcID(), window->GetTitleIndex());
            window->SetTitle(CStr255_AC::FromPascal(title));
        }
        root.release();
        InstallProtoWindow(window);
        return;
    }
    fProtoView->AddSubView(root.get());
    root.release();
    // The proto view holds the whole root, which would otherwise be cut at the proto view's
    // own size where it is wider or taller (the views beyond drawn in neither mode).
    const CLongPoint_AC size = fProtoView->GetSize();
    CLongPoint_AC needed = size;
    for (SInt32 i = 0; i < fProtoView->CountSubViews(); ++i) {
        const CLongRect_AC frame = fProtoView->GetSubView(i)->GetFrame();
        needed.h = std::max(needed.h, frame.right);
        needed.v = std::max(needed.v, frame.bottom);
    }
    if (needed != size) ResizeProtoViewAlone(needed);
}

void CVBCManager::InstallProtoWindow(TWindow* window) {
    ThrowIfNULL_AC(window, paramErr);
    ShowWindowSwitch(true);
    fProtoView->SetSavedWindowFlags(window->IsShown(), window->IsEnabled());
    fProtoWindow = window;
    window->Show(false, false);
    fProtoView->Resize(window->GetSize(), false);
    MoveSubViews(*window, *fProtoView);
    if (TDocument* document = window->GetDocument())
        document->DeleteWindow(window);
    else if (gApplication)
        gApplication->DeleteWindow(window);
}

void CVBCManager::DeinstallProtoWindow() {
    // Whatever pointed into the tree goes with it.
    fHadSpecialView = fSpecialView != nullptr;
    fSpecialView = nullptr;
    ShowWindowSwitch(false);
    for (TWindow** window : {&fProtoWindow, &fRemovedWindow}) {
        if (!*window) continue;
        if (gObjectDictionary) gObjectDictionary->RemoveViewFromDictionary(*window);
        delete *window;
        *window = nullptr;
    }
    fSelectionList.reset();
    fSelectedViews.clear();
}

void CVBCManager::ReleaseTree(bool commitCommands) {
    fTreeAsStored.reset();
    TProtoView* view = fProtoView;
    if (!view) return;
    // Nothing is applied to a tree that goes with its manager.
    EndOpenDETOver(view, !fDestroying);
    // A view of the tree that has the keys must not keep them once freed.
    TWindow::TakeKeysFromSubtree(view, view->GetWindow());
    // Every way views leave together comes through here: closing the last window, a conversion
    // or a re-read rebuilding the tree, a switch to run mode. Only a tree with a window open can
    // have been edited by a command; one read for a search or a paste has not.
    if (commitCommands && !fWindows.empty() && fDocument) fDocument->CommitLastCommand();
    DetachProtoView();
    fProtoView = nullptr;
    delete view;  // runs DeinstallProtoWindow
}

void CVBCManager::UpdateProtoView() {
    ClearSelections();
    ReleaseTree();
    ReadProtoView();
    RefreshStructure(kNoWindowSender, true);
}

TWindow* CVBCManager::DestructiveRead() {
    TWindow* window = fProtoWindow;
    fProtoWindow = nullptr;
    ShowWindowSwitch(false);
    if (GetProtoView()) ResizeProtoViewAlone(CLongPoint_AC(kProtoViewExtent, kProtoViewExtent));
    return window;
}

void CVBCManager::ReconstructProtoWindow(TWindow* window) {
    if (fProtoWindow) ThrowException_AC(kProtoWindowInstalledErr, "the resource has a proto window already");
    fProtoWindow = window;
    if (window) ShowWindowSwitch(true);
    if (GetProtoView())
        ResizeProtoViewAlone(window ? window->GetSize() : CLongPoint_AC(kProtoViewExtent, kProtoViewExtent));
}

void CVBCManager::MakeProtoWindow() {
    if (fProtoWindow) ThrowException_AC(kProtoWindowInstalledErr, "the resource has a proto window already");
    ThrowIfBadAlloc_AC(GetProtoView());
    ClearSelections();
    std::unique_ptr<TWindow> window(fRemovedWindow);
    fRemovedWindow = nullptr;
    if (!window) {
        {
            CUseApplicationResFile useApplication;
            CEditorModeScope editor(ProtoViewServer(), true);
            window.reset(ProtoViewServer().NewTemplateWindow(kNewProtoWindowViewID, fDocument));
        }
        ThrowIfBadAlloc_AC(window.get());
        if (TDocument* document = window->GetDocument())
            document->DeleteWindow(window.get());
        else if (gApplication)
            gApplication->DeleteWindow(window.get());
        AddVBCReference(window.get(), this);
        fProtoView->SetSavedWindowFlags(window->IsShown(), window->IsEnabled());
        window->Show(false, false);
        // Its own views (a new window's) join the edited ones.
        MoveSubViews(*window, *fProtoView);
    }
    ReconstructProtoWindow(window.release());
    fDocument->SetChangeCount(std::max<SInt32>(fDocument->GetChangeCount() + 1, 1));
    RefreshStructure(kWorksheetWindowKind, true);
}

void CVBCManager::RemoveProtoWindow() {
    if (!fProtoWindow) return;
    ClearSelections();
    SetRemovedWindow(DestructiveRead());
    fDocument->SetChangeCount(std::max<SInt32>(fDocument->GetChangeCount() + 1, 1));
    RefreshStructure(kWorksheetWindowKind, true);
}

void CVBCManager::SetRemovedWindow(TWindow* window) {
    if (window == fRemovedWindow) return;
    DeleteRemovedWindow();
    fRemovedWindow = window;
}

void CVBCManager::DeleteRemovedWindow() {
    if (!fRemovedWindow) return;
    if (gObjectDictionary) gObjectDictionary->RemoveViewFromDictionary(fRemovedWindow);
    delete fRemovedWindow;
    fRemovedWindow = nullptr;
}

void CVBCManager::ResizeProtoViewAlone(const CLongPoint_AC& size) { ResizeWithoutSubViews(*fProtoView, size, true); }

void CVBCManager::ShowWindowSwitch(bool on) {
    TManagedWindow* worksheet = GetWindowOfKind(kWorksheetWindowKind);
    if (!worksheet) return;
    if (auto* box = FindSubViewAs<TCheckBox>(worksheet, kWindowSwitchID); box && box->IsOn() != on)
        box->SetState(on, true);
    TView* scroller = worksheet->SearchSubView(kWorksheetScrollerID);
    ThrowIfBadAlloc_AC(scroller);
    scroller->ForceRedraw();
}

void AddVBCReference(TView* view, CVBCManager* manager) {
    auto link = [manager](TView* each) {
        if (TBehavior* interaction = gFindInterActionHook(each)) gSetInterActionManagerHook(interaction, manager);
    };
    if (!view || !gFindInterActionHook) return;
    link(view);
    ForEachViewBelow(view, link);
}

void PostThisIsISOView() { WarnUser(kISOViewWarning); }

void CVBCManager::ReleaseResources() {
    if (fProtoView) fProtoView->ReleaseResources();
}

void CVBCManager::GetResources() {
    if (fProtoView) fProtoView->GetResources();
}
