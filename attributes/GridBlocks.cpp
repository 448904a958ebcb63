/*
 * Grid panels read and write a grid's values through row tables whose getters fill the shown
 * fields, plus a selection cluster handled on its own. Applying narrows each typed number to 16
 * bits, clears the selection, and sets adornment, selection mode and even insets. It then deletes
 * every row and column and inserts the typed counts, each with one height or width. The text grid
 * panels carry the style between the grid and either the sample (2.0) or the style cluster with
 * its ID (3.0).
 */
#include "attributes/GridBlocks.h"

#include "attributes/ControlBlocks.h"
#include "attributes/TextBlocks.h"
#include "attributes/TextStyleCluster.h"
#include "framework/views/Cluster.h"
#include "framework/views/StaticText.h"
#include "framework/views/SubViewLookup.h"

namespace {

// What the panel shows for a grid without rows or columns.
constexpr SInt32 kNoRowsHeight = 16;
constexpr SInt32 kNoColumnsWidth = 75;

// Only the first row's height and the first column's width are shown; on applying they become the
// height and width of every row and column.
const PanelRow<TGridView> kGridRows[] = {
    {'rnum', PanelControl::kNumber, [](const TGridView& g) { return SInt32(g.GetNumberOfRows()); }},
    {'rhgt', PanelControl::kNumber,
     [](const TGridView& g) { return g.GetNumberOfRows() > 0 ? SInt32(g.GetRowHeight(1)) : kNoRowsHeight; }},
    {'rins', PanelControl::kNumber, [](const TGridView& g) { return SInt32(g.GetRowInset()); }},
    {'adnr', PanelControl::kCheckBox, [](const TGridView& g) { return SInt32(g.GetAdornRows()); }},
    {'cnum', PanelControl::kNumber, [](const TGridView& g) { return SInt32(g.GetNumberOfCols()); }},
    {'cwdt', PanelControl::kNumber,
     [](const TGridView& g) { return g.GetNumberOfCols() > 0 ? SInt32(g.GetColWidth(1)) : kNoColumnsWidth; }},
    {'cins', PanelControl::kNumber, [](const TGridView& g) { return SInt32(g.GetColInset()); }},
    {'adnc', PanelControl::kCheckBox, [](const TGridView& g) { return SInt32(g.GetAdornCols()); }},
};

const PanelRow<TTextGridView> kTextGridRows[] = {
    {'SAMP', PanelControl::kStaticText},
    {'TEXT', PanelControl::kButton},
};
const PanelRow<TTextGridView> kTextGridThreeRows[] = {
    {kSampleTextID, PanelControl::kStaticText},
    {kTextStyleClusterID, PanelControl::kTextStyleCluster},
};

}  // namespace

const std::span<const PanelRow<TGridView>> TGridViewBlock::kRows = kGridRows;
const std::span<const PanelRow<TTextGridView>> TTextGridViewBlock::kRows = kTextGridRows;
const std::span<const PanelRow<TTextGridView>> TTextGridViewBlockThree::kRows = kTextGridThreeRows;
const std::span<const PanelRow<TTextListView>> TTextListViewBlock::kRows = {};

// The value is cut to 16 bits before the check. For example, 7 becomes 8, while 8, 0, -3 and 32767
// stay as they are.
SInt16 EvenInset(SInt32 typed) {
    SInt32 inset = SInt16(typed);
    if (inset > 0 && inset < 32767 && inset % 2 != 0) ++inset;
    return SInt16(inset);
}

// --- TGridViewBlock ---

std::vector<PanelRowLayout> TGridViewBlock::Layout() {
    // The selection cluster and its two radios come after the table's rows; their value is a
    // choice, read and shown apart from the table.
    std::vector<PanelRowLayout> rows;
    for (const PanelRow<TGridView>& row : kRows) rows.push_back({row.identifier, row.control});
    rows.push_back({'scls', PanelControl::kCluster});
    rows.push_back({'sngl', PanelControl::kRadio});
    rows.push_back({'mult', PanelControl::kRadio});
    return rows;
}

void TGridViewBlock::HandleDataExtraction(TView* view) {
    TGridView& target = TargetOf(view);
    ShowRows(target);
    ShowChoice(this, 'scls', target.IsSingleSelection() ? IdentifierType('sngl') : IdentifierType('mult'));
}

void TGridViewBlock::HandleDataChange(TView* view) {
    TGridView& target = TargetOf(view);
    // The selection is cleared first, since every row and column it could name is deleted and
    // rebuilt below.
    target.SetEmptySelection(true);
    target.SetAdornment(GetPanelValue(this, 'adnr', PanelControl::kCheckBox) != 0,
                        GetPanelValue(this, 'adnc', PanelControl::kCheckBox) != 0);
    target.SetSingleSelection(NeedSubViewAs<TCluster>(this, 'scls').GetCurrentChoice() == 'sngl');
    target.SetInsets(EvenInset(GetPanelValue(this, 'rins', PanelControl::kNumber)),
                     EvenInset(GetPanelValue(this, 'cins', PanelControl::kNumber)));

    // A count typed as 0 or less leaves the grid with no rows. For example, 3 and 20 give three
    // rows, each 20 high.
    const SInt16 rows = SInt16(GetPanelValue(this, 'rnum', PanelControl::kNumber));
    const SInt16 height = SInt16(GetPanelValue(this, 'rhgt', PanelControl::kNumber));
    if (target.GetNumberOfRows() > 0) target.DelRowFirst(target.GetNumberOfRows());
    if (rows > 0) target.InsRowFirst(rows, height);

    // A text list always gets exactly one column, whatever the column count field says; only the
    // typed width applies to it.
    const bool list = dynamic_cast<TTextListView*>(&target) != nullptr;
    const SInt16 columns = list ? 1 : SInt16(GetPanelValue(this, 'cnum', PanelControl::kNumber));
    const SInt16 width = SInt16(GetPanelValue(this, 'cwdt', PanelControl::kNumber));
    if (target.GetNumberOfCols() > 0) target.DelColFirst(target.GetNumberOfCols());
    // A column count below 1 leaves the grid with no columns.
    if (columns >= 1) target.InsColFirst(columns, width);
    target.ForceRedraw();
}

// --- Text grids ---

void TTextGridViewBlock::HandleDataExtraction(TView* view) {
    // The sample takes the grid's style, so the user edits it there; a style that names no font
    // leaves the sample's font as it is.
    InstallStyleQuietly(NeedSubViewAs<TStaticText>(this, 'SAMP'), TargetOf(view).GetTextStyle());
}

void TTextGridViewBlock::HandleDataChange(TView* view) {
    TTextGridView& target = TargetOf(view);
    // The style is the sample's; the ID it is written with stays.
    target.SetTextStyle(target.GetTextStyleID(), NeedSubViewAs<TStaticText>(this, 'SAMP').GetTextStyle());
    target.ForceRedraw();
}

std::vector<PanelRowLayout> TTextGridViewBlockThree::Layout() {
    std::vector<PanelRowLayout> rows;
    // Only the sample and the style cluster are laid out; none of the 2.0 panel's rows are added.
    for (const PanelRow<TTextGridView>& row : kRows) rows.push_back({row.identifier, row.control});
    return rows;
}

void TTextGridViewBlockThree::HandleDataExtraction(TView* view) {
    const TTextGridView& target = TargetOf(view);
    ShowTextStyle(this, target.GetPreferOutline(), target.GetTextStyleID(), target.GetTextStyle());
}

void TTextGridViewBlockThree::HandleDataChange(TView* view) {
    TTextGridView& target = TargetOf(view);
    // The outline preference, the ID and the style all come from one reading of the style cluster.
    const CTypedTextStyle typed = TypedTextStyle(this);
    target.SetPreferOutline(typed.preferOutline);
    target.SetTextStyle(typed.id, typed.style);
    target.ForceRedraw();
}
