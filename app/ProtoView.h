// The root of every edited view tree: the views read from a view resource hang below it (a
// window root's former subviews, the window itself kept by the manager). It remembers what the
// proto window needs when it is written back and writes the tree and its texts.
#pragma once

#include <vector>

#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/views/Control.h"
#include "streams/ObjectDictionary.h"

class CVBCManager;
class CViewTextList;
class TWindow;

class TProtoView : public TCustomView {
public:
    TProtoView();
    // The framework part's geometry and state, the manager and the saved window state; not the
    // subviews, behaviors or adorners.
    TProtoView(const TProtoView& other);
    TProtoView& operator=(const TProtoView&) = delete;
    virtual TProtoView* Clone() const;

    // Stores the manager; the proto window counts as hidden and enabled until one is installed.
    void IProtoView(CVBCManager* manager);

    CVBCManager* GetManager() const { return fManager; }
    bool GetSavedWindowShown() const { return fSavedWindowShown; }
    bool GetSavedWindowEnabled() const { return fSavedWindowEnabled; }
    void SetSavedWindowState(bool shown, bool enabled) {
        fSavedWindowShown = shown;
        fSavedWindowEnabled = enabled;
    }
    const CStr255_AC& GetSavedWindowTitle() const { return fSavedWindowTitle; }

    // --- Writing the tree back (the current resource file receives it) ---
    // The 'View' resource of the manager's ID and name, with its texts in the 'STR#' of the
    // same ID. Nothing is replaced unless the whole resource could be made.
    void WriteViews();
    // Gives every text-bearing view of the tree, and the proto window's title, a reference into
    // the texts that will make up the 'STR#' of the ID, in depth-first order, the title last.
    // The list is written by its Commit, once the resource itself was made.
    CViewTextList SaveStrings(ResID id);
    void SaveForOneView(TView* view, ResID id, CViewTextList& list);
    // A non-empty text is appended (equal texts again) and referred to as (id, its index); an
    // empty one gives (-1, 1).
    void SearchAndSave(const CStr255_AC& text, SInt16& listID, SInt16& index, ResID id, CViewTextList& list);
    // Carries the document's 'STR#' of the ID over into the file when the file has none.
    void CopyStringToFile(SInt16 refNum, ResID id);
    // Two or more top-level views become the subviews of one container, after a warning.
    void CheckMultiRoot();
    void CreateContainerView();
    // The 'View' image of the window (holding the proto view's subviews for the time being), or
    // of the root view when there is no window; the caller owns the handle.
    Handle MoveToWindowAndGetHandle(TWindow* window, TView* root);

private:
    CVBCManager* fManager = nullptr;  // not owned: the manager owns us
    CStr255_AC fSavedWindowTitle;
    bool fSavedWindowShown = false;
    bool fSavedWindowEnabled = true;
};

// The texts of one view resource on their way into its 'STR#': where the list goes, whether
// the texts already there stay, and the texts to append. Nothing is written before Commit.
class CViewTextList {
public:
    CViewTextList(ResID id, SInt16 refNum, const CStr255_AC& name, bool keepTexts, SInt16 firstIndex)
        : fID(id), fRefNum(refNum), fName(name), fKeepTexts(keepTexts), fNextIndex(firstIndex) {}

    // The 1-based index the text will have in the list.
    SInt16 Append(const CStr255_AC& text);
    // Writes the list into its file: emptied first unless the texts already there stay.
    void Commit();

    SInt16 GetRefNum() const { return fRefNum; }
    bool KeepsTexts() const { return fKeepTexts; }
    const std::vector<CStr255_AC>& GetTexts() const { return fTexts; }

private:
    ResID fID;
    SInt16 fRefNum;
    CStr255_AC fName;
    bool fKeepTexts;
    SInt16 fNextIndex;
    std::vector<CStr255_AC> fTexts;
};
