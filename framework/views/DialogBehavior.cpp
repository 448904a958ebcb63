/*
 * Holds the dialog logic shared by dialog views and behaviors: mapping keys to items, pressing
 * items as clicks would, deciding which event dismisses, and ending modal posing once the target
 * resigns. TDialogBehavior runs keys through HandleDialogKey. After its base handles an event, it
 * asks DismisserOf whether to call DismissDialog.
 */
#include "framework/views/DialogBehavior.h"

#include "framework/events/ToolboxEvent.h"
#include "framework/toolbox/SysBeep.h"
#include "framework/views/Control.h"
#include "framework/views/View.h"
#include "framework/windows/Window.h"

namespace {

// Gives the window when the view lies in one, else the view's root view, so an item is found
// anywhere in the dialog.
TView* RootOf(TView* view) {
    if (!view) return nullptr;
    if (TWindow* window = view->GetWindow()) return window;
    return view->GetRootView();
}

}  // namespace

bool PressDialogItem(TView* within, IdentifierType item) {
    TView* root = RootOf(within);
    TView* view =
        root && item != kNoIdentifier ? (root->GetIdentifier() == item ? root : root->SearchSubView(item)) : nullptr;
    auto* control = dynamic_cast<TControl*>(view);
    if (!view || !view->IsVisible() || !view->IsViewEnabled() || (control && !control->IsActive())) {
        SysBeep(1);
        return false;
    }
    if (control) {
        // The flash a click would show, then the message the click would send.
        control->HiliteState(true, true);
        if (TWindow* window = control->GetWindow()) window->UpdateNow();
        control->HiliteState(false, true);
        control->HandleEvent(control->GetMessage(), control, nullptr);
    } else {
        // A view that is not a control dismisses the dialog through mDismiss instead.
        view->HandleEvent(mDismiss, view, nullptr);
    }
    return true;
}

IdentifierType DismisserOf(EventNumber eventNumber, TEventHandler* source, IdentifierType defaultItem,
                           IdentifierType cancelItem) {
    auto* control = dynamic_cast<TControl*>(source);
    if (!control) {
        auto* view = dynamic_cast<TView*>(source);
        return view && eventNumber == mDismiss ? view->GetIdentifier() : kNoIdentifier;
    }
    if (eventNumber == mDismiss) return control->GetIdentifier();
    IdentifierType id = control->GetIdentifier();
    // The blank check keeps a control without an identifier from matching a blank default or
    // cancel item.
    if (eventNumber == control->GetMessage() && id != kNoIdentifier && (id == defaultItem || id == cancelItem))
        return id;
    return kNoIdentifier;
}

bool DismissDialog(TView* within, IdentifierType item, bool validate) {
    TWindow* window = within ? within->GetWindow() : nullptr;
    if (!window || !window->IsPosingModally()) return false;
    if (validate) {
        auto* target = dynamic_cast<TView*>(TEventHandler::GetTarget());
        // A target in another window is not asked to resign.
        if (target && target->GetWindow() == window && !target->ResignTarget()) return false;
    }
    window->DismissModal(item);
    return true;
}

IdentifierType DialogItemForKey(UInt8 charCode, bool command, IdentifierType defaultItem, IdentifierType cancelItem) {
    if (command) return charCode == '.' ? cancelItem : kNoIdentifier;
    if (charCode == kCharReturn || charCode == kCharEnter) return defaultItem;
    if (charCode == kCharEscape) return cancelItem;
    return kNoIdentifier;
}

bool HandleDialogKey(TView* within, UInt8 charCode, bool command, IdentifierType defaultItem,
                     IdentifierType cancelItem) {
    IdentifierType item = DialogItemForKey(charCode, command, defaultItem, cancelItem);
    if (item == kNoIdentifier) return false;
    // The key counts as taken even when the press fails and beeps.
    PressDialogItem(within, item);
    return true;
}

void TDialogBehavior::DoKeyEvent(TToolboxEvent* event) {
    if (!HandleDialogKey(dynamic_cast<TView*>(GetOwner()), event->GetCharCode(), false, fDefaultItem, fCancelItem))
        TBehavior::DoKeyEvent(event);
}

void TDialogBehavior::DoCommandKeyEvent(TToolboxEvent* event) {
    if (!HandleDialogKey(dynamic_cast<TView*>(GetOwner()), event->GetCharCode(), true, fDefaultItem, fCancelItem))
        TBehavior::DoCommandKeyEvent(event);
}

void TDialogBehavior::DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) {
    TBehavior::DoEvent(eventNumber, source, event);
    IdentifierType item = DismisserOf(eventNumber, source, fDefaultItem, fCancelItem);
    // Only the cancel item skips validation, so cancelling never waits on an invalid field.
    if (item != kNoIdentifier) DismissDialog(dynamic_cast<TView*>(GetOwner()), item, item != fCancelItem);
}
