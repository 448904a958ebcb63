#include "framework/views/GridView.h"

#include <algorithm>

#include "framework/foundation/Exceptions_AC.h"
#include "framework/views/TextStyleMetrics.h"

namespace {

SInt16 SizeAt(const std::vector<SInt16>& sizes, SInt16 index) {
    return index >= 1 && size_t(index) <= sizes.size() ? sizes[size_t(index) - 1] : 0;
}

void SetSizes(std::vector<SInt16>& sizes, SInt16 first, SInt16 count, SInt16 size) {
    for (SInt32 i = std::max<SInt32>(first, 1); i < SInt32(first) + count && size_t(i) <= sizes.size(); ++i)
        sizes[size_t(i) - 1] = size;
}

void InsertFirst(std::vector<SInt16>& sizes, SInt16 count, SInt16 size) {
    if (count <= 0) return;
    if (SInt32(sizes.size()) + count > kMaxGridCells)
        ThrowException_AC(paramErr, "a grid holds at most 32767 rows and 32767 columns");
    sizes.insert(sizes.begin(), size_t(count), size);
}

}  // namespace

SInt16 TGridView::GetRowHeight(SInt16 row) const { return SizeAt(fRowHeights, row); }
SInt16 TGridView::GetColWidth(SInt16 col) const { return SizeAt(fColWidths, col); }
void TGridView::SetRowHeight(SInt16 firstRow, SInt16 count, SInt16 height) {
    SetSizes(fRowHeights, firstRow, count, height);
}
void TGridView::SetColWidth(SInt16 firstCol, SInt16 count, SInt16 width) {
    SetSizes(fColWidths, firstCol, count, width);
}
void TGridView::InsRowFirst(SInt16 count, SInt16 height) { InsertFirst(fRowHeights, count, height); }
void TGridView::InsColFirst(SInt16 count, SInt16 width) { InsertFirst(fColWidths, count, width); }

void TTextGridView::SetTextStyle(SInt16 styleID, const CTextStyle_AC& style) {
    fTextStyleID = styleID;
    fTextStyle = style;
    CalcLineHeight();
}

void TTextGridView::CalcLineHeight() {
    fLineHeight = MeasureTextStyle(fTextStyle).GetLineHeight();
}
