// The edit-mode include view: its frame and text, and a save that never writes the views it
// stands for, nor their resource.
#include <gtest/gtest.h>

#include "framework/toolbox/Resources.h"
#include "streams/EditorSettings.h"
#include "streams/ProtoViewServer.h"
#include "tests/streams/EditorModeTestSupport.h"
#include "viewclasses/IncludeView_VX.h"

TEST(IncludeView_VX, ANewIncludeViewIsOneLineAtItsLocation) {
    const CLongPoint_AC at(20, 10);  // h 20, v 10
    TIncludeView_VX view(200, at, CStr255_AC(), kIncludeViewAttributes);
    EXPECT_EQ(view.GetLocation(), at);
    EXPECT_EQ(view.GetIncludedLocation(), at);
    EXPECT_EQ(view.GetSize().v, 16);
    EXPECT_EQ(view.GetSize().h, 260);
    EXPECT_EQ(view.GetHorizontalDeterminer(), sizeVariable);
    EXPECT_EQ(view.GetVerticalDeterminer(), sizeVariable);
    EXPECT_EQ(view.GetResourceAttributes(), 32);
    EXPECT_EQ(view.GetText().View(), "IncludeViewsAt { 200, { 10, 20, } }");
    gEditMode = false;
    EXPECT_EQ(view.GetText().View(), "Missing IncludeViewsAt { 200, { 10, 20, } }");
    gEditMode = true;
    TIncludeView_VX fresh;
    EXPECT_EQ(fresh.GetIncludedResourceID(), kNoResource);
    EXPECT_EQ(fresh.GetText().View(), "IncludeViewsAt { -1, { 0, 0, } }");
    EXPECT_EQ(TIncludeView_MA().GetResourceAttributes(), 32);
}

TEST_F(EditorModeTest, SavingAnIncludeViewNeverWritesTheResourceItStandsFor) {
    TView root;
    auto* include = new TIncludeView_VX(200, CLongPoint_AC(10, 20), CStr255_AC("Included"), kIncludeViewAttributes);
    include->AddSubView(new TView);  // the included root, as run mode builds it
    root.AddSubView(include);
    Bytes image = EditorWrite(&root);
    EXPECT_EQ(Count1Resources(kViewResourceType), 0);
    EXPECT_EQ(include->GetIncludedResourceID(), 200);

    std::unique_ptr<TView> read = EditorRead(image);
    ASSERT_TRUE(read);
    auto* again = dynamic_cast<TIncludeView_VX*>(read->GetSubView(0));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetIncludedResourceID(), 200);
    EXPECT_EQ(again->CountSubViews(), 0);
    EXPECT_EQ(EditorWrite(read.get()), image);
}

TEST_F(EditorModeTest, ThePlaceholderForAMissingResourceIsAnEditModeIncludeView) {
    TView super;
    CEditorModeScope mode(*fServer, true);
    TView* placeholder = fServer->CreateIncludeView(nullptr, &super, 300, CLongPoint_AC(4, 5));
    auto* include = dynamic_cast<TIncludeView_VX*>(placeholder);
    ASSERT_TRUE(include);
    EXPECT_EQ(include->GetSuperView(), &super);
    EXPECT_EQ(include->GetIncludedResourceID(), 300);
    EXPECT_EQ(include->GetLocation(), CLongPoint_AC(4, 5));
    ASSERT_TRUE(include->GetFirstBehavior());
    EXPECT_EQ(include->GetFirstBehavior()->GetIdentifier(), kInterActionID);
}
