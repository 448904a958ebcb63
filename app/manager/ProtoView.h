// Members in app/manager/ProtoView.cpp and app/manager/ProtoViewWriting.cpp (writing the tree back).
// The root of every edited view tree. The worksheet shows it inside its scroller and the views
// read from the resource are its subviews; it remembers what the proto window needs when it is
// written back, carries the creation behavior of the palette's creation tools, strips run-time
// state from the tree in edit mode and lets go of the resources its views hold while a save
// replaces the scratch file.
#pragma once

#include <functional>
#include <set>
#include <unordered_map>
#include <vector>

#include "framework/foundation/Geometry_AC.h"
#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/views/Control.h"
#include "streams/ObjectDictionary.h"

class CVBCManager;
class CViewTextList;
class TWindow;

// Each text of a view that its resource's 'STR#' holds, with the reference the view has now and
// a way to give it another.
using ViewTextSetter = std::function<void(const CStrListRef&)>;
using ViewTextVisitor =
    std::function<void(const CStr255_AC& text, const CStrListRef& current, const ViewTextSetter& set)>;
// The view's own text, when it keeps one.
void VisitOwnViewText(TView* view, const ViewTextVisitor& visit);
// The view's texts and those of its descendants, depth first.
void ForEachViewText(TView* view, const ViewTextVisitor& visit);
// The same, each with the view that shows it.
using ViewTextOfViewVisitor =
    std::function<void(TView* owner, const CStr255_AC& text, const CStrListRef& current, const ViewTextSetter& set)>;
void ForEachViewTextOfView(TView* view, const ViewTextOfViewVisitor& visit);

// The tree's root, told by the identifier every proto view carries.
inline bool IsProtoView(const TView* view) { return view && view->GetIdentifier() == kProtoViewID; }

// The view-resource managers' unit; it brings the edit-mode include views.
void InitUVBCMgr();

class TProtoView : public TCustomView {
public:
    // Made by the view server from the application's 'View' resource 1100, which names this
    // class and gives it kProtoViewID.
    TProtoView();
    // Tells the manager first, which takes the proto window, the removed window and the
    // selection list with the tree.
    ~TProtoView() override;
    // Its record holds only a view's fields, which a plain view's signature says to every
    // reader, the editor's included, that makes objects by signature.
    OSType GetStandardSignature() const override { return 'view'; }

    // The manager; the creation behavior becomes the first behavior.
    void IProtoView(CVBCManager* manager);
    CVBCManager* GetManager() const { return fManager; }

    // The cross cursor while a creation tool or the marquee is the tool in edit mode.
    bool DoSetCursor(const CLongPoint_AC& localPoint, RgnHandle cursorRgn) override;
    // What printing the tree covers, whatever size the editing gives the proto view: from
    // (0, 0) to the largest bottom and right of the direct subviews, each at least 10.
    CLongRect_AC GetPrintExtent() const override;

    // A grid view of the tree loses its cell selection: after every read in edit mode and
    // before every write in run mode.
    void StripRunTimeBaggage();
    // After every write in run mode; nothing is put back.
    void RestoreRunTimeBaggage();
    static void StripTheView(TView* view);
    static void RestoreTheView(TView* view);

    // Around a save that replaces the scratch file: the views let go of their resources, and
    // fetch them again from the new file afterwards. The tree must not be drawn in between. The
    // manager's removed window is kept: it holds no views, and can still be put back.
    void ReleaseResources();
    void GetResources();
    static void ReleaseIfThere(TView* view);
    static void GetIfThere(TView* view);

    // What the proto window was as read, given back to it when it is written.
    const CStr255_AC& GetSavedWindowTitle() const { return fSavedWindowTitle; }
    bool GetSavedWindowShown() const { return fSavedWindowShown; }
    bool GetSavedWindowEnabled() const { return fSavedWindowEnabled; }
    void SetSavedWindowFlags(bool shown, bool enabled) {
        fSavedWindowShown = shown;
        fSavedWindowEnabled = enabled;
    }

    // --- Writing the tree back (the current resource file receives it) ---
    // The 'View' resource of the manager's ID and name, with its texts in the 'STR#' of the
    // same ID. Nothing is replaced unless the whole resource could be made. Without the texts,
    // the resource alone: its views name the items they name, and no list is written.
    void WriteViews(bool withTexts = true);
    // Gives every text-bearing view of the tree, and the proto window's title, a reference into
    // the texts that will make up the 'STR#' of the ID, in depth-first order, the title last.
    // The list is written by its Commit, once the resource itself was made.
    CViewTextList SaveStrings(ResID id);
    void SaveForOneView(TView* view, ResID id, CViewTextList& list);
    // A non-empty text is appended (equal texts again) and referred to as (id, its index); an
    // empty one gives (-1, 1).
    void SearchAndSave(const CStr255_AC& text, SInt16& listID, SInt16& index, ResID id, CViewTextList& list);
    // The reference a text takes: its place in the list when it had one there (Place), else
    // appended; an empty text gives (-1, 1).
    CStrListRef SaveText(const CStr255_AC& text, const CStrListRef& current, ResID id, CViewTextList& list);
    // What the tree would write, as bytes to compare: the 'View' image of each root and every
    // text with its reference. Nothing in the tree changes.
    std::vector<UInt8> TreeState();
    // Notes the references the tree's texts and the proto window's title have now as those the
    // list in the file holds for them: after the tree is read, written or renumbered. A text
    // that names no item of the list at the next write (typed in place or in the attributes
    // window, however often) takes back the item its view named then, unless another view of
    // the tree names that item.
    void NoteTextsStored();
    // Carries the document's 'STR#' of the ID over into the file when the file has none.
    void CopyStringToFile(SInt16 refNum, ResID id);
    // Two or more top-level views become the subviews of one container, after a warning.
    void CheckMultiRoot();
    void CreateContainerView();
    // The 'View' image of the window (holding the proto view's subviews for the time being), or
    // of the root view when there is no window; the caller owns the handle.
    Handle MoveToWindowAndGetHandle(TWindow* window, TView* root);

private:
    // The item of the list of the ID the view (none: the proto window's title) named at the last
    // read or write, when it names no item of that list now; else none.
    const CStrListRef* ItemGivenUpBy(const TView* view, const CStrListRef& current, ResID id) const;

    CVBCManager* fManager = nullptr;  // not owned: the manager owns us
    // By text-bearing view, as NoteTextsStored found them. A key is only compared with the
    // views of the tree, never followed: its view may have left the tree since (a new view at
    // its address takes back at most an item that no view names any more).
    std::unordered_map<const TView*, CStrListRef> fTextsStored;
    CStrListRef fTitleStored;
    CStr255_AC fSavedWindowTitle;
    bool fSavedWindowShown = false;
    bool fSavedWindowEnabled = true;
};

// The texts of one view resource on their way into its 'STR#': where the list goes, whether
// the texts already there stay, and the texts to append. Nothing is written before Commit.
class CViewTextList {
public:
    // inPlace: the texts the list holds, which stay where they are unless a text takes their
    // place (Place), never when the texts are kept; appended texts come after them.
    CViewTextList(ResID id, SInt16 refNum, const CStr255_AC& name, bool keepTexts,
                  std::vector<CStr255_AC> inPlace = {});

    // The 1-based index the text will have in the list.
    SInt16 Append(const CStr255_AC& text);
    // The text at the place it had (index, 1-based, into the texts in place) when no other text
    // took that place first and the item holds that text or its text is not kept; otherwise
    // appended.
    SInt16 Place(const CStr255_AC& text, SInt16 index);
    // Other view resources name these items (1-based): their texts stay as they are, and the
    // list in the file is carried over.
    void KeepItems(const std::set<SInt16>& items);
    // A view of the tree names the place (1-based), which no other text may take back then.
    void NoteNamed(SInt16 index);
    // As Place, for a text whose view named the place at the last read or write and names
    // nothing in the list now: appended when a view names the place now.
    SInt16 TakeBack(const CStr255_AC& text, SInt16 index);
    // The list's bytes as the 'STR#' holds them: the texts in place, then those appended.
    std::vector<UInt8> Image() const;
    // Writes the list into its file: the texts in place, then those appended.
    void Commit();

    SInt16 GetRefNum() const { return fRefNum; }
    // Whether texts of the list in the file stay, all of them or those others name.
    bool KeepsTexts() const { return fKeepTexts || fKeepsItems; }
    const std::vector<CStr255_AC>& GetTexts() const { return fTexts; }

private:
    ResID fID;
    SInt16 fRefNum;
    CStr255_AC fName;
    bool fKeepTexts;           // every text in place stays
    bool fKeepsItems = false;  // those other view resources name stay
    SInt16 fNextIndex;
    std::vector<CStr255_AC> fInPlace;
    std::vector<bool> fClaimed;  // a text of the tree took the place
    std::vector<bool> fNamed;    // a view of the tree names the place
    std::vector<bool> fKept;     // another view resource names the place
    std::vector<CStr255_AC> fTexts;
};

// The text a view helper keeps in the view's 'STR#' for a view of its class, which the view
// helpers' unit installs with its first helper: false when no helper of the name keeps one,
// else the text and where in the list it is; the second sets where the write put it.
inline bool (*gHelperStrItemsHook)(TView* view, const CStr255_AC& helperName, CStr255_AC& text, SInt16& listID,
                                   SInt16& index) = nullptr;
inline void (*gSetHelperStrItemsHook)(TView* view, const CStr255_AC& helperName, SInt16 listID, SInt16 index) = nullptr;
