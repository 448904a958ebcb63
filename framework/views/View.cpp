#include "framework/views/View.h"

#include <algorithm>

#include "framework/foundation/Exceptions_AC.h"
#include "framework/views/AdornerList.h"
#include "framework/views/DrawingEnvironment.h"

TView::TView() = default;

TView::TView(const CLongPoint_AC& location, const CLongPoint_AC& size, SizeDeterminer hDeterminer,
             SizeDeterminer vDeterminer)
    : fLocation(location), fSize(size), fVerticalDeterminer(vDeterminer), fHorizontalDeterminer(hDeterminer) {
}

TView::~TView() {
    fSubViews.clear();
    RemoveAllAdorners();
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
    if (view->fSuperView || IsAncestorOrSelf(view))
        ThrowException_AC(paramErr, "view is already in a hierarchy");
    fSubViews.emplace_back(view);
    view->fSuperView = this;
}

TView* TView::RemoveSubView(TView* view) {
    auto it =
        std::find_if(fSubViews.begin(), fSubViews.end(), [view](const auto& v) { return v.get() == view; });
    if (it == fSubViews.end()) return nullptr;
    it->release();
    fSubViews.erase(it);
    view->fSuperView = nullptr;
    return view;
}

void TView::SetDrawingEnvironment(TDrawingEnvironment* environment) {
    fDrawingEnvironment = CRefPtr_AC<TDrawingEnvironment>(environment);
}

void TView::SetAdornerList(TAdornerList* adornerList) {
    fAdornerList = CRefPtr_AC<TAdornerList>(adornerList);
}

bool TView::AddAdorner(TAdorner* adorner, SInt8 priority) {
    if (!fAdornerList) fAdornerList = CRefPtr_AC<TAdornerList>(new TAdornerList);
    return fAdornerList->AddAdorner(adorner, priority);
}

void TView::RemoveAllAdorners() {
    if (!fAdornerList) return;
    if (fAdornerList->GetRefCount() > 1)
        fAdornerList = CRefPtr_AC<TAdornerList>();  // the other views keep theirs
    else
        fAdornerList->RemoveAll();
}

void TView::SetTemplateUnknownData(Handle data) {
    if (fTemplateUnknownData && fTemplateUnknownData != data) DisposeHandle(fTemplateUnknownData);
    fTemplateUnknownData = data;
}

void TView::HandlePostCreate(TDocument* document) {
    DoPostCreate(document);
    // By index: a view may add views beside it while it finishes (a scroller its scroll bars).
    for (size_t i = 0; i < fSubViews.size(); ++i) fSubViews[i]->HandlePostCreate(document);
}
