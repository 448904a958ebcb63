// Edit and run mode: which windows a switch closes and opens again and where, the commands run
// mode refuses, quitting and the close request in run mode, the menus of the mode, the end of run
// mode with the last document, revert opening the windows again, and the clipboard views read
// from 'View' data.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/util/EditorGlobals.h"
#include "app/viewlist/PasteVVV.h"
#include "app/prefs/Prefs.h"
#include "app/manager/ProtoView.h"
#include "app/documents/SavedState.h"
#include "app/manager/VBCManager.h"
#include "app/viewlist/ViewWindow.h"
#include "editor/DisplayWindow.h"
#include "editor/MeasureWindow.h"
#include "editor/ToolPalette.h"
#include "framework/clipboard/ClipboardMgr.h"
#include "framework/clipboard/Scrap.h"
#include "framework/dialogs/Alerts.h"
#include "framework/menus/CommandStates.h"
#include "framework/toolbox/Resources.h"
#include "framework/toolbox/SysBeep.h"
#include "framework/views/DeskScrapView.h"
#include "framework/windows/Window.h"
#include "framework/windows/WindowManager.h"
#include "streams/EditorSettings.h"
#include "tests/app/DocumentTestSupport.h"
#include "viewclasses/IncludeView_VX.h"

namespace {

using namespace app_test;

// A window as resources mostly keep them: hidden until the program shows it.
std::unique_ptr<TWindow> HiddenWindowTree() { return WindowTree(0x0300, false); }

class ModesTest : public ViewDocumentFixture {
protected:
    // A window resource 128 and a plain one 129.
    TProtoDocument& OpenTwoViews() {
        return OpenWith(
            {{'View', 128, "Window", ImageOf(*HiddenWindowTree())}, {'View', 129, "Plain", ImageOf(*PlainTree())}});
    }
    // A menu command as the user gives it, played as one event.
    bool Menu(CommandNumber command) { return fDriver->ChooseMenuCommand(command); }
    // The open windows of the application that belong to no document and are no tool window.
    std::vector<TWindow*> RunWindows() {
        std::vector<TWindow*> windows;
        for (TWindow* w : App().GetWindows())
            if (w->IsOpen() && w != gStandardPalette && w != gMeasureWindow) windows.push_back(w);
        return windows;
    }
};

// The windows of a resource through a round trip: only the worksheet lives in run mode (as the
// resource's own window when its root is a window), and the hierarchy and Rez windows come back
// with it where they were; a class-template data window does not.
TEST_F(ModesTest, RunModeKeepsTheWorksheetsAndEditModeBringsTheOthersBackInPlace) {
    OpenTwoViews();
    CVBCManager& window = Manager(128);
    CVBCManager& plain = Manager(129);
    const struct {
        CVBCManager* manager;
        SInt32 kind;
        CLongPoint_AC location;  // (0, 0): left where it opened
    } kOpened[] = {
        {&window, kWorksheetWindowKind, CLongPoint_AC(300, 90)},
        {&window, kHierarchyWindowKind, CLongPoint_AC()},
        {&window, kRezWindowKind, CLongPoint_AC(140, 100)},
        {&window, kTemplateDataWindowKind, CLongPoint_AC(40, 400)},
        {&plain, kWorksheetWindowKind, CLongPoint_AC(90, 200)},
    };
    std::vector<CLongPoint_AC> where;
    for (const auto& w : kOpened) {
        App().PerformAsEvent([&] { OpenWindowOfKind(*w.manager, w.kind); });
        TManagedWindow* opened = w.manager->GetWindowOfKind(w.kind);
        ASSERT_NE(opened, nullptr) << w.kind;
        if (w.location != CLongPoint_AC()) opened->Locate(w.location, true);
        where.push_back(opened->GetLocation());
    }
    fDriver->RunUntilIdle();
    // The window resource's editor windows front to back, by kind.
    auto stacking = [&] {
        std::vector<SInt32> kinds;
        for (TWindow* w : CWindowManager::Get()->GetWindows())
            if (auto* display = dynamic_cast<TDisplayWindow*>(w); display && display->GetManager() == &window)
                kinds.push_back(display->GetKind());
        return kinds;
    };
    std::vector<SInt32> stacked = stacking();
    std::erase(stacked, kTemplateDataWindowKind);

    ASSERT_TRUE(Menu(cSwitchMode));
    EXPECT_FALSE(gEditMode);
    ASSERT_NE(App().GetSavedState(), nullptr);
    for (SInt32 kind : {kHierarchyWindowKind, kRezWindowKind, kTemplateDataWindowKind, kWorksheetWindowKind}) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(window.GetWindowOfKind(kind), nullptr);
    }
    // The window resource runs as its own window, shown; the plain one in the run-mode worksheet.
    const std::vector<TWindow*> live = RunWindows();
    ASSERT_EQ(live.size(), 1u);
    EXPECT_EQ(live.front()->CountSubViews(), 1);
    EXPECT_TRUE(live.front()->IsShown());
    TManagedWindow* runWorksheet = plain.GetWindowOfKind(kWorksheetWindowKind);
    ASSERT_NE(runWorksheet, nullptr);
    EXPECT_NE(runWorksheet->GetTitle().ToString().find("Run Mode"), std::string::npos);
    // The view list stays, but cannot be closed while run mode lasts.
    TViewWindow* list = fDocument->GetViewWindow();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->IsOpen());
    EXPECT_FALSE(list->HasCloseBox());

    ASSERT_TRUE(Menu(cSwitchMode));
    EXPECT_TRUE(gEditMode);
    EXPECT_EQ(App().GetSavedState(), nullptr);
    EXPECT_TRUE(RunWindows().empty());
    EXPECT_TRUE(list->HasCloseBox());
    for (size_t i = 0; i < std::size(kOpened); ++i) {
        const auto& w = kOpened[i];
        SCOPED_TRACE(w.kind);
        TManagedWindow* again = w.manager->GetWindowOfKind(w.kind);
        if (w.kind == kTemplateDataWindowKind) {
            EXPECT_EQ(again, nullptr);
            continue;
        }
        ASSERT_NE(again, nullptr);
        EXPECT_TRUE(again->IsOpen());
        EXPECT_EQ(again->GetLocation(), where[i]);
    }
    EXPECT_EQ(stacking(), stacked);
    // The edited tree is there again, with its window.
    ASSERT_NE(window.GetProtoViewIfRead(), nullptr);
    EXPECT_NE(window.GetProtoWindow(), nullptr);
}

struct RefusedCase {
    const char* what;
    CommandNumber command;
    bool toDocument;  // given to the document rather than the application
};
const RefusedCase kRefused[] = {
    {"about", cAboutApp, false},
    {"new", cNew, false},
    {"open", cOpen, false},
    {"last of the open range", 29, false},
    {"new from stationery", cNewFromStationery, false},
    {"save", cSave, true},
    {"save as", cSaveAs, true},
    {"save a copy", cSaveCopy, true},
    {"revert", cRevert, true},
};

// In run mode the file commands only beep: no document, no dialog, no save.
TEST_F(ModesTest, RunModeRefusesTheFileCommandsWithABeep) {
    OpenTwoViews();
    ASSERT_TRUE(Menu(cSwitchMode));
    const std::string path = fDocument->GetFile().Path();
    for (const RefusedCase& c : kRefused) {
        SCOPED_TRACE(c.what);
        const UInt32 beeps = GetSysBeepCount();
        const size_t documents = App().GetDocuments().size();
        TEventHandler* handler = c.toDocument ? static_cast<TEventHandler*>(fDocument) : &App();
        App().PerformAsEvent([&] { handler->HandleMenuCommand(c.command); });
        EXPECT_EQ(GetSysBeepCount(), beeps + 1);
        EXPECT_EQ(App().GetDocuments().size(), documents);
        EXPECT_FALSE(gEditMode);
        EXPECT_TRUE(fAlerts.empty());
    }
    // Edit mode takes them again: New makes a document.
    ASSERT_TRUE(Menu(cSwitchMode));
    const size_t documents = App().GetDocuments().size();
    App().PerformAsEvent([&] { App().HandleMenuCommand(cNew); });
    EXPECT_EQ(App().GetDocuments().size(), documents + 1);
}

// Quitting or the window system's close request in run mode returns to edit mode and closes no
// document; a second quit quits.
TEST_F(ModesTest, QuitAndTheCloseRequestEndRunModeOnly) {
    OpenTwoViews();
    const struct {
        const char* what;
        std::function<void()> request;
    } kEnds[] = {
        {"quit", [&] { Menu(cQuit); }},
        {"close request", [&] { App().PerformAsEvent([&] { App().DoAEClose(); }); }},
    };
    for (const auto& end : kEnds) {
        SCOPED_TRACE(end.what);
        App().PerformAsEvent([&] { Manager(128).OpenWorksheetWindow(); });
        ASSERT_TRUE(Menu(cSwitchMode));
        ASSERT_EQ(RunWindows().size(), 1u);
        end.request();
        EXPECT_TRUE(gEditMode);
        EXPECT_FALSE(App().IsQuitting());
        EXPECT_TRUE(RunWindows().empty());
        EXPECT_EQ(App().GetDocuments().size(), 1u);
        EXPECT_NE(Manager(128).GetWindowOfKind(kWorksheetWindowKind), nullptr);
    }
    Menu(cQuit);
    EXPECT_TRUE(App().IsQuitting());
}

// The mode item's text and state, and the preference items, in each situation.
TEST_F(ModesTest, TheMenusFollowTheModeAndTheDocuments) {
    OpenTwoViews();
    App().SetupTheMenus();
    const CCommandStates& states = GetCommandStates();
    auto name = [&] { return states.Find(cSwitchMode)->name.ToString(); };
    EXPECT_TRUE(states.IsEnabled(cSwitchMode));
    EXPECT_EQ(name(), "Goto Run Mode");
    EXPECT_TRUE(states.IsEnabled(cAboutApp));
    EXPECT_TRUE(states.IsEnabled(cGeneralPrefs));
    EXPECT_TRUE(states.IsEnabled(cRez3Prefs));
    EXPECT_FALSE(states.IsEnabled(cRez2Prefs));
    EXPECT_FALSE(states.IsEnabled(cToggleExtraData));
    EXPECT_EQ(states.IsChecked(cToggleExtraData), App().GetPrefs()->fAllowExtraData);
    EXPECT_EQ(states.IsChecked(cToggleKeepTexts), App().GetPrefs()->fKeepTexts);

    ASSERT_TRUE(Menu(cSwitchMode));
    App().SetupTheMenus();
    EXPECT_TRUE(states.IsEnabled(cSwitchMode));
    EXPECT_EQ(name(), "Goto Edit Mode");
    EXPECT_TRUE(states.IsEnabled(cAboutApp)) << "enabled, to be refused with a beep";
    EXPECT_FALSE(states.IsEnabled(cGeneralPrefs));
    EXPECT_FALSE(states.IsEnabled(cRez3Prefs));
    ASSERT_TRUE(Menu(cSwitchMode));

    // The two flags flip, and the preferences are marked to be written.
    const bool extra = App().GetPrefs()->fAllowExtraData;
    App().GetPrefs()->fPrefsChanged = false;
    App().PerformAsEvent([&] { App().HandleMenuCommand(cToggleExtraData); });
    EXPECT_NE(App().GetPrefs()->fAllowExtraData, extra);
    EXPECT_TRUE(App().GetPrefs()->fPrefsChanged);
    App().SetupTheMenus();
    EXPECT_EQ(states.IsChecked(cToggleExtraData), !extra);

    // A second document, or one without view resources, leaves the mode alone.
    TProtoDocument* empty = Open(MakeFile("Empty.rsrc", {{'STR ', 128, "", {0x01, 'a'}}}));
    ASSERT_NE(empty, nullptr);
    App().SetupTheMenus();
    EXPECT_FALSE(states.IsEnabled(cSwitchMode));
    App().PerformAsEvent([&] { fDocument->Close(); });
    App().SetupTheMenus();
    EXPECT_FALSE(states.IsEnabled(cSwitchMode));
}

// The update-status request answers as the menus do, and leaves a request from no menu alone.
TEST_F(ModesTest, TheStatusRequestAnswersAsTheMenus) {
    OpenTwoViews();
    EXPECT_EQ(App().DoUpdateStatusEvent(HICommandStatus{cSwitchMode, 0, 0}), eventNotHandledErr);
    const struct {
        bool editMode;
        CommandNumber command;
        bool enabled;
    } kCases[] = {
        {true, cSwitchMode, true},  {true, cGeneralPrefs, true},     {true, cRez2Prefs, false},
        {true, cRez3Prefs, true},   {true, cToggleKeepTexts, false}, {false, cGeneralPrefs, false},
        {false, cRez3Prefs, false}, {false, cAboutApp, true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.command) + (c.editMode ? " in edit mode" : " in run mode"));
        gEditMode = c.editMode;
        GetCommandStates().DisableAll();
        EXPECT_EQ(App().DoUpdateStatusEvent(HICommandStatus{c.command, 0, kHICommandFromMenu}), noErr);
        EXPECT_EQ(GetCommandStates().IsEnabled(c.command), c.enabled);
    }
}

// Closing the document in run mode ends run mode without opening anything again; its live
// windows go with it.
TEST_F(ModesTest, ClosingTheLastDocumentInRunModeReturnsToEditMode) {
    OpenTwoViews();
    App().PerformAsEvent([&] { Manager(128).OpenHierarchyWindow(); });
    App().PerformAsEvent([&] { Manager(128).OpenWorksheetWindow(); });
    ASSERT_TRUE(Menu(cSwitchMode));
    ASSERT_EQ(RunWindows().size(), 1u);
    App().PerformAsEvent([&] { fDocument->Close(); });
    fDriver->RunUntilIdle();
    EXPECT_TRUE(App().GetDocuments().empty());
    EXPECT_TRUE(gEditMode);
    EXPECT_EQ(App().GetSavedState(), nullptr);
    EXPECT_TRUE(RunWindows().empty());
    EXPECT_EQ(TWindow::gStandardWindowStaggerCount, 0);
}

// The tool palette and the measure window belong to no mode: the palette stays through the
// round trip (and is let go once, at the end), the measure window closes for run mode and is
// there again after it.
TEST_F(ModesTest, TheToolWindowsOutliveTheSwitch) {
    OpenTwoViews();
    App().PerformAsEvent([] { MakeStdPaletteWindow(); });
    TWindow* palette = gStandardPalette;
    ASSERT_NE(palette, nullptr);
    TWindow* measure = nullptr;
    App().PerformAsEvent([&] { measure = OpenMeasurementWindow(nullptr); });
    ASSERT_NE(measure, nullptr);
    App().PerformAsEvent([&] { Manager(129).OpenWorksheetWindow(); });

    ASSERT_TRUE(Menu(cSwitchMode));
    EXPECT_EQ(gMeasureWindow, nullptr);
    EXPECT_EQ(gStandardPalette, palette);
    ASSERT_TRUE(Menu(cSwitchMode));
    EXPECT_EQ(gStandardPalette, palette);
    EXPECT_TRUE(palette->IsOpen());
    ASSERT_NE(gMeasureWindow, nullptr);
    EXPECT_TRUE(gMeasureWindow->IsOpen());
}

// A window that includes its own resource opens in run mode and the switch ends.
TEST_F(ModesTest, AResourceThatIncludesItselfRunsWithoutEndlessRecursion) {
    auto window = HiddenWindowTree();
    window->AddSubView(new TIncludeView_VX(128, CLongPoint_AC(20, 60), CStr255_AC("Self"), kIncludeViewAttributes));
    OpenWith({{'View', 128, "Self", ImageOf(*window)}});
    App().PerformAsEvent([&] { Manager(128).OpenWorksheetWindow(); });
    ASSERT_TRUE(Menu(cSwitchMode));
    ASSERT_EQ(RunWindows().size(), 1u);
    EXPECT_EQ(RunWindows().front()->CountSubViews(), 2);
    ASSERT_TRUE(Menu(cSwitchMode));
    EXPECT_TRUE(RunWindows().empty());
}

// Revert reads the saved resources again and opens the windows that were open on them, in
// their places.
TEST_F(ModesTest, RevertOpensTheWindowsAgainOnTheRevertedResources) {
    OpenTwoViews();
    CVBCManager& before = Manager(129);
    App().PerformAsEvent([&] { before.OpenWorksheetWindow(); });
    App().PerformAsEvent([&] { before.OpenHierarchyWindow(); });
    before.GetWindowOfKind(kWorksheetWindowKind)->Locate(CLongPoint_AC(333, 111), true);
    before.GetWindowOfKind(kHierarchyWindowKind)->Locate(CLongPoint_AC(77, 222), true);
    // An edit: the plain tree loses a subview.
    TView* root = before.GetProtoView()->GetSubView(0);
    delete root->RemoveSubView(root->GetSubView(0));
    fDocument->SetChangeCount(1);

    App().PerformAsEvent([&] { fDocument->RevertDocument(); });
    fDriver->RunUntilIdle();
    CVBCManager& after = Manager(129);
    const struct {
        SInt32 kind;
        CLongPoint_AC location;
    } kWindows[] = {{kWorksheetWindowKind, CLongPoint_AC(333, 111)}, {kHierarchyWindowKind, CLongPoint_AC(77, 222)}};
    for (const auto& w : kWindows) {
        SCOPED_TRACE(w.kind);
        TManagedWindow* window = after.GetWindowOfKind(w.kind);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->IsOpen());
        EXPECT_EQ(window->GetLocation(), w.location);
        // The manager knows its own windows by kind, and no other manager's window as its own.
        EXPECT_EQ(after.KindOfWindow(window), w.kind);
        EXPECT_EQ(Manager(128).KindOfWindow(window), 0);
    }
    ASSERT_NE(after.GetProtoViewIfRead(), nullptr);
    EXPECT_EQ(after.GetProtoViewIfRead()->GetSubView(0)->CountSubViews(), 2) << "the saved tree, not the edit";
    EXPECT_EQ(Manager(128).GetWindowOfKind(kWorksheetWindowKind), nullptr);
}

// Another program's 'View' data on the desk scrap becomes the clipboard view's subviews: a
// window's views without the window, a copied selection's views without their 'CCCP' holder;
// no 'View' data, or data that does not read, gives the framework's view of the scrap.
TEST_F(ModesTest, AnotherProgramsViewDataBecomesTheClipboardView) {
    auto copied = PlainTree('CCCP');
    const struct {
        const char* what;
        std::vector<UInt8> data;            // empty: no 'View' flavor
        std::vector<IdentifierType> views;  // the clip view's subviews; none: the framework's view
    } kScraps[] = {
        {"a window", ImageOf(*HiddenWindowTree()), {'root'}},
        {"a copied selection", ImageOf(*copied), {'butA', 'butB'}},
        {"no view data", {}, {}},
        {"data cut short", {0x03, 0x00, 0x00, 0x03, 'v', 'i'}, {}},
    };
    for (const auto& c : kScraps) {
        SCOPED_TRACE(c.what);
        CScrap& scrap = gClipboardMgr->GetScrap();
        scrap.Zero();
        scrap.Put('TEXT', "x", 1);
        if (!c.data.empty()) scrap.Put('View', c.data.data(), Size(c.data.size()));
        std::unique_ptr<TView> clip(App().MakeViewForAlienClipboard());
        ASSERT_NE(clip, nullptr);
        if (c.views.empty()) {
            EXPECT_NE(dynamic_cast<TDeskScrapView*>(clip.get()), nullptr);
            continue;
        }
        ASSERT_EQ(clip->CountSubViews(), SInt32(c.views.size()));
        for (size_t i = 0; i < c.views.size(); ++i) EXPECT_EQ(clip->GetSubView(SInt32(i))->GetIdentifier(), c.views[i]);
        EXPECT_EQ(clip->SearchSubView('CCCP'), nullptr);
        // The clip holds the scrap's image as its one view resource, sized to its views.
        auto* pasteClip = dynamic_cast<TPasteVVV*>(clip.get());
        ASSERT_NE(pasteClip, nullptr);
        ASSERT_EQ(pasteClip->GetViewRsrcList().GetSize(), 1);
        const CRsrcInfo& entry = *pasteClip->GetViewRsrcList().First();
        EXPECT_EQ(entry.GetRsrcID(), 5678);
        EXPECT_EQ(entry.GetName().View(), "External View");
        EXPECT_EQ(entry.GetRsrcType(), ResType('View'));
        ASSERT_NE(entry.GetData(), nullptr);
        EXPECT_EQ(GetHandleSize(entry.GetData()), Size(c.data.size()));
        EXPECT_GE(clip->GetSize().h, 30);
    }
}

}  // namespace
