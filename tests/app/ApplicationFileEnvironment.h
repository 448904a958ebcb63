// For a test program whose tests load resources of the application's file: the file, opened by
// the first test that needs it, is closed once after the last test rather than by each, and the
// handles the tests loaded go with it. A test program includes this from one of its sources.
#pragma once

#include <gtest/gtest.h>

#include "app/startup/StartUp.h"

namespace app_test {

class CApplicationFileEnvironment : public testing::Environment {
public:
    void TearDown() override { CloseApplicationResourceFile(); }
};

inline const testing::Environment* const kApplicationFileEnvironment =
    testing::AddGlobalTestEnvironment(new CApplicationFileEnvironment);

}  // namespace app_test
