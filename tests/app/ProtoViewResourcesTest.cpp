// What the proto view does to the views' resources around a save: a popup keeps the menu it holds.
#include <gtest/gtest.h>

#include "app/manager/ProtoView.h"
#include "framework/menus/MenuBar.h"
#include "framework/views/Popup.h"
#include "tests/app/AppTestSupport.h"

namespace {

using ProtoViewResources = app_test::AppFixture;

// A popup whose menu came from a 'MENU' the editor's 'CMNU' lookup cannot see: fetching the
// resources again after a save must not trade it for the placeholder, whose ID would be saved.
TEST_F(ProtoViewResources, APopupKeepsTheMenuItHoldsWhenTheResourcesComeBack) {
    TPopup popup;
    Menu menu;
    menu.id = 300;
    menu.title = CStr255_AC("Sizes");
    menu.items.push_back(MenuItem{CStr255_AC("Small")});
    menu.items.push_back(MenuItem{CStr255_AC("Large")});
    popup.SetPopup(menu, 2, false);
    TProtoView::GetIfThere(&popup);
    EXPECT_EQ(popup.GetMenuID(), 300);
    EXPECT_EQ(popup.GetNumberOfItems(), 2);
    EXPECT_EQ(popup.GetCurrentItem(), 2);
}

}  // namespace
