// What the documents, managers and view classes use of the attribute panels: each class is
// registered by its name at start-up, and the operations they call are there with the forms they
// call them in.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "attributes/AttributeUnits.h"
#include "attributes/AttributesWindow.h"
#include "attributes/Block.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/foundation/TextStyle_AC.h"
#include "tests/app/AppTestSupport.h"

namespace {

using namespace app_test;

class AttributeServices : public AppFixture {};

// Each row: a class the other subsystems make by name from the application's resources.
const char* const kRegisteredByName[] = {
    "TAttributesWindow", "TAttributesView",  "TAMPalette",        "TBlock",
    "TNoDataBlock",      "TViewBlock",       "TViewBlockThree",   "TWindowBlock",
    "TWindowBlockThree", "TDialogViewBlock", "TIncludeViewBlock", "TTextWindowNum",
    "TPatternEdit",      "TColorBox",        "TLabelCluster",     "TUpDownKeyBehavior",
    "TIconBlock",        "TPatternBlock",    "TPictureBlock",     "TPopupBlock",
    "TPopupBlockThree",  "TRadioBlock",      "TRadioBlockThree",  "TGetRsrcButton",
    "TResPickDlg",       "TPckTextListView",
};

TEST_F(AttributeServices, EveryClassOtherPartsMakeByNameIsRegistered) {
    for (const char* name : kRegisteredByName) {
        SCOPED_TRACE(name);
        ASSERT_NE(CClassRegistration_AC::GetClassDescFromClassName(name), nullptr);
        std::unique_ptr<MStreamable_AC> made(CClassRegistration_AC::NewByClassName(name));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(CClassRegistration_AC::GetClassNameFromTypeID(*made), std::string(name));
    }
}

// The operations, in the forms their callers use: each named once here.
TEST_F(AttributeServices, TheOperationsOtherPartsCallBehaveAsTheyRelyOn) {
    TBlock block;
    TAttributesView attributes;
    block.InitBlock(&attributes);
    EXPECT_EQ(block.GetAttributesView(), &attributes);
    EXPECT_EQ(block.GetHeight(), 0);
    block.InitBlock(nullptr);

    CBlockList list;
    list.Insert(std::make_unique<CBlockListItem>(SInt16(1221), new TBlock));
    list.Insert(std::make_unique<CBlockListItem>(SInt16(1201), new TBlock));
    EXPECT_EQ(list.FindByID(1201), 1u);
    EXPECT_EQ(list.FindByID(1221), 2u);
    EXPECT_EQ(list.FindByID(1250), 0u);

    CBlockCache cache(true);
    EXPECT_TRUE(cache.IsThreeOh());
    cache.FreeEachBlock();
    EXPECT_EQ(cache.GetBlockList().GetSize(), 0u);

    auto* first = new TView;
    auto* second = new TView;
    attributes.AddSubView(first);
    attributes.AddSubView(second);
    attributes.AdjustSubViewOrder(second, nullptr);
    EXPECT_EQ(attributes.GetSubView(0), second);
    attributes.AdjustSubViewOrder(first, second);
    EXPECT_EQ(attributes.GetSubView(1), first);

    CTextStyle_AC style;
    MAGetTextStyle(-32000, style);  // no such 'TxSt': the system style stays
    EXPECT_EQ(style, CTextStyle_AC());
    InitUResPicker();
}

}  // namespace
