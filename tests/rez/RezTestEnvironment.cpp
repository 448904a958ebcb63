// The Rez writer's tests read the comment and header texts of the application's file; its
// handles go with the file, which is closed once after the last test rather than by each.
#include <gtest/gtest.h>

#include "app/StartUp.h"

namespace {

class ApplicationResourceFile : public testing::Environment {
public:
    void TearDown() override { CloseApplicationResourceFile(); }
};

const testing::Environment* const kApplicationFile = testing::AddGlobalTestEnvironment(new ApplicationResourceFile);

}  // namespace
