// Views of rows and columns of cells, of text cells, and lists.
#pragma once

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include "framework/foundation/PascalString_AC.h"
#include "framework/foundation/TextStyle_AC.h"
#include "framework/views/Designators.h"
#include "framework/views/View.h"
#include "framework/toolbox/MacTypes.h"

// A grid holds at most this many rows and this many columns.
inline constexpr SInt32 kMaxGridCells = 0x7FFF;

// What a point of a grid lies on (IdentifyPoint).
using GridViewPart = SInt16;
inline constexpr GridViewPart badChoice = 0;  // no cell: outside the grid's rows or columns
inline constexpr GridViewPart inCell = 1;

// How a cell is highlighted. A selected cell is on while its view is active and dim while not;
// dim shows as an outline, so the selection stays visible in a window behind others.
using HLState = SInt16;
inline constexpr HLState hlOff = 0;
inline constexpr HLState hlDim = 2;
inline constexpr HLState hlOn = 4;

// Cells are points: v is the row and h the column, both from 1.
class TGridView : public TView {
public:
    TGridView() = default;
    TGridView(const CLongPoint_AC& location, const CLongPoint_AC& size, SizeDeterminer hDeterminer,
              SizeDeterminer vDeterminer, SInt32 numOfRows, SInt32 numOfCols, SInt32 rowHeight, SInt32 colWidth,
              bool adornRows, bool adornCols, SInt32 rowInset, SInt32 colInset, bool singleSelection);
    static constexpr OSType kSignature = 'grid';
    OSType GetStandardSignature() const override { return kSignature; }

    // Reading raises an odd inset to the next even value and inserts the stored rows and
    // columns before those the grid already has.
    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;

    // Rows and columns count from 1; a row or column outside the grid has size 0.
    SInt16 GetNumberOfRows() const { return SInt16(fRowHeights.size()); }
    SInt16 GetNumberOfCols() const { return SInt16(fColWidths.size()); }
    SInt16 GetRowHeight(SInt32 row) const;
    SInt16 GetColWidth(SInt32 col) const;
    // Sets the size of `count` rows (columns) from the first given, as far as the grid reaches.
    void SetRowHeight(SInt32 firstRow, SInt32 count, SInt32 height);
    void SetColWidth(SInt32 firstCol, SInt32 count, SInt32 width);
    // Inserting `count` rows (columns) of one size before a row (column); a position past the
    // last appends. A grid that would exceed kMaxGridCells is refused (paramErr) and stays as
    // it was. Selected cells move with their rows and columns.
    void InsRowFirst(SInt32 count, SInt32 height) { InsRowBefore(1, count, height); }
    void InsColFirst(SInt32 count, SInt32 width) { InsColBefore(1, count, width); }
    void InsRowLast(SInt32 count, SInt32 height) { InsRowBefore(GetNumberOfRows() + 1, count, height); }
    void InsColLast(SInt32 count, SInt32 width) { InsColBefore(GetNumberOfCols() + 1, count, width); }
    virtual void InsRowBefore(SInt32 row, SInt32 count, SInt32 height);
    virtual void InsColBefore(SInt32 col, SInt32 count, SInt32 width);
    // Deleting takes what of the range lies in the grid, and the selection of those cells.
    virtual void DelRowAt(SInt32 row, SInt32 count);
    virtual void DelColAt(SInt32 col, SInt32 count);
    void DelRowFirst(SInt32 count) { DelRowAt(1, count); }
    void DelColFirst(SInt32 count) { DelColAt(1, count); }
    void DelRowLast(SInt32 count) { DelRowAt(GetNumberOfRows() - count + 1, count); }
    void DelColLast(SInt32 count) { DelColAt(GetNumberOfCols() - count + 1, count); }

    // The space left between the cells' frames and their contents.
    SInt16 GetRowInset() const { return fRowInset; }
    SInt16 GetColInset() const { return fColInset; }
    void SetInsets(SInt16 rowInset, SInt16 colInset) {
        fRowInset = rowInset;
        fColInset = colInset;
    }
    // Adorned rows (columns) have a gray line under each row (right of each column).
    bool GetAdornRows() const { return fAdornRows; }
    bool GetAdornCols() const { return fAdornCols; }
    void SetAdornment(bool rows, bool cols) {
        fAdornRows = rows;
        fAdornCols = cols;
    }
    bool IsSingleSelection() const { return fSingleSelection; }
    void SetSingleSelection(bool single) { fSingleSelection = single; }

    // Run time: geometry ----------------------------------------------------------------------
    bool IsValidCell(const CLongPoint_AC& cell) const {
        return cell.v >= 1 && cell.v <= GetNumberOfRows() && cell.h >= 1 && cell.h <= GetNumberOfCols();
    }
    // Where a row starts (its top) and a column (its left), in view coordinates; past the last
    // row or column, the grid's bottom or right.
    SInt32 GetRowTop(SInt32 row) const;
    SInt32 GetColLeft(SInt32 col) const;
    // The heights of all rows and the widths of all columns.
    CLongPoint_AC GetGridExtent() const {
        return {GetColLeft(GetNumberOfCols() + 1), GetRowTop(GetNumberOfRows() + 1)};
    }
    // The cell's rectangle in view coordinates; empty for a cell outside the grid.
    CLongRect_AC GetCellRect(const CLongPoint_AC& cell) const;
    // The cell under a point (view coordinates): inCell with the cell, or badChoice with (0, 0).
    GridViewPart IdentifyPoint(const CLongPoint_AC& point, CLongPoint_AC& cell) const;
    // Fits a variable height (width) to the rows (columns).
    void AdjustFrame() override;

    // Run time: drawing ----------------------------------------------------------------------
    // Erases and draws each cell that meets the area, adorns the rows and columns, then has the
    // selected cells among them highlighted.
    void Draw(const CLongRect_AC& area) override;
    // A cell's contents in its rectangle; the base grid draws nothing.
    virtual void DrawCell(const CLongPoint_AC& cell, const CLongRect_AC& cellRect);
    // Draws the change of the cells' highlighting now (the view focused): between off and on
    // the cells are inverted in the highlight colour, dim frames them.
    virtual void HighlightCells(const TGridViewDesignator& cells, HLState fromState, HLState toState);
    // How selected cells show now: on while the view is active, dim while not.
    HLState GetSelectedHighlight() const { return IsActive() ? hlOn : hlDim; }
    void InvalidateCell(const CLongPoint_AC& cell) { InvalidateRect(GetCellRect(cell)); }

    // Run time: selection --------------------------------------------------------------------
    // Cells outside the grid never; the base grid allows every other cell.
    virtual bool CanSelectCell(const CLongPoint_AC& cell) const;
    // Selects (or deselects) the cell, when it may be selected, through SetSelection.
    virtual void SelectCell(const CLongPoint_AC& cell, bool extend, bool highlight, bool select);
    // Selects (select) or deselects the cells; without extend every other cell is deselected
    // first. Cells that may not be selected are left out; a single-selection grid keeps only the
    // last cell. With highlight the change is drawn now; without it, it is drawn by the next
    // update of the changed cells.
    virtual void SetSelection(const TGridViewDesignator& cells, bool extend, bool highlight, bool select);
    void SetEmptySelection(bool highlight);
    bool IsCellSelected(const CLongPoint_AC& cell) const {
        return std::binary_search(fSelection.begin(), fSelection.end(), Key(cell));
    }
    bool IsSelectionEmpty() const { return fSelection.empty(); }
    SInt32 CountSelectedCells() const { return SInt32(fSelection.size()); }
    // (0, 0) when no cell is selected.
    CLongPoint_AC FirstSelectedCell() const;
    CLongPoint_AC LastSelectedCell() const;
    // The selected cells row by row, each row from left to right.
    void ForEachSelectedCell(const std::function<void(const CLongPoint_AC&)>& action) const;
    std::vector<CLongPoint_AC> GetSelectedCells() const;
    // Scrolls the enclosing scroller so that the first selected cell, and as much of the rest
    // of the selection as fits, can be seen.
    void ScrollSelectionIntoView(bool redraw);
    // Reveals a rectangle of the grid in its enclosing scroller.
    void RevealRect(const CLongRect_AC& rect, bool redraw);

    // Run time: mouse ------------------------------------------------------------------------
    // A click on a cell that may be selected posts a TCellSelectCommand with the states of
    // Shift (extend) and Command (toggle); the application runs its tracking.
    bool DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC hysteresis) override;

protected:
    // Row-major order of cells as set keys.
    static SInt64 Key(const CLongPoint_AC& cell) { return (SInt64(cell.v) << 32) | UInt32(cell.h); }
    static CLongPoint_AC CellOfKey(SInt64 key) { return {SInt32(UInt32(key)), SInt32(key >> 32)}; }
    // Replaces the selection with `wanted`, drawing or invalidating the difference.
    void ChangeSelection(std::vector<SInt64> wanted, bool highlight);
    // Draws or invalidates cells the selection has just gained and lost (keys ascending).
    void ShowSelectionChange(const std::vector<SInt64>& addedKeys, const std::vector<SInt64>& removedKeys,
                             bool highlight);
    void InvalidateSizes() { fRowTops.clear(), fColLefts.clear(); }

    std::vector<SInt16> fRowHeights;  // row r at r - 1
    std::vector<SInt16> fColWidths;   // column c at c - 1
    SInt16 fRowInset = 0;
    SInt16 fColInset = 0;
    bool fAdornRows = false;
    bool fAdornCols = false;
    bool fSingleSelection = false;
    std::vector<SInt64> fSelection;  // run time: the selected cells by Key, ascending, each once

private:
    // The rows and columns an update meets, first to last.
    struct CellSpan {
        SInt32 firstRow, lastRow, firstCol, lastCol;
    };
    // The steps of Draw, in order.
    void EraseBeyondCells(const CLongRect_AC& area);
    void DrawCells(const CellSpan& cells);
    void DrawCellLines(const CellSpan& cells);
    void HighlightSelectedCells(const CellSpan& cells);

    static void Offsets(const std::vector<SInt16>& sizes, std::vector<SInt32>& offsets);
    mutable std::vector<SInt32> fRowTops;   // made when needed: row r's top at r - 1, the bottom last
    mutable std::vector<SInt32> fColLefts;  // the same for columns
};

class TTextGridView : public TGridView {
public:
    TTextGridView() = default;
    TTextGridView(const CLongPoint_AC& location, const CLongPoint_AC& size, SizeDeterminer hDeterminer,
                  SizeDeterminer vDeterminer, SInt32 numOfRows, SInt32 numOfCols, SInt32 rowHeight, SInt32 colWidth,
                  bool adornRows, bool adornCols, SInt32 rowInset, SInt32 colInset, bool singleSelection,
                  const CTextStyle_AC& textStyle);
    static constexpr OSType kSignature = 'txtg';
    OSType GetStandardSignature() const override { return kSignature; }

    // Reading applies the text style and fits rows of height 0 (and one column of width 0) to
    // the text and the view.
    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;

    // The 'TxSt' ID the style was chosen by; -1 keeps the style the view has.
    SInt16 GetTextStyleID() const { return fTextStyleID; }
    const CTextStyle_AC& GetTextStyle() const { return fTextStyle; }
    // Sets the style and the ID it is written with, and measures the new line height.
    void SetTextStyle(SInt16 styleID, const CTextStyle_AC& style);
    bool GetPreferOutline() const { return fPreferOutline; }
    void SetPreferOutline(bool preferOutline) { fPreferOutline = preferOutline; }
    // The height of one line of the style (ascent, descent and leading), 0 until measured.
    SInt16 GetLineHeight() const { return fLineHeight; }
    void CalcLineHeight();

    // How the text lies in each cell: 0 or -2 left, 1 centred, -1 right. Not streamed.
    SInt16 GetJustification() const { return fJustification; }
    void SetJustification(SInt16 justification) { fJustification = justification; }
    // Sets the current port's text font, face, size and colour to the grid's style.
    void SetPen() const;
    // The text of a cell; the base text grid has none.
    virtual CStr255_AC GetText(const CLongPoint_AC& cell) const;
    // Draws GetText inside the cell, inset by half the row and column insets, clipped to the cell.
    void DrawCell(const CLongPoint_AC& cell, const CLongRect_AC& cellRect) override;

protected:
    SInt16 fTextStyleID = kSystemStyleID;
    CTextStyle_AC fTextStyle = CTextStyle_AC::kSystemStyle;
    bool fPreferOutline = false;
    SInt16 fLineHeight = 0;
    SInt16 fJustification = 0;
};

// A one-column text grid of items: item n is row n. Keys move its selection.
class TTextListView : public TTextGridView {
public:
    TTextListView() = default;
    TTextListView(const CLongPoint_AC& location, const CLongPoint_AC& size, SizeDeterminer hDeterminer,
                  SizeDeterminer vDeterminer, SInt32 numOfItems, SInt32 rowHeight, SInt32 colWidth, bool adornRows,
                  bool adornCols, SInt32 rowInset, SInt32 colInset, bool singleSelection,
                  const CTextStyle_AC& textStyle);
    static constexpr OSType kSignature = 'lstg';
    OSType GetStandardSignature() const override { return kSignature; }

    // The texts the list holds; an item without one (rows set directly) is empty.
    virtual CStr255_AC GetItemText(SInt32 item) const;
    CStr255_AC GetText(const CLongPoint_AC& cell) const override { return GetItemText(cell.v); }
    SInt32 CountItems() const { return GetNumberOfRows(); }
    // Each inserted text is one row of the line height plus the row inset; a list without a
    // column gets one as wide as the view. The view's variable height follows.
    void InsItemBefore(SInt32 item, const CStr255_AC& text);
    void InsItemLast(const CStr255_AC& text) { InsItemBefore(CountItems() + 1, text); }
    void InsItemFirst(const CStr255_AC& text) { InsItemBefore(1, text); }
    void DelItemAt(SInt32 item, SInt32 count);
    void SetItemText(SInt32 item, const CStr255_AC& text, bool redraw);

    // Selects the item's row (column 1). Clicks and keys that change the selection end here
    // too, so a list can follow what the user chose.
    virtual void SelectItem(SInt32 item, bool extend, bool highlight, bool select);
    SInt32 FirstSelectedItem() const { return FirstSelectedCell().v; }
    SInt32 LastSelectedItem() const { return LastSelectedCell().v; }

    // Up and down arrows select the item above the first or below the last selected one (Shift
    // extends), Home and End the first and the last, Page Up and Page Down the item a view's
    // height away; the selection is scrolled into view and mSelectionChanged sent. Other keys
    // go on.
    void DoKeyEvent(TToolboxEvent* event) override;

    void InsRowBefore(SInt32 row, SInt32 count, SInt32 height) override;
    void DelRowAt(SInt32 row, SInt32 count) override;

private:
    std::vector<CStr255_AC> fItems;  // item n at n - 1, in step with the rows
};
