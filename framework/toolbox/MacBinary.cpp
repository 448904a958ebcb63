/*
 * Reads and writes MacBinary I, II and III files. A 128-byte header holds the Finder info and fork
 * lengths. It is followed by an optional secondary header, the data fork, the resource fork and a
 * comment, each padded to a multiple of 128 bytes. LooksLikeMacBinaryHeader is a quick guess from
 * the header alone, ParseMacBinaryLayout checks a header and works out where each part lies, and
 * ParseMacBinary copies the parts into a MacFileImage. BuildMacBinary lays an image back out,
 * reusing a stored header when the image carries one. Failures return an OSErr with an optional
 * sentence in `why`.
 */
#include "framework/toolbox/MacBinary.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <new>

#include "framework/toolbox/BigEndian.h"
#include "framework/toolbox/MacErrors.h"

namespace {

// Header offsets.
constexpr size_t kOldVersion = 0, kNameLength = 1, kName = 2, kType = 65, kCreator = 69, kFlagsHigh = 73, kZero74 = 74,
                 kVertical = 75, kHorizontal = 77, kFolder = 79, kZero82 = 82, kDataLength = 83, kRsrcLength = 87,
                 kCreated = 91, kModified = 95, kCommentLength = 99, kFlagsLow = 101, kSignature = 102, kScript = 106,
                 kExtendedFlags = 107, kSecondaryLength = 120, kVersion = 122, kMinimumVersion = 123, kCRC = 124;
// The name length byte must be 1 to 63.
constexpr size_t kMaxNameLength = 63;
constexpr UInt8 kVersionII = 129, kVersionIII = 130;
// The 4 bytes at kSignature hold this only in version III headers, which is what unlocks the
// script and extended flag bytes.
constexpr UInt32 kSignatureIII = 'mBIN';
// Fork lengths above this are refused, which keeps them within a signed 32-bit size.
constexpr UInt32 kMaxForkLength = 0x7FFFFFFF;
constexpr UInt32 kMacEpochOffset = 2082844800u;  // seconds from 1904 to 1970
// The moment new headers are dated with, when a test has pinned one.
std::optional<UInt32> pPinnedClock;

// Rounds up to the next multiple of 128: 0 stays 0, 1 becomes 128, 128 stays 128 and 129 becomes
// 256.
UInt64 Padded(UInt64 length) { return (length + 127) / 128 * 128; }

// Byte 0 means version I, 130 and above version III, and any other non-zero value version II.
const char* VersionName(const UInt8* h) {
    if (h[kVersion] == 0) return "MacBinary I";
    return h[kVersion] >= kVersionIII ? "MacBinary III" : "MacBinary II";
}

std::string Hex16(UInt16 value) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%04X", unsigned(value));
    return text;
}

// Pads with zeros to the next 128-byte boundary: 300 bytes are followed by 84 zeros.
void AppendPadded(std::vector<UInt8>& out, const UInt8* bytes, size_t size) {
    out.insert(out.end(), bytes, bytes + size);
    out.resize(out.size() + size_t(Padded(size) - size), 0);
}

}  // namespace

// A 16-bit CRC starting at 0. Each byte is XORed into the high byte, then eight shifts follow,
// each XORing in 0x1021 when the top bit was set.
UInt16 MacBinaryCRC(const UInt8* bytes, size_t size) {
    UInt16 crc = 0;
    for (size_t i = 0; i < size; ++i) {
        crc ^= UInt16(bytes[i] << 8);
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x8000) ? UInt16((crc << 1) ^ 0x1021) : UInt16(crc << 1);
    }
    return crc;
}

// The length check comes first because LooksLikeMacBinaryHeader reads header bytes without
// checking the buffer's size.
bool LooksLikeMacBinary(const UInt8* bytes, size_t size) {
    if (size < kMacBinaryHeaderSize) return false;
    return LooksLikeMacBinaryHeader(bytes, size);
}

bool LooksLikeMacBinaryHeader(const UInt8* header, UInt64 size) {
    const UInt8* h = header;
    if (h[kOldVersion] != 0 || h[kZero74] != 0 || h[kZero82] != 0) return false;
    if (h[kNameLength] == 0 || h[kNameLength] > kMaxNameLength) return false;
    // Versions II and III are accepted on the version byte alone; ParseMacBinaryLayout checks
    // their CRC.
    if (h[kVersion] == kVersionII || h[kVersion] == kVersionIII) return true;
    if (h[kVersion] != 0) return false;
    // Version I has no CRC: only a header with nothing in its unused bytes and fork lengths that
    // match the file's size is taken for one.
    if (!std::all_of(h + kCommentLength, h + kMacBinaryHeaderSize, [](UInt8 b) { return b == 0; })) return false;
    UInt64 dataLength = GetBigEndian32(h + kDataLength), rsrcLength = GetBigEndian32(h + kRsrcLength);
    if (dataLength > kMaxForkLength || rsrcLength > kMaxForkLength) return false;
    UInt64 dataEnd = kMacBinaryHeaderSize + dataLength;
    // The last fork present may be unpadded. With data 200 and no resource fork, sizes 328 to 384
    // pass; with data 200 and resource 10, sizes 394 to 512 pass.
    UInt64 unpadded = rsrcLength > 0 ? kMacBinaryHeaderSize + Padded(dataLength) + rsrcLength : dataEnd;
    UInt64 padded = kMacBinaryHeaderSize + Padded(dataLength) + Padded(rsrcLength);
    return size >= unpadded && size <= padded;
}

// Only the header is read from `bytes`, so `available` needs to cover just 128 bytes; every part's
// extent is checked against the full file `size`.
OSErr ParseMacBinaryLayout(const UInt8* bytes, size_t available, UInt64 size, MacBinaryLayout* layout,
                           std::string* why) {
    auto fail = [&](OSErr err, const std::string& text) {
        if (why) *why = text;
        return err;
    };
    if (size < kMacBinaryHeaderSize || available < kMacBinaryHeaderSize) {
        return fail(eofErr, "MacBinary file of " + std::to_string(size) + " bytes, shorter than its 128-byte header");
    }
    const UInt8* h = bytes;
    if (h[kOldVersion] != 0 || h[kZero74] != 0) {
        return fail(paramErr,
                    "MacBinary header with non-zero bytes at offsets 0 and 74, where every version has zeros");
    }
    UInt8 version = h[kVersion];
    if (version != 0 && version != kVersionII && version != kVersionIII) {
        return fail(paramErr, "MacBinary header with version byte " + std::to_string(version) +
                                  " (0 for MacBinary I, 129 for II, 130 for III)");
    }
    std::string header = std::string(VersionName(h)) + " header";
    if (h[kNameLength] == 0 || h[kNameLength] > kMaxNameLength) {
        return fail(paramErr,
                    header + " with a name of " + std::to_string(h[kNameLength]) + " characters (1 to 63 allowed)");
    }
    // Only versions II and III have a CRC and a minimum-version byte; the CRC covers every header
    // byte before offset 124.
    if (version != 0) {
        UInt16 stored = GetBigEndian16(h + kCRC), computed = MacBinaryCRC(h, kCRC);
        if (stored != computed) {
            return fail(paramErr, header + " with CRC " + Hex16(stored) + " where its bytes give " + Hex16(computed));
        }
        if (h[kMinimumVersion] > kVersionIII) {
            return fail(paramErr, header + " that needs a reader of version " + std::to_string(h[kMinimumVersion]) +
                                      " (this one reads up to 130, MacBinary III)");
        }
    }
    UInt32 dataLength = GetBigEndian32(h + kDataLength), rsrcLength = GetBigEndian32(h + kRsrcLength);
    UInt32 secondaryLength = version != 0 ? GetBigEndian16(h + kSecondaryLength) : 0;
    UInt32 commentLength = version != 0 ? GetBigEndian16(h + kCommentLength) : 0;
    if (dataLength > kMaxForkLength || rsrcLength > kMaxForkLength) {
        return fail(paramErr, header + " with a " + (dataLength > kMaxForkLength ? "data" : "resource") +
                                  " fork length above 2 GB");
    }
    // Each part starts on a 128-byte boundary. With no secondary header, data 200 and resource 10,
    // data starts at 128, the resource fork at 384 and the comment at 512.
    UInt64 dataStart = kMacBinaryHeaderSize + Padded(secondaryLength);
    UInt64 rsrcStart = dataStart + Padded(dataLength);
    UInt64 commentStart = rsrcStart + Padded(rsrcLength);
    struct Part {
        const char* what;
        UInt64 start, length;
    };
    const Part parts[] = {{"secondary header", kMacBinaryHeaderSize, secondaryLength},
                          {"data fork", dataStart, dataLength},
                          {"resource fork", rsrcStart, rsrcLength},
                          {"comment", commentStart, commentLength}};
    // The lengths are at most 2 GB and fit in UInt64, so these sums cannot overflow. A part may
    // end unpadded, but not past the file's end.
    for (const Part& part : parts) {
        if (part.start + part.length > size) {
            return fail(eofErr, header + " with a " + std::to_string(part.length) + "-byte " + part.what +
                                    " that runs past the end of the file (it ends at " +
                                    std::to_string(part.start + part.length) + ", the file has " +
                                    std::to_string(size) + " bytes)");
        }
    }
    *layout = {secondaryLength, dataStart, dataLength, rsrcStart, rsrcLength, commentStart, commentLength};
    return noErr;
}

OSErr ParseMacBinary(const UInt8* bytes, size_t size, MacFileImage* image, std::string* why) {
    MacBinaryLayout layout;
    // The whole buffer is both what is available and the file's size, so every part checked by the
    // layout lies inside `bytes`.
    if (OSErr err = ParseMacBinaryLayout(bytes, size, size, &layout, why); err != noErr) return err;
    const UInt8* h = bytes;
    const UInt8 version = h[kVersion];
    // Everything is built in `result` and moved into `image` only at the end, so running out of
    // memory leaves the caller's image unchanged.
    try {
        MacFileImage result;
        // `form` is the only field kept from the image passed in.
        result.form = image->form;
        result.dataFork.assign(bytes + layout.dataStart, bytes + layout.dataStart + layout.dataLength);
        result.rsrcFork.assign(bytes + layout.rsrcStart, bytes + layout.rsrcStart + layout.rsrcLength);
        // The header and secondary header are kept whole so that BuildMacBinary can write them
        // back.
        result.macBinaryHeader.assign(bytes, bytes + kMacBinaryHeaderSize + layout.secondaryLength);
        auto& info = result.finderInfo;
        std::copy(h + kType, h + kType + 4, info.begin());
        std::copy(h + kCreator, h + kCreator + 4, info.begin() + 4);
        info[8] = h[kFlagsHigh];
        info[9] = version != 0 ? h[kFlagsLow] : 0;
        std::copy(h + kVertical, h + kVertical + 2, info.begin() + 10);
        std::copy(h + kHorizontal, h + kHorizontal + 2, info.begin() + 12);
        std::copy(h + kFolder, h + kFolder + 2, info.begin() + 14);
        if (GetBigEndian32(h + kSignature) == kSignatureIII) {
            info[24] = h[kScript];
            info[25] = h[kExtendedFlags];
        }
        if (layout.commentLength > 0) {
            result.otherEntries.emplace_back(
                kCommentEntry,
                std::vector<UInt8>(bytes + layout.commentStart, bytes + layout.commentStart + layout.commentLength));
        }
        *image = std::move(result);
    } catch (const std::bad_alloc&) {
        if (why) *why = "not enough memory for the forks of a MacBinary file";
        return memFullErr;
    }
    return noErr;
}

// nullopt returns to the current time.
void PinMacBinaryClockForTesting(std::optional<UInt32> macSeconds) { pPinnedClock = macSeconds; }

OSErr BuildMacBinary(const MacFileImage& image, const std::string& macName, std::vector<UInt8>* file,
                     std::string* why) {
    // Checked first, because the lengths are written below as 32-bit values.
    if (image.dataFork.size() > kMaxForkLength || image.rsrcFork.size() > kMaxForkLength) {
        if (why) *why = "a fork is too large for MacBinary (2 GB at most)";
        return paramErr;
    }
    std::vector<UInt8> header(kMacBinaryHeaderSize, 0);
    std::vector<UInt8> secondary;
    const auto& stored = image.macBinaryHeader;
    // A stored header keeps its name, dates and version; otherwise a new version II header is made
    // from `macName`, or "untitled" when that is empty.
    if (stored.size() >= kMacBinaryHeaderSize) {
        std::copy(stored.begin(), stored.begin() + kMacBinaryHeaderSize, header.begin());
        secondary.assign(stored.begin() + kMacBinaryHeaderSize, stored.end());
    } else {
        std::string name = macName.empty() ? std::string("untitled") : macName;
        if (name.size() > kMaxNameLength) name.resize(kMaxNameLength);
        header[kNameLength] = UInt8(name.size());
        std::copy(name.begin(), name.end(), header.begin() + kName);
        // The current time is moved from the 1970 epoch to the 1904 one and cut to 32 bits.
        const UInt32 now = pPinnedClock ? *pPinnedClock : UInt32(UInt64(std::time(nullptr)) + kMacEpochOffset);
        PutBigEndian32(&header[kCreated], now);
        PutBigEndian32(&header[kModified], now);
        header[kVersion] = kVersionII;
        header[kMinimumVersion] = kVersionII;
    }
    UInt8* h = header.data();
    bool versionI = h[kVersion] == 0;
    if (versionI) secondary.clear();  // version I has no room for one
    // The secondary header length field is 16 bits, so longer data is cut to 0xFFFF bytes.
    if (secondary.size() > 0xFFFF) secondary.resize(0xFFFF);
    const auto& info = image.finderInfo;
    std::copy(info.begin(), info.begin() + 4, h + kType);
    std::copy(info.begin() + 4, info.begin() + 8, h + kCreator);
    h[kFlagsHigh] = info[8];
    std::copy(info.begin() + 10, info.begin() + 12, h + kVertical);
    std::copy(info.begin() + 12, info.begin() + 14, h + kHorizontal);
    std::copy(info.begin() + 14, info.begin() + 16, h + kFolder);
    PutBigEndian32(h + kDataLength, UInt32(image.dataFork.size()));
    PutBigEndian32(h + kRsrcLength, UInt32(image.rsrcFork.size()));
    const std::vector<UInt8>* comment = nullptr;
    if (!versionI) {
        h[kFlagsLow] = info[9];
        if (GetBigEndian32(h + kSignature) == kSignatureIII) {
            h[kScript] = info[24];
            h[kExtendedFlags] = info[25];
        }
        // The last non-empty comment entry is the one written.
        for (const auto& [id, bytes] : image.otherEntries) {
            if (id == kCommentEntry && !bytes.empty()) comment = &bytes;
        }
        // The comment length field is 16 bits; the same cap applies when the comment is appended
        // below.
        size_t commentLength = comment ? std::min<size_t>(comment->size(), 0xFFFF) : 0;
        PutBigEndian16(h + kCommentLength, UInt16(commentLength));
        PutBigEndian16(h + kSecondaryLength, UInt16(secondary.size()));
        // The CRC is computed last, after every header byte before offset 124 has been set.
        PutBigEndian16(h + kCRC, MacBinaryCRC(h, kCRC));
    }
    try {
        std::vector<UInt8> out;
        // The parts are appended in the order ParseMacBinaryLayout expects, each padded, and
        // `file` is replaced only when all of them succeed.
        out.reserve(size_t(kMacBinaryHeaderSize + Padded(secondary.size()) + Padded(image.dataFork.size()) +
                           Padded(image.rsrcFork.size()) + (comment ? Padded(comment->size()) : 0)));
        out.insert(out.end(), header.begin(), header.end());
        AppendPadded(out, secondary.data(), secondary.size());
        AppendPadded(out, image.dataFork.data(), image.dataFork.size());
        AppendPadded(out, image.rsrcFork.data(), image.rsrcFork.size());
        if (comment) AppendPadded(out, comment->data(), std::min<size_t>(comment->size(), 0xFFFF));
        *file = std::move(out);
    } catch (const std::bad_alloc&) {
        if (why) *why = "not enough memory to build a MacBinary file";
        return memFullErr;
    }
    return noErr;
}
