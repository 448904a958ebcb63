// Mac Roman is the text encoding inside the system; UTF-8 appears only at its edges (file
// names, the desktop clipboard, fonts, diagnostics). The table is built in: glibc's MACINTOSH
// table maps 0xC6 and 0xF0 to other characters than the Mac does.
#pragma once

#include <string>
#include <string_view>

#include "framework/toolbox/MacTypes.h"

char32_t MacRomanToUnicode(UInt8 c);
// The Mac Roman byte for a code point; false when Mac Roman has no such character.
bool UnicodeToMacRoman(char32_t u, UInt8* c);

std::string MacRomanToUTF8(std::string_view macRoman);
// Characters Mac Roman cannot hold become `replacement`; malformed UTF-8 bytes too.
std::string UTF8ToMacRoman(std::string_view utf8, char replacement = '?');

// Text as it crosses to and from the desktop's clipboard: UTF-8 with line feeds outside, Mac
// Roman with carriage returns inside. A CR LF pair from the desktop is one line end.
std::string MacTextToDesktop(std::string_view macRoman);
std::string DesktopTextToMac(std::string_view utf8);
