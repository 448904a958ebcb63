// One-bit 8 x 8 patterns: the standard grays, 'PAT ' resources (8 bytes) and 'PAT#' lists (a
// count word, then 8 bytes per pattern). Row 0 is the top row; the high bit of a byte is its
// leftmost pixel; a set bit draws in the foreground colour.
#pragma once

#include <cstddef>
#include <vector>

#include "framework/toolbox/MacTypes.h"

struct Pattern {
    UInt8 pat[8] = {};
    friend bool operator==(const Pattern&, const Pattern&) = default;
};
using PatHandle = Handle;  // a handle whose first 8 bytes are the pattern

inline constexpr Pattern kWhitePattern = {{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}};
inline constexpr Pattern kLightGrayPattern = {{0x88, 0x22, 0x88, 0x22, 0x88, 0x22, 0x88, 0x22}};
inline constexpr Pattern kGrayPattern = {{0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}};
inline constexpr Pattern kDarkGrayPattern = {{0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD}};
inline constexpr Pattern kBlackPattern = {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}};

Pattern* GetQDGlobalsWhite(Pattern* pat);
Pattern* GetQDGlobalsLightGray(Pattern* pat);
Pattern* GetQDGlobalsGray(Pattern* pat);
Pattern* GetQDGlobalsDarkGray(Pattern* pat);
Pattern* GetQDGlobalsBlack(Pattern* pat);

// Whether the pattern draws at (h, v) of the coordinates it is aligned to.
inline bool PatternBit(const Pattern& p, SInt32 h, SInt32 v) { return (p.pat[v & 7] >> (7 - (h & 7))) & 1; }

// Decoding from resource bytes; false (and *pat untouched) when the data are too short.
bool PatternFromBytes(const void* data, size_t size, Pattern* pat);
bool PatternFromHandle(Handle h, Pattern* pat);
// Every pattern of a 'PAT#' list; a count larger than the data holds gives the patterns that
// are there; a negative count gives none.
std::vector<Pattern> PatternListFromBytes(const void* data, size_t size);
// Item `index` (1-based) of a 'PAT#' list; false when there is no such item.
bool PatternListItem(const void* data, size_t size, SInt16 index, Pattern* pat);

// From the open resource files: the 'PAT ' resource (nullptr when missing, see ResError), and
// item `index` of the 'PAT#' list `patListID` (left untouched when either is missing).
PatHandle GetPattern(SInt16 patID);
void GetIndPattern(Pattern* thePat, SInt16 patListID, SInt16 index);
