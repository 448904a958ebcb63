// 'DITL', 'ALRT' and 'DLOG': exact layouts, round trips, malformed item lists.
#include <gtest/gtest.h>

#include "resources/DialogResources.h"

namespace {
using Bytes = std::vector<UInt8>;

// One item of each kind; the optional fields are a resource ID and an enabled flag that, when
// false, sets the 128 bit on the kind byte.
std::vector<DialogItemSpec> EveryKind() {
    return {
        {DialogItemKind::button, {100, 300, 120, 370}, "OK"},
        {DialogItemKind::checkBox, {10, 10, 26, 200}, "Keep texts"},
        {DialogItemKind::radioButton, {30, 10, 46, 200}, "By name", 0, false},
        {DialogItemKind::staticText, {50, 10, 66, 200}, "^0^1", 0, false},
        {DialogItemKind::editText, {70, 10, 86, 200}, ""},
        {DialogItemKind::icon, {10, 20, 42, 52}, "", 2001, false},
        {DialogItemKind::picture, {0, 0, 100, 100}, "", -4},
        {DialogItemKind::resourceControl, {0, 0, 20, 20}, "", 300},
        {DialogItemKind::user, {1, 2, 3, 4}, ""},
    };
}
}  // namespace

// The count word is the item count less one; each item is 4 reserved bytes, an 8-byte rect in the
// given order, a kind byte, a length byte and its data.
TEST(DialogResources, ItemListLayout) {
    // A button with an odd-length text gets a pad byte; an icon carries a two-byte ID.
    const Bytes expected = {
        0, 1,                                                                 // two items
        0, 0, 0,   0,   0, 10, 0, 20, 0, 30, 0, 90,                           // reserved, rectangle
        4, 2, 'O', 'K',                                                       // button "OK"
        0, 0, 0,   0,   0, 1,  0, 2,  0, 33, 0, 34, 32 | 128, 2, 0x07, 0xD1,  // disabled icon 2001
    };
    std::vector<DialogItemSpec> items = {
        {DialogItemKind::button, {10, 20, 30, 90}, "OK"},
        {DialogItemKind::icon, {1, 2, 33, 34}, "", 2001, false},
    };
    EXPECT_EQ(EncodeDITL(items), expected);
    Bytes odd = EncodeDITL({{DialogItemKind::staticText, {0, 0, 1, 1}, "abc"}});
    // 2 count bytes, 13 for reserved, rect and kind, then the length byte and "abc" make 19, so
    // one pad byte brings it to 20.
    EXPECT_EQ(odd.size(), 2u + 13u + 4u + 1u);  // text ends at an odd offset: one pad byte
}

TEST(DialogResources, EveryItemKindRoundTrips) {
    // A count of 0xFFFF means no items and decodes to an empty list, not a failure.
    EXPECT_EQ(DecodeDITLSpec(EncodeDITL(EveryKind())), EveryKind());
    EXPECT_EQ(DecodeDITLSpec(Bytes{0xFF, 0xFF}), std::vector<DialogItemSpec>());
}

TEST(DialogResources, MalformedItemListsDecodeToNothing) {
    Bytes good = EncodeDITL(EveryKind());
    // In a one-item list, offset 14 is the item's kind byte, set here to a kind that does not
    // exist.
    Bytes unknownKind = EncodeDITL({{DialogItemKind::button, {}, "OK"}});
    unknownKind[14] = 3;
    Bytes badID = EncodeDITL({{DialogItemKind::icon, {}, "", 1}});
    // Offset 15 is the icon item's length byte; 3 in place of 2 leaves no two-byte ID.
    badID[15] = 3;
    struct Case {
        const char* what;
        Bytes data;
    };
    const Case cases[] = {
        {"empty", {}},
        {"count beyond the items", Bytes(good.begin(), good.begin() + 40)},
        {"unknown item kind", unknownKind},
        {"an ID item without two bytes", badID},
        {"count below -1", {0xFF, 0xFE}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Decoding fails outright, unlike the empty list above, which decodes.
        EXPECT_FALSE(DecodeDITLSpec(c.data));
    }
}

TEST(DialogResources, AlertAndDialogRoundTrip) {
    AlertSpec alert{{40, 40, 176, 460}, 2001, AlertStages(AlertStage(false, true, 1)), kWindowAlertPositionMainScreen};
    Bytes alertBytes = EncodeALRT(alert);
    EXPECT_EQ(alertBytes, (Bytes{0, 40, 0, 40, 0, 176, 1, 0xCC, 0x07, 0xD1, 0x55, 0x55, 0x30, 0x0A}));
    EXPECT_EQ(DecodeALRTSpec(alertBytes), alert);
    // Without the position word, as older alerts are.
    auto old = DecodeALRTSpec(Bytes(alertBytes.begin(), alertBytes.end() - 2));
    ASSERT_TRUE(old);
    EXPECT_EQ(old->position, kWindowPositionNone);

    for (const char* title : {"", "Splash", "Odd"}) {
        SCOPED_TRACE(title);
        DialogSpec dialog{{0, 0, 120, 360}, kDialogBoxProc, true, false, -5, 13500, title};
        Bytes bytes = EncodeDLOG(dialog);
        // Titles of 0, 6 and 3 characters test each padding case.
        EXPECT_EQ(bytes.size() % 2, 0u);  // the position word sits on an even offset
        EXPECT_EQ(DecodeDLOG(bytes), dialog);
    }
    // Ten bytes are too few for a dialog, and eleven are one short of the 12-byte alert that lacks
    // the position word.
    EXPECT_FALSE(DecodeDLOG(Bytes(10, 0)));
    EXPECT_FALSE(DecodeALRTSpec(Bytes(11, 0)));
}
