// The hierarchy view: the edited tree of one view resource as an indented list, one 24-pixel row
// per view (the root first, each view's subviews below it in subview order), with tree lines, a
// disclosure arrow on rows that hold subviews, the class icon, the shown-and-enabled state icon
// and a line of text: identifier, class, stored class name and the numbers of adorners and
// behaviors. Selecting rows selects the views in the resource's manager and the other windows'
// selection shows here; the arrow collapses a subtree, the state icon's upper half toggles shown
// and its lower half enabled, a double click opens the attributes, and a drag from a class icon
// restructures the tree (THWDragger).
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "framework/foundation/Geometry_AC.h"
#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/Icons.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/views/GridView.h"

class CVBCManager;
class TDecompView;
class TIconSuite;

inline constexpr IdentifierType kDecompViewID = 'DCMP';
// Every shown row and the arrow column.
inline constexpr SInt16 kDecompRowHeight = 24;
// Level columns a row draws lines in; deeper rows still list, their lines stop here.
inline constexpr SInt16 kMaxLineLevels = 64;
// The icons of gIconArray, 1-based: 1 to 3 the arrow states, 4 to 7 the shown-and-enabled
// states, 8 to 31 the class icons ('cicn' 3992 + index).
inline constexpr SInt16 kIconArraySize = 31;
inline constexpr SInt16 kViewClassIcon = 8;
inline constexpr SInt16 kWindowClassIcon = 29;
inline constexpr SInt16 kFirstStateIcon = 4;
// What MatchClassName answers for a class no table row and no view helper names.
inline constexpr SInt16 kUnknownClassIcon = -1;

// How a level column of a row is drawn.
enum LineCode : SInt32 {
    kLinePassesThrough = 0,  // an ancestor's line: vertical over the whole row
    kLineSibling = 1,        // a subview with siblings after it: vertical and a branch
    kLineLast = 2,           // the last subview: vertical to the middle and a branch
    kLineOwn = 3,            // the row's own column when it has subviews: down from below the icon
    kLineNone = 4,
};

enum ArrowState : SInt16 { kNoArrow = 1, kArrowCollapsed = 2, kArrowExpanded = 3 };

// The colour icons of the rows, loaded once at start-up from the application's file; entry i
// (1-based) at i - 1.
extern std::vector<ColorIcon> gIconArray;
// Loads gIconArray; a missing or damaged icon raises (the start-up ends there).
void LoadIconArray();

// One row: the view, its depth, its icons, its arrow and collapse state, where its text lies
// and the line codes of its level columns.
class CViewInfoItem {
public:
    CViewInfoItem(TDecompView* decompView, TView* view, SInt16 level);
    // The icon view leaves the hierarchy view and is freed.
    virtual ~CViewInfoItem();
    CViewInfoItem(const CViewInfoItem&) = delete;
    CViewInfoItem& operator=(const CViewInfoItem&) = delete;

    // The code of level column k (from 1); kLineNone beyond the recorded columns.
    SInt32 LineCode(SInt32 k) const { return k >= 1 && k <= kMaxLineLevels ? fLineCodes[size_t(k - 1)] : kLineNone; }
    // Nothing is kept past the recorded columns.
    void SetLineCode(SInt32 k, SInt32 code) {
        if (k >= 1 && k <= kMaxLineLevels) fLineCodes[size_t(k - 1)] = code;
    }

    TView* fView;  // not owned
    SInt16 fLevel;
    SInt16 fClassIcon = kViewClassIcon;
    bool fIconIsResource = false;
    TIconSuite* fIconView = nullptr;  // owned, a (hidden until drawn) subview of the hierarchy view
    SInt16 fArrowState = kNoArrow;
    bool fHasSubViews = false;
    bool fCollapsed = false;
    SInt16 fIndent;
    SInt16 fTextRight = 0;
    SInt16 fTextLeft;
    SInt16 fHiddenDepth = 0;

private:
    std::array<SInt32, kMaxLineLevels> fLineCodes;
};

// The rows in row order, and how far their texts reach.
class CViewInfoList {
public:
    CViewInfoList() = default;
    virtual ~CViewInfoList() = default;
    SInt32 GetSize() const { return SInt32(fItems.size()); }
    // The record of a row (from 1); none outside the list.
    CViewInfoItem* At(SInt32 row) const {
        return row >= 1 && row <= GetSize() ? fItems[size_t(row - 1)].get() : nullptr;
    }
    SInt16 GetTextExtent() const { return fTextExtent; }
    virtual void FreeAll();

    // Depth first from the root, each view before its subviews.
    void BuildTheList(TDecompView* decompView, TView* root);
    void ExtractInfo(TView* view, TDecompView* decompView, SInt16& level);
    void MakeItem(TDecompView* decompView, TView* view, SInt16 level);
    // The line codes of every row and the text extent, from the last row up.
    void ParseLineLinks();

private:
    std::vector<std::unique_ptr<CViewInfoItem>> fItems;
    SInt16 fTextExtent = 0;
};

class TDecompView : public TTextGridView {
public:
    TDecompView() = default;
    ~TDecompView() override;

    // The manager, the listing's print handler (the view prints for its window), the rows.
    void IDecompView(CVBCManager* manager);
    CVBCManager* GetManager() const { return fManager; }
    const CViewInfoList* GetInfoList() const { return fInfoList.get(); }

    // Builds every row again from the manager's tree; collapsed states go.
    void UpdateStructure(bool redraw);
    // The state icons drawn again.
    void UpdateAttributes(bool redraw);
    // The rows of the manager's selected views become the selection.
    void UpdateDecompView();
    // "name (ID)" as the listing's title.
    void SetTitleString();
    const CStr255_AC& GetTitleString() const { return fTitle; }

    // The row of the view (from 1); 0 for none.
    SInt32 RowFromView(const TView* view) const;
    // Adds the rows of the views to the selection in one change; the views join the manager's
    // selection in the order given, as selecting their rows one after the other would have it.
    void SelectRowsOfViews(const std::vector<TView*>& views);
    // The row's text area in QuickDraw coordinates.
    Rect GetSelectRect(const CLongPoint_AC& cell) const;
    // The same in view coordinates, which reach below QuickDraw's range in a long list.
    CLongRect_AC GetSelectArea(const CLongPoint_AC& cell) const;
    // What the focused port's clip leaves to draw, in view coordinates.
    CLongRect_AC GetShownArea() const;
    // The class and state icons' rectangles of a row, view coordinates, from its cell rectangle.
    CLongRect_AC ClassIconRect(SInt32 row, const CLongRect_AC& cellRect) const;
    static CLongRect_AC StateIconRect(const CLongRect_AC& classIconRect) {
        return CLongRect_AC(classIconRect.left + 20, classIconRect.top, classIconRect.right + 20, classIconRect.bottom);
    }

    void ToggleArrow(SInt32 row);
    void ShowRows(SInt32 row, bool show);
    // The upper half of the state icon toggles shown, the lower half enabled; not undoable.
    void ToggleSE(const CLongPoint_AC& point, const CLongRect_AC& iconRect, TView* view);

    bool DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC hysteresis) override;
    bool CanSelectCell(const CLongPoint_AC& cell) const override;
    void HighlightCells(const TGridViewDesignator& cells, HLState fromState, HLState toState) override;
    void Draw(const CLongRect_AC& area) override;
    void DrawCell(const CLongPoint_AC& cell, const CLongRect_AC& cellRect) override;
    void SetSelection(const TGridViewDesignator& cells, bool extend, bool highlight, bool select) override;
    CStr255_AC GetText(const CLongPoint_AC& cell) const override { return TTextGridView::GetText(cell); }

    // Vertical breaks of the listing fall between whole rows.
    SInt32 DoBreakFollowing(bool vertical, SInt32 previousBreak, SInt32 pageHeight) const;

private:
    bool WindowIsActive() const;
    void DrawIcons(const CViewInfoItem& item, SInt32 row, const CLongRect_AC& cellRect);
    void DrawLines(const CViewInfoItem& item, const CLongRect_AC& cellRect);
    void DrawText(CViewInfoItem& item, const CLongRect_AC& cellRect);
    void DrawArrow(CViewInfoItem& item, const CLongRect_AC& cellRect);
    // The root's shown and enabled flags (the proto view's stored window flags) or the view's.
    bool RowShown(const CViewInfoItem& item) const;
    bool RowEnabled(const CViewInfoItem& item) const;

    SInt32 fCellHeight = 0;
    SInt32 fCellWidth = 0;
    std::unique_ptr<CViewInfoList> fInfoList;
    // The first row of each view, made with the rows: a drag or a selection of thousands of rows
    // asks for the row of each of its views.
    std::unordered_map<const TView*, SInt32> fRowOfView;
    CVBCManager* fManager = nullptr;  // not owned
    CStr255_AC fTitle;
    bool fDrawing = false;  // the grid draws its selection: the manager's is not changed by it
    // The rows take the manager's selection: the ones turned off are not taken out of it, which
    // would lose views a command selected again (Select All, an undo) while the window is active.
    bool fFollowingManager = false;
};

// The icon of a framework class name (an index of gIconArray), or a view helper's icon
// resource ID with *isResource set; kUnknownClassIcon and "UNKNOWN" for any other name.
SInt16 MatchClassName(const CStr255_AC& className, CStr255_AC& outName, bool* isResource);
// The row's text; *right enters as the text's left edge and leaves as its right edge.
void BuildViewInfoString(CStr255_AC& text, const TDecompView* decompView, const CViewInfoItem* item,
                         CVBCManager* manager, SInt16* right);
// The identifier as the rows show it: blanks as lozenges (0xD7), the blank identifier "noID".
void IDTypeToName(CStr255_AC& out, IdentifierType id);
// Whether the view is a scroll bar of a scroller (such rows cannot be selected).
bool IsScrollBarOfScroller(const TView* view);
