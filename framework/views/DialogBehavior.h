// Gives a dialog its default and cancel items and modality.
#pragma once

#include "framework/views/Control.h"  // mDismiss

#include "framework/toolbox/MacTypes.h"
#include "framework/views/Behavior.h"

class TView;

class TDialogBehavior : public TBehavior {
public:
    TDialogBehavior() = default;
    static constexpr OSType kSignature = 'dlgb';
    OSType GetStandardSignature() const override { return kSignature; }
    void ReadFrom(CStream_AC& stream) override;
    void WriteTo(CStream_AC& stream) const override;

    bool IsModal() const { return fModal; }
    void SetModal(bool modal) { fModal = modal; }
    // The identifiers of the two items; four blanks mean none.
    IdentifierType GetDefaultItem() const { return fDefaultItem; }
    void SetDefaultItem(IdentifierType item) { fDefaultItem = item; }
    IdentifierType GetCancelItem() const { return fCancelItem; }
    void SetCancelItem(IdentifierType item) { fCancelItem = item; }

    // Return and Enter press the default item, Escape and Command-period the cancel item; an
    // event from either item, or mDismiss from any control, ends the modal dialog with the
    // item's identifier, once the field being edited accepts its value (the cancel item ends
    // it at once).
    void DoKeyEvent(TToolboxEvent* event) override;
    void DoCommandKeyEvent(TToolboxEvent* event) override;
    void DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) override;

private:
    bool fModal = false;
    IdentifierType fDefaultItem = kNoIdentifier;
    IdentifierType fCancelItem = kNoIdentifier;
};

// The item a key presses: Return and Enter the default item, Escape (and Command-period) the
// cancel item; kNoIdentifier for any other key.
IdentifierType DialogItemForKey(UInt8 charCode, bool command, IdentifierType defaultItem, IdentifierType cancelItem);

// Presses an item of the dialog that `within` belongs to, as a click would: it flashes and sends
// its message. False (with a beep) when the item is missing, hidden or dimmed.
bool PressDialogItem(TView* within, IdentifierType item);
// Whether an event ends the dialog: mDismiss from a control, or the hit of the default or the
// cancel item. Answers the dismissing item's identifier, or four blanks.
IdentifierType DismisserOf(EventNumber eventNumber, TEventHandler* source, IdentifierType defaultItem,
                           IdentifierType cancelItem);
// Ends the modal posing of the window that `within` belongs to with the item; false when that
// window is not posed modally. With `validate` the current target of the window must let go
// first: a field holding an invalid value keeps the dialog open (as it keeps the target).
bool DismissDialog(TView* within, IdentifierType item, bool validate);
// The key handling both dialog views and dialog behaviors share; true when the key was taken.
bool HandleDialogKey(TView* within, UInt8 charCode, bool command, IdentifierType defaultItem,
                     IdentifierType cancelItem);
