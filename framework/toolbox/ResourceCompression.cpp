/*
 * Expands compressed resources. ReadCompressedResourceHeader checks the fixed header (signature,
 * length, version 8 or 9, attributes, expanded size) and pulls out the decompressor number and its
 * parameters; ExpandCompressedResource then passes the bytes after the header to the 'dcmp' 0 or
 * 'dcmp' 2 expander matching that number and version. Both expanders read through ImageByteReader,
 * testing its failure flag after reads, and write through Expansion, which refuses any byte past
 * the size the header states. Each failure returns CantDecompress with a sentence, naming the byte
 * offset where it is known, stored in `why` when given.
 */
#include "framework/toolbox/ResourceCompression.h"

#include <algorithm>

#include "framework/toolbox/ImageBytes.h"

namespace {

// Words written for the single-byte codes 0x4B through 0xFD, indexed by the code less 0x4B.
constexpr UInt16 kDcmp0Table[] = {
    0x0000, 0x4EBA, 0x0008, 0x4E75, 0x000C, 0x4EAD, 0x2053, 0x2F0B, 0x6100, 0x0010, 0x7000, 0x2F00, 0x486E, 0x2050,
    0x206E, 0x2F2E, 0xFFFC, 0x48E7, 0x3F3C, 0x0004, 0xFFF8, 0x2F0C, 0x2006, 0x4EED, 0x4E56, 0x2068, 0x4E5E, 0x0001,
    0x588F, 0x4FEF, 0x0002, 0x0018, 0x6000, 0xFFFF, 0x508F, 0x4E90, 0x0006, 0x266E, 0x0014, 0xFFF4, 0x4CEE, 0x000A,
    0x000E, 0x41EE, 0x4CDF, 0x48C0, 0xFFF0, 0x2D40, 0x0012, 0x302E, 0x7001, 0x2F28, 0x2054, 0x6700, 0x0020, 0x001C,
    0x205F, 0x1800, 0x266F, 0x4878, 0x0016, 0x41FA, 0x303C, 0x2840, 0x7200, 0x286E, 0x200C, 0x6600, 0x206B, 0x2F07,
    0x558F, 0x0028, 0xFFFE, 0xFFEC, 0x22D8, 0x200B, 0x000F, 0x598F, 0x2F3C, 0xFF00, 0x0118, 0x81E1, 0x4A00, 0x4EB0,
    0xFFE8, 0x48C7, 0x0003, 0x0022, 0x0007, 0x001A, 0x6706, 0x6708, 0x4EF9, 0x0024, 0x2078, 0x0800, 0x6604, 0x002A,
    0x4ED0, 0x3028, 0x265F, 0x6704, 0x0030, 0x43EE, 0x3F00, 0x201F, 0x001E, 0xFFF6, 0x202E, 0x42A7, 0x2007, 0xFFFA,
    0x6002, 0x3D40, 0x0C40, 0x6606, 0x0026, 0x2D48, 0x2F01, 0x70FF, 0x6004, 0x1880, 0x4A40, 0x0040, 0x002C, 0x2F08,
    0x0011, 0xFFE4, 0x2140, 0x2640, 0xFFF2, 0x426E, 0x4EB9, 0x3D7C, 0x0038, 0x000D, 0x6006, 0x422E, 0x203C, 0x670C,
    0x2D68, 0x6608, 0x4A2E, 0x4AAE, 0x002E, 0x4840, 0x225F, 0x2200, 0x670A, 0x3007, 0x4267, 0x0032, 0x2028, 0x0009,
    0x487A, 0x0200, 0x2F2B, 0x0005, 0x226E, 0x6602, 0xE580, 0x670E, 0x660A, 0x0050, 0x3E00, 0x660C, 0x2E00, 0xFFEE,
    0x206D, 0x2040, 0xFFE0, 0x5340, 0x6008, 0x0480, 0x0068, 0x0B7C, 0x4400, 0x41E8, 0x4841,
};
// One entry for each of the 179 codes from 0x4B to 0xFD.
static_assert(std::size(kDcmp0Table) == 0xFE - 0x4B);

// The table 'dcmp' 2 codes index unless its parameters supply a table of their own.
constexpr UInt16 kDcmp2Table[] = {
    0x0000, 0x0008, 0x4EBA, 0x206E, 0x4E75, 0x000C, 0x0004, 0x7000, 0x0010, 0x0002, 0x486E, 0xFFFC, 0x6000, 0x0001,
    0x48E7, 0x2F2E, 0x4E56, 0x0006, 0x4E5E, 0x2F00, 0x6100, 0xFFF8, 0x2F0B, 0xFFFF, 0x0014, 0x000A, 0x0018, 0x205F,
    0x000E, 0x2050, 0x3F3C, 0xFFF4, 0x4CEE, 0x302E, 0x6700, 0x4CDF, 0x266E, 0x0012, 0x001C, 0x4267, 0xFFF0, 0x303C,
    0x2F0C, 0x0003, 0x4ED0, 0x0020, 0x7001, 0x0016, 0x2D40, 0x48C0, 0x2078, 0x7200, 0x588F, 0x6600, 0x4FEF, 0x42A7,
    0x6706, 0xFFFA, 0x558F, 0x286E, 0x3F00, 0xFFFE, 0x2F3C, 0x6704, 0x598F, 0x206B, 0x0024, 0x201F, 0x41FA, 0x81E1,
    0x6604, 0x6708, 0x001A, 0x4EB9, 0x508F, 0x202E, 0x0007, 0x4EB0, 0xFFF2, 0x3D40, 0x001E, 0x2068, 0x6606, 0xFFF6,
    0x4EF9, 0x0800, 0x0C40, 0x3D7C, 0xFFEC, 0x0005, 0x203C, 0xFFE8, 0xDEFC, 0x4A2E, 0x0030, 0x0028, 0x2F08, 0x200B,
    0x6002, 0x426E, 0x2D48, 0x2053, 0x2040, 0x1800, 0x6004, 0x41EE, 0x2F28, 0x2F01, 0x670A, 0x4840, 0x2007, 0x6608,
    0x0118, 0x2F07, 0x3028, 0x3F2E, 0x302B, 0x226E, 0x2F2B, 0x002C, 0x670C, 0x225F, 0x6006, 0x00FF, 0x3007, 0xFFEE,
    0x5340, 0x0040, 0xFFE4, 0x4A40, 0x660A, 0x000F, 0x4EAD, 0x70FF, 0x22D8, 0x486B, 0x0022, 0x204B, 0x670E, 0x4AAE,
    0x4E90, 0xFFE0, 0xFFC0, 0x002A, 0x2740, 0x6702, 0x51C8, 0x02B6, 0x487A, 0x2278, 0xB06E, 0xFFE6, 0x0009, 0x322E,
    0x3E00, 0x4841, 0xFFEA, 0x43EE, 0x4E71, 0x7400, 0x2F2C, 0x206C, 0x003C, 0x0026, 0x0050, 0x1880, 0x301F, 0x2200,
    0x660C, 0xFFDA, 0x0038, 0x6602, 0x302C, 0x200C, 0x2D6E, 0x4240, 0xFFE2, 0xA9F0, 0xFF00, 0x377C, 0xE580, 0xFFDC,
    0x4868, 0x594F, 0x0034, 0x3E1F, 0x6008, 0x2F06, 0xFFDE, 0x600A, 0x7002, 0x0032, 0xFFCC, 0x0080, 0x2251, 0x101F,
    0x317C, 0xA029, 0xFFD8, 0x5240, 0x0100, 0x6710, 0xA023, 0xFFCE, 0xFFD4, 0x2006, 0x4878, 0x002E, 0x504F, 0x43FA,
    0x6712, 0x7600, 0x41E8, 0x4A6E, 0x20D9, 0x005A, 0x7FFF, 0x51CA, 0x005C, 0x2E00, 0x0240, 0x48C7, 0x6714, 0x0C80,
    0x2E9F, 0xFFD6, 0x8000, 0x1000, 0x4842, 0x4A6B, 0xFFD2, 0x0048, 0x4A47, 0x4ED1, 0x206F, 0x0041, 0x600C, 0x2A78,
    0x422E, 0x3200, 0x6574, 0x6716, 0x0044, 0x486D, 0x2008, 0x486C, 0x0B7C, 0x2640, 0x0400, 0x0068, 0x206D, 0x000D,
    0x2A40, 0x000B, 0x003E, 0x0220,
};
// 256 entries, so any code byte names an entry of this table.
static_assert(std::size(kDcmp2Table) == 256);

// Writes the low `digits` nibbles high to low, so Hex(0x3) is "0x03" and Hex(0x1A3) gives "0xA3".
std::string Hex(UInt32 value, int digits = 2) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string text = "0x";
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) text += kDigits[(value >> shift) & 0xF];
    return text;
}

// Always returns CantDecompress, so every failure site can return its result directly.
OSErr Fail(std::string* why, std::string message) {
    if (why) *why = std::move(message);
    return CantDecompress;
}

// The output of one expansion, never past the size the header states (`limit`).
class Expansion {
public:
    // Writes into the caller's vector, which it empties first.
    Expansion(std::vector<UInt8>* out, size_t limit) : fOut(*out), fLimit(limit) {
        fOut.clear();
        // Reserving at most 64 KiB up front leaves the rest to be grown only as real output
        // arrives.
        fOut.reserve(std::min<size_t>(limit, 64 * 1024));  // a header's size is a claim, not yet a fact
    }

    // false, the error noted, when the bytes would pass the limit.
    bool Append(std::span<const UInt8> bytes) {
        // Room is checked before inserting, so a refused append adds nothing.
        if (!Room(bytes.size())) return false;
        fOut.insert(fOut.end(), bytes.begin(), bytes.end());
        return true;
    }
    bool Append16(UInt16 value) {
        const UInt8 bytes[] = {UInt8(value >> 8), UInt8(value)};
        return Append(bytes);
    }
    bool Append32(UInt32 value) {
        const UInt8 bytes[] = {UInt8(value >> 24), UInt8(value >> 16), UInt8(value >> 8), UInt8(value)};
        return Append(bytes);
    }
    // Whether `count` more bytes fit; counts from the data may be as large as 2^32.
    bool Room(UInt64 count) {
        // The output never grows past fLimit, so the subtraction cannot wrap. With a limit of 10,
        // 8 bytes written and a count of 3, 3 > 2 refuses the bytes and marks the overflow.
        if (count <= fLimit - fOut.size()) return true;
        fOverflowed = true;
        return false;
    }
    size_t Size() const { return fOut.size(); }
    bool Overflowed() const { return fOverflowed; }

private:
    std::vector<UInt8>& fOut;
    size_t fLimit;
    bool fOverflowed = false;
};

// The variable-length integers of 'dcmp' 0's extended codes: one byte 0..0x7F; two bytes, the
// first 0x80..0xFE, for -0x4000..0x3EFF; 0xFF and four bytes for any 32-bit value.
SInt64 ReadVariableInteger(ImageByteReader& in) {
    // 0x80 0x00 gives 0x8000 - 0xC000 = -0x4000, and 0xFE 0xFF gives 0xFEFF - 0xC000 = 0x3EFF.
    // After 0xFF the four bytes are read as a signed 32-bit value. Callers test the reader's
    // failure flag, not the value, to catch data that end early.
    const UInt8 first = in.U8();
    if (first == 0xFF) return in.S32();
    if (first >= 0x80) return SInt64((UInt32(first) << 8) | in.U8()) - 0xC000;
    return first;
}

// A phrase appended to error messages giving the reader's offset within the data after the header.
std::string At(const ImageByteReader& in) { return " (at byte " + std::to_string(in.Offset()) + " of the data)"; }

}  // namespace

// The spans point at static tables and stay valid for the program's whole run.
std::span<const UInt16> Dcmp0Table() { return kDcmp0Table; }
std::span<const UInt16> Dcmp2DefaultTable() { return kDcmp2Table; }

bool HasCompressedResourceSignature(std::span<const UInt8> bytes) {
    ImageByteReader in(bytes);
    // Fewer than four bytes fail the read, so a short span answers false even if the value
    // happened to match.
    return in.U32() == kCompressedResourceSignature && !in.Failed();
}

OSErr ReadCompressedResourceHeader(std::span<const UInt8> bytes, CompressedResourceHeader* header, std::string* why) {
    // Checking the length first lets the fixed fields below be read without testing for failure.
    if (bytes.size() < kCompressedResourceHeaderSize)
        return Fail(why, "the compressed resource's header is cut short (" + std::to_string(bytes.size()) + " of " +
                             std::to_string(kCompressedResourceHeaderSize) + " bytes)");
    ImageByteReader in(bytes);
    if (in.U32() != kCompressedResourceSignature)
        return Fail(why, "the resource is marked compressed but its bytes lack the compressed-resource signature");
    if (const UInt16 length = in.U16(); length != kCompressedResourceHeaderSize)
        return Fail(why, "the compressed resource's header gives its length as " + std::to_string(length) + ", not " +
                             std::to_string(kCompressedResourceHeaderSize));
    CompressedResourceHeader read;
    read.version = in.U8();
    if (read.version != 8 && read.version != 9)
        return Fail(why,
                    "the compressed resource's header is of version " + std::to_string(read.version) + ", not 8 or 9");
    if (const UInt8 attributes = in.U8(); attributes != 0x01)
        return Fail(why, "the compressed resource's header has the attributes " + Hex(attributes) + ", not 0x01");
    read.expandedSize = in.U32();
    // Because this is checked here, every Expansion limit below is bounded by
    // kMaxExpandedResourceSize.
    if (read.expandedSize > kMaxExpandedResourceSize)
        return Fail(why, "the compressed resource's header states " + std::to_string(read.expandedSize) +
                             " bytes expanded, more than the " + std::to_string(kMaxExpandedResourceSize) +
                             " a resource can hold");
    // Version 8 has two bytes before the decompressor number and no parameters, which stay as
    // CompressedResourceHeader leaves them; version 9 has the number followed by four parameter
    // bytes.
    if (read.version == 8) {
        in.Skip(2);  // the sizes of the buffers for decompressing in place
        read.decompressorID = in.S16();
    } else {
        read.decompressorID = in.S16();
        for (UInt8& b : read.parameters) b = in.U8();
    }
    if (header) *header = read;
    return noErr;
}

OSErr ExpandCompressedResource(std::span<const UInt8> stored, std::vector<UInt8>* expanded, std::string* why) {
    expanded->clear();
    CompressedResourceHeader header;
    if (OSErr err = ReadCompressedResourceHeader(stored, &header, why); err != noErr) return err;
    // The header size was checked above, so this subspan is in range.
    const auto data = stored.subspan(kCompressedResourceHeaderSize);
    const std::string version = std::to_string(header.version);
    OSErr err = noErr;
    // Each decompressor is accepted only under the header version it belongs to.
    switch (header.decompressorID) {
        case 0:
            if (header.version != 8) return Fail(why, "'dcmp' 0 data under a header of version " + version + ", not 8");
            err = ExpandDcmp0(data, header.expandedSize, expanded, why);
            break;
        case 2:
            if (header.version != 9) return Fail(why, "'dcmp' 2 data under a header of version " + version + ", not 9");
            err = ExpandDcmp2(data, header.expandedSize, header.parameters, expanded, why);
            break;
        default:
            return Fail(why, "it is compressed with 'dcmp' " + std::to_string(header.decompressorID) +
                                 ", a decompressor this program does not have");
    }
    // On any failure the caller gets an empty vector rather than a partial expansion.
    if (err != noErr) expanded->clear();
    return err;
}

OSErr ExpandDcmp0(std::span<const UInt8> data, UInt32 expandedSize, std::vector<UInt8>* expanded, std::string* why) {
    // An odd size is compressed with a byte of padding, which the expansion drops.
    const size_t limit = size_t(expandedSize) + (expandedSize & 1);
    Expansion out(expanded, limit);
    ImageByteReader in(data);
    // The spans point into the input, not the output, so they stay valid as the output vector
    // grows and reallocates.
    std::vector<std::span<const UInt8>> kept;  // the literals marked for later codes to repeat
    auto tooLong = [&] {
        return Fail(why, "'dcmp' 0 data expand past the " + std::to_string(expandedSize) + " bytes the header states" +
                             At(in));
    };
    for (;;) {
        if (!in.Has(1)) return Fail(why, "'dcmp' 0 data end without their end code" + At(in));
        const size_t codeAt = in.Offset();
        const UInt8 code = in.U8();
        // The low nibble counts two-byte words, with 0 meaning the count follows in the next byte;
        // bit 0x10 also keeps the literal. Code 0x13 copies 3 words (6 bytes) and keeps them; code
        // 0x00 then 0x20 copies 32 words.
        if (code <= 0x1F) {
            size_t units = code & 0x0F;
            if (units == 0) units = in.U8();
            const auto literal = in.Bytes(units * 2);
            // The literal span is used only after the reader confirms all its bytes were there.
            if (in.Failed())
                return Fail(why, "a 'dcmp' 0 literal runs past the end of the data (code at byte " +
                                     std::to_string(codeAt) + ")");
            if (code & 0x10) kept.push_back(literal);
            if (!out.Append(literal)) return tooLong();
        } else if (code <= 0x4A) {
            // Codes 0x23..0x4A name kept literals 0..0x27 directly (0x25 names literal 2); 0x20
            // and a byte reach 0x28..0x127, 0x21 and a byte reach 0x128..0x227, and 0x22 takes a
            // 16-bit index plus 0x28.
            size_t index = 0;
            if (code == 0x20)
                index = size_t(in.U8()) + 0x28;
            else if (code == 0x21)
                index = size_t(in.U8()) + 0x128;
            else if (code == 0x22)
                index = size_t(in.U16()) + 0x28;
            else
                index = size_t(code) - 0x23;
            if (in.Failed()) return Fail(why, "'dcmp' 0 data end inside a back reference" + At(in));
            // Only literals already kept can be named; an index ahead of them fails.
            if (index >= kept.size())
                return Fail(why, "a 'dcmp' 0 back reference names kept literal " + std::to_string(index) + " of " +
                                     std::to_string(kept.size()) + " (code at byte " + std::to_string(codeAt) + ")");
            if (!out.Append(kept[index])) return tooLong();
        } else if (code <= 0xFD) {
            // code - 0x4B runs from 0 to 178, inside the table the static_assert sizes.
            if (!out.Append16(kDcmp0Table[code - 0x4B])) return tooLong();
        } else if (code == 0xFE) {
            const UInt8 extended = in.U8();
            switch (extended) {
                case 0x00: {  // a segment loader's jump table: entries of the one segment
                    const SInt64 segment = ReadVariableInteger(in);
                    const SInt64 count = ReadVariableInteger(in);
                    if (in.Failed()) return Fail(why, "'dcmp' 0 data end inside a jump table" + At(in));
                    // The segment must fit the 16-bit word it is written as, and there must be at
                    // least one entry.
                    if (segment < 0 || segment > 0xFFFF || count <= 0)
                        return Fail(why, "a 'dcmp' 0 jump table has segment " + std::to_string(segment) + " and " +
                                             std::to_string(count) + " entries" + At(in));
                    // The room for all 6 + 8 * count bytes is claimed up front, which is why the
                    // appends below need no check.
                    if (!out.Room(UInt64(count) * 8 + 6)) return tooLong();
                    out.Append16(0x3F3C);
                    out.Append16(UInt16(segment));
                    out.Append16(0xA9F0);
                    SInt64 address = 0;
                    for (SInt64 i = 0; i < count; ++i) {
                        const SInt64 stored = ReadVariableInteger(in);
                        // The first address is taken as stored; each later one is the stored value
                        // plus the previous address minus 6. Stored 0x10 then 0x0E give 0x10 and
                        // 0x10 + 0x0E - 6 = 0x18.
                        address = i == 0 ? stored : address + stored - 6;
                        if (in.Failed()) return Fail(why, "'dcmp' 0 data end inside a jump table" + At(in));
                        if (address < 0 || address > 0xFFFF)
                            return Fail(why, "a 'dcmp' 0 jump table's address " + std::to_string(address) +
                                                 " is out of 16 bits" + At(in));
                        out.Append16(UInt16(address));
                        out.Append16(0x3F3C);
                        out.Append16(UInt16(segment));
                        out.Append16(0xA9F0);
                    }
                    break;
                }
                case 0x02:
                case 0x03: {  // a run of one byte or one word
                    const SInt64 value = ReadVariableInteger(in);
                    // The count is stored less one, so a stored 0 writes the value once; code 0x02
                    // repeats a byte and 0x03 a 16-bit word.
                    const SInt64 count = ReadVariableInteger(in) + 1;
                    const size_t width = extended == 0x02 ? 1 : 2;
                    if (in.Failed()) return Fail(why, "'dcmp' 0 data end inside a run" + At(in));
                    if (value < 0 || value > (width == 1 ? 0xFF : 0xFFFF) || count <= 0)
                        return Fail(why, "a 'dcmp' 0 run of " + std::to_string(count) + " times the value " +
                                             std::to_string(value) + At(in));
                    // The whole run is checked at once, so the appends in the loop cannot be
                    // refused.
                    if (!out.Room(UInt64(count) * width)) return tooLong();
                    for (SInt64 i = 0; i < count; ++i) {
                        if (width == 1) {
                            const UInt8 byte = UInt8(value);
                            out.Append(std::span<const UInt8>(&byte, 1));
                        } else {
                            out.Append16(UInt16(value));
                        }
                    }
                    break;
                }
                case 0x04: {  // 16-bit values, each a signed byte from the one before
                    const SInt64 first = ReadVariableInteger(in);
                    const SInt64 count = ReadVariableInteger(in);
                    if (in.Failed()) return Fail(why, "'dcmp' 0 data end inside a run of deltas" + At(in));
                    if (first < -0x8000 || first > 0x7FFF || count < 0)
                        return Fail(why, "a 'dcmp' 0 run of " + std::to_string(count) + " 16-bit deltas from " +
                                             std::to_string(first) + At(in));
                    // count + 1 words: the first value and one for each delta.
                    if (!out.Room((UInt64(count) + 1) * 2)) return tooLong();
                    UInt16 value = UInt16(first);
                    out.Append16(value);
                    for (SInt64 i = 0; i < count; ++i) {
                        // These deltas are plain signed bytes, not variable-length integers; the
                        // UInt16 sum wraps, so 0x7FFF plus 1 gives 0x8000.
                        const SInt8 delta = in.S8();
                        if (in.Failed()) return Fail(why, "'dcmp' 0 data end inside a run of deltas" + At(in));
                        value = UInt16(value + delta);
                        out.Append16(value);
                    }
                    break;
                }
                case 0x06: {  // 32-bit values, each a variable-length delta from the one before
                    const SInt64 first = ReadVariableInteger(in);
                    const SInt64 count = ReadVariableInteger(in);
                    if (in.Failed()) return Fail(why, "'dcmp' 0 data end inside a run of deltas" + At(in));
                    if (count < 0)
                        return Fail(why, "a 'dcmp' 0 run of " + std::to_string(count) + " 32-bit deltas" + At(in));
                    // The first value is not range-checked but taken modulo 2^32, so a stored -1
                    // becomes 0xFFFFFFFF, and sums wrap the same way.
                    if (!out.Room((UInt64(count) + 1) * 4)) return tooLong();
                    UInt32 value = UInt32(first);
                    out.Append32(value);
                    for (SInt64 i = 0; i < count; ++i) {
                        const SInt64 delta = ReadVariableInteger(in);
                        if (in.Failed()) return Fail(why, "'dcmp' 0 data end inside a run of deltas" + At(in));
                        value = UInt32(value + UInt32(delta));
                        out.Append32(value);
                    }
                    break;
                }
                default:
                    // A failed read of the extended byte means the data ran out, which is told
                    // apart from a byte that was read but is not known.
                    if (in.Failed()) return Fail(why, "'dcmp' 0 data end inside an extended code" + At(in));
                    return Fail(why, "'dcmp' 0 data hold the unknown extended code " + Hex(extended) + " (at byte " +
                                         std::to_string(codeAt) + ")");
            }
        } else {
            // 0xFF is the only code left after the branches above.
            break;  // 0xFF: the end
        }
    }
    // Output may exceed expandedSize only by the one padding byte the limit allows; falling short
    // is an error.
    if (out.Size() < expandedSize)
        return Fail(why, "'dcmp' 0 data end after " + std::to_string(out.Size()) + " of the " +
                             std::to_string(expandedSize) + " bytes the header states");
    // Shrinking to the stated size drops the padding byte of an odd size.
    expanded->resize(expandedSize);
    return noErr;
}

OSErr ExpandDcmp2(std::span<const UInt8> data, UInt32 expandedSize, const std::array<UInt8, 4>& parameters,
                  std::vector<UInt8>* expanded, std::string* why) {
    constexpr UInt8 kCustomTable = 0x01;
    constexpr UInt8 kTagged = 0x02;
    const UInt8 flags = parameters[3];
    // Only the two flags below are known in the fourth parameter byte; any other bit set rejects
    // the data.
    if (flags & ~(kCustomTable | kTagged))
        return Fail(why, "'dcmp' 2 parameters carry the unknown flags " + Hex(flags));
    Expansion out(expanded, expandedSize);
    ImageByteReader in(data);
    std::vector<UInt16> custom;
    std::span<const UInt16> table = kDcmp2Table;
    if (flags & kCustomTable) {
        // The third parameter byte holds the entry count less one, so 1 to 256 entries; 0x3F gives
        // 64 words read from the front of the data.
        const size_t entries = size_t(parameters[2]) + 1;
        custom.reserve(entries);
        for (size_t i = 0; i < entries; ++i) custom.push_back(in.U16());
        if (in.Failed())
            return Fail(why, "the 'dcmp' 2 data are shorter than their table of " + std::to_string(entries) + " words");
        table = custom;
    }
    // An odd size ends with its last byte as it is.
    if ((expandedSize & 1) && in.Remaining() == 0)
        return Fail(why, "the 'dcmp' 2 data lack the last byte of an odd size");
    // `end` stops both decoding loops short of the verbatim last byte, which the check above
    // guarantees is present. Offsets count from the start of the data, custom table included.
    const size_t end = data.size() - (expandedSize & 1);
    auto tooLong = [&] {
        return Fail(why, "'dcmp' 2 data expand past the " + std::to_string(expandedSize) + " bytes the header states" +
                             At(in));
    };
    // Only a custom table can have fewer than 256 entries, so only it can fail the index test.
    // Failures set `why` here and return false, and the caller returns CantDecompress itself.
    auto lookUp = [&](UInt8 index) {
        if (index >= table.size()) {
            Fail(why, "a 'dcmp' 2 code names entry " + std::to_string(index) + " of a table of " +
                          std::to_string(table.size()) + At(in));
            return false;
        }
        if (!out.Append16(table[index])) {
            tooLong();
            return false;
        }
        return true;
    };
    // Each tag byte covers up to eight items, high bit first: a set bit is one table index byte, a
    // clear bit two literal bytes. Tag 0xA0 gives lookup, literal, lookup, then five literals. The
    // loop stops at `end` even partway through a tag.
    if (flags & kTagged) {
        while (in.Offset() < end) {
            const UInt8 tag = in.U8();
            for (int bit = 0; bit < 8 && in.Offset() < end; ++bit) {
                if (tag & (0x80 >> bit)) {
                    if (!lookUp(in.U8())) return CantDecompress;
                } else {
                    // A literal word must end by `end`, so it can never take the verbatim byte of
                    // an odd size.
                    if (end - in.Offset() < 2)
                        return Fail(why, "a 'dcmp' 2 literal word runs past the end of the data" + At(in));
                    if (!out.Append(in.Bytes(2))) return tooLong();
                }
            }
        }
    } else {
        // Without tags, every byte up to `end` is a table index.
        while (in.Offset() < end)
            if (!lookUp(in.U8())) return CantDecompress;
    }
    if (expandedSize & 1) {
        // Both loops stop with the reader exactly at `end`, so this reads the last stored byte.
        const UInt8 last = in.U8();
        if (!out.Append(std::span<const UInt8>(&last, 1))) return tooLong();
    }
    // Short output fails here; Expansion refused anything past the stated size earlier, so only an
    // exact match succeeds.
    if (out.Size() != expandedSize)
        return Fail(why, "'dcmp' 2 data end after " + std::to_string(out.Size()) + " of the " +
                             std::to_string(expandedSize) + " bytes the header states");
    return noErr;
}
