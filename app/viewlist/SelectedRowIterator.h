// Goes through the rows of a grid that hold a selected cell, each once, top to bottom: the
// view list's commands act on whole rows whatever cells of them are selected.
#pragma once

#include <vector>

#include "framework/foundation/Geometry_AC.h"
#include "framework/foundation/Iterator_AC.h"
#include "framework/toolbox/MacTypes.h"

class TGridView;

class CSelectedRowIterator : public CIterator_AC {
public:
    // The selection as it stands now, in row-major order.
    explicit CSelectedRowIterator(const TGridView* grid);

    // The first selected cell (row 0 when none is selected).
    CLongPoint_AC First();
    // The first selected cell of the next row that holds one; row 0 once the rows are used up.
    CLongPoint_AC Next();
    CLongPoint_AC CurrentCell() const { return fCurrent; }
    SInt32 CurrentRow() const { return fCurrent.v; }

    void Reset() override { First(); }
    bool More() const override { return fCurrent.v != 0; }
    void Advance() override { Next(); }

private:
    std::vector<CLongPoint_AC> fCells;  // the selected cells, row-major
    size_t fIndex = 0;
    CLongPoint_AC fCurrent;
    SInt32 fLastRow = 0;  // the row last returned
};

// The rows that hold a selected cell, ascending, each once.
std::vector<SInt32> SelectedRowsOf(const TGridView* grid);
