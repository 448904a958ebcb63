/*
 * Measures and draws text in the current port's font, size, face and mode. CurrentText turns the
 * port state into a resolved strike plus a per-character advance adjustment, and every width here
 * is the sum of those advances. DrawBytes moves the pen by the run's width, renders the glyph
 * bitmaps into a one-byte-per-pixel mask with room for bold smear, outline, shadow and underline,
 * and paints that mask in the port's text mode. When a vector context is active it first tries to
 * draw the same run with the font's scalable face. Truncation and wrapping reuse the same
 * advances, and TextBox combines wrapping with drawing clipped to a box, restoring pen and clip
 * afterwards.
 */
#include "framework/toolbox/TextDrawing.h"

#include <algorithm>
#include <cstring>

#include "framework/toolbox/FontsInternal.h"
#include "framework/toolbox/MacRoman.h"
#include "framework/toolbox/QuickDrawInternal.h"

namespace {

// The current port's font as drawn: the resolved strike and what the face adds per character.
struct TextStyleNow {
    const fonts::ResolvedFont* font = nullptr;
    Style face = 0;
    SInt32 extra = 0;  // pixels added to every character's advance
};

// Face extras add up: a smeared bold strike +1, shadow +2 or else outline +1 (shadow wins when
// both are set), extend +1, condense -1. For example, smeared bold with extend and condense nets
// +1 pixel per character.
TextStyleNow CurrentText() {
    const CGrafPort::State& s = qd::CurrentState();
    TextStyleNow t;
    t.face = s.txFace;
    t.font = &fonts::Resolve(s.txFont, s.txSize, s.txFace);
    // smearBold marks a strike whose ink DrawBytes doubles one pixel to the right, so each advance
    // grows by that pixel.
    if (t.font->smearBold) t.extra += 1;
    if (t.face & shadow)
        t.extra += 2;
    else if (t.face & outline)
        t.extra += 1;
    if (t.face & extend) t.extra += 1;
    if (t.face & condense) t.extra -= 1;
    return t;
}

// Control characters (below 0x20, and 0x7F) take no room; any other byte gets its glyph's advance
// plus the face extra, floored at 0, so a zero-advance glyph under condense gives max(0, -1) = 0
// rather than -1.
SInt32 Advance(const TextStyleNow& t, UInt8 ch) {
    const fonts::Glyph& g = fonts::GlyphFor(*t.font, ch);
    if (ch < 0x20 || ch == 0x7F) return 0;
    return std::max<SInt32>(0, g.advance + t.extra);
}

// The sum is 32-bit and unclamped; the public callers clamp it to 16 bits.
SInt32 WidthOf(const TextStyleNow& t, const UInt8* text, size_t count) {
    SInt32 w = 0;
    for (size_t i = 0; i < count; ++i) w += Advance(t, text[i]);
    return w;
}

// Saturates to the SInt16 range: 40000 becomes 32767 and -40000 becomes -32768.
SInt16 Clamp16(SInt32 v) { return SInt16(std::clamp<SInt32>(v, -32768, 32767)); }

// Sets the mask pixel at (x, y) when it lies inside.
void Set(qd::Mask& m, SInt32 x, SInt32 y) {
    // Pixels are row-major, one byte each; points outside the mask are ignored, which lets glyph
    // placement and the outline spread run past its edges.
    if (x >= 0 && y >= 0 && x < m.width && y < m.height) m.bits[size_t(y) * size_t(m.width) + size_t(x)] = 1;
}

bool Get(const qd::Mask& m, SInt32 x, SInt32 y) {
    // Points outside the mask read as blank, so ink on the border still gets a ring on its outer
    // side.
    return x >= 0 && y >= 0 && x < m.width && y < m.height && m.bits[size_t(y) * size_t(m.width) + size_t(x)];
}

// The outline faces: every pixel next to the ink (and, for the shadow, next to the ink moved
// one pixel down and right), the ink itself left clear.
void MakeOutline(qd::Mask& m, bool withShadow) {
    // The copy keeps the mask's position, size and box; only its bits are cleared to build the
    // outline in.
    qd::Mask out = m;
    std::fill(out.bits.begin(), out.bits.end(), 0);
    for (SInt32 y = 0; y < m.height; ++y)
        for (SInt32 x = 0; x < m.width; ++x) {
            if (!Get(m, x, y)) continue;
            // With the shadow the neighbourhood stretches to +2 down and right, so the offsets run
            // from -1 to 2.
            int reach = withShadow ? 2 : 1;
            for (int dy = -1; dy <= reach; ++dy)
                for (int dx = -1; dx <= reach; ++dx) {
                    bool inRing = std::abs(dx) <= 1 && std::abs(dy) <= 1;
                    // The shadow adds the offsets (1,2), (2,1) and (2,2) beyond the 3x3 ring, a
                    // diagonal band two pixels wide.
                    bool inShadow = withShadow && dx >= 0 && dy >= 0 && std::abs(dx - dy) <= 1;
                    if (inRing || inShadow) Set(out, x + dx, y + dy);
                }
        }
    // Clearing the original ink afterwards leaves only the hollow ring, and the swap hands the
    // result back in the same mask.
    for (size_t i = 0; i < out.bits.size(); ++i)
        if (m.bits[i]) out.bits[i] = 0;
    m.bits.swap(out.bits);
}

// Text on a printed page: the glyphs of the font's scalable face, each at its character's pen
// position, the run squeezed or stretched to the width the screen gives it so that the page
// lays out as the screen does. False for what paper shows only as pixels: outlined and
// shadowed faces, modes that invert, a font with no scalable face.
bool PrintText(const TextStyleNow& t, const UInt8* text, size_t count, Point pen, SInt32 total,
               const cairo_rectangle_int_t& box, SInt16 mode) {
    cairo_font_face_t* face = fonts::PaperOf(*t.font);
    // Outline and shadow have no scalable counterpart, and other modes depend on the pixels
    // already on the page, so those runs stay on the bitmap path.
    if (!face || (t.face & (outline | shadow)) || (mode != srcOr && mode != srcCopy && mode != srcBic)) return false;
    std::string utf8;
    std::vector<double> xs;
    // Pen positions come from the bitmap advances, not from the scalable font, so each printed
    // glyph starts where its screen glyph does.
    SInt32 x = pen.h;
    for (size_t i = 0; i < count; ++i) {
        if (text[i] >= 0x20 && text[i] != 0x7F) {
            xs.push_back(x);
            // One byte at a time, and only for characters that take room, so that each entry of xs
            // should match one glyph; the glyph count is checked against xs below.
            utf8 += MacRomanToUTF8(std::string_view(reinterpret_cast<const char*>(text + i), 1));
        }
        x += Advance(t, text[i]);
    }
    const double size = t.font->pixelSize;
    cairo_font_options_t* options = cairo_font_options_create();
    // With hinting off the measured advance is the unhinted width, which the fitting below scales
    // linearly.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    auto scaledFont = [&](double widthScale) {
        cairo_matrix_t matrix, identity;
        // The xy term of -0.2 times the size shifts points above the baseline (negative y) to the
        // right, giving a slanted face its lean.
        cairo_matrix_init(&matrix, size * widthScale, 0, t.font->paperSlanted ? -0.2 * size : 0, size, 0, 0);
        cairo_matrix_init_identity(&identity);
        return cairo_scaled_font_create(face, &matrix, &identity, options);
    };
    cairo_scaled_font_t* natural = scaledFont(1);
    cairo_glyph_t* glyphs = nullptr;
    int glyphCount = 0;
    // The run counts as mapped only when the font was created, the text converted, and exactly one
    // glyph came back per pen position; otherwise false is returned and the bitmap path draws it.
    bool mapped = cairo_scaled_font_status(natural) == CAIRO_STATUS_SUCCESS &&
                  cairo_scaled_font_text_to_glyphs(natural, 0, 0, utf8.data(), int(utf8.size()), &glyphs, &glyphCount,
                                                   nullptr, nullptr, nullptr) == CAIRO_STATUS_SUCCESS &&
                  size_t(glyphCount) == xs.size();
    cairo_scaled_font_t* fitted = nullptr;
    // With no glyphs, as in a run of control characters, fitted stays null and only the background
    // and underline are drawn.
    if (mapped && glyphCount > 0) {
        cairo_text_extents_t extents;
        cairo_scaled_font_glyph_extents(natural, glyphs, glyphCount, &extents);
        SInt32 shown = x - SInt32(xs.front());
        // The scale is the screen width over the natural width: a run 60 pixels wide on screen
        // whose glyphs advance 50 is stretched by 1.2, while 100 over 50 is held to 1.5.
        double widthScale = extents.x_advance > 0 ? std::clamp(shown / extents.x_advance, 0.5, 1.5) : 1.0;
        fitted = scaledFont(widthScale);
        mapped = cairo_scaled_font_status(fitted) == CAIRO_STATUS_SUCCESS;
    }
    if (mapped) {
        const qd::Colors c = qd::CurrentColors();
        qd::CVectorScope scope;
        cairo_t* cr = scope.Context();
        // srcCopy paints the text box in the back colour first; srcBic then draws the glyphs in
        // the back colour and srcOr in the fore colour.
        if (mode == srcCopy) {
            cairo_rectangle(cr, box.x, box.y, box.width, box.height);
            qd::SetVectorColor(cr, c.back);
            cairo_fill(cr);
        }
        qd::SetVectorColor(cr, mode == srcBic ? c.back : c.fore);
        if (fitted) {
            for (int i = 0; i < glyphCount; ++i) {
                // Each glyph is placed at its screen pen position, overriding the positions cairo
                // computed from its own advances.
                glyphs[i].x = xs[size_t(i)];
                glyphs[i].y = pen.v;
            }
            cairo_set_scaled_font(cr, fitted);
            cairo_show_glyphs(cr, glyphs, glyphCount);
        }
        if (t.face & underline) {
            // Underline on paper is one solid pixel under the baseline for the full width,
            // unbroken at descenders.
            cairo_rectangle(cr, pen.h, pen.v + 1, total, 1);
            cairo_fill(cr);
        }
    }
    cairo_scaled_font_destroy(fitted);
    cairo_glyph_free(glyphs);
    cairo_scaled_font_destroy(natural);
    cairo_font_options_destroy(options);
    return mapped;
}

// The pen advances by the run's width before anything is drawn, so an empty run, or any run while
// a region is being recorded, still moves the pen as usual.
void DrawBytes(const UInt8* text, size_t count) {
    CGrafPort::State& s = qd::CurrentState();
    TextStyleNow t = CurrentText();
    const fonts::ResolvedFont& f = *t.font;
    SInt32 total = WidthOf(t, text, count);
    Point pen = s.pnLoc;
    s.pnLoc.h = Clamp16(pen.h + total);
    if (count == 0 || qd::RecordingRegion()) return;

    // The box of the text and of its ink, relative to the pen on the baseline, with room for
    // the faces drawn by hand.
    SInt32 left = 0, right = total, top = -f.ascent, bottom = f.descent;
    // The first pass widens the box where ink reaches past the advances (a negative left bearing,
    // an overhang), plus one pixel for a smeared bold.
    SInt32 x = 0;
    for (size_t i = 0; i < count; ++i) {
        const fonts::Glyph& g = fonts::GlyphFor(f, text[i]);
        if (g.width > 0) {
            left = std::min(left, x + g.left);
            right = std::max(right, x + g.left + g.width + (f.smearBold ? 1 : 0));
            top = std::min(top, g.top);
            bottom = std::max(bottom, g.top + g.height);
        }
        x += Advance(t, text[i]);
    }
    // Three pixels each side leave room for the outline ring (1) and the shadow reach (2).
    const SInt32 margin = 3;
    qd::Mask m;
    m.left = pen.h + left - margin;
    m.top = pen.v + top - margin;
    m.width = right - left + 2 * margin;
    m.height = bottom - top + 2 * margin;
    // A run whose mask would exceed 1 << 26 pixels is not painted; its pen has already moved.
    if (m.width <= 0 || m.height <= 0 || SInt64(m.width) * m.height > (SInt64(1) << 26)) return;
    m.bits.assign(size_t(m.width) * size_t(m.height), 0);
    // The box is the advance box from ascent to descent, not the ink box; PrintText fills it for
    // srcCopy.
    m.box = {pen.h, pen.v - f.ascent, total, f.ascent + f.descent};
    // These convert pen-relative positions to mask positions: with left -2 and top -12, originX is
    // 5 and the baseline row is 15.
    SInt32 originX = -left + margin, baseline = -top + margin;

    x = 0;
    for (size_t i = 0; i < count; ++i) {
        const fonts::Glyph& g = fonts::GlyphFor(f, text[i]);
        const SInt32 smear = f.smearBold ? 1 : 0;
        for (SInt32 gy = 0; gy < g.height; ++gy) {
            const UInt8* bits = g.bits.data() + size_t(gy) * size_t(g.width);
            SInt32 px0 = originX + x + g.left, py = baseline + g.top + gy;
            // The bounds test includes the smear column, so the row can be written directly, the
            // extra pixel included.
            if (py >= 0 && py < m.height && px0 >= 0 && px0 + g.width + smear <= m.width) {
                // The whole row of the glyph lies inside the mask: no test per pixel.
                UInt8* out = m.bits.data() + size_t(py) * size_t(m.width) + size_t(px0);
                for (SInt32 gx = 0; gx < g.width; ++gx)
                    if (bits[gx]) out[gx] = out[gx + smear] = 1;
                continue;
            }
            for (SInt32 gx = 0; gx < g.width; ++gx) {
                if (!bits[gx]) continue;
                Set(m, px0 + gx, py);
                if (smear) Set(m, px0 + gx + 1, py);
            }
        }
        x += Advance(t, text[i]);
    }
    // Outlining runs after the smear so the ring follows the bolder ink.
    if (t.face & (outline | shadow)) MakeOutline(m, (t.face & shadow) != 0);
    if (t.face & underline) {
        // One pixel under the baseline, broken where a descender crosses it.
        SInt32 row = baseline + 1;
        std::vector<UInt8> line(size_t(m.width), 0);
        for (SInt32 px = originX; px < originX + total; ++px)
            if (!Get(m, px - 1, row) && !Get(m, px, row) && !Get(m, px + 1, row)) line[size_t(px)] = 1;
        for (SInt32 px = 0; px < m.width; ++px)
            if (line[size_t(px)]) Set(m, px, row);
    }
    // PrintText runs only when a vector context exists, and its result goes to the scope object,
    // which lives while the mask is painted.
    qd::CDrawnAsVectors paper(qd::VectorContext() && PrintText(t, text, count, pen, total, m.box, s.txMode));
    qd::PaintMask(m, s.txMode);
}

}  // namespace

// ---- Text state, drawing and measuring -------------------------------------------------

void TextFont(SInt16 font) { qd::CurrentState().txFont = font; }
void TextFace(Style face) { qd::CurrentState().txFace = face; }
void TextMode(SInt16 mode) { qd::CurrentState().txMode = mode; }
void TextSize(SInt16 size) { qd::CurrentState().txSize = size; }

void DrawChar(char ch) {
    // Through UInt8 so bytes at 0x80 and above are not taken as negative.
    UInt8 c = UInt8(ch);
    DrawBytes(&c, 1);
}

void DrawString(ConstStr255Param s) {
    // A Pascal string: the length byte, then that many characters.
    if (s) DrawBytes(s + 1, s[0]);
}

void DrawText(const void* text, SInt16 firstByte, SInt16 byteCount) {
    // Negative offsets and empty counts draw nothing and leave the pen where it is.
    if (!text || firstByte < 0 || byteCount <= 0) return;
    DrawBytes(static_cast<const UInt8*>(text) + firstByte, size_t(byteCount));
}

SInt16 CharWidth(char ch) { return Clamp16(Advance(CurrentText(), UInt8(ch))); }

CCharWidths::CCharWidths() {
    // The snapshot keeps the resolved font and extra; the face is not needed because the extra
    // already folds it in.
    const TextStyleNow t = CurrentText();
    fFont = t.font;
    fExtra = t.extra;
}

SInt16 CCharWidths::operator()(char ch) const {
    TextStyleNow t;
    t.font = fFont;
    t.extra = fExtra;
    // Advance reads only the font and the extra, so the face left at 0 does not matter.
    return Clamp16(Advance(t, UInt8(ch)));
}

SInt16 StringWidth(ConstStr255Param s) {
    if (!s) return 0;
    return Clamp16(WidthOf(CurrentText(), s + 1, s[0]));
}

SInt16 TextWidth(const void* text, SInt16 firstByte, SInt16 byteCount) {
    if (!text || firstByte < 0 || byteCount <= 0) return 0;
    return Clamp16(WidthOf(CurrentText(), static_cast<const UInt8*>(text) + firstByte, size_t(byteCount)));
}

void GetFontInfo(FontInfo* info) {
    if (!info) return;
    TextStyleNow t = CurrentText();
    SInt32 ascent = t.font->ascent, descent = t.font->descent;
    // The box grows by what the hand-drawn faces add around the ink: outline 1 above and below,
    // shadow 1 above and 2 below, matching the reach of MakeOutline.
    if (t.face & shadow) {
        ascent += 1;
        descent += 2;
    } else if (t.face & outline) {
        ascent += 1;
        descent += 1;
    }
    info->ascent = Clamp16(ascent);
    info->descent = Clamp16(descent);
    // The extra includes the smeared bold's pixel, which is taken back here: a smeared bold with
    // no other face leaves widMax as the strike gives it.
    info->widMax = Clamp16(t.font->widMax + t.extra - (t.font->smearBold ? 1 : 0));
    info->leading = Clamp16(t.font->leading);
}

// ---- Truncation -------------------------------------------------------------------------

std::string TruncateText(std::string_view text, SInt16 width, TruncCode truncWhere) {
    // Text that fits comes back unchanged, and text with no room even for the ellipsis comes back
    // empty; anything else is cut so that the kept text plus the ellipsis fits.
    TextStyleNow t = CurrentText();
    auto bytes = reinterpret_cast<const UInt8*>(text.data());
    if (WidthOf(t, bytes, text.size()) <= width) return std::string(text);
    SInt32 ellipsis = Advance(t, kEllipsisChar);
    if (ellipsis > width) return std::string();
    SInt32 room = width - ellipsis;
    std::string out;
    if (truncWhere == smTruncMiddle) {
        // As many characters as fit, the front getting the odd one.
        for (size_t n = text.size(); n-- > 0;) {
            size_t front = (n + 1) / 2, back = n / 2;
            if (WidthOf(t, bytes, front) + WidthOf(t, bytes + text.size() - back, back) <= room) {
                out.assign(text.substr(0, front));
                out += char(kEllipsisChar);
                out.append(text.substr(text.size() - back));
                return out;
            }
        }
        return std::string(1, char(kEllipsisChar));
    }
    // End truncation keeps the longest prefix that fits beside the ellipsis.
    size_t n = 0;
    SInt32 w = 0;
    while (n < text.size() && w + Advance(t, bytes[n]) <= room) w += Advance(t, bytes[n++]);
    out.assign(text.substr(0, n));
    out += char(kEllipsisChar);
    return out;
}

SInt16 TruncString(SInt16 width, Str255 theString, TruncCode truncWhere) {
    // Codes other than end and middle are refused and the string is left as it was.
    if (!theString || (truncWhere != smTruncEnd && truncWhere != smTruncMiddle)) return truncErr;
    std::string_view text(reinterpret_cast<const char*>(theString + 1), theString[0]);
    std::string out = TruncateText(text, width, truncWhere);
    if (out == text) return notTruncated;
    // The result is never longer than the original, since at least one character gives way to the
    // ellipsis, so it fits back in the Str255.
    theString[0] = UInt8(out.size());
    std::memcpy(theString + 1, out.data(), out.size());
    return truncated;
}

// ---- Wrapping -----------------------------------------------------------------------------

std::vector<TextLine> WrapText(std::string_view text, SInt16 width) {
    // With 6-pixel characters and width 30, "ab cd ef" breaks after "ab cd ": the blank at 36
    // pixels may hang, then 'e' would reach 42, and the last blank that fit ends the line at
    // offset 6.
    TextStyleNow t = CurrentText();
    std::vector<TextLine> lines;
    size_t i = 0, n = text.size();
    while (i < n) {
        size_t j = i, lastBreak = 0;
        SInt32 w = 0;
        bool overflow = false;
        while (j < n && text[j] != '\r') {
            SInt32 cw = Advance(t, UInt8(text[j]));
            // Blanks may hang past the edge: they never start a new line by themselves.
            if (text[j] != ' ' && w + cw > width) {
                overflow = true;
                break;
            }
            w += cw;
            if (text[j] == ' ') lastBreak = j + 1;
            ++j;
        }
        if (!overflow) {
            lines.push_back({i, j - i});
            // A text ending in a return yields no empty line after it.
            i = j < n ? j + 1 : j;  // a return ends its line and is not part of it
        } else if (lastBreak > i) {
            lines.push_back({i, lastBreak - i});
            i = lastBreak;
        } else {
            // j equals i only when the first character alone is wider than the line; it then gets
            // a line of its own.
            size_t end = std::max(j, i + 1);  // a word wider than the line is cut, at least one character a line
            lines.push_back({i, end - i});
            i = end;
        }
    }
    return lines;
}

void TextBox(const void* text, SInt32 length, const Rect* box, SInt16 just) {
    // A null text is accepted only with length 0, which still erases the box.
    if (!box || length < 0 || (!text && length > 0)) return;
    EraseRect(box);
    std::string_view all(static_cast<const char*>(text), size_t(length));
    // The clip becomes the box intersected with the old clip; the old clip and the pen are put
    // back at the end.
    OwnedRgn savedClip = NewOwnedRgn();
    GetClip(savedClip.get());
    OwnedRgn clip = NewOwnedRgn();
    RectRgn(clip.get(), box);
    SectRgn(clip.get(), savedClip.get(), clip.get());
    SetClip(clip.get());
    Point savedPen;
    GetPen(&savedPen);

    FontInfo fi;
    GetFontInfo(&fi);
    // One line height for every line, from the current style, including the extra that outline or
    // shadow adds.
    SInt32 lineHeight = fi.ascent + fi.descent + fi.leading;
    SInt32 boxWidth = box->right - box->left;
    SInt32 baseline = box->top + fi.ascent;
    // The width is held to the SInt16 range that WrapText takes.
    for (const TextLine& line : WrapText(all, SInt16(std::min<SInt32>(boxWidth, 32767)))) {
        // Stops once a line would start at or below the box bottom; a partly shown last line is
        // drawn and clipped.
        if (baseline - fi.ascent >= box->bottom) break;
        size_t shown = line.length;
        while (shown > 0 && all[line.start + shown - 1] == ' ') --shown;  // trailing blanks take no room
        auto bytes = reinterpret_cast<const UInt8*>(all.data()) + line.start;
        SInt32 w = WidthOf(CurrentText(), bytes, shown);
        SInt32 h = box->left;
        if (just == teCenter)
            h = box->left + (boxWidth - w) / 2;
        else if (just == teFlushRight)
            h = box->right - w;
        MoveTo(Clamp16(h), Clamp16(baseline));
        // DrawBytes moves the pen, but each line starts from its own MoveTo.
        DrawBytes(bytes, shown);
        baseline += lineHeight;
    }
    MoveTo(savedPen.h, savedPen.v);
    SetClip(savedClip.get());
}
