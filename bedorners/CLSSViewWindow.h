// The list window of a document's class templates (command 6100): one template per row, new and
// rename through the list windows' dialogs, cut, copy, paste, clear and duplicate through the
// template commands, and the template editor opened on the first selected row.
#pragma once

#include <string>
#include <vector>

#include "app/viewlist/ViewerWindow.h"

class CLSSData;
class CLSSMgr;
class TEditCLSSWindow;
class TCViewerGridView;
class TProtoDocument;

class TCLSSViewWindow : public TViewerWindow {
public:
    TCLSSViewWindow() = default;
    ~TCLSSViewWindow() override;

    // The editor's closing (change 28) makes the window forget it.
    void DoUpdate(ChangeID_AC changeCode, MDependable_AC* changedObject, void* changeData,
                  CDependencySpace_AC* dependencySpace) override;
    void DoMenuCommand(CommandNumber command) override;
    // The base's, and the list's own 6100 dimmed with its check mark.
    void DoSetupMenus() override;
    OSStatus DoUpdateStatusEvent(const HICommandStatus& status) override;
    // The window and its grid take the document's manager; one row per template.
    void DoPostCreate(TDocument* document) override;

    bool IsListEmpty() const override;
    // A new empty template named "No Name-n" with an ID free among the templates and in the
    // file's chain, as the dialog confirms them.
    bool DoNewView() override;
    // Renames or renumbers the row's template as the dialog confirms; the row follows it.
    bool DoRename(SInt32* row) override;
    void UpdateListSize() override;
    // Its empty row and its dialogs speak of class templates.
    CListTexts GetListTexts() const override { return {10, 11, 12}; }
    // The editor closes without storing anything and the list shows no row selected.
    void ListFreeing() override;

    // The editor, when open, shows the template at the row instead.
    void UpdateTemplateSelection(SInt32 row);
    // The editor on the first selected row's template, made when none is open.
    void showWorksheet();

    // Selects the rows of these templates (none: an empty selection).
    void SelectTemplates(const std::vector<CLSSData*>& templates);
    // The editor open on this very template applies its pending edits.
    void ApplyEditsOf(const CLSSData* tmpl);
    // The editor open on this very template closes without storing anything: it left the list.
    void CloseEditorOn(const CLSSData* tmpl);

    // Why the ID is refused for a template (`except` may keep its own); empty when allowed.
    static std::string TemplateIDRefusal(const CLSSMgr& templates, SInt32 id, const CLSSData* except);

    TEditCLSSWindow* GetEditor() const { return fEditor; }
    CLSSMgr* GetTemplates() const { return fTemplates; }
    TCViewerGridView* GetTemplateGrid() const;

protected:
    bool CommandState(CommandNumber command, bool& enabled, bool& checked) override;

private:
    TProtoDocument* GetProtoDocument() const;
    bool IsRowSelected() const;
    // The template at the first selected row (a missing one is an error).
    CLSSData* FirstSelectedTemplate() const;

    CLSSMgr* fTemplates = nullptr;       // not owned: the document's
    TEditCLSSWindow* fEditor = nullptr;  // not owned: a window of the document, forgotten when it closes
};

class TCViewerGridView : public TViewerGridView {
public:
    TCViewerGridView() = default;
    ~TCViewerGridView() override;

    void DoPostCreate(TDocument* document) override;
    // A change of selection shows the first selected template in the open editor.
    void DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) override;
    bool ContainsClipType(ResType type) const override { return type == 'CLSS'; }
    // Only in edit mode, and only rows of templates.
    bool CanSelectCell(const CLongPoint_AC& cell) const override;
    // "CLSS", the ID and the name after a blank; the base's note without templates.
    CStr255_AC GetText(const CLongPoint_AC& cell) const override;

    // One row per template, at least one.
    void UpdateRows();
    void SetTemplates(CLSSMgr* templates) { fTemplates = templates; }
    CLSSMgr* GetTemplates() const { return fTemplates; }

private:
    CLSSMgr* fTemplates = nullptr;  // not owned: the document's
};

// Registers the list window's, the editor's and the clipboard's classes by name.
void InitUCLSSViewWindow();
