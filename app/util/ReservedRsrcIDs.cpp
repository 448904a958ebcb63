#include "app/util/ReservedRsrcIDs.h"

namespace {

// One range of IDs kept back: for every type (`type` kEveryType) or for one type.
struct CReservedRsrcIDs {
    ResType type;
    SInt32 first;
    SInt32 last;
};

constexpr ResType kEveryType = 0;
constexpr SInt32 kHighestID = 0x7FFF;

const CReservedRsrcIDs kReserved[] = {
    {kEveryType, -32768, 127},  // the system's own
    {kEveryType, 200, 200},     // the framework's
    {kEveryType, 202, 202},     // the framework's
    {'TxSt', 128, 130},         // the system style and the application styles, never written
};

}  // namespace

bool IsFreeToGive(ResType type, SInt32 id) {
    if (id < -32768 || id > kHighestID) return false;
    for (const CReservedRsrcIDs& range : kReserved)
        if ((range.type == kEveryType || range.type == type) && id >= range.first && id <= range.last) return false;
    return true;
}
