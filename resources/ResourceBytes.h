// Small helpers for writing the fields of resource formats and reading them back: big-endian
// numbers come from framework/toolbox/BigEndian.h, these add strings and rectangles.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/toolbox/BigEndian.h"
#include "framework/toolbox/ImageBytes.h"
#include "framework/toolbox/MacTypes.h"

// A length byte and the Mac Roman characters (at most 255, checked by the caller).
inline void AppendPascalBytes(std::vector<UInt8>& out, const std::string& macRoman) {
    out.push_back(UInt8(macRoman.size()));
    out.insert(out.end(), macRoman.begin(), macRoman.end());
}

inline void AppendRect(std::vector<UInt8>& out, const Rect& r) {
    for (SInt16 v : {r.top, r.left, r.bottom, r.right}) AppendBigEndian16(out, UInt16(v));
}

inline void PadToEven(std::vector<UInt8>& out) {
    if (out.size() % 2) out.push_back(0);
}

// A length-prefixed string; nullopt (and a failed reader) when its characters run past the end.
inline std::optional<std::string> ReadPascalBytes(ImageByteReader& reader) {
    UInt8 length = reader.U8();
    auto bytes = reader.Bytes(length);
    if (reader.Failed()) return std::nullopt;
    return std::string(bytes.begin(), bytes.end());
}
