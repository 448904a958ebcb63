// Stream fields of grid views, text grid views and text lists.
#include "framework/foundation/TextStyle_AC.h"
#include "framework/views/GridView.h"
#include "framework/views/TextStyleMetrics.h"
#include "framework/foundation/Stream_AC.h"

namespace {

// Insets are kept even; an odd one is raised by one, except the largest, which a raise would
// turn negative, and which goes down to the nearest even value instead.
SInt16 EvenInset(SInt16 inset) {
    // Worked examples: 5 becomes 6 and 32767 becomes 32766. A negative odd inset such as -3 has a
    // remainder of -1, so it is raised to -2.
    if (inset % 2 == 0) return inset;
    return inset == INT16_MAX ? SInt16(inset - 1) : SInt16(inset + 1);
}

}  // namespace

void TGridView::WriteFields(CStream_AC* stream) const {
    TView::WriteFields(stream);
    WriteStreamData_AC(GetNumberOfRows(), *stream);
    WriteStreamData_AC(GetNumberOfCols(), *stream);
    // Only row 1's height and column 1's width are written. A grid whose sizes differ reads back
    // with every row and column at those sizes. An empty grid writes 0 here.
    WriteStreamData_AC(GetRowHeight(1), *stream);
    WriteStreamData_AC(GetColWidth(1), *stream);
    WriteStreamData_AC(fRowInset, *stream);
    WriteStreamData_AC(fColInset, *stream);
    stream->WriteBoolean(fAdornRows);
    stream->WriteBoolean(fAdornCols);
    stream->WriteBoolean(fSingleSelection);
}

void TGridView::ReadFields(CStream_AC* stream) {
    TView::ReadFields(stream);
    SInt16 rows = ReadStreamValue_AC<SInt16>(*stream);
    SInt16 cols = ReadStreamValue_AC<SInt16>(*stream);
    SInt16 rowHeight = ReadStreamValue_AC<SInt16>(*stream);
    SInt16 colWidth = ReadStreamValue_AC<SInt16>(*stream);
    fRowInset = EvenInset(ReadStreamValue_AC<SInt16>(*stream));
    fColInset = EvenInset(ReadStreamValue_AC<SInt16>(*stream));
    fAdornRows = stream->ReadBoolean();
    fAdornCols = stream->ReadBoolean();
    fSingleSelection = stream->ReadBoolean();
    // A count of 0 or less inserts nothing. Inserting at the front places the stored rows and
    // columns before any the grid already holds.
    if (cols > 0) InsColFirst(cols, colWidth);
    if (rows > 0) InsRowFirst(rows, rowHeight);
}

void TTextGridView::WriteFields(CStream_AC* stream) const {
    TGridView::WriteFields(stream);
    WriteStreamData_AC(fTextStyleID, *stream);
    stream->WriteBoolean(fPreferOutline);
}

void TTextGridView::ReadFields(CStream_AC* stream) {
    TGridView::ReadFields(stream);
    SInt16 styleID = ReadStreamValue_AC<SInt16>(*stream);
    // SetTextStyle must run before the row fitting below, because it measures the fLineHeight that
    // step uses. kNoResource keeps the current style.
    SetTextStyle(styleID, styleID == kNoResource ? fTextStyle : MAGetTextStyle(styleID));
    fPreferOutline = stream->ReadBoolean();

    SInt16 rows = GetNumberOfRows();
    // Only row 1 is tested, but every row is set. For example, a line height of 12 and a row inset
    // of 4 give rows 16 high.
    if (rows > 0 && GetRowHeight(1) == 0) SetRowHeight(1, rows, ClampToShort(SInt32(fLineHeight) + fRowInset));
    // Only a grid with exactly one column of width 0 is widened to the view's width. The low four
    // bits of the horizontal determiner must not be sizeFixed.
    if (GetNumberOfCols() == 1 && GetColWidth(1) == 0 && (fHorizontalDeterminer & 0x0F) != sizeFixed)
        SetColWidth(1, 1, ClampToShort(fSize.h));
}
