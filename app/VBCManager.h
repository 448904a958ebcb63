// The manager of one view resource of a document: a 3.0 'View' resource (also in the R13 or ISO
// form) or a 2.0 'view' resource. The document keeps one per row of its view list. The manager
// owns the edited tree of its resource (rooted in a TProtoView), reads it when a window first
// needs it and releases it when the last window closes; it makes the resource's editor windows,
// remembers where each kind was, and tells every open window of a change made in another.
#pragma once

#include <map>
#include <memory>

#include "framework/foundation/Geometry_AC.h"
#include "framework/foundation/List_AC.h"
#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/MacTypes.h"

class TDisplayWindow;
class TFileBasedDocument;
class TProtoDocument;
class TProtoView;
class TView;
class TWindow;

// The remembered geometry of one window kind; zero for a kind never shown.
struct WndAttributeRec {
    CLongPoint_AC fSize;
    CLongPoint_AC fLocation;
};

inline constexpr ResType kOldViewResourceType = 'view';  // the 2.0 form
// The senders of the Rez-format preference commands: with a Rez window open, only it hears.
inline constexpr SInt32 kRezFormatSender = 4105;
inline constexpr SInt32 kRezFormat3Sender = 4106;
// ReconstructProtoWindow while a proto window is installed.
inline constexpr OSErr kProtoWindowInstalledErr = -4567;
// CreateUniqueIDType found every variant of the identifier in use.
inline constexpr OSErr kNoUniqueIdentifierErr = -444;
// The size the proto view takes while the resource has no window.
inline constexpr SInt32 kProtoViewExtent = 1800;

// The views of the tree in the order they were selected; the views are the tree's.
using CViewList = TemplateList_AC<TView>;

class CVBCManager {
public:
    // The document must be a TProtoDocument (the bad-cast error otherwise); the name keeps at
    // most 63 characters.
    CVBCManager(TFileBasedDocument* document, ResID id, const CStr255_AC& name, ResType type, bool isISO);
    // Lets go of the tree (with the proto window, the removed window and the selection).
    virtual ~CVBCManager();
    CVBCManager(const CVBCManager&) = delete;
    CVBCManager& operator=(const CVBCManager&) = delete;

    void GetProtoRsrcInfo(ResID& id, CStr255_AC& name, ResType& type) const;
    ResID GetRsrcID() const { return fRsrcID; }
    const CStr63_AC& GetRsrcName() const { return fRsrcName; }
    ResType GetRsrcType() const { return fRsrcType; }
    // An ISO resource is listed, but never read nor opened.
    bool IsISO() const { return fIsISO; }
    TProtoDocument* GetDocument() const { return fDocument; }

    // The type text of the view list's first column.
    CStr255_AC GetRsrcTypeStr() const;
    // Renames and renumbers the resource, in the scratch file too; every window retitles itself.
    void ChangeViewAttributes(const CStr255_AC& name, ResID id);
    // Leaves an identifier no view of the tree uses as it is; otherwise makes it unique by
    // replacing its last characters with a digit or a number (kNoUniqueIdentifierErr when none
    // is free).
    void CreateUniqueIDType(IdentifierType* id);

    // Closes every window open on the resource; the document calls it as it closes or lets go
    // of its data.
    void Close();

    // --- The resource's windows, one of each kind ---
    // A window of the kind opened on the resource; it tells NotifyClosed when it goes.
    void RegisterWindow(TDisplayWindow* window, SInt32 kind);
    TDisplayWindow* GetWindowOfKind(SInt32 kind) const;
    bool HasOpenWindows() const { return !fWindows.empty(); }
    // A window of the manager is closing: it is forgotten. After the last one, the document's
    // last command is committed, the tree is written into the scratch file (edit mode, unsaved
    // edits) and released.
    void NotifyClosed(SInt32 kind);
    // Where and how large the window of that kind is, kept for when it opens again.
    void RefreshWindowAttributes(TWindow* window, SInt32 kind);
    void GetWndAttributeRec(WndAttributeRec* record, SInt32 kind) const;
    // Each brings the open window of its kind to the front or makes one; for an ISO resource
    // only the warning that it cannot be opened.
    void OpenAttributesWindow();
    void OpenHierarchyWindow();
    void OpenWorksheetWindow();
    void OpenDotRWindow();
    void OpenActBuildWindow();
    void OpenAdornWindow();
    void OpenCLSSWindow();
    // Each makes, initialises, opens and remembers the window of its kind from the application's
    // 'View' resource, reading the tree first.
    void DoMakeAttributesWindow();
    void DoMakeHierarchyWindow();
    void DoMakeDotRWindow();
    void DoMakeActBuildWindow();
    void DoMakeAdornWindow();
    void DoMakeCLSSWindow();
    // In run mode, a resource whose root is a window opens as that window.
    void DoMakeWorksheetWindow();
    void DoMakeEditModeWindow();
    void DoMakeRunModeWindow();

    // Commits what the attributes, behaviors, adorners and class-template data windows hold
    // unapplied (those whose changes-pending flag is set).
    void DoPendingApply();

    // --- Saving ---
    // Writes the view resource (and its texts) into the current resource file, the scratch file.
    void WriteViews();
    // The views of the read tree give up the resources they hold while the document's files are
    // replaced, and fetch them again from the files that replaced them.
    void ReleaseResources();
    void GetResources();

    // --- Telling the open windows of a change: every one but the sender's kind (6020: all) ---
    void RefreshSelection(SInt32 sender, bool redraw);
    void RefreshStructure(SInt32 sender, bool redraw);
    void RefreshAttributes(SInt32 sender, bool redraw);
    void RefreshType(SInt32 sender, bool redraw);
    void RefreshBedorners(SInt32 sender, bool redraw);
    // After a rename or renumbering, each open window titles itself anew.
    void SetRsrcInfo(ResID id, const CStr255_AC& name);
    void RefreshWindowTitles(ResID oldID);

    // --- The edited tree ---
    // The root, read first when it is not; none when it cannot be read.
    TProtoView* GetProtoView();
    bool HasProtoView() const { return fProtoView != nullptr; }
    // Reads the resource (scratch file first, then the document's file) into a new proto view;
    // a resource found nowhere gives an empty tree. A resource that cannot be read shows the
    // alert, leaves no tree and passes the failure on.
    void ReadProtoView();
    // The empty proto view from the application's resources, and a new empty selection list.
    void CreateNewProtoView();
    // Builds the tree from the current resource file under the proto view.
    void DoCreateViews();
    // A window read as the root becomes the proto window: hidden, out of every window list, its
    // subviews moved into the proto view.
    void InstallProtoWindow(TWindow* window);
    // Run by the proto view as it goes: the proto window, the removed window and the selection
    // list go with it.
    void DeinstallProtoWindow();
    // Throws the tree away and reads it again.
    void UpdateProtoView();
    // Takes the proto window out (the caller owns it then); the proto view spans the worksheet.
    TWindow* DestructiveRead();
    // The inverse, for undo and redo (kProtoWindowInstalledErr when one is installed).
    void ReconstructProtoWindow(TWindow* window);
    TWindow* GetProtoWindow() const { return fProtoWindow; }
    // A proto window taken off the worksheet that can be put back; the manager owns it.
    TWindow* GetRemovedWindow() const { return fRemovedWindow; }
    void SetRemovedWindow(TWindow* window);
    void DeleteRemovedWindow();

    // --- Selection (kept with the tree) ---
    TView* GetSpecialView() const { return fSpecialView; }
    // Whether a view was special when the tree was last released, for the windows that reopen
    // after a mode switch; the view itself went with the tree.
    bool HadSpecialView() const { return fHadSpecialView; }
    CViewList* GetSelectionList() const { return fSelectionList.get(); }
    void CreateSelectionList();
    void ClearSelections();
    // Whether a view is selected; the proto view counts only with the flag.
    bool AnyViewsSelected(bool includeProto) const;
    SInt32 CountSelectedViews(bool includeProto) const;
    void SelectAllViews();

    // --- Writing back ---
    // Streams the tree into the current resource file as the resource, with its texts.
    void WriteViews();

private:
    template <class Window>
    Window* MakeWindow(ResID viewID);
    // A window of a kind whose own class is not there yet: titled after the resource.
    void MakeShellWindow(ResID viewID, SInt32 kind);
    // At its remembered frame (else a staggered place), remembered as the kind's, opened.
    void OpenNewWindow(TDisplayWindow* window, SInt32 kind);
    void ForgetWindowOfKind(SInt32 kind);
    // The file the resource's 'View' is read from: the scratch file, else the document's file;
    // kResFileNotOpened for none.
    SInt16 ViewResourceFile() const;
    bool RootIsAWindow() const;
    // Takes the proto view out of the worksheet's scroller, so that the window, freed once
    // closed, does not take the tree with it.
    void DetachProtoView();
    // Deletes the tree; the special view goes with it.
    void ReleaseTree();
    // The worksheet's 'inWd' box set to whether there is a proto window, its scroller redrawn.
    void ShowWindowSwitch(bool on);
    // Resizes the proto view without moving its subviews along.
    void ResizeProtoViewAlone(const CLongPoint_AC& size);

    TProtoDocument* fDocument;  // not owned: the document owns us through its list
    ResID fRsrcID;
    CStr63_AC fRsrcName;
    ResType fRsrcType;
    bool fIsISO;
    std::map<SInt32, TDisplayWindow*> fWindows;  // not owned: the application frees closed windows
    std::map<SInt32, WndAttributeRec> fWindowGeometry;
    TProtoView* fProtoView = nullptr;           // owned (while not a subview of the worksheet)
    TWindow* fProtoWindow = nullptr;            // owned
    TWindow* fRemovedWindow = nullptr;          // owned
    std::unique_ptr<CViewList> fSelectionList;  // the list, not its views
    TView* fSpecialView = nullptr;              // not owned: a view of the tree
    bool fHadSpecialView = false;
};

// Links the edit-mode behavior of the view and of every view below it to the manager.
void AddVBCReference(TView* view, CVBCManager* manager);
// The warning that an ISO view resource cannot be opened.
void PostThisIsISOView();
