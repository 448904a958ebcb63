// The editor's tests load resources of the application's file; its handles go with the file,
// which is closed once after the last test rather than by each.
#include "tests/app/ApplicationFileEnvironment.h"
