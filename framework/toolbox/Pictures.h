// 'PICT' pictures: reading version 1 and 2 pictures into pixels, and recording pixels as a
// version 2 picture that other programs open.
//
// A picture is outside input. Every length and count in it is checked; an opcode the reader
// does not draw is skipped by the length the format gives it; when no length can be known or
// the data runs out, drawing stops where it is and the result says why. Text is drawn in the
// fonts of the screen, a font the picture names found by its name.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/toolbox/MacErrors.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/toolbox/PixelCanvas.h"
#include "framework/toolbox/PixelImage.h"

struct PictureInfo {
    SInt16 version = 0;  // 1 or 2
    Rect frame;          // picFrame, at 72 dots per inch
};
// The size word and frame, then the version opcode; nullopt when it is not a picture.
std::optional<PictureInfo> GetPictureInfo(std::span<const UInt8> picture);

struct PictureDrawOptions {
    std::optional<Rect> clip;  // canvas pixels outside it are left alone
    Point patternOrigin;       // canvas pixel where patterns start their 8x8 tiles
    // Pixels touched before drawing gives up, so a hostile picture cannot hang the caller.
    UInt64 workLimit = UInt64(1) << 31;
};

struct PictureDrawResult {
    OSErr error = noErr;    // paramErr: malformed; memFullErr: too large to draw
    std::string message;    // what was wrong, for a person
    bool complete = false;  // reached the end-of-picture opcode
    size_t opcodes = 0;     // opcodes read
};

// Draws `picture` with its frame mapped onto `destination` (canvas pixels).
PictureDrawResult DrawPictureInto(std::span<const UInt8> picture, PixelCanvas canvas, const Rect& destination,
                                  const PictureDrawOptions& options = {});
// A white image the size of the frame with the picture drawn on it; nullopt when there is no
// usable header or the frame is too large to hold.
std::optional<PixelImage> RenderPicture(std::span<const UInt8> picture, PictureDrawResult* result = nullptr,
                                        const PictureDrawOptions& options = {});

// Picture files carry a 512-byte header before the picture; this finds the picture in either.
std::span<const UInt8> PictureFromFileBytes(std::span<const UInt8> bytes);
std::vector<UInt8> PictFileBytes(std::span<const UInt8> picture);  // the header (zeros) + picture

// Recording: the image (mask ignored) as a version 2 picture of direct pixels, packed by
// component (packType 4) or left unpacked (packType 1). Images wider than a pixel map row can
// hold are recorded in strips. nullopt for an empty image or one beyond 32767 pixels a side.
std::optional<std::vector<UInt8>> RecordPicture(const PixelImage& image, int packType = 4);
