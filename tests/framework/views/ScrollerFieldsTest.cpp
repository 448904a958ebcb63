// Stream fields of scrollers: the view fields and 43 bytes of their own, no control fields.
#include <gtest/gtest.h>

#include "framework/views/Scroller.h"
#include "framework/foundation/Stream_AC.h"
#include "tests/framework/views/FieldRoundTrip.h"

namespace {

// The base fixture is enough; scrollers need no resources of their own.
class ScrollerFields : public FieldsTest {};

// Sets every scroller field to something other than its default so that each one shows up in the
// bytes.
std::unique_ptr<TScroller> MakeScroller() {
    auto scroller = std::make_unique<TScroller>();
    scroller->SetScrollBarIDs('vbar', 'hbar');
    scroller->SetMaxTranslation(CLongPoint_AC(300, 500));  // h, v
    scroller->SetScrollUnits(CLongPoint_AC(8, 16));
    scroller->SetConstrain(false, true);
    // The inset goes out as top -2, left -1, bottom 16, right 15.
    scroller->SetScrollBarInset(CLongRect_AC(-1, -2, 15, 16));  // left, top, right, bottom
    scroller->SetRespondsToFunctionKeys(true);
    return scroller;
}

}  // namespace

TEST_F(ScrollerFields, SurvivesAWriteAndARead) {
    ExpectRoundTrip<TScroller>(MakeScroller, [](const TScroller& written, const TScroller& read) {
        EXPECT_EQ(read.GetVertScrollBarID(), written.GetVertScrollBarID());
        EXPECT_EQ(read.GetHorzScrollBarID(), written.GetHorzScrollBarID());
        EXPECT_EQ(read.GetMaxTranslation(), written.GetMaxTranslation());
        EXPECT_EQ(read.GetScrollUnits(), written.GetScrollUnits());
        EXPECT_EQ(read.GetVertConstrain(), written.GetVertConstrain());
        EXPECT_EQ(read.GetHorzConstrain(), written.GetHorzConstrain());
        EXPECT_EQ(read.GetScrollBarInset(), written.GetScrollBarInset());
        EXPECT_EQ(read.GetRespondsToFunctionKeys(), written.GetRespondsToFunctionKeys());
    });
}

// 8 bytes of bar IDs, 8 of maximum translation, 8 of units, 2 of constrain flags, 16 of inset and
// 1 for function keys make 43.
TEST_F(ScrollerFields, FollowTheViewFieldsWithoutControlFields) {
    auto scroller = MakeScroller();
    // clang-format off
    Bytes own = {'v', 'b', 'a', 'r', 'h', 'b', 'a', 'r',
                 0x00, 0x00, 0x01, 0xF4, 0x00, 0x00, 0x01, 0x2C,  // maximum translation v, h
                 0x00, 0x00, 0x00, 0x10, 0x00, 0x00, 0x00, 0x08,  // scroll units v, h
                 0x00, 0x01,                                      // vertical, horizontal constrain
                 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF,  // inset top, left
                 0x00, 0x00, 0x00, 0x10, 0x00, 0x00, 0x00, 0x0F,  // inset bottom, right
                 0x01};                                           // function keys
    // clang-format on
    ASSERT_EQ(own.size(), 43u);
    // The base part is TView::WriteFields, not a control's: a scroller writes no control fields.
    ExpectOwnFieldBytes<TScroller>(
        *scroller, [](const TScroller& s, CStream_AC* st) { s.TView::WriteFields(st); }, own);
}

// Writes the scroller as a stream object and checks that every truncated copy of the image fails
// to read.
TEST_F(ScrollerFields, CutImagesAreRefused) {
    auto scroller = MakeScroller();
    ViewImage image;
    image.stream->WriteStreamObject(scroller.get(), true);
    ExpectEveryCutImageFails(image.Finish());
}
