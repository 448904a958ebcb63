/*
 * Tests the PackBits run-length coder. Fixed rows pin the exact packed bytes and check that
 * decoding restores them, and long inputs check splitting at 128. Damaged streams check that
 * decoding stays inside both buffers and reports what it read and wrote. The word form is checked
 * with runs of two-byte units. Each UnpackResult gives consumed, produced and overflowed, and
 * Complete is checked against the expected output size.
 */
#include <gtest/gtest.h>

#include "framework/toolbox/PackBits.h"

namespace {

using Bytes = std::vector<UInt8>;

// Each row: the unpacked bytes and the packing this encoder must produce for them.
struct PackCase {
    const char* what;
    Bytes unpacked;
    Bytes packed;
};
// The rows show the flag scheme. A flag below 0x80 copies that many plus one literal bytes, so
// 0x00 carries one byte. A flag read as negative repeats the next byte one minus that many times,
// so 0xFE gives three. Two equal bytes stay literal, because a run would save nothing.
const PackCase kPackCases[] = {
    {"empty", {}, {}},
    {"one byte", {0x42}, {0x00, 0x42}},
    {"a pair stays literal", {0x01, 0x01}, {0x01, 0x01, 0x01}},
    {"three equal bytes make a run", {0x07, 0x07, 0x07}, {0xFE, 0x07}},
    {"the published example",
     {0xAA, 0xAA, 0xAA, 0x80, 0x00, 0x2A, 0xAA, 0xAA, 0xAA, 0xAA, 0x80, 0x00,
      0x2A, 0x22, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA},
     {0xFE, 0xAA, 0x02, 0x80, 0x00, 0x2A, 0xFD, 0xAA, 0x03, 0x80, 0x00, 0x2A, 0x22, 0xF7, 0xAA}},
    {"literal then run", {0x01, 0x02, 0x05, 0x05, 0x05, 0x05}, {0x01, 0x01, 0x02, 0xFD, 0x05}},
};

TEST(PackBits, EncodesEachRowAsExpectedAndDecodesItBack) {
    for (const auto& c : kPackCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PackBits(c.unpacked), c.packed);
        // Prefilling with 0xEE makes any byte the decoder fails to write show up as a mismatch.
        Bytes out(c.unpacked.size(), 0xEE);
        UnpackResult r = UnpackBits(c.packed, out);
        EXPECT_EQ(out, c.unpacked);
        EXPECT_EQ(r.consumed, c.packed.size());
        EXPECT_TRUE(r.Complete(c.unpacked.size()));
        EXPECT_FALSE(r.overflowed);
    }
}

TEST(PackBits, LongRunsAndLiteralsSplitAt128) {
    Bytes run(300, 0x11);
    Bytes literal(300);
    // Neighbouring values differ by 7 or 8 modulo 256, so no two adjacent bytes match and all 300
    // must pack as literals.
    for (size_t i = 0; i < literal.size(); ++i) literal[i] = UInt8(i * 7 + (i >> 3));
    for (const Bytes* source : {&run, &literal}) {
        Bytes packed = PackBits(*source);
        Bytes out(source->size());
        EXPECT_TRUE(UnpackBits(packed, out).Complete(source->size()));
        EXPECT_EQ(out, *source);
    }
    EXPECT_EQ(PackBits(run).size(), 6u);  // 128 + 128 + 44: three runs of two bytes
}

// Malformed or mismatched input: never a write past either end.
struct UnpackCase {
    const char* what;
    Bytes packed;
    size_t outSize;
    Bytes expected;
    bool overflowed;
    size_t consumed;
};
// consumed counts packed bytes read. A literal too long for the output is still read through,
// giving six, while a full output stops before the next flag, giving two. overflowed is set only
// when a run or literal asks for more than the output holds, not when the input ends early.
const UnpackCase kUnpackCases[] = {
    {"literal cut short", {0x03, 0x01, 0x02}, 4, {0x01, 0x02, 0x00, 0x00}, false, 3},
    {"run without its byte", {0xFE}, 3, {0x00, 0x00, 0x00}, false, 1},
    {"run longer than the output", {0x81, 0x09}, 4, {0x09, 0x09, 0x09, 0x09}, true, 2},
    {"literal longer than the output", {0x04, 1, 2, 3, 4, 5}, 2, {1, 2}, true, 6},
    {"no-op flag is skipped", {0x80, 0x00, 0x33}, 1, {0x33}, false, 3},
    {"stops when the output is full", {0x00, 0x01, 0x00, 0x02}, 1, {0x01}, false, 2},
};

TEST(PackBits, MalformedInputStaysInsideBothBuffers) {
    for (const auto& c : kUnpackCases) {
        SCOPED_TRACE(c.what);
        Bytes out(c.outSize, 0);
        UnpackResult r = UnpackBits(c.packed, out);
        EXPECT_EQ(out, c.expected);
        EXPECT_EQ(r.overflowed, c.overflowed);
        EXPECT_EQ(r.consumed, c.consumed);
        EXPECT_LE(r.produced, c.outSize);
    }
}

TEST(PackBits, WordFormRepeatsSixteenBitUnits) {
    Bytes pixels = {0x12, 0x34, 0x12, 0x34, 0x12, 0x34, 0x7F, 0xFF, 0x00, 0x01};
    Bytes packed = PackBitsWords(pixels);
    // Counts are in 16-bit units here: 0xFE repeats the word 12 34 three times, and 0x01 copies
    // two literal words.
    EXPECT_EQ(packed, (Bytes{0xFE, 0x12, 0x34, 0x01, 0x7F, 0xFF, 0x00, 0x01}));
    Bytes out(pixels.size());
    EXPECT_TRUE(UnpackBitsWords(packed, out).Complete(pixels.size()));
    EXPECT_EQ(out, pixels);
    // A run of words into an odd-sized buffer keeps inside it.
    Bytes odd(3);
    // 0xFF asks for two copies of the word AB CD, four bytes, but only three fit. The second word
    // is cut to its first byte and overflowed is set.
    UnpackResult r = UnpackBitsWords(Bytes{0xFF, 0xAB, 0xCD}, odd);
    EXPECT_EQ(odd, (Bytes{0xAB, 0xCD, 0xAB}));
    EXPECT_TRUE(r.overflowed);
}

}  // namespace
