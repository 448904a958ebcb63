// A document of another application with an icon button, check box, radio and popup each, two
// naming icon families the file lacks and two naming one it holds: read for editing, the
// missing ones show the system's placeholder, and saved, the resource keeps the IDs they named.
#include <memory>

#include <gtest/gtest.h>

#include "tests/viewclasses/EditedDocumentTestSupport.h"
#include "viewclasses/IconButton_VX.h"

namespace {

constexpr SInt16 kMissing = 500, kHeld = 129;
const Rect kButtonFrame{10, 10, 42, 42};
const Rect kCheckBoxFrame{10, 60, 42, 120};
const Rect kRadioFrame{10, 130, 42, 190};
const Rect kPopupFrame{10, 200, 42, 232};

class IconButtonDocumentTest : public EditedDocumentTest {
protected:
    static Bytes OriginalView() {
        TView root(CLongPoint_AC(), CLongPoint_AC(240, 60));
        auto place = [](const Rect& r) { return CIconControlPlace{TopLeftOf(r), SizeOf(r)}; };
        root.AddSubView(new TIconButton_VX(place(kButtonFrame), kMissing, kControlContentIconSuiteRes));
        root.AddSubView(new TIconCheckBox_VX(place(kCheckBoxFrame), kHeld, kControlContentIconSuiteRes));
        root.AddSubView(new TIconRadio_VX(place(kRadioFrame), kMissing, kControlContentIconSuiteRes));
        root.AddSubView(new TIconPopup_VX(place(kPopupFrame), kHeld, kControlContentIconSuiteRes));
        return EditedView(root);
    }
};

// Pixels of the area in a colour of the held icon: neither white, black, grey nor the face.
SInt32 ColouredPixels(const PixelImage& image, const Rect& r) {
    SInt32 count = 0;
    for (SInt32 y = r.top; y < r.bottom; ++y)
        for (SInt32 x = r.left; x < r.right; ++x) {
            const UInt32 p = image.At(x, y);
            count += ((p >> 16) & 0xFF) != (p & 0xFF) || ((p >> 8) & 0xFF) != (p & 0xFF);
        }
    return count;
}

// A view's IDs through the getters; every class answers the same way.
template <class T>
void ExpectNamed(TView* view, SInt16 id, bool placeholder) {
    auto* control = dynamic_cast<T*>(view);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->GetRsrcID(), id);
    EXPECT_EQ(control->GetContentType(), kControlContentIconSuiteRes);
    EXPECT_EQ(control->IsUsingPlaceholder(), placeholder);
    ASSERT_TRUE(control->HasControl());
    EXPECT_EQ(control->GetControl()->content.resID, placeholder ? kPlaceHolderRsrcID : id);
}

TEST_F(IconButtonDocumentTest, MissingIconsShowThePlaceholderAndAreSavedAsNamed) {
    const Bytes original = OriginalView();
    std::vector<Resource> held;
    for (ResType type : {'ics#', 'ics4', 'ics8'})
        if (Bytes bytes = ApplicationResource(type, kApplicationIconID); !bytes.empty())
            held.push_back({type, kHeld, bytes});
    ASSERT_FALSE(held.empty());
    const FSSpec file = MakeDocument(original, held);
    TProtoDocument* document = OpenDocument(file);
    ASSERT_NE(document, nullptr);
    std::unique_ptr<TView> root = ReadEditedView(document);
    ASSERT_TRUE(root);
    ASSERT_EQ(root->CountSubViews(), 4);

    const PixelImage image = Draw(*root, document, Rect{0, 0, 60, 240}, "icon-controls.png");
    for (const Rect& r : {kButtonFrame, kCheckBoxFrame, kRadioFrame, kPopupFrame}) {
        SCOPED_TRACE(testing::Message() << r.left);
        EXPECT_GT(DrawnPixels(image, r), 50);
    }
    // The check box and the popup show the file's colour icon.
    EXPECT_GT(ColouredPixels(image, kCheckBoxFrame), 8);
    EXPECT_GT(ColouredPixels(image, kPopupFrame), 8);
    ExpectNamed<TIconButton_VX>(root->GetSubView(0), kMissing, true);
    ExpectNamed<TIconCheckBox_VX>(root->GetSubView(1), kHeld, false);
    ExpectNamed<TIconRadio_VX>(root->GetSubView(2), kMissing, true);
    ExpectNamed<TIconPopup_VX>(root->GetSubView(3), kHeld, false);

    const Bytes written = SaveAndReadBack(*root, document, file);
    root.reset();
    EXPECT_EQ(written, original);
}

}  // namespace
