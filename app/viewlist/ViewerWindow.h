// The general list windows of documents: a window with a grid of rows ('LstV') and a palette of
// buttons ('ProP'), with the run-mode marker ('ProR') shown in place of the palette in run mode.
// The view list and the class-template list are made of them.
#pragma once

#include "app/widgets/JustGridView.h"
#include "app/widgets/RsrcIdField.h"
#include "framework/views/View.h"
#include "framework/windows/Window.h"
#include "resources/ApplicationCommands.h"

class TViewerGridView;
class TViewerPalette;

inline constexpr IdentifierType kViewerGridID = 'LstV';
inline constexpr IdentifierType kViewerPaletteID = 'ProP';
inline constexpr IdentifierType kViewerRunModeID = 'ProR';

// The buttons of the palette.
inline constexpr IdentifierType kNewViewButton = 'NewV';
inline constexpr IdentifierType kNewWindowButton = 'NewW';
inline constexpr IdentifierType kRenameButton = 'RenV';
inline constexpr IdentifierType kHierarchyButton = 'HIER';
inline constexpr IdentifierType kRezButton = 'REZW';
inline constexpr IdentifierType kToR13Button = '2to3';
inline constexpr IdentifierType kTo3OhButton = '3to2';

// The clipboard type of whole view resources copied from a view list.
inline constexpr ResType kViewListClipType = 'VRLx';

class TViewerWindow : public TWindow {
public:
    TViewerWindow() = default;

    // Finds the grid and the palette (each must be there: the allocation error otherwise) and
    // lets the window grow in width by at most 120 pixels.
    void DoPostCreate(TDocument* document) override;

    TViewerGridView* GetGridView() const { return fGridView; }
    TViewerPalette* GetPalette() const { return fPalette; }
    virtual bool IsListEmpty() const { return true; }
    // The palette shows in edit mode and the run-mode marker in run mode; the row buttons are
    // active only while there are rows.
    virtual void UpdatePalette();
    // Redraws the selected rows.
    void UpdateGridView();
    // Each answers whether it changed the list; the general window has nothing to make.
    virtual bool DoNewView() { return false; }
    virtual bool DoRename(SInt32* row) {
        (void)row;
        return false;
    }
    // One row per item of the list (one for none), after the document's list changed size.
    virtual void UpdateListSize() {}
    // The items of 'STR#' 3010 that speak of what the list holds: the note of its empty row and
    // the titles of its new and rename dialogs.
    struct CListTexts {
        SInt16 emptyNote = 1;
        SInt16 newTitle = 8;
        SInt16 renameTitle = 9;
    };
    virtual CListTexts GetListTexts() const { return {}; }
    // The document is about to free the items of the list (a revert reads them again).
    virtual void ListFreeing() {}

    // Return and Enter do nothing; the arrow keys select the first, the last, the previous or
    // the next row (shift extends the selection).
    void DoKeyEvent(TToolboxEvent* event) override;
    void DoMenuCommand(CommandNumber command) override;
    void DoSetupMenus() override;
    OSStatus DoUpdateStatusEvent(const HICommandStatus& status) override;
    // Leaving the window tells the document's dependents (change 1000), which ends a pending
    // list command.
    void Activate(bool entering) override;

protected:
    // The state of a command of the window's own, or false when it is not one of them.
    virtual bool CommandState(CommandNumber command, bool& enabled, bool& checked);
    void ShowView(IdentifierType identifier, bool shown);
    void ActivateView(IdentifierType identifier, bool active);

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
    // Adds every row that may be selected to the selection at once: one change, one message.
    void SelectAllRows();
    // Selects the row SelectCell selects for column 1 of each row, in turn, extending the
    // selection: it ends as it would after SelectCell on each, scrolled as far and with a message
    // for each row, the selection changed once.
    void SelectEachRow(const std::vector<SInt32>& rows);
    // The row SelectCell selects for the cell; 0 for none.
    virtual SInt32 SelectableRowFor(const CLongPoint_AC& cell) const;
    // The window's note of an empty list (item 1 of 'STR#' 3010 for view resources), its
    // characters 1 to 8, 9 to 14 and 15 on in the three columns.
    CStr255_AC GetText(const CLongPoint_AC& cell) const override;
    bool ContainsClipType(ResType type) const override { return type == 'View'; }
    // A double click opens the worksheets of the selected rows (command 6004 to the window).
    bool DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC hysteresis) override;
    // The name column takes up what the window gains or loses in width.
    void SuperViewChangedFrame(const CLongRect_AC& oldFrame, const CLongRect_AC& newFrame, bool invalidate) override;

    // Takes every row away.
    void DeleteAllRows();
    // One row of the grid's line height.
    SInt32 RowHeight() const;
    // The rows that hold a selected cell, top to bottom, each once.
    std::vector<SInt32> SelectedRows() const;

private:
    // Selects the rows first to end - 1 whole, scrolls them into view and tells the dependents.
    void SelectRows(SInt32 first, SInt32 end, bool extend, bool highlight, bool select);
};

// The palette of buttons of a list window.
class TViewerPalette : public TView {
public:
    TViewerPalette() = default;
    // Its buttons give their commands to the window: 'NewW' in either mode, the others in edit
    // mode only.
    void DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) override;
    // The new-view and rename dialogs, titled for what the window lists: the name and ID shown,
    // and the ones confirmed when the answer is true. The ID field keeps to the IDs of the document's view resources, or, given
    // a check, to those the check does not refuse.
    bool DoShowNewViewDialog(SInt16& id, CStr255_AC& name, const RsrcIDCheck& check = {});
    bool DoShowRenameDialog(SInt16& id, CStr255_AC& name, const RsrcIDCheck& check = {});

private:
    TViewerWindow::CListTexts ListTexts() const;
};

// Kept on the stack around a long operation; the cursor must exist (the missing-resource error
// otherwise).
class CTempCursor_VX {
public:
    explicit CTempCursor_VX(SInt16 id);
    virtual ~CTempCursor_VX();
    CTempCursor_VX(const CTempCursor_VX&) = delete;
    CTempCursor_VX& operator=(const CTempCursor_VX&) = delete;
};

// Registers the list windows' classes and the view list's by name, in their order.
void RegisterViewerClasses();
