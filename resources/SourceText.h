// Texts of the application's resources are written in UTF-8 in the sources and stored in Mac
// Roman. A character Mac Roman cannot hold is a mistake in the sources, never silently replaced.
#pragma once

#include <string>
#include <string_view>

// The Mac Roman bytes of a source text; paramErr (naming the text) for a character Mac Roman
// lacks or malformed UTF-8.
std::string MacRomanFromSource(std::string_view utf8);
// The same, refused (paramErr) when longer than a length byte can count.
std::string PascalTextFromSource(std::string_view utf8);
