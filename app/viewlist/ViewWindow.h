// The view list of a document: one row per view resource (type, ID, name) in the order of the
// document's sorted list. Rows of 2.0 'view' resources are shown but cannot be selected.
#pragma once

#include "app/viewlist/ViewerWindow.h"

class CVBCManager;
class CViewRsrcSortedList;
class TProtoDocument;
class TVVTextListView;

class TViewWindow : public TViewerWindow {
public:
    TViewWindow() = default;

    void DoPostCreate(TDocument* document) override;
    // The document's list, which the window shows from now on (not owned).
    void SetViewRsrcList(CViewRsrcSortedList* list);
    CViewRsrcSortedList* GetViewRsrcList() const { return fViewRsrcList; }
    TVVTextListView* GetListView() const { return fListView; }
    bool IsListEmpty() const override;
    // The row buttons besides rename and new window are active only while there are rows.
    void UpdatePalette() override;

    // The list's edit commands (cut, copy, clear, paste, duplicate) and the row commands: open
    // the worksheet (6004), hierarchy (6002) or Rez window (6003) of every selected row, or
    // convert them to the R13 (8005) or the 3.0 form (8006).
    void DoMenuCommand(CommandNumber command) override;
    // Delete clears the selected rows.
    void DoKeyEvent(TToolboxEvent* event) override;
    void showWorksheet();
    void showHierarchy();
    void showRez();
    void convertIt();
    void convertIt3();

    // A new view resource named "No Name-n" with a free ID, as the dialog confirms them; its
    // worksheet opens.
    bool DoNewView() override;
    // Renames or renumbers the row's resource as the dialog confirms; the row follows it.
    bool DoRename(SInt32* row) override;

protected:
    bool CommandState(CommandNumber command, bool& enabled, bool& checked) override;

private:
    // Each selected row's manager, top to bottom, given to the action, with the watch cursor.
    void ForEachSelectedManager(void (CVBCManager::*action)());
    bool IsRowSelected() const;
    TProtoDocument* GetProtoDocument() const;

    TVVTextListView* fListView = nullptr;          // not owned: the grid
    CViewRsrcSortedList* fViewRsrcList = nullptr;  // not owned: the document's
};

class TVVTextListView : public TViewerGridView {
public:
    TVVTextListView() = default;

    void DoPostCreate(TDocument* document) override;
    void SetViewRsrcList(CViewRsrcSortedList* list);
    // One row per view resource; one (the note's) for an empty list.
    void UpdateRows();
    // A row of a 2.0 'view' resource cannot be selected.
    bool CanSelectCell(const CLongPoint_AC& cell) const override;
    // A cell of the last row that cannot be selected selects the lowest row that can.
    void SelectCell(const CLongPoint_AC& cell, bool extend, bool highlight, bool select) override;
    SInt32 SelectableRowFor(const CLongPoint_AC& cell) const override;
    // The row's type text, its ID and its name after a blank.
    CStr255_AC GetText(const CLongPoint_AC& cell) const override;

private:
    bool IsEmptyList() const;

    CViewRsrcSortedList* fViewRsrcList = nullptr;  // not owned: the document's
};
