// A resource file in memory holding the resources given, for the tests and the fuzz target
// that go through the Resource Manager.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "framework/toolbox/ResourceFork.h"

struct ResourceSpec {
    ResType type;
    ResID id;
    std::string name;  // empty: no name
    std::vector<UInt8> data;
};

// The fork's bytes; empty when the resources cannot make a fork.
inline std::vector<UInt8> BuildResourceFork(const std::vector<ResourceSpec>& resources) {
    ResourceForkMap map;
    for (const ResourceSpec& r : resources) {
        auto type = std::find_if(map.types.begin(), map.types.end(), [&](const auto& t) { return t.type == r.type; });
        if (type == map.types.end()) {
            map.types.push_back(ResourceForkType{r.type, {}});
            type = map.types.end() - 1;
        }
        ResourceForkEntry entry;
        entry.id = r.id;
        entry.hasName = !r.name.empty();
        entry.name = r.name;
        entry.data = r.data;
        type->resources.push_back(entry);
    }
    std::vector<UInt8> fork;
    if (WriteResourceFork(map, &fork) != noErr) fork.clear();
    return fork;
}
