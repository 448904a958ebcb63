// The popups' menus from the current resource file alone: 'MENU' resources, 'CMNU' resources
// converted with their 'mctb' colours (malformed ones giving none), and the placeholder menu.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/menus/MenuColors.h"
#include "tests/app/ResourceTestSupport.h"
#include "tests/framework/menus/MenuTestSupport.h"
#include "viewclasses/MenuMgr_VX.h"

namespace {

using Bytes = std::vector<UInt8>;
using Texts = std::vector<std::string>;

// An 'mctb' of `count` entries for the menu, each 30 bytes, with `extra` bytes after them.
Bytes MCTB(SInt16 count, SInt16 menuID, size_t entries, size_t extra = 0) {
    Bytes b = {UInt8(count >> 8), UInt8(count)};
    for (size_t i = 0; i < entries; ++i) {
        b.insert(b.end(), {UInt8(menuID >> 8), UInt8(menuID), 0, UInt8(i)});
        for (int c = 0; c < 12; ++c) b.insert(b.end(), {0x34, UInt8(c)});
        b.insert(b.end(), {0, 0});
    }
    b.insert(b.end(), extra, 0xEE);
    return b;
}

Bytes Cut(Bytes b, size_t drop) {
    // Clamps at empty rather than wrapping when `drop` is at least the size, so Cut({}, 1) stays
    // empty.
    b.resize(b.size() > drop ? b.size() - drop : 0);
    return b;
}

class MenuMgr_VXTest : public testing::Test {
protected:
    // Clears colour entries for items 0 to 3 of kID, the range the colour test checks, so entries
    // from one test don't reach the next.
    void TearDown() override {
        for (SInt16 item = 0; item < 4; ++item) DeleteMCEntries(kID, item);
    }
    static constexpr SInt16 kID = 300;
    // Members are built in declaration order, so fBelow is opened before fCurrent.
    app_test::ScopedResFile fBelow{"below"};
    app_test::ScopedResFile fCurrent{"current"};
};

// Each row: the 'CMNU' bytes of the current file and the menu they give (none when `converts`
// is false).
struct ConversionCase {
    const char* what;
    Bytes cmnu;
    bool converts;
    Texts texts;
};

// Each row gets a fresh "current" file holding only its 'CMNU' and made current for the lookup.
// The ASSERT stops the whole test at the first row whose outcome differs.
TEST_F(MenuMgr_VXTest, ACMNUOfTheCurrentFileConvertsOrGivesNone) {
    const ConversionCase cases[] = {
        {"items with metacharacters, taken literally",
         CMNUImage(kID, "T", {{"Cut;", 0, 'X'}, {"(Paste/V"}}),
         true,
         {"Cut;", "(Paste/V"}},
        {"an empty first item: the title alone", CMNUImage(kID, "Title", {}), true, {}},
        {"the list ends at the resource's end", CMNUImage(kID, "T", {{"a"}, {"bc"}}, false), true, {"a", "bc"}},
        {"shorter than 15 bytes", Cut(CMNUImage(kID, "", {}, false), 1), false, {}},
        {"a title running past the end", Cut(CMNUImage(kID, "Title", {}, false), 2), false, {}},
        {"an item text running past the end", Cut(CMNUImage(kID, "T", {{"abcdef"}}, false), 10), false, {}},
        {"an item's command number cut short", Cut(CMNUImage(kID, "T", {{"a"}, {"b"}}, false), 1), false, {}},
        {"empty", {}, false, {}},
    };
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(c.what);
        app_test::ScopedResFile file("current");
        file.Add('CMNU', kID, c.cmnu);
        CSaveResFile_AC use(file.RefNum());
        std::unique_ptr<Menu> menu = CMenuMgr_VX::GetAndConvertCMNU(kID);
        // Compares presence against `converts`, so a row expecting no menu fails if any menu comes
        // back.
        ASSERT_EQ(menu != nullptr, c.converts);
        if (menu) { EXPECT_EQ(ItemTexts(*menu), c.texts); }
    }
}

// fBelow holds a valid 'CMNU' and 'MENU' of kID, yet with fCurrent current both lookups give none.
// IDs 0 and -5 exist in fCurrent but still give none, so only positive IDs are looked up.
TEST_F(MenuMgr_VXTest, OnlyTheCurrentFileCountsAndIDsAboveZero) {
    fBelow.Add('CMNU', kID, CMNUImage(kID, "Below", {{"x"}}));
    fBelow.Add('MENU', kID, MENUImage(kID, "Below", {{"x"}}));
    fCurrent.Add('CMNU', 0, CMNUImage(0, "Zero", {{"z"}}));
    fCurrent.Add('CMNU', -5, CMNUImage(-5, "Negative", {{"n"}}));
    CSaveResFile_AC use(fCurrent.RefNum());
    EXPECT_EQ(CMenuMgr_VX::GetAndConvertCMNU(kID), nullptr);
    EXPECT_EQ(CMenuMgr_VX::GetMENU(kID), nullptr);
    EXPECT_EQ(CMenuMgr_VX::GetAndConvertCMNU(0), nullptr);
    EXPECT_EQ(CMenuMgr_VX::GetAndConvertCMNU(-5), nullptr);
}

TEST_F(MenuMgr_VXTest, AMENUOfTheCurrentFileLoadsAndAMalformedOneGivesNone) {
    fCurrent.Add('MENU', kID, MENUImage(kID, "Menu", {{"One"}, {"Two"}}));
    // The same image minus its last 3 bytes must be rejected rather than partly read.
    fCurrent.Add('MENU', kID + 1, Cut(MENUImage(kID + 1, "Menu", {{"One"}}), 3));
    CSaveResFile_AC use(fCurrent.RefNum());
    std::unique_ptr<Menu> menu = CMenuMgr_VX::GetMENU(kID);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(ItemTexts(*menu), (Texts{"One", "Two"}));
    EXPECT_EQ(CMenuMgr_VX::GetMENU(kID + 1), nullptr);
}

// Each row: the 'mctb' bytes and how many of its entries reach the colour table.
struct ColourCase {
    const char* what;
    Bytes mctb;
    SInt16 entries;
};

// Each row starts from cleared entries and a fresh file holding a one-item 'CMNU' and an 'mctb' of
// the same ID. The conversion must succeed whatever the 'mctb' holds. Entries are counted over
// items 0 to 3: with MCTB(4, kID, 2) the count claims 4, but only the 60 bytes of two entries
// exist, so items 0 and 1 are present and 2 and 3 absent.
TEST_F(MenuMgr_VXTest, TheColoursOfTheSameIDAreHeldToTheEntriesTheyCarry) {
    const ColourCase cases[] = {
        {"two entries", MCTB(2, kID, 2), 2},
        {"a count beyond its entries", MCTB(4, kID, 2), 2},
        {"part of an entry left over", MCTB(3, kID, 2, 29), 2},
        {"a negative count", MCTB(-3, kID, 2), 0},
        {"no count", {}, 0},
    };
    for (const ColourCase& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        app_test::ScopedResFile file("current");
        file.Add('CMNU', kID, CMNUImage(kID, "T", {{"a"}}));
        file.Add('mctb', kID, c.mctb);
        CSaveResFile_AC use(file.RefNum());
        ASSERT_NE(CMenuMgr_VX::GetAndConvertCMNU(kID), nullptr);
        for (SInt16 item = 0; item < 4; ++item) {
            const MCEntry* entry = GetMCEntry(kID, item);
            EXPECT_EQ(entry != nullptr, item < c.entries) << "item " << item;
            // 0x3400 is the first colour word MCTB writes, {0x34, 0}, read as mctRGB1's red.
            if (entry) { EXPECT_EQ(entry->mctRGB1.red, 0x3400); }
        }
    }
}

TEST_F(MenuMgr_VXTest, ThePlaceholderMenuSaysWhatIsMissing) {
    // The placeholder takes the ID it is given, here 64, and has an empty title.
    std::unique_ptr<Menu> menu = CMenuMgr_VX::NewMenu(64);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->id, 64);
    EXPECT_EQ(menu->title.Length(), 0);
    EXPECT_EQ(ItemTexts(*menu), (Texts{"Could not find", "MENU or CMNU", "resource in this file"}));
}

}  // namespace
