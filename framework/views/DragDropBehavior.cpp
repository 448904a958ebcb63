/*
 * Moves the four drag settings between the behavior and its owner view. SetOwner pushes the
 * behavior's copies into a newly attached view, and TakeSettingsFromOwner pulls the view's current
 * values back, so a write records the settings in force.
 */
#include "framework/views/DragDropBehavior.h"

#include "framework/foundation/Exceptions_AC.h"
#include "framework/views/View.h"

void TDragDropBehavior::SetOwner(TEventHandler* owner) {
    TView* view = nullptr;
    if (owner) {
        view = dynamic_cast<TView*>(owner);
        // An owner that is not a view throws here, before TBehavior::SetOwner runs, so the
        // behavior's owner stays unchanged.
        ThrowIfBadCast_AC(view);
    }
    TBehavior::SetOwner(owner);
    // Detaching (a null owner) copies nothing.
    if (!view) return;
    view->SetDraggable(fDraggable);
    view->SetDroppable(fDroppable);
    view->SetMoveMode(fMoveMode);
    view->SetDragContext(fDragContext);
}

void TDragDropBehavior::TakeSettingsFromOwner() const {
    TEventHandler* owner = GetOwner();
    // A behavior on its own (not attached to any view) writes the settings it holds.
    if (!owner) return;
    const auto* view = dynamic_cast<const TView*>(owner);
    ThrowIfBadCast_AC(view);
    // The fields are mutable so that this const write path can refresh them.
    fDraggable = view->IsDraggable();
    fDroppable = view->IsDroppable();
    fMoveMode = view->GetMoveMode();
    fDragContext = view->GetDragContext();
}
