// The framework's menu loader: a menu the bar knows is the one; else a 'MENU' is loaded, else a
// 'CMNU' converted, and kept for the next call.
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "framework/menus/MenuBar.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/Resources.h"
#include "tests/framework/menus/MenuTestSupport.h"

namespace {

// Copies the bytes into a new handle and adds it with an empty name to the current resource file,
// failing the test on any resource error.
void AddMenuResource(ResType type, SInt16 id, const std::vector<UInt8>& bytes) {
    Handle h = NewHandle(Size(bytes.size()));
    std::memcpy(*h, bytes.data(), bytes.size());
    AddResource(h, type, id, reinterpret_cast<ConstStr255Param>("\0"));
    ASSERT_EQ(ResError(), noErr);
}

TEST(MAGetMenu, AKnownMenuIsReusedElseMENUIsLoadedElseCMNUConverted) {
    TMenuBar bar;
    // An empty in-memory resource file is made current, so the resources added below land in it.
    const SInt16 file = OpenResFileFromMemory({}, false, "Menus");
    ASSERT_NE(file, kResFileNotOpened);
    UseResFile(file);
    AddMenuResource('MENU', 300, MENUImage(300, "Plain", {{"one"}, {"two"}}));
    AddMenuResource('CMNU', 300, CMNUImage(300, "Commands", {{"uno"}}));
    AddMenuResource('CMNU', 301, CMNUImage(301, "Commands only", {{"uno"}, {"dos"}}));
    // Menu 302 exists only in the bar and has no resource behind it.
    bar.InsertMenu(MenuOfTexts(302, {"installed"}));

    struct Case {
        const char* what;
        SInt16 id;
        const char* title;  // nullptr: no menu
        std::vector<std::string> items;
    };
    // ID 300 has both a 'MENU' and a 'CMNU', and the 'MENU' one wins; 303 has neither.
    const Case cases[] = {
        {"both resources: the 'MENU'", 300, "Plain", {"one", "two"}},
        {"only a 'CMNU': converted, with its commands", 301, "Commands only", {"uno", "dos"}},
        {"installed in the bar", 302, "", {"installed"}},
        {"no menu at all", 303, nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Menu* menu = MAGetMenu(c.id);
        if (!c.title) {
            EXPECT_EQ(menu, nullptr);
            continue;
        }
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->id, c.id);
        EXPECT_EQ(menu->title.ToString(), c.title);
        EXPECT_EQ(ItemTexts(*menu), c.items);
        // The second call must answer the same pointer, not a new menu.
        EXPECT_EQ(MAGetMenu(c.id), menu) << "kept and found again";
    }
    EXPECT_EQ(MAGetMenu(301)->items[0].command, 300);
    // Edits of the menu found stay with it.
    MAGetMenu(300)->items.pop_back();
    EXPECT_EQ(ItemTexts(*MAGetMenu(300)), std::vector<std::string>{"one"});
    CloseResFile(file);
}

}  // namespace
