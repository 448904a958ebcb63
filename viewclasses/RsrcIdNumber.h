// The resource-ID field of the list windows' new and rename dialogs: it keeps to the IDs a view
// resource of the field's document may take, or to those a check of the list's own allows.
#pragma once

#include "app/widgets/RsrcIdField.h"
#include "framework/toolbox/MacTypes.h"
#include "viewclasses/EditText_VX.h"

class TRsrcIdNumber : public TNumberText_MA, public MRsrcIdField {
public:
    TRsrcIdNumber() = default;

    void SetDefaultID(SInt16 id) override;
    SInt16 GetDefaultID() const { return fDefaultID; }
    using IDCheck = RsrcIDCheck;
    void SetIDCheck(IDCheck check) override { fCheck = std::move(check); }
    // The number field's own check, then 1 for an ID outside 128 to 32767, for 200 and 202, and
    // (the default ID excepted) for one the ID check refuses, or without a check for the ID of
    // another view resource of the document, also one a pending cut holds.
    SInt32 GetValidationError() override;
    // Why the ID is refused: the number field's reasons, or reserved, or taken.
    CStr255_AC GetValidationMessage(SInt32 error) override;

private:
    SInt16 fDefaultID = 0;
    IDCheck fCheck;
};
