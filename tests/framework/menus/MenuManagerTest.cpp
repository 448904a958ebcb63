// The Menu Manager's edits of a menu the caller holds, the menu colour table, and the style a
// command's item takes from the command states.
#include <vector>

#include <gtest/gtest.h>

#include "framework/menus/CommandStates.h"
#include "framework/menus/MenuBar.h"

namespace {

using Bytes = std::vector<UInt8>;

// Builds a menu item by item and checks that each setter's value is kept exactly as given, while
// an item that was only appended keeps its defaults.
TEST(MenuManager, AMenuBuiltItemByItemKeepsEachSettingAsGiven) {
    std::unique_ptr<Menu> menu = MANewIconMenu(300, CStr255_AC("Styles"), 0);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->id, 300);
    EXPECT_EQ(menu->title.ToString(), "Styles");
    EXPECT_TRUE(menu->items.empty());

    // Built as a 'CMNU' conversion does: a blank item whose text is then set literally.
    EXPECT_EQ(AppendMenuItemText(menu.get(), CStr255_AC(" ")), 1);
    SetMenuItemText(menu.get(), 1, CStr255_AC("Bold;(Italic/X!"));
    SetItemIcon(menu.get(), 1, 3);
    SetItemCmd(menu.get(), 1, 'B');
    SetItemMark(menu.get(), 1, kCheckMark);
    SetItemStyle(menu.get(), 1, bold | italic);
    EXPECT_EQ(AppendMenuItemText(menu.get(), CStr255_AC("Plain")), 2);

    ASSERT_EQ(menu->items.size(), 2u);
    const MenuItem& first = menu->items[0];
    EXPECT_EQ(first.text.ToString(), "Bold;(Italic/X!");  // no metacharacter acted
    EXPECT_EQ(first.icon, 3);
    EXPECT_EQ(first.keyEquivalent, 'B');
    EXPECT_EQ(first.mark, kCheckMark);
    EXPECT_EQ(first.style, Style(bold | italic));
    const MenuItem& second = menu->items[1];
    EXPECT_EQ(second.icon, 0);
    EXPECT_EQ(second.keyEquivalent, 0);
    EXPECT_EQ(second.mark, kNoMark);
    EXPECT_EQ(second.style, normal);
    // An item given no command takes the one derived from menu 300 and item 2.
    EXPECT_EQ(second.command, CommandFromMenuItem(300, 2));
}

TEST(MenuManager, ItemsTheMenuLacksAreLeftAlone) {
    std::unique_ptr<Menu> menu = MANewIconMenu(1, CStr255_AC(""), 0);
    AppendMenuItemText(menu.get(), CStr255_AC("Only"));
    // Item 0, a negative number, one past the last item and the largest SInt16 all lie outside a
    // one-item menu, and no setter may change anything for them.
    for (SInt16 item : {SInt16(0), SInt16(-1), SInt16(2), SInt16(32767)}) {
        SCOPED_TRACE(item);
        SetItemIcon(menu.get(), item, 1);
        SetItemCmd(menu.get(), item, 'Q');
        SetItemMark(menu.get(), item, '*');
        SetItemStyle(menu.get(), item, bold);
        SetMenuItemText(menu.get(), item, CStr255_AC("changed"));
    }
    // A null menu must be ignored rather than dereferenced.
    SetItemIcon(nullptr, 1, 1);
    EXPECT_EQ(menu->items.size(), 1u);
    EXPECT_EQ(menu->items[0].text.ToString(), "Only");
    EXPECT_EQ(menu->items[0].style, normal);
    EXPECT_EQ(menu->items[0].keyEquivalent, 0);
}

// Puts the high byte first.
void Put16(Bytes& b, UInt16 v) {
    b.push_back(UInt8(v >> 8));
    b.push_back(UInt8(v));
}

// One 30-byte entry: menu, item, four colours whose red is `red` + 0..3, reserved 0.
void PutEntry(Bytes& b, SInt16 menu, SInt16 item, UInt16 red) {
    // 2 + 2 + 4 × 6 + 2 bytes gives the 30 bytes of an entry; green is always 0x1111 and blue
    // 0x2222.
    Put16(b, UInt16(menu));
    Put16(b, UInt16(item));
    for (UInt16 c = 0; c < 4; ++c) {
        Put16(b, UInt16(red + c));
        Put16(b, 0x1111);
        Put16(b, 0x2222);
    }
    Put16(b, 0);
}

TEST(MenuColorTable, EntriesAreDecodedWithinTheDataAndReplaceThoseOfTheSameItem) {
    ClearMCEntries();
    Bytes mctb;
    Put16(mctb, 2);
    PutEntry(mctb, 300, 0, 0x1000);
    PutEntry(mctb, 300, 1, 0x2000);
    std::vector<MCEntry> entries = DecodeMenuColorTable(mctb);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].mctItem, 1);
    // The third colour's red is 0x2000 + 2 = 0x2002.
    EXPECT_EQ(entries[1].mctRGB3.red, 0x2002);
    EXPECT_EQ(entries[1].mctRGB3.blue, 0x2222);

    // Entries are installed and then looked up by menu and item; (300, 2) was never given and
    // answers null.
    SetMCEntries(SInt16(entries.size()), entries.data());
    ASSERT_NE(GetMCEntry(300, 1), nullptr);
    EXPECT_EQ(GetMCEntry(300, 1)->mctRGB1.red, 0x2000);
    EXPECT_EQ(GetMCEntry(300, 2), nullptr);

    Bytes again;
    Put16(again, 1);
    PutEntry(again, 300, 1, 0x3000);
    std::vector<MCEntry> replacement = DecodeMenuColorTable(again);
    // Setting (300, 1) again replaces only that entry; (300, 0) keeps 0x1000.
    SetMCEntries(1, replacement.data());
    EXPECT_EQ(GetMCEntry(300, 1)->mctRGB1.red, 0x3000);
    EXPECT_EQ(GetMCEntry(300, 0)->mctRGB1.red, 0x1000);
    ClearMCEntries();
    EXPECT_EQ(GetMCEntry(300, 0), nullptr);
}

TEST(MenuColorTable, ACountThatTheDataDoNotHoldIsCutToTheWholeEntries) {
    struct Case {
        const char* what;
        Bytes data;
        size_t entries;
    };
    Bytes twoClaimedOneThere;
    Put16(twoClaimedOneThere, 2);
    PutEntry(twoClaimedOneThere, 1, 1, 0);
    Bytes cutEntry = twoClaimedOneThere;
    // Keeps the count and 20 of the entry's 30 bytes.
    cutEntry.resize(2 + 20);
    Bytes negative;
    // 0xFFFF as an SInt16 is -1.
    Put16(negative, 0xFFFF);
    PutEntry(negative, 1, 1, 0);
    // Count 5 with no data answers none; count 2 over 32 bytes answers the one whole entry.
    const Case cases[] = {
        {"empty", {}, 0},
        {"count only", {0x00, 0x05}, 0},
        {"count above the data", twoClaimedOneThere, 1},
        {"entry cut off", cutEntry, 0},
        {"negative count", negative, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DecodeMenuColorTable(c.data).size(), c.entries);
    }
    ClearMCEntries();
    // A negative count, with or without data, installs nothing and must not read through a null
    // pointer.
    SetMCEntries(-3, nullptr);
    SetMCEntries(-3, DecodeMenuColorTable(twoClaimedOneThere).data());
    EXPECT_EQ(GetMCEntry(1, 1), nullptr);
}

TEST(CommandItemStyle, ACommandsItemTakesTheStyleSetForItUntilCleared) {
    TMenuBar bar;
    Menu styles;
    styles.id = 400;
    styles.title = CStr255_AC("Style");
    // Two items in menu 400 that carry commands 5001 and 5002.
    for (CommandNumber command : {5001, 5002}) {
        MenuItem item;
        item.text = CStr255_AC("x");
        item.command = command;
        styles.items.push_back(item);
    }
    bar.InsertMenu(styles);
    CCommandStates& states = GetCommandStates();
    // 5002 is left disabled but still gets its underline.
    states.DisableAll();
    Enable(5001, true);
    SetCmdStyle(5001, bold);
    SetCmdStyle(5002, underline);
    bar.ApplyCommandStates();
    EXPECT_EQ(bar.GetMenu(400)->items[0].style, bold);
    EXPECT_EQ(bar.GetMenu(400)->items[1].style, underline);  // disabled items show their face too

    // The face outlives the next round of setting up the menus, as a name does.
    states.DisableAll();
    bar.ApplyCommandStates();
    EXPECT_EQ(bar.GetMenu(400)->items[0].style, bold);

    // Clearing drops the styles from the states; the item's face is set back to normal by hand,
    // and applying the states afterwards does not bring bold back.
    states.ClearStyle(5001);
    states.ClearStyle(5002);
    SetItemStyle(bar.GetMenu(400), 1, normal);
    bar.ApplyCommandStates();
    EXPECT_EQ(bar.GetMenu(400)->items[0].style, normal);
}

}  // namespace
