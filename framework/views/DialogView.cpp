/*
 * Lets a dialog view pass its default and cancel items to its enclosing window and set the
 * window's target. It also routes keys and item events through the shared dialog functions.
 */
#include "framework/views/DialogView.h"

#include "framework/events/ToolboxEvent.h"
#include "framework/views/DialogBehavior.h"
#include "framework/views/Tabber.h"
#include "framework/windows/Window.h"

void TDialogView::DoPostCreate(TDocument* document) {
    TView::DoPostCreate(document);
    TWindow* window = nullptr;
    // Walks up the superviews. A dialog view outside any window does nothing more.
    for (TView* v = GetSuperView(); v && !window; v = v->GetSuperView()) window = dynamic_cast<TWindow*>(v);
    if (!window) return;
    window->SetDialogItems(fDefaultItemID, fCancelItemID);
    if (window->GetTargetID() != kNoIdentifier) {
        if (TView* target = window->SearchSubView(window->GetTargetID())) window->SetWindowTarget(target);
    } else if (window->GetWindowTarget() == window) {
        window->SetWindowTarget(this);
    }
}

bool TDialogView::PressItem(IdentifierType item) {
    // A blank item returns false without the beep PressDialogItem would give.
    if (item == kNoIdentifier) return false;
    return PressDialogItem(this, item);
}

void TDialogView::DoKeyEvent(TToolboxEvent* event) {
    UInt8 c = event->GetCharCode();
    // Tab moves between fields before any dialog key mapping sees it.
    if (c == kCharTab) {
        TabToNextField(this, event->IsShiftKeyPressed());
        return;
    }
    if (!HandleDialogKey(this, c, false, fDefaultItemID, fCancelItemID)) TView::DoKeyEvent(event);
}

void TDialogView::DoCommandKeyEvent(TToolboxEvent* event) {
    if (!HandleDialogKey(this, event->GetCharCode(), true, fDefaultItemID, fCancelItemID))
        TView::DoCommandKeyEvent(event);
}

void TDialogView::DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) {
    TView::DoEvent(eventNumber, source, event);
    IdentifierType item = DismisserOf(eventNumber, source, fDefaultItemID, fCancelItemID);
    if (item != kNoIdentifier) DismissDialog(this, item, item != fCancelItemID);
}
