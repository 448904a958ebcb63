// The template panels' number field: its two forms, the 32-bit hexadecimal text both ways, and
// what it refuses.
#include <gtest/gtest.h>

#include <limits>

#include "bedorners/HexNumText.h"
#include "framework/foundation/ClassRegistration_AC.h"

namespace {

struct FormCase {
    SInt32 value;
    const char* decimal;
    const char* hex;
};
const FormCase kForms[] = {
    {0, "0", "0"},
    {255, "255", "ff"},
    {-1, "-1", "ffffffff"},
    {std::numeric_limits<SInt32>::min(), "-2147483648", "80000000"},
    {std::numeric_limits<SInt32>::max(), "2147483647", "7fffffff"},
    {0x1234abcd, "305441741", "1234abcd"},
};

}  // namespace

// Switching shows the value in the other form and loses nothing, in both directions.
TEST(HexNumText, SwitchingTheFormKeepsTheValue) {
    for (const FormCase& c : kForms) {
        SCOPED_TRACE(c.decimal);
        THexNumText field;
        field.SetValue(c.value, false);
        EXPECT_EQ(field.GetText().View(), c.decimal);
        field.SetShowHex(true);
        EXPECT_EQ(field.GetText().View(), c.hex);
        EXPECT_EQ(field.GetValue(), c.value);
        EXPECT_EQ(field.GetValidationError(), 0);
        field.SetShowHex(true);  // the same form: nothing changes
        EXPECT_EQ(field.GetText().View(), c.hex);
        field.SetShowHex(false);
        EXPECT_EQ(field.GetText().View(), c.decimal);
        EXPECT_EQ(field.GetValue(), c.value);
    }
}

// Texts typed in the hexadecimal form: one hexadecimal number of at most 32 bits is a value.
TEST(HexNumText, TypedHexadecimalTexts) {
    const struct {
        const char* text;
        bool valid;
        SInt32 value;
    } kTexts[] = {
        {"ff", true, 255},      {" FF ", true, 255},
        {"0xff", true, 255},    {"0000000ff", true, 255},  // leading zeros do not count
        {"ffffffff", true, -1}, {"80000000", true, std::numeric_limits<SInt32>::min()},
        {"zz", false, 0},       {"", false, 0},
        {"0x", false, 0},       {"-1", false, 0},
        {"f f", false, 0},      {"100000000", false, 0},  // 33 bits
    };
    for (const auto& t : kTexts) {
        SCOPED_TRACE(t.text);
        THexNumText field;
        field.SetShowHex(true);
        field.SetText(CStr255_AC(t.text), false);
        EXPECT_EQ(field.GetValidationError() == 0, t.valid);
        EXPECT_EQ(field.GetValue(), t.value);
        if (!t.valid) {
            EXPECT_NE(field.GetValidationMessage(kNonNumericCharacters).View().find("hexadecimal"), std::string::npos);
        }
    }
    // The decimal form keeps the number field's own check.
    THexNumText decimal;
    decimal.SetText(CStr255_AC("ff"), false);
    EXPECT_EQ(decimal.GetValidationError(), kNonNumericCharacters);
}

TEST(HexNumText, ACopyKeepsItsForm) {
    if (!CClassRegistration_AC::GetClassDescFromClassName("THexNumText"))
        CClassRegistration_AC::RegisterClass_AC<THexNumText>("THexNumText");
    THexNumText field;
    field.SetValue(255, false);
    field.SetShowHex(true);
    std::unique_ptr<THexNumText> copy = field.Clone();
    EXPECT_TRUE(copy->GetShowHex());
    EXPECT_EQ(copy->GetText().View(), "ff");
    EXPECT_EQ(copy->GetValue(), 255);
}
