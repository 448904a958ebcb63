// A document of many 'View' resources for the benchmarks of the whole program: the real views
// fixture with its 'View' resources repeated under new IDs (2000 up), each copy with a copy of
// its text list (the 'STR#' of the view's own ID) under the copy's ID; the other resources once.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/toolbox/MacErrors.h"
#include "framework/toolbox/ResourceFork.h"

namespace bench {

inline constexpr char kViewsFixture[] = VANTIX_SHARED_DIR "/fixtures/views/xpostfacto-views.rsrc";

[[noreturn]] inline void AbortManyViews(const std::string& why) {
    std::fprintf(stderr, "many views file: %s\n", why.c_str());
    std::abort();
}

// Writes the file of `views` 'View' resources at `path`, unless it is there already. With
// `shortNames` the copies are named by their number alone and their text lists not at all, so
// that the names of thousands of them fit in the map.
inline void WriteManyViewsFile(const std::filesystem::path& path, int views, bool shortNames = false) {
    if (std::filesystem::exists(path)) return;
    std::ifstream in(kViewsFixture, std::ios::binary);
    const std::vector<UInt8> fixture{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ResourceForkMap map;
    std::string why;
    if (fixture.empty() || ParseResourceFork(fixture, &map, &why) != noErr) AbortManyViews("the fixture: " + why);
    auto typeOf = [&](ResType type) {
        return std::find_if(map.types.begin(), map.types.end(), [&](auto& t) { return t.type == type; });
    };
    const auto viewType = typeOf('View');
    if (viewType == map.types.end() || viewType->resources.empty()) AbortManyViews("the fixture holds no views");
    const std::vector<ResourceForkEntry> originals = viewType->resources;
    const auto textType = typeOf('STR#');
    const std::vector<ResourceForkEntry> texts =
        textType == map.types.end() ? std::vector<ResourceForkEntry>{} : textType->resources;
    std::vector<ResourceForkEntry> copiedTexts;
    viewType->resources.clear();
    for (int i = 0; i < views; ++i) {
        ResourceForkEntry entry = originals[size_t(i) % originals.size()];
        const ResID original = entry.id;
        entry.id = ResID(2000 + i);
        if (i >= SInt32(originals.size()))
            entry.name = shortNames ? std::to_string(i) : entry.name + " " + std::to_string(i / originals.size());
        viewType->resources.push_back(entry);
        auto text = std::find_if(texts.begin(), texts.end(), [&](auto& t) { return t.id == original; });
        if (text == texts.end()) continue;
        copiedTexts.push_back(*text);
        copiedTexts.back().id = entry.id;
        copiedTexts.back().name = shortNames && i >= SInt32(originals.size()) ? std::string() : entry.name;
    }
    if (textType != map.types.end())
        textType->resources.insert(textType->resources.end(), copiedTexts.begin(), copiedTexts.end());
    std::vector<UInt8> fork;
    if (WriteResourceFork(map, &fork, &why) != noErr) AbortManyViews("cannot write the views: " + why);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(fork.data()), std::streamsize(fork.size()));
    if (!out) AbortManyViews("cannot write " + path.string());
}

}  // namespace bench
