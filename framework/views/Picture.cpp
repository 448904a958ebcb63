/*
 * Keeps a 'PICT' resource ID and copies it into the toolbox control's content whenever a control
 * exists. Drawing fetches the resource, renders it to an image and copies that image into the
 * control rectangle.
 */
#include "framework/views/Picture.h"

#include <span>

#include "framework/toolbox/Handles.h"
#include "framework/toolbox/Pictures.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/toolbox/Resources.h"

void TPicture::SetPictureRsrcID(SInt16 id, bool redraw) {
    fPictureRsrcID = id;
    if (fControl) fControl->content = ControlButtonContentInfo{kControlContentPictRes, id};
    RedrawNow(redraw);
}

void TPicture::GetCreateParameters(ControlButtonContentInfo* content, bool& hasContent) {
    if (content) *content = ControlButtonContentInfo{kControlContentPictRes, fPictureRsrcID};
    hasContent = true;
}

void TPicture::DrawControl(const Rect& controlRect, const ControlLook&) {
    // When a toolbox control exists, its content ID is drawn rather than the field.
    SInt16 id = fControl ? fControl->content.resID : fPictureRsrcID;
    if (id == kNoResource) return;
    Handle h = GetResource('PICT', id);
    if (!h) return;
    std::span<const UInt8> data(reinterpret_cast<const UInt8*>(*h), size_t(GetHandleSize(h)));
    PictureDrawResult result;
    std::optional<PixelImage> image = RenderPicture(data, &result);
    if (!image || image->IsEmpty()) return;
    // The whole image is the source rectangle, so CopyBits scales it to the control rectangle;
    // e.g. a 64 by 32 image in a 128 by 64 box is drawn at double size.
    Rect src{0, 0, SInt16(image->height), SInt16(image->width)};
    OwnedRgn clip = NewOwnedRgn();
    // The clip region keeps the copy inside the control rectangle.
    RectRgn(clip.get(), &controlRect);
    CopyBits(*image, &src, &controlRect, srcCopy, clip.get());
}
