/*
 * Runs an option-drag that duplicates the selection and then moves the copies. The constructor
 * takes ownership of a duplicate command that has already been posted. TrackMouse runs the
 * ordinary view drag, and when the drag ends without a move it undoes the duplicate itself. DoIt
 * moves the copies, and UndoIt and RedoIt act through the duplicate, so the copies leave and come
 * back together with their move. The destructor detaches the duplicate from every undo holder and
 * dependents list before the unique_ptr frees it.
 */
#include "editor/worksheet/DupDragger.h"

#include "app/manager/VBCManager.h"
#include "editor/clipboard/WSPasteCmd.h"
#include "framework/application/Application.h"
#include "framework/commands/UndoHandler.h"
#include "framework/documents/Document.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/windows/Window.h"
#include "resources/WindowKinds.h"

TDupDragger::TDupDragger(TDocument* document, TView* container, CVBCManager* manager, bool shift, TWSDupCmd* duplicate,
                         const CLongPoint_AC& mouse)
    : TViewDragger_VX(document, container, manager, shift, mouse), fDuplicate(duplicate) {
    // A null duplicate throws paramErr; the destructor, which dereferences the duplicate, never
    // runs for an object whose constructor threw.
    ThrowIfNULL_AC(duplicate, paramErr);
}

TDupDragger::~TDupDragger() {
    // The duplicate may still hold an undo slot (the click never became a move): it leaves it
    // before it goes, so that nothing frees it twice.
    TCommand* duplicate = fDuplicate.get();
    if (TWindow* window = duplicate->GetUndoWindow()) window->GetUndoHandler()->RemoveCommand(duplicate);
    if (gApplication) gApplication->GetUndoHandler()->RemoveCommand(duplicate);
    if (TDocument* document = duplicate->GetContext()) document->RemoveDependent(duplicate);
}

TCommand* TDupDragger::TrackMouse(TrackPhase phase, CLongPoint_AC& anchorPoint, CLongPoint_AC& previousPoint,
                                  CLongPoint_AC& nextPoint, bool mouseDidMove) {
    // The base tracking runs at every phase, so the move command is built in the usual way; the
    // checks below only change what trackEnd returns.
    TCommand* result = TViewDragger_VX::TrackMouse(phase, anchorPoint, previousPoint, nextPoint, mouseDidMove);
    // A duplicate that failed left no copies to move.
    if (phase == trackEnd && !fDuplicate->StandsDone()) return nullptr;
    // At trackEnd a null result means the mouse never made a move, so the copies are undone here.
    // The structure is refreshed too, because the duplicate was built not to refresh itself.
    if (phase == trackEnd && !result) {
        fDuplicate->UndoIt();
        fManager->RefreshStructure(kNoWindowSender, true);
    }
    return result;
}

void TDupDragger::DoIt() {
    // The selection recorded here is the set of copies the duplicate left, taken before they are
    // moved by the tracked offset.
    RecordSelection();
    MoveBy(fHorizontalOffset, fVerticalOffset);
    fManager->RefreshStructure(kNoWindowSender, true);
}

void TDupDragger::UndoIt() {
    // Undoing the duplicate removes the copies outright, which takes their move with them.
    fDuplicate->UndoIt();
    fManager->RefreshStructure(kNoWindowSender, true);
}

void TDupDragger::RedoIt() {
    fDuplicate->RedoIt();
    fManager->RefreshStructure(kNoWindowSender, true);
}
