// 'STR ' and 'STR#': source texts in UTF-8 become Mac Roman; malformed lists are refused.
#include <gtest/gtest.h>

#include "framework/foundation/Exceptions_AC.h"
#include "resources/StringResources.h"

namespace {
using Bytes = std::vector<UInt8>;
}

TEST(StringResources, ListRoundTripsInMacRoman) {
    // The items include an empty string and the longest string a length byte allows, 255
    // characters.
    const std::vector<std::string> items = {"Save As…", "", "Can’t Undo", std::string(255, 'x')};
    Bytes data = EncodeStringList(items);
    // Count, then "Save As…" as eight Mac Roman bytes with the ellipsis 0xC9.
    EXPECT_EQ(Bytes(data.begin(), data.begin() + 11), (Bytes{0, 4, 8, 'S', 'a', 'v', 'e', ' ', 'A', 's', 0xC9}));
    auto decoded = DecodeStringList(data);
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->size(), 4u);
    EXPECT_EQ((*decoded)[0], "Save As\xC9");
    EXPECT_EQ((*decoded)[1], "");
    // The right single quote becomes the Mac Roman byte 0xD5.
    EXPECT_EQ((*decoded)[2], "Can\xD5t Undo");
    EXPECT_EQ((*decoded)[3].size(), 255u);
}

TEST(StringResources, SingleStringRoundTrips) {
    Bytes data = EncodeStringResource("Vantix Preferences");
    // A single string has no count: one length byte and 18 characters make 19 bytes.
    EXPECT_EQ(data.size(), 19u);
    EXPECT_EQ(DecodeStringResource(data), "Vantix Preferences");
}

TEST(StringResources, SourceTextsMacRomanCannotHoldAreRefused) {
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"a character outside Mac Roman", "Vantix \xE2\x86\x92 editor"},  // U+2192
        {"malformed UTF-8", "bad \xC3"},
        {"longer than 255", std::string(256, 'a')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each bad text is refused by both encoders. The list encoder refuses it even when the
        // item before it is fine.
        EXPECT_THROW(EncodeStringResource(c.text), CException_AC);
        EXPECT_THROW(EncodeStringList({"fine", c.text}), CException_AC);
    }
}

TEST(StringResources, MalformedListsDecodeToNothing) {
    struct Case {
        const char* what;
        Bytes data;
    };
    const Case cases[] = {
        {"empty", {}},
        {"half a count", {0}},
        {"negative count", {0xFF, 0xFF}},
        {"count larger than the strings", {0, 2, 1, 'a'}},
        {"string past the end", {0, 1, 5, 'a', 'b'}},
        {"huge count, no strings", {0x7F, 0xFF}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(DecodeStringList(c.data));
    }
    // A length of 3 with only one byte of text is refused.
    EXPECT_FALSE(DecodeStringResource(Bytes{3, 'a'}));
    // A zero count decodes to an empty list, which is distinct from the empty result given for
    // malformed data.
    EXPECT_EQ(DecodeStringList(Bytes{0, 0}), std::vector<std::string>());
}
