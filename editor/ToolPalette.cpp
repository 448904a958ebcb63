/*
 * Runs the floating tool palette: a grid of creation tools, with the standard tools followed by
 * one per view helper, a one-row grid of the arrow, marquee and text edit tools, and a text naming
 * the current tool. Each grid finds its TStandardPalette window in DoPostCreate and registers with
 * it, and the palette forwards calls between them. Choosing a cell in one grid clears the other
 * grid's selection, sets gActiveTool and renames the tool text. The creation grid switches between
 * an icon layout of kToolIconColumns per row and a one-column list of names, and the palette
 * resizes to fit.
 */
#include "editor/ToolPalette.h"

#include <algorithm>
#include <memory>

#include "app/util/EditorGlobals.h"
#include "app/widgets/WindowPlacement.h"
#include "editor/EditorUnits.h"
#include "framework/application/Application.h"
#include "framework/application/TestDriver.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/toolbox/Controls.h"
#include "framework/toolbox/Cursors.h"
#include "framework/toolbox/Icons.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/toolbox/Rects.h"
#include "framework/toolbox/Regions.h"
#include "framework/toolbox/Resources.h"
#include "resources/ApplicationResourceIDs.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "streams/EditorSettings.h"
#include "framework/views/ViewServer.h"
#include "viewclasses/ViewHelper.h"

namespace {

// A helper tool's icon lies over the tool's cell: a click on it is a click on the cell.
class TToolIcon : public TIconSuite {
public:
    bool DoMouseCommand(CLongPoint_AC&, TToolboxEvent*, CPoint_AC) override { return false; }
};

}  // namespace

namespace {

constexpr ResType kToolIconType = 'cicn';
constexpr SInt16 kNoToolNameIndex = 2;

// The helpers whose tools are drawn by an icon view of their own (their 'cicn' is an icon suite's
// too); the others have their colour icon plotted.
bool HasIconSuiteTool(SInt16 iconID) {
    // A fixed set of helper hierarchy icon IDs, tested directly; helpers outside it get their
    // small colour icon plotted instead of an icon view.
    return iconID == 4001 || iconID == 4003 || iconID == 4024 || (iconID >= 4030 && iconID <= 4035) ||
           (iconID >= 4041 && iconID <= 4053);
}

// The application's own resource file once it has been opened, otherwise whichever file is
// current.
SInt16 ApplicationFile() { return gApplicationRefNum != kResFileNotOpened ? gApplicationRefNum : CurResFile(); }

// The cell's inside: inset by 2 and one more at the bottom and right, where the next cell's
// ring would begin.
Rect IconRect(const TView& view, const CLongRect_AC& cellRect) {
    // For a cell of (0,0,20,20) this gives (2,2,19,19), then converted to QuickDraw coordinates of
    // the view.
    CLongRect_AC inside(cellRect.left + 2, cellRect.top + 2, cellRect.right - 1, cellRect.bottom - 1);
    return view.ViewToQDRect(inside);
}

void PlotIcon(const PixelImage& image, const Rect& r) {
    // An empty image draws nothing; otherwise CopyBits scales the whole image into r.
    if (image.IsEmpty()) return;
    Rect src = SizeRect(image.width, image.height);
    CopyBits(image, &src, &r, srcCopy);
}

// The application's 'cicn' of a tool; a colour icon that is simply absent is not drawn, a
// resource error is raised.
void PlotApplicationToolIcon(SInt16 tool, const Rect& r) {
    CSaveResFile_AC saved(ApplicationFile());
    std::optional<ColorIcon> icon = GetColorIcon(tool);
    ThrowIfResError_AC();
    if (icon) PlotIcon(icon->color, r);
}

// Draws `name` from the left of r in the application's small style, condensed when it would
// not fit.
void DrawNameInRect(const CStr255_AC& name, const Rect& r) {
    CSavePort save;
    PenNormal();
    const CTextStyle_AC& style = CTextStyle_AC::kApplicationSmallStyle;
    TextFont(style.fTextFont);
    TextSize(style.fTextSize);
    TextFace(style.fTextFace);
    const std::string_view text = name.View();
    // Width is measured in the chosen font, size and face; a name 70 pixels wide in a 60-pixel
    // rect gains condense.
    if (TextWidth(text.data(), 0, SInt16(text.size())) > r.right - r.left) TextFace(Style(style.fTextFace | condense));
    DrawControlText(text, r, 0, RGBColor{0, 0, 0});
}

TStandardPalette* ThePalette() { return static_cast<TStandardPalette*>(gStandardPalette); }

}  // namespace

// Tool numbers above kLastStandardTool + 1 belong to view helpers, with helper index tool -
// kHelperToolBase; the name stays empty when no helper has that index.
CStr255_AC ToolName(SInt16 tool) {
    if (tool > kLastStandardTool + 1) {
        CStr255_AC name;
        if (CViewHelper* helper = GetIndexedViewHelper(SInt16(tool - kHelperToolBase))) helper->GetToolName(name);
        return name;
    }
    // Other positive tools are named by the name of the application's 'cicn' resource whose ID is
    // the tool number; the handle is released once its name is read.
    CSaveResFile_AC saved(ApplicationFile());
    if (tool > 0) {
        if (Handle h = GetResource(kToolIconType, tool)) {
            ResID id = 0;
            ResType type = 0;
            Str255 name = {0};
            GetResInfo(h, &id, &type, name);
            ReleaseResource(h);
            return CStr255_AC::FromPascal(name);
        }
    }
    // Zero, negative or iconless tools fall back to entry kNoToolNameIndex of the misc strings
    // list.
    Str255 text = {0};
    GetIndString(text, kMiscStringsID, kNoToolNameIndex);
    return CStr255_AC::FromPascal(text);
}

// ---- TPaletteGrid ------------------------------------------------------------------------------

void TPaletteGrid::HighlightCells(const TGridViewDesignator& cells, HLState fromState, HLState toState) {
    // An unchanged state, no cell ranges or a port that cannot be focused draws nothing.
    if (fromState == toState || cells.GetCellRects().empty()) return;
    CSavePort save;
    if (!Focus()) return;
    PenNormal();
    // The ring is inverted, so going to off and coming from off are the same drawing; on and dim
    // look alike in a palette.
    if ((fromState == hlOff) == (toState == hlOff)) return;
    for (const CLongRect_AC& range : cells.GetCellRects()) {
        // Each range is exclusive at right and bottom, so its last cell is (right - 1, bottom -
        // 1); the ring runs from the first cell's rect to one pixel past the last one's.
        CLongRect_AC bounds = GetCellRect({range.left, range.top});
        CLongRect_AC last = GetCellRect({range.right - 1, range.bottom - 1});
        if (bounds.IsEmpty() || last.IsEmpty()) continue;
        bounds.right = last.right + 1;
        bounds.bottom = last.bottom + 1;
        Rect outer = ViewToQDRect(bounds);
        Rect inner = outer;
        InsetRect(&inner, 2, 2);
        OwnedRgn ring = NewOwnedRgn(), hole = NewOwnedRgn();
        RectRgn(ring.get(), &outer);
        RectRgn(hole.get(), &inner);
        // The ring is the outer rect minus the rect inset by 2, a two-pixel frame.
        DiffRgn(ring.get(), hole.get(), ring.get());
        // Clearing pHiliteBit makes the next inversion use the highlight colour; the toolbox sets
        // the bit again after each drawing call, so it is cleared before every ring.
        LMSetHiliteMode(UInt8(LMGetHiliteMode() & ~(0x80 >> pHiliteBit)));
        InvertRgn(ring.get());
    }
}

// The base grid maps no cell to a tool; 0 means no tool throughout the palette.
SInt16 TPaletteGrid::ToolOfCell(const CLongPoint_AC&) const { return 0; }

void TPaletteGrid::ClearSelection() {
    // Current tool 0 marks the grid as having nothing chosen, which the palette's GetCurrent
    // getters report.
    SetEmptySelection(true);
    fCurrentTool = 0;
}

TStandardPalette& TPaletteGrid::FindPalette() const {
    // A grid outside a TStandardPalette is an error: the null cast result is thrown.
    auto* palette = dynamic_cast<TStandardPalette*>(GetWindow());
    ThrowIfBadAlloc_AC(palette);
    return *palette;
}

// ---- TIconList -------------------------------------------------------------------------------

CompareResult_AC TIconList::Compare(const TIcon* a, const TIcon* b) const {
    // Ascending by icon resource ID, which InsertElementInOrder uses to keep fIconList sorted.
    const SInt16 left = a->GetIconRsrcID(), right = b->GetIconRsrcID();
    return left > right ? 1 : left < right ? -1 : 0;
}

ArrayIndex_AC TIconList::FindByID(SInt16 id) const {
    // A linear search over 1-based indices; 0 means no icon has that ID.
    for (ArrayIndex_AC i = 1; i <= GetSize(); ++i)
        if (At(i)->GetIconRsrcID() == id) return i;
    return 0;
}

// ---- TStdToolGrid ------------------------------------------------------------------------------

TStdToolGrid::~TStdToolGrid() {
    // The icon views are the grid's subviews and go with it; the list only points at them.
    while (fIconList.GetSize() > 0) fIconList.DeleteAt(1);
}

void TStdToolGrid::DoPostCreate(TDocument* document) {
    TPaletteGrid::DoPostCreate(document);
    // fPalette stays null until FindPalette succeeds, so a throw leaves no stale palette pointer.
    fPalette = nullptr;
    fCurrentTool = 0;
    TStandardPalette& palette = FindPalette();
    fPalette = &palette;
    palette.RegisterStdToolGrid(this);
    fTools.clear();
    // The standard creation tools are numbered consecutively from kFirstCreationTool.
    for (SInt16 i = 0; i < kStandardToolCount; ++i) fTools.push_back(SInt16(kFirstCreationTool + i));
    SetSingleSelection(true);
    fTextMode = false;
    // Lays the grid out in icon mode for every standard and helper tool and fits the palette to
    // it.
    ResetGridParameters(false);
    for (SInt16 k = 1; k <= GetNumberOfViewHelpers(); ++k) {
        const SInt16 iconID = GetIndexedViewHelper(k)->GetHierarchyIconID();
        // Only icon-suite helpers get a view, and helpers sharing an icon ID share one view.
        if (!HasIconSuiteTool(iconID) || fIconList.FindByID(iconID) != 0) continue;
        auto icon = std::make_unique<TToolIcon>();
        // Each view starts hidden, 16 by 16 at the origin; DrawToolIcon moves it into its cell and
        // shows it.
        icon->Locate(CLongPoint_AC(0, 0), false);
        icon->Resize(CLongPoint_AC(16, 16), false);
        icon->SetSizeDeterminers(sizeFixed, sizeFixed);
        icon->SetIconRsrcID(iconID, false);
        icon->Show(false, false);
        TIcon* shown = icon.get();
        // The grid takes the view as a subview, while fIconList keeps just the pointer, in icon ID
        // order.
        AddSubView(icon.release());
        fIconList.InsertElementInOrder(shown);
    }
}

SInt16 TStdToolGrid::GetNumberOfToolObjects() const { return SInt16(kStandardToolCount + GetNumberOfViewHelpers()); }

SInt16 TStdToolGrid::ToolIndexOfCell(const CLongPoint_AC& cell) const {
    // Cells are 1-based as (column h, row v); icon mode counts row by row, so with C columns cell
    // (2,3) is index 2C + 2, and text mode's single column makes the row the index.
    return SInt16(fTextMode ? cell.v : (cell.v - 1) * kToolIconColumns + cell.h);
}

SInt16 TStdToolGrid::ToolOfCell(const CLongPoint_AC& cell) const {
    if (!IsValidCell(cell)) return 0;
    const SInt16 index = ToolIndexOfCell(cell);
    // Indices up to kStandardToolCount map from kFirstCreationTool onward; later ones map from
    // kHelperToolBase + 1, so the first helper cell gives helper index 1.
    if (index < 1 || index > GetNumberOfToolObjects()) return 0;
    return SInt16(index <= kStandardToolCount ? kFirstCreationTool - 1 + index
                                              : index + kHelperToolBase - kStandardToolCount);
}

CLongPoint_AC TStdToolGrid::CellOfTool(SInt16 tool) const {
    SInt16 index = 0;
    if (tool >= kFirstCreationTool && tool <= kLastStandardTool)
        index = SInt16(tool - kFirstCreationTool + 1);
    else if (tool > kHelperToolBase && tool <= kHelperToolBase + GetNumberOfViewHelpers())
        index = SInt16(tool - kHelperToolBase + kStandardToolCount);
    // Tools outside both ranges give index 0 and the empty point (0,0), which callers treat as no
    // cell.
    if (index == 0) return CLongPoint_AC();
    if (fTextMode) return CLongPoint_AC(1, index);
    // The inverse of ToolIndexOfCell: with 4 columns, index 6 is column 2, row 2.
    return CLongPoint_AC((index - 1) % kToolIconColumns + 1, (index - 1) / kToolIconColumns + 1);
}

bool TStdToolGrid::CanSelectCell(const CLongPoint_AC& cell) const {
    // The last icon row can hold cells past the tool count, and those cannot be selected.
    return TPaletteGrid::CanSelectCell(cell) && ToolIndexOfCell(cell) <= GetNumberOfToolObjects();
}

void TStdToolGrid::SetNumRows(SInt32 count, SInt32 height, bool redraw) {
    const SInt32 rows = GetNumberOfRows();
    // An unchanged count does nothing, not even the redraw.
    if (count == rows) return;
    if (redraw) ForceRedraw();
    // Rows are added or dropped only at the end, then every row from 1 to count gets the same
    // height.
    if (count > rows)
        InsRowLast(count - rows, height);
    else
        DelRowLast(rows - count);
    SetRowHeight(1, count, height);
}

void TStdToolGrid::SetNumCols(SInt32 count, SInt32 width, bool redraw) {
    const SInt32 cols = GetNumberOfCols();
    if (count == cols) return;
    if (redraw) ForceRedraw();
    if (count > cols)
        InsColLast(count - cols, width);
    else
        DelColLast(cols - count);
    SetColWidth(1, count, width);
}

void TStdToolGrid::ResetGridParameters(bool redraw) {
    const SInt32 n = GetNumberOfToolObjects();
    if (fTextMode) {
        // Text mode: one column as wide as the grid and one row per tool.
        SetNumCols(1, GetSize().h, redraw);
        SetNumRows(n, kToolNameRowHeight, redraw);
    } else {
        SetNumCols(kToolIconColumns, kToolCellSize, redraw);
        // Icon mode rounds up: with 4 columns, 10 tools need (10 + 3) / 4 = 3 rows, the last one
        // half empty.
        SetNumRows((n + kToolIconColumns - 1) / kToolIconColumns, kToolCellSize, redraw);
    }
    TStandardPalette* palette = dynamic_cast<TStandardPalette*>(GetWindow());
    ThrowIfBadAlloc_AC(palette);
    // The palette is sized to the rows actually present times the mode's row height.
    palette->FitToToolGrid(SInt32(GetNumberOfRows()) * (fTextMode ? kToolNameRowHeight : kToolCellSize));
    if (redraw) ForceRedraw();
}

void TStdToolGrid::ToggleUseTextEquivalents(bool redraw) {
    // The selected cell is read in the old layout, before the mode flips, so ResetSelection can
    // translate it.
    const CLongPoint_AC selected = FirstSelectedCell();
    fTextMode = !fTextMode;
    ResetGridParameters(redraw);
    ResetSelection(selected);
    // Helper icon views are hidden in text mode and shown again in icon mode.
    for (ArrayIndex_AC i = 1; i <= fIconList.GetSize(); ++i) fIconList.At(i)->Show(!fTextMode, false);
    if (redraw) ForceRedraw();
}

void TStdToolGrid::ResetSelection(const CLongPoint_AC& cell) {
    // (0,0) stands for no selected cell and leaves the selection empty.
    if (cell.v == 0 && cell.h == 0) {
        SetEmptySelection(true);
        return;
    }
    CLongPoint_AC now;
    if (fTextMode) {
        // Coming from icon mode, cell (h,v) becomes row (v - 1) * columns + h of the single
        // column.
        now = CLongPoint_AC(1, (cell.v - 1) * kToolIconColumns + cell.h);
    } else {
        // Coming from text mode the row is the tool index; a remainder of 0 means the last column,
        // e.g. with 4 columns index 8 becomes column 4, row (8 + 3) / 4 = 2.
        const SInt32 index = cell.v;
        const SInt32 column = index % kToolIconColumns;
        now = CLongPoint_AC(column == 0 ? kToolIconColumns : column, (index + kToolIconColumns - 1) / kToolIconColumns);
    }
    TGridViewDesignator cells;
    cells.AppendCell(now);
    SetSelection(cells, false, true, true);
}

void TStdToolGrid::DrawCell(const CLongPoint_AC& cell, const CLongRect_AC& cellRect) {
    const SInt16 index = ToolIndexOfCell(cell);
    // Empty cells at the end of the last icon row draw nothing.
    if (index < 1 || index > GetNumberOfToolObjects()) return;
    const SInt16 tool = ToolOfCell(cell);
    if (fTextMode) {
        DrawToolName(tool, cellRect);
        return;
    }
    DrawToolIcon(index, tool, cellRect);
}

void TStdToolGrid::DrawToolName(SInt16 tool, const CLongRect_AC& cellRect) {
    DrawNameInRect(ToolName(tool), Outset(ViewToQDRect(cellRect), -2, 0, 0, 0));
}

void TStdToolGrid::DrawToolIcon(SInt16 index, SInt16 tool, const CLongRect_AC& cellRect) {
    const Rect r = IconRect(*this, cellRect);
    // Standard tools plot the application's 'cicn' whose ID is the tool number.
    if (index <= kStandardToolCount) {
        PlotApplicationToolIcon(tool, r);
        return;
    }
    // Helper cells follow the standard ones, so helper index index - kStandardToolCount starts at
    // 1.
    CViewHelper* helper = GetIndexedViewHelper(SInt16(index - kStandardToolCount));
    if (!helper) return;
    if (ArrayIndex_AC found = fIconList.FindByID(helper->GetHierarchyIconID())) {
        TIcon* icon = fIconList.At(found);
        // The icon view is placed at IconRect's 2-pixel inset and shown, and the cell itself plots
        // nothing.
        icon->Locate(CLongPoint_AC(cellRect.left + 2, cellRect.top + 2), false);
        icon->Show(true, false);
        return;
    }
    // Helpers without an icon view have their small colour icon plotted, when they supply one.
    if (std::optional<ColorIcon> icon = helper->GetToolSmallIcon()) PlotIcon(icon->color, r);
}

bool TStdToolGrid::DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC) {
    CLongPoint_AC cell;
    // Clicks outside a selectable cell are still reported as handled.
    if (IdentifyPoint(theMouse, cell) != inCell || !CanSelectCell(cell)) return true;
    SelectCell(cell, false, true, true);
    const bool doubleClick = event && event->GetClickCount() == 2;
    // A double click sets the keep flag and a single click clears it; the name is redrawn on a
    // double click to show the change.
    fPalette->SetKeepTool(doubleClick);
    if (doubleClick) fPalette->RedrawToolName();
    return true;
}

void TStdToolGrid::SelectCell(const CLongPoint_AC& cell, bool extend, bool highlight, bool select) {
    TPaletteGrid::SelectCell(cell, extend, highlight, select);
    const SInt16 tool = ToolOfCell(cell);
    // A cell with no tool leaves the current tool and gActiveTool unchanged.
    if (tool == 0) return;
    fCurrentTool = tool;
    gActiveTool = tool;
    if (!fPalette) return;
    // Clearing the edit grid keeps one chosen tool across the two grids.
    fPalette->ClearEditToolSelection();
    fPalette->ResetToolName(tool);
}

// ---- TEditToolGrid -----------------------------------------------------------------------------

void TEditToolGrid::DoPostCreate(TDocument* document) {
    TPaletteGrid::DoPostCreate(document);
    fPalette = nullptr;
    fCurrentTool = 0;
    TStandardPalette& palette = FindPalette();
    fPalette = &palette;
    palette.RegisterEditToolGrid(this);
    // Cell (h,1) holds fTools[h - 1]: arrow, marquee, text.
    fTools = {kArrowTool, kMarqueeTool, kTextTool};
    SetSingleSelection(true);
    // A grid whose resource shape is not one row of three cells loses all its rows and columns and
    // gets one row and three columns of kToolCellSize.
    if (GetNumberOfRows() != 1 || GetNumberOfCols() != SInt16(fTools.size())) {
        DelRowFirst(GetNumberOfRows());
        DelColFirst(GetNumberOfCols());
        InsRowFirst(1, kToolCellSize);
        InsColFirst(SInt32(fTools.size()), kToolCellSize);
    }
}

SInt16 TEditToolGrid::ToolOfCell(const CLongPoint_AC& cell) const {
    // Only row 1, in columns up to the tool count, has tools.
    if (!IsValidCell(cell) || cell.v != 1 || cell.h > SInt32(fTools.size())) return 0;
    return fTools[size_t(cell.h - 1)];
}

void TEditToolGrid::DrawCell(const CLongPoint_AC& cell, const CLongRect_AC& cellRect) {
    const SInt16 tool = ToolOfCell(cell);
    // Edit tools are drawn from the application's 'cicn' of the tool number.
    if (tool != 0) PlotApplicationToolIcon(tool, IconRect(*this, cellRect));
}

bool TEditToolGrid::DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent*, CPoint_AC) {
    CLongPoint_AC cell;
    if (IdentifyPoint(theMouse, cell) == inCell && CanSelectCell(cell)) SelectCell(cell, false, true, true);
    return true;
}

void TEditToolGrid::SelectCell(const CLongPoint_AC& cell, bool extend, bool highlight, bool select) {
    TPaletteGrid::SelectCell(cell, extend, highlight, select);
    const SInt16 tool = ToolOfCell(cell);
    if (tool == 0) return;
    fCurrentTool = tool;
    if (fPalette) {
        fPalette->ClearStdToolSelection();
        // Marquee and text set the keep flag and the arrow clears it, before the name is reset and
        // redrawn.
        fPalette->SetKeepTool(tool != kArrowTool);
    }
    gActiveTool = tool;
    if (fPalette) fPalette->ResetToolName(tool);
}

void TEditToolGrid::SelectArrowTool() {
    // The arrow becomes current in the grid, the palette and gActiveTool, and the cursor is reset.
    fCurrentTool = kArrowTool;
    if (fPalette) fPalette->SetKeepTool(false);
    gActiveTool = kArrowTool;
    InitCursor();
    const CLongPoint_AC arrowCell(1, 1);
    // The arrow cell is reselected only when it is not already the sole selection.
    if (!IsCellSelected(arrowCell) || CountSelectedCells() != 1) {
        TGridViewDesignator cells;
        cells.AppendCell(arrowCell);
        SetSelection(cells, false, true, true);
    }
    if (!fPalette) return;
    fPalette->ClearStdToolSelection();
    fPalette->ResetToolName(kArrowTool);
}

// ---- TInfoText ---------------------------------------------------------------------------------

void TInfoText::ResetToolName(SInt16 tool) { SetText(ToolName(tool), true); }

void TInfoText::Draw(const CLongRect_AC& area) {
    // The name is underlined while the palette keeps its tool, and whenever the marquee or text
    // tool is active.
    const bool stays = (fPalette && fPalette->KeepsTool()) || gActiveTool == kMarqueeTool || gActiveTool == kTextTool;
    UInt8 face = stays ? kUnderlineFace : 0;
    // The top bit of red marks the text colour as chosen, so black is drawn as 0x8000, 0, 0.
    fTextStyle.fTextColor.red = UInt16(fTextStyle.fTextColor.red | 0x8000);
    fTextStyle.fTextFace = face;
    {
        CSavePort save;
        UseTextStyle();
        const std::string_view text = GetText().View();
        // Measured in a saved port with the face just set, through UseTextStyle; a name wider than
        // the text gains condense.
        if (TextWidth(text.data(), 0, SInt16(text.size())) > GetSize().h) face = UInt8(face | kCondenseFace);
    }
    fTextStyle.fTextFace = face;
    TStaticText::Draw(area);
}

bool TInfoText::DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC hysteresis) {
    TStaticText::DoMouseCommand(theMouse, event, hysteresis);
    if (!fPalette) return true;
    // Option-click switches the creation grid between icons and names.
    if (event && event->IsOptionKeyPressed()) {
        fPalette->ToggleToolDisplayType();
        return true;
    }
    // A plain click toggles the keep flag, only while a creation tool is active.
    if (gActiveTool >= kFirstCreationTool && gActiveTool <= kLastStandardTool + 1) {
        fPalette->SetKeepTool(!fPalette->KeepsTool());
        fPalette->RedrawToolName();
    }
    return true;
}

// ---- TStandardPalette --------------------------------------------------------------------------

TStandardPalette::~TStandardPalette() {
    // The global is cleared only if it still names this palette.
    if (gStandardPalette == this) gStandardPalette = nullptr;
}

void TStandardPalette::DoPostCreate(TDocument* document) {
    TFloatWindow::DoPostCreate(document);
    // The name text must be the subview 'tool' and a TInfoText, or creation throws.
    fToolName = dynamic_cast<TInfoText*>(FindSubView('tool'));
    ThrowIfBadAlloc_AC(fToolName);
    fToolName->IInfoText(this);
}

void TStandardPalette::Activate(bool entering) {
    // The location is saved on every activation change, so a palette made later opens where this
    // one was.
    gStdPaletteLocation = GetLocation();
    // The views follow, but the window never takes the target from the document windows.
    SetActiveState(entering, true);
}

void TStandardPalette::Close() {
    // Forgotten first, so that nothing reaches the palette while it goes.
    if (gStandardPalette == this) gStandardPalette = nullptr;
    TFloatWindow::Close();
}

void TStandardPalette::FitToToolGrid(SInt32 gridHeight) {
    // The creation grid takes the new height at its current width.
    if (fStdTools) fStdTools->Resize(CLongPoint_AC(fStdTools->GetSize().h, gridHeight), false);
    // Without the grid its top is taken as kToolCellSize + 1.
    const SInt32 gridTop = fStdTools ? fStdTools->GetLocation().v : kToolCellSize + 1;
    const SInt32 height = gridHeight + kPaletteChromeHeight;
    // The name text sits 3 pixels under the grid's bottom, and the window becomes the grid height
    // plus kPaletteChromeHeight.
    if (fToolName) fToolName->Locate(CLongPoint_AC(fToolName->GetLocation().h, gridTop + gridHeight + 3), false);
    Resize(CLongPoint_AC(GetSize().h, height), false);
    ForceRedraw();
}

void TStandardPalette::SelectArrowTool() {
    if (fEditTools) fEditTools->SelectArrowTool();
}

void TStandardPalette::ResetToolName(SInt16 tool) {
    if (fToolName) fToolName->ResetToolName(tool);
}

void TStandardPalette::RedrawToolName() {
    if (fToolName) fToolName->ForceRedraw();
}

void TStandardPalette::ToggleToolDisplayType() {
    if (fStdTools) fStdTools->ToggleUseTextEquivalents(true);
}

// Each getter reports 0 when its grid is missing.
SInt16 TStandardPalette::GetCurrentStdTool() const { return fStdTools ? fStdTools->GetCurrentTool() : 0; }
SInt16 TStandardPalette::GetCurrentEditTool() const { return fEditTools ? fEditTools->GetCurrentTool() : 0; }

void TStandardPalette::ClearStdToolSelection() {
    if (fStdTools) fStdTools->ClearSelection();
}

void TStandardPalette::ClearEditToolSelection() {
    if (fEditTools) fEditTools->ClearSelection();
}

// ---- Making and choosing -------------------------------------------------------------------------

void MakeStdPaletteWindow() {
    std::unique_ptr<TStandardPalette> palette;
    {
        // The views are built from the application's view resource kToolPaletteViewID.
        CSaveResFile_AC saved(ApplicationFile());
        TViewServer* server = TViewServer::GetViewServer();
        ThrowIfBadAlloc_AC(server);
        std::unique_ptr<TView> root(server->DoCreateViews(nullptr, nullptr, kToolPaletteViewID, CLongPoint_AC()));
        // root keeps ownership until the cast succeeds, so a root of another class is deleted when
        // the throw unwinds.
        palette.reset(dynamic_cast<TStandardPalette*>(root.get()));
        ThrowIfBadAlloc_AC(palette.get());
        root.release();
    }
    // A saved location whose vertical part is 0 counts as none, and the palette goes to the desk's
    // top-left.
    if (gStdPaletteLocation.v != 0)
        palette->Locate(gStdPaletteLocation, false);
    else
        PlaceWindowAtTopLeftOfDesk(palette.get());
    // The arrow is chosen before the window is opened.
    palette->SelectArrowTool();
    gStandardPalette = palette.get();
    palette->Open();
    // A floating window is never the active window, but its tools and name show as live.
    palette->Activate(true);
    if (gApplication) gApplication->AddWindow(palette.get());
    palette.release();
}

void SelectTheArrowTool(bool force) {
    if (TStandardPalette* palette = ThePalette()) {
        // Without force a kept tool stays chosen.
        if (!force && palette->KeepsTool()) return;
        palette->SelectArrowTool();
        return;
    }
    // With no palette only gActiveTool and the cursor are reset.
    gActiveTool = kArrowTool;
    InitCursor();
}

namespace {

// Where a script's "tool N" clicks: the middle of the palette's cell of the tool, while the palette
// is up (it hides when no worksheet is in front, and a click at its place reaches the window there).
bool ToolPointOnScreen(SInt32 tool, Point* where) {
    auto* palette = dynamic_cast<TStandardPalette*>(gStandardPalette);
    // A palette that is closed or hidden yields no point.
    if (!palette || !palette->IsOpen() || !palette->IsShown()) return false;
    TPaletteGrid* grid = nullptr;
    CLongPoint_AC cell;
    // Edit tools are placed by their offset from kArrowTool: column tool - kArrowTool + 1 of row
    // 1.
    if (tool >= kArrowTool && tool <= kTextTool) {
        grid = palette->GetEditToolGrid();
        cell = CLongPoint_AC(tool - kArrowTool + 1, 1);
    } else if (TStdToolGrid* tools = palette->GetStdToolGrid()) {
        grid = tools;
        cell = tools->CellOfTool(SInt16(tool));
    }
    // The empty point from CellOfTool or a cell outside the grid yields no point.
    if (!grid || cell == CLongPoint_AC() || !grid->IsValidCell(cell)) return false;
    const CLongRect_AC rect = grid->GetCellRect(cell);
    *where = CTestDriver::GlobalPoint(grid, CLongPoint_AC((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2));
    return true;
}

}  // namespace

void InitUPalettes() {
    // The palette global starts empty, the test script gets the finder for its tool clicks, and
    // the palette classes are registered under their class names.
    gStandardPalette = nullptr;
    CTestScript::SetToolPointFinder(&ToolPointOnScreen);
    CClassRegistration_AC::RegisterClass_AC<TStandardPalette>("TStandardPalette");
    CClassRegistration_AC::RegisterClass_AC<TPaletteGrid>("TPaletteGrid");
    CClassRegistration_AC::RegisterClass_AC<TStdToolGrid>("TStdToolGrid");
    CClassRegistration_AC::RegisterClass_AC<TEditToolGrid>("TEditToolGrid");
    CClassRegistration_AC::RegisterClass_AC<TInfoText>("TInfoText");
}
