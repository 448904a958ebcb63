#include "framework/views/Icon.h"

#include "framework/toolbox/Icons.h"
#include "framework/toolbox/QuickDraw.h"

namespace {

// An image drawn at its own size, centred in r (cut to r when larger).
void DrawCentered(const PixelImage& image, const Rect& r) {
    if (image.IsEmpty()) return;
    SInt16 left = SInt16(r.left + (r.right - r.left - image.width) / 2);
    SInt16 top = SInt16(r.top + (r.bottom - r.top - image.height) / 2);
    Rect src{0, 0, SInt16(image.height), SInt16(image.width)};
    Rect dst{top, left, SInt16(top + image.height), SInt16(left + image.width)};
    OwnedRgn clip = NewOwnedRgn();
    RectRgn(clip.get(), &r);
    CopyBits(image, &src, &dst, srcCopy, clip.get());
}

}  // namespace

void TIcon::SetIconRsrcID(SInt16 id, bool redraw) {
    fIconRsrcID = id;
    RedrawNow(redraw);
}

void TIcon::SetPreferColor(bool preferColor) {
    fPreferColor = preferColor;
    fColor = preferColor;
}

void TIcon::DrawControl(const Rect& controlRect, const ControlLook&) {
    SInt16 id = GetIconRsrcID();
    if (id == kNoResource) return;
    if (fColor)
        if (std::optional<ColorIcon> icon = GetColorIcon(id)) {
            DrawCentered(icon->color, controlRect);
            return;
        }
    if (std::optional<PixelImage> icon = GetIconImage(id)) DrawCentered(*icon, controlRect);
}

void TSmallIcon::SetSmallIcon(SInt16 id, bool redraw) {
    fIconRsrcID = id;
    fLoaded = false;
    if (id != kNoResource) fLoaded = !GetSmallIconList(id).empty();
    RedrawNow(redraw);
}

void TSmallIcon::CreateControl() {
    TCtlMgr::CreateControl();
    SetSmallIcon(GetIconRsrcID(), false);
}

void TSmallIcon::DrawControl(const Rect& controlRect, const ControlLook&) {
    if (!fLoaded) return;
    std::vector<PixelImage> icons = GetSmallIconList(GetIconRsrcID());
    if (!icons.empty()) DrawCentered(icons.front(), controlRect);
}
