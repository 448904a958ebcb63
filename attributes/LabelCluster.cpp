/*
 * Keeps a title's text, its string-list ID and its item index consistent in an attributes panel.
 * DoPostCreate makes the cluster a dependent of the text field and the two number fields. DoUpdate
 * then reacts to a field the user changed, and DoEvent reacts to picks in the list and item
 * popups; both lead to SetLabelForNumbers or SetNewLabel, which set the other parts and the
 * matched state. fMatchedText, fMatchedListID and fMatchedIndex record the last agreed state, so
 * handlers skip a field that still holds it. String lists are read from the document's scratch
 * file or the top shared file, chosen per call.
 */
#include "attributes/LabelCluster.h"

#include "app/util/IDTexts.h"
#include "app/prefs/Prefs.h"
#include "app/util/EditorApplication.h"
#include "app/documents/ProtoDocument.h"
#include "app/util/RsrcUtilities.h"
#include "app/util/SymbolTable_VX.h"
#include "app/manager/VBCManager.h"
#include "app/manager/ViewUtilities.h"
#include "editor/DisplayWindow.h"
#include "framework/events/ToolboxEvent.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/KeyCodes.h"
#include "framework/toolbox/Resources.h"
#include "framework/toolbox/StringListImage.h"
#include "framework/views/EditText.h"
#include "framework/views/Popup.h"
#include "framework/views/SubViewLookup.h"
#include "resources/ApplicationResourceIDs.h"

namespace {

constexpr IdentifierType kLabelTextID = 'LABL';
constexpr IdentifierType kListPopupID = 'PSID';
constexpr IdentifierType kIndexPopupID = 'PNDX';
constexpr IdentifierType kListNumberID = 'STID';
constexpr IdentifierType kIndexNumberID = 'SNDX';
constexpr ResType kStrListType = 'STR#';

// The changed object arrives as a dependable. Only views have an identifier; anything else yields
// kNoIdentifier, which DoUpdate ignores.
IdentifierType IdentifierOf(const void* object) {
    const auto* view = dynamic_cast<const TView*>(static_cast<const MDependable_AC*>(object));
    return view ? view->GetIdentifier() : kNoIdentifier;
}

// Every item but the popup's last (the fixed one) goes.
void KeepOnlyLastItem(Menu& menu) {
    // Example: items A, B, C become just C, enabled, while a menu of one item keeps that item.
    if (menu.items.size() > 1) menu.items.erase(menu.items.begin(), menu.items.end() - 1);
    if (!menu.items.empty()) menu.items.back().enabled = true;
}

std::vector<CStr255_AC> ListStrings(Handle list) {
    // A null handle, or one with no block, gives no strings; otherwise the whole handle is read as
    // a list image.
    if (!list || !*list) return {};
    return StringsOfList(std::span<const UInt8>(reinterpret_cast<const UInt8*>(*list), size_t(GetHandleSize(list))));
}

}  // namespace

std::vector<CStr255_AC> StringsOfList(std::span<const UInt8> image) {
    std::vector<CStr255_AC> strings;
    // A count that runs past the data lists only the strings that are there.
    if (auto read = ReadStringListImage(image)) {
        strings.reserve(read->fItems.size());
        for (std::span<const UInt8> item : read->fItems)
            strings.emplace_back(std::string_view(reinterpret_cast<const char*>(item.data()), item.size()));
    }
    return strings;
}

TEditText& TLabelCluster::LabelText() const { return NeedSubViewAs<TEditText>(this, kLabelTextID); }
TNumberText& TLabelCluster::IDNumber() const { return NeedSubViewAs<TNumberText>(this, kListNumberID); }
TNumberText& TLabelCluster::IndexNumber() const { return NeedSubViewAs<TNumberText>(this, kIndexNumberID); }
TPopup* TLabelCluster::IDPopup() const { return FindSubViewAs<TPopup>(this, kListPopupID); }
TPopup* TLabelCluster::IndexPopup() const { return FindSubViewAs<TPopup>(this, kIndexPopupID); }

void TLabelCluster::GetData(CStr255_AC& text, SInt16* listID, SInt16* index) const {
    text = LabelText().GetText();
    // The fields take any number; a list ID or index is 16 bits, as the view keeps it.
    *listID = SInt16(IDNumber().GetValue());
    *index = SInt16(IndexNumber().GetValue());
}

void TLabelCluster::SetData(const CStr255_AC& text, SInt16 listID, SInt16 index) {
    IDNumber().SetValue(listID, true);
    IndexNumber().SetValue(index, true);
    SetupIDPopup();
    MatchIDPopup();
    MatchIndexPopup();
    LabelText().SetText(text, true);
    fMatchedText = LabelText().GetText();
    fMatchedListID = listID;
    fMatchedIndex = index;
}

void TLabelCluster::DoPostCreate(TDocument* document) {
    TCluster::DoPostCreate(document);
    // Looking each part up now makes a layout that lacks the text or either popup fail at creation
    // rather than at the first edit.
    LabelText();
    NeedSubViewAs<TPopup>(this, kListPopupID);
    NeedSubViewAs<TPopup>(this, kIndexPopupID);
    IDNumber().AddDependent(this);
    IndexNumber().AddDependent(this);
    LabelText().AddDependent(this);
}

void TLabelCluster::DoUpdate(ChangeID_AC changeCode, MDependable_AC* changedObject, void* changeData,
                             CDependencySpace_AC* dependencySpace) {
    // Only view-changed notices are handled here; every other change goes to the base cluster.
    if (changeCode != mViewChangedEvent) {
        TCluster::DoUpdate(changeCode, changedObject, changeData, dependencySpace);
        return;
    }
    switch (IdentifierOf(changedObject)) {
        case kListNumberID:
            // A value equal to the matched one is ignored. A new list ID resets the index to 1 and
            // rebuilds the item popup before the label is taken from it.
            if (IDNumber().GetValue() == fMatchedListID) break;
            MatchIDPopup();
            IndexNumber().SetValue(1, true);
            MatchIndexPopup();
            SetLabelForNumbers();
            break;
        case kIndexNumberID:
            if (IndexNumber().GetValue() == fMatchedIndex) break;
            // The label is taken from the item popup as it stands, then the popup's choice follows
            // the new index.
            SetLabelForNumbers();
            MatchIndexPopup();
            break;
        case kLabelTextID:
            if (LabelText().GetText() != fMatchedText) SetNewLabel(LabelText().GetText());
            break;
        default: break;
    }
}

void TLabelCluster::DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) {
    TCluster::DoEvent(eventNumber, source, event);
    auto* popup = dynamic_cast<TPopup*>(source);
    if (!popup || popup->GetSuperView() != this) return;
    const SInt16 item = popup->GetCurrentItem();
    // Items are 1-based. Picking the last item (the fixed one) or an out-of-range item changes
    // nothing.
    if (item < 1 || item >= popup->GetNumberOfItems()) return;
    if (popup->GetIdentifier() == kListPopupID) {
        CStr255_AC text = popup->GetMenuHandle()->items[size_t(item - 1)].text;
        // The chosen item's text is turned back into a list ID, and picking the list already shown
        // does nothing.
        const SInt32 id = MenuItemToRsrcID(text);
        if (id == IDNumber().GetValue()) return;
        IDNumber().SetValue(id, true);
        IndexNumber().SetValue(1, true);
        SetupIndexPopup();
        MatchIndexPopup();
        SetLabelForNumbers();
    } else if (popup->GetIdentifier() == kIndexPopupID) {
        if (item == IndexNumber().GetValue()) return;
        IndexNumber().SetValue(item, true);
        SetLabelForNumbers();
    }
}

void TLabelCluster::DoKeyEvent(TToolboxEvent* event) {
    // The field being typed in is left first, so that its text is taken before Enter applies.
    if (event && (event->GetCharCode() == kCharEnter || event->GetCharCode() == kCharReturn))
        if (auto* field = dynamic_cast<TEditText*>(TEventHandler::GetTarget())) field->ResignTarget();
    TCluster::DoKeyEvent(event);
}

bool TLabelCluster::ListString(SInt16 listID, SInt16 index, CStr255_AC* text) {
    // kNoResource, or an index below 1, names no string.
    if (listID == kNoResource || index < 1) return false;
    const SInt16 scratch = GetScratchRefNum();
    CSaveResFile_AC saved;
    if (scratch != kResFileNotOpened) UseResFile(scratch);
    Handle list = GetResource(kStrListType, listID);
    if (!list) return false;
    const std::vector<CStr255_AC> strings = ListStrings(list);
    // The index is 1-based: with 3 strings, index 3 reads strings[2] and index 4 returns false.
    if (size_t(index) > strings.size()) return false;
    *text = strings[size_t(index - 1)];
    return true;
}

void TLabelCluster::SetNewLabel(const CStr255_AC& text) {
    SInt16 id = kNoResource;
    SInt16 index = 0;
    // The symbol table fills id and index when it finds the text. Without a table or a hit, the
    // numbers shown are kept only if their list string equals the text exactly.
    if (!(gSymbolTable && gSymbolTable->StringExists(text, &id, &index))) {
        id = SInt16(IDNumber().GetValue());
        index = SInt16(IndexNumber().GetValue());
        CStr255_AC listed;
        if (!ListString(id, index, &listed) || listed != text) {
            id = kNoResource;
            index = 0;
        }
    }
    // SetData shows the result in every part and records it as the matched state.
    SetData(text, id, index);
}

void TLabelCluster::SetLabelForNumbers() {
    const SInt32 id = IDNumber().GetValue();
    const SInt32 index = IndexNumber().GetValue();
    fMatchedListID = id;
    fMatchedIndex = index;
    CStr255_AC text;
    if (TPopup* items = IndexPopup()) {
        const SInt32 count = items->GetNumberOfItems();
        // The index popup holds the strings at items 1..n, then a line and the fixed item, so
        // count is n + 2 and only 1..n name a string. Example: with 3 strings, count is 5, index 3
        // reads item 3, and index 4 leaves the label empty.
        if (id != kNoResource && index > 0 && index < count - 1)
            text = items->GetMenuHandle()->items[size_t(index - 1)].text;
        // A blank stands for an empty string in the menu only.
        if (text == CStr255_AC(" ")) text = CStr255_AC();
    }
    LabelText().SetText(text, true);
    fMatchedText = LabelText().GetText();
}

void TLabelCluster::MatchIDPopup() {
    MatchPopupToRsrcID(SInt16(IDNumber().GetValue()), IDPopup());
    SetupIndexPopup();
}

void TLabelCluster::MatchIndexPopup() {
    TPopup* items = IndexPopup();
    if (!items) return;
    const SInt32 count = items->GetNumberOfItems();
    const SInt32 index = IndexNumber().GetValue();
    // An index naming no string selects the last, fixed item: with 3 strings (count 5), index 4 or
    // 0 selects item 5.
    items->SetCurrentItem(SInt16(index >= 1 && index < count - 1 ? index : count), true);
}

void TLabelCluster::SetupIndexPopup() {
    TPopup* items = IndexPopup();
    if (!items) return;
    const SInt16 id = SInt16(IDNumber().GetValue());
    Menu& menu = *items->GetMenuHandle();
    KeepOnlyLastItem(menu);
    std::vector<CStr255_AC> strings;
    {
        // The view's own list lives in the scratch file; any other ID is looked up from the top
        // shared file.
        const bool own = id == GetViewRsrcID();
        CSaveResFile_AC saved;
        const SInt16 file = own ? GetScratchRefNum() : gTopSharedFileRefNum;
        if (file != kResFileNotOpened) UseResFile(file);
        if (Handle list = GetResource(kStrListType, id)) {
            CPrefs* prefs = gEditorApplication ? gEditorApplication->GetPrefs() : nullptr;
            // Another file's list is listed only when the preferences call its handle shared;
            // otherwise the popup keeps only its fixed item.
            if (own || (prefs && prefs->IsStringHandleShared(list))) strings = ListStrings(list);
        }
    }
    SInt16 after = 0;
    for (const CStr255_AC& string : strings)
        InsertMenuItemAfter(menu, string.IsEmpty() ? CStr255_AC(" ") : string, after++);
    if (!strings.empty()) InsertMenuItemAfter(menu, CStr255_AC("-"), after);
    if (!menu.items.empty()) menu.items.back().enabled = false;
    items->ForceRedraw();
}

void TLabelCluster::SetupIDPopup() {
    TPopup* lists = IDPopup();
    if (!lists) return;
    Menu& menu = *lists->GetMenuHandle();
    // The shared files' lists, as the labels menu has them now, with its last item.
    if (const Menu* shared = GetPrefsMenu(kLabelsMenuID)) {
        // The labels menu's items replace the popup's wholesale, including its own last item.
        menu.items = shared->items;
    } else {
        KeepOnlyLastItem(menu);
    }
    const SInt16 own = GetViewRsrcID();
    const SInt16 scratch = GetScratchRefNum();
    // An ID of 0 means the view resource is not yet known, so no own list is offered.
    if (own != 0 && scratch != kResFileNotOpened) {
        CSaveResFile_AC saved(scratch);
        if (GetResource(kStrListType, own)) {
            InsertMenuItemAfter(menu, ResourceMenuItemText(own, CStr255_AC("This view's texts")), 0);
            // A line parts it from what follows, as the shared lists are parted from the last item.
            if (menu.items.size() > 1 && !menu.items[1].IsSeparator()) InsertMenuItemAfter(menu, CStr255_AC("-"), 1);
        }
    }
    if (!menu.items.empty()) menu.items.back().enabled = false;
}

SInt16 TLabelCluster::GetViewRsrcID() {
    // 0 means not found yet. Outside a display window, or without a manager, it stays 0 and is
    // looked up again on the next call.
    if (fViewRsrcID == 0)
        if (auto* window = dynamic_cast<TDisplayWindow*>(GetWindow()))
            if (CVBCManager* manager = window->GetManager()) fViewRsrcID = manager->GetRsrcID();
    return fViewRsrcID;
}

SInt16 TLabelCluster::GetScratchRefNum() {
    // -1 means not found yet; the lookup repeats until a window with a prototype document supplies
    // a file.
    if (fScratchRefNum == -1)
        if (TWindow* window = GetWindow())
            if (auto* document = dynamic_cast<TProtoDocument*>(window->GetDocument()))
                fScratchRefNum = document->GetScratchRefNum();
    return fScratchRefNum;
}
