// Building resource and picture bytes in tests, field by field, and keeping an eye on the
// images that come out (PNG files under the build folder, to look at).
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "framework/toolbox/MacTypes.h"
#include "framework/toolbox/PixelImage.h"
#include "framework/toolbox/PixelImageCairo.h"

namespace testbytes {

class Writer {
public:
    Writer& U8(UInt32 v) {
        bytes.push_back(UInt8(v));
        return *this;
    }
    Writer& U16(UInt32 v) { return U8(v >> 8).U8(v); }
    Writer& U32(UInt32 v) { return U16(v >> 16).U16(v); }
    Writer& R(SInt16 top, SInt16 left, SInt16 bottom, SInt16 right) {
        return U16(UInt16(top)).U16(UInt16(left)).U16(UInt16(bottom)).U16(UInt16(right));
    }
    Writer& Pt(SInt16 v, SInt16 h) { return U16(UInt16(v)).U16(UInt16(h)); }
    Writer& Append(const std::vector<UInt8>& more) {
        bytes.insert(bytes.end(), more.begin(), more.end());
        return *this;
    }
    Writer& Align() {
        if (bytes.size() & 1) U8(0);
        return *this;
    }
    std::vector<UInt8> bytes;
};

inline SInt32 EvenRowBytes(SInt32 width, SInt32 pixelSize) { return ((width * pixelSize + 15) / 16) * 2; }

// One-bit rows from a predicate, rowBytes per row.
inline std::vector<UInt8> BitRows(SInt32 width, SInt32 height, SInt32 rowBytes,
                                  const std::function<bool(SInt32, SInt32)>& on) {
    std::vector<UInt8> out(size_t(rowBytes) * size_t(height), 0);
    for (SInt32 y = 0; y < height; ++y)
        for (SInt32 x = 0; x < width; ++x)
            if (on(x, y)) out[size_t(y) * size_t(rowBytes) + size_t(x / 8)] |= UInt8(0x80 >> (x % 8));
    return out;
}

// Packs pixel values of `pixelSize` bits into rows of rowBytes (16: the value is x-5-5-5;
// 32: 0x00RRGGBB written as x, R, G, B).
inline std::vector<UInt8> PixelRows(SInt32 width, SInt32 height, SInt32 pixelSize, SInt32 rowBytes,
                                    const std::function<UInt32(SInt32, SInt32)>& value) {
    std::vector<UInt8> out(size_t(rowBytes) * size_t(height), 0);
    for (SInt32 y = 0; y < height; ++y) {
        UInt8* row = &out[size_t(y) * size_t(rowBytes)];
        for (SInt32 x = 0; x < width; ++x) {
            UInt32 v = value(x, y);
            if (pixelSize == 32) {
                row[4 * x + 1] = UInt8(v >> 16);
                row[4 * x + 2] = UInt8(v >> 8);
                row[4 * x + 3] = UInt8(v);
            } else if (pixelSize == 16) {
                row[2 * x] = UInt8(v >> 8);
                row[2 * x + 1] = UInt8(v);
            } else {
                const int perByte = 8 / pixelSize;
                const int shift = 8 - pixelSize * (x % perByte + 1);
                row[x / perByte] |= UInt8((v & ((1u << pixelSize) - 1)) << shift);
            }
        }
    }
    return out;
}

// A colour table in index order: seed, flags, count - 1, then value and RGB per entry.
inline void WriteColorTable(Writer& w, const std::vector<UInt32>& colors) {
    w.U32(0).U16(0).U16(colors.empty() ? 0xFFFF : UInt32(colors.size() - 1));
    for (size_t i = 0; i < colors.size(); ++i) {
        UInt32 c = colors[i];
        w.U16(UInt32(i)).U16(((c >> 16) & 0xFF) * 0x101).U16(((c >> 8) & 0xFF) * 0x101).U16((c & 0xFF) * 0x101);
    }
}

// The fields of a pixel map after rowBytes and bounds.
inline void WritePixMapTail(Writer& w, SInt32 pixelSize, SInt32 packType = 0) {
    const bool direct = pixelSize >= 16;
    w.U16(0).U16(UInt32(packType)).U32(0).U32(0x00480000).U32(0x00480000);
    w.U16(direct ? 16 : 0)
        .U16(UInt32(pixelSize))
        .U16(direct ? 3 : 1)
        .U16(pixelSize == 16 ? 5 : (direct ? 8 : UInt32(pixelSize)));
    w.U32(0).U32(0).U32(0);
}

// Where test images go to be looked at.
inline std::string ImagePath(const std::string& name) {
    std::filesystem::path dir = std::filesystem::path(VANTIX_BINARY_DIR) / "test-images";
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}
inline void SaveForViewing(const PixelImage& image, const std::string& name, SInt32 enlarge = 1) {
    WritePixelImagePNG(enlarge > 1 ? EnlargePixelImage(image, enlarge) : image, ImagePath(name));
}

}  // namespace testbytes
