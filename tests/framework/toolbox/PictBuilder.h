// Builds 'PICT' pictures opcode by opcode for tests.
#pragma once

#include "tests/framework/toolbox/TestBytes.h"

namespace testbytes {

class PictBuilder {
public:
    // Writes a size word of zero, patched by End, and the frame, then the version marker. Version
    // 1 gets the byte pair 0x11 0x01. Version 2 gets the two-word marker, then the 0x0C00 header
    // opcode followed by 24 bytes.
    PictBuilder(int version, SInt16 width, SInt16 height) : fVersion(version) {
        w.U16(0).R(0, 0, height, width);
        if (version == 1) {
            w.U8(0x11).U8(0x01);
        } else {
            w.U16(0x0011).U16(0x02FF);
            w.U16(0x0C00).U16(0xFFFE).U16(0).U32(0x00480000).U32(0x00480000).R(0, 0, height, width).U32(0);
        }
    }
    PictBuilder& Op(UInt16 op) {
        // Version 2 opcodes are words written after Align; version 1 opcodes are a single byte.
        if (fVersion == 2)
            w.Align().U16(op);
        else
            w.U8(op);
        return *this;
    }
    PictBuilder& ClipRect(SInt16 t, SInt16 l, SInt16 b, SInt16 r) {
        Op(0x0001);
        // The size word 10 counts itself plus the eight-byte rectangle.
        w.U16(10).R(t, l, b, r);
        return *this;
    }
    PictBuilder& RectOp(UInt16 op, SInt16 t, SInt16 l, SInt16 b, SInt16 r) {
        Op(op);
        w.R(t, l, b, r);
        return *this;
    }
    PictBuilder& PenSize(SInt16 h, SInt16 v) {
        Op(0x0007);
        // Pt takes the vertical value first, so h and v are swapped here.
        w.Pt(v, h);
        return *this;
    }
    PictBuilder& PenMode(UInt16 mode) {
        Op(0x0008);
        w.U16(mode);
        return *this;
    }
    PictBuilder& Pattern(UInt16 op, const std::vector<UInt8>& bits) {
        Op(op);
        w.Append(bits);
        return *this;
    }
    PictBuilder& ForeColor(UInt32 rgb) {
        Op(0x001A);
        // Multiplying each 8-bit channel by 0x101 fills the 16-bit channel, so 0xFF becomes 0xFFFF
        // and 0x00 stays 0.
        w.U16(((rgb >> 16) & 0xFF) * 0x101).U16(((rgb >> 8) & 0xFF) * 0x101).U16((rgb & 0xFF) * 0x101);
        return *this;
    }
    PictBuilder& Line(SInt16 h0, SInt16 v0, SInt16 h1, SInt16 v1) {
        Op(0x0020);
        w.Pt(v0, h0).Pt(v1, h1);
        return *this;
    }
    std::vector<UInt8> End() {
        // Patches the first word with the total byte count, end opcode included; only the low 16
        // bits are kept.
        Op(0x00FF);
        std::vector<UInt8> bytes = w.bytes;
        bytes[0] = UInt8(bytes.size() >> 8);
        bytes[1] = UInt8(bytes.size());
        return bytes;
    }
    // w is public so tests can append operands right after Op, as in p.Op(op).w.U16(...).
    Writer w;

private:
    int fVersion;
};

}  // namespace testbytes
