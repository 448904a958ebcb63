// The 'STR#' reader every string-list decoder goes through: what it finds of damaged images.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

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
