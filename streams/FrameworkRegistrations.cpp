/*
 * Registers the framework's streamable classes by name with CClassRegistration_AC, and binds most
 * of those names to a four-character signature. The Init functions group the registrations by unit
 * and call one another, so the entry points at the end reach whole nested groups. On some paths a
 * class is registered more than once; InitUDialog, for example, reaches InitUEditText both
 * directly and through InitUNumberText. A name can also be registered in one function and given
 * its signature in another, as with TWhiteBackgroundAdorner and TDragDropBehavior.
 */
#include "streams/FrameworkRegistrations.h"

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
#include "framework/views/Window.h"
#include "streams/ClassRegistration_AC.h"

namespace {

// Registers T under the name alone. Some of these names get a signature later through Bind, for
// example TDragDropBehavior in InitUDragManager.
template <class T>
void Register(const char* className) {
    CClassRegistration_AC::RegisterClass_AC<T>(className);
}
// Attaches a signature to a name without registering a class. It is used to give a class a second
// signature, or to give one to a class that another function registered.
void Bind(const char* className, OSType signature) { CClassRegistration_AC::RegisterSignature(className, signature); }
// A class together with the signature that makes it, the usual pair.
template <class T>
void Register(const char* className, OSType signature) {
    Register<T>(className);
    Bind(className, signature);
}

}  // namespace

// TWhiteBackgroundAdorner is registered here without a signature; its signature comes only from
// InitUBackgroundAdorner.
void InitUClipboardMgr() {
    Register<TDeskScrapView>("TDeskScrapView");
    Register<TWhiteBackgroundAdorner>("TWhiteBackgroundAdorner");
}

void RegisterCommonViews() {
    Register<TDragDropBehavior>("TDragDropBehavior");
    // TView gets two signatures, this one and the Bind on the next line, so both map to the same
    // class name.
    Register<TView>("TView", 'view');
    Bind("TView", 'dflt');
    Register<TIncludeView>("TIncludeView", 'inc@');
    Register<TWindow>("TWindow", 'wind');
    Register<TScrollBar>("TScrollBar", 'sbar');
    Register<TScrollerScrollBar>("TScrollerScrollBar", 'ssbr');
    Register<TScroller>("TScroller", 'scrl');
    Register<TDrawingEnvironment>("TDrawingEnvironment", 'drwe');
    // The adorners belong to the common set, so every path through RegisterCommonViews registers
    // them.
    InitUAdorners();
}

// This can also be called on its own; calling it after RegisterCommonViews repeats the same
// registrations.
void InitUAdorners() {
    // The adorner list is registered by name only; every adorner class below also gets a
    // signature.
    Register<TAdornerList>("TAdornerList");
    Register<TCompatibilityAdorner>("TCompatibilityAdorner", 'comp');
    Register<TDimAdorner>("TDimAdorner", 'dima');
    Register<TDrawAdorner>("TDrawAdorner", 'draw');
    Register<TEraseAdorner>("TEraseAdorner", 'eras');
    Register<TFrameAdorner>("TFrameAdorner", 'fram');
    Register<THiliteAdorner>("THiliteAdorner", 'hili');
    Register<TLineBottomAdorner>("TLineBottomAdorner", 'lnbo');
    Register<TLineLeftAdorner>("TLineLeftAdorner", 'lnlf');
    Register<TLineRightAdorner>("TLineRightAdorner", 'lnrt');
    Register<TLineTopAdorner>("TLineTopAdorner", 'lntp');
    Register<TOvalAdorner>("TOvalAdorner", 'oval');
    Register<TPrintAdorner>("TPrintAdorner", 'prnt');
    Register<TResizeIconAdorner>("TResizeIconAdorner", 'resz');
    Register<TRRectAdorner>("TRRectAdorner", 'rrct');
    Register<TSelectionAdorner>("TSelectionAdorner", 'sele');
    Register<TShadowedFrameAdorner>("TShadowedFrameAdorner", 'sfra');
}

void InitUTEView() { Register<TTEView>("TTEView", 'tevw'); }

// TControl is registered before the dialog units. The InitUCluster and InitUIcon calls pass true,
// so every optional cluster and icon class is included.
void InitUDialog() {
    Register<TControl>("TControl", 'cntl');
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
    // InitUNumberText calls InitUEditText again, so on this path the edit text classes are
    // registered twice.
    InitUNumberText();
    InitUDialogView();
}

void InitUButton() { Register<TButton>("TButton", 'butn'); }

void InitUCheckbox() { Register<TCheckBox>("TCheckBox", 'chkb'); }

void InitURadio() { Register<TRadio>("TRadio", 'radb'); }

// Both cluster classes, TCluster and TClusterBehavior, are always registered; each flag adds one
// more cluster class.
void InitUCluster(bool primary, bool secondary) {
    Register<TCluster>("TCluster", 'clus');
    Register<TClusterBehavior>("TClusterBehavior", 'club');
    if (primary) { Register<TPrimaryCluster>("TPrimaryCluster", 'clsp'); }
    if (secondary) { Register<TSecondaryCluster>("TSecondaryCluster", 'clss'); }
}

// A single flag controls both the icon suite and the small icon; neither can be registered here
// without the other.
void InitUIcon(bool suiteAndSmall) {
    Register<TIcon>("TIcon", 'icon');
    if (suiteAndSmall) InitUIconSuite();
    if (suiteAndSmall) InitUSmallIcon();
}

void InitUIconSuite() { Register<TIconSuite>("TIconSuite", 'iste'); }

void InitUSmallIcon() { Register<TSmallIcon>("TSmallIcon", 'sicn'); }

void InitUPicture() { Register<TPicture>("TPicture", 'pict'); }

void InitUPopup() { Register<TPopup>("TPopup", 'popp'); }

void InitUPattern() { Register<TPattern>("TPattern", 'patn'); }

void InitUTargetBorderView() { Register<TTargetBorderView>("TTargetBorderView", 'tbor'); }

void InitUStaticText() { Register<TStaticText>("TStaticText", 'stat'); }

void InitUEditText() {
    Register<TEditText>("TEditText", 'edit');
    // TEditUnicodeText gets a name but no signature.
    Register<TEditUnicodeText>("TEditUnicodeText");
}

void InitUNumberText() {
    // The edit text classes are registered first, so calling this function alone also registers
    // TEditText.
    InitUEditText();
    Register<TNumberText>("TNumberText", 'nmbr');
}

void InitUDialogView() {
    Register<TDialogView>("TDialogView", 'dlog');
    Register<TDialogBehavior>("TDialogBehavior", 'dlgb');
}

// Of the three tabbers, only TTabber is given a signature.
void InitUTabBehaviors() {
    Register<TTabber>("TTabber", 'tabb');
    Register<TMultiWindowTabber>("TMultiWindowTabber");
    Register<TViewTabber>("TViewTabber");
}

void InitUGridView() {
    Register<TGridView>("TGridView", 'grid');
    Register<TTextGridView>("TTextGridView", 'txtg');
    Register<TTextListView>("TTextListView", 'lstg');
}

void InitUFloatWindow() { Register<TFloatWindow>("TFloatWindow", 'fwnd'); }

// This only binds a signature. TDragDropBehavior itself is registered by RegisterCommonViews, so
// that function must also run for the class to exist in the registry.
void InitUDragManager() { Bind("TDragDropBehavior", 'drag'); }

// The OSA dispatcher is registered by name only.
void InitUScripting() { Register<TOSADispatcher>("TOSADispatcher"); }

// Runs each new-control unit in turn. The other extension units are called separately by
// InitR13ExtensionClasses.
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

void InitUChasingArrows() { Register<TChasingArrows>("TChasingArrows", 'carw'); }

void InitUSlider() { Register<TSlider>("TSlider", 'slid'); }

void InitUUpDownControl() { Register<TUpDownControl>("TUpDownControl", 'updn'); }

void InitUDisclosureTriangle() { Register<TDisclosureTriangle>("TDisclosureTriangle", 'tria'); }

void InitUProgressIndicator() { Register<TProgressIndicator>("TProgressIndicator", 'prog'); }

void InitUSeparator() { Register<TSeparator>("TSeparator", 'sepr'); }

void InitUTabbedView() {
    Register<TTabbedView>("TTabbedView", 'tabs');
    Register<TSmallTabbedView>("TSmallTabbedView", 'stab');
}

void InitUIconButton() {
    Register<TIconButton>("TIconButton", 'ibtn');
    Register<TIconCheckBox>("TIconCheckBox", 'ichk');
    Register<TIconRadio>("TIconRadio", 'irad');
    Register<TIconPopup>("TIconPopup", 'ipop');
}

void InitULeftFacingDisclosureTriangle() {
    Register<TLeftFacingDisclosureTriangle>("TLeftFacingDisclosureTriangle", 'ldis');
}

void InitUBeveledTargetBorderView() {
    Register<TBeveledTargetBorderView>("TBeveledTargetBorderView", 'btbv');
    Register<TNotchedTargetBorderView>("TNotchedTargetBorderView", 'ntbv');
    Register<TTargetBorderFrameView>("TTargetBorderFrameView", 'tbfv');
    Register<TNotchedTargetBorderFrameView>("TNotchedTargetBorderFrameView", 'ntbf');
    Register<TNotchedView>("TNotchedView", 'ntch');
    Register<TControlFocusAdorner>("TControlFocusAdorner", 'focs');
}

void InitUScrollBarProportional() {
    Register<TScrollBarProportional>("TScrollBarProportional", 'sbpr');
    Register<TScrollerScrollBarProportional>("TScrollerScrollBarProportional", 'sspr');
}

void InitDateControl() { Register<TDateControl>("TDateControl", 'date'); }

void InitTimeControl() { Register<TTimeControl>("TTimeControl", 'time'); }

void InitUIconPushButton() { Register<TIconPushButton>("TIconPushButton", 'ipbn'); }

// The view dragger is registered by name only.
void InitUViewDragger() { Register<TViewDragger>("TViewDragger"); }

void InitUBackgroundAdorner() {
    Register<TBackgroundAdorner>("TBackgroundAdorner", 'bgad');
    Register<TModalBackgroundAdorner>("TModalBackgroundAdorner", 'mbad');
    // TFlatBackgroundBehavior gets no signature, unlike the adorners around it.
    Register<TFlatBackgroundBehavior>("TFlatBackgroundBehavior");
    // Binds a signature to TWhiteBackgroundAdorner, which InitUClipboardMgr registers by name.
    Bind("TWhiteBackgroundAdorner", 'wgad');
    Register<TNotchedWhiteBackgroundAdorner>("TNotchedWhiteBackgroundAdorner", 'ngad');
    Register<TBorderFrameAdorner>("TBorderFrameAdorner", 'bfad');
    Register<TNotchedBorderFrameAdorner>("TNotchedBorderFrameAdorner", 'nbad');
}

// Each sizer class is paired with its own signature.
void InitUSizer() {
    Register<TMultiSizer>("TMultiSizer", 'szmu');
    Register<TSizer>("TSizer", 'szer');
    Register<TRightSizer>("TRightSizer", 'szrt');
    Register<TBottomSizer>("TBottomSizer", 'szbt');
    Register<TStickToBottomOfParent>("TStickToBottomOfParent", 'szpb');
    Register<TStickToRightOfParent>("TStickToRightOfParent", 'szpt');
    Register<TStickToBottomRightOfParent>("TStickToBottomRightOfParent", 'szbr');
    Register<TSizeToParent>("TSizeToParent", 'szpa');
}

// The theme environments are registered by name only, so none of them can be found by signature.
void InitUThemeEnvironment() {
    Register<TThemeDialogEnvironment>("TThemeDialogEnvironment");
    Register<TThemeAlertEnvironment>("TThemeAlertEnvironment");
    Register<TThemeModelessDialogEnvironment>("TThemeModelessDialogEnvironment");
    Register<TThemeUtilityWindowEnvironment>("TThemeUtilityWindowEnvironment");
    Register<TThemeListViewEnvironment>("TThemeListViewEnvironment");
    Register<TThemeDocumentEnvironment>("TThemeDocumentEnvironment");
    Register<TThemeStaticAreaEnvironment>("TThemeStaticAreaEnvironment");
    Register<TThemeActiveAreaEnvironment>("TThemeActiveAreaEnvironment");
    Register<TThemeMovableModalEnvironment>("TThemeMovableModalEnvironment");
    Register<TThemeWhiteEnvironment>("TThemeWhiteEnvironment");
}

void RegisterMLTEView() { Register<TMLTEView>("TMLTEView"); }

void RegisterCustomView() { Register<TCustomView>("TCustomView"); }

// Groups the framework units beyond the common views: dialogs, tabs, grids, the floating window
// and the drag signature.
void InitFrameworkUnitClasses() {
    InitUTEView();
    InitUDialog();
    InitUTabBehaviors();
    InitUGridView();
    InitUFloatWindow();
    InitUDragManager();
}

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

// Covers the clipboard classes, the common views with their adorners, the framework units and
// scripting. It does not cover the extension, background, sizer or theme classes.
void RegisterFrameworkClasses() {
    InitUClipboardMgr();
    RegisterCommonViews();
    InitFrameworkUnitClasses();
    InitUScripting();
}

// Does everything RegisterFrameworkClasses does, plus the extension, background, sizer, theme,
// MLTE and custom view classes. Of this file's entry points, it is the only one that binds
// TWhiteBackgroundAdorner's signature.
void RegisterAllFrameworkClassesForTools() {
    RegisterFrameworkClasses();
    InitR13ExtensionClasses();
    InitUBackgroundAdorner();
    InitUSizer();
    InitUThemeEnvironment();
    RegisterMLTEView();
    RegisterCustomView();
}
