// A document of another application whose views name an icon, a picture and a pattern the file
// lacks: read for editing, its views show the system's placeholders, and saved, the resource
// keeps the IDs it named, byte for byte.
#include <memory>

#include <gtest/gtest.h>

#include "tests/viewclasses/EditedDocumentTestSupport.h"
#include "viewclasses/Icon_VX.h"
#include "viewclasses/Pattern_VX.h"
#include "viewclasses/Picture_VX.h"

namespace {

constexpr SInt16 kMissingIcon = 500, kMissingPicture = 600, kMissingPattern = 700, kHeldIcon = 129;
// Where each view stands in the root (h, v, width, height).
const Rect kIconFrame{10, 10, 42, 42};
const Rect kPictureFrame{10, 60, 74, 124};
const Rect kPatternFrame{10, 140, 42, 172};
const Rect kHeldIconFrame{10, 190, 42, 222};

class PlaceholderDocumentTest : public EditedDocumentTest {
protected:
    static Bytes OriginalView() {
        TView root(CLongPoint_AC(), CLongPoint_AC(240, 90));
        root.AddSubView(
            new TIcon_VX(TopLeftOf(kIconFrame), SizeOf(kIconFrame), sizeVariable, sizeVariable, kMissingIcon, true));
        root.AddSubView(new TPicture_VX(TopLeftOf(kPictureFrame), SizeOf(kPictureFrame), sizeVariable, sizeVariable,
                                        kMissingPicture));
        root.AddSubView(new TPattern_VX(TopLeftOf(kPatternFrame), SizeOf(kPatternFrame), sizeVariable, sizeVariable,
                                        kMissingPattern, true));
        root.AddSubView(new TIcon_VX(TopLeftOf(kHeldIconFrame), SizeOf(kHeldIconFrame), sizeVariable, sizeVariable,
                                     kHeldIcon, true));
        return EditedView(root);
    }
};

TEST_F(PlaceholderDocumentTest, MissingResourcesShowPlaceholdersAndAreSavedAsNamed) {
    const Bytes original = OriginalView();
    const FSSpec file = MakeDocument(original, {{'cicn', kHeldIcon, ApplicationResource('cicn', kApplicationIconID)}});
    TProtoDocument* document = OpenDocument(file);
    ASSERT_NE(document, nullptr);
    std::unique_ptr<TView> root = ReadEditedView(document);
    ASSERT_TRUE(root);
    ASSERT_EQ(root->CountSubViews(), 4);
    auto* icon = dynamic_cast<TIcon_VX*>(root->GetSubView(0));
    auto* picture = dynamic_cast<TPicture_VX*>(root->GetSubView(1));
    auto* pattern = dynamic_cast<TPattern_VX*>(root->GetSubView(2));
    auto* heldIcon = dynamic_cast<TIcon_VX*>(root->GetSubView(3));
    ASSERT_TRUE(icon && picture && pattern && heldIcon);

    const PixelImage image = Draw(*root, document, Rect{0, 0, 90, 240}, "placeholders.png");

    // Each shows something: the placeholders for the three missing ones, the file's own icon.
    for (const Rect& r : {kIconFrame, kPictureFrame, kPatternFrame, kHeldIconFrame}) {
        SCOPED_TRACE(testing::Message() << r.left);
        EXPECT_GT(DrawnPixels(image, r), 50);
    }
    EXPECT_TRUE(icon->IsUsingPlaceholder());
    EXPECT_EQ(icon->GetControl()->content.resID, kPlaceHolderRsrcID);
    EXPECT_EQ(icon->GetIconRsrcID(), kMissingIcon);
    EXPECT_TRUE(picture->IsUsingPlaceholder());
    EXPECT_EQ(picture->GetControl()->content.resID, kPlaceHolderRsrcID);
    EXPECT_EQ(picture->GetRsrcID(), kMissingPicture);
    EXPECT_TRUE(pattern->IsUsingPlaceholder());
    EXPECT_TRUE(pattern->IsPixelPatternLoaded());
    EXPECT_EQ(pattern->GetPatternRsrcID(), kMissingPattern);
    EXPECT_FALSE(heldIcon->IsUsingPlaceholder());
    EXPECT_EQ(heldIcon->GetControl()->content.resID, kHeldIcon);
    // The placeholder pattern's yellow dot is on the screen.
    bool yellow = false;
    for (SInt32 y = kPatternFrame.top; y < kPatternFrame.bottom; ++y)
        for (SInt32 x = kPatternFrame.left; x < kPatternFrame.right; ++x)
            yellow |= (image.At(x, y) & 0xFFFFFF) == 0xFFCC00;
    EXPECT_TRUE(yellow);

    // Written back into the scratch file and saved: the resource names what it named.
    const Bytes written = SaveAndReadBack(*root, document, file);
    EXPECT_TRUE(icon->IsUsingPlaceholder()) << "writing changed the view";
    root.reset();
    EXPECT_EQ(written, original);
}

}  // namespace
