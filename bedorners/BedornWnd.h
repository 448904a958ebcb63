// The base of the windows that edit the behaviors, adorners or class-template items of the
// chosen view of one view resource: the available helpers, the attached helpers and the panel of
// the selected one. Edits stay in the helpers until applied; applying replaces the view's
// bedorners by new ones made from the attached helpers in row order.
#pragma once

#include "bedorners/BedornerHelper.h"
#include "editor/DisplayWindow.h"

class TAdorner;
class TAttachedListView;
class TAvailListView;
class TBehavior;
class TStaticText;

// The identifiers of the windows' layouts.
inline constexpr IdentifierType kPanelAreaID = 'MNVW';
inline constexpr IdentifierType kNoBedornerViewID = 'NOBD';
inline constexpr IdentifierType kPanelHeaderID = 'DFVW';
inline constexpr IdentifierType kSpecialTextID = 'SPCL';
inline constexpr IdentifierType kAvailListID = 'AVRP';
inline constexpr IdentifierType kAttachedListID = 'ATRP';
inline constexpr IdentifierType kPanelScrollerID = 'MSCR';
inline constexpr IdentifierType kPanelClassNameID = 'CLSN';
inline constexpr IdentifierType kAddButtonID = 'ADD1';
inline constexpr IdentifierType kDeleteButtonID = 'DEL1';
inline constexpr IdentifierType kApplyButtonID = 'APLY';
inline constexpr IdentifierType kRevertButtonID = 'RVRT';

class TBedornWnd : public TDisplayWindow {
public:
    TBedornWnd() = default;
    ~TBedornWnd() override;

    // After the view server built the window: its lists, header, print handler, resize limits
    // and place (centred, less the window's offset, when its kind has no saved place).
    void IBedornWnd(CVBCManager* manager, SInt32 kind);

    virtual void ApplyAttachedHelpersToOwnerView(TView* view);
    virtual void InstallHelpersForAttachedBedorners(TView* view);
    virtual void ClearBedornerList(TView* view);
    virtual SInt16 GetPanelOffset() const;
    // Shows the helper's panel under the header (none: the note that nothing is selected).
    virtual void InstallPanel(TBedornerHelper* helper);
    virtual void ExtractPanelAttributes(TBedornerHelper* helper);
    virtual void AttachHelper(TBedornerHelper* helper);
    virtual void UpdateOwnerText();
    virtual void RemovedHelper();
    // Tells the window's dependents which row is chosen now; the behaviors and adorners windows
    // announce their change, the base nothing.
    virtual void TellChosenRow();

    void AddHelper(SInt32 row, TView* view);
    void DeleteHelper(SInt32 row, TView* view);
    // The manager's special view, or its proto window when that view is the root proto view.
    TView* GetSpecialView() const;
    TBedornerHelper* GetHelperForClassName(const CStr63_AC& name) const;
    bool ValidatePanelAttributes(TBedornerHelper* helper);
    // The 'SPCL' text for a view: its class name without "_VX", " -- '", its identifier ("noID"
    // for four blanks) and "'"; "No special view selected" without one.
    static CStr255_AC OwnerText(const TView* view);

    // Placed before its frame was drawn, the window is kept on the screen again once it has its
    // title bar.
    void Open() override;
    void DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) override;
    void DoKeyEvent(TToolboxEvent* event) override;  // Enter applies
    void UpdateView(bool redraw) override;
    void UpdateStructure(bool redraw) override;
    void UpdateAttributes(bool redraw) override;
    void UpdateType(bool redraw) override;
    // The rows keep their edits; the template data of their bedorners, which the template data
    // window may have changed, is what their next apply passes on.
    void UpdateBedorners(bool redraw) override;
    void ApplyChanges() override;

    TAvailListView* GetAvailList() const { return fAvailList; }
    TAttachedListView* GetAttachedList() const { return fAttachedList; }
    TView* GetPanelArea() const { return fPanelArea; }
    TView* GetPanel() const { return fPanel; }
    // The helper whose panel is shown; null when none is.
    TBedornerHelper* GetInstalledHelper() const { return fInstalledHelper; }
    // The bedorner of the chosen view that the row whose panel is shown stands for; null for
    // none, or a row not applied yet. Compared, never used, before the view is seen to hold it.
    const MStreamable_AC* GetChosenBedorner() const;
    bool IsHeaderInstalled() const { return fHeaderInstalled; }
    ResType GetHelperListType() const { return fHelperListType; }
    SInt16 GetWindowOffset() const { return fWindowOffset; }

    // The undo history's last command when it is a reorder of this window's attached list;
    // dropped (committed) at every rebuild of the list, so that its undo never moves other rows.
    void DropReorders();
    // Set while a reorder is done or undone: the panel it reinstalls must not clear the history
    // that holds the running command.
    void SetReordering(bool reordering) { fReordering = reordering; }

protected:
    ResType fHelperListType = 0;
    SInt16 fWindowOffset = 0;

private:
    void PlaceWindow(SInt32 kind);
    void DeleteSelectedRows();
    void Revert();

    TAvailListView* fAvailList = nullptr;        // not owned: views of the window
    TAttachedListView* fAttachedList = nullptr;  // not owned
    TView* fPanelHeader = nullptr;               // owned while out of the panel area, else the area's
    TView* fNoBedornerView = nullptr;            // the same
    bool fHeaderInstalled = false;
    TView* fPanel = nullptr;                      // the installed panel; the area's subview, deleted when replaced
    TView* fPanelArea = nullptr;                  // not owned
    TBedornerHelper* fInstalledHelper = nullptr;  // not owned: the attached list's
    bool fReordering = false;
};

// The view's own behavior or adorner that is `bedorner`, found by comparing pointers only, so
// that a pointer to one freed since is never followed; null when the view has none such.
TBehavior* BehaviorOfView(const TView* view, const MStreamable_AC* bedorner);
TAdorner* AdornerOfView(const TView* view, const MStreamable_AC* bedorner);
