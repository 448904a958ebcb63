// Shows decoded icons, patterns, cursors and pictures on the desktop screen: a look at the
// image decoders and the SDL2 screen together.
//
// Usage: vantix_screendemo [--screenshot FILE] [--framebuffer FILE]
//   --screenshot FILE   present one frame, save what the window shows as FILE and compare it
//                       with the framebuffer (exit status 2 when they differ), then quit
//   --framebuffer FILE  also save the framebuffer itself
// Without --screenshot the window stays open: clicks beep, keys 1 to 5 change the cursor,
// Command-C (Ctrl-C) copies a text, Command-V prints the clipboard, Escape or closing quits.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "framework/backend/sdl/SDLScreen.h"
#include "framework/toolbox/ColorTables.h"
#include "framework/toolbox/Cursors.h"
#include "framework/toolbox/Icons.h"
#include "framework/toolbox/MacRoman.h"
#include "framework/toolbox/PatternResources.h"
#include "framework/toolbox/PixelImageCairo.h"
#include "framework/toolbox/Pictures.h"
#include "framework/toolbox/SysBeep.h"

namespace {

// The window and framebuffer size passed to SDLScreen::Create; the scene's coordinates all fit
// inside 640 by 480.
constexpr SInt32 kScreenWidth = 640;
constexpr SInt32 kScreenHeight = 480;

// Packs a size by size predicate into one-bit rows of size/8 bytes, most significant bit first;
// size must be a multiple of 8. For example, with size 16, the point x=9, y=1 sets byte 1*2+1=3
// with mask 0x80>>1=0x40.
std::vector<UInt8> Bits(SInt32 size, const std::function<bool(SInt32, SInt32)>& on) {
    std::vector<UInt8> out(size_t(size) * size_t(size) / 8, 0);
    for (SInt32 y = 0; y < size; ++y)
        for (SInt32 x = 0; x < size; ++x)
            if (on(x, y)) out[size_t(y * size / 8 + x / 8)] |= UInt8(0x80 >> (x % 8));
    return out;
}

// A smiley face relative to the icon's centre: an outer ring at 0.85 to 1.0 of the half size, two
// square eyes at 0.35 of the height, and a smile ring at 0.45 to 0.6 in the lower part. At size 32
// the centre is 15.5 and each eye is about 2.5 pixels either side of its centre.
bool Face(SInt32 x, SInt32 y, SInt32 size) {
    const double c = (size - 1) / 2.0;
    const double r = std::hypot(x - c, y - c) / (size / 2.0);
    const double eyeY = size * 0.35;
    const bool eye = std::fabs(y - eyeY) < size / 16.0 + 0.5 &&
                     (std::fabs(x - size * 0.35) < size / 16.0 + 0.5 || std::fabs(x - size * 0.62) < size / 16.0 + 0.5);
    const bool smile = y > size * 0.55 && r > 0.45 && r < 0.6;
    return (r > 0.85 && r <= 1.0) || eye || smile;
}

// The filled circle that serves as the mask for the face.
bool Disc(SInt32 x, SInt32 y, SInt32 size) {
    const double c = (size - 1) / 2.0;
    return std::hypot(x - c, y - c) <= size / 2.0;
}

// Copies only the masked pixels, each repeated scale by scale and clipped to the canvas. Cairo
// needs the flush before pixels are written directly and mark_dirty afterwards, or it may keep
// drawing from stale cached data.
void Blit(cairo_surface_t* fb, const PixelImage& image, SInt32 left, SInt32 top, SInt32 scale = 1) {
    cairo_surface_flush(fb);
    PixelCanvas canvas = CanvasForSurface(fb);
    for (SInt32 y = 0; y < image.height * scale; ++y)
        for (SInt32 x = 0; x < image.width * scale; ++x) {
            const SInt32 cx = left + x, cy = top + y;
            if (cx < 0 || cy < 0 || cx >= canvas.width || cy >= canvas.height) continue;
            if (image.Masked(x / scale, y / scale)) canvas.At(cx, cy) = image.At(x / scale, y / scale);
        }
    cairo_surface_mark_dirty(fb);
}

// The tile is indexed by absolute screen coordinates (x % width), so every tiled area lines up
// with the screen's origin rather than with its own corner. There is no clipping, so callers keep
// the area inside the canvas.
void Tile(cairo_surface_t* fb, const PixelImage& tile, SInt32 left, SInt32 top, SInt32 width, SInt32 height) {
    cairo_surface_flush(fb);
    PixelCanvas canvas = CanvasForSurface(fb);
    for (SInt32 y = top; y < top + height; ++y)
        for (SInt32 x = left; x < left + width; ++x) canvas.At(x, y) = tile.At(x % tile.width, y % tile.height);
    cairo_surface_mark_dirty(fb);
}

// The half-pixel offset puts a one-pixel stroke on pixel centres; with antialiasing off, the frame
// covers columns l to r-1 and rows t to b-1.
void FrameRect(cairo_t* cr, double l, double t, double r, double b) {
    cairo_rectangle(cr, l + 0.5, t + 0.5, r - l - 1, b - t - 1);
    cairo_stroke(cr);
}

// A picture drawn by hand, opcode by opcode.
std::vector<UInt8> ShapesPicture() {
    std::vector<UInt8> p;
    auto u16 = [&](UInt32 v) {
        p.push_back(UInt8(v >> 8));
        p.push_back(UInt8(v));
    };
    auto rect = [&](SInt16 t, SInt16 l, SInt16 b, SInt16 r) {
        u16(UInt16(t));
        u16(UInt16(l));
        u16(UInt16(b));
        u16(UInt16(r));
    };
    // Placeholder for the 16-bit picture size, filled in once the length is known.
    u16(0);
    rect(0, 0, 80, 160);
    // The 0x0011 opcode followed by 0x02FF marks a version 2 picture.
    u16(0x0011);
    u16(0x02FF);
    // The clip region's size of 10 counts the size word plus a single rectangle, so the clip is
    // the whole frame.
    u16(0x0001);
    u16(10);
    rect(0, 0, 80, 160);
    u16(0x000A);
    for (UInt8 b : {0x88, 0x22, 0x88, 0x22, 0x88, 0x22, 0x88, 0x22}) p.push_back(b);
    u16(0x0034);
    rect(0, 0, 80, 160);  // fill with a light pattern
    u16(0x0032);
    rect(8, 8, 72, 72);  // erase
    // The pen goes to 2 by 2 for the frame and back to 1 by 1 below, so the later shapes draw with
    // a one-pixel pen.
    u16(0x0007);
    u16(2);
    u16(2);
    u16(0x0030);
    rect(8, 8, 72, 72);  // a 2-pixel frame
    u16(0x0007);
    u16(1);
    u16(1);
    // The foreground colour as three 16-bit components; the same opcode later switches to blue and
    // then to black.
    u16(0x001A);
    u16(0xDDDD);
    u16(0x0808);
    u16(0x0606);
    u16(0x0051);
    rect(16, 16, 64, 64);  // a red oval
    u16(0x001A);
    u16(0);
    u16(0);
    u16(0xD4D4);
    // The corner oval, 12 by 12, of the rounded rectangle.
    u16(0x000B);
    u16(12);
    u16(12);
    u16(0x0041);
    rect(8, 84, 40, 152);  // a blue rounded rectangle
    u16(0x001A);
    u16(0);
    u16(0);
    u16(0);
    // The arc's start angle and extent follow its rectangle: from 30 degrees spanning 300.
    u16(0x0061);
    rect(44, 84, 76, 116);
    u16(30);
    u16(300);  // an arc
    // Each line is given as a start point and an end point, each as vertical then horizontal, so
    // the two lines cross as an X over the square from 120 to 152.
    u16(0x0020);
    u16(44);
    u16(120);
    u16(76);
    u16(152);  // two lines
    u16(0x0020);
    u16(76);
    u16(120);
    u16(44);
    u16(152);
    u16(0x00FF);
    // The size is patched in now; it is truncated to 16 bits, which is far more than this picture
    // needs.
    p[0] = UInt8(p.size() >> 8);
    p[1] = UInt8(p.size());
    return p;
}

// Window chrome is drawn through cairo, while icons, patterns, cursors and pictures are written
// straight into the framebuffer's pixels, each batch enclosed by a flush and a mark_dirty.
void DrawScene(SDLScreen& screen) {
    cairo_surface_t* fb = screen.GetFramebuffer();
    // A window: white, framed, with a striped title bar.
    cairo_t* cr = cairo_create(fb);
    // Antialiasing off keeps the frames and title stripes as crisp single pixels.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_line_width(cr, 1);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_rectangle(cr, 20, 40, 600, 420);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    FrameRect(cr, 20, 40, 620, 460);
    FrameRect(cr, 20, 40, 620, 59);
    // Seven stripes on every other row, from 43 to 55, inside the title bar that spans rows 40 to
    // 58.
    for (int y = 43; y <= 55; y += 2) {
        cairo_move_to(cr, 22, y + 0.5);
        cairo_line_to(cr, 618, y + 0.5);
    }
    cairo_stroke(cr);
    cairo_destroy(cr);

    // Icons: black-and-white, masked, small, family colours and a colour icon.
    const SInt32 row1 = 76;
    auto face = Bits(32, [](SInt32 x, SInt32 y) { return Face(x, y, 32); });
    auto disc = Bits(32, [](SInt32 x, SInt32 y) { return Disc(x, y, 32); });
    // A checker behind the icons lets the masked, transparent parts show.
    Tile(fb, ImageFromPattern({0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}), 36, row1 - 4, 200, 76);
    if (auto icon = DecodeICON(face)) Blit(fb, *icon, 40, row1);
    // The face bitmap followed by the disc as its mask, 128 bytes each, in the image-then-mask
    // layout that DecodeIconWithMask takes.
    auto icnData = face;
    icnData.insert(icnData.end(), disc.begin(), disc.end());
    auto masked = DecodeIconWithMask(icnData, kLargeIconSize);
    if (masked) Blit(fb, *masked, 80, row1);
    if (masked) Blit(fb, *masked, 120, row1, 2);
    std::vector<UInt8> sicn;
    // Two 16 by 16 bitmaps, a face and an X, placed one after the other; each decoded image is
    // drawn 20 pixels to the right of the last.
    for (int i = 0; i < 2; ++i) {
        auto one = Bits(16, [i](SInt32 x, SInt32 y) { return i == 0 ? Face(x, y, 16) : (x == y || x == 15 - y); });
        sicn.insert(sicn.end(), one.begin(), one.end());
    }
    auto small = DecodeSICN(sicn);
    for (size_t i = 0; i < small.size(); ++i) Blit(fb, small[i], 190 + SInt32(i) * 20, row1);

    // icl8 holds one byte per pixel (32*32=1024), and icl4 holds two pixels per byte (512), with
    // even x in the high nibble.
    std::vector<UInt8> icl8(1024), icl4(512);
    for (SInt32 y = 0; y < 32; ++y)
        for (SInt32 x = 0; x < 32; ++x) {
            const double r = std::hypot(x - 15.5, y - 15.5);
            // Rings two pixels wide step through the colour indices by 36, modulo 215: a radius of
            // 5.x gives 2*36=72, and a radius of 12.x gives 216%215=1.
            icl8[size_t(y * 32 + x)] = UInt8(SInt32(r) / 2 * 36 % 215);
            // For x=3, y=0 the radius is about 19.9, so the value 9 goes into the low nibble of
            // byte 1.
            icl4[size_t(y * 16 + x / 2)] |= UInt8((SInt32(r / 2) % 16) << (x % 2 ? 0 : 4));
        }
    if (auto c = DecodeIconFamilyMember('icl8', icl8)) {
        // Borrowing the masked icon's mask makes the corners of the colour icon transparent too.
        if (masked) ApplyIconMask(*c, *masked);
        Blit(fb, *c, 260, row1);
        Blit(fb, *c, 300, row1, 2);
    }
    if (auto c = DecodeIconFamilyMember('icl4', icl4)) Blit(fb, *c, 370, row1);

    // A colour icon: an 8-bit pixel map with its own colour table.
    std::vector<UInt8> cicn;
    auto u16 = [&](UInt32 v) {
        cicn.push_back(UInt8(v >> 8));
        cicn.push_back(UInt8(v));
    };
    auto u32 = [&](UInt32 v) {
        u16(v >> 16);
        u16(v);
    };
    // A colour icon built by hand: pixel map header, mask and bitmap headers (rowBytes 4, 32 by
    // 32), the mask and bitmap data, a colour table, then one byte per pixel. The high bit in
    // rowBytes marks the pixel map.
    u32(0);
    u16(0x8000 | 32);
    u16(0);
    u16(0);
    u16(32);
    u16(32);
    u16(0);
    u16(0);
    u32(0);
    u32(0x00480000);
    u32(0x00480000);
    u16(0);
    u16(8);
    u16(1);
    u16(8);
    u32(0);
    u32(0);
    u32(0);
    u32(0);
    u16(4);
    u16(0);
    u16(0);
    u16(32);
    u16(32);
    u32(0);
    u16(4);
    u16(0);
    u16(0);
    u16(32);
    u16(32);
    u32(0);
    cicn.insert(cicn.end(), disc.begin(), disc.end());
    cicn.insert(cicn.end(), face.begin(), face.end());
    const UInt32 colors[] = {0xFFFFFF, 0xFCF305, 0xFF6402, 0xDD0806, 0x000000};
    u32(0);
    u16(0);
    // The colour table stores its entry count minus one: 4 means the five colours of the loop.
    u16(4);
    for (UInt32 i = 0; i < 5; ++i) {
        u16(i);
        // Multiplying by 0x101 widens each 8-bit channel to 16 bits, so 0xDD becomes 0xDDDD.
        u16(((colors[i] >> 16) & 0xFF) * 0x101);
        u16(((colors[i] >> 8) & 0xFF) * 0x101);
        u16((colors[i] & 0xFF) * 0x101);
    }
    for (SInt32 y = 0; y < 32; ++y)
        for (SInt32 x = 0; x < 32; ++x) cicn.push_back(Face(x, y, 32) ? 4 : UInt8(1 + (y / 11) % 3));
    if (auto c = DecodeColorIcon(cicn)) {
        Blit(fb, c->color, 410, row1);
        Blit(fb, c->color, 450, row1, 2);
        // The one-bit image is drawn only when the decoder produced one.
        if (!c->oneBit.IsEmpty()) Blit(fb, c->oneBit, 520, row1);
    }

    // Patterns, tiled from the screen's corner.
    const SInt32 row2 = 160;
    const PatternBits patterns[] = {
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, {0xDD, 0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD, 0x77},
        {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}, {0x88, 0x22, 0x88, 0x22, 0x88, 0x22, 0x88, 0x22},
        {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01}, {0xFF, 0x80, 0x80, 0x80, 0xFF, 0x08, 0x08, 0x08},
        {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81}, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
    };
    // Eight 40 by 40 swatches at 48-pixel steps; the colour swatch takes the ninth place.
    for (size_t i = 0; i < 8; ++i) Tile(fb, ImageFromPattern(patterns[i]), 40 + SInt32(i) * 48, row2, 40, 40);
    PixelImage colorTile;
    colorTile.width = 8;
    colorTile.height = 8;
    // A checker of 4 by 4 squares alternating between entries 5 and 215 of the 8-bit system colour
    // table.
    for (SInt32 y = 0; y < 8; ++y)
        for (SInt32 x = 0; x < 8; ++x)
            colorTile.pixels.push_back(SystemColorTable(8)[size_t((x / 4 + y / 4) % 2 ? 5 : 215)]);
    Tile(fb, colorTile, 40 + 8 * 48, row2, 40, 40);

    // Cursors, twice their size.
    const SInt32 row3 = 220;
    // The arrow first, then every cursor from iBeamCursor to watchCursor that loads; any that fail
    // are skipped.
    std::vector<Cursor> cursors = {GetArrowCursor()};
    for (ResID id = iBeamCursor; id <= watchCursor; ++id)
        if (auto c = LoadCursor(id)) cursors.push_back(*c);
    Tile(fb, ImageFromPattern({0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}), 36, row3 - 4, 48 * 5, 40);
    for (size_t i = 0; i < cursors.size(); ++i) Blit(fb, ImageFromCursor(cursors[i]), 40 + SInt32(i) * 48, row3, 2);

    // Pictures: shapes drawn opcode by opcode, and a recorded image played back enlarged.
    const SInt32 row4 = 280;
    // The second target rectangle, 320 by 160, is twice the picture's 160 by 80 frame, so the same
    // picture is drawn scaled.
    PixelCanvas canvas = CanvasForSurface(fb);
    cairo_surface_flush(fb);
    auto shapes = ShapesPicture();
    DrawPictureInto(shapes, canvas, Rect{SInt16(row4), 40, SInt16(row4 + 80), 200});
    DrawPictureInto(shapes, canvas, Rect{SInt16(row4), 220, SInt16(row4 + 160), 540});
    if (masked) {
        // The masked icon is recorded as a picture and played into a 64 by 64 rectangle, twice its
        // size.
        if (auto recorded = RecordPicture(*masked))
            DrawPictureInto(*recorded, canvas, Rect{SInt16(row4 + 90), 40, SInt16(row4 + 154), 104});
    }
    cairo_surface_mark_dirty(fb);
}

}  // namespace

int main(int argc, char** argv) {
    std::string screenshot, framebuffer;
    // An unknown argument, or a flag with no file after it, prints the usage and exits with status
    // 1.
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--screenshot") && i + 1 < argc)
            screenshot = argv[++i];
        else if (!std::strcmp(argv[i], "--framebuffer") && i + 1 < argc)
            framebuffer = argv[++i];
        else {
            std::fprintf(stderr, "usage: %s [--screenshot FILE] [--framebuffer FILE]\n", argv[0]);
            return 1;
        }
    }
    std::string error;
    auto screen = SDLScreen::Create(kScreenWidth, kScreenHeight, "Vantix screen demo", &error);
    if (!screen) {
        std::fprintf(stderr, "vantix_screendemo: cannot open a window: %s\n", error.c_str());
        return 1;
    }
    screen->Install();
    DrawScene(*screen);
    screen->PresentAll();
    // A failure to save the framebuffer is only reported; the run goes on.
    if (!framebuffer.empty() && !screen->SavePNG(framebuffer))
        std::fprintf(stderr, "vantix_screendemo: cannot write %s\n", framebuffer.c_str());

    if (!screenshot.empty()) {
        // Let the window appear and settle before reading it back.
        ScreenEvent event;
        // Five rounds of draining pending events give the window time to appear before its pixels
        // are read back.
        for (int i = 0; i < 5; ++i)
            while (screen->GetNextEvent(event, 2)) {}
        screen->PresentAll();
        PixelImage shown = screen->ReadWindowPixels();
        if (shown.IsEmpty() || !WritePixelImagePNG(shown, screenshot)) {
            std::fprintf(stderr, "vantix_screendemo: cannot read or save the window\n");
            return 1;
        }
        PixelImage expected = screen->ReadPixels(screen->GetBounds());
        // A size mismatch means the window is scaled, so a pixel comparison would mean nothing;
        // status 2.
        if (shown.width != expected.width || shown.height != expected.height) {
            std::printf("screenshot is %dx%d, the framebuffer %dx%d (the window is scaled)\n", shown.width,
                        shown.height, expected.width, expected.height);
            return 2;
        }
        size_t differ = 0;
        // Counts exactly unequal pixels; any difference gives status 2.
        for (size_t i = 0; i < shown.pixels.size(); ++i) differ += shown.pixels[i] != expected.pixels[i];
        if (differ) {
            std::printf("screenshot differs from the framebuffer in %zu pixels\n", differ);
            return 2;
        }
        std::printf("screenshot matches the framebuffer (%dx%d)\n", shown.width, shown.height);
        return 0;
    }

    SInt16 cursor = 0;
    for (;;) {
        ScreenEvent event;
        // When no event arrives within the wait, the loop simply asks again.
        if (!screen->GetNextEvent(event, 30)) continue;
        switch (event.kind) {
            case ScreenEventKind::kQuit: return 0;
            case ScreenEventKind::kMouseDown:
                std::printf("click %d at %d,%d modifiers %04X\n", event.clickCount, event.where.h, event.where.v,
                            event.modifiers);
                SysBeep(10);
                break;
            case ScreenEventKind::kKeyDown:
            case ScreenEventKind::kAutoKey: {
                std::printf("key %02X char %02X (%s) modifiers %04X\n", event.keyCode, event.charCode,
                            MacRomanToUTF8(std::string(1, char(event.charCode))).c_str(), event.modifiers);
                // Escape quits before the modifier check, so it quits with or without Command.
                if (event.charCode == kCharEscape) return 0;
                if (event.modifiers & kModifierCommand) {
                    // The clipboard text is given as Mac Roman bytes, matching the Mac Roman to
                    // UTF-8 conversion used when pasting.
                    if (event.charCode == 'c') screen->SetClipboardText("Vantix \xA5 screen demo");
                    if (event.charCode == 'v')
                        std::printf("clipboard: %s\n", MacRomanToUTF8(screen->GetClipboardText()).c_str());
                    if (event.charCode == 'q') return 0;
                } else if (event.charCode >= '1' && event.charCode <= '5') {
                    // Keys 1 to 5 map to 0 to 4: 0 restores the arrow, and 1 to 4 load that cursor
                    // ID; if loading fails, the cursor is left as it was.
                    cursor = SInt16(event.charCode - '1');
                    if (cursor == 0)
                        InitCursor();
                    else if (auto c = LoadCursor(cursor))
                        SetCursor(*c);
                }
                break;
            }
            default: break;
        }
        // Flushing after each event makes the output appear at once, even when standard output is
        // a pipe.
        std::fflush(stdout);
    }
}
