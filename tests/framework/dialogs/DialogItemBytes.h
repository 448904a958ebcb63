// 'ALRT' and 'DITL' bytes written by hand in tests, big-endian as in the file.
#pragma once

#include <string>
#include <vector>

#include "framework/toolbox/MacTypes.h"

namespace ditlbytes {

inline void Word(std::vector<UInt8>& b, SInt16 w) {
    b.push_back(UInt8(UInt16(w) >> 8));
    b.push_back(UInt8(w));
}

// One item: the handle placeholder, the rectangle, the type, then the data, padded to even.
inline void Item(std::vector<UInt8>& b, Rect r, UInt8 type, const std::string& text) {
    b.insert(b.end(), {0, 0, 0, 0});
    Word(b, r.top), Word(b, r.left), Word(b, r.bottom), Word(b, r.right);
    b.push_back(type);
    b.push_back(UInt8(text.size()));
    b.insert(b.end(), text.begin(), text.end());
    if (text.size() & 1) b.push_back(0);
}

}  // namespace ditlbytes
