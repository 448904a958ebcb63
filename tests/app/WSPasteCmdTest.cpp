// Paste and duplicate of views on the worksheet as the user gives them: views clicked, command-C,
// command-V and command-D typed, the option key held, the Edit menu's Undo and Redo chosen. The
// resources, texts and identifiers the pasted views take in the target document, the IDs free in
// both of a document's files, and what a damaged clipboard does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/startup/ProtoApplication.h"
#include "app/manager/ProtoView.h"
#include "app/util/CLSSMgr.h"
#include "app/prefs/Prefs.h"
#include "app/util/IDTexts.h"
#include "framework/menus/MenuBar.h"
#include "resources/ApplicationResourceIDs.h"
#include "editor/worksheet/DirectEditText.h"
#include "editor/worksheet/DupDragger.h"
#include "editor/worksheet/InterAction.h"
#include "app/viewlist/Copyable.h"
#include "app/viewlist/PasteVVV.h"
#include "editor/clipboard/UniqueRsrcIDs.h"
#include "editor/clipboard/WSPasteCmd.h"
#include "framework/clipboard/ClipboardMgr.h"
#include "framework/commands/UndoHandler.h"
#include "framework/clipboard/Scrap.h"
#include "framework/toolbox/Fonts.h"
#include "framework/toolbox/Resources.h"
#include "tests/framework/toolbox/CompressedResourceBuilder.h"
#include "framework/views/Button.h"
#include "framework/views/DeskScrapView.h"
#include "framework/views/GridView.h"
#include "framework/views/Icon.h"
#include "framework/views/Picture.h"
#include "framework/foundation/TextStyle_AC.h"
#include "app/util/ReservedRsrcIDs.h"
#include "app/viewlist/ViewWindow.h"
#include "framework/views/Popup.h"
#include "framework/views/Pattern.h"
#include "framework/views/ScrollBar.h"
#include "framework/views/Scroller.h"
#include "framework/views/StaticText.h"
#include "framework/views/TEView.h"
#include "framework/windows/WindowManager.h"
#include "streams/CLSSData.h"
#include "tests/app/DocumentTestSupport.h"

namespace paste_test {

using namespace app_test;

// The window 'View' 128: a group holding a button and a plain view, a picture naming 'PICT' 300,
// an icon naming 'ICON'/'cicn' 400, a static text, and a plain view 'abcd'.
std::unique_ptr<TWindow> PasteWindow() {
    auto window = std::make_unique<TWindow>();
    window->Resize(CLongPoint_AC(360, 240), false);
    window->SetViewVersion(0x0300);
    window->SetIdentifier('wind');
    std::unique_ptr<TView> group = PlainAt('grup', 10, 10, 160, 100);
    group->AddSubView(PlacedView(std::make_unique<TButton>(), 'butn', 10, 10, 60, 20).release());
    group->AddSubView(PlainAt('leaf', 10, 50, 30, 20).release());
    window->AddSubView(group.release());
    auto picture = std::make_unique<TPicture>();
    picture->SetPictureRsrcID(300, false);
    window->AddSubView(PlacedView(std::move(picture), 'pict', 200, 10, 40, 30).release());
    auto icon = std::make_unique<TIcon>();
    icon->SetIconRsrcID(400, false);
    window->AddSubView(PlacedView(std::move(icon), 'icon', 200, 60, 32, 32).release());
    window->AddSubView(PlacedView(std::make_unique<TStaticText>(), 'stat', 200, 110, 80, 16).release());
    window->AddSubView(PlainAt('abcd', 10, 150, 40, 20).release());
    return window;
}

std::vector<UInt8> RunOfBytes(size_t count, UInt8 seed) {
    std::vector<UInt8> bytes(count);
    for (size_t i = 0; i < count; ++i) bytes[i] = UInt8(seed + i);
    return bytes;
}

std::vector<UInt8> HandleBytes(Handle h) {
    if (!h || !*h) return {};
    const auto* p = reinterpret_cast<const UInt8*>(*h);
    return std::vector<UInt8>(p, p + GetHandleSize(h));
}

std::vector<FileResource> SourceResources() {
    return {{'View', 128, "Window", ImageOf(*PasteWindow())},
            {'PICT', 300, "Picture", RunOfBytes(40, 7)},
            {'ICON', 400, "Mono", RunOfBytes(128, 1)},
            {'cicn', 400, "Colour", RunOfBytes(90, 3)}};
}

class WSPasteCmdTest : public WorksheetFixture {
protected:
    void Open(const std::vector<FileResource>& resources = SourceResources()) {
        ASSERT_NE(OpenWorksheet(resources, 128), nullptr);
        App().PerformAsEvent([&] { fWorksheet->Locate(CLongPoint_AC(240, 80), true); });
        fDriver->RunUntilIdle();
    }
    TProtoView* Proto() const { return fManager->GetProtoView(); }
    TView* Find(IdentifierType id) const { return Proto()->SearchSubView(id); }
    bool Enabled(CommandNumber command) {
        gApplication->SetupTheMenus();
        return gApplication->CommandEnabled(command);
    }
    void Menu(CommandNumber command) { EXPECT_TRUE(fDriver->ChooseMenuCommand(command)) << command; }
    void CommandKey(char c, UInt16 more = 0) {
        fDriver->PressKey(UInt8(c), kKeyUnknown, UInt16(kModifierCommand | more));
    }
    std::vector<IdentifierType> SubIDs(const TView* view) const {
        std::vector<IdentifierType> ids;
        for (SInt32 i = 0; i < view->CountSubViews(); ++i) ids.push_back(view->GetSubView(i)->GetIdentifier());
        return ids;
    }
    // A second document, a plain window 'View' 128 and the resources given, whose worksheet
    // becomes the one the test works on; null when any of it does not open.
    TProtoDocument* OpenOther(std::vector<FileResource> resources) {
        resources.push_back({'View', 128, "Other", ImageOf(*WindowTree())});
        TProtoDocument* other = DocumentFixture::Open(MakeFile("Other.rsrc", resources));
        fManager = other ? Manager(*other, 'View', 128) : nullptr;
        if (!fManager) return nullptr;
        App().PerformAsEvent([&] { fManager->OpenWorksheetWindow(); });
        fDriver->RunUntilIdle();
        fWorksheet = dynamic_cast<TDisplayWindow*>(fManager->GetWindowOfKind(kWorksheetWindowKind));
        if (!fWorksheet) return nullptr;
        DragWorksheetTo(240, 80);
        return other;
    }
    TCommand* LastCommand() const { return fWorksheet->GetUndoHandler()->GetLastCommand(); }
};

TEST_F(WSPasteCmdTest, CopiedViewsPasteIntoTheSelectedViewsSuperviewWithNewIdentifiersAndUndo) {
    Open();
    App().PerformAsEvent([&] { dynamic_cast<TCtlMgr*>(Find('butn'))->SetTitle(CStr255_AC("Push"), false); });
    EXPECT_FALSE(Enabled(cPaste));
    ClickView('butn');
    CommandKey('c');
    ASSERT_NE(dynamic_cast<TPasteVVV*>(gClipboardMgr->GetClipView()), nullptr);
    // A view of the group selected: the copies go into the group beside it.
    ClickView('leaf');
    EXPECT_TRUE(Enabled(cPaste));
    const SInt32 changes = fManager->GetDocument()->GetChangeCount();
    CommandKey('v');
    TView* group = Find('grup');
    ASSERT_EQ(SubIDs(group), (std::vector<IdentifierType>{'butn', 'leaf', 'but0'}));
    TView* copy = group->GetSubView(2);
    EXPECT_EQ(dynamic_cast<TCtlMgr*>(copy)->GetTitle().View(), "Push");
    // At exactly the frame of the button it copies: moved down and right.
    EXPECT_EQ(copy->GetLocation(), CLongPoint_AC(20, 20));
    EXPECT_TRUE(fManager->IsViewSelected(copy));
    EXPECT_EQ(fManager->CountSelectedViews(true), 1);
    EXPECT_EQ(fManager->GetSpecialView(), copy);
    EXPECT_NE(GetInterAction(copy), nullptr);
    EXPECT_GT(fManager->GetDocument()->GetChangeCount(), changes);

    Menu(cUndo);
    EXPECT_EQ(SubIDs(group), (std::vector<IdentifierType>{'butn', 'leaf'}));
    EXPECT_TRUE(IsSelected('leaf'));
    Menu(cRedo);
    EXPECT_EQ(SubIDs(group), (std::vector<IdentifierType>{'butn', 'leaf', 'but0'}));
    EXPECT_EQ(group->GetSubView(2), copy);
    // Pasted again: another identifier, the stagger past both.
    CommandKey('v');
    ASSERT_EQ(group->CountSubViews(), 4);
    EXPECT_EQ(group->GetSubView(3)->GetIdentifier(), IdentifierType('but1'));
    EXPECT_EQ(group->GetSubView(3)->GetLocation(), CLongPoint_AC(30, 30));

    // Saved and read back, the pasted views stay.
    Menu(cSave);
    App().PerformAsEvent([&] { fWorksheet->CloseByUser(); });
    fDriver->RunUntilIdle();
    App().PerformAsEvent([&] { fManager->ReleaseProtoView(); });
    ASSERT_NE(fManager->GetProtoView(), nullptr);
    TView* reread = fManager->GetProtoView()->SearchSubView('but0');
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(reread->GetSuperView()->GetIdentifier(), IdentifierType('grup'));
    EXPECT_NE(fManager->GetProtoView()->SearchSubView('but1'), nullptr);
}

TEST_F(WSPasteCmdTest, OptionPastesIntoTheSpecialViewAndBeepsOnAScrollBar) {
    Open();
    ClickView('abcd');
    CommandKey('c');
    ClickView('grup');
    CommandKey('v', kModifierOption);
    TView* group = Find('grup');
    ASSERT_EQ(SubIDs(group), (std::vector<IdentifierType>{'butn', 'leaf', 'abc0'}));
    // Pasted plainly with the group special, the copy goes beside the group.
    ClickView('grup');
    CommandKey('v');
    EXPECT_EQ(Proto()->GetSubView(Proto()->CountSubViews() - 1)->GetIdentifier(), IdentifierType('abc1'));

    // A scroll bar takes nothing: a beep, no command.
    App().PerformAsEvent([&] {
        auto* bar = new TScrollBar();
        bar->Locate(CLongPoint_AC(300, 150), false);
        bar->Resize(CLongPoint_AC(16, 60), false);
        bar->SetIdentifier('sbar');
        Proto()->AddSubView(bar);
        AddResponder(bar, fManager, true);
    });
    fDriver->RunUntilIdle();
    ClickView('sbar');
    ASSERT_TRUE(IsSelected('sbar'));
    const UInt32 beeps = fAlerts.Beeps();
    TCommand* before = LastCommand();
    const SInt32 count = Proto()->CountSubViews();
    CommandKey('v', kModifierOption);
    EXPECT_EQ(fAlerts.Beeps(), beeps + 1);
    EXPECT_EQ(LastCommand(), before);
    EXPECT_EQ(Proto()->CountSubViews(), count);
}

TEST_F(WSPasteCmdTest, ViewsOutOfSightMoveSoThatTheTopMostLandsAtTen) {
    Open();
    ClickView('abcd');
    CommandKey('c');
    // Pasted into the button's group: 'abcd' at (10, 150) lies below the group's 100 pixels.
    ClickView('grup');
    CommandKey('v', kModifierOption);
    TView* pasted = Find('grup')->SearchSubView('abc0');
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(pasted->GetLocation(), CLongPoint_AC(10, 10));
}

TEST_F(WSPasteCmdTest, ACopyEndsAPastesUndo) {
    Open();
    ClickView('abcd');
    CommandKey('c');
    CommandKey('v');
    auto* paste = dynamic_cast<TWSPasteCmd*>(LastCommand());
    ASSERT_NE(paste, nullptr);
    EXPECT_TRUE(fWorksheet->GetUndoHandler()->CanUndo());
    CommandKey('c');
    // The paste was committed: what is left to undo is the copy.
    EXPECT_EQ(dynamic_cast<TWSPasteCmd*>(LastCommand()), nullptr);
    EXPECT_NE(Find('abc0'), nullptr);
    // Undone first, then a copy: the paste is dropped, its views freed.
    const SInt32 count = Proto()->CountSubViews();
    CommandKey('v');
    ASSERT_EQ(Proto()->CountSubViews(), count + 1);
    Menu(cUndo);
    EXPECT_EQ(Proto()->CountSubViews(), count);
    // The first paste's copy lies over its original: a click there selects the copy.
    ClickView('abc0');
    CommandKey('c');
    EXPECT_EQ(Proto()->CountSubViews(), count);
    EXPECT_FALSE(fWorksheet->GetUndoHandler()->CanRedo());
}

TEST_F(WSPasteCmdTest, DuplicateCopiesIntoEachOriginalsSuperviewWithItsTitle) {
    Open();
    App().PerformAsEvent([&] {
        dynamic_cast<TCtlMgr*>(Find('butn'))->SetTitle(CStr255_AC("Push"), false);
        dynamic_cast<TStaticText*>(Find('stat'))->SetText(CStr255_AC("Hello"), false);
    });
    EXPECT_FALSE(Enabled(cDuplicate));
    SelectViews({'pict', 'butn', 'stat'});
    EXPECT_TRUE(Enabled(cDuplicate));
    CommandKey('d');
    TView* group = Find('grup');
    ASSERT_EQ(SubIDs(group), (std::vector<IdentifierType>{'butn', 'leaf', 'but0'}));
    EXPECT_EQ(dynamic_cast<TCtlMgr*>(group->GetSubView(2))->GetTitle().View(), "Push");
    EXPECT_EQ(group->GetSubView(2)->GetLocation(), CLongPoint_AC(20, 20));
    TView* text = Find('sta0');
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetSuperView(), Proto());
    EXPECT_EQ(dynamic_cast<TStaticText*>(text)->GetText().View(), "Hello");
    auto* picture = dynamic_cast<TPicture*>(Find('pic0'));
    ASSERT_NE(picture, nullptr);
    // A duplicate names the same picture.
    EXPECT_EQ(picture->GetRsrcID(), 300);
    EXPECT_EQ(fManager->CountSelectedViews(false), 3);
    Menu(cUndo);
    EXPECT_EQ(Find('but0'), nullptr);
    EXPECT_EQ(Find('pic0'), nullptr);
    EXPECT_TRUE(IsSelected('butn') && IsSelected('pict') && IsSelected('stat'));
}

// Two views, the second 10 down and right of the first: each copy lands on its original's frame
// and moves on while a view of the same frame is there, the copies placed before it among them.
TEST_F(WSPasteCmdTest, EachCopyStaggersPastTheCopiesPlacedBeforeIt) {
    struct Case {
        const char* name;
        std::function<void()> gesture;
    };
    const Case cases[] = {
        {"copy and paste",
         [this] {
             CommandKey('c');
             CommandKey('v');
         }},
        {"duplicate", [this] { CommandKey('d'); }},
    };
    std::unique_ptr<TWindow> window = PasteWindow();
    window->AddSubView(PlainAt('frst', 10, 200, 20, 12).release());
    window->AddSubView(PlainAt('scnd', 20, 210, 20, 12).release());
    std::vector<FileResource> resources = SourceResources();
    resources[0].bytes = ImageOf(*window);
    Open(resources);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An undo selects the originals again: another view first, so that the clicks select them.
        ClickView('abcd');
        SelectViews({'frst', 'scnd'});
        c.gesture();
        TView* first = Find('frs0');
        TView* second = Find('scn0');
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        // The first copy past the second original; the second past it.
        EXPECT_EQ(first->GetLocation(), CLongPoint_AC(30, 220));
        EXPECT_EQ(second->GetLocation(), CLongPoint_AC(40, 230));
        Menu(cUndo);
        EXPECT_EQ(Find('frs0'), nullptr);
    }
}

// A duplicated scroller takes a bar out with it on an undo; a bar that is a duplicate too must be
// let go of once when the undone command is forgotten.
TEST_F(WSPasteCmdTest, AnUndoneDuplicateOfAScrollerAndItsBarIsForgottenCleanly) {
    auto window = PasteWindow();
    // The bar first: its copy is let go of before the scroller's.
    window->AddSubView(PlacedView(std::make_unique<TScrollerScrollBar>(), 'scrv', 140, 150, 16, 60).release());
    auto scroller = std::make_unique<TScroller>();
    scroller->SetScrollBarIDs('scrv', kNoIdentifier);
    window->AddSubView(PlacedView(std::move(scroller), 'scrl', 60, 150, 80, 60).release());
    std::vector<FileResource> resources = SourceResources();
    resources[0].bytes = ImageOf(*window);
    Open(resources);
    const size_t before = SubIDs(Proto()).size();
    Menu(cSelectAll);
    CommandKey('d');
    ASSERT_GT(SubIDs(Proto()).size(), before);
    Menu(cUndo);
    EXPECT_EQ(SubIDs(Proto()).size(), before);
    // The next command forgets the undone one.
    Menu(cSelectAll);
    CommandKey('d');
    EXPECT_GT(SubIDs(Proto()).size(), before);
}

TEST_F(WSPasteCmdTest, TheProtoViewIsNeverDuplicated) {
    Open();
    App().PerformAsEvent([&] {
        fManager->AddViewToSelection(Proto());
        fManager->AddViewToSelection(Find('abcd'));
    });
    TWindow* window = fManager->GetProtoWindow();
    CommandKey('d');
    EXPECT_EQ(fManager->GetProtoWindow(), window);
    EXPECT_NE(Find('abc0'), nullptr);
    EXPECT_EQ(Find('abc0')->GetSuperView(), Proto());
}

TEST_F(WSPasteCmdTest, OptionDragMovesTheCopiesAndAnOptionClickLeavesNone) {
    Open();
    ClickView('abcd');
    const SInt32 count = Proto()->CountSubViews();
    // A click without a drag: no copy, nothing to undo.
    ClickView('abcd', kModifierOption);
    EXPECT_EQ(Proto()->CountSubViews(), count);
    EXPECT_EQ(Find('abc0'), nullptr);
    EXPECT_FALSE(fWorksheet->GetUndoHandler()->CanUndo());

    DragView('abcd', 30, 20, kModifierOption);
    TView* copy = Find('abc0');
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetLocation(), CLongPoint_AC(40, 170));
    EXPECT_EQ(Find('abcd')->GetLocation(), CLongPoint_AC(10, 150));
    EXPECT_TRUE(fManager->IsViewSelected(copy));
    EXPECT_FALSE(IsSelected('abcd'));
    ASSERT_NE(dynamic_cast<TDupDragger*>(LastCommand()), nullptr);
    Menu(cUndo);
    EXPECT_EQ(Find('abc0'), nullptr);
    Menu(cRedo);
    ASSERT_EQ(Find('abc0'), copy);
    EXPECT_EQ(copy->GetLocation(), CLongPoint_AC(40, 170));
    // Another command drops the dragger and its duplicate with it.
    ClickView('abcd');
    CommandKey('d');
    EXPECT_NE(Find('abc1'), nullptr);
}

TEST_F(WSPasteCmdTest, AWindowComesWithItsViewsAndUndoBringsTheFormerBack) {
    Open();
    TWindow* former = fManager->GetProtoWindow();
    ASSERT_NE(former, nullptr);
    // The sizer selects the proto view: the copy takes the window.
    const CLongPoint_AC size = former->GetSize();
    fDriver->Click(CTestDriver::GlobalPoint(Proto(), CLongPoint_AC(size.h + 1, size.v + 1)));
    ASSERT_TRUE(fManager->IsViewSelected(Proto()));
    CommandKey('c');
    ClickView('abcd');
    CommandKey('v');
    TWindow* pasted = fManager->GetProtoWindow();
    ASSERT_NE(pasted, nullptr);
    EXPECT_NE(pasted, former);
    Menu(cUndo);
    EXPECT_EQ(fManager->GetProtoWindow(), former);
    Menu(cRedo);
    EXPECT_EQ(fManager->GetProtoWindow(), pasted);
    Menu(cUndo);
    EXPECT_EQ(fManager->GetProtoWindow(), former);
    // Dropped undone, it frees the pasted window, never the former one.
    ClickView('abcd');
    CommandKey('d');
    EXPECT_EQ(fManager->GetProtoWindow(), former);
}

// A clipboard whose views are damaged, or that holds only text, gives no command and changes
// nothing; a damaged one says why.
TEST_F(WSPasteCmdTest, AHostileClipboardChangesNothing) {
    Open();
    const struct {
        const char* what;
        std::vector<UInt8> image;
        bool alert;
    } rows[] = {
        {"a one-byte image", {0x03}, true},
        {"a version word only", {0x03, 0x00}, true},
        {"a version word and garbage", {0x03, 0x00, 0xFF, 0xFF, 0xFF, 0x7F, 0x00, 0x01}, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        App().PerformAsEvent([&] {
            auto* clip = new TPasteVVV();
            Handle h = NewHandle(Size(row.image.size()));
            std::memcpy(*h, row.image.data(), row.image.size());
            clip->SetViewRsrcHdl(h);
            gClipboardMgr->ClaimClipboard(clip);
        });
        ClickView('leaf');
        fAlerts.clear();
        const SInt32 count = Proto()->CountSubViews();
        const SInt32 inGroup = Find('grup')->CountSubViews();
        CommandKey('v');
        EXPECT_EQ(Proto()->CountSubViews(), count);
        EXPECT_EQ(Find('grup')->CountSubViews(), inGroup);
        EXPECT_EQ(!fAlerts.empty(), row.alert);
        EXPECT_EQ(dynamic_cast<TWSPasteCmd*>(LastCommand()), nullptr);
        EXPECT_TRUE(IsSelected('leaf'));
    }
}

// The free-ID table: each row puts resources in the scratch file and the document's file and asks
// for an ID.
TEST_F(WSPasteCmdTest, IDsAreFreeInBothFilesOfTheDocument) {
    Open({{'View', 128, "Window", ImageOf(*PasteWindow())},
          {'PICT', 128, "In the file", {1}},
          {'cicn', 128, "Colour", {2}},
          {'MENU', 202, "Menu", {0, 202}},
          {'CMNU', 210, "Colour menu", {0, 210}}});
    TProtoDocument& document = *fManager->GetDocument();
    App().PerformAsEvent([&] {
        for (ResID id : {200, 201}) {
            OwnedHandle menu(NewHandle(2));
            document.AddHandleToScratchAsResource(menu.get(), 'MENU', id, CStr255_AC("Scratch"));
        }
    });
    EXPECT_EQ(UniqueIDForRefNum(kResFileNotOpened, 'PICT', 128), 128);
    EXPECT_EQ(UniqueIDForRefNum(document.GetDocumentRefNum(), 'PICT', 129), 129);
    for (int draw = 0; draw < 20; ++draw) {
        SCOPED_TRACE(draw);
        const ResID picture = UniqueIDForResType(document, 'PICT', 128);
        EXPECT_GE(picture, 128);
        EXPECT_NE(picture, 128);
        EXPECT_NE(picture, 200);
        EXPECT_NE(picture, 202);
        EXPECT_EQ(document.GetSDResource('PICT', picture), nullptr);
        EXPECT_NE(GetOtherUniqueID(document, 'ICON', 'cicn', 128), 128);
    }
    EXPECT_EQ(GetOtherUniqueID(document, 'ICON', 'cicn', 129), 129);
    EXPECT_EQ(UniqueIDForResType(document, '    ', 77), 77);
    EXPECT_EQ(GetMenuUniqueID(document, 200), 203);
    // A 'CMNU' keeps its ID from a pasted menu as a 'MENU' does.
    EXPECT_EQ(GetMenuUniqueID(document, 210), 211);
    EXPECT_EQ(GetMenuUniqueID(document, 220), 220);
}

// Two copied views that both bear the tree's identifier 'abcd': the first takes 'abc0', the second,
// finding 'abc0' on the clip, 'abcA'. A view whose identifier is blank keeps it.
TEST_F(WSPasteCmdTest, ViewsOfTheClipTakeIdentifiersFreeInTheTreeAndAmongThemselves) {
    auto window = PasteWindow();
    window->AddSubView(PlainAt('abcd', 100, 150, 40, 20).release());
    window->AddSubView(PlainAt('    ', 100, 190, 40, 20).release());
    Open({{'View', 128, "Window", ImageOf(*window)}});
    App().PerformAsEvent([&] {
        fManager->ClearSelections();
        for (SInt32 i = 0; i < Proto()->CountSubViews(); ++i) {
            TView* view = Proto()->GetSubView(i);
            if (view->GetIdentifier() == 'abcd' || view->GetIdentifier() == '    ') fManager->AddViewToSelection(view);
        }
    });
    ASSERT_EQ(fManager->CountSelectedViews(false), 3);
    CommandKey('c');
    const SInt32 count = Proto()->CountSubViews();
    ClickView('grup');
    CommandKey('v');
    ASSERT_EQ(Proto()->CountSubViews(), count + 3);
    std::vector<IdentifierType> pasted;
    for (SInt32 i = count; i < Proto()->CountSubViews(); ++i) pasted.push_back(Proto()->GetSubView(i)->GetIdentifier());
    EXPECT_EQ(pasted, (std::vector<IdentifierType>{'abc0', 'abcA', '    '}));
}

// A worksheet of 2,000 views whose identifiers all begin 'v0' or 'v1' and fill every form the
// tree's search tries before 'v200': each of 1,999 copies, pasted or duplicated, gets an
// identifier of its own, however far the seeds of the search run out.
TEST_F(WSPasteCmdTest, ManyCopiesOfAFullIdentifierSpaceEachGetAFreeIdentifier) {
    constexpr SInt32 kViews = 2000;
    static constexpr char kCharacters[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    auto identifier = [](SInt32 i) {
        const SInt32 n = i % 1000;
        return IdentifierType(('v' << 24) | ((i < 1000 ? '0' : '1') << 16) | (kCharacters[n / 62] << 8) |
                              kCharacters[n % 62]);
    };
    auto window = std::make_unique<TWindow>();
    window->Resize(CLongPoint_AC(1020, 600), false);
    window->SetViewVersion(0x0300);
    window->SetIdentifier('wind');
    for (SInt32 i = 0; i < kViews; ++i)
        window->AddSubView(PlainAt(identifier(i), 10 + (i % 50) * 20, 10 + (i / 50) * 14, 16, 12).release());
    struct Case {
        const char* what;
        std::function<void()> gesture;
    };
    const Case cases[] = {
        {"duplicated", [&] { CommandKey('d'); }},
        {"copied and pasted back",
         [&] {
             CommandKey('c');
             CommandKey('v');
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenWith({{'View', 128, "Many", ImageOf(*window)}}, std::string(c.what) + ".rsrc");
        ASSERT_NE(OpenWorksheetOfDocument(128), nullptr);
        Menu(cSelectAll);
        ClickView(identifier(0), kModifierShift);
        ASSERT_EQ(fManager->CountSelectedViews(false), kViews - 1);
        c.gesture();
        ASSERT_EQ(Proto()->CountSubViews(), 2 * kViews - 1);
        std::set<IdentifierType> seen;
        for (SInt32 i = 0; i < Proto()->CountSubViews(); ++i)
            EXPECT_TRUE(seen.insert(Proto()->GetSubView(i)->GetIdentifier()).second)
                << IdentifierText(Proto()->GetSubView(i)->GetIdentifier());
        // The first copy takes what the tree's search gives, the next the first seed after it.
        EXPECT_EQ(Proto()->GetSubView(kViews)->GetIdentifier(), IdentifierType('v200'));
        EXPECT_EQ(Proto()->GetSubView(kViews + 1)->GetIdentifier(), IdentifierType('v20A'));
        Menu(cUndo);
        EXPECT_EQ(Proto()->CountSubViews(), kViews);
    }
}

// Views copied on the worksheet, one of them titled a moment ago and never saved, pasted into
// the view list of a new document: the pasted resource shows the titles and texts as copied.
TEST_F(WSPasteCmdTest, ViewsCopiedOnTheWorksheetPasteIntoAViewListWithTheirTexts) {
    Open();
    App().PerformAsEvent([&] {
        dynamic_cast<TCtlMgr*>(Find('butn'))->SetTitle(CStr255_AC("Hello"), false);
        dynamic_cast<TStaticText*>(Find('stat'))->SetText(CStr255_AC("Some text"), false);
    });
    SelectViews({'grup', 'stat'});
    CommandKey('c');
    ASSERT_TRUE(fDriver->ChooseMenuCommand(cNew));
    fDriver->RunUntilIdle();
    TWindow* front = CWindowManager::Get()->FrontWindow();
    auto* target = dynamic_cast<TProtoDocument*>(front ? front->GetDocument() : nullptr);
    ASSERT_NE(target, nullptr);
    ASSERT_NE(target, fManager->GetDocument());
    CommandKey('v');
    ASSERT_EQ(target->GetViewRsrcList()->GetSize(), 1u);
    CVBCManager* pasted = target->VBCManagerAt(1);
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(pasted->GetRsrcTypeStr().ToString(), "3.0 View");
    TProtoView* tree = pasted->GetProtoView();
    // Read, it is the form it was.
    EXPECT_EQ(pasted->GetRsrcTypeStr().ToString(), "3.0 View");
    ASSERT_NE(tree, nullptr);
    auto* button = dynamic_cast<TCtlMgr*>(tree->SearchSubView('butn'));
    auto* text = dynamic_cast<TStaticText*>(tree->SearchSubView('stat'));
    ASSERT_NE(button, nullptr);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(button->GetTitle().View(), "Hello");
    EXPECT_EQ(text->GetText().View(), "Some text");
    // The resource's root holds its views in sight rather than clipping them away.
    for (IdentifierType id : {IdentifierType('grup'), IdentifierType('stat')}) {
        SCOPED_TRACE(IdentifierText(id));
        const TView* view = tree->SearchSubView(id);
        const CLongPoint_AC corner = view->GetLocation() + view->GetSize();
        const CLongPoint_AC room = view->GetSuperView()->GetSize();
        EXPECT_GE(room.h, corner.h);
        EXPECT_GE(room.v, corner.v);
    }
}

TEST_F(WSPasteCmdTest, SeedsSkipTheLettersThatLookLikeDigits) {
    const struct { char seed, next; } rows[] = {{'A', 'B'}, {'N', 'P'}, {'Z', 'a'}, {'k', 'm'}, {'z', 'A'}, {'y', 'z'}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.seed);
        EXPECT_EQ(TWSPasteCmd::SUCC_Seed(row.seed), row.next);
    }
}

// Copied in one document and pasted into another: the picture and the icon come along under IDs
// free there, the other document's own resources stay as they were.
TEST_F(WSPasteCmdTest, ResourcesTravelToAnotherDocumentUnderFreeIDs) {
    Open();
    // The document's own template of the icon's class travels with it.
    App().PerformAsEvent([&] {
        auto tmpl = std::make_unique<CLSSData>();
        tmpl->fName = CStr255_AC("TIcon");
        tmpl->fBaseClassName = CStr255_AC("TControl");
        tmpl->fRsrcID = 320;
        fManager->GetDocument()->GetTemplates()->AddCLSSTemplate(std::move(tmpl));
    });
    SelectViews({'pict', 'icon'});
    CommandKey('c');
    CVBCManager* source = fManager;
    // The other document has its own 'PICT' 300 and 'ICON' 400.
    TProtoDocument* other =
        OpenOther({{'PICT', 300, "Theirs", RunOfBytes(10, 99)}, {'ICON', 400, "Theirs", RunOfBytes(128, 50)}});
    ASSERT_NE(other, nullptr);
    ASSERT_NE(fManager, source);
    ClickView('butB');  // over butA, at the same place
    CommandKey('v');
    auto* picture = dynamic_cast<TPicture*>(Find('pict'));
    auto* icon = dynamic_cast<TIcon*>(Find('icon'));
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(icon, nullptr);
    EXPECT_NE(picture->GetRsrcID(), 300);
    EXPECT_NE(icon->GetIconRsrcID(), 400);
    EXPECT_EQ(HandleBytes(other->GetSDResource('PICT', picture->GetRsrcID())), RunOfBytes(40, 7));
    EXPECT_EQ(HandleBytes(other->GetSDResource('ICON', icon->GetIconRsrcID())), RunOfBytes(128, 1));
    EXPECT_EQ(HandleBytes(other->GetSDResource('cicn', icon->GetIconRsrcID())), RunOfBytes(90, 3));
    // The colour form came last: the icon shows it.
    EXPECT_TRUE(icon->GetPreferColor());
    EXPECT_NE(other->GetTemplates()->FindCLSSTemplate(CStr255_AC("TIcon")), 0);
    EXPECT_EQ(HandleBytes(other->GetSDResource('PICT', 300)), RunOfBytes(10, 99));
    EXPECT_EQ(HandleBytes(other->GetSDResource('ICON', 400)), RunOfBytes(128, 50));
}

// A compressed resource the program cannot expand still travels whole with a pasted view, its
// stream and attribute as its file stored them.
TEST_F(WSPasteCmdTest, ACompressedResourceThatCannotBeExpandedTravelsWhole) {
    std::vector<FileResource> resources = SourceResources();
    std::vector<UInt8> stream = compressed_test::Header(8, 40, 5);
    stream.insert(stream.end(), {0x12, 0x34});
    for (FileResource& r : resources)
        if (r.type == 'PICT') {
            r.bytes = stream;
            r.attributes = resCompressed;
        }
    Open(resources);
    SelectViews({'pict'});
    CommandKey('c');
    TProtoDocument* other = OpenOther({{'PICT', 300, "Theirs", RunOfBytes(10, 99)}});
    ASSERT_NE(other, nullptr);
    ClickView('butB');
    CommandKey('v');
    auto* picture = dynamic_cast<TPicture*>(Find('pict'));
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(picture->GetRsrcID(), 300);
    SetResLoad(false);
    Handle pasted = other->GetSDResource('PICT', picture->GetRsrcID());
    SetResLoad(true);
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(GetResAttrs(pasted) & ~resChanged, resCompressed);
    OwnedHandle stored(CopyResourceAsStored(pasted));
    EXPECT_EQ(HandleBytes(stored.get()), stream);
}

// A resource that travels with a pasted view holds the bytes its file stored: a compressed one
// stays marked compressed under its new ID, its stream as it was, where default attributes would
// call its stream plain; a plain one gets the defaults.
TEST_F(WSPasteCmdTest, ACompressedResourceTravelsMarkedCompressed) {
    std::vector<FileResource> resources = SourceResources();
    const std::vector<UInt8> stream = compressed_test::CompressDcmp0(RunOfBytes(40, 7));
    for (FileResource& r : resources)
        if (r.type == 'PICT') {
            r.bytes = stream;
            r.attributes = SInt16(resPurgeable | resCompressed);
        }
    Open(resources);
    SelectViews({'pict', 'icon'});
    CommandKey('c');
    TProtoDocument* other =
        OpenOther({{'PICT', 300, "Theirs", RunOfBytes(10, 99)}, {'ICON', 400, "Theirs", RunOfBytes(128, 50)}});
    ASSERT_NE(other, nullptr);
    ClickView('butB');
    CommandKey('v');
    auto* picture = dynamic_cast<TPicture*>(Find('pict'));
    auto* icon = dynamic_cast<TIcon*>(Find('icon'));
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(picture->GetRsrcID(), 300);
    Handle pasted = other->GetSDResource('PICT', picture->GetRsrcID());
    EXPECT_EQ(HandleBytes(pasted), RunOfBytes(40, 7));  // loaded for use: expanded
    EXPECT_EQ(GetResAttrs(pasted) & ~resChanged, resCompressed);
    OwnedHandle stored(CopyResourceAsStored(pasted));
    EXPECT_EQ(HandleBytes(stored.get()), stream);
    EXPECT_EQ(GetResAttrs(other->GetSDResource('ICON', icon->GetIconRsrcID())) & ~resChanged, 0);
}

// Another program's picture on the clipboard, a picture view alone selected: the view takes it
// under an ID free in the document; undo and redo swap picture and ID; dropped undone it leaves
// nothing behind.
TEST_F(WSPasteCmdTest, APicturePasteSwapsPictureAndIDOnUndoAndRedo) {
    Open();
    TProtoDocument& document = *fManager->GetDocument();
    auto offerPicture = [&](const std::vector<UInt8>& bytes) {
        App().PerformAsEvent([&] {
            gClipboardMgr->ClaimClipboard(new TDeskScrapView());
            CScrap& scrap = gClipboardMgr->GetScrap();
            scrap.Zero();
            scrap.Put('PICT', bytes.data(), Size(bytes.size()));
        });
    };
    offerPicture(RunOfBytes(30, 40));
    ClickView('abcd');
    EXPECT_FALSE(Enabled(cPaste));
    ClickView('pict');
    ASSERT_TRUE(Enabled(cPaste));
    CommandKey('v');
    auto* picture = dynamic_cast<TPicture*>(Find('pict'));
    ASSERT_NE(picture, nullptr);
    const ResID pasted = picture->GetRsrcID();
    EXPECT_GE(pasted, 128);
    EXPECT_NE(pasted, 300);
    EXPECT_NE(pasted, 200);
    EXPECT_NE(pasted, 202);
    EXPECT_EQ(HandleBytes(document.GetSDResource('PICT', pasted)), RunOfBytes(30, 40));
    EXPECT_EQ(HandleBytes(document.GetSDResource('PICT', 300)), RunOfBytes(40, 7));
    Menu(cUndo);
    EXPECT_EQ(picture->GetRsrcID(), 300);
    EXPECT_EQ(document.GetSDResource('PICT', pasted), nullptr);
    Menu(cRedo);
    EXPECT_EQ(picture->GetRsrcID(), pasted);
    EXPECT_EQ(HandleBytes(document.GetSDResource('PICT', pasted)), RunOfBytes(30, 40));
    // Undone and dropped by the next command: the old picture stays, nothing is written.
    Menu(cUndo);
    ClickView('abcd');
    CommandKey('d');
    EXPECT_EQ(picture->GetRsrcID(), 300);
    EXPECT_EQ(document.GetSDResource('PICT', pasted), nullptr);

    // An empty picture: warning 7.
    offerPicture({});
    ClickView('pict');
    fAlerts.clear();
    CommandKey('v');
    EXPECT_FALSE(fAlerts.empty());
}

// A button styled with a style of its document's own 'TxSt', copied into another document: the copy
// names a 'TxSt' of that document with the same style; a button in the system style keeps its ID.
TEST_F(WSPasteCmdTest, APastedControlTakesATextStyleIDOfTheTargetDocument) {
    Open();
    const CTextStyle_AC bold14(4, 1, 14, {0, 0, 65535});
    App().PerformAsEvent([&] {
        CTextStyle_AC style = bold14;
        const SInt16 id = fManager->GetDocument()->GetPrefs()->GetOrMakeStyleID(style, fManager->GetDocument());
        auto* button = dynamic_cast<TControl*>(Find('butn'));
        button->InstallTextStyle(bold14, false);
        button->SetTextStyleID(id);
    });
    SelectViews({'butn', 'stat'});
    CommandKey('c');
    TProtoDocument* other = OpenOther({});
    ASSERT_NE(other, nullptr);
    ClickView('butB');  // over butA, at the same place
    CommandKey('v');
    auto* button = dynamic_cast<TControl*>(Find('butn'));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetTextStyle(), bold14);
    const SInt16 id = button->GetTextStyleID();
    EXPECT_GE(id, 131);
    CSaveResFile_AC scratch(other->GetScratchRefNum());
    EXPECT_EQ(MAGetTextStyle(id), bold14);
}

// The 'TxSt' resources of one open file, by ID.
std::map<ResID, std::vector<UInt8>> TextStylesIn(SInt16 refNum) {
    std::map<ResID, std::vector<UInt8>> styles;
    CSaveResFile_AC saved(refNum);
    for (SInt16 i = 1; i <= Count1Resources('TxSt'); ++i) {
        Handle h = Get1IndResource('TxSt', i);
        ResID id = 0;
        ResType type = 0;
        GetResInfo(h, &id, &type, nullptr);
        styles[id] = HandleBytes(h);
    }
    return styles;
}

// Styles the pasted views bring that the target document already has in its own file, under an ID
// the source document gives another style, are found there and their IDs taken: no 'TxSt' is made
// for them, however many views bring them. A style the target lacks gets a new 'TxSt', once.
TEST_F(WSPasteCmdTest, APastedStyleTheTargetAlreadyHasTakesItsIDAndMakesNoNewOne) {
    const CTextStyle_AC bold14(4, 1, 14, {0, 0, 65535});    // in both documents
    const CTextStyle_AC italic12(4, 2, 12, {65535, 0, 0});  // in the source only
    const CTextStyle_AC other(0, 0, 9, {0, 65535, 0});      // the source's style under the target's ID
    std::vector<FileResource> source = SourceResources();
    source.push_back({'TxSt', 5000, "Other", EncodeTextStyleResource(other, "")});
    Open(source);
    App().PerformAsEvent([&] {
        TProtoDocument* document = fManager->GetDocument();
        CPrefs* prefs = document->GetPrefs();
        auto* button = new TButton;
        button->SetIdentifier('ital');
        button->Resize(CLongPoint_AC(60, 20), false);
        button->Locate(CLongPoint_AC(80, 10), false);
        Find('grup')->AddSubView(button);
        AddResponder(button, fManager, true);
        // The group's buttons in one style, the text in another.
        for (const auto& [id, style] : {std::pair{'butn', bold14}, {'ital', bold14}, {'stat', italic12}}) {
            CTextStyle_AC wanted = style;
            const SInt16 styleID = prefs->GetOrMakeStyleID(wanted, document);
            auto* control = dynamic_cast<TControl*>(Find(id));
            control->InstallTextStyle(style, false);
            control->SetTextStyleID(styleID);
        }
    });
    SelectViews({'butn', 'ital', 'stat'});
    CommandKey('c');
    // Written as the editor writes them: the font by its name.
    TProtoDocument* target =
        OpenOther({{'TxSt', 5000, "Bold 14", EncodeTextStyleResource(bold14, GetFontNameString(bold14.fTextFont))},
                   {'TxSt', 5001, "Other", EncodeTextStyleResource(other, "")}});
    ASSERT_NE(target, nullptr);
    const auto fileStyles = TextStylesIn(target->GetDocumentRefNum());
    ClickView('butB');  // over butA, at the same place
    CommandKey('v');
    std::vector<TControl*> pasted;
    for (IdentifierType id : {'butn', 'ital', 'stat'}) {
        auto* control = dynamic_cast<TControl*>(Find(id));
        ASSERT_NE(control, nullptr) << FourCCBytes(id);
        pasted.push_back(control);
    }
    EXPECT_EQ(pasted[0]->GetTextStyleID(), 5000);
    EXPECT_EQ(pasted[1]->GetTextStyleID(), 5000);
    const SInt16 made = pasted[2]->GetTextStyleID();
    EXPECT_GE(made, 131);
    EXPECT_NE(made, 5000);
    EXPECT_NE(made, 5001);
    // The document's own file is as it was; its scratch file holds the one new style alone.
    EXPECT_EQ(TextStylesIn(target->GetDocumentRefNum()), fileStyles);
    const auto scratchStyles = TextStylesIn(target->GetScratchRefNum());
    ASSERT_EQ(scratchStyles.size(), 1u);
    EXPECT_EQ(scratchStyles.begin()->first, made);
    // The menu of styles, built once at the end of the paste, lists the style made.
    const ::Menu* styles = GetPrefsMenu(kTextStylesMenuID);
    ASSERT_NE(styles, nullptr);
    EXPECT_TRUE(std::any_of(styles->items.begin(), styles->items.end(), [&](const MenuItem& item) {
        CStr255_AC text = item.text;
        return MenuItemToRsrcID(text) == made;
    }));
    CSaveResFile_AC scratch(target->GetScratchRefNum());
    EXPECT_EQ(MAGetTextStyle(made), italic12);
}

// Pasted views that name a style ID which gives their style in the target document too keep that
// ID, though an equal style stands first there; one whose ID is another style in the target takes
// the first equal style. Each row is one view of the copy.
struct NamedStyleCase {
    IdentifierType id;
    SInt16 named;     // in the source document, where it is the view's style
    SInt16 expected;  // after the paste into the target
};
const NamedStyleCase kNamedStyleCases[] = {
    {'butn', 5001, 5001},  // a control
    {'tedt', 5001, 5001},  // a text view
    {'tgrd', 5001, 5001},  // a text grid
    {'stat', 5002, 5000},  // a control whose ID is another style in the target
};

TEST_F(WSPasteCmdTest, APastedViewKeepsTheStyleIDItNamesWhereItGivesItsStyle) {
    const CTextStyle_AC bold14(4, 1, 14, {0, 0, 65535});
    const CTextStyle_AC other(0, 0, 9, {0, 65535, 0});
    const std::vector<UInt8> bold14Bytes = EncodeTextStyleResource(bold14, GetFontNameString(bold14.fTextFont));
    std::vector<FileResource> source = SourceResources();
    source.push_back({'TxSt', 5001, "Bold 14", bold14Bytes});
    source.push_back({'TxSt', 5002, "Bold 14 again", bold14Bytes});
    Open(source);
    App().PerformAsEvent([&] {
        auto* text = new TTEView;
        auto* grid = new TTextGridView;
        Proto()->AddSubView(PlacedView(std::unique_ptr<TView>(text), 'tedt', 100, 150, 60, 30).release());
        Proto()->AddSubView(PlacedView(std::unique_ptr<TView>(grid), 'tgrd', 100, 190, 60, 30).release());
        for (TView* view : {static_cast<TView*>(text), static_cast<TView*>(grid)}) AddResponder(view, fManager, true);
        for (const NamedStyleCase& c : kNamedStyleCases) {
            TView* view = Find(c.id);
            if (auto* control = dynamic_cast<TControl*>(view)) {
                control->InstallTextStyle(bold14, false);
                control->SetTextStyleID(c.named);
            } else if (auto* te = dynamic_cast<TTEView*>(view)) {
                te->SetTextStyle(c.named, bold14);
            } else if (auto* textGrid = dynamic_cast<TTextGridView*>(view)) {
                textGrid->SetTextStyle(c.named, bold14);
            }
        }
    });
    SelectViews({'butn', 'tedt', 'tgrd', 'stat'});
    CommandKey('c');
    TProtoDocument* target = OpenOther({{'TxSt', 5000, "Bold 14", bold14Bytes},
                                        {'TxSt', 5001, "Bold 14 too", bold14Bytes},
                                        {'TxSt', 5002, "Other", EncodeTextStyleResource(other, "")}});
    ASSERT_NE(target, nullptr);
    const auto fileStyles = TextStylesIn(target->GetDocumentRefNum());
    ClickView('butB');
    CommandKey('v');
    for (const NamedStyleCase& c : kNamedStyleCases) {
        SCOPED_TRACE(FourCCBytes(c.id));
        TView* view = Find(c.id);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(TextStyleIDOfView(view), c.expected);
        ASSERT_NE(TextStyleOfView(view), nullptr);
        EXPECT_EQ(*TextStyleOfView(view), bold14);
    }
    EXPECT_EQ(TextStylesIn(target->GetDocumentRefNum()), fileStyles);
    EXPECT_TRUE(TextStylesIn(target->GetScratchRefNum()).empty());
}

// While a title is edited in place, command-V belongs to the text: no views are pasted. Nor are they
// in run mode, where the tree is live.
TEST_F(WSPasteCmdTest, NoViewsArePastedWhileATitleIsEditedInPlaceNorInRunMode) {
    Open();
    ClickView('abcd');
    CommandKey('c');
    ClickView('butn');
    EXPECT_TRUE(Enabled(cPaste));
    fDriver->PressKey(kCharReturn, kKeyReturn);
    ASSERT_NE(gCurrentDET, nullptr);
    const SInt32 count = Proto()->CountSubViews();
    CommandKey('v');
    EXPECT_EQ(Proto()->CountSubViews(), count);
    EXPECT_EQ(Find('abc0'), nullptr);
    App().PerformAsEvent([&] { CleanUpDET(); });
    fDriver->RunUntilIdle();
    gEditMode = false;
    EXPECT_FALSE(Enabled(cPaste));
    EXPECT_FALSE(Enabled(cDuplicate));
    gEditMode = true;
}

// Text alone on the clipboard with a button special: nothing to paste, no command, no change.
TEST_F(WSPasteCmdTest, TextAloneOnTheClipboardPastesNothing) {
    Open();
    App().PerformAsEvent([&] {
        gClipboardMgr->ClaimClipboard(new TDeskScrapView());
        CScrap& scrap = gClipboardMgr->GetScrap();
        scrap.Zero();
        scrap.Put('TEXT', "words", 5);
    });
    ClickView('butn');
    EXPECT_FALSE(Enabled(cPaste));
    TCommand* before = LastCommand();
    const SInt32 count = Find('grup')->CountSubViews();
    fDriver->ChooseMenuCommand(cPaste);
    CommandKey('v');
    EXPECT_EQ(LastCommand(), before);
    EXPECT_EQ(Find('grup')->CountSubViews(), count);
    // Made all the same (a menu that was enabled a moment before), the command refuses.
    App().PerformAsEvent([&] {
        try {
            TWSPasteCmd paste(cPaste, false, fManager, true);
            ADD_FAILURE() << "a paste was made";
        } catch (const CException_AC& e) { EXPECT_EQ(e.GetError(), kNothingToPasteErr); }
    });
}

// ---- Resources brought in under IDs the application's file holds ----------------------------

// One kind of resource a view names, under an ID the application's own file holds as well.
struct HeldKindCase {
    const char* what;
    std::vector<ResType> types;  // all the types of the kind, the one the document holds first
    ResID appID;                 // held by the application's file too
    std::function<TView*()> make;
    std::function<ResID(TView*)> named;
    std::vector<UInt8> mine;
};

std::vector<UInt8> TextStyleBytes(UInt8 face, SInt16 size, UInt16 red, const std::string& font) {
    std::vector<UInt8> bytes{face, 0, UInt8(UInt16(size) >> 8), UInt8(size), UInt8(red >> 8), UInt8(red), 0, 0,
                             0,    0, UInt8(font.size())};
    bytes.insert(bytes.end(), font.begin(), font.end());
    return bytes;
}

// A 'MENU' of the ID with one item.
std::vector<UInt8> MenuBytes(ResID id) {
    return {UInt8(UInt16(id) >> 8),
            UInt8(id),
            0,
            0,
            0,
            0,
            0,
            0,
            0,
            0,
            0xFF,
            0xFF,
            0xFF,
            0xFF,
            1,
            'M',
            3,
            'O',
            'n',
            'e',
            0,
            0,
            0,
            0,
            0};
}

template <class View>
std::function<ResID(TView*)> NamedBy(SInt16 (View::*get)() const) {
    return [get](TView* v) {
        auto* view = dynamic_cast<View*>(v);
        return view ? ResID((view->*get)()) : ResID(-1);
    };
}

std::vector<HeldKindCase> HeldKinds() {
    return {
        {"a picture",
         {'PICT'},
         1002,
         [] {
             auto* view = new TPicture;
             view->SetPictureRsrcID(1002, false);
             return view;
         },
         NamedBy<TPicture>(&TPicture::GetRsrcID),
         RunOfBytes(40, 7)},
        {"an icon",
         {'ICON', 'cicn'},
         128,
         [] {
             auto* view = new TIcon;
             view->SetIconRsrcID(128, false);
             return view;
         },
         NamedBy<TIcon>(&TIcon::GetIconRsrcID),
         RunOfBytes(128, 1)},
        {"a pattern",
         {'PAT ', 'ppat'},
         1000,
         [] {
             auto* view = new TPattern;
             view->SetPatternRsrcID(1000, false);
             return view;
         },
         NamedBy<TPattern>(&TPattern::GetPatternRsrcID),
         RunOfBytes(8, 0x55)},
        {"a popup's menu",
         {'MENU', 'CMNU'},
         243,
         [] {
             auto* view = new TPopup;
             view->SetMenuID(243);
             return view;
         },
         NamedBy<TPopup>(&TPopup::GetMenuID),
         MenuBytes(243)},
        {"a text style",
         {'TxSt'},
         131,
         [] {
             auto* view = new TStaticText;
             view->SetText(CStr255_AC("Styled"), false);
             view->SetTextStyleID(131);
             return view;
         },
         NamedBy<TControl>(&TControl::GetTextStyleID),
         TextStyleBytes(kItalicFace, 14, 0xFFFF, "Times")},
    };
}

// How the view and what it names come into the other document: its whole view resource copied
// and pasted in the view lists, or the view copied and pasted on the worksheets.
enum class EPastePath { kViewList, kWorksheet };

// A view naming a resource of its document under an ID the application's file holds too, brought
// into another document that lacks that ID, for each kind of resource a view names and each way
// of pasting it: the resource goes in under a new ID that no file the document finds resources
// in holds, the application's included, and the view names that ID, so that the application's
// resource is still the one every other view of that ID finds.
TEST_F(WSPasteCmdTest, AResourceBroughtInNeverTakesAnIDTheApplicationHolds) {
    int n = 0;
    for (const HeldKindCase& kind : HeldKinds())
        for (EPastePath path : {EPastePath::kViewList, EPastePath::kWorksheet}) {
            const std::string what = std::string(kind.what) +
                                     (path == EPastePath::kViewList ? ", in the view lists" : ", on the worksheets");
            SCOPED_TRACE(what);
            ++n;
            ASSERT_TRUE(ApplicationHolds(kind.types.front(), kind.appID));
            auto window = std::make_unique<TWindow>();
            window->Resize(CLongPoint_AC(300, 180), false);
            window->SetViewVersion(0x0300);
            window->SetIdentifier('wind');
            TView* subject = kind.make();
            subject->SetIdentifier('subj');
            subject->Locate(CLongPoint_AC(20, 20), false);
            subject->Resize(CLongPoint_AC(60, 32), false);
            window->AddSubView(subject);
            TProtoDocument* source = DocumentFixture::Open(MakeFile(
                "Source" + std::to_string(n) + ".rsrc",
                {{'View', 300, "Naming", ImageOf(*window)}, {kind.types.front(), kind.appID, "Mine", kind.mine}}));
            ASSERT_NE(source, nullptr);
            TProtoDocument* target = DocumentFixture::Open(
                MakeFile("Target" + std::to_string(n) + ".rsrc", {{'View', 128, "Other", ImageOf(*WindowTree())}}));
            ASSERT_NE(target, nullptr);
            TView* pasted = nullptr;
            if (path == EPastePath::kViewList) {
                for (TProtoDocument* document : {source, target}) {
                    TViewWindow* list = document->GetViewWindow();
                    ASSERT_NE(list, nullptr);
                    App().PerformAsEvent([&] { list->Select(); });
                    if (document == source) list->GetListView()->SelectCell(CLongPoint_AC(1, 1), false, true, true);
                    EXPECT_TRUE(fDriver->ChooseMenuCommand(document == source ? cCopy : cPaste));
                    fDriver->RunUntilIdle();
                }
                CVBCManager* manager = Manager(*target, 'View', 300);
                ASSERT_NE(manager, nullptr);
                manager->UpdateProtoView();
                pasted = manager->GetProtoView()->SearchSubView('subj');
            } else {
                fDocument = source;
                ASSERT_NE(OpenWorksheetOfDocument(300), nullptr);
                ClickView('subj');
                CommandKey('c');
                fDocument = target;
                ASSERT_NE(OpenWorksheetOfDocument(128), nullptr);
                DragWorksheetTo(240, 80);
                ClickView('butB');  // over butA, at the same place
                CommandKey('v');
                pasted = Find('subj');
            }
            ASSERT_NE(pasted, nullptr);
            const ResID named = kind.named(pasted);
            for (ResType type : kind.types) {
                EXPECT_FALSE(ApplicationHolds(type, named)) << named;
                EXPECT_TRUE(IsFreeToGive(type, named)) << named;
            }
            CTextStyle_AC wanted, held;
            const std::vector<UInt8> bytes = HandleBytes(target->GetSDResource(kind.types.front(), named));
            if (kind.types.front() == 'TxSt') {
                // A new style is written as the style dialogs write it: the same style, maybe not
                // the same bytes.
                ASSERT_TRUE(DecodeTextStyleResource(kind.mine.data(), Size(kind.mine.size()), &wanted));
                ASSERT_TRUE(DecodeTextStyleResource(bytes.data(), Size(bytes.size()), &held)) << named;
                EXPECT_TRUE(held == wanted);
            } else if (kind.types.front() == 'MENU') {
                ASSERT_GE(bytes.size(), 2u);
                EXPECT_EQ(std::vector<UInt8>(bytes.begin() + 2, bytes.end()),
                          std::vector<UInt8>(kind.mine.begin() + 2, kind.mine.end()));
            } else {
                EXPECT_EQ(bytes, kind.mine);
            }
            EXPECT_EQ(target->GetSDResource(kind.types.front(), kind.appID), nullptr);
            for (TProtoDocument* document : {target, source}) App().PerformAsEvent([&] { document->Close(); });
            fDriver->RunUntilIdle();
            fManager = nullptr;
            fWorksheet = nullptr;
            fDocument = nullptr;
        }
}

// The IDs the worksheet's paste and the panels' resource picker give: never one the application's
// file holds for the type or its pair, however free the document's own files leave it.
TEST_F(WSPasteCmdTest, IDsFreeInTheDocumentAreRefusedWhereTheApplicationHoldsThem) {
    Open();
    TProtoDocument& document = *fManager->GetDocument();
    for (const HeldKindCase& kind : HeldKinds()) {
        SCOPED_TRACE(kind.what);
        ASSERT_TRUE(ApplicationHolds(kind.types.front(), kind.appID));
        ASSERT_EQ(document.GetSDResource(kind.types.front(), kind.appID), nullptr);
        const ResType second = kind.types.size() > 1 ? kind.types[1] : ResType('    ');
        for (int draw = 0; draw < 10; ++draw) {
            const ResID id = kind.types.front() == 'MENU' ? GetMenuUniqueID(document, kind.appID)
                             : second == '    '           ? UniqueIDForResType(document, kind.types.front(), kind.appID)
                                                : GetOtherUniqueID(document, kind.types.front(), second, kind.appID);
            for (ResType type : kind.types) {
                EXPECT_FALSE(ApplicationHolds(type, id)) << id;
                EXPECT_TRUE(IsFreeToGive(type, id)) << id;
            }
        }
    }
}

}  // namespace paste_test
