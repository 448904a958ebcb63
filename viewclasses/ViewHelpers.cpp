/*
 * Defines one helper per view class in the editor's palette, each tied to its row of kRows by
 * signature. InitUProtoExtensions registers the two base helpers and their panels, then hands off
 * to InitUR13Extensions. That function interleaves the newer helpers with their panels in the
 * units list's order, and a static_assert checks that order at compile time. Each DoCreateView
 * builds its class with default field values, usually fixing or correcting the dragged size, and
 * most attach the view through CreateInformed, which detaches and frees it if attaching fails.
 * ShowAttributesBlock overrides stack the panels of a class and its ancestors, and
 * DoWrite3OhTemplate overrides read each field and write it back in the same order.
 */
#include "viewclasses/ViewHelpers.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string_view>

#include "app/util/EditorGlobals.h"
#include "app/util/RsrcUtilities.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/views/ChasingArrows.h"
#include "framework/views/Cluster.h"
#include "framework/views/DateTimeControls.h"
#include "framework/views/DisclosureTriangle.h"
#include "framework/views/ProgressIndicator.h"
#include "framework/views/ScrollBar.h"
#include "framework/views/Separator.h"
#include "framework/views/Slider.h"
#include "framework/views/TargetBorderView.h"
#include "framework/views/UpDownControl.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/application/FrameworkRegistrations.h"
#include "resources/UnitOrders.h"
#include "viewclasses/IconButton_VX.h"
#include "viewclasses/Icon_VX.h"
#include "viewclasses/LocationRelativeView.h"
#include "viewclasses/TabbedView_VX.h"
#include "viewclasses/ViewClassUnits.h"
#include "viewclasses/ViewTwins.h"

namespace {

// Registration order: a helper's position here is its palette tool less 4023.
constexpr CHelperRow kRows[] = {
    {3003, 'lorl', 'view', 3},       {3001, 'sicn', 'cntl', 1, 4024},  {3002, 'tbor', 'view', 2},
    {3104, 'clsp', 'clus', 4},       {3113, 'ibtn', 'butn', 7, 4030},  {3114, 'ichk', 'chkb', 8, 4031},
    {3115, 'ipop', 'popp', 9, 4032}, {3116, 'irad', 'radb', 10, 4033}, {3105, 'clss', 'clus', 5},
    {3105, 'carw', 'cntl', 6},       {3105, 'sepr', 'view', 12},       {3105, 'btbv', 'view', 13},
    {3117, 'ntbv', 'view', 14},      {3118, 'tbfv', 'view', 15},       {3119, 'ntbf', 'view', 16},
    {3105, 'sbpr', 'sbar', 17},      {3106, 'tria', 'cntl', 19},       {3105, 'ldis', 'cntl', 20},
    {3105, 'ntch', 'view', 21},      {3107, 'prog', 'cntl', 22},       {3108, 'tabs', 'cntl', 23},
    {3105, 'stab', 'cntl', 24},      {3109, 'updn', 'cntl', 25},       {3110, 'time', 'cntl', 26},
    {3111, 'date', 'cntl', 27},      {3112, 'slid', 'cntl', 28},       {3120, 'ipbn', 'butn', 30, 4053},
};

// The tool-name indexes of the intermediate classes whose panel chains name them.
constexpr SInt16 kBeveledTargetBorderNameIndex = 13;
// Used when the notched frame stacks the frame's own panel, so that panel carries the frame
// class's name.
constexpr SInt16 kTargetBorderFrameNameIndex = 15;
// These panel IDs equal the first column of kRows for 'clsp', 'tria', 'tabs', 'ntbv', 'tbfv' and
// 'ntbf'. A subclass's ShowAttributesBlock adds its ancestor's panel by this ID below its own, so
// the ancestor's fields stay editable.
constexpr SInt16 kPrimaryClusterPanelID = 3104;
constexpr SInt16 kDisclosureTrianglePanelID = 3106;
constexpr SInt16 kTabbedViewPanelID = 3108;
constexpr SInt16 kNotchedTargetBorderPanelID = 3117;
constexpr SInt16 kTargetBorderFramePanelID = 3118;
constexpr SInt16 kNotchedTargetBorderFramePanelID = 3119;

// The side of a new small icon and the thickness of new bars.
constexpr SInt32 kSmallIconSide = 16;
// New chasing arrows take this square size whatever was dragged.
constexpr SInt32 kChasingArrowsSide = 16;
// Both disclosure-triangle helpers force this square size.
constexpr SInt32 kDisclosureTriangleSide = 13;
// ApplyBarRule sets this as the short side of a new scroll bar.
constexpr SInt32 kScrollBarThickness = 16;
// ApplyBarRule sets this as the short side of a new slider.
constexpr SInt32 kSliderThickness = 18;
// ApplyBarRule raises the long side of a bar to at least this, so a click or a tiny drag still
// makes a bar of usable length.
constexpr SInt32 kShortestBar = 35;
// The value and limits of new scroll bars and sliders.
constexpr SInt32 kNewBarValue = 10;
// Together with kNewBarValue and kNewBarMaximum, a new scroll bar or slider starts at 10 within
// the range 0 to 100.
constexpr SInt32 kNewBarMinimum = 0;
constexpr SInt32 kNewBarMaximum = 100;
// Only the height is forced; a new progress indicator keeps the dragged width.
constexpr SInt32 kProgressIndicatorHeight = 14;
// Up-down controls take this size whatever was dragged.
const CLongPoint_AC kUpDownControlSize(14, 24);  // h, v
// Time and date controls both take this size.
const CLongPoint_AC kClockControlSize(74, 26);

// The icon popup's title style: no QuickDraw style bit is set in it.
constexpr SInt16 kPopupTitleStyleNone = -32768;

// A new view made by `make`, set up by `prepare` while it stands alone, then given to the
// superview (which must be there) and completed in its document. Should any step fail, the view
// is freed and the superview keeps the subviews it had.
template <class Make, class Prepare>
TView* CreateInformed(TView* superView, Make make, Prepare prepare) {
    // Checked before anything is built, so a null superview fails with paramErr and nothing is
    // allocated.
    ThrowIfNULL_AC(superView, paramErr);
    // The unique_ptr owns the view until the end, so a throw from prepare or from attaching frees
    // it.
    std::unique_ptr<TView> view = make();
    // prepare runs while the view has no superview, so content IDs, menus or cluster behaviour are
    // settled before the superview sees it.
    prepare(*view);
    // If InformSuperView throws after attaching the view, this detaches it before the unique_ptr
    // frees it. The superview test skips detaching when the throw came before the view was
    // attached.
    CScopeExit_AC takeBack([&] {
        if (view->GetSuperView() == superView) superView->RemoveSubView(view.get());
    });
    CViewHelper::InformSuperView(superView, view.get());
    // Dismissed only once InformSuperView has returned, so a successful view stays attached.
    takeBack.Dismiss();
    // Ownership leaves the unique_ptr only after the view is attached; the pointer returned is the
    // caller's handle to it.
    return view.release();
}

// For views that need no setup before they are attached.
template <class Make>
TView* CreateInformed(TView* superView, Make make) {
    return CreateInformed(superView, make, [](TView&) {});
}

// Every new view sizes itself with its frame ("sizeVariable" both ways). Args follow the view
// class's location, size and size determiners, in its constructor's order.
template <class T, class... Args>
std::unique_ptr<TView> NewView(const CLongPoint_AC& location, const CLongPoint_AC& size, Args&&... args) {
    // For example, NewView<TSlider>(location, size, 10, 0, 100, …) constructs TSlider(location,
    // size, sizeVariable, sizeVariable, 10, 0, 100, …).
    return std::make_unique<T>(location, size, sizeVariable, sizeVariable, std::forward<Args>(args)...);
}

// An icon button, check box or radio with no title, showing the icon family `familyID`.
template <class T>
TView* CreateIconControl(TView* superView, const CLongPoint_AC& location, const CLongPoint_AC& size, SInt16 familyID) {
    // The control is built with an empty title and kNoResource. prepare then points its icon-suite
    // content at familyID, so the family is in place before the control is attached.
    return CreateInformed(
        superView,
        [&] {
            return std::make_unique<T>(CIconControlPlace(location, size, sizeVariable, sizeVariable, CStr255_AC()),
                                       kNoResource, kControlContentIconSuiteRes);
        },
        [&](TView& view) { static_cast<T&>(view).SetContentRsrcID(kControlContentIconSuiteRes, familyID); });
}

// A target-border view of the class, naming no target.
template <class T>
TView* CreateTargetBorder(TView* superView, const CLongPoint_AC& location, const CLongPoint_AC& size) {
    return CreateInformed(superView, [&] { return NewView<T>(location, size, kNoIdentifier); });
}

// A bar lies along the longer side of what was dragged, at least the shortest length long.
bool ApplyBarRule(CLongPoint_AC& size, SInt32 thickness) {
    // A square drag (h equal to v) counts as vertical. For a scroll bar, a 100 by 20 drag becomes
    // 100 by 16, and a 10 by 5 drag becomes 35 by 16.
    const bool horizontal = size.h > size.v;
    if (horizontal) {
        size.v = thickness;
        size.h = std::max(size.h, kShortestBar);
    } else {
        size.h = thickness;
        // Vertical case: a 20 by 20 drag for a slider becomes 18 by 35.
        size.v = std::max(size.v, kShortestBar);
    }
    // size is changed in place, so the caller builds the view at the corrected size; the result
    // lets the scroll-bar helper pick its direction.
    return horizontal;
}

// A panel of the helper's own ('View' panelID) named after its tool.
TView* AddOwnNamedPanel(CViewHelper& helper, TView* container, CLongPoint_AC& location, long* height, SInt16 panelID,
                        TView* previous) {
    // AddAttributesBlock moves location and height on, so the next panel stacks below this one.
    // InitTextFields then fills the new panel's texts from this helper.
    TView* panel = helper.AddAttributesBlock(container, location, height, panelID, previous);
    helper.InitTextFields(panel);
    return panel;
}

// A class with no fields of its own shows the no-fields panel with its tool name.
TView* ShowOwnNameOnNoFieldsPanel(CViewHelper& helper, TView* container, CLongPoint_AC& location, long* height,
                                  TView* previous) {
    // kNoViewDataBlockResourceID is the shared panel that says a class has no fields of its own.
    return AddOwnNamedPanel(helper, container, location, height, kNoViewDataBlockResourceID, previous);
}

// The panels of the beveled target-border view below a subclass's: the no-fields panel under its
// name, then the target-border panel.
TView* AddBeveledTargetBorderPanels(CViewHelper& helper, TView* container, CLongPoint_AC& location, long* height,
                                    TView* previous) {
    // The same no-fields panel as in ShowOwnNameOnNoFieldsPanel, but without InitTextFields; its
    // name comes from index 13 instead.
    TView* panel = helper.AddAttributesBlock(container, location, height, kNoViewDataBlockResourceID, previous);
    // Names the beveled class here rather than the subclass whose helper is calling, since the
    // subclass's name is already on the panel above.
    CViewHelper::LoadAndSetNoViewFields(panel, kBeveledTargetBorderNameIndex);
    // The target-border panel goes last, because the beveled class adds no fields to the
    // target-border view's.
    return helper.AddAttributesBlock(container, location, height, kTargetBorderViewBlockResourceID, panel);
}

}  // namespace

// A view over the static table, valid for the life of the program.
std::span<const CHelperRow> ViewHelperRows() { return kRows; }

// A linear search. The signatures in kRows are all distinct, so at most one row matches.
const CHelperRow& ViewHelperRow(OSType signature) {
    for (const CHelperRow& row : kRows)
        if (row.fSignature == signature) return row;
    // Reached only for a signature missing from kRows, so no helper can be built without a row.
    ThrowException_AC(paramErr, "no view helper row for the signature");
}

// The palette pointer and the helper list are cleared before anything registers again.
void InitUProtoExtensions() {
    gStandardPalette = nullptr;
    FreeViewHelpersList();
    // The helpers load their names from the application's lists.
    CUseApplicationResFile useApplication;
    InitULocationRelativeView();
    // Each panel registers before the helper that shows it, the same order that InitUR13Extensions
    // keeps.
    RegisterHelperPanel("TSmallIconBlock");
    RegisterViewHelper(std::make_unique<CSmallIconHelper>());
    RegisterHelperPanel("TTargetBorderViewBlock");
    RegisterViewHelper(std::make_unique<CTargetBorderViewHelper>());
    // kR13Helpers lists the rows of kRows from 'clsp' to 'ipbn' in the table's order, so the newer
    // helpers register in table order.
    InitUR13Extensions();
}

namespace {

// Gives each helper a plain function pointer, so kR13Helpers can be constexpr.
template <class Helper>
std::unique_ptr<CViewHelper> MakeHelper() {
    return std::make_unique<Helper>();
}

// The newer building blocks' helpers in the order they register (that of kRows), each with the
// panel of the unit's list (resources/UnitOrders.h) it shows first, which registers before it;
// none for a helper whose panels are registered already.
struct R13Helper {
    // Null when the helper's first panel needs no registration of its own at this point.
    const char* panel;
    // Called once per entry during registration, and the new helper is handed to
    // RegisterViewHelper.
    std::unique_ptr<CViewHelper> (*make)();
};
constexpr R13Helper kR13Helpers[] = {
    {"TPrimaryClusterBlock", MakeHelper<CPrimaryClusterHelper>},
    {"TIconButtonBlock", MakeHelper<CIconButtonHelper>},
    {"TIconCheckBoxBlock", MakeHelper<CIconCheckBoxHelper>},
    {"TIconPopupBlock", MakeHelper<CIconPopupHelper>},
    {"TIconRadioBlock", MakeHelper<CIconRadioHelper>},
    {nullptr, MakeHelper<CSecondaryClusterHelper>},
    {nullptr, MakeHelper<CChasingArrowsHelper>},
    {nullptr, MakeHelper<CSeparatorHelper>},
    {nullptr, MakeHelper<CBeveledTargetBorderViewHelper>},
    {nullptr, MakeHelper<CNotchedTargetBorderViewHelper>},
    {nullptr, MakeHelper<CTargetBorderFrameViewHelper>},
    {nullptr, MakeHelper<CNotchedTargetBorderFrameViewHelper>},
    {nullptr, MakeHelper<CScrollBarProportionalHelper>},
    {"TDisclosureTriangleBlock", MakeHelper<CDisclosureTriangleHelper>},
    {nullptr, MakeHelper<CLeftFacingDisclosureTriangleHelper>},
    {nullptr, MakeHelper<CNotchedViewHelper>},
    {"TProgressIndicatorBlock", MakeHelper<CProgressIndicatorHelper>},
    {"TTabbedViewBlock", MakeHelper<CTabbedViewHelper>},
    {nullptr, MakeHelper<CSmallTabbedViewHelper>},
    {"TUpDownControlBlock", MakeHelper<CUpDownControlHelper>},
    {"TTimeControlBlock", MakeHelper<CTimeControlHelper>},
    {"TDateControlBlock", MakeHelper<CDateControlHelper>},
    {"TSliderBlock", MakeHelper<CSliderHelper>},
    {"TIconPushButtonBlock", MakeHelper<CIconPushButtonHelper>},
};

// next is one past the position of the last named panel, so each named panel must lie strictly
// after the one before it.
constexpr bool HelpersFollowTheUnitsList() {
    size_t next = 0;
    for (const R13Helper& helper : kR13Helpers) {
        if (!helper.panel) continue;
        const size_t position = PositionOnList(kR13ExtensionBlocksOrder, helper.panel);
        // Fails when a panel is missing from the list (PositionOnList gave the list's size) or
        // comes earlier than the previous helper's panel. For example, TIconButtonBlock listed
        // before TPrimaryClusterBlock gives position < next.
        if (position == std::size(kR13ExtensionBlocksOrder) || position < next) return false;
        next = position + 1;
    }
    return true;
}
// Checked at compile time, so a reordered list or helper table stops the build instead of
// registering a panel after the helper that needs it.
static_assert(HelpersFollowTheUnitsList(),
              "a helper's panel must be on the unit's list in resources/UnitOrders.h, in the helpers' order");

}  // namespace

void InitUR13Extensions() {
    // Runs first, before any of this unit's panels or helpers register.
    InitR13ExtensionClasses();
    // The panels register in the order of the unit's list, each no later than the helper that
    // shows it; those no helper names first follow the last helper.
    size_t registered = 0;
    // registered only grows, so each panel on the list registers exactly once however many helpers
    // ask.
    auto registerPanelsBefore = [&registered](size_t end) {
        for (; registered < end; ++registered) RegisterHelperPanel(kR13ExtensionBlocksOrder[registered]);
    };
    for (const R13Helper& helper : kR13Helpers) {
        // The +1 registers the named panel itself. For example, with TPrimaryClusterBlock at
        // position 0 and TIconButtonBlock at 2, the first helper follows panel 0 and the second
        // follows panels 1 and 2.
        if (helper.panel) registerPanelsBefore(PositionOnList(kR13ExtensionBlocksOrder, helper.panel) + 1);
        RegisterViewHelper(helper.make());
    }
    // Registers the panels after the last named one, so every entry of the list is registered once
    // the loop ends.
    registerPanelsBefore(std::size(kR13ExtensionBlocksOrder));
}

// --- Small icon ---

CSmallIconHelper::CSmallIconHelper() : CRsrcIDHelper(ViewHelperRow('sicn')) {}

// The dragged size is ignored: a small icon is always 16 by 16, and size is written back so the
// caller builds around that.
TView* CSmallIconHelper::DoCreateView(TView* superView, const CLongPoint_AC& location, CLongPoint_AC& size) {
    size = CLongPoint_AC(kSmallIconSide, kSmallIconSide);
    auto icon = std::make_unique<TSmallIcon_VX>(location, size, sizeVariable, sizeVariable, fRsrcID);
    // A null superview is allowed here. The icon then comes back unattached, and InformSuperView
    // is never called.
    if (superView) superView->AddSubView(icon.get());
    return icon.release();
}

// Makes the document carry the 'SICN' resource that the icon shows.
void CSmallIconHelper::DoAddRequiredResourcesToDocument(TDocument* document) { AddResource(document, 'SICN'); }

// --- Target-border views ---

CTargetBorderViewHelper::CTargetBorderViewHelper() : CViewHelper(ViewHelperRow('tbor')) {}

TView* CTargetBorderViewHelper::DoCreateView(TView* superView, const CLongPoint_AC& location, CLongPoint_AC& size) {
    // Built with the same arguments that CreateTargetBorder uses, but attached directly, with no
    // InformSuperView.
    std::unique_ptr<TView> border = NewView<TTargetBorderView>(location, size, kNoIdentifier);
    if (superView) superView->AddSubView(border.get());
    TView* view = border.release();  // the superview's, or the caller's
    // With no superview, the view joins no document.
    view->BeInDocument(superView ? superView->GetDocument() : nullptr);
    return view;
}

// The target identifier is the only field: it is read and written back unchanged.
void CTargetBorderViewHelper::DoWrite3OhTemplate() { WriteIDType(ReadIDType()); }

CBeveledTargetBorderViewHelper::CBeveledTargetBorderViewHelper() : CTargetBorderViewHelper(ViewHelperRow('btbv')) {}

TView* CBeveledTargetBorderViewHelper::ShowAttributesBlock(TView* container, CLongPoint_AC& location, long* height,
                                                           TView* previous) {
    // Two panels: the no-fields panel under the beveled class's own tool name, then the
    // target-border panel.
    TView* panel = ShowOwnNameOnNoFieldsPanel(*this, container, location, height, previous);
    return AddAttributesBlock(container, location, height, kTargetBorderViewBlockResourceID, panel);
}

TView* CBeveledTargetBorderViewHelper::DoCreateView(TView* superView, const CLongPoint_AC& location,
                                                    CLongPoint_AC& size) {
    return CreateTargetBorder<TBeveledTargetBorderView>(superView, location, size);
}

CNotchedTargetBorderViewHelper::CNotchedTargetBorderViewHelper()
    : CBeveledTargetBorderViewHelper(ViewHelperRow('ntbv')) {}

TView* CNotchedTargetBorderViewHelper::ShowAttributesBlock(TView* container, CLongPoint_AC& location, long* height,
                                                           TView* previous) {
    // Three panels: the notched view's own, then the beveled class's no-fields panel and the
    // target-border panel below it.
    TView* panel = AddOwnNamedPanel(*this, container, location, height, kNotchedTargetBorderPanelID, previous);
    return AddBeveledTargetBorderPanels(*this, container, location, height, panel);
}

TView* CNotchedTargetBorderViewHelper::DoCreateView(TView* superView, const CLongPoint_AC& location,
                                                    CLongPoint_AC& size) {
    return CreateTargetBorder<TNotchedTargetBorderView>(superView, location, size);
}

CTargetBorderFrameViewHelper::CTargetBorderFrameViewHelper() : CBeveledTargetBorderViewHelper(ViewHelperRow('tbfv')) {}

TView* CTargetBorderFrameViewHelper::ShowAttributesBlock(TView* container, CLongPoint_AC& location, long* height,
                                                         TView* previous) {
    // The frame's own panel, then the same two beveled and target-border panels as the notched
    // view.
    TView* panel = AddOwnNamedPanel(*this, container, location, height, kTargetBorderFramePanelID, previous);
    return AddBeveledTargetBorderPanels(*this, container, location, height, panel);
}

TView* CTargetBorderFrameViewHelper::DoCreateView(TView* superView, const CLongPoint_AC& location,
                                                  CLongPoint_AC& size) {
    return CreateTargetBorder<TTargetBorderFrameView>(superView, location, size);
}

CNotchedTargetBorderFrameViewHelper::CNotchedTargetBorderFrameViewHelper()
    : CTargetBorderFrameViewHelper(ViewHelperRow('ntbf')) {}

TView* CNotchedTargetBorderFrameViewHelper::ShowAttributesBlock(TView* container, CLongPoint_AC& location, long* height,
                                                                TView* previous) {
    // Four panels: the notched frame's own, the frame's, the beveled no-fields panel and the
    // target-border panel.
    TView* panel = AddOwnNamedPanel(*this, container, location, height, kNotchedTargetBorderFramePanelID, previous);
    panel = AddAttributesBlock(container, location, height, kTargetBorderFramePanelID, panel);
    // The frame's panel is named from index 15, because this helper's own tool name belongs on the
    // first panel.
    LoadAndSetNoViewFields(panel, kTargetBorderFrameNameIndex);
    return AddBeveledTargetBorderPanels(*this, container, location, height, panel);
}

TView* CNotchedTargetBorderFrameViewHelper::DoCreateView(TView* superView, const CLongPoint_AC& location,
                                                         CLongPoint_AC& size) {
    return CreateTargetBorder<TNotchedTargetBorderFrameView>(superView, location, size);
}

// --- Clusters ---

CPrimaryClusterHelper::CPrimaryClusterHelper() : CViewHelper(ViewHelperRow('clsp')) {}

TView* CPrimaryClusterHelper::DoCreateView(TView* superView, const CLongPoint_AC& location, CLongPoint_AC& size) {
    // EnsureClusterBehavior runs in prepare, so the cluster has it before it is attached.
    return CreateInformed(
        superView, [&] { return NewView<TPrimaryCluster>(location, size, kNoResource, SInt16(0), kNoIdentifier); },
        [](TView& cluster) { static_cast<TCluster&>(cluster).EnsureClusterBehavior(); });
}

// Reads and writes back the cluster's identifier.
void CPrimaryClusterHelper::DoWrite3OhTemplate() { WriteIDType(ReadIDType()); }

CSecondaryClusterHelper::CSecondaryClusterHelper() : CPrimaryClusterHelper(ViewHelperRow('clss')) {}

TView* CSecondaryClusterHelper::ShowAttributesBlock(TView* container, CLongPoint_AC& location, long* height,
                                                    TView* previous) {
    // The no-fields panel under the secondary cluster's name, then the primary cluster's panel
    // that holds the fields both share.
    TView* panel = ShowOwnNameOnNoFieldsPanel(*this, container, location, height, previous);
    return AddAttributesBlock(container, location, height, kPrimaryClusterPanelID, panel);
}

TView* CSecondaryClusterHelper::DoCreateView(TView* superView, const CLongPoint_AC& location, CLongPoint_AC& size) {
    return CreateInformed(
        superView, [&] { return NewView<TSecondaryCluster>(location, size, kNoResource, SInt16(0), kNoIdentifier); },
        [](TView& cluster) { static_cast<TCluster&>(cluster).EnsureClusterBehavior(); });
}

// --- Icon controls ---

CIconButtonHelper::CIconButtonHelper() : CIconControlHelper(ViewHelperRow('ibtn')) {}

TView* CIconButtonHelper::DoCreateView(TView* superView, const CLongPoint_AC& location, CLongPoint_AC& size) {
    // CalcSize settles size first, so the control is built at that size.
    CalcSize(size);
    // fRsrcID names the icon family that the new control shows.
    return CreateIconControl<TIconButton_VX>(superView, location, size, fRsrcID);
}

CIconCheckBoxHelper::CIconCheckBoxHelper() : CIconControlHelper(ViewHelperRow('ichk')) {}

TView* CIconCheckBoxHelper::DoCreateView(TView* superView, const CLongPoint_AC& location, CLongPoint_AC& size) {
    CalcSize(size);
    return CreateIconControl<TIconCheckBox_VX>(superView, location, size, fRsrcID);
}

CIconPopupHelper::CIconPopupHelper() : CIconControlHelper(ViewHelperRow('ipop')) {}

TView* CIconPopupHelper::DoCreateView(TView* superView, const CLongPoint_AC& location, CLongPoint_AC& size) {
    CalcSize(size);
    // Built with no menu, no label and no icon; prepare supplies the icon family and the menu.
    return CreateInformed(
        superView,
        [&] {
            return NewView<TIconPopup_VX>(location, size, kNoResource /*menu*/, SInt16(0) /*current item*/,
                                          SInt16(0) /*title width*/, kNoResource, kNoResource /*label*/,
                                          kPopupTitleStyleNone, SInt16(0) /*system justification*/,
                                          false /*resource menu*/, kNoIdentifier, CTextStyle_AC::kSystemStyle,
                                          kNoResource /*icon*/, kControlContentIconSuiteRes);
        },
        [&](TView& view) {
            auto& popup = static_cast<TIconPopup_VX&>(view);
            // The icon family is set first, and the menu ID is set before CreateMenu, so the menu
            // is made for ID 0.
            popup.SetContentRsrcID(kControlContentIconSuiteRes, fRsrcID);
            // Menu 0 names no menu of the document: the popup shows the placeholder menu.
            popup.SetMenuID(0);
            popup.CreateMenu();
        });
}

CIconRadioHelper::CIconRadioHelper() : CIconControlHelper(ViewHelperRow('irad')) {}

TView* CIconRadioHelper::DoCreateView(TView* superView, const CLongPoint_AC& location, CLongPoint_AC& size) {
    CalcSize(size);
    return CreateIconControl<TIconRadio_VX>(superView, location, size, fRsrcID);
}

CIconPushButtonHelper::CIconPushButtonHelper() : CIconControlHelper(ViewHelperRow('ipbn')) {}

TView* CIconPushButtonHelper::DoCreateView(TView* superView, const CLongPoint_AC& location, CLongPoint_AC& size) {
    CalcSize(size);
    // The family is copied into the document, yet the button shows no icon until one is chosen.
    return CreateInformed(superView, [&] {
        return NewView<TIconPushButton>(location, size, CStr255_AC(), false /*default*/, kNoResource /*icon*/,
                                        true /*icon left of the title*/);
    });
}

void CIconPushButtonHelper::DoWrite3OhTemplate() {
    // Reads the button's number field, then the flag for whether the icon is left of the title, in
    // that order.
    WriteNumber(ReadInteger());
    WriteBoolean(ReadBoolean(), "leftOfLabel", "notLeftOfLabel");
}

// --- Classes with no fields of their own ---

CChasingArrowsHelper::CChasingArrowsHelper() : CViewHelper(ViewHelperRow('carw')) {}

TView* CChasingArrowsHelper::ShowAttributesBlock(TView* container, CLongPoint_AC& location, long* height,
                                                 TView* previous) {
    // Chasing arrows have no fields of their own, so only the no-fields panel is shown.
    return ShowOwnNameOnNoFieldsPanel(*this, container, location, height, previous);
}

TView* CChasingArrowsHelper::DoCreateView(TView* superView, const CLongPoint_AC& location, CLongPoint_AC& size) {
    // Fixed at 16 by 16 whatever was dragged.
    size = CLongPoint_AC(kChasingArrowsSide, kChasingArrowsSide);
    TView* arrows = CreateInformed(superView, [&] { return NewView<TChasingArrows>(location, size); });
    // Disabled after CreateInformed returns, on the view already attached.
    arrows->SetEnable(false);
    return arrows;
}

CSeparatorHelper::CSeparatorHelper() : CViewHelper(ViewHelperRow('sepr')) {}

TView* CSeparatorHelper::ShowAttributesBlock(TView* container, CLongPoint_AC& location, long* height, TView* previous) {
    return ShowOwnNameOnNoFieldsPanel(*this, container, location, height, previous);
}

TView* CSeparatorHelper::DoCreateView(TView* superView, const CLongPoint_AC& location, CLongPoint_AC& size) {
    // A separator keeps the dragged size as it is.
    return CreateInformed(superView, [&] { return NewView<TSeparator>(location, size); });
}

CScrollBarProportionalHelper::CScrollBarProportionalHelper() : CViewHelper(ViewHelperRow('sbpr')) {}

TView* CScrollBarProportionalHelper::ShowAttributesBlock(TView* container, CLongPoint_AC& location, long* height,
                                                         TView* previous) {
    return ShowOwnNameOnNoFieldsPanel(*this, container, location, height, previous);
}

TView* CScrollBarProportionalHelper::DoCreateView(TView* superView, const CLongPoint_AC& location,
                                                  CLongPoint_AC& size) {
    // For example, a 200 by 10 drag gives a horizontal bar 200 by 16, valued 10 in 0 to 100.
    const bool horizontal = ApplyBarRule(size, kScrollBarThickness);
    const UInt8 direction = horizontal ? kHorizontalScrollBar : kVerticalScrollBar;
    return CreateInformed(superView, [&] {
        return NewView<TScrollBarProportional>(location, size, direction, kNewBarValue, kNewBarMinimum, kNewBarMaximum);
    });
}

CNotchedViewHelper::CNotchedViewHelper() : CViewHelper(ViewHelperRow('ntch')) {}

TView* CNotchedViewHelper::ShowAttributesBlock(TView* container, CLongPoint_AC& location, long* height,
                                               TView* previous) {
    return ShowOwnNameOnNoFieldsPanel(*this, container, location, height, previous);
}

TView* CNotchedViewHelper::DoCreateView(TView* superView, const CLongPoint_AC& location, CLongPoint_AC& size) {
    // TNotchedView is made with no arguments; prepare gives it its frame, with corners at location
    // and location + size. For example, (10, 20) and (50, 30) give a frame from (10, 20) to (60,
    // 50).
    return CreateInformed(
        superView, [] { return std::make_unique<TNotchedView>(); },
        [&](TView& view) { view.SetFrame(CLongRect_AC(location, location + size), false); });
}

// --- Disclosure triangles ---

CDisclosureTriangleHelper::CDisclosureTriangleHelper() : CViewHelper(ViewHelperRow('tria')) {}

TView* CDisclosureTriangleHelper::DoCreateView(TView* superView, const CLongPoint_AC& location, CLongPoint_AC& size) {
    // Fixed at 13 by 13 and built not disclosed.
    size = CLongPoint_AC(kDisclosureTriangleSide, kDisclosureTriangleSide);
    return CreateInformed(superView, [&] { return NewView<TDisclosureTriangle>(location, size, false /*disclosed*/); });
}

// The disclosed flag is the only field.
void CDisclosureTriangleHelper::DoWrite3OhTemplate() { WriteBoolean(ReadBoolean(), "disclosed", "notDisclosed"); }

CLeftFacingDisclosureTriangleHelper::CLeftFacingDisclosureTriangleHelper()
    : CDisclosureTriangleHelper(ViewHelperRow('ldis')) {}

TView* CLeftFacingDisclosureTriangleHelper::ShowAttributesBlock(TView* container, CLongPoint_AC& location, long* height,
                                                                TView* previous) {
    // The no-fields panel under the left-facing triangle's name, then the disclosure triangle's
    // panel.
    TView* panel = ShowOwnNameOnNoFieldsPanel(*this, container, location, height, previous);
    return AddAttributesBlock(container, location, height, kDisclosureTrianglePanelID, panel);
}

TView* CLeftFacingDisclosureTriangleHelper::DoCreateView(TView* superView, const CLongPoint_AC& location,
                                                         CLongPoint_AC& size) {
    // The same fixed size as the right-facing triangle.
    size = CLongPoint_AC(kDisclosureTriangleSide, kDisclosureTriangleSide);
    return CreateInformed(superView,
                          [&] { return NewView<TLeftFacingDisclosureTriangle>(location, size, false /*disclosed*/); });
}

// --- Progress indicator ---

CProgressIndicatorHelper::CProgressIndicatorHelper() : CViewHelper(ViewHelperRow('prog')) {}

TView* CProgressIndicatorHelper::DoCreateView(TView* superView, const CLongPoint_AC& location, CLongPoint_AC& size) {
    // Only the height is forced; the dragged width stays.
    size.v = kProgressIndicatorHeight;
    TView* view = CreateInformed(
        superView, [&] { return NewView<TProgressIndicator>(location, size, 0, 0, 0, true /*determinate*/); });
    // Determinate is set again on the attached view.
    static_cast<TProgressIndicator*>(view)->SetDeterminate(true);
    return view;
}

void CProgressIndicatorHelper::DoWrite3OhTemplate() {
    // Three long numbers, then the determinate flag, in the same order as the constructor's 0, 0,
    // 0, true.
    for (int i = 0; i < 3; ++i) WriteNumber(ReadLongInt());
    WriteBoolean(ReadBoolean(), "determinate", "notDeterminate");
}

// --- Tabbed views ---

CTabbedViewHelper::CTabbedViewHelper() : CViewHelper(ViewHelperRow('tabs')) {}

TView* CTabbedViewHelper::DoCreateView(TView* superView, const CLongPoint_AC& location, CLongPoint_AC& size) {
    return CreateInformed(superView, [&] {
        // Built in the system text style with no labels resource.
        return NewView<TTabbedView_VX>(location, size, CTextStyle_AC::kSystemStyle, kNoResource /*labels*/);
    });
}

// The labels resource ID is the only field.
void CTabbedViewHelper::DoWrite3OhTemplate() { WriteRsrcID(ReadInteger()); }

CSmallTabbedViewHelper::CSmallTabbedViewHelper() : CTabbedViewHelper(ViewHelperRow('stab')) {}

TView* CSmallTabbedViewHelper::ShowAttributesBlock(TView* container, CLongPoint_AC& location, long* height,
                                                   TView* previous) {
    // The no-fields panel under the small tabbed view's name, then the tabbed view's panel.
    TView* panel = ShowOwnNameOnNoFieldsPanel(*this, container, location, height, previous);
    return AddAttributesBlock(container, location, height, kTabbedViewPanelID, panel);
}

TView* CSmallTabbedViewHelper::DoCreateView(TView* superView, const CLongPoint_AC& location, CLongPoint_AC& size) {
    return CreateInformed(superView, [&] {
        // Built with the same style and no labels, like the full-size tabbed view.
        return NewView<TSmallTabbedView_VX>(location, size, CTextStyle_AC::kSystemStyle, kNoResource /*labels*/);
    });
}

// --- Up-down, time, date and slider controls ---

CUpDownControlHelper::CUpDownControlHelper() : CViewHelper(ViewHelperRow('updn')) {}

TView* CUpDownControlHelper::DoCreateView(TView* superView, const CLongPoint_AC& location, CLongPoint_AC& size) {
    // Fixed at 14 by 24 whatever was dragged.
    size = kUpDownControlSize;
    return CreateInformed(superView, [&] { return NewView<TUpDownControl>(location, size, kNoIdentifier); });
}

// The identifier is the only field: it is read and written back.
void CUpDownControlHelper::DoWrite3OhTemplate() { WriteIDType(ReadIDType()); }

// Shared by the time and date templates: two resource IDs, a flag named by the words the caller
// passes, then a number, in that order.
void CClockControlHelper::WriteClockTemplate(const char* trueWord, const char* falseWord) {
    WriteRsrcID(ReadInteger());
    WriteRsrcID(ReadInteger());
    WriteBoolean(ReadBoolean(), trueWord, falseWord);
    WriteNumber(ReadInteger());
}

CTimeControlHelper::CTimeControlHelper() : CClockControlHelper(ViewHelperRow('time')) {}

TView* CTimeControlHelper::DoCreateView(TView* superView, const CLongPoint_AC& location, CLongPoint_AC& size) {
    // Built at time 0, without seconds and with no clock flags.
    size = kClockControlSize;
    return CreateInformed(superView, [&] {
        return NewView<TTimeControl>(location, size, CTextStyle_AC::kSystemStyle, LongDateTime(0),
                                     false /*show seconds*/, SInt16(0) /*clock flags*/);
    });
}

namespace {

// The view as a control of the helper's class; another class fails as the framework fails for
// want of memory.
template <class T>
T& ClockOfClass(TView* view) {
    auto* clock = dynamic_cast<T*>(view);
    ThrowIfBadAlloc_AC(clock);
    return *clock;
}

}  // namespace

void CTimeControlHelper::GetStrItems(TView* view, CStr255_AC& text, SInt16& listID, SInt16& index) const {
    // text is the control's current time as it shows it, with or without seconds; listID and index
    // name the text resource it uses.
    const auto& time = ClockOfClass<TTimeControl>(view);
    text = CStr255_AC(TimeText_AC(time.GetTime(), time.GetShowSeconds()));
    listID = time.GetTextRsrcID();
    index = time.GetTextIndex();
}

void CTimeControlHelper::SetStrItems(TView* view, SInt16 listID, SInt16 index) const {
    // Fails through ClockOfClass for a view that is not a TTimeControl.
    ClockOfClass<TTimeControl>(view).SetStrItems(listID, index);
}

CDateControlHelper::CDateControlHelper() : CClockControlHelper(ViewHelperRow('date')) {}

TView* CDateControlHelper::DoCreateView(TView* superView, const CLongPoint_AC& location, CLongPoint_AC& size) {
    // Built at date 0, showing days, with no clock flags.
    size = kClockControlSize;
    return CreateInformed(superView, [&] {
        return NewView<TDateControl>(location, size, CTextStyle_AC::kSystemStyle, LongDateTime(0), true /*show days*/,
                                     SInt16(0) /*clock flags*/);
    });
}

void CDateControlHelper::GetStrItems(TView* view, CStr255_AC& text, SInt16& listID, SInt16& index) const {
    // text is the control's current date as text; listID and index name the text resource it uses.
    const auto& date = ClockOfClass<TDateControl>(view);
    text = CStr255_AC(DateText_AC(date.GetDate()));
    listID = date.GetTextRsrcID();
    index = date.GetTextIndex();
}

void CDateControlHelper::SetStrItems(TView* view, SInt16 listID, SInt16 index) const {
    // Fails through ClockOfClass for a view that is not a TDateControl.
    ClockOfClass<TDateControl>(view).SetStrItems(listID, index);
}

CSliderHelper::CSliderHelper() : CViewHelper(ViewHelperRow('slid')) {}

TView* CSliderHelper::DoCreateView(TView* superView, const CLongPoint_AC& location, CLongPoint_AC& size) {
    // Only the size is corrected. The direction it returns is not passed on, since this
    // constructor call takes none.
    ApplyBarRule(size, kSliderThickness);
    return CreateInformed(superView, [&] {
        // Built at 10 in 0 to 100, in the system style, with -1 tick marks and reverse direction
        // set.
        return NewView<TSlider>(location, size, kNewBarValue, kNewBarMinimum, kNewBarMaximum,
                                CTextStyle_AC::kSystemStyle, SInt16(-1) /*no tick marks*/, true /*reverse direction*/);
    });
}

void CSliderHelper::DoWrite3OhTemplate() {
    // Reads a resource ID, the justification flag, then four long numbers, writing each back in
    // that order.
    WriteRsrcID(ReadInteger());
    WriteBoolean(ReadBoolean(), "rightJustify", "leftJustify");
    for (int i = 0; i < 4; ++i) WriteNumber(ReadLongInt());
}
