/*
 * Bridges PixelImage and cairo image surfaces: it wraps an image's own pixel vector as an RGB24
 * surface, views an RGB24 or ARGB32 surface's pixels as a PixelCanvas, copies pixels back out, and
 * moves images to and from PNG files. CanvasForSurface is the shared step, giving every reader and
 * writer the pixel pointer and a stride in pixels, and an empty canvas for anything it cannot
 * view. Surfaces are flushed before their data is read or written directly, and marked dirty after
 * a direct write, so cairo and the raw pixels stay in step.
 */
#include "framework/toolbox/PixelImageCairo.h"

#include <algorithm>

// The surface borrows image.pixels and does not copy them, so the vector must not be resized or
// freed while the surface lives. CanvasFor rejects an image whose vector is shorter than width *
// height, so the surface never reaches past the vector's end.
cairo_surface_t* CreateSurfaceForImage(PixelImage& image) {
    PixelCanvas canvas = CanvasFor(image);
    if (canvas.IsEmpty()) return nullptr;
    // RGB24 rows are four bytes a pixel with no padding, the layout PixelImage has.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()), CAIRO_FORMAT_RGB24,
                                            image.width, image.height, image.width * 4);
    // On failure cairo hands back an error surface, not null, and that surface still has to be
    // destroyed.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    return surface;
}

// Null, non-image surfaces and formats other than RGB24 and ARGB32 give an empty canvas, which
// callers test with IsEmpty. cairo's stride is in bytes and may include row padding; dividing by
// four turns it into pixels.
PixelCanvas CanvasForSurface(cairo_surface_t* surface) {
    if (!surface || cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) return {};
    const cairo_format_t format = cairo_image_surface_get_format(surface);
    if (format != CAIRO_FORMAT_RGB24 && format != CAIRO_FORMAT_ARGB32) return {};
    auto* data = reinterpret_cast<UInt32*>(cairo_image_surface_get_data(surface));
    return PixelCanvas{data, cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface),
                       cairo_image_surface_get_stride(surface) / 4};
}

PixelImage ImageFromSurface(cairo_surface_t* surface, const Rect& area) {
    PixelImage image;
    // Flushing first makes drawing cairo has not yet written into the pixel data show up in the
    // copy.
    cairo_surface_flush(surface);
    PixelCanvas canvas = CanvasForSurface(surface);
    if (canvas.IsEmpty()) return image;
    // Right and bottom are clamped to at least left and top, so the size is never negative; an
    // area of left -5 and right 10 on an 8-wide surface gives columns 0 to 8, and an area wholly
    // off the surface gives an empty image.
    const SInt32 left = std::clamp<SInt32>(area.left, 0, canvas.width);
    const SInt32 right = std::clamp<SInt32>(area.right, left, canvas.width);
    const SInt32 top = std::clamp<SInt32>(area.top, 0, canvas.height);
    const SInt32 bottom = std::clamp<SInt32>(area.bottom, top, canvas.height);
    image.width = right - left;
    image.height = bottom - top;
    image.pixels.reserve(size_t(image.width) * size_t(image.height));
    for (SInt32 y = top; y < bottom; ++y)
        for (SInt32 x = left; x < right; ++x) image.pixels.push_back(canvas.At(x, y) & 0xFFFFFF);
    return image;
}

bool WritePixelImagePNG(const PixelImage& image, const std::string& path) {
    if (image.IsEmpty() || image.pixels.size() < size_t(image.width) * size_t(image.height)) return false;
    const bool masked = !image.mask.empty();
    // ARGB32 is used only when there is a mask to turn into transparency.
    cairo_surface_t* surface =
        cairo_image_surface_create(masked ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, image.width, image.height);
    PixelCanvas canvas = CanvasForSurface(surface);
    if (canvas.IsEmpty()) {
        cairo_surface_destroy(surface);
        return false;
    }
    cairo_surface_flush(surface);
    for (SInt32 y = 0; y < image.height; ++y)
        for (SInt32 x = 0; x < image.width; ++x)
            canvas.At(x, y) = image.Masked(x, y) ? (0xFF000000 | image.At(x, y)) : 0;
    cairo_surface_mark_dirty(surface);
    const bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok;
}

std::optional<PixelImage> ReadPixelImagePNG(const std::string& path) {
    cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return std::nullopt;
    }
    PixelCanvas canvas = CanvasForSurface(surface);
    if (canvas.IsEmpty()) {
        cairo_surface_destroy(surface);
        return std::nullopt;
    }
    // Only an ARGB32 surface carries alpha; an RGB24 PNG yields no mask.
    const bool alpha = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32;
    PixelImage image;
    image.width = canvas.width;
    image.height = canvas.height;
    image.pixels.resize(size_t(canvas.width) * size_t(canvas.height));
    bool anyTransparent = false;
    std::vector<UInt8> mask(image.pixels.size(), 1);
    for (SInt32 y = 0; y < canvas.height; ++y) {
        for (SInt32 x = 0; x < canvas.width; ++x) {
            const UInt32 p = canvas.At(x, y);
            const size_t i = size_t(y) * size_t(canvas.width) + size_t(x);
            // Only fully transparent pixels are masked out; partly transparent ones keep their
            // stored, premultiplied colour bits.
            if (alpha && (p >> 24) == 0) {
                image.pixels[i] = 0xFFFFFF;
                mask[i] = 0;
                anyTransparent = true;
            } else {
                image.pixels[i] = p & 0xFFFFFF;
            }
        }
    }
    // The mask is attached only when some pixel was transparent, so an opaque PNG gives an empty
    // mask, meaning every pixel is drawn.
    if (anyTransparent) image.mask = std::move(mask);
    cairo_surface_destroy(surface);
    return image;
}

// Each output pixel takes source pixel (x / factor, y / factor): with factor 3, output columns 0
// to 2 all copy source column 0. A factor below 1 or an empty source gives an empty image.
PixelImage EnlargePixelImage(const PixelImage& image, SInt32 factor) {
    PixelImage big;
    if (image.IsEmpty() || factor < 1) return big;
    big.width = image.width * factor;
    big.height = image.height * factor;
    big.pixels.resize(size_t(big.width) * size_t(big.height));
    // The enlarged image has a mask only when the source does.
    if (!image.mask.empty()) big.mask.resize(big.pixels.size());
    for (SInt32 y = 0; y < big.height; ++y) {
        for (SInt32 x = 0; x < big.width; ++x) {
            const size_t i = size_t(y) * size_t(big.width) + size_t(x);
            big.pixels[i] = image.At(x / factor, y / factor);
            if (!big.mask.empty()) big.mask[i] = image.Masked(x / factor, y / factor) ? 1 : 0;
        }
    }
    return big;
}
