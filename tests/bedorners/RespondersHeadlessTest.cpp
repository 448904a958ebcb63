// The program itself, driven headless by scripts on a document the test writes: responders
// attached through the behaviors window and saved, then tried in run mode after the file is
// opened again.
#include <sys/wait.h>

#include <array>
#include <cstring>
#include <type_traits>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/startup/ProtoApplication.h"
#include "app/util/RsrcUtilities.h"
#include "app/startup/StartUp.h"
#include "bedorners/BedornWnd.h"
#include "bedorners/HelperListViews.h"
#include "bedorners/Responders.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/Icons.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/toolbox/Resources.h"
#include "framework/views/Button.h"
#include "framework/views/CheckBox.h"
#include "framework/views/Control.h"
#include "framework/views/EditText.h"
#include "framework/views/StaticText.h"
#include "framework/views/SubViewLookup.h"
#include "resources/WindowKinds.h"
#include "streams/ProtoViewServer.h"
#include "tests/app/ApplicationFileEnvironment.h"
#include "tests/app/DocumentTestSupport.h"

namespace {

struct ScriptRun {
    int status = -1;
    std::string output;  // stdout and stderr
};

ScriptRun RunScript(const std::string& folder, const std::string& script, const std::string& file) {
    const std::string scriptPath = folder + "/script.txt";
    std::ofstream(scriptPath) << script;
    const std::string command = "TMPDIR='" + folder + "' XDG_CONFIG_HOME='" + folder + "/config' '" +
                                std::string(VANTIX_BINARY_DIR) + "/vantix' --headless --script '" + scriptPath + "' '" +
                                file + "' 2>&1";
    ScriptRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 256> buffer;
    while (fgets(buffer.data(), int(buffer.size()), pipe)) run.output += buffer.data();
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

size_t CountOf(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

template <class T>
T* PlaceControl(TView& super, IdentifierType id, SInt32 h, SInt32 v, const char* title) {
    auto* control = new T;
    control->SetIdentifier(id);
    control->Locate(CLongPoint_AC(h, v), false);
    control->Resize(CLongPoint_AC(90, 20), false);
    super.AddSubView(control);
    if constexpr (std::is_base_of_v<TCtlMgr, T>) control->SetTitle(CStr255_AC(title), false);
    return control;
}

// Alert 1000: an OK button and the text of ^0.
const std::vector<UInt8> kAlert{0, 40, 0, 40, 0, 140, 1, 84, 0x03, 0xE8, 0x55, 0x55};
const std::vector<UInt8> kAlertItems{0x00, 0x01,                                                           // two items
                                     0,    0,    0, 0, 0, 70, 0, 200, 0, 90, 1, 4, 0x04, 0x02, 'O', 'K',   // the button
                                     0,    0,    0, 0, 0, 10, 0, 60,  0, 60, 1, 4, 0x08, 0x02, '^', '0'};  // the text

class RespondersHeadless : public app_test::WorksheetFixture {
protected:
    void SetUp() override {
        WorksheetFixture::SetUp();
        InitFrameworkUnits();
        // Those bound the framework's classes to their signatures again: the application's
        // registrations come after them, as at start-up.
        RegisterApplicationClasses();
    }
    // A window with a button, a check box and a text, and the alert the button will show.
    std::string WriteDocument() {
        TWindow window;
        window.Resize(CLongPoint_AC(300, 160), false);
        window.SetShown(true);
        auto* button = PlaceControl<TButton>(window, 'butn', 20, 20, "Try");
        button->SetMessage(mButtonHit);
        PlaceControl<TCheckBox>(window, 'chkb', 20, 60, "Show");
        PlaceControl<TStaticText>(window, 'text', 20, 100, "");
        (void)MakeFile("Tried.rsrc", {{'View', 128, "Tried", app_test::ImageOf(window)},
                                      {'ALRT', 1000, "", kAlert},
                                      {'DITL', 1000, "", kAlertItems}});
        return fFiles.Path() + "/Tried.rsrc";
    }
};

}  // namespace

TEST_F(RespondersHeadless, RespondersAttachedInTheBehaviorsWindowActInRunModeAfterASave) {
    const std::string file = WriteDocument();
    // The worksheet of 'View' 128; the button chosen, an alert and a beep row added and applied;
    // the check box chosen, a show-or-hide row aimed at the text added and applied; saved. The
    // available list is scrolled to its end, where the responders' rows are, 14 pixels apart.
    const std::string attach = "wait-idle\nclick @scrl+0-109\nwait-idle\nmenu 6004\nwait-idle\n"
                               "click @butn\nwait-idle\nmenu 6005\nwait-idle\n"
                               "click @AVSB+0+40\nclick @AVSB+0+40\nclick @AVSB+0+40\nwait-idle\n"
                               "click @AVRP+0+62\nclick @ADD1\nwait-idle\n"   // Alert Responder
                               "click @AVRP+0+132\nclick @ADD1\nwait-idle\n"  // Beep Responder
                               "click @APLY\nwait-idle\n"
                               "menu 6004\nwait-idle\nclick @chkb\nwait-idle\nmenu 6005\nwait-idle\n"
                               "click @AVSB+0+40\nclick @AVSB+0+40\nclick @AVSB+0+40\nwait-idle\n"
                               "click @AVRP+0+118\nclick @ADD1\nwait-idle\n"  // Show or Hide Responder
                               "click @ETID double\ntype text\nclick @APLY\nwait-idle\n"
                               "menu 30\nwait-idle\nquit\n";
    const ScriptRun attached = RunScript(fFiles.Path(), attach, file);
    ASSERT_EQ(attached.status, 0) << attached.output;

    const std::string shot = fFiles.Path() + "/run.png";
    const std::string tryIt = "wait-idle\nclick @scrl+0-109\nwait-idle\nmenu 6004\nwait-idle\nmenu 4100\nwait-idle\n"
                              "click @butn\nwait-idle\nclick @chkb\nwait-idle\nshot " +
                              shot + "\nmenu 4100\nwait-idle\nquit\n";
    const ScriptRun tried = RunScript(fFiles.Path(), tryIt, file);
    ASSERT_EQ(tried.status, 0) << tried.output;
    EXPECT_NE(tried.output.find("alert 1000: Type the alert\xE2\x80\x99s message here."), std::string::npos)
        << tried.output;
    EXPECT_EQ(CountOf(tried.output, "vantix: beep"), 1u) << tried.output;

    // The saved resource holds the rows' responders in the views' chains.
    const std::unique_ptr<TView> root = app_test::ReadSavedView(file, 128);
    ASSERT_NE(root, nullptr);
    TView* button = root->SearchSubView('butn');
    TView* check = root->SearchSubView('chkb');
    ASSERT_TRUE(button && check);
    ASSERT_NE(button->GetFirstBehavior(), nullptr);
    EXPECT_NE(dynamic_cast<TAlertResponder*>(button->GetFirstBehavior()), nullptr);
    EXPECT_NE(dynamic_cast<TSysBeepResponder*>(button->GetFirstBehavior()->GetNextBehavior()), nullptr);
    auto* showHide = dynamic_cast<TShowHideResponder*>(check->GetFirstBehavior());
    ASSERT_NE(showHide, nullptr);
    EXPECT_EQ(showHide->GetViewID(), IdentifierType('text'));

    // In edit mode again, each view clicked on the worksheet of the file read back lists its
    // responders in the behaviors window, and each row's panel shows the values saved.
    FSSpec spec;
    ASSERT_EQ(FSMakeFSSpecFromPath(file, &spec), noErr);
    ASSERT_NE(OpenWorksheet(spec, 128), nullptr);
    struct RowCase {
        IdentifierType view;
        SInt32 row;
        const char* text;
        IdentifierType field;
        const char* value;
    };
    const RowCase kRows[] = {
        {'butn', 1, "Alert Responder", 'ETID', "Type the alert\xD5s message here."},
        {'butn', 2, "Beep Responder", 'NTID', "1"},
        {'chkb', 1, "Show or Hide Responder", 'ETID', "text"},
    };
    for (const RowCase& c : kRows) {
        SCOPED_TRACE(c.text);
        App().PerformAsEvent([&] { fWorksheet->Select(); });
        fDriver->RunUntilIdle();
        ClickView(c.view);
        ASSERT_TRUE(fDriver->ChooseMenuCommand(cShowBehaviors));
        auto* window = dynamic_cast<TBedornWnd*>(fManager->GetWindowOfKind(kBehaviorsWindowKind));
        ASSERT_NE(window, nullptr);
        TAttachedListView* list = window->GetAttachedList();
        ASSERT_GE(list->CountItems(), c.row);
        EXPECT_EQ(list->GetItemText(c.row).ToString(), c.text);
        const CLongRect_AC cell = list->GetCellRect(CLongPoint_AC(1, c.row));
        fDriver->Click(CTestDriver::GlobalPoint(list, CLongPoint_AC(20, (cell.top + cell.bottom) / 2)));
        ASSERT_NE(window->GetPanel(), nullptr);
        EXPECT_EQ(NeedSubViewAs<TEditText>(window->GetPanel(), c.field).GetText().ToString(), c.value);
    }
}

// An alert responder of each icon type on its own button, each button clicked in run mode: the
// alert shows the system icon its type names ('ICON' 0 stop, 1 note, 2 caution) at the icon's
// place, pixel for pixel, where an icon no file has would be an empty square.
TEST_F(RespondersHeadless, AnAlertResponderShowsTheIconOfItsType) {
    struct Case {
        IdentifierType button;
        AlertIconType type;
        ResID icon;
        const char* shot;
    } kCases[] = {
        {'butS', kStopAlertIcon, 0, "stop.png"},
        {'butN', kNoteAlertIcon, 1, "note.png"},
        {'butC', kCautionAlertIcon, 2, "caution.png"},
    };
    TWindow window;
    window.Resize(CLongPoint_AC(300, 160), false);
    window.SetShown(true);
    std::string script = "wait-idle\nclick @scrl+0-109\nwait-idle\nmenu 6004\nwait-idle\nmenu 4100\nwait-idle\n";
    SInt32 v = 20;
    for (const Case& c : kCases) {
        auto* button = PlaceControl<TButton>(window, c.button, 20, v, "Try");
        button->SetMessage(mButtonHit);
        button->AddBehavior(new TAlertResponder('    ', true, 0x7FFFFFFF, c.type, CStr255_AC("Look"), 1000));
        v += 40;
        script += "hold-alert\nclick @" + FourCCBytes(c.button) + "\nshot " + fFiles.Path() + "/" + c.shot +
                  "\nanswer 1\nwait-idle\n";
    }
    script += "menu 4100\nwait-idle\nquit\n";
    (void)MakeFile("Alerts.rsrc", {{'View', 128, "Alerts", app_test::ImageOf(window)},
                                   {'ALRT', 1000, "", kAlert},
                                   {'DITL', 1000, "", kAlertItems}});
    const ScriptRun run = RunScript(fFiles.Path(), script, fFiles.Path() + "/Alerts.rsrc");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(CountOf(run.output, "alert 1000: Look"), 3u) << run.output;
    // Alert 1000 is 300 by 100, centred across the 1024 by 768 screen and a third down it; the
    // icon is 32 by 32 at (20, 10) in it.
    const SInt32 left = (1024 - 300) / 2 + 20, top = (768 - 100) / 3 + 10;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.shot);
        std::optional<PixelImage> icon;
        {
            CUseApplicationResFile application;
            icon = GetIconImage(c.icon);
        }
        ASSERT_TRUE(icon.has_value()) << "no 'ICON' " << c.icon;
        const PixelImage shot = LoadPixelImagePNG(fFiles.Path() + "/" + c.shot);
        ASSERT_FALSE(shot.IsEmpty()) << run.output;
        for (SInt32 y = 0; y < 32; ++y)
            for (SInt32 x = 0; x < 32; ++x)
                ASSERT_EQ(shot.At(left + x, top + y) & 0xFFFFFF, icon->At(x, y) & 0xFFFFFF)
                    << "(" << x << ", " << y << ")";
    }
}
