// Text fields the user types into, and the field that holds a number within limits.
#pragma once

#include "framework/toolbox/MacTypes.h"
#include "framework/views/StaticText.h"

// The longest text a new edit text takes; it stands for no limit.
inline constexpr SInt16 kEdtTxtUnlimit = 255;
// Bit n accepts the control character with code n; this set takes backspace and the arrows.
inline constexpr UInt32 kDefaultAcceptedControlChars = 0xF0000100;

class TEditText : public TStaticText {
public:
    TEditText() = default;
    OSType GetStandardSignature() const override { return 'edit'; }

    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;

    SInt16 GetMaxLength() const { return fMaxChars; }
    void SetMaxLength(SInt16 maxChars) { fMaxChars = maxChars; }
    UInt32 GetAcceptedControlChars() const { return fControlChars; }
    void SetAcceptedControlChars(UInt32 chars) { fControlChars = chars; }
    bool AcceptsControlChar(UInt8 code) const { return code < 32 && (fControlChars >> code) & 1; }

protected:
    SInt16 fMaxChars = kEdtTxtUnlimit;
    UInt32 fControlChars = kDefaultAcceptedControlChars;
};

class TEditUnicodeText : public TEditText {
public:
    TEditUnicodeText() = default;
    OSType GetStandardSignature() const override { return 'edit'; }
};

// An edit text that holds a number. Its value is kept within its limits: SetValue pins it,
// and reading sets the limits before the value so a stored value outside them is pinned too.
class TNumberText : public TEditText {
public:
    TNumberText() = default;
    OSType GetStandardSignature() const override { return 'nmbr'; }

    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;

    // Pins the value to the limits (the minimum wins when they are crossed) and shows it.
    void SetValue(SInt32 value, bool redraw) override;
};
