// A bounds-checked big-endian reader over resource or picture bytes. A read past the end
// answers zero and marks the reader failed for good, so a parser can read a whole record and
// check once; anything used as a size or count is checked with Has() before it is trusted.
#pragma once

#include <cstddef>
#include <span>

#include "framework/toolbox/Handles.h"
#include "framework/toolbox/MacTypes.h"

class ImageByteReader {
public:
    explicit ImageByteReader(std::span<const UInt8> bytes) : fBytes(bytes) {}

    size_t Offset() const { return fPos; }
    size_t Size() const { return fBytes.size(); }
    size_t Remaining() const { return fFailed ? 0 : fBytes.size() - fPos; }
    bool Failed() const { return fFailed; }
    std::span<const UInt8> Rest() const { return fFailed ? std::span<const UInt8>() : fBytes.subspan(fPos); }
    bool Has(size_t count) const { return !fFailed && fBytes.size() - fPos >= count; }

    UInt8 U8() { return Has(1) ? fBytes[fPos++] : Fail<UInt8>(); }
    SInt8 S8() { return SInt8(U8()); }
    UInt16 U16() {
        if (!Has(2)) return Fail<UInt16>();
        UInt16 v = UInt16((fBytes[fPos] << 8) | fBytes[fPos + 1]);
        fPos += 2;
        return v;
    }
    SInt16 S16() { return SInt16(U16()); }
    UInt32 U32() {
        UInt32 hi = U16();
        return (hi << 16) | U16();
    }
    SInt32 S32() { return SInt32(U32()); }
    Point ReadPoint() {
        Point p;
        p.v = S16();
        p.h = S16();
        return p;
    }
    Rect ReadRect() {
        Rect r;
        r.top = S16();
        r.left = S16();
        r.bottom = S16();
        r.right = S16();
        return r;
    }
    // The next `count` bytes, or an empty span (and a failed reader) when fewer are left.
    std::span<const UInt8> Bytes(size_t count) {
        if (!Has(count)) {
            fFailed = true;
            return {};
        }
        auto out = fBytes.subspan(fPos, count);
        fPos += count;
        return out;
    }
    bool Skip(size_t count) {
        if (!Has(count)) {
            fFailed = true;
            return false;
        }
        fPos += count;
        return true;
    }
    bool Seek(size_t offset) {
        if (fFailed || offset > fBytes.size()) {
            fFailed = true;
            return false;
        }
        fPos = offset;
        return true;
    }

private:
    template <typename T>
    T Fail() {
        fFailed = true;
        return T(0);
    }

    std::span<const UInt8> fBytes;
    size_t fPos = 0;
    bool fFailed = false;
};

// The bytes of a handle's block (empty for nullptr or a purged handle).
inline std::span<const UInt8> HandleBytes(Handle h) {
    if (!h || !*h) return {};
    Size size = GetHandleSize(h);
    return {reinterpret_cast<const UInt8*>(*h), size > 0 ? size_t(size) : 0};
}
