// Arbitrary bytes as a compressed resource's stored form, expanded: a failure must be clean (an
// error, nothing expanded), and an expansion must be the size its header states. The same bytes
// as a resource of a file must load as that expansion, or as nothing, and copy as they are.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "framework/toolbox/ResourceCompression.h"
#include "framework/toolbox/ResourceFork.h"
#include "framework/toolbox/Resources.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<UInt8> stored(data, data + size);
    std::vector<UInt8> expanded;
    std::string why;
    const OSErr err = ExpandCompressedResource(stored, &expanded, &why);
    CompressedResourceHeader header;
    if (err == noErr) {
        if (ReadCompressedResourceHeader(stored, &header) != noErr) __builtin_trap();
        if (expanded.size() != header.expandedSize) __builtin_trap();
    } else if (err != CantDecompress || !expanded.empty() || why.empty()) {
        __builtin_trap();
    }

    ResourceForkMap map;
    map.types.push_back({'PICT', {{128, UInt8(resCompressed), false, {}, stored}}});
    std::vector<UInt8> fork;
    if (WriteResourceFork(map, &fork) != noErr) return 0;
    const SInt16 ref = OpenResFileFromMemory(fork, false, "fuzz");
    if (ref == kResFileNotOpened) __builtin_trap();
    Handle h = Get1Resource('PICT', 128);
    if (err == noErr) {
        if (!h || size_t(GetHandleSize(h)) != expanded.size()) __builtin_trap();
        if (!expanded.empty() && std::memcmp(*h, expanded.data(), expanded.size()) != 0) __builtin_trap();
    } else if (h || ResError() != CantDecompress) {
        __builtin_trap();
    }
    SetResLoad(false);
    Handle unread = Get1Resource('PICT', 128);
    SetResLoad(true);
    Handle copy = unread ? CopyResourceAsStored(unread) : nullptr;
    if (!copy || size_t(GetHandleSize(copy)) != stored.size()) __builtin_trap();
    if (!stored.empty() && std::memcmp(*copy, stored.data(), stored.size()) != 0) __builtin_trap();
    DisposeHandle(copy);
    CloseResFile(ref);
    return 0;
}
