// Text fields the user types into, and the field that holds a number within limits.
#pragma once

#include "framework/views/StaticText.h"
#include "framework/toolbox/MacTypes.h"

class TEditText : public TStaticText {
public:
    TEditText() = default;
    OSType GetStandardSignature() const override { return 'edit'; }
};

class TEditUnicodeText : public TEditText {
public:
    TEditUnicodeText() = default;
    OSType GetStandardSignature() const override { return 'edit'; }
};

class TNumberText : public TEditText {
public:
    TNumberText() = default;
    OSType GetStandardSignature() const override { return 'nmbr'; }
};
