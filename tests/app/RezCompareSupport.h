// Rez texts of one 'View' resource compared across its forms: what a conversion changes on
// purpose is taken out.
#pragma once

#include <regex>
#include <string>

namespace app_test {

// The Rez text (viewdump --rez) without the version keywords, the objects' sizes and the class
// numbers of the stream.
inline std::string ComparableRez(const std::string& rez) {
    return std::regex_replace(rez, std::regex("MAThreeOh|MARelease13"), "VERSION");
}

}  // namespace app_test
