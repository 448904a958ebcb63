/*
 * Keeps one record per streamed object in a hash map keyed by the object's address, and supplies
 * the class name to write for an object. That name is the recorded one when it differs from the
 * registered name, and the registry's name otherwise. Constructing a dictionary installs a hook
 * that deletes an object's record when the object is destroyed, but the hook reaches only the
 * dictionary in gObjectDictionary. Removing a view deletes the records of the objects attached to
 * it. InitUObjectDictionary seeds records for the shared adorners.
 */
#include "streams/ObjectDictionary.h"

#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/TextUtils_AC.h"
#include "framework/views/Adorner.h"
#include "framework/views/AdornerList.h"
#include "framework/views/Behavior.h"
#include "framework/views/DrawingEnvironment.h"
#include "framework/views/ScrollBar.h"
#include "framework/views/Scroller.h"
#include "framework/views/View.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "streams/ObjectKind.h"

namespace {
const char kMissingOwner[] = "Missing Owner";

// A scroller knows its scroll bars by identifier; they sit beside it or inside it.
const TView* FindScrollBar(const TScroller& scroller, IdentifierType identifier) {
    // A scroller with no identifier for a bar has nothing to look for.
    if (identifier == kNoIdentifier) return nullptr;
    // The superview is searched before the scroller itself, so a bar beside the scroller wins over
    // a bar inside it with the same identifier.
    for (const TView* holder :
         {static_cast<const TView*>(scroller.GetSuperView()), static_cast<const TView*>(&scroller)}) {
        for (SInt32 i = 0; holder && i < holder->CountSubViews(); ++i) {
            const TView* candidate = holder->GetSubView(i);
            if (dynamic_cast<const TScrollBar*>(candidate) && candidate->GetIdentifier() == identifier)
                return candidate;
        }
    }
    return nullptr;
}
}  // namespace

std::string_view RegisteredClassNameView(const MStreamable_AC* object) {
    // A null object and an object of an unregistered class both give an empty view.
    const char* name = object ? CClassRegistration_AC::GetClassNameFromTypeID(*object) : nullptr;
    return name ? std::string_view(name) : std::string_view();
}

CStr255_AC RegisteredClassNameOf(const MStreamable_AC* object) { return CStr255_AC(RegisteredClassNameView(object)); }

// --- CExtraInfo

CExtraInfo::~CExtraInfo() {
    // The record owns its data handle.
    if (fData) DisposeHandle(fData);
}

void CExtraInfo::SetNameIfDifferent(const CStr255_AC& className) {
    // The system's text comparison finds two names equal only when they are the same bytes. No
    // registered class is nameless: an empty name (nearly every record's) needs no look-up.
    if (className.IsEmpty() || (fOwner && className.View() == RegisteredClassNameView(fOwner)))
        fClassName.clear();
    else
        fClassName = className.View();
}

void CExtraInfo::SetData(Handle data) {
    // Setting the same handle again keeps it; disposing of it here would leave fData pointing at
    // freed memory.
    if (fData && fData != data) DisposeHandle(fData);
    fData = data;
    // The size is taken when the handle is set; resizing the handle afterwards does not update it.
    fSize = data ? GetHandleSize(data) : 0;
}

// --- CObjectDictionary

CObjectDictionary::CObjectDictionary() { gStreamableDestroyedHook_AC = &CObjectDictionary::ObjectDestroyed; }

CObjectDictionary::~CObjectDictionary() {
    // Only the dictionary held in the global clears it. The hook is removed only when no
    // dictionary is left in the global and the hook is still this class's.
    if (gObjectDictionary == this) gObjectDictionary = nullptr;
    if (!gObjectDictionary && gStreamableDestroyedHook_AC == &CObjectDictionary::ObjectDestroyed)
        gStreamableDestroyedHook_AC = nullptr;
}

void CObjectDictionary::ObjectDestroyed(const MStreamable_AC* object) {
    // The static hook cannot tell dictionaries apart, so a dictionary not held in
    // gObjectDictionary receives no deletions.
    if (gObjectDictionary) gObjectDictionary->DeleteOwner(object);
}

CExtraInfo* CObjectDictionary::MakeNewExtraInfo(const MStreamable_AC* owner, const CStr255_AC& className, bool add) {
    // An existing record is renamed and returned whatever `add` says.
    if (CExtraInfo* existing = GetInfoForOwner(owner)) {
        existing->SetNameIfDifferent(className);
        return existing;
    }
    if (!add) {
        auto info = std::make_unique<CExtraInfo>(owner);
        info->SetNameIfDifferent(className);
        // This record is not in fRecords, so the caller must delete it.
        return info.release();  // the caller's
    }
    // try_emplace builds the record in place from the owner, because records cannot be copied.
    CExtraInfo& added = fRecords.try_emplace(owner, owner).first->second;
    added.SetNameIfDifferent(className);
    return &added;
}

CExtraInfo* CObjectDictionary::GetInfoForOwner(const MStreamable_AC* owner) const {
    if (!owner) return nullptr;
    auto found = fRecords.find(owner);
    return found == fRecords.end() ? nullptr : const_cast<CExtraInfo*>(&found->second);
}

void CObjectDictionary::SetOwnerClassName(const MStreamable_AC* owner, const CStr255_AC& className) {
    if (CExtraInfo* info = GetInfoForOwner(owner)) info->SetNameIfDifferent(className);
}

void CObjectDictionary::GetOwnerClassName(const MStreamable_AC* owner, CStr255_AC& className, bool strict) const {
    // The name is cleared first, so every path that finds no name leaves it empty.
    className.Clear();
    if (!owner) return;
    if (const CExtraInfo* info = GetInfoForOwner(owner)) {
        className = info->ClassNameView();
        // In strict mode the recorded name is returned as it stands, even when it is empty.
        if (strict || !className.IsEmpty()) return;
        const auto* view = IsKind(owner, kKindView) ? static_cast<const TView*>(owner) : nullptr;
        if (view && view->GetIdentifier() == kProtoViewID) {
            // Without an installed hook, the proto view's name stays empty.
            if (gProtoWindowClassNameHook) className = gProtoWindowClassNameHook(view);
            return;
        }
        className = RegisteredClassNameOf(owner);
        return;
    }
    // Without a record, strict mode gives the kMissingOwner text and non-strict mode gives the
    // registered name.
    className = strict ? CStr255_AC(kMissingOwner) : RegisteredClassNameOf(owner);
}

bool CObjectDictionary::GetOwnerClassNameView(const MStreamable_AC* owner, std::string_view& className) const {
    className = {};
    // A null owner succeeds with an empty name.
    if (!owner) return true;
    const CExtraInfo* info = GetInfoForOwner(owner);
    if (info && !info->ClassNameView().empty()) {
        className = info->ClassNameView();
        return true;
    }
    // For the proto view with a record but no name, only GetOwnerClassName can ask the hook.
    // Without a record, the proto view gets its registered name here, just as GetOwnerClassName
    // would give it.
    if (info && IsKind(owner, kKindView) && static_cast<const TView*>(owner)->GetIdentifier() == kProtoViewID)
        return false;
    className = RegisteredClassNameView(owner);
    return true;
}

void CObjectDictionary::SetOwnerExtraData(const MStreamable_AC* owner, Handle data) {
    if (CExtraInfo* info = GetInfoForOwner(owner)) info->SetData(data);
}

void CObjectDictionary::GetOwnerExtraData(const MStreamable_AC* owner, Handle& data, SInt32& size) const {
    // A null owner leaves both outputs as the caller set them.
    if (!owner) return;
    const CExtraInfo* info = GetInfoForOwner(owner);
    data = info ? info->GetData() : nullptr;
    size = info ? info->GetSize() : 0;
}

void CObjectDictionary::DeleteOwner(const MStreamable_AC* owner) {
    // An empty table needs no look-up.
    if (owner && !fRecords.empty()) fRecords.erase(owner);
}

void CObjectDictionary::RemoveViewFromDictionary(const TView* view) {
    if (!view) return;
    DeleteOwner(view);
    for (const TBehavior* b = view->GetFirstBehavior(); b; b = b->GetNextBehavior()) DeleteOwner(b);
    // The proto view's adorners, adorner list and drawing environment keep their records.
    if (view->GetIdentifier() != kProtoViewID) {
        if (const TAdornerList* list = view->GetAdornerList()) {
            for (const AdornerElement& entry : list->Entries())
                if (entry.fAdorner && entry.fAdorner->GetFreeOnDeletion()) DeleteOwner(entry.fAdorner);
            DeleteOwner(list);
        }
        DeleteOwner(view->GetDrawingEnvironment());
    }
    if (const auto* scroller = dynamic_cast<const TScroller*>(view)) {
        // A bar that is not found gives null, which DeleteOwner ignores.
        DeleteOwner(FindScrollBar(*scroller, scroller->GetVertScrollBarID()));
        DeleteOwner(FindScrollBar(*scroller, scroller->GetHorzScrollBarID()));
    }
}

void CObjectDictionary::AddAdornersToDictionary(const TView* view) {
    const TAdornerList* list = view ? view->GetAdornerList() : nullptr;
    if (!list) return;
    // A record that exists keeps its name: an adorner of an unknown class is known by it.
    if (!GetInfoForOwner(list)) MakeNewExtraInfo(list, {}, true);
    for (const AdornerElement& entry : list->Entries())
        if (entry.fAdorner && !GetInfoForOwner(entry.fAdorner)) MakeNewExtraInfo(entry.fAdorner, {}, true);
}

// --- the one dictionary

void InitUObjectDictionary() {
    // A second call reuses the existing dictionary, and each adorner's existing record is only
    // renamed, so repeated calls add no duplicate records.
    if (!gObjectDictionary) gObjectDictionary = new CObjectDictionary;
    const struct {
        TAdorner* adorner;
        const char* name;
    } kShared[] = {
        {TAdorner::fgDimAdorner, "TDimAdorner"},
        {TAdorner::fgDrawAdorner, "TDrawAdorner"},
        {TAdorner::fgEraseAdorner, "TEraseAdorner"},
        {TAdorner::fgHiliteAdorner, "THiliteAdorner"},
        {TAdorner::fgPrintAdorner, "TPrintAdorner"},
        {TAdorner::fgResizeIconAdorner, "TResizeIconAdorner"},
        {TAdorner::fgSelectionAdorner, "TSelectionAdorner"},
    };
    // A name equal to the adorner's registered class name is stored as empty, through
    // SetNameIfDifferent.
    for (const auto& shared : kShared) gObjectDictionary->MakeNewExtraInfo(shared.adorner, shared.name, true);
}

CObjectDictionary& ObjectDictionary() {
    // The first use makes the dictionary and seeds the shared adorners' records.
    if (!gObjectDictionary) InitUObjectDictionary();
    return *gObjectDictionary;
}
