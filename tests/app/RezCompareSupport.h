// Rez texts of one 'View' resource compared across its forms: what a conversion changes on
// purpose is taken out.
#pragma once

#include <regex>
#include <string>

namespace app_test {

// The Rez text (viewdump --rez) with the version keywords, the resource's and each view's, made
// alike. The objects' sizes and the stream's class numbers are left: texts compared this way end
// in the same form, where a field that changed would change them too.
inline std::string ComparableRez(const std::string& rez) {
    return std::regex_replace(rez, std::regex("MAThreeOh|MARelease13"), "VERSION");
}

}  // namespace app_test
