// Alerts are recorded with the parameter texts in force when they were asked for.
#include <gtest/gtest.h>

#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/Alerts.h"

// A null pointer stands for an empty parameter text, which is why fParams[1] reads "".
TEST(Alerts, EachAlertIsRecordedWithItsParameterTexts) {
    ClearRecordedAlerts();
    CStr255_AC first("first"), third("third");
    ParamText(first.Pascal(), nullptr, third.Pascal(), nullptr);
    EXPECT_EQ(StdAlert(2001), 1);
    // Clearing the texts here must not reach back into the first record, so the second alert is
    // recorded with empty texts.
    ParamText(nullptr, nullptr, nullptr, nullptr);
    // The hook sees the alert's record and chooses the item StdAlert returns; with no hook set,
    // the first alert returned 1.
    SetAlertHook([](const CRecordedAlert& alert) { return SInt16(alert.fAlertID == 455 ? 2 : 1); });
    EXPECT_EQ(StdAlert(455), 2);
    SetAlertHook({});

    const std::vector<CRecordedAlert>& alerts = GetRecordedAlerts();
    ASSERT_EQ(alerts.size(), 2u);
    EXPECT_EQ(alerts[0].fAlertID, 2001);
    EXPECT_EQ(alerts[0].fParams[0], "first");
    EXPECT_EQ(alerts[0].fParams[1], "");
    EXPECT_EQ(alerts[0].fParams[2], "third");
    EXPECT_EQ(alerts[1].fParams[0], "");
    ClearRecordedAlerts();
    EXPECT_TRUE(GetRecordedAlerts().empty());
}
