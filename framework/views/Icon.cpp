/*
 * Draws the contents of icon controls from resources, centred and clipped to a rectangle.
 * DrawControlContent picks the drawing for each content type: an icon family, a 'cicn', a 'PICT'
 * or an 'ICON'. DrawIconFace and DrawContentBesideBox build button and check-box faces on top of
 * it. TIcon draws from its toolbox control's content when it has one, else from its own ID and
 * colour flag. It falls back from 'cicn' to 'ICON'. TSmallIcon records at set time whether its
 * small-icon list exists, and draws the list's first image only when it does.
 */
#include "framework/views/Icon.h"

#include <algorithm>
#include <span>

#include "framework/toolbox/Handles.h"
#include "framework/toolbox/Icons.h"
#include "framework/toolbox/Pictures.h"
#include "framework/toolbox/Resources.h"
#include "framework/toolbox/QuickDraw.h"

namespace {

// An image drawn at its own size, centred in r (cut to r when larger).
void DrawCentered(const PixelImage& image, const Rect& r) {
    // An empty image draws nothing and leaves the port untouched.
    if (image.IsEmpty()) return;
    // For example, r 32 wide and an image 16 wide give left = r.left + 8. An image 48 wide gives
    // r.left - 8, and the clip below cuts off the overhang.
    SInt16 left = SInt16(r.left + (r.right - r.left - image.width) / 2);
    SInt16 top = SInt16(r.top + (r.bottom - r.top - image.height) / 2);
    Rect src{0, 0, SInt16(image.height), SInt16(image.width)};
    Rect dst{top, left, SInt16(top + image.height), SInt16(left + image.width)};
    // The clip region limits CopyBits to r, which is how an image larger than r is cut.
    OwnedRgn clip = NewOwnedRgn();
    RectRgn(clip.get(), &r);
    CopyBits(image, &src, &dst, srcCopy, clip.get());
}

}  // namespace

void DrawIconFace(const Rect& r, const ControlButtonContentInfo& content, const ControlLook& look) {
    CSavePort save;
    PenNormal();
    RGBColor face{0xEEEE, 0xEEEE, 0xEEEE};
    RGBForeColor(&face);
    // The steps run in this order: face, content, frame, then inversion. Inverting last also
    // reverses the content's pixels. It happens only when the control is highlighted, active and
    // not dimmed.
    PaintRect(&r);
    DrawControlContent(content.contentType, content.resID, r);
    RGBColor frame = ControlFrameColor(look);
    RGBForeColor(&frame);
    FrameRect(&r);
    if (look.hilited && look.active && !look.dimmed) InvertRect(&r);
}

void DrawContentBesideBox(const Rect& controlRect, const ControlButtonContentInfo& content) {
    Rect r = controlRect;
    // The content starts 17 pixels right of the control's left edge. The value is clamped to
    // r.right, so a control narrower than that gets an empty rectangle rather than an inverted
    // one.
    r.left = SInt16(std::min<SInt32>(r.left + 17, r.right));
    DrawControlContent(content.contentType, content.resID, r);
}

bool DrawControlContent(SInt16 contentType, SInt16 rsrcID, const Rect& r) {
    // The resource ID is checked before any content type, so a missing ID fails without a lookup.
    if (rsrcID == kNoResource) return false;
    switch (contentType) {
        case kControlContentIconSuiteRes:
            if (std::optional<PixelImage> icon = GetIconFamilyImage(rsrcID, true, 8)) {
                DrawCentered(*icon, r);
                return true;
            }
            return false;
        case kControlContentCIconRes:
            if (std::optional<ColorIcon> icon = GetColorIcon(rsrcID)) {
                DrawCentered(icon->color, r);
                return true;
            }
            return false;
        case kControlContentPictRes: {
            Handle h = GetResource('PICT', rsrcID);
            if (!h) return false;
            std::span<const UInt8> data(reinterpret_cast<const UInt8*>(*h), size_t(GetHandleSize(h)));
            std::optional<PixelImage> image = RenderPicture(data);
            if (!image || image->IsEmpty()) return false;
            Rect src{0, 0, SInt16(image->height), SInt16(image->width)};
            OwnedRgn clip = NewOwnedRgn();
            RectRgn(clip.get(), &r);
            // Unlike the other types, the picture is copied into the whole of r, scaled rather
            // than centred.
            CopyBits(*image, &src, &r, srcCopy, clip.get());
            return true;
        }
        case kControlContentICONRes:
            if (std::optional<PixelImage> icon = GetIconImage(rsrcID)) {
                DrawCentered(*icon, r);
                return true;
            }
            return false;
        default: return false;
    }
}

void TIcon::SetIconRsrcID(SInt16 id, bool redraw) {
    fIconRsrcID = id;
    // The toolbox control lets go of the icon it had and takes the new one.
    if (fControl) fControl->content.resID = id;
    RedrawNow(redraw);
}

void TIcon::SetPreferColor(bool preferColor) {
    fPreferColor = preferColor;
    // The preference and the in-force flag are set together, so IsColor reports the new preference
    // at once.
    fColor = preferColor;
}

void TIcon::GetCreateParameters(ControlButtonContentInfo* content, bool& hasContent) {
    if (content)
        *content = ControlButtonContentInfo{fColor ? kControlContentCIconRes : kControlContentICONRes, fIconRsrcID};
    // hasContent is true even for kNoResource. DrawControl then returns without drawing.
    hasContent = true;
}

void TIcon::DrawControl(const Rect& controlRect, const ControlLook&) {
    // A toolbox control's content overrides the view's own fields for both the ID and the colour
    // choice.
    SInt16 id = fControl ? fControl->content.resID : fIconRsrcID;
    bool color = fControl ? fControl->content.contentType == kControlContentCIconRes : fColor;
    if (id == kNoResource) return;
    // When the 'cicn' is missing, control falls through to the 'ICON' with the same ID.
    if (color)
        if (std::optional<ColorIcon> icon = GetColorIcon(id)) {
            DrawCentered(icon->color, controlRect);
            return;
        }
    if (std::optional<PixelImage> icon = GetIconImage(id)) DrawCentered(*icon, controlRect);
}

void TSmallIcon::SetSmallIcon(SInt16 id, bool redraw) {
    fIconRsrcID = id;
    // fLoaded is cleared before the lookup, so -1 or an ID with no images leaves nothing to draw.
    fLoaded = false;
    if (id != kNoResource) fLoaded = !GetSmallIconList(id).empty();
    RedrawNow(redraw);
}

void TSmallIcon::CreateControl() {
    TCtlMgr::CreateControl();
    // The base control is created first; then the icon is loaded through the virtual
    // GetIconRsrcID.
    SetSmallIcon(GetIconRsrcID(), false);
}

void TSmallIcon::DrawControl(const Rect& controlRect, const ControlLook&) {
    if (!fLoaded) return;
    // The list is fetched again on each draw, and only its first image is drawn.
    std::vector<PixelImage> icons = GetSmallIconList(fIconRsrcID);
    if (!icons.empty()) DrawCentered(icons.front(), controlRect);
}
