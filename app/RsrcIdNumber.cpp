/*
 * Validates a resource ID field. The base number check runs first, then the ID must pass
 * IsSafeViewID. Unless it equals the default set by SetDefaultID, it must also be unused in the
 * document.
 */
#include "app/RsrcIdNumber.h"

#include "app/ProtoDocument.h"
#include "app/ViewListCommands.h"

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
    if (!IsSafeViewID(value)) return kRejectedID;
    if (value == fDefaultID) return 0;
    const auto* document = dynamic_cast<const TProtoDocument*>(GetDocument());
    // A field not in a TProtoDocument skips the in-use check.
    return document && IsViewIDInUse(*document, ResID(value)) ? kRejectedID : 0;
}
