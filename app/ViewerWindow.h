// The general list windows of documents: a window with a grid of rows ('LstV') and a palette of
// buttons ('ProP'), the run-mode marker ('ProR') shown in place of the palette. The view list
// and the class-template list are made of them.
#pragma once

#include "app/JustGridView.h"
#include "framework/views/View.h"
#include "framework/windows/Window.h"

class TViewerGridView;
class TViewerPalette;

inline constexpr IdentifierType kViewerGridID = 'LstV';
inline constexpr IdentifierType kViewerPaletteID = 'ProP';
inline constexpr IdentifierType kViewerRunModeID = 'ProR';

class TViewerWindow : public TWindow {
public:
    TViewerWindow() = default;

    // Finds the grid and the palette (each must be there: the allocation error otherwise) and
    // lets the window grow only in height from its width.
    void DoPostCreate(TDocument* document) override;

    TViewerGridView* GetGridView() const { return fGridView; }
    TViewerPalette* GetPalette() const { return fPalette; }
    virtual bool IsListEmpty() const { return true; }
    // The run-mode marker shows in run mode only.
    void ShowMode();
    // Return and Enter do nothing; the arrow keys select the first, the last, the previous or
    // the next row (shift extends the selection upward or downward).
    void DoKeyEvent(TToolboxEvent* event) override;

protected:
    bool fModeShown = true;
    TViewerGridView* fGridView = nullptr;  // not owned: a subview
    TViewerPalette* fPalette = nullptr;    // not owned: a subview
};

// A grid of whole rows: selecting a cell selects its row. Its three columns hold a type, an ID
// and a name; an empty list shows one row of the application's note.
class TViewerGridView : public TJustGridView {
public:
    TViewerGridView() = default;

    // The three columns: type (50 pixels, left), ID (45, right), name (137, left).
    void DoPostCreate(TDocument* document) override;
    void SelectCell(const CLongPoint_AC& cell, bool extend, bool highlight, bool select) override;
    // Selects every cell of the row, scrolls it into view and tells the grid's dependents.
    void SelectRow(SInt32 row, bool extend, bool highlight, bool select);
    // Item 1 of 'STR#' 3010, its characters 1 to 8, 9 to 14 and 15 on in the three columns.
    CStr255_AC GetText(const CLongPoint_AC& cell) const override;
    bool ContainsClipType(ResType type) const override { return type == 'View'; }
    // A double click opens the worksheets of the selected rows (command 6004 to the window).
    bool DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC hysteresis) override;

    // Takes every row away.
    void DeleteAllRows();
    // One row of the grid's line height.
    SInt32 RowHeight() const;
};

// The palette of buttons of a list window.
class TViewerPalette : public TView {
public:
    TViewerPalette() = default;
    // Its buttons give their commands to the window: 'NewW' in either mode, 'HIER' and 'REZW'
    // in edit mode only.
    void DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) override;
};

inline constexpr CommandNumber cShowHierarchy = 6002;
inline constexpr CommandNumber cShowRez = 6003;
inline constexpr CommandNumber cShowWorksheet = 6004;

// Registers the list windows' classes and the view list's by name, in their order.
void RegisterViewerClasses();
