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

template <class T>
void Register(const char* className) { CClassRegistration_AC::RegisterClass_AC<T>(className); }
void Bind(const char* className, OSType signature) { CClassRegistration_AC::RegisterSignature(className, signature); }

}  // namespace

void InitUClipboardMgr() {
    Register<TDeskScrapView>("TDeskScrapView");
    Register<TWhiteBackgroundAdorner>("TWhiteBackgroundAdorner");
}

void RegisterCommonViews() {
    Register<TDragDropBehavior>("TDragDropBehavior");
    Register<TView>("TView");
    Bind("TView", 'view');
    Bind("TView", 'dflt');
    Register<TIncludeView>("TIncludeView");
    Bind("TIncludeView", 'inc@');
    Register<TWindow>("TWindow");
    Bind("TWindow", 'wind');
    Register<TScrollBar>("TScrollBar");
    Bind("TScrollBar", 'sbar');
    Register<TScrollerScrollBar>("TScrollerScrollBar");
    Bind("TScrollerScrollBar", 'ssbr');
    Register<TScroller>("TScroller");
    Bind("TScroller", 'scrl');
    Register<TDrawingEnvironment>("TDrawingEnvironment");
    Bind("TDrawingEnvironment", 'drwe');
    InitUAdorners();
}

void InitUAdorners() {
    Register<TAdornerList>("TAdornerList");
    Register<TCompatibilityAdorner>("TCompatibilityAdorner");
    Bind("TCompatibilityAdorner", 'comp');
    Register<TDimAdorner>("TDimAdorner");
    Bind("TDimAdorner", 'dima');
    Register<TDrawAdorner>("TDrawAdorner");
    Bind("TDrawAdorner", 'draw');
    Register<TEraseAdorner>("TEraseAdorner");
    Bind("TEraseAdorner", 'eras');
    Register<TFrameAdorner>("TFrameAdorner");
    Bind("TFrameAdorner", 'fram');
    Register<THiliteAdorner>("THiliteAdorner");
    Bind("THiliteAdorner", 'hili');
    Register<TLineBottomAdorner>("TLineBottomAdorner");
    Bind("TLineBottomAdorner", 'lnbo');
    Register<TLineLeftAdorner>("TLineLeftAdorner");
    Bind("TLineLeftAdorner", 'lnlf');
    Register<TLineRightAdorner>("TLineRightAdorner");
    Bind("TLineRightAdorner", 'lnrt');
    Register<TLineTopAdorner>("TLineTopAdorner");
    Bind("TLineTopAdorner", 'lntp');
    Register<TOvalAdorner>("TOvalAdorner");
    Bind("TOvalAdorner", 'oval');
    Register<TPrintAdorner>("TPrintAdorner");
    Bind("TPrintAdorner", 'prnt');
    Register<TResizeIconAdorner>("TResizeIconAdorner");
    Bind("TResizeIconAdorner", 'resz');
    Register<TRRectAdorner>("TRRectAdorner");
    Bind("TRRectAdorner", 'rrct');
    Register<TSelectionAdorner>("TSelectionAdorner");
    Bind("TSelectionAdorner", 'sele');
    Register<TShadowedFrameAdorner>("TShadowedFrameAdorner");
    Bind("TShadowedFrameAdorner", 'sfra');
}

void InitUTEView() {
    Register<TTEView>("TTEView");
    Bind("TTEView", 'tevw');
}

void InitUDialog() {
    Register<TControl>("TControl");
    Bind("TControl", 'cntl');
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

void InitUButton() {
    Register<TButton>("TButton");
    Bind("TButton", 'butn');
}

void InitUCheckbox() {
    Register<TCheckBox>("TCheckBox");
    Bind("TCheckBox", 'chkb');
}

void InitURadio() {
    Register<TRadio>("TRadio");
    Bind("TRadio", 'radb');
}

void InitUCluster(bool primary, bool secondary) {
    Register<TCluster>("TCluster");
    Bind("TCluster", 'clus');
    Register<TClusterBehavior>("TClusterBehavior");
    Bind("TClusterBehavior", 'club');
    if (primary) {
        Register<TPrimaryCluster>("TPrimaryCluster");
        Bind("TPrimaryCluster", 'clsp');
    }
    if (secondary) {
        Register<TSecondaryCluster>("TSecondaryCluster");
        Bind("TSecondaryCluster", 'clss');
    }
}

void InitUIcon(bool suiteAndSmall) {
    Register<TIcon>("TIcon");
    Bind("TIcon", 'icon');
    if (suiteAndSmall) InitUIconSuite();
    if (suiteAndSmall) InitUSmallIcon();
}

void InitUIconSuite() {
    Register<TIconSuite>("TIconSuite");
    Bind("TIconSuite", 'iste');
}

void InitUSmallIcon() {
    Register<TSmallIcon>("TSmallIcon");
    Bind("TSmallIcon", 'sicn');
}

void InitUPicture() {
    Register<TPicture>("TPicture");
    Bind("TPicture", 'pict');
}

void InitUPopup() {
    Register<TPopup>("TPopup");
    Bind("TPopup", 'popp');
}

void InitUPattern() {
    Register<TPattern>("TPattern");
    Bind("TPattern", 'patn');
}

void InitUTargetBorderView() {
    Register<TTargetBorderView>("TTargetBorderView");
    Bind("TTargetBorderView", 'tbor');
}

void InitUStaticText() {
    Register<TStaticText>("TStaticText");
    Bind("TStaticText", 'stat');
}

void InitUEditText() {
    Register<TEditText>("TEditText");
    Bind("TEditText", 'edit');
    Register<TEditUnicodeText>("TEditUnicodeText");
}

void InitUNumberText() {
    InitUEditText();
    Register<TNumberText>("TNumberText");
    Bind("TNumberText", 'nmbr');
}

void InitUDialogView() {
    Register<TDialogView>("TDialogView");
    Bind("TDialogView", 'dlog');
    Register<TDialogBehavior>("TDialogBehavior");
    Bind("TDialogBehavior", 'dlgb');
}

void InitUTabBehaviors() {
    Register<TTabber>("TTabber");
    Bind("TTabber", 'tabb');
    Register<TMultiWindowTabber>("TMultiWindowTabber");
    Register<TViewTabber>("TViewTabber");
}

void InitUGridView() {
    Register<TGridView>("TGridView");
    Bind("TGridView", 'grid');
    Register<TTextGridView>("TTextGridView");
    Bind("TTextGridView", 'txtg');
    Register<TTextListView>("TTextListView");
    Bind("TTextListView", 'lstg');
}

void InitUFloatWindow() {
    Register<TFloatWindow>("TFloatWindow");
    Bind("TFloatWindow", 'fwnd');
}

void InitUDragManager() {
    Bind("TDragDropBehavior", 'drag');
}

void InitUScripting() {
    Register<TOSADispatcher>("TOSADispatcher");
}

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

void InitUChasingArrows() {
    Register<TChasingArrows>("TChasingArrows");
    Bind("TChasingArrows", 'carw');
}

void InitUSlider() {
    Register<TSlider>("TSlider");
    Bind("TSlider", 'slid');
}

void InitUUpDownControl() {
    Register<TUpDownControl>("TUpDownControl");
    Bind("TUpDownControl", 'updn');
}

void InitUDisclosureTriangle() {
    Register<TDisclosureTriangle>("TDisclosureTriangle");
    Bind("TDisclosureTriangle", 'tria');
}

void InitUProgressIndicator() {
    Register<TProgressIndicator>("TProgressIndicator");
    Bind("TProgressIndicator", 'prog');
}

void InitUSeparator() {
    Register<TSeparator>("TSeparator");
    Bind("TSeparator", 'sepr');
}

void InitUTabbedView() {
    Register<TTabbedView>("TTabbedView");
    Bind("TTabbedView", 'tabs');
    Register<TSmallTabbedView>("TSmallTabbedView");
    Bind("TSmallTabbedView", 'stab');
}

void InitUIconButton() {
    Register<TIconButton>("TIconButton");
    Bind("TIconButton", 'ibtn');
    Register<TIconCheckBox>("TIconCheckBox");
    Bind("TIconCheckBox", 'ichk');
    Register<TIconRadio>("TIconRadio");
    Bind("TIconRadio", 'irad');
    Register<TIconPopup>("TIconPopup");
    Bind("TIconPopup", 'ipop');
}

void InitULeftFacingDisclosureTriangle() {
    Register<TLeftFacingDisclosureTriangle>("TLeftFacingDisclosureTriangle");
    Bind("TLeftFacingDisclosureTriangle", 'ldis');
}

void InitUBeveledTargetBorderView() {
    Register<TBeveledTargetBorderView>("TBeveledTargetBorderView");
    Bind("TBeveledTargetBorderView", 'btbv');
    Register<TNotchedTargetBorderView>("TNotchedTargetBorderView");
    Bind("TNotchedTargetBorderView", 'ntbv');
    Register<TTargetBorderFrameView>("TTargetBorderFrameView");
    Bind("TTargetBorderFrameView", 'tbfv');
    Register<TNotchedTargetBorderFrameView>("TNotchedTargetBorderFrameView");
    Bind("TNotchedTargetBorderFrameView", 'ntbf');
    Register<TNotchedView>("TNotchedView");
    Bind("TNotchedView", 'ntch');
    Register<TControlFocusAdorner>("TControlFocusAdorner");
    Bind("TControlFocusAdorner", 'focs');
}

void InitUScrollBarProportional() {
    Register<TScrollBarProportional>("TScrollBarProportional");
    Bind("TScrollBarProportional", 'sbpr');
    Register<TScrollerScrollBarProportional>("TScrollerScrollBarProportional");
    Bind("TScrollerScrollBarProportional", 'sspr');
}

void InitDateControl() {
    Register<TDateControl>("TDateControl");
    Bind("TDateControl", 'date');
}

void InitTimeControl() {
    Register<TTimeControl>("TTimeControl");
    Bind("TTimeControl", 'time');
}

void InitUIconPushButton() {
    Register<TIconPushButton>("TIconPushButton");
    Bind("TIconPushButton", 'ipbn');
}

void InitUViewDragger() {
    Register<TViewDragger>("TViewDragger");
}

void InitUBackgroundAdorner() {
    Register<TBackgroundAdorner>("TBackgroundAdorner");
    Bind("TBackgroundAdorner", 'bgad');
    Register<TModalBackgroundAdorner>("TModalBackgroundAdorner");
    Bind("TModalBackgroundAdorner", 'mbad');
    Register<TFlatBackgroundBehavior>("TFlatBackgroundBehavior");
    Bind("TWhiteBackgroundAdorner", 'wgad');
    Register<TNotchedWhiteBackgroundAdorner>("TNotchedWhiteBackgroundAdorner");
    Bind("TNotchedWhiteBackgroundAdorner", 'ngad');
    Register<TBorderFrameAdorner>("TBorderFrameAdorner");
    Bind("TBorderFrameAdorner", 'bfad');
    Register<TNotchedBorderFrameAdorner>("TNotchedBorderFrameAdorner");
    Bind("TNotchedBorderFrameAdorner", 'nbad');
}

void InitUSizer() {
    Register<TMultiSizer>("TMultiSizer");
    Bind("TMultiSizer", 'szmu');
    Register<TSizer>("TSizer");
    Bind("TSizer", 'szer');
    Register<TRightSizer>("TRightSizer");
    Bind("TRightSizer", 'szrt');
    Register<TBottomSizer>("TBottomSizer");
    Bind("TBottomSizer", 'szbt');
    Register<TStickToBottomOfParent>("TStickToBottomOfParent");
    Bind("TStickToBottomOfParent", 'szpb');
    Register<TStickToRightOfParent>("TStickToRightOfParent");
    Bind("TStickToRightOfParent", 'szpt');
    Register<TStickToBottomRightOfParent>("TStickToBottomRightOfParent");
    Bind("TStickToBottomRightOfParent", 'szbr');
    Register<TSizeToParent>("TSizeToParent");
    Bind("TSizeToParent", 'szpa');
}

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

void RegisterMLTEView() {
    Register<TMLTEView>("TMLTEView");
}

void RegisterCustomView() {
    Register<TCustomView>("TCustomView");
}

void RegisterFrameworkClasses() {
    InitUClipboardMgr();
    RegisterCommonViews();
    InitUTEView();
    InitUDialog();
    InitUTabBehaviors();
    InitUGridView();
    InitUFloatWindow();
    InitUDragManager();
    InitUScripting();
}

void RegisterAllFrameworkClassesForTools() {
    RegisterFrameworkClasses();
    InitUNewControls();
    InitULeftFacingDisclosureTriangle();
    InitUBeveledTargetBorderView();
    InitUScrollBarProportional();
    InitDateControl();
    InitTimeControl();
    InitUIconPushButton();
    InitUViewDragger();
    InitUBackgroundAdorner();
    InitUSizer();
    InitUThemeEnvironment();
    RegisterMLTEView();
    RegisterCustomView();
}
