// The clipboard view of copied views and view resources: the clip types it answers for, its size
// from its subviews, its first view resource, and what it puts on the desk scrap.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "app/viewlist/Copyable.h"
#include "app/viewlist/PasteVVV.h"
#include "framework/clipboard/Scrap.h"
#include "framework/toolbox/Handles.h"

namespace {

Handle HandleOf(const std::vector<UInt8>& bytes) {
    Handle h = NewHandle(Size(bytes.size()));
    if (!bytes.empty()) std::memcpy(*h, bytes.data(), bytes.size());
    return h;
}

TEST(PasteVVV, AnswersForViewsAndViewResourcesOnly) {
    const struct {
        ResType type;
        bool contains;
    } cases[] = {{'View', true}, {'VRLx', true}, {'PICT', false}, {'TEXT', false}, {'view', false}};
    TPasteVVV clip;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(clip.ContainsClipType(c.type), c.contains);
    }
}

TEST(PasteVVV, TakesTheExtentOfItsSubviewsAndAtLeast30By15) {
    TPasteVVV empty;
    empty.SetToPICTSize();
    EXPECT_EQ(empty.GetSize(), CLongPoint_AC(30, 15));

    TPasteVVV clip;
    auto* sub = new TView(CLongPoint_AC(200, 100), CLongPoint_AC(40, 20));
    sub->SetSizeDeterminers(sizeRelSuperView, sizeRelSuperView);
    clip.AddSubView(sub);
    clip.SetToPICTSize();
    EXPECT_EQ(clip.GetSize(), CLongPoint_AC(240, 120));
    // The subview keeps its own size and its determiners.
    EXPECT_EQ(sub->GetSize(), CLongPoint_AC(40, 20));
    EXPECT_EQ(sub->GetHorizontalDeterminer(), sizeRelSuperView);
}

TEST(PasteVVV, TheFirstViewResourceIsTheClipsOwnAndGoesOnTheDeskScrapWhenItIs30) {
    const struct {
        const char* what;
        std::vector<UInt8> image;
        bool exported;
    } cases[] = {
        {"a 3.0 image", {0x03, 0x00, 0x01, 0x02}, true},
        {"a 2.0 image", {0x00, 0x01, 0x00, 0x00}, false},
        {"a one-byte image", {0x03}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TPasteVVV clip;
        EXPECT_EQ(clip.GetViewRsrcHdl(), nullptr);
        auto list = std::make_unique<CRsrcInfoList>();
        list->InsertLast(new CRsrcInfo(HandleOf(c.image), 128, CStr255_AC("First"), 'View'));
        list->InsertLast(new CRsrcInfo(HandleOf({0x03, 0x00}), 129, CStr255_AC("Second"), 'View'));
        const Handle first = list->First()->GetData();
        clip.SetViewRsrcList(std::move(list));
        EXPECT_EQ(clip.GetViewRsrcHdl(), first);
        GetDeskScrap().Zero();
        clip.SetToPICTSize();
        clip.WriteToDeskScrap();
        EXPECT_EQ(GetDeskScrap().Has('View'), c.exported);
        if (c.exported) { EXPECT_EQ(GetDeskScrap().GetSize('View'), Size(c.image.size())); }
    }
}

// The clip's view resource takes the handle given: 'View' only for an image that begins with the
// 3.0 word; a null or one-byte image is 'view' and is never read past its end. A second handle
// replaces the first, which the clip frees.
TEST(PasteVVV, TheViewResourceHandleIsThreeOhOnlyWithTheVersionWord) {
    const struct {
        const char* what;
        std::vector<UInt8> image;  // empty: a null handle
        ResType type;
    } cases[] = {
        {"a null handle", {}, 'view'},
        {"one byte", {0x03}, 'view'},
        {"the 3.0 word", {0x03, 0x00}, 'View'},
        {"a 2.0 image", {0x00, 0x02, 0x01}, 'view'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TPasteVVV clip;
        Handle h = c.image.empty() ? nullptr : HandleOf(c.image);
        clip.SetViewRsrcHdl(h);
        ASSERT_EQ(clip.GetViewRsrcList().GetSize(), 1);
        EXPECT_EQ(clip.GetViewRsrcHdl(), h);
        EXPECT_EQ(clip.GetViewRsrcList().First()->GetRsrcType(), c.type);
        EXPECT_EQ(clip.GetViewRsrcList().First()->GetRsrcID(), 6969);
        EXPECT_EQ(IsThreeOhImage(h), c.type == 'View');
        Handle again = HandleOf({0x03, 0x00, 0x00});
        clip.SetViewRsrcHdl(again);
        ASSERT_EQ(clip.GetViewRsrcList().GetSize(), 1);
        EXPECT_EQ(clip.GetViewRsrcHdl(), again);
        EXPECT_EQ(clip.GetViewRsrcList().First()->GetRsrcType(), ResType('View'));
    }
}

TEST(PasteVVV, PairedResourceTypes) {
    const struct {
        ResType given, first, second;
        bool isSecond;
    } cases[] = {
        {'ICON', 'ICON', 'cicn', false}, {'cicn', 'ICON', 'cicn', true},  {'PAT ', 'PAT ', 'ppat', false},
        {'ppat', 'PAT ', 'ppat', true},  {'MENU', 'MENU', 'CMNU', false}, {'CMNU', 'MENU', 'CMNU', true},
        {'PICT', 'PICT', '    ', false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        ResType first = 0, second = 0;
        EXPECT_EQ(WhichTypes(c.given, &first, &second), c.isSecond);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
    }
}

}  // namespace
