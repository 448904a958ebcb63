// The menu list's record of the IDs that popups hold: counted, consulted for fresh IDs, and
// never a store of menus.
#include <gtest/gtest.h>

#include "framework/menus/MenuBar.h"
#include "framework/views/Popup.h"
#include "tests/framework/menus/MenuTestSupport.h"

namespace {

TEST(PopupMenuIDs, AnIDStaysInUseUntilEachHolderLetsGo) {
    EXPECT_FALSE(IsMenuIDInUse(5000));
    InsertPopupMenuID(5000);
    InsertPopupMenuID(5000);
    EXPECT_TRUE(IsMenuIDInUse(5000));
    DeletePopupMenuID(5000);
    EXPECT_TRUE(IsMenuIDInUse(5000));
    DeletePopupMenuID(5000);
    EXPECT_FALSE(IsMenuIDInUse(5000));
    DeletePopupMenuID(5000);  // one delete too many changes nothing
    EXPECT_FALSE(IsMenuIDInUse(5000));
}

TEST(PopupMenuIDs, FreshIDsSkipTheBarsMenusAndThePopupsIDs) {
    TMenuBar bar;
    bar.InsertMenu(MenuOfTexts(64, {"a"}));
    bar.InsertHiddenMenu(MenuOfTexts(65, {"b"}));
    InsertPopupMenuID(66);
    EXPECT_TRUE(IsMenuIDInUse(64));
    EXPECT_TRUE(IsMenuIDInUse(65));
    EXPECT_EQ(TPopup::UniqueMenuID(), 67);
    DeletePopupMenuID(66);
    EXPECT_EQ(TPopup::UniqueMenuID(), 66);
    EXPECT_EQ(bar.GetMenu(66), nullptr) << "the list keeps IDs, not menus";
}

}  // namespace
