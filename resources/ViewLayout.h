// Laying out the application's windows, dialogs and panels: the controls of the framework
// made with their own constructors, their texts gathered into the 'STR#' of the view resource
// they belong to (controls name their texts by list and item), and the measures of a classic
// Mac layout in one place.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/toolbox/MacTypes.h"
#include "framework/views/Button.h"
#include "framework/views/CheckBox.h"
#include "framework/views/Cluster.h"
#include "framework/views/DialogView.h"
#include "framework/views/EditText.h"
#include "framework/views/Popup.h"
#include "framework/views/Radio.h"
#include "framework/views/ScrollBar.h"  // kScrollBarWidth
#include "framework/views/Scroller.h"
#include "framework/views/StaticText.h"
#include "framework/windows/Window.h"
#include "resources/ViewBuilder.h"

// The texts of one 'View' resource, kept as the items of a 'STR#' of the same ID.
class CViewTexts {
public:
    explicit CViewTexts(ResID listID) : fListID(listID) {}

    // The item holding the text, added the first time it is asked for; paramErr for a text
    // Mac Roman cannot hold or longer than 255 characters.
    CStrListRef Add(std::string_view utf8);
    ResID ListID() const { return fListID; }
    const std::vector<std::string>& Items() const { return fItems; }  // UTF-8

private:
    ResID fListID;
    std::vector<std::string> fItems;
};

// The measures of the layouts (pixels), after the classic Mac guidelines.
inline constexpr SInt32 kWindowMargin = 12;  // content edge to the nearest control
inline constexpr SInt32 kButtonHeight = 20;
inline constexpr SInt32 kMinButtonWidth = 68;
inline constexpr SInt32 kButtonSpacing = 12;      // between buttons side by side
inline constexpr SInt32 kTextHeight = 16;         // static and edit texts, one line
inline constexpr SInt32 kCheckBoxHeight = 18;     // check boxes and radio buttons
inline constexpr SInt32 kCheckBoxTitleLeft = 18;  // a check box's or radio button's title: its box and a gap
inline constexpr SInt32 kRowSpacing = 8;          // between rows of controls
inline constexpr SInt32 kLabelGap = 6;            // a label to its field
inline constexpr SInt32 kPopupHeight = 20;
inline constexpr SInt32 kDefaultRingWidth = 4;     // around a default button, outside its body
inline constexpr SInt32 kClusterInset = 10;        // a cluster's frame to its buttons
inline constexpr SInt32 kClusterTitleHeight = 18;  // the cluster label above its first button

// The width of the text in the system font; how a layout makes room for a title.
SInt32 SystemTextWidth(std::string_view utf8);
SInt32 MacRomanTextWidth(std::string_view macRoman);
// A push button's width for the title: the text and its padding, at least kMinButtonWidth.
SInt32 ButtonWidth(std::string_view utf8);
// A check box's or radio button's width for the title: the box, its gap and the text.
SInt32 CheckBoxWidth(std::string_view utf8);
// The width of a number field that shows every value from minimum to maximum whole.
SInt32 NumberFieldWidth(SInt32 minimum, SInt32 maximum);

struct ViewFrame {
    SInt32 left = 0;
    SInt32 top = 0;
    SInt32 width = 0;
    SInt32 height = 0;
    SInt32 Right() const { return left + width; }
    SInt32 Bottom() const { return top + height; }
};

// A view of the system's class when that class is registered (and makes a T), else of the
// framework class T the system's class derives from: resources name the system's classes as
// soon as they exist, and meanwhile hold their framework base.
template <class T>
std::unique_ptr<T> NewSystemView(std::string_view systemClass);
std::unique_ptr<TView> NewSystemViewBase(std::string_view systemClass, std::string_view frameworkClass);

// The system's own windows are read with the classes their resources name, and after start-up a
// framework class's signature yields its edit-mode variant: a view of a class with a plain twin is
// therefore made as the twin ("TScroller_MA"), which NewSystemView and NewSystemViewBase do for a
// framework class they fall back on or are asked for. PlainTwinName answers the twin's name, or
// the name itself when the class has none registered.
std::string PlainTwinName(std::string_view className);
// The view's plain twin, new, in its place; the view itself when its class has none.
std::unique_ptr<TView> PlainTwinOf(std::unique_ptr<TView> view);
// Registers a stand-in under each twin's name that no class is registered under yet, streaming as
// its framework class under that name (the resource generator does not link the system's twins).
void RegisterPlainTwinStandIns();

// A window of the class (see NewSystemView), with its title and content size; paramErr when the
// class makes no windows.
std::unique_ptr<TWindow> NewLayoutWindow(std::string_view systemClass, std::string_view frameworkClass,
                                         CViewTexts& texts, std::string_view title, SInt32 width, SInt32 height);
// The dialog view filling the window, whose default and cancel items Return and Escape press.
TDialogView& AddDialogView(TView& window, IdentifierType identifier, IdentifierType defaultItem,
                           IdentifierType cancelItem, std::string_view systemClass = "TDialogView");

TStaticText& AddStaticText(TView& superView, CViewTexts& texts, ViewFrame frame, IdentifierType identifier,
                           std::string_view text, SInt16 justification = 0);
// Edit texts carry a frame adorner ('fram'), which code may take off to make them read as text.
TEditText& AddEditText(TView& superView, CViewTexts& texts, ViewFrame frame, IdentifierType identifier,
                       std::string_view text = "", SInt16 maxChars = 255);
TNumberText& AddNumberText(TView& superView, ViewFrame frame, IdentifierType identifier, SInt32 value, SInt32 minimum,
                           SInt32 maximum, std::string_view systemClass = "TNumberText");
TCheckBox& AddCheckBox(TView& superView, CViewTexts& texts, ViewFrame frame, IdentifierType identifier,
                       std::string_view title, bool on = false);
// A default button's frame is the one given grown by its ring on every side. A click sends the
// message up from the button: mButtonHit, which the window's code (and a dialog, for its default
// and cancel items) acts on, or mDismiss for a button that ends its dialog with its identifier.
TButton& AddButton(TView& superView, CViewTexts& texts, ViewFrame frame, IdentifierType identifier,
                   std::string_view title, bool isDefault = false, std::string_view systemClass = "TButton",
                   EventNumber message = mButtonHit);
TCluster& AddCluster(TView& superView, CViewTexts& texts, ViewFrame frame, IdentifierType identifier,
                     std::string_view label);
TRadio& AddRadio(TView& cluster, CViewTexts& texts, ViewFrame frame, IdentifierType identifier, std::string_view title,
                 bool on = false);
TPopup& AddPopup(TView& superView, CViewTexts& texts, ViewFrame frame, IdentifierType identifier,
                 std::string_view label, SInt16 menuID, SInt16 labelWidth, std::string_view systemClass = "TPopup");
// A scroller with a vertical and, when asked, a horizontal scroll bar, together filling the
// frame; the bars are the scroller's siblings, named by the identifiers given. Each bar reaches a
// pixel past both ends of the scroller, so the scroller stands a pixel in from the frame where a
// bar ends. The scroller is of the system's class given when that is registered (see
// NewSystemView).
TScroller& AddScroller(TView& superView, ViewFrame frame, IdentifierType identifier, IdentifierType verticalBar,
                       IdentifierType horizontalBar = kNoIdentifier, std::string_view scrollerClass = {});
// The vertical bar of the scroller, which reaches the foot of a window with a grow box and has no
// horizontal bar beside it, stops above the grow box, so that its down arrow is not under it.
void ClearGrowBox(TView& superView, IdentifierType scrollerID);
// The frame for AddScroller of a scroller with a vertical bar alone whose content is to fill
// `area` (and its bar to the right of it): the bar's ends reach a pixel past the area.
inline ViewFrame BarEndsPast(ViewFrame area) { return {area.left, area.top - 1, area.width, area.height + 2}; }
// The frame of a scroller and its bars across the whole width of a window, between the strips
// of `above` and `below` pixels along its top and bottom (none when 0). Where it meets an edge of
// the window it reaches a pixel past it, so that its frame lies under the window's.
ViewFrame ScrollerFillingWindow(SInt32 windowWidth, SInt32 windowHeight, SInt32 above = 0, SInt32 below = 0);
// A plain view (or one of the system's class) grouping controls or marking an area.
TView& AddAreaView(TView& superView, ViewFrame frame, IdentifierType identifier, std::string_view systemClass = "TView",
                   std::string_view frameworkClass = "TView");

// Buttons in a row ending at the right margin above the bottom margin, the last the default
// one when `lastIsDefault`; answers the left edge of the row.
struct ButtonSpec {
    IdentifierType identifier = kNoIdentifier;
    const char* title = "";
    EventNumber message = mButtonHit;
};
SInt32 AddButtonRow(TView& superView, CViewTexts& texts, SInt32 contentWidth, SInt32 contentHeight,
                    const std::vector<ButtonSpec>& buttons, bool lastIsDefault = true);

// Rows of labelled fields down a view: the labels right-aligned in a column of their own, the
// fields, check boxes and clusters lined up after them.
class CFormLayout {
public:
    CFormLayout(TView& view, CViewTexts& texts, SInt32 left, SInt32 top, SInt32 labelWidth);

    TEditText& Edit(std::string_view label, IdentifierType identifier, SInt32 width, SInt16 maxChars = 255);
    TNumberText& Number(std::string_view label, IdentifierType identifier, SInt32 width, SInt32 value, SInt32 minimum,
                        SInt32 maximum, std::string_view systemClass = "TNumberText");
    TStaticText& Text(std::string_view label, IdentifierType identifier, SInt32 width, std::string_view text);
    TCheckBox& Check(IdentifierType identifier, std::string_view title, bool on = false);
    // A check box followed on its row by a number and the unit after it.
    TNumberText& CheckedNumber(IdentifierType checkIdentifier, std::string_view title, IdentifierType numberIdentifier,
                               SInt32 width, SInt32 value, SInt32 minimum, SInt32 maximum, std::string_view unit);
    // A cluster of radio buttons one under another in the field column, the first on.
    TCluster& Radios(std::string_view label, IdentifierType identifier, const std::vector<ButtonSpec>& radios,
                     SInt32 width);
    TButton& Button(IdentifierType identifier, std::string_view title, std::string_view systemClass = "TButton");
    // A popup in the field column, its label in the label column.
    TPopup& Popup(std::string_view label, IdentifierType identifier, SInt32 width, SInt16 menuID,
                  std::string_view systemClass = "TPopup");
    // A cluster (or a view of the system's class made on one) in the field column, whose rows an
    // inner form lays out; as high as they come to.
    TCluster& Group(std::string_view label, IdentifierType identifier, SInt32 width, SInt32 innerLabelWidth,
                    const std::function<void(CFormLayout&)>& rows, std::string_view systemClass = "TCluster");
    // A view of its own in the field column (a list, a text view), the label above it.
    TView& Area(std::string_view label, std::unique_ptr<TView> view, IdentifierType identifier, SInt32 width,
                SInt32 height);

    void Skip(SInt32 pixels) { fTop += pixels; }
    SInt32 Top() const { return fTop; }
    SInt32 FieldLeft() const { return fLeft + fLabelWidth + kLabelGap; }
    TView& View() const { return fView; }

private:
    void Label(std::string_view label, SInt32 rowTop, SInt32 rowHeight);

    TView& fView;
    CViewTexts& fTexts;
    SInt32 fLeft;
    SInt32 fTop;
    SInt32 fLabelWidth;
};

template <class T>
std::unique_ptr<T> NewSystemView(std::string_view systemClass) {
    std::unique_ptr<TView> view = NewSystemViewBase(systemClass, {});
    if (!dynamic_cast<T*>(view.get())) view = PlainTwinOf(std::make_unique<T>());
    if (auto* typed = dynamic_cast<T*>(view.get())) {
        view.release();
        return std::unique_ptr<T>(typed);
    }
    return std::make_unique<T>();
}
