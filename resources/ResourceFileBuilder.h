// The resources of one resource file while it is being made. The file is written by the
// Resource Manager itself, so it is exactly a fork the Resource Manager (and any other reader of
// the format) opens.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/toolbox/MacTypes.h"

class CResourceFileBuilder {
public:
    struct Entry {
        ResType type = 0;
        ResID id = 0;
        std::string name;  // Mac Roman
        SInt16 attributes = 0;
        std::vector<UInt8> data;
    };

    // The name is a UTF-8 source text. A second resource of the same type and ID is paramErr.
    void Add(ResType type, ResID id, std::string_view name, std::vector<UInt8> data, SInt16 attributes = 0);
    const std::vector<Entry>& Entries() const { return fEntries; }
    const Entry* Find(ResType type, ResID id) const;

    // The whole fork, in the order the resources were added; Resource Manager errors are raised.
    std::vector<UInt8> WriteFork() const;

private:
    std::vector<Entry> fEntries;
};
