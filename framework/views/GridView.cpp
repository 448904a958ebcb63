/*
 * Holds a grid's row heights and column widths as 1-based SInt16 vectors, with lazily built
 * running sums of them that serve cell rectangles, hit-testing and drawing. The selection is a
 * sorted vector of cell keys; inserting or deleting rows and columns shifts or drops keys so they
 * keep naming the same cells. Draw erases past the cells, draws the cells that meet the clip, adds
 * lines and inverts the selected ones, while SetSelection and ChangeSelection work out which keys
 * were added and removed and either invert them at once or invalidate them. Text grids draw one
 * string per cell, and text lists keep one string per row in step with the rows.
 */
#include "framework/views/GridView.h"

#include <algorithm>
#include <iterator>

#include "framework/application/Application.h"
#include "framework/events/ToolboxEvent.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/views/GridSelectCommand.h"
#include "framework/views/Scroller.h"
#include "framework/views/TextStyleMetrics.h"

namespace {

// Sizes are 1-based; an index outside 1..size reads as 0, so GetRowHeight and GetColWidth of a
// missing row or column are 0.
SInt16 SizeAt(const std::vector<SInt16>& sizes, SInt32 index) {
    return index >= 1 && size_t(index) <= sizes.size() ? sizes[size_t(index) - 1] : 0;
}

// Saturates into the SInt16 range the vectors hold: -5 becomes 0 and 40000 becomes 32767.
SInt16 ToSize(SInt32 size) { return SInt16(std::clamp<SInt32>(size, 0, INT16_MAX)); }

void SetSizes(std::vector<SInt16>& sizes, SInt32 first, SInt32 count, SInt32 size) {
    // The end is clipped to size + 1 in 64 bits, so first + count cannot overflow; with 10 rows,
    // first 8 and count 5 set rows 8 to 10, and a first below 1 starts at row 1.
    SInt64 end = std::min<SInt64>(SInt64(first) + count, SInt64(sizes.size()) + 1);
    for (SInt64 i = std::max<SInt32>(first, 1); i < end; ++i) sizes[size_t(i) - 1] = ToSize(size);
}

// Where `count` rows (columns) go in by a position: past the end appends, before 1 prepends.
size_t InsertionIndex(const std::vector<SInt16>& sizes, SInt32 before) {
    // With 10 rows, before 3 gives index 2, before 0 gives 0 and before 20 gives 10, the end.
    return size_t(std::clamp<SInt64>(SInt64(before) - 1, 0, SInt64(sizes.size())));
}

void CheckRoom(const std::vector<SInt16>& sizes, SInt32 count) {
    // Summed in 64 bits so a huge count cannot wrap below the limit.
    if (SInt64(sizes.size()) + count > kMaxGridCells)
        ThrowException_AC(paramErr, "a grid holds at most 32767 rows and 32767 columns");
}

// The part [first, first + count) of 1..size, as a 0-based half-open range; empty when none.
std::pair<SInt32, SInt32> DeletionRange(size_t size, SInt32 first, SInt32 count) {
    // A negative count counts as 0. With 10 rows, first 8 and count 5 give {7, 10}; first 0 and
    // count 2 give {0, 1}, which is row 1 alone.
    SInt64 from = std::max<SInt64>(first, 1),
           to = std::min<SInt64>(SInt64(first) + std::max(count, 0), SInt64(size) + 1);
    if (to <= from) return {0, 0};
    return {SInt32(from - 1), SInt32(to - 1)};
}

// The index of the row (column) whose span holds `position`, from offsets that end with the
// total; 0 before the first and size + 1 after the last.
SInt32 IndexAt(const std::vector<SInt32>& offsets, SInt32 position) {
    if (position < 0) return 0;
    // upper_bound finds the first offset past the position, and its index is the 1-based row: with
    // offsets {0, 20, 40, 60}, 0 gives 1, 25 gives 2 and 60 gives 4, past the last row.
    return SInt32(std::upper_bound(offsets.begin(), offsets.end(), position) - offsets.begin());
}

Rect QDRect(const TView& view, const CLongRect_AC& r) { return view.ViewToQDRect(r); }

// Collects rectangles to invalidate, joining each to the one before when the two make a
// rectangle, so a run of cells in a column or row is one invalidation.
class CDamage {
public:
    explicit CDamage(TView& view) : fView(view) {}
    // Whatever rectangle is still held is invalidated when the collector goes out of scope.
    ~CDamage() { Flush(); }
    void Add(const CLongRect_AC& r) {
        if (r.IsEmpty()) return;
        if (!fRect.IsEmpty()) {
            // The same columns, with r starting where the held rectangle ends: one taller
            // rectangle.
            if (r.left == fRect.left && r.right == fRect.right && r.top == fRect.bottom) {
                fRect.bottom = r.bottom;
                return;
            }
            // The same rows, with r starting at the held rectangle's right: one wider rectangle.
            if (r.top == fRect.top && r.bottom == fRect.bottom && r.left == fRect.right) {
                fRect.right = r.right;
                return;
            }
        }
        // Anything else invalidates what is held and starts over with r.
        Flush();
        fRect = r;
    }

private:
    void Flush() {
        if (!fRect.IsEmpty()) fView.InvalidateRect(fRect);
        fRect = {};
    }
    TView& fView;
    CLongRect_AC fRect;
};

}  // namespace

// ---- Rows and columns ------------------------------------------------------------------------

TGridView::TGridView(const CLongPoint_AC& location, const CLongPoint_AC& size, SizeDeterminer hDeterminer,
                     SizeDeterminer vDeterminer, SInt32 numOfRows, SInt32 numOfCols, SInt32 rowHeight, SInt32 colWidth,
                     bool adornRows, bool adornCols, SInt32 rowInset, SInt32 colInset, bool singleSelection)
    : TView(location, size, hDeterminer, vDeterminer), fRowInset(ToSize(rowInset)), fColInset(ToSize(colInset)),
      fAdornRows(adornRows), fAdornCols(adornCols), fSingleSelection(singleSelection) {
    // A count of zero or less leaves that dimension empty.
    if (numOfCols > 0) InsColFirst(numOfCols, colWidth);
    if (numOfRows > 0) InsRowFirst(numOfRows, rowHeight);
}

SInt16 TGridView::GetRowHeight(SInt32 row) const { return SizeAt(fRowHeights, row); }
SInt16 TGridView::GetColWidth(SInt32 col) const { return SizeAt(fColWidths, col); }

void TGridView::SetRowHeight(SInt32 firstRow, SInt32 count, SInt32 height) {
    SetSizes(fRowHeights, firstRow, count, height);
    InvalidateSizes();
}

void TGridView::SetColWidth(SInt32 firstCol, SInt32 count, SInt32 width) {
    SetSizes(fColWidths, firstCol, count, width);
    InvalidateSizes();
}

void TGridView::InsRowBefore(SInt32 row, SInt32 count, SInt32 height) {
    if (count <= 0) return;
    CheckRoom(fRowHeights, count);
    size_t at = InsertionIndex(fRowHeights, row);
    // CheckRoom may throw before anything changes; InsertionIndex clamps, so a row beyond the end
    // appends.
    fRowHeights.insert(fRowHeights.begin() + ptrdiff_t(at), size_t(count), ToSize(height));
    InvalidateSizes();
    std::vector<SInt64> moved;
    moved.reserve(fSelection.size());
    for (SInt64 key : fSelection) {
        CLongPoint_AC cell = CellOfKey(key);
        // Keys are 1-based and at is 0-based, so cells at or below the first inserted row move
        // down: inserting 2 before row 3 (at 2) turns row 3 into 5 and leaves row 2. Every moved
        // key shifts by the same count, so the vector stays sorted.
        if (cell.v > SInt32(at)) cell.v += count;
        moved.push_back(Key(cell));
    }
    fSelection.swap(moved);
}

void TGridView::InsColBefore(SInt32 col, SInt32 count, SInt32 width) {
    if (count <= 0) return;
    CheckRoom(fColWidths, count);
    size_t at = InsertionIndex(fColWidths, col);
    fColWidths.insert(fColWidths.begin() + ptrdiff_t(at), size_t(count), ToSize(width));
    InvalidateSizes();
    std::vector<SInt64> moved;
    moved.reserve(fSelection.size());
    for (SInt64 key : fSelection) {
        CLongPoint_AC cell = CellOfKey(key);
        // As for rows: columns from the inserted one move right, and the order of keys within each
        // row is kept.
        if (cell.h > SInt32(at)) cell.h += count;
        moved.push_back(Key(cell));
    }
    fSelection.swap(moved);
}

void TGridView::DelRowAt(SInt32 row, SInt32 count) {
    auto [from, to] = DeletionRange(fRowHeights.size(), row, count);
    if (from == to) return;
    fRowHeights.erase(fRowHeights.begin() + from, fRowHeights.begin() + to);
    InvalidateSizes();
    std::vector<SInt64> kept;
    kept.reserve(fSelection.size());
    for (SInt64 key : fSelection) {
        CLongPoint_AC cell = CellOfKey(key);
        // from and to are 0-based and half-open, so the deleted 1-based rows are from + 1 to to:
        // DelRowAt(3, 2) gives {2, 4}, drops rows 3 and 4 and makes row 5 into row 3.
        if (cell.v > from && cell.v <= to) continue;
        if (cell.v > to) cell.v -= to - from;
        kept.push_back(Key(cell));
    }
    fSelection.swap(kept);
}

void TGridView::DelColAt(SInt32 col, SInt32 count) {
    auto [from, to] = DeletionRange(fColWidths.size(), col, count);
    if (from == to) return;
    fColWidths.erase(fColWidths.begin() + from, fColWidths.begin() + to);
    InvalidateSizes();
    std::vector<SInt64> kept;
    kept.reserve(fSelection.size());
    for (SInt64 key : fSelection) {
        CLongPoint_AC cell = CellOfKey(key);
        // The same for columns: selected cells in deleted columns are dropped, and those to the
        // right slide left.
        if (cell.h > from && cell.h <= to) continue;
        if (cell.h > to) cell.h -= to - from;
        kept.push_back(Key(cell));
    }
    fSelection.swap(kept);
}

// ---- Geometry --------------------------------------------------------------------------------

void TGridView::Offsets(const std::vector<SInt16>& sizes, std::vector<SInt32>& offsets) {
    // The cached sums are rebuilt only when their length is not sizes + 1, so a change that keeps
    // the length is seen only once they are cleared; each entry is the sum of all sizes before it,
    // and the last is the total.
    if (offsets.size() == sizes.size() + 1) return;
    offsets.assign(sizes.size() + 1, 0);
    for (size_t i = 0; i < sizes.size(); ++i) offsets[i + 1] = offsets[i] + std::max<SInt16>(sizes[i], 0);
}

SInt32 TGridView::GetRowTop(SInt32 row) const {
    Offsets(fRowHeights, fRowTops);
    // Clamping lets row size + 1 read the total height, which is how GetRowTop(row + 1) gives the
    // last row's bottom; row 0 or less reads the first top.
    return fRowTops[size_t(std::clamp<SInt32>(row, 1, SInt32(fRowTops.size())) - 1)];
}

SInt32 TGridView::GetColLeft(SInt32 col) const {
    Offsets(fColWidths, fColLefts);
    return fColLefts[size_t(std::clamp<SInt32>(col, 1, SInt32(fColLefts.size())) - 1)];
}

CLongRect_AC TGridView::GetCellRect(const CLongPoint_AC& cell) const {
    if (!IsValidCell(cell)) return {};
    return CLongRect_AC(GetColLeft(cell.h), GetRowTop(cell.v), GetColLeft(cell.h + 1), GetRowTop(cell.v + 1));
}

GridViewPart TGridView::IdentifyPoint(const CLongPoint_AC& point, CLongPoint_AC& cell) const {
    Offsets(fRowHeights, fRowTops);
    Offsets(fColWidths, fColLefts);
    // h indexes the columns and v the rows; a point beyond the grid gives 0 or size + 1, which
    // IsValidCell rejects.
    CLongPoint_AC found(IndexAt(fColLefts, point.h), IndexAt(fRowTops, point.v));
    if (!IsValidCell(found)) {
        cell = {};
        return badChoice;
    }
    cell = found;
    return inCell;
}

void TGridView::AdjustFrame() {
    TView::AdjustFrame();
    CLongPoint_AC size = fSize, extent = GetGridExtent();
    // Only the low four bits name how the size is determined; a variable size takes the grid's
    // extent in that direction.
    if ((fHorizontalDeterminer & 0x0F) == sizeVariable) size.h = extent.h;
    if ((fVerticalDeterminer & 0x0F) == sizeVariable) size.v = extent.v;
    if (size == fSize) return;
    // Resize runs only when a size changed, and the scroller's limits then follow the new size.
    Resize(size, true);
    if (TScroller* scroller = GetScroller(true)) scroller->AdjustScrollLimits(true);
}

// ---- Drawing ---------------------------------------------------------------------------------

void TGridView::Draw(const CLongRect_AC& area) {
    Offsets(fRowHeights, fRowTops);
    Offsets(fColWidths, fColLefts);
    // Bottom and right are exclusive, so the last row is found at bottom - 1: with row tops {0,
    // 20, 40, 60}, an area from 25 to 60 draws rows 2 and 3.
    const CellSpan cells{std::max(IndexAt(fRowTops, area.top), 1),
                         std::min<SInt32>(IndexAt(fRowTops, area.bottom - 1), GetNumberOfRows()),
                         std::max(IndexAt(fColLefts, area.left), 1),
                         std::min<SInt32>(IndexAt(fColLefts, area.right - 1), GetNumberOfCols())};
    EraseBeyondCells(area);
    DrawCells(cells);
    // Lines are drawn only when the area holds at least one cell.
    if ((fAdornRows || fAdornCols) && cells.firstRow <= cells.lastRow && cells.firstCol <= cells.lastCol)
        DrawCellLines(cells);
    // The selection is the screen's: a printed page shows the cells alone.
    if (!GetQDPort()->GetVectorContext()) HighlightSelectedCells(cells);
}

// What lies beyond the last row and column belongs to no cell.
void TGridView::EraseBeyondCells(const CLongRect_AC& area) {
    const CLongPoint_AC extent = GetGridExtent();
    // Two strips: right of the cells over the whole area height, then below the cells only as wide
    // as they reach, so the corner is erased once.
    Rect rest = QDRect(*this, CLongRect_AC(std::max(area.left, extent.h), area.top, area.right, area.bottom));
    EraseRect(&rest);
    rest = QDRect(*this,
                  CLongRect_AC(area.left, std::max(area.top, extent.v), std::min(area.right, extent.h), area.bottom));
    EraseRect(&rest);
}

void TGridView::DrawCells(const CellSpan& cells) {
    // The update may be a region of scattered pieces: cells outside it are not drawn at all.
    OwnedRgn clip = NewOwnedRgn();
    GetClip(clip.get());
    for (SInt32 row = cells.firstRow; row <= cells.lastRow; ++row) {
        // Rows of no height are skipped, and a whole row is tested against the clip before its
        // cells are.
        if (GetRowHeight(row) <= 0) continue;
        Rect rowRect = QDRect(*this, CLongRect_AC(GetColLeft(cells.firstCol), GetRowTop(row),
                                                  GetColLeft(cells.lastCol + 1), GetRowTop(row + 1)));
        if (!RectInRgn(&rowRect, clip.get())) continue;
        for (SInt32 col = cells.firstCol; col <= cells.lastCol; ++col) {
            if (GetColWidth(col) <= 0) continue;
            CLongPoint_AC cell(col, row);
            CLongRect_AC cellRect = GetCellRect(cell);
            Rect r = QDRect(*this, cellRect);
            if (!RectInRgn(&r, clip.get())) continue;
            EraseRect(&r);
            // The pen is saved and restored around DrawCell so one cell's pen changes do not carry
            // into the next.
            PenState pen;
            GetPenState(&pen);
            DrawCell(cell, cellRect);
            SetPenState(&pen);
        }
    }
}

// Gray lines along the bottom of each row and the right of each column.
void TGridView::DrawCellLines(const CellSpan& cells) {
    PenState pen;
    GetPenState(&pen);
    PenNormal();
    Pattern gray = kGrayPattern;
    PenPat(&gray);
    const SInt32 left = GetColLeft(cells.firstCol), right = GetColLeft(cells.lastCol + 1);
    const SInt32 top = GetRowTop(cells.firstRow), bottom = GetRowTop(cells.lastRow + 1);
    auto line = [&](const CLongPoint_AC& fromView, const CLongPoint_AC& toView) {
        Point from = ViewToQDPt(fromView), to = ViewToQDPt(toView);
        MoveTo(from.h, from.v);
        LineTo(to.h, to.v);
    };
    if (fAdornRows)
        for (SInt32 row = cells.firstRow; row <= cells.lastRow; ++row)
            line({left, GetRowTop(row + 1) - 1}, {right - 1, GetRowTop(row + 1) - 1});
    if (fAdornCols)
        for (SInt32 col = cells.firstCol; col <= cells.lastCol; ++col)
            line({GetColLeft(col + 1) - 1, top}, {GetColLeft(col + 1) - 1, bottom - 1});
    SetPenState(&pen);
}

void TGridView::HighlightSelectedCells(const CellSpan& cells) {
    TGridViewDesignator selected;
    // Keys sort by row, so the search starts at column 0 of the first drawn row, before any of its
    // cells, and the loop stops at the first row past the last drawn one.
    for (auto it = std::lower_bound(fSelection.begin(), fSelection.end(), Key({0, cells.firstRow}));
         it != fSelection.end(); ++it) {
        CLongPoint_AC cell = CellOfKey(*it);
        if (cell.v > cells.lastRow) break;
        if (cell.h >= cells.firstCol && cell.h <= cells.lastCol) selected.AppendCell(cell);
    }
    // From hlOff, because the cells were just drawn plain.
    if (!selected.GetCellRects().empty()) HighlightCells(selected, hlOff, GetSelectedHighlight());
}

void TGridView::DrawCell(const CLongPoint_AC&, const CLongRect_AC&) {}

void TGridView::HighlightCells(const TGridViewDesignator& cells, HLState fromState, HLState toState) {
    // The same state, an empty designator or a view that cannot be focused draws nothing.
    if (fromState == toState || cells.GetCellRects().empty()) return;
    CSavePort save;
    if (!Focus()) return;
    PenNormal();
    // XOR makes each frame undo itself when it is drawn again.
    PenMode(patXor);
    // Cells the clip leaves out would draw nothing: a long selection costs only what shows.
    OwnedRgn clip = NewOwnedRgn();
    GetClip(clip.get());
    Rect shown;
    GetRegionBounds(clip.get(), &shown);
    // Rows go down the view: those that can meet the clip are found once, by two searches of the
    // row tops, however many ranges there are (whole rows selected one by one make a range each).
    Offsets(fRowHeights, fRowTops);
    // The clip's bounds are turned into view coordinates so they can be searched in the row tops.
    const SInt32 shownTop = QDToViewPt(Point{shown.top, shown.left}).v;
    const SInt32 shownBottom = QDToViewPt(Point{shown.bottom, shown.left}).v;
    // With row tops {0, 20, 40, 60}, a clip from 25 to 40 gives firstShown 2 (upper_bound of 25
    // finds 40) and endShown 3 (lower_bound of 40 finds index 2), so only row 2 is walked.
    const SInt32 firstShown =
        std::max<SInt32>(SInt32(std::upper_bound(fRowTops.begin(), fRowTops.end(), shownTop) - fRowTops.begin()), 1);
    const SInt32 endShown =
        SInt32(std::lower_bound(fRowTops.begin(), fRowTops.end(), shownBottom) - fRowTops.begin()) + 1;
    for (const CLongRect_AC& cellRange : cells.GetCellRects()) {
        // Each range is clipped to the grid's rows and columns and to the rows that can show.
        SInt32 bottom = std::min({cellRange.bottom, GetNumberOfRows() + 1, endShown});
        SInt32 right = std::min<SInt32>(cellRange.right, GetNumberOfCols() + 1);
        const SInt32 left = std::max(cellRange.left, 1);
        for (SInt32 row = std::max({cellRange.top, 1, firstShown}); row < bottom && left < right; ++row) {
            // Rows go down the view: those above the clip are passed over, the first below it ends the range.
            const Rect rowRect =
                QDRect(*this, CLongRect_AC(GetColLeft(left), GetRowTop(row), GetColLeft(right), GetRowTop(row + 1)));
            if (rowRect.top >= shown.bottom) break;
            if (rowRect.bottom <= shown.top) continue;
            for (SInt32 col = left; col < right; ++col) {
                CLongRect_AC cellRect = GetCellRect({col, row});
                if (cellRect.IsEmpty()) continue;
                Rect r = QDRect(*this, cellRect);
                Rect meets;
                if (!SectRect(&r, &shown, &meets)) continue;
                // Inversions and XOR frames undo themselves, so each change is the steps
                // from the old state to off and from off to the new one.
                auto invert = [&] {
                    // The hilite bit is cleared before every InvertRect so that each inversion
                    // draws in the highlight colour.
                    LMSetHiliteMode(UInt8(LMGetHiliteMode() & ~(0x80 >> pHiliteBit)));
                    InvertRect(&r);
                };
                auto frame = [&] { FrameRect(&r); };
                // For example, going from hlDim to hlOn frames the cell again to remove the dim
                // frame, then inverts it.
                if (fromState == hlOn) invert();
                if (fromState == hlDim) frame();
                if (toState == hlOn) invert();
                if (toState == hlDim) frame();
            }
        }
    }
}

// ---- Selection -------------------------------------------------------------------------------

bool TGridView::CanSelectCell(const CLongPoint_AC& cell) const { return IsValidCell(cell); }

void TGridView::SelectCell(const CLongPoint_AC& cell, bool extend, bool highlight, bool select) {
    // Only selecting checks CanSelectCell; deselecting goes through for any cell.
    if (select && !CanSelectCell(cell)) return;
    TGridViewDesignator cells;
    cells.AppendCell(cell);
    SetSelection(cells, extend, highlight, select);
}

void TGridView::SetSelection(const TGridViewDesignator& cells, bool extend, bool highlight, bool select) {
    // Cells added to the selection: only they are looked at, not the whole selection again, so
    // that cells selected one after the other cost each what it adds.
    const bool adding = extend && select && !fSingleSelection;
    std::vector<SInt64> wanted;
    // Only an extended deselection starts from the current selection; every other case builds the
    // selection from nothing, so a deselection without extend ends with nothing selected.
    if (extend && !(select && fSingleSelection) && !adding) wanted = fSelection;
    std::vector<SInt64> added;
    for (const CLongRect_AC& range : cells.GetCellRects()) {
        SInt32 top = std::max(range.top, 1), left = std::max(range.left, 1);
        SInt32 bottom = std::min<SInt32>(range.bottom, GetNumberOfRows() + 1);
        SInt32 right = std::min<SInt32>(range.right, GetNumberOfCols() + 1);
        // Ranges are clipped to existing cells, and those left empty are skipped.
        if (top >= bottom || left >= right) continue;
        if (!select) {
            std::erase_if(wanted, [&](SInt64 key) { return range.Contains(CellOfKey(key)); });
            continue;
        }
        for (SInt32 row = top; row < bottom; ++row)
            for (SInt32 col = left; col < right; ++col) {
                CLongPoint_AC cell(col, row);
                if (!CanSelectCell(cell)) continue;
                // A single-selection grid keeps only the last selectable cell it meets, so a range
                // of 3 cells selects its last one.
                if (fSingleSelection) wanted.clear(), added.clear();
                added.push_back(Key(cell));
            }
    }
    if (!added.empty()) {
        // One range comes in key order already; several may overlap.
        if (!std::is_sorted(added.begin(), added.end())) std::sort(added.begin(), added.end());
        added.erase(std::unique(added.begin(), added.end()), added.end());
        if (adding) {
            // Keys already selected are dropped by binary search in the sorted selection; if none
            // is new, the selection is left unchanged.
            std::erase_if(added,
                          [&](SInt64 key) { return std::binary_search(fSelection.begin(), fSelection.end(), key); });
            if (added.empty()) return;
            const size_t kept = fSelection.size();
            // When every new key sorts after the last selected one, appending keeps order;
            // otherwise the two sorted runs are merged, as when rows 1 and 5 are selected and row
            // 3 is added.
            const bool after = kept == 0 || added.front() > fSelection.back();
            fSelection.insert(fSelection.end(), added.begin(), added.end());
            if (!after) std::inplace_merge(fSelection.begin(), fSelection.begin() + ptrdiff_t(kept), fSelection.end());
            // Nothing was removed, so only the added cells are shown.
            ShowSelectionChange(added, {}, highlight);
            return;
        }
        std::vector<SInt64> both;
        both.reserve(wanted.size() + added.size());
        std::set_union(wanted.begin(), wanted.end(), added.begin(), added.end(), std::back_inserter(both));
        wanted.swap(both);
    }
    // Reached when adding found no selectable cell in the ranges.
    if (adding) return;  // nothing selectable added
    ChangeSelection(std::move(wanted), highlight);
}

void TGridView::SetEmptySelection(bool highlight) { ChangeSelection({}, highlight); }

void TGridView::ChangeSelection(std::vector<SInt64> wanted, bool highlight) {
    std::vector<SInt64> addedKeys, removedKeys;
    // Both vectors are sorted, so the two differences give the keys newly selected and those let
    // go.
    std::set_difference(wanted.begin(), wanted.end(), fSelection.begin(), fSelection.end(),
                        std::back_inserter(addedKeys));
    std::set_difference(fSelection.begin(), fSelection.end(), wanted.begin(), wanted.end(),
                        std::back_inserter(removedKeys));
    // An unchanged selection is neither highlighted nor invalidated.
    if (addedKeys.empty() && removedKeys.empty()) return;
    fSelection.swap(wanted);
    ShowSelectionChange(addedKeys, removedKeys, highlight);
}

void TGridView::ShowSelectionChange(const std::vector<SInt64>& addedKeys, const std::vector<SInt64>& removedKeys,
                                    bool highlight) {
    if (highlight && Focus()) {
        TGridViewDesignator added, removed;
        for (SInt64 key : addedKeys) added.AppendCell(CellOfKey(key));
        for (SInt64 key : removedKeys) removed.AppendCell(CellOfKey(key));
        HLState state = GetSelectedHighlight();
        // Removed cells are turned off before added ones are turned on.
        HighlightCells(removed, state, hlOff);
        HighlightCells(added, hlOff, state);
        return;
    }
    // In key order, as the rows run, so that neighbours join into one rectangle.
    std::vector<SInt64> changed;
    changed.reserve(addedKeys.size() + removedKeys.size());
    std::merge(addedKeys.begin(), addedKeys.end(), removedKeys.begin(), removedKeys.end(), std::back_inserter(changed));
    // Without drawing now, the changed cells are invalidated for the next update, in key order so
    // that neighbouring cells join in CDamage.
    CDamage damage(*this);
    for (SInt64 key : changed) damage.Add(GetCellRect(CellOfKey(key)));
}

CLongPoint_AC TGridView::FirstSelectedCell() const {
    return fSelection.empty() ? CLongPoint_AC() : CellOfKey(*fSelection.begin());
}

CLongPoint_AC TGridView::LastSelectedCell() const {
    return fSelection.empty() ? CLongPoint_AC() : CellOfKey(*fSelection.rbegin());
}

void TGridView::ForEachSelectedCell(const std::function<void(const CLongPoint_AC&)>& action) const {
    // A copy: the action may change the selection.
    std::vector<CLongPoint_AC> cells = GetSelectedCells();
    for (const auto& cell : cells) action(cell);
}

std::vector<CLongPoint_AC> TGridView::GetSelectedCells() const {
    std::vector<CLongPoint_AC> cells;
    cells.reserve(fSelection.size());
    for (SInt64 key : fSelection) cells.push_back(CellOfKey(key));
    return cells;
}

void TGridView::ScrollSelectionIntoView(bool redraw) {
    if (fSelection.empty()) return;
    CLongRect_AC first = GetCellRect(FirstSelectedCell()), last = GetCellRect(LastSelectedCell());
    // The first key lies on the top selected row and the last on the bottom one, so those two
    // cells bound the rectangle vertically; horizontally only those two cells are counted.
    CLongRect_AC both(std::min(first.left, last.left), first.top, std::max(first.right, last.right), last.bottom);
    RevealRect(both, redraw);
}

void TGridView::RevealRect(const CLongRect_AC& rect, bool redraw) {
    if (TScroller* scroller = GetScroller(false)) scroller->RevealViewRect(this, rect, redraw);
}

// ---- Mouse -----------------------------------------------------------------------------------

bool TGridView::DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC) {
    bool shift = event && event->IsShiftKeyPressed();
    bool command = event && event->IsCommandKeyPressed();
    CLongPoint_AC cell;
    if (IdentifyPoint(theMouse, cell) == badChoice || !CanSelectCell(cell)) {
        // A click beside the cells lets go of the selection, as a click on nothing selects nothing.
        if (shift || command || fSelection.empty()) return true;
        // The empty selection is shown at once, and the change is reported with the click's event.
        SetEmptySelection(true);
        HandleEvent(mSelectionChanged, this, event);
        return true;
    }
    // Shift extends and Command toggles; with an application the tracker is posted, otherwise it
    // is tracked and performed at once.
    auto* tracker = new TCellSelectCommand(this, theMouse, shift, command);
    if (gApplication)
        gApplication->PostCommand(tracker);
    else
        tracker->TrackAndPerform();
    // The click counts as handled in every case.
    return true;
}

// ---- Text grids ------------------------------------------------------------------------------

TTextGridView::TTextGridView(const CLongPoint_AC& location, const CLongPoint_AC& size, SizeDeterminer hDeterminer,
                             SizeDeterminer vDeterminer, SInt32 numOfRows, SInt32 numOfCols, SInt32 rowHeight,
                             SInt32 colWidth, bool adornRows, bool adornCols, SInt32 rowInset, SInt32 colInset,
                             bool singleSelection, const CTextStyle_AC& textStyle)
    : TGridView(location, size, hDeterminer, vDeterminer, numOfRows, numOfCols, rowHeight, colWidth, adornRows,
                adornCols, rowInset, colInset, singleSelection),
      fTextStyleID(kNoResource), fTextStyle(textStyle) {
    CalcLineHeight();
}

void TTextGridView::SetTextStyle(SInt16 styleID, const CTextStyle_AC& style) {
    fTextStyleID = styleID;
    fTextStyle = style;
    CalcLineHeight();
}

// fLineHeight is what InsItemBefore gives each new row, with the row inset added.
void TTextGridView::CalcLineHeight() { fLineHeight = MeasureTextStyle(fTextStyle).GetLineHeight(); }

void TTextGridView::SetPen() const {
    TextFont(fTextStyle.fTextFont);
    TextFace(fTextStyle.fTextFace);
    TextSize(fTextStyle.fTextSize);
    RGBForeColor(&fTextStyle.fTextColor);
}

CStr255_AC TTextGridView::GetText(const CLongPoint_AC&) const { return {}; }

void TTextGridView::DrawCell(const CLongPoint_AC& cell, const CLongRect_AC& cellRect) {
    CStr255_AC text = GetText(cell);
    if (text.IsEmpty()) return;
    OwnedRgn saved = NewOwnedRgn(), clip = NewOwnedRgn();
    GetClip(saved.get());
    Rect r = QDRect(*this, cellRect);
    RectRgn(clip.get(), &r);
    // The clip becomes the cell intersected with the current clip, so text stays inside its cell;
    // the old clip is restored at the end.
    SectRgn(clip.get(), saved.get(), clip.get());
    SetClip(clip.get());

    CSavePort textState;  // the text settings and colour go back with it
    SetPen();
    FontInfo info;
    GetFontInfo(&info);
    // Half of each inset goes on either side: a column inset of 6 keeps text 3 pixels from each
    // edge.
    SInt32 left = cellRect.left + fColInset / 2, right = cellRect.right - fColInset / 2;
    SInt16 width = StringWidth(text.Pascal());
    SInt32 h = left;
    // 1 centres and -1 right-aligns; anything else left-aligns. Left 3, right 97 and a width of 40
    // centre the text at 30.
    if (fJustification == 1)
        h = left + (right - left - width) / 2;
    else if (fJustification == -1)
        h = right - width;
    // The baseline lies half the row inset plus the font's ascent below the cell's top.
    Point at = ViewToQDPt({h, cellRect.top + fRowInset / 2 + info.ascent});
    MoveTo(at.h, at.v);
    DrawString(text.Pascal());

    SetClip(saved.get());
}

// ---- Text lists ------------------------------------------------------------------------------

TTextListView::TTextListView(const CLongPoint_AC& location, const CLongPoint_AC& size, SizeDeterminer hDeterminer,
                             SizeDeterminer vDeterminer, SInt32 numOfItems, SInt32 rowHeight, SInt32 colWidth,
                             bool adornRows, bool adornCols, SInt32 rowInset, SInt32 colInset, bool singleSelection,
                             const CTextStyle_AC& textStyle)
    : TTextGridView(location, size, hDeterminer, vDeterminer, 0, 1, rowHeight, colWidth, adornRows, adornCols, rowInset,
                    colInset, singleSelection, textStyle) {
    // The base gets one column and no rows; the items' rows are inserted in the body, where
    // virtual calls reach this class's overrides.
    if (numOfItems > 0) InsRowFirst(numOfItems, rowHeight);
}

CStr255_AC TTextListView::GetItemText(SInt32 item) const {
    return item >= 1 && size_t(item) <= fItems.size() ? fItems[size_t(item) - 1] : CStr255_AC();
}

void TTextListView::InsRowBefore(SInt32 row, SInt32 count, SInt32 height) {
    SInt32 rowsBefore = GetNumberOfRows();
    TTextGridView::InsRowBefore(row, count, height);
    // The position is clamped against the row count from before the insert, as the base clamps it,
    // and as many empty strings go in as rows were added, none when count is 0 or less.
    size_t at = size_t(std::clamp<SInt32>(row - 1, 0, rowsBefore));
    fItems.insert(fItems.begin() + ptrdiff_t(std::min(at, fItems.size())), size_t(GetNumberOfRows() - rowsBefore),
                  CStr255_AC());
}

void TTextListView::DelRowAt(SInt32 row, SInt32 count) {
    auto [from, to] = DeletionRange(fItems.size(), row, count);
    TTextGridView::DelRowAt(row, count);
    if (from != to) fItems.erase(fItems.begin() + from, fItems.begin() + to);
}

void TTextListView::InsItemBefore(SInt32 item, const CStr255_AC& text) {
    if (fLineHeight <= 0) CalcLineHeight();
    // A list without a column gets one as wide as the view.
    if (GetNumberOfCols() == 0) InsColFirst(1, fSize.h);
    // With 3 items, 10 becomes 4 (append) and 0 becomes 1.
    item = std::clamp<SInt32>(item, 1, CountItems() + 1);
    InsRowBefore(item, 1, SInt32(fLineHeight) + fRowInset);
    // InsRowBefore made an empty string for the new row; it is filled here.
    fItems[size_t(item) - 1] = text;
    AdjustFrame();
    // The rows from the new one down have moved.
    InvalidateRect(CLongRect_AC(0, GetRowTop(item), fSize.h, fSize.v));
}

void TTextListView::DelItemAt(SInt32 item, SInt32 count) {
    // Nothing in range means nothing to redraw or delete.
    if (DeletionRange(fItems.size(), item, count).first == DeletionRange(fItems.size(), item, count).second) return;
    // Invalidated before deleting, while the row tops still place the first deleted row.
    InvalidateRect(CLongRect_AC(0, GetRowTop(std::max(item, 1)), fSize.h, fSize.v));
    DelRowAt(item, count);
    AdjustFrame();
}

void TTextListView::SetItemText(SInt32 item, const CStr255_AC& text, bool redraw) {
    if (item < 1 || size_t(item) > fItems.size()) return;
    fItems[size_t(item) - 1] = text;
    if (redraw) InvalidateRect(CLongRect_AC(0, GetRowTop(item), fSize.h, GetRowTop(item + 1)));
}

void TTextListView::SelectItem(SInt32 item, bool extend, bool highlight, bool select) {
    // Items are the rows of column 1.
    SelectCell({1, item}, extend, highlight, select);
}

void TTextListView::DoKeyEvent(TToolboxEvent* event) {
    UInt8 key = event ? event->GetCharCode() : 0;
    if (key != kCharUpArrow && key != kCharDownArrow) {
        TTextGridView::DoKeyEvent(event);
        return;
    }
    SInt32 rows = GetNumberOfRows();
    if (rows == 0) return;
    SInt32 step = key == kCharUpArrow ? -1 : 1;
    SInt32 item;
    // Up starts above the first selected item and down below the last; with nothing selected, both
    // start at item 1.
    if (IsSelectionEmpty())
        item = 1;
    else
        item = step < 0 ? FirstSelectedItem() - 1 : LastSelectedItem() + 1;
    // Past rows that may not be selected, without leaving the list.
    while (item >= 1 && item <= rows && !CanSelectCell({1, item})) item += step;
    // When no selectable row lies that way, the key does nothing.
    if (item < 1 || item > rows) return;
    std::vector<CLongPoint_AC> before = GetSelectedCells();
    // Shift extends the selection.
    SelectItem(item, event->IsShiftKeyPressed(), true, true);
    RevealRect(GetCellRect({1, item}), true);
    // mSelectionChanged is sent only if the selection really changed.
    if (GetSelectedCells() != before) HandleEvent(mSelectionChanged, this, event);
}
