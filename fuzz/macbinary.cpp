// Arbitrary bytes as a MacBinary file: no crash, no leak, an error always explained, and whatever
// is read writes back to a file that reads the same and writes back the same bytes.
#include <cstddef>
#include <cstdint>

#include "framework/toolbox/MacBinary.h"
#include "framework/toolbox/MacErrors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)LooksLikeMacBinary(data, size);
    MacFileImage image;
    std::string why;
    if (ParseMacBinary(data, size, &image, &why) != noErr) {
        if (why.empty()) __builtin_trap();
        return 0;
    }
    std::vector<UInt8> built;
    if (BuildMacBinary(image, "fuzz", &built) != noErr) return 0;
    MacFileImage again;
    if (ParseMacBinary(built.data(), built.size(), &again, &why) != noErr) __builtin_trap();
    if (again.dataFork != image.dataFork || again.rsrcFork != image.rsrcFork || again.finderInfo != image.finderInfo ||
        again.otherEntries != image.otherEntries) {
        __builtin_trap();
    }
    std::vector<UInt8> rebuilt;
    if (BuildMacBinary(again, "fuzz", &rebuilt) != noErr || rebuilt != built) __builtin_trap();
    return 0;
}
