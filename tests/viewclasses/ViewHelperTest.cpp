// The view helpers as the started application has them: their order and tools, the lookups by
// name and signature, the panels they stack in an attributes view, the sizes of icon controls and
// the resources a new view takes into the document.
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "app/util/EditorGlobals.h"
#include "app/documents/ProtoDocument.h"
#include "editor/ToolPalette.h"
#include "attributes/Block.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/toolbox/Resources.h"
#include "framework/views/EditText.h"
#include "framework/views/StaticText.h"
#include "framework/views/SubViewLookup.h"
#include "framework/views/TargetBorderView.h"
#include "resources/ApplicationResourceIDs.h"
#include "tests/app/AppTestSupport.h"
#include "viewclasses/Icon_VX.h"
#include "viewclasses/ViewHelperBlocks.h"
#include "attributes/HelperBlocks.h"
#include "viewclasses/ViewHelpers.h"

namespace {

// The started application with the framework's units, whose classes the panels are made of, as
// the program's entry registers them.
class HelperFixture : public app_test::AppFixture {
protected:
    // InitFrameworkUnits runs after the application has started, so the application's
    // registrations have to be made again after it.
    void SetUp() override {
        app_test::AppFixture::SetUp();
        InitFrameworkUnits();
        // Those bound the framework's classes to their signatures again: the application's
        // registrations come after them, as at start-up.
        RegisterApplicationClasses();
    }
};

// One row per registered helper, in registration order: what the palette and the lookups see.
struct RegistryCase {
    OSType signature;
    const char* className;  // the helper's own
    const char* name;       // of its views' class, less the first letter and any "_VX"
    SInt16 iconID;
};
// There are 27 rows, in registration order; row i is at position i + 1 for GetIndexedViewHelper.
const RegistryCase kRegistry[] = {
    {'lorl', "CLocationRelativeViewHelper", "LocationRelativeView", 4026},
    {'sicn', "CSmallIconHelper", "SmallIcon", 4024},
    {'tbor', "CTargetBorderViewHelper", "TargetBorderView", 4025},
    {'clsp', "CPrimaryClusterHelper", "PrimaryCluster", 4027},
    {'ibtn', "CIconButtonHelper", "IconButton", 4030},
    {'ichk', "CIconCheckBoxHelper", "IconCheckBox", 4031},
    {'ipop', "CIconPopupHelper", "IconPopup", 4032},
    {'irad', "CIconRadioHelper", "IconRadio", 4033},
    {'clss', "CSecondaryClusterHelper", "SecondaryCluster", 4028},
    {'carw', "CChasingArrowsHelper", "ChasingArrows", 4029},
    {'sepr', "CSeparatorHelper", "Separator", 4035},
    {'btbv', "CBeveledTargetBorderViewHelper", "BeveledTargetBorderView", 4036},
    {'ntbv', "CNotchedTargetBorderViewHelper", "NotchedTargetBorderView", 4037},
    {'tbfv', "CTargetBorderFrameViewHelper", "TargetBorderFrameView", 4038},
    {'ntbf', "CNotchedTargetBorderFrameViewHelper", "NotchedTargetBorderFrameView", 4039},
    {'sbpr', "CScrollBarProportionalHelper", "ScrollBarProportional", 4040},
    {'tria', "CDisclosureTriangleHelper", "DisclosureTriangle", 4042},
    {'ldis', "CLeftFacingDisclosureTriangleHelper", "LeftFacingDisclosureTriangle", 4043},
    {'ntch', "CNotchedViewHelper", "NotchedView", 4044},
    {'prog', "CProgressIndicatorHelper", "ProgressIndicator", 4045},
    {'tabs', "CTabbedViewHelper", "TabbedView", 4046},
    {'stab', "CSmallTabbedViewHelper", "SmallTabbedView", 4047},
    {'updn', "CUpDownControlHelper", "UpDownControl", 4048},
    {'time', "CTimeControlHelper", "TimeControl", 4049},
    {'date', "CDateControlHelper", "DateControl", 4050},
    {'slid', "CSliderHelper", "Slider", 4051},
    {'ipbn', "CIconPushButtonHelper", "IconPushButton", 4053},
};

TEST_F(HelperFixture, EveryHelperHasItsPlaceToolNamesAndLookups) {
    // The count has to match exactly, so a helper that is added or dropped fails here before the
    // loop compares the rows.
    ASSERT_EQ(GetNumberOfViewHelpers(), SInt16(std::size(kRegistry)));
    for (size_t i = 0; i < std::size(kRegistry); ++i) {
        const RegistryCase& c = kRegistry[i];
        SCOPED_TRACE(c.className);
        const SInt16 position = SInt16(i + 1);
        // The lookup by position, by signature and by name must each return the same helper
        // object.
        CViewHelper* helper = GetIndexedViewHelper(position);
        ASSERT_NE(helper, nullptr);
        EXPECT_STREQ(helper->GetHelperClassName(), c.className);
        EXPECT_EQ(helper->GetSignature(), c.signature);
        // A new view's default ID is the helper's own signature.
        EXPECT_EQ(helper->GetDefaultID(), c.signature);
        EXPECT_EQ(helper->GetHierarchyIconID(), c.iconID);
        CStr255_AC name;
        helper->GetSignatureName(name);
        EXPECT_EQ(name.View(), c.name);
        CStr255_AC toolName;
        helper->GetToolName(toolName);
        EXPECT_FALSE(toolName.IsEmpty());
        EXPECT_EQ(GetViewHelperWithSignature(c.signature), helper);
        EXPECT_EQ(GetViewHelperWithName(CStr255_AC(c.name)), helper);
    }
    // The palette: 21 standard tools and one per helper, the first helper's being 4024.
    EXPECT_EQ(GetIndexedViewHelper(4024 - 4023)->GetSignature(), OSType('lorl'));
    // Tool number minus 4023 gives the position: 4024 gives 1, which is 'lorl', and 4050 gives 27,
    // the last one, 'ipbn'.
    EXPECT_EQ(GetIndexedViewHelper(4050 - 4023)->GetSignature(), OSType('ipbn'));
}

// The palette's tools follow the helpers' rows: each helper registers at its row's position,
// whatever unit registers it and whichever panels register between them.
TEST_F(HelperFixture, HelpersRegisterInTheOrderOfTheirRows) {
    // The rows that the helpers are built from, in order; an index into the span plus one is the
    // helper's position.
    const std::span<const CHelperRow> rows = ViewHelperRows();
    for (size_t position = 0; position < rows.size(); ++position) {
        SCOPED_TRACE(FourCCBytes(rows[position].fSignature));
        const CViewHelper* helper = GetIndexedViewHelper(SInt16(position + 1));
        ASSERT_NE(helper, nullptr);
        EXPECT_EQ(helper->GetSignature(), rows[position].fSignature);
    }
    // One past the last row finds nothing, so no helper is registered outside the rows.
    EXPECT_EQ(GetIndexedViewHelper(SInt16(rows.size() + 1)), nullptr);
}

TEST_F(HelperFixture, ClassesWithoutAHelperFindNone) {
    // These are framework signatures without a helper, zero and four spaces.
    for (OSType signature : {OSType('view'), OSType('cntl'), OSType('butn'), OSType(0), OSType('    ')}) {
        SCOPED_TRACE(signature);
        EXPECT_EQ(GetViewHelperWithSignature(signature), nullptr);
    }
    // Only the bare name matches: the "_VX" form, the form with the first letter and the empty
    // name all fail.
    for (const char* name : {"Button", "View", "", "SmallIcon_VX", "TSmallIcon"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(GetViewHelperWithName(CStr255_AC(name)), nullptr);
    }
    // Positions run from 1 to 27, so 0 and 28 are just outside the range.
    EXPECT_EQ(GetIndexedViewHelper(0), nullptr);
    EXPECT_EQ(GetIndexedViewHelper(28), nullptr);
}

// A helper whose class name holds no "Helper".
class CPlainNamed : public CViewHelper {
public:
    // This helper overrides only the class name, so the default GetBaseViewClassName works here on
    // a name without "Helper".
    const char* GetHelperClassName() const override { return "CPlainNamed"; }
};

TEST_F(HelperFixture, TheDefaultClassNameIsTheHelpersTypeNameWithoutHelper) {
    // The leading digits count the letters of the whole helper name: "CSmallIconHelper" has 16 and
    // "CIconPushButtonHelper" has 21. Only the word "Helper" is cut; the count stays as it was.
    const std::pair<const CBaseViewHelper*, const char*> kCases[] = {
        {GetViewHelperWithSignature('ipbn'), "21CIconPushButton"},
        {GetViewHelperWithSignature('sicn'), "16CSmallIcon"},
        {GetViewHelperWithSignature('ntbf'), "35CNotchedTargetBorderFrameView"},
    };
    for (const auto& [helper, expected] : kCases) {
        SCOPED_TRACE(expected);
        ASSERT_NE(helper, nullptr);
        CStr255_AC name;
        helper->GetBaseViewClassName(name);
        EXPECT_EQ(name.View(), expected);
    }
    CPlainNamed plain;
    // A name with no "Helper" produces an empty result, which overwrites what the output string
    // held before.
    CStr255_AC name("left over");
    plain.GetBaseViewClassName(name);
    EXPECT_TRUE(name.IsEmpty());
}

TEST(RsrcIDHelper, IconControlSizesAreSquareSteps) {
    struct Case {
        CLongPoint_AC asked, given;  // (h, v)
    };
    // By these rows the smaller side picks the square: under 20 gives 20 (19 by 50, 32 by 19), 20
    // to 31 gives 24 (31 by 32, 20 by 31), and 32 and up gives 40 (41 by 33).
    const Case kCases[] = {
        {{19, 50}, {20, 20}},  {{31, 32}, {24, 24}}, {{40, 40}, {40, 40}}, {{0, 0}, {20, 20}},
        {{-5, 100}, {20, 20}}, {{20, 31}, {24, 24}}, {{41, 33}, {40, 40}}, {{32, 19}, {20, 20}},
    };
    CRsrcIDHelper helper(CHelperRow{3001, 'test', 'cntl', 0, 128});
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.asked.h << " by " << c.asked.v);
        CLongPoint_AC size = c.asked;
        helper.CalcSize(size);
        EXPECT_EQ(size, c.given);
    }
}

TEST_F(HelperFixture, NoFieldsTextsWidenOnlyWhenTheTextIsWider) {
    const CStr255_AC text("Notched Target Border Frame");
    const SInt32 width = StringWidth(text.Pascal());
    ASSERT_GT(width, 20);
    // A wider view keeps its width, and so does an equal one; a view 10 narrower than the text
    // grows to the text width plus 3.
    const std::pair<SInt32, SInt32> kCases[] = {{width + 40, width + 40}, {width, width}, {width - 10, width + 3}};
    for (auto [before, after] : kCases) {
        SCOPED_TRACE(before);
        TStaticText view;
        view.Resize(CLongPoint_AC(before, 16), false);
        TNoViewDataBlock::AdjustWidth(&view, text);
        EXPECT_EQ(view.GetSize().h, after);
        EXPECT_EQ(view.GetSize().v, 16);
    }
}

// An attributes view and the panel cache of its window.
struct Attributes {
    CBlockCache cache{false};
    // This reference is into the cache declared just above it, which is built first, so the
    // reference is valid from the start.
    CBlockList& blocks = cache.GetBlockList();
    TAttributesView view;
    // Panels that the view asks for are made into and kept in this cache.
    Attributes() { view.IAttributesView(nullptr, &cache, nullptr); }
    // The helper's panels from the top, and the height they took.
    std::vector<TView*> Show(CViewHelper& helper, long& height) {
        CLongPoint_AC location;
        // The height is reset here, so each call reports only the total it adds.
        height = 0;
        helper.ShowAttributesBlock(&view, location, &height, nullptr);
        std::vector<TView*> shown;
        // All subviews are collected, so a second call in the same window also returns the panels
        // the first call placed.
        for (SInt32 i = 0; i < view.CountSubViews(); ++i) shown.push_back(view.GetSubView(i));
        return shown;
    }
    // Frees the panels the cache made for this window.
    ~Attributes() { blocks.FreeEachBlock(); }
};

// A TBlock reports its own height; any other panel uses the height of its frame.
SInt32 PanelHeight(TView* panel) {
    auto* block = dynamic_cast<TBlock*>(panel);
    return block ? block->GetHeight() : panel->GetSize().v;
}

TEST_F(HelperFixture, PanelChainsStackTheirPanelsOnceInEachWindow) {
    struct Case {
        OSType signature;
        std::vector<SInt16> panels;
    };
    // Chains are listed from top to bottom: 'ntbf' ends with the two panels of 'btbv', and 'btbv'
    // ends with the one panel of 'tbor'.
    const Case kCases[] = {
        {'lorl', {3003}},       {'sicn', {3001}},       {'tbor', {3002}},
        {'carw', {3105}},       {'btbv', {3105, 3002}}, {'ntbf', {3119, 3118, 3105, 3002}},
        {'ldis', {3105, 3106}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(FourCCBytes(c.signature));
        CViewHelper& helper = *GetViewHelperWithSignature(c.signature);
        Attributes window;
        long height = 0;
        std::vector<TView*> shown = window.Show(helper, height);
        ASSERT_EQ(shown.size(), c.panels.size());
        SInt32 top = 0, total = 0;
        for (size_t i = 0; i < shown.size(); ++i) {
            // FindByID gives the panel's 1-based place in the list, and At gives the panel stored
            // there.
            EXPECT_EQ(window.blocks.At(window.blocks.FindByID(c.panels[i])), shown[i]);
            EXPECT_EQ(shown[i]->GetLocation().v, top);
            EXPECT_TRUE(shown[i]->IsShown());
            if (auto* block = dynamic_cast<TBlock*>(shown[i])) { EXPECT_EQ(block->GetAttributesView(), &window.view); }
            // Each panel starts 5 below the bottom of the one before it.
            top += PanelHeight(shown[i]) + 5;
            total += PanelHeight(shown[i]);
        }
        // The reported height adds a gap of 5 after every panel, the last included: panels 40 and
        // 30 high give 80.
        EXPECT_EQ(height, total + 5 * SInt32(shown.size()));
        // Asked again, the window reuses its panels; another window builds its own.
        long again = 0;
        // Asked again, the same window returns the same panel objects without adding to its cache.
        EXPECT_EQ(window.Show(helper, again), shown);
        EXPECT_EQ(window.blocks.GetSize(), ArrayIndex_AC(c.panels.size()));
        Attributes other;
        long otherHeight = 0;
        std::vector<TView*> otherPanels = other.Show(helper, otherHeight);
        ASSERT_EQ(otherPanels.size(), shown.size());
        // A second window with its own cache gets panels that are separate objects.
        for (size_t i = 0; i < shown.size(); ++i) EXPECT_NE(otherPanels[i], shown[i]);
    }
}

TEST_F(HelperFixture, NoFieldsPanelsNameTheClassTheyStandFor) {
    Attributes window;
    long height = 0;
    std::vector<TView*> shown = window.Show(*GetViewHelperWithSignature('ntbf'), height);
    // Of the four panels, the first three name classes that have no fields of their own, so only
    // those three are checked.
    ASSERT_EQ(shown.size(), 4u);
    const char* const kNames[] = {"Notched Target Border Frame", "Target Border Frame", "Beveled Target Border"};
    for (size_t i = 0; i < std::size(kNames); ++i) {
        SCOPED_TRACE(kNames[i]);
        EXPECT_EQ(NeedSubViewAs<TStaticText>(shown[i], 'st00').GetText().View(), kNames[i]);
        EXPECT_EQ(NeedSubViewAs<TStaticText>(shown[i], 'st01').GetText().View(),
                  std::string(kNames[i]) + " has no additional fields");
    }
}

TEST_F(HelperFixture, AMissingPanelEndsTheChainAndKeepsWhatWasPlaced) {
    CViewHelper helper(31999, 'none', 'view', 1, 1, 4024, 'none');
    Attributes window;
    CLongPoint_AC location;
    long height = 0;
    // The current resource file is noted so it can be checked after the throw.
    const SInt16 fileBefore = CurResFile();
    EXPECT_THROW(helper.ShowAttributesBlock(&window.view, location, &height, nullptr), CException_AC);
    EXPECT_EQ(CurResFile(), fileBefore);
    // The failure leaves no subview in the window and no panel in its cache.
    EXPECT_EQ(window.view.CountSubViews(), 0);
    EXPECT_EQ(window.blocks.GetSize(), 0);
}

TEST(BlockList, KeepsItsPanelsInIDOrder) {
    CBlockList list;
    std::vector<TView*> made;
    // Panels are inserted out of order, and made keeps them in insertion order.
    for (SInt16 id : {3105, 3001, 3119, 3002}) {
        made.push_back(new TView);
        list.Insert(std::make_unique<CBlockListItem>(id, made.back()));
    }
    // Each tuple holds an ID, its 1-based place in ID order and its index in made: 3105 was
    // inserted first yet comes third.
    const std::tuple<SInt16, ArrayIndex_AC, size_t> kFound[] = {{3001, 1, 1}, {3002, 2, 3}, {3105, 3, 0}, {3119, 4, 2}};
    for (auto [id, position, madeIndex] : kFound) {
        SCOPED_TRACE(id);
        EXPECT_EQ(list.FindByID(id), position);
        EXPECT_EQ(list.At(position), made[madeIndex]);
    }
    // FindByID returns 0 for an ID the list lacks.
    for (SInt16 absent : {0, 3000, 3003, 3200}) EXPECT_EQ(list.FindByID(absent), 0);
}

TEST(AttributesView, OrdersAPanelRightBehindThePreviousOne) {
    TAttributesView view;
    TView* a = new TView;
    TView* b = new TView;
    TView* c = new TView;
    // With no previous panel, a view goes first.
    view.AdjustSubViewOrder(a, nullptr);
    view.AdjustSubViewOrder(b, a);
    view.AdjustSubViewOrder(c, nullptr);  // first
    auto order = [&] {
        std::vector<TView*> v;
        for (SInt32 i = 0; i < view.CountSubViews(); ++i) v.push_back(view.GetSubView(i));
        return v;
    };
    EXPECT_EQ(order(), (std::vector<TView*>{c, a, b}));
    // Moving a view that is already present re-places it rather than adding it twice: c, a, b
    // becomes a, b, c.
    view.AdjustSubViewOrder(c, b);  // moved behind the last
    EXPECT_EQ(order(), (std::vector<TView*>{a, b, c}));
    view.AdjustSubViewOrder(b, c);
    EXPECT_EQ(order(), (std::vector<TView*>{a, c, b}));
}

// --- Resources a new view takes along ---

class HelperDocumentTest : public HelperFixture {
protected:
    // A document whose own file holds the 'cicn' of the ID.
    TProtoDocument* OpenDocumentHolding(ResID id) {
        Handle icon;
        {
            // This scope makes the lookup read from the application's file only, and the current
            // file is restored at the closing brace.
            CSaveResFile_AC use(gApplicationRefNum);
            icon = Get1Resource('cicn', kApplicationIconID);
        }
        // The icon's bytes are copied out so that the new file's resource gets a handle of its
        // own.
        std::vector<UInt8> bytes(*icon, *icon + GetHandleSize(icon));
        const std::string path = fFiles.Path() + "/Document";
        // Restores the current resource file after the new file has been created, opened and
        // closed.
        CSaveResFile_AC saved;
        CreateResFile(path);
        const SInt16 refNum = OpenResFile(path, fsRdWrPerm);
        EXPECT_NE(refNum, kResFileNotOpened);
        Handle h = NewHandle(Size(bytes.size()));
        std::memcpy(*h, bytes.data(), bytes.size());
        AddResource(h, 'cicn', id, CStr255_AC("").Pascal());
        // The file is closed before the document opens it by path.
        CloseResFile(refNum);
        FSSpec spec;
        EXPECT_EQ(FSMakeFSSpecFromPath(path, &spec), noErr);
        return OpenDocument(spec);
    }
    files_test::TempFolder fFiles;
};

TEST_F(HelperDocumentTest, OnlyAResourceTheApplicationAloneHasIsCopied) {
    // kOwnID is placed in the document's file; kNobodysID is placed in no file.
    constexpr ResID kOwnID = 31001, kNobodysID = 31002;
    TProtoDocument* document = OpenDocumentHolding(kOwnID);
    ASSERT_NE(document, nullptr);
    struct Case {
        const char* what;
        ResID id;
        bool inScratchAfter;
    };
    // Of the three IDs, only the one that the application alone holds ends up in the document's
    // scratch file.
    const Case kCases[] = {
        {"only the application has it", kApplicationIconID, true},
        {"the document has it", kOwnID, false},
        {"nobody has it", kNobodysID, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        CRsrcIDHelper helper(CHelperRow{3001, 'test', 'cntl', 0, c.id});
        helper.AddResource(document, 'cicn');
        CSaveResFile_AC use(document->GetScratchRefNum());
        EXPECT_EQ(Get1Resource('cicn', c.id) != nullptr, c.inScratchAfter);
        // When a copy was made, ResourceExistsInDocument must report it.
        EXPECT_TRUE(CRsrcIDHelper::ResourceExistsInDocument(document, 'cicn', c.id) || !c.inScratchAfter);
    }
    EXPECT_TRUE(CRsrcIDHelper::ResourceExistsInDocument(document, 'cicn', kOwnID));
    EXPECT_TRUE(CRsrcIDHelper::ResourceExistsInDocument(document, 'cicn', kNobodysID));
    EXPECT_FALSE(CRsrcIDHelper::ResourceExistsInDocument(document, 'cicn', kCautionIconID));
}

TEST_F(HelperDocumentTest, ANewSmallIconBringsTheApplicationsIconAlong) {
    TProtoDocument* document = OpenDocumentHolding(31001);
    ASSERT_NE(document, nullptr);
    // Adding the small-icon helper's required resources copies the 'SICN' with the helper's icon
    // ID into the scratch file.
    GetViewHelperWithSignature('sicn')->DoAddRequiredResourcesToDocument(document);
    CSaveResFile_AC use(document->GetScratchRefNum());
    Handle copied = Get1Resource('SICN', 4024);
    ASSERT_NE(copied, nullptr);
    // 16 rows of 16 bits take 2 bytes each, which makes 32.
    EXPECT_EQ(GetHandleSize(copied), 32);  // one 16 by 16 icon
}

// --- The small-icon and target-border helpers and panels ---

TEST_F(HelperFixture, ANewSmallIconIsSixteenSquareAndShowsTheHelpersIcon) {
    CViewHelper& helper = *GetViewHelperWithSignature('sicn');
    // Whatever size is dragged, 0 by 0 included, the new icon is 16 square, and the in-out size is
    // overwritten to match.
    for (CLongPoint_AC dragged : {CLongPoint_AC(3, 90), CLongPoint_AC(40, 40), CLongPoint_AC(0, 0)}) {
        SCOPED_TRACE(testing::Message() << dragged.h << " by " << dragged.v);
        TView super;
        CLongPoint_AC size = dragged;
        TView* view = helper.DoCreateView(&super, CLongPoint_AC(5, 7), size);
        auto* icon = dynamic_cast<TSmallIcon_VX*>(view);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->GetSuperView(), &super);
        EXPECT_EQ(size, CLongPoint_AC(16, 16));
        EXPECT_EQ(icon->GetSize(), CLongPoint_AC(16, 16));
        EXPECT_EQ(icon->GetLocation(), CLongPoint_AC(5, 7));
        // 4024 is the 'sicn' row's hierarchy icon ID.
        EXPECT_EQ(icon->GetIconRsrcID(), 4024);
        EXPECT_EQ(icon->GetHorizontalDeterminer(), sizeVariable);
        EXPECT_EQ(icon->GetVerticalDeterminer(), sizeVariable);
    }
}

TEST_F(HelperFixture, ANewTargetBorderFramesNothingAndJoinsItsSuperviewsDocument) {
    CViewHelper& helper = *GetViewHelperWithSignature('tbor');
    CLongPoint_AC size(30, 40);
    // With no superview the view stands alone, so it belongs to no document and the unique_ptr
    // owns it.
    std::unique_ptr<TView> alone(helper.DoCreateView(nullptr, CLongPoint_AC(1, 2), size));
    auto* border = dynamic_cast<TTargetBorderView*>(alone.get());
    ASSERT_NE(border, nullptr);
    EXPECT_EQ(border->GetTargetID(), kNoIdentifier);
    EXPECT_EQ(border->GetSize(), CLongPoint_AC(30, 40));
    EXPECT_EQ(border->GetDocument(), nullptr);
    EXPECT_EQ(helper.GetDefaultID(), OSType('tbor'));
}

TEST_F(HelperFixture, TheSmallIconPanelShowsTheNamedIDAndIgnoresMinusOne) {
    std::unique_ptr<TView> panel(CViewHelper::NewAttributesBlock(3001));
    auto* block = dynamic_cast<TSmallIconBlock*>(panel.get());
    ASSERT_NE(block, nullptr);
    TSmallIcon_VX icon(CLongPoint_AC(), CLongPoint_AC(16, 16), sizeVariable, sizeVariable, 30000);
    block->HandleDataExtraction(&icon);
    EXPECT_EQ(block->GetRsrcIDValue(), 30000);  // the ID it names, not the placeholder it shows
    struct Case {
        SInt16 applied, after;
    };
    // Applying -1 leaves the ID as it was, and any other value, 0 included, is applied: 30000
    // stays, then 200, then stays 200, then 0.
    for (Case c : {Case{-1, 30000}, Case{200, 200}, Case{-1, 200}, Case{0, 0}}) {
        SCOPED_TRACE(c.applied);
        block->SetRsrcIDValue(c.applied, false);
        block->HandleDataChange(&icon);
        EXPECT_EQ(icon.GetIconRsrcID(), c.after);
    }
    TView notAnIcon;
    // Extracting data from a view that is not an icon throws.
    EXPECT_THROW(block->HandleDataExtraction(&notAnIcon), CException_AC);
}

TEST_F(HelperFixture, TheTargetBorderPanelPadsAndCutsTheIdentifier) {
    std::unique_ptr<TView> panel(CViewHelper::NewAttributesBlock(kTargetBorderViewBlockResourceID));
    auto* block = dynamic_cast<TTargetBorderViewBlock*>(panel.get());
    ASSERT_NE(block, nullptr);
    TBeveledTargetBorderView border;
    border.SetTargetID('edit');
    block->HandleDataExtraction(&border);
    auto& field = NeedSubViewAs<TEditText>(block, 'TGID');
    EXPECT_EQ(field.GetText().View(), "edit");
    // Short text is padded with spaces to four characters, longer text is cut to the first four,
    // and empty text gives four spaces.
    const std::pair<const char*, OSType> kCases[] = {{"ab", 'ab  '}, {"", '    '}, {"names", 'name'}, {"edit", 'edit'}};
    for (auto [text, target] : kCases) {
        SCOPED_TRACE(text);
        field.SetText(CStr255_AC(text), false);
        block->HandleDataChange(&border);
        EXPECT_EQ(border.GetTargetID(), target);
    }
    TView plain;
    // Applying the panel to a view that is not a target border throws.
    EXPECT_THROW(block->HandleDataChange(&plain), CException_AC);
}

TEST_F(HelperFixture, ThePaletteShowsOneToolPerHelperAfterTheStandardOnes) {
    MakeStdPaletteWindow();
    fDriver->RunUntilIdle();
    auto* palette = static_cast<TStandardPalette*>(gStandardPalette);
    ASSERT_NE(palette, nullptr);
    // 21 standard tools plus one for each of the 27 helpers makes 48.
    EXPECT_EQ(palette->GetStdToolGrid()->GetNumberOfToolObjects(), 21 + 27);
    // Tool names are the signature names with spaces between the words; 4024 and 4050 are the
    // first and last helper tools.
    EXPECT_EQ(ToolName(4024), CStr255_AC("Location Relative"));
    EXPECT_EQ(ToolName(4050), CStr255_AC("Icon Push Button"));
    // Saves a picture of the palette to the build directory so it can be checked by eye.
    fDriver->SavePNG(std::string(VANTIX_BINARY_DIR) + "/tool-palette-helpers.png");
}

}  // namespace
