// A text grid whose columns each have their own text justification; the framework's text grid
// has one for all its cells. The system's list grids right-justify their ID column.
#pragma once

#include <vector>

#include "framework/foundation/Geometry_AC.h"
#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/toolbox/TextDrawing.h"
#include "framework/views/GridView.h"

class TJustGridView : public TTextGridView {
public:
    TJustGridView() = default;

    // Keeps one justification of 0 for every column the stream inserts.
    void ReadFields(CStream_AC* stream) override;

    // Inserts columns before `col` (1 … columns + 1), each with justification `just`; false (and
    // nothing changed) when the grid refuses them.
    bool InsColBefore(SInt32 col, SInt32 count, SInt32 width, SInt16 just);
    // The grid's own insertions and deletions keep the justifications in step; columns it
    // inserts get justification 0.
    void InsColBefore(SInt32 col, SInt32 count, SInt32 width) override;
    void DelColAt(SInt32 col, SInt32 count) override;

    // The column's justification; 0 for a column the grid does not have.
    SInt32 GetColJust(SInt32 col) const;
    // Sets `count` columns from `col` on, redrawing the columns from `col` to the last.
    void SetColJust(SInt32 col, SInt32 count, SInt32 just);

    // The cell's text in its column's justification; the grid's own justification is the
    // same afterwards.
    void DrawCell(const CLongPoint_AC& cell, const CLongRect_AC& rect) override;

private:
    // The columns the grid has that the list does not know of yet get justification 0.
    void KeepInStep();
    void InvalidateColumnsFrom(SInt32 col);

    std::vector<SInt32> fColJust;  // column c at c - 1
};

// Registers the justified grid by name, so that window resources can name it.
void InitUJustGridView();
