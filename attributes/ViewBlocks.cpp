/*
 * Attribute-panel blocks that show a view's properties and write the user's edits back. Row tables
 * pair each panel control with a getter and an optional setter; ShowRows and ApplyRows work from
 * them, and each block's HandleDataExtraction and HandleDataChange handle the rows that need more.
 * A proto view is edited through the proto window it stands for. A class-name change renames the
 * object record and re-derives the view's trailing data from the class templates. TViewBlockThree
 * adds targeting, cursor, help, user area, the drawing environment and the adorner and behavior
 * buttons; small tables serve dialog views and include views.
 */
#include "attributes/ViewBlocks.h"

#include <string>

#include "app/documents/ProtoDocument.h"
#include "app/manager/ProtoView.h"
#include "app/util/IDTexts.h"
#include "app/widgets/UserWarnings.h"
#include "app/manager/VBCManager.h"
#include "app/manager/ViewUtilities.h"
#include "editor/DisplayWindow.h"
#include "editor/MeasureWindow.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/foundation/HandleStream_AC.h"
#include "framework/toolbox/Handles.h"
#include "framework/views/Button.h"
#include "framework/views/DrawingEnvironment.h"
#include "framework/views/EditText.h"
#include "framework/views/Pattern.h"
#include "framework/views/Popup.h"
#include "framework/views/Scroller.h"
#include "framework/views/StaticText.h"
#include "framework/views/SubViewLookup.h"
#include "framework/views/AdornerList.h"
#include "framework/windows/Window.h"
#include "resources/WindowKinds.h"
#include "streams/CLSSData.h"
#include "streams/ObjectDictionary.h"

namespace {

// The blank identifier never counts as a clash in the uniqueness checks below.
constexpr IdentifierType kBlankIdentifier = 0x20202020;  // '    '
constexpr char kEnvironmentClass[] = "TDrawingEnvironment";
constexpr SInt16 kFirstPenMode = 7;  // item n of the pen-mode menu is transfer mode n + 7

// Keeps the high nibble of the determiner byte and replaces the low one; e.g. byte 0x32 with value
// 3 gives 0x33.
SizeDeterminer WithLowNibble(SizeDeterminer byte, SInt32 value) {
    return SizeDeterminer((byte & 0xF0) | (value & 0x0F));
}

// Item n of a size popup is stored as n - 1 in the low nibble; the getter rows add the 1 back, so
// 0x33 reads as item 4.
void SetDeterminerH(TView& v, SInt32 item) {
    v.SetSizeDeterminers(WithLowNibble(v.GetHorizontalDeterminer(), item - 1), v.GetVerticalDeterminer());
}
void SetDeterminerV(TView& v, SInt32 item) {
    v.SetSizeDeterminers(v.GetHorizontalDeterminer(), WithLowNibble(v.GetVerticalDeterminer(), item - 1));
}

// Takes the name by value, so the caller's copy stays as it was.
CStr255_AC WithoutVX(CStr255_AC name) {
    GetRealClassNameHack(name);
    return name;
}

// The values a view of the class carries after its fields, as its class template gives them
// (its base templates' items first); null when no template names the class or it has no items.
OwnedHandle TemplateDefaults(const TProtoDocument& document, const CStr255_AC& className) {
    // A position of 0 means no template names the class.
    bool fromApplication = false;
    const SInt32 position = document.FindCLSSTemplate(className, fromApplication);
    const CLSSData* found = position ? document.GetCLSSTemplate(position, fromApplication) : nullptr;
    if (!found) return nullptr;
    // The found template is copied; ReadBaseData adds the base templates' items to the copy.
    CLSSData values(*found);
    document.ReadBaseData(*found, values);
    OwnedHandle data(NewHandle(0));
    ThrowIfMemError_AC();
    {
        CHandleStream_AC stream(data.get(), 0, false);
        // The fields are written big-endian, as the view's data is stored.
        stream.AddFilter(new CBigEndianFilter_AC);
        values.WriteFields(&stream);
    }  // the stream cuts the handle to what was written
    // A template with no items gives null, the same as no template.
    if (GetHandleSize(data.get()) == 0) data.reset();
    return data;
}

// A view that changes class carries the data of the class it takes: a reader finds that class's
// template and reads exactly its values, so the view gets the template's defaults, or nothing
// when only the class it leaves had a template. Data that no template describes stays as read.
void TakeClassData(TView& view, const TProtoDocument* document, const CStr255_AC& left, const CStr255_AC& taken) {
    if (!document) return;
    OwnedHandle data = TemplateDefaults(*document, taken);
    bool fromApplication = false;
    // When neither class has a template the view's data stays as read; otherwise it is replaced,
    // by null when only the class being left had one.
    if (!data && !document->FindCLSSTemplate(taken, fromApplication) &&
        !document->FindCLSSTemplate(left, fromApplication))
        return;
    // R13 views hold the data as template unknown data and 3.0 views as dictionary extra data;
    // release passes ownership on. Other versions are given nothing.
    if (view.GetViewVersion() == kViewVersionR13)
        view.SetTemplateUnknownData(data.release());
    else if (view.GetViewVersion() == kViewVersion3)
        ObjectDictionary().SetOwnerExtraData(&view, data.release());
}

void MeasureAgain(TView& target) {
    // An open measure window measures the changed view again.
    if (TMeasureWindow* measure = TMeasureWindow::GetOpen()) measure->SetMeasurementDisplay(&target);
}

// --- The rows ---

const PanelRow<TView> kViewRows[] = {
    {'HLOC', PanelControl::kNumber, [](const TView& v) { return v.GetLocation().h; }},
    {'VLOC', PanelControl::kNumber, [](const TView& v) { return v.GetLocation().v; }},
    {'HSZE', PanelControl::kNumber, [](const TView& v) { return v.GetSize().h; }},
    {'VSZE', PanelControl::kNumber, [](const TView& v) { return v.GetSize().v; }},
    {'HPOP', PanelControl::kPopup, [](const TView& v) { return (v.GetHorizontalDeterminer() & 0x0F) + 1; },
     SetDeterminerH},
    {'VPOP', PanelControl::kPopup, [](const TView& v) { return (v.GetVerticalDeterminer() & 0x0F) + 1; },
     SetDeterminerV},
    {'SHWN', PanelControl::kCheckBox},  // the proto window's are the proto view's saved flags
    {'NABL', PanelControl::kCheckBox},
    {'CLSS', PanelControl::kEditText},
    {'CLID', PanelControl::kIdentifier},
    {'SUPR', PanelControl::kStaticText},
};

// Each cursor and help setter passes its partner's current flag or value, so changing one keeps
// the other. The environment rows have no accessors: ShowEnvironment and ApplyEnvironment handle
// them, while the two buttons belong to UpdateBedornerCounts and DoEvent.
const PanelRow<TView> kViewThreeRows[] = {
    {'WTBT', PanelControl::kCheckBox, [](const TView& v) { return SInt32(v.WantsToBeTarget()); },
     [](TView& v, SInt32 on) { v.SetWantsToBeTarget(on != 0); }},
    {'CVHC', PanelControl::kCheckBox, [](const TView& v) { return SInt32(v.HandlesCursor()); },
     [](TView& v, SInt32 on) { v.SetHandlesCursor(on != 0, v.LetsSubViewsHandleCursor()); }},
    {'CSHC', PanelControl::kCheckBox, [](const TView& v) { return SInt32(v.LetsSubViewsHandleCursor()); },
     [](TView& v, SInt32 on) { v.SetHandlesCursor(v.HandlesCursor(), on != 0); }},
    {'C_ID', PanelControl::kNumber, [](const TView& v) { return SInt32(v.GetCursorID()); },
     [](TView& v, SInt32 id) { v.SetCursorID(SInt16(id)); }},
    {'HVHH', PanelControl::kCheckBox, [](const TView& v) { return SInt32(v.HandlesHelp()); },
     [](TView& v, SInt32 on) { v.SetHandlesHelp(on != 0, v.LetsSubViewsHandleHelp()); }},
    {'HSHH', PanelControl::kCheckBox, [](const TView& v) { return SInt32(v.LetsSubViewsHandleHelp()); },
     [](TView& v, SInt32 on) { v.SetHandlesHelp(v.HandlesHelp(), on != 0); }},
    {'H_ID', PanelControl::kNumber, [](const TView& v) { return SInt32(v.GetHelpID()); },
     [](TView& v, SInt32 id) { v.SetHelp(SInt16(id), v.GetHelpIndex()); }},
    {'HNDX', PanelControl::kNumber, [](const TView& v) { return SInt32(v.GetHelpIndex()); },
     [](TView& v, SInt32 index) { v.SetHelp(v.GetHelpID(), SInt16(index)); }},
    {'USAR', PanelControl::kNumber, [](const TView& v) { return v.GetUserArea(); },
     [](TView& v, SInt32 area) { v.SetUserArea(area); }},
    // The drawing environment, all or nothing.
    {'PSZV', PanelControl::kNumber},
    {'PSZH', PanelControl::kNumber},
    {'BCOL', PanelControl::kColorBox},
    {'FCOL', PanelControl::kColorBox},
    {'PENM', PanelControl::kPopup},
    {'UPAT', PanelControl::kPatternEdit},
    {'DENM', PanelControl::kEditText},
    {'BBEH', PanelControl::kButton},
    {'BADN', PanelControl::kButton},
};

// Default and cancel items are set together, each setter passing the other's current identifier.
const PanelRow<TDialogView> kDialogViewRows[] = {
    {'dfID', PanelControl::kIdentifier, [](const TDialogView& d) { return SInt32(d.GetDefaultItemID()); },
     [](TDialogView& d, SInt32 id) { d.SetDialogItems(IdentifierType(id), d.GetCancelItemID()); }},
    {'cnID', PanelControl::kIdentifier, [](const TDialogView& d) { return SInt32(d.GetCancelItemID()); },
     [](TDialogView& d, SInt32 id) { d.SetDialogItems(d.GetDefaultItemID(), IdentifierType(id)); }},
};

const PanelRow<TIncludeView_VX> kIncludeViewRows[] = {
    {'RSID', PanelControl::kNumber, [](const TIncludeView_VX& v) { return SInt32(v.GetIncludedResourceID()); },
     [](TIncludeView_VX& v, SInt32 id) { v.SetIncludedResourceID(SInt16(id)); }},
};

}  // namespace

// Binds each row table to its block class.
const std::span<const PanelRow<TView>> TViewBlock::kRows = kViewRows;
const std::span<const PanelRow<TView>> TViewBlockThree::kRows = kViewThreeRows;
const std::span<const PanelRow<TDialogView>> TDialogViewBlock::kRows = kDialogViewRows;
const std::span<const PanelRow<TIncludeView_VX>> TIncludeViewBlock::kRows = kIncludeViewRows;

// --- TViewBlock ---

CVBCManager* TViewBlock::GetManager() const {
    TAttributesView* attributes = GetAttributesView();
    // Null when the block has no attributes view.
    return attributes ? attributes->GetManager() : nullptr;
}

// The proto view stands for the proto window: when a proto window exists the panel shows and edits
// the window, otherwise the view itself.
TView& TViewBlock::TargetOf(TView* view) const {
    ThrowIfBadAlloc_AC(view);
    CVBCManager* manager = GetManager();
    if (manager && manager->GetProtoWindow() && view == manager->GetProtoViewIfRead())
        return *manager->GetProtoWindow();
    return *view;
}

bool TViewBlock::IsProtoWindow(const TView& target) const {
    CVBCManager* manager = GetManager();
    return manager && manager->GetProtoWindow() == &target;
}

void TViewBlock::HandleDataExtraction(TView* view) {
    TView& target = TargetOf(view);
    ShowRows(target);
    bool shown = target.IsShown();
    bool enabled = target.IsEnabled();
    // The proto window's shown and enabled flags are the proto view's saved ones, not the window's
    // live state.
    if (IsProtoWindow(target)) {
        TProtoView* proto = GetManager()->GetProtoViewIfRead();
        shown = proto->GetSavedWindowShown();
        enabled = proto->GetSavedWindowEnabled();
    }
    SetPanelValue(this, 'SHWN', PanelControl::kCheckBox, shown);
    SetPanelValue(this, 'NABL', PanelControl::kCheckBox, enabled);

    CStr255_AC className;
    ObjectDictionary().GetOwnerClassName(&target, className, false);
    NeedSubViewAs<TEditText>(this, 'CLSS').SetText(WithoutVX(className), true);
    ShowIdentifier(this, 'CLID', target.GetIdentifier());

    // Stays "root" for a window or a view without a superview.
    CStr255_AC super("root");
    CVBCManager* manager = GetManager();
    TView* superView = target.GetSuperView();
    // A view placed directly in the proto view names the proto window as its superview, since that
    // view stands for the window.
    const bool inProtoView = manager && superView && superView == manager->GetProtoViewIfRead();
    if (dynamic_cast<TWindow*>(&target) || !superView) {
    } else if (inProtoView) {
        if (TWindow* window = manager->GetProtoWindow()) IDTypeToString(window->GetIdentifier(), super);
    } else {
        IDTypeToString(superView->GetIdentifier(), super);
    }
    NeedSubViewAs<TStaticText>(this, 'SUPR').SetText(super, true);
}

void TViewBlock::HandleDataChange(TView* view) {
    TView& target = TargetOf(view);
    CVBCManager* manager = GetManager();
    const bool protoWindow = IsProtoWindow(target);
    TProtoView* proto = manager ? manager->GetProtoViewIfRead() : nullptr;
    // The determiner rows are applied first, so the size-superview test below sees the values just
    // chosen.
    ApplyRows(target);  // the determiners

    const bool shown = GetPanelValue(this, 'SHWN', PanelControl::kCheckBox) != 0;
    const bool enabled = GetPanelValue(this, 'NABL', PanelControl::kCheckBox) != 0;
    // The proto window's flags are saved on the proto view; other views are shown or enabled live,
    // and only when the flag changed.
    if (protoWindow) {
        proto->SetSavedWindowFlags(shown, enabled);
    } else {
        if (shown != target.IsShown()) target.Show(shown, true);
        if (enabled != target.IsEnabled()) target.ViewEnable(enabled, true);
    }

    // Moving only on a change avoids a redundant Locate and re-measure.
    const CLongPoint_AC location(GetPanelValue(this, 'HLOC', PanelControl::kNumber),
                                 GetPanelValue(this, 'VLOC', PanelControl::kNumber));
    if (location != target.GetLocation()) {
        target.Locate(location, true);
        MeasureAgain(target);
    }

    CLongPoint_AC size(GetPanelValue(this, 'HSZE', PanelControl::kNumber),
                       GetPanelValue(this, 'VSZE', PanelControl::kNumber));
    TView* superView = target.GetSuperView();
    const bool isProto = &target == proto || protoWindow;
    const bool hasProtoWindow = manager && manager->GetProtoWindow();
    // Neither the proto view nor the proto window is forced, nor a view directly in the proto view
    // while there is no proto window.
    if (!isProto && superView && (hasProtoWindow || superView != proto)) {
        // An axis sized to the superview takes the superview's size whatever was typed; e.g. a
        // typed width of 50 in a 300-wide superview becomes 300.
        if ((target.GetHorizontalDeterminer() & 0x0F) == sizeSuperView) size.h = superView->GetSize().h;
        if ((target.GetVerticalDeterminer() & 0x0F) == sizeSuperView) size.v = superView->GetSize().v;
    }
    if (size != target.GetSize()) {
        target.Resize(size, true);
        // Resizing the proto window resizes the proto view with it and redraws the worksheet's
        // scroller.
        if (protoWindow && proto) {
            proto->Resize(size, true);
            if (TManagedWindow* worksheet = manager->GetWindowOfKind(kWorksheetWindowKind))
                if (TView* scroller = worksheet->SearchSubView('scrl')) scroller->ForceRedraw();
        }
        MeasureAgain(target);
    }

    // The class name: the registered one (under either name) is no name of its own. A record that
    // names its class although it is the registered one keeps naming it while the field shows it.
    CStr255_AC name = NeedSubViewAs<TEditText>(this, 'CLSS').GetText();
    CStr255_AC stored;
    ObjectDictionary().GetOwnerClassName(&target, stored, true);
    const CStr255_AC registered = RegisteredClassNameOf(&target);
    // A typed name equal to the stored one, as shown, keeps the stored form; the registered name,
    // in either form, clears the record's own name.
    if (name == WithoutVX(stored))
        name = stored;
    else if (name == registered || name == WithoutVX(registered))
        name = CStr255_AC();
    // Only objects with a dictionary record are renamed.
    if (name != stored && ObjectDictionary().GetInfoForOwner(&target)) {
        ObjectDictionary().SetOwnerClassName(&target, name);
        CStr255_AC taken;
        ObjectDictionary().GetOwnerClassName(&target, taken, true);
        // The name read back after the change is the one whose template gives the new data.
        TakeClassData(target, manager ? manager->GetDocument() : nullptr, stored, taken);
        if (manager) manager->RefreshStructure(kAttributesWindowKind, true);
    }

    CStr255_AC typed = NeedSubViewAs<TEditText>(this, 'CLID').GetText();
    // The typed text is padded to a four-character identifier before being compared.
    const IdentifierType identifier = BlankPadViewID(typed);
    if (identifier == target.GetIdentifier()) return;
    TWindow* window = manager ? manager->GetProtoWindow() : nullptr;
    // The proto window's identifier clashes with any non-blank identifier typed for a view.
    const bool clashesWithWindow = window && identifier != kBlankIdentifier && identifier == window->GetIdentifier();
    if (clashesWithWindow || !IsUniqueInRootView(&target, proto, identifier)) {
        // On a clash the user is warned, the field shows the old identifier again and nothing
        // changes.
        WarnUser(1);
        ShowIdentifier(this, 'CLID', target.GetIdentifier());
        return;
    }
    target.SetIdentifier(identifier);
    // A scroller's scrollbars are matched to it again after its identifier changes.
    if (auto* scroller = dynamic_cast<TScroller*>(&target)) MatchScrollbars(scroller);
    if (manager) manager->RefreshStructure(kAttributesWindowKind, true);
}

// --- TViewBlockThree ---

void TViewBlockThree::HandleDataExtraction(TView* view) {
    // The common rows come first; this block then adds its rows, the environment and the button
    // titles.
    TViewBlock::HandleDataExtraction(view);
    TView& target = TargetOf(view);
    ShowRows(target);
    ShowEnvironment(target);
    UpdateBedornerCounts(&target);
}

void TViewBlockThree::HandleDataChange(TView* view) {
    // The common rows are applied first, then this block's rows and the environment.
    TViewBlock::HandleDataChange(view);
    TView& target = TargetOf(view);
    ApplyRows(target);
    ApplyEnvironment(target);
}

void TViewBlockThree::ShowEnvironment(const TView& target) {
    const TDrawingEnvironment defaults;
    const TDrawingEnvironment* env = target.GetDrawingEnvironment();
    // A view without an environment shows a fresh environment's values.
    const TDrawingEnvironment& shown = env ? *env : defaults;
    SetPanelValue(this, 'PSZV', PanelControl::kNumber, shown.fPenSize.v);
    SetPanelValue(this, 'PSZH', PanelControl::kNumber, shown.fPenSize.h);
    NeedSubViewAs<TColorBox>(this, 'BCOL').InstallColor(shown.fBackColor, true);
    NeedSubViewAs<TColorBox>(this, 'FCOL').InstallColor(shown.fForeColor, true);
    fShownPenMode = shown.fPenMode;
    // The pen mode is shown as item mode - 7; e.g. mode 9 is item 2.
    SetPanelValue(this, 'PENM', PanelControl::kPopup, shown.fPenMode - kFirstPenMode);
    // Records the item the popup actually holds after being set, so ApplyEnvironment can tell
    // whether the user moved it.
    fShownPenItem = GetPanelValue(this, 'PENM', PanelControl::kPopup);
    NeedSubViewAs<TPatternEdit>(this, 'UPAT').SetPattern(shown.fPenPattern);
}

void TViewBlockThree::ApplyEnvironment(TView& target) {
    const SInt16 penV = SInt16(GetPanelValue(this, 'PSZV', PanelControl::kNumber));
    const SInt16 penH = SInt16(GetPanelValue(this, 'PSZH', PanelControl::kNumber));
    const CRGBColor_AC back = NeedSubViewAs<TColorBox>(this, 'BCOL').GetColor();
    const CRGBColor_AC fore = NeedSubViewAs<TColorBox>(this, 'FCOL').GetColor();
    // A mode the menu cannot show stays unless the user picks an item.
    const SInt32 item = GetPanelValue(this, 'PENM', PanelControl::kPopup);
    // An unmoved popup keeps the shown mode, even one no item stands for; a moved one maps item n
    // to mode n + 7, e.g. item 3 to mode 10.
    const SInt16 penMode = item == fShownPenItem ? fShownPenMode : SInt16(item + kFirstPenMode);
    const PatternBytes pattern = NeedSubViewAs<TPatternEdit>(this, 'UPAT').GetPattern();
    const CStr255_AC name = NeedSubViewAs<TEditText>(this, 'DENM').GetText();

    CObjectDictionary& dictionary = ObjectDictionary();
    TDrawingEnvironment* env = target.GetDrawingEnvironment();
    // The environment is default only when every value matches a fresh environment's and its name
    // is the class name itself.
    const bool isDefault = DefaultEnv(penV, penH, back, fore, penMode, pattern) && name == kEnvironmentClass;
    // Non-default values under a non-empty name keep or create an environment; an empty name, or
    // all defaults, removes it.
    if (!isDefault && !name.IsEmpty()) {
        if (!env) {
            // A new environment gets a record under its registered class name.
            env = new TDrawingEnvironment;
            target.SetDrawingEnvironment(env);
            dictionary.MakeNewExtraInfo(env, RegisteredClassNameOf(env), true);
        } else if (env->GetRefCount() > 1) {
            // Another view shares it: this view gets its own copy, under the same class name.
            CStr255_AC sharedName;
            dictionary.GetOwnerClassName(env, sharedName, false);
            auto* copy = new TDrawingEnvironment(*env);
            target.SetDrawingEnvironment(copy);
            env = copy;
            dictionary.MakeNewExtraInfo(env, sharedName, true);
        }
        CStr255_AC stored;
        dictionary.GetOwnerClassName(env, stored, false);
        stored = WithoutVX(stored);
        // An environment without a name of its own counts as named by the class, so the default
        // name causes no rename.
        if (stored.IsEmpty()) stored = CStr255_AC(kEnvironmentClass);
        if (stored != name) dictionary.SetOwnerClassName(env, name);
        env->fForeColor = fore;
        env->fBackColor = back;
        env->fPenSize = CPoint_AC(penH, penV);
        env->fPenMode = penMode;
        env->fPenPattern = pattern;
    } else if (env) {
        // A record another view still uses stays.
        if (env->GetRefCount() <= 1) dictionary.DeleteOwner(env);
        // The view drops its environment whether or not the record was deleted.
        target.SetDrawingEnvironment(nullptr);
    }
    target.ForceRedraw();
}

void TViewBlockThree::UpdateBedornerCounts(TView* target) {
    if (!target) return;
    const SInt32 adorners = target->GetAdornerList() ? target->GetAdornerList()->GetSize() : 0;
    SInt32 behaviors = target->CountBehaviors();
    // A view that is no window shows one behavior fewer than it holds; e.g. 3 behaviors show as
    // "Behaviors (2)".
    if (behaviors > 0 && !dynamic_cast<TWindow*>(target)) --behaviors;
    NeedSubViewAs<TButton>(this, 'BADN').SetTitle(CStr255_AC("Adorners (" + std::to_string(adorners) + ")"), true);
    NeedSubViewAs<TButton>(this, 'BBEH').SetTitle(CStr255_AC("Behaviors (" + std::to_string(behaviors) + ")"), true);
    CStr255_AC name;
    if (TDrawingEnvironment* env = target->GetDrawingEnvironment())
        ObjectDictionary().GetOwnerClassName(env, name, false);
    name = WithoutVX(name);
    // With no environment, or one without a name of its own, the field shows the class name.
    if (name.IsEmpty()) name = CStr255_AC(kEnvironmentClass);
    NeedSubViewAs<TEditText>(this, 'DENM').SetText(name, true);
}

void TViewBlockThree::DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) {
    TViewBlock::DoEvent(eventNumber, source, event);
    // A pattern picked from a pattern view is copied into the pattern editor; nothing else runs
    // for that event.
    if (auto* pattern = dynamic_cast<TPattern*>(source)) {
        NeedSubViewAs<TPatternEdit>(this, 'UPAT').SetPatternFromView(*pattern);
        return;
    }
    auto* button = dynamic_cast<TView*>(source);
    CVBCManager* manager = GetManager();
    // Only button hits act, and only while the block has a manager.
    if (eventNumber != mButtonHit || !button || !manager) return;
    if (button->GetIdentifier() == 'BBEH') manager->OpenActBuildWindow();
    if (button->GetIdentifier() == 'BADN') manager->OpenAdornWindow();
}

// --- Free functions ---

bool DefaultEnv(SInt16 penV, SInt16 penH, const CRGBColor_AC& back, const CRGBColor_AC& fore, SInt16 penMode,
                const PatternBytes& pattern) {
    // The defaults are a 1 by 1 pen, the copy pen mode, and the colours and pattern of a fresh
    // environment.
    const TDrawingEnvironment defaults;
    return penV == 1 && penH == 1 && back == defaults.fBackColor && fore == defaults.fForeColor &&
           penMode == kPatCopyMode && pattern == defaults.fPenPattern;
}

bool IsUniqueInRootView(const TView* view, const TView* root, IdentifierType identifier) {
    // The blank identifier is always unique, as is any identifier when there is no root.
    if (identifier == kBlankIdentifier || !root) return true;
    // The root itself is not checked, only its subviews at every depth.
    for (SInt32 i = 0; i < root->CountSubViews(); ++i)
        if (GotDupIDType(root->GetSubView(i), view, identifier)) return false;
    return true;
}

// Depth-first search; the excluded view is skipped, but its subviews are still searched.
bool GotDupIDType(const TView* view, const TView* excluded, IdentifierType identifier) {
    if (!view) return false;
    if (view != excluded && view->GetIdentifier() != kBlankIdentifier && view->GetIdentifier() == identifier)
        return true;
    for (SInt32 i = 0; i < view->CountSubViews(); ++i)
        if (GotDupIDType(view->GetSubView(i), excluded, identifier)) return true;
    return false;
}
