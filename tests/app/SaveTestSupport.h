// Files for the save and open tests: a resource file of any container form written from a list of
// resources, and a file's resources read back as plain values that compare whole.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "framework/toolbox/MacFiles.h"
#include "framework/toolbox/ResourceFork.h"

namespace app_test {

struct StoredResource {
    ResType type = 0;
    ResID id = 0;
    std::string name;
    UInt8 attributes = 0;
    std::vector<UInt8> bytes;

    bool operator==(const StoredResource& other) const {
        return std::tie(type, id, name, attributes, bytes) ==
               std::tie(other.type, other.id, other.name, other.attributes, other.bytes);
    }
    bool operator<(const StoredResource& other) const { return std::tie(type, id) < std::tie(other.type, other.id); }
};

inline void PrintTo(const StoredResource& r, std::ostream* os) {
    *os << std::string(reinterpret_cast<const char*>(&r.type), 4) << " " << r.id << " \"" << r.name << "\" attrs "
        << int(r.attributes) << " (" << r.bytes.size() << " bytes)";
}

// Writes the file in the form, with its resources and data fork; type and creator '????'.
inline void WriteResourceFile(const std::string& path, ForkContainer form, const std::vector<StoredResource>& resources,
                              const std::vector<UInt8>& dataFork = {}) {
    ResourceForkMap map;
    for (const StoredResource& r : resources) {
        auto type = std::find_if(map.types.begin(), map.types.end(), [&](const auto& t) { return t.type == r.type; });
        if (type == map.types.end()) {
            map.types.push_back({r.type, {}});
            type = map.types.end() - 1;
        }
        ResourceForkEntry entry;
        entry.id = r.id;
        entry.attributes = r.attributes;
        entry.hasName = !r.name.empty();
        entry.name = r.name;
        entry.data = std::span<const UInt8>(r.bytes);
        type->resources.push_back(entry);
    }
    MacFileImage image;
    image.form = form;
    std::string why;
    ASSERT_EQ(WriteResourceFork(map, &image.rsrcFork, &why), noErr) << why;
    image.dataFork = dataFork;
    image.finderInfo = DefaultFinderInfo();
    ASSERT_EQ(WriteMacFile(path, image, &why), noErr) << why;
}

// The file's resources sorted by type and ID; its data fork and form when asked.
inline std::vector<StoredResource> ReadResources(const std::string& path, std::vector<UInt8>* dataFork = nullptr,
                                                 ForkContainer* form = nullptr) {
    MacFileImage image;
    std::string why;
    EXPECT_EQ(ReadMacFile(path, &image, &why), noErr) << why;
    if (dataFork) *dataFork = image.dataFork;
    if (form) *form = image.form;
    ResourceForkMap map;
    if (image.rsrcFork.empty()) return {};
    EXPECT_EQ(ParseResourceFork(image.rsrcFork, &map, &why), noErr) << why;
    std::vector<StoredResource> resources;
    for (const ResourceForkType& type : map.types)
        for (const ResourceForkEntry& entry : type.resources)
            resources.push_back(
                {type.type, entry.id, entry.name, entry.attributes, {entry.data.begin(), entry.data.end()}});
    std::sort(resources.begin(), resources.end());
    return resources;
}

inline std::vector<StoredResource> Sorted(std::vector<StoredResource> resources) {
    std::sort(resources.begin(), resources.end());
    return resources;
}

}  // namespace app_test
