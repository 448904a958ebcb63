// The text styles every MacApp application holds (128 to 130) and the standard styles the
// text-style menus offer below them.
#include <cstdio>

#include "framework/toolbox/MacRoman.h"
#include "resources/ApplicationResourceIDs.h"
#include "resources/contents/ApplicationResources.h"

std::vector<TextStyleSource> ApplicationTextStyles() {
    return {
        {kSystemTextStyleID, {0, 12, {}, kSystemFontName}},
        {kApplication9TextStyleID, {0, 9, {}, kApplicationFontName}},
        {kApplicationTextStyleID, {0, 12, {}, kApplicationFontName}},
        {131, {0, 9, {}, "Geneva"}},
        {132, {0, 10, {}, "Geneva"}},
        {133, {0, 12, {}, "Geneva"}},
        {134, {0, 9, {}, "Monaco"}},
        {135, {0, 12, {}, "Helvetica"}},
        {136, {0, 12, {}, "Times"}},
    };
}

std::string TextStyleMenuItemText(const TextStyleSource& style) {
    char id[8];
    std::snprintf(id, sizeof id, "%5d", int(style.id));
    return std::string(id) + "  " + MacRomanToUTF8(TextStyleResourceName(style.style));
}
