// Members in app/manager/VBCManager.cpp, app/manager/VBCManagerSelection.cpp and app/manager/VBCManagerWriting.cpp.
// The manager of one view resource of a document: a 3.0 'View' resource (also in the R13 or ISO
// form) or a 2.0 'view' resource. The document keeps one per row of its view list. The manager
// owns the edited tree of its resource (rooted in a TProtoView), reads it when a window first
// needs it and releases it when the last window closes; it makes the resource's editor windows,
// remembers where each kind was, and tells every open window of a change made in another.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "app/manager/PanelCache.h"
#include "app/manager/WindowKinds.h"
#include "framework/foundation/Geometry_AC.h"
#include "framework/foundation/List_AC.h"
#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/MacTypes.h"
#include "resources/ApplicationCommands.h"

class CHandleStream_AC;
class CRsrcInfo;
class MCLSSTemplateSource;
class CStream_AC;
struct CStrListRef;
class TManagedWindow;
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
inline constexpr SInt32 kRezFormatSender = cRez2Prefs;
inline constexpr SInt32 kRezFormat3Sender = cRez3Prefs;
// ReconstructProtoWindow while a proto window is installed.
inline constexpr OSErr kProtoWindowInstalledErr = -4567;
// The size the proto view takes while the resource has no window.
inline constexpr SInt32 kProtoViewExtent = 1800;

// The views of the tree in the order they were selected; the views are the tree's.
using CViewList = TemplateList_AC<TView>;

// A new view resource is always a 'View': the editor can write no other form back, whatever the
// preferences ask for.
inline constexpr ResType kNewViewResourceType = 'View';

// The framework keeps these 'View' IDs for itself; the editor copies them but never writes them.
inline constexpr ResID kFrameworkViewID1 = 200;
inline constexpr ResID kFrameworkViewID2 = 202;

// Warnings of WarnUser that writing and copying give.
inline constexpr SInt16 kMultiRootWarning = 16;
inline constexpr SInt16 kSharedStrListWarning = 22;
inline constexpr SInt16 kReadOnlyViewWarning = 23;

// The error of CreateUniqueIDType when every candidate identifier is in use.
inline constexpr OSErr kNoUniqueIDErr = -444;

// What TProtoView::WriteViews hands WriteAsPurgeableResource.
struct WriteViews_EnvRec {
    Handle fViewRsrc = nullptr;
    SInt32 fAlwaysZero = 0;
    TProtoView* fProtoView = nullptr;
    TWindow* fProtoWindow = nullptr;
};

// The message alert with the text, the application's resource file current meanwhile.
void ShowManagerMessage(const CStr255_AC& text);

class CVBCManager {
public:
    // The document must be a TProtoDocument (the bad-cast error otherwise). The name is kept
    // whole: a resource name holds up to 255 characters.
    CVBCManager(TFileBasedDocument* document, ResID id, const CStr255_AC& name, ResType type, bool isISO);
    // Lets go of the tree (with the proto window, the removed window and the selection).
    virtual ~CVBCManager();
    CVBCManager(const CVBCManager&) = delete;
    CVBCManager& operator=(const CVBCManager&) = delete;

    void GetProtoRsrcInfo(ResID& id, CStr255_AC& name, ResType& type) const;
    ResID GetRsrcID() const { return fRsrcID; }
    const CStr255_AC& GetRsrcName() const { return fRsrcName; }
    ResType GetRsrcType() const { return fRsrcType; }
    // An ISO resource is listed, but never read nor opened.
    bool IsISO() const { return fIsISO; }
    TProtoDocument* GetDocument() const { return fDocument; }

    // The type text of the view list's first column.
    CStr255_AC GetRsrcTypeStr() const;
    // Renames and renumbers the resource, in the scratch file too; every window retitles itself.
    void ChangeViewAttributes(const CStr255_AC& name, ResID id);

    // Closes every window open on the resource; the document calls it as it closes or lets go
    // of its data.
    void Close();

    // --- The resource's windows, one of each kind ---
    // A window of the kind opened on the resource; it tells NotifyClosed when it goes.
    void RegisterWindow(TManagedWindow* window, SInt32 kind);
    TManagedWindow* GetWindowOfKind(SInt32 kind) const;
    // The kind the window is registered under; 0 for a window that is none of the manager's.
    SInt32 KindOfWindow(const TWindow* window) const;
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
    // The one of these that opens a window of the kind given; false for a kind none opens.
    bool OpenWindowOfKind(SInt32 kind);
    // Makes the window of the kind with its maker (its shell when it has none) from the
    // application's 'View' resource, reading the tree first, and places, remembers and opens it.
    void MakeWindowOfKind(SInt32 kind);
    // In run mode, a resource whose root is a window opens as that window.
    void DoMakeWorksheetWindow();
    void DoMakeRunModeWindow();
    // A display window made from the application's 'View' resource for the resource's tree
    // (which is read first), not yet registered: what the makers of the window kinds start from.
    UnregisteredWindow<TManagedWindow> MakeDisplayWindow(ResID viewID);
    // Takes the proto view out of the worksheet's scroller, so that the window, freed once
    // closed, does not take the tree with it.
    void DetachProtoView();

    // Commits what the attributes, behaviors, adorners and class-template data windows hold
    // unapplied (those whose changes-pending flag is set).
    void DoPendingApply();
    // The attribute panels built for the resource, kept while the resource is open; none when
    // the attributes unit set no maker.
    CPanelCache* GetPanelCache() const { return fPanelCache.get(); }

    // --- Saving ---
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
    // The root, read first when it is not; none when it cannot be read. A read that fails is
    // told in an alert unless the caller reports it itself.
    TProtoView* GetProtoView(bool reportFailure = true);
    // Lets go of a tree read for a moment (a search); windows keep theirs open.
    void ReleaseProtoView();
    bool HasProtoView() const { return fProtoView != nullptr; }
    // Reads the resource (scratch file first, then the document's file) into a new proto view;
    // a resource found nowhere gives an empty tree. A resource that cannot be read shows the
    // alert, leaves no tree and passes the failure on.
    void ReadProtoView(bool reportFailure = true);
    // The same from the open file given, whose chain serves the texts; none: an empty tree.
    void ReadProtoViewFrom(SInt16 refNum, bool reportFailure = true);
    // The empty proto view from the application's resources, and a new empty selection list.
    void CreateNewProtoView();
    // Builds the tree from the current resource file under the proto view.
    void DoCreateViews(bool reportFailure = true);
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
    // The worksheet's window switch. On: the removed window, else a new window from the
    // application's 'View' 1012, becomes the proto window (kProtoWindowInstalledErr when there
    // is one). Off: the proto window becomes the removed window. Either clears the selection,
    // keeps the views where they are and counts as a change of the document.
    void MakeProtoWindow();
    void RemoveProtoWindow();
    TWindow* GetProtoWindow() const { return fProtoWindow; }
    // The tree as it stands: none while the resource is not read.
    TProtoView* GetProtoViewIfRead() const { return fProtoView; }
    // A proto window taken off the worksheet that can be put back; the manager owns it.
    TWindow* GetRemovedWindow() const { return fRemovedWindow; }
    void SetRemovedWindow(TWindow* window);
    // The window put aside, which the caller owns from then on; none when there is none.
    TWindow* TakeRemovedWindow() {
        TWindow* window = fRemovedWindow;
        fRemovedWindow = nullptr;
        return window;
    }
    void DeleteRemovedWindow();

    // --- Writing the resource back into the current resource file ---
    // A read 'View' other than 200 and 202 is written from its tree; everything else is copied
    // unchanged with its same-ID 'STR#'.
    void WriteViews();
    void CopyViewToOutput();
    void CopyOneResourceToOutput(ResType type, ResID id);
    // While `use` runs, the tree's texts (and the proto window's title) are named as a write
    // would name them in the 'STR#' of the resource's ID; afterwards the views have the names
    // they had, and nothing was written. Answers that list, or none when the files hold the
    // texts as the tree names them (or the resource is not written from its tree).
    std::unique_ptr<CRsrcInfo> WithTextsAsWritten(const std::function<void()>& use);
    // While `use` runs, the tree's texts (and the proto window's title) from the lists given
    // name no list; afterwards every view names what it named before.
    void WithoutTextsOf(const std::vector<ResID>& lists, const std::function<void()>& use);
    // The lists the tree and the proto window take texts from (and, asked for, the list of the
    // resource's own ID) that do not read whole as the current resource file's chain holds
    // them, each with why, in the order they are first named.
    struct CDamagedTextList {
        ResID fID = 0;
        std::string fWhy;
    };
    std::vector<CDamagedTextList> DamagedTextLists(bool withOwnList) const;
    // 1: the 3.0 form, 2: the R13 form.
    void ConvertViewType(UInt16 mode);
    void ConvertThree2Two();  // to the 3.0 form
    void ConvertTwo2Three();  // to the R13 form
    // The view version of every descendant of the view, not of the view itself.
    static void ModifyTemplateVersion(TView* view, UInt16 version);
    // Whether edits reach the file: the editor writes only 3.0 'View' resources, and never the
    // framework's 200 and 202. The others open without editing tools, and the worksheet tells
    // the user why with the warning of kReadOnlyViewWarning. Nor does it write one whose tree
    // was not read whole, or whose texts came from a string list that does not read whole:
    // written from what was read, it would lose the rest; the read told why.
    bool CanWriteEdits() const;
    // Where an edit would go into the tree: true, after the alert that says why, when the
    // resource takes none, so that no edit is taken in that a save would then drop.
    bool RefusesEdit() const;
    // Why the tree read is not all its resource (and its texts' lists) holds; empty when it is
    // (or is not read).
    const std::string& GetReadFault() const { return fReadFault; }
    // A tree read without the objects of classes not known then is read again, and so can be
    // edited, once its resource reads whole: the document's class templates have changed since
    // and now make those classes known. Nothing happens while it does not read whole.
    void RereadWhenClassesKnown();
    // Whether another view resource of the document refers to texts of the 'STR#' of our ID, so
    // that the list may not be emptied when our texts are written.
    bool IsStrListSharedWithOthers() const;
    // Whether a view resource of the document (this one too, unless left out) refers to texts
    // of the 'STR#' of the ID.
    bool IsStrListShown(ResID listID, bool withOurs) const;
    // The items (1-based) of the 'STR#' of our ID that other view resources of the document
    // name; nothing when one of them could not be read, which may name any of them.
    std::optional<std::set<SInt16>> StrListItemsOthersName() const;
    // True the first time only: the user hears once while the document is open that the list
    // is shared.
    bool TellOfSharedStrListOnce() { return !std::exchange(fToldOfSharedStrList, true); }

    // --- The selection: an ordered list of views of the tree, and the special view ---
    void CreateSelectionList();
    void AddViewToSelection(TView* view);
    void RemoveViewFromSelection(TView* view);
    // As RemoveViewFromSelection for each, the list gone through once.
    void RemoveViewsFromSelection(const std::vector<TView*>& views);
    void ClearSelections();
    bool IsViewSelected(const TView* view) const;
    SInt32 CountSelectedViews(bool rootCounts) const;
    bool AnyViewsSelected(bool rootCounts) const;
    TView* FirstFromSelectionList(bool rootAllowed) const;
    // The last view of the list; without the root allowed and the last being the proto view,
    // the one before it (none when there is none).
    TView* LastFromSelectionList(bool rootAllowed) const;
    // The highest selected ancestor of the view below the proto view; the view itself is not
    // considered.
    TView* SuperestSelectedView(const TView* view) const;
    TView* GetSpecialView() const { return fSpecialView; }
    void SetSpecialView(TView* view);
    void SelectAllViews();
    // Moves the selection one view on (or back) in depth-first order, wrapping around.
    void SelectNextView(bool previous);
    // To read: the selection changes through the members above, which keep its index in step.
    CViewList* GetSelectionList() const { return fSelectionList.get(); }
    // Whether a view was special when the tree was last released, for the windows that reopen
    // after a mode switch; the view itself went with the tree.
    bool HadSpecialView() const { return fHadSpecialView; }

    // --- Identifiers ---
    // Makes the identifier unique within the tree: the fourth character '0', then digits from
    // the right ('but1' ... 'bu10' ... 'b999' ... '9999'); error kNoUniqueIDErr when all are in use.
    void CreateUniqueIDType(IdentifierType& identifier) const;
    // The same search over the identifiers `inUse` answers for, for a caller that keeps them
    // at hand (a paste of many views asks for many identifiers while the tree stays as it is).
    static void CreateUniqueIDType(IdentifierType& identifier, const std::function<bool(IdentifierType)>& inUse);
    // The digit search: `width` digits ending at 0-based `position` of the identifier.
    static bool Uniqify(IdentifierType& identifier, SInt16 position, SInt16 width,
                        const std::function<bool(IdentifierType)>& inUse);

    // --- Copying the selection into a view-resource image ---
    // Each copied scroller names only bars that go with it; those a paste finds tied to one are
    // given in `scrollBars` when asked for.
    void SaveSelectedViews(Handle h, CHandleStream_AC& stream, TemplateList_AC<TView>& doneList,
                           std::unordered_set<const TView*>* scrollBars = nullptr);
    void SeedRsrcHdlWWindow(Handle h, CHandleStream_AC& stream);
    // The root the copies go into: a copy of the window read back from the stream when the
    // window is selected, else a plain view 'CCCP'. The caller owns it.
    std::unique_ptr<TView> MakeRootView(TView* view, CHandleStream_AC& stream);
    // The view's outermost selected ancestor (or the view) goes into the container for the time
    // of the write, which streams it as a copy would stream; SaveSelectedViews puts it back.
    void SaveThreeOhViews(TView* view, TView* container, TemplateList_AC<TView>& doneList);

private:
    // Passes each reference to the list held by the document's view resources (ours too, when
    // asked) to `found` until it answers true. True when it did, or when a resource could not
    // be read, which may refer to the list anywhere (*unreadable is then set).
    bool AnyStrListRef(ResID listID, bool withOurs, const std::function<bool(const CStrListRef&)>& found,
                       bool* unreadable = nullptr) const;

    // A window of a kind whose own class is not there yet: titled after the resource.
    UnregisteredWindow<TManagedWindow> MakeShellWindow(ResID viewID, SInt32 kind);
    // At its remembered frame (else a staggered place), remembered as the kind's, opened.
    void OpenNewWindow(UnregisteredWindow<TManagedWindow> window, SInt32 kind);
    // Brings the open window of the kind to the front, else makes one (not for an ISO resource).
    void OpenKind(SInt32 kind);
    void ForgetWindowOfKind(SInt32 kind);
    // The file the resource's 'View' is read from: the scratch file, else the document's file;
    // kResFileNotOpened for none.
    SInt16 ViewResourceFile() const;
    bool RootIsAWindow() const;
    // Why a list the tree takes its texts from, or the list of the resource's own ID that they
    // are written into, does not read whole, as the current resource file's chain holds it: the
    // first such; empty when each does.
    std::string TextListFault() const;
    // Deletes the tree; the special view goes with it. Unless told otherwise, the document's last
    // commands are committed first: a command that remembers views of the tree cannot be undone
    // or redone once they are gone.
    void ReleaseTree(bool commitCommands = true);
    // The worksheet's 'inWd' box set to whether there is a proto window, its scroller redrawn.
    void ShowWindowSwitch(bool on);
    // Resizes the proto view without moving its subviews along.
    void ResizeProtoViewAlone(const CLongPoint_AC& size);
    bool IsIdentifierInTree(IdentifierType identifier) const;
    void ConvertTo(UInt16 version, UInt16 mode);
    // Takes the tree's state as the one its stored resource holds.
    void NoteTreeStored();
    // The tree is read and has not changed since it was read or written.
    bool TreeUnchanged();

    TProtoDocument* fDocument;  // not owned: the document owns us through its list
    ResID fRsrcID;
    CStr255_AC fRsrcName;
    ResType fRsrcType;
    bool fIsISO;
    std::map<SInt32, TManagedWindow*> fWindows;  // not owned: the application frees closed windows
    std::map<SInt32, WndAttributeRec> fWindowGeometry;
    std::unique_ptr<CPanelCache> fPanelCache;
    TProtoView* fProtoView = nullptr;           // owned (while not a subview of the worksheet)
    TWindow* fProtoWindow = nullptr;            // owned
    TWindow* fRemovedWindow = nullptr;          // owned
    std::unique_ptr<CViewList> fSelectionList;  // the list, not its views
    // The list's views again, unordered: whether a view is selected is asked for each view and
    // its ancestors in drags and copies, too often to search the list each time.
    std::unordered_set<const TView*> fSelectedViews;
    TView* fSpecialView = nullptr;  // not owned: a view of the tree
    bool fHadSpecialView = false;
    bool fToldOfSharedStrList = false;
    // What the tree would write as it was read or last written; none when it must be written
    // (a new resource, one read from elsewhere, one whose state could not be taken).
    std::optional<std::vector<UInt8>> fTreeAsStored;
    bool fDestroying = false;  // being freed: an in-place editor over the tree closes unapplied
    // Why the tree read is not all its resource holds; empty when it is.
    std::string fReadFault;
    // Objects of classes not known when the tree was read, which the read left out.
    SInt16 fSkippedOnRead = 0;
    // The document's class templates as they stood at that read (CLSSMgr::GetChangeCount).
    UInt32 fTemplatesAtRead = 0;
};

// Replaces (type, id) of the current resource file with the handle, which the file owns from
// then on; with no handle the resource is only removed. 'View' and 'view' resources are
// purgeable as the preferences of their format say, every other type always.
void WriteAsPurgeableResource(ResID id, const CStr255_AC& name, ResType type, Handle h,
                              const WriteViews_EnvRec& environment);

// A new view-resource image for the clipboard: a handle and, in `stream`, the editor-mode view
// stream over it, positioned after the version word (0x0300 for a 'View', else 0).
Handle NewViewRsrc(ResID id, std::unique_ptr<CHandleStream_AC>& stream, const CVBCManager& manager);

// Gives the copy and each of its descendants (paired in subview order) the class name and a
// copy of the extra data that the object dictionary keeps for the source's.
void CloneExtraInfo(const TView* source, const TView* copy);
// Kept for the clipboard commands that call it; it does nothing.
void Drive_WriteRes(TView* view, Handle h, CVBCManager* manager, CStream_AC* stream);

// The tree of a 'View' image as the editor reads it, the image itself left as it was; none for
// an empty one. A damaged image raises. The templates (a document's, GetTemplateSource) size the
// template data of its views: without them a 3.0 view of a templated class is read as if it had
// none, and what follows it is misread. With `notWhole`, why the tree is not all the image holds
// (an object skipped, bytes not read), empty when it is.
std::unique_ptr<TView> ReadImageTree(Handle image, const MCLSSTemplateSource* templates,
                                     std::string* notWhole = nullptr);
// Links the edit-mode behavior of the view and of every view below it to the manager.
void AddVBCReference(TView* view, CVBCManager* manager);
// The warning that an ISO view resource cannot be opened.
void PostThisIsISOView();
// The IDs of the 'STR#' lists the views of a 'View' resource image take their texts from, each
// once, in the order met; none for no image. An image that cannot be read raises. The templates
// are those of the document the image belongs to, as for ReadImageTree.
std::vector<ResID> TextListsOfImage(Handle image, const MCLSSTemplateSource* templates);
// The same for views already read: the lists the view and every view below it take their texts
// from, added to `lists` when not there yet.
void AddTextListsOfTree(const TView* view, std::vector<ResID>& lists);
