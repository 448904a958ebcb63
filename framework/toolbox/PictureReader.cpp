/*
 * Interprets picture opcode streams of version 1 and version 2 onto a PixelCanvas. Run checks the
 * header with GetPictureInfo, sets fTransform from the picture's frame to the destination, and
 * reads opcodes until 0x00FF, sending each through Do. Version 1 opcodes are bytes; version 2
 * opcodes are words on even offsets. State opcodes update the pen, pattern, colour, text and clip
 * fields of Interpreter. Shape, line and text opcodes build a Mask with pictraster, cut it by
 * fClip, charge AddWork and paint it. Bitmap opcodes are streamed row by row through ReadPixelRow.
 * The first failure records an error in fResult and ends the loop.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "framework/toolbox/ColorTables.h"
#include "framework/toolbox/Fonts.h"
#include "framework/toolbox/ImageBytes.h"
#include "framework/toolbox/PackBits.h"
#include "framework/toolbox/PictureRaster.h"
#include "framework/toolbox/Pictures.h"

using namespace pictraster;

namespace {

constexpr UInt32 kWhite = 0xFFFFFF;
constexpr UInt32 kBlack = 0x000000;
constexpr PatternBits kBlackPattern = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
constexpr PatternBits kWhitePattern = {};
constexpr size_t kHeaderBytes = 10;  // picSize, picFrame
// The largest width or height RenderPicture accepts for a picture's frame.
constexpr SInt32 kMaxRenderSide = 16384;
constexpr SInt64 kMaxRenderArea = SInt64(16) << 20;  // 64 MB of pixels
// Colour patterns with a larger side are read through but not kept, so their one-bit pattern draws
// instead.
constexpr SInt32 kMaxPixPatSide = 256;
// Mode 8 is the pattern mode that Transfer folds onto plain copy.
constexpr int kPatCopy = 8;
// Origins and pen positions move by small steps that a long picture could add up past any
// coordinate; far outside every canvas, they stop.
constexpr SInt32 kMaxOffset = 1 << 24;

// Clamps a position sum to [-2^24, 2^24], so repeated relative moves stop instead of wrapping.
SInt32 Bounded(SInt64 v) { return SInt32(std::clamp<SInt64>(v, -kMaxOffset, kMaxOffset)); }
// Transfer folds mode 10 onto 2, which inverts the destination where the bit is set.
constexpr int kPatXor = 10;
// Transfer folds mode 9 onto 1, which draws the source only where the bit is set.
constexpr int kPatOr = 9;
// Text taller than this many pixels is not drawn: one letter would outweigh any real picture.
constexpr SInt64 kMaxTextSize = 1024;
// Caps fFontNumbers, so a picture that repeats font-name opcodes cannot grow the list without
// limit.
constexpr size_t kMaxFontNames = 256;

// The drawing verb in the low three bits of a shape opcode: 0 frame, 1 paint, 2 erase, 3 invert, 4
// fill. Values 5 to 7 are read but draw nothing.
enum Verb { kFrame, kPaint, kErase, kInvert, kFill };

// The eight colours of the old colour model, by their classic values.
UInt32 OldColor(SInt32 value) {
    // Any value not listed is drawn as black.
    switch (value) {
        case 30: return kWhite;
        case 69: return 0xFFFF00;
        case 137: return 0xFF00FF;
        case 205: return 0xFF0000;
        case 273: return 0x00FFFF;
        case 341: return 0x00FF00;
        case 409: return 0x0000FF;
        default: return kBlack;
    }
}

// Three 16-bit components in red, green, blue order; PixelFromRGBColor turns them into a canvas
// pixel.
UInt32 ReadRGB(ImageByteReader& r) {
    RGBColor c;
    c.red = r.U16();
    c.green = r.U16();
    c.blue = r.U16();
    return PixelFromRGBColor(c);
}

// How the rows of a bitmap or pixel map are laid out in the picture.
struct PixelLayout {
    bool isPixMap = false;
    SInt32 rowBytes = 0;
    Rect bounds;
    int packType = 0;
    int pixelSize = 1;
    int cmpCount = 1;
    std::vector<UInt32> lookup;  // indexed sizes
    SInt32 Width() const { return SInt32(bounds.right) - bounds.left; }
    SInt32 Height() const { return SInt32(bounds.bottom) - bounds.top; }
};

// Reads the pixel map fields that follow rowBytes and bounds, keeping only packType, pixelSize and
// cmpCount. One check at the end reports whether the data ran out.
bool ReadPixMapFields(ImageByteReader& r, PixelLayout& layout) {
    r.U16();  // pmVersion
    layout.packType = r.U16();
    r.Skip(4 + 4 + 4);  // packSize, hRes, vRes
    r.U16();            // pixelType
    layout.pixelSize = r.U16();
    layout.cmpCount = r.U16();
    r.Skip(2 + 4 + 4 + 4);  // cmpSize, planeBytes, pmTable, pmReserved
    return !r.Failed();
}

// A row must hold width * pixelSize bits; for example, 100 pixels at 8 bits need rowBytes of at
// least 100. ReadPixelRow relies on this when it indexes into a row.
bool RowBitsSound(const PixelLayout& layout) {
    if (!IsValidPixelSize(layout.pixelSize) || layout.Width() < 0 || layout.Height() < 0) return false;
    return SInt64(layout.Width()) * layout.pixelSize <= SInt64(layout.rowBytes) * 8;
}

// Reads one row of pixels (packed when the picture packs it) and expands it. `bits` gets the
// one-bit values of a one-bit row. false when the data is malformed or ends.
bool ReadPixelRow(ImageByteReader& r, const PixelLayout& layout, bool packed, std::vector<UInt8>& buffer,
                  std::vector<UInt32>& colors, std::vector<UInt8>& bits) {
    // Three paths: packed 32-bit direct rows, rows stored raw, and packed indexed or 16-bit rows.
    // colors starts white, and ExpandPixelRow turns the row bytes into colours.
    const size_t width = size_t(layout.Width());
    const size_t rowBytes = size_t(layout.rowBytes);
    colors.assign(width, kWhite);
    // Rows shorter than 8 bytes are stored unpacked, even inside packed opcodes.
    const bool small = rowBytes < 8;
    const int packType = layout.packType;
    std::span<const UInt8> row;
    if (layout.pixelSize == 32 && !small && (packType == 0 || packType == 4 || packType == 2) && packed) {
        // Pack type 2 keeps three bytes per pixel, red, green and blue, and drops alpha; the row
        // has no count prefix.
        if (packType == 2) {
            row = r.Bytes(width * 3);
            if (r.Failed()) return false;
            for (size_t x = 0; x < width; ++x)
                colors[x] = (UInt32(row[3 * x]) << 16) | (UInt32(row[3 * x + 1]) << 8) | row[3 * x + 2];
            return true;
        }
        const size_t planes = size_t(layout.cmpCount);
        if (planes != 3 && planes != 4) return false;
        // The packed row's byte count is a word when rowBytes exceeds 250 and a byte otherwise.
        const size_t count = rowBytes > 250 ? r.U16() : r.U8();
        auto source = r.Bytes(count);
        if (r.Failed()) return false;
        // The buffer is zeroed first, so any bytes UnpackBits leaves unwritten read as 0.
        buffer.assign(width * planes, 0);
        UnpackBits(source, buffer);
        // Planes of red, green and blue, after the alpha plane when there are four.
        const size_t first = planes - 3;
        // With four planes, first = 1 skips the alpha plane. For a width of 2 the buffer is A A R
        // R G G B B, so red comes from indices 2 and 3.
        for (size_t x = 0; x < width; ++x)
            colors[x] = (UInt32(buffer[first * width + x]) << 16) | (UInt32(buffer[(first + 1) * width + x]) << 8) |
                        buffer[(first + 2) * width + x];
        return true;
    }
    const bool raw = !packed || small || packType == 1 || (layout.pixelSize == 32 && packType != 0 && packType != 4);
    if (layout.pixelSize == 32 && !raw) return false;
    if (raw) {
        row = r.Bytes(rowBytes);
        if (r.Failed()) return false;
    } else {
        const size_t count = rowBytes > 250 ? r.U16() : r.U8();
        auto source = r.Bytes(count);
        if (r.Failed()) return false;
        buffer.assign(rowBytes, 0);
        // 16-bit pixels are packed by words, and only pack types 0 and 3 are accepted for them.
        if (layout.pixelSize == 16) {
            if (packType != 0 && packType != 3) return false;
            UnpackBitsWords(source, buffer);
        } else {
            UnpackBits(source, buffer);
        }
        row = buffer;
    }
    if (!ExpandPixelRow(row, layout.pixelSize, layout.lookup, colors)) return false;
    // The raw bits are kept alongside the colours, because Transfer needs the source bit even when
    // the lookup gives both values the same colour.
    if (layout.pixelSize == 1) {
        bits.resize(width);
        for (size_t x = 0; x < width; ++x) bits[x] = (row[x / 8] >> (7 - x % 8)) & 1;
    }
    return true;
}

// One Interpreter draws one picture. It owns the reader and all the graphics state the opcodes
// change, and fields keep their values from one opcode to the next.
class Interpreter {
public:
    Interpreter(std::span<const UInt8> picture, PixelCanvas canvas, const Rect& destination,
                const PictureDrawOptions& options)
        : fPicture(picture), fReader(picture), fCanvas(canvas), fDestination(destination), fOptions(options) {}

    PictureDrawResult Run();

private:
    // Returns false, so callers can write return Fail(...). Run stops at the first false from Do.
    bool Fail(OSErr error, std::string message) {
        fResult.error = error;
        fResult.message = std::move(message);
        return false;
    }
    bool Truncated() { return Fail(paramErr, "the picture ends in the middle of an opcode"); }
    // Negative counts are ignored. fWork only grows, so once workLimit is passed, every later call
    // fails as well.
    bool AddWork(SInt64 pixels) {
        fWork += UInt64(std::max<SInt64>(pixels, 0));
        if (fWork > fOptions.workLimit) return Fail(memFullErr, "the picture needs too much drawing");
        return true;
    }

    bool Do(UInt16 op);
    // A skip past the end of the data becomes the truncation error.
    bool SkipData(size_t count) { return fReader.Skip(count) || Truncated(); }
    bool SkipWordLength() { return SkipData(fReader.U16()); }
    bool SkipLongLength() { return SkipData(fReader.U32()); }
    bool Text();      // the count and characters after a text opcode's position
    bool FontName();  // maps the picture's number for a font to ours by the font's name

    bool ReadRegion(Region& region);
    bool ReadPolygon();
    bool ReadPixPattern(std::optional<PixelImage>& pixPat, PatternBits& bits);
    bool DoBits(UInt16 op);

    bool Shape(int kind, int verb);
    Mask RectMask(const IRect& r) const { return Mask::Rect(r, fLimit); }
    Mask OvalMask(const IRect& r) const;
    Mask RoundRectMask(const IRect& r, SInt32 ow, SInt32 oh) const;
    Mask WedgeMask(const IRect& r, SInt32 start, SInt32 extent) const;
    Mask PolygonMask(bool frame) const;
    bool Line(SInt32 x0, SInt32 y0, SInt32 x1, SInt32 y1);
    bool Paint(int verb, Mask mask);

    std::span<const UInt8> fPicture;
    ImageByteReader fReader;
    PixelCanvas fCanvas;
    Rect fDestination;
    PictureDrawOptions fOptions;
    PictureDrawResult fResult;
    int fVersion = 1;
    UInt64 fWork = 0;

    Transform fTransform;
    // The canvas cut by the caller's optional clip; every mask is built within it.
    IRect fLimit;
    // Empty until a clip opcode arrives. Then it holds a canvas-pixel mask that each painted mask
    // is intersected with and that bitmap pixels are tested against.
    std::optional<Mask> fClip;
    SInt32 fPenH = 0, fPenV = 0;  // pen location, picture coordinates
    SInt32 fPenWidth = 1, fPenHeight = 1;
    int fPenMode = kPatCopy;
    PatternBits fPenPat = kBlackPattern;
    PatternBits fFillPat = kBlackPattern;
    PatternBits fBackPat = kWhitePattern;
    std::optional<PixelImage> fPenPixPat, fFillPixPat, fBackPixPat;
    UInt32 fForeColor = kBlack;
    UInt32 fBackColor = kWhite;
    SInt32 fOvalWidth = 0, fOvalHeight = 0;
    // The rectangle that the "same" opcodes of rectangles, rounded rectangles, ovals and arcs draw
    // again.
    Rect fLastRect;
    std::vector<Point> fLastPolygon;
    Rect fLastPolygonBox;
    Region fLastRegion;
    SInt16 fTextFont = 0;  // the system font
    UInt8 fTextFace = 0;
    SInt16 fTextMode = 1;  // srcOr
    SInt16 fTextSize = 0;
    SInt32 fTextH = 0, fTextV = 0;                        // where the last text started, picture coordinates
    std::vector<std::pair<SInt16, SInt16>> fFontNumbers;  // picture's font number, ours
};

PictureDrawResult Interpreter::Run() {
    auto info = GetPictureInfo(fPicture);
    if (!info) {
        Fail(paramErr, "not a picture: no version opcode after the frame");
        return fResult;
    }
    fVersion = info->version;
    // Skips the 10-byte header and the version opcode: 2 bytes in version 1, and 4 in version 2
    // (0x0011 then 0x02FF). A version 2 picture therefore starts reading at offset 14.
    fReader.Skip(kHeaderBytes + (fVersion == 1 ? 2 : 4));
    const Rect& frame = info->frame;
    fTransform.srcLeft = frame.left;
    fTransform.srcTop = frame.top;
    fTransform.srcWidth = SInt32(frame.right) - frame.left;
    fTransform.srcHeight = SInt32(frame.bottom) - frame.top;
    fTransform.dstLeft = fDestination.left;
    fTransform.dstTop = fDestination.top;
    fTransform.dstWidth = SInt32(fDestination.right) - fDestination.left;
    fTransform.dstHeight = SInt32(fDestination.bottom) - fDestination.top;
    // An empty frame is the picture's fault and fails. An empty destination or canvas is the
    // caller's, and only ends drawing early.
    if (fTransform.srcWidth <= 0 || fTransform.srcHeight <= 0) {
        Fail(paramErr, "the picture's frame is empty");
        return fResult;
    }
    if (fTransform.dstWidth <= 0 || fTransform.dstHeight <= 0 || fCanvas.IsEmpty()) {
        fResult.complete = true;  // nothing can be drawn: not the picture's fault
        return fResult;
    }
    fLimit = IRect{0, 0, fCanvas.width, fCanvas.height};
    if (fOptions.clip)
        fLimit = fLimit.Intersect(
            IRect{fOptions.clip->left, fOptions.clip->top, fOptions.clip->right, fOptions.clip->bottom});

    for (;;) {
        // In version 2, opcodes start on even offsets, counted from the picture's first byte, so
        // data of odd length is followed by a pad byte.
        if (fVersion == 2 && (fReader.Offset() & 1)) fReader.Skip(1);
        UInt16 op = fVersion == 2 ? fReader.U16() : fReader.U8();
        if (fReader.Failed()) {
            Fail(paramErr, "the picture ends without its end opcode");
            break;
        }
        // The end opcode is counted too.
        ++fResult.opcodes;
        if (op == 0x00FF) {
            fResult.complete = true;
            break;
        }
        if (!Do(op)) break;
    }
    return fResult;
}

bool Interpreter::Text() {
    const size_t count = fReader.U8();
    auto text = fReader.Bytes(count);
    if (fReader.Failed()) return Truncated();
    // A font the picture named that is here under another number is drawn in that one.
    SInt16 font = fTextFont;
    // If a picture maps the same number more than once, the last mapping wins.
    for (const auto& [pictureFont, localFont] : fFontNumbers)
        if (pictureFont == fTextFont) font = localFont;
    // Sizes scale with the picture; size 0 is the font's default size.
    const SInt64 pictureSize = fTextSize > 0 ? fTextSize : GetDefFontSize();
    // Sizes scale with the vertical ratio: size 12 with a frame 100 high drawn 50 high gives 6.
    const SInt64 size = pictureSize * fTransform.dstHeight / fTransform.srcHeight;
    if (size <= 0 || size > kMaxTextSize) return true;  // nothing legible to draw
    Mask mask = TextMask(text, font, fTextFace, SInt16(size), fTransform.X(fTextH), fTransform.Y(fTextV), fLimit);
    if (mask.Empty()) return true;
    if (fClip) mask.Intersect(*fClip);
    if (!AddWork(mask.Area())) return false;
    PaintSource source;
    source.bits = kBlackPattern;
    source.fg = fForeColor;
    source.bg = fBackColor;
    // The text modes act as the pattern modes of their kind; srcCopy draws the letters only,
    // as the picture's own background was drawn by its shapes.
    int mode = fTextMode;
    // Mode 0 becomes kPatOr, and modes 1 to 7 become 9 to 15; for example, 2 becomes 10, which
    // inverts where the letters are.
    if (mode >= 0 && mode <= 7) mode = mode == 0 ? kPatOr : mode + 8;
    PaintMask(fCanvas, mask, source, mode);
    return true;
}

// The opcode's data is a length word, then a font number and a length-prefixed name. The name is
// read through a second reader over exactly that length, so a bad name cannot put the main stream
// out of step.
bool Interpreter::FontName() {
    ImageByteReader& r = fReader;
    const size_t length = r.U16();
    auto data = r.Bytes(length);
    if (r.Failed()) return Truncated();
    ImageByteReader fields(data);
    const SInt16 pictureFont = fields.S16();
    const size_t nameLength = fields.U8();
    auto name = fields.Bytes(nameLength);
    if (fields.Failed()) return true;  // a name cut short names nothing; the opcode's length held
    const SInt16 localFont = GetFontNumber(std::string(name.begin(), name.end()));
    // Our answer for a name we do not have is the system font: the picture's number is a
    // better guess then.
    if ((localFont != 0 || pictureFont == 0) && fFontNumbers.size() < kMaxFontNames)
        fFontNumbers.emplace_back(pictureFont, localFont);
    return true;
}

bool Interpreter::Do(UInt16 op) {
    ImageByteReader& r = fReader;
    switch (op) {
        case 0x0000: return true;  // NOP
        case 0x0001: {
            Region clip;
            if (!ReadRegion(clip)) return false;
            // The region is mapped and limited once here, then reused by every later paint until
            // the next clip opcode.
            fClip = RegionMask(clip, fTransform, fLimit);
            return true;
        }
        case 0x0002: {
            auto b = r.Bytes(8);
            if (r.Failed()) return Truncated();
            std::copy(b.begin(), b.end(), fBackPat.begin());
            // A one-bit pattern opcode drops any colour pattern, so the bits given here draw.
            fBackPixPat.reset();
            return true;
        }
        case 0x0003: fTextFont = r.S16(); return !r.Failed() || Truncated();
        case 0x0004: fTextFace = r.U8(); return !r.Failed() || Truncated();
        case 0x0005: fTextMode = r.S16(); return !r.Failed() || Truncated();
        case 0x0006: return SkipData(4);  // space extra
        case 0x0007: {
            Point p = r.ReadPoint();
            if (r.Failed()) return Truncated();
            // Negative sizes become 0. Transform::Width then gives 0, so frames and lines draw
            // nothing.
            fPenWidth = std::max<SInt32>(p.h, 0);
            fPenHeight = std::max<SInt32>(p.v, 0);
            return true;
        }
        case 0x0008: fPenMode = r.U16(); return !r.Failed() || Truncated();
        case 0x0009:
        case 0x000A: {
            auto b = r.Bytes(8);
            if (r.Failed()) return Truncated();
            auto& target = op == 0x0009 ? fPenPat : fFillPat;
            std::copy(b.begin(), b.end(), target.begin());
            (op == 0x0009 ? fPenPixPat : fFillPixPat).reset();
            return true;
        }
        case 0x000B: {
            Point p = r.ReadPoint();
            fOvalWidth = p.h;
            fOvalHeight = p.v;
            return !r.Failed() || Truncated();
        }
        case 0x000C: {
            SInt16 dh = r.S16();
            SInt16 dv = r.S16();
            if (r.Failed()) return Truncated();
            // The offsets build up in originH and originV, which Transform::X and Y subtract from
            // every coordinate.
            fTransform.originH = Bounded(SInt64(fTransform.originH) + dh);
            fTransform.originV = Bounded(SInt64(fTransform.originV) + dv);
            return true;
        }
        case 0x000D: fTextSize = r.S16(); return !r.Failed() || Truncated();
        case 0x000E: fForeColor = OldColor(r.S32()); return !r.Failed() || Truncated();
        case 0x000F: fBackColor = OldColor(r.S32()); return !r.Failed() || Truncated();
        case 0x0010: return SkipData(8);  // text ratio
        // The version opcode inside the stream: its operand is one byte in version 1 and a word in
        // version 2.
        case 0x0011: return SkipData(fVersion == 2 ? 2 : 1);
        case 0x0012: return ReadPixPattern(fBackPixPat, fBackPat);
        case 0x0013: return ReadPixPattern(fPenPixPat, fPenPat);
        case 0x0014: return ReadPixPattern(fFillPixPat, fFillPat);
        case 0x0015: return SkipData(2);  // fractional pen position
        case 0x0016: return SkipData(2);  // character extra
        case 0x001A: fForeColor = ReadRGB(r); return !r.Failed() || Truncated();
        case 0x001B: fBackColor = ReadRGB(r); return !r.Failed() || Truncated();
        case 0x001C: return true;         // hilite mode
        case 0x001D: return SkipData(6);  // hilite colour
        case 0x001E: return true;         // default hilite
        case 0x001F: return SkipData(6);  // op colour
        case 0x0020: {
            Point a = r.ReadPoint();
            Point b = r.ReadPoint();
            if (r.Failed()) return Truncated();
            return Line(a.h, a.v, b.h, b.v);
        }
        case 0x0021: {
            Point b = r.ReadPoint();
            if (r.Failed()) return Truncated();
            return Line(fPenH, fPenV, b.h, b.v);
        }
        case 0x0022: {
            Point a = r.ReadPoint();
            SInt8 dh = r.S8();
            SInt8 dv = r.S8();
            if (r.Failed()) return Truncated();
            // Signed byte offsets from the start point: (10, 10) with -3 and 4 ends at (7, 14).
            return Line(a.h, a.v, a.h + dh, a.v + dv);
        }
        case 0x0023: {
            SInt8 dh = r.S8();
            SInt8 dv = r.S8();
            if (r.Failed()) return Truncated();
            // The offset is taken from the current pen position; Line then moves the pen to the
            // end point.
            return Line(fPenH, fPenV, Bounded(SInt64(fPenH) + dh), Bounded(SInt64(fPenV) + dv));
        }
        case 0x0028: {
            Point at = r.ReadPoint();
            if (r.Failed()) return Truncated();
            fTextH = at.h;
            fTextV = at.v;
            return Text();
        }
        // The offset is an unsigned byte, so these opcodes only move text right or down.
        case 0x0029:
        case 0x002A: {
            // The offset is from where the text before started, not from where it ended.
            UInt8 delta = r.U8();
            if (r.Failed()) return Truncated();
            (op == 0x0029 ? fTextH : fTextV) = Bounded(SInt64(op == 0x0029 ? fTextH : fTextV) + delta);
            return Text();
        }
        case 0x002B: {
            UInt8 dh = r.U8();
            UInt8 dv = r.U8();
            if (r.Failed()) return Truncated();
            fTextH = Bounded(SInt64(fTextH) + dh);
            fTextV = Bounded(SInt64(fTextV) + dv);
            return Text();
        }
        case 0x002C: return FontName();
        case 0x002D:
        case 0x002E:
        case 0x002F: return SkipWordLength();  // justification, glyph state
        case 0x0090:
        case 0x0091:
        case 0x0098:
        case 0x0099:
        case 0x009A:
        case 0x009B: return DoBits(op);
        case 0x00A0: return SkipData(2);                // short comment
        // The comment kind word is read and ignored; then the length word and its data are
        // skipped.
        case 0x00A1: r.U16(); return SkipWordLength();  // long comment: kind, size, data
        case 0x0C00: {
            SInt16 version = r.S16();
            r.U16();
            SInt32 hRes = r.S32();
            SInt32 vRes = r.S32();
            Rect source = r.ReadRect();
            r.U32();
            if (r.Failed()) return Truncated();
            // An extended header at another resolution than 72 dpi says in which coordinates
            // the opcodes are; the frame stays the picture's size at 72 dpi.
            const SInt32 w = SInt32(source.right) - source.left;
            const SInt32 h = SInt32(source.bottom) - source.top;
            // 0x00480000 is 72.0 in 16.16 fixed point. At 144 dpi, for example, the source
            // rectangle is twice the frame, so mapping it onto the destination halves every
            // coordinate.
            if (version == -2 && hRes > 0 && vRes > 0 && (hRes != 0x00480000 || vRes != 0x00480000) && w > 0 && h > 0) {
                fTransform.srcLeft = source.left;
                fTransform.srcTop = source.top;
                fTransform.srcWidth = w;
                fTransform.srcHeight = h;
            }
            return true;
        }
        case 0x02FF: return SkipData(2);
        default: break;
    }
    // Opcodes 0x30 to 0x8F hold the shape kind in (op - 0x30) >> 4 and the verb and the "same"
    // flag in the low nibble. For example, 0x0061 paints a new arc and 0x0069 paints the last one
    // again.
    if (op >= 0x0030 && op <= 0x008F) return Shape((op - 0x0030) >> 4, op & 0x0F);
    // Reserved opcodes: their lengths follow from the opcode's range.
    if (op >= 0x0017 && op <= 0x0019) return true;
    if (op >= 0x0024 && op <= 0x0027) return SkipWordLength();
    if ((op >= 0x0092 && op <= 0x0097) || (op >= 0x009C && op <= 0x009F) || (op >= 0x00A2 && op <= 0x00AF))
        return SkipWordLength();
    if (op >= 0x00B0 && op <= 0x00CF) return true;
    if (op >= 0x00D0 && op <= 0x00FE) return SkipLongLength();
    // The data length is twice the opcode's high byte; for example, 0x0200 skips 4 bytes.
    if (op >= 0x0100 && op <= 0x7FFF) return SkipData(size_t(op >> 8) * 2);
    if (op >= 0x8000 && op <= 0x80FF) return true;
    if (op >= 0x8100) return SkipLongLength();
    return Fail(paramErr, "unknown picture opcode");
}

// Parses from the unread rest of the picture, then advances by the region's own size word.
bool Interpreter::ReadRegion(Region& region) {
    size_t consumed = 0;
    auto parsed = ParseRegion(fReader.Rest(), consumed);
    if (!parsed) return Fail(paramErr, "a region in the picture is malformed");
    fReader.Skip(consumed);
    region = std::move(*parsed);
    return true;
}

// The size word counts the 10-byte header, and each point takes 4 bytes, so a size of 22 holds 3
// points. The length is checked before fLastPolygon is cleared, so a truncated polygon leaves the
// last one in place.
bool Interpreter::ReadPolygon() {
    const size_t size = fReader.U16();
    Rect box = fReader.ReadRect();
    if (fReader.Failed()) return Truncated();
    if (size < 10 || (size - 10) % 4 != 0) return Fail(paramErr, "a polygon in the picture is malformed");
    if (!fReader.Has(size - 10)) return Truncated();
    fLastPolygon.clear();
    fLastPolygonBox = box;
    for (size_t i = 0; i < (size - 10) / 4; ++i) fLastPolygon.push_back(fReader.ReadPoint());
    return true;
}

// Reads the pattern type, then the 8-byte one-bit pattern, which is always stored. Type 2 adds an
// RGB colour, drawn as a solid 8 x 8 image. Type 1 adds a full pixel map with its colour table and
// rows. Any other type keeps only the one-bit pattern.
bool Interpreter::ReadPixPattern(std::optional<PixelImage>& pixPat, PatternBits& bits) {
    ImageByteReader& r = fReader;
    const UInt16 patType = r.U16();
    auto one = r.Bytes(8);
    if (r.Failed()) return Truncated();
    std::copy(one.begin(), one.end(), bits.begin());
    pixPat.reset();
    if (patType == 2) {
        // A dithered RGB pattern: at full depth, the colour itself.
        UInt32 color = ReadRGB(r);
        if (r.Failed()) return Truncated();
        PixelImage solid;
        solid.width = 8;
        solid.height = 8;
        solid.pixels.assign(64, color);
        pixPat = std::move(solid);
        return true;
    }
    if (patType != 1) return true;
    PixelLayout layout;
    layout.isPixMap = true;
    // The top two bits of rowBytes are flags, not part of the count.
    layout.rowBytes = r.U16() & 0x3FFF;
    layout.bounds = r.ReadRect();
    if (!ReadPixMapFields(r, layout)) return Truncated();
    if (!RowBitsSound(layout)) return Fail(paramErr, "a colour pattern in the picture has a malformed pixel map");
    if (layout.pixelSize <= 8) {
        auto table = ReadColorTable(r, layout.pixelSize);
        if (!table) return Truncated();
        layout.lookup = std::move(*table);
    } else if (!SkipColorTable(r)) {
        return Truncated();
    }
    const SInt32 width = layout.Width();
    const SInt32 height = layout.Height();
    // An empty or oversized image is still read row by row to keep the reader in step, but it is
    // not kept.
    const bool keep = width > 0 && height > 0 && width <= kMaxPixPatSide && height <= kMaxPixPatSide;
    PixelImage image;
    if (keep) {
        image.width = width;
        image.height = height;
        image.pixels.resize(size_t(width) * size_t(height));
    }
    std::vector<UInt8> buffer, rowBits;
    std::vector<UInt32> colors;
    for (SInt32 y = 0; y < height; ++y) {
        if (!AddWork(width)) return false;
        if (!ReadPixelRow(r, layout, true, buffer, colors, rowBits))
            return r.Failed() ? Truncated() : Fail(paramErr, "a colour pattern's pixels are malformed");
        if (keep) std::copy(colors.begin(), colors.end(), image.pixels.begin() + ptrdiff_t(size_t(y) * size_t(width)));
    }
    if (keep) pixPat = std::move(image);
    return true;
}

// Opcodes 0x90 and 0x91 are unpacked, 0x98 and 0x99 packed, and 0x9A and 0x9B direct pixels; odd
// opcodes carry a mask region. The image is scaled to the mapped destination by nearest neighbour.
// Rows are read in order, and cy only moves forward, painting each canvas row whose source row
// equals the row just read.
bool Interpreter::DoBits(UInt16 op) {
    ImageByteReader& r = fReader;
    const bool direct = op == 0x009A || op == 0x009B;
    const bool withRegion = (op & 1) != 0;
    const bool packed = op >= 0x0098;
    PixelLayout layout;
    if (direct) r.U32();  // baseAddr
    const UInt16 rowBytesField = r.U16();
    // Direct opcodes always carry a pixel map; for the others, the high bit of rowBytes marks one.
    layout.isPixMap = direct || (rowBytesField & 0x8000);
    layout.rowBytes = rowBytesField & (layout.isPixMap ? 0x3FFF : 0x7FFF);
    layout.bounds = r.ReadRect();
    if (layout.isPixMap) {
        if (!ReadPixMapFields(r, layout)) return Truncated();
        if (!direct) {
            if (layout.pixelSize <= 8) {
                auto table = ReadColorTable(r, layout.pixelSize);
                if (!table)
                    return r.Failed() ? Truncated() : Fail(paramErr, "a colour table in the picture is malformed");
                layout.lookup = std::move(*table);
            } else if (!SkipColorTable(r)) {
                return Truncated();
            }
        }
    } else {
        layout.pixelSize = 1;
        // A clear bit draws the background colour and a set bit the foreground colour.
        layout.lookup = {fBackColor, fForeColor};
    }
    const Rect srcRect = r.ReadRect();
    const Rect dstRect = r.ReadRect();
    const int mode = r.U16();
    if (r.Failed()) return Truncated();
    std::optional<Mask> regionMask;
    if (withRegion) {
        Region region;
        if (!ReadRegion(region)) return false;
        regionMask = RegionMask(region, fTransform, fLimit);
    }
    // Direct pixels must be 16 or 32 bits.
    if (!RowBitsSound(layout) || (direct && layout.pixelSize < 16))
        return Fail(paramErr, "a pixel map in the picture is malformed");

    const IRect dst = fTransform.Map(dstRect);
    const SInt32 srcWidth = SInt32(srcRect.right) - srcRect.left;
    const SInt32 srcHeight = SInt32(srcRect.bottom) - srcRect.top;
    const bool visible = !dst.Empty() && srcWidth > 0 && srcHeight > 0;
    const IRect area = visible ? dst.Intersect(fLimit) : IRect{};
    const bool oneBit = layout.pixelSize == 1;
    const SInt32 width = layout.Width();

    // Truncating division maps a canvas row back to a source row: with dst rows 0..20 and 10
    // source rows, cy = 5 gives row 2, so each source row paints two canvas rows.
    auto sourceY = [&](SInt32 cy) {
        return srcRect.top + SInt32(SInt64(cy - dst.top) * srcHeight / (SInt64(dst.bottom) - dst.top));
    };
    // Which source column each canvas column shows (or -1 for none), worked out once.
    std::vector<SInt32> columns;
    // Source columns outside the pixel map's bounds get -1, and those canvas columns are left
    // unchanged.
    for (SInt32 cx = area.left; cx < area.right; ++cx) {
        SInt32 sx = srcRect.left + SInt32(SInt64(cx - dst.left) * srcWidth / (SInt64(dst.right) - dst.left));
        SInt32 ix = sx - layout.bounds.left;
        columns.push_back(ix >= 0 && ix < width ? ix : -1);
    }

    std::vector<UInt8> buffer, bits;
    std::vector<UInt32> colors;
    SInt32 cy = area.top;
    // Every row is read, even when none of it shows, because that is the only way past the pixel
    // data.
    for (SInt32 row = 0; row < layout.Height(); ++row) {
        if (!AddWork(width)) return false;
        if (!ReadPixelRow(r, layout, packed, buffer, colors, bits))
            return r.Failed() ? Truncated() : Fail(paramErr, "the pixels of a picture are malformed");
        const SInt32 y = layout.bounds.top + row;
        for (; cy < area.bottom && sourceY(cy) <= y; ++cy) {
            if (sourceY(cy) != y) continue;
            if (!AddWork(area.right - area.left)) return false;
            for (SInt32 cx = area.left; cx < area.right; ++cx) {
                const SInt32 ix = columns[size_t(cx - area.left)];
                if (ix < 0) continue;
                if (fClip && !fClip->Get(cx, cy)) continue;
                if (regionMask && !regionMask->Get(cx, cy)) continue;
                const UInt32 src = colors[size_t(ix)];
                // A one-bit source uses its stored bit; a deeper source counts any pixel that is
                // not white as set.
                const bool bit = oneBit ? bits[size_t(ix)] != 0 : src != kWhite;
                UInt32& pixel = fCanvas.At(cx, cy);
                pixel = Transfer(mode, bit, oneBit, src, pixel, fForeColor, fBackColor) & 0xFFFFFF;
            }
        }
    }
    return true;
}

// A unit circle is scaled into the box. cairo keeps path points in device coordinates, so the
// restore undoes the scale without changing the ellipse already added.
Mask Interpreter::OvalMask(const IRect& r) const {
    if (r.Empty()) return Mask();
    return Mask::Path(r, fLimit, false, [&](cairo_t* cr) {
        cairo_save(cr);
        cairo_translate(cr, (double(r.left) + r.right) / 2, (double(r.top) + r.bottom) / 2);
        cairo_scale(cr, (double(r.right) - r.left) / 2, (double(r.bottom) - r.top) / 2);
        cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
        cairo_restore(cr);
    });
}

// Each corner radius is half the oval size, but no more than half the box's side. Below half a
// pixel the shape is a plain rectangle. The four quarter arcs run clockwise from the top right;
// cairo joins each arc to the previous one with a straight edge, and close_path adds the last
// side.
Mask Interpreter::RoundRectMask(const IRect& r, SInt32 ow, SInt32 oh) const {
    if (r.Empty()) return Mask();
    const double rx = std::min(double(std::max(ow, 0)), double(r.right) - r.left) / 2;
    const double ry = std::min(double(std::max(oh, 0)), double(r.bottom) - r.top) / 2;
    if (rx < 0.5 || ry < 0.5) return RectMask(r);
    return Mask::Path(r, fLimit, false, [&](cairo_t* cr) {
        auto corner = [&](double cx, double cy, double a0, double a1) {
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_scale(cr, rx, ry);
            cairo_arc(cr, 0, 0, 1, a0, a1);
            cairo_restore(cr);
        };
        const double pi = std::numbers::pi;
        corner(r.right - rx, r.top + ry, -pi / 2, 0);
        corner(r.right - rx, r.bottom - ry, 0, pi / 2);
        corner(r.left + rx, r.bottom - ry, pi / 2, pi);
        corner(r.left + rx, r.top + ry, pi, 3 * pi / 2);
        cairo_close_path(cr);
    });
}

// The part of the rectangle's plane within an arc's angles: angles in degrees, clockwise from
// twelve o'clock, measured so that 45 degrees runs through the rectangle's corner.
Mask Interpreter::WedgeMask(const IRect& r, SInt32 start, SInt32 extent) const {
    // From the centre, one point is added per degree, at a distance of the full width and height.
    // This is twice the half-size, so the wedge reaches past the box, and the caller's
    // intersection with the oval trims it.
    if (extent >= 360 || extent <= -360) return RectMask(r);
    if (extent == 0 || r.Empty()) return Mask();
    const double cx = (double(r.left) + r.right) / 2;
    const double cy = (double(r.top) + r.bottom) / 2;
    const double rx = double(r.right) - r.left;
    const double ry = double(r.bottom) - r.top;
    return Mask::Path(r, fLimit, false, [&](cairo_t* cr) {
        cairo_move_to(cr, cx, cy);
        const int steps = std::abs(extent);
        for (int i = 0; i <= steps; ++i) {
            const double degrees = start + (extent > 0 ? i : -i);
            const double a = degrees * std::numbers::pi / 180;
            // sin for x and minus cos for y put 0 degrees straight up and make positive angles
            // turn clockwise, because y grows downward.
            cairo_line_to(cr, cx + std::sin(a) * rx, cy - std::cos(a) * ry);
        }
        cairo_close_path(cr);
    });
}

// A frame strokes each pair of consecutive points with the scaled pen, inside the box grown by the
// pen size. The outline closes only when the last point repeats the first. A fill uses even-odd
// and needs at least 3 points.
Mask Interpreter::PolygonMask(bool frame) const {
    const IRect box = fTransform.Map(fLastPolygonBox);
    if (frame) {
        Mask m(IRect{box.left, box.top, box.right + fTransform.Width(fPenWidth),
                     box.bottom + fTransform.Height(fPenHeight)}
                   .Intersect(fLimit));
        for (size_t i = 0; i + 1 < fLastPolygon.size(); ++i) {
            const Point& a = fLastPolygon[i];
            const Point& b = fLastPolygon[i + 1];
            StampLine(m, fTransform.X(a.h), fTransform.Y(a.v), fTransform.X(b.h), fTransform.Y(b.v),
                      fTransform.Width(fPenWidth), fTransform.Height(fPenHeight));
        }
        return m;
    }
    if (fLastPolygon.size() < 3) return Mask();
    return Mask::Path(box, fLimit, true, [&](cairo_t* cr) {
        for (size_t i = 0; i < fLastPolygon.size(); ++i) {
            const double x = fTransform.X(fLastPolygon[i].h);
            const double y = fTransform.Y(fLastPolygon[i].v);
            if (i == 0)
                cairo_move_to(cr, x, y);
            else
                cairo_line_to(cr, x, y);
        }
        cairo_close_path(cr);
    });
}

// The pen moves to the end point even when nothing is drawn. The mask covers the endpoints'
// bounding box grown by the pen.
bool Interpreter::Line(SInt32 x0, SInt32 y0, SInt32 x1, SInt32 y1) {
    fPenH = x1;
    fPenV = y1;
    const SInt32 pw = fTransform.Width(fPenWidth);
    const SInt32 ph = fTransform.Height(fPenHeight);
    if (pw == 0 || ph == 0) return true;
    const SInt32 cx0 = fTransform.X(x0), cy0 = fTransform.Y(y0);
    const SInt32 cx1 = fTransform.X(x1), cy1 = fTransform.Y(y1);
    IRect box{std::min(cx0, cx1), std::min(cy0, cy1), std::max(cx0, cx1) + pw, std::max(cy0, cy1) + ph};
    Mask m(box.Intersect(fLimit));
    StampLine(m, cx0, cy0, cx1, cy1, pw, ph);
    return Paint(kFrame, std::move(m));
}

// Rectangles, rounded rectangles, ovals, arcs, polygons and regions: each kind has eight
// opcodes reading its shape and eight drawing the last one again.
bool Interpreter::Shape(int kind, int code) {
    // Codes 8 to 15 reuse the last shape. Arc angles are still read for them, because arc opcodes
    // always carry angles.
    ImageByteReader& r = fReader;
    const bool same = code >= 8;
    const int verb = code & 7;
    enum { kRect, kRRect, kOval, kArc, kPoly, kRgn };
    SInt32 arcStart = 0, arcExtent = 0;
    if (kind == kPoly) {
        if (!same && !ReadPolygon()) return false;
    } else if (kind == kRgn) {
        if (!same && !ReadRegion(fLastRegion)) return false;
    } else {
        if (!same) fLastRect = r.ReadRect();
        if (kind == kArc) {
            arcStart = r.S16();
            arcExtent = r.S16();
        }
        if (r.Failed()) return Truncated();
    }
    if (verb > kFill) return true;  // reserved verbs: read, not drawn

    const SInt32 pw = fTransform.Width(fPenWidth);
    const SInt32 ph = fTransform.Height(fPenHeight);
    // A zero pen leaves frames undrawn; paint, erase, invert and fill still draw.
    if (verb == kFrame && (pw == 0 || ph == 0)) return true;
    const IRect box = fTransform.Map(fLastRect);
    // A frame is the shape less the same shape shrunk by the pen. For example, box 0..10 with a
    // 1-pixel pen gives inner 1..9, a one-pixel ring.
    const IRect inner = box.Inset(pw, ph);
    Mask m;
    switch (kind) {
        case kRect:
            m = RectMask(box);
            if (verb == kFrame && !inner.Empty()) m.Subtract(RectMask(inner));
            break;
        case kRRect: {
            const SInt32 ow = fTransform.Width(fOvalWidth);
            const SInt32 oh = fTransform.Height(fOvalHeight);
            m = RoundRectMask(box, ow, oh);
            // The inner corners shrink by the pen on both sides, keeping the ring's width even
            // around the curves.
            if (verb == kFrame && !inner.Empty()) m.Subtract(RoundRectMask(inner, ow - 2 * pw, oh - 2 * ph));
            break;
        }
        case kOval:
        case kArc:
            m = OvalMask(box);
            if (verb == kFrame && !inner.Empty()) m.Subtract(OvalMask(inner));
            // An arc is the oval, or its ring, cut by the wedge of its angles.
            if (kind == kArc) m.Intersect(WedgeMask(box, arcStart, arcExtent));
            break;
        case kPoly: m = PolygonMask(verb == kFrame); break;
        case kRgn:
            if (verb == kFrame) {
                // The frame is what the pen rubs off the region's edge: the region less the
                // region shrunk by the pen.
                const SInt32 reach = std::min<SInt32>(std::max(pw, ph), 64);
                Mask whole = RegionMask(fLastRegion, fTransform, fLimit.Outset(reach));
                const IRect b = whole.Bounds();
                m = Mask(b.Intersect(fLimit));
                for (SInt32 y = m.Bounds().top; y < m.Bounds().bottom; ++y)
                    for (SInt32 x = m.Bounds().left; x < m.Bounds().right; ++x)
                        if (whole.Get(x, y) && !(whole.Get(x - pw, y) && whole.Get(x + pw, y) && whole.Get(x, y - ph) &&
                                                 whole.Get(x, y + ph)))
                            m.Set(x, y);
            } else {
                m = RegionMask(fLastRegion, fTransform, fLimit);
            }
            break;
        default: return true;
    }
    return Paint(verb, std::move(m));
}

// Frame and paint use the pen pattern and pen mode; erase uses the background pattern, and fill
// the fill pattern, both copied; invert inverts with a black pattern. The clip is applied before
// work is charged, so only pixels that can change are counted.
bool Interpreter::Paint(int verb, Mask mask) {
    if (mask.Empty()) return true;
    if (fClip) mask.Intersect(*fClip);
    if (!AddWork(mask.Area())) return false;
    PaintSource source;
    source.fg = fForeColor;
    source.bg = fBackColor;
    source.originX = fOptions.patternOrigin.h;
    source.originY = fOptions.patternOrigin.v;
    int mode = kPatCopy;
    switch (verb) {
        case kFrame:
        case kPaint:
            source.bits = fPenPat;
            source.pixPat = fPenPixPat ? &*fPenPixPat : nullptr;
            mode = fPenMode;
            break;
        case kErase:
            source.bits = fBackPat;
            source.pixPat = fBackPixPat ? &*fBackPixPat : nullptr;
            break;
        case kInvert:
            source.bits = kBlackPattern;
            mode = kPatXor;
            break;
        case kFill:
            source.bits = fFillPat;
            source.pixPat = fFillPixPat ? &*fFillPixPat : nullptr;
            break;
        default: return true;
    }
    PaintMask(fCanvas, mask, source, mode);
    return true;
}

}  // namespace

std::optional<PictureInfo> GetPictureInfo(std::span<const UInt8> picture) {
    ImageByteReader r(picture);
    r.U16();  // picSize: only the low 16 bits of the size, useless for large pictures
    PictureInfo info;
    info.frame = r.ReadRect();
    const UInt8 a = r.U8();
    const UInt8 b = r.U8();
    if (r.Failed()) return std::nullopt;
    // Version 1 is marked by the bytes 0x11 0x01; version 2 by the word 0x0011 followed by 0x02FF.
    if (a == 0x11 && b == 0x01) {
        info.version = 1;
        return info;
    }
    if (a == 0x00 && b == 0x11 && r.U16() == 0x02FF && !r.Failed()) {
        info.version = 2;
        return info;
    }
    return std::nullopt;
}

PictureDrawResult DrawPictureInto(std::span<const UInt8> picture, PixelCanvas canvas, const Rect& destination,
                                  const PictureDrawOptions& options) {
    Interpreter interpreter(picture, canvas, destination, options);
    return interpreter.Run();
}

// Draws into a white image the size of the frame, with the frame mapped onto (0, 0) at full size.
// The size is checked against kMaxRenderSide and kMaxRenderArea before any pixels are allocated.
std::optional<PixelImage> RenderPicture(std::span<const UInt8> picture, PictureDrawResult* result,
                                        const PictureDrawOptions& options) {
    auto info = GetPictureInfo(picture);
    if (!info) {
        if (result) *result = PictureDrawResult{paramErr, "not a picture", false, 0};
        return std::nullopt;
    }
    const SInt32 width = SInt32(info->frame.right) - info->frame.left;
    const SInt32 height = SInt32(info->frame.bottom) - info->frame.top;
    if (width <= 0 || height <= 0 || width > kMaxRenderSide || height > kMaxRenderSide ||
        SInt64(width) * height > kMaxRenderArea) {
        if (result) *result = PictureDrawResult{memFullErr, "the picture's frame is empty or too large", false, 0};
        return std::nullopt;
    }
    PixelImage image;
    image.width = width;
    image.height = height;
    image.pixels.assign(size_t(width) * size_t(height), kWhite);
    // Both sides are at most kMaxRenderSide, so they fit the 16-bit fields of Rect.
    Rect destination{0, 0, SInt16(height), SInt16(width)};
    PictureDrawResult drawn = DrawPictureInto(picture, CanvasFor(image), destination, options);
    if (result) *result = drawn;
    return image;
}

// A picture file may start with a 512-byte header. The bytes are tried as they are first, then
// after the header. When neither holds a picture, the input is returned unchanged, so drawing it
// reports the failure.
std::span<const UInt8> PictureFromFileBytes(std::span<const UInt8> bytes) {
    constexpr size_t kFileHeader = 512;
    if (GetPictureInfo(bytes)) return bytes;
    if (bytes.size() > kFileHeader && GetPictureInfo(bytes.subspan(kFileHeader))) return bytes.subspan(kFileHeader);
    return bytes;
}

// Puts 512 zero bytes before the picture: the header that PictureFromFileBytes skips.
std::vector<UInt8> PictFileBytes(std::span<const UInt8> picture) {
    std::vector<UInt8> file(512 + picture.size(), 0);
    std::copy(picture.begin(), picture.end(), file.begin() + 512);
    return file;
}
