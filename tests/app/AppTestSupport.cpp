#include "tests/app/AppTestSupport.h"

#include "app/startup/StartUp.h"
#include "framework/backend/offscreen/OffscreenScreen.h"
#include "framework/backend/offscreen/ScriptedEventSource.h"

namespace {

// The program's own start-up, run once before any test of the program: the registry then holds
// what the real start-up registered, in its order, and the class-ID tests observe that. The run
// ends by closing the application's resource file, which the tests need open.
class StartUpRegistrations : public testing::Environment {
public:
    void SetUp() override {
        app_test::ScopedTemporaryItems temporary;
        OffscreenScreen screen(640, 480);
        ScriptedEventSource input;
        input.Quit();
        if (RunApplication(screen, input, {}) != 0) FAIL() << "the program did not start and quit cleanly";
        InitUMacApp(125);
    }
    // The resource handles the tests loaded go with the file, not with the process.
    void TearDown() override { CloseApplicationResourceFile(); }
};

const testing::Environment* const kStartUp = testing::AddGlobalTestEnvironment(new StartUpRegistrations);

}  // namespace
