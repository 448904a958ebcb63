// The class-template editor: one template of a document, its class and base-class signatures,
// its base-class name and its typed items (added from the item types, removed, renamed and given
// default values on the panel of their type). The editor works on a copy; Apply and closing the
// window copy it into the template it was opened on, which stays the very object the document's
// template manager holds. Row n of the item list is item n of the copy: rows are not dragged.
#pragma once

#include <memory>

#include "bedorners/CLSSHelpers.h"
#include "bedorners/HelperListViews.h"
#include "framework/windows/Window.h"
#include "streams/CLSSData.h"

class CLSSMgr;
class TCAttachedListView;
class TCAvailListView;

class TEditCLSSWindow : public TWindow {
public:
    TEditCLSSWindow() = default;
    ~TEditCLSSWindow() override;

    // The lists, the panel area and its header (each must be there: the allocation error
    // otherwise), a print handler for the panel area and the resize limits.
    void DoPostCreate(TDocument* document) override;
    // Edits a copy of the template; unapplied edits of the template shown before are dropped.
    virtual void Initialize(CLSSData* data);
    // Shows the helper's panel below the header (none for a helper without a panel).
    virtual void InstallPanel(TBedornerHelper* helper);
    // 75, or the header's height when that is more.
    virtual SInt16 GetPanelOffset() const;
    // A new item of the helper's type joins the copy with its row, selected; the list takes
    // the helper.
    virtual void AttachHelper(TBedornerHelper* helper);
    // The header fields from the copy.
    virtual void UpdateText();
    // The list window renamed or renumbered the template: the class name shows it, and the
    // other fields keep what was typed.
    void OriginalRenamed();
    virtual void DoAdd();
    virtual void DoDelete();
    // Copies the edits into the template edited (its name and ID stay the list's) and goes on
    // with a fresh copy. Nothing is stored once the template has left its manager.
    virtual void DoApply();
    // The items again from the template as last applied; the header keeps what was typed.
    virtual void DoRevert();
    virtual void ExtractTemplateData();
    virtual void ApplyAttachedHelpers();

    // 'ADD1', 'DEL1', 'APLY' and 'RVRT'.
    void DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) override;
    // Applies the edits, then closes.
    void Close() override;
    // Closes without storing anything: the template edited has left the manager.
    void CloseWithoutApply();
    TBedornerHelper* GetHelperForClassName(const CStr63_AC& name) const;

    CLSSData* GetOriginal() const { return fOriginal; }
    CLSSData* GetWorking() const { return fWorking.get(); }
    TCAvailListView* GetAvailList() const { return fAvailList; }
    TCAttachedListView* GetAttachedList() const { return fAttachedList; }
    TView* GetPanelArea() const { return fPanelArea; }
    TView* GetPanel() const { return fPanel; }
    TBedornerHelper* GetInstalledHelper() const { return fInstalledHelper; }

private:
    CLSSMgr* TemplatesOf() const;  // the document's manager, or null

    ResType fHelperListType = 'CBDL';
    TCAvailListView* fAvailList = nullptr;        // not owned: views of the window
    TCAttachedListView* fAttachedList = nullptr;  // not owned
    TView* fPanelArea = nullptr;                  // not owned
    TView* fPanelHeader = nullptr;                // not owned: in the panel area
    TView* fPanel = nullptr;                      // the installed panel; the area's subview, deleted when replaced
    TBedornerHelper* fInstalledHelper = nullptr;  // not owned: the attached list's (or its placeholder)
    CLSSData* fOriginal = nullptr;                // not owned: the manager's
    std::unique_ptr<CLSSData> fWorking;
    bool fApplyOnClose = true;
};

// The item types, from the 'CBDL' helpers; adding one attaches a new item in the window.
class TCAvailListView : public THelperListView {
public:
    void DoPostCreate(TDocument* document) override;
    TBedornerHelper* AddOneHelper(SInt32 row) override;

private:
    TEditCLSSWindow* fWindow = nullptr;  // not owned: the window holding the list
};

// The items of the template edited, one row each, with their names editable.
class TCAttachedListView : public TAddedListView {
public:
    TCAttachedListView();
    ~TCAttachedListView() override;

    void DoPostCreate(TDocument* document) override;
    // Reads the panel shown back into its helper, selects and shows the row's panel.
    void SelectItem(SInt32 item, bool extend, bool highlight, bool select) override;
    void ExtractSelectedPanelAttributes() override;
    // The rows again from the template, row 1 selected when there is one.
    void UpdateAttachedHelpers(CLSSData* data);
    // A row for the item: its type's helper, or the Bool one.
    void InsertHelperForTemplate(CLSSItem* item);
    TCLSSHelper* GetPlaceholder() const { return fPlaceholder.get(); }
    CLSSData* GetTemplate() const { return fTemplate; }

private:
    TEditCLSSWindow* fWindow = nullptr;  // not owned: the window holding the list
    CLSSData* fTemplate = nullptr;       // not owned: the window's copy
    std::unique_ptr<TCLSSHelper> fPlaceholder;
};
