// Members in app/startup/ProtoApplication.cpp and app/startup/ProtoApplicationModes.cpp (edit and run mode).
// The one application object: owns the preferences, the identifier-name table, the shared class
// templates and the temporary clipboard file, registers the streamable classes of every unit in
// their fixed order, and ends with everything it made put away.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/util/EditorApplication.h"
#include "app/prefs/Prefs.h"
#include "framework/application/Application.h"
#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/FileSpec.h"
#include "framework/toolbox/Folders.h"
#include "framework/toolbox/MacTypes.h"
#include "resources/ApplicationCommands.h"

class CLSSMgr;
class CMapIDToString;
class CPrefs;
class CSavedState;
class CTempResFile;
class CVBCManager;
class TClipboardMgr;
class TCommand;
class TProtoDocument;
class TUndoHandler;
class TView;
class TWindow;

class TProtoApplication : public TApplication, public MEditorApplication {
public:
    // Sets the editor's globals, makes the preferences, the tables and the template collection,
    // loads the pen patterns and registers the classes (the framework's must be registered
    // before: see StartUpFramework).
    TProtoApplication();
    // Only releases what it owns; the temporary clipboard file is deleted by Close.
    ~TProtoApplication() override;

    // Makes the view server (a TProtoViewServer, which becomes the current one).
    virtual void DoMakeViewServer();
    // The view server, the menu bar, the preferences, the clean-up of earlier runs' scratch
    // files, the temporary clipboard file and the shared class templates. A missing "Global
    // Templates" folder is raised. Runs once: start-up calls it before the event loop, and the
    // framework's launch, which calls it again when no file was given, then finds it done.
    void DoInitialState() override;
    // Ends the run: the view server goes, the shared style files close, the palette and measure
    // window go, and the temporary clipboard file is deleted from disk (errors raised).
    virtual void Close();
    virtual void Terminate();

    void DoAboutBox() override;

    // --- Edit and run mode ---
    // Commits the last command, closes the editor windows (keeping which were open), the
    // measure window and the attributes windows, keeps the list windows open but not closable,
    // and opens the kept worksheets as live run-mode windows.
    void GoToRunMode();
    // Closes every run-mode window and opens again what run mode closed.
    void GoToEditMode();
    void CloseOrConvert(TWindow* window);
    void CloseWithExceptions(TWindow* window);
    // Exactly one document is open and it has a view resource: the mode can switch.
    bool ExactlyOneDocAndVBCsExist() const;
    void UpdateViewWindow();
    CSavedState* GetSavedState() const { return fSavedState.get(); }
    // In run mode the new, open and about commands only beep, and quitting returns to edit mode.
    void DoMenuCommand(CommandNumber command) override;
    void DoSetupMenus() override;
    OSStatus DoUpdateStatusEvent(const HICommandStatus& status) override;
    // In run mode the window system's close request returns to edit mode and closes nothing.
    void DoAEClose() override;
    // A document has closed. With none left the windows stagger from the start again, and run
    // mode ends: its windows close and nothing is reopened.
    void DeleteDocument(TDocument* document) override;
    virtual bool DoUndoRedo(TUndoHandler* handler, TCommand* command, TEventHandler* object);

    // --- The clipboard ---
    // An empty clipboard view (2346) with the manager's preferences; none is out of memory.
    TView* CreateClipsProtoView(CVBCManager* manager) override;
    // Reads the 'View' image into the clip view as edit-mode views: a window's subviews come
    // into the clip view, and so do those of a copied selection's 'CCCP' view, which goes. The
    // root window read, or none; the caller owns it.
    TWindow* MakeViewsForClipboard(TProtoDocument* document, TView* clipView, Handle h) override;
    // The clip view of a desk scrap that another program filled: its 'View' data read as
    // views; without any, the framework's view of the scrap.
    TView* MakeViewForAlienClipboard();

    // Opening files as documents. Each file is checked first: an application bundle stands for
    // the resource file inside it; a missing file, or one without resources, is refused with an
    // alert that names it; a file under source control may ask how to open it. The others
    // still open, each on its own, and a file that fails to read is reported with an alert
    // naming it.
    void OpenOld(CommandNumber command, const std::vector<FSSpec>& files) override;
    // A folder "NAME.app" becomes the resource file of its "Contents/Resources" folder: a
    // ".rsrc" file ("NAME.rsrc" first), else a file whose AppleDouble sidecar holds resources.
    // Any other file, and a bundle without such a file, is left as it is.
    static void DoCheckAppBundle(FSSpec& file);
    // Whether the file goes on to be opened: one open already does; otherwise it must have
    // resources and pass the source-control check.
    bool DoCheckCKID(const FSSpec& file);
    // The source-control check of 'ckid' 128: a record of version 4, checked in and not marked
    // modifiable asks to cancel (false), make the file modifiable (the mark written back with
    // its checksum) or open it read-only. A record shorter than its fixed fields is no record.
    bool HandleCKID(const FSSpec& file);
    // Whether a source-control record of that size asks the user (version 4, not checked out,
    // not yet made modifiable).
    static bool AsksSourceControl(const UInt8* record, size_t size);
    // Marks the file's source-control record modifiable and writes it back; errors are raised.
    static void MakeModifiable(const FSSpec& file);
    // The wrapping sum of the record's big-endian words from offset 4; a trailing part shorter
    // than a word is not summed.
    static UInt32 CalcCKIDCheckSum(const UInt8* record, size_t size);
    // The open dialog of the command: for opening documents (and choosing the file of a
    // resource to open) the files of the listed types or of none that hold resources, with the
    // option key down as it opens every file; for the Rez text to append to, text files and
    // files without a type.
    bool ChooseFileToOpen(CommandNumber command, FSSpec* file) override;
    // The same dialog for a command that wants the chosen files rather than documents (the
    // resource picker's 1003); true with the files chosen, false, with the list left as it
    // was, when the user cancelled.
    bool ChooseDocument(CommandNumber command, std::vector<FSSpec>& files);
    bool IsOpenDialogFile(const CatalogItem& item) const;
    // The types each command's open dialog lists; none: every file.
    std::vector<OSType> GetFileTypeList(CommandNumber command) const;
    static CStr255_AC GetNavDialogMessage(CommandNumber command);
    // The open dialog takes every file; otherwise a file of the listed types, or a file without
    // a type that has resources.
    bool CanOpenDocument(CommandNumber command, const FSSpec& file) override;
    // A TProtoDocument, read-only when the user chose so for this file; none is left chosen.
    TDocument* DoMakeDocument(CommandNumber command, const FSSpec* file) override;
    std::vector<OSType> GetFileTypeList() const override;
    // Whether the file has resources, in its resource fork or its data fork; when it has none
    // (or cannot be read), an alert says so and names it.
    bool HasResourceFork(const FSSpec& file);
    void ReportError(const CException_AC& error) override;
    // The preferences' shared files and the program's own files by what they are to the user.
    std::string DescribeOpenResFile(SInt16 refNum) const override;

    // Temporary files.
    void CreateTempClipFile();
    // Removes every resource of the temporary clipboard file.
    void ClearTempClip();
    void FreeTempClipFile();
    // Deletes the scratch files, clipboard files, their lone sidecars and locks and the staging
    // folders that earlier runs left in the temporary-items folder, and the temporaries of a killed
    // preferences write; those a running instance holds, and any other file, stay. A file that
    // cannot be deleted stays too.
    void RemoveOldScratchFiles();
    // Whether the item is a scratch file as CreateScratchFile makes them: the exact name form,
    // an empty data fork, type and creator '????' (or those given: the clipboard file's), or
    // none yet when the maker was killed before writing them.
    static bool IsScratchFile(const CatalogItem& item, const CStr255_AC& prefix, OSType fileType = kScratchFileType,
                              OSType creator = kScratchCreator);

    TApplication& GetApplication() override { return *this; }
    CPrefs* GetPrefs() const override { return fPrefs.get(); }
    CMapIDToString* GetIDToNameTable() const override { return fIDToName.get(); }
    CLSSMgr* GetTemplates() const override { return fTemplates.get(); }
    CTempResFile* GetTempClipFile() const { return fTempClipFile.get(); }
    // Opens the next document made read-only, whatever file it is for.
    bool GetOpenReadOnly() const { return fOpenReadOnly; }
    void SetOpenReadOnly(bool readOnly) { fOpenReadOnly = readOnly; }
    // Whether the user chose to open this file read-only (kept until its document is made).
    bool IsChosenReadOnly(const FSSpec& file) const { return fReadOnlyFiles.count(file.Path()) != 0; }

private:
    static std::unique_ptr<TClipboardMgr> MakeClipboardMgr();
    // The shown windows of no document (the live windows of run mode) close; the tool windows stay.
    void CloseApplicationWindows();

    std::unique_ptr<CPrefs> fPrefs;
    std::unique_ptr<CMapIDToString> fIDToName;
    bool fOpenReadOnly = false;
    std::set<std::string> fReadOnlyFiles;  // paths the user chose to open read-only
    bool fInitialStateDone = false;
    const FSSpec* fOpeningFile = nullptr;  // not owned: the file being opened, for its alert
    std::unique_ptr<CTempResFile> fTempClipFile;
    std::unique_ptr<CLSSMgr> fTemplates;
    std::unique_ptr<CSavedState> fSavedState;   // only while run mode is in force
    std::unique_ptr<TClipboardMgr> fClipboard;  // ours, in place of the framework's while we live
};

inline TProtoApplication* gProtoApplication = nullptr;

// The application's registrations in their order: the classes registered by name, then the
// units' registering functions. The constructor runs them.
void RegisterApplicationClasses();
