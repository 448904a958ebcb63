// Arbitrary bytes as a document's 'STR#': parsed, appended to, written and read back, and taken
// as the identifier-name table. A list that parses must read back with the string appended; one
// that does not must be refused without being changed.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "app/util/StrListRsrc_VX.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/Resources.h"
#include "rez/MapIDToString.h"

namespace {

constexpr ResID kID = 5000;

std::vector<UInt8> BytesOf(Handle h) {
    const UInt8* p = reinterpret_cast<const UInt8*>(*h);
    return std::vector<UInt8>(p, p + GetHandleSize(h));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<UInt8> bytes(data, data + size);
    const auto parsed = ParseStringList(bytes.data(), bytes.size());
    const SInt16 ref = OpenResFileFromMemory({}, false, "fuzz");
    if (ref == kResFileNotOpened) __builtin_trap();
    {
        CSaveResFile_AC saved(ref);
        Handle h = nullptr;
        if (PtrToHand(bytes.data(), &h, Size(bytes.size())) != noErr) __builtin_trap();
        AddResource(h, kStrListType, kID, CStr255_AC("fuzz").Pascal());
        WriteResource(h);
        try {
            CMapIDToString table(kID);
        } catch (const CException_AC&) {
            if (parsed) {
                // A well-formed list can still hold a pair whose number is no number.
            }
        }
        CStrListRsrc_VX list(kID, ref, "fuzz");
        SInt16 item = -2;
        try {
            item = list.AppendString("tail");
        } catch (const CException_AC& error) {
            if (parsed || error.GetError() != kMalformedStrListErr) __builtin_trap();
            if (BytesOf(list.GetHandle()) != bytes) __builtin_trap();  // refused and left alone
        }
        if (item == -2 && parsed) __builtin_trap();
        if (item > 0) {
            const auto after = ParseStringList(list.GetHandle());
            if (!after || after->size() != parsed->size() + 1 || after->back() != "tail") __builtin_trap();
            for (size_t i = 0; i < parsed->size(); ++i)
                if ((*after)[i] != (*parsed)[i]) __builtin_trap();
        }
        list.SetWriteOnRelease(true);
        list.Release();
    }
    CloseResFile(ref);
    return 0;
}
