/*
 * Draws the standard control appearances with QuickDraw (buttons, check boxes, radio buttons,
 * pop-ups, group boxes, separators, sliders, progress bars, disclosure triangles, arrows, tabs and
 * clock fields) and maps points to slider values, arrow parts and tabs. Each drawer reads a
 * ControlLook whose active, dimmed and hilited flags choose colours, and most begin with a macro
 * that draws a dimmed control with a default-constructed look and then dithers it. Drawers save
 * the port with CSavePort and set pen and colour through Pen before each shape. Hit tests reuse
 * the same geometry helpers as drawing, such as TabRects and ArrowsHalf.
 */
#include "framework/toolbox/Controls.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "framework/toolbox/MacErrors.h"
#include "framework/toolbox/Rects.h"
#include "framework/toolbox/TextDrawing.h"

namespace {

constexpr RGBColor kBlack{0, 0, 0};
constexpr RGBColor kWhite{0xFFFF, 0xFFFF, 0xFFFF};
constexpr RGBColor kFaceGray{0xDDDD, 0xDDDD, 0xDDDD};
constexpr RGBColor kShadowGray{0x8888, 0x8888, 0x8888};
constexpr RGBColor kInactiveGray{0xAAAA, 0xAAAA, 0xAAAA};
constexpr RGBColor kDimmedGray{0x9999, 0x9999, 0x9999};
constexpr RGBColor kFillBlue{0x4444, 0x4444, 0xCCCC};

// Plain pen and colours for the shapes below; the caller's port state is saved around it.
void Pen(const RGBColor& color, SInt16 size = 1) {
    // PenNormal resets size, mode and pattern first, so a patBic mode or a thick pen left by an
    // earlier shape does not carry into this one.
    PenNormal();
    PenSize(size, size);
    RGBForeColor(&color);
}

void Fill(const Rect& r, const RGBColor& color) {
    Pen(color);
    PaintRect(&r);
}

void Frame(const Rect& r, const RGBColor& color, SInt16 size = 1) {
    Pen(color, size);
    FrameRect(&r);
}

// A filled triangle through three points.
void PaintTriangle(Point a, Point b, Point c, const RGBColor& color) {
    Pen(color);
    // The polygon records the MoveTo and LineTo calls between OpenPoly and ClosePoly; it is
    // painted and then framed with the same pen so its outline is drawn too, then freed.
    PolyHandle poly = OpenPoly();
    MoveTo(a.h, a.v);
    LineTo(b.h, b.v);
    LineTo(c.h, c.v);
    LineTo(a.h, a.v);
    ClosePoly();
    PaintPoly(poly);
    FramePoly(poly);
    KillPoly(poly);
}

// Either flag suppresses the pressed look; drawers test it before using hilited colours.
bool Inactive(const ControlLook& look) { return !look.active || look.dimmed; }

// The classic dimmed look: the control drawn as when active, then every other pixel of it
// cleared to white through the gray pattern.
void Dither(const Rect& r) {
    // Callers wrap this in a CSavePort, so the patBic mode and gray pattern set here end with the
    // dither.
    PenNormal();
    Pattern gray = kGrayPattern;
    PenPat(&gray);
    PenMode(patBic);
    PaintRect(&r);
}

// Redraws the same control through `call` with the default-constructed look `plain`, dithers rect
// over it and returns from the drawer, so the code after the macro runs only for looks that are
// not dimmed. `call` must pass `plain` in place of `look`.
#define DRAW_DIMMED_AS_DITHER(rect, call)                                                                              \
    if (look.dimmed) {                                                                                                 \
        ControlLook plain;                                                                                             \
        call;                                                                                                          \
        CSavePort saveDither;                                                                                          \
        Dither(rect);                                                                                                  \
        return;                                                                                                        \
    }

SInt16 TextWidthOf(std::string_view text) {
    // TextWidth takes a 16-bit byte count, so at most 255 bytes are measured.
    return TextWidth(text.data(), 0, SInt16(std::min<size_t>(text.size(), 255)));
}

// A square of `side` pixels at the left of r, centred vertically.
Rect LeadingSquare(const Rect& r, SInt16 side) {
    // Example: with r 20 pixels high and side 12, the square's top is r.top + 4.
    const SInt32 top = r.top + (Height(r) - side) / 2;
    return MakeRect(top, r.left, top + side, r.left + side);
}

Rect TitleAfter(const Rect& r, SInt16 side) {
    // The title starts 5 pixels past the square; clamping to r.right keeps left from passing right
    // on narrow rects.
    return MakeRect(r.top, std::min<SInt32>(r.left + side + 5, r.right), r.bottom, r.right);
}

}  // namespace

RGBColor ControlTextColor(const ControlLook& look) {
    // Dimmed takes precedence over inactive.
    if (look.dimmed) return kDimmedGray;
    if (!look.active) return kShadowGray;
    return kBlack;
}

RGBColor ControlFrameColor(const ControlLook& look) {
    if (look.dimmed) return kDimmedGray;
    if (!look.active) return kInactiveGray;
    return kBlack;
}

SInt16 CenteredBaseline(const Rect& r) {
    FontInfo info;
    GetFontInfo(&info);
    // Centres the ascent-plus-descent box in r and returns its baseline: r 20 high, ascent 9 and
    // descent 3 give top + (20-12)/2 + 9 = top + 13.
    return Narrow16(r.top + (Height(r) - (info.ascent + info.descent)) / 2 + info.ascent);
}

OSStatus CallNextEventHandler(EventHandlerCallRef callRef, const CControlEvent_AC& event) {
    // With no next handler in the chain the event is reported as not handled, rather than calling
    // through an empty pointer.
    if (!callRef || !callRef->fNext) return eventNotHandledErr;
    return callRef->fNext(event);
}

void DrawControlText(std::string_view text, const Rect& r, SInt16 justification, const RGBColor& color) {
    if (text.empty() || Width(r) <= 0) return;
    // Truncated at the end to fit r's width before the position is worked out, so the
    // justification uses the width actually drawn.
    std::string shown = TruncateText(text, Width(r), smTruncEnd);
    SInt16 width = TextWidthOf(shown);
    SInt32 h = r.left;
    // Left edge by default; centring splits the leftover width, so r 100 wide with text 40 wide
    // gives h = left + 30.
    if (justification == teCenter)
        h = r.left + (Width(r) - width) / 2;
    else if (justification == teFlushRight)
        h = r.right - width;
    CSavePort save;
    RGBForeColor(&color);
    // Clips to r intersected with the caller's clip, so text never spills outside r and still
    // honours the existing clip, which is restored at the end.
    OwnedRgn oldClip = NewOwnedRgn();
    GetClip(oldClip.get());
    OwnedRgn clip = NewOwnedRgn();
    RectRgn(clip.get(), &r);
    SectRgn(clip.get(), oldClip.get(), clip.get());
    SetClip(clip.get());
    // srcOr draws only the glyph pixels, leaving what lies behind the text visible.
    TextMode(srcOr);
    MoveTo(h, CenteredBaseline(r));
    DrawText(shown.data(), 0, SInt16(shown.size()));
    SetClip(oldClip.get());
}

Rect PushButtonBody(const Rect& r, bool isDefault) {
    Rect body = r;
    // A default button's body is inset 4 pixels on each side inside r, leaving r's edge for the
    // ring.
    if (isDefault) InsetRect(&body, 4, 4);
    return body;
}

void DrawPushButton(const Rect& r, std::string_view title, const ControlLook& look, bool isDefault) {
    DRAW_DIMMED_AS_DITHER(r, DrawPushButton(r, title, plain, isDefault))
    CSavePort save;
    Rect body = PushButtonBody(r, isDefault);
    // Corner diameter 16, shrunk for small bodies so the rounding never exceeds the body.
    const SInt16 corner = Narrow16(std::min({16, Width(body), Height(body)}));
    RGBColor frame = ControlFrameColor(look);
    if (isDefault) {
        // The ring stands 1 pixel clear of the body, 3 pixels wide.
        Rect ring = r;
        // The ring's corner is 8 larger, which matches the body's corner grown by the 4-pixel
        // inset on each side.
        const SInt16 ringCorner = Narrow16(std::min({corner + 8, Width(ring), Height(ring)}));
        Pen(frame, 3);
        FrameRoundRect(&ring, ringCorner, ringCorner);
    }
    // A pressed, usable button inverts: black body and white title.
    Pen(look.hilited && !Inactive(look) ? kBlack : kWhite);
    PaintRoundRect(&body, corner, corner);
    Pen(frame);
    FrameRoundRect(&body, corner, corner);
    RGBColor text = look.hilited && !Inactive(look) ? kWhite : ControlTextColor(look);
    Rect titleRect = body;
    InsetRect(&titleRect, 4, 0);
    DrawControlText(title, titleRect, teCenter, text);
}

void DrawCheckBox(const Rect& r, std::string_view title, SInt32 value, const ControlLook& look) {
    DRAW_DIMMED_AS_DITHER(r, DrawCheckBox(r, title, value, plain))
    CSavePort save;
    Rect box = LeadingSquare(r, 12);
    RGBColor frame = ControlFrameColor(look);
    Fill(box, kWhite);
    // A pressed box shows a doubled frame.
    Frame(box, frame, look.hilited && !Inactive(look) ? 2 : 1);
    Pen(frame);
    // Checked draws an X from corner to corner; any value that is neither checked nor unchecked
    // draws a dash instead.
    if (value == kControlCheckBoxCheckedValue) {
        MoveTo(box.left, box.top);
        LineTo(box.right - 1, box.bottom - 1);
        MoveTo(box.right - 1, box.top);
        LineTo(box.left, box.bottom - 1);
    } else if (value != kControlCheckBoxUncheckedValue) {
        // The dash is 2 pixels high at rows 5 and 6 of the 12-pixel box, 3 pixels in from each
        // side.
        Rect dash = MakeRect(box.top + 5, box.left + 3, box.top + 7, box.right - 3);
        PaintRect(&dash);
    }
    DrawControlText(title, TitleAfter(r, 12), teFlushLeft, ControlTextColor(look));
}

void DrawRadioButton(const Rect& r, std::string_view title, SInt32 value, const ControlLook& look) {
    DRAW_DIMMED_AS_DITHER(r, DrawRadioButton(r, title, value, plain))
    CSavePort save;
    Rect circle = LeadingSquare(r, 12);
    RGBColor frame = ControlFrameColor(look);
    Pen(kWhite);
    PaintOval(&circle);
    Pen(frame, look.hilited && !Inactive(look) ? 2 : 1);
    FrameOval(&circle);
    Pen(frame);
    Rect dot = circle;
    // A checked button gets a dot inset 3 pixels, 6 pixels across in the 12-pixel circle.
    if (value == kControlCheckBoxCheckedValue) {
        InsetRect(&dot, 3, 3);
        PaintOval(&dot);
    } else if (value != kControlCheckBoxUncheckedValue) {
        Rect dash = MakeRect(circle.top + 5, circle.left + 3, circle.top + 7, circle.right - 3);
        PaintRect(&dash);
    }
    DrawControlText(title, TitleAfter(r, 12), teFlushLeft, ControlTextColor(look));
}

Rect PopupButtonBox(const Rect& r, SInt16 titleWidth) {
    // The box starts titleWidth pixels into r; a negative width counts as 0 and the left edge is
    // clamped to r, so an oversized titleWidth gives an empty box at r.right.
    return MakeRect(r.top, std::clamp<SInt32>(r.left + std::max<SInt16>(titleWidth, 0), r.left, r.right), r.bottom,
                    r.right);
}

void DrawPopupButton(const Rect& r, std::string_view title, SInt16 titleWidth, SInt16 titleJustification,
                     Style titleFace, std::string_view itemText, const ControlLook& look) {
    DRAW_DIMMED_AS_DITHER(r, DrawPopupButton(r, title, titleWidth, titleJustification, titleFace, itemText, plain))
    CSavePort save;
    Rect box = PopupButtonBox(r, titleWidth);
    // A title is drawn only when titleWidth left room for it, ending 4 pixels before the box; the
    // face goes back to normal afterwards.
    if (box.left > r.left) {
        Rect titleRect = MakeRect(r.top, r.left, r.bottom, box.left - 4);
        TextFace(titleFace);
        DrawControlText(title, titleRect, titleJustification, ControlTextColor(look));
        TextFace(normal);
    }
    // Below 4 pixels either way there is no room for the frame and shadow, so only the title is
    // drawn.
    if (Width(box) < 4 || Height(box) < 4) return;
    // The box with its drop shadow, one pixel right and below.
    Rect face = Outset(box, 0, 0, -1, -1);
    RGBColor frame = ControlFrameColor(look);
    bool pressed = look.hilited && !Inactive(look);
    Fill(face, pressed ? kBlack : kWhite);
    Frame(face, frame);
    Pen(frame);
    // The shadow runs along box's bottom row and right column, starting 2 pixels in from the
    // face's corners.
    MoveTo(face.left + 2, box.bottom - 1);
    LineTo(box.right - 1, box.bottom - 1);
    LineTo(box.right - 1, face.top + 2);
    // The triangle points down at the right end of the box.
    const SInt32 midV = (face.top + face.bottom) / 2;
    const SInt32 right = face.right - 6;
    RGBColor arrow = pressed ? kWhite : frame;
    // A triangle 10 pixels wide and 5 tall, its right end 6 pixels inside the face; the item text
    // stops 14 pixels before that end, 4 pixels clear of the triangle.
    PaintTriangle(MakePoint(midV - 2, right - 10), MakePoint(midV - 2, right), MakePoint(midV + 3, right - 5), arrow);
    Rect textRect = MakeRect(face.top, face.left + 6, face.bottom, right - 14);
    DrawControlText(itemText, textRect, teFlushLeft, pressed ? kWhite : ControlTextColor(look));
}

void DrawGroupBox(const Rect& r, std::string_view title, const ControlLook& look) {
    CSavePort save;
    FontInfo info;
    GetFontInfo(&info);
    const SInt32 textHeight = info.ascent + info.descent;
    Rect frame = r;
    // With a title the frame's top drops to half the text height so the title straddles the line;
    // clamped to r.bottom for short rects.
    if (!title.empty()) frame.top = Narrow16(std::min<SInt32>(r.top + textHeight / 2, r.bottom));
    if (Height(frame) < 2 || Width(frame) < 2) return;
    Frame(frame, look.active && !look.dimmed ? kShadowGray : kInactiveGray);
    if (title.empty()) return;
    // The gap is the title's width plus 6, at most r's width less 16, starting 8 pixels in; it is
    // erased to hide the frame line, then inset 3 for the text.
    const SInt32 width = std::min(TextWidthOf(title) + 6, std::max(0, Width(r) - 16));
    Rect gap = MakeRect(r.top, r.left + 8, r.top + textHeight, r.left + 8 + width);
    EraseRect(&gap);
    InsetRect(&gap, 3, 0);
    DrawControlText(title, gap, teFlushLeft, ControlTextColor(look));
}

void DrawSeparatorLine(const Rect& r, const ControlLook& look) {
    CSavePort save;
    RGBColor dark = Inactive(look) ? kInactiveGray : kShadowGray;
    // Rects at least as wide as high get a horizontal groove: a dark row over a white row, centred
    // across r.
    if (Width(r) >= Height(r)) {
        const SInt32 v = r.top + (Height(r) - 2) / 2;
        Fill(MakeRect(v, r.left, v + 1, r.right), dark);
        Fill(MakeRect(v + 1, r.left, v + 2, r.right), kWhite);
    } else {
        const SInt32 h = r.left + (Width(r) - 2) / 2;
        Fill(MakeRect(r.top, h, r.bottom, h + 1), dark);
        Fill(MakeRect(r.top, h + 1, r.bottom, h + 2), kWhite);
    }
}

namespace {

// Where a value lies along `span` pixels, in 64 bits so that no range overflows.
SInt32 Position(SInt32 value, SInt32 minimum, SInt32 maximum, SInt32 span) {
    // Empty ranges and spans place the value at 0. Example: 50 in 0 to 100 over a span of 89 gives
    // 50*89/100 = 44 after truncation.
    if (maximum <= minimum || span <= 0) return 0;
    SInt64 v = std::clamp<SInt64>(value, minimum, maximum);
    return SInt32((v - minimum) * span / (SInt64(maximum) - minimum));
}

constexpr SInt32 kThumbLength = 11;

}  // namespace

Rect SliderThumbRect(const Rect& r, SInt32 value, SInt32 minimum, SInt32 maximum) {
    if (Width(r) >= Height(r)) {
        // The thumb travels Width-11 pixels so it stays inside r: r 100 wide and value 50 of 0 to
        // 100 give left = r.left + 44.
        const SInt32 left = r.left + Position(value, minimum, maximum, std::max(0, Width(r) - kThumbLength));
        // The thumb is narrowed to r's width when r is less than 11 pixels wide.
        return MakeRect(r.top, left, r.bottom, left + std::min(kThumbLength, Width(r)));
    }
    // Vertical sliders have their minimum at the bottom.
    const SInt32 span = std::max(0, Height(r) - kThumbLength);
    // Example: r 100 high and value at maximum give top = r.top + 89 - 89, flush with r.top.
    const SInt32 top = r.top + span - Position(value, minimum, maximum, span);
    return MakeRect(top, r.left, top + std::min(kThumbLength, Height(r)), r.right);
}

SInt32 SliderValueAt(const Rect& r, Point pt, SInt32 minimum, SInt32 maximum) {
    // An empty or inverted range always yields minimum.
    if (maximum <= minimum) return minimum;
    bool horizontal = Width(r) >= Height(r);
    // At least 1, so the division below never divides by zero.
    SInt32 span = std::max(1, (horizontal ? Width(r) : Height(r)) - kThumbLength);
    // Offset of the point from where the thumb's centre sits at minimum; vertical offsets grow
    // upward from r.bottom.
    SInt32 offset = horizontal ? pt.h - r.left - kThumbLength / 2 : r.bottom - pt.v - kThumbLength / 2;
    offset = std::clamp(offset, 0, span);
    // Rounds to the nearest value: r 100 wide from 0, pt.h 50 gives offset 45, span 89, and
    // (4500+44)/89 = 51 for a range of 0 to 100.
    SInt64 value = SInt64(minimum) + (SInt64(offset) * (SInt64(maximum) - minimum) + span / 2) / span;
    return SInt32(std::clamp<SInt64>(value, minimum, maximum));
}

void DrawSlider(const Rect& r, SInt32 value, SInt32 minimum, SInt32 maximum, const ControlLook& look) {
    DRAW_DIMMED_AS_DITHER(r, DrawSlider(r, value, minimum, maximum, plain))
    CSavePort save;
    RGBColor frame = ControlFrameColor(look);
    Rect track = r;
    // The track is narrowed from each side by (thickness-5)/2: a slider 20 high loses 7 on each
    // side, leaving 6 rows.
    if (Width(r) >= Height(r))
        InsetRect(&track, 0, std::max(0, (Height(r) - 5) / 2));
    else
        InsetRect(&track, std::max(0, (Width(r) - 5) / 2), 0);
    Pen(Inactive(look) ? kFaceGray : kShadowGray);
    PaintRoundRect(&track, 4, 4);
    Pen(frame);
    FrameRoundRect(&track, 4, 4);
    Rect thumb = SliderThumbRect(r, value, minimum, maximum);
    Fill(thumb, look.hilited && !Inactive(look) ? kShadowGray : kFaceGray);
    Frame(thumb, frame);
}

void DrawProgressBar(const Rect& r, SInt32 value, SInt32 minimum, SInt32 maximum, bool determinate, SInt32 phase,
                     const ControlLook& look) {
    CSavePort save;
    // Under 3 pixels there is no interior left inside the frame.
    if (Width(r) < 3 || Height(r) < 3) return;
    Rect inside = r;
    InsetRect(&inside, 1, 1);
    Fill(inside, kFaceGray);
    RGBColor bar = Inactive(look) ? kInactiveGray : kFillBlue;
    if (determinate) {
        Rect done = inside;
        // Fills the value's share of the interior: interior 98 wide and 25 of 0 to 100 give 24
        // pixels.
        done.right = Narrow16(inside.left + Position(value, minimum, maximum, Width(inside)));
        if (done.right > done.left) Fill(done, bar);
    } else {
        // Diagonal stripes, 8 pixels apart, moved along by the phase.
        OwnedRgn oldClip = NewOwnedRgn();
        GetClip(oldClip.get());
        OwnedRgn clip = NewOwnedRgn();
        RectRgn(clip.get(), &inside);
        SectRgn(clip.get(), oldClip.get(), clip.get());
        SetClip(clip.get());
        Pen(bar, 4);
        // The double modulo keeps negative phases in 0 to 15, so phase -1 places stripes like 15;
        // starting one period and one height left of the interior lets the first slanted line
        // cover its left edge.
        const SInt32 h0 = inside.left - Height(inside) + (phase % 16 + 16) % 16 - 16;
        for (SInt32 h = h0; h < inside.right; h += 16) {
            MoveTo(h, inside.bottom);
            LineTo(h + Height(inside), inside.top);
        }
        SetClip(oldClip.get());
    }
    // The frame is drawn last, after the clip is restored, over the edges of the fill or stripes.
    Frame(r, ControlFrameColor(look));
}

void DrawDisclosureTriangle(const Rect& r, bool disclosed, bool leftFacing, const ControlLook& look) {
    DRAW_DIMMED_AS_DITHER(r, DrawDisclosureTriangle(r, disclosed, leftFacing, plain))
    CSavePort save;
    // At most 12 pixels, centred in r; below 4 the 2-pixel insets would leave no triangle.
    const SInt32 side = std::min({Width(r), Height(r), 12});
    if (side < 4) return;
    const SInt32 left = r.left + (Width(r) - side) / 2;
    const SInt32 top = r.top + (Height(r) - side) / 2;
    const SInt32 right = left + side - 1, bottom = top + side - 1, mid = side / 2;
    RGBColor color = look.hilited && !Inactive(look) ? kBlack : (Inactive(look) ? kInactiveGray : kShadowGray);
    // Disclosed points down; otherwise it points left or right as leftFacing chooses.
    if (disclosed)
        PaintTriangle(MakePoint(top + 2, left), MakePoint(top + 2, right), MakePoint(bottom - 2, left + mid), color);
    else if (leftFacing)
        PaintTriangle(MakePoint(top, right - 2), MakePoint(bottom, right - 2), MakePoint(top + mid, left + 2), color);
    else
        PaintTriangle(MakePoint(top, left + 2), MakePoint(bottom, left + 2), MakePoint(top + mid, right - 2), color);
}

namespace {

Rect ArrowsHalf(const Rect& r, bool up) {
    // The upper half ends one row past the midpoint, so the two halves share their border row.
    const SInt32 mid = r.top + Height(r) / 2;
    return up ? MakeRect(r.top, r.left, mid + 1, r.right) : MakeRect(mid, r.left, r.bottom, r.right);
}

}  // namespace

SInt16 TestLittleArrows(const Rect& r, Point pt) {
    if (!PtInRect(pt, &r)) return kControlNoPart;
    // Rows above the midpoint are the up part; the row the two halves share counts as down.
    return pt.v < r.top + Height(r) / 2 ? kControlUpButtonPart : kControlDownButtonPart;
}

void DrawLittleArrows(const Rect& r, SInt16 pressedPart, const ControlLook& look) {
    // The dimmed pass always draws both halves unpressed.
    DRAW_DIMMED_AS_DITHER(r, DrawLittleArrows(r, kControlNoPart, plain))
    CSavePort save;
    RGBColor frame = ControlFrameColor(look);
    for (bool up : {true, false}) {
        Rect half = ArrowsHalf(r, up);
        // Only the half named by pressedPart inverts, and not when the look is inactive or dimmed.
        bool pressed = !Inactive(look) && pressedPart == (up ? kControlUpButtonPart : kControlDownButtonPart);
        Rect face = half;
        Fill(face, pressed ? kBlack : kWhite);
        Frame(face, frame);
        const SInt32 midH = (half.left + half.right) / 2, midV = (half.top + half.bottom) / 2;
        RGBColor arrow = pressed ? kWhite : frame;
        if (up)
            PaintTriangle(MakePoint(midV - 2, midH), MakePoint(midV + 1, midH - 3), MakePoint(midV + 1, midH + 3),
                          arrow);
        else
            PaintTriangle(MakePoint(midV + 1, midH), MakePoint(midV - 2, midH - 3), MakePoint(midV - 2, midH + 3),
                          arrow);
    }
}

void DrawChasingArrows(const Rect& r, SInt32 phase, const ControlLook& look) {
    CSavePort save;
    const SInt32 side = std::min(Width(r), Height(r));
    if (side < 8) return;
    const SInt32 top = r.top + (Height(r) - side) / 2, left = r.left + (Width(r) - side) / 2;
    Rect circle = MakeRect(top, left, top + side, left + side);
    InsetRect(&circle, 2, 2);
    RGBColor color = Inactive(look) ? kInactiveGray : kBlack;
    // Each phase turns the arcs by 45 degrees over 8 positions; negative phases wrap, so -1 gives
    // 315.
    const SInt32 start = (phase % 8 + 8) % 8 * 45;
    double radius = (circle.right - circle.left) / 2.0;
    double ch = (circle.left + circle.right) / 2.0, cv = (circle.top + circle.bottom) / 2.0;
    // Two 120-degree arcs half a turn apart, each with an arrowhead at its end.
    for (SInt32 k = 0; k < 2; ++k) {
        const SInt16 from = Narrow16(start + k * 180);
        Pen(color, 2);
        FrameArc(&circle, from, 120);
        // The head at the arc's end, pointing along the circle (clockwise).
        double a = (from + 120) * std::numbers::pi / 180.0;
        // Angles run clockwise from the top, as FrameArc measures them, so sine gives h and minus
        // cosine gives v.
        double ph = ch + radius * std::sin(a), pv = cv - radius * std::cos(a);
        double th = std::cos(a), tv = std::sin(a);   // the clockwise tangent
        double rh = std::sin(a), rv = -std::cos(a);  // outward
        // MakePoint takes the vertical coordinate first, so `at` does too.
        auto at = [](double v, double h) { return MakePoint(SInt32(std::lround(v)), SInt32(std::lround(h))); };
        // The tip is 3 pixels ahead along the tangent; the base is 2 behind it, spread 3 pixels
        // either side along the radius.
        Point tip = at(pv + tv * 3, ph + th * 3);
        Point b1 = at(pv - tv * 2 + rv * 3, ph - th * 2 + rh * 3);
        Point b2 = at(pv - tv * 2 - rv * 3, ph - th * 2 - rh * 3);
        PaintTriangle(tip, b1, b2, color);
    }
}

namespace {

SInt16 TabHeight(bool small) { return small ? 18 : 22; }

std::vector<Rect> TabRects(const Rect& r, const std::vector<std::string_view>& labels, bool small) {
    std::vector<Rect> rects;
    SInt32 h = r.left + 6;
    for (std::string_view label : labels) {
        // Each tab is its text width plus 16 or 24 pixels of padding, capped at 400; the first tab
        // starts 6 pixels into r.
        const SInt32 width = std::min<SInt32>(TextWidthOf(label) + (small ? 16 : 24), 400);
        rects.push_back(MakeRect(r.top, h, r.top + TabHeight(small), h + width));
        // The cap keeps h inside 16-bit coordinates however many labels there are.
        h = std::min<SInt32>(h + width, 32000);
    }
    return rects;
}

}  // namespace

SInt32 TestTabs(const Rect& r, const std::vector<std::string_view>& labels, bool small, Point pt) {
    std::vector<Rect> rects = TabRects(r, labels, small);
    for (size_t i = 0; i < rects.size(); ++i) {
        Rect tab = rects[i];
        // Stops at the first tab past r.right, as DrawTabs does, so tabs that are not drawn cannot
        // be hit; the result is 1-based, with 0 for no tab.
        if (tab.right > r.right) break;
        if (PtInRect(pt, &tab)) return SInt32(i + 1);
    }
    return 0;
}

void DrawTabs(const Rect& r, const std::vector<std::string_view>& labels, SInt32 selected, bool small,
              const ControlLook& look) {
    DRAW_DIMMED_AS_DITHER(r, DrawTabs(r, labels, selected, small, plain))
    CSavePort save;
    // Needs room below the tab row for the pane.
    if (Height(r) <= TabHeight(small)) return;
    RGBColor frame = ControlFrameColor(look);
    // The pane starts one row above the tab row's bottom, so its top frame line sits under the
    // tabs.
    Rect pane = MakeRect(r.top + TabHeight(small) - 1, r.left, r.bottom, r.right);
    Fill(pane, kFaceGray);
    Frame(pane, frame);
    std::vector<Rect> rects = TabRects(r, labels, small);
    for (size_t i = 0; i < rects.size(); ++i) {
        Rect tab = rects[i];
        if (tab.right > r.right) break;  // tabs that do not fit are not shown
        bool isSelected = SInt32(i + 1) == selected;
        // Unselected tabs are reshaped by Outset and filled white; the selected one keeps its full
        // rect and the pane's grey.
        if (!isSelected) tab = Outset(tab, 0, -2, 0, -1);
        Fill(tab, isSelected ? kFaceGray : kWhite);
        Pen(frame);
        MoveTo(tab.left, tab.bottom - 1);
        LineTo(tab.left, tab.top + 2);
        LineTo(tab.left + 2, tab.top);
        LineTo(tab.right - 3, tab.top);
        LineTo(tab.right - 1, tab.top + 2);
        LineTo(tab.right - 1, tab.bottom - 1);
        // The selected tab's bottom line is redrawn in the pane's grey so the tab opens into the
        // pane.
        if (isSelected) {
            Pen(kFaceGray);
            MoveTo(tab.left + 1, tab.bottom - 1);
            LineTo(tab.right - 2, tab.bottom - 1);
        }
        Rect label = tab;
        InsetRect(&label, 4, 0);
        DrawControlText(labels[i], label, teCenter, ControlTextColor(look));
    }
}

void DrawClockField(const Rect& r, std::string_view text, const ControlLook& look) {
    DRAW_DIMMED_AS_DITHER(r, DrawClockField(r, text, plain))
    CSavePort save;
    if (Width(r) < 3 || Height(r) < 3) return;
    Fill(r, kWhite);
    // Grey top and left edges outside the inner frame give the field a sunken edge.
    Pen(Inactive(look) ? kInactiveGray : kShadowGray);
    MoveTo(r.left, r.bottom - 1);
    LineTo(r.left, r.top);
    LineTo(r.right - 1, r.top);
    Rect inner = r;
    InsetRect(&inner, 1, 1);
    Frame(inner, ControlFrameColor(look));
    // The text sits 3 pixels in from the frame's sides.
    InsetRect(&inner, 3, 0);
    DrawControlText(text, inner, teFlushLeft, ControlTextColor(look));
}
