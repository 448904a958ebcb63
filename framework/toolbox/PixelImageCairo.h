// PixelImage and cairo: wrapping image pixels in a surface, reading pixels back from one, and
// PNG files (for screenshots, golden images and looking at what was decoded).
#pragma once

#include <optional>
#include <string>

#include <cairo.h>

#include "framework/toolbox/MacTypes.h"
#include "framework/toolbox/PixelCanvas.h"
#include "framework/toolbox/PixelImage.h"

// An RGB24 surface over the image's own pixels (the caller destroys it; the image must outlive
// it and keep its size). nullptr for an empty image.
cairo_surface_t* CreateSurfaceForImage(PixelImage& image);
// The pixels of an RGB24 or ARGB32 image surface. Call cairo_surface_flush before drawing into
// it and cairo_surface_mark_dirty after.
PixelCanvas CanvasForSurface(cairo_surface_t* surface);
// A copy of `area` of the surface (clipped to it); pixels carry no alpha.
PixelImage ImageFromSurface(cairo_surface_t* surface, const Rect& area);

// Writes a PNG; masked-out pixels become transparent. false when the file cannot be written.
bool WritePixelImagePNG(const PixelImage& image, const std::string& path);
// Transparent pixels come back as masked out (and white); nullopt when unreadable.
std::optional<PixelImage> ReadPixelImagePNG(const std::string& path);
// Each pixel as a factor x factor square, to look at small images.
PixelImage EnlargePixelImage(const PixelImage& image, SInt32 factor);
