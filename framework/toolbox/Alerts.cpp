/*
 * Keeps the four texts set by ParamText in file-wide state and copies them into each StdAlert.
 * StdAlert records the alert, then asks the hook for the item, or answers 1 when no hook is set.
 */
#include "framework/toolbox/Alerts.h"

#include <utility>

namespace {
std::array<std::string, 4> pParams;
std::vector<CRecordedAlert> pRecorded;
AlertHook pAlertHook;

std::string TextOf(ConstStr255Param p) {
    // p[0] is the Pascal length byte, and the text follows it.
    return p ? std::string(reinterpret_cast<const char*>(p + 1), p[0]) : std::string();
}
}  // namespace

void ParamText(ConstStr255Param param0, ConstStr255Param param1, ConstStr255Param param2,
               ConstStr255Param param3) {
    pParams = {TextOf(param0), TextOf(param1), TextOf(param2), TextOf(param3)};
}

SInt16 StdAlert(SInt16 alertID) {
    CRecordedAlert alert{alertID, pParams};
    pRecorded.push_back(alert);
    return pAlertHook ? pAlertHook(alert) : 1;
}

const std::vector<CRecordedAlert>& GetRecordedAlerts() {
    return pRecorded;
}

void ClearRecordedAlerts() {
    pRecorded.clear();
}

void SetAlertHook(AlertHook hook) {
    pAlertHook = std::move(hook);
}
