// The manager's selection, shared by every window of the resource, the stepping through the
// tree, unique view identifiers, and the streaming of the selected views into a clipboard image.
#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "app/util/EditorGlobals.h"
#include "app/manager/ProtoView.h"
#include "app/manager/VBCManager.h"
#include "app/manager/ViewUtilities.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/views/ControlFieldsSupport.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/SysBeep.h"
#include "framework/views/Behavior.h"
#include "framework/views/ScrollBar.h"
#include "framework/views/Scroller.h"
#include "framework/windows/Window.h"
#include "streams/ObjectDictionary.h"
#include "streams/ProtoViewServer.h"
#include "framework/foundation/StreamData_AC.h"

namespace {

constexpr IdentifierType kCopyContainerID = 'CCCP';

bool IsScrollerScrollBar(const TView* view) { return dynamic_cast<const TScrollerScrollBar*>(view) != nullptr; }

TView* FirstSubView(const TView* view) { return view && view->CountSubViews() > 0 ? view->GetSubView(0) : nullptr; }

SInt32 IndexInSuperView(const TView* view) {
    const TView* super = view->GetSuperView();
    for (SInt32 i = 0; super && i < super->CountSubViews(); ++i)
        if (super->GetSubView(i) == view) return i;
    return -1;
}

TView* NextSibling(const TView* view) {
    const TView* super = view->GetSuperView();
    const SInt32 at = IndexInSuperView(view);
    return super && at >= 0 && at + 1 < super->CountSubViews() ? super->GetSubView(at + 1) : nullptr;
}

TView* PreviousSibling(const TView* view) {
    const TView* super = view->GetSuperView();
    const SInt32 at = IndexInSuperView(view);
    return super && at > 0 ? super->GetSubView(at - 1) : nullptr;
}

// Always the last subview, downwards; the view itself when it has none.
TView* DeepestLastDescendant(TView* view) {
    while (view && view->CountSubViews() > 0) view = view->GetSubView(view->CountSubViews() - 1);
    return view;
}

SInt32 CountViews(const TView* view) {
    SInt32 count = 1;
    for (SInt32 i = 0; i < view->CountSubViews(); ++i) count += CountViews(view->GetSubView(i));
    return count;
}

void SelectInteraction(TView* view, bool select) {
    TBehavior* interaction = gFindInterActionHook ? gFindInterActionHook(view) : nullptr;
    if (interaction && interaction->IsOwnerSelected() != select) interaction->SelectOwner(select);
}

void RedrawHiliting(TView* view) {
    TBehavior* interaction = gFindInterActionHook ? gFindInterActionHook(view) : nullptr;
    if (interaction && interaction->IsEnabled()) view->ForceRedraw();
}

// A view and its descendants, depth first; a scroller's scroll bars are passed over, but not
// what they hold.
void AddViewToSelectionList(TView* view, CVBCManager& manager) {
    if (!IsScrollerScrollBar(view)) manager.AddViewToSelection(view);
    for (SInt32 i = 0; i < view->CountSubViews(); ++i) AddViewToSelectionList(view->GetSubView(i), manager);
}

// The views that go into a copy container for the time of a write, and the subview order of the
// superviews they are lent by. They go in together (MoveIn), each superview giving up its lent
// views in one pass, and going back restores each superview's order exactly, again in one pass a
// superview: one at a time, thousands of siblings would each move up the ones behind them.
class CLentSubViews {
public:
    explicit CLentSubViews(TView& container) : fContainer(container) {}
    CLentSubViews(const CLentSubViews&) = delete;
    CLentSubViews& operator=(const CLentSubViews&) = delete;
    ~CLentSubViews() { Restore(); }

    // The view goes into the container after those added before it; one that has a superview is
    // lent by it, and goes back.
    void Add(TView* view) {
        if (TView* superView = view->GetSuperView()) {
            if (fNoted.insert(superView).second) {
                std::vector<TView*> order;
                for (SInt32 i = 0; i < superView->CountSubViews(); ++i) order.push_back(superView->GetSubView(i));
                fOrders.emplace_back(superView, std::move(order));
            }
            fLentInOrder.push_back(view);
        }
        fAdded.insert(view);
        fComing.push_back(view);
    }
    // Whether the view was added: it is in the container, or is to be.
    bool IsAdded(const TView* view) const { return fAdded.count(view) != 0; }
    // Whether the view goes into the container, itself or with a view around it.
    bool Travels(const TView* view) const {
        for (; view; view = view->GetSuperView())
            if (IsAdded(view)) return true;
        return false;
    }
    // The views to move in, in order.
    const std::vector<TView*>& Coming() const { return fComing; }
    // The tree stands as it is until MoveIn: its siblings are gathered once for every scroller.
    CSiblingBars& Bars() { return fBars; }

    void MoveIn() {
        std::map<TView*, std::vector<TView*>> bySuperView;
        for (TView* view : fComing)
            if (TView* superView = view->GetSuperView()) bySuperView[superView].push_back(view);
        for (auto& [superView, views] : bySuperView) superView->RemoveSubViews(views);
        for (TView* view : fComing) fContainer.AddSubView(view);
        fComing.clear();
    }

    void Restore() {
        try {
            fContainer.RemoveSubViews(fLentInOrder);
            for (auto& [superView, order] : fOrders) {
                std::vector<std::pair<SInt32, TView*>> placed;
                for (size_t at = 0; at < order.size(); ++at)
                    if (!order[at]->GetSuperView()) placed.emplace_back(SInt32(at), order[at]);
                superView->InsertSubViews(placed);
            }
        } catch (...) {
            // Short of memory for a pass: one view at a time, which needs none, puts back the
            // views not back yet.
            RestoreOneAtATime();
        }
        fOrders.clear();
        fNoted.clear();
        fAdded.clear();
        fLentInOrder.clear();
        fComing.clear();
    }

private:
    void RestoreOneAtATime() {
        for (auto view = fLentInOrder.rbegin(); view != fLentInOrder.rend(); ++view)
            if ((*view)->GetSuperView() == &fContainer) fContainer.RemoveSubView(*view);
        // In each superview's order, so that every view before a lent one is in place when it
        // goes back; the views that stayed are not touched.
        for (auto& [superView, order] : fOrders)
            for (size_t at = 0; at < order.size(); ++at) {
                TView* view = order[at];
                if (view->GetSuperView()) continue;
                try {
                    superView->InsertSubView(view, SInt32(at));
                } catch (...) {
                    // The list had room for every one of them a moment ago; should it fail the
                    // view is deleted rather than left without an owner.
                    delete view;
                }
            }
    }

    TView& fContainer;
    CSiblingBars fBars;
    std::vector<TView*> fComing;  // in order, until they are moved in
    std::vector<std::pair<TView*, std::vector<TView*>>> fOrders;
    std::unordered_set<const TView*> fNoted;  // the superviews of fOrders
    std::unordered_set<const TView*> fAdded;
    std::vector<TView*> fLentInOrder;  // those of fAdded that came from a superview, in order
};

// Which superviews lend subviews while the selection is written; set by SaveSelectedViews.
CLentSubViews* gLentSubViews = nullptr;

}  // namespace

// ---- The selection ---------------------------------------------------------------------------

void CVBCManager::CreateSelectionList() {
    fSelectionList = std::make_unique<TemplateList_AC<TView>>();
    fSelectedViews.clear();
}

void CVBCManager::AddViewToSelection(TView* view) {
    if (!view) return;
    if (!fSelectionList) CreateSelectionList();
    if (fSelectedViews.insert(view).second) fSelectionList->InsertLast(view);
    if (fSelectionList->GetSize() == 1) SetSpecialView(view);
    if (view != fProtoView) SelectInteraction(view, true);
}

void CVBCManager::RemoveViewFromSelection(TView* view) {
    if (!view) return;
    if (fSelectionList && fSelectedViews.erase(view) != 0) fSelectionList->Delete(view);
    if (view != fProtoView) SelectInteraction(view, false);
    if (view == fSpecialView) SetSpecialView(fSelectionList ? fSelectionList->First() : nullptr);
}

void CVBCManager::RemoveViewsFromSelection(const std::vector<TView*>& views) {
    std::unordered_set<const TView*> leaving;
    bool specialLeaves = false;
    for (TView* view : views) {
        if (!view) continue;
        if (fSelectedViews.erase(view) != 0) leaving.insert(view);
        if (view != fProtoView) SelectInteraction(view, false);
        specialLeaves |= view == fSpecialView;
    }
    if (fSelectionList && !leaving.empty()) {
        std::vector<TView*> kept;
        for (ArrayIndex_AC i = 1; i <= fSelectionList->GetSize(); ++i)
            if (TView* view = fSelectionList->At(i); leaving.count(view) == 0) kept.push_back(view);
        fSelectionList->RemoveAll();
        for (TView* view : kept) fSelectionList->InsertLast(view);
    }
    if (specialLeaves) SetSpecialView(fSelectionList ? fSelectionList->First() : nullptr);
}

void CVBCManager::ClearSelections() {
    if (fSelectionList) {
        for (ArrayIndex_AC i = 1; i <= fSelectionList->GetSize(); ++i)
            if (TView* view = fSelectionList->At(i); view != fProtoView) SelectInteraction(view, false);
        fSelectionList->RemoveAll();
    }
    fSelectedViews.clear();
    // The measure window shows no view once none is special.
    const bool hadSpecial = fSpecialView != nullptr;
    fSpecialView = nullptr;
    if (hadSpecial && gMeasureWindow && gMeasureViewHook) gMeasureViewHook(nullptr);
}

bool CVBCManager::IsViewSelected(const TView* view) const { return view && fSelectedViews.count(view) != 0; }

SInt32 CVBCManager::CountSelectedViews(bool rootCounts) const {
    if (!fSelectionList) return 0;
    SInt32 count = fSelectionList->GetSize();
    if (!rootCounts && IsViewSelected(fProtoView)) --count;
    return count;
}

bool CVBCManager::AnyViewsSelected(bool rootCounts) const {
    if (!fSelectionList || fSelectionList->GetSize() == 0) return false;
    return rootCounts || CountSelectedViews(false) > 0;
}

TView* CVBCManager::FirstFromSelectionList(bool rootAllowed) const {
    if (!fSelectionList) return nullptr;
    TView* first = fSelectionList->First();
    if (!rootAllowed && first && first == fProtoView) return fSelectionList->At(2);
    return first;
}

TView* CVBCManager::LastFromSelectionList(bool rootAllowed) const {
    if (!fSelectionList) return nullptr;
    TView* last = fSelectionList->Last();
    if (!rootAllowed && last && last == fProtoView) return fSelectionList->At(fSelectionList->GetSize() - 1);
    return last;
}

TView* CVBCManager::SuperestSelectedView(const TView* view) const {
    TView* superest = nullptr;
    for (TView* up = view ? view->GetSuperView() : nullptr; up && up != fProtoView; up = up->GetSuperView())
        if (IsViewSelected(up)) superest = up;
    return superest;
}

void CVBCManager::SetSpecialView(TView* view) {
    if (view == fSpecialView) return;
    TView* former = fSpecialView;
    fSpecialView = view;
    if (gMeasureWindow && gMeasureViewHook) gMeasureViewHook(view);
    if (GetWindowOfKind(kWorksheetWindowKind)) {
        if (former) RedrawHiliting(former);
        if (view) RedrawHiliting(view);
    }
}

void CVBCManager::SelectAllViews() {
    ClearSelections();
    if (!fProtoView) return;
    if (fProtoWindow) AddViewToSelection(fProtoView);
    for (SInt32 i = 0; i < fProtoView->CountSubViews(); ++i) AddViewToSelectionList(fProtoView->GetSubView(i), *this);
}

void CVBCManager::SelectNextView(bool previous) {
    TView* const root = fProtoView;
    if (!root) return;
    TView* const start = fProtoWindow ? root : FirstSubView(root);
    TView* const from = fSpecialView;
    ClearSelections();

    if (!from) {
        if (previous && start) {
            AddViewToSelection(start);
            SelectNextView(true);
            return;
        }
        if (start) AddViewToSelection(start);
        return;
    }

    auto step = [&](TView* s) -> TView* {
        if (!previous) {
            if (s == root) return root->CountSubViews() > 0 ? FirstSubView(root) : root;
            if (TView* first = FirstSubView(s)) return first;
            for (TView* up = s; up && up != root; up = up->GetSuperView())
                if (TView* next = NextSibling(up)) return next;
            return start;
        }
        TView* target = nullptr;
        if (s == root)
            target = DeepestLastDescendant(root);
        else if (TView* before = PreviousSibling(s))
            target = DeepestLastDescendant(before);
        else
            target = s->GetSuperView();
        if (target == root && !fProtoWindow && root->CountSubViews() > 0) target = DeepestLastDescendant(root);
        return target;
    };

    // Scroll bars of scrollers are stepped over; a tree of nothing else must still end.
    TView* target = step(from);
    for (SInt32 guard = CountViews(root); target && IsScrollerScrollBar(target) && target != from && guard > 0; --guard)
        target = step(target);
    if (!target) return;
    AddViewToSelection(target);
    if (target == from) SysBeep(10);
}

// ---- Identifiers -----------------------------------------------------------------------------

bool CVBCManager::IsIdentifierInTree(IdentifierType identifier) const {
    return fProtoView && fProtoView->SearchSubView(identifier) != nullptr;
}

bool CVBCManager::Uniqify(IdentifierType& identifier, SInt16 position, SInt16 width,
                          const std::function<bool(IdentifierType)>& inUse) {
    // The digits take the characters from `position` (1-based) to the fourth; `width` of them
    // give the numbers from 10^(width - 1) on (1 on for one digit).
    const SInt16 replaced = SInt16(5 - position);
    const UInt32 keepMask = replaced >= 4 ? 0 : ~UInt32(0) << (8 * replaced);
    SInt32 low = 1;
    for (SInt16 i = 1; i < width; ++i) low *= 10;
    const SInt32 high = low * 10 - 1;
    for (SInt32 n = low; n <= high; ++n) {
        UInt32 digits = 0;
        SInt32 rest = n;
        for (SInt16 i = 0; i < width; ++i, rest /= 10) digits |= UInt32('0' + rest % 10) << (8 * i);
        const IdentifierType candidate = IdentifierType((UInt32(identifier) & keepMask) | digits);
        if (!inUse(candidate)) {
            identifier = candidate;
            return true;
        }
    }
    return false;
}

void CVBCManager::CreateUniqueIDType(IdentifierType& identifier) const {
    CreateUniqueIDType(identifier, [this](IdentifierType id) { return IsIdentifierInTree(id); });
}

void CVBCManager::CreateUniqueIDType(IdentifierType& identifier, const std::function<bool(IdentifierType)>& inUse) {
    if (!inUse(identifier)) return;
    const IdentifierType zero = IdentifierType((UInt32(identifier) & 0xFFFFFF00u) | '0');
    if (!inUse(zero)) {
        identifier = zero;
        return;
    }
    for (SInt16 width = 1; width <= 4; ++width)
        if (Uniqify(identifier, SInt16(5 - width), width, inUse)) return;
    ThrowException_AC(kNoUniqueIDErr, "every identifier of that form is in use in the view resource");
}

// ---- Copying the selection -------------------------------------------------------------------

namespace {

// The copies' container as big as its views need and in the form of the resource they come from:
// pasted as a view resource of its own, it is the resource's root, which would otherwise clip
// them all away and tell the resource's form by its own. Its views keep their frames.
void FitToSubViews(TView& container, UInt16 version) {
    container.SetViewVersion(version);
    CLongPoint_AC extent;
    for (SInt32 i = 0; i < container.CountSubViews(); ++i) {
        const TView* view = container.GetSubView(i);
        const CLongPoint_AC corner = view->GetLocation() + view->GetSize();
        extent = CLongPoint_AC(std::max(extent.h, corner.h), std::max(extent.v, corner.v));
    }
    ResizeWithoutSubViews(container, extent, false);
}

// A scroller's names as they were before the copy's write gave it others.
struct FormerNames {
    TScroller* scroller;
    IdentifierType vertical, horizontal;
};

// Each scroller going into the copy names only bars that go with it: the bar it names when that
// goes too, else the one beside it (tied, named, or a file's bar that no scroller names) when
// that goes, else none; pasted, it would name a bar its View does not hold, or another
// scroller's, and the copies of its bars would be nobody's. A bar beside goes with the first
// scroller that finds it. Notes the names to put back after the write, and the bars a paste will
// find tied to a scroller, which take no item.
void NameTravellingBars(CLentSubViews& lent, std::vector<FormerNames>& former, std::unordered_set<const TView*>& tied) {
    std::vector<TScroller*> scrollers;
    auto note = [&](TView* view) {
        if (auto* scroller = dynamic_cast<TScroller*>(view)) scrollers.push_back(scroller);
    };
    for (TView* view : lent.Coming()) {
        note(view);
        ForEachViewBelow(view, note);
    }
    // The identifiers of the bars going, gathered only for a scroller that names a bar elsewhere.
    std::optional<std::unordered_set<IdentifierType>> barNames;
    auto going = [&](IdentifierType id) {
        if (!barNames) {
            barNames.emplace();
            auto noteBar = [&](TView* view) {
                if (dynamic_cast<TScrollerScrollBar*>(view)) barNames->insert(view->GetIdentifier());
            };
            for (TView* view : lent.Coming()) {
                noteBar(view);
                ForEachViewBelow(view, noteBar);
            }
        }
        return barNames->count(id) != 0;
    };
    std::unordered_set<const TView*> carried;
    for (TScroller* scroller : scrollers) {
        const std::array<TScrollerScrollBar*, 2> beside = ScrollBarsOf(*scroller, nullptr, &lent.Bars());
        IdentifierType ids[] = {scroller->GetVertScrollBarID(), scroller->GetHorzScrollBarID()};
        for (SInt16 index : {kVSB, kHSB}) {
            const TScrollerScrollBar* bar = beside[index];
            const bool namedBeside = bar && bar->GetIdentifier() == ids[index] && lent.Travels(bar);
            if (ids[index] != kNoIdentifier && (namedBeside || going(ids[index]))) continue;
            ids[index] = kNoIdentifier;
            if (TScrollerScrollBar* bar = beside[index]; bar && lent.Travels(bar) && carried.insert(bar).second)
                ids[index] = bar->GetIdentifier();
        }
        if (ids[kVSB] == scroller->GetVertScrollBarID() && ids[kHSB] == scroller->GetHorzScrollBarID()) continue;
        former.push_back({scroller, scroller->GetVertScrollBarID(), scroller->GetHorzScrollBarID()});
        scroller->SetScrollBarIDs(ids[kVSB], ids[kHSB]);
    }
    auto noteTied = [&](TScroller&, SInt16, TScrollerScrollBar& bar) { tied.insert(&bar); };
    // The tops and what they carry stand side by side in the copy, the others as they stand now.
    bool amongTops = false;
    std::unordered_set<TView*> superViews;
    for (TScroller* scroller : scrollers) {
        if (lent.IsAdded(scroller))
            amongTops = true;
        else if (TView* superView = scroller->GetSuperView(); superViews.insert(superView).second)
            lent.Bars().TieNamed(superView, noteTied);
    }
    if (amongTops) TieNamedScrollBars(lent.Coming(), noteTied);
}

}  // namespace

Handle NewViewRsrc(ResID id, std::unique_ptr<CHandleStream_AC>& stream, const CVBCManager& manager) {
    ThrowIfNULL_AC(gProtoViewServer, memFullErr);
    OwnedHandle h(NewHandle(1024));
    ThrowIfMemError_AC();
    {
        CEditorModeScope editorMode(*gProtoViewServer, true);
        stream = gProtoViewServer->DoMakeViewStream(id, h.get());
    }
    ThrowIfNULL_AC(stream.get(), memFullErr);
    const SInt16 version = manager.GetRsrcType() == kViewResourceType ? kViewResourceVersion : 0;
    WriteStreamData_AC(version, *stream);
    return h.release();
}

void CloneExtraInfo(const TView* source, const TView* copy) {
    if (!source || !copy || !gObjectDictionary) return;
    if (const CExtraInfo* info = gObjectDictionary->GetInfoForOwner(source)) {
        gObjectDictionary->MakeNewExtraInfo(copy, info->GetClassName(), true);
        Handle data = info->GetData();
        if (data) {
            Handle duplicate = data;
            ThrowIfError_AC(HandToHand(&duplicate));
            gObjectDictionary->SetOwnerExtraData(copy, duplicate);
        }
    }
    const SInt32 pairs = std::min(source->CountSubViews(), copy->CountSubViews());
    for (SInt32 i = 0; i < pairs; ++i) CloneExtraInfo(source->GetSubView(i), copy->GetSubView(i));
}

void Drive_WriteRes(TView*, Handle, CVBCManager*, CStream_AC*) {}

void CVBCManager::SeedRsrcHdlWWindow(Handle, CHandleStream_AC& stream) {
    if (!fProtoWindow || !fProtoView) return;
    TWindow* window = fProtoWindow;
    const bool shown = window->IsShown();
    const bool enabled = window->IsEnabled();
    CRestoreOnExit restore([window, shown, enabled] {
        window->SetShown(shown);
        window->SetEnable(enabled);
    });
    window->SetShown(fProtoView->GetSavedWindowShown());
    window->SetEnable(fProtoView->GetSavedWindowEnabled());
    if (fRsrcType == kViewResourceType) stream.WriteStreamObject(window, true);
}

std::unique_ptr<TView> CVBCManager::MakeRootView(TView* view, CHandleStream_AC& stream) {
    if (fProtoWindow && view && view == fProtoView && IsViewSelected(view) && gProtoViewServer) {
        // Read back the window just written, in a context of its own: the window's objects were
        // numbered from the shared adorners on, and the container written next must refer to
        // nothing of this read either. The read takes what was written and no more: the room the
        // stream grew into after it holds bytes nobody wrote.
        stream.SetSize(stream.GetPosition());
        stream.SetPosition(0);
        (void)ReadStreamValue_AC<SInt16>(stream);
        stream.SetContext(NewViewStreamContext());
        std::unique_ptr<TView> window(gProtoViewServer->ReadViewsFrom(stream, nullptr, CLongPoint_AC()));
        stream.SetContext(NewViewStreamContext());
        stream.SetPosition(0);
        (void)ReadStreamValue_AC<SInt16>(stream);
        if (window) return window;
    }
    auto container = std::make_unique<TView>(CLongPoint_AC(0, 0), CLongPoint_AC(0, 0), sizeVariable, sizeVariable);
    container->SetIdentifier(kCopyContainerID);
    container->HandlePostCreate(nullptr);
    return container;
}

void CVBCManager::SaveThreeOhViews(TView* view, TView* container, TemplateList_AC<TView>& doneList) {
    if (!view || !container) return;
    TView* top = SuperestSelectedView(view);
    if (!top) top = view;
    // Done when it went into the container, or with a view that did: the done list holds
    // those, and is not searched once a view. While the selection is written the views go in
    // together once all are known (SaveSelectedViews), each counting as in from the start.
    auto isIn = [&](const TView* v) {
        return v->GetSuperView() == container || (gLentSubViews && gLentSubViews->IsAdded(v));
    };
    const TView* holder = top->GetSuperView();
    if (isIn(top) || (holder && isIn(holder))) return;
    // The view itself goes into the container for the time of the write, which streams it
    // exactly as a copy would stream; SaveSelectedViews puts it back where it was.
    // A scroller's bars beside it go along, selected or not: a scroller pasted without them
    // would name bars its View does not hold, or another scroller's.
    std::vector<TView*> bars;
    for (TView* bar : ScrollBarsBeside(top, nullptr, gLentSubViews ? &gLentSubViews->Bars() : nullptr))
        if (holder && bar->GetSuperView() == holder && !isIn(bar)) bars.push_back(bar);
    auto lend = [&](TView* v) {
        if (gLentSubViews) {
            gLentSubViews->Add(v);
        } else {
            if (TView* super = v->GetSuperView()) super->RemoveSubView(v);
            container->AddSubView(v);
        }
    };
    lend(top);
    for (TView* bar : bars) lend(bar);
    doneList.InsertLast(top);
    for (SInt32 i = 0; i < top->CountSubViews(); ++i) doneList.InsertLast(top->GetSubView(i));
    for (TView* bar : bars) doneList.InsertLast(bar);
}

void CVBCManager::SaveSelectedViews(Handle h, CHandleStream_AC& stream, TemplateList_AC<TView>& doneList,
                                    std::unordered_set<const TView*>* scrollBars) {
    ThrowIfNULL_AC(gProtoViewServer, memFullErr);
    CEditorModeScope editorMode(*gProtoViewServer, true);
    if (fProtoView && IsViewSelected(fProtoView)) SeedRsrcHdlWWindow(h, stream);
    if (fRsrcType != kViewResourceType || !fProtoView || !fSelectionList) return;

    std::unique_ptr<TView> container = MakeRootView(fProtoView, stream);
    // The resource's form, told by its root before any of the views are lent to the container.
    const TView* root = fProtoWindow;
    if (!root && fProtoView->CountSubViews() > 0) root = fProtoView->GetSubView(0);
    const UInt16 rootVersion = root ? root->GetViewVersion() : container->GetViewVersion();
    {
        // Declared after the container: the lent views go home before it is deleted.
        CLentSubViews lent(*container);
        gLentSubViews = &lent;
        CRestoreOnExit forget([] { gLentSubViews = nullptr; });
        const std::vector<TView*> selected = [&] {
            std::vector<TView*> views;
            for (ArrayIndex_AC i = 1; i <= fSelectionList->GetSize(); ++i) views.push_back(fSelectionList->At(i));
            return views;
        }();
        // Where the views stand is noted before any moves, so that the tops' subviews that are
        // selected themselves still find their ancestors.
        std::vector<TView*> tops;
        for (TView* view : selected) {
            if (view == fProtoView) continue;
            TView* top = SuperestSelectedView(view);
            tops.push_back(top ? top : view);
        }
        for (TView* top : tops) SaveThreeOhViews(top, container.get(), doneList);
        std::unordered_set<const TView*> tied;
        std::vector<FormerNames> former;
        CScopeExit_AC putBackNames([&former] {
            for (const FormerNames& each : former) each.scroller->SetScrollBarIDs(each.vertical, each.horizontal);
        });
        NameTravellingBars(lent, former, tied);
        lent.MoveIn();
        if (container->GetIdentifier() == kCopyContainerID) FitToSubViews(*container, rootVersion);
        stream.WriteStreamObject(container.get(), true);
        if (scrollBars) *scrollBars = std::move(tied);
    }
}
