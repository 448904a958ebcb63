// The table of four-character identifiers and their 2.0 view-type keywords, read from an 'STR#'
// of pairs: the identifier as a decimal number, then its keyword.
#pragma once

#include <map>
#include <optional>

#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/MacTypes.h"

class CMapIDToString {
public:
    // From the 'STR#' of that ID in the resource chain. A missing list makes an empty table; a
    // malformed one is raised (kMalformedStrListErr), and so is a pair whose number is no number.
    explicit CMapIDToString(ResID id);

    std::optional<CStr255_AC> GetString(OSType identifier) const;
    // The name of the identifier, empty when the table has none.
    void GetName(OSType identifier, CStr255_AC& name) const;
    SInt32 GetSize() const { return SInt32(fNames.size()); }

private:
    std::map<OSType, CStr255_AC> fNames;
};
