/*
 * Keeps one list of menu colour entries for the whole program, filled by decoding 'mctb' images or
 * set by callers, and looked up by menu and item. Setting an entry first erases any entry for the
 * same menu and item, so the list holds at most one per pair.
 */
#include "framework/menus/MenuColors.h"

#include <algorithm>

#include "framework/toolbox/ImageBytes.h"

namespace {

// Built on first use, so it starts empty whatever order statics start in.
std::vector<MCEntry>& Table() {
    static std::vector<MCEntry> table;
    return table;
}

RGBColor ReadColor(ImageByteReader& r) {
    RGBColor color;
    color.red = r.U16();
    color.green = r.U16();
    color.blue = r.U16();
    return color;
}

}  // namespace

std::vector<MCEntry> DecodeMenuColorTable(std::span<const UInt8> data) {
    ImageByteReader r(data);
    SInt16 count = std::max<SInt16>(r.S16(), 0);
    // Only whole entries count: with 65 bytes after the count, 65 / 30 = 2, so a count of 5
    // decodes two entries.
    size_t held = r.Remaining() / kMCEntrySize;
    std::vector<MCEntry> entries(std::min(size_t(count), held));
    for (MCEntry& e : entries) {
        e.mctID = r.S16();
        e.mctItem = r.S16();
        e.mctRGB1 = ReadColor(r);
        e.mctRGB2 = ReadColor(r);
        e.mctRGB3 = ReadColor(r);
        e.mctRGB4 = ReadColor(r);
        e.mctReserved = r.S16();
    }
    return entries;
}

void SetMCEntries(std::span<const MCEntry> entries) {
    for (const MCEntry& entry : entries) {
        DeleteMCEntries(entry.mctID, entry.mctItem);
        Table().push_back(entry);
    }
}

void SetMCEntries(SInt16 numEntries, const MCEntry* entries) {
    if (!entries || numEntries <= 0) return;
    SetMCEntries(std::span<const MCEntry>(entries, size_t(numEntries)));
}

const MCEntry* GetMCEntry(SInt16 menuID, SInt16 item) {
    for (const MCEntry& e : Table())
        if (e.mctID == menuID && e.mctItem == item) return &e;
    return nullptr;
}

void DeleteMCEntries(SInt16 menuID, SInt16 item) {
    std::erase_if(Table(), [&](const MCEntry& e) { return e.mctID == menuID && e.mctItem == item; });
}

void ClearMCEntries() { Table().clear(); }
