// The application's preferences: what the rest of the system reads of them at start. The
// options that steer the extra data and the kept texts are off at every launch.
#pragma once

#include "framework/toolbox/MacTypes.h"

class CPrefs {
public:
    CPrefs() = default;
    virtual ~CPrefs() = default;
    CPrefs(const CPrefs&) = delete;
    CPrefs& operator=(const CPrefs&) = delete;

    // The preferences file and the shared style files; the files layer of the preferences
    // grows these.
    virtual void ReadPrefs() {}
    virtual void OpenPrefsFiles() {}
    virtual void ClosePrefsFiles() {}

    bool fAllowExtraData = false;
    bool fKeepTexts = false;
};
