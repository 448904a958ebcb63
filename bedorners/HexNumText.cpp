/*
 * Converts between the field's text and its 32-bit value while hexadecimal is on, and hands each
 * call to TNumberText_MA otherwise. SetShowHex reads the value in the old form before flipping
 * fShowHex, then writes it back in the new form, so the number survives the switch. GetValue and
 * GetValidationError share ParseHex, so text that validates always reads back as its parsed value.
 */
#include "bedorners/HexNumText.h"

#include <string>

#include "framework/foundation/PascalString_AC.h"

namespace {
constexpr int kHexDigits = 8;  // 32 bits

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
}  // namespace

bool THexNumText::ParseHex(std::string_view text, SInt32* value) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    // The prefix is dropped only when something follows it, so "0x" alone stays and then fails on
    // the 'x'.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) text.remove_prefix(2);
    if (text.empty()) return false;
    UInt32 bits = 0;
    int significant = 0;
    for (char c : text) {
        const int digit = HexDigit(c);
        if (digit < 0) return false;
        // Leading zeros do not count toward the eight digits: "000000001" has one significant
        // digit and parses to 1, while "123456789" is refused at its ninth digit.
        if (significant > 0 || digit != 0) ++significant;
        if (significant > kHexDigits) return false;
        // With at most eight significant digits, the shifts never push out a set bit, so bits
        // holds the exact pattern; "ffffffff" comes back as -1 through the SInt32 cast.
        bits = (bits << 4) | UInt32(digit);
    }
    if (value) *value = SInt32(bits);
    return true;
}

std::string THexNumText::FormatHex(SInt32 value) {
    static const char kDigits[] = "0123456789abcdef";
    UInt32 bits = UInt32(value);
    std::string text;
    // The do-while emits one digit for zero, giving "0"; a negative value is formatted from its
    // unsigned pattern, so -16 becomes "fffffff0".
    do {
        text.insert(text.begin(), kDigits[bits & 0xF]);
        bits >>= 4;
    } while (bits != 0);
    return text;
}

void THexNumText::SetShowHex(bool show) {
    if (show == fShowHex) return;
    const SInt32 value = GetValue();
    fShowHex = show;
    SetValue(value, true);
}

SInt32 THexNumText::GetValue() const {
    if (!fShowHex) return TNumberText_MA::GetValue();
    SInt32 value = 0;
    return ParseHex(GetText().View(), &value) ? value : 0;
}

void THexNumText::SetValue(SInt32 value, bool redraw) {
    if (!fShowHex) return TNumberText_MA::SetValue(value, redraw);
    SetText(CStr255_AC(FormatHex(value)), redraw);
}

SInt32 THexNumText::GetValidationError() {
    if (!fShowHex) return TNumberText_MA::GetValidationError();
    return ParseHex(GetText().View(), nullptr) ? 0 : kNonNumericCharacters;
}

CStr255_AC THexNumText::GetValidationMessage(SInt32 error) {
    if (!fShowHex) return TNumberText_MA::GetValidationMessage(error);
    return CStr255_AC("Please type a hexadecimal number of at most 8 digits (0 to 9 and a to f).");
}

std::unique_ptr<THexNumText> THexNumText::Clone() const {
    std::unique_ptr<THexNumText> copy = CopyAs(*this);
    copy->fShowHex = fShowHex;
    return copy;
}
