// The application's resource file, opened by the first test that starts the application, is
// closed once after all the tests: the resources they loaded go with it.
#include "tests/app/ApplicationFileEnvironment.h"
