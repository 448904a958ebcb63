// Each resource of one type in the current resource file, in index order, with its ID and name:
// the loop over Count1Resources, Get1IndResource and GetResInfo written once.
#pragma once

#include <functional>

#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/MacTypes.h"

struct ResourceEntry {
    Handle handle = nullptr;  // the Resource Manager's
    ResID id = 0;
    CStr255_AC name;
};

// What a resource the file lists but cannot give means: the Resource Manager's error is thrown
// (the missing-resource error for a resource without one), or that resource is passed over.
enum class UnreadableResource { kThrow, kSkip };

void ForEachResource(ResType type, const std::function<void(const ResourceEntry& resource)>& each,
                     UnreadableResource unreadable = UnreadableResource::kThrow);
