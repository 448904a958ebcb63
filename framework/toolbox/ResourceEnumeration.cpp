/*
 * Counts one type's resources in the current file, fetches each by index from 1 through that
 * count, reads its ID and name, and passes the entry to the callback. In skip mode, Resource
 * Manager errors from the count and the info calls go unchecked.
 */
#include "framework/toolbox/ResourceEnumeration.h"

#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/Resources.h"

void ForEachResource(ResType type, const std::function<void(const ResourceEntry& resource)>& each,
                     UnreadableResource unreadable) {
    const bool skip = unreadable == UnreadableResource::kSkip;
    const SInt16 count = Count1Resources(type);
    if (!skip) ThrowIfResError_AC();
    for (SInt16 index = 1; index <= count; ++index) {
        ResourceEntry entry;
        entry.handle = Get1IndResource(type, index);
        if (!entry.handle) {
            if (skip) continue;
            ThrowIfResError_AC();
            ThrowIfNULLResource_AC(entry.handle);
        }
        // GetResInfo's type result is read and then dropped, because the loop already asked for
        // this type.
        ResType found = 0;
        Str255 name = {0};
        GetResInfo(entry.handle, &entry.id, &found, name);
        if (!skip) ThrowIfResError_AC();
        entry.name = CStr255_AC::FromPascal(name);
        each(entry);
    }
}
