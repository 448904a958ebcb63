/*
 * Tests how 'CMNU' resources become Menu values and how 'mctb' colour tables are decoded.
 * ConvertCMNUBytes parses a byte image and gives no menu when any field runs past the data.
 * ConvertToMenu_VX does the same from a handle. GetAndConvertCMNU_VX finds a resource by ID in the
 * open resource files and installs its colour entries. The fixture opens two files and deletes the
 * entries for 400 and 401 after each test, so entries one test installs never reach the next.
 */
#include "app/util/MenuConversion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/menus/MenuColors.h"
#include "tests/app/ResourceTestSupport.h"
#include "tests/framework/menus/MenuTestSupport.h"

namespace {

using Bytes = std::vector<UInt8>;

// A 'CMNU' image: header, title, items (command numbers at even offsets), end byte.
Bytes CMNU(SInt16 id, const std::string& title, const std::vector<MenuItemBytes>& items, bool endByte = true) {
    // Without the end byte, the item list ends where the data does.
    return CMNUImage(id, title, items, endByte);
}

std::vector<std::string> Texts(const Menu& menu) { return ItemTexts(menu); }

// Drops bytes from the end to make truncated images. The drop must not exceed the size.
Bytes Cut(Bytes b, size_t drop) {
    b.resize(b.size() - drop);
    return b;
}

TEST(CMNUConversion, TakesTheTitleAndEachItemLiterally) {
    // Each item gives its text, icon, key equivalent, mark and style. The punctuation in the texts
    // must come through as plain characters.
    const Bytes b = CMNU(300, "Edit", {{"Cut(", 0, 'X', 0, 0}, {"Copy;/!", 3, 'C', 0x12, 1}, {"-", 0, 0, 0, 0}});
    std::optional<Menu> menu = ConvertCMNUBytes(b);
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->id, 300);
    EXPECT_EQ(menu->title.ToString(), "Edit");
    EXPECT_EQ(Texts(*menu), (std::vector<std::string>{"Cut(", "Copy;/!", "-"}));
    const MenuItem& copy = menu->items[1];
    EXPECT_EQ(copy.icon, 3);
    EXPECT_EQ(copy.keyEquivalent, 'C');
    EXPECT_EQ(copy.mark, 0x12);
    EXPECT_EQ(copy.style, 1);
    EXPECT_EQ(copy.command, 0);  // command numbers are not applied
    EXPECT_TRUE(copy.enabled);
}

// Each row: the bytes and the item texts of the menu, or none.
struct ParseCase {
    const char* what;
    Bytes bytes;
    bool converts;
    std::vector<std::string> items;
};

// A "shorter than 15 bytes" row cuts one byte from an image with an empty title and no items or
// end byte. A full image of that kind is therefore the fifteen-byte minimum.
const ParseCase kParses[] = {
    {"one item", CMNU(1, "T", {{"a"}}), true, {"a"}},
    {"no items", CMNU(1, "T", {}), true, {}},
    {"list ends at the resource's end", CMNU(1, "Te", {{"a"}, {"bc"}}, false), true, {"a", "bc"}},
    {"empty title, no end byte", CMNU(1, "", {}, false), true, {}},
    {"shorter than 15 bytes", Cut(CMNU(1, "", {}, false), 1), false, {}},
    {"empty", {}, false, {}},
    {"title runs past the end", Cut(CMNU(1, "Title", {}, false), 1), false, {}},
    {"item text runs past the end", Cut(CMNU(1, "T", {{"abcdef"}}, false), 10), false, {}},
    {"item's command number cut short", Cut(CMNU(1, "T", {{"a"}, {"b"}}, false), 1), false, {}},
    {"filler byte is the last byte", Cut(CMNU(1, "Ti", {{"a"}}, false), 4), false, {}},
};

TEST(CMNUConversion, DataThatRunPastTheirEndGiveNoMenu) {
    for (const ParseCase& c : kParses) {
        SCOPED_TRACE(c.what);
        std::optional<Menu> menu = ConvertCMNUBytes(c.bytes);
        // ASSERT ends the whole test at the first row with a wrong verdict, before its item texts
        // are compared.
        ASSERT_EQ(menu.has_value(), c.converts);
        if (menu) { EXPECT_EQ(Texts(*menu), c.items); }
    }
}

TEST(CMNUConversion, FromAHandleLeavesItsStateAlone) {
    Bytes b = CMNU(5, "T", {{"a"}});
    Handle h = nullptr;
    ASSERT_EQ(PtrToHand(b.data(), &h, Size(b.size())), noErr);
    EXPECT_TRUE(ConvertToMenu_VX(h, true));
    // The handle comes back unlocked after the conversion.
    EXPECT_FALSE(HIsLocked(h));
    DisposeHandle(h);
    EXPECT_FALSE(ConvertToMenu_VX(nullptr));
}

// Each entry is 30 bytes: its ID, an item of 0, twelve words 0x1200 to 0x120B, and two zero bytes.
// Extra 0xEE bytes follow the last entry.
Bytes MCTB(SInt16 count, const std::vector<SInt16>& menuIDs, size_t extra = 0) {
    Bytes b = {UInt8(count >> 8), UInt8(count)};
    for (SInt16 id : menuIDs) {
        b.insert(b.end(), {UInt8(id >> 8), UInt8(id), 0, 0});
        for (int i = 0; i < 12; ++i) b.insert(b.end(), {0x12, UInt8(i)});
        b.insert(b.end(), {0, 0});
    }
    b.insert(b.end(), extra, 0xEE);
    return b;
}

struct ColorCase {
    const char* what;
    Bytes bytes;
    size_t entries;
};
// A count larger than the data is cut to the whole entries present. 29 leftover bytes are one
// short of an entry, and a negative count gives none.
const ColorCase kColors[] = {
    {"two entries", MCTB(2, {1, 2}), 2},
    {"count beyond the entries", MCTB(5, {1, 2}), 2},
    {"part of an entry left over", MCTB(3, {1, 2}, 29), 2},
    {"negative count", MCTB(-1, {1, 2}), 0},
    {"count alone", MCTB(0, {}), 0},
    {"no count", {}, 0},
};

TEST(MenuColorTable, CountsAreHeldToTheEntriesPresent) {
    for (const ColorCase& c : kColors) {
        SCOPED_TRACE(c.what);
        std::vector<MCEntry> entries = DecodeMenuColorTable(c.bytes);
        EXPECT_EQ(entries.size(), c.entries);
        if (!entries.empty()) {
            EXPECT_EQ(entries[1].mctID, 2);
            // mctRGB4.blue is the twelfth word, 0x12 followed by index 11 (0x0B).
            EXPECT_EQ(entries[1].mctRGB4.blue, 0x120B);
        }
    }
}

class GetAndConvertCMNU : public testing::Test {
protected:
    void TearDown() override {
        // Item 0 is the only item the 'mctb' images here give entries for.
        for (SInt16 id : {400, 401}) DeleteMCEntries(id, 0);
    }
    app_test::ScopedResFile fBelow{"below"};
    app_test::ScopedResFile fTop{"top"};
};

TEST_F(GetAndConvertCMNU, LooksThroughTheWholeChainAndTakesTheColours) {
    fBelow.Add('CMNU', 400, CMNU(400, "Below", {{"x"}}));
    fBelow.Add('mctb', 400, MCTB(1, {400}));
    std::optional<Menu> menu = GetAndConvertCMNU_VX(400);
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->title.ToString(), "Below");
    const MCEntry* colors = GetMCEntry(400, 0);
    ASSERT_NE(colors, nullptr);
    // mctRGB1.red is the first word, 0x12 followed by index 0.
    EXPECT_EQ(colors->mctRGB1.red, 0x1200);
}

TEST_F(GetAndConvertCMNU, NoMenuForIDMinusOneAMissingOrUnnumberedResource) {
    // A resource numbered -1 exists, yet ID -1 still gives no menu.
    fTop.Add('CMNU', -1, CMNU(5, "T", {}));
    // The image's own ID of 0 is refused, and its 'mctb' must then not be installed.
    fTop.Add('CMNU', 401, CMNU(0, "zero ID inside", {}));
    fTop.Add('mctb', 401, MCTB(1, {401}));
    // One byte, far under the minimum, so there is no menu.
    fTop.Add('CMNU', 402, {0});
    fTop.Add('CMNU', 403, Cut(CMNU(403, "Title", {}, false), 2));
    EXPECT_FALSE(GetAndConvertCMNU_VX(-1));
    EXPECT_FALSE(GetAndConvertCMNU_VX(401));
    EXPECT_EQ(GetMCEntry(401, 0), nullptr);
    EXPECT_FALSE(GetAndConvertCMNU_VX(402));
    EXPECT_FALSE(GetAndConvertCMNU_VX(403));
    EXPECT_FALSE(GetAndConvertCMNU_VX(404));
}

}  // namespace
