#include "tests/app/AppTestSupport.h"

#include "app/StartUp.h"
#include "streams/FrameworkRegistrations.h"

namespace {

// What the program does before it reads its first event, in its order: the framework's set-up
// and units, then the application's registrations (the application object runs them again,
// which registers nothing new).
class StartUpRegistrations : public testing::Environment {
public:
    void SetUp() override {
        InitUMacApp(125);
        InitFrameworkUnits();
        InitUScripting();
        RegisterApplicationClasses();
    }
    // The resource handles the tests loaded go with the file, not with the process.
    void TearDown() override { CloseApplicationResourceFile(); }
};

const testing::Environment* const kStartUp = testing::AddGlobalTestEnvironment(new StartUpRegistrations);

}  // namespace
