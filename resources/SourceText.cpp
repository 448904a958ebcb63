#include "resources/SourceText.h"

#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/MacRoman.h"

std::string MacRomanFromSource(std::string_view utf8) {
    std::string macRoman = UTF8ToMacRoman(utf8);
    // Replacement and malformed bytes both show up as a text that does not come back the same.
    if (MacRomanToUTF8(macRoman) != utf8)
        ThrowException_AC(paramErr, "text \"" + std::string(utf8) + "\" has characters Mac Roman cannot hold");
    return macRoman;
}

std::string PascalTextFromSource(std::string_view utf8) {
    std::string macRoman = MacRomanFromSource(utf8);
    if (macRoman.size() > 255)
        ThrowException_AC(paramErr, "text \"" + std::string(utf8) + "\" is longer than 255 characters");
    return macRoman;
}
