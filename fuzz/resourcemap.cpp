// Arbitrary bytes as a resource fork: open it, walk every type and resource, read each one,
// rewrite the fork and close it. A fork that opens must read back equal after a rewrite.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "framework/toolbox/ResourceFork.h"
#include "framework/toolbox/Resources.h"

namespace {

std::vector<std::vector<UInt8>> Contents(std::span<const UInt8> fork) {
    ResourceForkMap map;
    if (ParseResourceFork(fork, &map) != noErr) __builtin_trap();
    std::vector<std::vector<UInt8>> out;
    for (const auto& t : map.types)
        for (const auto& r : t.resources) {
            std::vector<UInt8> item = {UInt8(t.type >> 24),
                                       UInt8(t.type >> 16),
                                       UInt8(t.type >> 8),
                                       UInt8(t.type),
                                       UInt8(r.id >> 8),
                                       UInt8(r.id),
                                       UInt8(r.attributes & ~resChanged),
                                       r.hasName};
            item.insert(item.end(), r.name.begin(), r.name.end());
            item.push_back(0xFF);
            item.insert(item.end(), r.data.begin(), r.data.end());
            out.push_back(std::move(item));
        }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<UInt8> bytes(data, data + size);
    const SInt16 ref = OpenResFileFromMemory(bytes, false, "fuzz");
    if (ref == kResFileNotOpened) return 0;
    UseResFile(ref);
    const auto before = Contents(GetResFileBytes(ref));  // no bytes open as a new, empty file

    size_t sum = 0;
    Handle first = nullptr;
    for (SInt16 t = 1; t <= Count1Types(); ++t) {
        ResType type = 0;
        Get1IndType(&type, t);
        for (SInt16 i = 1; i <= Count1Resources(type); ++i) {
            SetResLoad(i % 2 == 0);
            Handle h = Get1IndResource(type, i);
            SetResLoad(true);
            // A compressed resource that does not expand loads as nothing, and says so.
            if (!h && ResError() == CantDecompress) continue;
            if (!h) __builtin_trap();
            LoadResource(h);
            if (ResError() == CantDecompress) continue;
            // A compressed one is used expanded and written as stored.
            const bool compressed = (GetResAttrs(h) & resCompressed) != 0;
            ResID id = 0;
            Str255 name;
            GetResInfo(h, &id, nullptr, name);
            if (Get1Resource(type, id) != h) __builtin_trap();
            if (!compressed && GetResourceSizeOnDisk(h) != GetHandleSize(h)) __builtin_trap();
            UInt8 head[4];
            if (GetHandleSize(h) >= 4) ReadPartialResource(h, GetHandleSize(h) - 4, head, 4);
            for (Size k = 0; k < GetHandleSize(h); ++k) sum += UInt8((*h)[k]);
            if (name[0]) Get1NamedResource(type, name);
            if (!first && !compressed) first = h;
        }
    }
    Str255 text;
    GetIndString(text, 128, 1);

    // Rewrite everything: the fork must read back with the same resources, unless it is one the
    // format cannot hold written our way (shared names past 64 KB), which is an error, not a crash.
    if (first) {
        ChangedResource(first);
        if (ResError() == noErr) {
            const auto rewritten = GetResFileBytes(ref);
            if (ResError() == noErr && Contents(rewritten) != before) __builtin_trap();
        }
    }
    CloseResFile(ref);
    return int(sum & 0);
}
