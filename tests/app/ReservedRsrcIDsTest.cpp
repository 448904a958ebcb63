// Each row is one ID of one type and whether the editor may give a resource of that type the ID.
#include <gtest/gtest.h>

#include <string>

#include "app/util/ReservedRsrcIDs.h"

namespace {

struct ReservedCase {
    ResType type;
    SInt32 id;
    bool free;
};
const ReservedCase kReservedCases[] = {
    {'View', -1, false},  {'View', 0, false},   {'View', 127, false},  {'View', 128, true},    {'View', 200, false},
    {'View', 201, true},  {'View', 202, false}, {'View', 32767, true}, {'View', 32768, false}, {'PICT', 128, true},
    {'PICT', 200, false}, {'MENU', 129, true},  {'TxSt', 127, false},  {'TxSt', 128, false},   {'TxSt', 129, false},
    {'TxSt', 130, false}, {'TxSt', 131, true},  {'TxSt', 200, false},  {'TxSt', 8715, true},   {'cicn', 130, true},
};

TEST(ReservedRsrcIDs, EachTypeKeepsBackItsOwnRangesAndTheSharedOnes) {
    for (const ReservedCase& c : kReservedCases) {
        const std::string type{char(c.type >> 24), char(c.type >> 16), char(c.type >> 8), char(c.type)};
        SCOPED_TRACE(type + " " + std::to_string(c.id));
        EXPECT_EQ(IsFreeToGive(c.type, c.id), c.free);
    }
}

}  // namespace
