// The helper-list record of 'BBDL', 'ABDL' and 'CBDL': names padded to even offsets.
#include <gtest/gtest.h>

#include "framework/foundation/Exceptions_AC.h"
#include "resources/HelperListResources.h"

namespace {
using Bytes = std::vector<UInt8>;
}

// Each name is a length byte and its text, followed by a zero pad byte whenever that leaves the
// next field on an odd offset. Here "TAdornerHelper" fills offsets 0 to 14 and is padded at 15,
// the panel number 6200 (0x1838) is big-endian at 16 and 17, "TDrawAdorner" fills 18 to 30 with a
// pad at 31, and "Draw" fills 32 to 36 with a pad at 37.
TEST(HelperListResources, FieldsStartOnEvenOffsets) {
    HelperListEntry entry{"TAdornerHelper", 6200, "TDrawAdorner", "Draw"};
    const Bytes expected = {
        14,   'T',  'A', 'd', 'o', 'r', 'n', 'e', 'r', 'H', 'e', 'l', 'p', 'e', 'r', 0,  // pad: 15 is odd
        0x18, 0x38,                                                                      // panel 6200
        12,   'T',  'D', 'r', 'a', 'w', 'A', 'd', 'o', 'r', 'n', 'e', 'r', 0,   4,   'D', 'r', 'a', 'w', 0,
    };
    EXPECT_EQ(EncodeHelperListEntry(entry), expected);
    // Checking both directions ties the encoder and decoder to the same byte layout.
    EXPECT_EQ(DecodeHelperListEntry(expected), entry);
    // Even-length names need no pad, and the last pad may be missing.
    HelperListEntry even{"TB", -1, "", "Bool"};
    Bytes bytes = EncodeHelperListEntry(even);
    // Panel -1 is stored as 0xFFFF. The empty name takes only its zero length byte at 6, which is
    // padded at 7 so that "Bool" starts at 8.
    EXPECT_EQ(bytes, (Bytes{2, 'T', 'B', 0, 0xFF, 0xFF, 0, 0, 4, 'B', 'o', 'o', 'l', 0}));
    // Dropping the final pad byte still decodes to the same entry.
    EXPECT_EQ(DecodeHelperListEntry(Bytes(bytes.begin(), bytes.end() - 1)), even);
}

TEST(HelperListResources, MalformedEntriesAndLongNames) {
    // A class name of 64 characters is refused when encoding.
    EXPECT_THROW(EncodeHelperListEntry({std::string(64, 'T'), 1, "TBehavior", "Behavior"}), CException_AC);
    struct Case {
        const char* what;
        Bytes data;
    };
    const Case cases[] = {
        {"empty", {}},
        {"no panel ID", {2, 'T', 'B', 0}},
        {"class name past the end", {9, 'T'}},
        {"name of 64 characters",
         [] {
             // Braces make a one-byte vector holding the length 64. The resize appends 64 'x'
             // bytes and a pad follows, so the data is complete and is refused only for the name's
             // length.
             Bytes b{64};
             b.resize(65, 'x');
             b.push_back(0);
             return b;
         }()},
        {"display name missing", {2, 'T', 'B', 0, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every malformed case must decode to an empty result rather than throw.
        EXPECT_FALSE(DecodeHelperListEntry(c.data));
    }
}
