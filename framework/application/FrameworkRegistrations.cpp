/*
 * Registers the framework's view, adorner, behavior and window classes with CClassRegistration_AC
 * so that a view resource can make them by class name and find them by signature. One table,
 * kFrameworkClasses, holds one row per class or extra signature, and each row is tagged with the
 * unit it belongs to. Every Init or Register function registers one unit by scanning that table,
 * and the grouping functions call the units in a fixed order. Registration follows call order and
 * then row order, and a row that only binds a signature must come after the unit that made its
 * class. No function here registers the conversion-only rows; they are reached only through
 * FrameworkClassTable.
 */
#include "framework/application/FrameworkRegistrations.h"

#include "framework/views/Adorner.h"
#include "framework/views/AdornerList.h"
#include "framework/views/Adorners.h"
#include "framework/views/BackgroundAdorners.h"
#include "framework/views/Behavior.h"
#include "framework/views/Button.h"
#include "framework/views/ChasingArrows.h"
#include "framework/views/CheckBox.h"
#include "framework/views/Cluster.h"
#include "framework/views/Control.h"
#include "framework/views/DateTimeControls.h"
#include "framework/views/Designators.h"
#include "framework/views/DeskScrapView.h"
#include "framework/views/DialogBehavior.h"
#include "framework/views/DialogView.h"
#include "framework/views/DisclosureTriangle.h"
#include "framework/views/DragDropBehavior.h"
#include "framework/views/DrawingEnvironment.h"
#include "framework/views/EditText.h"
#include "framework/views/EventHandler.h"
#include "framework/views/GridView.h"
#include "framework/views/Icon.h"
#include "framework/views/IncludeView.h"
#include "framework/views/MLTEView.h"
#include "framework/views/OSADispatcher.h"
#include "framework/views/Pattern.h"
#include "framework/views/Picture.h"
#include "framework/views/Popup.h"
#include "framework/views/ProgressIndicator.h"
#include "framework/views/Radio.h"
#include "framework/views/ScrollBar.h"
#include "framework/views/Scroller.h"
#include "framework/views/Separator.h"
#include "framework/views/Sizers.h"
#include "framework/views/Slider.h"
#include "framework/views/StaticText.h"
#include "framework/views/TEView.h"
#include "framework/views/TabbedView.h"
#include "framework/views/Tabber.h"
#include "framework/views/TargetBorderView.h"
#include "framework/views/ThemeEnvironments.h"
#include "framework/views/UpDownControl.h"
#include "framework/views/View.h"
#include "framework/views/ViewDragger.h"
#include "framework/windows/Window.h"
#include "framework/foundation/ClassRegistration_AC.h"

namespace {

// The parts of the framework that register classes, each by one function below.
enum class EUnit : UInt8 {
    // Each enumerator is stored in a row as a UInt8 and compared as that byte in RegisterUnit. The
    // scan visits every row, so a unit's rows could sit anywhere in the table.
    kClipboardMgr,
    kCommonViews,
    kAdorners,
    kTEView,
    kControl,
    kButton,
    kCheckbox,
    kRadio,
    kCluster,
    kPrimaryCluster,
    kSecondaryCluster,
    kIcon,
    kIconSuite,
    kSmallIcon,
    kPicture,
    kPopup,
    kPattern,
    kTargetBorderView,
    kStaticText,
    kEditText,
    kNumberText,
    kDialogView,
    kTabBehaviors,
    kGridView,
    kFloatWindow,
    kDragManager,
    kScripting,
    kChasingArrows,
    kSlider,
    kUpDownControl,
    kDisclosureTriangle,
    kProgressIndicator,
    kSeparator,
    kTabbedView,
    kIconButton,
    kLeftFacingDisclosureTriangle,
    kBeveledTargetBorderView,
    kScrollBarProportional,
    kDateControl,
    kTimeControl,
    kIconPushButton,
    kViewDragger,
    kBackgroundAdorner,
    kSizer,
    kThemeEnvironment,
    kMLTEView,
    kCustomView,
    // No function in this file passes this unit to RegisterUnit, so its rows stay out of the
    // registration.
    kConversionOnly,  // classes the framework never makes, named only by the format conversions
};

// One row: a class made under its name, with the signature its class states bound to it.
template <class T>
constexpr CFrameworkClass Signed(EUnit unit, const char* name, OSType threeOhSignature = 0) {
    // The unary plus turns the capture-free lambda into a plain function pointer, which a
    // constexpr row can hold. The factory returns a new T as MStreamable_AC*, and typeid(T) is the
    // type recorded beside the name. For example, Signed<TPrimaryCluster>(U::kPrimaryCluster,
    // "TPrimaryCluster", TCluster::kSignature) gives a row with TPrimaryCluster's own signature
    // and TCluster's as the 3.0 one. Without the third argument that column is 0.
    return {UInt8(unit), name, T::kSignature, threeOhSignature, +[] { return static_cast<MStreamable_AC*>(new T); },
            &typeid(T)};
}
// A class made under its name only.
template <class T>
constexpr CFrameworkClass Unsigned(EUnit unit, const char* name) {
    // kNoIdentifier in the signature column makes RegisterUnit skip the signature step. The class
    // can then be reached by name alone unless a later Bound row gives it a signature, as the
    // drag-manager unit does for TDragDropBehavior.
    return {UInt8(unit), name, kNoIdentifier, 0, +[] { return static_cast<MStreamable_AC*>(new T); }, &typeid(T)};
}
// Another signature bound to a class registered before.
constexpr CFrameworkClass Bound(EUnit unit, const char* name, OSType signature) {
    // Factory and type are left null, so RegisterUnit only binds the signature. The name must
    // match a class that a unit registered earlier. For example, TWhiteBackgroundAdorner is made
    // in the clipboard unit and gets its signature only from the background-adorner unit.
    return {UInt8(unit), name, signature, 0, nullptr, nullptr};
}
// A class known only to the conversions between the 3.0 and the R13 forms.
constexpr CFrameworkClass Converted(const char* name, OSType signature, OSType threeOhSignature) {
    // Both signatures are kept for the conversions. The kConversionOnly unit means RegisterUnit
    // never registers the row, and the null factory means nothing can be made from it.
    return {UInt8(EUnit::kConversionOnly), name, signature, threeOhSignature, nullptr, nullptr};
}

using U = EUnit;

// Every class the framework can name in a view resource, in registration order (class IDs are
// handed out in that order). The last column is the signature of the 3.0 base class an R13
// class is written as in the 3.0 form, beside its own name.
const CFrameworkClass kFrameworkClasses[] = {
    Unsigned<TDeskScrapView>(U::kClipboardMgr, "TDeskScrapView"),
    Unsigned<TWhiteBackgroundAdorner>(U::kClipboardMgr, "TWhiteBackgroundAdorner"),

    Unsigned<TDragDropBehavior>(U::kCommonViews, "TDragDropBehavior"),
    Signed<TView>(U::kCommonViews, "TView"),
    Bound(U::kCommonViews, "TView", 'dflt'),
    Signed<TIncludeView>(U::kCommonViews, "TIncludeView"),
    Signed<TWindow>(U::kCommonViews, "TWindow"),
    Signed<TScrollBar>(U::kCommonViews, "TScrollBar"),
    Signed<TScrollerScrollBar>(U::kCommonViews, "TScrollerScrollBar"),
    Signed<TScroller>(U::kCommonViews, "TScroller"),
    Unsigned<TDrawingEnvironment>(U::kCommonViews, "TDrawingEnvironment"),
    Bound(U::kCommonViews, "TDrawingEnvironment", 'drwe'),

    Unsigned<TAdornerList>(U::kAdorners, "TAdornerList"),
    Signed<TCompatibilityAdorner>(U::kAdorners, "TCompatibilityAdorner"),
    Signed<TDimAdorner>(U::kAdorners, "TDimAdorner"),
    Signed<TDrawAdorner>(U::kAdorners, "TDrawAdorner"),
    Signed<TEraseAdorner>(U::kAdorners, "TEraseAdorner"),
    Signed<TFrameAdorner>(U::kAdorners, "TFrameAdorner"),
    Signed<THiliteAdorner>(U::kAdorners, "THiliteAdorner"),
    Signed<TLineBottomAdorner>(U::kAdorners, "TLineBottomAdorner"),
    Signed<TLineLeftAdorner>(U::kAdorners, "TLineLeftAdorner"),
    Signed<TLineRightAdorner>(U::kAdorners, "TLineRightAdorner"),
    Signed<TLineTopAdorner>(U::kAdorners, "TLineTopAdorner"),
    Signed<TOvalAdorner>(U::kAdorners, "TOvalAdorner"),
    Signed<TPrintAdorner>(U::kAdorners, "TPrintAdorner"),
    Signed<TResizeIconAdorner>(U::kAdorners, "TResizeIconAdorner"),
    Signed<TRRectAdorner>(U::kAdorners, "TRRectAdorner"),
    Signed<TSelectionAdorner>(U::kAdorners, "TSelectionAdorner"),
    Signed<TShadowedFrameAdorner>(U::kAdorners, "TShadowedFrameAdorner"),

    Signed<TTEView>(U::kTEView, "TTEView"),
    Signed<TControl>(U::kControl, "TControl"),
    Signed<TButton>(U::kButton, "TButton"),
    Signed<TCheckBox>(U::kCheckbox, "TCheckBox"),
    Signed<TRadio>(U::kRadio, "TRadio"),
    Signed<TCluster>(U::kCluster, "TCluster"),
    Signed<TClusterBehavior>(U::kCluster, "TClusterBehavior"),
    Signed<TPrimaryCluster>(U::kPrimaryCluster, "TPrimaryCluster", TCluster::kSignature),
    Signed<TSecondaryCluster>(U::kSecondaryCluster, "TSecondaryCluster", TCluster::kSignature),
    Signed<TIcon>(U::kIcon, "TIcon"),
    Signed<TIconSuite>(U::kIconSuite, "TIconSuite"),
    Signed<TSmallIcon>(U::kSmallIcon, "TSmallIcon"),
    Signed<TPicture>(U::kPicture, "TPicture"),
    Signed<TPopup>(U::kPopup, "TPopup"),
    Signed<TPattern>(U::kPattern, "TPattern"),
    Signed<TTargetBorderView>(U::kTargetBorderView, "TTargetBorderView"),
    Signed<TStaticText>(U::kStaticText, "TStaticText"),
    Signed<TEditText>(U::kEditText, "TEditText"),
    Unsigned<TEditUnicodeText>(U::kEditText, "TEditUnicodeText"),
    Signed<TNumberText>(U::kNumberText, "TNumberText"),
    Signed<TDialogView>(U::kDialogView, "TDialogView"),
    Signed<TDialogBehavior>(U::kDialogView, "TDialogBehavior"),

    Signed<TTabber>(U::kTabBehaviors, "TTabber"),
    Unsigned<TMultiWindowTabber>(U::kTabBehaviors, "TMultiWindowTabber"),
    Unsigned<TViewTabber>(U::kTabBehaviors, "TViewTabber"),
    Signed<TGridView>(U::kGridView, "TGridView"),
    Signed<TTextGridView>(U::kGridView, "TTextGridView"),
    Signed<TTextListView>(U::kGridView, "TTextListView"),
    Signed<TFloatWindow>(U::kFloatWindow, "TFloatWindow"),
    Bound(U::kDragManager, "TDragDropBehavior", TDragDropBehavior::kSignature),
    Unsigned<TOSADispatcher>(U::kScripting, "TOSADispatcher"),

    Signed<TChasingArrows>(U::kChasingArrows, "TChasingArrows", TControl::kSignature),
    Signed<TSlider>(U::kSlider, "TSlider", TControl::kSignature),
    Signed<TUpDownControl>(U::kUpDownControl, "TUpDownControl", TControl::kSignature),
    Signed<TDisclosureTriangle>(U::kDisclosureTriangle, "TDisclosureTriangle", TControl::kSignature),
    Signed<TProgressIndicator>(U::kProgressIndicator, "TProgressIndicator", TControl::kSignature),
    Signed<TSeparator>(U::kSeparator, "TSeparator", TView::kSignature),
    Signed<TTabbedView>(U::kTabbedView, "TTabbedView", TControl::kSignature),
    Signed<TSmallTabbedView>(U::kTabbedView, "TSmallTabbedView", TControl::kSignature),
    Signed<TIconButton>(U::kIconButton, "TIconButton", TButton::kSignature),
    Signed<TIconCheckBox>(U::kIconButton, "TIconCheckBox", TCheckBox::kSignature),
    Signed<TIconRadio>(U::kIconButton, "TIconRadio", TRadio::kSignature),
    Signed<TIconPopup>(U::kIconButton, "TIconPopup", TPopup::kSignature),
    Signed<TLeftFacingDisclosureTriangle>(U::kLeftFacingDisclosureTriangle, "TLeftFacingDisclosureTriangle",
                                          TControl::kSignature),
    Signed<TBeveledTargetBorderView>(U::kBeveledTargetBorderView, "TBeveledTargetBorderView",
                                     TTargetBorderView::kSignature),
    Signed<TNotchedTargetBorderView>(U::kBeveledTargetBorderView, "TNotchedTargetBorderView",
                                     TTargetBorderView::kSignature),
    Signed<TTargetBorderFrameView>(U::kBeveledTargetBorderView, "TTargetBorderFrameView",
                                   TTargetBorderView::kSignature),
    Signed<TNotchedTargetBorderFrameView>(U::kBeveledTargetBorderView, "TNotchedTargetBorderFrameView",
                                          TTargetBorderView::kSignature),
    Signed<TNotchedView>(U::kBeveledTargetBorderView, "TNotchedView", TView::kSignature),
    Signed<TControlFocusAdorner>(U::kBeveledTargetBorderView, "TControlFocusAdorner"),
    Signed<TScrollBarProportional>(U::kScrollBarProportional, "TScrollBarProportional", TScrollBar::kSignature),
    Signed<TScrollerScrollBarProportional>(U::kScrollBarProportional, "TScrollerScrollBarProportional"),
    Signed<TDateControl>(U::kDateControl, "TDateControl", TControl::kSignature),
    Signed<TTimeControl>(U::kTimeControl, "TTimeControl", TControl::kSignature),
    Signed<TIconPushButton>(U::kIconPushButton, "TIconPushButton", TButton::kSignature),
    Unsigned<TViewDragger>(U::kViewDragger, "TViewDragger"),

    Signed<TBackgroundAdorner>(U::kBackgroundAdorner, "TBackgroundAdorner"),
    Signed<TModalBackgroundAdorner>(U::kBackgroundAdorner, "TModalBackgroundAdorner"),
    Unsigned<TFlatBackgroundBehavior>(U::kBackgroundAdorner, "TFlatBackgroundBehavior"),
    Bound(U::kBackgroundAdorner, "TWhiteBackgroundAdorner", TWhiteBackgroundAdorner::kSignature),
    Signed<TNotchedWhiteBackgroundAdorner>(U::kBackgroundAdorner, "TNotchedWhiteBackgroundAdorner"),
    Signed<TBorderFrameAdorner>(U::kBackgroundAdorner, "TBorderFrameAdorner"),
    Signed<TNotchedBorderFrameAdorner>(U::kBackgroundAdorner, "TNotchedBorderFrameAdorner"),

    Signed<TMultiSizer>(U::kSizer, "TMultiSizer"),
    Signed<TSizer>(U::kSizer, "TSizer"),
    Signed<TRightSizer>(U::kSizer, "TRightSizer"),
    Signed<TBottomSizer>(U::kSizer, "TBottomSizer"),
    Signed<TStickToBottomOfParent>(U::kSizer, "TStickToBottomOfParent"),
    Signed<TStickToRightOfParent>(U::kSizer, "TStickToRightOfParent"),
    Signed<TStickToBottomRightOfParent>(U::kSizer, "TStickToBottomRightOfParent"),
    Signed<TSizeToParent>(U::kSizer, "TSizeToParent"),

    Unsigned<TThemeDialogEnvironment>(U::kThemeEnvironment, "TThemeDialogEnvironment"),
    Unsigned<TThemeAlertEnvironment>(U::kThemeEnvironment, "TThemeAlertEnvironment"),
    Unsigned<TThemeModelessDialogEnvironment>(U::kThemeEnvironment, "TThemeModelessDialogEnvironment"),
    Unsigned<TThemeUtilityWindowEnvironment>(U::kThemeEnvironment, "TThemeUtilityWindowEnvironment"),
    Unsigned<TThemeListViewEnvironment>(U::kThemeEnvironment, "TThemeListViewEnvironment"),
    Unsigned<TThemeDocumentEnvironment>(U::kThemeEnvironment, "TThemeDocumentEnvironment"),
    Unsigned<TThemeStaticAreaEnvironment>(U::kThemeEnvironment, "TThemeStaticAreaEnvironment"),
    Unsigned<TThemeActiveAreaEnvironment>(U::kThemeEnvironment, "TThemeActiveAreaEnvironment"),
    Unsigned<TThemeMovableModalEnvironment>(U::kThemeEnvironment, "TThemeMovableModalEnvironment"),
    Unsigned<TThemeWhiteEnvironment>(U::kThemeEnvironment, "TThemeWhiteEnvironment"),

    Unsigned<TMLTEView>(U::kMLTEView, "TMLTEView"),
    Unsigned<TCustomView>(U::kCustomView, "TCustomView"),

    Converted("TQD3DViewer", '3dvr', TView::kSignature),
    // A slider of a named subclass: the 3.0 form names it so, and reads back as a slider.
    Converted("TLabelsSlider", TSlider::kSignature, TControl::kSignature),
};

// Scans the whole table for each unit, so one unit's rows register in table order. Within a row,
// the class is registered before its signature is bound.
void RegisterUnit(EUnit unit) {
    for (const CFrameworkClass& c : kFrameworkClasses) {
        // Rows of other units, conversion-only rows included, are passed over.
        if (c.fUnit != UInt8(unit)) continue;
        // Only Signed and Unsigned rows have a factory, and both always carry a type, so fType is
        // dereferenced only where it is set.
        if (c.fFactory) CClassRegistration_AC::RegisterClass_AC(c.fClassName, c.fFactory, *c.fType);
        // Trace for the drag-manager unit: its one row has no factory and carries
        // TDragDropBehavior::kSignature. The only effect is to bind that signature to the name the
        // common-views unit already registered.
        if (c.fSignature != kNoIdentifier) CClassRegistration_AC::RegisterSignature(c.fClassName, c.fSignature);
    }
}

}  // namespace

// Gives the whole static table, bound and conversion-only rows included, no matter which units
// have been registered. The span views a namespace-scope array, so it stays valid for the life of
// the program.
std::span<const CFrameworkClass> FrameworkClassTable() { return kFrameworkClasses; }

void InitUClipboardMgr() { RegisterUnit(U::kClipboardMgr); }

// The common-views unit is followed by the adorner unit, so a caller of RegisterCommonViews gets
// both.
void RegisterCommonViews() {
    RegisterUnit(U::kCommonViews);
    InitUAdorners();
}

void InitUAdorners() { RegisterUnit(U::kAdorners); }

void InitUTEView() { RegisterUnit(U::kTEView); }

// The control unit goes first and the rest follow in the order below. Clusters come with both the
// primary and secondary kinds, and icons come with suites and small icons. The edit-text unit is
// reached twice here, once directly and once through InitUNumberText.
void InitUDialog() {
    RegisterUnit(U::kControl);
    InitUButton();
    InitUCheckbox();
    InitURadio();
    InitUCluster(true, true);
    InitUIcon(true);
    InitUPicture();
    InitUPopup();
    InitUPattern();
    InitUTargetBorderView();
    InitUStaticText();
    InitUEditText();
    InitUNumberText();
    InitUDialogView();
}

void InitUButton() { RegisterUnit(U::kButton); }

void InitUCheckbox() { RegisterUnit(U::kCheckbox); }

void InitURadio() { RegisterUnit(U::kRadio); }

// The base cluster unit, which also holds TClusterBehavior, is always registered; each flag adds
// one subclass unit after it.
void InitUCluster(bool primary, bool secondary) {
    RegisterUnit(U::kCluster);
    if (primary) RegisterUnit(U::kPrimaryCluster);
    if (secondary) RegisterUnit(U::kSecondaryCluster);
}

// With the flag set, the icon-suite unit registers before the small-icon unit; with it clear, only
// TIcon is registered.
void InitUIcon(bool suiteAndSmall) {
    RegisterUnit(U::kIcon);
    if (suiteAndSmall) InitUIconSuite();
    if (suiteAndSmall) InitUSmallIcon();
}

void InitUIconSuite() { RegisterUnit(U::kIconSuite); }

void InitUSmallIcon() { RegisterUnit(U::kSmallIcon); }

void InitUPicture() { RegisterUnit(U::kPicture); }

void InitUPopup() { RegisterUnit(U::kPopup); }

void InitUPattern() { RegisterUnit(U::kPattern); }

void InitUTargetBorderView() { RegisterUnit(U::kTargetBorderView); }

void InitUStaticText() { RegisterUnit(U::kStaticText); }

void InitUEditText() { RegisterUnit(U::kEditText); }

// Registers the edit-text unit first, so TEditText and TEditUnicodeText are registered before
// TNumberText even when this is called alone.
void InitUNumberText() {
    InitUEditText();
    RegisterUnit(U::kNumberText);
}

void InitUDialogView() { RegisterUnit(U::kDialogView); }

void InitUTabBehaviors() { RegisterUnit(U::kTabBehaviors); }

void InitUGridView() { RegisterUnit(U::kGridView); }

void InitUFloatWindow() { RegisterUnit(U::kFloatWindow); }

void InitUDragManager() { RegisterUnit(U::kDragManager); }

void InitUScripting() { RegisterUnit(U::kScripting); }

// Covers eight new-control units in this order. InitR13ExtensionClasses adds the left-facing
// triangle, beveled border views, proportional scroll bars, date, time, icon push button and view
// dragger units after it.
void InitUNewControls() {
    InitUChasingArrows();
    InitUSlider();
    InitUUpDownControl();
    InitUDisclosureTriangle();
    InitUProgressIndicator();
    InitUSeparator();
    InitUTabbedView();
    InitUIconButton();
}

void InitUChasingArrows() { RegisterUnit(U::kChasingArrows); }

void InitUSlider() { RegisterUnit(U::kSlider); }

void InitUUpDownControl() { RegisterUnit(U::kUpDownControl); }

void InitUDisclosureTriangle() { RegisterUnit(U::kDisclosureTriangle); }

void InitUProgressIndicator() { RegisterUnit(U::kProgressIndicator); }

void InitUSeparator() { RegisterUnit(U::kSeparator); }

void InitUTabbedView() { RegisterUnit(U::kTabbedView); }

void InitUIconButton() { RegisterUnit(U::kIconButton); }

void InitULeftFacingDisclosureTriangle() { RegisterUnit(U::kLeftFacingDisclosureTriangle); }

void InitUBeveledTargetBorderView() { RegisterUnit(U::kBeveledTargetBorderView); }

void InitUScrollBarProportional() { RegisterUnit(U::kScrollBarProportional); }

void InitDateControl() { RegisterUnit(U::kDateControl); }

void InitTimeControl() { RegisterUnit(U::kTimeControl); }

void InitUIconPushButton() { RegisterUnit(U::kIconPushButton); }

void InitUViewDragger() { RegisterUnit(U::kViewDragger); }

void InitUBackgroundAdorner() { RegisterUnit(U::kBackgroundAdorner); }

void InitUSizer() { RegisterUnit(U::kSizer); }

void InitUThemeEnvironment() { RegisterUnit(U::kThemeEnvironment); }

void RegisterMLTEView() { RegisterUnit(U::kMLTEView); }

void RegisterCustomView() { RegisterUnit(U::kCustomView); }

// The framework units beyond the common views: text view, dialog controls, tab behaviors, grid
// views, float window and drag manager. The drag-manager unit's Bound row needs the common-views
// unit registered before it, which RegisterFrameworkClasses does.
void InitFrameworkUnitClasses() {
    InitUTEView();
    InitUDialog();
    InitUTabBehaviors();
    InitUGridView();
    InitUFloatWindow();
    InitUDragManager();
}

// Begins with the new controls and then adds the other R13 units. Many of these rows also name the
// 3.0 base class they are written as, such as TControl for TSlider.
void InitR13ExtensionClasses() {
    InitUNewControls();
    InitULeftFacingDisclosureTriangle();
    InitUBeveledTargetBorderView();
    InitUScrollBarProportional();
    InitDateControl();
    InitTimeControl();
    InitUIconPushButton();
    InitUViewDragger();
}

// The clipboard unit registers first, so TDeskScrapView and TWhiteBackgroundAdorner come first in
// registration order. Then come common views with adorners, the framework units and scripting.
// Neither the R13 extensions nor the background-adorner, sizer, theme-environment, MLTE or
// custom-view units are included.
void RegisterFrameworkClasses() {
    InitUClipboardMgr();
    RegisterCommonViews();
    InitFrameworkUnitClasses();
    InitUScripting();
}

// Does everything RegisterFrameworkClasses does, then adds the R13 extensions and the remaining
// units. The background-adorner unit binds a signature to TWhiteBackgroundAdorner, which the
// clipboard unit registered at the start, so that order must hold. The conversion-only rows are
// still left out.
void RegisterAllFrameworkClassesForTools() {
    RegisterFrameworkClasses();
    InitR13ExtensionClasses();
    InitUBackgroundAdorner();
    InitUSizer();
    InitUThemeEnvironment();
    RegisterMLTEView();
    RegisterCustomView();
}
