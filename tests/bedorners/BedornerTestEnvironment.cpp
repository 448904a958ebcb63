// The bedorner windows' tests run the program's own start-up once, as the application's tests
// do, and keep the application's file open for them.
#include "tests/app/ApplicationFileEnvironment.h"
#include "tests/app/AppTestSupport.cpp"  // NOLINT(bugprone-suspicious-include): the one start-up environment
