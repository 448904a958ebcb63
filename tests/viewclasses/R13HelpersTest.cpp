// The palette tools of the newer building blocks: the view each helper makes for a dragged size
// (its size, class and constructor values), the icon families it brings into the document, the
// clock controls' texts, and a view of every kind saved into a document and read back.
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "app/startup/ProtoApplication.h"
#include "app/startup/StartUp.h"
#include "framework/foundation/DateTime_AC.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/PixelImageCairo.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/views/Button.h"
#include "framework/views/ChasingArrows.h"
#include "framework/views/Cluster.h"
#include "framework/views/DateTimeControls.h"
#include "framework/views/DisclosureTriangle.h"
#include "framework/views/ProgressIndicator.h"
#include "framework/views/ScrollBar.h"
#include "framework/views/Separator.h"
#include "framework/views/Slider.h"
#include "framework/views/TargetBorderView.h"
#include "framework/views/UpDownControl.h"
#include "tests/app/ViewWritingTestSupport.h"
#include "tests/framework/toolbox/TestBytes.h"
#include "viewclasses/IconButton_VX.h"
#include "viewclasses/TabbedView_VX.h"
#include "viewclasses/ViewHelpers.h"

namespace {

using namespace app_test;

// Tests the palette helpers that make the newer views, using a fixture that opens a scratch
// document built from one empty 'View' container resource. Every row of kCreations is passed to
// DoCreateView with a copy of its dragged size, because the helper writes the size the view
// actually got back into that argument. Each row's expectFields lambda checks the new view, and is
// run again on copies read back by the round-trip helpers ImageOf and Read and on views from a
// saved and reopened file. SetUp must register the framework units and then the application
// classes before any helper is looked up.
constexpr ResID kContainerID = 128;
// The icon family types scanned for one ID, first in the application's file and then in the
// document's scratch file; a type the application lacks for that ID must stay absent from the
// document.
const ResType kIconFamilyTypes[] = {'icl8', 'icl4', 'ICN#', 'ics8', 'ics4', 'ics#', 'icm8', 'icm4', 'icm#'};

// A document whose 'View' 128 is an empty container, with the framework's units registered as
// the program's entry registers them.
class R13HelperTest : public ViewDocumentFixture {
protected:
    void SetUp() override {
        ViewDocumentFixture::SetUp();
        InitFrameworkUnits();
        // Those bound the framework's classes to their signatures again: the application's
        // registrations come after them, as at start-up.
        RegisterApplicationClasses();
    }

    // Builds a file whose only resource is the image of a 500 by 460 container, keeps its spec in
    // fFile so the save-and-reopen test can open it a second time, and returns Open's result,
    // which callers check for null.
    TProtoDocument* OpenScratchDocument() {
        // This view only supplies the bytes of the resource image; the document reads its own
        // container from the file.
        TView container(CLongPoint_AC(), CLongPoint_AC(500, 460));
        fFile = MakeFile("Scratch.rsrc", {{'View', kContainerID, "Container", FrameworkImage(&container)}});
        return Open(fFile);
    }

    // The image of a root as the editor writes it, and the root read back from one.
    static Bytes ImageOf(TView& root) {
        // Writing and reading both run in editor mode, so an image written here is read back under
        // the same rules and the compared bytes are consistent.
        CEditorModeScope mode(*gProtoViewServer, true);
        // The handle from WriteViewsToHandle is owned here, and the bytes are taken from it before
        // it is released at the end of the scope.
        OwnedHandle h(gProtoViewServer->WriteViewsToHandle(&root));
        return BytesOf(h.get());
    }
    static std::unique_ptr<TView> Read(const Bytes& image) {
        // Read copies the image into a new handle of exactly its size, because the view server
        // reads from a handle rather than from Bytes.
        OwnedHandle h(NewHandle(Size(image.size())));
        std::memcpy(*h, image.data(), image.size());
        CEditorModeScope mode(*gProtoViewServer, true);
        // No superview is given, so the caller owns the returned root; a null result gives an
        // empty pointer, which the tests check with ASSERT_TRUE.
        return std::unique_ptr<TView>(gProtoViewServer->ReadViewsFromHandle(nullptr, h.get(), CLongPoint_AC()));
    }

    // Set by OpenScratchDocument and opened again after the document is saved and closed.
    FSSpec fFile;
};

template <class T>
T& As(TView* view) {
    // dynamic_cast also gives null for a null view, so a missing view or one of the wrong class
    // throws std::bad_cast and fails the test instead of being dereferenced.
    auto* typed = dynamic_cast<T*>(view);
    if (!typed) throw std::bad_cast();
    return *typed;
}

// One row per R13 helper, in registry order: the size dragged, the size the view gets, its exact
// class, and the constructor values that matter.
struct CreationCase {
    // The index passed to GetIndexedViewHelper; the rows run from 4 to 27 with no gaps, so row i
    // has position i + 4.
    SInt16 position;
    OSType signature;
    // Passed in as the drag; a dragged size different from created shows that the helper imposes
    // its own size.
    CLongPoint_AC dragged;  // h, v
    CLongPoint_AC created;
    // Compared with typeid of the view, so a subclass of the expected class does not match.
    const std::type_info& type;
    // Run on each new view and again on copies read back, so it must hold for both.
    std::function<void(TView*)> expectFields;
};

template <class T>
void ExpectIconControlFamily(TView* view, SInt16 familyID) {
    auto& control = As<T>(view);
    EXPECT_EQ(control.GetRsrcID(), familyID);
    EXPECT_EQ(control.GetContentType(), kControlContentIconSuiteRes);
    EXPECT_TRUE(control.GetTitle().IsEmpty());
}

// Used by both cluster rows, so this cast must also accept the class that the 'clss' row makes.
// The label reference {-1, 0} differs from the popup's {-1, -1}.
void ExpectCluster(TView* view) {
    auto& cluster = As<TPrimaryCluster>(view);
    EXPECT_EQ(cluster.GetLabelRef(), (CStrListRef{-1, 0}));
    EXPECT_EQ(cluster.GetViewIdentifier(), kNoIdentifier);
}

void ExpectNoTarget(TView* view) { EXPECT_EQ(As<TTargetBorderView>(view).GetTargetID(), kNoIdentifier); }

void ExpectTriangle(TView* view) { EXPECT_FALSE(As<TDisclosureTriangle>(view).IsDisclosed()); }

void ExpectTabs(TView* view) {
    auto& tabs = As<TTabbedView_VX>(view);
    EXPECT_EQ(tabs.GetLabelsID(), -1);
    EXPECT_EQ(tabs.GetTextStyle(), CTextStyle_AC::kSystemStyle);
}

// Traced sizes: 'ibtn' dragged 30 by 30 becomes 24 by 24, 'carw' 50 by 70 becomes 16 by 16, 'prog'
// keeps its width of 120 but gets a height of 14, and the clock rows become 74 by 26 whatever was
// dragged.
const CreationCase kCreations[] = {
    {4, 'clsp', {50, 30}, {50, 30}, typeid(TPrimaryCluster), ExpectCluster},
    {5,
     'ibtn',
     {30, 30},
     {24, 24},
     typeid(TIconButton_VX),
     [](TView* v) { ExpectIconControlFamily<TIconButton_VX>(v, 4030); }},
    {6,
     'ichk',
     {19, 50},
     {20, 20},
     typeid(TIconCheckBox_VX),
     [](TView* v) { ExpectIconControlFamily<TIconCheckBox_VX>(v, 4031); }},
    {7,
     'ipop',
     {40, 40},
     {40, 40},
     typeid(TIconPopup_VX),
     [](TView* v) {
         // The popup has more fields than the other icon controls, so it gets its own checks
         // instead of the shared family helper.
         auto& popup = As<TIconPopup_VX>(v);
         EXPECT_EQ(popup.GetRsrcID(), 4032);
         EXPECT_EQ(popup.GetContentType(), kControlContentIconSuiteRes);
         EXPECT_EQ(popup.GetMenuID(), 0);
         EXPECT_EQ(popup.GetTitleWidth(), 0);
         EXPECT_EQ(popup.GetTitleStyle(), 0);
         EXPECT_EQ(popup.GetTitleJustification(), 0);
         EXPECT_EQ(popup.GetLabelRef(), (CStrListRef{-1, -1}));
         EXPECT_FALSE(popup.GetUseResourceMenu());
         EXPECT_EQ(popup.GetResourceMenuType(), kNoIdentifier);
         EXPECT_EQ(popup.GetTextStyle(), CTextStyle_AC::kSystemStyle);
     }},
    {8,
     'irad',
     {31, 32},
     {24, 24},
     typeid(TIconRadio_VX),
     [](TView* v) { ExpectIconControlFamily<TIconRadio_VX>(v, 4033); }},
    {9, 'clss', {80, 60}, {80, 60}, typeid(TSecondaryCluster), ExpectCluster},
    {10, 'carw', {50, 70}, {16, 16}, typeid(TChasingArrows), [](TView* v) { EXPECT_FALSE(v->IsEnabled()); }},
    {11, 'sepr', {100, 2}, {100, 2}, typeid(TSeparator), [](TView* v) { EXPECT_TRUE(v->IsEnabled()); }},
    {12, 'btbv', {60, 40}, {60, 40}, typeid(TBeveledTargetBorderView), ExpectNoTarget},
    {13, 'ntbv', {60, 40}, {60, 40}, typeid(TNotchedTargetBorderView), ExpectNoTarget},
    {14, 'tbfv', {60, 40}, {60, 40}, typeid(TTargetBorderFrameView), ExpectNoTarget},
    {15, 'ntbf', {60, 40}, {60, 40}, typeid(TNotchedTargetBorderFrameView), ExpectNoTarget},
    {16,
     'sbpr',
     {20, 100},
     {16, 100},
     typeid(TScrollBarProportional),
     [](TView* v) {
         // The drag was 20 by 100, so the longer side is vertical and the bar is 16 wide along it.
         auto& bar = As<TScrollBarProportional>(v);
         EXPECT_EQ(bar.GetDirection(), kVerticalScrollBar);
         EXPECT_EQ(bar.GetValue(), 10);
         EXPECT_EQ(bar.GetMinimum(), 0);
         EXPECT_EQ(bar.GetMaximum(), 100);
     }},
    {17, 'tria', {40, 40}, {13, 13}, typeid(TDisclosureTriangle), ExpectTriangle},
    {18, 'ldis', {2, 90}, {13, 13}, typeid(TLeftFacingDisclosureTriangle), ExpectTriangle},
    {19, 'ntch', {40, 30}, {40, 30}, typeid(TNotchedView), [](TView*) {}},
    {20,
     'prog',
     {120, 40},
     {120, 14},
     typeid(TProgressIndicator),
     [](TView* v) {
         // A fresh indicator is determinate, and its range is empty, from 0 to 0.
         auto& progress = As<TProgressIndicator>(v);
         EXPECT_EQ(progress.GetValue(), 0);
         EXPECT_EQ(progress.GetMinimum(), 0);
         EXPECT_EQ(progress.GetMaximum(), 0);
         EXPECT_TRUE(progress.IsDeterminate());
     }},
    {21, 'tabs', {200, 100}, {200, 100}, typeid(TTabbedView_VX), ExpectTabs},
    {22, 'stab', {200, 100}, {200, 100}, typeid(TSmallTabbedView_VX), ExpectTabs},
    {23,
     'updn',
     {50, 50},
     {14, 24},
     typeid(TUpDownControl),
     [](TView* v) { EXPECT_EQ(As<TUpDownControl>(v).GetLinkedNumberTextID(), kNoIdentifier); }},
    {24,
     'time',
     {10, 10},
     {74, 26},
     typeid(TTimeControl),
     [](TView* v) {
         // The text resource ID stays -1 until saving places the clock's text in a list.
         auto& time = As<TTimeControl>(v);
         EXPECT_EQ(time.GetTime(), 0);
         EXPECT_FALSE(time.GetShowSeconds());
         EXPECT_EQ(time.GetClockFlags(), 0);
         EXPECT_EQ(time.GetTextRsrcID(), -1);
         EXPECT_EQ(time.GetTextStyle(), CTextStyle_AC::kSystemStyle);
     }},
    {25,
     'date',
     {300, 300},
     {74, 26},
     typeid(TDateControl),
     [](TView* v) {
         auto& date = As<TDateControl>(v);
         EXPECT_EQ(date.GetDate(), 0);
         EXPECT_TRUE(date.GetShowDays());
         EXPECT_EQ(date.GetClockFlags(), 0);
         EXPECT_EQ(date.GetTextRsrcID(), -1);
         EXPECT_EQ(date.GetTextStyle(), CTextStyle_AC::kSystemStyle);
     }},
    {26,
     'slid',
     {200, 10},
     {200, 18},
     typeid(TSlider),
     [](TView* v) {
         // The new slider is reversed, with a tick-mark value of -1 and a view size of 0.
         auto& slider = As<TSlider>(v);
         EXPECT_EQ(slider.GetValue(), 10);
         EXPECT_EQ(slider.GetMinimum(), 0);
         EXPECT_EQ(slider.GetMaximum(), 100);
         EXPECT_EQ(slider.GetTickMarks(), -1);
         EXPECT_TRUE(slider.IsReversed());
         EXPECT_EQ(slider.GetViewSize(), 0);
         EXPECT_EQ(slider.GetTextStyle(), CTextStyle_AC::kSystemStyle);
     }},
    {27,
     'ipbn',
     {30, 30},
     {24, 24},
     typeid(TIconPushButton),
     [](TView* v) {
         auto& button = As<TIconPushButton>(v);
         // The view's own icon ID stays -1; the icon test finds the family the 'ipbn' helper adds
         // through the helper's GetRsrcID instead.
         EXPECT_EQ(button.GetIconRsrcID(), -1);
         EXPECT_TRUE(button.IsIconOnLeft());
         EXPECT_FALSE(button.GetDefaultState());
         EXPECT_TRUE(button.GetTitle().IsEmpty());
     }},
};

// The helpers of the rows, each making its view in a container of the document at `location`.
std::vector<TView*> CreateOneOfEach(TView& container, const CLongPoint_AC& location = CLongPoint_AC(7, 5)) {
    // Views are returned in kCreations order, so views[i] belongs to row i; the container owns
    // them.
    std::vector<TView*> views;
    for (const CreationCase& c : kCreations) {
        // A copy, because DoCreateView writes the created size back into it.
        CLongPoint_AC size = c.dragged;
        views.push_back(GetIndexedViewHelper(c.position)->DoCreateView(&container, location, size));
    }
    return views;
}

TEST_F(R13HelperTest, EachToolMakesItsViewWithItsSizeAndValues) {
    // The container is put into the document, so each new view must report the same document.
    TProtoDocument* document = OpenScratchDocument();
    ASSERT_NE(document, nullptr);
    TView container(CLongPoint_AC(), CLongPoint_AC(420, 300));
    container.BeInDocument(document);
    // One location shared by all rows; each view must sit at it exactly, whatever size the helper
    // imposes.
    const CLongPoint_AC location(20, 10);
    for (const CreationCase& c : kCreations) {
        SCOPED_TRACE(testing::Message() << c.position << " " << CStr255_AC::FromOSType(c.signature).View());
        CViewHelper* helper = GetIndexedViewHelper(c.position);
        ASSERT_NE(helper, nullptr);
        EXPECT_EQ(helper->GetSignature(), c.signature);
        // Only the two clock helpers report NeedsToSaveStr, matching their texts going into a
        // string list when the document is written.
        EXPECT_EQ(helper->NeedsToSaveStr(), c.signature == 'time' || c.signature == 'date');
        CLongPoint_AC size = c.dragged;
        TView* view = helper->DoCreateView(&container, location, size);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(typeid(*view), c.type);
        EXPECT_EQ(view->GetStandardSignature(), c.signature);
        EXPECT_EQ(size, c.created) << "the caller sees the size the view got";
        EXPECT_EQ(view->GetSize(), c.created);
        EXPECT_EQ(view->GetLocation(), location);
        EXPECT_EQ(view->GetHorizontalDeterminer(), sizeVariable);
        EXPECT_EQ(view->GetVerticalDeterminer(), sizeVariable);
        EXPECT_EQ(view->GetSuperView(), &container);
        // Each creation appends its view, so the newest one is the container's last subview.
        EXPECT_EQ(container.GetSubView(container.CountSubViews() - 1), view);
        EXPECT_EQ(view->GetDocument(), document);
        c.expectFields(view);
        if (auto* popup = dynamic_cast<TIconPopup_VX*>(view)) {
            // Menu 0 matches no menu in the document, so the popup falls back to a placeholder yet
            // still reports a menu.
            EXPECT_TRUE(popup->IsUsingPlaceholderMenu()) << "menu 0 is in no document";
            EXPECT_TRUE(popup->HasMenu());
        }
    }
    // One subview per row proves that each call added exactly one view.
    EXPECT_EQ(container.CountSubViews(), SInt32(std::size(kCreations)));
}

// CLongPoint_AC takes h before v: location (20, 10) and size (40, 30) give top 10, left 20, bottom
// 10 + 30 = 40 and right 20 + 40 = 60.
TEST_F(R13HelperTest, ANotchedViewTakesItsFrameFromTheLocationAndSize) {
    TView container(CLongPoint_AC(), CLongPoint_AC(200, 200));
    CLongPoint_AC size(40, 30);
    TView* view = GetViewHelperWithSignature('ntch')->DoCreateView(&container, CLongPoint_AC(20, 10), size);
    const CLongRect_AC frame = view->GetFrame();
    EXPECT_EQ(frame.top, 10);
    EXPECT_EQ(frame.left, 20);
    EXPECT_EQ(frame.bottom, 40);
    EXPECT_EQ(frame.right, 60);
}

// A bar lies along the longer side of what was dragged, at least 35 long.
TEST_F(R13HelperTest, BarsLieAlongTheLongerSideAndAreNeverShort) {
    // Traced: 'sbpr' 30 by 5 lies horizontally, and its length of 30 is raised to 35, giving 35 by
    // 16. 'slid' 20 by 20 is a tie, which these rows expect to become vertical at 18 by 35.
    struct Case {
        OSType signature;
        CLongPoint_AC dragged, created;  // h, v
        bool horizontal;
    } kCases[] = {
        {'sbpr', {20, 100}, {16, 100}, false}, {'sbpr', {200, 10}, {200, 16}, true},
        {'sbpr', {20, 20}, {16, 35}, false},   {'sbpr', {30, 5}, {35, 16}, true},
        {'slid', {20, 100}, {18, 100}, false}, {'slid', {200, 10}, {200, 18}, true},
        {'slid', {20, 20}, {18, 35}, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << CStr255_AC::FromOSType(c.signature).View() << " " << c.dragged.h << " by "
                                        << c.dragged.v);
        TView container(CLongPoint_AC(), CLongPoint_AC(300, 300));
        CLongPoint_AC size = c.dragged;
        TView* view = GetViewHelperWithSignature(c.signature)->DoCreateView(&container, CLongPoint_AC(), size);
        EXPECT_EQ(size, c.created);
        EXPECT_EQ(view->GetSize(), c.created);
        // Only views that are a TScrollBar have their direction checked; for the other rows the
        // horizontal flag records the expected layout.
        if (auto* bar = dynamic_cast<TScrollBar*>(view)) {
            EXPECT_EQ(bar->GetDirection(), c.horizontal ? kHorizontalScrollBar : kVerticalScrollBar);
        }
    }
}

// A cluster the tools make holds one cluster behavior, as a cluster read from either form does.
TEST_F(R13HelperTest, ClustersAreMadeWithTheirClusterBehavior) {
    // Both cluster helpers must attach exactly one behavior, and it must be reachable as the
    // cluster behavior.
    for (const OSType signature : {OSType('clsp'), OSType('clss')}) {
        SCOPED_TRACE(CStr255_AC::FromOSType(signature).View());
        TView container(CLongPoint_AC(), CLongPoint_AC(300, 300));
        CLongPoint_AC size(120, 60);
        CViewHelper* helper = GetViewHelperWithSignature(signature);
        auto& cluster = As<TCluster>(helper->DoCreateView(&container, {}, size));
        EXPECT_EQ(cluster.CountBehaviors(), 1);
        EXPECT_NE(cluster.GetClusterBehavior(), nullptr);
    }
}

TEST_F(R13HelperTest, WithoutASuperviewNoToolMakesAView) {
    for (const CreationCase& c : kCreations) {
        SCOPED_TRACE(c.position);
        CLongPoint_AC size = c.dragged;
        // With no superview, each row's helper must throw CException_AC rather than return a view.
        EXPECT_THROW(GetIndexedViewHelper(c.position)->DoCreateView(nullptr, CLongPoint_AC(), size), CException_AC);
    }
}

// Every new view streams as the editor writes it and reads back as the same bytes.
TEST_F(R13HelperTest, EveryNewViewStreamsAndReadsBackEqual) {
    // Views are made once, then moved one by one under a fresh root, so each image holds a single
    // subview.
    TView container(CLongPoint_AC(), CLongPoint_AC(420, 300));
    std::vector<TView*> views = CreateOneOfEach(container);
    for (size_t i = 0; i < views.size(); ++i) {
        SCOPED_TRACE(kCreations[i].position);
        TView root(CLongPoint_AC(), CLongPoint_AC(100, 100));
        // RemoveSubView hands ownership to the pointer, and release passes it on to the root, so
        // the view is destroyed with the root at the end of the iteration.
        std::unique_ptr<TView> alone(container.RemoveSubView(views[i]));
        root.AddSubView(alone.release());
        const Bytes image = ImageOf(root);
        std::unique_ptr<TView> read = Read(image);
        ASSERT_TRUE(read);
        ASSERT_EQ(read->CountSubViews(), 1);
        TView* copy = read->GetSubView(0);
        EXPECT_EQ(typeid(*copy), kCreations[i].type);
        // The copy's frame is compared with the original, which is still alive inside the root at
        // this point.
        EXPECT_EQ(copy->GetFrame(), views[i]->GetFrame());
        kCreations[i].expectFields(copy);
        // Writing the read tree again must give identical bytes, which shows that reading loses
        // nothing the writer emits.
        EXPECT_EQ(ImageOf(*read), image);
    }
}

// The five icon controls bring their icon family along, each member the application has and the
// document lacks, once.
TEST_F(R13HelperTest, IconToolsCopyTheirIconFamilyIntoTheDocumentOnce) {
    TProtoDocument* document = OpenScratchDocument();
    ASSERT_NE(document, nullptr);
    for (OSType signature : {'ibtn', 'ichk', 'ipop', 'irad', 'ipbn'}) {
        // The five icon helpers are used through CRsrcIDHelper, for their family ID and for adding
        // resources.
        auto* helper = static_cast<CRsrcIDHelper*>(GetViewHelperWithSignature(signature));
        const ResID id = helper->GetRsrcID();
        SCOPED_TRACE(id);
        std::vector<ResType> applicationHas;
        {
            // With the application's file current, Get1Resource looks only in that file.
            CSaveResFile_AC use(gApplicationRefNum);
            for (ResType type : kIconFamilyTypes)
                if (Get1Resource(type, id)) applicationHas.push_back(type);
        }
        // At least one member must exist, or the checks below would pass without testing anything.
        ASSERT_FALSE(applicationHas.empty());
        // Adding twice must still leave one copy of each member, so the second call must skip what
        // the document already has.
        for (int creation = 1; creation <= 2; ++creation) {
            SCOPED_TRACE(creation);
            helper->DoAddRequiredResourcesToDocument(document);
            CSaveResFile_AC use(document->GetScratchRefNum());
            for (ResType type : kIconFamilyTypes) {
                SCOPED_TRACE(CStr255_AC::FromOSType(type).View());
                SInt32 copies = 0;
                // Resources are walked by index and counted by ID, because Get1Resource would find
                // one resource even if two copies of it existed.
                for (SInt16 i = 1; i <= Count1Resources(type); ++i) {
                    ResID foundID = 0;
                    ResType foundType = 0;
                    Str255 name = {0};
                    GetResInfo(Get1IndResource(type, i), &foundID, &foundType, name);
                    copies += foundID == id;
                }
                const bool expected =
                    std::find(applicationHas.begin(), applicationHas.end(), type) != applicationHas.end();
                EXPECT_EQ(copies, expected ? 1 : 0);
            }
        }
    }
    // The other tools bring nothing.
    const SInt32 before = [&] {
        CSaveResFile_AC use(document->GetScratchRefNum());
        return SInt32(Count1Types());
    }();
    GetViewHelperWithSignature('slid')->DoAddRequiredResourcesToDocument(document);
    CSaveResFile_AC use(document->GetScratchRefNum());
    EXPECT_EQ(SInt32(Count1Types()), before);
}

TEST_F(R13HelperTest, ClockHelpersGiveTheirControlsTextAndKeepWhereItGoes) {
    TView container(CLongPoint_AC(), CLongPoint_AC(200, 100));
    CViewHelper& timeHelper = *GetViewHelperWithSignature('time');
    CViewHelper& dateHelper = *GetViewHelperWithSignature('date');
    CLongPoint_AC size;
    auto& time = As<TTimeControl>(timeHelper.DoCreateView(&container, CLongPoint_AC(), size));
    auto& date = As<TDateControl>(dateHelper.DoCreateView(&container, CLongPoint_AC(), size));
    // 13 * 3600 + 5 * 60 + 9 = 47109 seconds, shown as "13:05" without seconds and "13:05:09" with
    // them.
    time.SetTime(13 * 3600 + 5 * 60 + 9);
    time.SetStrItems(300, 4);
    // The date control was given no list, so its case expects -1 for both the list ID and the
    // index.
    date.SetDate(3034627200);  // 29 February 2000
    struct Case {
        const char* what;
        CViewHelper& helper;
        TView* view;
        std::function<void()> prepare;
        const char* text;
        SInt16 listID, index;
    } kCases[] = {
        {"a time without seconds", timeHelper, &time, [&] { time.SetShowSeconds(false); }, "13:05", 300, 4},
        {"a time with seconds", timeHelper, &time,
         [&] {
             time.SetShowSeconds(true);
             // The list is set again because the first case's SetStrItems moved it to 128 and 2.
             time.SetStrItems(300, 4);
         },
         "13:05:09", 300, 4},
        {"a date", dateHelper, &date, [] {}, "2/29/2000", -1, -1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        c.prepare();
        CStr255_AC text("old");
        // The starting values of "old" and 7 show that GetStrItems overwrites all three outputs.
        SInt16 listID = 7, index = 7;
        c.helper.GetStrItems(c.view, text, listID, index);
        EXPECT_EQ(text.View(), c.text);
        EXPECT_EQ(listID, c.listID);
        EXPECT_EQ(index, c.index);
        // Each helper's SetStrItems must store where the view's text goes, as the GetStrItems call
        // right after it confirms.
        c.helper.SetStrItems(c.view, 128, 2);
        c.helper.GetStrItems(c.view, text, listID, index);
        EXPECT_EQ(listID, 128);
        EXPECT_EQ(index, 2);
    }
    // A view of another class is refused as the framework refuses when memory runs out.
    CStr255_AC text;
    SInt16 listID = 0, index = 0;
    // The helper and view pairs are crossed, so each helper receives a clock of the other class.
    for (auto [helper, view] : {std::pair<CViewHelper*, TView*>{&timeHelper, &date}, {&dateHelper, &time}}) {
        EXPECT_THROW(helper->GetStrItems(view, text, listID, index), CException_AC);
        EXPECT_THROW(helper->SetStrItems(view, 1, 1), CException_AC);
    }
    // Still 128 from the loop, so the refused SetStrItems(1, 1) changed nothing.
    EXPECT_EQ(date.GetTextRsrcID(), 128);
}

// A container holding one view of each tool, written into the document, saved, reopened and
// drawn: every view as it was created.
TEST_F(R13HelperTest, OneViewOfEachToolSurvivesSavingAndReopening) {
    TProtoDocument* document = OpenScratchDocument();
    ASSERT_NE(document, nullptr);
    CVBCManager* manager = Manager(*document, 'View', kContainerID);
    ASSERT_NE(manager, nullptr);
    ReadTree(*manager);
    // The document's container is the first subview of the root that the manager read.
    TView* container = manager->GetProtoViewIfRead()->GetSubView(0);
    ASSERT_NE(container, nullptr);
    // Six views a row, each in a cell of 80 by 110.
    std::vector<TView*> views;
    for (size_t i = 0; i < std::size(kCreations); ++i) {
        const CreationCase& c = kCreations[i];
        CLongPoint_AC size = c.dragged;
        // Clamped to fit a cell: a 200-wide drag becomes 70, and heights above 40 become 40 except
        // for the scroll bar, which keeps its dragged height.
        if (size.h > 70) size.h = 70;
        if (size.v > 40 && c.signature != 'sbpr') size.v = 40;
        // Cells are 80 by 110 with a margin of 5 and six to a row: i = 7 gives (85, 115).
        const CLongPoint_AC location(SInt32(i % 6) * 80 + 5, SInt32(i / 6) * 110 + 5);
        CViewHelper* helper = GetIndexedViewHelper(c.position);
        views.push_back(helper->DoCreateView(container, location, size));
        helper->DoAddRequiredResourcesToDocument(document);
        // The read-back check expects each identifier to equal its row's signature, so each
        // helper's default ID must be its signature.
        views.back()->SetIdentifier(helper->GetDefaultID());
    }
    // Row positions start at 4, so 'time' at 24 is views[20] and 'date' at 25 is views[21];
    // 8:30:15 is 30615 seconds.
    auto& time = As<TTimeControl>(views[20]);
    time.SetShowSeconds(true);
    time.SetTime(8 * 3600 + 30 * 60 + 15);
    As<TDateControl>(views[21]).SetDate(3034627200);

    // Writing places the clock texts in the list with the resource's ID, in view order, so the
    // time is item 1 and the date item 2.
    WriteIntoScratch(*manager);
    // The clock texts went into the resource's list, and the controls know where.
    const std::vector<std::string> texts = TextsIn(document->GetScratchRefNum(), kContainerID);
    EXPECT_EQ(texts, (std::vector<std::string>{"8:30:15", "2/29/2000"}));
    EXPECT_EQ(time.GetTextRsrcID(), kContainerID);
    EXPECT_EQ(time.GetTextIndex(), 1);
    EXPECT_EQ(As<TDateControl>(views[21]).GetTextIndex(), 2);

    // Frames are taken before the save so the reopened views can be compared with them.
    std::vector<CLongRect_AC> frames;
    for (TView* view : views) frames.push_back(view->GetFrame());
    // Save and close run as events, and each is driven until idle so it finishes before the next
    // step; afterwards no document may remain open.
    App().PerformAsEvent([&] { document->DoMenuCommand(cSave); });
    fDriver->RunUntilIdle();
    App().PerformAsEvent([&] { document->Close(); });
    fDriver->RunUntilIdle();
    ASSERT_TRUE(App().GetDocuments().empty());

    TProtoDocument* reopened = Open(fFile);
    ASSERT_NE(reopened, nullptr);
    CVBCManager* again = Manager(*reopened, 'View', kContainerID);
    ASSERT_NE(again, nullptr);
    ReadTree(*again);
    TView* read = again->GetProtoViewIfRead()->GetSubView(0);
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->CountSubViews(), SInt32(std::size(kCreations)));
    for (size_t i = 0; i < std::size(kCreations); ++i) {
        const CreationCase& c = kCreations[i];
        SCOPED_TRACE(testing::Message() << c.position << " " << CStr255_AC::FromOSType(c.signature).View());
        TView* view = read->GetSubView(SInt32(i));
        EXPECT_EQ(typeid(*view), c.type);
        EXPECT_EQ(view->GetIdentifier(), c.signature);
        EXPECT_EQ(view->GetFrame(), frames[i]);
        // The clocks' values were changed above; saving gave the empty labels of the clusters and
        // the popup their "no text" reference.
        switch (c.signature) {
            case 'time':
            case 'date': continue;
            case 'clsp':
            case 'clss': EXPECT_EQ(As<TPrimaryCluster>(view).GetViewIdentifier(), kNoIdentifier); continue;
            case 'ipop':
                EXPECT_EQ(As<TIconPopup_VX>(view).GetMenuID(), 0);
                EXPECT_EQ(As<TIconPopup_VX>(view).GetRsrcID(), 4032);
                continue;
            default: c.expectFields(view);
        }
    }
    auto& readTime = As<TTimeControl>(read->GetSubView(20));
    EXPECT_EQ(readTime.GetTime(), 8 * 3600 + 30 * 60 + 15);
    EXPECT_TRUE(readTime.GetShowSeconds());
    EXPECT_EQ(As<TDateControl>(read->GetSubView(21)).GetDate(), 3034627200);
    // The icon families came along in the saved file.
    {
        // The document's own file is current here, not the scratch file, so the search shows the
        // families were saved into it.
        CSaveResFile_AC use(reopened->GetDocumentRefNum());
        for (ResID id : {4030, 4031, 4032, 4033, 4053}) EXPECT_NE(Get1Resource('ICN#', id), nullptr) << id;
    }

    // Rect fields run top, left, bottom, right, so the port is 490 wide and 450 high. The views
    // fill 4 rows of 6 cells, 480 by 440 in all, so every cell fits.
    const Rect area{0, 0, 450, 490};
    CGrafPort port(area.right, area.bottom);
    {
        // The scratch file is current while drawing, so the views can find resources in the
        // document.
        CSaveResFile_AC use(reopened->GetScratchRefNum());
        read->DrawIntoPort(&port, read->GetExtent(), CLongPoint_AC());
    }
    const PixelImage image = ImageFromSurface(port.GetSurface(), area);
    testbytes::SaveForViewing(image, "r13-helpers-reopened.png", 2);
    // Every view but the notched view (which draws nothing of its own) leaves pixels in its cell.
    for (size_t i = 0; i < std::size(kCreations); ++i) {
        if (kCreations[i].signature == 'ntch') continue;
        SCOPED_TRACE(kCreations[i].position);
        const CLongRect_AC frame = read->GetSubView(SInt32(i))->GetFrame();
        SInt32 drawn = 0;
        for (SInt32 y = frame.top; y < frame.bottom; ++y)
            for (SInt32 x = frame.left; x < frame.right; ++x) drawn += (image.At(x, y) & 0xFFFFFF) != 0xFFFFFF;
        EXPECT_GT(drawn, 0);
    }
}

}  // namespace
