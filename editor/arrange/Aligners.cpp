/*
 * The display windows' alignment commands: align edges or centres, same size, default size, spread
 * evenly and snap to enclosure. A table maps each menu command to its alignment code, the command
 * class that carries it out and its enabling rule. AlignerCommandEnabled checks that rule, and
 * DoAlignerMenuCommand has the window post a TAligner, TSpreadEvener or TSnapToSuper. Each DoIt
 * first records the selected views with their places, sizes and geometry. Undo reselects the
 * recorded views still in the tree and puts the records back, and redo reselects them and runs
 * again. Coordinates are compared and subtracted as the 16-bit values of the resource.
 */
#include "editor/arrange/Aligners.h"

#include <algorithm>
#include <unordered_set>

#include "app/manager/ProtoView.h"
#include "app/util/RsrcUtilities.h"
#include "app/manager/VBCManager.h"
#include "app/manager/ViewUtilities.h"
#include "app/widgets/WindowPlacement.h"
#include "editor/MeasureWindow.h"
#include "editor/SelectionPredicates.h"
#include "framework/application/Application.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/views/EditText.h"
#include "framework/views/Radio.h"
#include "framework/views/ScrollBar.h"
#include "framework/views/Scroller.h"
#include "framework/views/SubViewLookup.h"
#include "framework/views/ViewServer.h"
#include "framework/windows/Window.h"
#include "resources/ApplicationResourceIDs.h"
#include "streams/EditorSettings.h"

namespace {

// The dialog's content view, where ISprdEvenDialogView looks up the radios and the gap field.
constexpr IdentifierType kSpreadDialogViewID = 'SEDV';
constexpr IdentifierType kSpreadVerticalRadio = 'SPRV';
constexpr IdentifierType kSpreadHorizontalRadio = 'SPRH';
constexpr IdentifierType kSpreadGapField = 'ngap';
// The item PoseModally answers with on OK; any other answer is a cancel.
constexpr IdentifierType kSpreadOKItem = 'ok  ';
// What a scroller leaves of its superview for each scroll bar beside it.
constexpr SInt32 kScrollBarRoom = 15;
// The part of a size determiner that snapping sets and its undo puts back; the high bits are left
// alone.
constexpr UInt8 kLowDeterminerBits = 0x0F;

// How a menu command reaches its aligner, and when the display windows enable it.
enum class AlignerKind { kAlign, kSpread, kSnap };
enum class AlignerRule {
    kSiblings,    // two or more selected views, all in one superview
    kTwoOrMore,   // two or more selected views anywhere
    kSnappable,   // a selected view that can fill its superview
    kDefaultSize  // a selected view of a class with a default size
};
// A menu command's alignment code, the command class that carries it out, and its enabling rule.
struct AlignerCommandRow {
    CommandNumber command;
    Alignment code;
    AlignerKind kind;
    AlignerRule rule;
};
// The menu's order; the codes of 5005 and 5006 are swapped against it.
constexpr AlignerCommandRow kAlignerCommandRows[] = {
    {cAlignLeftEdges, kAlignLeft, AlignerKind::kAlign, AlignerRule::kSiblings},
    {cAlignRightEdges, kAlignRight, AlignerKind::kAlign, AlignerRule::kSiblings},
    {cAlignTopEdges, kAlignTop, AlignerKind::kAlign, AlignerRule::kSiblings},
    {cAlignBottomEdges, kAlignBottom, AlignerKind::kAlign, AlignerRule::kSiblings},
    {cAlignVerticalCenters, kAlignVerticalCentres, AlignerKind::kAlign, AlignerRule::kSiblings},
    {cAlignHorizontalCenters, kAlignHorizontalCentres, AlignerKind::kAlign, AlignerRule::kSiblings},
    {cSameSize, kAlignSameSize, AlignerKind::kAlign, AlignerRule::kTwoOrMore},
    {cSnapToEnclosure, kAlignSnapToEnclosure, AlignerKind::kSnap, AlignerRule::kSnappable},
    {cDefaultSize, kAlignDefaultSize, AlignerKind::kAlign, AlignerRule::kDefaultSize},
    {cSpreadHorizontally, kSpreadHorizontally, AlignerKind::kSpread, AlignerRule::kSiblings},
    {cSpreadVertically, kSpreadVertically, AlignerKind::kSpread, AlignerRule::kSiblings},
    {cSpreadEvenly, kSpreadByDialog, AlignerKind::kSpread, AlignerRule::kSiblings},
};

// Null for a command outside the table; AlignerCommandEnabled then answers nullopt and
// DoAlignerMenuCommand answers false.
const AlignerCommandRow* FindAlignerRow(CommandNumber command) {
    for (const AlignerCommandRow& row : kAlignerCommandRows)
        if (row.command == command) return &row;
    return nullptr;
}

// The value as the 16-bit coordinate it stands for in a 'View' resource.
SInt32 Coordinate16(SInt32 value) { return SInt16(value); }

// The difference of two values as that 16-bit coordinate: taken in the low bits alone, where it
// is the same, so that values from the file at the ends of 32 bits do not overflow first.
SInt32 Difference16(SInt32 a, SInt32 b) { return SInt16(UInt16(UInt32(a) - UInt32(b))); }

// Orders by the 16-bit values: 65535 reads as -1 and so sorts before 0.
CompareResult_AC Compare16(SInt32 a, SInt32 b) {
    const SInt32 first = Coordinate16(a), second = Coordinate16(b);
    return first < second ? kItemLessThan_AC : first > second ? kItemGreaterThan_AC : kItemEqual_AC;
}

// Whether a vertical (horizontal) scroll bar stands beside the scroller for it.
bool HasScrollBarOf(TView* scroller, UInt8 direction, CSiblingBars& siblings) {
    // True at the first scroll bar of that direction; views that are not a TScrollBar are skipped.
    for (TView* bar : ScrollBarsBeside(scroller, nullptr, &siblings))
        if (auto* scrollBar = dynamic_cast<TScrollBar*>(bar); scrollBar && scrollBar->GetDirection() == direction)
            return true;
    return false;
}

// A scroller moved and sized without redrawing takes its bars along unredrawn: they are redrawn
// with it, where they were and where they went.
void RedrawWithScrollBars(TView* view) {
    // Called before and after a move, so both the old area and the new one are redrawn.
    view->ForceRedraw();
    if (auto* scroller = dynamic_cast<TScroller*>(view))
        for (SInt16 index : {kVSB, kHSB})
            if (TScrollerScrollBar* bar = scroller->GetScrollBar(index)) bar->ForceRedraw();
}

// Keeps the high four bits and takes the low four from low: 0x35 with 1 gives 0x31.
UInt8 WithLowBits(UInt8 determiner, UInt8 low) {
    return UInt8((determiner & ~kLowDeterminerBits) | (low & kLowDeterminerBits));
}

}  // namespace

// ---- TAligner -----------------------------------------------------------------------------------

TAligner::TAligner(CommandNumber command, TDocument* document, TView* window, CVBCManager* manager, Alignment code,
                   const CLongPoint_AC& point)
    : TViewCommand(command, document, window, manager, point), fCode(code) {}

std::vector<TView*> TAligner::SelectedViews() const {
    return fManager ? SelectedNonProtoViews(*fManager) : std::vector<TView*>();
}

// The views below the proto view, empty when none is read; the commands check against this set, so
// recorded views that have gone from the tree are left alone.
std::unordered_set<const TView*> TAligner::ViewsInTree() const {
    std::unordered_set<const TView*> views;
    TProtoView* protoView = fManager ? fManager->GetProtoViewIfRead() : nullptr;
    if (protoView) ForEachViewBelow(protoView, [&](TView* below) { views.insert(below); });
    return views;
}

// Records the state that undo needs. The selected views go into fList, with their location and
// size in fRecords and their geometry in fGeometry at the same position. It also sets the
// reference whose place and size each view is aligned against.
void TAligner::SetUpVariables() {
    fList->RemoveAll();
    fRecords.clear();
    fGeometry.clear();
    fHasReference = false;
    if (!fManager) return;
    TView* reference = fManager->GetSpecialView();
    // The special view is the reference only while it is selected and not the proto view;
    // otherwise the first view of the selection list is.
    if (!reference || IsProtoView(reference) || !fManager->IsViewSelected(reference))
        reference = fManager->FirstFromSelectionList(false);
    // Without a usable reference, fHasReference stays false and DoAlignment then only redraws.
    if (reference && !IsProtoView(reference)) {
        fReferenceLocation = reference->GetLocation();
        fReferenceSize = reference->GetSize();
        fHasReference = true;
    }
    // Kept whether it is selected or not, so RevertSelections can make it special again.
    fSpecialView = fManager->GetSpecialView();
    for (TView* view : SelectedViews()) {
        fList->InsertLast(view);
        fRecords.push_back({view->GetLocation(), view->GetSize()});
        fGeometry.emplace_back(view);
    }
}

void TAligner::DoIt() {
    SetUpVariables();
    DoAlignment();
}

// Aligns each selected view to the reference taken in SetUpVariables; the reference is itself
// among them and stays put. For right edges, with the reference at h 100 and 50 wide, a view 30
// wide gets dw -20 and goes to 120, so both end at 150.
void TAligner::DoAlignment() {
    if (!fManager) return;
    const std::vector<TView*> views = SelectedViews();
    // Redrawn at their old places before moving; the redraw after each move covers the new ones.
    for (TView* view : views) view->ForceRedraw();
    if (views.empty() || !fHasReference) return;
    {
        CMeasureSuppression quiet;
        for (TView* view : views) {
            const CLongPoint_AC location = view->GetLocation();
            const CLongPoint_AC size = view->GetSize();
            // Size differences as 16-bit values, like the coordinates they are subtracted from.
            const SInt32 dw = Difference16(size.h, fReferenceSize.h);
            const SInt32 dh = Difference16(size.v, fReferenceSize.v);
            const CLongPoint_AC reference = fReferenceLocation;
            switch (fCode) {
                case kAlignLeft: view->Locate(CLongPoint_AC(reference.h, location.v), true); break;
                case kAlignRight:
                    view->Locate(CLongPoint_AC(SaturatingSub_AC(reference.h, dw), location.v), true);
                    break;
                case kAlignTop: view->Locate(CLongPoint_AC(location.h, reference.v), true); break;
                case kAlignBottom:
                    view->Locate(CLongPoint_AC(location.h, SaturatingSub_AC(reference.v, dh)), true);
                    break;
                // Half the difference: with the numbers above the view goes to 110, so both are
                // centred on 125; an odd difference rounds toward zero.
                case kAlignHorizontalCentres:
                    view->Locate(CLongPoint_AC(SaturatingSub_AC(reference.h, dw / 2), location.v), true);
                    break;
                case kAlignVerticalCentres:
                    view->Locate(CLongPoint_AC(location.h, SaturatingSub_AC(reference.v, dh / 2)), true);
                    break;
                case kAlignSameSize: view->Resize(fReferenceSize, true); break;
                case kAlignDefaultSize: {
                    CLongPoint_AC defaultSize = size;
                    // GetDefaultSize writes a default size for the view into defaultSize; the view
                    // is resized only when that differs.
                    GetDefaultSize(defaultSize, view);
                    if (defaultSize != size) view->Resize(defaultSize, true);
                    break;
                }
                // Spread and snap codes reach other commands and change nothing here.
                default: break;
            }
            view->ForceRedraw();
        }
    }
    // An open measure window shows the special view with its new numbers.
    if (TMeasureWindow* measure = TMeasureWindow::GetOpen()) measure->SetMeasurementDisplay(fManager->GetSpecialView());
    fManager->RefreshAttributes(kNoWindowSender, true);
}

// The selection becomes the recorded views still in the tree, in recorded order, whatever was
// selected since.
void TAligner::RevertSelections() {
    if (!fManager) return;
    CMeasureSuppression quiet;
    fManager->ClearSelections();
    const auto inTree = ViewsInTree();
    for (ArrayIndex_AC i = 1; i <= fList->GetSize(); ++i) {
        TView* view = fList->At(i);
        if (!inTree.count(view)) continue;
        fManager->AddViewToSelection(view);
        if (!IsProtoView(view)) view->ForceRedraw();
    }
    // The reference of a later command is the one the user had chosen.
    if (fSpecialView && fManager->IsViewSelected(fSpecialView)) fManager->SetSpecialView(fSpecialView);
}

// Gives each recorded view that RevertSelections reselected its recorded size and location back;
// proto views and views gone from the tree are passed over.
void TAligner::UndoIt() {
    if (!fManager) return;
    RevertSelections();
    {
        CMeasureSuppression quiet;
        // fList and fRecords run in step from SetUpVariables; bounding by both keeps the index
        // inside each.
        for (ArrayIndex_AC i = 1; i <= fList->GetSize() && size_t(i) <= fRecords.size(); ++i) {
            TView* view = fList->At(i);
            if (!fManager->IsViewSelected(view) || IsProtoView(view)) continue;
            view->ForceRedraw();
            const CViewPlace& record = fRecords[size_t(i - 1)];
            view->Resize(record.size, true);
            view->Locate(record.location, true);
            // What the change carried along (the views inside, a scroller's bars and limits)
            // takes its stored values again, not the ones the resize back would compute.
            if (size_t(i) <= fGeometry.size()) fGeometry[size_t(i - 1)].Restore(true);
            view->ForceRedraw();
        }
    }
    if (TMeasureWindow* measure = TMeasureWindow::GetOpen()) measure->SetMeasurementDisplay(fManager->GetSpecialView());
    fManager->RefreshAttributes(kNoWindowSender, true);
}

// SetUpVariables is not run again, so the reference and the records stay those of the first DoIt.
void TAligner::RedoIt() {
    RevertSelections();
    DoAlignment();
}

// ---- TSpreadEvener ------------------------------------------------------------------------------

TSpreadEvener::TSpreadEvener(CommandNumber command, TDocument* document, TView* window, CVBCManager* manager,
                             Alignment code)
    : TAligner(command, document, window, manager, code, CLongPoint_AC()), fDirectionKnown(code != kSpreadByDialog) {
    // A menu direction is fixed here; kSpreadByDialog leaves fDirection for the dialog to fill in.
    switch (code) {
        case kSpreadHorizontally: fDirection = kSpreadDirectionHorizontal; break;
        case kSpreadVertically: fDirection = kSpreadDirectionVertical; break;
        case kSpreadBoth: fDirection = kSpreadDirectionBoth; break;
        default: break;
    }
}

void TSpreadEvener::DoIt() {
    SetUpVariables();
    // Only the dialog form asks; a cancel ends the command before any view is moved.
    if (!fDirectionKnown && !SpreadEvenlyDlg()) {
        // Cancelled: the document is as it was and there is nothing to undo.
        fDoIt = false;
        SetCanUndo(false);
        SetCausesChange(false);
        return;
    }
    DoSpread();
}

// Asks for the direction and gap in a modal window made without a document; the guard closes it on
// every way out, including a throw for a missing part.
bool TSpreadEvener::SpreadEvenlyDlg() {
    TWindow* window = NewApplicationWindow(kSpreadEvenlyViewID, nullptr);
    // Closed, the window is the application's to free.
    CScopeExit_AC closeDialog([window] {
        if (window->IsOpen()) window->Close();
    });
    auto& dialog = NeedSubViewAs<TSprdEvenDialogView>(window, kSpreadDialogViewID);
    dialog.ISprdEvenDialogView();
    CenterWindowOnScreen(window);
    // A cancel leaves fDirection and fGap as they were.
    if (window->PoseModally() != kSpreadOKItem) return false;
    fDirection = dialog.GetSpreadDirection();
    fGap = dialog.GetGap();
    return true;
}

// Needs two or more selected views; spreading in both directions goes vertically first, then
// horizontally.
void TSpreadEvener::DoSpread() {
    if (!fManager) return;
    const std::vector<TView*> views = SelectedViews();
    for (TView* view : views) view->ForceRedraw();
    if (views.size() >= 2) {
        CMeasureSuppression quiet;
        if (fDirection == kSpreadDirectionVertical || fDirection == kSpreadDirectionBoth) SpreadAlong(true, views);
        if (fDirection == kSpreadDirectionHorizontal || fDirection == kSpreadDirectionBoth) SpreadAlong(false, views);
    }
    if (TMeasureWindow* measure = TMeasureWindow::GetOpen()) measure->SetMeasurementDisplay(fManager->GetSpecialView());
    fManager->RefreshAttributes(kNoWindowSender, true);
}

// Places the views one after another from the first, sorted by their 16-bit location along the
// axis. With a menu direction the first and last views stay, and the gap shares out the room the
// sizes leave: locations 0, 40 and 100 with sizes 20, 30 and 10 give a total of 50, a gap of
// (100-0-50)/2 = 25, and places 0, 45 and 100. From the dialog, the typed gap is used and the last
// view moves too.
void TSpreadEvener::SpreadAlong(bool vertical, const std::vector<TView*>& views) {
    std::unique_ptr<TemplateList_AC<TView>> sorted;
    if (vertical)
        sorted = std::make_unique<CVertSortedList>();
    else
        sorted = std::make_unique<CHorizSortedList>();
    for (TView* view : views) sorted->InsertLast(view);
    sorted->Sort();
    auto along = [vertical](const CLongPoint_AC& point) { return Coordinate16(vertical ? point.v : point.h); };
    const SInt32 count = SInt32(sorted->GetSize());
    const SInt32 first = along(sorted->First()->GetLocation());
    const SInt32 last = along(sorted->Last()->GetLocation());
    // Sums of many views' sizes and a typed gap: taken wide, each place held to the range.
    SInt64 gap = fGap;
    if (fDirectionKnown) {
        SInt64 total = 0;
        for (ArrayIndex_AC i = 1; i < count; ++i) total += along(sorted->At(i)->GetSize());
        // Truncating division: with the last view at 101 the gap is still 25, and the last view
        // ends up at 100.
        gap = (SInt64(last) - first - total) / (count - 1);
    }
    SInt64 position = first;
    for (ArrayIndex_AC i = 1; i <= count; ++i) {
        TView* view = sorted->At(i);
        const CLongPoint_AC location = view->GetLocation();
        // Each place is held to the 32-bit range before use.
        const SInt32 at = ClampToLong_AC(position);
        view->Locate(vertical ? CLongPoint_AC(location.h, at) : CLongPoint_AC(at, location.v), true);
        position = ClampToLong_AC(position + along(view->GetSize()) + gap);
    }
}

// A cancelled dialog left nothing to undo.
void TSpreadEvener::UndoIt() {
    if (fDoIt) TAligner::UndoIt();
}

void TSpreadEvener::RedoIt() {
    if (!fDoIt) return;
    // The views spread are the recorded ones, whatever was selected since the undo.
    RevertSelections();
    DoSpread();
}

// ---- TSnapToSuper -------------------------------------------------------------------------------

TSnapToSuper::TSnapToSuper(CommandNumber command, TDocument* document, TView* window, CVBCManager* manager)
    : TAligner(command, document, window, manager, kAlignSnapToEnclosure, CLongPoint_AC()) {
    if (!manager) return;
    for (TView* view : SelectedNonProtoViews(*manager)) AddToTopDown(view);
}

// A selected superview is added before its subviews, so this order snaps an enclosure before the
// views that snap into it; the Contains check keeps each view once. Each view's low determiner
// bits go into fPairs at its list position.
void TSnapToSuper::AddToTopDown(TView* view) {
    if (!view || IsProtoView(view) || fTopDown->Contains(view)) return;
    TView* superView = view->GetSuperView();
    if (superView && !IsProtoView(superView) && fManager->IsViewSelected(superView)) AddToTopDown(superView);
    fTopDown->InsertLast(view);
    fPairs.push_back(std::make_unique<CSizeDetPairs>(view->GetHorizontalDeterminer() & kLowDeterminerBits,
                                                     view->GetVerticalDeterminer() & kLowDeterminerBits));
}

// SetUpVariables records the places that TAligner::UndoIt restores.
void TSnapToSuper::DoIt() {
    SetUpVariables();
    DoSnapToSuper();
    if (fManager) fManager->RefreshAttributes(kWorksheetWindowKind, true);
}

// Moves each listed view to (0, 0) in its superview and gives it the superview's size, with no
// redraw in between. A scroller leaves 15 pixels for each bar beside it: in a 200 by 100 superview
// with only a vertical bar it becomes 185 by 100, and its low determiner bits become 1. Other
// views get 0.
void TSnapToSuper::DoSnapToSuper() {
    if (!fManager) return;
    CMeasureSuppression quiet;
    // Snapping moves and sizes views, never which view holds which: the siblings of a superview
    // are gathered once for all the scrollers among them.
    CSiblingBars siblings;
    const auto inTree = ViewsInTree();
    for (ArrayIndex_AC i = 1; i <= fTopDown->GetSize(); ++i) {
        TView* view = fTopDown->At(i);
        TView* superView = view->GetSuperView();
        // Passes over views without a superview, views gone from the tree, and views whose
        // superview is the proto view of a resource without a proto window.
        if (!superView || !inTree.count(view) || !ViewHasSuperToSnapTo(*fManager, view)) continue;
        RedrawWithScrollBars(view);
        view->Locate(CLongPoint_AC(0, 0), false);
        CLongPoint_AC size = superView->GetSize();
        UInt8 low = 0;
        if (dynamic_cast<TScroller*>(view)) {
            if (HasScrollBarOf(view, kVerticalScrollBar, siblings)) size.h = SaturatingSub_AC(size.h, kScrollBarRoom);
            if (HasScrollBarOf(view, kHorizontalScrollBar, siblings)) size.v = SaturatingSub_AC(size.v, kScrollBarRoom);
            low = 1;
        }
        view->Resize(size, false);
        view->SetSizeDeterminers(WithLowBits(view->GetHorizontalDeterminer(), low),
                                 WithLowBits(view->GetVerticalDeterminer(), low));
        RedrawWithScrollBars(view);
    }
}

// The determiner bits are put back first; TAligner::UndoIt then restores the selection, sizes,
// locations and geometry.
void TSnapToSuper::UndoIt() {
    if (!fManager) return;
    const auto inTree = ViewsInTree();
    for (ArrayIndex_AC i = 1; i <= fTopDown->GetSize() && size_t(i) <= fPairs.size(); ++i) {
        TView* view = fTopDown->At(i);
        if (!inTree.count(view)) continue;
        const CSizeDetPairs& pair = *fPairs[size_t(i - 1)];
        view->SetSizeDeterminers(WithLowBits(view->GetHorizontalDeterminer(), pair.GetHorizSizeDet()),
                                 WithLowBits(view->GetVerticalDeterminer(), pair.GetVertSizeDet()));
        view->ForceRedraw();
    }
    TAligner::UndoIt();
    fManager->RefreshAttributes(kWorksheetWindowKind, true);
}

// Works on fTopDown as it was built at construction, whatever is selected now.
void TSnapToSuper::RedoIt() {
    DoSnapToSuper();
    if (fManager) fManager->RefreshAttributes(kWorksheetWindowKind, true);
}

// ---- The sorted lists ---------------------------------------------------------------------------

CompareResult_AC CVertSortedList::Compare(const TView* item1, const TView* item2) const {
    // Top to bottom by the 16-bit vertical coordinate; CHorizSortedList below does the same left
    // to right.
    return Compare16(item1->GetLocation().v, item2->GetLocation().v);
}

CompareResult_AC CHorizSortedList::Compare(const TView* item1, const TView* item2) const {
    return Compare16(item1->GetLocation().h, item2->GetLocation().h);
}

// ---- TSprdEvenDialogView ------------------------------------------------------------------------

void TSprdEvenDialogView::ISprdEvenDialogView() {
    // Each lookup fails as the framework does for a missing part; the pointers are to subviews the
    // dialog holds.
    fVertical = &NeedSubViewAs<TRadio>(this, kSpreadVerticalRadio);
    fHorizontal = &NeedSubViewAs<TRadio>(this, kSpreadHorizontalRadio);
    fGap = &NeedSubViewAs<TNumberText>(this, kSpreadGapField);
}

// Vertical wins when both radios are on; 0 when neither is.
SInt32 TSprdEvenDialogView::GetSpreadDirection() const {
    if (fVertical && fVertical->IsOn()) return kSpreadDirectionVertical;
    if (fHorizontal && fHorizontal->IsOn()) return kSpreadDirectionHorizontal;
    return 0;
}

SInt32 TSprdEvenDialogView::GetGap() const { return fGap ? fGap->GetValue() : 0; }

void RegisterSprdEvenDialogView() {
    CClassRegistration_AC::RegisterClass_AC<TSprdEvenDialogView>("TSprdEvenDialogView");
}

// ---- The display windows' alignment commands ----------------------------------------------------

bool WindowCanHandleAligners(SInt32 kind) { return kind == kHierarchyWindowKind || kind == kWorksheetWindowKind; }

// True when CanHaveDefaultSize holds for any selected view.
bool SomeViewHasDefaultSize(const CVBCManager& manager) {
    const std::vector<TView*> views = SelectedNonProtoViews(manager);
    return std::any_of(views.begin(), views.end(), [](const TView* view) { return CanHaveDefaultSize(view); });
}

// A null view never snaps; any other view can, unless its superview is the proto view and the
// resource has no proto window.
bool ViewHasSuperToSnapTo(const CVBCManager& manager, const TView* view) {
    return view && (manager.GetProtoWindow() || !IsProtoView(view->GetSuperView()));
}

bool SomeViewCanSnapToSuper(const CVBCManager& manager) {
    const std::vector<TView*> views = SelectedNonProtoViews(manager);
    return std::any_of(views.begin(), views.end(),
                       [&](const TView* view) { return ViewHasSuperToSnapTo(manager, view); });
}

// True when nothing is selected; otherwise every selected view must share the superview of the
// first in the selection list.
bool ViewsAreSiblings(const CVBCManager& manager) {
    const TView* first = manager.FirstFromSelectionList(false);
    if (!first) return true;
    const std::vector<TView*> views = SelectedNonProtoViews(manager);
    return std::all_of(views.begin(), views.end(),
                       [&](const TView* view) { return view->GetSuperView() == first->GetSuperView(); });
}

// nullopt for a command outside the table; false for every table command while the resource cannot
// be aligned.
std::optional<bool> AlignerCommandEnabled(const TDisplayWindow& window, CommandNumber command) {
    const AlignerCommandRow* row = FindAlignerRow(command);
    if (!row) return std::nullopt;
    const CVBCManager* manager = window.GetManager();
    // Aligning changes views as moving does: never in a live run-mode tree, nor in a resource the
    // editor does not write.
    if (!manager || !gEditMode || !manager->HasProtoView() || !manager->CanWriteEdits()) return false;
    const SInt32 count = manager->CountSelectedViews(false);
    switch (row->rule) {
        case AlignerRule::kSiblings:
            // The siblings and two-or-more rules also need a hierarchy or worksheet window; the
            // snap and default-size rules do not check the window's kind.
            return WindowCanHandleAligners(window.GetKind()) && count >= 2 && ViewsAreSiblings(*manager);
        case AlignerRule::kTwoOrMore: return WindowCanHandleAligners(window.GetKind()) && count >= 2;
        case AlignerRule::kSnappable: return manager->AnyViewsSelected(true) && SomeViewCanSnapToSuper(*manager);
        case AlignerRule::kDefaultSize: return manager->AnyViewsSelected(true) && SomeViewHasDefaultSize(*manager);
    }
    return false;
}

// True for each table command, including a disabled one, which then does nothing; false only for a
// command outside the table.
bool DoAlignerMenuCommand(TDisplayWindow& window, CommandNumber command) {
    const AlignerCommandRow* row = FindAlignerRow(command);
    if (!row) return false;
    if (!AlignerCommandEnabled(window, command).value_or(false)) return true;
    switch (row->kind) {
        case AlignerKind::kAlign: window.CreateAlignCommand(row->code); break;
        case AlignerKind::kSpread: window.CreateSprdEvenCommand(row->code); break;
        case AlignerKind::kSnap: window.CreateSnapToSuperCommand(row->code); break;
    }
    return true;
}

// Built on the first call from the table, in menu order.
const std::vector<CommandNumber>& AlignerCommands() {
    static const std::vector<CommandNumber> commands = [] {
        std::vector<CommandNumber> all;
        for (const AlignerCommandRow& row : kAlignerCommandRows) all.push_back(row.command);
        return all;
    }();
    return commands;
}

// The command is posted to the application, not run here; all three kinds go under cAlignViews.
void TDisplayWindow::CreateAlignCommand(Alignment code) {
    auto* command = new TAligner(cAlignViews, GetDocument(), this, GetManager(), code, CLongPoint_AC(0, 0));
    ThrowIfBadAlloc_AC(command);
    gApplication->PostCommand(command);
}

void TDisplayWindow::CreateSprdEvenCommand(Alignment code) {
    auto* command = new TSpreadEvener(cAlignViews, GetDocument(), this, GetManager(), code);
    ThrowIfBadAlloc_AC(command);
    gApplication->PostCommand(command);
}

// The code is not passed on: TSnapToSuper always uses kAlignSnapToEnclosure.
void TDisplayWindow::CreateSnapToSuperCommand(Alignment) {
    auto* command = new TSnapToSuper(cAlignViews, GetDocument(), this, GetManager());
    ThrowIfBadAlloc_AC(command);
    gApplication->PostCommand(command);
}
