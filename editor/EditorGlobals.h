// The editing globals live with the application, which sets them at start (app/util/EditorGlobals.h);
// the editor's sources may go on including them from here.
#pragma once

#include "app/util/EditorGlobals.h"
