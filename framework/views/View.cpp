#include "framework/views/View.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>

#include "framework/foundation/EitherEnd.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/views/Adorner.h"
#include "framework/views/Drag.h"
#include "framework/views/DragTracker.h"
#include "framework/views/AdornerList.h"
#include "framework/views/DrawingEnvironment.h"
#include "framework/windows/Window.h"

TView::TView() = default;

TView::TView(const CLongPoint_AC& location, const CLongPoint_AC& size, SizeDeterminer hDeterminer,
             SizeDeterminer vDeterminer)
    : fLocation(location), fSize(size), fVerticalDeterminer(vDeterminer), fHorizontalDeterminer(hDeterminer) {}

TView::~TView() {
    ++gViewTreeEdits;
    fSubViews.clear();
    // Not told: an adorner has nothing to undo on a view that is going away.
    fAdornerList = CRefPtr_AC<TAdornerList>();
    if (fTemplateUnknownData) DisposeHandle(fTemplateUnknownData);
}

void TView::SetSizeDeterminers(SizeDeterminer horizontal, SizeDeterminer vertical) {
    fHorizontalDeterminer = horizontal;
    fVerticalDeterminer = vertical;
}

bool TView::IsAncestorOrSelf(const TView* view) const {
    for (const TView* v = this; v; v = v->fSuperView)
        if (v == view) return true;
    return false;
}

void TView::AddSubView(TView* view) {
    ThrowIfNULL_AC(view, paramErr);
    if (view->fSuperView || IsAncestorOrSelf(view)) ThrowException_AC(paramErr, "view is already in a hierarchy");
    fSubViews.emplace_back(view);
    view->fSuperView = this;
    ++gViewTreeEdits;
}

void TView::InsertSubView(TView* view, SInt32 index) {
    AddSubView(view);
    const size_t to = size_t(std::clamp<SInt32>(index, 0, CountSubViews() - 1));
    std::rotate(fSubViews.begin() + std::ptrdiff_t(to), fSubViews.end() - 1, fSubViews.end());
    ++gViewTreeEdits;
}

TView* TView::RemoveSubView(TView* view) {
    if (!view || view->fSuperView != this) return nullptr;
    // Views mostly leave at one end, the last first (an undone paste) or the first first.
    const size_t at = FindFromEitherEnd(fSubViews, [view](const auto& subView) { return subView.get() == view; });
    if (at == fSubViews.size()) return nullptr;
    auto it = fSubViews.begin() + std::ptrdiff_t(at);
    // A window remembers its target by address: the view must not stay it once it has left (a
    // view is only ever freed after leaving, or with its window).
    if (TWindow* window = GetWindow()) window->ForgetSubtree(view);
    it->release();
    fSubViews.erase(it);
    view->fSuperView = nullptr;
    ++gViewTreeEdits;
    return view;
}

std::vector<TView*> TView::RemoveSubViews(const std::vector<TView*>& views) {
    std::unordered_set<const TView*> leaving;
    for (TView* view : views)
        if (view && view->fSuperView == this) leaving.insert(view);
    std::vector<TView*> removed;
    removed.reserve(leaving.size());
    if (leaving.empty()) return removed;
    TWindow* window = GetWindow();
    auto kept = fSubViews.begin();
    for (auto& subView : fSubViews) {
        if (!leaving.count(subView.get())) {
            if (&*kept != &subView) *kept = std::move(subView);
            ++kept;
            continue;
        }
        // As RemoveSubView: the window forgets a target inside the view while it is still there.
        if (window) window->ForgetSubtree(subView.get());
        subView->fSuperView = nullptr;
        removed.push_back(subView.release());
    }
    fSubViews.erase(kept, fSubViews.end());
    ++gViewTreeEdits;
    return removed;
}

std::vector<TView*> TView::RemoveAllSubViews() {
    std::vector<TView*> removed;
    removed.reserve(fSubViews.size());
    TWindow* window = GetWindow();
    for (auto& subView : fSubViews) {
        if (window) window->ForgetSubtree(subView.get());
        subView->fSuperView = nullptr;
        removed.push_back(subView.release());
    }
    fSubViews.clear();
    ++gViewTreeEdits;
    return removed;
}

void TView::InsertSubViews(const std::vector<std::pair<SInt32, TView*>>& placed) {
    std::unordered_set<const TView*> coming;
    for (size_t i = 0; i < placed.size(); ++i) {
        const auto& [at, view] = placed[i];
        ThrowIfNULL_AC(view, paramErr);
        if (view->fSuperView || IsAncestorOrSelf(view) || !coming.insert(view).second)
            ThrowException_AC(paramErr, "view is already in a hierarchy");
        if (i > 0 && at <= placed[i - 1].first) ThrowException_AC(paramErr, "the places do not ascend");
    }
    std::vector<std::unique_ptr<TView>> merged;
    merged.reserve(fSubViews.size() + placed.size());
    auto stayed = fSubViews.begin();
    for (const auto& [at, view] : placed) {
        // A place past the end is the end, as for InsertSubView.
        while (SInt32(merged.size()) < at && stayed != fSubViews.end()) merged.push_back(std::move(*stayed++));
        merged.emplace_back(view);
        view->fSuperView = this;
    }
    while (stayed != fSubViews.end()) merged.push_back(std::move(*stayed++));
    fSubViews = std::move(merged);
    ++gViewTreeEdits;
}

void TView::SetDrawingEnvironment(TDrawingEnvironment* environment) {
    fDrawingEnvironment = CRefPtr_AC<TDrawingEnvironment>(environment);
}

void TView::SetAdornerList(TAdornerList* adornerList) { fAdornerList = CRefPtr_AC<TAdornerList>(adornerList); }

bool TView::AddAdorner(TAdorner* adorner, SInt8 priority) {
    if (!fAdornerList) fAdornerList = CRefPtr_AC<TAdornerList>(new TAdornerList);
    if (!fAdornerList->AddAdorner(adorner, priority)) return false;
    adorner->AddedToView(this);
    return true;
}

bool TView::RemoveAdorner(TAdorner* adorner) {
    if (!fAdornerList || !adorner) return false;
    const auto& entries = fAdornerList->Entries();
    if (std::none_of(entries.begin(), entries.end(),
                     [adorner](const AdornerElement& e) { return e.fAdorner == adorner; }))
        return false;
    // Told while the list still holds it: the list may destroy it when it lets go.
    adorner->RemovedFromView(this);
    return fAdornerList->RemoveAdorner(adorner);
}

void TView::RemoveAllAdorners() {
    if (!fAdornerList) return;
    // A copy: an adorner may change the view's adorners while it is told.
    std::vector<AdornerElement> entries = fAdornerList->Entries();
    for (const AdornerElement& e : entries) e.fAdorner->RemovedFromView(this);
    if (fAdornerList->GetRefCount() > 1)
        fAdornerList = CRefPtr_AC<TAdornerList>();  // the other views keep theirs
    else
        fAdornerList->RemoveAll();
}

void TView::SetTemplateUnknownData(Handle data) {
    if (fTemplateUnknownData && fTemplateUnknownData != data) DisposeHandle(fTemplateUnknownData);
    fTemplateUnknownData = data;
}

TTracker* TView::DoMakeDragTracker(CommandNumber itsCommandNumber, const CLongPoint_AC& mouse, const TToolboxEvent*) {
    if (!IsDraggable()) return nullptr;
    return new TDragTracker(itsCommandNumber, this, mouse);
}

bool TView::WillAcceptDrop(CDragItemIterator& items) { return IsDroppable() && items.CountItems() > 0; }

void TView::BeInDocument(TDocument* document) {
    fDocument = document;
    // By index: a view may add views beside it when it joins a document.
    for (size_t i = 0; i < fSubViews.size(); ++i) fSubViews[i]->BeInDocument(document);
}

void TView::HandlePostCreate(TDocument* document) {
    DoPostCreate(document);
    // By index: a view may add views beside it while it finishes (a scroller its scroll bars).
    for (size_t i = 0; i < fSubViews.size(); ++i) fSubViews[i]->HandlePostCreate(document);
}
