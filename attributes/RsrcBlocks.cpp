/*
 * Applies the attribute panels' values to icon, pattern, picture, popup and radio views, and shows
 * some of them back. Each block has a static row table tying a panel identifier and control kind
 * to a getter, and for the radio also a setter, on the target view; ShowRows and ApplyRows use
 * those tables, while HandleDataChange reads the other values with GetPanelValue and pushes them
 * into the view TargetOf gives. The popup panels first find which of the document's files holds
 * the menu, copy it into the scratch file when only the application holds it or none does, then
 * load it with that file current. The 3.0 blocks add their own rows after the base rows.
 */
#include "attributes/RsrcBlocks.h"

#include <memory>
#include <optional>

#include "app/documents/ProtoDocument.h"
#include "attributes/LabelCluster.h"
#include "attributes/TextBlocks.h"
#include "attributes/TextStyleDialogs.h"
#include "editor/DisplayWindow.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/menus/MenuBar.h"
#include "framework/toolbox/PatternResources.h"
#include "framework/toolbox/Resources.h"
#include "framework/views/EditText.h"
#include "framework/views/SubViewLookup.h"
#include "resources/ApplicationResourceIDs.h"
#include "streams/EditorSettings.h"
#include "viewclasses/IconButton_VX.h"
#include "viewclasses/MenuMgr_VX.h"
#include "viewclasses/Popup_VX.h"

namespace {

// What a menu that could not be installed raises: the popup keeps its menu and moves its item.
constexpr OSErr kMenuNotInstalledErr = -32768;

// Passed as the resource menu type by the plain popup panel, which has no row for that type.
constexpr ResType kNoResourceMenuType = '    ';

// Button rows carry no getter; only the number and check box rows are shown from the view.
const PanelRow<TIcon> kIconRows[] = {
    {'RSID', PanelControl::kNumber, [](const TIcon& i) { return SInt32(i.GetIconRsrcID()); }},
    {'PCLR', PanelControl::kCheckBox, [](const TIcon& i) { return SInt32(i.GetPreferColor()); }},
    {'TGRB', PanelControl::kButton},
};

// The ID the view names: for an edit-mode pattern that shows a placeholder, the one it will
// write, so that applying an unchanged panel never names the placeholder instead.
const PanelRow<TPattern> kPatternRows[] = {
    {'RSID', PanelControl::kNumber, [](const TPattern& p) { return SInt32(p.GetPatternRsrcID()); }},
    {'PCLR', PanelControl::kCheckBox, [](const TPattern& p) { return SInt32(p.GetPreferColor()); }},
    {'TGRB', PanelControl::kButton},
};

const PanelRow<TPicture> kPictureRows[] = {
    {'RSID', PanelControl::kNumber, [](const TPicture& p) { return SInt32(p.GetRsrcID()); }},
    {'TGRB', PanelControl::kButton},
};

// The popup's ID is the one the view names, also while it shows a placeholder menu.
const PanelRow<TPopup> kPopupRows[] = {
    {'RSID', PanelControl::kNumber, [](const TPopup& p) { return SInt32(p.GetMenuID()); }},
    {'TGRB', PanelControl::kButton},
    {'LOFF', PanelControl::kNumber, [](const TPopup& p) { return SInt32(p.GetTitleWidth()); }},
    {'CURI', PanelControl::kNumber, [](const TPopup& p) { return SInt32(p.GetCurrentItem()); }},
};

// 'CSTL' and 'LCLU' have no getter because HandleDataExtraction fills those clusters itself.
const PanelRow<TPopup> kPopupThreeRows[] = {
    {'CSTL', PanelControl::kCluster},
    {'UADD', PanelControl::kCheckBox, [](const TPopup& p) { return SInt32(p.GetUseResourceMenu()); }},
    {'RTYP', PanelControl::kIdentifier, [](const TPopup& p) { return SInt32(p.GetResourceMenuType()); }},
    {'LCLU', PanelControl::kLabelCluster},
};

// The only row with a setter, so ApplyRows sets the radio's state from the check box.
const PanelRow<TRadio> kRadioRows[] = {
    {'INON', PanelControl::kCheckBox, [](const TRadio& r) { return SInt32(r.IsOn()); },
     [](TRadio& r, SInt32 on) { r.SetState(on != 0, true); }},
    {'RLBL', PanelControl::kEditText},
};

const PanelRow<TRadio> kRadioThreeRows[] = {
    {'LCLU', PanelControl::kLabelCluster},
};

// The panel's number is narrowed to SInt16 before it is used as a resource ID.
SInt16 TypedID(const TView* panel) { return SInt16(GetPanelValue(panel, 'RSID', PanelControl::kNumber)); }

// The document's menu of the ID in the current file alone: its 'MENU', else its 'CMNU'
// converted, under the ID asked for.
std::unique_ptr<Menu> LoadMenuOfCurrentFile(SInt16 menuID) {
    std::unique_ptr<Menu> menu = CMenuMgr_VX::GetMENU(menuID);
    if (!menu) menu = CMenuMgr_VX::GetAndConvertCMNU(menuID);
    // Stamps the ID asked for on the loaded menu, whether it came from a 'MENU' or a converted
    // 'CMNU'.
    if (menu) menu->id = menuID;
    return menu;
}

// The file of the document's that holds the menu ('MENU' before 'CMNU'), with the type found
// last; 0 when none does.
SInt16 MenuRefNum(const TProtoDocument& document, SInt16 menuID, ResType* type = nullptr) {
    SInt16 refNum = document.GetSDARsrcRefNum('MENU', menuID);
    ResType found = 'MENU';
    if (refNum == 0) {
        refNum = document.GetSDARsrcRefNum('CMNU', menuID);
        // When neither type is found, refNum is 0 and the type reported is 'CMNU'.
        found = 'CMNU';
    }
    if (type) *type = found;
    return refNum;
}

TProtoDocument* DocumentOf(const TView& panel) {
    TWindow* window = panel.GetWindow();
    // Null when the panel is in no window or the window's document is not a TProtoDocument.
    return window ? dynamic_cast<TProtoDocument*>(window->GetDocument()) : nullptr;
}

}  // namespace

const std::span<const PanelRow<TIcon>> TIconBlock::kRows = kIconRows;
const std::span<const PanelRow<TPattern>> TPatternBlock::kRows = kPatternRows;
const std::span<const PanelRow<TPicture>> TPictureBlock::kRows = kPictureRows;
const std::span<const PanelRow<TPopup>> TPopupBlock::kRows = kPopupRows;
const std::span<const PanelRow<TPopup>> TPopupBlockThree::kRows = kPopupThreeRows;
const std::span<const PanelRow<TRadio>> TRadioBlock::kRows = kRadioRows;
const std::span<const PanelRow<TRadio>> TRadioBlockThree::kRows = kRadioThreeRows;

// --- TIconBlock ---

void TIconBlock::HandleDataChange(TView* view) {
    TIcon& icon = TargetOf(view);
    const SInt16 id = TypedID(this);
    // The view decides between the icon and the placeholder by the colour flag it had.
    if (id != icon.GetIconRsrcID() && id != kNoResource) {
        // Only a new ID is installed; kNoResource and the current ID leave the icon alone.
        try {
            icon.SetIconRsrcID(id, false);
        } catch (const CException_AC&) {
            // An icon that cannot be installed leaves the view as it was; the flag still applies.
        }
    }
    // Runs even after a failed install, so the colour flag always follows the check box.
    icon.SetPreferColor(GetPanelValue(this, 'PCLR', PanelControl::kCheckBox) != 0);
}

// --- TPatternBlock ---

void TPatternBlock::HandleDataChange(TView* view) {
    TPattern& pattern = TargetOf(view);
    const SInt16 id = TypedID(this);
    bool color = GetPanelValue(this, 'PCLR', PanelControl::kCheckBox) != 0;
    // With no ID only the colour flag is applied and nothing is loaded.
    if (id == kNoResource) {
        pattern.SetPreferColor(color);
        return;
    }
    // The document's patterns, the ones the get-resource button copied in among them.
    std::optional<CSaveResFile_AC> scratch;
    if (TProtoDocument* document = DocumentOf(*this))
        if (const SInt16 refNum = document->GetScratchRefNum(); refNum > 0) scratch.emplace(refNum);
    // A 'ppat' is tried only when colour is asked for.
    const bool pixelPattern = color && LoadColorPattern(id).has_value();
    // The 'PAT ' is not loaded when a 'ppat' was found.
    const bool found = pixelPattern || LoadPattern(id).has_value();
    // Read right after the loads, before the view calls below can change it.
    const OSErr loadError = ResError();
    // Colour asked for but only a 'PAT ' found ends monochrome; when nothing is found the flag
    // stays as asked.
    if (found && !pixelPattern) color = false;
    pattern.SetPreferColor(color);
    // The view takes the ID either way: one it cannot show is drawn empty (or, in edit mode, as
    // the placeholder) and still written.
    pattern.SetPatternRsrcID(id, found);
    // The error comes after the view took the ID; resNotFound stands in when ResError reports
    // noErr.
    if (!found) ThrowException_AC(loadError != noErr ? loadError : resNotFound, "no 'ppat' or 'PAT ' of that ID");
}

// --- TPictureBlock ---

void TPictureBlock::HandleDataChange(TView* view) {
    TPicture& picture = TargetOf(view);
    const SInt16 id = TypedID(this);
    // Nothing happens when the ID is unchanged.
    if (id != picture.GetRsrcID()) picture.SetPictureRsrcID(id, true);
}

// --- TPopupBlock ---

TProtoDocument& TPopupBlock::WindowDocument() const {
    TProtoDocument* document = DocumentOf(*this);
    ThrowIfBadAlloc_AC(document);
    return *document;
}

void TPopupBlock::HandleDataChange(TView* view) {
    TPopup& popup = TargetOf(view);
    auto* window = dynamic_cast<TDisplayWindow*>(GetWindow());
    // Without a display window that has a manager this throws before anything in the popup
    // changes.
    ThrowIfBadAlloc_AC(window ? window->GetManager() : nullptr);
    // Set before the menu is installed, so the width stays even when installing throws.
    popup.SetTitleWidth(SInt16(GetPanelValue(this, 'LOFF', PanelControl::kNumber)));
    const SInt16 menuID = TypedID(this);
    const SInt16 item = SInt16(GetPanelValue(this, 'CURI', PanelControl::kNumber));
    // The plain panel has no rows for these, so it passes false and the blank type.
    InstallNewMenu(&popup, item, menuID, false, kNoResourceMenuType);
}

void TPopupBlock::InstallNewMenu(TPopup* popup, SInt16 currentItem, SInt16 menuID, bool useResMenu, ResType resType) {
    ThrowIfBadAlloc_AC(popup);
    // These are set before the lookup, so they apply even if no menu can be loaded.
    popup->SetUseResourceMenu(useResMenu);
    popup->SetResourceMenuType(resType);
    ResType type = 'MENU';
    const SInt16 refNum = MenuRefNum(WindowDocument(), menuID, &type);
    const SInt16 file = MoveToScratch(refNum, menuID, type);
    std::unique_ptr<Menu> menu;
    {
        // Scoped so the previous current file returns before the popup is changed.
        CSaveResFile_AC use(file);
        menu = LoadMenuOfCurrentFile(menuID);
    }
    // The popup keeps its old menu when the load fails.
    if (!menu) ThrowException_AC(resNotFound, "the menu copied into the document does not load");
    // An edit-mode popup gives up a placeholder menu it showed, and the ID it remembered.
    popup->FreeMenu();
    popup->SetPopup(*menu, currentItem, true);
}

SInt16 TPopupBlock::MoveToScratch(SInt16 refNum, SInt16 menuID, ResType type) {
    // A menu in the document's own file or scratch file is loaded from there as it is.
    if (refNum != 0 && refNum != gApplicationRefNum) return refNum;
    TProtoDocument& document = WindowDocument();
    // For example, menu 300 found nowhere: refNum is 0 and type 'CMNU', so the application's
    // placeholder is read as a 'CMNU' and stored in the scratch file as 'CMNU' 300.
    const SInt16 sourceID = refNum == 0 ? kPlaceholderMenuID : menuID;
    Handle menu = nullptr;
    {
        // Get1Resource looks only in the current file, so the application's file is made current
        // just for this read.
        CUseApplicationResFile application;
        menu = Get1Resource(type, sourceID);
    }
    ThrowIfBadAlloc_AC(menu);
    // Stored under menuID, not sourceID, so the load that follows finds it by the popup's ID.
    document.AddHandleToScratchAsResource(menu, type, menuID, CStr255_AC("Dummy"));
    return document.GetScratchRefNum();
}

// --- TPopupBlockThree ---

std::vector<PanelRowLayout> TPopupBlockThree::Layout() {
    // The base popup rows come first, then the 3.0 rows, then the justification cluster with its
    // four radios.
    std::vector<PanelRowLayout> rows = TPopupBlock::Layout();
    for (const PanelRow<TPopup>& row : kRows) rows.push_back({row.identifier, row.control});
    rows.push_back({'JUST', PanelControl::kCluster});
    for (IdentifierType radio : {'SYSR', 'CENR', 'RGTR', 'LFTR'}) rows.push_back({radio, PanelControl::kRadio});
    return rows;
}

void TPopupBlockThree::HandleDataExtraction(TView* view) {
    TPopup& popup = TargetOf(view);
    // The base rows, then the check box and type rows of this panel.
    TPopupBlock::ShowRows(popup);
    ShowRows(popup);
    // A justification no radio shows (only a damaged file holds one) turns every radio off and
    // stays as it is when applied.
    ShowJustification(this, 'JUST', popup.GetTitleJustification());
    NeedSubViewAs<TStyleCluster>(this, 'CSTL').ResetStyle(popup.GetTitleStyle());
    const CStrListRef& ref = popup.GetLabelRef();
    NeedSubViewAs<TLabelCluster>(this, 'LCLU').SetData(popup.GetTitle(), ref.fID, ref.fIndex);
}

void TPopupBlockThree::HandleDataChange(TView* view) {
    TPopup& popup = TargetOf(view);
    popup.SetTitleWidth(SInt16(GetPanelValue(this, 'LOFF', PanelControl::kNumber)));
    if (std::optional<SInt16> justification = ChosenJustification(this, 'JUST');
        justification && *justification != popup.GetTitleJustification()) {
        popup.SetTitleJustification(*justification);
        popup.ForceRedraw();
    }
    // The title is redrawn only when the style really changed.
    if (const UInt8 style = NeedSubViewAs<TStyleCluster>(this, 'CSTL').GetStyle(); style != popup.GetTitleStyle()) {
        popup.SetTitleStyle(style);
        popup.ForceRedraw();
    }
    CStrListRef ref;
    CStr255_AC title;
    NeedSubViewAs<TLabelCluster>(this, 'LCLU').GetData(title, &ref.fID, &ref.fIndex);
    popup.SetLabelRef(ref);
    popup.SetTitle(title, false);
    const bool useResMenu = GetPanelValue(this, 'UADD', PanelControl::kCheckBox) != 0;
    const auto resType = ResType(GetPanelValue(this, 'RTYP', PanelControl::kIdentifier));
    const SInt16 menuID = TypedID(this);
    const SInt16 item = SInt16(GetPanelValue(this, 'CURI', PanelControl::kNumber));
    // Set here because this InstallNewMenu, unlike the base one, does not take them.
    popup.SetUseResourceMenu(useResMenu);
    popup.SetResourceMenuType(resType);
    InstallNewMenu(&popup, item, menuID);
}

void TPopupBlockThree::InstallNewMenu(TPopup* popup, SInt16 currentItem, SInt16 menuID) {
    ThrowIfBadAlloc_AC(popup);
    // refNum may be 0; the edit-mode popup then shows its placeholder.
    const SInt16 refNum = MenuRefNum(WindowDocument(), menuID);
    try {
        if (auto* editPopup = dynamic_cast<TPopup_VX*>(popup))
            editPopup->InstallNewMenu(refNum, currentItem, menuID);
        else if (auto* iconPopup = dynamic_cast<TIconPopup_VX*>(popup))
            iconPopup->InstallNewMenu(refNum, currentItem, menuID);
        else
            ThrowBadAlloc_AC();
    } catch (const CException_AC& failure) {
        // Only the not-installed error is absorbed; any other error goes on to the caller.
        if (failure.GetError() != kMenuNotInstalledErr) throw;
        // The popup keeps its menu but still moves to the item asked for.
        popup->SetCurrentItem(currentItem, false);
    }
}

// --- Radio buttons ---

void TRadioBlock::HandleDataExtraction(TView* view) {
    TRadio& radio = TargetOf(view);
    ShowRows(radio);
    NeedSubViewAs<TEditText>(this, 'RLBL').SetText(radio.GetTitle(), true);
}

void TRadioBlock::HandleDataChange(TView* view) {
    TRadio& radio = TargetOf(view);
    // Applies the 'INON' row through its setter before the title is set.
    ApplyRows(radio);
    radio.SetTitle(NeedSubViewAs<TEditText>(this, 'RLBL').GetText(), true);
}

void TRadioBlockThree::HandleDataExtraction(TView* view) {
    TRadio& radio = TargetOf(view);
    TRadioBlock::ShowRows(radio);
    const CStrListRef& ref = radio.GetTitleRef();
    NeedSubViewAs<TLabelCluster>(this, 'LCLU').SetData(radio.GetTitle(), ref.fID, ref.fIndex);
}

void TRadioBlockThree::HandleDataChange(TView* view) {
    TRadio& radio = TargetOf(view);
    const bool on = GetPanelValue(this, 'INON', PanelControl::kCheckBox) != 0;
    // The stored state is set as well, so the state written out matches the one shown.
    radio.SetStoredState(on);
    radio.SetState(on, true);
    CStrListRef ref;
    CStr255_AC title;
    NeedSubViewAs<TLabelCluster>(this, 'LCLU').GetData(title, &ref.fID, &ref.fIndex);
    radio.SetTitleRef(ref);
    radio.SetTitle(title, true);
}
