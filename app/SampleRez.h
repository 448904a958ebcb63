// The preview writers of the Rez layout dialogs: the application's sample resource as Rez text
// in memory, written with the options being edited, never into a file.
#pragma once

#include <memory>

#include "framework/toolbox/Handles.h"
#include "framework/toolbox/MacTypes.h"

#include "rez/WriteRez.h"

class CMapIDToString;
class CPrefs;

using SampleRezPtr = std::unique_ptr<CWriteRez>;

// A CSampleRez (2.0 'view') or a CSampleRezThreeOh (3.0 'View') on the preferences given.
SampleRezPtr MakeSampleRez(CPrefs* prefs, CMapIDToString* idMap, bool twoOh);
// The writer's ReturnAsText: a new handle, the caller's.
Handle SampleRezText(CWriteRez* writer);
