// Views of rows and columns of cells, of text cells, and lists.
#pragma once

#include <vector>

#include "framework/foundation/TextStyle_AC.h"
#include "framework/views/View.h"
#include "framework/toolbox/MacTypes.h"

// A grid holds at most this many rows and this many columns.
inline constexpr SInt32 kMaxGridCells = 0x7FFF;

class TGridView : public TView {
public:
    TGridView() = default;
    OSType GetStandardSignature() const override { return 'grid'; }

    // Reading raises an odd inset to the next even value and inserts the stored rows and
    // columns before those the grid already has.
    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;

    // Rows and columns count from 1; a row or column outside the grid has size 0.
    SInt16 GetNumberOfRows() const { return SInt16(fRowHeights.size()); }
    SInt16 GetNumberOfCols() const { return SInt16(fColWidths.size()); }
    SInt16 GetRowHeight(SInt16 row) const;
    SInt16 GetColWidth(SInt16 col) const;
    // Sets the size of `count` rows (columns) from the first given, as far as the grid reaches.
    void SetRowHeight(SInt16 firstRow, SInt16 count, SInt16 height);
    void SetColWidth(SInt16 firstCol, SInt16 count, SInt16 width);
    // Insert `count` rows (columns) of one size before row (column) 1. A grid that would
    // exceed kMaxGridCells is refused (paramErr) and stays as it was.
    void InsRowFirst(SInt16 count, SInt16 height);
    void InsColFirst(SInt16 count, SInt16 width);

    // The space left between the cells' frames and their contents.
    SInt16 GetRowInset() const { return fRowInset; }
    SInt16 GetColInset() const { return fColInset; }
    void SetInsets(SInt16 rowInset, SInt16 colInset) {
        fRowInset = rowInset;
        fColInset = colInset;
    }
    bool GetAdornRows() const { return fAdornRows; }
    bool GetAdornCols() const { return fAdornCols; }
    void SetAdornment(bool rows, bool cols) {
        fAdornRows = rows;
        fAdornCols = cols;
    }
    bool IsSingleSelection() const { return fSingleSelection; }
    void SetSingleSelection(bool single) { fSingleSelection = single; }

protected:
    std::vector<SInt16> fRowHeights;  // row r at r - 1
    std::vector<SInt16> fColWidths;   // column c at c - 1
    SInt16 fRowInset = 0;
    SInt16 fColInset = 0;
    bool fAdornRows = false;
    bool fAdornCols = false;
    bool fSingleSelection = false;
};

class TTextGridView : public TGridView {
public:
    TTextGridView() = default;
    OSType GetStandardSignature() const override { return 'txtg'; }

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

protected:
    SInt16 fTextStyleID = kSystemStyleID;
    CTextStyle_AC fTextStyle = CTextStyle_AC::kSystemStyle;
    bool fPreferOutline = false;
    SInt16 fLineHeight = 0;
};

class TTextListView : public TTextGridView {
public:
    TTextListView() = default;
    OSType GetStandardSignature() const override { return 'lstg'; }
};
