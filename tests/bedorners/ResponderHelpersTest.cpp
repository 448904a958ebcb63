// The helpers of the responders and of the sizers, on their real panels from the application's
// list: each new row's values, how the panels' radio buttons map to fields, the lists of widths
// and heights, which views a helper may be attached to, and the refused expand target.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/util/RsrcUtilities.h"
#include "bedorners/BedornerHelper.h"
#include "bedorners/ResponderHelpers.h"
#include "bedorners/Responders.h"
#include "bedorners/SizerHelpers.h"
#include "framework/toolbox/Handles.h"
#include "framework/views/Cluster.h"
#include "framework/views/EditText.h"
#include "framework/views/GridView.h"
#include "framework/views/OnOffControl.h"
#include "framework/views/Picture.h"
#include "framework/views/Sizers.h"
#include "framework/views/StaticText.h"
#include "framework/views/SubViewLookup.h"
#include "tests/app/ApplicationFileEnvironment.h"
#include "tests/app/DocumentTestSupport.h"
#include "tests/framework/foundation/StreamTestSupport.h"

namespace {

// The application with the helpers its behaviors list offers.
class ResponderHelpers : public app_test::AppFixture {
protected:
    // The helper list is read while the application's resource file is in use. The scope object
    // ends that switch when SetUp returns. Recording alerts starts after the list is built.
    void SetUp() override {
        AppFixture::SetUp();
        CUseApplicationResFile useApplication;
        fList = MakeNewHelperListFromResources('BBDL');
        fAlerts.Start();
    }
    // The panel areas are destroyed before the application fixture is torn down.
    void TearDown() override {
        fAlerts.Stop();
        fPanels.clear();
        AppFixture::TearDown();
    }
    // A new row of the helper for the class, made for the view, its panel shown.
    template <class T>
    std::unique_ptr<T> Row(const char* bedornerClass, TView* view = nullptr) {
        // The list's helper is cloned, so each test changes its own row, never the list's entry. A
        // null result comes after a failed expectation, and callers then stop with ASSERT_NE.
        TBedornerHelper* available = fList->GetHelperForClassName(CStr63_AC(bedornerClass));
        EXPECT_NE(available, nullptr) << bedornerClass;
        if (!available) return nullptr;
        std::unique_ptr<T> row(dynamic_cast<T*>(available->Clone()));
        EXPECT_NE(row, nullptr) << bedornerClass;
        if (!row) return nullptr;
        row->InitializeBedornerFields(view);
        return row;
    }
    // The helper's panel in an area, filled from the helper.
    TView* Panel(TBedornerHelper& helper) {
        // The helper's panel is placed in a new area, and the area is filled from the helper. The
        // area is kept in fPanels so it outlives the call. The area is returned, so callers look
        // up the panel's fields by identifier from it.
        auto area = std::make_unique<TView>(CLongPoint_AC(), CLongPoint_AC(400, 600));
        TView* panel = helper.GetPanel();
        EXPECT_NE(panel, nullptr);
        if (panel) area->AddSubView(panel);
        helper.InitializePanelAttributes(area.get());
        fPanels.push_back(std::move(area));
        return fPanels.back().get();
    }
    // Fails the test unless the cluster accepts the radio button as its current choice.
    static void Choose(TView* area, IdentifierType cluster, IdentifierType radio) {
        EXPECT_TRUE(NeedSubViewAs<TCluster>(area, cluster).SetCurrentChoice(radio, false));
    }
    static void Type(TView* area, IdentifierType field, const char* text) {
        NeedSubViewAs<TEditText>(area, field).SetText(CStr255_AC(text), false);
    }
    static CStr255_AC TextOf(TView* area, IdentifierType field) {
        return NeedSubViewAs<TStaticText>(area, field).GetText();
    }

    // fList holds the helpers that Row clones, fPanels keeps the areas Panel made, and fAlerts
    // collects the alerts shown during a test.
    std::unique_ptr<CHelperList> fList;
    std::vector<std::unique_ptr<TView>> fPanels;
    CAlertRecorder fAlerts;
};

// Reads the handle as signed 16-bit words, high byte first, so 0x00 0x14 gives 20. A trailing odd
// byte is ignored, and a null handle gives an empty list.
std::vector<SInt16> Entries(Handle h) {
    std::vector<SInt16> values;
    for (SInt32 i = 0; h && i + 1 < GetHandleSize(h); i += 2)
        values.push_back(SInt16(UInt16((UInt8((*h)[i]) << 8) | UInt8((*h)[i + 1]))));
    return values;
}

}  // namespace

// An empty item repeats the value before it: "20,,30" with count 4 gives 20, 20, 30, 30. An empty
// text gives the default for every entry, "-5" gives 5, a list longer than the count is cut off,
// and a non-number gives 0.
TEST(FillIntArray, ShortListsRepeatTheirLastValueAndSignsAreDropped) {
    const struct {
        const char* text;
        SInt16 defaultValue;
        SInt16 count;
        std::vector<SInt16> entries;
    } kCases[] = {
        {"20,,30", 69, 4, {20, 20, 30, 30}}, {"", 69, 4, {69, 69, 69, 69}}, {"-5", 16, 3, {5, 5, 5}},
        {"1,2,3,4,5", 16, 2, {1, 2}},        {"7,x,9", 16, 3, {7, 0, 9}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        OwnedHandle h(NewHandle(2 * c.count));
        CStr255_AC text(c.text);
        FillIntArray(c.defaultValue, text, h.get(), c.count);
        EXPECT_EQ(Entries(h.get()), c.entries);
    }
    // A count beyond what the handle holds writes only what it holds.
    OwnedHandle small(NewHandle(2));
    CStr255_AC text("1,2,3");
    FillIntArray(16, text, small.get(), 3);
    EXPECT_EQ(Entries(small.get()), std::vector<SInt16>{1});
}

// Each block checks the behavior a freshly initialised row makes, before its panel is touched. The
// open-window block also checks the check boxes of its panel.
TEST_F(ResponderHelpers, NewRowsStartWithTheirDefaults) {
    {
        auto alert = Row<TAlertResponderHelper>("TAlertResponder");
        ASSERT_NE(alert, nullptr);
        std::unique_ptr<TAlertResponder> made(dynamic_cast<TAlertResponder*>(alert->GetNewBehavior()));
        ASSERT_NE(made, nullptr);
        CStr255_AC text;
        made->GetAlertText(text);
        EXPECT_EQ(text.ToString(), "Type the alert\xD5s message here.");
        EXPECT_EQ(made->GetAlertType(), 0);
        EXPECT_EQ(made->GetAlertResourceID(), 1000);
    }
    {
        auto expand = Row<TExpandResponderHelper>("TExpandResponder");
        ASSERT_NE(expand, nullptr);
        std::unique_ptr<TExpandResponder> made(dynamic_cast<TExpandResponder*>(expand->GetNewBehavior()));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetViewID(), IdentifierType('View'));
        EXPECT_TRUE(made->GetIsInitiallyBig());
        EXPECT_EQ(made->GetSmallPictureID(), 0);
    }
    {
        auto open = Row<TOpenWindResponderHelper>("TOpenWindResponder");
        ASSERT_NE(open, nullptr);
        std::unique_ptr<TOpenWindResponder> made(dynamic_cast<TOpenWindResponder*>(open->GetNewBehavior()));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetRespondsTo(), kRespondsToEvents);
        EXPECT_EQ(made->GetMenuCommand(), 1);
        TView* area = Panel(*open);
        EXPECT_TRUE(NeedSubViewAs<TOnOffControl>(area, 'DOCH').IsOn());
        EXPECT_FALSE(NeedSubViewAs<TOnOffControl>(area, 'MODN').IsOn());
        EXPECT_FALSE(NeedSubViewAs<TOnOffControl>(area, 'MENU').IsOn());
    }
    {
        auto showHide = Row<TShowHideResponderHelper>("TShowHideResponder");
        ASSERT_NE(showHide, nullptr);
        std::unique_ptr<TShowHideResponder> made(dynamic_cast<TShowHideResponder*>(showHide->GetNewBehavior()));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetViewID(), IdentifierType('View'));
        EXPECT_EQ(made->GetShowFlag(), kToggleView);
        EXPECT_EQ(made->GetEnableFlag(), kEnableWhileShown);
    }
    {
        auto beep = Row<TSysBeepResponderHelper>("TSysBeepResponder");
        ASSERT_NE(beep, nullptr);
        std::unique_ptr<TSysBeepResponder> made(dynamic_cast<TSysBeepResponder*>(beep->GetNewBehavior()));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetNumberOfBeeps(), 1);
    }
    {
        // Made for a text grid of 3 rows of height 16 and 2 columns of 50.
        TTextGridView grid;
        // The row is made for this grid, so its panel lists one height per row and one width per
        // column.
        grid.InsRowFirst(3, 16);
        grid.InsColFirst(2, 50);
        auto fill = Row<TGridFillResponderHelper>("TGridFillResponder", &grid);
        ASSERT_NE(fill, nullptr);
        TView* area = Panel(*fill);
        // The lists show as comma-separated numbers, one per row or column, and the row count
        // comes from the grid.
        EXPECT_EQ(TextOf(area, 'ROWH').ToString(), "16,16,16");
        EXPECT_EQ(TextOf(area, 'COLW').ToString(), "50,50");
        EXPECT_EQ(NeedSubViewAs<TNumberText>(area, '#ROW').GetValue(), 3);
    }
}

TEST_F(ResponderHelpers, ThePanelsRadioButtonsGiveTheirFields) {
    auto alert = Row<TAlertResponderHelper>("TAlertResponder");
    ASSERT_NE(alert, nullptr);
    TView* area = Panel(*alert);
    // These starting choices are the last row of the table below: type 0 and ID 1000, the alert
    // defaults checked above.
    EXPECT_EQ(NeedSubViewAs<TCluster>(area, 'clus').GetCurrentChoice(), IdentifierType('radb'));
    EXPECT_EQ(NeedSubViewAs<TCluster>(area, 'clu0').GetCurrentChoice(), IdentifierType('rad3'));
    const struct {
        IdentifierType typeRadio;
        AlertIconType type;
        IdentifierType idRadio;
        SInt16 id;
    } kAlerts[] = {{'rad0', kCautionAlertIcon, 'radC', 1003},
                   {'rad1', kNoteAlertIcon, 'radA', 1002},
                   {'rad2', kStopAlertIcon, 'radB', 1001},
                   {'radb', 0, 'rad3', 1000}};
    for (const auto& c : kAlerts) {
        Choose(area, 'clus', c.typeRadio);
        Choose(area, 'clu0', c.idRadio);
        // The panel's values are taken into the row, and the behavior made afterwards reflects
        // them.
        alert->ExtractPanelAttributes(area);
        std::unique_ptr<TAlertResponder> made(dynamic_cast<TAlertResponder*>(alert->GetNewBehavior()));
        EXPECT_EQ(made->GetAlertType(), c.type);
        EXPECT_EQ(made->GetAlertResourceID(), c.id);
    }
    // A text of 255 characters typed into the panel keeps 254: more would make the resource
    // unreadable to other readers.
    Type(area, 'ETID', std::string(255, 'm').c_str());
    alert->ExtractPanelAttributes(area);
    std::unique_ptr<TAlertResponder> longText(dynamic_cast<TAlertResponder*>(alert->GetNewBehavior()));
    CStr255_AC text;
    longText->GetAlertText(text);
    EXPECT_EQ(text.Length(), kMaxAlertTextLength);

    auto showHide = Row<TShowHideResponderHelper>("TShowHideResponder");
    ASSERT_NE(showHide, nullptr);
    TView* shown = Panel(*showHide);
    // The starting choices match the defaults kToggleView and kEnableWhileShown.
    EXPECT_TRUE(NeedSubViewAs<TOnOffControl>(shown, 'rad3').IsOn());
    EXPECT_TRUE(NeedSubViewAs<TOnOffControl>(shown, 'radC').IsOn());
    // 'rad2' in 'clus' gives kHideView and 'radA' in 'clu0' gives kEnableView, as checked below.
    Choose(shown, 'clus', 'rad2');
    Choose(shown, 'clu0', 'radA');
    Type(shown, 'ETID', "tx");  // padded with blanks, as every identifier field is
    showHide->ExtractPanelAttributes(shown);
    std::unique_ptr<TShowHideResponder> made(dynamic_cast<TShowHideResponder*>(showHide->GetNewBehavior()));
    EXPECT_EQ(made->GetShowFlag(), kHideView);
    EXPECT_EQ(made->GetEnableFlag(), kEnableView);
    EXPECT_EQ(made->GetViewID(), IdentifierType('tx  '));
}

TEST_F(ResponderHelpers, TheGridFillPanelReadsItsListsAndCounts) {
    TTextGridView grid;
    auto fill = Row<TGridFillResponderHelper>("TGridFillResponder", &grid);
    ASSERT_NE(fill, nullptr);
    TView* area = Panel(*fill);
    NeedSubViewAs<TNumberText>(area, '#COL').SetValue(4, false);
    NeedSubViewAs<TNumberText>(area, '#ROW').SetValue(2, false);
    // Four columns from "20,,30" give 20, 20, 30, 30, by the same rule as FillIntArray. Empty
    // heights for two rows give 16 each.
    Type(area, 'COLW', "20,,30");
    Type(area, 'ROWH', "");
    fill->ExtractPanelAttributes(area);
    EXPECT_EQ(Entries(fill->GetColumnWidths()), (std::vector<SInt16>{20, 20, 30, 30}));
    EXPECT_EQ(Entries(fill->GetRowHeights()), (std::vector<SInt16>{16, 16}));
    // Applied to a grid, the responder gives it those rows and columns.
    std::unique_ptr<TGridFillResponder> made(dynamic_cast<TGridFillResponder*>(fill->GetNewBehavior()));
    ASSERT_NE(made, nullptr);
    // The responder resizes the grid to its columns and rows and sets their sizes.
    made->ApplySettingsToOwner(&grid);
    // Column indices count from 1. Column 2 holds the repeated 20 and column 4 the repeated 30.
    // ASSERT_EQ stops the test before widths of missing columns are read.
    ASSERT_EQ(grid.GetNumberOfCols(), 4);
    EXPECT_EQ(grid.GetColWidth(2), 20);
    EXPECT_EQ(grid.GetColWidth(4), 30);
    EXPECT_EQ(grid.GetNumberOfRows(), 2);
}

// An expand row attaches to a picture but not to a plain view, and a grid-fill row does not attach
// to a plain view.
TEST_F(ResponderHelpers, HelpersAttachOnlyToTheViewsTheirResponderServes) {
    auto expand = Row<TExpandResponderHelper>("TExpandResponder");
    auto fill = Row<TGridFillResponderHelper>("TGridFillResponder");
    ASSERT_TRUE(expand && fill);
    TPicture picture;
    TView plain;
    EXPECT_TRUE(expand->CanAttachToView(&picture));
    EXPECT_FALSE(expand->CanAttachToView(&plain));
    EXPECT_FALSE(fill->CanAttachToView(&plain));

    const struct {
        const char* what;
        std::vector<TBehavior*> (*chain)();
        bool attachable;
    } kGrids[] = {
        {"no behavior", [] { return std::vector<TBehavior*>{}; }, true},
        {"a grid fill 'GrdF'",
         [] { return std::vector<TBehavior*>{new TGridFillResponder('GrdF', true, kNoIdle, 1, 1, {}, {}, {})}; },
         false},
        {"a plain 'GrdF' with a grid fill after it",
         [] {
             return std::vector<TBehavior*>{new TBehavior('GrdF'),
                                            new TGridFillResponder('fill', true, kNoIdle, 1, 1, {}, {}, {})};
         },
         false},
        {"a grid fill before a plain 'GrdF'",
         [] {
             return std::vector<TBehavior*>{new TGridFillResponder('fill', true, kNoIdle, 1, 1, {}, {}, {}),
                                            new TBehavior('GrdF')};
         },
         true},
    };
    // The table's cases refuse a grid whose first behavior carries 'GrdF', whatever its class. A
    // grid fill placed ahead of a plain 'GrdF' does not refuse it. Each run builds new behaviors
    // for a new grid.
    for (const auto& c : kGrids) {
        SCOPED_TRACE(c.what);
        TTextGridView grid;
        for (TBehavior* b : c.chain()) grid.AddBehavior(b);
        EXPECT_EQ(fill->CanAttachToView(&grid), c.attachable);
    }
}

// The target must be beside the picture or in its window: another identifier is refused with
// warning 15 and the panel's values are not taken.
TEST_F(ResponderHelpers, AnExpandRowWhoseTargetIsNowhereIsRefusedWithWarning15) {
    // The picture and a view 'body' are siblings in one group. "body" is accepted without an
    // alert, and "none" is refused with exactly one alert.
    auto expand = Row<TExpandResponderHelper>("TExpandResponder");
    ASSERT_NE(expand, nullptr);
    TView group;
    auto* picture = new TPicture;
    group.AddSubView(picture);
    auto* body = new TView;
    body->SetIdentifier('body');
    group.AddSubView(body);
    TView* area = Panel(*expand);
    Type(area, 'ETID', "body");
    EXPECT_TRUE(expand->ValidatePanelAttributes(picture, area));
    EXPECT_TRUE(fAlerts.empty());
    Type(area, 'ETID', "none");
    EXPECT_FALSE(expand->ValidatePanelAttributes(picture, area));
    ASSERT_EQ(fAlerts.size(), 1u);
    EXPECT_NE(fAlerts.back().find("target identifier"), std::string::npos);
}

// Each sizer a row makes carries the row's identifier, enabled flag and idle frequency, and the
// settings its panel shows.
TEST_F(ResponderHelpers, SizerRowsMakeTheirSizersWithTheRowsValues) {
    // A new bottom-sizer row has identifier 'szbt', a peer association and no associated view. Its
    // panel shows the class name, and "ab" typed as the view becomes 'ab  '.
    auto bottom = Row<TBottomSizerHelper>("TBottomSizer");
    ASSERT_NE(bottom, nullptr);
    EXPECT_EQ(bottom->GetIdentifier(), IdentifierType('szbt'));
    EXPECT_EQ(bottom->GetAssociation(), kSizerPeer);
    EXPECT_EQ(bottom->GetAssociatedViewID(), kNoIdentifier);
    TView* bottomPanel = Panel(*bottom);
    EXPECT_EQ(TextOf(bottomPanel, 'st00').ToString(), "TBottomSizer");
    Type(bottomPanel, 'et00', "ab");
    bottom->ExtractPanelAttributes(bottomPanel);
    EXPECT_EQ(bottom->GetAssociatedViewID(), IdentifierType('ab  '));

    auto sizer = Row<TSizerHelper>("TSizer");
    ASSERT_NE(sizer, nullptr);
    TView* sizerPanel = Panel(*sizer);
    // 'rb06' gives kSizeModeHeight, 'rb12' an adjust of -1 and 'rb02' a parent association. With
    // the 'NABL' box off, the 'IDLE' box on and 'IFRQ' at 30, the sizer comes out disabled and
    // idling every 30.
    Choose(sizerPanel, 'cl00', 'rb06');
    Choose(sizerPanel, 'cl01', 'rb12');
    Choose(sizerPanel, 'clus', 'rb02');
    NeedSubViewAs<TOnOffControl>(sizerPanel, 'NABL').SetState(false, false);
    NeedSubViewAs<TOnOffControl>(sizerPanel, 'IDLE').SetState(true, false);
    NeedSubViewAs<TNumberText>(sizerPanel, 'IFRQ').SetValue(30, false);
    sizer->ExtractPanelAttributes(sizerPanel);
    std::unique_ptr<TSizer> made(dynamic_cast<TSizer*>(sizer->GetNewBehavior()));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetIdentifier(), IdentifierType('szer'));
    EXPECT_EQ(made->GetMode(), kSizeModeHeight);
    EXPECT_EQ(made->GetAdjust(), -1);
    EXPECT_EQ(made->GetAssociation(), kSizerParent);
    EXPECT_FALSE(made->IsEnabled());
    EXPECT_EQ(made->GetIdleFreq(), 30);

    auto multi = Row<TMultiSizerHelper>("TMultiSizer");
    ASSERT_NE(multi, nullptr);
    TView* multiPanel = Panel(*multi);
    // Only clusters 'cl02' and 'cl03' are changed, giving -1 and -2 in the last two adjusts. The
    // first two keep 0.
    Choose(multiPanel, 'cl02', 'rb16');
    Choose(multiPanel, 'cl03', 'rb22');
    multi->ExtractPanelAttributes(multiPanel);
    std::unique_ptr<TMultiSizer> multiSizer(dynamic_cast<TMultiSizer*>(multi->GetNewBehavior()));
    ASSERT_NE(multiSizer, nullptr);
    EXPECT_EQ(multiSizer->GetAdjusts(), (std::array<SInt16, 4>{0, 0, -1, -2}));

    auto toParent = Row<TSizeToParentHelper>("TSizeToParent");
    ASSERT_NE(toParent, nullptr);
    TView* parentPanel = Panel(*toParent);
    // The size-to-parent row takes the same enabled and idle fields from its panel, and keeps its
    // own identifier 'szpa'.
    NeedSubViewAs<TOnOffControl>(parentPanel, 'NABL').SetState(false, false);
    NeedSubViewAs<TOnOffControl>(parentPanel, 'IDLE').SetState(true, false);
    NeedSubViewAs<TNumberText>(parentPanel, 'IFRQ').SetValue(30, false);
    toParent->ExtractPanelAttributes(parentPanel);
    std::unique_ptr<TBehavior> parentSizer(toParent->GetNewBehavior());
    ASSERT_NE(dynamic_cast<TSizeToParent*>(parentSizer.get()), nullptr);
    EXPECT_EQ(parentSizer->GetIdentifier(), IdentifierType('szpa'));
    EXPECT_FALSE(parentSizer->IsEnabled());
    EXPECT_EQ(parentSizer->GetIdleFreq(), 30);
}
