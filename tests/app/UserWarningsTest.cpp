// The framework name of an edit-mode class, and warnings shown from the application's list.
#include <gtest/gtest.h>

#include "app/startup/StartUp.h"
#include "app/widgets/UserWarnings.h"
#include "framework/application/TestDriver.h"
#include "framework/dialogs/Alerts.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/views/View.h"
#include "framework/application/FrameworkRegistrations.h"
#include "framework/toolbox/Resources.h"
#include "streams/EditorSettings.h"
#include "tests/framework/dialogs/AlertTestSupport.h"

namespace {

// Each name given to GetRealClassNameHack and the name it must leave: only a trailing "_VX" is
// cut, case matters, and a name that is just "_VX" becomes empty.
struct VXNameCase {
    const char* name;
    const char* real;
};
const VXNameCase kVXNames[] = {
    {"TEditText_VX", "TEditText"},
    {"TEditText", "TEditText"},
    {"_VX", ""},
    {"T_VXView", "T_VXView"},  // "_VX" that does not end the name
    {"T_VX_VX", "T_VX_VX"},    // only the first "_VX" counts, and it does not end the name
    {"TEditText_vx", "TEditText_vx"},
    {"", ""},
};

TEST(GetRealClassNameHack, DropsAnEndingVXSuffixOnly) {
    for (const VXNameCase& c : kVXNames) {
        SCOPED_TRACE(c.name);
        CStr255_AC name(c.name);
        // The name is changed in place, so the same object is compared afterwards.
        GetRealClassNameHack(name);
        EXPECT_EQ(name, CStr255_AC(c.real));
    }
}

TEST(WarnUser, ShowsTheListItemInTheMessageAlertWithTheApplicationFileCurrent) {
    InitUMacApp(125);
    CAlertRecorder alerts;
    alerts.Start();
    // An in-memory file opened here becomes the current resource file; after WarnUser it must
    // still be current, so the call gives back whatever file was current before it.
    const SInt16 other = OpenResFileFromMemory({}, true, "other");
    WarnUser(1);
    alerts.Stop();
    ASSERT_EQ(alerts.size(), 1u);
    const AlertShown shown = alerts.Shown().front();
    EXPECT_EQ(CurResFile(), other);
    CloseResFile(other);
    EXPECT_EQ(shown.alertID, kMessageAlert);
    // On failure the ASSERT below returns at once, so the application's resource file is closed
    // first rather than left open for the next test.
    if (shown.texts.empty()) CloseApplicationResourceFile();
    ASSERT_FALSE(shown.texts.empty());
    EXPECT_NE(shown.texts.front().find("Another view in this window already has that identifier"), std::string::npos);
    CloseApplicationResourceFile();  // with the resource handles it gave out
}

}  // namespace

namespace {

struct MANameCase {
    const char* what;
    OSType signature;
    const char* given;
    const char* expected;
};
// The view's signature decides the answer, whatever name is given, and an empty name stays empty:
// 'butn' with "TMyButton" gives "TButton".
const MANameCase kMANames[] = {
    {"an edit-mode class names its framework class", 'etxt', "TEditText_VX", "TEditText"},
    {"a framework class stays", 'etxt', "TEditText", "TEditText"},
    {"a user class of a framework signature is the framework's", 'butn', "TMyButton", "TButton"},
    {"an empty name stays empty", 'butn', "", ""},
};

// A view answering the signature given, as the editor's classes answer their framework class's.
class TSignatureView : public TView {
public:
    explicit TSignatureView(OSType signature) : fSignature(signature) {}
    OSType GetStandardSignature() const override { return fSignature; }

private:
    OSType fSignature;
};

TEST(GetMAName, GivesTheFrameworkClassOfTheViewsSignature) {
    RegisterAllFrameworkClassesForTools();
    for (const MANameCase& c : kMANames) {
        SCOPED_TRACE(c.what);
        TSignatureView view(c.signature);
        CStr255_AC name(c.given);
        GetMAName(&view, name);
        EXPECT_EQ(name, CStr255_AC(c.expected));
    }
    // With no view to ask, the call must throw.
    CStr255_AC name("TView");
    EXPECT_THROW(GetMAName(nullptr, name), CException_AC);
}

TEST(WarnUser, AMissingItemShowsAnEmptyTextAndTheFileComesBackWhenTheAlertFails) {
    InitUMacApp(125);
    {
        CAlertRecorder alerts;
        alerts.Start();
        // Item 999 is not in the list: the alert still appears once, with an empty first text.
        WarnUser(999);
        ASSERT_EQ(alerts.size(), 1u);
        ASSERT_FALSE(alerts.Shown()[0].texts.empty());
        EXPECT_EQ(alerts.Shown()[0].texts.front(), "");
    }

    const SInt16 other = OpenResFileFromMemory({}, true, "other");
    // The responder throws memFullErr from inside the alert, so WarnUser fails part way; the
    // current file must still come back to the in-memory one.
    SetAlertResponder([](const AlertShown&) -> SInt16 { ThrowException_AC(memFullErr, "no memory for the alert"); });
    EXPECT_THROW(WarnUser(1), CException_AC);
    // Cleared so that later alerts are answered normally again.
    SetAlertResponder({});
    EXPECT_EQ(CurResFile(), other);
    CloseResFile(other);
    CloseApplicationResourceFile();
}

TEST(WarnUser, TheAlertShowsTheWarningOnScreen) {
    InitUMacApp(125);
    CTestDriver driver;
    bool seen = false;
    // While the modal alert is up, the callback saves the screen as a PNG and answers item 1 to
    // dismiss it; seen records that the save succeeded.
    driver.AnswerModals([&](TWindow*) {
        seen = driver.SavePNG(std::string(VANTIX_BINARY_DIR) + "/warning_16.png");
        return IdentifierType(1);
    });
    WarnUser(16);
    EXPECT_TRUE(seen);
    driver.AnswerModals({});
    CloseApplicationResourceFile();
}

}  // namespace
