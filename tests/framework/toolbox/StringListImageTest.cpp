// The 'STR#' reader every string-list decoder goes through: what it finds of damaged images.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/toolbox/ImageBytes.h"
#include "framework/toolbox/Resources.h"
#include "framework/toolbox/StringListImage.h"

namespace {

std::vector<std::string> Texts(const CStringListImage& list) {
    std::vector<std::string> out;
    for (auto item : list.fItems) out.emplace_back(item.begin(), item.end());
    return out;
}

}  // namespace

TEST(StringListImage, ReadsTheItemsThatAreThereAndSaysWhetherThatIsAll) {
    const struct {
        const char* what;
        std::vector<UInt8> bytes;
        size_t limit;
        bool readable;
        std::vector<std::string> items;
        bool whole;
    } kCases[] = {
        {"no bytes", {}, SIZE_MAX, false, {}, false},
        {"half a count", {0}, SIZE_MAX, false, {}, false},
        {"no items", {0, 0}, SIZE_MAX, true, {}, true},
        {"two items", {0, 2, 2, 'a', 'b', 0}, SIZE_MAX, true, {"ab", ""}, true},
        {"bytes after the last item", {0, 1, 1, 'a', 0xEE}, SIZE_MAX, true, {"a"}, true},
        // count 3, items "a" and then a length of 5 with only two characters left
        {"second item runs past the end", {0, 3, 1, 'a', 5, 'b', 'c'}, SIZE_MAX, true, {"a"}, false},
        {"count beyond the items", {0, 3, 1, 'a'}, SIZE_MAX, true, {"a"}, false},
        {"limit stops early", {0, 3, 1, 'a', 1, 'b', 1, 'c'}, 2, true, {"a", "b"}, false},
        // 0x8001 items announced: read as far as they go, but never whole
        {"count above 0x7FFF", {0x80, 0x01, 1, 'a'}, SIZE_MAX, true, {"a"}, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        auto list = ReadStringListImage(c.bytes, c.limit);
        ASSERT_EQ(list.has_value(), c.readable);
        if (!list) continue;
        EXPECT_EQ(Texts(*list), c.items);
        EXPECT_EQ(list->IsWhole(), c.whole);
    }
}

// Each row a list that does not read whole, with the words that must say why.
TEST(StringListImage, SaysWhyAListDoesNotReadWhole) {
    const struct {
        const char* what;
        std::vector<UInt8> bytes;
        const char* why;  // empty: the list reads whole
    } kCases[] = {
        {"no items", {0, 0}, ""},
        {"two items", {0, 2, 2, 'a', 'b', 0}, ""},
        {"no count", {0}, "it has no count"},
        // count 3, items "a" and then a length of 5 with only two characters left
        {"an item runs past the end", {0, 3, 1, 'a', 5, 'b', 'c'}, "string 2 of 3 runs past its end"},
        {"a count beyond the items", {0, 3, 1, 'a'}, "string 2 of 3 runs past its end"},
        {"a byte after the last item", {0, 1, 1, 'a', 0xEE}, "it has 1 byte after its 1 string"},
        {"items behind a count of 0", {0, 0, 1, 'a'}, "it has 2 bytes after its 0 strings"},
        {"a count above 0x7FFF", {0x80, 0x01, 1, 'a'}, "its count 32769 is negative"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(StringListImageFault(c.bytes), c.why);
    }
}

// The rule above must leave every real list alone: each list of the shared fixtures reads whole.
TEST(StringListImage, EveryListOfTheSharedFixturesReadsWhole) {
    int lists = 0;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::string(VANTIX_SHARED_DIR) + "/fixtures")) {
        if (entry.path().extension() != ".rsrc") continue;
        SCOPED_TRACE(entry.path().string());
        const SInt16 refNum = OpenResFile(entry.path().string(), fsRdPerm);
        if (refNum == kResFileNotOpened) continue;  // a fork with no resource map holds no list
        const SInt16 before = CurResFile();
        UseResFile(refNum);
        for (SInt16 i = 1; i <= Count1Resources('STR#'); ++i) {
            Handle h = Get1IndResource('STR#', i);
            ASSERT_NE(h, nullptr) << ResErrorMessage();
            EXPECT_EQ(StringListImageFault(HandleBytes(h)), "") << "list " << i;
            ++lists;
        }
        UseResFile(before);
        CloseResFile(refNum);
    }
    EXPECT_GT(lists, 0) << "the fixtures hold string lists";
}
