// Edit texts and number texts: which keys they take and which they pass on, their limits, and
// how a number text reads and judges its text.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/events/ToolboxEvent.h"
#include "framework/views/EditText.h"

namespace {

// Records the keys that a field passes on to its superview.
struct TKeySink : TView {
    TKeySink() : TView(CLongPoint_AC(0, 0), CLongPoint_AC(300, 100)) {}
    void DoKeyEvent(TToolboxEvent* event) override { fPassed.push_back(event->GetCharCode()); }
    std::vector<UInt8> fPassed;
};

void Press(TEventHandler& handler, UInt8 charCode, UInt16 modifiers = 0) {
    ScreenEvent screenEvent;
    screenEvent.kind = ScreenEventKind::kKeyDown;
    screenEvent.charCode = charCode;
    screenEvent.modifiers = modifiers;
    TToolboxEvent event(screenEvent);
    handler.HandleKeyEvent(&event);
}

}  // namespace

TEST(EditText, TypesWhatItAcceptsAndPassesOtherControlKeysOn) {
    struct {
        const char* what;
        UInt32 accepted;
        UInt8 key;
        const char* text;
        bool passed;
    } kCases[] = {
        {"a letter", kDefaultAcceptedControlChars, 'x', "abx", false},
        {"backspace", kDefaultAcceptedControlChars, kCharBackspace, "a", false},
        {"forward delete at the end", kDefaultAcceptedControlChars, kCharForwardDelete, "ab", false},
        {"an arrow", kDefaultAcceptedControlChars, kCharLeftArrow, "ab", false},
        {"return", kDefaultAcceptedControlChars, kCharReturn, "ab", true},
        {"enter", kDefaultAcceptedControlChars, kCharEnter, "ab", true},
        {"tab", kDefaultAcceptedControlChars, kCharTab, "ab", true},
        {"escape", kDefaultAcceptedControlChars, kCharEscape, "ab", true},
        {"return when accepted", kDefaultAcceptedControlChars | (1u << 13), kCharReturn, "ab\r", false},
        {"backspace when not accepted", 0, kCharBackspace, "ab", true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        TKeySink sink;
        auto* field = new TEditText;
        field->SetFrame(CLongRect_AC(10, 10, 200, 30), false);
        sink.AddSubView(field);
        field->SetText(CStr255_AC("ab"), false);
        field->SetAcceptedControlChars(c.accepted);
        Press(*field, c.key);
        EXPECT_EQ(field->GetText().ToString(), c.text);
        EXPECT_EQ(!sink.fPassed.empty(), c.passed);
    }
}

TEST(EditText, TheMaximumLengthHoldsForTheUserAndHostileLimitsStayInRange) {
    struct {
        SInt16 max;
        const char* typed;
        const char* text;
    } kCases[] = {
        {3, "abcdef", "abc"},
        {0, "abc", ""},
        {-5, "abc", ""},             // a negative limit from a damaged stream takes nothing
        {1000, "abcdef", "abcdef"},  // more than a field can hold counts as 255
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.max);
        TEditText field;
        field.SetMaxLength(c.max);
        EXPECT_EQ(field.GetMaxLength(), c.max);  // the field keeps what it was given, for writing
        for (const char* k = c.typed; *k; ++k) Press(field, UInt8(*k));
        EXPECT_EQ(field.GetText().ToString(), c.text);
    }
    TEditText field;
    field.SetMaxLength(1000);
    for (int i = 0; i < 300; ++i) Press(field, 'x');
    EXPECT_EQ(field.GetText().Length(), 255);
    // A text set by the program is kept whole, even past the limit.
    field.SetMaxLength(2);
    field.SetText(CStr255_AC("longer"), false);
    EXPECT_EQ(field.GetText().ToString(), "longer");
}

TEST(NumberText, ReadsItsTextAndJudgesItAgainstItsLimits) {
    struct {
        const char* text;
        SInt32 value, error;
    } kCases[] = {
        {"42", 42, 0},
        {"  -7 ", -7, 0},
        {"+9", 9, 0},
        {"", 0, kNonNumericCharacters},  // empty reads as 0 but is no number
        {"-", 0, kNonNumericCharacters},
        {"12a", 0, kNonNumericCharacters},
        {"1 2", 0, kNonNumericCharacters},
        {"-11", -11, kValueTooSmall},
        {"101", 101, kValueTooLarge},
        {"99999999999", 2147483647, kValueTooLarge},
        {"-99999999999", -2147483647 - 1, kValueTooSmall},
    };
    TNumberText number;
    number.SetMinimum(-10, false);
    number.SetMaximum(100, false);
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        number.SetText(CStr255_AC(c.text), false);
        EXPECT_EQ(number.GetValue(), c.value);
        EXPECT_EQ(number.GetValidationError(), c.error);
        EXPECT_EQ(number.ResignTarget(), c.error == 0);
    }
}

TEST(EditText, ALineLongerThanTheFieldScrollsSidewaysToKeepTheCaretInView) {
    TEditText field;
    field.SetFrame(CLongRect_AC(0, 0, 60, 20), false);
    for (char c : std::string("a line much wider than the field")) Press(field, UInt8(c));
    CTextEdit& te = field.GetTextEdit();
    EXPECT_EQ(te.CountLines(), 1);  // a field that does not wrap keeps one line
    Point caret = te.GetPoint(te.GetSelStart());
    EXPECT_GE(caret.h, te.GetViewRect().left);
    EXPECT_LT(caret.h, te.GetViewRect().right);
    Press(field, kCharLeftArrow, kModifierCommand);  // to the start of the line
    caret = te.GetPoint(te.GetSelStart());
    EXPECT_EQ(te.GetSelStart(), 0);
    EXPECT_GE(caret.h, te.GetViewRect().left);
    EXPECT_LT(caret.h, te.GetViewRect().right);
}
