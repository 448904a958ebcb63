// Scripts for the test driver: every line it knows, the lines it refuses with their numbers, and
// a run that answers alerts and file dialogs from the script.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "framework/application/TestDriver.h"
#include "framework/dialogs/Alerts.h"
#include "framework/documents/FileDialogs.h"
#include "framework/menus/CommandStates.h"
#include "framework/toolbox/FileSpec.h"
#include "framework/views/AdornerList.h"
#include "framework/views/Adorners.h"
#include "framework/views/Button.h"
#include "framework/views/DialogView.h"
#include "framework/views/EditText.h"
#include "framework/windows/WindowManager.h"
#include "tests/framework/toolbox/FilesTestSupport.h"

namespace {

// The tests reach these three commands through script lines such as "menu 9001". DoSetupMenus
// enables them, and DoMenuCommand records what each one returns.
constexpr CommandNumber cAsk = 9001;      // an alert of two buttons
constexpr CommandNumber cSaveTo = 9002;   // a put-file dialog
constexpr CommandNumber cAskName = 9003;  // a modal dialog with a name field, OK and Cancel

// Records what the script's gestures reach.
class TScriptedApplication : public TApplication {
public:
    // Each known command stores its outcome in one of the vectors below, so a test can check what
    // the script's gestures reached. Any other number goes to the base class, which is where the
    // script's quit ends up.
    void DoMenuCommand(CommandNumber command) override {
        if (command == cAsk) {
            // The alert shows this text. The run's log repeats it, so the tests look for "Go on?"
            // in the logged message.
            ParamText(CStr255_AC("Go on?"));
            // Alert returns the number of the button that ended it. The script's "answer" line
            // picks that number; without one, the driver's default picks it.
            fAnswers.push_back(Alert(2001));
        } else if (command == cSaveTo) {
            FSSpec reply;
            // PutFile is true only when the dialog returns a file. The script's "put-file" line
            // supplies that path for one dialog; a dialog with no path queued records "cancelled".
            fSaved.push_back(PutFile(CStr255_AC("Save as:"), CStr255_AC("x"), &reply) ? reply.Path() : "cancelled");
        } else if (command == cAskName) {
            AskName();
        } else {
            TApplication::DoMenuCommand(command);
        }
    }
    // Builds a small movable modal dialog: a framed 'name' field, an OK button 'okay' and a Cancel
    // button 'CNCL'. PoseModally runs until something ends the dialog and returns that item's
    // identifier, which goes into fDismissers. The field's text is recorded afterwards on every
    // path, including a cancel, so fNames always has one entry per dialog.
    void AskName() {
        auto window = std::make_unique<TWindow>();
        window->SetFrame(CLongRect_AC(100, 100, 400, 200), false);
        window->SetProcID(movableDBoxProc);
        auto* dialog = Place(window.get(), new TDialogView, CLongRect_AC(0, 0, 300, 100), 'dlog');
        // These two identifiers are the ones the dismissals record: Return ends the dialog with
        // 'okay', and a cancel ends it with 'CNCL'.
        dialog->SetDialogItems('okay', 'CNCL');
        auto* field = Place(dialog, new TEditText, CLongRect_AC(10, 10, 200, 32), 'name');
        field->AddAdorner(new TFrameAdorner, kAdornAfter);
        // Both buttons are 80 wide and sit at 64..84 down the dialog: Cancel spans 120..200 and OK
        // spans 210..290. Each button's identifier is the one a script can click as @okay or
        // @CNCL.
        for (auto [title, id, left] : {std::tuple("OK", 'okay', 210), std::tuple("Cancel", 'CNCL', 120)}) {
            auto* button = Place(dialog, new TButton, CLongRect_AC(left, 64, left + 80, 84), id);
            button->SetTitle(CStr255_AC(title), false);
            button->SetMessage(mButtonHit);
        }
        window->HandlePostCreate(nullptr);
        // Blocks here while the script plays the lines that follow the "menu 9003" which opened
        // the dialog.
        fDismissers.push_back(window->PoseModally());
        fNames.push_back(field->GetText().ToString());
        // The modal loop may already have closed the window, so it is closed here only if it is
        // still open.
        if (window->IsOpen()) window->Close();
    }
    // Sets the frame and identifier, adds the view to super, and returns the same pointer typed as
    // T. The caller can then keep configuring it, as AskName does with the field and buttons. The
    // other tests also use it to build their view trees.
    template <class T>
    static T* Place(TView* super, T* view, const CLongRect_AC& frame, IdentifierType id) {
        view->SetFrame(frame, false);
        view->SetIdentifier(id);
        super->AddSubView(view);
        return view;
    }
    // Without these enables, the script's menu lines for 9001 to 9003 would find the commands
    // disabled.
    void DoSetupMenus() override {
        TApplication::DoSetupMenus();
        Enable(cAsk, true);
        Enable(cSaveTo, true);
        Enable(cAskName, true);
    }
    // Alert results, in the order the alerts came.
    std::vector<SInt16> fAnswers;
    // The identifier that ended each modal dialog, with one entry per AskName call.
    std::vector<IdentifierType> fDismissers;
    // The name field's text when each dialog ended, in the same order as fDismissers.
    std::vector<std::string> fNames;
    // The path chosen in each put-file dialog, or "cancelled".
    std::vector<std::string> fSaved;
};

TEST(TestScript, ParsesTheLinesItKnowsAndNamesTheFirstItDoesNot) {
    struct Case {
        const char* what;
        const char* script;
        bool ok;
        const char* error;  // the words the error must contain
    } cases[] = {
        {"every command",
         "menu 32\npick 32\nclick 120 88\nkey return\nkey a\ntype Hello there\nanswer 1\n"
         "put-file /tmp/a.r\nget-file /tmp/b.rsrc\nshot /tmp/x.png\nwait-idle\nhold-alert\nquit\n",
         true, ""},
        {"blank lines and comments", "\n# a comment\n   \nwait-idle\r\n", true, ""},
        {"an item as its four characters", "answer ' ok '\n", true, ""},
        {"clicks on views",
         "where @SAVE\nwhere 3 4\nclick @SAVE\nclick @list/vscr+0-20\nclick @ok\nclick @' ok '/ab-3+10\n", true, ""},
        {"a view point with one offset", "click @SAVE+3\n", false, "line 1: bad arguments"},
        {"a view point without a view", "click @\n", false, "line 1: bad arguments"},
        {"an identifier of five characters", "click @SAVES\n", false, "line 1: bad arguments"},
        {"a path that ends in a slash", "click @list/\n", false, "line 1: bad arguments"},
        {"a view point and more", "click @SAVE 3\n", false, "line 1: bad arguments"},
        {"an unclosed quote", "click @' ok\n", false, "line 1: bad arguments"},
        {"an item of three characters", "answer 'ok'\n", false, "line 1: bad arguments"},
        {"unknown command", "wait-idle\n\nfly away\n", false, "line 3: unknown command \"fly away\""},
        {"menu without a number", "menu Open\n", false, "line 1: bad arguments"},
        {"a popup's item", "pick @PCHO 2\npick @list/popp+0-3 12\n", true, ""},
        {"a popup without an item", "pick @PCHO\n", false, "line 1: bad arguments"},
        {"a popup with two items", "pick @PCHO 2 3\n", false, "line 1: bad arguments"},
        {"click with one coordinate", "click 10\n", false, "line 1: bad arguments"},
        {"click with three", "click 1 2 3\n", false, "line 1: bad arguments"},
        {"unknown key", "key hyperspace\n", false, "line 1: bad arguments"},
        {"type without text", "type\n", false, "line 1"},
        {"quit with an argument", "quit now\n", false, "line 1"},
        {"gestures with modifiers",
         "click 1 2 shift option\nclick 1 2 double\ndrag 1 2 3 4 command\nkey left option\nkey f12\n"
         "key backspace\ntool 1101\n",
         true, ""},
        {"an unknown modifier", "click 1 2 hyper\n", false, "line 1: bad arguments"},
        {"a double drag", "drag 1 2 3 4 double\n", false, "line 1: bad arguments"},
        {"a drag with three numbers", "drag 1 2 3\n", false, "line 1: bad arguments"},
        {"a tool without a number", "tool arrow\n", false, "line 1: bad arguments"},
        {"hold-alert with an argument", "hold-alert 3\n", false, "line 1"},
        {"the wheel and the paging keys",
         "wheel @scrl 2\nwheel 10 20 -1 shift\nkey pagedown\nkey pageup\nkey home\nkey end\n", true, ""},
        {"a wheel without notches", "wheel @scrl\n", false, "line 1: bad arguments"},
        {"a wheel turned by none", "wheel 10 20 0\n", false, "line 1: bad arguments"},
        {"a double wheel", "wheel 10 20 1 double\n", false, "line 1: bad arguments"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTestScript script;
        std::string error;
        // The error string is checked even for cases that pass.
        EXPECT_EQ(script.Parse(c.script, &error), c.ok);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

// The script queues answer 2 and then raises two alerts, so the first alert takes the queued
// answer and the second takes the default. It queues one put-file path and then opens two save
// dialogs, so the second dialog is cancelled. A shot is written, and a "menu 9001" after the quit
// line must not play.
TEST(TestScript, RunsTheLinesAndAnswersAlertsAndFileDialogsFromTheScript) {
    auto* application = new TScriptedApplication;
    CTestDriver driver{std::unique_ptr<TApplication>(application)};
    files_test::TempFolder folder;
    const std::string shot = folder.Path() + "/screen.png";
    const std::string saved = folder.Path() + "/saved.r";
    CTestScript script;
    std::string error;
    // If the alert after "quit" had played, fAnswers would have three entries instead of two.
    ASSERT_TRUE(script.Parse("answer 2\nmenu 9001\nmenu 9001\nput-file " + saved + "\nmenu 9002\nmenu 9002\nshot " +
                                 shot + "\nquit\nmenu 9001\n",
                             &error))
        << error;
    std::vector<std::string> log;
    // The log callback receives each message the run reports. Here the first message is about the
    // alert, and the test expects it to carry the alert's text.
    EXPECT_EQ(script.Run(driver, [&](const std::string& message) { log.push_back(message); }), CTestScript::kDone);
    // The queued answer, then the default for an alert of more than one button: the second.
    // The alert's fallback has one OK button, so the default is 1 there.
    ASSERT_EQ(application->fAnswers.size(), 2u);
    EXPECT_EQ(application->fAnswers[0], 2);
    // One put-file line answers only the next save dialog. The second dialog gets no path and
    // records "cancelled".
    EXPECT_EQ(application->fSaved, (std::vector<std::string>{saved, "cancelled"}));
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_TRUE(script.Quitted());
    EXPECT_TRUE(application->IsQuitting());
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log[0].find("Go on?"), std::string::npos);
}

// A modal dialog waits for the lines after the one that opened it: a shot shows it, keys and
// typing act on it, and it ends by its own buttons' keys, by an answer, or cancelled when a menu
// line (or the script's end) comes while it is up.
TEST(TestScript, AModalDialogStaysUpForTheLinesThatFollowUntilOneEndsIt) {
    auto* application = new TScriptedApplication;
    CTestDriver driver{std::unique_ptr<TApplication>(application)};
    files_test::TempFolder folder;
    const std::string withDialog = folder.Path() + "/dialog.png";
    const std::string without = folder.Path() + "/after.png";
    CTestScript script;
    std::string error;
    // Trace of the five dialogs. (1) Tab, "Ada", a shot, then Return: ends with 'okay', name
    // "Ada". (2) Tab, "Bob", then answer 'CNCL': ends with 'CNCL', name "Bob". (3) An answer
    // 'okay' queued before the dialog opens ends it with 'okay'. (4) Closed by the next "menu
    // 9001": 'CNCL', after which the alert still plays. (5) Opened after the second shot and
    // cancelled by the script's end: 'CNCL'.
    ASSERT_TRUE(script.Parse("menu 9003\nkey tab\ntype Ada\nshot " + withDialog +
                                 "\nkey return\n"
                                 "menu 9003\nkey tab\ntype Bob\nanswer 'CNCL'\n"
                                 "answer 'okay'\nmenu 9003\n"
                                 "menu 9003\nmenu 9001\n"
                                 "shot " +
                                 without + "\nmenu 9003\n",
                             &error))
        << error;
    std::vector<std::string> log;
    EXPECT_EQ(script.Run(driver, [&](const std::string& message) { log.push_back(message); }), CTestScript::kDone);
    // These are the five dismissals from the trace above, in order.
    const std::vector<IdentifierType> dismissed = {'okay', 'CNCL', 'okay', 'CNCL', 'CNCL'};
    EXPECT_EQ(application->fDismissers, dismissed);
    ASSERT_EQ(application->fNames.size(), dismissed.size());
    EXPECT_EQ(application->fNames[0], "Ada");
    EXPECT_EQ(application->fNames[1], "Bob");
    // The alert after the cancelled dialog still came, and nothing failed on the way.
    EXPECT_EQ(application->fAnswers.size(), 1u);
    // The only message of the whole run is the alert's. The shots and the dialogs' dismissals log
    // nothing.
    EXPECT_EQ(log, std::vector<std::string>{"alert 2001: Go on?"});
    // The shot taken while the dialog was up shows it: the screen after it is gone differs.
    ASSERT_TRUE(std::filesystem::exists(withDialog));
    ASSERT_TRUE(std::filesystem::exists(without));
    EXPECT_NE(files_test::ReadBytes(withDialog), files_test::ReadBytes(without));
}

// Identifiers shorter than four characters are padded with spaces, so "ok" becomes 'ok  '. Quotes
// let an identifier hold spaces or a '-' sign. An offset is a signed horizontal number followed by
// a signed vertical one: "-3+10" gives dh -3 and dv 10.
TEST(TestScript, AViewPointReadsItsPathAndOffset) {
    struct Case {
        const char* text;
        std::vector<IdentifierType> path;
        SInt16 dh, dv;
    } cases[] = {
        {"@SAVE", {'SAVE'}, 0, 0},        {"@ok", {'ok  '}, 0, 0},
        {"@' ok '", {' ok '}, 0, 0},      {"@grpB/item", {'grpB', 'item'}, 0, 0},
        {"@item-3+10", {'item'}, -3, 10}, {"@a/'R-13'+0-32767", {'a   ', 'R-13'}, 0, -32767},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CViewPoint point;
        ASSERT_TRUE(CViewPoint::Parse(c.text, &point));
        EXPECT_EQ(point.path, c.path);
        EXPECT_EQ(point.dh, c.dh);
        EXPECT_EQ(point.dv, c.dv);
    }
    // These are refused: a missing '@', an empty path, an empty segment in a path, a single
    // offset, a third offset, and 99999, which does not fit an SInt16. A space inside an unquoted
    // point is refused too.
    for (const char* bad : {"SAVE", "@", "@/a", "@a//b", "@a+1", "@a+1+", "@a+1+2+3", "@a+99999+0", "@a b"}) {
        SCOPED_TRACE(bad);
        CViewPoint point;
        EXPECT_FALSE(CViewPoint::Parse(bad, &point));
    }
}

// A view point names the first view in depth-first order of the front window, a path reaches a
// view whose identifier the tree repeats, and an offset moves the point from the view's centre.
TEST(TestScript, AViewPointFindsItsViewInTheFrontWindow) {
    CTestDriver driver;
    auto back = std::make_unique<TWindow>();
    back->SetFrame(CLongRect_AC(300, 300, 500, 400), false);
    TScriptedApplication::Place(back.get(), new TView, CLongRect_AC(0, 0, 50, 50), 'only');
    back->Open();
    auto window = std::make_unique<TWindow>();
    window->SetFrame(CLongRect_AC(100, 100, 400, 300), false);
    TView* groups[2] = {};
    TView* items[2] = {};
    // This builds grpA at 10..90 and grpB at 110..190, each holding a child with the same
    // identifier 'item' at 10..30. That gives the tree a repeated identifier.
    for (int i = 0; i < 2; ++i) {
        groups[i] = TScriptedApplication::Place(window.get(), new TView,
                                                CLongRect_AC(10 + 100 * i, 10, 90 + 100 * i, 90), i ? 'grpB' : 'grpA');
        items[i] = TScriptedApplication::Place(groups[i], new TView, CLongRect_AC(10, 10, 30, 30), 'item');
    }
    window->Open();
    driver.RunUntilIdle();
    auto locate = [&](const char* text) {
        CViewPoint point;
        EXPECT_TRUE(CViewPoint::Parse(text, &point)) << text;
        return driver.Locate(point);
    };
    // Compares an optional located point with an expected one. An empty optional never matches.
    auto same = [](std::optional<Point> a, Point b) { return a && a->h == b.h && a->v == b.v; };
    // grpA comes first depth-first, so a bare "@item" reaches the first group's child.
    EXPECT_TRUE(same(locate("@item"), CTestDriver::CenterOf(items[0])));
    EXPECT_TRUE(same(locate("@grpB/item"), CTestDriver::CenterOf(items[1])));
    const Point center = CTestDriver::CenterOf(items[1]);
    // Point's first field is v. The offset moves the point 3 pixels left of items[1]'s centre and
    // 10 pixels down.
    EXPECT_TRUE(same(locate("@grpB/item-3+10"), Point{SInt16(center.v + 10), SInt16(center.h - 3)}));
    // A path is followed down the tree, and grpB is not inside grpA, so nothing is located.
    EXPECT_FALSE(locate("@grpA/grpB"));
    EXPECT_FALSE(locate("@only")) << "a view of a window behind the front one";

    // "where" tells the point; a click on a missing view fails its line and plays nothing.
    CTestScript script;
    // Parse accepts a null error pointer.
    ASSERT_TRUE(script.Parse("where @grpB/item-3+10\nclick @none\n", nullptr));
    std::vector<std::string> log;
    EXPECT_EQ(script.Run(driver, [&](const std::string& message) { log.push_back(message); }), CTestScript::kFailed);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0],
              "line 1: @grpB/item-3+10 is at " + std::to_string(center.h - 3) + " " + std::to_string(center.v + 10));
    EXPECT_NE(log[1].find("line 2"), std::string::npos);
    window->Close();
    back->Close();
}

// A view point names what a user could click there, or fails its line naming the view: a hidden
// view, one scrolled out of its container, one under a sibling drawn over it, one under a floating
// window; an offset is judged where it lands. The click of a refused line plays nothing.
TEST(TestScript, AViewPointClicksOnlyWhatTheUserCouldClickThere) {
    CTestDriver driver;
    auto window = std::make_unique<TWindow>();
    window->SetFrame(CLongRect_AC(100, 100, 500, 400), false);
    auto place = [](TView* super, const CLongRect_AC& frame, IdentifierType id) {
        return TScriptedApplication::Place(super, new TView, frame, id);
    };
    place(window.get(), CLongRect_AC(10, 10, 50, 50), 'seen');
    place(window.get(), CLongRect_AC(60, 10, 100, 50), 'hidn')->Show(false, false);
    TView* clip = place(window.get(), CLongRect_AC(110, 10, 150, 50), 'clip');
    place(clip, CLongRect_AC(60, 60, 80, 80), 'away');
    place(clip, CLongRect_AC(5, 5, 35, 35), 'kept');
    place(window.get(), CLongRect_AC(160, 10, 200, 50), 'covr');
    place(window.get(), CLongRect_AC(150, 0, 210, 60), 'over');
    place(window.get(), CLongRect_AC(10, 200, 50, 240), 'unfl');
    place(window.get(), CLongRect_AC(10, 100, 90, 140), 'part');
    place(window.get(), CLongRect_AC(40, 100, 90, 140), 'lid ');
    window->Open();
    auto floating = std::make_unique<TWindow>();
    floating->SetFloats(true);
    floating->SetFrame(CLongRect_AC(100, 290, 200, 360), false);
    floating->Open();
    driver.RunUntilIdle();

    struct ClickCase {
        const char* line;
        const char* refusal;  // empty: the click plays
    };
    // "@seen+0+400" lands 400 below a centre at 30, past the window's 300-pixel height. 'part'
    // spans 10..90, so its centre at 50 is under the lid. Moving -30 gives 20, which is left of
    // the lid's edge at 40, so that click plays.
    const ClickCase kCases[] = {
        {"click @seen", ""},
        {"click @clip/kept", ""},
        {"click @hidn", "@hidn is hidden"},
        {"click @away", "@away is scrolled out of view"},
        {"click @covr", "@covr is under another view"},
        {"click @unfl", "@unfl is under the window"},
        {"click @seen+0+400", "@seen+0+400 is off every window"},
        {"drag @seen @hidn", "is hidden"},
        // The point clicked is judged, not the view's centre: its left edge shows past the lid.
        {"click @part", "@part is under another view"},
        {"click @part-30+0", ""},
    };
    for (const ClickCase& c : kCases) {
        SCOPED_TRACE(c.line);
        CTestScript script;
        ASSERT_TRUE(script.Parse(std::string(c.line) + "\n", nullptr));
        std::vector<std::string> log;
        const int status = script.Run(driver, [&](const std::string& message) { log.push_back(message); });
        // An empty refusal means the click must play with nothing logged. Otherwise the run fails
        // with exactly one message containing the refusal.
        if (*c.refusal == 0) {
            EXPECT_EQ(status, CTestScript::kDone);
            EXPECT_TRUE(log.empty()) << log.front();
        } else {
            EXPECT_EQ(status, CTestScript::kFailed);
            ASSERT_EQ(log.size(), 1u);
            EXPECT_NE(log[0].find(c.refusal), std::string::npos) << log[0];
        }
    }
    floating->Close();
    window->Close();
}

// Clicks on a dialog's views by their identifiers: the field takes the typing, OK ends it.
TEST(TestScript, ClicksOnAModalDialogsViewsByTheirIdentifiers) {
    auto* application = new TScriptedApplication;
    CTestDriver driver{std::unique_ptr<TApplication>(application)};
    CTestScript script;
    std::string error;
    ASSERT_TRUE(script.Parse("menu 9003\nclick @name\ntype Ada\nclick @okay\nmenu 9003\nclick @CNCL\n", &error))
        << error;
    // The run is given an empty log callback.
    EXPECT_EQ(script.Run(driver, {}), CTestScript::kDone);
    EXPECT_EQ(application->fDismissers, (std::vector<IdentifierType>{'okay', 'CNCL'}));
    ASSERT_EQ(application->fNames.size(), 2u);
    EXPECT_EQ(application->fNames[0], "Ada");
}

TEST(TestScript, AShotThatCannotBeWrittenFailsTheRun) {
    CTestDriver driver;
    CTestScript script;
    ASSERT_TRUE(script.Parse("shot /no/such/folder/x.png\n", nullptr));
    std::vector<std::string> log;
    EXPECT_EQ(script.Run(driver, [&](const std::string& message) { log.push_back(message); }), CTestScript::kFailed);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("line 1"), std::string::npos);
}

}  // namespace
