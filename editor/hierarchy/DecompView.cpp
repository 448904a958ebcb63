/*
 * Builds and draws the hierarchy window's list of the edited tree: one grid row per view in
 * depth-first order, with column 1 holding the collapse arrow and column 2 the class icon, state
 * icon, tree lines and a text of identifier, class and counts. CViewInfoList::BuildTheList walks
 * the tree into CViewInfoItem records, and ParseLineLinks then works out each row's tree lines
 * from the row below it. TDecompView::UpdateStructure rebuilds rows, columns and the view-to-row
 * map from a fresh list. Selection runs both ways: rows highlighted by the grid join or leave the
 * manager's selection, and UpdateDecompView copies the manager's selection into rows, with
 * fFollowingManager set to stop the echo back. gIconArray must be loaded before rows are drawn,
 * and icon numbers index it from 1.
 */
#include "editor/hierarchy/DecompView.h"

#include <algorithm>
#include <string>

#include "app/prefs/Prefs.h"
#include "app/util/EditorApplication.h"
#include "app/documents/ProtoDocument.h"
#include "app/manager/ProtoView.h"
#include "app/util/RsrcUtilities.h"
#include "app/util/IDTexts.h"
#include "app/widgets/UserWarnings.h"
#include "app/manager/VBCManager.h"
#include "editor/DisplayWindow.h"
#include "editor/EditorGlobals.h"
#include "editor/EditorUnits.h"
#include "editor/hierarchy/HWDragger.h"
#include "editor/hierarchy/HierarchyWindow.h"
#include "framework/application/Application.h"
#include "framework/events/Input.h"
#include "framework/events/ToolboxEvent.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/toolbox/Rects.h"
#include "framework/toolbox/Resources.h"
#include "framework/toolbox/SysBeep.h"
#include "framework/toolbox/TextUtils.h"
#include "framework/views/AdornerList.h"
#include "framework/views/GridSelectCommand.h"
#include "framework/views/Icon.h"
#include "framework/views/ScrollBar.h"
#include "framework/views/Scroller.h"
#include "framework/windows/Window.h"
#include "streams/EditorSettings.h"
#include "streams/ObjectDictionary.h"
#include "viewclasses/ViewHelper.h"

// Icon number n is element n - 1. It stays empty when no application resource file is open;
// DrawIcons and DrawArrow check its size before plotting from it.
std::vector<ColorIcon> gIconArray;

namespace {

// The 'cicn' IDs of gIconArray's entries 1 to 7; entries 8 to 31 are 3992 + the index.
constexpr ResID kStateAndArrowIcons[] = {900, 910, 920, 1900, 1910, 1920, 1930};
// Class icon entries load 'cicn' kClassIconBase + index: entry 8 is 4000 and entry 31 is 4023.
constexpr ResID kClassIconBase = 3992;
// Icons are plotted 16 by 16 and centred vertically in any cell taller than that.
constexpr SInt16 kIconSide = 16;
// Where the class icon starts in a row's level column, and how far the state icon lies right.
constexpr SInt16 kIconInset = 4;
// Added after the text's width to fTextRight, so the text column ends 12 pixels past the widest
// row text.
constexpr SInt16 kTextGap = 12;

// Whether the rectangles share a pixel.
bool Meets(const CLongRect_AC& a, const CLongRect_AC& b) {
    // Empty rectangles never meet, and the comparisons are strict, so rectangles that only touch
    // do not meet: a right edge of 10 against a left edge of 10 gives false.
    return !a.IsEmpty() && !b.IsEmpty() && a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// One entry of the class-to-icon table: an exact class name and the gIconArray index of its icon.
struct ClassIconRow {
    const char* name;
    SInt16 index;
};
// In the order the names are tried.
constexpr ClassIconRow kClassIcons[] = {
    {"TView", 8},        {"TControl", 11},   {"TCluster", 14},           {"TButton", 12},       {"TCheckBox", 16},
    {"TRadio", 15},      {"TScrollBar", 13}, {"TScrollerScrollBar", 30}, {"TIcon", 22},         {"TPattern", 20},
    {"TPicture", 21},    {"TPopup", 26},     {"TIncludeView", 28},       {"TStaticText", 17},   {"TEditText", 18},
    {"TNumberText", 19}, {"TDialogView", 9}, {"TGridView", 23},          {"TTextGridView", 24}, {"TTextListView", 25},
    {"TScroller", 10},   {"TTEView", 27},    {"TDialogTEView", 31},      {"TFloatWindow", 29},  {"TWindow", 29},
};

// The helper icons that show through an icon view of their own.
bool HasIconSuite(SInt16 id) {
    // Only these helper icon IDs get a TIconSuite subview in CViewInfoItem; other helper icons are
    // plotted as color icons by DrawIcons.
    return id == 4001 || id == 4003 || id == 4024 || (id >= 4030 && id <= 4035) || (id >= 4041 && id <= 4053);
}

// The framework class name of the view, as the rows match it against the icons.
CStr255_AC FrameworkClassName(TView* view) {
    // An unregistered type gives an empty name; the name is then passed through GetMAName before
    // it is matched.
    const char* registered = CClassRegistration_AC::GetClassNameFromTypeID(*view);
    CStr255_AC name(registered ? registered : "");
    GetMAName(view, name);
    return name;
}

// Copies the whole image into r with srcCopy, which CopyBits scales to r's size; an empty image
// draws nothing.
void PlotIcon(const PixelImage& image, const Rect& r) {
    if (image.IsEmpty()) return;
    Rect source = SizeRect(image.width, image.height);
    CopyBits(image, &source, &r, srcCopy);
}

// Saturates instead of wrapping: 40000 becomes 32767 and -40000 becomes -32768.
SInt16 Pin16(SInt32 value) { return SInt16(std::clamp<SInt32>(value, -32768, 32767)); }

// Nothing happens without a manager or a document. The max makes the count at least 1, so a count
// of -5 becomes 1 rather than -4 and the document reads as changed.
void RaiseChangeCount(CVBCManager* manager) {
    if (TDocument* document = manager ? manager->GetDocument() : nullptr)
        document->SetChangeCount(std::max<SInt32>(document->GetChangeCount() + 1, 1));
}

// The application tracks the mouse and does the command; without one it is done here.
void PostTracker(TTracker* tracker) {
    // With an application the tracker is posted as a command; otherwise it tracks and performs at
    // once.
    if (gApplication)
        gApplication->PostCommand(tracker);
    else
        tracker->TrackAndPerform();
}

// Gives ", 1 Adorner" for one and ", 3 Adorners" for three; callers pass only counts of 1 or more.
CStr255_AC Count(SInt32 n, const char* one, const char* many) {
    return CStr255_AC(", " + std::to_string(n) + (n == 1 ? one : many));
}

}  // namespace

// The icons are gathered in a local vector and moved into gIconArray only once all kIconArraySize
// have loaded, so a missing icon throws and leaves gIconArray as it was.
void LoadIconArray() {
    // Get1Resource searches only the current resource file, which is why that file is switched to
    // the application's for this scope.
    CUseApplicationResFile useApplication;
    std::vector<ColorIcon> icons;
    for (SInt16 index = 1; index <= kIconArraySize; ++index) {
        // Indexes 1 to 7 come from the table (index 3 gives 920); later indexes give
        // kClassIconBase + index (index 8 gives 4000).
        const ResID id = index <= SInt16(std::size(kStateAndArrowIcons)) ? kStateAndArrowIcons[index - 1]
                                                                         : ResID(kClassIconBase + index);
        // The application's own, not one of a file opened above it in the chain.
        std::optional<ColorIcon> icon;
        // The presence check keeps a same-numbered icon from another file from being used; a
        // missing or unreadable icon throws resNotFound naming its ID.
        if (Get1Resource('cicn', id)) icon = GetColorIcon(id);
        if (!icon) ThrowException_AC(resNotFound, "the hierarchy's 'cicn' " + std::to_string(id) + " is missing");
        icons.push_back(std::move(*icon));
    }
    gIconArray = std::move(icons);
}

// A TScrollerScrollBar or any subclass counts. Such rows can never be selected, and
// double-clicking one only beeps.
bool IsScrollBarOfScroller(const TView* view) { return dynamic_cast<const TScrollerScrollBar*>(view) != nullptr; }

// The first exact match in kClassIcons wins and gives a built-in icon index. Failing that, a name
// longer than one character is tried among the view helpers by the part Copy takes from its second
// character; a helper found gives its hierarchy icon ID with *isResource true. Otherwise the
// result is "UNKNOWN" and kUnknownClassIcon. isResource may be null.
SInt16 MatchClassName(const CStr255_AC& className, CStr255_AC& outName, bool* isResource) {
    if (isResource) *isResource = false;
    for (const ClassIconRow& row : kClassIcons)
        if (className == row.name) {
            outName = className;
            return row.index;
        }
    if (className.Length() > 1)
        if (CViewHelper* helper = GetViewHelperWithName(className.Copy(2, className.Length() - 1))) {
            outName = className;
            if (isResource) *isResource = true;
            return helper->GetHierarchyIconID();
        }
    outName = CStr255_AC("UNKNOWN");
    return kUnknownClassIcon;
}

// An identifier of four spaces reads "noID". Any other identifier is converted, and every space in
// it is then replaced with byte 0xD7.
void IDTypeToName(CStr255_AC& out, IdentifierType id) {
    if (id == IdentifierType('    ')) {
        out = CStr255_AC("noID");
        return;
    }
    IDTypeToString(id, out);
    // CStr255_AC is indexed from 1 up to and including Length().
    for (size_t i = 1; i <= out.Length(); ++i)
        if (out[i] == ' ') out[i] = 0xD7;
}

// Builds "'ident', Class (stored name), n Adorners, m Behaviors", leaving out empty or zero parts.
// When right is given, adds the text's width in the view's pen plus kTextGap to *right, pinned to
// 16 bits.
void BuildViewInfoString(CStr255_AC& text, const TDecompView* decompView, const CViewInfoItem* item,
                         CVBCManager* manager, SInt16* right) {
    TView* view = item->fView;
    CStr255_AC identifier, className, storedName;
    SInt32 adorners = 0, behaviors = 0;
    const TView* counted = view;
    bool placeholder = false;
    // The proto view stands for the window. Its row shows the window's identifier, class, stored
    // name, adorners and behaviors, or "Window Placeholder" alone when the manager has no proto
    // window.
    if (view->GetIdentifier() == kProtoViewID) {
        if (TWindow* window = manager ? manager->GetProtoWindow() : nullptr) {
            IDTypeToName(identifier, window->GetIdentifier());
            className = CStr255_AC(dynamic_cast<TFloatWindow*>(window) ? "TFloatWindow" : "TWindow");
            if (gObjectDictionary) gObjectDictionary->GetOwnerClassName(window, storedName, true);
            counted = window;
            // The window's behaviors are all counted, while another view shows one fewer with a
            // floor of zero: three behaviors read "2 Behaviors", and one reads as none.
            behaviors = window->CountBehaviors();
        } else {
            identifier = CStr255_AC("Window Placeholder");
            placeholder = true;
        }
    } else {
        IDTypeToName(identifier, view->GetIdentifier());
        const char* registered = CClassRegistration_AC::GetClassNameFromTypeID(*view);
        className = CStr255_AC(registered ? registered : "");
        GetRealClassNameHack(className);
        if (gObjectDictionary) gObjectDictionary->GetOwnerClassName(view, storedName, true);
        behaviors = std::max<SInt32>(view->CountBehaviors() - 1, 0);
    }
    // A placeholder row counts no adorners and shows nothing after its identifier.
    if (!placeholder && counted->GetAdornerList()) adorners = counted->GetAdornerList()->GetSize();
    // Only ASCII a to z are raised, so "TButton" becomes "TBUTTON".
    if (gEditorApplication && gEditorApplication->GetPrefs() && gEditorApplication->GetPrefs()->fUpperCaseClassNames)
        for (size_t i = 1; i <= className.Length(); ++i)
            if (className[i] >= 'a' && className[i] <= 'z') className[i] = UInt8(className[i] - 'a' + 'A');

    text = CStr255_AC("'") + identifier.View() + "'";
    if (!placeholder) {
        if (!className.IsEmpty()) text += ", " + className.ToString();
        // EqualString here ignores case and diacritics, so a stored name that differs from the
        // class name only in case is not shown.
        if (!storedName.IsEmpty() && !EqualString(storedName.View(), className.View(), false, false))
            text += " (" + storedName.ToString() + ")";
        if (adorners >= 1) text += Count(adorners, " Adorner", " Adorners");
        if (behaviors >= 1) text += Count(behaviors, " Behavior", " Behaviors");
    }

    // The width is measured in the decomp view's own font and pen, and the saved port is restored
    // when the block ends.
    SInt16 width = 0;
    {
        CSavePort saved;
        decompView->SetPen();
        width = StringWidth(text.Pascal());
    }
    if (right) *right = Pin16(*right + width + kTextGap);
}

// ---- CViewInfoItem ------------------------------------------------------------------------------

CViewInfoItem::CViewInfoItem(TDecompView* decompView, TView* view, SInt16 level)
    : fView(view), fLevel(level), fIndent(Pin16((SInt32(level) - 1) * kDecompRowHeight)),
      fTextLeft(Pin16(SInt32(level) * kDecompRowHeight + kDecompRowHeight)) {
    // With the initializers, level 1 gives fIndent 0 and fTextLeft two row heights; each further
    // level moves both right by one row height.
    fLineCodes.fill(kLineNone);
    CStr255_AC matched;
    // Also sets fIconIsResource when the icon came from a view helper.
    fClassIcon = MatchClassName(FrameworkClassName(view), matched, &fIconIsResource);
    // The icon view is made hidden and added as a subview of the decomp view. The record keeps a
    // raw pointer only after AddSubView succeeds, so a throw there still deletes it, and the
    // destructor frees it later.
    if (fIconIsResource && HasIconSuite(fClassIcon) && decompView) {
        auto icon = std::make_unique<TIconSuite>();
        icon->Resize(CLongPoint_AC(kIconSide, kIconSide), false);
        icon->SetSizeDeterminers(SizeDeterminer(5), SizeDeterminer(5));
        icon->SetIconRsrcID(fClassIcon, false);
        icon->SetShown(false);
        decompView->AddSubView(icon.get());
        fIconView = icon.release();
    }
    // The unknown icon is swapped for the plain view icon only after the icon-suite test has seen
    // the matched value.
    if (fClassIcon == kUnknownClassIcon) fClassIcon = kViewClassIcon;
    // Text width is measured now so ParseLineLinks can size the text column before any drawing;
    // without a decomp view fTextRight stays at fTextLeft.
    fTextRight = fTextLeft;
    if (decompView) {
        CStr255_AC text;
        BuildViewInfoString(text, decompView, this, decompView->GetManager(), &fTextRight);
    }
}

// The icon view is taken out of its superview before it is deleted.
CViewInfoItem::~CViewInfoItem() {
    if (!fIconView) return;
    if (TView* super = fIconView->GetSuperView()) super->RemoveSubView(fIconView);
    delete fIconView;
}

// ---- CViewInfoList ------------------------------------------------------------------------------

void CViewInfoList::FreeAll() {
    // Destroying the records frees their icon views as well; the text extent starts again from
    // zero.
    fItems.clear();
    fTextExtent = 0;
}

// A null root leaves the list empty. The root row gets level 1.
void CViewInfoList::BuildTheList(TDecompView* decompView, TView* root) {
    if (!root) return;
    SInt16 level = 1;
    ExtractInfo(root, decompView, level);
}

// Preorder: each view's row comes before all rows of its subviews. This lets ParseLineLinks and
// ShowRows find a view's descendants as the following rows of greater level. level is raised
// around the subviews and restored after them.
void CViewInfoList::ExtractInfo(TView* view, TDecompView* decompView, SInt16& level) {
    MakeItem(decompView, view, level);
    ++level;
    for (SInt32 i = 0; i < view->CountSubViews(); ++i) ExtractInfo(view->GetSubView(i), decompView, level);
    --level;
}

void CViewInfoList::MakeItem(TDecompView* decompView, TView* view, SInt16 level) {
    fItems.push_back(std::make_unique<CViewInfoItem>(decompView, view, level));
}

// Runs from the last row up, because each row's line codes depend on those of the row below. For
// columns before the row's parent column, a line passes through if the row below has one there;
// the parent column gets a tee or an elbow; the row's own column gets kLineOwn when it has
// subviews. Example: root R with children A and B. B gets kLineLast in column 1, A gets
// kLineSibling because B continues it, and R gets kLineOwn because A continues below it.
void CViewInfoList::ParseLineLinks() {
    for (SInt32 row = GetSize(); row >= 1; --row) {
        CViewInfoItem& item = *At(row);
        fTextExtent = std::max(fTextExtent, item.fTextRight);
        const CViewInfoItem* next = At(row + 1);
        item.fHasSubViews = next && next->fLevel > item.fLevel;
        // Rows deeper than kMaxLineLevels get no codes and no lines past that column.
        const SInt32 columns = std::min<SInt32>(item.fLevel, kMaxLineLevels);
        for (SInt32 k = 1; k <= columns; ++k) {
            const SInt32 below = next ? next->LineCode(k) : kLineNone;
            const bool continues = next && (below == kLinePassesThrough || below == kLineSibling || below == kLineLast);
            SInt32 code = kLineNone;
            if (k < item.fLevel - 1)
                code = continues ? kLinePassesThrough : kLineNone;
            else if (k == item.fLevel - 1)
                code = continues ? kLineSibling : kLineLast;
            else
                code = continues && item.fHasSubViews ? kLineOwn : kLineNone;
            item.SetLineCode(k, code);
        }
    }
}

// ---- TDecompView --------------------------------------------------------------------------------

TDecompView::~TDecompView() {
    // The records free their icon views, which are our subviews, before the view goes.
    if (fInfoList) fInfoList->FreeAll();
}

// Stores the manager, then installs a print handler with margins; SetTitleString later looks among
// the view's behaviors for a TDecompPrintHandler to pass the title to.
void TDecompView::IDecompView(CVBCManager* manager) {
    fManager = manager;
    auto* handler = new TDecompPrintHandler(manager ? manager->GetDocument() : nullptr, this, true, false);
    handler->InstallMargins(true);
    // Only a TDisplayWindow is told to print this view.
    if (auto* window = dynamic_cast<TDisplayWindow*>(GetWindow())) window->SetPrintTarget(this);
    fInfoList = std::make_unique<CViewInfoList>();
    // An arrow of the bar moves the rows by one row, a click in its track by a page of rows.
    if (TScroller* scroller = GetScroller(true)) scroller->SetVertScrollUnit(kDecompRowHeight);
    UpdateStructure(true);
}

bool TDecompView::WindowIsActive() const {
    TWindow* window = GetWindow();
    return window && window->IsActive();
}

// Throws away all rows, columns and records and builds them again from the manager's proto view.
// Column 1 stays one row height wide, and column 2 is as wide as the widest text but at least one
// row height. The manager's selection is then reselected into the new rows.
void TDecompView::UpdateStructure(bool) {
    SetEmptySelection(false);
    if (GetNumberOfRows() > 0) DelRowFirst(GetNumberOfRows());
    if (GetNumberOfCols() > 0) DelColFirst(GetNumberOfCols());
    if (!fInfoList) fInfoList = std::make_unique<CViewInfoList>();
    fInfoList->FreeAll();
    // Cleared before the rebuild, so no view maps to a row of the old list.
    fRowOfView.clear();
    if (fManager && fManager->HasProtoView()) fInfoList->BuildTheList(this, fManager->GetProtoView());
    fInfoList->ParseLineLinks();
    // Once filled, the map turns RowFromView into a lookup.
    for (SInt32 row = fInfoList->GetSize(); row >= 1; --row) fRowOfView[fInfoList->At(row)->fView] = row;
    if (fInfoList->GetSize() > 0) InsRowFirst(fInfoList->GetSize(), kDecompRowHeight);
    // Column 1 holds the collapse arrows and column 2 the icons, lines and text.
    InsColFirst(2, kDecompRowHeight);
    SetColWidth(2, 1, std::max<SInt32>(fInfoList->GetTextExtent(), kDecompRowHeight));
    AdjustFrame();
    ForceRedraw();
    UpdateDecompView();
    SetTitleString();
    // The window's zoom limits follow the new size.
    if (auto* window = dynamic_cast<THierarchyWindow*>(GetWindow())) window->SetZoomLimits();
}

// Only the state icon of each row is invalidated; rows of zero height have empty cell rects and
// are skipped.
void TDecompView::UpdateAttributes(bool) {
    for (SInt32 row = 1; row <= fInfoList->GetSize(); ++row) {
        const CLongRect_AC cell = GetCellRect(CLongPoint_AC(2, row));
        if (!cell.IsEmpty()) InvalidateRect(StateIconRect(ClassIconRect(row, cell)));
    }
}

// fFollowingManager stays set for the whole copy so the rows being highlighted are not added back
// to the manager. The guard restores the earlier value, not false, even on a throw, so nested
// calls keep it. The list is copied out first.
void TDecompView::UpdateDecompView() {
    const bool following = fFollowingManager;
    fFollowingManager = true;
    CScopeExit_AC done([this, following] { fFollowingManager = following; });
    SetEmptySelection(true);
    CViewList* list = fManager ? fManager->GetSelectionList() : nullptr;
    if (!list) return;
    std::vector<TView*> views;
    views.reserve(size_t(list->GetSize()));
    for (ArrayIndex_AC i = 1; i <= list->GetSize(); ++i) views.push_back(list->At(i));
    SelectRowsOfViews(views);
}

// A view is skipped when it has no row (RowFromView gives 0), its row cannot be selected, or the
// row is already selected; nothing happens when none remain.
void TDecompView::SelectRowsOfViews(const std::vector<TView*>& views) {
    TGridViewDesignator cells;
    std::vector<TView*> joining;
    for (TView* view : views) {
        const CLongPoint_AC cell(2, RowFromView(view));
        if (cell.v <= 0 || !CanSelectCell(cell) || IsCellSelected(cell)) continue;
        cells.AppendCell(cell);
        joining.push_back(view);
    }
    if (joining.empty()) return;
    // The views join the manager's selection here, in their order, rather than as their rows are
    // highlighted, which goes down the rows.
    const bool join = !fFollowingManager && fManager && WindowIsActive();
    bool anyBehavior = false;
    if (join)
        for (TView* view : joining) {
            fManager->AddViewToSelection(view);
            anyBehavior = anyBehavior || view->CountBehaviors() > 0;
        }
    {
        const bool following = fFollowingManager;
        fFollowingManager = true;
        CScopeExit_AC done([this, following] { fFollowingManager = following; });
        SetSelection(cells, true, true, true);
    }
    if (anyBehavior) Focus();
}

// A resource named "Main" with ID 1000 gives "Main (1000)"; without a manager the name is empty
// and the ID is 0. Every TDecompPrintHandler among the behaviors gets the title.
void TDecompView::SetTitleString() {
    ResID id = 0;
    CStr255_AC name;
    ResType type = 0;
    if (fManager) fManager->GetProtoRsrcInfo(id, name, type);
    fTitle = name + " (" + std::to_string(id) + ")";
    if (TBehavior* behavior = GetFirstBehavior())
        for (TBehavior* b = behavior; b; b = b->GetNextBehavior())
            if (auto* handler = dynamic_cast<TDecompPrintHandler*>(b)) handler->SetTitle(fTitle);
}

// 0 means the view has no row. The map is used when it has entries; otherwise the rows are
// scanned, which also finds nothing in an empty list.
SInt32 TDecompView::RowFromView(const TView* view) const {
    if (!view || !fInfoList) return 0;
    if (!fRowOfView.empty()) {
        const auto found = fRowOfView.find(view);
        return found == fRowOfView.end() ? 0 : found->second;
    }
    for (SInt32 row = 1; row <= fInfoList->GetSize(); ++row)
        if (fInfoList->At(row)->fView == view) return row;
    return 0;
}

// The cell narrowed to run from 40 pixels past the indent to 3 pixels before the text's right end:
// with cell left 0, indent 0 and fTextRight 200, that is 40 to 197. A row without a record, or a
// hidden row with an empty cell, gives an empty rectangle.
CLongRect_AC TDecompView::GetSelectArea(const CLongPoint_AC& cell) const {
    CLongRect_AC rect = GetCellRect(cell);
    const CViewInfoItem* item = fInfoList ? fInfoList->At(cell.v) : nullptr;
    if (!item || rect.IsEmpty()) return CLongRect_AC();
    const SInt32 left = rect.left;
    rect.left = left + item->fIndent + 40;
    rect.right = left + item->fTextRight - 3;
    return rect;
}

// A zero Rect when the row has no record or its cell is empty.
Rect TDecompView::GetSelectRect(const CLongPoint_AC& cell) const {
    const bool hasArea = fInfoList && fInfoList->At(cell.v) && !GetCellRect(cell).IsEmpty();
    return hasArea ? ViewToQDRect(GetSelectArea(cell)) : Rect{};
}

// The bounds of the current clip converted to view coordinates; an empty clip gives an empty
// rectangle, which then meets nothing.
CLongRect_AC TDecompView::GetShownArea() const {
    OwnedRgn clip = NewOwnedRgn();
    GetClip(clip.get());
    Rect shown;
    GetRegionBounds(clip.get(), &shown);
    if (EmptyRect(&shown)) return CLongRect_AC();
    const CLongPoint_AC topLeft = QDToViewPt(Point{shown.top, shown.left});
    const CLongPoint_AC bottomRight = QDToViewPt(Point{shown.bottom, shown.right});
    return CLongRect_AC(topLeft.h, topLeft.v, bottomRight.h, bottomRight.v);
}

// The icon is centred vertically: a cell at top 100 and 24 high gives top 104. It starts
// kIconInset past the row's indent.
CLongRect_AC TDecompView::ClassIconRect(SInt32 row, const CLongRect_AC& cellRect) const {
    const CViewInfoItem* item = fInfoList ? fInfoList->At(row) : nullptr;
    const SInt32 height = cellRect.bottom - cellRect.top;
    const SInt32 top = cellRect.top + (height > kIconSide ? (height - kIconSide) / 2 : 0);
    const SInt32 left = cellRect.left + (item ? item->fIndent : 0) + kIconInset;
    return CLongRect_AC(left, top, left + kIconSide, top + kIconSide);
}

// ---- Collapsing and the state toggle ------------------------------------------------------------

void TDecompView::ToggleArrow(SInt32 row) {
    // Only rows with subviews toggle. Both cells are redrawn because the arrow is in column 1 and
    // the line under an expanded parent's icon is in column 2.
    CViewInfoItem* item = fInfoList ? fInfoList->At(row) : nullptr;
    if (!item || !item->fHasSubViews) return;
    item->fCollapsed = !item->fCollapsed;
    InvalidateCell(CLongPoint_AC(1, row));
    InvalidateCell(CLongPoint_AC(2, row));
    ShowRows(row, !item->fCollapsed);
}

// The descendants are the following rows of greater level. fHiddenDepth counts the collapsed
// ancestors above a row, and a row shows only at 0. Example: collapse A, and child B and
// grandchild C go to depth 1 and hide; collapse B, and C goes to 2; expand A, and B returns to 0
// and shows while C stays at 1 and stays hidden. A hidden row keeps zero height, and its icon view
// is hidden with it.
void TDecompView::ShowRows(SInt32 row, bool show) {
    const CViewInfoItem* top = fInfoList->At(row);
    if (!top) return;
    for (SInt32 r = row + 1; r <= fInfoList->GetSize() && fInfoList->At(r)->fLevel > top->fLevel; ++r) {
        CViewInfoItem& item = *fInfoList->At(r);
        item.fHiddenDepth = SInt16(item.fHiddenDepth + (show ? -1 : 1));
        if ((show && item.fHiddenDepth == 0) || (!show && item.fHiddenDepth == 1)) {
            SetRowHeight(r, 1, show ? kDecompRowHeight : 0);
            if (item.fIconView) item.fIconView->Show(show, false);
        }
    }
    AdjustFrame();
    ForceRedraw();
}

// Does nothing when the manager refuses edits. A click in the top 8 pixels of the state icon
// toggles shown, and one lower down toggles enabled. For the proto view the saved window flags
// change, not the view. Attribute displays are refreshed afterwards and the change count is
// raised.
void TDecompView::ToggleSE(const CLongPoint_AC& point, const CLongRect_AC& iconRect, TView* view) {
    if (!view || (fManager && fManager->RefusesEdit())) return;
    InvalidateRect(iconRect);
    const bool shownHalf = point.v < iconRect.top + 8;
    // The check against GetProtoViewIfRead makes the static_cast to TProtoView valid.
    if (view->GetIdentifier() == kProtoViewID && fManager && view == fManager->GetProtoViewIfRead()) {
        auto* proto = static_cast<TProtoView*>(view);
        const bool shown = proto->GetSavedWindowShown(), enabled = proto->GetSavedWindowEnabled();
        proto->SetSavedWindowFlags(shownHalf ? !shown : shown, shownHalf ? enabled : !enabled);
    } else if (shownHalf) {
        view->Show(!view->IsShown(), true);
    } else {
        view->ViewEnable(!view->IsViewEnabled(), true);
    }
    if (fManager) fManager->RefreshAttributes(kHierarchyWindowKind, true);
    RaiseChangeCount(fManager);
}

// The proto view row reports the saved window flag, not the view's own state; RowEnabled does the
// same.
bool TDecompView::RowShown(const CViewInfoItem& item) const {
    if (fManager && item.fView == fManager->GetProtoViewIfRead())
        return static_cast<const TProtoView*>(item.fView)->GetSavedWindowShown();
    return item.fView->IsShown();
}

bool TDecompView::RowEnabled(const CViewInfoItem& item) const {
    if (fManager && item.fView == fManager->GetProtoViewIfRead())
        return static_cast<const TProtoView*>(item.fView)->GetSavedWindowEnabled();
    return item.fView->IsViewEnabled();
}

// ---- Clicks -------------------------------------------------------------------------------------

bool TDecompView::DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC) {
    // Every click is consumed, including one that is outside any cell.
    CLongPoint_AC cell;
    if (IdentifyPoint(theMouse, cell) == badChoice) return true;
    // This tests row 1, the root, in the clicked column.
    const bool rootSelected = IsCellSelected(CLongPoint_AC(cell.h, 1));
    const SInt32 row = cell.v;
    CViewInfoItem* item = fInfoList->At(row);
    if (!item) return true;
    // The icon rects are always taken from the column-2 cell, whichever column was clicked.
    const CLongRect_AC classIcon = ClassIconRect(row, GetCellRect(CLongPoint_AC(2, row)));
    const CLongRect_AC stateIcon = StateIconRect(classIcon);
    const bool shift = event && event->IsShiftKeyPressed();
    const bool command = event && event->IsCommandKeyPressed();

    // Any click in column 1 goes to the arrow; ToggleArrow ignores rows without subviews.
    if (cell.h == 1) {
        ToggleArrow(row);
        return true;
    }
    // A shift-click on the state icon goes on to selection instead.
    if (stateIcon.Contains(theMouse) && !shift) {
        ToggleSE(theMouse, stateIcon, item->fView);
        return true;
    }
    // A plain press on the class icon selects the row, then waits for the first drag movement or
    // the mouse-up. A drag posts a THWDragger with the option-key state, unless the manager
    // refuses edits. This path is closed while the root row is selected.
    if (!rootSelected && classIcon.Contains(theMouse) && !shift && !command && CanSelectCell(cell)) {
        if (!IsCellSelected(cell)) SelectCell(cell, false, true, true);
        bool dragged = false;
        for (;;) {
            Point where{};
            MouseTrackingResult result = 0;
            TrackMouseLocation(nullptr, &where, &result);
            if (result == kMouseTrackingMouseDragged) dragged = true;
            if (result == kMouseTrackingMouseDragged || result == kMouseTrackingMouseUp) break;
        }
        if (dragged && fManager && !fManager->RefusesEdit()) {
            const bool reorder = event && event->IsOptionKeyPressed();
            PostTracker(new THWDragger(fManager->GetDocument(), this, fManager, reorder, theMouse));
        }
        return true;
    }
    // On a double click, a scroller's scroll bar only beeps; any other row opens the attributes
    // window.
    if (event && event->GetClickCount() == 2) {
        if (IsScrollBarOfScroller(item->fView))
            SysBeep(10);
        else if (fManager)
            fManager->OpenAttributesWindow();
        return true;
    }
    // Any other click is tracked by a cell-select command with the shift and command-key states.
    PostTracker(new TCellSelectCommand(this, theMouse, shift, command));
    return true;
}

// The base rules apply, and a scroller's scroll bar is never selectable; a row without a record
// passes this check.
bool TDecompView::CanSelectCell(const CLongPoint_AC& cell) const {
    if (!TTextGridView::CanSelectCell(cell)) return false;
    const CViewInfoItem* item = fInfoList ? fInfoList->At(cell.v) : nullptr;
    return !item || !IsScrollBarOfScroller(item->fView);
}

// ---- Selection ----------------------------------------------------------------------------------

void TDecompView::SetSelection(const TGridViewDesignator& cells, bool extend, bool highlight, bool select) {
    // Only while the window is active does the window announce the change and the manager refresh
    // its selection displays.
    TTextGridView::SetSelection(cells, extend, highlight, select);
    if (!WindowIsActive()) return;
    if (TWindow* window = GetWindow()) window->Changed(kHierarchySelectionChange, window);
    if (fManager) fManager->RefreshSelection(kHierarchyWindowKind, true);
}

// Draws first, then keeps the manager in step. hlOn is drawn as a ring: the outer rectangle is
// inverted, then the inner one is inverted back. hlDim is drawn as an XOR frame. Each mark undoes
// itself when drawn again, so going from on to dim erases the ring and then draws the frame.
void TDecompView::HighlightCells(const TGridViewDesignator& cells, HLState fromState, HLState toState) {
    if (fromState == toState) return;
    {
        CSavePort saved;
        if (Focus()) {
            PenNormal();
            // Only rows the clip leaves to show are drawn: one further down a long list lies
            // beyond QuickDraw's coordinates, and its ring would wrap round them into a stripe.
            const CLongRect_AC shown = GetShownArea();
            for (const CLongRect_AC& range : cells.GetCellRects())
                for (SInt32 row = std::max(range.top, 1); row < range.bottom && row <= GetNumberOfRows(); ++row) {
                    // Only ranges that include column 2 are drawn.
                    if (range.left > 2 || range.right <= 2) continue;
                    const CLongRect_AC area = GetSelectArea(CLongPoint_AC(2, row));
                    // An area 2 pixels wide or less gets no mark.
                    if (area.right - area.left <= 2 || !Meets(area, shown)) continue;
                    const Rect outer = ViewToQDRect(area.InsetBy(CLongRect_AC(1, 1, 1, 1)));
                    const Rect inner = ViewToQDRect(area.InsetBy(CLongRect_AC(4, 4, 4, 4)));
                    // The outer rectangle inverted less the inner one: a ring.
                    auto ring = [&] {
                        // Clearing the hilite bit makes the next InvertRect use the highlight
                        // color. QuickDraw sets the bit again after each such drawing, so it is
                        // cleared before both inversions.
                        LMSetHiliteMode(UInt8(LMGetHiliteMode() & ~(0x80 >> pHiliteBit)));
                        InvertRect(&outer);
                        LMSetHiliteMode(UInt8(LMGetHiliteMode() & ~(0x80 >> pHiliteBit)));
                        InvertRect(&inner);
                    };
                    auto frame = [&] {
                        PenMode(patXor);
                        FrameRect(&inner);
                        PenNormal();
                    };
                    if (fromState == hlOn) ring();
                    if (fromState == hlDim) frame();
                    if (toState == hlOn) ring();
                    if (toState == hlDim) frame();
                }
        }
    }
    // Nothing is synced during Draw (a redraw is not a change), while the manager's own selection
    // is being copied, without a manager, or while the window is inactive.
    if (fDrawing || fFollowingManager || !fManager || !WindowIsActive()) return;
    bool anyBehavior = false;
    for (const CLongRect_AC& range : cells.GetCellRects()) {
        if (range.left > 2 || range.right <= 2) continue;
        for (SInt32 row = std::max(range.top, 1); row < range.bottom && row <= GetNumberOfRows(); ++row) {
            const CViewInfoItem* item = fInfoList->At(row);
            if (!item) continue;
            // hlOff removes the view; hlOn and hlDim both add it.
            if (toState == hlOff)
                fManager->RemoveViewFromSelection(item->fView);
            else
                fManager->AddViewToSelection(item->fView);
            anyBehavior = anyBehavior || item->fView->CountBehaviors() > 0;
        }
    }
    if (anyBehavior) Focus();
}

// ---- Drawing ------------------------------------------------------------------------------------

void TDecompView::Draw(const CLongRect_AC& area) {
    // fDrawing is cleared even if the base Draw throws, and the exception then goes on.
    fDrawing = true;
    try {
        TTextGridView::Draw(area);
    } catch (...) {
        fDrawing = false;
        throw;
    }
    fDrawing = false;
}

// The pen state is saved and restored around each cell.
void TDecompView::DrawCell(const CLongPoint_AC& cell, const CLongRect_AC& cellRect) {
    if (GetNumberOfRows() == 0 || !fInfoList) return;
    // The cell's size is kept for DrawIcons, DrawLines, DrawText and DrawArrow, which read it only
    // during this call.
    fCellHeight = cellRect.bottom - cellRect.top;
    fCellWidth = cellRect.right - cellRect.left;
    CViewInfoItem* item = fInfoList->At(cell.v);
    // Rows collapsed to zero height draw nothing.
    if (fCellHeight <= 0 || !item) return;
    PenState pen;
    GetPenState(&pen);
    if (cell.h == 2) {
        DrawIcons(*item, cell.v, cellRect);
        DrawLines(*item, cellRect);
        DrawText(*item, cellRect);
    } else {
        DrawArrow(*item, cellRect);
    }
    SetPenState(&pen);
}

// Nothing is drawn when the class icon would start past the cell's width. The proto view with a
// window shows the window icon from gIconArray. An icon-suite view is moved into place and shown,
// and the view is focused again before plotting. A helper's color icon is read from the
// application's resource file on each draw.
void TDecompView::DrawIcons(const CViewInfoItem& item, SInt32 row, const CLongRect_AC& cellRect) {
    const CLongRect_AC classRect = ClassIconRect(row, cellRect);
    if (classRect.left - cellRect.left >= fCellWidth || !Focus()) return;
    SInt16 icon = item.fClassIcon;
    bool isResource = item.fIconIsResource;
    if (fManager && item.fView == fManager->GetProtoViewIfRead() && fManager->GetProtoWindow()) {
        icon = kWindowClassIcon;
        isResource = false;
    }
    if (item.fIconView) {
        item.fIconView->Locate(classRect.TopLeft(), false);
        if (!item.fIconView->IsShown()) item.fIconView->Show(true, true);
        Focus();
    } else if (isResource) {
        CUseApplicationResFile useApplication;
        if (std::optional<ColorIcon> color = GetColorIcon(icon)) PlotIcon(color->color, ViewToQDRect(classRect));
    } else if (icon >= 1 && icon <= SInt16(gIconArray.size())) {
        PlotIcon(gIconArray[size_t(icon - 1)].color, ViewToQDRect(classRect));
    }
    // The state icon is kFirstStateIcon, plus 2 when enabled and 1 when shown: enabled but hidden
    // gives kFirstStateIcon + 2.
    const SInt16 state = SInt16(kFirstStateIcon + (RowEnabled(item) ? 2 : 0) + (RowShown(item) ? 1 : 0));
    if (state <= SInt16(gIconArray.size()))
        PlotIcon(gIconArray[size_t(state - 1)].color, ViewToQDRect(StateIconRect(classRect)));
}

// Column k's vertical line runs 12 pixels left of k row heights from the cell's left, and its
// horizontal arm reaches to k row heights. kLineOwn draws, under an expanded parent's icon, from 8
// below the middle to the cell's bottom.
void TDecompView::DrawLines(const CViewInfoItem& item, const CLongRect_AC& cellRect) {
    if (!Focus()) return;
    PenNormal();
    const SInt32 y = cellRect.top + fCellHeight / 2;
    auto line = [this](SInt32 h1, SInt32 v1, SInt32 h2, SInt32 v2) {
        const Point a = ViewToQDPt(CLongPoint_AC(h1, v1)), b = ViewToQDPt(CLongPoint_AC(h2, v2));
        MoveTo(a.h, a.v);
        LineTo(b.h, b.v);
    };
    const SInt32 columns = std::min<SInt32>(item.fLevel, kMaxLineLevels);
    for (SInt32 k = 1; k <= columns; ++k) {
        const SInt32 x = cellRect.left + kDecompRowHeight * k;
        const SInt32 middle = x - 12;
        const SInt32 bottom = cellRect.bottom - 1;
        switch (item.LineCode(k)) {
            case kLinePassesThrough: line(middle, cellRect.top, middle, bottom); break;
            case kLineSibling:
                line(middle, cellRect.top, middle, bottom);
                line(middle, y, x, y);
                break;
            case kLineLast:
                line(middle, cellRect.top, middle, y);
                line(middle, y, x, y);
                break;
            case kLineOwn:
                if (k == item.fLevel && !item.fCollapsed) line(middle, y + 8, middle, bottom);
                break;
            default: break;
        }
        // A 4-pixel stub at the row's own level, for every row below the root.
        if (k == item.fLevel && item.fLevel >= 2) line(x - 24, y, x - 20, y);
    }
}

// The text is rebuilt and remeasured on every draw, so counts and names stay current and
// fTextRight follows them. The column width itself changes only in UpdateStructure. The baseline
// sits at ascent below a top that is centred for the line height.
void TDecompView::DrawText(CViewInfoItem& item, const CLongRect_AC& cellRect) {
    if (item.fTextLeft >= fCellWidth || !Focus()) return;
    CLongRect_AC textRect = cellRect;
    textRect.left += item.fTextLeft;
    if (GetLineHeight() == 0) CalcLineHeight();
    if (fCellHeight > GetLineHeight()) textRect.top += (fCellHeight - GetLineHeight()) / 2;
    CStr255_AC text;
    item.fTextRight = item.fTextLeft;
    BuildViewInfoString(text, this, &item, fManager, &item.fTextRight);
    SetPen();
    FontInfo info;
    GetFontInfo(&info);
    const Point at = ViewToQDPt(CLongPoint_AC(textRect.left, textRect.top + info.ascent));
    MoveTo(at.h, at.v);
    DrawString(text.Pascal());
}

// The arrow state is worked out again on each draw and plotted from gIconArray at that index, 4
// pixels in from the cell's left. No arrow, no focus, or too few icons draws nothing.
void TDecompView::DrawArrow(CViewInfoItem& item, const CLongRect_AC& cellRect) {
    item.fArrowState = item.fHasSubViews ? (item.fCollapsed ? kArrowCollapsed : kArrowExpanded) : kNoArrow;
    if (item.fArrowState == kNoArrow || !Focus() || SInt16(gIconArray.size()) < item.fArrowState) return;
    const SInt32 top = cellRect.top + (fCellHeight > kIconSide ? (fCellHeight - kIconSide) / 2 : 0);
    const CLongRect_AC r(cellRect.left + 4, top, cellRect.left + 4 + kIconSide, top + kIconSide);
    PlotIcon(gIconArray[size_t(item.fArrowState - 1)].color, ViewToQDRect(r));
}

// Breaks fall on whole rows: with rows 16 high and a page of 100, each page takes 6 rows, so from
// 0 the next break is 96. A break past the end is pinned to the bottom.
SInt32 TDecompView::DoBreakFollowing(bool vertical, SInt32 previousBreak, SInt32 pageHeight) const {
    const SInt32 bottom = vertical ? GetSize().v : GetSize().h;
    // A page shorter than a row still takes one, or the breaks would never reach the bottom.
    const SInt32 rows = std::max<SInt32>(pageHeight / kDecompRowHeight, 1);
    const SInt32 next = previousBreak + rows * kDecompRowHeight;
    return next >= bottom ? bottom : next;
}

// Registers TDecompView under its name so views of that class can be made by name.
void InitUDecompose() {
    CClassRegistration_AC::RegisterClass_AC<TDecompView>("TDecompView");
    // Only a running application has its resource file, and only it draws rows; registering the
    // classes alone (a tool reading views) needs no icons.
    if (gApplicationRefNum != kResFileNotOpened) LoadIconArray();
}
