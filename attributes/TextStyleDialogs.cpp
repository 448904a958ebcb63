/*
 * Implements the face cluster and the two modal text-style dialogs. The style dialog is filled by
 * SetTextStyle, posed modally and read back by GetTextStyle only on OK; its DoEvent redraws the
 * sample from the controls after each control event. The style-ID dialog rebuilds the styles menu
 * when created, then keeps the typed ID, the popup's item, the name and the sample in step. Its
 * New button runs the style dialog and asks the preferences for an ID for the result.
 * InitUStyleDlgView hands the ID dialog and DocumentTextStyle to the text-style command and
 * registers the four classes.
 */
#include "attributes/TextStyleDialogs.h"

#include <array>

#include "app/util/IDTexts.h"
#include "app/prefs/Prefs.h"
#include "app/util/EditorApplication.h"
#include "app/documents/ProtoDocument.h"
#include "app/util/RsrcUtilities.h"
#include "app/manager/ViewUtilities.h"
#include "app/widgets/WindowPlacement.h"
#include "attributes/ApplicationDialog.h"
#include "attributes/PanelControls.h"
#include "attributes/TextStyleCluster.h"
#include "editor/arrange/StyleCommands.h"
#include "framework/events/ToolboxEvent.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/toolbox/Fonts.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/toolbox/Resources.h"
#include "framework/views/CheckBox.h"
#include "framework/views/EditText.h"
#include "framework/views/Popup.h"
#include "framework/views/Radio.h"
#include "framework/views/StaticText.h"
#include "framework/views/SubViewLookup.h"
#include "resources/ApplicationResourceIDs.h"

namespace {

// The plain radio: on means face 0, and GetStyle then ignores every box.
constexpr IdentifierType kPlainID = 'plyn';
// The face boxes in face-bit order: 1 bold, 2 italic, 4 underline, 8 outline, 16 shadow,
// 32 condense, 64 extend.
constexpr std::array<IdentifierType, 7> kFaceBoxes = {'bold', 'ital', 'undr', 'outl', 'shad', 'cond', 'extd'};

constexpr IdentifierType kDialogViewID = 'DLOG';
constexpr IdentifierType kSizeID = 'SIZE';
constexpr IdentifierType kFontPopupID = 'cn19';
constexpr IdentifierType kFaceClusterID = 'CSTL';
constexpr IdentifierType kColorID = 'CPIK';
constexpr IdentifierType kNewStyleID = 'new ';
constexpr IdentifierType kStyleOKID = 'OK  ';
constexpr IdentifierType kStyleIDOKID = 'okay';
// The controls' own events; higher numbers are not the user's changes of a control.
constexpr EventNumber kLastControlEvent = 23;

// Yields kNoIdentifier for a source that is no view, so none of the identifier tests below match
// it.
IdentifierType IdentifierOfSource(TEventHandler* source) {
    auto* view = dynamic_cast<TView*>(source);
    return view ? view->GetIdentifier() : kNoIdentifier;
}

// Items are 1-based; 0 or a number past the end gives an empty string, e.g. item 0 while nothing
// is chosen.
CStr255_AC ItemText(TPopup& popup, SInt16 item) {
    const Menu& menu = *popup.GetMenuHandle();
    return item >= 1 && size_t(item) <= menu.items.size() ? menu.items[size_t(item - 1)].text : CStr255_AC();
}

}  // namespace

// --- TStyleCluster ---

void TStyleCluster::DoPostCreate(TDocument* document) {
    TCluster::DoPostCreate(document);
    NeedSubViewAs<TRadio>(this, kPlainID);
    for (IdentifierType box : kFaceBoxes) NeedSubViewAs<TCheckBox>(this, box);
    // A new cluster starts plain, with every box off.
    ResetStyle(0);
}

// Bit n of the face sets box n of kFaceBoxes, and plain is on only for 0; e.g. face 5 (binary 101)
// turns bold and underline on and plain off.
void TStyleCluster::ResetStyle(UInt8 face) {
    NeedSubViewAs<TRadio>(this, kPlainID).SetState(face == 0, true);
    for (size_t bit = 0; bit < kFaceBoxes.size(); ++bit)
        NeedSubViewAs<TCheckBox>(this, kFaceBoxes[bit]).SetState((face >> bit) & 1, true);
}

UInt8 TStyleCluster::GetStyle() const {
    // Plain takes precedence: while it is on the result is 0, whatever the boxes hold.
    if (NeedSubViewAs<TRadio>(this, kPlainID).IsOn()) return 0;
    UInt8 face = 0;
    for (size_t bit = 0; bit < kFaceBoxes.size(); ++bit)
        if (NeedSubViewAs<TCheckBox>(this, kFaceBoxes[bit]).IsOn()) face = UInt8(face | (1u << bit));
    return face;
}

void TStyleCluster::DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) {
    auto& plain = NeedSubViewAs<TRadio>(this, kPlainID);
    // Keeps plain and the faces exclusive: a box hit turns plain on when no box is left on, off
    // otherwise; plain turned on clears every box. The base class sees the event only after the
    // states are settled.
    if (eventNumber == mCheckBoxHit) {
        bool any = false;
        for (IdentifierType box : kFaceBoxes) any = any || NeedSubViewAs<TCheckBox>(this, box).IsOn();
        plain.SetState(!any, true);
    } else if (eventNumber == mRadioHit && plain.IsOn()) {
        for (IdentifierType box : kFaceBoxes) NeedSubViewAs<TCheckBox>(this, box).SetState(false, true);
    }
    TCluster::DoEvent(eventNumber, source, event);
}

// --- TStyleDialogView ---

void TStyleDialogView::IStyleDialogView() {
    // The only place fStyleCluster is set; this must run before ClearStyle, ResetStyle or
    // GetStyle.
    fStyleCluster = &NeedSubViewAs<TStyleCluster>(this, kFaceClusterID);
    fStyleCluster->ResetStyle(0);
}

void TStyleDialogView::ClearStyle() {
    ThrowIfBadAlloc_AC(fStyleCluster);
    fStyleCluster->ClearStyle();
}

void TStyleDialogView::ResetStyle(UInt8 face) {
    ThrowIfBadAlloc_AC(fStyleCluster);
    fStyleCluster->ResetStyle(face);
}

UInt8 TStyleDialogView::GetStyle() const {
    ThrowIfBadAlloc_AC(fStyleCluster);
    return fStyleCluster->GetStyle();
}

// --- The sample ---

void SetUpWindowSampleText(TView* container, const CTextStyle_AC& style) {
    auto& sample = NeedSubViewAs<TStaticText>(container, kSampleTextID);
    // The old style's text goes first: the new one may cover less of the sample.
    if (sample.IsVisible() && sample.Focus()) {
        const CLongRect_AC area = sample.GetControlRect();
        const Rect r{SInt16(area.top), SInt16(area.left), SInt16(area.bottom), SInt16(area.right)};
        EraseRect(&r);
    }
    sample.InstallTextStyle(style, true);
}

// --- TTextStyleWindow ---

void TTextStyleWindow::DoPostCreate(TDocument* document) {
    TWindow::DoPostCreate(document);
    // Kept so a preset or colour change can hand the focus back to the size field.
    fSizeField = &NeedSubViewAs<TNumberText>(this, kSizeID);
    auto& fonts = NeedSubViewAs<TPopup>(this, kFontPopupID);
    Menu& menu = *fonts.GetMenuHandle();
    // The font menu is filled from the 'FONT' resources only while empty; a menu that already has
    // items is kept as it is.
    if (menu.items.empty()) AppendResMenu(menu, 'FONT');
    fonts.SetCurrentItem(1, true);
    fStyleCluster = &NeedSubViewAs<TStyleCluster>(this, kFaceClusterID);
}

void TTextStyleWindow::SetTextStyle(const CTextStyle_AC& style) {
    ThrowIfBadAlloc_AC(fStyleCluster);
    // Each control is set from the style in turn; the sample is redrawn only at the end, from the
    // style as given.
    fStyleCluster->ResetStyle(style.fTextFace);
    auto& color = NeedSubViewAs<TColorBox>(this, kColorID);
    color.InstallColor(style.fTextColor, false);
    color.ForceRedraw();
    // A size of 0 is shown as 12.
    NeedSubViewAs<TNumberText>(this, kSizeID).SetValue(style.fTextSize == 0 ? 12 : style.fTextSize, true);
    auto& fonts = NeedSubViewAs<TPopup>(this, kFontPopupID);
    Menu& menu = *fonts.GetMenuHandle();
    // Falls back to item 1 when no item matches the font.
    SInt16 current = 1;
    fShownFontItem = 0;
    const std::string name = GetFontNameString(style.fTextFont);
    // Marks each item whose font number equals the style's, or, failing that, whose text equals
    // the style font's name; the last match becomes the chosen item. A name-only match is
    // remembered so GetTextStyle can return the original number, which the item's own name would
    // not give.
    for (size_t i = 0; i < menu.items.size(); ++i) {
        const std::string text = menu.items[i].text.ToString();
        const bool same = GetFontNumber(text) == style.fTextFont;
        const bool named = !same && !name.empty() && text == name;
        menu.items[i].mark = same || named ? kCheckMark : kNoMark;
        if (same || named) current = SInt16(i + 1);
        if (named) fShownFontItem = SInt16(i + 1);
    }
    fShownFont = style.fTextFont;
    fonts.SetCurrentItem(current, true);
    SetUpWindowSampleText(this, style);
}

void TTextStyleWindow::GetTextStyle(CTextStyle_AC& style) const {
    auto& fonts = NeedSubViewAs<TPopup>(this, kFontPopupID);
    ThrowIfBadAlloc_AC(fStyleCluster);
    // The item matched only by name gives back the font it was shown for; any other item maps its
    // text to a font number.
    const SInt16 item = fonts.GetCurrentItem();
    style.fTextFont =
        item != 0 && item == fShownFontItem ? fShownFont : GetFontNumber(ItemText(fonts, item).ToString());
    style.fTextFace = fStyleCluster->GetStyle();
    style.fTextSize = SInt16(NeedSubViewAs<TNumberText>(this, kSizeID).GetValue());
    style.fTextColor = NeedSubViewAs<TColorBox>(this, kColorID).GetColor();
}

void TTextStyleWindow::DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) {
    // The base handles the event first. The three preset buttons set a plain style: system font at
    // 12, application font at 12, or application font at 9.
    TWindow::DoEvent(eventNumber, source, event);
    const IdentifierType id = IdentifierOfSource(source);
    const bool preset = id == 'DSYS' || id == 'DAPP' || id == 'APP9';
    if (preset) {
        const CTextStyle_AC style(id == 'DSYS' ? systemFont : applFont, 0, id == 'APP9' ? 9 : 12);
        SetTextStyle(style);
    }
    // After a preset or a colour pick the focus goes back to the size field.
    if (preset || id == kColorID) {
        ThrowIfBadAlloc_AC(fSizeField);
        fSizeField->BecomeTarget();
    }
    // Only control events redraw the sample, rebuilt from every control's current value.
    if (eventNumber <= kLastControlEvent) {
        CTextStyle_AC style;
        GetTextStyle(style);
        SetUpWindowSampleText(this, style);
    }
}

bool MakeTextStyleWindow(TDocument* document, CTextStyle_AC& style) {
    // The window stays open until the scope guard closes it, on every return and on an exception.
    auto& window = BuildDialog<TTextStyleWindow>(kTextStyleDialogViewID, document);
    // Closed, the window is the application's to free.
    CScopeExit_AC close([&] { window.Close(); });
    window.SetTextStyle(style);
    NeedSubViewAs<TView>(&window, kDialogViewID);
    CenterWindowOnScreen(&window);
    // Only the OK button's identifier counts; any other way out returns false and leaves the
    // caller's style untouched.
    if (window.PoseModally() != kStyleOKID) return false;
    window.GetTextStyle(style);
    return true;
}

// --- TTextStyleWindowThree ---

void TTextStyleWindowThree::DoPostCreate(TDocument* document) {
    // 'MENU' 238 is rebuilt for this document before the popup takes its menu; a popup that is no
    // TTextStylePopup keeps the menu it has.
    TWindow::DoPostCreate(document);
    auto& popup = NeedSubViewAs<TPopup>(this, kStylePopupID);
    UpdateTextStylesMenu(dynamic_cast<TFileBasedDocument*>(document));
    if (auto* styles = dynamic_cast<TTextStylePopup*>(&popup)) styles->UpdateMenuFor(document);
}

void TTextStyleWindowThree::SetTextStyleID(SInt16 id) {
    // The dialog opens on the style it was given: the number field first, since MatchName and the
    // popup work from that ID.
    NeedSubViewAs<TNumberText>(this, kStyleNumberID).SetValue(id, true);
    // The dialog opens on the style it was given: its item, name and sample.
    MatchPopupToRsrcID(id, &NeedSubViewAs<TPopup>(this, kStylePopupID));
    MatchName();
    SetSampleText(id);
}

SInt16 TTextStyleWindowThree::GetTextStyleID() const {
    return SInt16(NeedSubViewAs<TNumberText>(this, kStyleNumberID).GetValue());
}

void TTextStyleWindowThree::SetPreferOutline(bool preferOutline) {
    NeedSubViewAs<TCheckBox>(this, kPreferOutlineID).SetState(preferOutline, true);
}

bool TTextStyleWindowThree::GetPreferOutline() const { return NeedSubViewAs<TCheckBox>(this, kPreferOutlineID).IsOn(); }

void TTextStyleWindowThree::MatchName() {
    auto& popup = NeedSubViewAs<TPopup>(this, kStylePopupID);
    // The name comes from the current item's text together with the typed ID, so an item standing
    // for no listed style still gets the ID's name.
    const CStr255_AC name = TextStyleItemName(GetDocument(), ItemText(popup, popup.GetCurrentItem()), GetTextStyleID());
    NeedSubViewAs<TStaticText>(this, kStyleNameID).SetText(name, true);
}

void TTextStyleWindowThree::SetSampleText(SInt16 id) {
    SetUpWindowSampleText(this, DocumentTextStyle(GetDocument(), id));
}

// Each handled branch settles the ID, then the sample and the name follow it; unhandled events
// return early.
void TTextStyleWindowThree::DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) {
    TWindow::DoEvent(eventNumber, source, event);
    auto& number = NeedSubViewAs<TNumberText>(this, kStyleNumberID);
    auto& popup = NeedSubViewAs<TPopup>(this, kStylePopupID);
    const IdentifierType from = IdentifierOfSource(source);
    SInt16 id = 0;
    if (from == kStylePopupID && eventNumber == mPopupHit) {
        const SInt16 item = popup.GetCurrentItem();
        // The last item is excluded: it is the disabled one standing for a style in no list.
        if (item >= 1 && item < popup.GetNumberOfItems()) {
            const MenuItem row = popup.GetMenuHandle()->items[size_t(item - 1)];
            CStr255_AC text = row.text;
            SInt32 picked = MenuItemToRsrcID(text);
            // A row whose style the document finds under another ID (a shared style whose ID the
            // document holds with another style) gives the view an ID of its own for it.
            if (row.refCon != 0) {
                CPrefs* prefs = gEditorApplication ? gEditorApplication->GetPrefs() : nullptr;
                ThrowIfBadAlloc_AC(prefs);
                picked = prefs->StyleIDOfRow(row, dynamic_cast<TFileBasedDocument*>(GetDocument()));
            }
            // The popup's choice is written to the number field, and the ID is read back from that
            // field.
            number.SetValue(picked, true);
            // Made, the style has a row of its own, the menu being built again.
            if (row.refCon != 0) MatchPopupToRsrcID(SInt16(picked), &popup);
        }
        id = SInt16(number.GetValue());
    } else if (from == kStyleNumberID && eventNumber == kTabTypedEvent) {
        // An ID typed and tabbed out of moves the popup to that ID's item.
        id = SInt16(number.GetValue());
        MatchPopupToRsrcID(id, &popup);
    } else if (from == kNewStyleID && eventNumber == mButtonHit) {
        // A new style starts from the system style; cancelling the style dialog leaves the ID,
        // name and sample unchanged.
        CTextStyle_AC style = CTextStyle_AC::kSystemStyle;
        if (!MakeTextStyleWindow(GetDocument(), style)) return;
        CPrefs* prefs = gEditorApplication ? gEditorApplication->GetPrefs() : nullptr;
        ThrowIfBadAlloc_AC(prefs);
        // The preferences give an ID for the new style, an existing one or a new one, for this
        // document.
        id = prefs->GetOrMakeStyleID(style, dynamic_cast<TFileBasedDocument*>(GetDocument()));
        number.SetValue(id, true);
        MatchPopupToRsrcID(id, &popup);
    } else {
        // A tab from any other field still refreshes the sample and the name from the number
        // field; every other event changes nothing.
        if (eventNumber == kTabTypedEvent) {
            SetSampleText(SInt16(number.GetValue()));
            MatchName();
        }
        return;
    }
    SetSampleText(id);
    MatchName();
}

bool MakeTextStyleWindowThree(TDocument* document, SInt16* id, bool* preferOutline) {
    auto& window = BuildDialog<TTextStyleWindowThree>(kTextStyleIDDialogViewID, document);
    CScopeExit_AC close([&] { window.Close(); });
    window.SetTextStyleID(*id);
    window.SetPreferOutline(*preferOutline);
    NeedSubViewAs<TView>(&window, kDialogViewID);
    CenterWindowOnScreen(&window);
    // Only the OK button's identifier returns the values; any other dismissal leaves *id and
    // *preferOutline as they were.
    if (window.PoseModally() != kStyleIDOKID) return false;
    *id = window.GetTextStyleID();
    *preferOutline = window.GetPreferOutline();
    return true;
}

void InitUStyleDlgView() {
    // The editor windows' text-style command asks through these.
    SetTextStyleChoice({MakeTextStyleWindowThree, DocumentTextStyle});
    // The four dialog classes are registered under these names.
    CClassRegistration_AC::RegisterClass_AC<TStyleCluster>("TStyleCluster");
    CClassRegistration_AC::RegisterClass_AC<TStyleDialogView>("TStyleDialogView");
    CClassRegistration_AC::RegisterClass_AC<TTextStyleWindow>("TTextStyleWindow");
    CClassRegistration_AC::RegisterClass_AC<TTextStyleWindowThree>("TTextStyleWindowThree");
}
