// The editor's tests load resources of the application's file; its handles go with the file,
// which is closed once after the last test rather than by each.
#include <gtest/gtest.h>

#include "app/StartUp.h"

namespace {

class ApplicationResourceFile : public testing::Environment {
public:
    void TearDown() override { CloseApplicationResourceFile(); }
};

const testing::Environment* const kApplicationFile = testing::AddGlobalTestEnvironment(new ApplicationResourceFile);

}  // namespace
