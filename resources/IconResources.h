// Icons, cursors and patterns encoded from pixel grids into their resource formats, the ones
// framework/toolbox/Icons.h, Cursors.h and PatternResources.h decode.
//
// One-bit forms take the grid's ink; masks its drawn pixels. The colour members of an icon
// family ('icl4', 'icl8', 'ics4', 'ics8') index the system colour table of their depth, each
// pixel taking the nearest colour (undrawn pixels white). A 'cicn' carries its own colour table
// of exactly the grid's colours, at the smallest depth that holds them, so it keeps them all.
#pragma once

#include <vector>

#include "framework/toolbox/MacTypes.h"
#include "resources/PixelGrid.h"

std::vector<UInt8> EncodeICON(const CPixelGrid& grid);                       // 32x32
std::vector<UInt8> EncodeSICN(const std::vector<const CPixelGrid*>& grids);  // 16x16 each
// 'ICN#' (32x32) or 'ics#' (16x16): the one-bit icon, then the mask.
std::vector<UInt8> EncodeIconAndMask(const CPixelGrid& grid, SInt32 size);
// 'icl4', 'icl8' (32x32), 'ics4', 'ics8' (16x16).
std::vector<UInt8> EncodeIconFamilyColorMember(ResType type, const CPixelGrid& grid);
std::vector<UInt8> EncodeColorIcon(const CPixelGrid& grid);  // 'cicn', any size up to 256

// The system table entry nearest to a colour (squared distance; the lower index on a tie).
UInt8 NearestSystemColorIndex(UInt32 rgb, int depth);

struct IconFamilyMember {
    ResType type;
    std::vector<UInt8> data;
};
// 'ICN#', 'icl4', 'icl8' from the large grid and 'ics#', 'ics4', 'ics8' from the small one.
std::vector<IconFamilyMember> EncodeIconFamily(const CPixelGrid& large, const CPixelGrid& small);

// 'CURS': the 16x16 image (ink), the mask (drawn pixels) and the hot spot (v, h).
std::vector<UInt8> EncodeCURS(const CPixelGrid& grid, Point hotSpot);
// 'PAT ' (one 8x8 pattern of ink bits) and 'PAT#' (a count and the patterns).
std::vector<UInt8> EncodePAT(const CPixelGrid& grid);
std::vector<UInt8> EncodePATList(const std::vector<const CPixelGrid*>& grids);
// 'ppat': an 8x8 pixel-map pattern with a colour table of the grid's own colours, and its ink as
// the one-bit form.
std::vector<UInt8> EncodeColorPattern(const CPixelGrid& grid);
