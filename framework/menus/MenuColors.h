// The menu colour table: colours of menu titles, items and the bar, set from 'mctb' resources.
// An entry names a menu (0: the menu bar) and an item (0: the menu's title).
#pragma once

#include <span>
#include <vector>

#include "framework/toolbox/MacTypes.h"

struct MCEntry {
    SInt16 mctID = 0;
    SInt16 mctItem = 0;
    RGBColor mctRGB1, mctRGB2, mctRGB3, mctRGB4;
    SInt16 mctReserved = 0;
    friend bool operator==(const MCEntry&, const MCEntry&) = default;
};
inline constexpr size_t kMCEntrySize = 30;

// The entries of an 'mctb' image: a 16-bit count, then the entries. A negative count is none; a
// count larger than the bytes hold is cut to the whole entries there are.
std::vector<MCEntry> DecodeMenuColorTable(std::span<const UInt8> data);

// Adds the entries to the table; one for the same menu and item replaces the earlier one.
void SetMCEntries(std::span<const MCEntry> entries);
// The toolbox's form: `numEntries` entries from `entries`; a negative count or no entries is none.
void SetMCEntries(SInt16 numEntries, const MCEntry* entries);
const MCEntry* GetMCEntry(SInt16 menuID, SInt16 item);  // nullptr when none
void DeleteMCEntries(SInt16 menuID, SInt16 item);
// Empties the table (a new application, a test).
void ClearMCEntries();
