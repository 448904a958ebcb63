#include "editor/clipboard/WSCopyCmd.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "app/documents/AssocResources.h"
#include "app/viewlist/PasteVVV.h"
#include "app/util/EditorApplication.h"
#include "app/documents/ProtoDocument.h"
#include "app/manager/VBCManager.h"
#include "app/manager/ViewUtilities.h"
#include "editor/worksheet/InterAction.h"
#include "framework/clipboard/ClipboardMgr.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/HandleStream_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/toolbox/Resources.h"
#include "framework/views/ScrollBar.h"
#include "framework/windows/Window.h"
#include "streams/ObjectDictionary.h"

namespace {

// The clipboard's own ID for the image of copied views.
constexpr ResID kCopiedViewsRsrcID = 5555;
constexpr ResType kStrListType = 'STR#';

// The texts lists the copied views name, as the document holds them, for a paste of the views as
// a view resource of their own (in a view list, maybe another document's). The clip's views and
// the window that came with them are the image read back: their lists are the image's.
void AddTextLists(TPasteVVV& clip, const TWindow* window, const TProtoDocument& document) {
    std::vector<ResID> lists;
    AddTextListsOfTree(window, lists);
    for (SInt32 i = 0; i < clip.CountSubViews(); ++i) AddTextListsOfTree(clip.GetSubView(i), lists);
    CRsrcSortedList& carried = clip.GetStrLists();
    for (ResID id : lists) {
        bool there = false;
        for (ArrayIndex_AC i = 1; i <= carried.GetSize() && !there; ++i) there = carried.At(i)->GetRsrcID() == id;
        if (there) continue;
        if (std::unique_ptr<CRsrcInfo> list =
                CopyOfResource(document.GetSDResource(kStrListType, id), kStrListType, id))
            carried.InsertElementInOrder(list.release());
    }
}

}  // namespace

TWindow* TWSCopyCmd::ReadClipViews(TPasteVVV& clip, Handle image, const CRsrcInfo* texts) {
    if (!texts) return gEditorApplication->MakeViewsForClipboard(fSourceDocument, &clip, image);
    // The copies show the texts they name, found before the document's own.
    return ReadViewsWithTexts(clip, image, {texts});
}

// ---- Clear -----------------------------------------------------------------------------------

void TWSClearCmd::DoIt() {
    TWSAbstractCmd::DoIt();
    ClearCutViews();
}

void TWSClearCmd::UndoIt() { PutBackRecorded(true); }

void TWSClearCmd::RedoIt() { ReselectAndDo(); }

// ---- Copy and cut ----------------------------------------------------------------------------

TWSCopyCmd::TWSCopyCmd(CommandNumber command, CVBCManager* manager)
    : TWSAbstractCmd(command, manager), MCopyable(manager->GetDocument()), fIsCut(command == cCut) {
    fTakesViewsOut = fIsCut;
    SetChangesClipboard(true);
    ThrowIfNULL_AC(gEditorApplication, paramErr);
    TView* made = gEditorApplication->CreateClipsProtoView(manager);
    auto* clip = dynamic_cast<TPasteVVV*>(made);
    if (!clip) delete made;
    ThrowIfBadAlloc_AC(clip);
    fClipView.reset(clip);

    ThrowIfBadAlloc_AC(manager->GetProtoView());
    std::unique_ptr<CHandleStream_AC> stream;
    OwnedHandle image(NewViewRsrc(kCopiedViewsRsrcID, stream, *manager));
    TemplateList_AC<TView> copied;
    // The copies name their texts as a write of the resource would, in the list the clip
    // carries: a text not yet saved would otherwise be named by no list at all. The resource
    // and the tree stay as they are.
    std::unique_ptr<CRsrcInfo> texts;
    // What is read of a damaged list is not its texts: none of them travels, and the copies that
    // name one arrive without text.
    std::vector<ResID> damaged;
    {
        CSaveResFile_AC scratch(fSourceDocument->GetScratchRefNum());
        std::vector<CListLeft> left;
        for (CVBCManager::CDamagedTextList& list : manager->DamagedTextLists(false)) {
            damaged.push_back(list.fID);
            left.push_back({list.fID, std::move(list.fWhy)});
        }
        LeaveTextsOf(std::move(left));
    }
    std::unordered_set<const TView*> scrollBars;
    auto copy = [&] {
        manager->WithoutTextsOf(damaged,
                                [&] { manager->SaveSelectedViews(image.get(), *stream, copied, &scrollBars); });
    };
    if (manager->GetRsrcType() == kViewResourceType)
        texts = manager->WithTextsAsWritten(copy);
    else
        copy();
    stream.reset();
    for (TView* view : CopiedViewsInPasteOrder(copied, scrollBars)) CheckRsrcRef(view, clip);

    Handle data = image.release();
    clip->SetViewRsrcHdl(data);
    clip->SetPrefsAndRsrcInfo(manager);
    std::unique_ptr<TWindow> window(ReadClipViews(*clip, data, texts.get()));
    if (const TWindow* protoWindow = manager->GetProtoWindow();
        window && protoWindow && !CountTextLeftBehind(protoWindow->GetTitleRsrcID()))
        clip->SetWindowTitle(protoWindow->GetTitle());
    if (window && gObjectDictionary) gObjectDictionary->RemoveViewFromDictionary(window.get());
    for (SInt32 i = 0; i < clip->CountSubViews(); ++i) RemoveResponders(clip->GetSubView(i));
    // What the views use goes along, as it does with a whole resource copied from a view list.
    if (texts) clip->GetStrLists().InsertElementInOrder(texts.release());
    AddTextLists(*clip, window.get(), *fSourceDocument);
    window.reset();
    for (SInt32 i = 0; i < clip->CountSubViews(); ++i)
        CollectAssocResources(clip->GetSubView(i), *fSourceDocument, clip->GetAssocResources());
    clip->SetToPICTSize();
    if (const std::string left = TextsLeft(); !left.empty())
        fTextsLeftMessage = "The copied views take no text from the damaged " + left + ".";
}

TWSCopyCmd::~TWSCopyCmd() = default;

void TWSCopyCmd::DoIt() {
    TWSAbstractCmd::DoIt();
    if (fClipView && gClipboardMgr) {
        gClipboardMgr->ClaimClipboard(fClipView.get());
        fClipView.release();  // the clipboard's from now on
    }
    if (fIsCut) ClearCutViews();
    if (!fTextsLeftMessage.empty()) ShowManagerMessage(CStr255_AC(fTextsLeftMessage));
}

void TWSCopyCmd::UndoIt() {
    // The clipboard gives its former view back itself.
    if (fIsCut) PutBackRecorded(false);
}

void TWSCopyCmd::RedoIt() {
    if (fIsCut) ReselectAndDo();
}
