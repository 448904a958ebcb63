// The view list's edit commands on whole view resources: cut, copy and clear (TCopyCmd), paste
// (TPasteCmd) and duplicate (TDupCmd), undoable with the document as their context. Copied
// resources travel on the clipboard in a clip view with the text lists they use, so that a paste
// into any open document brings its texts along; a pasted resource whose ID the document already
// uses gets a fresh one, and its views then refer to its texts under that ID. A list of another
// ID that the document lacks is added; one it holds with other texts stays as it is, and the
// pasted resource then takes its texts into its own list.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/documents/AssocResources.h"
#include "app/viewlist/Copyable.h"
#include "framework/commands/Command.h"
#include "framework/foundation/List_AC.h"
#include "framework/toolbox/MacTypes.h"

class CVBCManager;
class MCLSSTemplateSource;
class CViewRsrcSortedList;
class TProtoDocument;
class TVVTextListView;

// --- The IDs a view resource may take ---
// 128 to 32767, and neither 200 nor 202, which the framework keeps for itself.
bool IsSafeViewID(SInt32 id);
// A view resource of the document has the ID: one of its list, or one a cut not yet committed
// holds (its resources leave the scratch file when the cut is committed).
bool IsViewIDInUse(const TProtoDocument& document, ResID id);
// The ID is safe, in no use, and neither a 'View' nor a 'STR#' of the document's files has it,
// so that a resource given it replaces nothing.
bool IsViewIDFree(const TProtoDocument& document, ResID id);
// A free ID for a new view resource of the type.
ResID GetFreeViewID(const TProtoDocument& document, ResType type);
// The same, with `inUse` answering for IsViewIDInUse: a paste of many asks it for each resource.
ResID GetFreeViewID(const TProtoDocument& document, ResType type, const std::function<bool(ResID)>& inUse);

// A new clip view from the application's resources, carrying the manager's ID and name.
std::unique_ptr<TPasteVVV> CreateClipsProtoView(CVBCManager* manager);

// Whether the list commands that change the document may run: not in run mode, where the views
// of the document are live.
bool ViewListEditsAllowed();

// The part the list commands share: the list view and the document's list.
class TCCPCmd : public TCommand {
public:
    TCCPCmd(CommandNumber command, TVVTextListView* listView, CViewRsrcSortedList* list, TProtoDocument* document,
            bool causesChange);

protected:
    // The selected rows, top to bottom; an ISO resource among them is refused with warning 20
    // and a silent failure.
    std::vector<SInt32> SelectedRowsRefusingISO() const;
    // The row's resource as it stands (written into the scratch file first), detached, with
    // its text list when it has one.
    void AddNewVBC(SInt32 row, CRsrcInfoList& resources, CRsrcInfoList* texts);
    // Adds the manager's row to the selection.
    void SetSelections(CVBCManager* manager);
    // Adds the rows of the managers to the selection, one after the other as SetSelections does.
    void SetSelections(const TemplateList_AC<CVBCManager>& managers);
    // One row per resource (one for none).
    void UpdateRows();
    // Closes the manager's windows without their closing committing this command, which may be
    // the one running.
    void CloseWindowsOf(CVBCManager& manager);
    // Takes (type, id) out of the scratch file, when there.

    TVVTextListView* fListView;          // not owned: the document's list view
    CViewRsrcSortedList* fViewRsrcList;  // not owned: the document's
    TProtoDocument* fDocument;           // not owned: the context
};

// Cut (103), copy (104) or clear (106) of the selected rows. The clip carries what the copied
// views refer to: their resources, texts and text lists, and the class templates of their
// classes, behaviors and adorners.
class TCopyCmd : public TCCPCmd, public MCopyable {
public:
    TCopyCmd(TVVTextListView* listView, CViewRsrcSortedList* list, TProtoDocument* document, CommandNumber command);
    ~TCopyCmd() override;

    void DoIt() override;
    void RedoIt() override;
    void UndoIt() override;
    // A committed cut or clear removes the resources and their managers for good.
    void Commit() override;

    bool IsDelete() const { return fDelete; }
    // The managers taken out of the document while the command is done.
    const TemplateList_AC<CVBCManager>& GetDeleteList() const { return fDeleteList; }
    bool HoldsManagers() const { return fManagersOut; }

    // Records the view and every view below it in the clip: its resources and text, its text
    // list, and the class templates of its class, its adorners and its behaviors; a paste ties
    // the `tiedBars` to scrollers, and a copy records no item for them.
    void AddAssocResources(TView* view, const std::unordered_set<const TView*>& tiedBars);
    // The view's text list on the clip, once.
    void AddStrListRef(TView* view);

private:
    // The views of the first copied resource into the clip view, what they refer to recorded.
    void ReadClipViews();
    void DoTheCut();
    void FreeRsrcList();

    TemplateList_AC<CVBCManager> fDeleteList;  // owned while fManagersOut
    bool fDelete = false;
    bool fManagersOut = false;
    std::unique_ptr<TPasteVVV> fClipView;  // until the clipboard takes it
    std::string fTextsLeftMessage;         // told as the copy is done
};

// Paste (105) of the clipboard's view resources, and the base of duplicate.
class TPasteCmd : public TCCPCmd {
public:
    TPasteCmd(CommandNumber command, TVVTextListView* listView, CViewRsrcSortedList* list, TProtoDocument* document);
    ~TPasteCmd() override;

    void DoIt() override;
    void UndoIt() override;
    // Leaving the view list (change 1000 from the document) commits the command.
    void DoUpdate(ChangeID_AC changeCode, MDependable_AC* changedObject, void* changeData,
                  CDependencySpace_AC* dependencySpace) override;

    // The managers this command added while it is done.
    const TemplateList_AC<CVBCManager>& GetAddedList() const { return fAddedList; }

protected:
    // A resource to add, copied with copies of the text lists it uses that findTexts gives
    // (by ID; none when there is no such list); the templates size its views' template data.
    void AddPasteable(const CRsrcInfo& resource, const MCLSSTemplateSource* templates,
                      const std::function<const CRsrcInfo*(ResID)>& findTexts);

private:
    // The clip's class templates join the document the first time the paste is done; they stay
    // when it is undone, as the document's other templates do.
    void AddTemplatesOnce();
    struct Pasteable {
        std::unique_ptr<CRsrcInfo> resource;
        std::unique_ptr<CRsrcInfo> texts;                    // its 'STR#', or none
        std::vector<std::unique_ptr<CRsrcInfo>> otherTexts;  // lists of other IDs its views use
        std::vector<ResID> addedTexts;  // those of otherTexts this command put into the scratch file
        ResID sourceID = 0;             // the ID its views refer to their texts by
        ResID givenID = 0;              // the ID it took when last done; 0 before
        bool added = false;             // in the document now
        bool textsThere = false;        // its 'STR#' was the document's already, as it is
    };
    // The resource may take the ID: no resource of the document's list has it, and a text list
    // of it that the document holds is the one the resource brings.
    bool MayKeepID(const Pasteable& item, ResID id) const;
    // The document's text list of the ID is byte for byte the one the resource brings.
    bool HoldsTextsOf(const Pasteable& item, ResID id) const;
    CVBCManager* AddToViewViewer(Pasteable& item);
    // The document has a list of that ID whose bytes differ.
    bool DocumentHasOtherTexts(const CRsrcInfo& list) const;
    // The lists of other IDs the document's scratch file lacks go into it, noted for undo.
    void AddMissingTexts(Pasteable& item);
    // The resource written afresh under the ID it took: its views are read with the texts they
    // came with and written back, so that all their texts stand in its own list.
    void RewriteWithOwnTexts(CVBCManager& manager, const Pasteable& item);
    void RemoveAdded();
    // The IDs in use of the document's list and its pending cuts, into fListedIDs and fCutIDs.
    void GatherIDsInUse();
    // As IsViewIDInUse while DoIt runs.
    bool IDInUse(ResID id) const;

    std::vector<Pasteable> fPasteable;
    TemplateList_AC<CVBCManager> fAddedList;  // the list owned, not the managers
    CAssocList fAssoc;                        // what the pasted views use, copies of the clip's
    CRsrcInfoList fTemplates;                 // the class templates of the clip's views, copies
    bool fTemplatesAdded = false;             // they join the document once, on the first DoIt
    CAddedResources fAddedAssoc;              // of those, what this command put into the scratch file
    CAssocRemap fRemap;                       // the IDs they took where theirs were taken
    // While DoIt runs: the IDs of the document's list, and those of the resources its pending
    // cuts hold, gathered once for all the resources it adds.
    std::unordered_set<ResID> fListedIDs;
    std::unordered_set<ResID> fCutIDs;
};

// Duplicate (1010) of the selected rows: each copy takes a new ID and the same name.
class TDupCmd : public TPasteCmd {
public:
    TDupCmd(TVVTextListView* listView, CViewRsrcSortedList* list, TProtoDocument* document);
};
