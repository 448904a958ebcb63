// How the framework's adorners draw. The classes are told apart here rather than by overrides
// so that each adorner class keeps one small declaration.
#include "framework/toolbox/QuickDraw.h"
#include "framework/views/Adorner.h"
#include "framework/views/Adorners.h"
#include "framework/views/BackgroundAdorners.h"
#include "framework/views/View.h"

namespace {

// Colour components run from 0 to 0xFFFF: a light grey fill, a mid grey border, and a blue focus
// ring.
constexpr RGBColor kAppearanceGray{0xDDDD, 0xDDDD, 0xDDDD};
constexpr RGBColor kBorderGray{0x8888, 0x8888, 0x8888};
constexpr RGBColor kHiliteBlue{0x3333, 0x6666, 0xCCCC};

Rect ExtentOf(TView* view) { return view->GetQDExtent(); }

// Paints the rectangle in the colour with a solid pattern, then puts the caller's foreground
// colour back.
void FillWith(const Rect& r, const RGBColor& color) {
    RGBColor saved;
    GetForeColor(&saved);
    RGBForeColor(&color);
    Pattern black = kBlackPattern;
    FillRect(&r, &black);
    RGBForeColor(&saved);
}

// Resets the pen so the frame has exactly the given thickness and mode, then restores both pen and
// colour.
void FrameWith(const Rect& r, const RGBColor& color, SInt16 thickness) {
    PenState saved;
    GetPenState(&saved);
    RGBColor savedColor;
    GetForeColor(&savedColor);
    PenNormal();
    PenSize(thickness, thickness);
    RGBForeColor(&color);
    FrameRect(&r);
    RGBForeColor(&savedColor);
    SetPenState(&saved);
}

void DrawResizeIcon(const Rect& extent) {
    // A 16 by 16 box in the bottom-right corner of the extent, erased and framed.
    Rect box{SInt16(extent.bottom - 16), SInt16(extent.right - 16), extent.bottom, extent.right};
    EraseRect(&box);
    FrameRect(&box);
    Rect back{SInt16(box.top + 3), SInt16(box.left + 3), SInt16(box.top + 10), SInt16(box.left + 10)};
    // The front square overlaps the back one and is erased before being framed, so it covers the
    // back square's lower-right corner.
    Rect front{SInt16(box.top + 5), SInt16(box.left + 5), SInt16(box.top + 14), SInt16(box.left + 14)};
    FrameRect(&back);
    EraseRect(&front);
    FrameRect(&front);
}

// Inverts in the hilite colour (the selection colour) rather than black and white.
void HiliteRect(const Rect& r) {
    LMSetHiliteMode(UInt8(LMGetHiliteMode() & ~(1 << pHiliteBit)));
    InvertRect(&r);
}

}  // namespace

void DrawAdornmentSet(TView* view, UInt8 adornment) {
    Rect r = ExtentOf(view);
    PenState saved;
    GetPenState(&saved);
    // A one-pixel solid black copy pen for every shape; the caller's pen is restored at the end.
    PenSize(1, 1);
    PenMode(patCopy);
    Pattern black = kBlackPattern;
    PenPat(&black);
    // For an extent 0,0,100,100: right and bottom become 99, and the shadow runs along row 99 from
    // x 1 and up column 99 to y 1. The frame and shapes then use the shrunken rectangle.
    if (adornment & 0x80) {  // shadow: the frame one pixel in, the shadow on the right and bottom
        r.right -= 1;
        r.bottom -= 1;
        MoveTo(SInt16(r.left + 1), r.bottom);
        LineTo(r.right, r.bottom);
        LineTo(r.right, SInt16(r.top + 1));
    }
    // The fill comes before the lines so that the lines stay visible over it.
    if (adornment & 0x10) {
        Pattern gray = kGrayPattern;
        FillRect(&r, &gray);
    }
    // The pen hangs below and to the right of its point, so lines at right-1 and bottom-1 stay
    // inside the rectangle.
    SInt16 right = SInt16(r.right - 1), bottom = SInt16(r.bottom - 1);
    if (adornment & 0x01) {
        MoveTo(r.left, r.top);
        LineTo(right, r.top);
    }
    if (adornment & 0x02) {
        MoveTo(r.left, r.top);
        LineTo(r.left, bottom);
    }
    if (adornment & 0x04) {
        MoveTo(r.left, bottom);
        LineTo(right, bottom);
    }
    if (adornment & 0x08) {
        MoveTo(right, r.top);
        LineTo(right, bottom);
    }
    if (adornment & 0x20) FrameOval(&r);
    // Corners 16 by 16.
    if (adornment & 0x40) FrameRoundRect(&r, 16, 16);
    SetPenState(&saved);
}

// The first matching branch wins. Shared adorners are matched by address, all others by class in
// this order, and an unknown class draws nothing.
void TAdorner::Draw(TView* itsView, const CLongRect_AC& area) {
    if (!itsView) return;
    Rect extent = ExtentOf(itsView);
    if (this == fgDrawAdorner) {
        // The draw adorner is where the view's own Draw runs, at whatever priority it sits in the
        // list.
        itsView->Draw(area);
    } else if (this == fgEraseAdorner) {
        EraseRect(&extent);
    } else if (this == fgDimAdorner) {
        // Only an inactive or disabled view is dimmed; patBic with the grey pattern clears
        // alternate pixels of the extent.
        if (itsView->IsActive() && itsView->IsViewEnabled()) return;
        PenState saved;
        GetPenState(&saved);
        Pattern gray = kGrayPattern;
        PenPat(&gray);
        PenMode(patBic);
        PaintRect(&extent);
        SetPenState(&saved);
    } else if (this == fgHiliteAdorner || this == fgSelectionAdorner) {
        // The hilite and selection adorners behave alike: both hilite only the active target.
        if (itsView->IsTarget() && itsView->IsActive()) HiliteRect(extent);
    } else if (this == fgResizeIconAdorner) {
        if (itsView->IsActive()) DrawResizeIcon(extent);
    } else if (this == fgPrintAdorner) {
        // Draws only on paper; the print handler frames the printed view itself.
    } else if (auto* compatibility = dynamic_cast<TCompatibilityAdorner*>(this)) {
        // The cast to UInt8 keeps the shadow bit 0x80 of the signed stored value.
        DrawAdornmentSet(itsView, UInt8(compatibility->GetAdornment()));
    } else if (dynamic_cast<TShadowedFrameAdorner*>(this)) {
        // 0x8F is the shadow plus all four edge lines.
        DrawAdornmentSet(itsView, 0x8F);
    } else if (dynamic_cast<TFrameAdorner*>(this)) {
        DrawAdornmentSet(itsView, 0x0F);
    } else if (dynamic_cast<TLineTopAdorner*>(this)) {
        DrawAdornmentSet(itsView, 0x01);
    } else if (dynamic_cast<TLineLeftAdorner*>(this)) {
        DrawAdornmentSet(itsView, 0x02);
    } else if (dynamic_cast<TLineBottomAdorner*>(this)) {
        DrawAdornmentSet(itsView, 0x04);
    } else if (dynamic_cast<TLineRightAdorner*>(this)) {
        DrawAdornmentSet(itsView, 0x08);
    } else if (dynamic_cast<TOvalAdorner*>(this)) {
        DrawAdornmentSet(itsView, 0x20);
    } else if (dynamic_cast<TRRectAdorner*>(this)) {
        DrawAdornmentSet(itsView, 0x40);
    } else if (dynamic_cast<TControlFocusAdorner*>(this)) {
        // A two-pixel blue ring, drawn only while the view is the active target.
        if (itsView->IsTarget() && itsView->IsActive()) FrameWith(extent, kHiliteBlue, 2);
    } else if (dynamic_cast<TBackgroundAdorner*>(this) || dynamic_cast<TModalBackgroundAdorner*>(this)) {
        FillWith(extent, kAppearanceGray);
    } else if (dynamic_cast<TWhiteBackgroundAdorner*>(this) || dynamic_cast<TNotchedWhiteBackgroundAdorner*>(this)) {
        FillWith(extent, RGBColor{0xFFFF, 0xFFFF, 0xFFFF});
    } else if (dynamic_cast<TBorderFrameAdorner*>(this) || dynamic_cast<TNotchedBorderFrameAdorner*>(this)) {
        FrameWith(extent, kBorderGray, 1);
    }
}
