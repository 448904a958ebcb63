// Alerts: the four parameter texts (^0 to ^3) and the standard alert that shows them. Until the
// window runtime draws alerts, an alert is recorded (which alert, with which texts) and answers
// its default item; a hook lets a front end show it, and tests read what was asked of the user.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "framework/toolbox/MacErrors.h"
#include "framework/toolbox/MacTypes.h"

// The application's own resource file, where alerts and the system's own resources are found;
// kResFileNotOpened until the application has opened it.
inline SInt16 gApplicationRefNum = kResFileNotOpened;

// The texts that replace ^0 to ^3 in the next alerts; nullptr leaves an empty text.
void ParamText(ConstStr255Param param0, ConstStr255Param param1, ConstStr255Param param2,
               ConstStr255Param param3);

// One alert as it was asked for: its ID and the four parameter texts (Mac Roman bytes).
struct CRecordedAlert {
    SInt16 fAlertID = 0;
    std::array<std::string, 4> fParams;
};

// Shows alert alertID with the current parameter texts and answers the item that dismissed it
// (1, the default item, when nothing else answers).
SInt16 StdAlert(SInt16 alertID);

const std::vector<CRecordedAlert>& GetRecordedAlerts();
void ClearRecordedAlerts();
// Shows an alert and answers its item; empty: alerts are only recorded.
using AlertHook = std::function<SInt16(const CRecordedAlert& alert)>;
void SetAlertHook(AlertHook hook);
