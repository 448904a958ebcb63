// The layout kit and the layouts made with it: texts gathered into the view's own list, and in
// every window, dialog and panel of the application each control inside its superview, clear of
// its siblings, and wide enough for its text in the system font.
#include <gtest/gtest.h>

#include "framework/foundation/Exceptions_AC.h"
#include "framework/views/Button.h"
#include "framework/views/CheckBox.h"
#include "framework/views/Cluster.h"
#include "framework/views/Radio.h"
#include "framework/views/ScrollBar.h"
#include "framework/views/StaticText.h"
#include "resources/ResourceGeneration.h"
#include "resources/ViewLayout.h"
#include "resources/contents/ApplicationResources.h"
#include "streams/ClassRegistration_AC.h"

TEST(ViewLayout, TextsAreGatheredOnceIntoTheViewsList) {
    CResourceGeneration generation;
    CViewTexts texts(6100);
    TView root;
    TCheckBox& box = AddCheckBox(root, texts, {8, 8, 120, 18}, 'chk1', "Enabled");
    TButton& button = AddButton(root, texts, {8, 40, 80, 20}, 'okay', "Café");
    TCheckBox& again = AddCheckBox(root, texts, {8, 70, 120, 18}, 'chk2', "Enabled");
    TStaticText& empty = AddStaticText(root, texts, {8, 100, 120, 16}, 'stat', "");
    EXPECT_EQ(texts.Items(), (std::vector<std::string>{"Enabled", "Café"}));
    EXPECT_EQ(box.GetTitleRef(), (CStrListRef{6100, 1}));
    EXPECT_EQ(again.GetTitleRef(), (CStrListRef{6100, 1}));
    EXPECT_EQ(button.GetTitleRef(), (CStrListRef{6100, 2}));
    EXPECT_EQ(button.GetTitle().ToString(), "Caf\x8E");  // Mac Roman in the view
    EXPECT_EQ(empty.GetTextRef(), CStrListRef{});       // an empty text names no item
    EXPECT_THROW(texts.Add("\xE2\x9C\x93"), CException_AC);  // a check mark: no Mac Roman character
    EXPECT_THROW(texts.Add(std::string(256, 'x')), CException_AC);
}

TEST(ViewLayout, SystemClassWhenRegisteredElseTheFrameworkBase) {
    CResourceGeneration generation;
    std::unique_ptr<TView> standIn = NewSystemViewBase("TNoSuchWindowClass", "TWindow");
    EXPECT_STREQ(CClassRegistration_AC::GetClassNameFromTypeID(*standIn), "TWindow");
    std::unique_ptr<TView> real = NewSystemViewBase("TFloatWindow", "TWindow");
    EXPECT_STREQ(CClassRegistration_AC::GetClassNameFromTypeID(*real), "TFloatWindow");
    EXPECT_EQ(NewSystemViewBase("TNoSuchWindowClass", {}), nullptr);
    // A registered class of another kind than asked for gives the framework class.
    std::unique_ptr<TNumberText> number = NewSystemView<TNumberText>("TButton");
    EXPECT_STREQ(CClassRegistration_AC::GetClassNameFromTypeID(*number), "TNumberText");
    CViewTexts texts(1);
    EXPECT_THROW(NewLayoutWindow("TNoSuchWindowClass", "TView", texts, "Title", 10, 10), CException_AC);
}

TEST(ViewLayout, ButtonRowEndsAtTheMarginsWithTheDefaultLast) {
    CResourceGeneration generation;
    CViewTexts texts(1);
    TView dialog(CLongPoint_AC(0, 0), CLongPoint_AC(300, 120));
    const SInt32 left = AddButtonRow(dialog, texts, 300, 120, {{'cncl', "Cancel"}, {'okay', "OK"}});
    auto* ok = dynamic_cast<TButton*>(dialog.FindSubView('okay'));
    auto* cancel = dynamic_cast<TButton*>(dialog.FindSubView('cncl'));
    ASSERT_TRUE(ok && cancel);
    EXPECT_TRUE(ok->GetDefaultState());
    EXPECT_FALSE(cancel->GetDefaultState());
    EXPECT_EQ(ok->GetLocation().h + ok->GetSize().h, 300 - kWindowMargin);
    EXPECT_EQ(ok->GetLocation().v + ok->GetSize().v, 120 - kWindowMargin);
    EXPECT_EQ(cancel->GetLocation().h + cancel->GetSize().h + kButtonSpacing, ok->GetLocation().h);
    EXPECT_EQ(left, cancel->GetLocation().h);
}

namespace {

struct Box {
    SInt32 left, top, right, bottom;
};

Box BoxOf(const TView& view) {
    const CLongPoint_AC at = view.GetLocation(), size = view.GetSize();
    return {at.h, at.v, at.h + size.h, at.v + size.v};
}

bool Overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool IsControl(const TView& view) {
    return dynamic_cast<const TButton*>(&view) || dynamic_cast<const TCheckBox*>(&view) ||
           dynamic_cast<const TRadio*>(&view) || dynamic_cast<const TStaticText*>(&view) ||
           dynamic_cast<const TCluster*>(&view);
}

// The text a control shows and the room it needs beside it.
SInt32 NeededWidth(const TView& view) {
    if (auto* button = dynamic_cast<const TButton*>(&view)) return MacRomanTextWidth(button->GetTitle().View()) + 16;
    if (auto* box = dynamic_cast<const TCheckBox*>(&view)) return MacRomanTextWidth(box->GetTitle().View()) + 18;
    if (auto* radio = dynamic_cast<const TRadio*>(&view)) return MacRomanTextWidth(radio->GetTitle().View()) + 18;
    if (auto* text = dynamic_cast<const TStaticText*>(&view))
        return text->GetAutoWrap() ? 0 : MacRomanTextWidth(text->GetText().View());
    return 0;
}

void CheckTree(const TView& view) {
    const CLongPoint_AC size = view.GetSize();
    for (SInt32 i = 0; i < view.CountSubViews(); ++i) {
        const TView& sub = *view.GetSubView(i);
        SCOPED_TRACE(FourCCBytes(sub.GetIdentifier()));
        const Box box = BoxOf(sub);
        // Scrollers and their bars may hang a pixel over the edge, to hide their frames under
        // the window's.
        const bool scrolling = dynamic_cast<const TScroller*>(&sub) || dynamic_cast<const TScrollBar*>(&sub);
        const SInt32 slack = scrolling ? 1 : 0;
        if (size.h > 0 && size.v > 0) {
            EXPECT_GE(box.left, -slack);
            EXPECT_GE(box.top, -slack);
            EXPECT_LE(box.right, size.h + slack);
            EXPECT_LE(box.bottom, size.v + slack);
        }
        EXPECT_LE(NeededWidth(sub), box.right - box.left) << "the text does not fit";
        if (IsControl(sub)) {
            for (SInt32 j = i + 1; j < view.CountSubViews(); ++j) {
                const TView& other = *view.GetSubView(j);
                if (IsControl(other)) {
                    EXPECT_FALSE(Overlap(box, BoxOf(other))) << "overlaps " << FourCCBytes(other.GetIdentifier());
                }
            }
        }
        CheckTree(sub);
    }
}

}  // namespace

TEST(ViewLayout, EveryControlFitsItsPlaceAndItsText) {
    CResourceGeneration generation;
    for (const ViewResourceSource& source : ApplicationViewResources()) {
        SCOPED_TRACE(std::to_string(source.id) + " " + source.name);
        CViewTexts texts(source.id);
        std::unique_ptr<TView> root = source.buildWithTexts ? source.buildWithTexts(texts) : source.build();
        ASSERT_NE(root, nullptr);
        CheckTree(*root);
    }
}
