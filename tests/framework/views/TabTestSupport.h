// 'tab#' images for tests of tabbed views.
#pragma once

#include <string>
#include <vector>

#include "framework/toolbox/MacTypes.h"

// A 'tab#': version, count, then per tab an icon suite ID, the label and 6 reserved bytes.
inline std::vector<UInt8> TabBytes(UInt16 count, const std::vector<std::string>& labels) {
    std::vector<UInt8> bytes{0, 1, UInt8(count >> 8), UInt8(count)};
    for (const std::string& label : labels) {
        bytes.insert(bytes.end(), {0, 0, UInt8(label.size())});
        bytes.insert(bytes.end(), label.begin(), label.end());
        bytes.insert(bytes.end(), 6, 0);
    }
    return bytes;
}
