// Paste (105) puts the clipboard's copied views into the edited tree, with the resources they
// name, their titles and texts, their text styles and the class templates of their classes;
// a picture on the clipboard with a picture view as the only selected view replaces that view's
// picture instead. Duplicate (1010) copies the selected views and puts each copy into the
// superview of the view it copies. Both are undoable; undo takes the placed views out and puts
// the selection back, redo puts the same views back.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "editor/clipboard/WSAbstractCmd.h"
#include "framework/foundation/Geometry_AC.h"
#include "framework/toolbox/Handles.h"

class CAuxInfoItem;
class TPasteVVV;
class TView;

// Why a paste cannot be made: neither copied views on the clipboard nor a picture view to take a
// picture.
inline constexpr OSErr kNothingToPasteErr = -25673;

class TWSPasteCmd : public TWSAbstractCmd {
public:
    enum Kind : SInt32 { kPicturePaste = 0, kDuplicate = 1, kViewPaste = 2 };

    // Reads what it needs of the clipboard now (kNothingToPasteErr when there is nothing to
    // paste); `pasteInto` puts the views into the special view itself.
    TWSPasteCmd(CommandNumber command, bool pasteInto, CVBCManager* manager, bool stagger);
    // A replaced window still held, and views out of the tree, go with the command.
    ~TWSPasteCmd() override;

    void DoIt() override;
    void UndoIt() override;
    void RedoIt() override;
    // Change 1001 of the document (a copy or cut is about to replace the clipboard): the command
    // asks to be committed, which the window announcing it then does.
    void DoUpdate(ChangeID_AC changeCode, MDependable_AC* changedObject, void* changeData,
                  CDependencySpace_AC* dependencySpace) override;

    // Gives the view (still in the command's clip view) an identifier used neither in the tree
    // nor by the clip's other views, then its subviews; a view that keeps its identifier keeps
    // those below it too.
    void UniqifyTheIDType(TView* view);
    // The resources the item carries for the view, written into the scratch file under IDs free
    // in the document; the view then names them.
    virtual void LoadAssociatedRsrc(TView* view, CAuxInfoItem* item);
    // The resource (type, id) of the document shown by the view.
    void ResetResourceReference(ResType type, ResID id, ResType viewType, TView* view);
    // The item's text as the view's text or title.
    virtual void LoadAssociatedString(TView* view, CAuxInfoItem* item);
    // Places one view: its item, its text style, stagger, into the target, selected.
    virtual void PasteTheView(TView* view);

    SInt32 GetKind() const { return fKind; }
    TView* GetTarget() const { return fTarget; }
    bool StandsDone() const { return fStandsDone; }
    bool CommitAsked() const { return fCommitAsked; }
    // Cleared: someone else (the option-drag's dragger) refreshes the windows.
    void SetRefresh(bool refresh) { fRefresh = refresh; }
    const std::vector<TView*>& GetPastedViews() const { return fPastedViews; }
    ResID GetNewPictureID() const { return fNewPictureID; }
    ResID GetOldPictureID() const { return fOldPictureID; }

    // The successor of a seed character when identifiers are made unique: 'A'-'Z' then 'a'-'z',
    // leaving out 'O' and 'l', and 'A' again after 'z'.
    static char SUCC_Seed(char seed);

protected:
    // The views of the image into the tree.
    void LoadViewForPaste();
    void DrivePasteTheView(TView* view);
    // The clip view whose items the placed views take.
    TPasteVVV* ItemSource() const;
    void SetResponderz(TView* view);
    // The clip's scrollers tied to the bars beside them that they name, as the copy tied them
    // (TieNamedScrollBars), and the bars they name elsewhere in the clip noted.
    void TieClipScrollBars();
    // Each scroller at or below the view names the bars that came with it, under the
    // identifiers they now have, and no other bar.
    void NameOwnScrollBars(TView* view);
    bool IsInClip(const TView* view) const;
    // The scroll bars of a scroller that stand beside it in the clip view, each with its place
    // from the scroller's.
    std::vector<std::pair<TView*, CLongPoint_AC>> BarsBesideInClip(TView* view) const;
    void StaggerView(TView* view);
    // The view joins the superview's frames, when they are kept.
    void NoteFrame(const TView* view);
    bool IsPasted(const TView* view) const { return fPastedSet.count(view) > 0; }
    bool AllViewsOutOfView(CLongPoint_AC& corner) const;
    void MoveViewsIntoView(const CLongPoint_AC& corner);
    void LoadCLSSTemplates();
    // The pasted views out of the tree again, the selection as it was (a failed paste, undo).
    void TakePastedOut();
    void SwapProtoWindow(bool pastedIn);
    void LoadPicture();
    void ShowPicture(ResID id);
    void PutPictureInScratch();
    void DeleteUnplaced();

    // The identifiers the renaming of pasted views must not repeat, at hand while it runs.
    struct CIdentifierSpace;
    std::unique_ptr<CIdentifierSpace> MakeIdentifierSpace() const;
    // The identifier the tree's search gives (remembered: the tree does not change meanwhile).
    IdentifierType TreeUnique(IdentifierType identifier);
    bool InClip(IdentifierType identifier) const;
    // The next identifier used neither in the tree nor in the clip, after those a search from
    // the same first characters gave before.
    IdentifierType NextFreeIdentifier(IdentifierType from);
    void Rename(TView* view, IdentifierType identifier);

    std::unique_ptr<TPasteVVV> fClipView;
    std::unique_ptr<CIdentifierSpace> fIdentifiers;  // only while views are renamed
    bool fRefresh = true;
    TView* fTarget = nullptr;  // not owned: a view of the tree
    bool fWindowReplaced = false;
    TWindow* fReplacedProtoWindow = nullptr;  // owned while held
    TWindow* fPastedWindow = nullptr;         // owned until it stands as the proto window
    bool fPasteInto = false;
    std::vector<TView*> fPastedViews;             // ours while out of the tree
    std::unordered_set<const TView*> fPastedSet;  // the same views, to be asked for one
    std::vector<TView*> fPastedSuperViews;        // at the same positions
    // While views are placed: the frames (location, size) of the subviews of each superview a
    // pasted view was staggered in, kept as views join it.
    std::unordered_map<const TView*, std::set<std::array<SInt32, 4>>> fFramesIn;
    // The scroll bars placed beside their pasted scrollers: they move with them.
    std::unordered_set<TView*> fFollowingBars;
    // The bars of the clip that its scrollers name standing elsewhere in it, by index; only
    // while the views are read in.
    std::unordered_map<const TView*, std::array<TView*, 2>> fNamedElsewhere;
    SInt32 fKind = kViewPaste;
    bool fStandsDone = false;
    bool fCommitAsked = false;
    Handle fNewPicture = nullptr;  // owned: the clipboard's picture
    ResID fOldPictureID = 0;
    ResID fNewPictureID = 0;
    SInt16 fItemIndex = 1;
    bool fStagger = true;
    // The clipboard's clip view whose items, templates and views the paste shares (not owned;
    // only while DoIt runs, and only while the clipboard still holds it).
    TPasteVVV* fDeskClip = nullptr;
};

class TWSDupCmd : public TWSPasteCmd {
public:
    TWSDupCmd(CommandNumber command, CVBCManager* manager, bool stagger);

    void DoIt() override;
    // A duplicate names the same resources as the view it copies.
    void LoadAssociatedRsrc(TView*, CAuxInfoItem*) override {}
    // Each copy goes into the superview of the view it copies.
    void PasteTheView(TView* view) override;

private:
    std::vector<TView*> fSuperViews;  // not owned: for each copy in placing order
    SInt32 fPlacingIndex = 0;
};
