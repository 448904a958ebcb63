// The editing units' small services: the framework name of an edit-mode class, and warnings
// shown from the application's list.
#include <gtest/gtest.h>

#include "app/StartUp.h"
#include "editor/EditorUnits.h"
#include "framework/dialogs/Alerts.h"
#include "framework/toolbox/Resources.h"
#include "streams/EditorSettings.h"

namespace {

struct NameCase { const char* name; const char* real; };
const NameCase kNames[] = {
    {"TEditText_VX", "TEditText"},
    {"TEditText", "TEditText"},
    {"_VX", ""},
    {"T_VXView", "T_VXView"},          // "_VX" that does not end the name
    {"T_VX_VX", "T_VX_VX"},            // only the first "_VX" counts, and it does not end the name
    {"TEditText_vx", "TEditText_vx"},
    {"", ""},
};

TEST(GetRealClassNameHack, DropsAnEndingVXSuffixOnly) {
    for (const NameCase& c : kNames) {
        SCOPED_TRACE(c.name);
        CStr255_AC name(c.name);
        GetRealClassNameHack(name);
        EXPECT_EQ(name, CStr255_AC(c.real));
    }
}

TEST(WarnUser, ShowsTheListItemInTheMessageAlertWithTheApplicationFileCurrent) {
    InitUMacApp(125);
    AlertShown shown;
    SetAlertResponder([&](const AlertShown& alert) {
        shown = alert;
        return SInt16(1);
    });
    const SInt16 other = OpenResFileFromMemory({}, true, "other");
    WarnUser(1);
    SetAlertResponder({});
    EXPECT_EQ(CurResFile(), other);
    CloseResFile(other);
    EXPECT_EQ(shown.alertID, kMessageAlert);
    if (shown.texts.empty()) CloseApplicationResourceFile();
    ASSERT_FALSE(shown.texts.empty());
    EXPECT_NE(shown.texts.front().find("Another view in this window already has that identifier"), std::string::npos);
    CloseApplicationResourceFile();  // with the resource handles it gave out
}

}  // namespace
