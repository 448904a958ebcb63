// The constructors the palette's tools build the newer controls with: the label a cluster or a
// popup takes from its 'STR#' item, and the popup's title style, whose high byte is no style.
#include <gtest/gtest.h>

#include "framework/views/Cluster.h"
#include "framework/views/Popup.h"
#include "tests/framework/views/FieldRoundTrip.h"

namespace {

// The 'STR#' whose two items the cases below take labels from; the cases use kLabels + 1 as an ID
// with no list.
constexpr SInt16 kLabels = 600;

class R13Constructors : public FieldsTest {
protected:
    // The base's SetUp runs before the list is added, so what it prepares is in place when
    // AddStrList is called.
    void SetUp() override {
        FieldsTest::SetUp();
        AddStrList(kLabels, {"First", "Second"});
    }
};

// Only index 2 of the list finds a text; list -1, index 3 of a two-item list, and a missing list
// 601 all leave the label empty. In every case the label reference keeps the list and index as
// given.
TEST_F(R13Constructors, ClustersAndPopupsTakeTheirLabelFromTheListItem) {
    struct Case {
        const char* what;
        SInt16 listID, index;
        const char* label;
    } kCases[] = {
        {"an item", kLabels, 2, "Second"},
        {"no list", -1, 0, ""},
        {"an item past the end", kLabels, 3, ""},
        {"a missing list", kLabels + 1, 1, ""},
    };
    const CLongPoint_AC location(3, 4), size(50, 20);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        TSecondaryCluster cluster(location, size, sizeVariable, sizeFixed, c.listID, c.index, 'link');
        EXPECT_EQ(cluster.GetLabel().View(), c.label);
        EXPECT_EQ(cluster.GetLabelRef(), (CStrListRef{c.listID, c.index}));
        EXPECT_EQ(cluster.GetViewIdentifier(), OSType('link'));
        EXPECT_EQ(cluster.GetLocation(), location);
        EXPECT_EQ(cluster.GetSize(), size);
        EXPECT_EQ(cluster.GetVerticalDeterminer(), sizeFixed);

        // The arguments are the menu ID 7, current item 2, title width 40, the label's list and
        // index, the title style 0x0101, justification -1, the resource-menu flag and its type
        // 'FONT'; only the label is checked here.
        TPopup popup(location, size, sizeVariable, sizeVariable, 7, 2, 40, c.listID, c.index, 0x0101, -1, true, 'FONT',
                     CTextStyle_AC::kSystemStyle);
        EXPECT_EQ(popup.GetTitle().View(), c.label);
        EXPECT_EQ(popup.GetLabelRef(), (CStrListRef{c.listID, c.index}));
    }
}

TEST_F(R13Constructors, APopupKeepsItsArgumentsAndOnlyTheStyleBitsOfItsTitleStyle) {
    // The style -32768 | 0x05 is 0x8005: its high byte 0x80 is dropped and 0x05 is kept. After the
    // popup's own arguments come the resource ID 300 and the content type 2.
    TIconPopup popup(CLongPoint_AC(), CLongPoint_AC(40, 40), sizeVariable, sizeVariable, 7, 2, 40, -1, -1,
                     SInt16(-32768 | 0x05), -2, true, 'FONT', CTextStyle_AC::kSystemStyle, 300, 2);
    EXPECT_EQ(popup.GetMenuID(), 7);
    EXPECT_EQ(popup.GetCurrentItem(), 2);
    EXPECT_EQ(popup.GetTitleWidth(), 40);
    EXPECT_EQ(popup.GetTitleStyle(), 0x05);  // bold and underline
    EXPECT_EQ(popup.GetTitleJustification(), -2);
    EXPECT_TRUE(popup.GetUseResourceMenu());
    EXPECT_EQ(popup.GetResourceMenuType(), OSType('FONT'));
    EXPECT_EQ(popup.GetRsrcID(), 300);
    EXPECT_EQ(popup.GetContentType(), 2);
}

}  // namespace
