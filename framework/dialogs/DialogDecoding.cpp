// Decoding 'ALRT' and 'DITL' resources, apart from the alerts that pose them, so that a program
// that only reads resource files links no drawing.
#include "framework/dialogs/Alerts.h"

#include "framework/toolbox/ImageBytes.h"

std::optional<AlertTemplate> DecodeALRT(std::span<const UInt8> data) {
    ImageByteReader reader(data);
    AlertTemplate alert;
    alert.bounds = reader.ReadRect();
    alert.itemsID = reader.S16();
    alert.stages = reader.U16();
    if (reader.Failed() || alert.bounds.bottom <= alert.bounds.top || alert.bounds.right <= alert.bounds.left)
        return std::nullopt;
    if (reader.Has(2)) alert.position = reader.U16();
    return alert;
}

namespace {

bool IsKnownItemType(UInt8 type) {
    switch (type) {
        case kUserDialogItem:
        case kHelpDialogItem:
        case kButtonDialogItem:
        case kCheckBoxDialogItem:
        case kRadioButtonDialogItem:
        case kResourceControlDialogItem:
        case kStaticTextDialogItem:
        case kEditTextDialogItem:
        case kIconDialogItem:
        case kPictureDialogItem: return true;
        default: return false;
    }
}

bool NamesResource(UInt8 type) {
    return type == kIconDialogItem || type == kPictureDialogItem || type == kResourceControlDialogItem;
}

}  // namespace

std::optional<std::vector<DialogItem>> DecodeDITL(std::span<const UInt8> data) {
    ImageByteReader reader(data);
    const SInt32 count = SInt32(reader.S16()) + 1;
    // Each item takes at least 14 bytes, so a count the data cannot hold is refused before any
    // memory is set aside for it.
    if (reader.Failed() || count < 0 || size_t(count) * 14 > data.size()) return std::nullopt;
    std::vector<DialogItem> items;
    items.reserve(size_t(count));
    for (SInt32 i = 0; i < count; ++i) {
        reader.Skip(4);  // the handle or procedure slot
        DialogItem item;
        item.bounds = reader.ReadRect();
        const UInt8 type = reader.U8();
        item.type = type & UInt8(~kItemDisableBit);
        item.enabled = !(type & kItemDisableBit);
        const UInt8 length = reader.U8();
        std::span<const UInt8> payload = reader.Bytes(length);
        if (reader.Failed() || !IsKnownItemType(item.type)) return std::nullopt;
        if (NamesResource(item.type)) {
            if (length != 2) return std::nullopt;
            item.resourceID = SInt16((UInt16(payload[0]) << 8) | payload[1]);
        } else if (item.type == kHelpDialogItem) {
            if (length < 4) return std::nullopt;
            item.helpType = UInt16((UInt16(payload[0]) << 8) | payload[1]);
            item.resourceID = SInt16((UInt16(payload[2]) << 8) | payload[3]);
            const bool appended = item.helpType == kHelpScanAppendHdlg;
            if (length != (appended ? 6 : 4) ||
                (!appended && item.helpType != kHelpScanHdlg && item.helpType != kHelpScanHrct))
                return std::nullopt;
            if (appended) item.helpItem = SInt16((UInt16(payload[4]) << 8) | payload[5]);
        } else {
            item.data.assign(payload.begin(), payload.end());
        }
        // The pad to an even offset; some editors leave it off the last item.
        if (reader.Offset() % 2 && reader.Remaining() > 0) reader.Skip(1);
        items.push_back(std::move(item));
    }
    return items;
}
