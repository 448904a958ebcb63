#include "resources/DialogResources.h"

#include "framework/foundation/Exceptions_AC.h"
#include "resources/ResourceBytes.h"
#include "resources/SourceText.h"

namespace {

bool HasText(DialogItemKind kind) {
    switch (kind) {
        case DialogItemKind::button:
        case DialogItemKind::checkBox:
        case DialogItemKind::radioButton:
        case DialogItemKind::staticText:
        case DialogItemKind::editText:
            return true;
        default:
            return false;
    }
}

bool HasResourceID(DialogItemKind kind) {
    return kind == DialogItemKind::icon || kind == DialogItemKind::picture || kind == DialogItemKind::resourceControl;
}

bool IsKnownKind(UInt8 kind) {
    return kind == 0 || kind == 4 || kind == 5 || kind == 6 || kind == 7 || kind == 8 || kind == 16 || kind == 32 ||
           kind == 64;
}

}  // namespace

std::vector<UInt8> EncodeDITL(const std::vector<DialogItemSpec>& items) {
    if (items.empty() || items.size() > 0x8000) ThrowException_AC(paramErr, "an item list holds 1 to 32768 items");
    std::vector<UInt8> out;
    AppendBigEndian16(out, UInt16(items.size() - 1));
    for (const DialogItemSpec& item : items) {
        AppendBigEndian32(out, 0);
        AppendRect(out, item.bounds);
        out.push_back(UInt8(UInt8(item.kind) | (item.enabled ? 0 : kDialogItemDisabled)));
        if (HasText(item.kind)) {
            AppendPascalBytes(out, PascalTextFromSource(item.text));
        } else if (HasResourceID(item.kind)) {
            out.push_back(2);
            AppendBigEndian16(out, UInt16(item.resourceID));
        } else {
            out.push_back(0);
        }
        PadToEven(out);
    }
    return out;
}

std::vector<UInt8> EncodeALRT(const AlertSpec& alert) {
    std::vector<UInt8> out;
    AppendRect(out, alert.bounds);
    AppendBigEndian16(out, UInt16(alert.itemsID));
    AppendBigEndian16(out, alert.stages);
    AppendBigEndian16(out, alert.position);
    return out;
}

std::vector<UInt8> EncodeDLOG(const DialogSpec& dialog) {
    std::vector<UInt8> out;
    AppendRect(out, dialog.bounds);
    AppendBigEndian16(out, UInt16(dialog.windowDefinitionID));
    out.push_back(dialog.visible ? 1 : 0);
    out.push_back(0);
    out.push_back(dialog.closeBox ? 1 : 0);
    out.push_back(0);
    AppendBigEndian32(out, UInt32(dialog.refCon));
    AppendBigEndian16(out, UInt16(dialog.itemsID));
    AppendPascalBytes(out, PascalTextFromSource(dialog.title));
    PadToEven(out);
    AppendBigEndian16(out, dialog.position);
    return out;
}

std::optional<std::vector<DialogItemSpec>> DecodeDITLSpec(std::span<const UInt8> data) {
    ImageByteReader reader(data);
    // The count is one less than the number of items; -1 is an empty list.
    SInt16 countMinusOne = reader.S16();
    if (reader.Failed() || countMinusOne < -1) return std::nullopt;
    std::vector<DialogItemSpec> items;
    for (SInt32 i = 0; i <= countMinusOne; ++i) {
        DialogItemSpec item;
        reader.Skip(4);
        item.bounds = reader.ReadRect();
        UInt8 type = reader.U8();
        auto payload = ReadPascalBytes(reader);
        if (!payload || !IsKnownKind(type & 0x7F)) return std::nullopt;
        item.kind = DialogItemKind(type & 0x7F);
        item.enabled = (type & kDialogItemDisabled) == 0;
        if (HasText(item.kind)) {
            item.text = *payload;
        } else if (HasResourceID(item.kind)) {
            if (payload->size() != 2) return std::nullopt;
            item.resourceID = ResID((UInt8((*payload)[0]) << 8) | UInt8((*payload)[1]));
        }
        if (reader.Offset() % 2) reader.Skip(1);
        if (reader.Failed()) return std::nullopt;
        items.push_back(std::move(item));
    }
    return items;
}

std::optional<AlertSpec> DecodeALRTSpec(std::span<const UInt8> data) {
    ImageByteReader reader(data);
    AlertSpec alert;
    alert.bounds = reader.ReadRect();
    alert.itemsID = reader.S16();
    alert.stages = reader.U16();
    if (reader.Failed()) return std::nullopt;
    alert.position = reader.Has(2) ? reader.U16() : kWindowPositionNone;
    return alert;
}

std::optional<DialogSpec> DecodeDLOG(std::span<const UInt8> data) {
    ImageByteReader reader(data);
    DialogSpec dialog;
    dialog.bounds = reader.ReadRect();
    dialog.windowDefinitionID = reader.S16();
    dialog.visible = reader.U8() != 0;
    reader.Skip(1);
    dialog.closeBox = reader.U8() != 0;
    reader.Skip(1);
    dialog.refCon = reader.S32();
    dialog.itemsID = reader.S16();
    auto title = ReadPascalBytes(reader);
    if (!title) return std::nullopt;
    dialog.title = *title;
    if (reader.Offset() % 2 && reader.Has(1)) reader.Skip(1);
    dialog.position = reader.Has(2) ? reader.U16() : kWindowPositionNone;
    return dialog;
}
