#include "framework/toolbox/Controls.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "framework/toolbox/MacErrors.h"
#include "framework/toolbox/TextDrawing.h"

namespace {

constexpr RGBColor kBlack{0, 0, 0};
constexpr RGBColor kWhite{0xFFFF, 0xFFFF, 0xFFFF};
constexpr RGBColor kFaceGray{0xDDDD, 0xDDDD, 0xDDDD};
constexpr RGBColor kShadowGray{0x8888, 0x8888, 0x8888};
constexpr RGBColor kInactiveGray{0xAAAA, 0xAAAA, 0xAAAA};
constexpr RGBColor kDimmedGray{0x9999, 0x9999, 0x9999};
constexpr RGBColor kFillBlue{0x4444, 0x4444, 0xCCCC};

SInt16 Width(const Rect& r) { return SInt16(r.right - r.left); }
SInt16 Height(const Rect& r) { return SInt16(r.bottom - r.top); }

// Plain pen and colours for the shapes below; the caller's port state is saved around it.
void Pen(const RGBColor& color, SInt16 size = 1) {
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

bool Inactive(const ControlLook& look) { return !look.active || look.dimmed; }

// The classic dimmed look: the control drawn as when active, then every other pixel of it
// cleared to white through the gray pattern.
void Dither(const Rect& r) {
    PenNormal();
    Pattern gray = kGrayPattern;
    PenPat(&gray);
    PenMode(patBic);
    PaintRect(&r);
}

#define DRAW_DIMMED_AS_DITHER(rect, call)                                                                              \
    if (look.dimmed) {                                                                                                 \
        ControlLook plain;                                                                                             \
        call;                                                                                                          \
        CSavePort saveDither;                                                                                          \
        Dither(rect);                                                                                                  \
        return;                                                                                                        \
    }

SInt16 TextWidthOf(std::string_view text) {
    return TextWidth(text.data(), 0, SInt16(std::min<size_t>(text.size(), 255)));
}

// A square of `side` pixels at the left of r, centred vertically.
Rect LeadingSquare(const Rect& r, SInt16 side) {
    SInt16 top = SInt16(r.top + (Height(r) - side) / 2);
    return Rect{top, r.left, SInt16(top + side), SInt16(r.left + side)};
}

Rect TitleAfter(const Rect& r, SInt16 side) {
    return Rect{r.top, SInt16(std::min<SInt32>(r.left + side + 5, r.right)), r.bottom, r.right};
}

}  // namespace

RGBColor ControlTextColor(const ControlLook& look) {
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
    return SInt16(r.top + (Height(r) - (info.ascent + info.descent)) / 2 + info.ascent);
}

OSStatus CallNextEventHandler(EventHandlerCallRef callRef, const CControlEvent_AC& event) {
    if (!callRef || !callRef->fNext) return eventNotHandledErr;
    return callRef->fNext(event);
}

void DrawControlText(std::string_view text, const Rect& r, SInt16 justification, const RGBColor& color) {
    if (text.empty() || Width(r) <= 0) return;
    std::string shown = TruncateText(text, Width(r), smTruncEnd);
    SInt16 width = TextWidthOf(shown);
    SInt16 h = r.left;
    if (justification == teCenter)
        h = SInt16(r.left + (Width(r) - width) / 2);
    else if (justification == teFlushRight)
        h = SInt16(r.right - width);
    CSavePort save;
    RGBForeColor(&color);
    OwnedRgn oldClip = NewOwnedRgn();
    GetClip(oldClip.get());
    OwnedRgn clip = NewOwnedRgn();
    RectRgn(clip.get(), &r);
    SectRgn(clip.get(), oldClip.get(), clip.get());
    SetClip(clip.get());
    TextMode(srcOr);
    MoveTo(h, CenteredBaseline(r));
    DrawText(shown.data(), 0, SInt16(shown.size()));
    SetClip(oldClip.get());
}

Rect PushButtonBody(const Rect& r, bool isDefault) {
    Rect body = r;
    if (isDefault) InsetRect(&body, 4, 4);
    return body;
}

void DrawPushButton(const Rect& r, std::string_view title, const ControlLook& look, bool isDefault) {
    DRAW_DIMMED_AS_DITHER(r, DrawPushButton(r, title, plain, isDefault))
    CSavePort save;
    Rect body = PushButtonBody(r, isDefault);
    SInt16 corner = SInt16(std::min<SInt32>(16, std::min(Width(body), Height(body))));
    RGBColor frame = ControlFrameColor(look);
    if (isDefault) {
        // The ring stands 1 pixel clear of the body, 3 pixels wide.
        Rect ring = r;
        SInt16 ringCorner = SInt16(std::min<SInt32>(corner + 8, std::min(Width(ring), Height(ring))));
        Pen(frame, 3);
        FrameRoundRect(&ring, ringCorner, ringCorner);
    }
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
    if (value == kControlCheckBoxCheckedValue) {
        MoveTo(box.left, box.top);
        LineTo(SInt16(box.right - 1), SInt16(box.bottom - 1));
        MoveTo(SInt16(box.right - 1), box.top);
        LineTo(box.left, SInt16(box.bottom - 1));
    } else if (value != kControlCheckBoxUncheckedValue) {
        Rect dash{SInt16(box.top + 5), SInt16(box.left + 3), SInt16(box.top + 7), SInt16(box.right - 3)};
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
    if (value == kControlCheckBoxCheckedValue) {
        InsetRect(&dot, 3, 3);
        PaintOval(&dot);
    } else if (value != kControlCheckBoxUncheckedValue) {
        Rect dash{SInt16(circle.top + 5), SInt16(circle.left + 3), SInt16(circle.top + 7), SInt16(circle.right - 3)};
        PaintRect(&dash);
    }
    DrawControlText(title, TitleAfter(r, 12), teFlushLeft, ControlTextColor(look));
}

Rect PopupButtonBox(const Rect& r, SInt16 titleWidth) {
    SInt16 left = SInt16(std::clamp<SInt32>(r.left + std::max<SInt16>(titleWidth, 0), r.left, r.right));
    return Rect{r.top, left, r.bottom, r.right};
}

void DrawPopupButton(const Rect& r, std::string_view title, SInt16 titleWidth, SInt16 titleJustification,
                     Style titleFace, std::string_view itemText, const ControlLook& look) {
    DRAW_DIMMED_AS_DITHER(r, DrawPopupButton(r, title, titleWidth, titleJustification, titleFace, itemText, plain))
    CSavePort save;
    Rect box = PopupButtonBox(r, titleWidth);
    if (box.left > r.left) {
        Rect titleRect{r.top, r.left, r.bottom, SInt16(box.left - 4)};
        TextFace(titleFace);
        DrawControlText(title, titleRect, titleJustification, ControlTextColor(look));
        TextFace(normal);
    }
    if (Width(box) < 4 || Height(box) < 4) return;
    // The box with its drop shadow, one pixel right and below.
    Rect face{box.top, box.left, SInt16(box.bottom - 1), SInt16(box.right - 1)};
    RGBColor frame = ControlFrameColor(look);
    bool pressed = look.hilited && !Inactive(look);
    Fill(face, pressed ? kBlack : kWhite);
    Frame(face, frame);
    Pen(frame);
    MoveTo(SInt16(face.left + 2), SInt16(box.bottom - 1));
    LineTo(SInt16(box.right - 1), SInt16(box.bottom - 1));
    LineTo(SInt16(box.right - 1), SInt16(face.top + 2));
    // The triangle points down at the right end of the box.
    SInt16 midV = SInt16((face.top + face.bottom) / 2);
    SInt16 right = SInt16(face.right - 6);
    RGBColor arrow = pressed ? kWhite : frame;
    PaintTriangle(Point{SInt16(midV - 2), SInt16(right - 10)}, Point{SInt16(midV - 2), right},
                  Point{SInt16(midV + 3), SInt16(right - 5)}, arrow);
    Rect textRect{face.top, SInt16(face.left + 6), face.bottom, SInt16(right - 14)};
    DrawControlText(itemText, textRect, teFlushLeft, pressed ? kWhite : ControlTextColor(look));
}

void DrawGroupBox(const Rect& r, std::string_view title, const ControlLook& look) {
    CSavePort save;
    FontInfo info;
    GetFontInfo(&info);
    SInt16 textHeight = SInt16(info.ascent + info.descent);
    Rect frame = r;
    if (!title.empty()) frame.top = SInt16(std::min<SInt32>(r.top + textHeight / 2, r.bottom));
    if (Height(frame) < 2 || Width(frame) < 2) return;
    Frame(frame, look.active && !look.dimmed ? kShadowGray : kInactiveGray);
    if (title.empty()) return;
    SInt16 width = std::min<SInt16>(SInt16(TextWidthOf(title) + 6), SInt16(std::max(0, Width(r) - 16)));
    Rect gap{r.top, SInt16(r.left + 8), SInt16(r.top + textHeight), SInt16(r.left + 8 + width)};
    EraseRect(&gap);
    InsetRect(&gap, 3, 0);
    DrawControlText(title, gap, teFlushLeft, ControlTextColor(look));
}

void DrawSeparatorLine(const Rect& r, const ControlLook& look) {
    CSavePort save;
    RGBColor dark = Inactive(look) ? kInactiveGray : kShadowGray;
    if (Width(r) >= Height(r)) {
        SInt16 v = SInt16(r.top + (Height(r) - 2) / 2);
        Fill(Rect{v, r.left, SInt16(v + 1), r.right}, dark);
        Fill(Rect{SInt16(v + 1), r.left, SInt16(v + 2), r.right}, kWhite);
    } else {
        SInt16 h = SInt16(r.left + (Width(r) - 2) / 2);
        Fill(Rect{r.top, h, r.bottom, SInt16(h + 1)}, dark);
        Fill(Rect{r.top, SInt16(h + 1), r.bottom, SInt16(h + 2)}, kWhite);
    }
}

namespace {

// Where a value lies along `span` pixels, in 64 bits so that no range overflows.
SInt32 Position(SInt32 value, SInt32 minimum, SInt32 maximum, SInt32 span) {
    if (maximum <= minimum || span <= 0) return 0;
    SInt64 v = std::clamp<SInt64>(value, minimum, maximum);
    return SInt32((v - minimum) * span / (SInt64(maximum) - minimum));
}

constexpr SInt16 kThumbLength = 11;

}  // namespace

Rect SliderThumbRect(const Rect& r, SInt32 value, SInt32 minimum, SInt32 maximum) {
    if (Width(r) >= Height(r)) {
        SInt16 left = SInt16(r.left + Position(value, minimum, maximum, std::max(0, Width(r) - kThumbLength)));
        return Rect{r.top, left, r.bottom, SInt16(left + std::min<SInt16>(kThumbLength, Width(r)))};
    }
    // Vertical sliders have their minimum at the bottom.
    SInt16 span = SInt16(std::max(0, Height(r) - kThumbLength));
    SInt16 top = SInt16(r.top + span - Position(value, minimum, maximum, span));
    return Rect{top, r.left, SInt16(top + std::min<SInt16>(kThumbLength, Height(r))), r.right};
}

SInt32 SliderValueAt(const Rect& r, Point pt, SInt32 minimum, SInt32 maximum) {
    if (maximum <= minimum) return minimum;
    bool horizontal = Width(r) >= Height(r);
    SInt32 span = std::max(1, (horizontal ? Width(r) : Height(r)) - kThumbLength);
    SInt32 offset = horizontal ? pt.h - r.left - kThumbLength / 2 : r.bottom - pt.v - kThumbLength / 2;
    offset = std::clamp(offset, 0, span);
    SInt64 value = SInt64(minimum) + (SInt64(offset) * (SInt64(maximum) - minimum) + span / 2) / span;
    return SInt32(std::clamp<SInt64>(value, minimum, maximum));
}

void DrawSlider(const Rect& r, SInt32 value, SInt32 minimum, SInt32 maximum, const ControlLook& look) {
    DRAW_DIMMED_AS_DITHER(r, DrawSlider(r, value, minimum, maximum, plain))
    CSavePort save;
    RGBColor frame = ControlFrameColor(look);
    Rect track = r;
    if (Width(r) >= Height(r))
        InsetRect(&track, 0, SInt16(std::max(0, (Height(r) - 5) / 2)));
    else
        InsetRect(&track, SInt16(std::max(0, (Width(r) - 5) / 2)), 0);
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
    if (Width(r) < 3 || Height(r) < 3) return;
    Rect inside = r;
    InsetRect(&inside, 1, 1);
    Fill(inside, kFaceGray);
    RGBColor bar = Inactive(look) ? kInactiveGray : kFillBlue;
    if (determinate) {
        Rect done = inside;
        done.right = SInt16(inside.left + Position(value, minimum, maximum, Width(inside)));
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
        SInt16 h0 = SInt16(inside.left - Height(inside) + (phase % 16 + 16) % 16 - 16);
        for (SInt16 h = h0; h < inside.right; h = SInt16(h + 16)) {
            MoveTo(h, inside.bottom);
            LineTo(SInt16(h + Height(inside)), inside.top);
        }
        SetClip(oldClip.get());
    }
    Frame(r, ControlFrameColor(look));
}

void DrawDisclosureTriangle(const Rect& r, bool disclosed, bool leftFacing, const ControlLook& look) {
    DRAW_DIMMED_AS_DITHER(r, DrawDisclosureTriangle(r, disclosed, leftFacing, plain))
    CSavePort save;
    SInt16 side = SInt16(std::min<SInt32>(std::min(Width(r), Height(r)), 12));
    if (side < 4) return;
    SInt16 left = SInt16(r.left + (Width(r) - side) / 2);
    SInt16 top = SInt16(r.top + (Height(r) - side) / 2);
    SInt16 right = SInt16(left + side - 1), bottom = SInt16(top + side - 1), mid = SInt16(side / 2);
    RGBColor color = look.hilited && !Inactive(look) ? kBlack : (Inactive(look) ? kInactiveGray : kShadowGray);
    if (disclosed)
        PaintTriangle(Point{SInt16(top + 2), left}, Point{SInt16(top + 2), right},
                      Point{SInt16(bottom - 2), SInt16(left + mid)}, color);
    else if (leftFacing)
        PaintTriangle(Point{top, SInt16(right - 2)}, Point{bottom, SInt16(right - 2)},
                      Point{SInt16(top + mid), SInt16(left + 2)}, color);
    else
        PaintTriangle(Point{top, SInt16(left + 2)}, Point{bottom, SInt16(left + 2)},
                      Point{SInt16(top + mid), SInt16(right - 2)}, color);
}

namespace {

Rect ArrowsHalf(const Rect& r, bool up) {
    SInt16 mid = SInt16(r.top + Height(r) / 2);
    return up ? Rect{r.top, r.left, SInt16(mid + 1), r.right} : Rect{mid, r.left, r.bottom, r.right};
}

}  // namespace

SInt16 TestLittleArrows(const Rect& r, Point pt) {
    if (!PtInRect(pt, &r)) return kControlNoPart;
    return pt.v < r.top + Height(r) / 2 ? kControlUpButtonPart : kControlDownButtonPart;
}

void DrawLittleArrows(const Rect& r, SInt16 pressedPart, const ControlLook& look) {
    DRAW_DIMMED_AS_DITHER(r, DrawLittleArrows(r, kControlNoPart, plain))
    CSavePort save;
    RGBColor frame = ControlFrameColor(look);
    for (bool up : {true, false}) {
        Rect half = ArrowsHalf(r, up);
        bool pressed = !Inactive(look) && pressedPart == (up ? kControlUpButtonPart : kControlDownButtonPart);
        Rect face = half;
        Fill(face, pressed ? kBlack : kWhite);
        Frame(face, frame);
        SInt16 midH = SInt16((half.left + half.right) / 2), midV = SInt16((half.top + half.bottom) / 2);
        RGBColor arrow = pressed ? kWhite : frame;
        if (up)
            PaintTriangle(Point{SInt16(midV - 2), midH}, Point{SInt16(midV + 1), SInt16(midH - 3)},
                          Point{SInt16(midV + 1), SInt16(midH + 3)}, arrow);
        else
            PaintTriangle(Point{SInt16(midV + 1), midH}, Point{SInt16(midV - 2), SInt16(midH - 3)},
                          Point{SInt16(midV - 2), SInt16(midH + 3)}, arrow);
    }
}

void DrawChasingArrows(const Rect& r, SInt32 phase, const ControlLook& look) {
    CSavePort save;
    SInt16 side = SInt16(std::min(Width(r), Height(r)));
    if (side < 8) return;
    Rect circle{SInt16(r.top + (Height(r) - side) / 2), SInt16(r.left + (Width(r) - side) / 2), 0, 0};
    circle.bottom = SInt16(circle.top + side);
    circle.right = SInt16(circle.left + side);
    InsetRect(&circle, 2, 2);
    RGBColor color = Inactive(look) ? kInactiveGray : kBlack;
    SInt16 start = SInt16((phase % 8 + 8) % 8 * 45);
    double radius = (circle.right - circle.left) / 2.0;
    double ch = (circle.left + circle.right) / 2.0, cv = (circle.top + circle.bottom) / 2.0;
    for (SInt16 k = 0; k < 2; ++k) {
        SInt16 from = SInt16(start + k * 180);
        Pen(color, 2);
        FrameArc(&circle, from, 120);
        // The head at the arc's end, pointing along the circle (clockwise).
        double a = (from + 120) * std::numbers::pi / 180.0;
        double ph = ch + radius * std::sin(a), pv = cv - radius * std::cos(a);
        double th = std::cos(a), tv = std::sin(a);   // the clockwise tangent
        double rh = std::sin(a), rv = -std::cos(a);  // outward
        auto at = [](double v, double h) { return Point{SInt16(std::lround(v)), SInt16(std::lround(h))}; };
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
    SInt16 h = SInt16(r.left + 6);
    for (std::string_view label : labels) {
        SInt16 width = SInt16(std::min<SInt32>(TextWidthOf(label) + (small ? 16 : 24), 400));
        rects.push_back(Rect{r.top, h, SInt16(r.top + TabHeight(small)), SInt16(h + width)});
        h = SInt16(std::min<SInt32>(h + width, 32000));
    }
    return rects;
}

}  // namespace

SInt32 TestTabs(const Rect& r, const std::vector<std::string_view>& labels, bool small, Point pt) {
    std::vector<Rect> rects = TabRects(r, labels, small);
    for (size_t i = 0; i < rects.size(); ++i) {
        Rect tab = rects[i];
        if (tab.right > r.right) break;
        if (PtInRect(pt, &tab)) return SInt32(i + 1);
    }
    return 0;
}

void DrawTabs(const Rect& r, const std::vector<std::string_view>& labels, SInt32 selected, bool small,
              const ControlLook& look) {
    DRAW_DIMMED_AS_DITHER(r, DrawTabs(r, labels, selected, small, plain))
    CSavePort save;
    if (Height(r) <= TabHeight(small)) return;
    RGBColor frame = ControlFrameColor(look);
    Rect pane{SInt16(r.top + TabHeight(small) - 1), r.left, r.bottom, r.right};
    Fill(pane, kFaceGray);
    Frame(pane, frame);
    std::vector<Rect> rects = TabRects(r, labels, small);
    for (size_t i = 0; i < rects.size(); ++i) {
        Rect tab = rects[i];
        if (tab.right > r.right) break;  // tabs that do not fit are not shown
        bool isSelected = SInt32(i + 1) == selected;
        if (!isSelected) {
            tab.top = SInt16(tab.top + 2);
            tab.bottom = SInt16(tab.bottom - 1);
        }
        Fill(tab, isSelected ? kFaceGray : kWhite);
        Pen(frame);
        MoveTo(tab.left, SInt16(tab.bottom - 1));
        LineTo(tab.left, SInt16(tab.top + 2));
        LineTo(SInt16(tab.left + 2), tab.top);
        LineTo(SInt16(tab.right - 3), tab.top);
        LineTo(SInt16(tab.right - 1), SInt16(tab.top + 2));
        LineTo(SInt16(tab.right - 1), SInt16(tab.bottom - 1));
        if (isSelected) {
            Pen(kFaceGray);
            MoveTo(SInt16(tab.left + 1), SInt16(tab.bottom - 1));
            LineTo(SInt16(tab.right - 2), SInt16(tab.bottom - 1));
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
    Pen(Inactive(look) ? kInactiveGray : kShadowGray);
    MoveTo(r.left, SInt16(r.bottom - 1));
    LineTo(r.left, r.top);
    LineTo(SInt16(r.right - 1), r.top);
    Rect inner = r;
    InsetRect(&inner, 1, 1);
    Frame(inner, ControlFrameColor(look));
    InsetRect(&inner, 3, 0);
    DrawControlText(text, inner, teFlushLeft, ControlTextColor(look));
}
