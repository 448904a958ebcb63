/*
 * Runs the application object. It registers the stream classes, builds the shared symbol table,
 * preferences, ID names and class templates, and publishes them through globals only at the end of
 * construction. DoInitialState runs once: it makes the view server, loads the menu bar, opens the
 * preferences, clears old scratch files, creates the clipboard file and reads the global templates
 * folder. Opening files checks that each unopened file exists and holds resources, and it
 * remembers the file being opened so that an error report can name it. The destructor and Close
 * release what construction and start-up made, and each global is cleared only when it still
 * refers to this object.
 */
#include "app/ProtoApplication.h"

#include "app/AboutBox.h"
#include "app/FileIterator.h"
#include "app/Prefs.h"
#include "app/ProtoDocument.h"
#include "app/ProtoUnits.h"
#include "app/RsrcUtilities.h"
#include "app/SymbolTable_VX.h"
#include "app/TempResFile.h"
#include "app/JustGridView.h"
#include "attributes/AttributeUnits.h"
#include "attributes/UpDownKeyBehavior.h"
#include "bedorners/BedornerUnits.h"
#include "bedorners/CLSSMgr.h"
#include "editor/EditorGlobals.h"
#include "editor/EditorUnits.h"
#include "editor/InterAction.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/dialogs/Alerts.h"
#include "framework/menus/CommandStates.h"
#include "framework/toolbox/MacFiles.h"
#include "framework/toolbox/ResourceFork.h"
#include "framework/menus/MenuBar.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/Resources.h"
#include "framework/views/Adorner.h"
#include "framework/views/Behavior.h"
#include "framework/views/Window.h"
#include "resources/ApplicationResourceIDs.h"
#include "rez/MapIDToString.h"
#include "rez/RezUnits.h"
#include "streams/ClassRegistration_AC.h"
#include "streams/EditorSettings.h"
#include "streams/FrameworkRegistrations.h"
#include "streams/ObjectDictionary.h"
#include "streams/ProtoViewServer.h"
#include "viewclasses/ViewClassUnits.h"

namespace {

// A thin wrapper that registers class T under the given name.
template <class T>
void Register(const char* className) {
    CClassRegistration_AC::RegisterClass_AC<T>(className);
}

// The classes the application registers by name only, before the units'. Classes of units that
// are not there yet are left out until they are.
void RegisterByName() {
    Register<TAboutBox>("TAboutBox");
    Register<TAboutBoxDialog>("TAboutBoxDialog");
    Register<TAdorner>("TAdorner");
    Register<TBehavior>("TBehavior");
    Register<TUpDownKeyBehavior>("TUpDownKeyBehavior");
}

}  // namespace

void RegisterApplicationClasses() {
    // The by-name registrations come first, then the object dictionary, then each unit's
    // initializer in a fixed order.
    RegisterByName();
    InitUObjectDictionary();
    InitDirectEditText();
    InitUMeasWnd();
    InitUPalettes();
    InitUProtoExtensions();
    InitUCIconButton();
    InitUResPicker();
    InitUProtoDoc();
    InitUDecompose();
    InitUDisplayWnd();
    InitUVBCMgr();
    InitUDotRWnd();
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
}

TProtoApplication::TProtoApplication() : TApplication(kProtoFileType, kProtoCreator) {
    // The framework's dispatcher registers its scripting classes as the application is made.
    InitUScripting();
    gMeasureWindow = nullptr;
    gActiveTool = kArrowTool;
    gEditMode = true;
    gMeasureWndLocation = CLongPoint_AC();
    gStdPaletteLocation = CLongPoint_AC();

    // The table stays in a unique_ptr until the end of construction, so an exception raised
    // earlier frees it.
    auto symbols = std::make_unique<CSymbolTable_VX>(kSymbolTableBuckets);
    fPrefs = std::make_unique<CPrefs>();
    {
        // The guard is held while the ID names, the templates and the three pen patterns are read.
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
    // Ownership passes to the global after the previous table was deleted.
    gSymbolTable = symbols.release();
    gAllowExtraDataPref = &fPrefs->fAllowExtraData;
    gProtoApplication = this;
}

TProtoApplication::~TProtoApplication() {
    // These globals are cleared only when they still point at this object; fPrefs is destroyed
    // after its flag's pointer is gone.
    if (gProtoApplication == this) gProtoApplication = nullptr;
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
    // A server is made only when none exists.
    if (!gProtoViewServer) new TProtoViewServer;
}

void TProtoApplication::DoInitialState() {
    // Later calls return at once.
    if (fInitialStateDone) return;
    fInitialStateDone = true;
    DoMakeViewServer();
    if (TMenuBar* menuBar = GetMenuBar()) {
        CUseApplicationResFile useApplication;
        menuBar->LoadMenuBar(kMenuBarID);
    }
    // The preferences are read before their files open. Old scratch files are removed before the
    // new clipboard file is made in the temporary folder.
    fPrefs->ReadPrefs();
    fPrefs->OpenPrefsFiles();
    RemoveOldScratchFiles();
    CreateTempClipFile();

    std::string support;
    std::string why;
    // A failure to find the folder throws with the reason FindFolder gave.
    ThrowIfError_AC(FindFolder(kSharedSupportFolderType, false, &support, &why), why);
    FSSpec templates;
    OSErr error = FSMakeFSSpec(support, kGlobalTemplatesFolderName, &templates);
    // A path that exists but is not a folder is turned into dirNFErr, so it gets the same message
    // as a missing one.
    if (error == noErr && !FSpIsFolder(templates)) error = dirNFErr;
    ThrowIfError_AC(error, "no \"" + std::string(kGlobalTemplatesFolderName) + "\" folder in \"" + support + "\"");
    fTemplates->ReadTemplateDir(templates.Path());
}

void TProtoApplication::Close() {
    // The view server goes first, then the preferences' files are closed and written.
    delete gProtoViewServer;
    fPrefs->ClosePrefsFiles();
    // The preferences are written here, where a failure can still be reported; their
    // destructor only lets go.
    fPrefs->WritePrefsIfChanged();
    // Each of the two global windows is closed if open, then deleted and nulled; a null one is
    // skipped.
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

// Alert 2001 with the message and the file it is about.
void AlertAboutFile(const CStr255_AC& message, const FSSpec& file) {
    // The message fills the first parameter and the file's name, framed as shown, fills the
    // second.
    ParamText(message, CStr255_AC(" (\xD2" + file.name + "\xD3)"));
    Alert(kStandardAlertID);
}

CStr255_AC ApplicationString(ResID listID, SInt16 index) {
    Str255 text;
    // The string is read with the application's resource file current.
    CSaveResFile_AC saved(gApplicationRefNum);
    GetIndString(text, listID, index);
    return CStr255_AC::FromPascal(text);
}

}  // namespace

// Reads the whole file. A read error alerts with the reason, or with a fixed text when none is
// given. The file counts as having resources when its resource fork is non-empty or its data fork
// parses as a resource fork; otherwise an alert is shown and the result is false.
bool TProtoApplication::HasResourceFork(const FSSpec& file) {
    MacFileImage image;
    std::string why;
    if (OSErr err = ReadMacFile(file.Path(), &image, &why); err != noErr) {
        AlertAboutFile(CStr255_AC(why.empty() ? std::string("The file could not be read.") : why), file);
        return false;
    }
    ResourceForkMap map;
    if (!image.rsrcFork.empty() || (!image.dataFork.empty() && ParseResourceFork(image.dataFork, &map) == noErr))
        return true;
    AlertAboutFile(ApplicationString(kMiscStringsID, kNoResourcesItem), file);
    return false;
}

// A file already open as a document skips the checks. A missing file, or one without resources,
// gets an alert and is skipped while the rest go on.
void TProtoApplication::OpenOld(CommandNumber command, const std::vector<FSSpec>& files) {
    for (const FSSpec& file : files) {
        if (!FindDocument(file)) {
            if (!FSpExists(file)) {
                AlertAboutFile(CStr255_AC("The file could not be found."), file);
                continue;
            }
            if (!HasResourceFork(file)) continue;
        }
        // The pointer is set only for the duration of the base open, so ReportError can name the
        // file. On an exception it is cleared and the exception propagates, so the files after it
        // are not opened.
        fOpeningFile = &file;
        try {
            TApplication::OpenOld(command, {file});
        } catch (...) {
            fOpeningFile = nullptr;
            throw;
        }
        fOpeningFile = nullptr;
    }
}

void TProtoApplication::ReportError(const CException_AC& error) {
    TApplication::ReportError(error);
    // Silent errors add no alert about the file.
    if (fOpeningFile && !error.IsSilent())
        AlertAboutFile(CStr255_AC("The file could not be opened: " + error.GetMessage()), *fOpeningFile);
}

std::vector<OSType> TProtoApplication::GetFileTypeList() const {
    return {kProtoFileType, 'APPL', 'rsrc', 'SF20', 'aLib'};
}

bool TProtoApplication::CanOpenDocument(CommandNumber command, const FSSpec& file) {
    // cOpen accepts any file. Otherwise a file must have a listed type, or no type and a resource
    // fork; a file whose info cannot be read is refused.
    if (command == cOpen) return true;
    FInfo info;
    if (FSpGetFInfo(file, &info) != noErr) return false;
    const std::vector<OSType> types = GetFileTypeList();
    if (std::find(types.begin(), types.end(), info.fdType) != types.end()) return true;
    return info.fdType == 0 && HasResourceFork(file);
}

TDocument* TProtoApplication::DoMakeDocument(CommandNumber, const FSSpec* file) {
    // The read-only request is used once: it is reset by every document made, and it applies only
    // when there is a file.
    const bool readOnly = file && fOpenReadOnly;
    fOpenReadOnly = false;
    return new TProtoDocument(file, kProtoFileType, fPrefs.get(), fIDToName.get(), readOnly);
}

// ---- Temporary files ---------------------------------------------------------------------------

std::string TProtoApplication::GetTemporaryFolder() {
    std::string path;
    std::string why;
    ThrowIfError_AC(FindFolder(kTemporaryFolderType, true, &path, &why), why);
    return path;
}

CStr255_AC TProtoApplication::GetTempFilePrefix(ResID id) {
    CUseApplicationResFile useApplication;
    Handle h = GetResource('STR ', id);
    ThrowIfNULLResource_AC(h);
    // The length byte is checked against the resource's size before the text is taken.
    const Size size = GetHandleSize(h);
    const UInt8* bytes = reinterpret_cast<const UInt8*>(*h);
    // The resource must hold the length byte and the text it announces. For example, a size of 5
    // with a length byte of 7 needs 8 bytes and throws.
    if (size < 1 || !bytes || Size(bytes[0]) + 1 > size)
        ThrowException_AC(kMalformedTextErr, "the temporary files' name prefix is malformed");
    CStr255_AC prefix = CStr255_AC::FromPascal(bytes);
    if (prefix.IsEmpty()) ThrowException_AC(kMalformedTextErr, "the temporary files' name prefix is empty");
    return prefix;
}

void TProtoApplication::CreateTempClipFile() {
    // The prefix is read before the old file is let go, so a failed read leaves the existing
    // clipboard file in place.
    const CStr255_AC prefix = GetTempFilePrefix(kClipboardFilePrefixID);
    fTempClipFile.reset();
    fTempClipFile = CTempResFile::Create(GetTemporaryFolder(), prefix, kProtoFileType, kProtoCreator);
}

void TProtoApplication::ClearTempClip() {
    // Without a clipboard file there is nothing to clear.
    if (!fTempClipFile) return;
    CSaveResFile_AC saved(fTempClipFile->GetRefNum());
    ThrowIfResError_AC();
    // Both loops count down, so removing the resource at the current index never shifts those
    // still to visit. With 3 resources, removing index 3 leaves indexes 1 and 2 where they were.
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
    // The file is deleted on disk before the object is let go.
    fTempClipFile->Delete();
    fTempClipFile.reset();
}

bool TProtoApplication::IsScratchFile(const CatalogItem& item, const CStr255_AC& prefix) {
    // A scratch file must not be a folder, must have readable info and must carry the prefixed
    // name, an empty data fork and the scratch type and creator.
    if (item.isFolder || item.infoError != noErr) return false;
    return CTempResFile::IsTempFileName(item.spec.name, prefix.View()) && item.dataForkSize == 0 &&
           item.fileType == kScratchFileType && item.creator == kScratchCreator;
}

void TProtoApplication::RemoveOldScratchFiles() {
    const CStr255_AC prefix = GetTempFilePrefix(kScratchFilePrefixID);
    // The matches are gathered first and deleted afterwards, so that no deletion can change
    // which files the walk sees.
    std::vector<FSSpec> matches;
    {
        CFileIterator files(GetTemporaryFolder());
        for (const CatalogItem* item = files.First(); item; item = files.Next())
            if (IsScratchFile(*item, prefix)) matches.push_back(item->spec);
    }
    for (const FSSpec& spec : matches) {
        try {
            // DeleteUnlessHeld is called for each gathered match, and one that throws does not
            // stop the others.
            CTempResFile::DeleteUnlessHeld(spec);
        } catch (const CException_AC&) {
            // A scratch file that cannot be deleted stays; the next start tries again.
        }
    }
    // Stale locks are removed after the scratch files.
    CTempResFile::RemoveStaleLocks(GetTemporaryFolder());
}
