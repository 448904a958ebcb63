// A document of another application with two popups: one whose menu the file keeps only as a
// 'CMNU', which shows its converted items, and one whose menu the file lacks, which shows the
// placeholder menu; saved, the resource keeps the menu IDs they named.
#include <memory>

#include <gtest/gtest.h>

#include "tests/framework/menus/MenuTestSupport.h"
#include "tests/viewclasses/EditedDocumentTestSupport.h"
#include "viewclasses/Popup_VX.h"

namespace {

constexpr SInt16 kConvertedMenu = 128, kMissingMenu = 129;
const Rect kConvertedFrame{10, 10, 30, 190};  // top, left, bottom, right
const Rect kMissingFrame{40, 10, 60, 190};

class PopupDocumentTest : public EditedDocumentTest {
protected:
    static Bytes OriginalView() {
        TView root(CLongPoint_AC(), CLongPoint_AC(200, 70));
        for (auto [menuID, frame] :
             {std::pair{kConvertedMenu, kConvertedFrame}, std::pair{kMissingMenu, kMissingFrame}}) {
            auto* popup = new TPopup_VX;
            PlaceNewView(*popup, TopLeftOf(frame), SizeOf(frame));
            popup->SetMenuID(menuID);
            popup->SetCurrentItem(2, false);
            root.AddSubView(popup);
        }
        return EditedView(root);
    }
};

TEST_F(PopupDocumentTest, AConvertedCMNUShowsItsItemsAndTheSavedViewNamesTheMenus) {
    const Bytes original = OriginalView();
    const FSSpec file = MakeDocument(
        original,
        {{'CMNU', kConvertedMenu, CMNUImage(kConvertedMenu, "Sizes", {{"Small"}, {"Medium;(big)", 0, 0, 0, 1}})}});
    TProtoDocument* document = OpenDocument(file);
    ASSERT_NE(document, nullptr);
    std::unique_ptr<TView> root = ReadEditedView(document);
    ASSERT_TRUE(root);
    ASSERT_EQ(root->CountSubViews(), 2);
    auto* converted = dynamic_cast<TPopup_VX*>(root->GetSubView(0));
    auto* missing = dynamic_cast<TPopup_VX*>(root->GetSubView(1));
    ASSERT_TRUE(converted && missing);

    const PixelImage image = Draw(*root, document, Rect{0, 0, 70, 200}, "popups-cmnu.png");
    EXPECT_GT(DrawnPixels(image, kConvertedFrame), 100);
    EXPECT_GT(DrawnPixels(image, kMissingFrame), 100);
    EXPECT_FALSE(converted->IsUsingPlaceholderMenu());
    EXPECT_EQ(ItemTexts(*converted->GetMenuHandle()), (std::vector<std::string>{"Small", "Medium;(big)"}));
    EXPECT_EQ(converted->GetCurrentItem(), 2);
    EXPECT_TRUE(missing->IsUsingPlaceholderMenu());
    EXPECT_EQ(ItemTexts(*missing->GetMenuHandle()).front(), "Could not find");
    EXPECT_EQ(missing->GetMenuID(), kMissingMenu);

    const Bytes written = SaveAndReadBack(*root, document, file);
    EXPECT_TRUE(missing->IsUsingPlaceholderMenu()) << "writing changed the view";
    root.reset();
    EXPECT_EQ(written, original);
}

}  // namespace
