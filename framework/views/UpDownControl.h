// Little arrows that step the number text linked to them.
#pragma once

#include "framework/views/Control.h"
#include "framework/toolbox/MacTypes.h"

class TUpDownControl : public TCtlMgr {
public:
    TUpDownControl() = default;
    OSType GetStandardSignature() const override { return 'updn'; }

    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;

    // The identifier of the number text the arrows step; four blanks: none.
    IdentifierType GetLinkedNumberTextID() const { return fLinkedNumberTextID; }
    void SetLinkedNumberTextID(IdentifierType identifier) { fLinkedNumberTextID = identifier; }

protected:
    IdentifierType fLinkedNumberTextID = kNoIdentifier;
};
