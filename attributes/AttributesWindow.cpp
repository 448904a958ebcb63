/*
 * Runs the attributes window: a stack of attribute panels for the selected view inside a scroller,
 * with an Apply and Revert palette along the bottom. The manager's Update calls reach
 * TAttributesView::SetCurrentView. It hides the old panels, asks the panel cache for the class's
 * panels plus the general view panel, stacks them top to bottom and fills them from the view.
 * Apply goes through ChangeData, which writes the enabled panels back into the view, counts a
 * document change and notifies the other windows. The cache owns the panels, so the view must let
 * go of them (ReleasePanels) before the cache frees them.
 */
#include "attributes/AttributesWindow.h"

#include <algorithm>
#include <string>

#include "app/documents/ProtoDocument.h"
#include "app/manager/ProtoView.h"
#include "app/manager/VBCManager.h"
#include "app/manager/ViewUtilities.h"
#include "app/manager/WindowKinds.h"
#include "app/widgets/UserWarnings.h"
#include "attributes/ControlBlocks.h"
#include "attributes/GetRsrcButton.h"
#include "attributes/TextStyleCluster.h"
#include "attributes/TextStyleDialogs.h"
#include "attributes/ViewBlocks.h"
#include "framework/application/Application.h"
#include "framework/backend/Screen.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/toolbox/KeyCodes.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/views/Button.h"
#include "framework/views/CheckBox.h"
#include "framework/views/Cluster.h"
#include "framework/views/Control.h"
#include "framework/views/DialogView.h"
#include "framework/views/EditText.h"
#include "framework/views/GridView.h"
#include "framework/views/Icon.h"
#include "framework/views/IncludeView.h"
#include "framework/views/Pattern.h"
#include "framework/views/Picture.h"
#include "framework/views/Popup.h"
#include "framework/views/Radio.h"
#include "framework/views/ScrollBar.h"
#include "framework/views/Scroller.h"
#include "framework/views/StaticText.h"
#include "framework/views/SubViewLookup.h"
#include "framework/views/TEView.h"
#include "framework/views/ViewServer.h"
#include "framework/views/Tabber.h"
#include "streams/EditorSettings.h"
#include "viewclasses/ViewHelper.h"
#include "app/viewlist/Copyable.h"

namespace {

// The 2.0 panels' button that opens the style dialog on their sample.
constexpr IdentifierType kTextStyleButtonID = 'TEXT';
// The resource panels' button that takes a resource from another file, the ID field and the
// colour check box beside it.
constexpr IdentifierType kGetResourceButtonID = 'TGRB';
constexpr IdentifierType kResourceIDFieldID = 'RSID';
constexpr IdentifierType kColorCheckBoxID = 'PCLR';
// The gap between two panels of the stack.
constexpr SInt32 kPanelGap = 5;
// What the fitted window leaves free of the screen below and to the right of it.
constexpr SInt32 kScreenBottomAllowance = 4;
// With no saved place, the window's right edge goes 48 pixels in from the screen's: a screen right
// of 640 and a width of 200 give a left of 392.
constexpr SInt32 kScreenRightAllowance = 48;
// These are the height limits for resizing; the width is pinned to what the layout gives.
constexpr SInt32 kMinimumHeight = 120;
constexpr SInt32 kMaximumHeight = 32766;

// Falls back to a rectangle 640 wide and 480 high when there is no application or screen.
Rect MainScreenBounds() {
    Rect screen{0, 0, 480, 640};
    if (gApplication && gApplication->GetScreen()) screen = gApplication->GetScreen()->GetBounds();
    return screen;
}

template <class T>
bool IsA(const TView* view) {
    // A null view passes no test, because dynamic_cast of null gives null; the empty-selection
    // handling relies on this.
    return dynamic_cast<const T*>(view) != nullptr;
}

// The panels a view's class shows above the general view panel: the first row the view passes.
struct PanelChoice {
    // The class test for the row, which answers false for a null view.
    bool (*test)(const TView*);
    // Panel view IDs in stacking order, top first.
    std::initializer_list<SInt16> panels;
};

// A small icon fails this row and falls through to any later row it passes.
bool IsLargeIcon(const TView* view) { return IsA<TIcon>(view) && !IsA<TSmallIcon>(view); }

// Rows are tried from top to bottom and the first one that passes wins, so a derived class's row
// must stand above its base's. A view that passes no row gets only any view helper's panel plus
// the general panel.
const PanelChoice kPanelChoices[] = {
    {IsA<TProtoView>, {1221}},
    {IsA<TButton>, {1203, 1202}},
    {IsA<TCheckBox>, {1212, 1202}},
    {IsA<TCluster>, {1213, 1202}},
    {IsA<TRadio>, {1214, 1202}},
    {IsA<TPattern>, {1208, 1202}},
    {IsA<TPicture>, {1210, 1202}},
    {IsA<TPopup>, {1209, 1202}},
    {IsLargeIcon, {1211, 1202}},
    {IsA<TIncludeView>, {1223}},
    {IsA<TNumberText>, {1207, 1206, 1205, 1202}},
    {IsA<TEditText>, {1206, 1205, 1202}},
    {IsA<TStaticText>, {1205, 1202}},
    {IsA<TScrollBar>, {1215, 1202}},
    {IsA<TScroller>, {1216}},
    {IsA<TControl>, {1202}},
    {IsA<TDialogView>, {1204}},
    {IsA<TTextListView>, {1222, 1218, 1217}},
    {IsA<TTextGridView>, {1218, 1217}},
    {IsA<TGridView>, {1217}},
    {IsA<TTEView>, {1219}},
};

// The grid panel, whose column field ShowClassPanels limits according to the view's class.
constexpr SInt16 kGridPanelID = 1217;

// Gives 0 for no view or for an unregistered class. SetCurrentView always treats 0 as a change, so
// such views rebuild their stack every time.
SInt32 ClassIDOf(const TView* view) {
    if (!view) return 0;
    const CClassDesc_AC* desc = CClassRegistration_AC::GetClassDescFromTypeID(*view);
    return desc ? desc->fClassID : 0;
}

}  // namespace

// --- TAttributesView ---

TAttributesView::~TAttributesView() { ReleasePanels(); }

void TAttributesView::ReleasePanels() {
    // The cache deletes its panels; the view only lets go of them. The view helpers' panels are
    // the cache's too, whatever their class.
    for (SInt32 i = CountSubViews(); i-- > 0;) {
        // The loop runs from the last subview down, so removing one shifts none of those still to
        // visit. Panels that are neither cached nor on the cache's list stay as subviews.
        TView* panel = GetSubView(i);
        auto* block = dynamic_cast<TBlock*>(panel);
        if ((block && block->IsCached()) || (fBlockCache && fBlockCache->GetBlockList().Holds(panel))) {
            // A field of the panel keeps no hold on the keyboard once the panel has left: the
            // menus would be set up along a chain that reaches no window, no document and not the
            // application, and Close and Quit would stay disabled. What it held is dropped.
            auto* target = dynamic_cast<TView*>(GetTarget());
            if (target && target->IsAncestorOrSelf(panel)) SetTargetDirectly(fWindow ? fWindow : GetWindow());
            if (block) block->InitBlock(nullptr);
            RemoveSubView(panel);
        }
    }
    // Cleared so that the next SetCurrentView rebuilds the stack, even for the same class.
    fCurrentView = nullptr;
    fCurrentClassID = 0;
    fExtracted = false;
}

void TAttributesView::IAttributesView(CVBCManager* manager, CBlockCache* cache, TAttributesWindow* window) {
    fManager = manager;
    fBlockCache = cache;
    fWindow = window;
    // The tabber is recursive, so Tab moves through the fields nested inside each panel, not just
    // between panels.
    auto* tabber = new TViewTabber;
    tabber->SetRecursive(true);
    AddBehavior(tabber);
    fTabber = tabber;
}

TBlock* TAttributesView::HandleShowBlock(SInt16 blockID, const CLongPoint_AC& location, TView* previous) {
    ThrowIfBadAlloc_AC(fBlockCache);
    // The cache may throw kNotAPanelErr for an ID it cannot build, which ShowClassPanels catches.
    // With no cache at all, the bad-alloc error is thrown above.
    TBlock* panel = fBlockCache->ShowBlock(blockID, this, location);
    for (SInt32 i = 0; i < panel->CountSubViews(); ++i) panel->GetSubView(i)->Show(true, true);
    panel->SetActiveState(true, false);
    // Placing the panel right after previous keeps the subview order, and so the Tab order, the
    // same as the stack order.
    AdjustSubViewOrder(panel, previous);
    return panel;
}

void TAttributesView::HideAllBlocks() {
    for (SInt32 i = 0; i < CountSubViews(); ++i) {
        TView* panel = GetSubView(i);
        // Panels are hidden, disabled and deactivated but stay subviews; only ReleasePanels takes
        // them out.
        if (auto* block = dynamic_cast<TBlock*>(panel)) block->AboutToHide();
        panel->Show(false, true);
        for (SInt32 j = 0; j < panel->CountSubViews(); ++j) panel->GetSubView(j)->Show(false, true);
        panel->ViewEnable(false, false);
        panel->SetActiveState(false, false);
    }
}

TView* TAttributesView::CachedPanel(SInt16 panelViewID) const {
    if (!fBlockCache) return nullptr;
    CBlockList& list = fBlockCache->GetBlockList();
    // FindByID answers 0 for none, so any found index is nonzero.
    const ArrayIndex_AC found = list.FindByID(panelViewID);
    return found ? list.At(found) : nullptr;
}

void TAttributesView::CachePanel(SInt16 panelViewID, TView* panel) {
    // The panel joins the cache's list, so ReleasePanels will let go of it and the cache will free
    // it. With no cache, nothing is recorded.
    if (fBlockCache) fBlockCache->GetBlockList().Insert(std::make_unique<CBlockListItem>(panelViewID, panel));
}

void TAttributesView::StackPanel(TView* panel, TView* previous) {
    // InitBlock(this) binds the block to this view, and ReleasePanels binds it to null again.
    if (auto* block = dynamic_cast<TBlock*>(panel)) block->InitBlock(this);
    // A panel that is already in a view is only reordered, not added again.
    if (!panel->GetSuperView()) AddSubView(panel);
    AdjustSubViewOrder(panel, previous);
}

SInt32 TAttributesView::PanelHeight(const TView* panel) const {
    auto* block = dynamic_cast<const TBlock*>(panel);
    // A block reports its own height, which can differ from its frame; any other view uses its
    // frame height.
    return block ? block->GetHeight() : panel->GetSize().v;
}

void TAttributesView::AdjustSubViewOrder(TView* block, TView* previous) {
    if (block->GetSuperView() == this) RemoveSubView(block);
    // Only the views that follow the block's new place are taken out and added back behind it.
    std::vector<TView*> behind;
    // keep counts the subviews that stay in front: previous and everything before it, none when
    // there is no previous, or all of them when previous is not found. With A, B, C and previous
    // A, keep is 1; B and C come out and return after X, giving A, X, B, C.
    SInt32 keep = 0;
    if (previous) {
        while (keep < CountSubViews() && GetSubView(keep) != previous) ++keep;
        if (keep < CountSubViews()) ++keep;
    }
    while (CountSubViews() > keep) behind.push_back(RemoveSubView(GetSubView(keep)));
    AddSubView(block);
    for (TView* view : behind) AddSubView(view);
}

void TAttributesView::ExtractViewData(TView*) {
    // fExtracted records that the panels hold the current view's values, and HandleChangeData
    // writes nothing without it. Disabled blocks are neither filled here nor written back.
    fExtracted = false;
    if (!fCurrentView) return;
    for (SInt32 i = 0; i < CountSubViews(); ++i) {
        auto* block = dynamic_cast<TBlock*>(GetSubView(i));
        if (block && block->IsEnabled()) block->HandleDataExtraction(fCurrentView);
    }
    fExtracted = true;
}

void TAttributesView::ShowClassPanels(TView* target, Stack& stack) {
    // A view helper's panels come first.
    CStr255_AC name = RegisteredClassNameOf(target);
    GetRealClassNameHack(name);
    // The registered name without its first character names the view helper; an empty name stays
    // empty.
    CStr255_AC signatureName(name.View().empty() ? std::string_view() : name.View().substr(1));
    TView* helperPanel = nullptr;
    if (CViewHelper* helper = GetViewHelperWithName(signatureName)) {
        long height = 0;
        // The helper's panel goes at the stack's current location and becomes the panel that the
        // class's panels follow.
        helperPanel = helper->ShowAttributesBlock(this, stack.location, &height, nullptr);
        stack.last = helperPanel;
        // The class's panels stack below it.
        if (helperPanel) {
            stack.location.v = helperPanel->GetLocation().v;
            stack.lastHeight = PanelHeight(helperPanel);
        }
    }
    const PanelChoice* choice = nullptr;
    for (const PanelChoice& row : kPanelChoices)
        if (row.test(target)) {
            choice = &row;
            break;
        }
    if (!choice) {
        if (helperPanel) {
            stack.location.v = helperPanel->GetLocation().v;
            stack.lastHeight = PanelHeight(helperPanel);
        }
        return;
    }
    // The first panel shown takes the location as it stands. Each later panel starts lastHeight
    // plus the gap below the one before it.
    bool first = helperPanel == nullptr;
    std::vector<SInt16> untold;
    for (SInt16 id : choice->panels) {
        // The kinds of panel still to come are left out; the user hears of each once.
        const bool told = fBlockCache->WasRefused(id);
        TBlock* panel = nullptr;
        try {
            if (!first) stack.location.v += stack.lastHeight + kPanelGap;
            panel = HandleShowBlock(id, stack.location, stack.last);
        } catch (const CException_AC& failure) {
            if (failure.GetError() != kNotAPanelErr) throw;
            // A panel that cannot be built gives back its step, so the next panel takes its place;
            // any other error propagates.
            if (!first) stack.location.v -= stack.lastHeight + kPanelGap;
            if (!told) untold.push_back(id);
            continue;
        }
        first = false;
        stack.last = panel;
        stack.lastHeight = panel->GetHeight();
        if (id == kGridPanelID) {
            auto& columns = NeedSubViewAs<TNumberText>(panel, 'cnum');
            const bool list = IsA<TTextListView>(target);
            // A text list takes exactly one column; other grids take 0 to 32767.
            columns.SetMinimum(list ? 1 : 0, false);
            columns.SetMaximum(list ? 1 : 32767, false);
        }
    }
    if (!untold.empty()) {
        // The IDs are joined as prose: 1206, 1205 and 1202 become "1206, 1205 and 1202", and a
        // single ID stands alone.
        std::string ids;
        for (size_t i = 0; i < untold.size(); ++i)
            ids += (i == 0 ? "" : i + 1 == untold.size() ? " and " : ", ") + std::to_string(untold[i]);
        ShowManagerMessage(CStr255_AC("The attribute panel" + std::string(untold.size() > 1 ? "s " : " ") + ids +
                                      " of this kind of view " + (untold.size() > 1 ? "are" : "is") +
                                      " not built yet; the other panels show."));
    }
}

void TAttributesView::SetCurrentView(TView* target, bool tab) {
    // A scroller's own scroll bar shows as no selection, and so does the proto view while the
    // manager has no proto window.
    if (IsA<TScrollerScrollBar>(target)) target = nullptr;
    if (IsA<TProtoView>(target) && !(fManager && fManager->GetProtoWindow())) target = nullptr;
    // The class shown is remembered, not asked of the former view: a cut or clear may have
    // freed it before the windows hear of it.
    const SInt32 oldClass = fCurrentClassID;
    const SInt32 newClass = ClassIDOf(target);
    fCurrentView = target;
    fCurrentClassID = newClass;
    fExtracted = false;

    // With the same class, the panels stay and are only refilled below. Class 0, meaning no view
    // or an unregistered class, always rebuilds.
    if (newClass != oldClass || newClass == 0) {
        TWindow* window = GetWindow();
        if (window) {
            // The window target is set even when the window is inactive, so this view gets the
            // keyboard once the window is activated.
            window->SetWindowTarget(this);
            if (window->IsActive()) BecomeTarget();
        }
        HideAllBlocks();
        Stack stack;
        if (!target) {
            // With no selection, only the no-selection panel is shown, at the top.
            TBlock* none = HandleShowBlock(kNoSelectionPanelID, CLongPoint_AC(0, 0), nullptr);
            stack.last = none;
            stack.lastHeight = none->GetHeight();
        } else {
            ShowClassPanels(target, stack);
            // The general view panel goes one gap below the last panel shown, or one gap from the
            // top when nothing was shown.
            stack.location.v = stack.last ? stack.last->GetLocation().v + stack.lastHeight + kPanelGap : kPanelGap;
            TBlock* general = HandleShowBlock(kViewPanelID, stack.location, stack.last);
            stack.last = general;
            stack.lastHeight = general->GetHeight();
        }
        // The height reaches the bottom of the last panel, less 3: a last panel at 200 that is 100
        // high gives 297.
        Resize(CLongPoint_AC(GetSize().h, stack.location.v + stack.lastHeight - 3), false);
        // The scroller scrolls as far as the new stack reaches.
        if (auto* scroller = dynamic_cast<TScroller*>(GetSuperView())) scroller->AdjustScrollLimits(true);
        Update();
    }
    // The panels are refilled after any rebuild, and then every block subview hears AboutToShow.
    if (fCurrentView) ExtractViewData(fCurrentView);
    for (SInt32 i = 0; i < CountSubViews(); ++i)
        if (auto* block = dynamic_cast<TBlock*>(GetSubView(i))) block->AboutToShow();
    if (tab) DoTabToFirst();
}

void TAttributesView::DoTabToFirst() {
    std::vector<TView*> targets = CollectTabTargets(this, true);
    TEventHandler* current = TEventHandler::GetTarget();
    auto found = std::find(targets.begin(), targets.end(), current);
    // The keyboard stays where it is if it is already on one of the tab targets; otherwise the
    // first target takes it.
    TView* first = found != targets.end() ? *found : targets.empty() ? nullptr : targets.front();
    if (!first) return;
    TWindow* window = GetWindow();
    if (window && window->IsActive() && first->BecomeTarget())
        if (auto* text = dynamic_cast<TEditText*>(first)) text->SetSelection(0, text->GetText().Length(), true);
    // This is set even for an inactive window, so the choice holds once the window comes to the
    // front.
    if (window) window->SetWindowTarget(first);
}

void TAttributesView::HandleChangeData() {
    if (!fCurrentView || !fExtracted) return;
    TDocument* document = GetDocument();
    ThrowIfBadAlloc_AC(document);
    // Counted whether the document may be saved over or not: the change is in the tree, and
    // closing the last window keeps it only when it is counted.
    document->SetChangeCount(document->GetChangeCount() + 1);
    // Panels may change the foreground colour while writing. The scope exit restores it, even when
    // a panel throws.
    RGBColor saved;
    GetForeColor(&saved);
    CScopeExit_AC restore([&saved] { RGBForeColor(&saved); });
    for (SInt32 i = 0; i < CountSubViews(); ++i) {
        auto* block = dynamic_cast<TBlock*>(GetSubView(i));
        if (block && block->IsEnabled()) block->HandleDataChange(fCurrentView);
    }
}

void TAttributesView::DoKeyEvent(TToolboxEvent* event) {
    // Enter applies the whole window's panels and is consumed; other keys take the dialog view's
    // path.
    if (event && IsEnabled() && event->GetCharCode() == kCharEnter) {
        if (fWindow) fWindow->ApplyChanges();
        return;
    }
    TDialogView::DoKeyEvent(event);
}

void TAttributesView::DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) {
    auto* control = dynamic_cast<TView*>(source);
    // The style button is handled only here and never reaches TDialogView.
    if (eventNumber == mButtonHit && control && control->GetIdentifier() == kTextStyleButtonID) {
        // The panel's sample holds the style the panel applies; the dialog edits it there.
        TView* panel = control->GetSuperView();
        ThrowIfBadAlloc_AC(panel);
        CTextStyle_AC style = NeedSubViewAs<TStaticText>(panel, kSampleTextID).GetTextStyle();
        // The panel's sample takes the edited style only when MakeTextStyleWindow answers true.
        if (MakeTextStyleWindow(GetDocument(), style)) SetUpWindowSampleText(panel, style);
        return;
    }
    // Every other event goes to TDialogView first, and the resource and default buttons are then
    // handled on top of that.
    TDialogView::DoEvent(eventNumber, source, event);
    if (eventNumber != mButtonHit || !control) return;
    const IdentifierType pressed = control->GetIdentifier();
    if (auto* button = dynamic_cast<TGetRsrcButton*>(control); button && pressed == kGetResourceButtonID) {
        HandleGetResource(*button);
        return;
    }
    if (pressed == kMakeDefaultID || pressed == kUnDefaultID)
        HandleDefaultButton(*this, pressed, fManager && fManager->GetRsrcType() == kViewResourceType);
}

void TAttributesView::HandleGetResource(TGetRsrcButton& button) {
    if (!fCurrentView) return;
    // It writes into the document, as applying does, and is refused where applying is.
    if (!fWindow || !fManager || fManager->RefusesEdit()) return;
    TDocument* document = GetDocument();
    ThrowIfBadAlloc_AC(document);
    button.BeInDocument(document);
    ResType type = kNoResType;
    // GetOldRsrcID fills type with the view's current resource type.
    const SInt16 oldID = GetOldRsrcID(fCurrentView, type);
    SInt16 id = oldID;
    CStr255_AC name;
    const SInt32 changes = document->GetChangeCount();
    button.LoadRsrc(fCurrentView, &id, name, &type);
    // A pick shows only as a rise in the document's change count, so the fields below follow it
    // only when LoadRsrc counts a change.
    if (document->GetChangeCount() == changes) return;  // nothing picked
    TView* panel = button.GetSuperView();
    ThrowIfBadAlloc_AC(panel);
    // The ID field moves only when a different ID was picked.
    if (id != oldID) NeedSubViewAs<TNumberText>(panel, kResourceIDFieldID).SetValue(id, true);
    bool color = false;
    if (auto* icon = dynamic_cast<TIcon*>(fCurrentView))
        color = icon->GetPreferColor();
    else if (auto* pattern = dynamic_cast<TPattern*>(fCurrentView))
        color = pattern->GetPreferColor();
    // For icons and patterns, the colour box mirrors the view's colour preference after the pick.
    if (IsA<TIcon>(fCurrentView) || IsA<TPattern>(fCurrentView))
        NeedSubViewAs<TCheckBox>(panel, kColorCheckBoxID).SetState(color, true);
    // The view changed outside an apply: the other windows hear of it as of one.
    if (fManager) fManager->RefreshAttributes(kAttributesWindowKind, true);
}

// --- TAttributesWindow ---

void TAttributesWindow::IAttributesWindow(CVBCManager* manager, CBlockCache* cache) {
    IDisplayWindow(manager, kAttributesWindowKind);
    fBlockCache = cache;
    // The width is the one the layout gives the panels; only the height follows the user.
    const SInt32 width = GetSize().h;
    // The minimum and maximum share the current width, so only the height can change.
    SetResizeLimits(CLongPoint_AC(width, kMinimumHeight), CLongPoint_AC(width, kMaximumHeight));
    NeedSubViewAs<TScroller>(this, kAttributesScrollerID);
    WndAttributeRec saved;
    if (manager) manager->GetWndAttributeRec(&saved, kAttributesWindowKind);
    const Rect screen = MainScreenBounds();
    CLongPoint_AC location = saved.fLocation;
    CLongPoint_AC size = saved.fSize;
    // A saved horizontal place of 0 counts as none, and the window goes near the screen's right
    // edge at its own vertical place.
    if (location.h == 0) location = CLongPoint_AC(screen.right - width - kScreenRightAllowance, GetLocation().v);
    // With no saved size, the height is the smaller of two values: the room below the window less
    // 4, or the resource's own height.
    if (size.h == 0)
        size = CLongPoint_AC(
            width, std::min<SInt32>(screen.bottom - screen.top - location.v - kScreenBottomAllowance, GetSize().v));
    SetFrame(CLongRect_AC(location, location + size), false);
    ForceOnScreen();

    FitToHeight();
    fAttributesView = &NeedSubViewAs<TAttributesView>(this, kAttributesViewID);
    fAttributesView->IAttributesView(manager, cache, this);
    if (auto* palette = FindSubViewAs<TAMPalette>(this, kPaletteID)) palette->UpdateApplyButton();
}

void TAttributesWindow::Resize(const CLongPoint_AC& size, bool invalidate) {
    TDisplayWindow::Resize(size, invalidate);
    // Every size change, whether made by the user or by code, refits the palette and the scroller.
    FitToHeight();
}

void TAttributesWindow::FitToHeight() {
    // The palette stays along the bottom and the scroller takes the height above it, whatever
    // height the screen or the user gives the window.
    auto* scroller = FindSubViewAs<TScroller>(this, kAttributesScrollerID);
    auto* palette = FindSubViewAs<TView>(this, kPaletteID);
    if (!scroller) return;
    // For example, with a window 400 high and a palette 40 high, the palette moves to 360 and a
    // scroller at 0 gets a height of 361.
    SInt32 bottom = GetSize().v;
    if (palette) {
        bottom -= palette->GetSize().v;
        palette->Locate(CLongPoint_AC(palette->GetLocation().h, bottom), false);
    }
    scroller->Resize(CLongPoint_AC(scroller->GetSize().h, bottom - scroller->GetLocation().v + 1), false);
    scroller->AdjustScrollLimits(false);
}

bool TAttributesWindow::CanApply() const { return GetManager() && GetManager()->CanWriteEdits(); }

bool TAttributesWindow::ChangeData() {
    CVBCManager* manager = GetManager();
    if (!manager || !fAttributesView || !manager->AnyViewsSelected(true)) return false;
    // Before writing, the window takes the keyboard from an edit text of its own. If the field
    // keeps the keyboard, nothing is applied and false is returned.
    TEditText* pending = dynamic_cast<TEditText*>(TEventHandler::GetTarget());
    if (pending && pending->GetWindow() != this) pending = nullptr;
    if (pending && !BecomeTarget()) return false;
    bool applied = false;
    {
        // The other windows hear of what was applied, also when a panel fails half-way.
        CScopeExit_AC refresh([&] {
            TView* current = fAttributesView->GetCurrentView();
            if (!applied && !current) return;
            if (IsA<TScroller>(current) || current == manager->GetProtoViewIfRead())
                manager->RefreshStructure(kAttributesWindowKind, true);
            else
                manager->RefreshAttributes(kAttributesWindowKind, true);
        });
        // Changes are written only if the panels were filled from the view and some views are
        // still selected.
        if (fAttributesView->HasExtracted() && manager->AnyViewsSelected(true)) {
            fAttributesView->HandleChangeData();
            applied = true;
        }
        // The keyboard goes back to the field it was taken from.
        if (pending) pending->BecomeTarget();
    }
    return applied;
}

void TAttributesWindow::ApplyChanges() {
    // After a successful apply on a shown window, the panels are refilled from the view so they
    // show what it took; for the same class, the panels themselves stay.
    if (GetManager() && !GetManager()->RefusesEdit() && ChangeData() && IsShown() && fAttributesView)
        fAttributesView->SetCurrentView(fAttributesView->GetCurrentView(), false);
    TDisplayWindow::ApplyChanges();
}

void TAttributesWindow::UpdateView(bool redraw) {
    if (!fAttributesView || !GetManager()) return;
    TView* special = GetManager()->GetSpecialView();
    // Nothing is done when the selected view is already shown, whereas UpdateStructure reloads it
    // regardless.
    if (special && special == fAttributesView->GetCurrentView()) return;
    fAttributesView->SetCurrentView(special, true);
    if (redraw) fAttributesView->ForceRedraw();
}

void TAttributesWindow::UpdateStructure(bool redraw) {
    if (!fAttributesView || !GetManager()) return;
    fAttributesView->SetCurrentView(GetManager()->GetSpecialView(), true);
    if (redraw) fAttributesView->ForceRedraw();
}

// Attribute changes reload the panels the same way structure changes do.
void TAttributesWindow::UpdateAttributes(bool redraw) { UpdateStructure(redraw); }

void TAttributesWindow::UpdateType(bool redraw) {
    if (!fAttributesView || !GetManager() || !fBlockCache) return;
    SetWindowTarget(this);
    if (IsActive()) BecomeTarget();
    // The order matters: the panels leave the view before the cache frees them, so the view keeps
    // no freed subviews.
    fAttributesView->HideAllBlocks();
    fAttributesView->ReleasePanels();
    fBlockCache->FreeEachBlock();
    // The cache picks its three-oh panel set when the manager's resource type is
    // kViewResourceType.
    fBlockCache->SetThreeOh(GetManager()->GetRsrcType() == kViewResourceType);
    // Showing no selection first builds a stack from the fresh cache before the selected view's
    // stack is built.
    fAttributesView->SetCurrentView(nullptr, true);
    fAttributesView->SetCurrentView(GetManager()->GetSpecialView(), true);
    if (redraw) fAttributesView->ForceRedraw();
    // The apply button's dimming is worked out again.
    if (auto* palette = FindSubViewAs<TAMPalette>(this, kPaletteID)) palette->UpdateApplyButton();
}

void TAttributesWindow::UpdateBedorners(bool redraw) {
    if (!fAttributesView || !GetManager()) return;
    auto* panel = FindSubViewAs<TViewBlockThree>(fAttributesView, kViewBlockID);
    TView* view = fAttributesView->GetCurrentView();
    // For the proto view, the counts are taken from the proto window.
    if (view && view == GetManager()->GetProtoViewIfRead()) view = GetManager()->GetProtoWindow();
    if (panel && view) panel->UpdateBedornerCounts(view);
    if (redraw) fAttributesView->ForceRedraw();
}

void TAttributesWindow::Open() {
    TDisplayWindow::Open();
    // The window is forced on screen after opening and then filled from the current selection.
    ForceOnScreen();
    UpdateAttributes(true);
}

void TAttributesWindow::Close() {
    // The panels are let go first, so they are no longer subviews when the window closes.
    if (fAttributesView) fAttributesView->ReleasePanels();
    TDisplayWindow::Close();
}

// --- TAMPalette ---

void TAMPalette::DoPostCreate(TDocument* document) {
    TView::DoPostCreate(document);
    // The window is kept for the buttons; UpdateApplyButton and DoEvent look it up again while it
    // is null.
    fWindow = dynamic_cast<TAttributesWindow*>(GetWindow());
}

void TAMPalette::UpdateApplyButton() {
    if (!fWindow) fWindow = dynamic_cast<TAttributesWindow*>(GetWindow());
    // Apply is dimmed when there is no attributes window or when the manager cannot write edits.
    if (auto* apply = FindSubViewAs<TControl>(this, kApplyButtonID))
        apply->DimState(!fWindow || !fWindow->CanApply(), true);
}

void TAMPalette::DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) {
    if (!fWindow) fWindow = dynamic_cast<TAttributesWindow*>(GetWindow());
    auto* control = dynamic_cast<TView*>(source);
    if (eventNumber == mButtonHit && control && fWindow) {
        if (control->GetIdentifier() == kApplyButtonID) {
            fWindow->ApplyChanges();
            return;
        }
        if (control->GetIdentifier() == kRevertButtonID) {
            TAttributesView* view = fWindow->GetAttributesView();
            ThrowIfBadAlloc_AC(view);
            // Revert shows the manager's view again without tabbing. For an unchanged class this
            // refills the panels from the view, dropping edits that were never applied.
            view->SetCurrentView(fWindow->GetManager() ? fWindow->GetManager()->GetSpecialView() : nullptr, false);
            return;
        }
    }
    TView::DoEvent(eventNumber, source, event);
}

// --- The window's maker ---

namespace {

UnregisteredWindow<TManagedWindow> MakeAttributesWindow(CVBCManager& manager) {
    UnregisteredWindow<TManagedWindow> made = manager.MakeDisplayWindow(kAttributesWindowViewID);
    auto& window = WindowAs<TAttributesWindow>(made);
    // The manager's panel cache must be a CBlockCache, which gMakePanelCache below supplies;
    // anything else is the bad-alloc error.
    auto* cache = dynamic_cast<CBlockCache*>(manager.GetPanelCache());
    ThrowIfBadAlloc_AC(cache);
    window.IAttributesWindow(&manager, cache);
    return made;
}

}  // namespace

void RegisterAttributesWindowMaker() {
    SetWindowMaker(kAttributesWindowKind, MakeAttributesWindow, true);
    // The manager builds its panel cache through this, passing whether the three-oh set is wanted.
    gMakePanelCache = [](bool threeOh) -> std::unique_ptr<CPanelCache> {
        return std::make_unique<CBlockCache>(threeOh);
    };
}
