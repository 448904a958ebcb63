// What the resource tests share: the real forks of the shared fixtures with their expected
// contents, and small helpers to build and compare forks.
#pragma once

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/toolbox/MacTypes.h"
#include "framework/toolbox/ResourceFork.h"
#include "framework/toolbox/Resources.h"

namespace resource_test {

inline std::vector<UInt8> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string FixturePath(const std::string& name) {
    return std::string(VANTIX_SHARED_DIR) + "/fixtures/rsrcfork/" + name;
}

inline std::vector<UInt8> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

struct ExpectedResource {
    ResType type;
    ResID id;
    const char* name;  // nullptr: no name
    UInt8 attrs;
    size_t size;
    std::string data;  // empty: not compared
};

struct ExpectedFork {
    const char* file;
    size_t bytes;
    std::vector<ExpectedResource> resources;  // in the file's own order
};

// The three real forks. The clipping's README lists its types alphabetically; the file itself
// keeps them as 'utxt', 'utf8', 'TEXT', 'drag', which is the order a reader must keep.
inline const std::vector<ExpectedFork>& Fixtures() {
    static const std::vector<ExpectedFork> fixtures = {
        {"empty.rsrc", 286, {}},
        {"testfile.rsrc",
         558,
         {
             {'STR ', 128, nullptr, 0, 39, "\x26The String, without name or attributes"},
             {'STR ', 129, "The Name", 0, 40, "\x27The String, with name and no attributes"},
             {'STR ', 130, nullptr, 0x0C, 45, "\x2CThe String, without name but with attributes"},
             {'STR ', 131, "The Name with Attributes", 0x40, 42, "\x29The String, with both name and attributes"},
         }},
        {"unicode.textClipping.rsrc",
         602,
         {
             {'utxt', 256, nullptr, 0, 74, ""},
             {'utf8', 256, nullptr, 0, 45,
              "Here is some text, including \xC3\x9C\xC3\xB1\xC3\xAF\xC3\xA7\xC3\xB8\xE2\x88\x82\xC3\xA9!"},
             {'TEXT', 256, nullptr, 0, 37, "Here is some text, including \x86\x96\x95\x8D\xBF\xB6\x8E!"},
             {'drag', 128, nullptr, 0, 64, ""},
         }},
    };
    return fixtures;
}

// A map with every resource flattened in order, for comparing two maps.
struct FlatResource {
    ResType type;
    ResID id;
    bool hasName;
    std::string name;
    UInt8 attrs;
    std::vector<UInt8> data;
    friend bool operator==(const FlatResource&, const FlatResource&) = default;
};

inline std::vector<FlatResource> Flatten(const ResourceForkMap& map) {
    std::vector<FlatResource> out;
    for (const auto& t : map.types)
        for (const auto& r : t.resources)
            out.push_back({t.type, r.id, r.hasName, r.name, r.attributes, {r.data.begin(), r.data.end()}});
    return out;
}

inline void ExpectMatches(const std::vector<FlatResource>& got, const std::vector<ExpectedResource>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE("resource #" + std::to_string(i + 1));
        EXPECT_EQ(FourCCBytes(got[i].type), FourCCBytes(want[i].type));
        EXPECT_EQ(got[i].id, want[i].id);
        EXPECT_EQ(got[i].hasName, want[i].name != nullptr);
        EXPECT_EQ(got[i].name, want[i].name ? want[i].name : "");
        EXPECT_EQ(got[i].attrs, want[i].attrs);
        EXPECT_EQ(got[i].data.size(), want[i].size);
        if (!want[i].data.empty()) { EXPECT_EQ(std::string(got[i].data.begin(), got[i].data.end()), want[i].data); }
    }
}

// A small fork with two types, names and a header area, built with the writer.
inline std::vector<UInt8> SampleFork() {
    static const std::vector<UInt8> a = Bytes("first"), b = Bytes("second resource"), c = Bytes("c");
    ResourceForkMap map;
    for (size_t i = 0; i < map.headerArea.size(); ++i) map.headerArea[i] = UInt8(i * 7);
    map.types = {{'View', {{128, 0, true, "Main", a}, {200, UInt8(resPurgeable), false, "", b}}},
                 {'STR#', {{128, UInt8(resProtected), true, "Texts", c}}}};
    std::vector<UInt8> fork;
    WriteResourceFork(map, &fork);
    return fork;
}

}  // namespace resource_test
