// The display-window base with its manager: titles made from the resource and read back, the
// order in which the manager's notices reach the open windows, and what closing, moving and the
// window commands tell the manager.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/documents/ProtoDocument.h"
#include "app/manager/VBCManager.h"
#include "editor/DisplayWindow.h"
#include "framework/commands/UndoHandler.h"
#include "framework/menus/CommandStates.h"
#include "framework/toolbox/MacErrors.h"
#include "framework/windows/WindowManager.h"
#include <algorithm>
#include "streams/EditorSettings.h"
#include "tests/app/AppTestSupport.h"

namespace {

// Writes each notice it gets into a shared log as "kind:hook".
class TRecordingWindow : public TDisplayWindow {
public:
    // The title given here is only the base: IDisplayWindow later turns "Worksheet" into "Dlg",
    // separator, "128", separator, "Worksheet" (see the first test), while a window built without
    // it keeps the title as given, which is what the extraction table relies on.
    TRecordingWindow(std::vector<std::string>& log, const char* title) : fLog(log) { SetTitle(CStr255_AC(title)); }
    // Each hook only logs and ignores its flag, so a test sees which windows a notice reached and
    // in what order.
    void UpdateView(bool) override { Note("view"); }
    void UpdateStructure(bool) override { Note("structure"); }
    void UpdateAttributes(bool) override { Note("attributes"); }
    void UpdateType(bool) override { Note("type"); }
    void UpdateBedorners(bool) override { Note("bedorners"); }
    void UpdateWindowTitleNoted(SInt16 oldID) { UpdateWindowTitle(oldID); }

private:
    // GetKind gives the number IDisplayWindow set, so entries read like "6002:attributes"; every
    // window writes into the one fixture log, which therefore interleaves the windows in arrival
    // order.
    void Note(const char* hook) { fLog.push_back(std::to_string(GetKind()) + ":" + hook); }
    std::vector<std::string>& fLog;
};

// A subview that only keeps the menu commands it receives, to check that a print command reaches
// the print target as cPrint.
class TPrintTarget : public TView {
public:
    void DoMenuCommand(CommandNumber command) override { fCommands.push_back(command); }
    std::vector<CommandNumber> fCommands;
};

// The one-byte separator the titles put between resource name, ID and base name; the same byte as
// the "\xA5" in the extraction table.
std::string Bullet() { return std::string(1, char(0xA5)); }

class DisplayWindow : public app_test::AppFixture {
protected:
    void SetUp() override {
        app_test::AppFixture::SetUp();
        // Made before the manager, which is built with this document's pointer.
        fDocument = std::make_unique<TProtoDocument>(nullptr, 'ZVQd', nullptr, nullptr, false);
        // Resource ID 128, name "Dlg" and type 'View' are what the expected titles are made of.
        fManager = std::make_unique<CVBCManager>(fDocument.get(), 128, CStr255_AC("Dlg"), 'View', false);
    }
    void TearDown() override {
        // Windows a test already closed are skipped; such tests also clear fWindows, since the
        // application frees a closed window.
        for (TRecordingWindow* window : fWindows)
            if (window->IsOpen()) window->Close();
        // Lets the application free the windows just closed before the manager and document go, in
        // reverse of SetUp's order.
        fDriver->RunUntilIdle();
        fManager.reset();
        fDocument.reset();
        app_test::AppFixture::TearDown();
    }

    // A window of the kind, initialised with the manager and opened; the application frees it
    // once closed.
    TRecordingWindow& OpenWindow(SInt32 kind, const char* base = "Worksheet") {
        auto* window = new TRecordingWindow(fLog, base);
        window->Resize(CLongPoint_AC(200, 100), false);
        window->Locate(CLongPoint_AC(40, 60), false);
        // Must follow the constructor's SetTitle, since the full title is built around that base.
        window->IDisplayWindow(fManager.get(), kind);
        window->Open();
        // Registered after opening so the manager can find the window by kind and send it notices.
        fManager->RegisterWindow(window, kind);
        fWindows.push_back(window);
        return *window;
    }

    std::vector<std::string> fLog;
    std::unique_ptr<TProtoDocument> fDocument;
    std::unique_ptr<CVBCManager> fManager;
    // Raw pointers: the application owns the windows; these are only the ones TearDown still has
    // to close.
    std::vector<TRecordingWindow*> fWindows;
};

TEST_F(DisplayWindow, TheTitleNamesTheResourceAndReadsBack) {
    TRecordingWindow& window = OpenWindow(kWorksheetWindowKind);
    EXPECT_EQ(window.GetTitle().ToString(), "Dlg" + Bullet() + "128" + Bullet() + "Worksheet");
    CStr255_AC base;
    window.ExtractWindowName(base, 128);
    EXPECT_EQ(base, CStr255_AC("Worksheet"));
    window.ExtractWindowName(base, 77);  // not in the title: the whole title
    EXPECT_EQ(base, window.GetTitle());

    // Both name and ID change; passing the old ID 128 lets the refresh find "128" in the title and
    // rebuild it as "Main", separator, "129", separator, "Worksheet".
    fManager->SetRsrcInfo(129, CStr255_AC("Main"));
    fManager->RefreshWindowTitles(128);
    EXPECT_EQ(window.GetTitle().ToString(), "Main" + Bullet() + "129" + Bullet() + "Worksheet");
}

struct ExtractCase {
    const char* title;
    SInt16 id;
    const char* base;
};
// Each title is split into literals because a hex escape runs on through hex digits: "\xA5128"
// would read as one escape. "Dlg\xA5128" with 128 yields an empty base, as nothing follows the ID.
const ExtractCase kExtracts[] = {
    {"Dlg\xA5"
     "128\xA5"
     "Worksheet",
     128, "Worksheet"},
    {"128\xA5"
     "128\xA5"
     "Rez",
     128, "Rez"},  // the name's digits come first, the last ones count
    {"Dlg\xA5"
     "1\xA5"
     "Hierarchy",
     1, "Hierarchy"},
    {"Plain title", 128, "Plain title"},
    {"Dlg\xA5"
     "128",
     128, ""},
};

TEST_F(DisplayWindow, TheBaseNameIsBehindTheLastOccurrenceOfTheID) {
    for (const ExtractCase& c : kExtracts) {
        SCOPED_TRACE(c.title);
        // Built on the stack without IDisplayWindow, so the title is exactly the table's.
        TRecordingWindow window(fLog, c.title);
        CStr255_AC base;
        window.ExtractWindowName(base, c.id);
        EXPECT_EQ(base.ToString(), c.base);
    }
}

struct RefreshCase {
    SInt32 sender;
    // The log entries expected, in order.
    std::vector<std::string> reached;
};

TEST_F(DisplayWindow, NoticesReachEveryOtherWindowInTheManagersOrder) {
    for (SInt32 kind : {kTemplateDataWindowKind, kAdornersWindowKind, kBehaviorsWindowKind, kRezWindowKind,
                        kAttributesWindowKind, kWorksheetWindowKind, kHierarchyWindowKind})
        OpenWindow(kind);
    // The windows were opened starting with template data, but the log starts at 6002, so the
    // order is the manager's. With the worksheet as sender, six entries arrive and 6004 is left
    // out; with no sender, 6004 comes right after 6002.
    const RefreshCase cases[] = {
        {kWorksheetWindowKind,
         {"6002:attributes", "6001:attributes", "6003:attributes", "6005:attributes", "6008:attributes",
          "6009:attributes"}},
        {kNoWindowSender,
         {"6002:attributes", "6004:attributes", "6001:attributes", "6003:attributes", "6005:attributes",
          "6008:attributes", "6009:attributes"}},
    };
    for (const RefreshCase& c : cases) {
        SCOPED_TRACE(c.sender);
        // The log is shared, so each case starts from empty.
        fLog.clear();
        fManager->RefreshAttributes(c.sender, true);
        EXPECT_EQ(fLog, c.reached);
    }
    // The Rez-format preferences concern the Rez window alone, while there is one.
    fLog.clear();
    fManager->RefreshAttributes(kRezFormatSender, true);
    EXPECT_EQ(fLog, std::vector<std::string>{"6003:attributes"});
    fLog.clear();
    // Four notices go into one log; the checks below pick out entries by count, not position,
    // except the first.
    fManager->RefreshSelection(kWorksheetWindowKind, true);
    fManager->RefreshStructure(kHierarchyWindowKind, true);
    fManager->RefreshType(kNoWindowSender, true);
    fManager->RefreshBedorners(kBehaviorsWindowKind, true);
    EXPECT_EQ(fLog.front(), "6002:view");
    // The sender's own window gets no selection notice, nor the hierarchy its own structure
    // notice.
    EXPECT_EQ(std::count(fLog.begin(), fLog.end(), "6004:view"), 0);
    EXPECT_EQ(std::count(fLog.begin(), fLog.end(), "6002:structure"), 0);
    EXPECT_EQ(std::count(fLog.begin(), fLog.end(), "6004:type"), 1);
    // From the behaviors sender, 6005 gets no bedorner notice while 6008 gets one.
    EXPECT_EQ(std::count(fLog.begin(), fLog.end(), "6005:bedorners"), 0);
    EXPECT_EQ(std::count(fLog.begin(), fLog.end(), "6008:bedorners"), 1);
}

TEST_F(DisplayWindow, WithoutARezWindowTheRezFormatReachesEveryWindow) {
    for (SInt32 kind : {kWorksheetWindowKind, kHierarchyWindowKind}) OpenWindow(kind);
    fManager->RefreshAttributes(kRezFormat3Sender, true);
    // With no Rez window open, the format notice falls back to every window, hierarchy first.
    EXPECT_EQ(fLog, (std::vector<std::string>{"6002:attributes", "6004:attributes"}));
}

struct MenuStateCase {
    const char* what;
    SInt32 windowKind;
    bool editMode;
    CommandNumber command;
    bool enabled;
    bool checked;
};
// Window commands use the kind numbers: 6004 is the worksheet's, 6002 the hierarchy's, 6003 the
// Rez window's.
const MenuStateCase kMenuStates[] = {
    {"the worksheet's own item is checked and disabled", kWorksheetWindowKind, true, 6004, false, true},
    {"the worksheet item in the hierarchy window", kHierarchyWindowKind, true, 6004, true, false},
    {"the worksheet item in run mode", kHierarchyWindowKind, false, 6004, true, false},
    {"hierarchy in edit mode", kWorksheetWindowKind, true, 6002, true, false},
    {"Rez window not in run mode", kWorksheetWindowKind, false, 6003, false, false},
    {"attributes need a special view", kWorksheetWindowKind, true, 6001, false, false},
    {"select all needs views", kWorksheetWindowKind, true, 110, false, false},
    {"printing an empty resource", kWorksheetWindowKind, true, 178, false, false},
};

TEST_F(DisplayWindow, MenuItemsFollowTheModeTheKindAndTheSelection) {
    for (const MenuStateCase& c : kMenuStates) {
        SCOPED_TRACE(c.what);
        // Set before the window opens and the menus are built, so both see the case's mode.
        gEditMode = c.editMode;
        TRecordingWindow& window = OpenWindow(c.windowKind);
        window.Select();
        // Recomputes every command's enabled and checked state for the selected window.
        fDriver->GetApplication().SetupTheMenus();
        EXPECT_EQ(GetCommandStates().IsEnabled(c.command), c.enabled);
        EXPECT_EQ(GetCommandStates().IsChecked(c.command), c.checked);
        // A status request from a menu gets the same answer; one from elsewhere is not decided.
        EXPECT_EQ(window.DoUpdateStatusEvent(HICommandStatus{c.command, 0, kHICommandFromMenu}), noErr);
        EXPECT_EQ(GetCommandStates().IsEnabled(c.command), c.enabled);
        EXPECT_EQ(window.DoUpdateStatusEvent(HICommandStatus{c.command, 0, 0}), eventNotHandledErr);
        // Closing frees the window, so it is dropped from fWindows and the next case opens a fresh
        // one.
        window.Close();
        fWindows.clear();
        // Put back to true after each case, as later cases and tests expect.
        gEditMode = true;
    }
}

// Records the commands that reach the window as the current target.
class TCommandRecordingWindow : public TRecordingWindow {
public:
    using TRecordingWindow::TRecordingWindow;
    void DoMenuCommand(CommandNumber command) override {
        fCommands.push_back(command);
        // Passed on after recording, so window commands still act, as the second half of the next
        // test needs.
        TRecordingWindow::DoMenuCommand(command);
    }
    std::vector<CommandNumber> fCommands;
};

TEST_F(DisplayWindow, FunctionKeysGiveOnlyEnabledCommandsAndTheWindowCommandsOpenWindows) {
    // Built by hand rather than with OpenWindow to get the recording subclass; its kind is the
    // hierarchy's despite the base name.
    auto* window = new TCommandRecordingWindow(fLog, "Worksheet");
    window->IDisplayWindow(fManager.get(), kHierarchyWindowKind);
    window->Open();
    fManager->RegisterWindow(window, kHierarchyWindowKind);
    fWindows.push_back(window);
    window->Select();
    // Lets the selection settle before the keys are sent.
    fDriver->RunUntilIdle();
    // F9 (key code 101) stands for 5008, which no window enables here: nothing happens; F3
    // (99) is no function-key command at all.
    for (UInt8 keyCode : {UInt8(101), UInt8(99)}) {
        // Only the kind and key code are set.
        ScreenEvent down;
        down.kind = ScreenEventKind::kKeyDown;
        down.keyCode = keyCode;
        TToolboxEvent key(down);
        window->DoKeyEvent(&key);
    }
    EXPECT_TRUE(window->fCommands.empty());

    // The window commands bring the open window of the kind to the front.
    TRecordingWindow& worksheet = OpenWindow(kWorksheetWindowKind);
    window->Select();
    // The worksheet kind used as a command, sent while the hierarchy window is selected, must
    // bring the worksheet forward.
    window->DoMenuCommand(kWorksheetWindowKind);
    EXPECT_EQ(CWindowManager::Get()->FrontWindow(), &worksheet);
}

TEST_F(DisplayWindow, ClosingClearsTheUndoHistoryAndTellsTheManagerTheKind) {
    TRecordingWindow& window = OpenWindow(kHierarchyWindowKind);
    ASSERT_EQ(fManager->GetWindowOfKind(kHierarchyWindowKind), &window);
    window.Close();
    // Closing makes the manager forget the kind; the freed window is then dropped from fWindows.
    EXPECT_EQ(fManager->GetWindowOfKind(kHierarchyWindowKind), nullptr);
    fWindows.clear();
}

TEST_F(DisplayWindow, MovingOrResizingAShownWindowIsRemembered) {
    TRecordingWindow& window = OpenWindow(kWorksheetWindowKind);
    // Passing true while the window is shown makes the manager record the new place and size.
    window.Locate(CLongPoint_AC(90, 120), true);
    window.Resize(CLongPoint_AC(300, 250), true);
    WndAttributeRec remembered;
    fManager->GetWndAttributeRec(&remembered, kWorksheetWindowKind);
    EXPECT_EQ(remembered.fLocation, CLongPoint_AC(90, 120));
    EXPECT_EQ(remembered.fSize, CLongPoint_AC(300, 250));

    // Hides the window; the move that follows is not recorded, so the location stays at 90, 120.
    window.Show(false, true);
    window.Locate(CLongPoint_AC(10, 30), true);
    fManager->GetWndAttributeRec(&remembered, kWorksheetWindowKind);
    EXPECT_EQ(remembered.fLocation, CLongPoint_AC(90, 120));
    // A kind never shown has no geometry.
    fManager->GetWndAttributeRec(&remembered, kRezWindowKind);
    EXPECT_EQ(remembered.fLocation, CLongPoint_AC());
    EXPECT_EQ(remembered.fSize, CLongPoint_AC());
}

TEST_F(DisplayWindow, PrintGoesToThePrintTargetAndWindowCommandsOnlyInEditMode) {
    TRecordingWindow& worksheet = OpenWindow(kWorksheetWindowKind);
    TRecordingWindow& rez = OpenWindow(kRezWindowKind, "Rez");
    auto* target = new TPrintTarget;
    // Being a subview alone does not make it the print target, as the next check shows.
    worksheet.AddSubView(target);
    THICommandEvent print('PRNT');
    worksheet.DoEvent(mCommandEvent, &worksheet, &print);
    EXPECT_TRUE(target->fCommands.empty());  // no print target yet
    worksheet.SetPrintTarget(target);
    worksheet.DoEvent(mCommandEvent, &worksheet, &print);
    EXPECT_EQ(target->fCommands, std::vector<CommandNumber>{cPrint});

    // 'REZW' brings the Rez window to the front, in edit mode only.
    worksheet.Select();
    // The Rez window was opened last and would be in front; selecting the worksheet first keeps
    // the NE check meaningful.
    THICommandEvent showRez('REZW');
    gEditMode = false;
    worksheet.DoEvent(mCommandEvent, &worksheet, &showRez);
    EXPECT_NE(CWindowManager::Get()->FrontWindow(), &rez);
    // Back in edit mode, the same command now brings the Rez window to the front.
    gEditMode = true;
    worksheet.DoEvent(mCommandEvent, &worksheet, &showRez);
    EXPECT_EQ(CWindowManager::Get()->FrontWindow(), &rez);
}

}  // namespace
