#include "app/viewlist/ViewListCommands.h"

#include <cstring>
#include <unordered_map>
#include <unordered_set>

#include "app/util/EditorApplication.h"
#include "app/documents/ProtoDocument.h"
#include "app/manager/ProtoView.h"
#include "app/util/ReservedRsrcIDs.h"
#include "app/documents/ResourceWriting.h"
#include "app/util/RsrcUtilities.h"
#include "app/widgets/UserWarnings.h"
#include "app/manager/VBCManager.h"
#include "app/documents/ViewRsrcSortedList.h"
#include "app/manager/ViewUtilities.h"
#include "app/viewlist/ViewWindow.h"
#include "framework/application/Application.h"
#include "framework/clipboard/ClipboardMgr.h"
#include "framework/commands/UndoHandler.h"
#include "framework/events/ToolboxEvent.h"
#include "framework/foundation/DataFilter_AC.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/HandleStream_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/menus/CommandStates.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/ImageBytes.h"
#include "framework/toolbox/Resources.h"
#include "framework/toolbox/StringListImage.h"
#include "resources/ApplicationResourceIDs.h"
#include "streams/EditorSettings.h"
#include "framework/views/Adorner.h"
#include "framework/views/AdornerList.h"
#include "framework/views/Behavior.h"
#include "framework/views/ScrollBar.h"
#include "framework/views/ViewServer.h"
#include "streams/CLSSData.h"
#include "streams/CLSSTemplateSource.h"
#include "streams/ObjectDictionary.h"
#include "streams/ProtoViewServer.h"

namespace {

constexpr ResType kStrListResType = 'STR#';
constexpr SInt16 kISOCannotBeCopiedWarning = 20;
constexpr SInt32 kLowestViewID = 128;
constexpr SInt32 kHighestViewID = 0x7FFF;
// UniqueID draws at random; after this many draws the free IDs are looked for in turn.
constexpr int kRandomDraws = 200;

// The cuts of the document that hold their managers: each window's pending command.
std::vector<const TCopyCmd*> PendingCuts(const TProtoDocument& document) {
    std::vector<TUndoHandler*> handlers;
    for (TWindow* window : document.GetWindows()) handlers.push_back(window->GetUndoHandler());
    if (gApplication) handlers.push_back(gApplication->GetUndoHandler());
    std::vector<const TCopyCmd*> cuts;
    for (TUndoHandler* handler : handlers) {
        const auto* cut = dynamic_cast<const TCopyCmd*>(handler ? handler->GetLastCommand() : nullptr);
        if (cut && cut->GetContext() == &document && cut->HoldsManagers()) cuts.push_back(cut);
    }
    return cuts;
}

bool ListHolds(const TemplateList_AC<CVBCManager>& list, ResID id) {
    for (ArrayIndex_AC i = 1; i <= list.GetSize(); ++i)
        if (list.At(i)->GetRsrcID() == id) return true;
    return false;
}

// The lists of another ID than the resource's own that its views take texts from; none for a
// resource the editor cannot read, which travels as it is. The templates size the template data
// of its views.
std::vector<ResID> OtherTextListsOf(const CRsrcInfo& resource, const MCLSSTemplateSource* templates) {
    if (resource.GetRsrcType() != kViewResourceType) return {};
    std::vector<ResID> lists;
    try {
        lists = TextListsOfImage(resource.GetData(), templates);
    } catch (const CException_AC&) { return {}; }
    std::erase(lists, resource.GetRsrcID());
    return lists;
}

// The templates a pasted view resource is read with before the clip's templates have joined the
// document: the document's own, then those that came on the clip, then the application's, the
// order in which the document finds them once the paste is done. The clip's positions come
// first among those not the document's own.
class CPasteTemplates : public MCLSSTemplateSource {
public:
    CPasteTemplates(const TProtoDocument& document, const CRsrcSortedList& clipTemplates) : fDocument(document) {
        for (ArrayIndex_AC i = 1; i <= clipTemplates.GetSize(); ++i) {
            const CRsrcInfo& record = *clipTemplates.At(i);
            if (!record.GetData()) continue;
            auto tmpl = std::make_unique<CLSSData>();
            try {
                CHandleStream_AC stream(record.GetData(), 0, true);
                stream.AddFilter(new CBigEndianFilter_AC);
                tmpl->ReadFrom(&stream);
            } catch (const CException_AC&) {
                continue;  // a damaged template sizes nothing; the paste reports it when it joins
            }
            tmpl->fName = CStr255_AC(record.GetName().View());
            fByName.InsertElementInOrder(tmpl.get());
            fClip.push_back(std::move(tmpl));
        }
    }
    SInt32 FindCLSSTemplate(const CStr255_AC& className, bool& fromApplication) const override {
        const SInt32 position = fDocument.FindCLSSTemplate(className, fromApplication);
        if (position && !fromApplication) return position;
        if (const ArrayIndex_AC onClip = className.IsEmpty() ? 0 : fByName.FindByName(className)) {
            fromApplication = true;
            return SInt32(onClip);
        }
        return position ? position + SInt32(fByName.GetSize()) : 0;
    }
    const CLSSData* GetCLSSTemplate(SInt32 position, bool fromApplication) const override {
        if (!fromApplication) return fDocument.GetCLSSTemplate(position, false);
        if (position >= 1 && position <= SInt32(fByName.GetSize())) return fByName.At(ArrayIndex_AC(position));
        return fDocument.GetCLSSTemplate(position - SInt32(fByName.GetSize()), true);
    }

private:
    const TProtoDocument& fDocument;
    std::vector<std::unique_ptr<CLSSData>> fClip;
    CCLSSRsrcList fByName;  // the clip's templates by name, not owned
};

// The clip's views are not edited: their edit-mode behavior goes.
void RemoveEditBehavior(TView* view) {
    for (TBehavior* behavior = view->GetFirstBehavior(); behavior; behavior = behavior->GetNextBehavior())
        if (behavior->GetIdentifier() == kInterActionID) {
            if (view->RemoveBehavior(behavior)) delete behavior;
            return;
        }
}

template <class List>
const CRsrcInfo* FindByID(List& list, ResID id) {
    for (ArrayIndex_AC i = 1; i <= list.GetSize(); ++i)
        if (list.At(i)->GetRsrcID() == id) return list.At(i);
    return nullptr;
}

bool SameBytes(Handle a, Handle b) {
    const Size size = a ? GetHandleSize(a) : 0;
    if (size != (b ? GetHandleSize(b) : 0)) return false;
    return size == 0 || std::memcmp(*a, *b, size_t(size)) == 0;
}

// The data (a copy) under (type, id, name) in the open file, replacing nothing, with the
// attributes it had where they are known.
void AddCopyTo(SInt16 refNum, const CRsrcInfo& resource, ResType type, ResID id) {
    if (resource.GetData() && resource.GetAttributes() >= 0) {
        WriteRsrcCopyToFile(refNum, resource.GetData(), type, id, CStr255_AC(resource.GetName().View()),
                            resource.GetAttributes());
        return;
    }
    CSaveResFile_AC saved(refNum);
    Handle copy = resource.GetData();
    if (!copy) return;
    ThrowIfError_AC(HandToHand(&copy), "no memory for a copy of the resource");
    AddResource(copy, type, id, CStr255_AC(resource.GetName().View()).Pascal());
    if (ResError() != noErr) DisposeHandle(copy);
    ThrowIfResError_AC();
    // Written at once, as every resource the document takes: one left changed could not be
    // copied or cut in the view list before a save.
    WriteAndReleaseResource(copy);
}

}  // namespace

// ---- IDs -------------------------------------------------------------------------------------

bool IsSafeViewID(SInt32 id) { return IsFreeToGive(kViewResourceType, id); }

bool IsViewIDInUse(const TProtoDocument& document, ResID id) {
    if (ListHolds(*document.GetViewRsrcList(), id)) return true;
    for (const TCopyCmd* cut : PendingCuts(document))
        if (ListHolds(cut->GetDeleteList(), id)) return true;
    return false;
}

namespace {

// As IsViewIDFree, with `inUse` answering for IsViewIDInUse.
bool IsViewIDFree(const TProtoDocument& document, ResID id, const std::function<bool(ResID)>& inUse) {
    if (!IsSafeViewID(id) || inUse(id)) return false;
    const bool load = GetResLoad();
    SetResLoad(false);
    const bool inFiles = document.GetSDResource(kViewResourceType, id) || document.GetSDResource(kStrListResType, id);
    SetResLoad(load);
    return !inFiles;
}

}  // namespace

bool IsViewIDFree(const TProtoDocument& document, ResID id) {
    return IsViewIDFree(document, id, [&](ResID each) { return IsViewIDInUse(document, each); });
}

ResID GetFreeViewID(const TProtoDocument& document, ResType type) {
    return GetFreeViewID(document, type, [&](ResID id) { return IsViewIDInUse(document, id); });
}

ResID GetFreeViewID(const TProtoDocument& document, ResType type, const std::function<bool(ResID)>& inUse) {
    {
        CSaveResFile_AC scratch(document.GetScratchRefNum());
        for (int draw = 0; draw < kRandomDraws; ++draw)
            if (const ResID id = GetUniqueID(type); IsViewIDFree(document, id, inUse)) return id;
    }
    for (SInt32 id = kLowestViewID; id <= kHighestViewID; ++id)
        if (IsViewIDFree(document, ResID(id), inUse)) return ResID(id);
    ThrowException_AC(addResFailed, "every view resource ID of the document is in use");
}

std::unique_ptr<TPasteVVV> CreateClipsProtoView(CVBCManager* manager) {
    ThrowIfBadAlloc_AC(gEditorApplication);
    std::unique_ptr<TView> root(gEditorApplication->CreateClipsProtoView(manager));
    std::unique_ptr<TPasteVVV> clip(dynamic_cast<TPasteVVV*>(root.get()));
    ThrowIfBadAlloc_AC(clip.get());
    root.release();
    return clip;
}

bool ViewListEditsAllowed() { return gEditMode; }

// ---- The shared part -------------------------------------------------------------------------

TCCPCmd::TCCPCmd(CommandNumber command, TVVTextListView* listView, CViewRsrcSortedList* list, TProtoDocument* document,
                 bool causesChange)
    : TCommand(command, document, true, causesChange), fListView(listView), fViewRsrcList(list), fDocument(document) {
    ThrowIfNULL_AC(listView, paramErr);
    ThrowIfNULL_AC(list, paramErr);
    ThrowIfNULL_AC(document, paramErr);
}

std::vector<SInt32> TCCPCmd::SelectedRowsRefusingISO() const {
    std::vector<SInt32> rows = fListView->SelectedRows();
    bool foundISO = false;
    for (SInt32 row : rows) {
        CVBCManager* manager = fDocument->VBCManagerAt(row);
        ThrowIfBadAlloc_AC(manager);
        foundISO = foundISO || manager->IsISO();
    }
    if (foundISO) {
        WarnUser(kISOCannotBeCopiedWarning);
        ThrowException_AC(noErr);
    }
    return rows;
}

void TCCPCmd::AddNewVBC(SInt32 row, CRsrcInfoList& resources, CRsrcInfoList* texts) {
    CVBCManager* manager = fDocument->VBCManagerAt(row);
    ThrowIfBadAlloc_AC(manager);
    const ResType type = manager->GetRsrcType();
    const ResID id = manager->GetRsrcID();
    CSaveResFile_AC scratch(fDocument->GetScratchRefNum());
    ThrowIfResError_AC();
    manager->WriteViews();
    Handle h = Get1Resource(type, id);
    ThrowIfNULL_AC(h, memFullErr);
    const SInt16 attributes = GetResAttrs(h);
    DetachResource(h);
    ThrowIfResError_AC();
    resources.InsertLast(new CRsrcInfo(h, id, CStr255_AC(manager->GetRsrcName().View()), type));
    resources.Last()->SetAttributes(SInt16(attributes & ~resChanged));
    if (!texts) return;
    // Its own list, and those of other IDs its views show texts from: the resource travels
    // with every text it shows.
    std::vector<ResID> lists{id};
    for (ResID other : OtherTextListsOf(*resources.Last(), fDocument->GetTemplateSource())) lists.push_back(other);
    for (ResID listID : lists)
        if (!FindByID(*texts, listID))
            if (std::unique_ptr<CRsrcInfo> list =
                    CopyOfResource(fDocument->GetSDResource(kStrListResType, listID), kStrListResType, listID))
                texts->InsertLast(list.release());
}

void TCCPCmd::SetSelections(CVBCManager* manager) {
    const ArrayIndex_AC row = fViewRsrcList->GetIndex(manager);
    if (row != kEmptyIndex_AC) fListView->SelectCell(CLongPoint_AC(1, row), true, true, true);
}

void TCCPCmd::SetSelections(const TemplateList_AC<CVBCManager>& managers) {
    // Each manager's row found in one pass over the list, not in a pass for each.
    std::unordered_map<const CVBCManager*, SInt32> rowOf;
    for (ArrayIndex_AC i = 1; i <= managers.GetSize(); ++i) rowOf.emplace(managers.At(i), 0);
    for (ArrayIndex_AC row = 1; row <= fViewRsrcList->GetSize(); ++row)
        if (const auto found = rowOf.find(fViewRsrcList->At(row)); found != rowOf.end() && found->second == 0)
            found->second = SInt32(row);
    std::vector<SInt32> rows;
    for (ArrayIndex_AC i = 1; i <= managers.GetSize(); ++i)
        if (const SInt32 row = rowOf[managers.At(i)]) rows.push_back(row);
    fListView->SelectEachRow(rows);
}

void TCCPCmd::UpdateRows() { fListView->UpdateRows(); }

void TCCPCmd::CloseWindowsOf(CVBCManager& manager) {
    TUndoHandler* handler = nullptr;
    for (TWindow* window : fDocument->GetWindows())
        if (window->GetUndoHandler()->IsRegistered(this)) handler = window->GetUndoHandler();
    if (!handler && gApplication && gApplication->GetUndoHandler()->IsRegistered(this))
        handler = gApplication->GetUndoHandler();
    // The last window of a resource commits the document's last command as it closes.
    if (handler) handler->RemoveCommand(this);
    CScopeExit_AC putBack([&] {
        if (handler) handler->CommandDone(this);
    });
    manager.Close();
}

// ---- Cut, copy, clear ------------------------------------------------------------------------

TCopyCmd::TCopyCmd(TVVTextListView* listView, CViewRsrcSortedList* list, TProtoDocument* document,
                   CommandNumber command)
    : TCCPCmd(command, listView, list, document, command != cCopy), MCopyable(document),
      fDelete(command == cCut || command == cClear) {
    SetChangesClipboard(command != cClear);
    const std::vector<SInt32> rows = SelectedRowsRefusingISO();
    if (ChangesClipboard() && !rows.empty()) {
        fClipView = CreateClipsProtoView(fDocument->VBCManagerAt(rows.front()));
        auto resources = std::make_unique<CRsrcInfoList>();
        CRsrcInfoList texts;
        for (SInt32 row : rows) AddNewVBC(row, *resources, &texts);
        // The resources their views use go along, so that a paste into another document shows
        // them there.
        for (ArrayIndex_AC i = 1; i <= resources->GetSize(); ++i) {
            const CRsrcInfo& resource = *resources->At(i);
            if (resource.GetRsrcType() != kViewResourceType || !resource.GetData()) continue;
            try {
                const std::unique_ptr<TView> tree = ReadImageTree(resource.GetData(), fDocument->GetTemplateSource());
                CollectAssocResources(tree.get(), *fDocument, fClipView->GetAssocResources());
            } catch (const CException_AC&) {
                // A resource the editor cannot read travels as it is, without what it uses.
            }
        }
        CRsrcSortedList& clipTexts = fClipView->GetStrLists();
        while (texts.GetSize() > 0) clipTexts.InsertElementInOrder(texts.DeleteAt(1));
        fClipView->SetViewRsrcList(std::move(resources));
        ReadClipViews();
        fClipView->SetToPICTSize();
    }
    if (fDelete)
        for (SInt32 row : rows) {
            CVBCManager* manager = fDocument->VBCManagerAt(row);
            manager->Close();
            fDeleteList.InsertLast(manager);
        }
}

void TCopyCmd::ReadClipViews() {
    Handle image = fClipView->GetViewRsrcHdl();
    const CRsrcInfo* first = fClipView->GetViewRsrcList().First();
    if (!image || !gEditorApplication || !first || first->GetRsrcType() != kViewResourceType) return;
    try {
        // The views show the texts the clip carries for them, and a window its title.
        std::vector<const CRsrcInfo*> texts;
        const CRsrcSortedList& lists = fClipView->GetStrLists();
        for (ArrayIndex_AC i = 1; i <= lists.GetSize(); ++i) texts.push_back(lists.At(i));
        // The resources travel with their lists as the file holds them; but a worksheet pastes
        // each view's text from its item, and what is read of a damaged list is not its texts.
        std::vector<CListLeft> left;
        for (const CRsrcInfo* list : texts)
            if (std::string why = list->GetData() ? StringListImageFault(HandleBytes(list->GetData())) : "";
                !why.empty())
                left.push_back({list->GetRsrcID(), std::move(why)});
        LeaveTextsOf(std::move(left));
        std::unique_ptr<TWindow> window(ReadViewsWithTexts(*fClipView, image, texts));
        if (window && !CountTextLeftBehind(window->GetTitleRsrcID())) fClipView->SetWindowTitle(window->GetTitle());
        if (window && gObjectDictionary) gObjectDictionary->RemoveViewFromDictionary(window.get());
    } catch (const CException_AC&) {
        // A resource the editor cannot read travels as it is, without views to show.
        for (TView* view : fClipView->RemoveAllSubViews()) delete view;
        return;
    }
    // A worksheet's paste ties each scroller to the bars beside it that it names, and gives those
    // no item.
    std::unordered_set<const TView*> tiedBars;
    TieNamedScrollBarsBelow(*fClipView, [&](TScroller&, SInt16, TScrollerScrollBar& bar) { tiedBars.insert(&bar); });
    for (SInt32 i = 0; i < fClipView->CountSubViews(); ++i) AddAssocResources(fClipView->GetSubView(i), tiedBars);
    for (SInt32 i = 0; i < fClipView->CountSubViews(); ++i) {
        RemoveEditBehavior(fClipView->GetSubView(i));
        ForEachViewBelow(fClipView->GetSubView(i), RemoveEditBehavior);
    }
    if (const std::string left = TextsLeft(); !left.empty())
        fTextsLeftMessage = "Pasted into a worksheet, the copied views take no text from the damaged " + left + ".";
}

void TCopyCmd::AddAssocResources(TView* view, const std::unordered_set<const TView*>& tiedBars) {
    TPasteVVV* clip = fClipView.get();
    auto addTemplate = [&](const MStreamable_AC* object) {
        if (const SInt32 index = CheckCLSSRef(object, clip); index > 0) AddCLSSRef(index, clip);
    };
    auto record = [&](TView* each) {
        // One item per view as a paste takes them, which passes over a scroller's bars.
        if (tiedBars.count(each))
            addTemplate(each);
        else
            CheckRsrcRef(each, clip);
        if (HasStrListID(each)) AddStrListRef(each);
        if (const TAdornerList* adorners = each->GetAdornerList())
            for (SInt32 i = 0; i < adorners->GetSize(); ++i) addTemplate(adorners->At(i).fAdorner);
        for (TBehavior* behavior = each->GetFirstBehavior(); behavior; behavior = behavior->GetNextBehavior())
            addTemplate(behavior);
    };
    record(view);
    ForEachViewBelow(view, record);
}

void TCopyCmd::AddStrListRef(TView* view) {
    const ResID id = GetStrListID(view);
    if (id == -1) return;
    CStr255_AC name;
    OwnedHandle data(ExtractRsrcHandle(id, kStrListResType, name));
    if (!data) return;
    CRsrcSortedList& lists = fClipView->GetStrLists();
    for (ArrayIndex_AC i = 1; i <= lists.GetSize(); ++i) {
        const CRsrcInfo* list = lists.At(i);
        if (list->GetRsrcType() == kStrListResType && list->GetRsrcID() == id && list->GetName().View() == name.View())
            return;
    }
    lists.InsertElementInOrder(new CRsrcInfo(data.release(), id, name, kStrListResType));
}

TCopyCmd::~TCopyCmd() {
    // Freed while done without a commit (the document went first): the managers are no longer
    // the document's, and its files are not ours to touch any more.
    if (fManagersOut) fDeleteList.FreeAll();
}

void TCopyCmd::DoIt() {
    if (fClipView && gClipboardMgr) {
        gClipboardMgr->ClaimClipboard(fClipView.get());
        fClipView.release();  // the clipboard's from now on
    }
    if (fDelete) DoTheCut();
    if (!fTextsLeftMessage.empty()) ShowManagerMessage(CStr255_AC(fTextsLeftMessage));
}

void TCopyCmd::RedoIt() {
    if (fDelete) DoTheCut();
}

void TCopyCmd::DoTheCut() {
    for (ArrayIndex_AC i = 1; i <= fDeleteList.GetSize(); ++i) {
        CVBCManager* manager = fDeleteList.At(i);
        // An undo may have let the user open it again.
        CloseWindowsOf(*manager);
        fViewRsrcList->Delete(manager);
    }
    fManagersOut = true;
    fListView->SetEmptySelection(true);
    UpdateRows();
    fListView->ForceRedraw();
}

void TCopyCmd::UndoIt() {
    if (!fDelete) return;
    fManagersOut = false;
    for (ArrayIndex_AC i = 1; i <= fDeleteList.GetSize(); ++i) fViewRsrcList->InsertElementInOrder(fDeleteList.At(i));
    UpdateRows();
    fListView->SetEmptySelection(true);
    SetSelections(fDeleteList);
    fListView->ForceRedraw();
}

void TCopyCmd::Commit() {
    if (fManagersOut) FreeRsrcList();
}

void TCopyCmd::FreeRsrcList() {
    while (fDeleteList.GetSize() > 0) {
        // Only the view resource goes: its 'STR#' is one of the document's other resources,
        // which the application may read by index, and it travelled with the clip already.
        std::unique_ptr<CVBCManager> manager(fDeleteList.DeleteAt(1));
        // A resource pasted since under the ID is not ours to take.
        if (!ListHolds(*fViewRsrcList, manager->GetRsrcID()))
            fDocument->RemoveFromScratch(kViewResourceType, manager->GetRsrcID());
    }
    fManagersOut = false;
}

// ---- Paste and duplicate ---------------------------------------------------------------------

TPasteCmd::TPasteCmd(CommandNumber command, TVVTextListView* listView, CViewRsrcSortedList* list,
                     TProtoDocument* document)
    : TCCPCmd(command, listView, list, document, true) {
    if (command != cPaste) return;
    auto* clip = dynamic_cast<TPasteVVV*>(gClipboardMgr ? gClipboardMgr->GetClipView() : nullptr);
    ThrowIfNULL_AC(clip, paramErr);
    CRsrcInfoList& resources = clip->GetViewRsrcList();
    CRsrcSortedList& texts = clip->GetStrLists();
    const CPasteTemplates readWith(*document, clip->GetCLSSRefs());
    for (ArrayIndex_AC i = 1; i <= resources.GetSize(); ++i)
        AddPasteable(*resources.At(i), &readWith, [&](ResID id) { return FindByID(texts, id); });
    CAssocList& assoc = clip->GetAssocResources();
    for (ArrayIndex_AC i = 1; i <= assoc.GetSize(); ++i) fAssoc.InsertLast(new CRsrcInfo(*assoc.At(i)));
    CRsrcSortedList& templates = clip->GetCLSSRefs();
    for (ArrayIndex_AC i = 1; i <= templates.GetSize(); ++i) fTemplates.InsertLast(new CRsrcInfo(*templates.At(i)));
}

TPasteCmd::~TPasteCmd() = default;

void TPasteCmd::AddPasteable(const CRsrcInfo& resource, const MCLSSTemplateSource* templates,
                             const std::function<const CRsrcInfo*(ResID)>& findTexts) {
    Pasteable item;
    item.resource = std::make_unique<CRsrcInfo>(resource);
    item.sourceID = resource.GetRsrcID();
    if (const CRsrcInfo* texts = findTexts(item.sourceID)) item.texts = std::make_unique<CRsrcInfo>(*texts);
    for (ResID id : OtherTextListsOf(resource, templates))
        if (const CRsrcInfo* list = findTexts(id)) item.otherTexts.push_back(std::make_unique<CRsrcInfo>(*list));
    fPasteable.push_back(std::move(item));
}

bool TPasteCmd::MayKeepID(const Pasteable& item, ResID id) const {
    if (IsViewIDFree(*fDocument, id, [this](ResID each) { return IDInUse(each); })) return true;
    // A 'View' of the ID that no resource of the list is (a cut one's, not yet committed or
    // committed) is no resource of the document any more: the ID is free but for a text list of
    // it, which must be the one the pasted resource brings.
    if (!IsSafeViewID(id) || fListedIDs.count(id)) return false;
    return !fDocument->GetSDResource(kStrListResType, id) || HoldsTextsOf(item, id);
}

bool TPasteCmd::HoldsTextsOf(const Pasteable& item, ResID id) const {
    Handle there = fDocument->GetSDResource(kStrListResType, id);
    if (there && !*there) LoadResource(there);
    return there && item.texts && SameBytes(there, item.texts->GetData());
}

bool TPasteCmd::DocumentHasOtherTexts(const CRsrcInfo& list) const {
    Handle there = fDocument->GetSDResource(kStrListResType, list.GetRsrcID());
    if (there && !*there) LoadResource(there);
    return there && !SameBytes(there, list.GetData());
}

void TPasteCmd::AddMissingTexts(Pasteable& item) {
    const SInt16 scratch = fDocument->GetScratchRefNum();
    for (const std::unique_ptr<CRsrcInfo>& list : item.otherTexts) {
        const ResID id = list->GetRsrcID();
        bool inScratch = false;
        {
            CSaveResFile_AC saved(scratch);
            const bool load = GetResLoad();
            SetResLoad(false);
            inScratch = Get1Resource(kStrListResType, id) != nullptr;
            SetResLoad(load);
        }
        if (inScratch || DocumentHasOtherTexts(*list)) continue;
        AddCopyTo(scratch, *list, kStrListResType, id);
        item.addedTexts.push_back(id);
    }
}

void TPasteCmd::DoIt() {
    fListView->SetEmptySelection(true);
    fListView->ForceRedraw();
    GatherIDsInUse();
    CScopeExit_AC forget([this] {
        fListedIDs.clear();
        fCutIDs.clear();
    });
    try {
        fRemap = AddAssocToDocument(*fDocument, fAssoc, fAddedAssoc);
        for (Pasteable& item : fPasteable) {
            fAddedList.InsertLast(AddToViewViewer(item));
            fListedIDs.insert(fAddedList.Last()->GetRsrcID());
        }
        AddTemplatesOnce();
    } catch (...) {
        // Half a paste is none: what was added goes again.
        RemoveAdded();
        throw;
    }
    UpdateRows();
    SetSelections(fAddedList);
    fListView->ForceRedraw();
}

void TPasteCmd::GatherIDsInUse() {
    fListedIDs.clear();
    fCutIDs.clear();
    for (ArrayIndex_AC i = 1; i <= fViewRsrcList->GetSize(); ++i) fListedIDs.insert(fViewRsrcList->At(i)->GetRsrcID());
    for (const TCopyCmd* cut : PendingCuts(*fDocument))
        for (ArrayIndex_AC i = 1; i <= cut->GetDeleteList().GetSize(); ++i)
            fCutIDs.insert(cut->GetDeleteList().At(i)->GetRsrcID());
}

bool TPasteCmd::IDInUse(ResID id) const { return fListedIDs.count(id) || fCutIDs.count(id); }

void TPasteCmd::AddTemplatesOnce() {
    if (fTemplatesAdded) return;
    for (ArrayIndex_AC i = 1; i <= fTemplates.GetSize(); ++i) {
        // A damaged template raises, and the paste as a whole is undone.
        fDocument->AddPastedCLSSTemplate(*fTemplates.At(i));
    }
    fTemplatesAdded = true;
}

CVBCManager* TPasteCmd::AddToViewViewer(Pasteable& item) {
    CRsrcInfo& resource = *item.resource;
    const ResType type = resource.GetRsrcType();
    // A redo keeps the ID it had; a resource whose ID the document uses gets a fresh one.
    ResID id = item.givenID ? item.givenID : item.sourceID;
    if (!MayKeepID(item, id)) id = GetFreeViewID(*fDocument, type, [this](ResID each) { return IDInUse(each); });
    item.givenID = id;
    resource.SetRsrcID(id);

    CStr255_AC name(resource.GetName().View());
    bool isISO = false;
    if (type == kViewResourceType && resource.GetData()) {
        CStr255_AC isoName;
        isISO = IsISOView(resource.GetData(), isoName);
        if (isISO) name = isoName;
    }
    const SInt16 scratch = fDocument->GetScratchRefNum();
    // Texts of other lists that the document holds with other texts under the same IDs would be
    // shown in place of the resource's own: it is then written with all its texts in its list.
    bool rewrite = id != item.sourceID || !fRemap.empty();
    for (const std::unique_ptr<CRsrcInfo>& list : item.otherTexts) rewrite = rewrite || DocumentHasOtherTexts(*list);
    // Only a 3.0 resource can be read and written again; any other keeps its bytes.
    if (!rewrite || type != kViewResourceType || isISO) {
        item.added = true;
        AddCopyTo(scratch, resource, type, id);
        // The document's list of the ID may be these very texts (those of a cut resource): it
        // stays the document's, also when the paste is undone.
        item.textsThere = HoldsTextsOf(item, id);
        if (item.texts && !item.textsThere) AddCopyTo(scratch, *item.texts, kStrListResType, id);
        AddMissingTexts(item);
        return fDocument->AddNewView(name, id, type, isISO);
    }
    item.added = true;
    std::unique_ptr<CVBCManager> manager(fDocument->AddNewView(name, id, type, false));
    try {
        RewriteWithOwnTexts(*manager, item);
    } catch (...) {
        fViewRsrcList->Delete(manager.get());
        throw;
    }
    return manager.release();
}

void TPasteCmd::RewriteWithOwnTexts(CVBCManager& manager, const Pasteable& item) {
    SInt16 staging = kResFileNotOpened;
    {
        CSaveResFile_AC saved;
        staging = OpenResFileFromMemory({}, false, "pasted view resource");
        ThrowIfResError_AC();
    }
    // Searched from here, the chain is the document's: the staged texts come before its own.
    SetResFileOwner(staging, fDocument);
    CScopeExit_AC close([&] { CloseResFile(staging); });
    AddCopyTo(staging, *item.resource, kViewResourceType, manager.GetRsrcID());
    if (item.texts) AddCopyTo(staging, *item.texts, kStrListResType, item.sourceID);
    for (const std::unique_ptr<CRsrcInfo>& list : item.otherTexts)
        if (list->GetRsrcID() != item.sourceID) AddCopyTo(staging, *list, kStrListResType, list->GetRsrcID());
    manager.ReadProtoViewFrom(staging);
    // Written from what was read, the rest would be lost; the read has told the user.
    if (!manager.GetReadFault().empty()) ThrowException_AC(noErr);
    // The resources its views use that went in under other IDs are named by those.
    if (TProtoView* tree = manager.GetProtoViewIfRead()) RemapAssocRefs(tree, fRemap);
    CSaveResFile_AC scratch(fDocument->GetScratchRefNum());
    ThrowIfResError_AC();
    manager.WriteViews();
    // It keeps the attributes it had, whatever the preferences give a resource written anew.
    if (const SInt16 attributes = item.resource->GetAttributes(); attributes >= 0) {
        Handle written = Get1Resource(kViewResourceType, manager.GetRsrcID());
        ThrowIfNULL_AC(written, resNotFound);
        SetResAttrs(written, SInt16(attributes & ~(resChanged | resProtected)));
        ThrowIfResError_AC();
        WriteAndReleaseResource(written);
    }
}

void TPasteCmd::RemoveAdded() {
    while (fAddedList.GetSize() > 0) {
        std::unique_ptr<CVBCManager> manager(fAddedList.DeleteAt(1));
        fViewRsrcList->Delete(manager.get());
        CloseWindowsOf(*manager);
    }
    for (Pasteable& item : fPasteable) {
        if (!item.added) continue;
        item.added = false;
        fDocument->RemoveFromScratch(item.resource->GetRsrcType(), item.givenID);
        if (!item.textsThere) fDocument->RemoveFromScratch(kStrListResType, item.givenID);
        item.textsThere = false;
        for (ResID id : item.addedTexts) fDocument->RemoveFromScratch(kStrListResType, id);
        item.addedTexts.clear();
    }
    for (const auto& [type, id] : fAddedAssoc) fDocument->RemoveFromScratch(type, id);
    fAddedAssoc.clear();
    fRemap.clear();
}

void TPasteCmd::UndoIt() {
    RemoveAdded();
    UpdateRows();
    fListView->SetEmptySelection(true);
    fListView->ForceRedraw();
}

void TPasteCmd::DoUpdate(ChangeID_AC changeCode, MDependable_AC* changedObject, void* changeData,
                         CDependencySpace_AC* dependencySpace) {
    if (changeCode == mViewChangedEvent && changedObject == fDocument) {
        fDocument->CommitLastCommand();
        return;
    }
    TCCPCmd::DoUpdate(changeCode, changedObject, changeData, dependencySpace);
}

TDupCmd::TDupCmd(TVVTextListView* listView, CViewRsrcSortedList* list, TProtoDocument* document)
    : TPasteCmd(cDuplicate, listView, list, document) {
    CRsrcInfoList resources;
    CRsrcInfoList texts;
    for (SInt32 row : SelectedRowsRefusingISO()) {
        AddNewVBC(row, resources, &texts);
        AddPasteable(*resources.Last(), fDocument->GetTemplateSource(), [&](ResID id) { return FindByID(texts, id); });
    }
}
