// Measures of text in the current or work port: a path shortened to a width, a style's height.
#pragma once

#include "framework/foundation/PascalString_AC.h"
#include "framework/foundation/TextStyle_AC.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/toolbox/MacTypes.h"

// Shortens a path wider than `width` (in the current port's font) in the middle.
void ShortenFilePath(CStr255_AC& path, SInt16 width);
// Ascent, descent and leading of the style, measured in the work port.
SInt16 GetFontHt(const CTextStyle_AC& style);
// The font measures of the style (ascent, descent, widest character, leading), taken in the
// work port.
void GetTextStyleFontInfo(const CTextStyle_AC& style, FontInfo& info);
