// Scripts for the test driver: every line it knows, the lines it refuses with their numbers, and
// a run that answers alerts and file dialogs from the script.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/application/TestDriver.h"
#include "framework/dialogs/Alerts.h"
#include "framework/documents/FileDialogs.h"
#include "framework/menus/CommandStates.h"
#include "framework/toolbox/FileSpec.h"
#include "tests/framework/toolbox/FilesTestSupport.h"

namespace {

constexpr CommandNumber cAsk = 9001;     // an alert of two buttons
constexpr CommandNumber cSaveTo = 9002;  // a put-file dialog

// Records what the script's gestures reach.
class TScriptedApplication : public TApplication {
public:
    void DoMenuCommand(CommandNumber command) override {
        if (command == cAsk) {
            ParamText(CStr255_AC("Go on?"));
            fAnswers.push_back(Alert(2001));
        } else if (command == cSaveTo) {
            FSSpec reply;
            fSaved.push_back(PutFile(CStr255_AC("Save as:"), CStr255_AC("x"), &reply) ? reply.Path() : "cancelled");
        } else {
            TApplication::DoMenuCommand(command);
        }
    }
    void DoSetupMenus() override {
        TApplication::DoSetupMenus();
        Enable(cAsk, true);
        Enable(cSaveTo, true);
    }
    std::vector<SInt16> fAnswers;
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
         "menu 32\nclick 120 88\nkey return\nkey a\ntype Hello there\nanswer 1\n"
         "put-file /tmp/a.r\nget-file /tmp/b.rsrc\nshot /tmp/x.png\nwait-idle\nquit\n",
         true, ""},
        {"blank lines and comments", "\n# a comment\n   \nwait-idle\r\n", true, ""},
        {"an item as its four characters", "answer ' ok '\n", true, ""},
        {"an item of three characters", "answer 'ok'\n", false, "line 1: bad arguments"},
        {"unknown command", "wait-idle\n\nfly away\n", false, "line 3: unknown command \"fly away\""},
        {"menu without a number", "menu Open\n", false, "line 1: bad arguments"},
        {"click with one coordinate", "click 10\n", false, "line 1: bad arguments"},
        {"click with three", "click 1 2 3\n", false, "line 1: bad arguments"},
        {"unknown key", "key hyperspace\n", false, "line 1: bad arguments"},
        {"type without text", "type\n", false, "line 1"},
        {"quit with an argument", "quit now\n", false, "line 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTestScript script;
        std::string error;
        EXPECT_EQ(script.Parse(c.script, &error), c.ok);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST(TestScript, RunsTheLinesAndAnswersAlertsAndFileDialogsFromTheScript) {
    auto* application = new TScriptedApplication;
    CTestDriver driver{std::unique_ptr<TApplication>(application)};
    files_test::TempFolder folder;
    const std::string shot = folder.Path() + "/screen.png";
    const std::string saved = folder.Path() + "/saved.r";
    CTestScript script;
    std::string error;
    ASSERT_TRUE(script.Parse("answer 2\nmenu 9001\nmenu 9001\nput-file " + saved + "\nmenu 9002\nmenu 9002\nshot " +
                                 shot + "\nquit\nmenu 9001\n",
                             &error))
        << error;
    std::vector<std::string> log;
    EXPECT_EQ(script.Run(driver, [&](const std::string& message) { log.push_back(message); }), CTestScript::kDone);
    // The queued answer, then the default for an alert of more than one button: the second.
    // The alert's fallback has one OK button, so the default is 1 there.
    ASSERT_EQ(application->fAnswers.size(), 2u);
    EXPECT_EQ(application->fAnswers[0], 2);
    EXPECT_EQ(application->fSaved, (std::vector<std::string>{saved, "cancelled"}));
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_TRUE(script.Quitted());
    EXPECT_TRUE(application->IsQuitting());
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log[0].find("Go on?"), std::string::npos);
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
