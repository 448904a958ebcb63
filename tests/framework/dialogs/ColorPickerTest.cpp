// The colour picker answered by typing, by a script, and refusing parts that are no colour.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "framework/application/TestDriver.h"
#include "framework/dialogs/Alerts.h"
#include "framework/dialogs/ColorPicker.h"
#include "framework/toolbox/SysBeep.h"
#include "framework/views/EditText.h"
#include "framework/windows/Window.h"

namespace {

// Gives null when the item with that identifier is not a number field.
TNumberText* Part(TWindow* window, IdentifierType id) { return dynamic_cast<TNumberText*>(window->FindSubView(id)); }

}  // namespace

TEST(ColorPicker, AnswersTheColourTypedOrSetAndNothingForCancel) {
    CTestDriver driver;
    // Each case starts from these parts, so a result shows which parts its answer changed.
    const RGBColor start{0x1000, 0x2000, 0x3000};
    struct {
        const char* what;
        std::function<IdentifierType(CTestDriver&, TWindow*, int call)> answer;
        bool chosen;
        RGBColor color;
    } kCases[] = {
        {"typed, with Tab between the parts, and Return",
         [](CTestDriver& d, TWindow*, int) {
             // Typing replaces the start value of the focused part: red becomes 65535 and, after
             // Tab, green becomes 0, while blue keeps 0x3000.
             d.GetInput().TypeText("65535");
             d.GetInput().PressKey(kCharTab, kKeyTab);
             d.GetInput().TypeText("0");
             d.GetInput().PressKey(kCharReturn, kKeyReturn);
             return kNoIdentifier;
         },
         true,
         {0xFFFF, 0, 0x3000}},
        {"set by a script",
         [](CTestDriver&, TWindow* w, int) {
             Part(w, kColorBlueField)->SetValue(7, false);
             // Returning identifier 1 ends the dialog as OK with only the blue part changed.
             return IdentifierType(1);
         },
         true,
         {0x1000, 0x2000, 7}},
        {"cancelled with Escape after typing",
         [](CTestDriver& d, TWindow*, int) {
             d.GetInput().TypeText("1");
             d.GetInput().PressKey(kCharEscape, kKeyEscape);
             return kNoIdentifier;
         },
         false,
         {1, 2, 3}},
        {"a part above 65535 is refused, then mended",
         [](CTestDriver& d, TWindow*, int call) {
             // The call number tells the first showing from the next: 70000 is refused and the
             // dialog is shown again, where 5 is accepted for red.
             d.GetInput().TypeText(call == 1 ? "70000" : "5");
             d.GetInput().PressKey(kCharReturn, kKeyReturn);
             return kNoIdentifier;
         },
         true,
         {5, 0x2000, 0x3000}},
        {"the same refused part answered again gives up",
         [](CTestDriver&, TWindow* w, int) {
             // Every showing puts the same non-number text in green and answers OK; the picker
             // then stops asking and returns false.
             Part(w, kColorGreenField)->SetText(CStr255_AC("green"), false);
             return IdentifierType(1);
         },
         false,
         {1, 2, 3}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        int calls = 0;
        driver.AnswerModals([&](TWindow* w) { return c.answer(driver, w, ++calls); });
        // No case answers 1, 2, 3, so out still holding it shows GetColor wrote nothing.
        RGBColor out{1, 2, 3};
        ResetSysBeepCount();
        // A field that refuses its value as the dialog ends says why in an alert.
        UInt32 alerts = 0;
        // Counts the alerts, answering each with its running number.
        SetAlertResponder([&](const AlertShown&) -> SInt16 { return SInt16(++alerts); });
        EXPECT_EQ(GetColor(CStr255_AC("Pick a colour:"), start, &out), c.chosen);
        SetAlertResponder({});
        EXPECT_EQ(out, c.color);
        // A refused part is signalled by a beep or by an alert, so only their sum is checked.
        if (std::string(c.what).find("refused") != std::string::npos) { EXPECT_GT(GetSysBeepCount() + alerts, 0u); }
    }
    SetModalResponder({});
}

TEST(ColorPicker, ShowsTheNewColourOverTheOldOne) {
    CTestDriver driver;
    driver.AnswerModals([&](TWindow* window) {
        // Red and green typed to 0 over the white start, with blue left at 65535, make the new
        // colour pure blue; RunUntilIdle draws it before the pixels are read.
        driver.GetInput().TypeText("0");
        driver.GetInput().PressKey(kCharTab, kKeyTab);
        driver.GetInput().TypeText("0");
        driver.RunUntilIdle();
        driver.SavePNG(std::string(VANTIX_BINARY_DIR) + "/color_picker.png");
        TView* swatch = window->FindSubView(kColorSwatch);
        // New blue on top, the old white below.
        EXPECT_EQ(driver.PixelAt(CTestDriver::GlobalPoint(swatch, {45, 20})), 0x0000FFu);
        EXPECT_EQ(driver.PixelAt(CTestDriver::GlobalPoint(swatch, {45, 65})), 0xFFFFFFu);
        // Answering 2 cancels, so GetColor returns false although the swatch changed.
        return IdentifierType(2);
    });
    RGBColor out;
    EXPECT_FALSE(GetColor(CStr255_AC("Pick a colour:"), RGBColor{0xFFFF, 0xFFFF, 0xFFFF}, &out));
    SetModalResponder({});
}
