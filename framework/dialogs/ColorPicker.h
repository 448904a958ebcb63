// The colour picker: a modal dialog with the red, green and blue parts of a colour (0 to 65535
// each) beside a swatch of the colour they make over the colour it started from.
#pragma once

#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/MacTypes.h"

// Identifiers of the picker's fields, for responders that answer it in place of the user.
inline constexpr IdentifierType kColorRedField = 'red ';
inline constexpr IdentifierType kColorGreenField = 'gren';
inline constexpr IdentifierType kColorBlueField = 'blue';
inline constexpr IdentifierType kColorSwatch = 'swch';

// True with the chosen colour for OK; false, with `outColor` untouched, for Cancel or when no
// one can answer (no application). OK with a part that is no number from 0 to 65535 is
// refused with a beep, that field selected, and the dialog stays.
bool GetColor(const CStr255_AC& prompt, const RGBColor& inColor, RGBColor* outColor);
