// The tool palette: one floating window shared by every worksheet. It offers the edit tools (arrow,
// marquee, text) and one creation tool per standard view class and per view helper; the tool
// chosen is gActiveTool, which the worksheet's clicks read. A creation tool falls back to the
// arrow after one use unless it was chosen with a double click.
#pragma once

#include <vector>

#include "app/util/EditorGlobals.h"
#include "framework/foundation/Geometry_AC.h"
#include "framework/foundation/PascalString_AC.h"
#include "framework/foundation/SortedList_AC.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/views/GridView.h"
#include "framework/views/Icon.h"
#include "framework/views/StaticText.h"
#include "framework/windows/Window.h"

// The creation tools of the standard classes are 4000 … 4020; a helper's is 4023 + its position.
inline constexpr SInt16 kStandardToolCount = 21;
inline constexpr SInt16 kLastStandardTool = kFirstCreationTool + kStandardToolCount - 1;
inline constexpr SInt16 kHelperToolBase = 4023;

// Icon mode: four columns of square cells; text mode: one name a row.
inline constexpr SInt16 kToolCellSize = 21;
inline constexpr SInt16 kToolIconColumns = 4;
inline constexpr SInt16 kToolNameRowHeight = 14;
// The palette's height beyond the creation tools: the edit tools and the tool's name.
inline constexpr SInt16 kPaletteChromeHeight = 45;

class TStandardPalette;
class TStdToolGrid;
class TEditToolGrid;

// A tool grid: the chosen cell is ringed, and the grid says which tool is in force in it.
class TPaletteGrid : public TGridView {
public:
    TPaletteGrid() = default;

    // A ring two pixels wide inverted in the selection colour round each chosen cell.
    void HighlightCells(const TGridViewDesignator& cells, HLState fromState, HLState toState) override;
    // Empties the selection; no tool of this grid is in force then.
    virtual void ClearSelection();
    SInt16 GetCurrentTool() const { return fCurrentTool; }
    // The tool of a cell; 0 for a cell without one.
    virtual SInt16 ToolOfCell(const CLongPoint_AC& cell) const;

protected:
    // The window that holds the grid, as its palette; none is an error.
    TStandardPalette& FindPalette() const;

    TStandardPalette* fPalette = nullptr;  // not owned: the palette holds the grid
    SInt16 fCurrentTool = 0;
    std::vector<SInt16> fTools;
};

// The icon views of the helpers' tools, by their icon resource ID.
class TIconList : public TemplateSortedList_AC<TIcon> {
public:
    CompareResult_AC Compare(const TIcon* a, const TIcon* b) const override;
    // The 1-based position of the icon view showing that 'cicn', or 0.
    ArrayIndex_AC FindByID(SInt16 id) const;
};

// The creation tools: the 21 standard classes, then the helpers, as icons or as names.
class TStdToolGrid : public TPaletteGrid {
public:
    TStdToolGrid() = default;
    ~TStdToolGrid() override;

    void DoPostCreate(TDocument* document) override;
    bool DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC hysteresis) override;
    bool CanSelectCell(const CLongPoint_AC& cell) const override;
    void DrawCell(const CLongPoint_AC& cell, const CLongRect_AC& cellRect) override;
    void SelectCell(const CLongPoint_AC& cell, bool extend, bool highlight, bool select) override;
    SInt16 ToolOfCell(const CLongPoint_AC& cell) const override;

    // 21 and one per view helper.
    SInt16 GetNumberOfToolObjects() const;
    bool UsesTextEquivalents() const { return fTextMode; }
    // Lays the grid out for the mode and fits the palette's height to it.
    void ResetGridParameters(bool redraw);
    // Switches between icons and names, keeping the chosen tool chosen.
    void ToggleUseTextEquivalents(bool redraw);
    // Selects in the present layout the tool of `cell` of the other layout; (0, 0) none.
    void ResetSelection(const CLongPoint_AC& cell);
    void SetNumRows(SInt32 count, SInt32 height, bool redraw);
    void SetNumCols(SInt32 count, SInt32 width, bool redraw);
    // The cell of a tool in the present layout; (0, 0) for a tool the grid lacks.
    CLongPoint_AC CellOfTool(SInt16 tool) const;

private:
    SInt16 ToolIndexOfCell(const CLongPoint_AC& cell) const;
    void DrawToolName(SInt16 tool, const CLongRect_AC& cellRect);
    void DrawToolIcon(SInt16 index, SInt16 tool, const CLongRect_AC& cellRect);

    bool fTextMode = false;
    TIconList fIconList;  // the icon views are subviews of the grid; the list only finds them
};

// The edit tools: one row of arrow, marquee and text.
class TEditToolGrid : public TPaletteGrid {
public:
    TEditToolGrid() = default;

    void DoPostCreate(TDocument* document) override;
    bool DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC hysteresis) override;
    void DrawCell(const CLongPoint_AC& cell, const CLongRect_AC& cellRect) override;
    void SelectCell(const CLongPoint_AC& cell, bool extend, bool highlight, bool select) override;
    SInt16 ToolOfCell(const CLongPoint_AC& cell) const override;

    void SelectArrowTool();
};

// The name of the tool in force, underlined while it stays chosen; a click on it makes a
// creation tool stay or fall back, and Option-click switches the tools between icons and names.
class TInfoText : public TStaticText {
public:
    TInfoText() = default;

    void IInfoText(TStandardPalette* palette) { fPalette = palette; }
    void ResetToolName(SInt16 tool);
    void Draw(const CLongRect_AC& area) override;
    bool DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC hysteresis) override;

private:
    TStandardPalette* fPalette = nullptr;  // not owned: the palette holds the text
};

class TStandardPalette : public TFloatWindow {
public:
    TStandardPalette() = default;
    ~TStandardPalette() override;

    void DoPostCreate(TDocument* document) override;
    // Remembers where the palette is; activates its views only, never the window's layer.
    void Activate(bool entering) override;
    void Close() override;

    void RegisterStdToolGrid(TStdToolGrid* grid) { fStdTools = grid; }
    void RegisterEditToolGrid(TEditToolGrid* grid) { fEditTools = grid; }
    TStdToolGrid* GetStdToolGrid() const { return fStdTools; }
    TEditToolGrid* GetEditToolGrid() const { return fEditTools; }
    TInfoText* GetToolNameView() const { return fToolName; }

    void SelectArrowTool();
    void ResetToolName(SInt16 tool);
    void RedrawToolName();
    void ToggleToolDisplayType();
    SInt16 GetCurrentStdTool() const;
    SInt16 GetCurrentEditTool() const;
    void ClearStdToolSelection();
    void ClearEditToolSelection();
    bool KeepsTool() const { return fKeepTool; }
    void SetKeepTool(bool keep) { fKeepTool = keep; }
    // Fits the window to a creation grid of that height and keeps the name under it.
    void FitToToolGrid(SInt32 gridHeight);

private:
    TStdToolGrid* fStdTools = nullptr;  // not owned: subviews of the palette
    TEditToolGrid* fEditTools = nullptr;
    TInfoText* fToolName = nullptr;
    bool fKeepTool = false;
};

// Makes and opens the palette from its 'View' resource at its last place; the arrow is chosen.
void MakeStdPaletteWindow();
// Falls back to the arrow: without force not while the chosen tool is meant to stay.
void SelectTheArrowTool(bool force);
// The tool's name: a helper's tool name, else the name of the application's 'cicn' of the tool's
// number, else "No Tool".
CStr255_AC ToolName(SInt16 tool);
