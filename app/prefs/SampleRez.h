// The preview writers of the Rez layout dialogs: the application's sample resource as Rez text
// in memory, written with the options being edited, never into a file. The writers are the Rez
// unit's, which gives its maker as it registers; the dialogs only take the text.
#pragma once

#include <memory>

#include "framework/toolbox/Handles.h"
#include "framework/toolbox/MacTypes.h"

class CMapIDToString;
class CPrefs;

// One preview writer on the preferences it was made with.
class CSampleRez {
public:
    virtual ~CSampleRez() = default;
    // The sample as Rez text: a new handle, the caller's.
    virtual Handle ReturnAsText() = 0;
};

using SampleRezPtr = std::unique_ptr<CSampleRez>;
// Makes the writer of the 2.0 'view' sample or the 3.0 'View' sample.
using SampleRezMaker = SampleRezPtr (*)(CPrefs* prefs, CMapIDToString* idMap, bool twoOh);
void SetSampleRezMaker(SampleRezMaker maker);

// The writer on the preferences given; none before the Rez unit has registered its maker.
SampleRezPtr MakeSampleRez(CPrefs* prefs, CMapIDToString* idMap, bool twoOh);
// The writer's text; none without a writer.
Handle SampleRezText(CSampleRez* writer);
