// Writing an edited tree back as its 'View' resource, with the texts of its views in the 'STR#'
// of the same ID. The resource and the list are made in memory first and replace what the file
// holds only once both could be made, so that a failed write leaves the file's pair as it was.
#include <cstring>
#include <memory>
#include <optional>
#include <set>
#include <typeinfo>
#include <unordered_map>

#include "app/util/EditorGlobals.h"
#include "app/prefs/Prefs.h"
#include "app/documents/ProtoDocument.h"
#include "app/manager/ProtoView.h"
#include "app/documents/ResourceWriting.h"
#include "app/util/StrListRsrc_VX.h"
#include "app/widgets/UserWarnings.h"
#include "app/manager/VBCManager.h"
#include "app/manager/ViewUtilities.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/Resources.h"
#include "framework/views/Behavior.h"
#include "framework/views/Button.h"
#include "framework/views/CheckBox.h"
#include "framework/views/Cluster.h"
#include "framework/views/Popup.h"
#include "framework/views/Radio.h"
#include "resources/WindowKinds.h"
#include "streams/EditorSettings.h"
#include "framework/views/StaticText.h"
#include "framework/windows/Window.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/foundation/Streamable_AC.h"
#include "streams/ProtoViewServer.h"
#include "framework/views/ControlFieldsSupport.h"

namespace {

constexpr SInt16 kMaxStrListItems = 0x7FFF;
constexpr IdentifierType kContainerID = '    ';

}  // namespace

// ---- The texts -------------------------------------------------------------------------------

CViewTextList::CViewTextList(ResID id, SInt16 refNum, const CStr255_AC& name, bool keepTexts,
                             std::vector<CStr255_AC> inPlace)
    : fID(id), fRefNum(refNum), fName(name), fKeepTexts(keepTexts), fInPlace(std::move(inPlace)),
      fClaimed(fInPlace.size(), false), fNamed(fInPlace.size(), false), fKept(fInPlace.size(), false) {
    fNextIndex = SInt16(std::min<size_t>(fInPlace.size() + 1, size_t(kMaxStrListItems) + 1));
}

SInt16 CViewTextList::Place(const CStr255_AC& text, SInt16 index) {
    if (index >= 1 && size_t(index) <= fInPlace.size()) {
        const size_t at = size_t(index - 1);
        // An item is one view's: a second view that refers to it (a copy of the first) gets an
        // item of its own. A changed text replaces the item, unless the list's texts are kept
        // or another view resource shows this one.
        if (!fClaimed[at] && (fInPlace[at] == text || !(fKeepTexts || fKept[at]))) {
            fClaimed[at] = true;
            fInPlace[at] = text;
            return index;
        }
    }
    return Append(text);
}

void CViewTextList::KeepItems(const std::set<SInt16>& items) {
    fKeepsItems = true;
    for (SInt16 index : items)
        if (index >= 1 && size_t(index) <= fKept.size()) fKept[size_t(index - 1)] = true;
}

void CViewTextList::NoteNamed(SInt16 index) {
    if (index >= 1 && size_t(index) <= fNamed.size()) fNamed[size_t(index - 1)] = true;
}

SInt16 CViewTextList::TakeBack(const CStr255_AC& text, SInt16 index) {
    if (index >= 1 && size_t(index) <= fNamed.size() && fNamed[size_t(index - 1)]) return Append(text);
    return Place(text, index);
}

SInt16 CViewTextList::Append(const CStr255_AC& text) {
    if (fNextIndex > kMaxStrListItems || fNextIndex < 1)
        ThrowException_AC(kMalformedStrListErr, "the view resource has more texts than a string list can hold");
    fTexts.push_back(text);
    return fNextIndex++;
}

std::vector<UInt8> CViewTextList::Image() const {
    std::vector<CStr255_AC> items = fInPlace;
    items.insert(items.end(), fTexts.begin(), fTexts.end());
    if (items.size() > size_t(kMaxStrListItems))
        ThrowException_AC(kMalformedStrListErr, "the view resource has more texts than a string list can hold");
    std::vector<UInt8> image{UInt8(items.size() >> 8), UInt8(items.size())};
    for (const CStr255_AC& text : items) {
        image.push_back(text.Length());
        image.insert(image.end(), text.Chars(), text.Chars() + text.Length());
    }
    return image;
}

void CViewTextList::Commit() {
    CSaveResFile_AC saved(fRefNum);
    ThrowIfResError_AC();
    Handle existing = Get1Resource(kStrListType, fID);
    if (!existing && fInPlace.empty() && fTexts.empty()) return;
    const std::vector<UInt8> image = Image();
    if (existing) {
        // The list keeps its name and attributes; only its bytes change.
        SetHandleSize(existing, Size(image.size()));
        ThrowIfMemError_AC();
        std::memcpy(*existing, image.data(), image.size());
        ChangedResource(existing);
        ThrowIfResError_AC();
        WriteResource(existing);
        ThrowIfResError_AC();
        return;
    }
    OwnedHandle h(NewHandle(Size(image.size())));
    ThrowIfMemError_AC();
    std::memcpy(*h, image.data(), image.size());
    AddResource(h.get(), kStrListType, fID, fName.Pascal());
    ThrowIfResError_AC();
    Handle added = h.release();  // the file's from here on
    SetResAttrs(added, resPurgeable);
    ChangedResource(added);
    ThrowIfResError_AC();
    WriteResource(added);
    ThrowIfResError_AC();
}

void TProtoView::SearchAndSave(const CStr255_AC& text, SInt16& listID, SInt16& index, ResID id, CViewTextList& list) {
    if (text.IsEmpty()) {
        listID = -1;
        index = 1;
        return;
    }
    index = list.Append(text);
    listID = id;
}

namespace {

// The framework classes whose views keep a text of their own, in the order they are asked for:
// a class is the first of them it derives from.
enum class EViewText : UInt8 { kNone, kStaticText, kButton, kRadio, kCheckBox, kCluster, kPopup };

// Every view of a tree is asked at every save and whenever the tree's state is taken: the answer
// for its class is remembered rather than cast for again.
EViewText ViewTextOf(TView* view) {
    static CClassAnswers_AC<EViewText> answers;
    return answers.Get(typeid(*view), [view] {
        if (dynamic_cast<TStaticText*>(view)) return EViewText::kStaticText;
        if (dynamic_cast<TButton*>(view)) return EViewText::kButton;
        if (dynamic_cast<TRadio*>(view)) return EViewText::kRadio;
        if (dynamic_cast<TCheckBox*>(view)) return EViewText::kCheckBox;
        if (dynamic_cast<TCluster*>(view)) return EViewText::kCluster;
        if (dynamic_cast<TPopup*>(view)) return EViewText::kPopup;
        return EViewText::kNone;
    });
}

// The name of the helper that may keep a text for a view of a class without one of its own: the
// registered class name less its first letter and any "_VX". A class keeps its registered name,
// so the name is remembered per class once it is registered; none for an unregistered class.
const CStr255_AC* HelperNameOf(TView* view) {
    static std::unordered_map<const std::type_info*, std::unique_ptr<const CStr255_AC>> names;
    const std::type_info& type = typeid(*view);
    if (auto known = names.find(&type); known != names.end()) return known->second.get();
    const char* registered = CClassRegistration_AC::GetClassNameFromTypeID(*view);
    if (!registered) return nullptr;
    CStr255_AC className(registered);
    GetRealClassNameHack(className);
    std::unique_ptr<const CStr255_AC> name;
    if (className.Length() > 1) name = std::make_unique<const CStr255_AC>(className.View().substr(1));
    return names.emplace(&type, std::move(name)).first->second.get();
}

// Visits the text a view of class T keeps, read and set by those members.
template <class T, auto kGetText, auto kGetRef, auto kSetRef>
void VisitOwnText(TView* view, const ViewTextOfViewVisitor& visit) {
    auto* owner = static_cast<T*>(view);
    visit(view, (owner->*kGetText)(), (owner->*kGetRef)(), [owner](const CStrListRef& ref) { (owner->*kSetRef)(ref); });
}

void VisitOwnViewTextOfView(TView* view, const ViewTextOfViewVisitor& visit) {
    switch (ViewTextOf(view)) {
        case EViewText::kStaticText:
            VisitOwnText<TStaticText, &TStaticText::GetText, &TStaticText::GetTextRef, &TStaticText::SetTextRef>(view,
                                                                                                                 visit);
            break;
        case EViewText::kButton:
            VisitOwnText<TButton, &TButton::GetTitle, &TButton::GetTitleRef, &TButton::SetTitleRef>(view, visit);
            break;
        case EViewText::kRadio:
            VisitOwnText<TRadio, &TRadio::GetTitle, &TRadio::GetTitleRef, &TRadio::SetTitleRef>(view, visit);
            break;
        case EViewText::kCheckBox:
            VisitOwnText<TCheckBox, &TCheckBox::GetTitle, &TCheckBox::GetTitleRef, &TCheckBox::SetTitleRef>(view,
                                                                                                            visit);
            break;
        case EViewText::kCluster:
            VisitOwnText<TCluster, &TCluster::GetLabel, &TCluster::GetLabelRef, &TCluster::SetLabelRef>(view, visit);
            break;
        case EViewText::kPopup:
            VisitOwnText<TPopup, &TPopup::GetTitle, &TPopup::GetLabelRef, &TPopup::SetLabelRef>(view, visit);
            break;
        case EViewText::kNone:
            if (const CStr255_AC* helperName = HelperNameOf(view)) {
                CStr255_AC text;
                SInt16 listID = -1, index = 1;
                if (gHelperStrItemsHook && gHelperStrItemsHook(view, *helperName, text, listID, index)) {
                    visit(view, text, CStrListRef{listID, index}, [helperName, view](const CStrListRef& ref) {
                        gSetHelperStrItemsHook(view, *helperName, ref.fID, ref.fIndex);
                    });
                }
            }
            break;
    }
}

}  // namespace

void VisitOwnViewText(TView* view, const ViewTextVisitor& visit) {
    VisitOwnViewTextOfView(view, [&visit](TView*, const CStr255_AC& text, const CStrListRef& current,
                                          const ViewTextSetter& set) { visit(text, current, set); });
}

void ForEachViewTextOfView(TView* view, const ViewTextOfViewVisitor& visit) {
    VisitOwnViewTextOfView(view, visit);
    for (SInt32 i = 0; i < view->CountSubViews(); ++i) ForEachViewTextOfView(view->GetSubView(i), visit);
}

void ForEachViewText(TView* view, const ViewTextVisitor& visit) {
    ForEachViewTextOfView(view, [&visit](TView*, const CStr255_AC& text, const CStrListRef& current,
                                         const ViewTextSetter& set) { visit(text, current, set); });
}

void TProtoView::NoteTextsStored() {
    fTextsStored.clear();
    for (SInt32 i = 0; i < CountSubViews(); ++i)
        ForEachViewTextOfView(GetSubView(i), [this](TView* owner, const CStr255_AC&, const CStrListRef& current,
                                                    const ViewTextSetter&) { fTextsStored[owner] = current; });
    fTitleStored = CStrListRef{};
    if (TWindow* window = fManager ? fManager->GetProtoWindow() : nullptr)
        fTitleStored = CStrListRef{window->GetTitleRsrcID(), window->GetTitleIndex()};
}

const CStrListRef* TProtoView::ItemGivenUpBy(const TView* view, const CStrListRef& current, ResID id) const {
    if (current.fID == id) return nullptr;
    const CStrListRef* stored = &fTitleStored;
    if (view) {
        const auto found = fTextsStored.find(view);
        if (found == fTextsStored.end()) return nullptr;
        stored = &found->second;
    }
    return stored->fID == id ? stored : nullptr;
}

void TProtoView::SaveForOneView(TView* view, ResID id, CViewTextList& list) {
    ForEachViewTextOfView(
        view, [&](TView* owner, const CStr255_AC& text, const CStrListRef& current, const ViewTextSetter& set) {
            if (const CStrListRef* before = ItemGivenUpBy(owner, current, id); before && !text.IsEmpty())
                set(CStrListRef{id, list.TakeBack(text, before->fIndex)});
            else
                set(SaveText(text, current, id, list));
        });
}

CStrListRef TProtoView::SaveText(const CStr255_AC& text, const CStrListRef& current, ResID id, CViewTextList& list) {
    if (text.IsEmpty()) return CStrListRef{-1, 1};
    return CStrListRef{id, list.Place(text, current.fID == id ? current.fIndex : SInt16(0))};
}

void TProtoView::CopyStringToFile(SInt16 refNum, ResID id) {
    TProtoDocument* document = fManager ? fManager->GetDocument() : nullptr;
    if (!document) return;
    {
        CSaveResFile_AC saved(refNum);
        ThrowIfResError_AC();
        const bool load = GetResLoad();
        SetResLoad(false);
        Handle there = Get1Resource(kStrListType, id);
        SetResLoad(load);
        if (there) return;
    }
    const SInt16 documentRefNum = document->GetDocumentRefNum();
    if (documentRefNum == kResFileNotOpened || refNum == documentRefNum) return;
    {
        CSaveResFile_AC saved(documentRefNum);
        if (!Get1Resource(kStrListType, id)) return;
    }
    CopyResourceToFile(documentRefNum, kStrListType, id, refNum);
}

CViewTextList TProtoView::SaveStrings(ResID id) {
    ThrowIfNULL_AC(fManager, paramErr);
    TProtoDocument* document = fManager->GetDocument();
    const CPrefs* prefs = document->GetPrefs();
    const CStr255_AC name(fManager->GetRsrcName().View());

    SInt16 target = document->GetScratchRefNum();
    if (prefs && prefs->fUseSharedTextFile && prefs->fSharedTextFile.IsOpen() && prefs->MayWriteSharedTexts(id, name))
        target = prefs->fSharedTextFile.refNum;
    bool keep = prefs && prefs->fKeepTexts;

    // The list as the write would find it: in the target file, or for the scratch file in the
    // document's file, whose list the scratch file's replaces. A damaged one can be replaced but
    // not kept.
    bool listExists = false;
    std::optional<std::vector<CStr255_AC>> existing;
    auto look = [&](SInt16 refNum) {
        CSaveResFile_AC saved(refNum);
        ThrowIfResError_AC();
        if (Handle h = Get1Resource(kStrListType, id)) {
            listExists = true;
            existing = ParseStringList(h);
        }
    };
    look(target);
    const SInt16 documentRefNum = document->GetDocumentRefNum();
    if (!listExists && target == document->GetScratchRefNum() && documentRefNum != kResFileNotOpened)
        look(documentRefNum);
    // The items of the list that other view resources name keep their texts, or those resources
    // would show ours; a changed text of ours in one of them is added after the list, and the
    // rest of ours take back their items. A resource that cannot be read may name any: the list
    // keeps every text then. Told once: every save would tell it.
    std::optional<std::set<SInt16>> othersName;
    if (!keep && listExists && target == document->GetScratchRefNum()) {
        std::optional<std::set<SInt16>> named = fManager->StrListItemsOthersName();
        if (!named)
            keep = true;
        else if (!named->empty())
            othersName = std::move(named);
        if ((keep || othersName) && fManager->TellOfSharedStrListOnce()) WarnUser(kSharedStrListWarning);
    }
    if ((keep || othersName) && listExists && !existing)
        ThrowException_AC(kMalformedStrListErr, "the string list of the view resource is damaged");
    // The texts stay where they were in the list (the application may read them by index, also
    // those no view shows): a view's text keeps its own item, new texts come after the list, and
    // a changed text replaces its item unless the list's texts are kept.
    std::vector<CStr255_AC> inPlace;
    if (existing) inPlace = std::move(*existing);
    CViewTextList list(id, target, name, keep, std::move(inPlace));
    if (othersName) list.KeepItems(*othersName);
    // A text that names no item of the list takes back the item its view named at the last read
    // or write, unless another view of the tree names that item now: it stays theirs. (An item
    // another view resource names keeps its text.)
    for (SInt32 i = 0; i < CountSubViews(); ++i)
        ForEachViewText(GetSubView(i), [&](const CStr255_AC& text, const CStrListRef& current, const ViewTextSetter&) {
            if (current.fID == id && !text.IsEmpty()) list.NoteNamed(current.fIndex);
        });
    TWindow* window = fManager->GetProtoWindow();
    if (window && window->GetTitleRsrcID() == id && !window->GetTitle().IsEmpty())
        list.NoteNamed(window->GetTitleIndex());
    for (SInt32 i = 0; i < CountSubViews(); ++i) SaveForOneView(GetSubView(i), id, list);
    if (window) {
        const CStr255_AC& title = window->GetTitle();
        const CStrListRef current{window->GetTitleRsrcID(), window->GetTitleIndex()};
        CStrListRef ref;
        if (const CStrListRef* before = ItemGivenUpBy(nullptr, current, id); before && !title.IsEmpty())
            ref = CStrListRef{id, list.TakeBack(title, before->fIndex)};
        else
            ref = SaveText(title, current, id, list);
        window->SetTitleStrItems(ref.fID, ref.fIndex);
    }
    return list;
}

// ---- The tree --------------------------------------------------------------------------------

void TProtoView::CreateContainerView() {
    CLongPoint_AC extent(0, 0);
    for (SInt32 i = 0; i < CountSubViews(); ++i) {
        const CLongPoint_AC corner = GetSubView(i)->GetFrame().BotRight();
        extent.v = std::max(extent.v, corner.v);
        extent.h = std::max(extent.h, corner.h);
    }
    auto container = std::make_unique<TView>(CLongPoint_AC(0, 0), extent, sizeVariable, sizeVariable);
    container->SetIdentifier(kContainerID);
    container->BeInDocument(fManager ? fManager->GetDocument() : nullptr);
    if (gMakeUnnamedInterActionHook) {
        std::unique_ptr<TBehavior> interaction(gMakeUnnamedInterActionHook(container.get(), fManager));
        container->AddBehavior(interaction.get());
        interaction.release();
    }
    MoveSubViews(*this, *container);
    TView* added = container.get();
    try {
        AddSubView(container.release());
    } catch (...) {
        MoveSubViews(*added, *this);
        delete added;
        throw;
    }
    added->ForceRedraw();
    if (fManager) fManager->RefreshStructure(kWorksheetWindowKind, true);
}

void TProtoView::CheckMultiRoot() {
    if (CountSubViews() < 2) return;
    WarnUser(kMultiRootWarning);
    CreateContainerView();
}

Handle TProtoView::MoveToWindowAndGetHandle(TWindow* window, TView* root) {
    ThrowIfNULL_AC(gProtoViewServer, memFullErr);
    const bool shown = window ? window->IsShown() : false;
    const bool enabled = window ? window->IsEnabled() : false;
    CRestoreOnExit putBack([this, window, shown, enabled] {
        if (!window) return;
        window->SetShown(shown);
        window->SetEnable(enabled);
        try {
            MoveSubViews(*window, *this);
        } catch (...) {
            // Moving back only appends to a list that held these views a moment ago.
        }
    });
    if (window) {
        MoveSubViews(*this, *window);
        window->SetShown(fSavedWindowShown);
        window->SetEnable(fSavedWindowEnabled);
    }
    CEditorModeScope editorMode(*gProtoViewServer, true);
    return gProtoViewServer->WriteViewsToHandle(window ? window : root);
}

std::vector<UInt8> TProtoView::TreeState() {
    ThrowIfNULL_AC(fManager, paramErr);
    const bool runMode = !gEditMode;
    if (runMode) StripRunTimeBaggage();
    CScopeExit_AC restore([this, runMode] {
        if (runMode) RestoreRunTimeBaggage();
    });
    std::vector<UInt8> state;
    auto appendWord = [&](UInt32 word) {
        for (int shift = 24; shift >= 0; shift -= 8) state.push_back(UInt8(word >> shift));
    };
    auto appendImage = [&](Handle image) {
        OwnedHandle owned(image);
        ThrowIfNULL_AC(image, memFullErr);
        const Size size = GetHandleSize(image);
        appendWord(UInt32(size));
        state.insert(state.end(), reinterpret_cast<const UInt8*>(*image),
                     reinterpret_cast<const UInt8*>(*image) + size);
    };
    TWindow* window = fManager->GetProtoWindow();
    appendWord(window ? 1 : UInt32(CountSubViews()));
    if (window) {
        appendImage(MoveToWindowAndGetHandle(window, window));
    } else {
        for (SInt32 i = 0; i < CountSubViews(); ++i) appendImage(MoveToWindowAndGetHandle(nullptr, GetSubView(i)));
    }
    auto appendText = [&](const CStr255_AC& text, const CStrListRef& ref) {
        state.push_back(text.Length());
        state.insert(state.end(), text.Chars(), text.Chars() + text.Length());
        appendWord((UInt32(UInt16(ref.fID)) << 16) | UInt16(ref.fIndex));
    };
    for (SInt32 i = 0; i < CountSubViews(); ++i)
        ForEachViewText(GetSubView(i), [&](const CStr255_AC& text, const CStrListRef& ref, const ViewTextSetter&) {
            appendText(text, ref);
        });
    if (window) appendText(window->GetTitle(), CStrListRef{window->GetTitleRsrcID(), window->GetTitleIndex()});
    return state;
}

void TProtoView::WriteViews(bool withTexts) {
    ThrowIfNULL_AC(fManager, paramErr);
    // A run-mode tree carries what the user did to it (a list's selected cells); the resource
    // keeps the state it had when edited.
    const bool runMode = !gEditMode;
    if (runMode) StripRunTimeBaggage();
    CScopeExit_AC restore([this, runMode] {
        if (runMode) RestoreRunTimeBaggage();
    });
    ResID id = 0;
    CStr255_AC name;
    ResType type = 0;
    fManager->GetProtoRsrcInfo(id, name, type);
    TProtoDocument* document = fManager->GetDocument();
    const CPrefs* prefs = document->GetPrefs();

    std::optional<CViewTextList> texts;
    OwnedHandle image;
    if (type == kViewResourceType) {
        if (withTexts) texts.emplace(SaveStrings(id));
        if (TWindow* window = fManager->GetProtoWindow()) {
            image.reset(MoveToWindowAndGetHandle(window, window));
        } else {
            CheckMultiRoot();
            image.reset(MoveToWindowAndGetHandle(nullptr, CountSubViews() > 0 ? GetSubView(0) : nullptr));
        }
        ThrowIfNULL_AC(image.get(), memFullErr);
        // Both are made: now the file's pair is replaced.
        if (texts && texts->KeepsTexts() && texts->GetRefNum() == document->GetScratchRefNum())
            CopyStringToFile(texts->GetRefNum(), id);
        if (texts) texts->Commit();
    }
    if (image) {
        WriteViews_EnvRec environment{image.get(), 0, this, fManager->GetProtoWindow()};
        WriteAsPurgeableResource(id, name, type, image.release(), environment);
    }
    // Texts that went to the shared file leave no list of their own behind.
    if (type == kViewResourceType && prefs && !prefs->fKeepTexts && prefs->fUseSharedTextFile &&
        prefs->fSharedTextFile.IsOpen() && texts && texts->GetRefNum() == prefs->fSharedTextFile.refNum)
        WriteAsPurgeableResource(id, name, kStrListType, nullptr, WriteViews_EnvRec{nullptr, 0, this, nullptr});
    if (type == kViewResourceType) NoteTextsStored();
}
