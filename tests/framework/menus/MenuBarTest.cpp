// Menus from 'MENU' and 'CMNU' data, edited by ID at run time, and shown after the command
// states of the target chain.
#include <vector>

#include <gtest/gtest.h>

#include "framework/application/TestDriver.h"
#include "framework/menus/CommandStates.h"
#include "framework/menus/MenuBar.h"
#include "tests/framework/menus/MenuTestSupport.h"

namespace {

using Bytes = std::vector<UInt8>;

// A length byte followed by the characters with no terminator, so the text must be at most 255
// bytes.
void PString(Bytes& b, const char* text) {
    b.push_back(UInt8(std::strlen(text)));
    b.insert(b.end(), text, text + std::strlen(text));
}

// id 129 "Edit": Undo (Z, command 101), "-", Cut (X, 103); enable flags: the menu and items 1 and 3.
Bytes EditMenu(bool withCommands) {
    // 14 header bytes: ID 0x0081 (129) first and the enable flags 0x0000000B last; 0xB is binary
    // 1011, setting bit 0 for the menu and bits 1 and 3 for items 1 and 3.
    Bytes b = {0x00, 0x81, 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x00, 0x00, 0x0B};
    PString(b, "Edit");
    auto item = [&](const char* text, UInt8 key, SInt32 command) {
        PString(b, text);
        // Four bytes per item: icon, key equivalent, mark and style.
        b.insert(b.end(), {0, key, 0, 0});
        // A 'CMNU' item carries an extra big-endian four-byte command number.
        if (withCommands)
            b.insert(b.end(), {UInt8(command >> 24), UInt8(command >> 16), UInt8(command >> 8), UInt8(command)});
    };
    item("Undo", 'Z', 101);
    item("-", 0, 0);
    item("Cut", 'X', 103);
    // A zero length byte ends the item list.
    b.push_back(0);
    return b;
}

}  // namespace

TEST(MenuResources, CMNUItemsCarryCommandNumbersAndMENUItemsStandForTheirPlace) {
    std::optional<Menu> cmnu = DecodeCMNU(EditMenu(true));
    ASSERT_TRUE(cmnu);
    EXPECT_EQ(cmnu->id, 129);
    EXPECT_EQ(cmnu->title.ToString(), "Edit");
    ASSERT_EQ(cmnu->items.size(), 3u);
    EXPECT_EQ(cmnu->items[0].command, 101);
    EXPECT_EQ(cmnu->items[0].keyEquivalent, 'Z');
    EXPECT_TRUE(cmnu->items[1].IsSeparator());
    EXPECT_FALSE(cmnu->items[1].enabled);
    EXPECT_EQ(cmnu->items[2].command, 103);
    std::optional<Menu> menu = DecodeMENU(EditMenu(false));
    ASSERT_TRUE(menu);
    // A 'MENU' item has no command of its own, so it takes the number derived from menu 129 and
    // its position 3.
    EXPECT_EQ(menu->items[2].command, CommandFromMenuItem(129, 3));
}

TEST(MenuResources, MalformedMenusAreRefused) {
    Bytes whole = EditMenu(true);
    struct Case {
        const char* what;
        Bytes data;
    };
    Bytes longTitle = whole;
    // Byte 14 is the title's length byte, just after the 14-byte header.
    longTitle[14] = 200;  // the title runs past the end
    // Drops the final zero byte that ends the item list.
    Bytes unterminated(whole.begin(), whole.end() - 1);
    std::vector<Case> cases = {
        {"empty", {}},
        {"header only", Bytes(whole.begin(), whole.begin() + 10)},
        {"title past the end", longTitle},
        {"no end of the item list", unterminated},
        {"cut inside a command number", Bytes(whole.begin(), whole.begin() + 26)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(DecodeCMNU(c.data));
    }
}

TEST(MenuBar, MenusAreEditedByIDWithTextsTakenLiterally) {
    TMenuBar bar;
    bar.InsertMenu(*DecodeCMNU(EditMenu(true)));
    // Inserted after item 3, so it becomes item 4; after the append the items are Undo, -, Cut,
    // Paste, -.
    bar.InsertMenuItem(129, CStr255_AC("Paste;(Into/V"), 3);  // metacharacters stay text
    bar.AppendMenuItem(129, CStr255_AC("-"));
    EXPECT_EQ(bar.CountMenuItems(129), 5);
    EXPECT_EQ(bar.GetMenuItemText(129, 4).ToString(), "Paste;(Into/V");
    EXPECT_TRUE(bar.GetMenu(129)->items[4].IsSeparator());
    // After deleting Undo the items are -, Cut, Paste, -, so item 3 is the pasted text that gets
    // replaced next.
    bar.DeleteMenuItem(129, 1);
    EXPECT_EQ(bar.GetMenuItemText(129, 1).ToString(), "-");
    bar.SetMenuItemText(129, 3, CStr255_AC("<B^1"));
    EXPECT_EQ(bar.GetMenuItemText(129, 3).ToString(), "<B^1");
    bar.EnableMenuItem(129, 3, false);
    EXPECT_FALSE(bar.IsItemEnabled(129, 3));
    bar.DeleteMenuItem(129, 99);  // out of range: nothing
    EXPECT_EQ(bar.CountMenuItems(129), 4);
    // A menu ID the bar does not hold counts 0 items.
    EXPECT_EQ(bar.CountMenuItems(300), 0);
}

TEST(MenuBar, ItemsShowTheCommandStatesOfTheChain) {
    TMenuBar bar;
    bar.InsertMenu(*DecodeCMNU(EditMenu(true)));
    CCommandStates& states = GetCommandStates();
    // After DisableAll only 103 is enabled and checked; 101 stays disabled but still shows its new
    // name.
    states.DisableAll();
    EnableCheck(103, true, true);
    SetCmdName(101, CStr255_AC("Undo Typing"));
    bar.ApplyCommandStates();
    const Menu& menu = *bar.GetMenu(129);
    EXPECT_FALSE(menu.items[0].enabled);
    EXPECT_EQ(menu.items[0].text.ToString(), "Undo Typing");
    EXPECT_TRUE(menu.items[2].enabled);
    EXPECT_EQ(menu.items[2].mark, kCheckMark);
    // The lowercase 'x' finds Cut's key 'X', so the key lookup ignores case; a key no item uses
    // answers 0.
    EXPECT_EQ(bar.FindKeyCommand('x'), 103);
    EXPECT_EQ(bar.FindKeyCommand('q'), 0);
    // The name is cleared from the shared command states so it does not carry over into later
    // tests.
    states.ClearName(101);
}

TEST(MenuBar, APopupMenuTracksFromTheItemShown) {
    CTestDriver driver;
    TMenuBar& bar = *driver.GetApplication().GetMenuBar();
    Menu popup = MenuOfTexts(241, {"One", "Two", "Three"});
    bar.InsertHiddenMenu(popup);
    // A hidden menu is known to the bar but is not among the menus it shows.
    EXPECT_TRUE(bar.GetMenus().empty());
    // Pressed on the popup at (200, 100) showing item 2; released one item further down.
    driver.GetInput().PressButton(Point{200, 100});
    driver.GetInput().MoveMouse(Point{216, 110});
    driver.GetInput().ReleaseButton(Point{216, 110});
    ScreenEvent press;
    // Takes the press from the input queue before the popup tracks the rest of the gesture.
    ASSERT_TRUE(driver.GetInput().GetNextEvent(press));
    // Released one item below the shown item 2, the popup answers item 3.
    EXPECT_EQ(bar.PopUpMenuSelect(241, 192, 90, 2), 3);
}
