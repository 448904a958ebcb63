/*
 * Supplies the text-style picker used by the text panels: a popup menu of text-style resources, a
 * number field holding the chosen style ID, a name line, an outline check box and a sample text
 * drawn in the style. The menu is rebuilt from the application's menu, keeping only its fixed
 * trailing items, then filled with shared styles from the preferences and with the styles of the
 * document file and its scratch file. The popup, the number field and the application dependency
 * keep one another in step: a popup hit sets the number, a changed number moves the popup, and a
 * made style rebuilds every popup. Style lookups go through the document's scratch resource file
 * when it is open and fall back to the system style.
 */
#include "attributes/TextStyleCluster.h"

#include "app/util/IDTexts.h"
#include "app/prefs/Prefs.h"
#include "app/util/EditorApplication.h"
#include "framework/application/Application.h"
#include "app/documents/ProtoDocument.h"
#include "app/util/RsrcUtilities.h"
#include "app/manager/ViewUtilities.h"
#include "framework/events/ToolboxEvent.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/toolbox/Resources.h"
#include "framework/views/CheckBox.h"
#include "framework/views/EditText.h"
#include "framework/views/StaticText.h"
#include "framework/views/SubViewLookup.h"
#include "resources/ApplicationResourceIDs.h"

namespace {

// Yields null when there is no editor application, and every caller checks for that.
CPrefs* Prefs() { return gEditorApplication ? gEditorApplication->GetPrefs() : nullptr; }

// The item goes in after position count, and count then points at it, so repeated calls append in
// order.
void InsertAfterCount(Menu& menu, const CStr255_AC& text, SInt16& count) {
    InsertMenuItemAfter(menu, text, count);
    ++count;
}

}  // namespace

void SetUpBlockSampleText(TView* panel, const CTextStyle_AC& style) {
    auto& sample = NeedSubViewAs<TStaticText>(panel, kSampleTextID);
    // A short text while the style goes in, so that the sample is not laid out twice at length.
    sample.SetText(CStr255_AC("69"), false);
    // The style is installed without a redraw; only the final SetText redraws.
    sample.InstallTextStyle(style, false);
    sample.SetText(CStr255_AC(kSampleString), true);
}

CTextStyle_AC DocumentTextStyle(TDocument* document, SInt16 id) {
    CSaveResFile_AC saved;
    // The scratch file is made current only when the document is a prototype document whose
    // scratch file is open.
    if (auto* proto = dynamic_cast<TProtoDocument*>(document); proto && proto->GetScratchRefNum() != kResFileNotOpened)
        UseResFile(proto->GetScratchRefNum());
    // No ID or no 'TxSt' resource under it falls back to kSystemStyleID, and a failure reading
    // that style retries with the system style.
    if (id == kNoResource || !GetResource('TxSt', id)) id = kSystemStyleID;
    try {
        return MAGetTextStyle(id);
    } catch (const CException_AC&) { return MAGetTextStyle(kSystemStyleID); }
}

CStr255_AC TextStyleItemName(TDocument* document, const CStr255_AC& itemText, SInt16 id) {
    // Order of lookup: the name carried in the item text, then the resource's own name, then the
    // name kept in the preferences, and otherwise "No Name".
    CStr255_AC name;
    // A copy is used because MenuItemToRsrcID takes its argument by reference.
    CStr255_AC head = itemText;
    // Only an item that starts with its style's ID carries the style's name after it; the fixed
    // item for a style in no list has only its own words.
    if (MenuItemToRsrcID(head) != -1) {
        MenuItemToName(name, itemText);
        return name;
    }
    name = CStr255_AC("No Name");
    // Without an ID there is nothing to look up, so the placeholder stands.
    if (id == kNoResource) return name;
    CSaveResFile_AC saved;
    if (auto* proto = dynamic_cast<TProtoDocument*>(document); proto && proto->GetScratchRefNum() != kResFileNotOpened)
        UseResFile(proto->GetScratchRefNum());
    Handle style = GetResource('TxSt', id);
    if (!style) return name;
    ResID foundID = 0;
    ResType type = 0;
    Str255 resourceName{};
    GetResInfo(style, &foundID, &type, resourceName);
    CStr255_AC stored = CStr255_AC::FromPascal(resourceName);
    if (stored.IsEmpty())
        if (CPrefs* prefs = Prefs()) stored = prefs->GetTxStName(style);
    if (!stored.IsEmpty()) name = stored;
    return name;
}

// --- The text-styles menu ---

void InitTextStylesMenu(Menu& menu) {
    // Only the last kFixedTextStyleItems items survive. Example: with 10 items and 2 fixed ones,
    // the first 8 are erased.
    if (menu.items.size() > size_t(kFixedTextStyleItems))
        menu.items.erase(menu.items.begin(), menu.items.end() - kFixedTextStyleItems);
    // The last fixed item is re-enabled, because AddDocTxStToMenu disables the menu's last item on
    // each build.
    if (!menu.items.empty()) menu.items.back().enabled = true;
}

void AddDocTxStToMenu(Menu& menu, SInt16& count, TProtoDocument* document) {
    // A separator goes in only when shared styles were listed above.
    if (count > 0) InsertAfterCount(menu, CStr255_AC("-"), count);
    CPrefs* prefs = Prefs();
    if (document && prefs) {
        const SInt16 before = count;
        // The file first: a style saved with the document keeps its place above new ones.
        for (SInt16 file : {document->GetDocumentRefNum(), document->GetScratchRefNum()})
            if (file != kResFileNotOpened) prefs->AddTxStToMenu(file, &menu, &count);
        // No line stands under a group that lists nothing.
        if (count == before && count > 0 && menu.items[size_t(count - 1)].IsSeparator()) {
            menu.items.erase(menu.items.begin() + count - 1);
            --count;
        }
    }
    // The closing separator divides the listed styles from the fixed items below them.
    if (count > 0) InsertAfterCount(menu, CStr255_AC("-"), count);
    // The menu's last item is left disabled.
    if (!menu.items.empty()) menu.items.back().enabled = false;
}

void BuildTextStylesMenu(Menu& menu, TProtoDocument* document) {
    // Old style rows are dropped before counting starts from zero.
    InitTextStylesMenu(menu);
    SInt16 count = 0;
    CPrefs* prefs = Prefs();
    if (!prefs) {
        AddDocTxStToMenu(menu, count, document);
        return;
    }
    prefs->BeginStyleListing(document);
    // The guard calls AbandonStyleListing whenever this function is left, including when
    // AddSharedTxStToMenu or AddDocTxStToMenu throws.
    CScopeExit_AC abandon([&] { prefs->AbandonStyleListing(); });
    // Shared styles are listed first, then the document's styles.
    prefs->AddSharedTxStToMenu(&menu, &count);
    AddDocTxStToMenu(menu, count, document);
    prefs->FinishStyleListing();
}

namespace {

// The application's styles menu, never a document's menu of the same ID.
Menu* ApplicationStylesMenu() {
    // The application's resource file is current while the menu is fetched.
    CUseApplicationResFile application;
    return MAGetMenu(kTextStylesMenuID);
}

}  // namespace

void UpdateTextStylesMenu(TFileBasedDocument* document) {
    Menu* menu = ApplicationStylesMenu();
    // A missing menu resource throws instead of being built.
    ThrowIfNULLResource_AC(menu);
    BuildTextStylesMenu(*menu, dynamic_cast<TProtoDocument*>(document));
}

// Registers UpdateTextStylesMenu as the global rebuild hook.
void InstallTextStylesMenuBuilder() { gUpdateTextStylesMenu = UpdateTextStylesMenu; }

// --- TTextStylePopup ---

void TTextStylePopup::UpdateMenu() { UpdateMenuFor(GetDocument() ? GetDocument() : fMadeFor); }

// A popup not yet in a document falls back to the document it was made for.
void TTextStylePopup::UpdateMenuFor(TDocument* document) {
    BuildTextStylesMenu(*GetMenuHandle(), dynamic_cast<TProtoDocument*>(document));
    ForceRedraw();
}

void TTextStylePopup::DoPostCreate(TDocument* document) {
    TPopup_MA::DoPostCreate(document);
    // The document is kept in fMadeFor for UpdateMenu to use when GetDocument returns null.
    fMadeFor = document;
    Menu* menu = CreateMenu();
    // The popup starts from a copy of the application menu's items, so rebuilding trims and fills
    // its own menu and leaves the application's untouched.
    if (const Menu* styles = ApplicationStylesMenu()) menu->items = styles->items;
    UpdateMenuFor(document);
    // Subscribing to the application is what delivers kTextStyleMadeChange to DoUpdate.
    if (gEditorApplication) gEditorApplication->GetApplication().AddDependent(this);
}

void TTextStylePopup::DoUpdate(ChangeID_AC changeCode, MDependable_AC* changedObject, void* changeData,
                               CDependencySpace_AC* dependencySpace) {
    // A newly made style rebuilds the menu; every other change goes to the popup's own handling.
    if (changeCode == kTextStyleMadeChange) {
        UpdateMenu();
        return;
    }
    TPopup_MA::DoUpdate(changeCode, changedObject, changeData, dependencySpace);
}

// --- TTextStyleCluster ---

void TTextStyleCluster::DoPostCreate(TDocument* document) {
    TCluster::DoPostCreate(document);
    // The number field reports its changes to DoUpdate; the other three lookups only ensure the
    // parts exist.
    NeedSubViewAs<TNumberText>(this, kStyleNumberID).AddDependent(this);
    NeedSubViewAs<TPopup>(this, kStylePopupID);
    NeedSubViewAs<TCheckBox>(this, kPreferOutlineID);
    NeedSubViewAs<TStaticText>(this, kStyleNameID);
}

void TTextStyleCluster::GetData(bool* preferOutline, SInt16* id, CTextStyle_AC& style) const {
    *preferOutline = NeedSubViewAs<TCheckBox>(this, kPreferOutlineID).IsOn();
    *id = SInt16(NeedSubViewAs<TNumberText>(this, kStyleNumberID).GetValue());
    // The style comes from the ID in the number field, not from the style last passed to SetData.
    style = DocumentTextStyle(GetDocument(), *id);
}

// Order: outline box, number, popup, name, then the sample; MatchName reads both the popup item
// and the number, so it has to follow them.
void TTextStyleCluster::SetData(bool preferOutline, SInt16 id, const CTextStyle_AC& style) {
    NeedSubViewAs<TCheckBox>(this, kPreferOutlineID).SetState(preferOutline, true);
    NeedSubViewAs<TNumberText>(this, kStyleNumberID).SetValue(id, true);
    MatchPopupToRsrcID(id, &NeedSubViewAs<TPopup>(this, kStylePopupID));
    MatchName();
    // The sample text is a sibling row in the panel, so the superview installs it.
    SetUpBlockSampleText(GetSuperView(), style);
}

void TTextStyleCluster::MatchName() {
    TPopup& popup = NeedSubViewAs<TPopup>(this, kStylePopupID);
    const SInt16 item = popup.GetCurrentItem();
    const Menu& menu = *popup.GetMenuHandle();
    // Menu items are numbered from 1, and an item outside the menu gives an empty text, so the
    // name is found from the ID instead.
    const CStr255_AC name = TextStyleItemName(
        GetDocument(),
        item >= 1 && size_t(item) <= menu.items.size() ? menu.items[size_t(item - 1)].text : CStr255_AC(),
        SInt16(NeedSubViewAs<TNumberText>(this, kStyleNumberID).GetValue()));
    NeedSubViewAs<TStaticText>(this, kStyleNameID).SetText(name, true);
}

void TTextStyleCluster::SetSampleText(SInt16 id) {
    SetUpBlockSampleText(GetSuperView(), DocumentTextStyle(GetDocument(), id));
}

void TTextStyleCluster::DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) {
    TCluster::DoEvent(eventNumber, source, event);
    auto* popup = dynamic_cast<TPopup*>(source);
    // Only a hit on this cluster's style popup goes further; the base cluster has already seen
    // every event.
    if (!popup || popup->GetIdentifier() != kStylePopupID || eventNumber != mPopupHit) return;
    auto& number = NeedSubViewAs<TNumberText>(this, kStyleNumberID);
    const SInt16 item = popup->GetCurrentItem();
    // Item 0 and the last item never set the ID; name and sample still follow the number.
    if (item >= 1 && item < popup->GetNumberOfItems()) {
        const MenuItem row = popup->GetMenuHandle()->items[size_t(item - 1)];
        CStr255_AC text = row.text;
        SInt32 id = MenuItemToRsrcID(text);
        // A row whose style the document finds under another ID gives the view an ID of its own.
        CPrefs* prefs = Prefs();
        // A row with a non-zero refCon takes its ID from the preferences, which may give an ID
        // other than the one in the item text.
        if (row.refCon != 0 && prefs) id = prefs->StyleIDOfRow(row, dynamic_cast<TFileBasedDocument*>(GetDocument()));
        number.SetValue(id, true);
        // Made, the style has a row of its own, the menu being built again.
        if (row.refCon != 0) MatchPopupToRsrcID(SInt16(id), popup);
    }
    MatchName();
    SetSampleText(SInt16(number.GetValue()));
}

void TTextStyleCluster::DoUpdate(ChangeID_AC changeCode, MDependable_AC* changedObject, void* changeData,
                                 CDependencySpace_AC* dependencySpace) {
    auto* number = dynamic_cast<TNumberText*>(changedObject);
    // Only a change to this cluster's own number field is handled here; everything else goes to
    // the cluster.
    if (changeCode != mViewChangedEvent || !number || number->GetIdentifier() != kStyleNumberID) {
        TCluster::DoUpdate(changeCode, changedObject, changeData, dependencySpace);
        return;
    }
    const SInt16 id = SInt16(number->GetValue());
    // A typed ID moves the popup to its row and refreshes the name and sample, the same way a
    // popup hit does.
    MatchPopupToRsrcID(id, &NeedSubViewAs<TPopup>(this, kStylePopupID));
    MatchName();
    SetSampleText(id);
}

// --- The panels' use of the cluster ---

CTypedTextStyle TypedTextStyle(const TView* panel) {
    CTypedTextStyle typed;
    // The cluster is looked up in the panel by its fixed ID, and the style it returns comes from
    // the typed ID.
    NeedSubViewAs<TTextStyleCluster>(panel, kTextStyleClusterID).GetData(&typed.preferOutline, &typed.id, typed.style);
    return typed;
}

void ShowTextStyle(TView* panel, bool preferOutline, SInt16 id, const CTextStyle_AC& style) {
    // Passes the values to the cluster, which also sets the popup, the name and the sample.
    NeedSubViewAs<TTextStyleCluster>(panel, kTextStyleClusterID).SetData(preferOutline, id, style);
}
