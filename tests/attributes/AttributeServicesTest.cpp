// What the documents, managers and view classes use of the attribute panels: each class is
// registered by its name at start-up, and the operations they call are there with the forms they
// call them in.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/prefs/Prefs.h"
#include "app/util/RsrcUtilities.h"
#include "attributes/AttributeUnits.h"
#include "attributes/AttributesWindow.h"
#include "attributes/Block.h"
#include "attributes/PanelShells.h"
#include "attributes/LabelCluster.h"
#include "attributes/TextStyleCluster.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/foundation/TextStyle_AC.h"
#include "framework/menus/MenuBar.h"
#include "framework/views/ViewServer.h"
#include "resources/ApplicationResourceIDs.h"
#include "viewclasses/Popup_VX.h"
#include "tests/app/AppTestSupport.h"

namespace {

using namespace app_test;

class AttributeServices : public AppFixture {};

// Each row: a class the other subsystems make by name from the application's resources: the
// attributes window's unit (its window, view and palette, the panel base and every panel class
// built so far, in both forms, and the panels' own controls), the style dialogs' unit it ends
// with, the behavior the application registers by name, and the resource picker's classes.
const char* const kRegisteredByName[] = {
    "TAttributesWindow",
    "TAttributesView",
    "TAMPalette",
    "TTextWindowNum",
    "TPatternEdit",
    "TBlock",
    "TNoDataBlock",
    "TViewBlock",
    "TViewBlockThree",
    "TDialogViewBlock",
    "TIncludeViewBlock",
    "TWindowBlock",
    "TWindowBlockThree",
    "TControlBlock",
    "TControlBlockThree",
    "TButtonBlock",
    "TButtonBlockThree",
    "TCheckBoxBlock",
    "TCheckBoxBlockThree",
    "TClusterBlock",
    "TClusterBlockThree",
    "TStaticTextBlock",
    "TStaticTextBlockThree",
    "TEditTextBlock",
    "TNumberTextBlock",
    "TTEViewBlock",
    "TTEViewBlockThree",
    "TGridViewBlock",
    "TTextGridViewBlock",
    "TTextGridViewBlockThree",
    "TTextListViewBlock",
    "TScrollerBlock",
    "TScrollerBlockThree",
    "TScrollBarBlock",
    "TScrollBarBlockThree",
    "TColorBox",
    "TLabelCluster",
    "TTextStyleCluster",
    "TTextStylePopup",
    "TStyleCluster",
    "TStyleDialogView",
    "TTextStyleWindow",
    "TTextStyleWindowThree",
    "TUpDownKeyBehavior",
    "TGetRsrcButton",
    "TResPickDlg",
    "TPckTextListView",
    "TIconBlock",
    "TPatternBlock",
    "TPictureBlock",
    "TPopupBlock",
    "TPopupBlockThree",
    "TRadioBlock",
    "TRadioBlockThree",
};

TEST_F(AttributeServices, EveryClassOtherPartsMakeByNameIsRegistered) {
    for (const char* name : kRegisteredByName) {
        ExpectMadeByName(name);
        // Its own class, not the plain view that stands in for a panel still to come.
        EXPECT_FALSE(IsPanelShell(name)) << name;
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

// The rest of what the other subsystems rely on, one row each.
struct ServiceRow {
    const char* item;
    void (*check)();
};

const ServiceRow kServices[] = {
    {"TBlock: the four panel operations do nothing",
     [] {
         TBlock block;
         TView view(CLongPoint_AC(3, 4), CLongPoint_AC(50, 60));
         block.AboutToShow();
         block.HandleDataExtraction(&view);
         block.HandleDataChange(&view);
         block.AboutToHide();
         EXPECT_EQ(view.GetLocation(), CLongPoint_AC(3, 4));
         EXPECT_EQ(view.GetSize(), CLongPoint_AC(50, 60));
         EXPECT_EQ(block.CountSubViews(), 0);
     }},
    {"TBlock: a copy keeps its attributes view and the height it was built with",
     [] {
         TAttributesView attributes;
         CBlockCache cache(false);
         TBlock* built = cache.ShowBlock(1220, &attributes, CLongPoint_AC());
         ASSERT_NE(built, nullptr);
         built->InitBlock(&attributes);
         ASSERT_GT(built->GetHeight(), 0);
         std::unique_ptr<TBlock> copy = TBlock::CloneBlock(*built);
         EXPECT_EQ(copy->GetAttributesView(), &attributes);
         EXPECT_EQ(copy->GetHeight(), built->GetHeight());
         cache.FreeEachBlock();
     }},
    {"CBlockListItem: going, it takes its panel out of its view and deletes it",
     [] {
         TView holder;
         auto* panel = new TBlock;
         holder.AddSubView(panel);
         { CBlockListItem item(1201, panel); }
         EXPECT_EQ(holder.CountSubViews(), 0);
     }},
    {"TAttributesView: a view helper's panels come first, cached in the window's list",
     [] {
         CBlockCache cache(true);
         TAttributesView attributes;
         attributes.IAttributesView(nullptr, &cache, nullptr);
         std::unique_ptr<MStreamable_AC> made(CClassRegistration_AC::NewByClassName("TLocationRelativeView"));
         auto* target = dynamic_cast<TView*>(made.get());
         ASSERT_NE(target, nullptr);
         attributes.SetCurrentView(target, false);
         const ArrayIndex_AC helperPanel = cache.GetBlockList().FindByID(3003);
         ASSERT_NE(helperPanel, 0u) << "the helper's own ID, kept in the window's cache";
         EXPECT_EQ(attributes.GetSubView(0), cache.GetBlockList().At(helperPanel));
         EXPECT_NE(cache.GetBlockList().FindByID(1201), 0u) << "the general panel behind it";
         attributes.SetCurrentView(nullptr, false);
         attributes.ReleasePanels();
         cache.FreeEachBlock();
     }},
    {"TLabelCluster: SetData and GetData hand over the text, list ID and index",
     [] {
         std::unique_ptr<TView> panel;
         {
             CUseApplicationResFile useApplication;
             panel.reset(TViewServer::GetViewServer()->DoCreateViews(nullptr, nullptr, 1263, CLongPoint_AC()));
         }
         ASSERT_NE(panel, nullptr);
         auto* cluster = dynamic_cast<TLabelCluster*>(panel->SearchSubView('LCLU'));
         ASSERT_NE(cluster, nullptr);
         cluster->SetData(CStr255_AC("Title"), 300, 2);
         CStr255_AC text;
         SInt16 listID = 0;
         SInt16 index = 0;
         cluster->GetData(text, &listID, &index);
         EXPECT_EQ(text, CStr255_AC("Title"));
         EXPECT_EQ(listID, 300);
         EXPECT_EQ(index, 2);
         cluster->SetupIndexPopup();  // a list in no file: no item to list, and no failure
     }},
    {"UpdateTextStylesMenu: with no document the menu keeps its fixed items",
     [] {
         UpdateTextStylesMenu(nullptr);
         const Menu* menu = GetPrefsMenu(kTextStylesMenuID);
         ASSERT_NE(menu, nullptr);
         EXPECT_EQ(menu->items.size(), size_t(kFixedTextStyleItems));
     }},
    {"TTextStylePopup: a text-style popup of the panels, rebuilt on a new style",
     [] {
         TTextStylePopup popup;
         EXPECT_NE(dynamic_cast<TPopup_MA*>(&popup), nullptr);
         popup.DoUpdate(kTextStyleMadeChange, nullptr, nullptr, nullptr);
     }},
};

TEST_F(AttributeServices, WhatTheOtherSubsystemsRelyOnIsThere) {
    for (const ServiceRow& row : kServices) {
        SCOPED_TRACE(row.item);
        row.check();
    }
}

}  // namespace
