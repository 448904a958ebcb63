// The alignment commands of the worksheet and the hierarchy window: align edges or centres of the
// selected views to a reference view, give them its size or their class's default size
// (TAligner), spread them evenly in one direction (TSpreadEvener, with a dialog for the direction
// and a fixed gap) and make them fill their superviews (TSnapToSuper). Each acts at once when
// posted, with undo and redo; the menu commands and function keys that make them are decided here
// for every display window.
#pragma once

#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

#include "editor/DisplayWindow.h"
#include "editor/worksheet/GeometryRecord.h"
#include "editor/worksheet/ViewCommand.h"
#include "framework/foundation/Geometry_AC.h"
#include "framework/foundation/List_AC.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/views/DialogView.h"

class CVBCManager;
class TDocument;
class TNumberText;
class TRadio;
class TView;

// The spread directions (both at once has no menu command).
inline constexpr SInt32 kSpreadDirectionVertical = 1;
inline constexpr SInt32 kSpreadDirectionHorizontal = 2;
inline constexpr SInt32 kSpreadDirectionBoth = 3;

class TAligner : public TViewCommand {
public:
    // Undoable, a change of the document; the lists are filled when the command is done.
    TAligner(CommandNumber command, TDocument* document, TView* window, CVBCManager* manager, Alignment code,
             const CLongPoint_AC& point);

    void DoIt() override;
    void UndoIt() override;
    void RedoIt() override;

    Alignment GetAlignment() const { return fCode; }
    // The reference view's place and size as the command was first done.
    const CLongPoint_AC& GetReferenceLocation() const { return fReferenceLocation; }
    const CLongPoint_AC& GetReferenceSize() const { return fReferenceSize; }

protected:
    // What a view was before the command changed it.
    struct CViewPlace {
        CLongPoint_AC location;
        CLongPoint_AC size;
    };

    // The reference (the special view when it is selected and not the proto view, else the
    // first selected view but the proto view) and a record of each selected view but the proto
    // view, in selection order.
    void SetUpVariables();
    // Moves or resizes each selected view but the proto view after the reference.
    void DoAlignment();
    // The recorded views become the selection again, in their order.
    void RevertSelections();
    // The selected views but the proto view, in selection order.
    std::vector<TView*> SelectedViews() const;
    // The views that still stand in the edited tree, gathered once a pass: a view cleared or cut
    // since the command was done is neither touched nor selected by undo and redo.
    std::unordered_set<const TView*> ViewsInTree() const;

    Alignment fCode;
    CLongPoint_AC fReferenceLocation;
    CLongPoint_AC fReferenceSize;
    bool fHasReference = false;
    std::vector<CViewPlace> fRecords;        // one per view of fList, in its order
    std::vector<CGeometryRecord> fGeometry;  // the same, with what a change of each carries along
    TView* fSpecialView = nullptr;           // not owned: the tree's special view as the command was done
};

class TSpreadEvener : public TAligner {
public:
    // Codes 9 (horizontally), 10 (vertically), 11 (both) and 12 (the dialog decides).
    TSpreadEvener(CommandNumber command, TDocument* document, TView* window, CVBCManager* manager, Alignment code);

    void DoIt() override;
    void UndoIt() override;
    void RedoIt() override;

    SInt32 GetDirection() const { return fDirection; }
    // The gap the dialog gave; -1 while the gap is the one the views leave.
    SInt32 GetGap() const { return fGap; }
    bool WasDone() const { return fDoIt; }

private:
    // Poses the application's spread dialog; true, with the direction and the gap taken, when
    // it is dismissed with OK.
    bool SpreadEvenlyDlg();
    // Places the selected views but the proto view one after the other from the top-most (or
    // left-most), all with the same gap; fewer than two views stay where they are.
    void DoSpread();
    void SpreadAlong(bool vertical, const std::vector<TView*>& views);

    SInt32 fDirection = 0;
    bool fDirectionKnown = false;
    SInt32 fGap = -1;
    bool fDoIt = true;
};

// A view's two size determiners (their low four bits), as snapping found them.
class CSizeDetPairs {
public:
    CSizeDetPairs(UInt8 horizontal, UInt8 vertical) : fHorizontal(horizontal), fVertical(vertical) {}
    virtual ~CSizeDetPairs() = default;
    UInt8 GetHorizSizeDet() const { return fHorizontal; }
    UInt8 GetVertSizeDet() const { return fVertical; }

private:
    UInt8 fHorizontal;
    UInt8 fVertical;
};

class TSnapToSuper : public TAligner {
public:
    // Takes the selected views but the proto view, each after its selected superviews.
    TSnapToSuper(CommandNumber command, TDocument* document, TView* window, CVBCManager* manager);

    void DoIt() override;
    void UndoIt() override;
    void RedoIt() override;

    const TemplateList_AC<TView>& GetTopDownViews() const { return *fTopDown; }

private:
    void AddToTopDown(TView* view);
    // Each view of the top-down list fills its superview, but a view directly in the proto view
    // of a resource without a window.
    void DoSnapToSuper();

    std::unique_ptr<TemplateList_AC<TView>> fTopDown = std::make_unique<TemplateList_AC<TView>>();
    std::vector<std::unique_ptr<CSizeDetPairs>> fPairs;  // one per view of fTopDown, in its order
};

// The views ordered by their vertical (horizontal) location, taken as 16-bit values; views at
// the same place keep the order they were put in.
class CVertSortedList : public TemplateList_AC<TView> {
public:
    CompareResult_AC Compare(const TView* item1, const TView* item2) const override;
};
class CHorizSortedList : public TemplateList_AC<TView> {
public:
    CompareResult_AC Compare(const TView* item1, const TView* item2) const override;
};

// The dialog of the spread-evenly command: the direction by the radio buttons 'SPRV' and 'SPRH',
// the gap in the number field 'ngap'.
class TSprdEvenDialogView : public TDialogView {
public:
    TSprdEvenDialogView() = default;
    // Finds the controls (the framework's failure for a missing one).
    void ISprdEvenDialogView();
    // 1 when vertically is on, 2 when horizontally is on; 0 for neither.
    SInt32 GetSpreadDirection() const;
    SInt32 GetGap() const;

private:
    TRadio* fVertical = nullptr;    // not owned: subviews
    TRadio* fHorizontal = nullptr;  // not owned
    TNumberText* fGap = nullptr;    // not owned
};

// Registers the dialog view's class, for the application's 'View' that names it.
void RegisterSprdEvenDialogView();

// The alignment commands are the worksheet's and the hierarchy window's only.
bool WindowCanHandleAligners(SInt32 kind);

// Selection predicates over the manager's selection, the proto view left out; false without a
// selection.
bool SomeViewHasDefaultSize(const CVBCManager& manager);
bool SomeViewCanSnapToSuper(const CVBCManager& manager);
// A view can fill its superview when the resource has a window or the superview is not the proto
// view.
bool ViewHasSuperToSnapTo(const CVBCManager& manager, const TView* view);
// Every selected view but the proto view in the first one's superview; true without a selection.
bool ViewsAreSiblings(const CVBCManager& manager);

// Whether the window enables the alignment command; nothing for a command that is not one.
std::optional<bool> AlignerCommandEnabled(const TDisplayWindow& window, CommandNumber command);
// Posts the command's aligner for the window when the command is one and enabled; false for a
// command that is not an alignment command.
bool DoAlignerMenuCommand(TDisplayWindow& window, CommandNumber command);
// The alignment commands, for the menus' set-up.
const std::vector<CommandNumber>& AlignerCommands();
