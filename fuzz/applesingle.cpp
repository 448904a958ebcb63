// Arbitrary bytes as an AppleSingle file: no crash, no leak, an error always explained, and
// whatever is read writes back to a file that reads the same and writes back the same bytes.
#include <cstddef>
#include <cstdint>

#include "framework/toolbox/AppleSingle.h"
#include "framework/toolbox/MacErrors.h"

namespace {

// The entries that hold their own bytes: not the forks or the Finder info.
std::vector<std::pair<UInt32, std::vector<UInt8>>> OwnEntries(const MacFileImage& image) {
    std::vector<std::pair<UInt32, std::vector<UInt8>>> own;
    for (const auto& entry : image.otherEntries) {
        if (entry.first != kDataForkEntry && entry.first != kResourceForkEntry && entry.first != kFinderInfoEntry) {
            own.push_back(entry);
        }
    }
    return own;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)LooksLikeResourceFork(data, size);  // the data-fork test reads the same kind of bytes
    MacFileImage image;
    std::string why;
    if (ParseAppleSingle(data, size, &image, &why) != noErr) {
        if (why.empty()) __builtin_trap();
        return 0;
    }
    std::vector<UInt8> built;
    if (BuildAppleSingle(image, &built) != noErr) return 0;
    MacFileImage again;
    if (ParseAppleSingle(built.data(), built.size(), &again, &why) != noErr) __builtin_trap();
    if (again.dataFork != image.dataFork || again.rsrcFork != image.rsrcFork || again.finderInfo != image.finderInfo) {
        __builtin_trap();
    }
    if (OwnEntries(again) != OwnEntries(image)) __builtin_trap();
    std::vector<UInt8> rebuilt;
    if (BuildAppleSingle(again, &rebuilt) != noErr || rebuilt != built) __builtin_trap();
    return 0;
}
