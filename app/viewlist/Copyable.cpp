/*
 * Records, for each copied view, what a paste needs to rebuild it elsewhere. CheckRsrcRef fills
 * one CAuxInfoItem per view with the resources its class names by ID, its text and its text style.
 * The resources come through LocalGetResourceInfo and ExtractRsrcHandle, which copy the source
 * document's bytes as stored. The text is left out when its list is one whose texts stay behind.
 * CheckCLSSRef and AddCLSSRef then put each non-shared class template of the view's class chain on
 * the clip's sorted list, once per name. ReadViewsWithTexts reads a view image back with staged
 * 'STR#' lists searched first.
 */
#include "app/viewlist/Copyable.h"

#include <algorithm>
#include <unordered_set>

#include "app/documents/ProtoDocument.h"
#include "app/documents/ResourceWriting.h"
#include "app/util/EditorApplication.h"
#include "app/widgets/UserWarnings.h"
#include "app/manager/ProtoView.h"
#include "app/manager/ViewUtilities.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/foundation/TextStyle_AC.h"
#include "framework/toolbox/Resources.h"
#include "framework/views/Control.h"
#include "framework/views/GridView.h"
#include "framework/views/Icon.h"
#include "framework/views/Pattern.h"
#include "framework/views/Picture.h"
#include "framework/views/Popup.h"
#include "framework/views/ScrollBar.h"
#include "framework/views/StaticText.h"
#include "framework/views/TEView.h"
#include "streams/CLSSData.h"
#include "streams/ObjectDictionary.h"

namespace {

constexpr ResType kCLSSType = 'CLSS';

struct TypePair {
    ResType first;
    ResType second;
};
// Each pair is the monochrome type followed by the colour type; WhichTypes matches a type against
// either member.
constexpr TypePair kTypePairs[] = {{'ICON', 'cicn'}, {'PAT ', 'ppat'}, {'MENU', 'CMNU'}};

}  // namespace

// dynamic_cast yields null for a null view or another class, so both answer false; a bar also
// needs a scroller it is tied to.
bool IsScrollerBar(const TView* view) {
    const auto* bar = dynamic_cast<const TScrollerScrollBar*>(view);
    return bar && bar->GetBarScroller();
}

std::vector<TView*> CopiedViewsInPasteOrder(const TemplateList_AC<TView>& copied,
                                            const std::unordered_set<const TView*>& scrollBars) {
    std::vector<TView*> listed;
    // The template list is 1-based, hence the loop from 1 to GetSize inclusive.
    for (ArrayIndex_AC i = 1; i <= copied.GetSize(); ++i) listed.push_back(copied.At(i));
    // Each view asks after all its ancestors: a set, not a search of the list each time.
    const std::unordered_set<const TView*> listedSet(listed.begin(), listed.end());
    auto isListed = [&](const TView* view) { return listedSet.count(view) != 0; };
    std::vector<TView*> order;
    for (TView* view : listed) {
        bool below = false;
        // Walks every ancestor and stops at the first one that is itself listed. Such a view is
        // skipped here, because its listed ancestor's walk below takes it already, in subtree
        // order.
        for (TView* up = view->GetSuperView(); up && !below; up = up->GetSuperView()) below = isListed(up);
        if (below) continue;
        // Scroll bars in the excluded set are dropped wherever they appear, a top view included;
        // the top view comes before everything below it.
        auto take = [&](TView* each) {
            if (!scrollBars.count(each)) order.push_back(each);
        };
        take(view);
        ForEachViewBelow(view, take);
    }
    return order;
}

// The checks run control, then text view, then text grid, so a view of more than one of these
// classes takes the first match's style.
const CTextStyle_AC* TextStyleOfView(const TView* view) {
    if (auto* control = dynamic_cast<const TControl*>(view)) return &control->GetTextStyle();
    if (auto* text = dynamic_cast<const TTEView*>(view)) return &text->GetTextStyle();
    if (auto* grid = dynamic_cast<const TTextGridView*>(view)) return &grid->GetTextStyle();
    return nullptr;
}

SInt16 TextStyleIDOfView(const TView* view) {
    if (auto* control = dynamic_cast<const TControl*>(view)) return control->GetTextStyleID();
    if (auto* text = dynamic_cast<const TTEView*>(view)) return text->GetTextStyleID();
    if (auto* grid = dynamic_cast<const TTextGridView*>(view)) return grid->GetTextStyleID();
    // The same fallback case as TextStyleOfView's null, so both functions agree on which views
    // have a style.
    return kSystemStyleID;
}

bool WhichTypes(ResType type, ResType* first, ResType* second) {
    for (const TypePair& pair : kTypePairs)
        if (type == pair.first || type == pair.second) {
            *first = pair.first;
            *second = pair.second;
            // For example, 'PAT ' and 'ppat' both yield first 'PAT ' and second 'ppat'; 'PAT '
            // answers false and 'ppat' answers true.
            return type == pair.second;
        }
    *first = type;
    *second = kNoResType;
    // A type in no pair comes back alone with kNoResType second, which LocalGetResourceInfo takes
    // as no second resource to fetch.
    return false;
}

Handle MCopyable::ExtractRsrcHandle(ResID id, ResType type, CStr255_AC& name, SInt16* attributes) {
    // Set first so that every early return leaves attributes meaning none.
    if (attributes) *attributes = -1;
    if (!fSourceDocument) return nullptr;
    // Not loaded: a compressed one that cannot be expanded would load as nothing, and the copy
    // takes the bytes as stored anyway.
    const bool load = GetResLoad();
    // The handle comes back unloaded; the previous load setting is restored right after, so later
    // resource calls behave as before.
    SetResLoad(false);
    Handle resource = fSourceDocument->GetSDAResource(type, id);
    SetResLoad(load);
    if (!resource) return nullptr;
    // The copy holds the bytes as stored, so whoever writes it needs to know whether they are compressed.
    if (attributes) {
        // A negative answer is passed on as -1. A valid one loses the resChanged bit, so the copy
        // does not carry the source's pending-change mark.
        const SInt16 own = GetResAttrs(resource);
        *attributes = own >= 0 ? SInt16(own & ~resChanged) : SInt16(-1);
    }
    Str255 resourceName = {0};
    ResID foundID = 0;
    ResType foundType = 0;
    // Only the name is used; the ID and type outputs are filled because the call takes all three.
    GetResInfo(resource, &foundID, &foundType, resourceName);
    name = CStr255_AC::FromPascal(resourceName);
    // A copy, of the bytes as the file keeps them (a compressed one's compressed form): the
    // document's views may still draw from the resource itself.
    Handle copy = CopyResourceAsStored(resource);
    // A null copy throws the Resource Manager's error, or memFullErr when it reports none, so a
    // found resource never yields null here.
    if (!copy) ThrowIfError_AC(ResError() != noErr ? ResError() : memFullErr, "no memory for a copy of the resource");
    return copy;
}

TWindow* MCopyable::ReadViewsWithTexts(TPasteVVV& clip, Handle image, const std::vector<const CRsrcInfo*>& texts) {
    ThrowIfNULL_AC(gEditorApplication, paramErr);
    // Searched from a file of the document's, the chain is the document's own: the lists staged
    // there come before the lists its files hold under the same IDs.
    SInt16 staging = kResFileNotOpened;
    {
        // The guard restores the previous current file when this block ends, so opening the memory
        // file leaves the current file unchanged for now.
        CSaveResFile_AC saved;
        staging = OpenResFileFromMemory({}, false, "copied views' texts");
        ThrowIfResError_AC();
    }
    SetResFileOwner(staging, fSourceDocument);
    // The staging file is closed and its contents discarded on every path out, including a throw
    // from writing the lists or from reading the views.
    CScopeExit_AC close([staging] { CloseResFileDiscarding(staging); });
    // Null entries and entries without data are skipped; each other list is written under its own
    // type, ID and name.
    for (const CRsrcInfo* list : texts)
        if (list && list->GetData())
            WriteRsrcCopyToFile(staging, list->GetData(), list->GetRsrcType(), list->GetRsrcID(), list->GetName(), 0);
    // Declared after close, this guard is destroyed first, so the previous current file comes back
    // before the staging file is closed.
    CSaveResFile_AC current(staging);
    return gEditorApplication->MakeViewsForClipboard(fSourceDocument, &clip, image);
}

// Fetches the first of the pair and, when the type has one, the second, both by the same ID. name
// ends as the second's name when that exists, else the first's, else empty.
void MCopyable::LocalGetResourceInfo(ResID id, ResType type, CStr255_AC& name, Handle& first, Handle& second,
                                     SInt16& firstAttributes, SInt16& secondAttributes) {
    ResType firstType = 0, secondType = 0;
    WhichTypes(type, &firstType, &secondType);
    name = CStr255_AC();
    first = second = nullptr;
    CStr255_AC found;
    firstAttributes = secondAttributes = -1;
    first = ExtractRsrcHandle(id, firstType, found, &firstAttributes);
    if (first) name = found;
    if (secondType == kNoResType) return;
    // keep owns the first copy while the second is extracted, so a throw there frees it; release
    // hands it back through first.
    OwnedHandle keep(first);
    second = ExtractRsrcHandle(id, secondType, found, &secondAttributes);
    if (second) name = found;
    first = keep.release();
}

void MCopyable::AddNewRsrcRef(TView* view, CAuxInfoItem& item) {
    ResID id = 0;
    ResType type = kNoResType;
    if (auto* icon = dynamic_cast<TIcon*>(view)) {
        id = icon->GetIconRsrcID();
        type = 'ICON';
    } else if (auto* picture = dynamic_cast<TPicture*>(view)) {
        id = picture->GetRsrcID();
        type = 'PICT';
    } else if (auto* popup = dynamic_cast<TPopup*>(view)) {
        id = popup->GetMenuID();
        type = 'MENU';
    } else if (auto* pattern = dynamic_cast<TPattern*>(view)) {
        id = pattern->GetPatternRsrcID();
        type = 'PAT ';
    }
    // A view of none of the four classes asks for ID 0 of type kNoResType, which WhichTypes leaves
    // without a second.
    CStr255_AC name;
    Handle first = nullptr, second = nullptr;
    SInt16 firstAttributes = -1, secondAttributes = -1;
    LocalGetResourceInfo(id, type, name, first, second, firstAttributes, secondAttributes);
    // The owning wrappers hold both copies until each CRsrcInfo takes its handle, so a throw from
    // make_unique does not leak them.
    OwnedHandle firstOwned(first), secondOwned(second);
    // The types stay blank: a paste takes them from the view's class again.
    auto firstRef = std::make_unique<CRsrcInfo>(firstOwned.release(), id, name, kNoResType);
    auto secondRef = std::make_unique<CRsrcInfo>(secondOwned.release(), id, name, kNoResType);
    // Both records are made even when a handle is null, each with its own attributes, and -1 for a
    // missing resource.
    firstRef->SetAttributes(firstAttributes);
    secondRef->SetAttributes(secondAttributes);
    item.SetRefs(std::move(firstRef), std::move(secondRef));
}

// Any other view records an empty text, so the item still carries one.
void MCopyable::AddStringRef(TView* view, CAuxInfoItem& item) {
    if (auto* text = dynamic_cast<TStaticText*>(view))
        item.SetText(text->GetText());
    else if (auto* control = dynamic_cast<TCtlMgr*>(view))
        item.SetText(control->GetTitle());
    else
        item.SetText(CStr255_AC());
}

// Only the first entry with the ID is counted. False means the list is not one left behind.
bool MCopyable::CountTextLeftBehind(ResID listID) {
    for (CListLeft& list : fListsLeft)
        if (list.fID == listID) {
            ++list.fTextsLeft;
            return true;
        }
    return false;
}

std::string MCopyable::TextsLeft() const {
    std::string told;
    for (const CListLeft& list : fListsLeft) {
        if (list.fTextsLeft == 0) continue;
        // Each reason is cut to 60 characters. For example, list 128 with two texts left reads
        // 'STR#' 128 (reason): 2 texts stay behind, and entries are joined by "; ".
        told += (told.empty() ? "" : "; ") + std::string("'STR#' ") + std::to_string(list.fID) + " (" +
                list.fWhy.substr(0, 60) + "): " + std::to_string(list.fTextsLeft) +
                (list.fTextsLeft == 1 ? " text stays" : " texts stay") + " behind";
    }
    return told;
}

void MCopyable::CheckRsrcRef(TView* view, TPasteVVV* clip) {
    ThrowIfNULL_AC(view, paramErr);
    ThrowIfNULL_AC(clip, paramErr);
    // The item starts with no resource records and an empty text, and each step below fills only
    // what this view has. It is appended even when nothing is filled, so the clip keeps one item
    // per view.
    auto item = std::make_unique<CAuxInfoItem>(nullptr, nullptr, CStr255_AC());
    if (HasRefToRsrcID(view)) AddNewRsrcRef(view, *item);
    bool textLeft = false;
    // Each text of the view is counted against its list only when some lists are left behind.
    if (!fListsLeft.empty())
        VisitOwnViewText(view, [&](const CStr255_AC&, const CStrListRef& current, const ViewTextSetter&) {
            textLeft = CountTextLeftBehind(current.fID);
        });
    if (!textLeft && HasRefToString(view)) AddStringRef(view, *item);
    if (const CTextStyle_AC* style = TextStyleOfView(view)) item->SetTextStyle(*style);
    // The clip's item list takes the item through release. The class templates are looked at only
    // after the item is in place.
    clip->GetItems().InsertLast(item.release());
    // A positive index is a template of the document that is not on the clip yet; 0 or a negative
    // answer adds nothing.
    if (const SInt32 index = CheckCLSSRef(view, clip); index > 0) AddCLSSRef(index, clip);
}

SInt32 MCopyable::CheckCLSSRef(const MStreamable_AC* object, TPasteVVV* clip) {
    if (!object || !gObjectDictionary) return 0;
    CStr255_AC className;
    gObjectDictionary->GetOwnerClassName(object, className, true);
    // The owner's class name passes through GetRealClassNameHack before the template lookup uses
    // it.
    GetRealClassNameHack(className);
    return CheckCLSSNameRef(className, clip);
}

SInt32 MCopyable::CheckCLSSNameRef(const CStr255_AC& className, TPasteVVV* clip) {
    // No document, no clip or an empty class name answers 0 without a lookup.
    if (!fSourceDocument || !clip || className.Length() == 0) return 0;
    bool shared = false;
    const SInt32 index = fSourceDocument->FindCLSSTemplate(className, shared);
    // Shared templates never travel: every document sees them.
    if (shared) return 0;
    // A position below 1 from FindCLSSTemplate is passed back unchanged; only positive ones go on
    // to the clip check.
    if (index < 1) return index;
    // By name alone, whatever the IDs: a class travels once.
    const CRsrcInfo key(nullptr, 0, className, kCLSSType);
    // A linear scan of the whole 1-based list. The type is checked too, so a record of another
    // type with the same name does not match.
    const CRsrcSortedList& onClip = clip->GetCLSSRefs();
    for (ArrayIndex_AC i = 1; i <= onClip.GetSize(); ++i)
        if (onClip.At(i)->GetRsrcType() == kCLSSType && CRsrcSortedList::CompareByName(onClip.At(i), &key) == 0)
            return 0;
    return index;
}

void MCopyable::AddCLSSRef(SInt32 index, TPasteVVV* clip) {
    // The chain of bases, walked without recursion; the clip's list, which each template joins
    // under its class name before its base is looked at, ends a cycle of base names.
    while (index > 0 && fSourceDocument && clip) {
        const CLSSData* tmpl = fSourceDocument->GetCLSSTemplate(index, false);
        // A missing template at the position ends the whole chain.
        if (!tmpl) return;
        const ResID id = ResID(tmpl->fRsrcID);
        CStr255_AC name;
        // The bytes as the file holds them are preferred; their attributes are not asked for here.
        Handle data = ExtractRsrcHandle(id, kCLSSType, name);
        // A template not written to a file yet travels as the document holds it.
        if (!data) data = tmpl->WriteToHandle();
        clip->GetCLSSRefs().InsertElementInOrder(new CRsrcInfo(data, id, tmpl->fName, kCLSSType));
        // For example, with A based on B and B based on A, A joins, then B joins, then A's name is
        // found on the clip and the loop ends with index 0.
        index = CheckCLSSNameRef(tmpl->fBaseClassName, clip);
    }
}
