#include "app/find/FindCommands.h"
#include "app/util/EditorGlobals.h"
#include "app/startup/ProtoApplication.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/widgets/AboutBox.h"
#include "app/widgets/WindowPlacement.h"
#include "app/documents/FileIterator.h"
#include "app/prefs/Prefs.h"
#include "app/prefs/PrefsDialogs.h"
#include "app/documents/ProtoDocument.h"
#include "app/startup/ProtoUnits.h"
#include "app/manager/ProtoView.h"
#include "app/documents/SavedState.h"
#include "app/util/RsrcUtilities.h"
#include "app/util/SymbolTable_VX.h"
#include "app/documents/TempResFile.h"
#include "app/widgets/JustGridView.h"
#include "attributes/AttributeUnits.h"
#include "attributes/HelperBlocks.h"
#include "attributes/PanelShells.h"
#include "attributes/ResourcePicker.h"
#include "attributes/UpDownKeyBehavior.h"
#include "bedorners/BedornerUnits.h"
#include "app/util/CLSSMgr.h"
#include "editor/EditorUnits.h"
#include "editor/worksheet/InterAction.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/application/WindowMenuBehavior.h"
#include "framework/clipboard/ClipboardMgr.h"
#include "framework/dialogs/Alerts.h"
#include "framework/menus/CommandStates.h"
#include "framework/events/Input.h"
#include "framework/documents/FileDialogs.h"
#include "framework/toolbox/BigEndian.h"
#include "framework/toolbox/Folders.h"
#include "framework/toolbox/HostFiles.h"
#include "framework/toolbox/MacFiles.h"
#include "framework/toolbox/ResourceFork.h"
#include "framework/menus/MenuBar.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/Resources.h"
#include "framework/views/Adorner.h"
#include "framework/views/Behavior.h"
#include "framework/views/StaticText.h"
#include "framework/views/SubViewLookup.h"
#include "framework/windows/Window.h"
#include "resources/ApplicationResourceIDs.h"
#include "rez/MapIDToString.h"
#include "rez/RezUnits.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "streams/EditorSettings.h"
#include "framework/application/FrameworkRegistrations.h"
#include "streams/ObjectDictionary.h"
#include "streams/ProtoViewServer.h"
#include "framework/views/ViewServer.h"
#include "viewclasses/IncludeView_VX.h"
#include "viewclasses/ViewClassUnits.h"
#include "viewclasses/ViewHelper.h"

namespace {

template <class T>
void Register(const char* className) {
    CClassRegistration_AC::RegisterClass_AC<T>(className);
}

// The classes the application registers by name only, before the units'. Classes of units that
// are not there yet are left out until they are.
void RegisterByName() {
    Register<TAboutBox>("TAboutBox");
    RegisterPrefsDialogClasses();
    Register<TAboutBoxDialog>("TAboutBoxDialog");
    Register<TAdorner>("TAdorner");
    Register<TBehavior>("TBehavior");
    Register<TUpDownKeyBehavior>("TUpDownKeyBehavior");
}

}  // namespace

void RegisterApplicationClasses() {
    RegisterByName();
    InitUObjectDictionary();
    InitDirectEditText();
    InitUMeasWnd();
    InitUPalettes();
    // The helpers register their panels, which the attributes window's unit holds, as they go.
    SetHelperPanelRegistrar(RegisterHelperPanelClass);
    InitUProtoExtensions();
    InitUCIconButton();
    InitUResPicker();
    InitUProtoDoc();
    InitUDecompose();
    InitUDisplayWnd();
    InitUVBCMgr();
    InitUIncludeViews();
    InitUDotRWnd();
    InitUPasteRez();
    InitUWSWnd();
    InitUAttrWnd();
    InitUHierWnd();
    InitUResponders();
    InitUProtoRes();
    InitUBedornWnd();
    InitUActBuildWnd();
    InitUAdornWnd();
    InitUCLSSWnd();
    InitUJustGridView();
    InitUCLSSViewWindow();
    InitUEditText_VX();
    InitUGridView_VX();
    InitUIcon_VX();
    InitUPattern_VX();
    InitUPicture_VX();
    InitUPopup_VX();
    InitUIconButton_VX();
    InitUTabbedView_VX();
    InitUTEView_VX();
    InitUScroller_VX();
    InitUWhiteBackgroundAdorner_VX();
    RegisterMLTEView();
    RegisterCustomView();
    RegisterDisplayWindowShells();
    RegisterPanelShells();
}

TProtoApplication::TProtoApplication() : TApplication(kProtoFileType, kProtoCreator) {
    // The framework's dispatcher registers its scripting classes as the application is made.
    InitUScripting();
    fClipboard = MakeClipboardMgr();
    gMeasureWindow = nullptr;
    gActiveTool = kArrowTool;
    gEditMode = true;
    gMeasureWndLocation = CLongPoint_AC();
    gStdPaletteLocation = CLongPoint_AC();

    auto symbols = std::make_unique<CSymbolTable_VX>(kSymbolTableBuckets);
    fPrefs = std::make_unique<CPrefs>();
    {
        CUseApplicationResFile useApplication;
        fIDToName = std::make_unique<CMapIDToString>(kIDToNameStringsID);
        fTemplates = std::make_unique<CLSSMgr>();
        GetIndPattern(&gSelectionPat, kPenPatternsID, kSelectionPatternIndex);
        GetIndPattern(&gDraggingPat, kPenPatternsID, kDraggingPatternIndex);
        GetIndPattern(&gSizingPat, kPenPatternsID, kSizingPatternIndex);
    }
    RegisterApplicationClasses();
    // The globals point into this object only once nothing above can fail any more: a
    // construction that raises leaves none of them dangling.
    delete gSymbolTable;
    gSymbolTable = symbols.release();
    gAllowExtraDataPref = &fPrefs->fAllowExtraData;
    gProtoApplication = this;
    gEditorApplication = this;
    gGoToEditModeForFind = [] {
        if (gProtoApplication) gProtoApplication->GoToEditMode();
    };
}

TProtoApplication::~TProtoApplication() {
    if (gProtoApplication == this) {
        gProtoApplication = nullptr;
        gEditorApplication = nullptr;
        gGoToEditModeForFind = nullptr;
    }
    if (gAllowExtraDataPref == &fPrefs->fAllowExtraData) gAllowExtraDataPref = nullptr;
    fPrefs.reset();
    delete gSymbolTable;
    gSymbolTable = nullptr;
    fIDToName.reset();
    fTemplates.reset();
    // A clipboard file Close could not delete is only let go here: the next start removes it.
    fTempClipFile.reset();
    delete gObjectDictionary;
    gObjectDictionary = nullptr;
    delete gProtoViewServer;  // only the server we made; it forgets itself
}

void TProtoApplication::DoMakeViewServer() {
    if (!gProtoViewServer) new TProtoViewServer;
}

void TProtoApplication::DoInitialState() {
    if (fInitialStateDone) return;
    fInitialStateDone = true;
    DoMakeViewServer();
    if (TMenuBar* menuBar = GetMenuBar()) {
        CUseApplicationResFile useApplication;
        menuBar->LoadMenuBar(kMenuBarID);
        // The names of the undoable commands that no menu item names: the Undo item reads them
        // from this menu, which is never shown.
        MAGetMenu(kCommandNamesMenuID);
    }
    fPrefs->ReadPrefs();
    fPrefs->OpenPrefsFiles();
    RemoveOldScratchFiles();
    CreateTempClipFile();
    // The open windows, listed at the end of the Windows menu.
    constexpr CommandNumber kFirstWindowCommand = 901;
    AddBehavior(new TWindowMenuBehavior(kNoIdentifier, kWindowsMenuID, kFirstWindowCommand, true, true, false));
    // A temporary-items folder that is not the user's own was passed over for a private one.
    if (const std::string notice = TakeFolderNotice(); !notice.empty()) {
        CUseApplicationResFile useApplication;
        ParamText(CStr255_AC(notice));
        try {
            Alert(kStandardAlertID);
        } catch (const CException_AC&) {
            // Nobody can answer an alert yet (a run driven by a script): the words go to stderr.
            std::fprintf(stderr, "vantix: %s\n", notice.c_str());
        }
    }

    std::string support;
    std::string why;
    ThrowIfError_AC(FindFolder(kSharedSupportFolderType, false, &support, &why), why);
    FSSpec templates;
    OSErr error = FSMakeFSSpec(support, kGlobalTemplatesFolderName, &templates);
    if (error == noErr && !FSpIsFolder(templates)) error = dirNFErr;
    ThrowIfError_AC(error, "no \"" + std::string(kGlobalTemplatesFolderName) + "\" folder in \"" + support + "\"");
    fTemplates->ReadTemplateDir(templates.Path());
}

void TProtoApplication::Close() {
    delete gProtoViewServer;
    fPrefs->ClosePrefsFiles();
    // The preferences are written here, where a failure can still be reported; their
    // destructor only lets go. A failure is told, and the ending goes on.
    try {
        fPrefs->WritePrefsIfChanged();
    } catch (const CException_AC& error) { ReportError(error); }
    for (TWindow** window : {&gStandardPalette, &gMeasureWindow}) {
        if (!*window) continue;
        if ((*window)->IsOpen()) (*window)->Close();
        delete *window;
        *window = nullptr;
    }
    FreeTempClipFile();
}

void TProtoApplication::Terminate() { FreeViewHelpersList(); }

void TProtoApplication::DoAboutBox() { ShowAboutBox(); }

// ---- Opening files as documents ----------------------------------------------------------------

namespace {

constexpr SInt16 kNoResourcesItem = 6;  // of 'STR#' 3010

// The source-control record, 'ckid' 128.
constexpr ResID kSourceControlID = 128;
constexpr Size kCKIDFixedSize = 14;  // up to and with the modify-read-only byte
constexpr size_t kCKIDVersionOffset = 8;
constexpr size_t kCKIDCheckOutOffset = 10;
constexpr size_t kCKIDModifyReadOnlyOffset = 13;
constexpr UInt16 kCKIDVersion = 4;
// Dismissers of dialog 6969.
constexpr IdentifierType kCKIDCancel = 'CNCL';
constexpr IdentifierType kCKIDModifyReadOnly = 'MDRO';
constexpr IdentifierType kCKIDEditReadOnly = 'EDRO';
constexpr IdentifierType kCKIDText = 'TEXT';

// Poses dialog 6969 about the file and answers the item that dismissed it.
IdentifierType AskSourceControl(const FSSpec& file) {
    std::unique_ptr<TWindow> window;
    {
        CSaveResFile_AC saved(gApplicationRefNum);
        TViewServer* server = TViewServer::GetViewServer();
        ThrowIfBadAlloc_AC(server);
        std::unique_ptr<TView> root(server->DoCreateViews(nullptr, nullptr, kSourceControlViewID, CLongPoint_AC()));
        ThrowIfBadAlloc_AC(root.get());
        window.reset(dynamic_cast<TWindow*>(root.get()));
        ThrowIfBadCast_AC(window.get());
        root.release();
    }
    if (auto* text = FindSubViewAs<TStaticText>(window.get(), kCKIDText))
        text->SetText(CStr255_AC("\xD2" + file.name + "\xD3" + text->GetText().ToString()), false);
    CenterWindowOnScreen(window.get());
    const IdentifierType answer = window->PoseModally();
    if (window->IsOpen()) window->Close();
    return answer;
}

// Why a file that is not there cannot be opened: a symbolic link of that name that leads nowhere
// (a loop, a target gone) is told as such.
std::string MissingFileText(const std::string& path) {
    struct stat link;
    struct stat target;
    if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode) || ::stat(path.c_str(), &target) == 0)
        return "The file could not be found.";
    const int error = errno;
    return "The file is a symbolic link that leads to no file: " + std::string(std::strerror(error)) + ".";
}

// Alert 2001 with the message and the file it is about.
void AlertAboutFile(const CStr255_AC& message, const FSSpec& file) {
    ParamText(message, CStr255_AC(" (\xD2" + file.name + "\xD3)"));
    Alert(kStandardAlertID);
}

CStr255_AC ApplicationString(ResID listID, SInt16 index) {
    Str255 text;
    CSaveResFile_AC saved(gApplicationRefNum);
    GetIndString(text, listID, index);
    return CStr255_AC::FromPascal(text);
}

}  // namespace

bool TProtoApplication::HasResourceFork(const FSSpec& file) {
    std::string why;
    // A file with a resource fork is known by its sizes, which the usual document gives from its
    // headers alone; the rest of the file is read when the document reads it.
    MacFileInfo info;
    if (ReadMacFileInfo(file.Path(), &info, &why) == noErr && info.rsrcForkSize > 0) return true;
    MacFileImage image;
    why.clear();
    // Only the resources: a plain file is judged by its head, never read whole.
    if (OSErr err = ReadMacFileResources(file.Path(), &image, &why); err != noErr) {
        AlertAboutFile(CStr255_AC(why.empty() ? std::string("The file could not be read.") : why), file);
        return false;
    }
    ResourceForkMap map;
    if (!image.rsrcFork.empty() || (!image.dataFork.empty() && ParseResourceFork(image.dataFork, &map) == noErr))
        return true;
    AlertAboutFile(ApplicationString(kMiscStringsID, kNoResourcesItem), file);
    return false;
}

void TProtoApplication::DoCheckAppBundle(FSSpec& file) {
    const std::string& name = file.name;
    if (name.size() <= 4 || name.compare(name.size() - 4, 4, ".app") != 0 || !FSpIsFolder(file)) return;
    const std::string resources = file.Path() + "/Contents/Resources";
    FolderListing listing;
    if (listing.Read(resources) != noErr) return;
    const std::string preferred = name.substr(0, name.size() - 4) + ".rsrc";
    std::vector<FSSpec> rsrcFiles, pairs;
    for (SInt32 i = 1; i <= listing.Count(); ++i) {
        CatalogItem item;
        if (listing.GetIndItem(i, &item) != noErr || item.isFolder || item.spec.name.empty() ||
            item.spec.name[0] == '.')
            continue;
        const std::string& itemName = item.spec.name;
        if (itemName.size() > 5 && itemName.compare(itemName.size() - 5, 5, ".rsrc") == 0) {
            if (itemName == preferred) {
                file = item.spec;
                return;
            }
            rsrcFiles.push_back(item.spec);
        } else if (item.form == ForkContainer::AppleDouble && item.rsrcForkSize > 0) {
            pairs.push_back(item.spec);
        }
    }
    auto byName = [](const FSSpec& a, const FSSpec& b) { return a.name < b.name; };
    std::sort(rsrcFiles.begin(), rsrcFiles.end(), byName);
    std::sort(pairs.begin(), pairs.end(), byName);
    if (!rsrcFiles.empty())
        file = rsrcFiles.front();
    else if (!pairs.empty())
        file = pairs.front();
}

bool TProtoApplication::DoCheckCKID(const FSSpec& file) {
    if (FindDocument(file)) return true;
    if (!FSpExists(file)) {
        AlertAboutFile(CStr255_AC(MissingFileText(file.Path())), file);
        return false;
    }
    return HasResourceFork(file) && HandleCKID(file);
}

UInt32 TProtoApplication::CalcCKIDCheckSum(const UInt8* record, size_t size) {
    UInt32 sum = 0;
    const size_t words = size / 4;
    for (size_t word = 1; word < words; ++word) sum += GetBigEndian32(record + 4 * word);
    return sum;
}

bool TProtoApplication::HandleCKID(const FSSpec& file) {
    fReadOnlyFiles.erase(file.Path());
    CSaveResFile_AC saved;
    if (FindOpenResFile(file.Path()) != kResFileNotOpened) {
        // Someone else has its resources open: our copy could overwrite theirs, or theirs ours.
        fReadOnlyFiles.insert(file.Path());
        NoteAlert(kAlreadyOpenAlertID);
        return true;
    }
    // Only the record's first bytes decide, and the document reads the file right after: the
    // file is not read whole here, unless the record is to be written back. A file whose record
    // cannot be read is the document's reading to report.
    std::vector<UInt8> head;
    UInt32 size = 0;
    if (ReadResourceHead(file.Path(), kSourceControlType, kSourceControlID, kCKIDFixedSize, &head, &size) != noErr ||
        !AsksSourceControl(head.data(), size))
        return true;
    switch (AskSourceControl(file)) {
        case kCKIDCancel: return false;
        case kCKIDModifyReadOnly: MakeModifiable(file); return true;
        case kCKIDEditReadOnly: fReadOnlyFiles.insert(file.Path()); return true;
        default: return true;
    }
}

bool TProtoApplication::AsksSourceControl(const UInt8* record, size_t size) {
    return size >= size_t(kCKIDFixedSize) && GetBigEndian16(record + kCKIDVersionOffset) == kCKIDVersion &&
           GetBigEndian16(record + kCKIDCheckOutOffset) == 0 && record[kCKIDModifyReadOnlyOffset] == 0;
}

void TProtoApplication::MakeModifiable(const FSSpec& file) {
    CSaveResFile_AC saved;
    SInt16 refNum = OpenResFile(file.Path(), fsRdWrPerm);
    // A file we may not write is opened all the same: the write then says why it failed.
    if (refNum == kResFileNotOpened) refNum = OpenResFile(file.Path(), fsRdPerm);
    // The document's reading says what is wrong with a file that cannot be opened.
    if (refNum == kResFileNotOpened) return;
    CScopeExit_AC closeFile([refNum] { CloseResFile(refNum); });
    UseResFile(refNum);
    Handle record = Get1Resource(kSourceControlType, kSourceControlID);
    // The file may have changed since it was looked at: only the record that asked is marked.
    if (!record || !AsksSourceControl(reinterpret_cast<const UInt8*>(*record), size_t(GetHandleSize(record)))) return;
    UInt8* data = reinterpret_cast<UInt8*>(*record);
    data[kCKIDModifyReadOnlyOffset] = 1;
    PutBigEndian32(data, CalcCKIDCheckSum(data, size_t(GetHandleSize(record))));
    ChangedResource(record);
    ThrowIfResError_AC();
    WriteResource(record);
    ThrowIfResError_AC();
    UpdateResFile(refNum);
    ThrowIfResError_AC();
}

void TProtoApplication::OpenOld(CommandNumber command, const std::vector<FSSpec>& files) {
    // Every file is checked before any opens, so that each answer is given for its own file.
    std::vector<FSSpec> kept;
    for (FSSpec file : files) {
        DoCheckAppBundle(file);
        // A save of the file killed half-way is finished before the file is judged.
        RemoveStaleTemporaryFiles(FolderOfPath(file.Path()));
        if (DoCheckCKID(file)) kept.push_back(file);
    }
    for (const FSSpec& file : kept) {
        fOpeningFile = &file;
        try {
            TApplication::OpenOld(command, {file});
        } catch (...) {
            fOpeningFile = nullptr;
            throw;
        }
        fOpeningFile = nullptr;
        fReadOnlyFiles.erase(file.Path());
    }
}

std::string TProtoApplication::DescribeOpenResFile(SInt16 refNum) const {
    if (refNum == gApplicationRefNum) return "it is this program's own resource file";
    if (fPrefs) {
        for (const tVXFileSpec& record : fPrefs->fSharedStyleFiles)
            if (record.IsOpen() && record.refNum == refNum)
                return "it is open as a shared text-style file of the preferences";
        if (fPrefs->fSharedTextFile.IsOpen() && fPrefs->fSharedTextFile.refNum == refNum)
            return "it is open as the shared text file of the preferences";
    }
    for (TDocument* document : GetDocuments())
        if (auto* proto = dynamic_cast<TProtoDocument*>(document); proto && proto->GetScratchRefNum() == refNum)
            return "it is the scratch file of the document \"" + proto->GetTitle().ToString() + "\"";
    return {};
}

void TProtoApplication::ReportError(const CException_AC& error) {
    if (!fOpeningFile || error.IsSilent() || error.IsReported()) return TApplication::ReportError(error);
    NoteError(error);
    AlertAboutFile(CStr255_AC("The file could not be opened: " + error.GetMessage()), *fOpeningFile);
}

std::vector<OSType> TProtoApplication::GetFileTypeList() const {
    if (OptionKeyIsDown()) return {};
    return {kProtoFileType, 'APPL', 'rsrc', 'SF20', 'aLib'};
}

bool TProtoApplication::IsOpenDialogFile(const CatalogItem& item) const {
    if (item.fileType == kProtoFileType) return true;
    const std::vector<OSType> types = GetFileTypeList();
    if (types.empty()) return true;
    const bool listedType = std::find(types.begin(), types.end(), item.fileType) != types.end();
    const bool untyped = item.fileType == kUnknownType || item.fileType == 0;
    return (listedType || untyped) && item.infoError == noErr && item.rsrcForkSize > 0;
}

std::vector<OSType> TProtoApplication::GetFileTypeList(CommandNumber command) const {
    if (command == cChooseRezAppendFile) return {'TEXT'};
    return GetFileTypeList();
}

CStr255_AC TProtoApplication::GetNavDialogMessage(CommandNumber command) {
    if (command == cChooseRezAppendFile) return CStr255_AC("Please select the resource file to append to");
    if (command == cChooseResourceFile) return CStr255_AC("Please select the file which holds the resource to open.");
    return CStr255_AC("Open which file?");
}

bool TProtoApplication::ChooseFileToOpen(CommandNumber command, FSSpec* file) {
    if (command == cChooseRezAppendFile) {
        // Text files carry no type here: any file without one may be the text.
        return GetFile(
            {}, file,
            [](const CatalogItem& item) {
                return item.fileType == 'TEXT' || item.fileType == 0 || item.fileType == kUnknownType;
            },
            GetNavDialogMessage(command));
    }
    if (command == cChooseResourceFile) return GetFile({}, file, NavResPickFilter, GetNavDialogMessage(command));
    // Decided once, as the dialog opens: the option key held then shows every file.
    const bool everyFile = GetFileTypeList(command).empty();
    return GetFile(
        {}, file, [this, everyFile](const CatalogItem& item) { return everyFile || IsOpenDialogFile(item); },
        GetNavDialogMessage(command));
}

bool TProtoApplication::ChooseDocument(CommandNumber command, std::vector<FSSpec>& files) {
    FSSpec file;
    if (!ChooseFileToOpen(command, &file)) return false;
    files.assign(1, file);
    return true;
}

bool TProtoApplication::CanOpenDocument(CommandNumber command, const FSSpec& file) {
    if (command == cOpen) return true;
    FInfo info;
    if (FSpGetFInfo(file, &info) != noErr) return false;
    const std::vector<OSType> types = GetFileTypeList();
    if (std::find(types.begin(), types.end(), info.fdType) != types.end()) return true;
    // A file without a type is taken for what it holds.
    return (info.fdType == 0 || info.fdType == kUnknownType) && HasResourceFork(file);
}

TDocument* TProtoApplication::DoMakeDocument(CommandNumber, const FSSpec* file) {
    const bool readOnly = file && (fOpenReadOnly || IsChosenReadOnly(*file));
    fOpenReadOnly = false;
    if (file) fReadOnlyFiles.erase(file->Path());
    return new TProtoDocument(file, kProtoFileType, fPrefs.get(), fIDToName.get(), readOnly);
}

// ---- Temporary files ---------------------------------------------------------------------------

void TProtoApplication::CreateTempClipFile() {
    const CStr255_AC prefix = CTempResFile::GetTempFilePrefix(kClipboardFilePrefixID);
    fTempClipFile.reset();
    fTempClipFile = CTempResFile::Create(CTempResFile::GetTemporaryFolder(), prefix, kProtoFileType, kProtoCreator);
}

void TProtoApplication::ClearTempClip() {
    if (!fTempClipFile) return;
    CSaveResFile_AC saved(fTempClipFile->GetRefNum());
    ThrowIfResError_AC();
    for (SInt16 typeIndex = Count1Types(); typeIndex >= 1; --typeIndex) {
        ResType type = 0;
        Get1IndType(&type, typeIndex);
        ThrowIfResError_AC();
        for (SInt16 index = Count1Resources(type); index >= 1; --index) {
            Handle h = Get1IndResource(type, index);
            ThrowIfNULLResource_AC(h);
            RemoveResource(h);
            ThrowIfResError_AC();
            DisposeHandle(h);
        }
    }
}

void TProtoApplication::FreeTempClipFile() {
    if (!fTempClipFile) return;
    fTempClipFile->Delete();
    fTempClipFile.reset();
}

bool TProtoApplication::IsScratchFile(const CatalogItem& item, const CStr255_AC& prefix, OSType fileType,
                                      OSType creator) {
    if (item.isFolder || !CTempResFile::IsTempFileName(item.spec.name, prefix.View()) || item.dataForkSize != 0)
        return false;
    // An instance killed while it made the file left it before its type and creator were written.
    const bool infoUnwritten = item.infoError != noErr || (item.fileType == 0 && item.creator == 0) ||
                               (item.fileType == kUnknownType && item.creator == kUnknownType);
    return infoUnwritten || (item.fileType == fileType && item.creator == creator);
}

void TProtoApplication::RemoveOldScratchFiles() {
    const CStr255_AC prefix = CTempResFile::GetTempFilePrefix(kScratchFilePrefixID);
    // The clipboard files of instances that were killed go too: a live instance holds its own.
    const CStr255_AC clipPrefix = CTempResFile::GetTempFilePrefix(kClipboardFilePrefixID);
    const std::string folder = CTempResFile::GetTemporaryFolder();
    // The matches are gathered first and deleted afterwards, so that no deletion can change
    // which files the walk sees.
    std::vector<FSSpec> matches;
    {
        CFileIterator files(folder);
        for (const CatalogItem* item = files.First(); item; item = files.Next())
            if (IsScratchFile(*item, prefix) || IsScratchFile(*item, clipPrefix, kProtoFileType, kProtoCreator))
                matches.push_back(item->spec);
    }
    for (const FSSpec& spec : matches) {
        try {
            CTempResFile::DeleteUnlessHeld(spec);
        } catch (const CException_AC&) {
            // A scratch file that cannot be deleted stays; the next start tries again.
        }
    }
    for (const CStr255_AC* each : {&prefix, &clipPrefix}) CTempResFile::RemoveStaleSidecars(folder, each->View());
    CTempResFile::RemoveStaleLocks(folder);
    // What a killed save was preparing there (the Rez text's staging folder).
    RemoveStaleTemporaryFiles(folder);
    // And what a killed write of the preferences left beside them.
    std::string preferences;
    if (RunKeepsPreferences() && FindFolder(kPreferencesFolderType, false, &preferences, nullptr) == noErr)
        RemoveStaleTemporaryFiles(preferences);
}
