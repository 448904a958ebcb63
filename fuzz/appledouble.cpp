// Arbitrary bytes as an AppleDouble sidecar: no crash, no leak, an error always explained, and
// whatever is read writes back to a sidecar that reads the same and writes back the same bytes.
#include <cstddef>
#include <cstdint>

#include "framework/toolbox/AppleDouble.h"
#include "framework/toolbox/MacErrors.h"

namespace {

// The entries that hold their own bytes (not the forks or Finder info), leaving out an empty
// data-fork marker, which a sidecar drops because its data fork is the file itself.
std::vector<std::pair<UInt32, std::vector<UInt8>>> OwnEntries(const MacFileImage& image) {
    std::vector<std::pair<UInt32, std::vector<UInt8>>> own;
    for (const auto& entry : image.otherEntries) {
        if (entry.first == kResourceForkEntry || entry.first == kFinderInfoEntry) continue;
        if (entry.first == kDataForkEntry && entry.second.empty()) continue;
        own.push_back(entry);
    }
    return own;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MacFileImage image;
    std::string why;
    if (ParseAppleDouble(data, size, &image, &why) != noErr) {
        if (why.empty()) __builtin_trap();
        return 0;
    }
    std::vector<UInt8> built;
    if (BuildAppleDouble(image, &built) != noErr) return 0;
    MacFileImage again;
    if (ParseAppleDouble(built.data(), built.size(), &again, &why) != noErr) __builtin_trap();
    if (again.rsrcFork != image.rsrcFork || again.finderInfo != image.finderInfo) __builtin_trap();
    if (OwnEntries(again) != OwnEntries(image)) __builtin_trap();
    std::vector<UInt8> rebuilt;
    if (BuildAppleDouble(again, &rebuilt) != noErr || rebuilt != built) __builtin_trap();
    return 0;
}
