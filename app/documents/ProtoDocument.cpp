#include "app/documents/ProtoDocument.h"

#include <unistd.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "app/util/EditorGlobals.h"
#include "app/find/FindCommands.h"
#include "app/prefs/Prefs.h"
#include "app/widgets/ProgressMeter.h"
#include "app/util/EditorApplication.h"
#include "app/util/ReservedRsrcIDs.h"
#include "app/documents/ResourceWriting.h"
#include "app/util/RsrcInfo.h"
#include "app/documents/SavedState.h"
#include "app/manager/VBCManager.h"
#include "app/util/RsrcUtilities.h"
#include "app/documents/TempResFile.h"
#include "app/util/StrListRsrc_VX.h"
#include "app/viewlist/ViewWindow.h"
#include "app/viewlist/ViewerWindow.h"
#include "app/widgets/WindowPlacement.h"
#include "app/util/CLSSMgr.h"
#include "framework/dialogs/Alerts.h"
#include "framework/events/Input.h"
#include "framework/events/ToolboxEvent.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/foundation/TextUtils_AC.h"
#include "framework/menus/CommandStates.h"
#include "framework/application/Application.h"
#include "framework/commands/Tracker.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/HostFiles.h"
#include "framework/toolbox/ResourceEnumeration.h"
#include "framework/toolbox/ResourceFork.h"
#include "framework/toolbox/Resources.h"
#include "framework/toolbox/SysBeep.h"
#include "resources/ApplicationResourceIDs.h"
#include "streams/EditorSettings.h"
#include "framework/views/ViewServer.h"
#include "streams/CLSSData.h"
#include "streams/CLSSTemplateSource.h"

namespace {

// A document's templates, then the application's, for the reads of its view resources: a view
// of a templated class in the 3.0 form has nothing but its template to tell where its data end.
class CProtoDocumentTemplates : public MCLSSTemplateSource {
public:
    explicit CProtoDocumentTemplates(const TProtoDocument& document) : fDocument(document) {}
    SInt32 FindCLSSTemplate(const CStr255_AC& className, bool& fromApplication) const override {
        return fDocument.FindCLSSTemplate(className, fromApplication);
    }
    const CLSSData* GetCLSSTemplate(SInt32 position, bool fromApplication) const override {
        return fDocument.GetCLSSTemplate(position, fromApplication);
    }

private:
    const TProtoDocument& fDocument;
};

constexpr SInt16 kReadOnlySaveItem = 4;  // items of 'STR#' 3010 naming the Save command
constexpr SInt16 kSaveItem = 5;

// The resources of a file image: its resource fork, or its data fork when the resources live
// there. Empty when neither holds a resource map.
const std::vector<UInt8>* ResourceBytesOf(const MacFileImage& image) {
    if (!image.rsrcFork.empty()) return &image.rsrcFork;
    ResourceForkMap map;
    if (!image.dataFork.empty() && ParseResourceFork(image.dataFork, &map) == noErr) return &image.dataFork;
    return nullptr;
}

bool IsOpen(SInt16 refNum) { return refNum != kResFileNotOpened; }

constexpr ResType kALIBType = 'ALIB';
constexpr ResType kWDEFType = 'WDEF';
constexpr ResType kCLSSType = 'CLSS';
constexpr SInt16 kLeaveOutALIBItem = 1;  // of alert 456
constexpr SInt32 kMeterThreshold = 10;   // more resources than this show the progress window
// Items of 'STR#' 5009: the progress title for each source of a save.
constexpr SInt16 kScratchTitleItem = 1;
constexpr SInt16 kDocumentTitleItem = 2;
constexpr SInt16 kOtherTitleItem = 3;

}  // namespace

ResID GetUniqueID(ResType type) {
    auto allowed = [type](ResID id) { return IsFreeToGive(type, id); };
    // The Resource Manager draws at random; with few IDs free it may keep answering one that is
    // not allowed, so after a while the allowed IDs are tried in turn.
    for (int draw = 0; draw < 1000; ++draw) {
        const ResID id = UniqueID(type);
        ThrowIfResError_AC();
        if (allowed(id)) return id;
    }
    const bool load = GetResLoad();
    SetResLoad(false);
    for (SInt32 id = 128; id <= 0x7FFF; ++id) {
        if (!allowed(ResID(id)) || GetResource(type, ResID(id))) continue;
        SetResLoad(load);
        return ResID(id);
    }
    SetResLoad(load);
    ThrowException_AC(addResFailed, "every resource ID of the type from 128 on is in use");
}

TProtoDocument::TProtoDocument(const FSSpec* file, OSType fileType, CPrefs* prefs, CMapIDToString* idToName,
                               bool readOnly)
    : TFileBasedDocument(fileType, kProtoCreator, file), fPrefs(prefs),
      fViewList(std::make_unique<CViewRsrcSortedList>()),
      fReadOnly(readOnly || (file && !HostPathWritable(file->Path()))), fReadOnlyByChoice(readOnly),
      fIDToName(idToName), fTemplates(std::make_unique<CLSSMgr>()),
      fTemplateSource(std::make_unique<CProtoDocumentTemplates>(*this)) {
    ResetFindSettings();
}

TProtoDocument::~TProtoDocument() {
    try {
        // A pending list command commits while the document it changes is still whole.
        CommitLastCommand();
    } catch (const CException_AC&) {
        // A destructor cannot report; the scratch file goes below all the same.
    }
    CleanUpProgressMeter();
    fViewList.reset();
    fTemplates.reset();
    try {
        FreeScratchFile();
    } catch (const CException_AC&) {
        // A destructor cannot report; the scratch file stays and the next start removes it.
    }
    fScratchFile.reset();
    CloseDocumentResFile();
}

// ---- Reading ---------------------------------------------------------------------------------

void TProtoDocument::DoRead(const MacFileImage& file, bool forPrinting) {
    OpenDocumentResFile(file);
    {
        CSaveResFile_AC saved(fDocumentRefNum);
        ListViewResources(kViewResourceType);
        ListViewResources(kOldViewResourceType);
        fTemplates->ReadCLSSInfo();
    }
    TFileBasedDocument::DoRead(file, forPrinting);
}

void TProtoDocument::OpenDocumentResFile(const MacFileImage& file) {
    const std::vector<UInt8>* resources = ResourceBytesOf(file);
    if (!resources) ThrowException_AC(eofErr, "\"" + GetTitle().ToString() + "\" has no resources");
    SInt16 refNum = kResFileNotOpened;
    {
        // Opening makes the file current; the file current before stays so.
        CSaveResFile_AC saved;
        refNum = OpenResFileFromMemory(*resources, true, GetTitle().ToString());
        ThrowIfResError_AC();
    }
    // The new file first: a file that cannot be opened leaves the document with the one it had.
    CloseDocumentResFile();
    fDocumentRefNum = refNum;
    SetResFileOwner(refNum, this);
}

void TProtoDocument::ListViewResources(ResType type) {
    ForEachResource(type, [&](const ResourceEntry& resource) {
        CStr255_AC listedName = resource.name;
        bool isISO = false;
        if (type == kViewResourceType) {
            CStr255_AC isoName;
            isISO = IsISOView(resource.handle, isoName);
            if (isISO) listedName = isoName;
        }
        AddNewView(listedName, resource.id, type, isISO);
        ReleaseResource(resource.handle);
    });
}

void TProtoDocument::ReadDocument(bool forPrinting) {
    TFileBasedDocument::ReadDocument(forPrinting);
    fFileType = GetFileImage().FileType();
    fCreator = GetFileImage().Creator();
    CreateScratchFile();
}

void TProtoDocument::DoInitialState() {
    TFileBasedDocument::DoInitialState();
    CreateScratchFile();
}

void TProtoDocument::DoMakeViews(bool) {
    std::unique_ptr<TView> root;
    {
        CSaveResFile_AC saved(gApplicationRefNum);
        TViewServer* server = TViewServer::GetViewServer();
        ThrowIfBadAlloc_AC(server);
        root.reset(server->DoCreateViews(this, nullptr, kViewListViewID, CLongPoint_AC()));
    }
    auto* window = dynamic_cast<TViewWindow*>(root.get());
    ThrowIfBadCast_AC(window);
    root.release();
    AddWindow(window);
    fViewWindow = window;
    window->SetTitle(GetTitle());
    // Each new list a little lower and further right than the one before, below the menu bar.
    const SInt32 stagger = 20 * (TWindow::gStandardWindowStaggerCount++ % 8);
    window->Locate(CLongPoint_AC(12 + stagger, kMenuBarHeight + 32 + stagger), false);
    window->SetViewRsrcList(fViewList.get());
    fViewListTime = TickCount();
    if (fViewList->GetSize() > 0) window->GetListView()->SelectCell(CLongPoint_AC(1, 1), false, true, true);
}

TViewWindow* TProtoDocument::GetViewWindow() const {
    const std::vector<TWindow*> windows = GetWindows();
    return std::find(windows.begin(), windows.end(), fViewWindow) != windows.end() ? fViewWindow : nullptr;
}

// ---- Lifecycle -------------------------------------------------------------------------------

void TProtoDocument::CloseManagers() {
    for (ArrayIndex_AC i = 1; i <= fViewList->GetSize(); ++i) fViewList->At(i)->Close();
}

bool TProtoDocument::Close() {
    CleanUpOpenDET();
    CloseManagers();
    if (!TFileBasedDocument::Close()) return false;
    // Deleted here rather than when the document is freed, where a failure could not be told.
    try {
        FreeScratchFile();
    } catch (const CException_AC& error) {
        if (gApplication) gApplication->ReportError(error);
    }
    if (gEditorApplication) gEditorApplication->DeleteDocument(this);
    return true;
}

void TProtoDocument::FreeData() {
    CloseManagers();
    if (TViewWindow* window = GetViewWindow()) window->GetListView()->DeleteAllRows();
    fViewList->FreeAll();
    // The templates are read again with the file; the list window lets go of those it shows.
    if (fCLSSWindow) fCLSSWindow->ListFreeing();
    while (fTemplates->CountTemplates() > 0) fTemplates->DeleteCLSSTemplate(fTemplates->GetCLSSTemplate(1));
    FreeScratchFile();
    CloseDocumentResFile();
    TFileBasedDocument::FreeData();
}

void TProtoDocument::RevertDocument() {
    // The managers go with the data they held; the windows open on them are opened again on the
    // managers of the same resources as reverted, where they were.
    struct OpenWindow {
        ResType type;
        ResID id;
        SInt32 kind;
        CLongPoint_AC location;
        CLongPoint_AC size;
    };
    std::vector<OpenWindow> open;
    // Back to front, so that the front one opens last and is in front again.
    const std::vector<TWindow*> frontToBack = WindowsFrontToBack(*this);
    for (auto it = frontToBack.rbegin(); it != frontToBack.rend(); ++it)
        for (ArrayIndex_AC i = 1; i <= fViewList->GetSize(); ++i)
            if (const CVBCManager* manager = fViewList->At(i); SInt32 kind = manager->KindOfWindow(*it)) {
                open.push_back(
                    {manager->GetRsrcType(), manager->GetRsrcID(), kind, (*it)->GetLocation(), (*it)->GetSize()});
                break;
            }
    TFileBasedDocument::RevertDocument();
    if (TViewWindow* window = GetViewWindow()) window->GetListView()->UpdateRows();
    UpdateCLSSWindow();

    std::exception_ptr failure;
    for (const OpenWindow& was : open) {
        CVBCManager* manager = nullptr;
        for (ArrayIndex_AC i = 1; i <= fViewList->GetSize() && !manager; ++i)
            if (fViewList->At(i)->GetRsrcType() == was.type && fViewList->At(i)->GetRsrcID() == was.id)
                manager = fViewList->At(i);
        if (!manager) continue;  // the saved file does not have it
        try {
            OpenWindowOfKind(*manager, was.kind);
        } catch (const CException_AC&) {
            // A resource that cannot be read any more keeps its windows closed; the others
            // still open, and the first failure is reported.
            if (!failure) failure = std::current_exception();
            continue;
        }
        for (TWindow* window : GetWindows())
            if (manager->KindOfWindow(window) == was.kind) {
                window->Resize(was.size, false);
                window->Locate(was.location, true);
                break;
            }
    }
    if (failure) std::rethrow_exception(failure);
}

void TProtoDocument::CloseDocumentResFile() {
    if (!IsOpen(fDocumentRefNum)) return;
    CloseResFile(fDocumentRefNum);
    fDocumentRefNum = kResFileNotOpened;
}

bool TProtoDocument::IsChanged() const { return !fReadOnlyByChoice && TFileBasedDocument::IsChanged(); }

bool TProtoDocument::SaveDocument(CommandNumber command) {
    CleanUpOpenDET();
    if (!fReadOnly || !HasFile()) return TFileBasedDocument::SaveDocument(command);
    // The file's permission stands: the edits go to a file the user names.
    if (!SaveAs(command, false)) return false;
    fReadOnly = fReadOnlyByChoice = false;
    return true;
}

// ---- Saving ----------------------------------------------------------------------------------

void TProtoDocument::SaveFile(CommandNumber command, const FSSpec& destination, bool makingCopy) {
    fResourcesReleased = false;
    try {
        TFileBasedDocument::SaveFile(command, destination, makingCopy);
    } catch (CException_AC& error) {
        // The document's files are as they were: the views take their resources from them again.
        CleanUpProgressMeter();
        GetManagersResources();
        if (!error.IsSilent() && !error.IsReported()) {
            ParamText(CStr255_AC(error.GetMessage().empty() ? "\"" + destination.name + "\" could not be saved."
                                                            : error.GetMessage()));
            Alert(kStandardAlertID);
            error.MarkReported();
        }
        throw;
    } catch (...) {
        CleanUpProgressMeter();
        GetManagersResources();
        throw;
    }
    try {
        if (!makingCopy) AdoptSavedFile();
    } catch (...) {
        GetManagersResources();
        throw;
    }
    GetManagersResources();
}

void TProtoDocument::TitleWindows(const CStr255_AC& oldTitle) {
    TFileBasedDocument::TitleWindows(oldTitle);
    if (!fCLSSWindow) return;
    const std::string title = fCLSSWindow->GetTitle().ToString();
    const std::string oldEnd = ": " + oldTitle.ToString();
    if (title.size() >= oldEnd.size() && title.ends_with(oldEnd))
        fCLSSWindow->SetTitle(CStr255_AC(title.substr(0, title.size() - oldEnd.size()) + ": " + GetTitle().ToString()));
}

void TProtoDocument::AdoptSavedFile() {
    OpenDocumentResFile(GetFileImage());
    std::unique_ptr<CTempResFile> previous = std::move(fScratchFile);
    try {
        CreateScratchFile();
    } catch (const CException_AC&) {
        // The file is saved; the scratch file in use holds only what was just written there, so
        // the document goes on with it rather than be left without one.
        fScratchFile = std::move(previous);
        return;
    }
    try {
        previous->Delete();
    } catch (const CException_AC&) {
        // Only a leftover: it is no longer in use, and the next start removes it.
    }
}

void TProtoDocument::ReleaseManagersResources() {
    for (ArrayIndex_AC i = 1; i <= fViewList->GetSize(); ++i) fViewList->At(i)->ReleaseResources();
    fResourcesReleased = true;
}

void TProtoDocument::GetManagersResources() {
    if (!fResourcesReleased) return;
    fResourcesReleased = false;
    // The views find the document's own resources (the scratch file's, the file's below it), as
    // when they were read, whatever file the save left current.
    std::optional<CSaveResFile_AC> documentFiles;
    if (const SInt16 scratch = GetScratchRefNum(); scratch > 0) documentFiles.emplace(scratch);
    for (ArrayIndex_AC i = 1; i <= fViewList->GetSize(); ++i) fViewList->At(i)->GetResources();
}

void TProtoDocument::DoWrite(MacFileImage& file, bool makingCopy) {
    ThrowIfNULL_AC(fScratchFile.get(), fnfErr);
    if (gApplication) gApplication->UpdateAllWindows();
    SInt16 destination = kResFileNotOpened;
    {
        CSaveResFile_AC saved;
        destination = OpenResFileFromMemory({}, false, "destination of " + GetTitle().ToString());
        ThrowIfResError_AC();
    }
    SetResFileOwner(destination, this);
    // The resources are copies: closing the destination frees only its own.
    auto done = [&] {
        // Only its bytes were wanted: a file in memory has nowhere to write them again.
        CloseResFileDiscarding(destination);
        CleanUpProgressMeter();
    };
    try {
        // What the file holds between the fork's header and its data is the file's own, as its
        // resources are; a document without a file has none.
        if (IsOpen(fDocumentRefNum)) {
            SetResFileHeaderArea(destination, GetResFileHeaderArea(fDocumentRefNum));
            ThrowIfResError_AC();
            CopyResourcesToDestination(fDocumentRefNum, true, destination);
        }
        if (HasFile()) CopyDataForkToDestination(GetFile(), file);
        {
            CSaveResFile_AC saved(GetScratchRefNum());
            ThrowIfResError_AC();
            for (ArrayIndex_AC i = 1; i <= fViewList->GetSize(); ++i) fViewList->At(i)->WriteViews();
        }
        fTemplates->WriteTemplatesToFile(GetScratchRefNum());
        if (fPrefs && fPrefs->fUseSharedTextFile && fPrefs->fSharedTextFile.IsOpen()) {
            UpdateResFile(fPrefs->fSharedTextFile.refNum);
            ThrowIfResError_AC();
        }
        if (!makingCopy) ReleaseManagersResources();
        CopyResourcesToDestination(GetScratchRefNum(), false, destination);
        {
            // Written from the resources' own bytes, not put together in memory first.
            CSaveResFile_AC saved(destination);
            auto fork = std::make_shared<const ResourceForkPieces>(GetResFilePieces(destination));
            ThrowIfResError_AC();
            file.rsrcFork.clear();
            file.rsrcForkPieces = std::move(fork);
        }
    } catch (...) {
        done();
        throw;
    }
    done();
}

void TProtoDocument::CopyResourcesToDestination(SInt16 sourceRefNum, bool skip, SInt16 destinationRefNum) {
    CSaveResFile_AC saved(sourceRefNum);
    ThrowIfResError_AC();
    auto leftOut = [&](ResType type) { return fReadOnly && type == kSourceControlType; };
    const SInt16 typeCount = Count1Types();
    ThrowIfResError_AC();
    SInt32 count = 0;
    for (SInt16 index = 1; index <= typeCount; ++index) {
        ResType type = 0;
        Get1IndType(&type, index);
        ThrowIfResError_AC();
        if (!leftOut(type)) count += Count1Resources(type);
    }
    const SInt16 titleItem = sourceRefNum == GetScratchRefNum() ? kScratchTitleItem
                             : sourceRefNum == fDocumentRefNum  ? kDocumentTitleItem
                                                                : kOtherTitleItem;
    Str255 title;
    {
        CSaveResFile_AC application(gApplicationRefNum);
        GetIndString(title, kProgressTitlesID, titleItem);
    }
    if (fProgressMeter)
        ResetProgressMeter(count, CStr255_AC::FromPascal(title));
    else if (count > kMeterThreshold)
        SetUpProgressMeter(count, CStr255_AC::FromPascal(title));

    ALIBChoice choice = ALIBChoice::kUnanswered;
    // Types in their order, so that a file saved without edits keeps the order it had.
    for (SInt16 index = 1; index <= typeCount; ++index) {
        ResType type = 0;
        Get1IndType(&type, index);
        ThrowIfResError_AC();
        if ((skip && ShouldSkip(type, choice)) || leftOut(type)) continue;
        const SInt16 resources = Count1Resources(type);
        // The copies take the source's bytes as its file holds them, unread; only a window
        // definition is copied through its handle.
        const bool load = GetResLoad();
        for (SInt16 r = 1; r <= resources; ++r) {
            if (fProgressMeter) fProgressMeter->UpdatePM();
            SetResLoad(false);
            Handle h = Get1IndResource(type, r);
            SetResLoad(load);
            ThrowIfResError_AC();
            ThrowIfNULLResource_AC(h);
            // A compressed one is copied as stored, which loading would expand (or fail to).
            if (type == kWDEFType && !(GetResAttrs(h) & resCompressed)) {
                LoadResource(h);
                ThrowIfResError_AC();
            }
            ResID id = 0;
            ResType found = 0;
            Str255 name;
            GetResInfo(h, &id, &found, name);
            const SInt16 attributes = GetResAttrs(h);
            ThrowIfResError_AC();
            if (type == kWDEFType)
                WriteHandleToFile(destinationRefNum, h, type, id, CStr255_AC::FromPascal(name));
            else
                WriteRsrcCopyToFile(destinationRefNum, h, type, id, CStr255_AC::FromPascal(name), attributes);
        }
    }
}

bool TProtoDocument::ShouldSkip(ResType type, ALIBChoice& choice) const {
    if (type == kViewResourceType || type == kOldViewResourceType || type == kCLSSType) return true;
    if (type != kALIBType) return false;
    if (choice == ALIBChoice::kUnanswered) {
        CSaveResFile_AC application(gApplicationRefNum);
        choice = MacAppAlert(kALIBAlertID) == kLeaveOutALIBItem ? ALIBChoice::kLeaveOut : ALIBChoice::kCopy;
    }
    return choice == ALIBChoice::kLeaveOut;
}

void TProtoDocument::CopyDataForkToDestination(const FSSpec& source, MacFileImage& destination) const {
    // A file that keeps its resources in its data fork has no other data fork to keep.
    if (destination.form == ForkContainer::DataFork) return;
    if (!FSpExists(source)) {
        // The file went away while open: its data fork as it was read is all there is.
        destination.dataFork = GetFileImage().dataFork;
        return;
    }
    MacFileImage image;
    std::string why;
    if (OSErr err = ReadMacFile(source.Path(), &image, &why); err != noErr)
        ThrowException_AC(err, "There was a problem copying the data fork!" + (why.empty() ? "" : " (" + why + ")"));
    destination.dataFork = std::move(image.dataFork);
}

void TProtoDocument::DoNeedDiskSpace(const FSSpec& file, SInt64& dataBytes, SInt64& resourceBytes) const {
    (void)file;
    dataBytes = 0;
    resourceBytes = 0;
    auto sizes = [](const std::string& path) {
        MacFileInfo info;
        std::string why;
        ThrowIfError_AC(ReadMacFileInfo(path, &info, &why), why);
        return info;
    };
    if (fScratchFile) resourceBytes += sizes(fScratchFile->GetPath()).rsrcForkSize;
    if (GetFileReadOrSaved() && FileExists()) {
        const MacFileInfo info = sizes(GetFile().Path());
        resourceBytes += info.rsrcForkSize;
        dataBytes += info.dataForkSize;
    }
}

void TProtoDocument::SetUpProgressMeter(SInt32 count, const CStr255_AC& title) {
    auto meter = std::make_unique<CGenProgMeter>();
    meter->Start(title);
    meter->SetMax(count);
    fProgressMeter = std::move(meter);
}

void TProtoDocument::ResetProgressMeter(SInt32 count, const CStr255_AC& title) {
    if (!fProgressMeter) return;
    fProgressMeter->ResetProgMeter();
    fProgressMeter->SetMax(count);
    fProgressMeter->ChangeTitle(title);
}

void TProtoDocument::CleanUpProgressMeter() {
    if (!fProgressMeter) return;
    fProgressMeter->Stop();
    fProgressMeter.reset();
}

// ---- Commands and menus ----------------------------------------------------------------------

void TProtoDocument::DoMenuCommand(CommandNumber command) {
    switch (command) {
        case cSortByID:
        case cSortByName: SetViewViewerSorting(command == cSortByName); break;
        case cSave:
        case cSaveAs:
        case cSaveCopy:
        case cRevert:
            if (!gEditMode) {
                SysBeep(10);
                break;
            }
            CleanUpOpenDET();
            // A save as that the user cancelled leaves the document as it was.
            if (command == cSaveAs) {
                if (SaveAs(command, false)) fReadOnly = fReadOnlyByChoice = false;
                break;
            }
            TFileBasedDocument::DoMenuCommand(command);
            break;
        case cFindByClassName:
        case cFindByLabel:
        case cFindByResourceID: DoFindCommand(this, command); break;
        case cClassTemplates: CreateCLSSViewer(); break;
        default: TFileBasedDocument::DoMenuCommand(command); break;
    }
}

namespace {

// The commands the document decides in menus it sets up, in the order it sets them up.
constexpr CommandNumber kDocumentMenuCommands[] = {
    cSortByID, cSortByName, cFindByClassName, cFindByLabel, cFindByResourceID, cRevert, cSave, cClassTemplates};
// Asked of the document alone, these belong to windows it does not have in front.
constexpr CommandNumber kDisabledAtDocument[] = {cSelectNextView,  cSelectPreviousView, cToolPalette,
                                                 cNewViewResource, cRenameViewResource, cConvertToR13,
                                                 cConvertTo3Oh};

}  // namespace

bool TProtoDocument::SetUpDocumentCommand(CommandNumber command) {
    const bool views = fViewList->GetSize() > 0;
    switch (command) {
        case cSortByID:
        case cSortByName:
            // Without view resources the framework's state stands.
            if (!views) return false;
            EnableCheck(command, true, GetSortByName() == (command == cSortByName));
            return true;
        case cFindByClassName:
        case cFindByLabel:
        case cFindByResourceID: SetUpFindCommands(*this); return true;
        case cRevert:
            Enable(cRevert, !fReadOnly && HasFile() && (!gEditMode || TFileBasedDocument::IsChanged()));
            return true;
        case cSave: {
            Str255 saveName;
            {
                CSaveResFile_AC saved(gApplicationRefNum);
                GetIndString(saveName, kMiscStringsID, fReadOnly ? kReadOnlySaveItem : kSaveItem);
            }
            if (saveName[0]) GetCommandStates().SetName(cSave, CStr255_AC::FromPascal(saveName));
            // A writable document leaves the item's state to the framework.
            if (!fReadOnly) return false;
            Enable(cSave, false);
            return true;
        }
        case cClassTemplates: Enable(cClassTemplates, gEditMode); return true;
        default: return false;
    }
}

void TProtoDocument::RevealUndoRedo(TCommand* command) {
    auto* tracker = dynamic_cast<TTracker*>(command);
    TView* view = tracker ? tracker->GetView() : nullptr;
    if (TWindow* window = view ? view->GetWindow() : nullptr) window->Select();
}

bool TProtoDocument::DoIdle(IdlePhase phase) {
    // Between events no command holds views of a tree, so one may be read again here; each
    // manager tries once for each change of the templates.
    for (ArrayIndex_AC i = 1; i <= fViewList->GetSize(); ++i) fViewList->At(i)->RereadWhenClassesKnown();
    return TFileBasedDocument::DoIdle(phase);
}

void TProtoDocument::DoSetupMenus() {
    TFileBasedDocument::DoSetupMenus();
    for (CommandNumber command : kDocumentMenuCommands) SetUpDocumentCommand(command);
}

OSStatus TProtoDocument::DoUpdateStatusEvent(const HICommandStatus& status) {
    if (!status.FromMenu()) return eventNotHandledErr;
    if (std::find(std::begin(kDisabledAtDocument), std::end(kDisabledAtDocument), status.command) !=
        std::end(kDisabledAtDocument)) {
        Enable(status.command, false);
        return noErr;
    }
    if (SetUpDocumentCommand(status.command)) return noErr;
    return TFileBasedDocument::DoUpdateStatusEvent(status);
}

void TProtoDocument::DoUpdate(ChangeID_AC changeCode, MDependable_AC* changedObject, void* changeData,
                              CDependencySpace_AC* dependencySpace) {
    if (changeCode == mClosingReason && fCLSSWindow && changedObject == fCLSSWindow) {
        fCLSSWindow = nullptr;
        return;
    }
    TFileBasedDocument::DoUpdate(changeCode, changedObject, changeData, dependencySpace);
}

void TProtoDocument::CreateCLSSViewer() {
    if (fCLSSWindow) {
        fCLSSWindow->Select();
        return;
    }
    std::unique_ptr<TView> root;
    {
        CSaveResFile_AC saved(gApplicationRefNum);
        TViewServer* server = TViewServer::GetViewServer();
        ThrowIfBadAlloc_AC(server);
        root.reset(server->DoCreateViews(this, nullptr, kClassTemplateListViewID, CLongPoint_AC()));
    }
    auto* window = dynamic_cast<TViewerWindow*>(root.get());
    ThrowIfBadCast_AC(window);
    root.release();
    AddWindow(window);
    window->AddDependent(this);
    fCLSSWindow = window;
    window->SetTitle(CStr255_AC(window->GetTitle().ToString() + ": " + GetTitle().ToString()));
    StaggerNewWindow(window);
    window->Open();
}

void TProtoDocument::UpdateCLSSWindow() {
    if (fCLSSWindow) fCLSSWindow->UpdateListSize();
}

// ---- The view-resource list ------------------------------------------------------------------

CVBCManager* TProtoDocument::AddNewView(const CStr255_AC& name, ResID id, ResType type, bool isISO) {
    auto manager = std::make_unique<CVBCManager>(this, id, name, type, isISO);
    fViewList->InsertElementInOrder(manager.get());
    return manager.release();
}

void TProtoDocument::SetViewViewerSorting(bool byName) {
    if (byName == GetSortByName()) return;
    // The resources selected stay selected at their new rows: a new order is no new choice.
    TViewWindow* window = GetViewWindow();
    TVVTextListView* list = window ? window->GetListView() : nullptr;
    std::vector<const CVBCManager*> selected;
    if (list)
        for (SInt32 row : list->SelectedRows())
            if (row >= 1 && row <= fViewList->GetSize()) selected.push_back(fViewList->At(row));
    fViewList->SetSortByName(byName);
    fViewList->Sort();
    if (!list) return;
    list->SetEmptySelection(true);
    bool extend = false;
    for (ArrayIndex_AC row = 1; row <= fViewList->GetSize(); ++row) {
        if (std::find(selected.begin(), selected.end(), fViewList->At(row)) == selected.end()) continue;
        list->SelectRow(SInt32(row), extend, true, true);
        extend = true;
    }
    list->ForceRedraw();
}

// ---- Resource lookup -------------------------------------------------------------------------

SInt16 TProtoDocument::GetScratchRefNum() const { return fScratchFile ? fScratchFile->GetRefNum() : kResFileNotOpened; }

void TProtoDocument::RemoveFromScratch(ResType type, ResID id) const {
    CSaveResFile_AC scratch(GetScratchRefNum());
    ThrowIfResError_AC();
    const bool load = GetResLoad();
    SetResLoad(false);
    Handle h = Get1Resource(type, id);
    SetResLoad(load);
    if (!h) return;
    RemoveResource(h);
    ThrowIfResError_AC();
    DisposeHandle(h);
}

Handle TProtoDocument::Get1ResourceFrom(SInt16 refNum, ResType type, ResID id) {
    if (!IsOpen(refNum)) return nullptr;
    CSaveResFile_AC saved(refNum);
    if (ResError() != noErr || CurResFile() != refNum) return nullptr;
    return Get1Resource(type, id);
}

Handle TProtoDocument::GetSDResource(ResType type, ResID id) const {
    if (Handle h = Get1ResourceFrom(GetScratchRefNum(), type, id)) return h;
    return Get1ResourceFrom(fDocumentRefNum, type, id);
}

Handle TProtoDocument::GetSDAResource(ResType type, ResID id) const {
    if (Handle h = GetSDResource(type, id)) return h;
    return Get1ResourceFrom(gApplicationRefNum, type, id);
}

SInt16 TProtoDocument::GetSDRsrcRefNum(ResType type, ResID id) const {
    if (FileHolds(GetScratchRefNum(), type, id)) return GetScratchRefNum();
    if (FileHolds(fDocumentRefNum, type, id)) return fDocumentRefNum;
    return 0;
}

SInt16 TProtoDocument::GetSDARsrcRefNum(ResType type, ResID id) const {
    if (SInt16 refNum = GetSDRsrcRefNum(type, id)) return refNum;
    if (FileHolds(gApplicationRefNum, type, id)) return gApplicationRefNum;
    return 0;
}

void TProtoDocument::AddHandleToScratchAsResource(Handle h, ResType type, ResID id, const CStr255_AC& name,
                                                  SInt16 storedAttributes) {
    if (!h) return;
    if (IsEmptyHandle(h)) {
        // Only a purged resource can be loaded again; an empty handle that is no resource has
        // nothing to write.
        LoadResource(h);
        if (GetResAttrs(h) < 0) return;
    }
    ThrowIfNULL_AC(fScratchFile.get(), fnfErr);
    WriteHandleToFile(GetScratchRefNum(), h, type, id, name, storedAttributes);
}

// ---- Scratch file ----------------------------------------------------------------------------

void TProtoDocument::CreateScratchFile() {
    const CStr255_AC prefix = CTempResFile::GetTempFilePrefix(kScratchFilePrefixID);
    CSaveResFile_AC saved;
    std::unique_ptr<CTempResFile> scratch =
        CTempResFile::Create(CTempResFile::GetTemporaryFolder(), prefix, kScratchFileType, kScratchCreator);
    SetResFileOwner(scratch->GetRefNum(), this);
    fScratchFile = std::move(scratch);
}

OSErr TProtoDocument::FlushScratchFile() {
    if (!fScratchFile) return noErr;
    UpdateResFile(GetScratchRefNum());
    return ResError();
}

void TProtoDocument::FreeScratchFile() {
    if (!fScratchFile) return;
    // Let go of whether or not it could be deleted: a failure is raised once, and the file is the
    // next start's then.
    const std::unique_ptr<CTempResFile> scratch = std::move(fScratchFile);
    scratch->Delete();
}

// ---- Class templates -------------------------------------------------------------------------

SInt32 TProtoDocument::FindCLSSTemplate(const CStr255_AC& className, bool& fromApplication) const {
    fromApplication = false;
    if (className.IsEmpty()) return 0;
    if (SInt32 position = fTemplates->FindCLSSTemplate(className)) return position;
    CLSSMgr* shared = gEditorApplication ? gEditorApplication->GetTemplates() : nullptr;
    SInt32 position = shared ? shared->FindCLSSTemplate(className) : 0;
    fromApplication = position != 0;
    return position;
}

bool TProtoDocument::AddPastedCLSSTemplate(const CRsrcInfo& record) {
    const CStr255_AC className(record.GetName().View());
    if (!record.GetData() || className.IsEmpty() || fTemplates->FindCLSSTemplate(className)) return false;
    fTemplates->AddCLSSTemplate(record);
    return true;
}

CLSSData* TProtoDocument::GetCLSSTemplate(SInt32 position, bool fromApplication) const {
    if (!fromApplication) return fTemplates->GetCLSSTemplate(position);
    CLSSMgr* shared = gEditorApplication ? gEditorApplication->GetTemplates() : nullptr;
    return shared ? shared->GetCLSSTemplate(position) : nullptr;
}

void TProtoDocument::ReadBaseData(const CLSSData& tmpl, CLSSData& into) const {
    // Each class once, by name: the template given may be a copy of one held here.
    auto key = [](const CStr255_AC& name) {
        CStr255_AC upper = name;
        UprMAName(upper);
        return upper;
    };
    std::vector<CStr255_AC> visited{key(tmpl.fName)};
    const CLSSData* current = &tmpl;
    for (;;) {
        bool fromApplication = false;
        const SInt32 position = FindCLSSTemplate(current->fBaseClassName, fromApplication);
        const CLSSData* base = position ? GetCLSSTemplate(position, fromApplication) : nullptr;
        if (!base || std::find(visited.begin(), visited.end(), key(base->fName)) != visited.end()) return;
        visited.push_back(key(base->fName));
        into.AppendData(*base);
        current = base;
    }
}
