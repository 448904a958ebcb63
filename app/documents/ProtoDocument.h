// One open resource file as a document: one manager per view resource in a sorted list, the
// file's class templates, a scratch file that receives every edited resource until the document
// is saved, and the view-list window. Resources are looked for in the scratch file first, then in
// the document's file, then in the application's own resources; the document's two files belong
// to it in the Resource Manager, so no search made from them sees another document's files.
#pragma once

#include <memory>

#include "app/documents/ViewRsrcSortedList.h"
#include "framework/documents/FileBasedDocument.h"
#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/MacTypes.h"
#include "resources/ApplicationCommands.h"

class CGenProgMeter;
class CLSSData;
class CLSSMgr;
class MCLSSTemplateSource;
class CRsrcInfo;
class CMapIDToString;
class CPrefs;
class CTempResFile;
class TViewWindow;
class TViewerWindow;

// The source-control record ('ckid') of a file kept under a version control system.
inline constexpr ResType kSourceControlType = 'ckid';

class TProtoDocument : public TFileBasedDocument {
public:
    // Without a file the document is new and untitled. A locked file makes it read-only.
    TProtoDocument(const FSSpec* file, OSType fileType, CPrefs* prefs, CMapIDToString* idToName, bool readOnly);
    ~TProtoDocument() override;

    // --- The framework's document cycle ---
    // Opens the file's resources for the document, lists its view resources ('View' first, then
    // 'view') and reads its class templates; then the framework's reading, which reaches
    // ReadDocument. A file without resources is raised, naming the file.
    void DoRead(const MacFileImage& file, bool forPrinting) override;
    // The file's type and creator become the document's; the scratch file is made.
    void ReadDocument(bool forPrinting) override;
    // A new document: the scratch file.
    void DoInitialState() override;
    // The view-list window, with row 1 selected when there are rows.
    void DoMakeViews(bool forPrinting) override;
    bool Close() override;
    void FreeData() override;
    // The framework's revert; the view resources whose windows were open show them again.
    void RevertDocument() override;
    // A document the user chose to open read-only has no changes to keep; one that is read-only
    // only because its file may not be written keeps them, so that closing asks about them.
    bool IsChanged() const override;
    // A document whose file may not be written is saved as another file.
    bool SaveDocument(CommandNumber command = 30) override;

    // --- Saving ---
    // The framework's save, which writes the destination beside it and renames it over only when
    // complete. Save and save as then take the written file as the document's resources and
    // start a new scratch file; the old scratch file goes only now, so that a failed save loses
    // no edit. A failure is told in an alert, changes nothing and is raised again; on every path
    // the views fetch again the resources they gave up.
    void SaveFile(CommandNumber command, const FSSpec& destination, bool makingCopy) override;
    // The document file's resources other than view resources and class templates, its data
    // fork, then the scratch file after every manager wrote its view resource into it.
    void DoWrite(MacFileImage& file, bool makingCopy) override;
    // The class-template list, titled "<its name>: <the document's>", follows the new name too.
    void TitleWindows(const CStr255_AC& oldTitle) override;
    // Every resource of the open source file as a copy into the destination file, with its name
    // and attributes ('WDEF' with the default ones); 'ckid' is left out of a read-only document.
    void CopyResourcesToDestination(SInt16 sourceRefNum, bool skip, SInt16 destinationRefNum);
    enum class ALIBChoice { kUnanswered, kLeaveOut, kCopy };
    // 'View', 'view' and 'CLSS' are left out; 'ALIB' as the user answers, asked once per choice.
    bool ShouldSkip(ResType type, ALIBChoice& choice) const;

    // The source file's data fork into the destination image; nothing for a destination that
    // keeps its resources in its data fork. A data fork that cannot be read is raised.
    void CopyDataForkToDestination(const FSSpec& source, MacFileImage& destination) const;
    // The bytes a save writes: the scratch file's resources, and the document file's resources
    // and data fork once it has been read or saved. Errors are raised.
    void DoNeedDiskSpace(const FSSpec& file, SInt64& dataBytes, SInt64& resourceBytes) const;
    void SetUpProgressMeter(SInt32 count, const CStr255_AC& title);
    void ResetProgressMeter(SInt32 count, const CStr255_AC& title);
    void CleanUpProgressMeter();
    CGenProgMeter* GetProgressMeter() const { return fProgressMeter.get(); }

    void DoMenuCommand(CommandNumber command) override;
    void DoSetupMenus() override;
    // The same rules for the one command; next/previous view, the tool palette and the view
    // list's own commands are disabled when the document is asked; eventNotHandledErr at once
    // for a command that does not come from a menu.
    OSStatus DoUpdateStatusEvent(const HICommandStatus& status) override;
    // The window of the view an undone or redone tracker moved comes to the front, so that the
    // user sees what changed.
    void RevealUndoRedo(TCommand* command) override;
    // A view resource read without objects of classes not known then is read again once the
    // document's class templates changed and make it read whole (the windows on it are the
    // document's, so it idles while the user is back at them).
    bool DoIdle(IdlePhase phase) override;
    // The class-template list window's closing (change 28) makes the document forget it.
    void DoUpdate(ChangeID_AC changeCode, MDependable_AC* changedObject, void* changeData,
                  CDependencySpace_AC* dependencySpace) override;

    // --- The view-resource list ---
    // Sets up one command the document decides in its menus; false for one it leaves to the
    // framework.
    bool SetUpDocumentCommand(CommandNumber command);
    CVBCManager* AddNewView(const CStr255_AC& name, ResID id, ResType type, bool isISO);
    CVBCManager* VBCManagerAt(ArrayIndex_AC index) const { return fViewList->At(index); }
    CViewRsrcSortedList* GetViewRsrcList() const { return fViewList.get(); }
    bool GetSortByName() const { return fViewList->GetSortByName(); }
    // A new order re-sorts the list, empties the view list's selection and redraws it.
    void SetViewViewerSorting(bool byName);
    // The view-list window while it is one of the document's windows; none once it has closed.
    TViewWindow* GetViewWindow() const;
    UInt32 GetViewListTime() const { return fViewListTime; }
    bool IsReadOnly() const { return fReadOnly; }
    // Opened read-only (or made modifiable) by the user's choice rather than the file's lock.
    void SetReadOnly(bool readOnly) { fReadOnly = fReadOnlyByChoice = readOnly; }

    // --- Resource lookup ---
    // Each makes the file it reads current only for the read and makes the file current before
    // current again on every path. A file that is not open counts as absent; a resource that no
    // file holds is none (or 0), never an error.
    SInt16 GetScratchRefNum() const;
    SInt16 GetDocumentRefNum() const { return fDocumentRefNum; }
    Handle GetSDResource(ResType type, ResID id) const;   // scratch file, then document file
    Handle GetSDAResource(ResType type, ResID id) const;  // then the application's resources
    SInt16 GetSDRsrcRefNum(ResType type, ResID id) const;
    SInt16 GetSDARsrcRefNum(ResType type, ResID id) const;
    // A copy of the handle into the scratch file as (type, id, name). An empty (purged) resource
    // handle is loaded first; when it turns out to be no resource, nothing is written.
    // storedAttributes: as WriteHandleToFile takes them, for a handle that copies a resource's bytes.
    void AddHandleToScratchAsResource(Handle h, ResType type, ResID id, const CStr255_AC& name,
                                      SInt16 storedAttributes = -1);
    // Takes (type, id) out of the scratch file when it is there; a resource that is not there is
    // no error.
    void RemoveFromScratch(ResType type, ResID id) const;

    // --- Scratch file ---
    void CreateScratchFile();
    // Deletes the scratch file from disk (errors raised) and forgets it.
    void FreeScratchFile();
    // Writes what the scratch file holds to disk; the Resource Manager's result.
    OSErr FlushScratchFile();

    // --- Class templates: the document's first, then the application's ---
    // The 1-based position of the class's template and where it was found; 0 for none.
    SInt32 FindCLSSTemplate(const CStr255_AC& className, bool& fromApplication) const;
    CLSSData* GetCLSSTemplate(SInt32 position, bool fromApplication) const;
    // Puts the items of the template's bases in front of into's items, the root-most base's
    // first. A base met before (a cycle of base names) ends the walk.
    void ReadBaseData(const CLSSData& tmpl, CLSSData& into) const;
    CLSSMgr* GetTemplates() const { return fTemplates.get(); }
    // The same look-up as the view server's reads of the document's resources consult it.
    const MCLSSTemplateSource* GetTemplateSource() const { return fTemplateSource.get(); }
    // A class template that came on the clipboard (a 'CLSS' record) joins the document's, unless
    // the document has its own template of that class; under another ID when one of its
    // templates has the ID. A damaged template raises and adds nothing. Whether it was added.
    bool AddPastedCLSSTemplate(const CRsrcInfo& record);
    // Command 6100: the list window of the document's class templates, brought to the front
    // when it is open, else made from the application's layout and opened. At most one.
    void CreateCLSSViewer();
    // The list window, when open, takes one row per template.
    void UpdateCLSSWindow();
    TViewerWindow* GetCLSSWindow() const { return fCLSSWindow; }

    CPrefs* GetPrefs() const { return fPrefs; }
    CMapIDToString* GetIDToNameTable() const { return fIDToName; }

private:
    void ListViewResources(ResType type);
    void OpenDocumentResFile(const MacFileImage& file);
    void ReleaseManagersResources();
    void GetManagersResources();
    // After a committed save: the written file becomes the document's resources and a new
    // scratch file replaces the old one.
    void AdoptSavedFile();
    void CloseManagers();
    void CloseDocumentResFile();
    // The lookup in one open file alone, with that file current for the read.
    static Handle Get1ResourceFrom(SInt16 refNum, ResType type, ResID id);

    CPrefs* fPrefs;  // not owned: the application's
    std::unique_ptr<CViewRsrcSortedList> fViewList;
    TViewWindow* fViewWindow = nullptr;    // not owned: a window of the document
    TViewerWindow* fCLSSWindow = nullptr;  // not owned: a window of the document, forgotten when it closes
    bool fReadOnly = false;
    bool fReadOnlyByChoice = false;  // the user's, not the file's permission
    std::unique_ptr<CTempResFile> fScratchFile;
    UInt32 fViewListTime = 0;
    CMapIDToString* fIDToName;  // not owned: the application's
    std::unique_ptr<CLSSMgr> fTemplates;
    std::unique_ptr<MCLSSTemplateSource> fTemplateSource;  // asks this document
    std::unique_ptr<CGenProgMeter> fProgressMeter;         // only while a save copies many resources
    bool fResourcesReleased = false;                       // the views gave up their resources for a save
    SInt16 fDocumentRefNum = kResFileNotOpened;            // the file's resources, open read-only for us
};

// A resource ID that the current resource chain does not use and that the type may be given
// (IsFreeToGive: at least 128, neither 200 nor 202, and none a type keeps for itself).
ResID GetUniqueID(ResType type);
