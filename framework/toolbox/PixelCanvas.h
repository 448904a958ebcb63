// A view onto pixels that something else owns (a PixelImage, a cairo image surface): what the
// picture reader draws into. Pixels are 0x00RRGGBB; `stride` counts pixels, not bytes.
#pragma once

#include "framework/toolbox/MacTypes.h"
#include "framework/toolbox/PixelImage.h"

struct PixelCanvas {
    UInt32* pixels = nullptr;  // not owned
    SInt32 width = 0;
    SInt32 height = 0;
    SInt32 stride = 0;

    bool IsEmpty() const { return !pixels || width <= 0 || height <= 0; }
    UInt32& At(SInt32 x, SInt32 y) { return pixels[size_t(y) * size_t(stride) + size_t(x)]; }
};

// The image must outlive the canvas and keep its size.
inline PixelCanvas CanvasFor(PixelImage& image) {
    if (image.IsEmpty() || image.pixels.size() < size_t(image.width) * size_t(image.height)) return {};
    return PixelCanvas{image.pixels.data(), image.width, image.height, image.width};
}
