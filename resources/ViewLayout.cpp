#include "resources/ViewLayout.h"

#include <algorithm>
#include <string>

#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/views/AdornerList.h"
#include "framework/views/Adorners.h"
#include "framework/views/GridView.h"
#include "framework/views/Icon.h"
#include "framework/views/Pattern.h"
#include "framework/views/Picture.h"
#include "framework/views/ScrollBar.h"
#include "framework/views/TEView.h"
#include "resources/SourceText.h"
#include "resources/StandInViews.h"
#include "framework/foundation/ClassRegistration_AC.h"

// PascalTextFromSource is called only for its check; its result is dropped. Equal texts share one
// item, so adding "OK", "Cancel" and "OK" yields indices 1, 2 and 1.
CStrListRef CViewTexts::Add(std::string_view utf8) {
    PascalTextFromSource(utf8);  // refuses what the list could not hold
    auto found = std::find(fItems.begin(), fItems.end(), utf8);
    if (found == fItems.end()) found = fItems.insert(fItems.end(), std::string(utf8));
    return CStrListRef{fListID, SInt16(found - fItems.begin() + 1)};
}

// The text is converted to MacRoman first, so the width is measured on the bytes that are drawn.
SInt32 SystemTextWidth(std::string_view utf8) { return MacRomanTextWidth(MacRomanFromSource(utf8)); }

namespace {

// The text of a framed field keeps clear of the frame line, a little more across than down.
const CLongRect_AC kFieldInset(3, 1, 3, 1);

}  // namespace

// Uses the same kFieldInset that FrameTheField gives the field, so the width matches the field's
// own text inset. The bounds are measured as std::to_string output, so a minus sign counts.
SInt32 NumberFieldWidth(SInt32 minimum, SInt32 maximum) {
    // The insertion point after the last digit takes a pixel of its own.
    constexpr SInt32 kCaretWidth = 1;
    // The wider of the two bounds wins: a minimum of -50 can be wider than a maximum of 9 because
    // of its sign.
    const SInt32 digits =
        std::max(MacRomanTextWidth(std::to_string(minimum)), MacRomanTextWidth(std::to_string(maximum)));
    return digits + kFieldInset.left + kFieldInset.right + kCaretWidth;
}

// Expects MacRoman bytes, not UTF-8; only the first 255 bytes are measured, the length a Str255
// can hold.
SInt32 MacRomanTextWidth(std::string_view text) {
    // Measured in a port of our own, so that no one's text settings are touched.
    CGrafPort port(1, 1);
    GrafPtr saved = nullptr;
    GetPort(&saved);
    SetPort(&port);
    // Font 0 is QuickDraw's system font, and face 0 is plain, so the width does not depend on any
    // caller's settings.
    TextFont(0);
    TextSize(12);
    TextFace(0);
    const SInt16 width = TextWidth(text.data(), 0, SInt16(std::min<size_t>(text.size(), 255)));
    // The caller's port becomes current again before the private port is destroyed at return.
    SetPort(saved);
    return width;
}

// Adds 24 pixels to the title's width, but never returns less than kMinButtonWidth.
SInt32 ButtonWidth(std::string_view utf8) { return std::max(kMinButtonWidth, SystemTextWidth(utf8) + 24); }

// The title begins kCheckBoxTitleLeft pixels in, and 4 pixels are left after it.
SInt32 CheckBoxWidth(std::string_view utf8) { return kCheckBoxTitleLeft + SystemTextWidth(utf8) + 4; }

namespace {

// Gives the view its own MacRoman copy of the text, alongside the list reference.
CStr255_AC MacRomanText(std::string_view utf8) { return CStr255_AC(PascalTextFromSource(utf8)); }

// A non-empty text goes through Add, so views with the same text share one list item.
CStrListRef TextRef(CViewTexts& texts, std::string_view utf8) {
    // An empty text needs no item: a reference to no list reads as empty.
    return utf8.empty() ? CStrListRef{} : texts.Add(utf8);
}

// Sets the frame and identifier before the view is added; the superview then owns it, and the
// reference returned stays valid while the superview holds it.
template <class T>
T& Place(TView& superView, std::unique_ptr<T> view, ViewFrame frame, IdentifierType identifier) {
    PlaceView(*view, frame.left, frame.top, frame.width, frame.height, identifier);
    return AddSubView(superView, std::move(view));
}

}  // namespace

namespace {

// The framework classes that have a plain twin, by the twin's name.
template <class Base>
class TPlainTwinStandIn : public Base {};

struct PlainTwin {
    const char* frameworkClass;
    const char* twin;
    void (*registerStandIn)(const char* twin);
};

template <class Base>
void RegisterTwinStandIn(const char* twin) {
    if (!CClassRegistration_AC::GetClassDescFromClassName(twin))
        CClassRegistration_AC::RegisterClass_AC<TPlainTwinStandIn<Base>>(twin);
}

// Searched in order by PlainTwinName; each row's function is instantiated with that row's
// framework class.
constexpr PlainTwin kPlainTwins[] = {
    {"TEditText", "TEditText_MA", RegisterTwinStandIn<TEditText>},
    {"TNumberText", "TNumberText_MA", RegisterTwinStandIn<TNumberText>},
    {"TTextGridView", "TTextGridView_MA", RegisterTwinStandIn<TTextGridView>},
    {"TTextListView", "TTextListView_MA", RegisterTwinStandIn<TTextListView>},
    {"TIcon", "TIcon_MA", RegisterTwinStandIn<TIcon>},
    {"TSmallIcon", "TSmallIcon_MA", RegisterTwinStandIn<TSmallIcon>},
    {"TPattern", "TPattern_MA", RegisterTwinStandIn<TPattern>},
    {"TPicture", "TPicture_MA", RegisterTwinStandIn<TPicture>},
    {"TPopup", "TPopup_MA", RegisterTwinStandIn<TPopup>},
    {"TIconButton", "TIconButton_MA", RegisterTwinStandIn<TIconButton>},
    {"TIconCheckBox", "TIconCheckBox_MA", RegisterTwinStandIn<TIconCheckBox>},
    {"TIconRadio", "TIconRadio_MA", RegisterTwinStandIn<TIconRadio>},
    {"TIconPopup", "TIconPopup_MA", RegisterTwinStandIn<TIconPopup>},
    {"TTEView", "TTEView_MA", RegisterTwinStandIn<TTEView>},
    {"TScroller", "TScroller_MA", RegisterTwinStandIn<TScroller>},
};

}  // namespace

std::string PlainTwinName(std::string_view className) {
    for (const PlainTwin& twin : kPlainTwins)
        if (className == twin.frameworkClass && CClassRegistration_AC::GetClassDescFromClassName(twin.twin))
            return twin.twin;
    return std::string(className);
}

// A null view, or one whose type has no registered name, comes back untouched. When the twin
// differs, a fresh view of the twin class is returned and the given one is destroyed, so nothing
// set on it carries over.
std::unique_ptr<TView> PlainTwinOf(std::unique_ptr<TView> view) {
    const char* name = view ? CClassRegistration_AC::GetClassNameFromTypeID(*view) : nullptr;
    if (!name) return view;
    const std::string twin = PlainTwinName(name);
    return twin == name ? std::move(view) : NewViewOfClass(twin);
}

// Rows whose twin is already registered are skipped inside registerStandIn.
void RegisterPlainTwinStandIns() {
    for (const PlainTwin& twin : kPlainTwins) twin.registerStandIn(twin.twin);
}

// Prefers systemClass when it is registered and IsStandInViewClass does not mark it; otherwise
// falls back to frameworkClass. Either name goes through PlainTwinName, and an empty
// frameworkClass yields nullptr when the system class cannot be used.
std::unique_ptr<TView> NewSystemViewBase(std::string_view systemClass, std::string_view frameworkClass) {
    if (CClassRegistration_AC::GetClassDescFromClassName(systemClass) && !IsStandInViewClass(systemClass))
        return NewViewOfClass(PlainTwinName(systemClass));
    if (frameworkClass.empty()) return nullptr;
    return NewViewOfClass(PlainTwinName(frameworkClass));
}

std::unique_ptr<TWindow> NewLayoutWindow(std::string_view systemClass, std::string_view frameworkClass,
                                         CViewTexts& texts, std::string_view title, SInt32 width, SInt32 height) {
    std::unique_ptr<TView> view = NewSystemViewBase(systemClass, frameworkClass);
    auto* window = dynamic_cast<TWindow*>(view.get());
    // A null result also fails the cast, so an empty frameworkClass throws here too. Until the
    // release below, the view is still owned by `view`, so a non-window is destroyed as the
    // exception unwinds.
    if (!window) ThrowException_AC(paramErr, "class " + std::string(frameworkClass) + " makes no windows");
    view.release();
    std::unique_ptr<TWindow> owned(window);
    // The window sits at the origin at the given size; AddDialogView later reads this size.
    PlaceView(*owned, 0, 0, width, height);
    if (!title.empty()) {
        CStrListRef ref = texts.Add(title);
        // The title is kept as a list reference and also set as text, like the texts of the other
        // views.
        owned->SetTitleStrItems(ref.fID, ref.fIndex);
        owned->SetTitle(MacRomanText(title));
    }
    return owned;
}

// Fills the window at its current size, so the window must be sized first. Sizing relative to the
// superview keeps the dialog view matched to the window as the window is resized.
TDialogView& AddDialogView(TView& window, IdentifierType identifier, IdentifierType defaultItem,
                           IdentifierType cancelItem, std::string_view systemClass) {
    std::unique_ptr<TDialogView> view = NewSystemView<TDialogView>(systemClass);
    view->SetDialogItems(defaultItem, cancelItem);
    view->SetSizeDeterminers(sizeRelSuperView, sizeRelSuperView);
    const CLongPoint_AC size = window.GetSize();
    return Place(window, std::move(view), {0, 0, size.h, size.v}, identifier);
}

// Keeps both a list reference and a MacRoman copy of the text; the justification is passed through
// as given.
TStaticText& AddStaticText(TView& superView, CViewTexts& texts, ViewFrame frame, IdentifierType identifier,
                           std::string_view text, SInt16 justification) {
    auto view = std::make_unique<TStaticText>();
    view->SetTextRef(TextRef(texts, text));
    view->SetText(MacRomanText(text), false);
    view->SetJustification(justification, false);
    return Place(superView, std::move(view), frame, identifier);
}

namespace {

// Shared by edit and number fields. The frame adorner is drawn after the field, and the inset
// keeps the field's text clear of it.
void FrameTheField(TEditText& field) {
    // Owned by the field's adorner list from here on.
    field.AddAdorner(new TFrameAdorner, kAdornAfter);
    field.SetInset(kFieldInset, false);
}

}  // namespace

TEditText& AddEditText(TView& superView, CViewTexts& texts, ViewFrame frame, IdentifierType identifier,
                       std::string_view text, SInt16 maxChars) {
    std::unique_ptr<TEditText> view = NewSystemView<TEditText>("TEditText");
    view->SetTextRef(TextRef(texts, text));
    view->SetText(MacRomanText(text), false);
    // maxChars limits how many characters the field accepts.
    view->SetMaxLength(maxChars);
    FrameTheField(*view);
    return Place(superView, std::move(view), frame, identifier);
}

TNumberText& AddNumberText(TView& superView, ViewFrame frame, IdentifierType identifier, SInt32 value, SInt32 minimum,
                           SInt32 maximum, std::string_view systemClass) {
    std::unique_ptr<TNumberText> view = NewSystemView<TNumberText>(systemClass);
    view->SetMinimum(minimum, false);
    view->SetMaximum(maximum, false);
    view->SetValue(value, false);
    // Eleven characters hold any SInt32 in decimal; -2147483648 is the longest.
    view->SetMaxLength(11);
    FrameTheField(*view);
    return Place(superView, std::move(view), frame, identifier);
}

// The state is set from `on`, with the title held both as a reference and as text.
TCheckBox& AddCheckBox(TView& superView, CViewTexts& texts, ViewFrame frame, IdentifierType identifier,
                       std::string_view title, bool on) {
    auto view = std::make_unique<TCheckBox>();
    view->SetTitleRef(TextRef(texts, title));
    view->SetTitle(MacRomanText(title), false);
    view->SetState(on, false);
    return Place(superView, std::move(view), frame, identifier);
}

// With a ring width of 3, a default button asked for at (10, 20), 60 by 20, gets the frame (7,
// 17), 66 by 26.
TButton& AddButton(TView& superView, CViewTexts& texts, ViewFrame frame, IdentifierType identifier,
                   std::string_view title, bool isDefault, std::string_view systemClass, EventNumber message) {
    std::unique_ptr<TButton> view = NewSystemView<TButton>(systemClass);
    view->SetMessage(message);
    view->SetTitleRef(TextRef(texts, title));
    view->SetTitle(MacRomanText(title), false);
    if (isDefault) {
        view->SetDefaultState(true, false);
        // The ring stands around the button, not inside it: the frame takes it in, so the body
        // is where a plain button's would be.
        frame = ViewFrame{frame.left - kDefaultRingWidth, frame.top - kDefaultRingWidth,
                          frame.width + 2 * kDefaultRingWidth, frame.height + 2 * kDefaultRingWidth};
    }
    return Place(superView, std::move(view), frame, identifier);
}

// The label is stored both as a list reference and as MacRoman text.
TCluster& AddCluster(TView& superView, CViewTexts& texts, ViewFrame frame, IdentifierType identifier,
                     std::string_view label) {
    auto view = std::make_unique<TCluster>();
    view->SetLabelRef(TextRef(texts, label));
    view->SetLabel(MacRomanText(label), false);
    return Place(superView, std::move(view), frame, identifier);
}

// The frame is in the cluster's coordinates, because the radio is added to the cluster. `on`
// becomes a value of 1 or 0.
TRadio& AddRadio(TView& cluster, CViewTexts& texts, ViewFrame frame, IdentifierType identifier, std::string_view title,
                 bool on) {
    auto view = std::make_unique<TRadio>();
    view->SetTitleRef(TextRef(texts, title));
    view->SetTitle(MacRomanText(title), false);
    view->SetValue(on ? 1 : 0, false);
    return Place(cluster, std::move(view), frame, identifier);
}

// Sets the label as the popup's title and labelWidth as the width of that title.
// CFormLayout::Popup passes an empty label and a width of 0, because it draws its own label.
TPopup& AddPopup(TView& superView, CViewTexts& texts, ViewFrame frame, IdentifierType identifier,
                 std::string_view label, SInt16 menuID, SInt16 labelWidth, std::string_view systemClass) {
    std::unique_ptr<TPopup> view = NewSystemView<TPopup>(systemClass);
    view->SetLabelRef(TextRef(texts, label));
    view->SetTitle(MacRomanText(label), false);
    view->SetMenuID(menuID);
    view->SetTitleWidth(labelWidth);
    return Place(superView, std::move(view), frame, identifier);
}

TScroller& AddScroller(TView& superView, ViewFrame frame, IdentifierType identifier, IdentifierType verticalBar,
                       IdentifierType horizontalBar, std::string_view scrollerClass) {
    // The bars begin where the scroller ends and reach a pixel past it at both ends, just where
    // the scroller puts them again whenever it is sized (its inset only moves their ends): a
    // layout that differs from that would jump at the first resize of the window. So the
    // scroller stands a pixel in from the frame where a bar's end meets it, and the two bars
    // share the pixel of their frames.
    const bool hasHorizontal = horizontalBar != kNoIdentifier;
    // With a horizontal bar, the scroller starts one pixel right of the frame's left edge; without
    // one, it starts at the frame's left edge.
    const SInt32 horizontalEnd = hasHorizontal ? 1 : 0;
    std::unique_ptr<TScroller> scroller = NewSystemView<TScroller>(scrollerClass.empty() ? "TScroller" : scrollerClass);
    // The bars are placed below with these same identifiers, as siblings of the scroller in
    // superView, not as its subviews.
    scroller->SetScrollBarIDs(verticalBar, horizontalBar);
    scroller->SetSizeDeterminers(sizeRelSuperView, sizeRelSuperView);
    // Taking Right and Bottom as left plus width and top plus height, with a bar width of 16 a
    // frame (0, 0), 200 by 100 gives an inner frame (1, 1), 183 by 83. The vertical bar then sits
    // at x 184, spanning rows 0 to 85, and the horizontal bar sits at y 84, spanning columns 0 to
    // 185.
    const ViewFrame inner{frame.left + horizontalEnd, frame.top + 1, frame.width - kScrollBarWidth - horizontalEnd,
                          frame.height - 1 - (hasHorizontal ? kScrollBarWidth : 1)};
    TScroller& placed = Place(superView, std::move(scroller), inner, identifier);

    auto vertical = std::make_unique<TScrollerScrollBar>();
    vertical->SetDirection(kVerticalScrollBar);
    vertical->SetSizeDeterminers(sizeFixed, sizeRelSuperView);
    // The bar is two pixels longer than the scroller, so it overhangs the scroller by one pixel at
    // each end.
    Place(superView, std::move(vertical), {inner.Right(), frame.top, kScrollBarWidth, inner.height + 2}, verticalBar);
    if (hasHorizontal) {
        auto horizontal = std::make_unique<TScrollerScrollBar>();
        horizontal->SetDirection(kHorizontalScrollBar);
        horizontal->SetSizeDeterminers(sizeRelSuperView, sizeFixed);
        Place(superView, std::move(horizontal), {frame.left, inner.Bottom(), inner.width + 2, kScrollBarWidth},
              horizontalBar);
    }
    return placed;
}

// Throws paramErr if superView holds no scroller with that identifier.
void ClearGrowBox(TView& superView, IdentifierType scrollerID) {
    auto* scroller = dynamic_cast<TScroller*>(superView.SearchSubView(scrollerID));
    if (!scroller) ThrowException_AC(paramErr, "no scroller '" + FourCCBytes(scrollerID) + "' to keep clear of");
    // The scroller lays its bars out by its inset, whenever it is sized.
    CLongRect_AC inset = scroller->GetScrollBarInset();
    // Raises the bottom of the bar inset by one bar width less a pixel, so later sizings end the
    // vertical bar above the grow box. Each call raises it again.
    inset.bottom += kScrollBarWidth - 1;
    scroller->SetScrollBarInset(inset);
    if (TView* bar = superView.SearchSubView(scroller->GetVertScrollBarID())) {
        const CLongPoint_AC size = bar->GetSize();
        // The inset takes effect only when the scroller is next sized, so the bar that is already
        // placed is shortened now by the same amount.
        bar->Resize(CLongPoint_AC(size.h, size.v - (kScrollBarWidth - 1)), false);
    }
}

// A side with no content sits one pixel past the window's edge. For a 300 by 200 window, 0 above
// and 0 below give (-1, -1), 302 by 202; 20 above and 0 below give top 20 and height 181. A value
// of zero or less counts as none.
ViewFrame ScrollerFillingWindow(SInt32 windowWidth, SInt32 windowHeight, SInt32 above, SInt32 below) {
    const SInt32 top = above > 0 ? above : -1;
    const SInt32 bottom = below > 0 ? windowHeight - below : windowHeight + 1;
    return {-1, top, windowWidth + 2, bottom - top};
}

TView& AddAreaView(TView& superView, ViewFrame frame, IdentifierType identifier, std::string_view systemClass,
                   std::string_view frameworkClass) {
    // The view comes from NewSystemViewBase, so it may be the system class, the framework class,
    // or the twin of either.
    return Place(superView, NewSystemViewBase(systemClass, frameworkClass), frame, identifier);
}

// Lays the buttons out right to left from the bottom-right margin, so the last spec is rightmost
// and is the default when lastIsDefault is set. With width 400, margin 12, spacing 10 and button
// widths 60 and 80, the buttons start at 308 and 238, and 238 is returned. An empty list returns
// the right margin plus the spacing.
SInt32 AddButtonRow(TView& superView, CViewTexts& texts, SInt32 contentWidth, SInt32 contentHeight,
                    const std::vector<ButtonSpec>& buttons, bool lastIsDefault) {
    SInt32 right = contentWidth - kWindowMargin;
    const SInt32 top = contentHeight - kWindowMargin - kButtonHeight;
    // Counting down with `i-- > 0` ends cleanly on an empty list, with no unsigned wrap.
    for (size_t i = buttons.size(); i-- > 0;) {
        const SInt32 width = ButtonWidth(buttons[i].title);
        AddButton(superView, texts, {right - width, top, width, kButtonHeight}, buttons[i].identifier, buttons[i].title,
                  lastIsDefault && i + 1 == buttons.size(), "TButton", buttons[i].message);
        right -= width + kButtonSpacing;
    }
    return right + kButtonSpacing;
}

// fLeft is where labels start; fTop is where the next row goes and grows with each row added.
CFormLayout::CFormLayout(TView& view, CViewTexts& texts, SInt32 left, SInt32 top, SInt32 labelWidth)
    : fView(view), fTexts(texts), fLeft(left), fTop(top), fLabelWidth(labelWidth) {}

// Labels get no identifier and are never looked up. With a row height equal to kTextHeight the
// offset is 0; a popup row moves its label down by half the difference.
void CFormLayout::Label(std::string_view label, SInt32 rowTop, SInt32 rowHeight) {
    if (label.empty()) return;
    // Centred on the row, so that the label's baseline meets the field's.
    const SInt32 top = rowTop + (rowHeight - kTextHeight) / 2;
    AddStaticText(fView, fTexts, {fLeft, top, fLabelWidth, kTextHeight}, kNoIdentifier, label, -1);
}

// The field starts empty. The row advances two pixels more than a static text row.
TEditText& CFormLayout::Edit(std::string_view label, IdentifierType identifier, SInt32 width, SInt16 maxChars) {
    Label(label, fTop, kTextHeight);
    TEditText& field = AddEditText(fView, fTexts, {FieldLeft(), fTop, width, kTextHeight}, identifier, "", maxChars);
    fTop += kTextHeight + kRowSpacing + 2;
    return field;
}

// The field's class comes from systemClass, and the row advances by the same amount as an Edit
// row.
TNumberText& CFormLayout::Number(std::string_view label, IdentifierType identifier, SInt32 width, SInt32 value,
                                 SInt32 minimum, SInt32 maximum, std::string_view systemClass) {
    Label(label, fTop, kTextHeight);
    TNumberText& field =
        AddNumberText(fView, {FieldLeft(), fTop, width, kTextHeight}, identifier, value, minimum, maximum, systemClass);
    fTop += kTextHeight + kRowSpacing + 2;
    return field;
}

// Unlike Edit, this adds no extra two pixels, and the text keeps its identifier so the code can
// find it.
TStaticText& CFormLayout::Text(std::string_view label, IdentifierType identifier, SInt32 width, std::string_view text) {
    Label(label, fTop, kTextHeight);
    TStaticText& field = AddStaticText(fView, fTexts, {FieldLeft(), fTop, width, kTextHeight}, identifier, text);
    fTop += kTextHeight + kRowSpacing;
    return field;
}

// Only half the row spacing follows, so check boxes in a row of rows sit closer together.
TCheckBox& CFormLayout::Check(IdentifierType identifier, std::string_view title, bool on) {
    TCheckBox& box =
        AddCheckBox(fView, fTexts, {FieldLeft(), fTop, CheckBoxWidth(title), kCheckBoxHeight}, identifier, title, on);
    fTop += kCheckBoxHeight + kRowSpacing / 2;
    return box;
}

// The check box comes first and the field sits one pixel lower, kLabelGap to its right; the unit
// text, if any, follows the field. The number field is returned, not the box.
TNumberText& CFormLayout::CheckedNumber(IdentifierType checkIdentifier, std::string_view title,
                                        IdentifierType numberIdentifier, SInt32 width, SInt32 value, SInt32 minimum,
                                        SInt32 maximum, std::string_view unit) {
    const SInt32 boxWidth = CheckBoxWidth(title);
    AddCheckBox(fView, fTexts, {FieldLeft(), fTop, boxWidth, kCheckBoxHeight}, checkIdentifier, title);
    const SInt32 fieldLeft = FieldLeft() + boxWidth + kLabelGap;
    TNumberText& field =
        AddNumberText(fView, {fieldLeft, fTop + 1, width, kTextHeight}, numberIdentifier, value, minimum, maximum);
    if (!unit.empty())
        AddStaticText(fView, fTexts, {fieldLeft + width + kLabelGap, fTop + 1, SystemTextWidth(unit) + 4, kTextHeight},
                      kNoIdentifier, unit);
    fTop += kCheckBoxHeight + kRowSpacing;
    return field;
}

TCluster& CFormLayout::Radios(std::string_view label, IdentifierType identifier, const std::vector<ButtonSpec>& radios,
                              SInt32 width) {
    // With 3 radios, a title height of 16, a box height of 18 and an inset of 8, the height is 16
    // + 54 + 4 = 74.
    const SInt32 height = kClusterTitleHeight + SInt32(radios.size()) * kCheckBoxHeight + kClusterInset / 2;
    TCluster& cluster = AddCluster(fView, fTexts, {FieldLeft(), fTop, width, height}, identifier, label);
    SInt32 top = kClusterTitleHeight;
    for (size_t i = 0; i < radios.size(); ++i) {
        AddRadio(cluster, fTexts, {kClusterInset, top, width - 2 * kClusterInset, kCheckBoxHeight},
                 radios[i].identifier, radios[i].title, i == 0);
        top += kCheckBoxHeight;
    }
    fTop += height + kRowSpacing;
    return cluster;
}

// Never a default button, so its frame is not widened by the ring.
TButton& CFormLayout::Button(IdentifierType identifier, std::string_view title, std::string_view systemClass) {
    TButton& button = AddButton(fView, fTexts, {FieldLeft(), fTop, ButtonWidth(title), kButtonHeight}, identifier,
                                title, false, systemClass);
    fTop += kButtonHeight + kRowSpacing;
    return button;
}

// The caller's view is placed as given, with no twin mapping, and its label is aligned as on a
// text row.
TView& CFormLayout::Area(std::string_view label, std::unique_ptr<TView> view, IdentifierType identifier, SInt32 width,
                         SInt32 height) {
    Label(label, fTop, kTextHeight);
    PlaceView(*view, FieldLeft(), fTop, width, height, identifier);
    TView& placed = AddSubView(fView, std::move(view));
    fTop += height + kRowSpacing;
    return placed;
}

TPopup& CFormLayout::Popup(std::string_view label, IdentifierType identifier, SInt32 width, SInt16 menuID,
                           std::string_view systemClass) {
    // The label is centred on the taller popup row; the popup itself gets no label.
    Label(label, fTop, kPopupHeight);
    TPopup& popup =
        AddPopup(fView, fTexts, {FieldLeft(), fTop, width, kPopupHeight}, identifier, "", menuID, 0, systemClass);
    fTop += kPopupHeight + kRowSpacing;
    return popup;
}

// The cluster is placed with zero height, the rows are laid out inside it by a nested layout, and
// the cluster is then resized to the rows' final top plus half the inset. The outer row advances
// only by that final height. The nested layout starts at kClusterInset when innerLabelWidth is
// nonzero, and kLabelGap less when it is zero.
TCluster& CFormLayout::Group(std::string_view label, IdentifierType identifier, SInt32 width, SInt32 innerLabelWidth,
                             const std::function<void(CFormLayout&)>& rows, std::string_view systemClass) {
    std::unique_ptr<TCluster> made = NewSystemView<TCluster>(systemClass);
    made->SetLabelRef(label.empty() ? CStrListRef{} : fTexts.Add(label));
    made->SetLabel(CStr255_AC(PascalTextFromSource(label)), false);
    PlaceView(*made, FieldLeft(), fTop, width, 0, identifier);
    TCluster& cluster = AddSubView(fView, std::move(made));
    CFormLayout inner(cluster, fTexts, kClusterInset - kLabelGap + (innerLabelWidth ? kLabelGap : 0),
                      kClusterTitleHeight, innerLabelWidth);
    // `rows` must add its views through `inner`, so that inner.Top() covers them when the cluster
    // is sized.
    rows(inner);
    cluster.Resize(CLongPoint_AC(width, inner.Top() + kClusterInset / 2), false);
    fTop += cluster.GetSize().v + kRowSpacing;
    return cluster;
}
