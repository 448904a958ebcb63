// Icons decoded from their resource bytes into PixelImage: black-and-white 'ICON', 'ICN#' and
// 'SICN', the members of an icon family ('ICN#', 'ics#', 'icl4', 'icl8', 'ics4', 'ics8'), and
// colour icons ('cicn'). Every length and count comes from outside and is checked: malformed
// bytes give nullopt, or a partial image where the leading part was sound.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "framework/toolbox/MacTypes.h"
#include "framework/toolbox/PixelImage.h"

inline constexpr SInt32 kLargeIconSize = 32;
inline constexpr SInt32 kSmallIconSize = 16;

// One-bit pixels, most significant bit first: 1 black, 0 white. No mask.
PixelImage ImageFromBits(std::span<const UInt8> bits, SInt32 width, SInt32 height, SInt32 rowBytes);
// One-bit mask bits as PixelImage::mask (1 drawn); bits missing from `bits` are not drawn.
std::vector<UInt8> MaskFromBits(std::span<const UInt8> bits, SInt32 width, SInt32 height, SInt32 rowBytes);

std::optional<PixelImage> DecodeICON(std::span<const UInt8> data);  // 32x32, no mask
// 'ICN#' (32x32) and 'ics#' (16x16): the icon and its mask. Data holding the icon but not all
// of the mask gives the icon without a mask.
std::optional<PixelImage> DecodeIconWithMask(std::span<const UInt8> data, SInt32 size);
// 'SICN': a list of 16x16 icons; bytes after the last whole icon are ignored.
std::vector<PixelImage> DecodeSICN(std::span<const UInt8> data);

// Any member of an icon family by its type, with the system colour table for 'icl4'/'ics4'
// (4-bit) and 'icl8'/'ics8' (8-bit). The colour members carry no mask; see ApplyIconMask.
std::optional<PixelImage> DecodeIconFamilyMember(ResType type, std::span<const UInt8> data);
bool IsIconFamilyType(ResType type);
// Gives `image` the mask of `masked` (an 'ICN#' or 'ics#' of the same size); false otherwise.
bool ApplyIconMask(PixelImage& image, const PixelImage& masked);

// A colour icon: the pixel map in colour and the one-bit image for shallow screens, both with
// the icon's mask. `oneBit` is empty when the icon has no one-bit image.
struct ColorIcon {
    PixelImage color;
    PixelImage oneBit;
    SInt16 pixelSize = 0;
    bool complete = true;  // false: the pixel data ended early and missing rows are masked out
};
std::optional<ColorIcon> DecodeColorIcon(std::span<const UInt8> data);

// Loading by resource ID through the Resource Manager (nullopt when missing or malformed).
std::optional<PixelImage> GetIconImage(ResID id);    // 'ICON'
std::optional<ColorIcon> GetColorIcon(ResID id);     // 'cicn'
std::vector<PixelImage> GetSmallIconList(ResID id);  // 'SICN'
// The family member that best fits a screen `depth` (8: icl8, then icl4, then ICN#; 4: icl4,
// then ICN#; else ICN#), masked by the family's '#' member. `small` picks the 16x16 members.
std::optional<PixelImage> GetIconFamilyImage(ResID id, bool small, int depth);
