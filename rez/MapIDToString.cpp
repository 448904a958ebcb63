/*
 * Turns a string list of alternating decimal numbers and names into a map from identifier to name,
 * then answers lookups on it. The constructor fills the map once; GetString reports a miss as an
 * empty optional, and GetName reports it as a cleared name.
 */
#include "rez/MapIDToString.h"

#include <charconv>

#include "app/util/StrListRsrc_VX.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/Resources.h"

CMapIDToString::CMapIDToString(ResID id) {
    Handle h = GetResource(kStrListType, id);
    if (!h) return;
    std::optional<std::vector<CStr255_AC>> items = ParseStringList(h);
    if (!items) ThrowException_AC(kMalformedStrListErr, "the identifier names' string list is malformed");
    // Takes two items per step; an odd last item has no partner and is skipped, so five items give
    // two pairs.
    for (size_t i = 0; i + 1 < items->size(); i += 2) {
        std::string_view number = (*items)[i].View();
        UInt32 value = 0;
        // The number must use the whole item: "12x" stops at 'x', end falls short and the list is
        // rejected.
        auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
        if (error != std::errc() || end != number.data() + number.size())
            ThrowException_AC(kMalformedStrListErr, "an identifier in the names' string list is no number");
        // Of two pairs with one identifier, the first counts.
        fNames.try_emplace(value, (*items)[i + 1]);
    }
}

std::optional<CStr255_AC> CMapIDToString::GetString(OSType identifier) const {
    auto found = fNames.find(identifier);
    if (found == fNames.end()) return std::nullopt;
    return found->second;
}

void CMapIDToString::GetName(OSType identifier, CStr255_AC& name) const {
    auto found = fNames.find(identifier);
    if (found == fNames.end())
        name.Clear();
    else
        name = found->second;
}
