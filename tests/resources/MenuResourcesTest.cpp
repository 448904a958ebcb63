// 'MENU', 'CMNU' and 'MBAR': exact layouts, round trips of every item feature, malformed data.
#include <gtest/gtest.h>

#include "framework/foundation/Exceptions_AC.h"
#include "resources/MenuResources.h"

namespace {

using Bytes = std::vector<UInt8>;

MenuSpec EveryFeature() {
    MenuSpec menu{7, "Arrange", {}};
    menu.items = {
        {"Align Left Edges", 5001, 'L'},      MenuSeparator(),
        {"Sort by ID", 8001, 0, kCheckMark},  {"Bold", 40, 'B', kNoMark, 1},
        {"With Icon", 41, 0, kNoMark, 0, 3},  {"Off", 42, 0, kNoMark, 0, 0, false},
        {"Quit", CommandNumber('quit'), 'Q'},
    };
    return menu;
}

// Texts of a source spec as the decoder gives them back (these are all ASCII).
MenuSpec WithoutCommands(MenuSpec menu) {
    for (MenuItemSpec& item : menu.items) item.command = cNoCommand;
    return menu;
}

}  // namespace

TEST(MenuResources, CMNUPutsEachCommandNumberOnAnEvenOffset) {
    // Title "Ab" ends at offset 17; the item "X" then ends its four bytes at 23, odd, so a
    // filler byte comes before its command; the item "YZW" ends them at 36, even: no filler.
    MenuSpec menu{7, "Ab", {{"X", 0x01020304, 'Q', 0, 0}, {"YZW", 0x0A0B0C0D, 0, kCheckMark, 2}}};
    const Bytes expected = {
        0,    7,    0,    0,    0, 0, 0,    0, 0,    0,  // ID, width, height, definition, filler
        0xFF, 0xFF, 0xFF, 0xFF,                          // menu and every item enabled
        2,    'A',  'b',                                 // title
        1,    'X',  0,    'Q',  0, 0,                    // text, icon, key, mark, style
        0,                                               // filler: 23 is odd
        1,    2,    3,    4,                             // command
        3,    'Y',  'Z',  'W',  0, 0, 0x12, 2, 0x0A, 0x0B, 0x0C, 0x0D,
        0,  // end of the items
    };
    EXPECT_EQ(EncodeCMNU(menu), expected);
    EXPECT_EQ(DecodeMenuSpec(expected, true), menu);
}

TEST(MenuResources, MENUHasNoCommandsAndTheSameItems) {
    MenuSpec menu{238, "Styles", {{"  128  System 12, plain"}, MenuSeparator(), {"Other", 0, 0, 0, 0, 0, false}}};
    Bytes data = EncodeMENU(menu);
    // Item 3 disabled: bit 3 of the enable flags clear; the separator's bit 2 too.
    EXPECT_EQ(data[13], 0xF3);
    EXPECT_EQ(DecodeMenuSpec(data, false), menu);
}

TEST(MenuResources, EveryItemFeatureRoundTrips) {
    const MenuSpec menu = EveryFeature();
    EXPECT_EQ(DecodeMenuSpec(EncodeCMNU(menu), true), menu);
    EXPECT_EQ(DecodeMenuSpec(EncodeMENU(menu), false), WithoutCommands(menu));
    MenuSpec disabled = menu;
    disabled.enabled = false;
    EXPECT_EQ(DecodeMenuSpec(EncodeCMNU(disabled), true), disabled);
}

TEST(MenuResources, ItemsPastThirtyOneAreAlwaysEnabled) {
    MenuSpec menu{3, "Long", {}};
    for (int i = 1; i <= 33; ++i) menu.items.push_back({"Item " + std::to_string(i), i});
    EXPECT_EQ(DecodeMenuSpec(EncodeCMNU(menu), true), menu);
    menu.items.back().enabled = false;
    EXPECT_THROW(EncodeCMNU(menu), CException_AC);
}

TEST(MenuResources, AnEmptyItemTextIsRefusedBecauseItWouldEndTheList) {
    MenuSpec menu{3, "Edit", {{"Cut", 103}, {"", 0}, {"Paste", 105}}};
    EXPECT_THROW(EncodeCMNU(menu), CException_AC);
}

TEST(MenuResources, MalformedMenusDecodeToNothing) {
    Bytes good = EncodeCMNU(EveryFeature());
    struct Case {
        const char* what;
        Bytes data;
    };
    std::vector<Case> cases = {
        {"empty", {}},
        {"header only", Bytes(good.begin(), good.begin() + 14)},
        {"title past the end", Bytes(good.begin(), good.begin() + 17)},
        {"item text cut short", Bytes(good.begin(), good.begin() + 30)},
        // The first item's four bytes end at 43, so its command fills 44 to 47.
        {"command cut short", Bytes(good.begin(), good.begin() + 46)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(DecodeMenuSpec(c.data, true));
    }
    // The item list must end with a zero length byte, as the Menu Manager reads it.
    Bytes unterminated(good.begin(), good.end() - 1);
    EXPECT_FALSE(DecodeMenuSpec(unterminated, true));
}

TEST(MenuResources, MenuBarListsMenusInOrder) {
    const std::vector<ResID> ids = {1, 2, 3, 6, 5};
    Bytes data = EncodeMBAR(ids);
    EXPECT_EQ(data, (Bytes{0, 5, 0, 1, 0, 2, 0, 3, 0, 6, 0, 5}));
    EXPECT_EQ(DecodeMBAR(data), ids);
    EXPECT_FALSE(DecodeMBAR(Bytes{0, 3, 0, 1}));
    EXPECT_FALSE(DecodeMBAR(Bytes{0xFF, 0xFF}));
}
