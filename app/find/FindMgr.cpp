/*
 * Searches the already-read tree of one view resource and appends an SFindResults record to an
 * array it does not own. Each Find method tests the resource's window first, then ForEachView
 * visits every subview of the tree, and a per-view helper tests each one. Every record carries the
 * manager's resource ID, name and type along with the view's identifier and class name. Behavior,
 * adorner and drawing-environment matches go through AddBedornerToArray, which adds a view record
 * and then fills in the last element's extra fields.
 */
#include "app/find/FindMgr.h"

#include <vector>

#include "app/manager/ProtoView.h"
#include "app/widgets/UserWarnings.h"
#include "app/manager/VBCManager.h"
#include "app/manager/ViewUtilities.h"
#include "framework/foundation/TextUtils_AC.h"
#include "framework/toolbox/MacErrors.h"
#include "framework/views/AdornerList.h"
#include "framework/views/Adorner.h"
#include "framework/views/Behavior.h"
#include "framework/views/Button.h"
#include "framework/views/CheckBox.h"
#include "framework/views/Cluster.h"
#include "framework/views/Control.h"
#include "framework/views/DrawingEnvironment.h"
#include "framework/views/GridView.h"
#include "framework/views/Icon.h"
#include "framework/views/Pattern.h"
#include "framework/views/Picture.h"
#include "framework/views/Popup.h"
#include "framework/views/Radio.h"
#include "framework/views/StaticText.h"
#include "framework/views/TEView.h"
#include "framework/windows/Window.h"
#include "streams/ObjectDictionary.h"
#include "streams/ProtoViewServer.h"

namespace {

// What ReferencedID returns when the view holds no reference of the kind.
constexpr SInt16 kNoReference = -1;

// The class name the object was read under, so that a user class read as a framework class is
// found under its own name.
CStr255_AC RecordedClassName(const MStreamable_AC* object) {
    CStr255_AC name;
    // Without a dictionary or an object, the name stays as constructed.
    if (gObjectDictionary && object) gObjectDictionary->GetOwnerClassName(object, name, false);
    return name;
}

// Equal only when CPascalStrCompare orders the two names as the same.
bool SameName(const CStr255_AC& a, const CStr255_AC& b) { return CPascalStrCompare(a, b) == 0; }

template <class T>
const T* As(const TView* view) {
    // Null when the view is not a T or a class derived from it.
    return dynamic_cast<const T*>(view);
}

}  // namespace

// Neither pointer is owned; both must outlive the finder.
CFindMgr::CFindMgr(CVBCManager* manager, CFindResultsArray* results) : fManager(manager), fResults(results) {}

template <class Visit>
void CFindMgr::ForEachView(Visit visit) {
    // Visits only a tree that is already read; it never reads one itself.
    TProtoView* proto = fManager ? fManager->GetProtoViewIfRead() : nullptr;
    if (!proto) return;
    // Depth first without recursion: a tree is as deep as its file makes it.
    std::vector<TView*> pending;
    // Children are pushed last to first, so the first child pops first: with children A, B and C,
    // all of A's subtree is visited before B. The root itself is not visited.
    for (SInt32 i = proto->CountSubViews(); i-- > 0;) pending.push_back(proto->GetSubView(i));
    while (!pending.empty()) {
        TView* view = pending.back();
        pending.pop_back();
        visit(view);
        for (SInt32 i = view->CountSubViews(); i-- > 0;) pending.push_back(view->GetSubView(i));
    }
}

// ---- By class name ----------------------------------------------------------------------------

void CFindMgr::FindObjectsWithClassName(const CStr255_AC& className, UInt16 findSet) {
    // The window is tested for each kind in findSet before its subviews, so its records come
    // first.
    if (TWindow* window = fManager ? fManager->GetProtoWindow() : nullptr) {
        if ((findSet & kFindViews) && SameName(RecordedClassName(window), className)) AddViewToArray(window);
        if (findSet & kFindDrawingEnvs) SearchDrawingEnvs(window, className);
        if (findSet & kFindBehaviors) SearchBehaviors(window, className);
        if (findSet & kFindAdorners) SearchAdorners(window, className);
    }
    ForEachView([&](TView* view) { SearchOneView(view, className, findSet); });
}

void CFindMgr::SearchOneView(TView* view, const CStr255_AC& className, UInt16 findSet) {
    // The bits are tested independently, so one view can yield several records: its own, plus one
    // per matching environment, behavior or adorner.
    if (findSet & kFindViews) {
        CStr255_AC name = RecordedClassName(view);
        // The recorded name passes through GetRealClassNameHack before comparing, as
        // AddViewToArray does for the name it records.
        GetRealClassNameHack(name);
        if (SameName(name, className)) AddViewToArray(view);
    }
    if (findSet & kFindDrawingEnvs) SearchDrawingEnvs(view, className);
    if (findSet & kFindBehaviors) SearchBehaviors(view, className);
    if (findSet & kFindAdorners) SearchAdorners(view, className);
}

void CFindMgr::SearchBehaviors(TView* view, const CStr255_AC& className) {
    for (TBehavior* behavior = view->GetFirstBehavior(); behavior; behavior = behavior->GetNextBehavior()) {
        const IdentifierType id = behavior->GetIdentifier();
        // Behaviors with these two identifiers are never reported.
        if (id == kInterActionID || id == kCreationResponderID) continue;
        if (SameName(RecordedClassName(behavior), className)) AddBehaviorToArray(view, behavior);
    }
}

void CFindMgr::SearchAdorners(TView* view, const CStr255_AC& className) {
    const TAdornerList* list = view->GetAdornerList();
    if (!list) return;
    // The adorner list is indexed from 0, unlike the document's list; null entries are skipped.
    for (SInt32 i = 0; i < list->GetSize(); ++i) {
        TAdorner* adorner = list->At(i).fAdorner;
        if (adorner && SameName(RecordedClassName(adorner), className)) AddAdornerToArray(view, adorner);
    }
}

void CFindMgr::SearchDrawingEnvs(TView* view, const CStr255_AC& className) {
    TDrawingEnvironment* environment = view->GetDrawingEnvironment();
    // A view has at most one drawing environment, so at most one record comes from here.
    if (environment && SameName(RecordedClassName(environment), className)) AddDrawingEnvToArray(view, environment);
}

// ---- By label text ----------------------------------------------------------------------------

void CFindMgr::FindViewsWithLabelText(const CStr255_AC& text, bool caseSensitive) {
    if (TWindow* window = fManager ? fManager->GetProtoWindow() : nullptr)
        if (EqualString(window->GetTitle(), text, caseSensitive, true)) AddViewToArray(window);
    ForEachView([&](TView* view) { TextSearchOneView(view, text, caseSensitive); });
}

void CFindMgr::TextSearchOneView(TView* view, const CStr255_AC& text, bool caseSensitive) {
    CStr255_AC viewText;
    // A view whose text GetTheText cannot get is skipped.
    if (GetTheText(view, viewText) == noErr && EqualString(viewText, text, caseSensitive, true)) AddViewToArray(view);
}

// ---- By resource reference --------------------------------------------------------------------

void CFindMgr::FindViewsWithResource(SInt16 id, const CStr255_AC& kind) {
    if (TWindow* window = fManager ? fManager->GetProtoWindow() : nullptr)
        if (kind.View() == kFindStrListKind && window->GetTitleRsrcID() == id) AddViewToArray(window);
    ForEachView([&](TView* view) { ResSearchOneView(view, id, kind); });
}

void CFindMgr::ResSearchOneView(TView* view, SInt16 id, const CStr255_AC& kind) {
    // A view matches when the ID it references for the kind equals the searched ID.
    if (ReferencedID(view, kind) == id) AddViewToArray(view);
}

SInt16 CFindMgr::ReferencedID(const TView* view, const CStr255_AC& kind) {
    // Dispatches on the kind's name; within a kind, the first class that matches in the order
    // below supplies the ID.
    const std::string_view k = kind.View();
    if (k == kFindTextStyleKind) {
        if (auto* control = As<TControl>(view)) return control->GetTextStyleID();
        if (auto* grid = As<TTextGridView>(view)) return grid->GetTextStyleID();
        if (auto* text = As<TTEView>(view)) return text->GetTextStyleID();
        return kNoReference;
    }
    if (k == kFindStrListKind) {
        if (auto* text = As<TStaticText>(view)) return text->GetTextRef().fID;
        if (auto* button = As<TButton>(view)) return button->GetTitleRef().fID;
        if (auto* checkBox = As<TCheckBox>(view)) return checkBox->GetTitleRef().fID;
        if (auto* popup = As<TPopup>(view)) return popup->GetLabelRef().fID;
        if (auto* radio = As<TRadio>(view)) return radio->GetTitleRef().fID;
        if (auto* cluster = As<TCluster>(view)) return cluster->GetLabelRef().fID;
        return kNoReference;
    }
    if (k == kFindPictureKind) {
        if (auto* picture = As<TPicture>(view)) return picture->GetRsrcID();
        return kNoReference;
    }
    if (k == kFindIconKind) {
        if (auto* icon = As<TIcon>(view)) return icon->GetIconRsrcID();
        return kNoReference;
    }
    if (k == kFindSmallIconKind) {
        if (auto* icon = As<TSmallIcon>(view)) return icon->GetIconRsrcID();
        return kNoReference;
    }
    if (k == kFindPopupKind) {
        if (auto* popup = As<TPopup>(view)) return popup->GetMenuID();
        return kNoReference;
    }
    if (k == kFindPatternKind) {
        if (auto* pattern = As<TPattern>(view)) return pattern->GetPatternRsrcID();
        return kNoReference;
    }
    // A kind name not listed here references nothing.
    return kNoReference;
}

// ---- The records ------------------------------------------------------------------------------

void CFindMgr::AddViewToArray(TView* view) {
    // Without an array or a view nothing is added.
    if (!fResults || !view) return;
    CStr255_AC className = RecordedClassName(view);
    GetRealClassNameHack(className);
    ResID id = 0;
    CStr255_AC name;
    ResType type = 0;
    // Without a manager, the record keeps ID 0, an empty name and type 0.
    if (fManager) fManager->GetProtoRsrcInfo(id, name, type);
    fResults->InsertLast(
        SFindResults(id, type, name, view->GetIdentifier(), className, false, false, kNoIdentifier, CStr255_AC()));
}

void CFindMgr::AddBedornerToArray(TView* view, const MStreamable_AC* object, IdentifierType id, bool adorner,
                                  bool behavior) {
    AddViewToArray(view);
    // The array is indexed from 1, so the element at GetSize() is the record AddViewToArray has
    // just appended.
    SFindResults* last = fResults ? fResults->ElementAt(fResults->GetSize()) : nullptr;
    if (!last) return;
    last->fIsAdorner = adorner;
    last->fIsBehavior = behavior;
    last->fBedornerID = id;
    // The record keeps the class name of the behavior, adorner or environment, while the view's
    // name stays in the other field.
    last->fBedornerClassName = RecordedClassName(object);
}

void CFindMgr::AddBehaviorToArray(TView* view, TBehavior* behavior) {
    AddBedornerToArray(view, behavior, behavior->GetIdentifier(), false, true);
}

void CFindMgr::AddAdornerToArray(TView* view, TAdorner* adorner) {
    AddBedornerToArray(view, adorner, adorner->GetIdentifier(), true, false);
}

void CFindMgr::AddDrawingEnvToArray(TView* view, TDrawingEnvironment* environment) {
    // Environments have no identifier and set neither flag, so the record names only the view that
    // holds the environment.
    AddBedornerToArray(view, environment, kNoIdentifier, false, false);
}
