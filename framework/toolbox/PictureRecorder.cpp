#include <algorithm>

#include "framework/toolbox/PackBits.h"
#include "framework/toolbox/Pictures.h"

namespace {

// A pixel map row holds at most 0x3FFF bytes: 4095 pixels of 32 bits. Strips stay a little
// under that so that every strip's row count word is comfortably in range.
constexpr SInt32 kMaxStripWidth = 4000;
constexpr UInt32 kResolution72 = 0x00480000;  // 72 dpi, 16.16 fixed
constexpr UInt16 kRGBDirect = 16;

class PictureWriter {
public:
    void U8(UInt8 v) { fBytes.push_back(v); }
    void U16(UInt16 v) {
        U8(UInt8(v >> 8));
        U8(UInt8(v));
    }
    void U32(UInt32 v) {
        U16(UInt16(v >> 16));
        U16(UInt16(v));
    }
    void WriteRect(const Rect& r) {
        U16(UInt16(r.top));
        U16(UInt16(r.left));
        U16(UInt16(r.bottom));
        U16(UInt16(r.right));
    }
    void Append(std::span<const UInt8> bytes) { fBytes.insert(fBytes.end(), bytes.begin(), bytes.end()); }
    void AlignToWord() {
        if (fBytes.size() & 1) U8(0);
    }
    std::vector<UInt8>& Bytes() { return fBytes; }

private:
    std::vector<UInt8> fBytes;
};

void WriteStrip(PictureWriter& w, const PixelImage& image, SInt32 left, SInt32 width, int packType) {
    const SInt32 rowBytes = width * 4;
    // Rows shorter than eight bytes are never packed.
    const int effectivePack = rowBytes < 8 ? 1 : packType;
    const Rect bounds{0, SInt16(left), SInt16(image.height), SInt16(left + width)};
    w.U16(0x009A);
    w.U32(0x000000FF);  // baseAddr of a direct pixel map in a picture
    w.U16(UInt16(rowBytes | 0x8000));
    w.WriteRect(bounds);
    w.U16(0);  // pmVersion
    w.U16(UInt16(effectivePack));
    w.U32(0);  // packSize
    w.U32(kResolution72);
    w.U32(kResolution72);
    w.U16(kRGBDirect);
    w.U16(32);            // pixelSize
    w.U16(3);             // cmpCount
    w.U16(8);             // cmpSize
    w.U32(0);             // planeBytes
    w.U32(0);             // pmTable
    w.U32(0);             // pmReserved
    w.WriteRect(bounds);  // srcRect
    w.WriteRect(bounds);  // dstRect
    w.U16(0);             // srcCopy
    std::vector<UInt8> planes(size_t(width) * 3);
    std::vector<UInt8> packed;
    for (SInt32 y = 0; y < image.height; ++y) {
        const UInt32* row = &image.pixels[size_t(y) * size_t(image.width) + size_t(left)];
        if (effectivePack == 1) {
            for (SInt32 x = 0; x < width; ++x) w.U32(row[x] & 0xFFFFFF);
            continue;
        }
        // Each component plane is packed on its own, so that no run crosses from one plane
        // into the next (some readers unpack plane by plane).
        packed.clear();
        for (int plane = 0; plane < 3; ++plane) {
            const int shift = 16 - 8 * plane;
            for (SInt32 x = 0; x < width; ++x) planes[size_t(x)] = UInt8(row[x] >> shift);
            auto bytes = PackBits(std::span<const UInt8>(planes.data(), size_t(width)));
            packed.insert(packed.end(), bytes.begin(), bytes.end());
        }
        if (rowBytes > 250)
            w.U16(UInt16(packed.size()));
        else
            w.U8(UInt8(packed.size()));
        w.Append(packed);
    }
    w.AlignToWord();
}

}  // namespace

std::optional<std::vector<UInt8>> RecordPicture(const PixelImage& image, int packType) {
    if (image.IsEmpty() || image.width > 0x7FFF || image.height > 0x7FFF ||
        image.pixels.size() < size_t(image.width) * size_t(image.height))
        return std::nullopt;
    if (packType != 1) packType = 4;
    const Rect frame{0, 0, SInt16(image.height), SInt16(image.width)};
    PictureWriter w;
    w.U16(0);  // picSize, filled in below
    w.WriteRect(frame);
    w.U16(0x0011);
    w.U16(0x02FF);
    w.U16(0x0C00);  // extended version 2 header
    w.U16(0xFFFE);
    w.U16(0);
    w.U32(kResolution72);
    w.U32(kResolution72);
    w.WriteRect(frame);
    w.U32(0);
    w.U16(0x001E);  // default hilite
    w.U16(0x0001);  // clip: the frame
    w.U16(10);
    w.WriteRect(frame);
    for (SInt32 left = 0; left < image.width; left += kMaxStripWidth)
        WriteStrip(w, image, left, std::min(kMaxStripWidth, image.width - left), packType);
    w.U16(0x00FF);
    auto& bytes = w.Bytes();
    // The size word keeps only the low 16 bits of a large picture's size, as readers expect.
    bytes[0] = UInt8(bytes.size() >> 8);
    bytes[1] = UInt8(bytes.size());
    return std::move(bytes);
}
