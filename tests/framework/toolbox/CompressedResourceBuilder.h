// Small compressors for tests: a resource's bytes in the stored form of a compressed resource
// ('dcmp' 0 under a version-8 header, 'dcmp' 2 under a version-9 one), so that tests can make
// files whose resources the program must expand. They aim at coverage of the codes, not at size.
#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <span>
#include <vector>

#include "framework/toolbox/BigEndian.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/toolbox/ResourceCompression.h"

namespace compressed_test {

inline std::vector<UInt8> Header(UInt8 version, UInt32 expandedSize, SInt16 decompressorID,
                                 std::array<UInt8, 4> parameters = {}) {
    std::vector<UInt8> out;
    AppendBigEndian32(out, kCompressedResourceSignature);
    AppendBigEndian16(out, UInt16(kCompressedResourceHeaderSize));
    out.push_back(version);
    out.push_back(0x01);
    AppendBigEndian32(out, expandedSize);
    if (version == 8) {
        out.push_back(0);  // the in-place buffer sizes, which only an in-place expansion uses
        out.push_back(0);
        AppendBigEndian16(out, UInt16(decompressorID));
        AppendBigEndian16(out, 0);
    } else {
        AppendBigEndian16(out, UInt16(decompressorID));
        out.insert(out.end(), parameters.begin(), parameters.end());
    }
    return out;
}

// The variable-length integers of 'dcmp' 0's extended codes, in their smallest form.
inline void AppendVariableInteger(std::vector<UInt8>& out, SInt32 value) {
    if (value >= 0 && value <= 0x7F) {
        out.push_back(UInt8(value));
    } else if (value >= -0x4000 && value <= 0x3EFF) {
        AppendBigEndian16(out, UInt16(value + 0xC000));
    } else {
        out.push_back(0xFF);
        AppendBigEndian32(out, UInt32(value));
    }
}

// 'dcmp' 0: words of its table as one code, runs of three or more equal words as a run, other
// words as literals kept for later back references (by each of the four reference forms).
inline std::vector<UInt8> CompressDcmp0(std::span<const UInt8> plain) {
    std::vector<UInt8> out = Header(8, UInt32(plain.size()), 0);
    std::vector<UInt16> words;
    for (size_t i = 0; i < plain.size(); i += 2)
        words.push_back(UInt16((plain[i] << 8) | (i + 1 < plain.size() ? plain[i + 1] : 0)));
    const auto table = Dcmp0Table();
    std::map<UInt16, size_t> kept;
    for (size_t i = 0; i < words.size();) {
        const UInt16 word = words[i];
        size_t run = 1;
        while (i + run < words.size() && words[i + run] == word) ++run;
        if (run >= 3) {
            out.push_back(0xFE);
            out.push_back(0x03);
            AppendVariableInteger(out, word);
            AppendVariableInteger(out, SInt32(run - 1));
            i += run;
            continue;
        }
        if (auto at = std::find(table.begin(), table.end(), word); at != table.end()) {
            out.push_back(UInt8(0x4B + (at - table.begin())));
        } else if (auto found = kept.find(word); found != kept.end()) {
            const size_t index = found->second;
            if (index < 0x28) {
                out.push_back(UInt8(0x23 + index));
            } else if (index < 0x128) {
                out.push_back(0x20);
                out.push_back(UInt8(index - 0x28));
            } else if (index < 0x228) {
                out.push_back(0x21);
                out.push_back(UInt8(index - 0x128));
            } else {
                out.push_back(0x22);
                AppendBigEndian16(out, UInt16(index - 0x28));
            }
        } else {
            const size_t index = kept.size();
            kept[word] = index;
            out.push_back(0x11);  // one word, kept
            AppendBigEndian16(out, word);
        }
        ++i;
    }
    out.push_back(0xFF);
    return out;
}

enum class Dcmp2Form { kUntagged, kTagged, kCustomTable };

// 'dcmp' 2: untagged through the default table (every word must be in it), tagged (words not in
// the default table as literals), or untagged through a table of the data's own words.
inline std::vector<UInt8> CompressDcmp2(std::span<const UInt8> plain, Dcmp2Form form) {
    std::vector<UInt16> table(Dcmp2DefaultTable().begin(), Dcmp2DefaultTable().end());
    std::vector<UInt16> words;
    for (size_t i = 0; i + 1 < plain.size(); i += 2) words.push_back(UInt16((plain[i] << 8) | plain[i + 1]));
    if (form == Dcmp2Form::kCustomTable) {
        table = words;
        std::sort(table.begin(), table.end());
        table.erase(std::unique(table.begin(), table.end()), table.end());
        if (table.empty()) table.push_back(0);
    }
    UInt8 flags = 0;
    if (form == Dcmp2Form::kTagged) flags |= 0x02;
    if (form == Dcmp2Form::kCustomTable) flags |= 0x01;
    std::vector<UInt8> out = Header(9, UInt32(plain.size()), 2, {0, 0, UInt8(table.size() - 1), flags});
    if (form == Dcmp2Form::kCustomTable)
        for (UInt16 entry : table) AppendBigEndian16(out, entry);
    auto indexOf = [&](UInt16 word) {
        auto at = std::find(table.begin(), table.end(), word);
        return at == table.end() ? -1 : int(at - table.begin());
    };
    if (form == Dcmp2Form::kTagged) {
        for (size_t i = 0; i < words.size(); i += 8) {
            const size_t tagAt = out.size();
            out.push_back(0);
            for (size_t bit = 0; bit < 8 && i + bit < words.size(); ++bit) {
                const int index = indexOf(words[i + bit]);
                if (index >= 0) {
                    out[tagAt] |= UInt8(0x80 >> bit);
                    out.push_back(UInt8(index));
                } else {
                    AppendBigEndian16(out, words[i + bit]);
                }
            }
        }
    } else {
        for (UInt16 word : words) out.push_back(UInt8(indexOf(word)));
    }
    if (plain.size() & 1) out.push_back(plain.back());
    return out;
}

}  // namespace compressed_test
