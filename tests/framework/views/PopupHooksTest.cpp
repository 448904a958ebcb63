// A popup's menu hooks: attaching a menu remakes an existing toolbox control with it, and the
// dynamic menus it keeps go with FreeMenu.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/foundation/Exceptions_AC.h"
#include "framework/views/Popup.h"
#include "tests/framework/menus/MenuTestSupport.h"

namespace {

using Log = std::vector<std::string>;

// Logs each control it makes, with the menu ID it is made for, and each deletion, then does the
// base class's work.
struct TLogPopup : TPopup {
    explicit TLogPopup(Log* log) : fLog(log) {}
    ControlRecord DoMakeUnicodeControl(TWindow* window, const CRect_AC& bounds, bool visible, bool active,
                                       const CStr255_AC& title) override {
        fLog->push_back("make " + std::to_string(fMenuID));
        return TPopup::DoMakeUnicodeControl(window, bounds, visible, active, title);
    }
    void DeleteControl() override {
        fLog->push_back("delete");
        TPopup::DeleteControl();
    }
    Log* fLog;
};

TEST(PopupAttachMenuRef, AnotherMenuRemakesTheControlWithItAndSelectsTheFirstItem) {
    Log log;
    TLogPopup popup(&log);
    popup.SetPopup(MenuOfTexts(300, {"a", "b", "c"}), 3, false);
    popup.CreateControl();
    // Clears the setup entries, so only the work of AttachMenuRef is checked.
    log.clear();

    Menu other = MenuOfTexts(301, {"x", "y"});
    // The log shows that the old control is deleted before the new one is made, and that the menu
    // ID is already 301 when it is made.
    popup.AttachMenuRef(&other);
    EXPECT_EQ(log, (Log{"delete", "make 301"}));
    EXPECT_EQ(popup.GetMenuID(), 301);
    EXPECT_EQ(popup.GetCurrentItem(), 1);
    EXPECT_EQ(popup.GetNumberOfItems(), 2);
    EXPECT_NE(popup.GetMenuHandle(), &other);  // a copy: the caller keeps its menu
    EXPECT_EQ(popup.GetMenuHandle()->items[1].text.ToString(), "y");

    // Its own menu again: no new control, the first item again.
    log.clear();
    popup.SetCurrentItem(2, false);
    // The popup's own menu causes no remake; only the current item goes back to 1.
    popup.AttachMenuRef(popup.GetMenuHandle());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(popup.GetCurrentItem(), 1);

    // A null menu adds no log entries, and the ID stays 301.
    popup.AttachMenuRef(nullptr);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(popup.GetMenuID(), 301);
}

TEST(PopupAttachMenuRef, WithoutAControlNoneIsMade) {
    Log log;
    TLogPopup popup(&log);
    Menu menu = MenuOfTexts(302, {"only"});
    // Without a control, the menu and its first item are stored and no control is made.
    popup.AttachMenuRef(&menu);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(popup.HasControl());
    EXPECT_EQ(popup.GetMenuID(), 302);
    EXPECT_EQ(popup.GetCurrentItem(), 1);
}

TEST(PopupDynamicMenus, FreeMenuAndTheControlsDisposalLetGoOfThem) {
    Log log;
    TLogPopup popup(&log);
    // AddDynamicMenu takes ownership and returns a pointer to the menu the popup now holds.
    Menu* kept = popup.AddDynamicMenu(std::make_unique<Menu>(MenuOfTexts(64, {"placeholder"})));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->id, 64);
    popup.AddDynamicMenu(std::make_unique<Menu>(MenuOfTexts(65, {})));
    EXPECT_EQ(popup.CountDynamicMenus(), 2);
    // FreeMenu drops both dynamic menus.
    popup.FreeMenu();
    EXPECT_EQ(popup.CountDynamicMenus(), 0);

    popup.AddDynamicMenu(std::make_unique<Menu>(MenuOfTexts(66, {})));
    popup.CreateControl();
    // Deleting the control also lets go of the dynamic menus, without a call to FreeMenu.
    popup.DeleteControl();
    EXPECT_EQ(popup.CountDynamicMenus(), 0);
    // A null menu is refused with CException_AC.
    EXPECT_THROW(popup.AddDynamicMenu(nullptr), CException_AC);
}

}  // namespace
