// The picture reader on arbitrary bytes, drawn into a small canvas (and at its own size when
// its frame is small) so that each input stays quick; the same bytes also go to the colour
// icon, colour pattern, cursor and icon decoders, which share the pixel map code.
#include <cstddef>
#include <cstdint>
#include <span>

#include "framework/toolbox/Cursors.h"
#include "framework/toolbox/Icons.h"
#include "framework/toolbox/PatternResources.h"
#include "framework/toolbox/Pictures.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::span<const UInt8> bytes(data, size);
    PictureDrawOptions options;
    options.workLimit = UInt64(1) << 22;

    PixelImage canvas;
    canvas.width = 48;
    canvas.height = 48;
    canvas.pixels.assign(48 * 48, 0xFFFFFF);
    DrawPictureInto(bytes, CanvasFor(canvas), Rect{4, 4, 44, 44}, options);

    if (auto info = GetPictureInfo(bytes)) {
        const SInt32 w = SInt32(info->frame.right) - info->frame.left;
        const SInt32 h = SInt32(info->frame.bottom) - info->frame.top;
        if (w > 0 && h > 0 && w <= 256 && h <= 256) RenderPicture(bytes, nullptr, options);
    }

    DecodeColorIcon(bytes);
    DecodeColorPattern(bytes);
    DecodeCURS(bytes);
    DecodeSICN(bytes);
    DecodePATList(bytes);
    for (ResType type : {'ICN#', 'ics#', 'icl4', 'icl8', 'ics4', 'ics8'}) DecodeIconFamilyMember(type, bytes);
    return 0;
}
