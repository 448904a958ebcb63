// The application's resource file, opened by the first test that starts the application, is
// closed once after all the tests: the resources they loaded go with it.
#include <gtest/gtest.h>

#include "app/StartUp.h"

namespace {

class CApplicationFileEnvironment : public testing::Environment {
public:
    void TearDown() override { CloseApplicationResourceFile(); }
};

const testing::Environment* const kApplicationFile = testing::AddGlobalTestEnvironment(new CApplicationFileEnvironment);

}  // namespace
