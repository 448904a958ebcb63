// Fonts by their classic numbers and names, drawn from bitmap font files loaded by path (the
// X11 75-dpi Helvetica, Times and Courier strikes) with DejaVu Sans for characters a strike
// lacks. A size is shown in the nearest strike the family has.
#pragma once

#include <string>
#include <vector>

#include "framework/toolbox/MacTypes.h"

inline constexpr SInt16 systemFont = 0;      // Helvetica bold, 12 by default
inline constexpr SInt16 applFont = 1;        // Helvetica, 12 by default
inline constexpr SInt16 kFontIDNewYork = 2;  // shown in Times
inline constexpr SInt16 kFontIDGeneva = 3;   // shown in Helvetica
inline constexpr SInt16 kFontIDMonaco = 4;   // shown in Courier
inline constexpr SInt16 kFontIDTimes = 20;
inline constexpr SInt16 kFontIDHelvetica = 21;
inline constexpr SInt16 kFontIDCourier = 22;

// The number of a font name, compared without regard to case; 0 (the system font) when no
// font has that name, as the classic call answers.
void GetFNum(ConstStr255Param name, SInt16* familyID);
SInt16 GetFontNumber(const std::string& name);
// The name of a font number; empty for a number no font has.
void GetFontName(SInt16 familyID, Str255 name);
std::string GetFontNameString(SInt16 familyID);
// The names of the font families there are, each once, in the font table's order.
std::vector<std::string> FontFamilyNames();
SInt16 GetAppFont();
SInt16 GetSysFont();
SInt16 GetDefFontSize();
bool RealFont(SInt16 fontNum, SInt16 size);  // whether a strike of exactly that size exists
