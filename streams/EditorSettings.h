// The application's mode and the one preference the editor's view stream reads. The mode switch
// and the preferences belong to the application, which sits above the streams; the streams
// read them here.
#pragma once

#include "framework/toolbox/MacErrors.h"
#include "framework/toolbox/MacTypes.h"

// True in edit mode (the state after start-up), false in run mode. The application's mode
// switch writes it; the clipboard view clears it for the time of its drawing.
inline bool gEditMode = true;

// The preferences' extra-data option (fAllowExtraData): take the bytes that follow a 3.0 view's
// known fields as extra data, and do not beep for records that read short. The preferences
// point this at their flag; without preferences the option is off.
inline const bool* gAllowExtraDataPref = nullptr;
inline bool AllowExtraData() { return gAllowExtraDataPref && *gAllowExtraDataPref; }

// The application's own resource file, where its alerts and other resources are found; the
// application sets it when it opens the file.
inline SInt16 gApplicationRefNum = kResFileNotOpened;
