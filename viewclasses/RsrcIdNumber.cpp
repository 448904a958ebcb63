/*
 * Validates a resource ID in stages: the number field's own check, the reserved-ID test, the
 * default-ID exemption, then the list's check or the document's in-use test. Every refusal after
 * the first stage shares one code, and its message is worked out again from the value.
 */
#include "viewclasses/RsrcIdNumber.h"

#include <string>
#include <utility>

#include "app/documents/ProtoDocument.h"
#include "app/viewlist/ViewListCommands.h"

namespace {
constexpr SInt32 kRejectedID = 1;
}  // namespace

void TRsrcIdNumber::SetDefaultID(SInt16 id) {
    SetValue(id, false);
    fDefaultID = id;
}

SInt32 TRsrcIdNumber::GetValidationError() {
    if (const SInt32 error = TNumberText_MA::GetValidationError()) return error;
    const SInt32 value = GetValue();
    // The IDs the system and the framework keep are refused in every list that asks, the
    // class-template list as the view list.
    if (!IsSafeViewID(value)) return kRejectedID;
    // The ID set as default is accepted without asking the check or the document.
    if (value == fDefaultID) return 0;
    // A check answers a message, and an empty message means the ID is allowed.
    if (fCheck) return fCheck(value).empty() ? 0 : kRejectedID;
    const auto* document = dynamic_cast<const TProtoDocument*>(GetDocument());
    // Outside a TProtoDocument no in-use test is made, so the ID passes.
    return document && IsViewIDInUse(*document, ResID(value)) ? kRejectedID : 0;
}

CStr255_AC TRsrcIdNumber::GetValidationMessage(SInt32 error) {
    if (const SInt32 own = TNumberText_MA::GetValidationError()) return TNumberText_MA::GetValidationMessage(own);
    if (error != kRejectedID) return TNumberText_MA::GetValidationMessage(error);
    const std::string id = std::to_string(GetValue());
    if (!IsSafeViewID(GetValue()))
        return CStr255_AC("A resource cannot have the ID " + id +
                          ": it must lie between 128 and 32767 and not be 200 or 202.");
    if (fCheck) return CStr255_AC(fCheck(GetValue()));
    return CStr255_AC("Another view resource has the ID " + id + ". Please choose another.");
}
