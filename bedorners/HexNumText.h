// The number field of the template data panels: it shows its 32-bit value in decimal, or, while
// its 'shex' check box is on, in hexadecimal (lower-case digits, no prefix; -1 is "ffffffff").
#pragma once

#include <memory>
#include <string_view>

#include "framework/toolbox/MacTypes.h"
#include "viewclasses/EditText_VX.h"

class THexNumText : public TNumberText_MA {
public:
    THexNumText() = default;

    // Shows the value again in the other form; nothing when the form is the same.
    void SetShowHex(bool show);
    bool GetShowHex() const { return fShowHex; }

    // In hexadecimal the text read as a 32-bit pattern, 0 when it is no hexadecimal number.
    SInt32 GetValue() const override;
    void SetValue(SInt32 value, bool redraw) override;
    // In hexadecimal 0 for one hexadecimal number of at most 32 bits, else kNonNumericCharacters;
    // the limits are not looked at (every 32-bit pattern is a value).
    SInt32 GetValidationError() override;
    CStr255_AC GetValidationMessage(SInt32 error) override;

    // A copy of the same class in the same form.
    std::unique_ptr<THexNumText> Clone() const;

    // Optional blanks around an optional "0x" and one to eight significant hexadecimal digits.
    static bool ParseHex(std::string_view text, SInt32* value);
    static std::string FormatHex(SInt32 value);

private:
    bool fShowHex = false;
};
