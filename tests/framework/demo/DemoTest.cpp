// A scripted session with the demo application, as a user of a classic Mac application would
// work: a menu pick, clicks, a drag, typing, undo and redo, a modal dialog and an alert. The
// screens are saved as PNGs in the build folder (demo_*.png).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/application/TestDriver.h"
#include "framework/commands/UndoHandler.h"
#include "framework/dialogs/Alerts.h"
#include "framework/menus/CommandStates.h"
#include "framework/windows/WindowManager.h"
#include "tests/framework/demo/DemoSession.h"

namespace {

std::string PNGPath(const char* name) { return std::string(VANTIX_BINARY_DIR) + "/demo_" + name + ".png"; }

struct DemoFixture : ::testing::Test {
    CTestDriver driver{std::make_unique<TDemoApplication>(), 640, 480};
    TDemoApplication& app = static_cast<TDemoApplication&>(driver.GetApplication());
    TDemoDocument* document = nullptr;

    void SetUp() override {
        app.OpenDemo();
        driver.RunUntilIdle();
        ASSERT_EQ(app.GetDocuments().size(), 1u);
        document = static_cast<TDemoDocument*>(app.GetDocuments()[0]);
    }
    void TearDown() override { SetAlertResponder({}); }

    TDemoBox* Box(IdentifierType id) const { return document->FindBox(id); }
    Point Inside(const TView* view, SInt32 h = 10, SInt32 v = 10) const {
        return CTestDriver::GlobalPoint(view, CLongPoint_AC(h, v));
    }
    UInt32 PixelIn(const TView* view) const { return driver.PixelAt(Inside(view, 20, 40)); }
    std::string UndoItemText() {
        app.SetupTheMenus();
        const CommandState* undo = GetCommandStates().Find(cUndo);
        return undo && undo->enabled ? undo->name.ToString() : "";
    }
};

UInt32 Pixel(SInt16 color) {
    RGBColor c = DemoColor(color);
    return UInt32(c.red >> 8) << 16 | UInt32(c.green >> 8) << 8 | UInt32(c.blue >> 8);
}

}  // namespace

TEST_F(DemoFixture, TheWindowsComeFromTheirViewImages) {
    TWindow* window = document->GetWindow();
    TWindow* palette = app.GetPalette();
    ASSERT_TRUE(window && palette);
    EXPECT_TRUE(window->IsWindowActive());
    EXPECT_TRUE(palette->IsFloating());
    EXPECT_TRUE(palette->IsShown());
    // The palette floats above the document window and leaves it active.
    EXPECT_EQ(CWindowManager::Get()->GetWindows().front(), palette);
    ASSERT_TRUE(Box('box1') && Box('box2'));
    EXPECT_EQ(Box('box1')->GetLabel().ToString(), "Alpha");
    EXPECT_EQ(PixelIn(Box('box1')), Pixel(1));
    EXPECT_EQ(PixelIn(Box('box2')), Pixel(3));
    driver.SavePNG(PNGPath("start"));
}

TEST_F(DemoFixture, AScriptedSessionDoesWhatTheUserExpects) {
    TWindow* window = document->GetWindow();
    // A menu pick through the menu bar adds a selected box.
    ASSERT_TRUE(driver.PickMenuItem(cDemoNewBox));
    ASSERT_EQ(document->GetCanvas()->CountSubViews(), 3);
    auto* added = static_cast<TDemoBox*>(document->GetCanvas()->GetSubView(2));
    EXPECT_EQ(document->GetSelection(), added);
    EXPECT_EQ(UndoItemText(), "Undo New Box");
    EXPECT_EQ(document->GetChangeCount(), 1);

    // A click selects another box and makes it the target; the first shows no handles any more.
    TDemoBox* alpha = Box('box1');
    driver.Click(Inside(alpha));
    EXPECT_EQ(document->GetSelection(), alpha);
    EXPECT_TRUE(alpha->IsTarget());
    EXPECT_FALSE(added->IsSelected());
    EXPECT_EQ(driver.PixelAt(Inside(alpha, 1, 1)), 0x000000u);  // a handle at its corner
    EXPECT_EQ(driver.PixelAt(Inside(added, 2, 2)), Pixel(4));   // no handle left behind

    // A drag moves it; the click alone did not count as a change.
    CLongPoint_AC before = alpha->GetLocation();
    Point from = Inside(alpha, 30, 30);
    driver.Drag(from, Point{SInt16(from.v + 40), SInt16(from.h + 60)}, 5);
    EXPECT_EQ(alpha->GetLocation(), before + CLongPoint_AC(60, 40));
    EXPECT_EQ(UndoItemText(), "Undo Move");
    EXPECT_EQ(document->GetChangeCount(), 2);
    driver.SavePNG(PNGPath("moved"));

    // Typing goes to the selected box, and one undo takes back the whole word.
    driver.TypeText(" One");
    EXPECT_EQ(alpha->GetLabel().ToString(), "Alpha One");
    EXPECT_EQ(UndoItemText(), "Undo Typing");
    driver.PressKey(kCharBackspace, kKeyDelete);
    EXPECT_EQ(alpha->GetLabel().ToString(), "Alpha On");
    EXPECT_TRUE(driver.ChooseMenuCommand(cUndo));
    EXPECT_EQ(alpha->GetLabel().ToString(), "Alpha");
    EXPECT_EQ(alpha->GetLocation(), before + CLongPoint_AC(60, 40));  // one level: the move stays
    EXPECT_TRUE(driver.ChooseMenuCommand(cUndo));                     // the item redoes now
    EXPECT_EQ(alpha->GetLabel().ToString(), "Alpha On");

    // The floating palette recolours the box without taking activation from its window.
    driver.Click(Inside(app.GetPalette()->FindSubView('sw02')));
    EXPECT_TRUE(window->IsWindowActive());
    EXPECT_EQ(alpha->GetColor(), 2);
    EXPECT_EQ(PixelIn(alpha), Pixel(2));
    EXPECT_EQ(UndoItemText(), "Undo Color");
    driver.PressKey('z', kKeyUnknown, kModifierCommand);
    EXPECT_EQ(PixelIn(alpha), Pixel(1));
    driver.PressKey('z', kKeyUnknown, kModifierCommand);
    EXPECT_EQ(PixelIn(alpha), Pixel(2));
    driver.SavePNG(PNGPath("recoloured"));

    // A modal dialog answered by script: the check box is turned on, then OK.
    std::string seenTitle;
    driver.AnswerModals([&](TWindow* dialog) {
        seenTitle = dialog->GetTitle().ToString();
        static_cast<TDemoButton*>(dialog->FindSubView(kDemoRoundedID))->SetOn(true, true);
        dialog->UpdateNow();
        driver.SavePNG(PNGPath("dialog"));
        return kDemoOKID;
    });
    EXPECT_TRUE(driver.ChooseMenuCommand(cDemoBoxInfo));
    EXPECT_EQ(seenTitle, "Box Info");
    EXPECT_TRUE(alpha->IsRounded());
    EXPECT_EQ(UndoItemText(), "Undo Rounding");
    EXPECT_EQ(driver.PixelAt(Inside(alpha, 7, 0)), 0xEEEEE0u);  // the canvas shows past the rounded corner
    EXPECT_TRUE(window->IsWindowActive());
    driver.AnswerModals({});

    // An alert with the box's label: Cancel keeps it, Delete takes it away, Undo brings it back.
    std::vector<std::string> texts;
    SInt16 answer = 2;
    SetAlertResponder([&](const AlertShown& alert) {
        texts = alert.texts;
        return answer;
    });
    EXPECT_TRUE(driver.ChooseMenuCommand(cClear));
    EXPECT_EQ(texts, (std::vector<std::string>{"Delete the box \xD2"
                                               "Alpha On\xD3? You can undo this."}));
    EXPECT_EQ(Box('box1'), alpha);
    answer = 1;
    EXPECT_TRUE(driver.ChooseMenuCommand(cClear));
    EXPECT_EQ(Box('box1'), nullptr);
    EXPECT_EQ(document->GetSelection(), nullptr);
    EXPECT_FALSE(app.CommandEnabled(cClear));
    EXPECT_TRUE(driver.ChooseMenuCommand(cUndo));
    EXPECT_EQ(Box('box1'), alpha);
    EXPECT_EQ(document->GetSelection(), alpha);
    driver.SavePNG(PNGPath("end"));
}

TEST_F(DemoFixture, TheDialogAnswersKeysAndClicksAndTheAlertShowsItsText) {
    driver.Click(Inside(Box('box2')));
    struct Case {
        const char* what;
        UInt8 key;
        IdentifierType expected;
        bool rounded;
    } cases[] = {{"Escape cancels", kCharEscape, kDemoCancelID, false},
                 {"Return is OK", kCharReturn, kDemoOKID, true},
                 {"Enter is OK", kCharEnter, kDemoOKID, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Box('box2')->SetRounded(false, true);
        driver.AnswerModals([&](TWindow* dialog) {
            static_cast<TDemoButton*>(dialog->FindSubView(kDemoRoundedID))->SetOn(true, true);
            driver.GetInput().PressKey(c.key, kKeyUnknown, 0);
            return kNoIdentifier;  // the key queued answers
        });
        EXPECT_EQ(document->RunBoxInfo(), c.expected);
        driver.RunUntilIdle();
        EXPECT_EQ(Box('box2')->IsRounded(), c.rounded);
    }
    // A double click on a box opens the dialog too; the user clicks its buttons.
    struct Click {
        const char* what;
        IdentifierType button;
        bool rounded;
    } clicks[] = {{"Cancel clicked", kDemoCancelID, false}, {"OK clicked", kDemoOKID, true}};
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.what);
        Box('box2')->SetRounded(false, true);
        driver.RunUntilIdle();
        std::string seen;
        driver.AnswerModals([&](TWindow* dialog) {
            seen = dialog->GetTitle().ToString();
            TView* check = dialog->FindSubView(kDemoRoundedID);
            driver.GetInput().Click(CTestDriver::GlobalPoint(check, {6, 10}));
            driver.GetInput().Click(CTestDriver::CenterOf(dialog->FindSubView(c.button)));
            return kNoIdentifier;
        });
        driver.Click(Inside(Box('box2')), 2);
        EXPECT_EQ(seen, "Box Info");
        EXPECT_EQ(Box('box2')->IsRounded(), c.rounded);
    }
    // The alert itself on the screen, its parameter in place; the user clicks Cancel.
    SInt16 windowsBefore = SInt16(CWindowManager::Get()->GetWindows().size());
    driver.AnswerModals([&](TWindow* alert) {
        EXPECT_TRUE(alert->IsFrontWindow());
        driver.SavePNG(PNGPath("alert"));
        return IdentifierType(2);
    });
    EXPECT_TRUE(driver.ChooseMenuCommand(cClear));
    EXPECT_NE(Box('box2'), nullptr);
    EXPECT_EQ(SInt16(CWindowManager::Get()->GetWindows().size()), windowsBefore);
    driver.AnswerModals({});
}
