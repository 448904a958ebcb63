// The helper-list resources 'BBDL' (behaviors), 'ABDL' (adorners) and 'CBDL' (class-template
// item types): one helper per resource. In order: the registered class name of the helper, the
// ID of its panel's 'View' resource (signed 16 bits), the class name of what it makes and the
// name the windows show; each name a length byte and at most 63 characters, and every field
// starting on an even offset. Bytes after the last field are ignored.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/toolbox/MacTypes.h"

inline constexpr size_t kMaxHelperNameLength = 63;

struct HelperListEntry {
    std::string helperClass;
    ResID panelID = 0;
    std::string bedornerClass;
    std::string displayName;  // UTF-8 in the sources, Mac Roman once decoded

    friend bool operator==(const HelperListEntry&, const HelperListEntry&) = default;
};

// paramErr for a name longer than 63 characters or one Mac Roman cannot hold.
std::vector<UInt8> EncodeHelperListEntry(const HelperListEntry& entry);
// A name past the end of the data or longer than 63 characters is malformed.
std::optional<HelperListEntry> DecodeHelperListEntry(std::span<const UInt8> data);
