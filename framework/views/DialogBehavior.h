// Gives a dialog its default and cancel items and modality.
#pragma once

#include "framework/toolbox/MacTypes.h"
#include "framework/views/Behavior.h"

class TDialogBehavior : public TBehavior {
public:
    TDialogBehavior() = default;
    OSType GetStandardSignature() const override { return 'dlgb'; }
    void ReadFrom(CStream_AC& stream) override;
    void WriteTo(CStream_AC& stream) const override;

    bool IsModal() const { return fModal; }
    void SetModal(bool modal) { fModal = modal; }
    // The identifiers of the two items; four blanks mean none.
    IdentifierType GetDefaultItem() const { return fDefaultItem; }
    void SetDefaultItem(IdentifierType item) { fDefaultItem = item; }
    IdentifierType GetCancelItem() const { return fCancelItem; }
    void SetCancelItem(IdentifierType item) { fCancelItem = item; }

private:
    bool fModal = false;
    IdentifierType fDefaultItem = kNoIdentifier;
    IdentifierType fCancelItem = kNoIdentifier;
};
