// 'TxSt': the eleven fixed bytes and the font name, and the names styles are stored under.
#include <gtest/gtest.h>

#include "resources/TextStyleResources.h"

namespace {
using Bytes = std::vector<UInt8>;
}

TEST(TextStyleResources, LayoutIsElevenBytesAndTheName) {
    TextStyleSpec style{5, 9, {0x1234, 0, 0xFFFF}, "Geneva"};
    Bytes data = EncodeTxSt(style);
    EXPECT_EQ(data, (Bytes{5, 0, 0, 9, 0x12, 0x34, 0, 0, 0xFF, 0xFF, 6, 'G', 'e', 'n', 'e', 'v', 'a'}));
    EXPECT_EQ(DecodeTxSt(data), style);
    EXPECT_EQ(EncodeTxSt(TextStyleSpec{}).size(), 11u);  // the system font: an empty name
    EXPECT_FALSE(DecodeTxSt(Bytes(10, 0)));
    EXPECT_FALSE(DecodeTxSt(Bytes{0, 0, 0, 12, 0, 0, 0, 0, 0, 0, 3, 'a'}));
}

TEST(TextStyleResources, ResourceNames) {
    struct Case {
        TextStyleSpec style;
        const char* name;
    };
    const Case cases[] = {
        {{0, 12, {}, kSystemFontName}, "System 12, plain"},
        {{0, 9, {}, kApplicationFontName}, "Application 9, plain"},
        {{1, 10, {}, "Geneva"}, "Geneva 10, bold"},
        {{4, 12, {}, "Times"}, "Times 12, underline"},
        {{8, 12, {}, "Times"}, "Times 12, multi-styled"},  // outline has no word of its own
        {{3, 12, {}, "Times"}, "Times 12, multi-styled"},
        {{64, 12, {1, 2, 65535}, "Monaco"}, "Monaco 12, extend, { 1, 2, 65535 }"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TextStyleResourceName(c.style), c.name);
    }
}
