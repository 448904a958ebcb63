/*
 * Turns the sources' dialog, alert and item-list specs into the Dialog Manager's 'DITL', 'ALRT'
 * and 'DLOG' bytes, and reads such bytes back into specs. The item-list and alert readers pass the
 * bytes to the Dialog Manager's own decoders and copy what they return into specs. The dialog
 * reader walks the bytes itself with ImageByteReader. HasText and HasResourceID pick, by item
 * kind, which data an item carries, and both the encoder and DecodeDITLSpec use them, so the same
 * kinds carry text in both directions.
 */
#include "resources/DialogResources.h"

#include "framework/dialogs/Alerts.h"
#include "framework/foundation/Exceptions_AC.h"
#include "resources/ResourceBytes.h"
#include "resources/SourceText.h"

namespace {

// Kinds whose item data is a length byte and a text. Every other kind gets no text written, and
// none copied back on decoding.
bool HasText(DialogItemKind kind) {
    switch (kind) {
        case DialogItemKind::button:
        case DialogItemKind::checkBox:
        case DialogItemKind::radioButton:
        case DialogItemKind::staticText:
        case DialogItemKind::editText: return true;
        default: return false;
    }
}

// Kinds whose data is exactly a two-byte resource ID, written after a length byte of 2.
bool HasResourceID(DialogItemKind kind) {
    return kind == DialogItemKind::icon || kind == DialogItemKind::picture || kind == DialogItemKind::resourceControl;
}

}  // namespace

// The count word holds the item count minus one, so a list of 3 items starts with the word 2. An
// empty list or more than 32768 items throws paramErr.
std::vector<UInt8> EncodeDITL(const std::vector<DialogItemSpec>& items) {
    if (items.empty() || items.size() > 0x8000) ThrowException_AC(paramErr, "an item list holds 1 to 32768 items");
    std::vector<UInt8> out;
    AppendBigEndian16(out, UInt16(items.size() - 1));
    for (const DialogItemSpec& item : items) {
        AppendBigEndian32(out, 0);
        AppendRect(out, item.bounds);
        // The kind's value, plus 128 for a disabled item: a disabled button (4) is written as 132.
        out.push_back(UInt8(UInt8(item.kind) | (item.enabled ? 0 : kDialogItemDisabled)));
        if (HasText(item.kind)) {
            AppendPascalBytes(out, PascalTextFromSource(item.text));
        } else if (HasResourceID(item.kind)) {
            out.push_back(2);
            AppendBigEndian16(out, UInt16(item.resourceID));
        } else if (item.kind == DialogItemKind::help) {
            // Only an appended 'hdlg' carries the item it follows, so its data is 6 bytes (type,
            // ID, item) against 4 for the other help kinds.
            const bool appended = item.helpType == kHelpScanAppendHdlg;
            out.push_back(appended ? 6 : 4);
            AppendBigEndian16(out, item.helpType);
            AppendBigEndian16(out, UInt16(item.resourceID));
            if (appended) AppendBigEndian16(out, UInt16(item.helpItem));
        } else {
            out.push_back(0);
        }
        // An odd-length text gets one filler byte here, so the next item's reserved bytes start on
        // an even offset.
        PadToEven(out);
    }
    return out;
}

// Rectangle, item-list ID, stages and position word in that order: 14 bytes, already even, so no
// padding is needed.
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

// Copies each decoded item field by field. The resource ID and help fields are copied for every
// kind, but text only for the text kinds.
std::optional<std::vector<DialogItemSpec>> DecodeDITLSpec(std::span<const UInt8> data) {
    std::optional<std::vector<DialogItem>> decoded = DecodeDITL(data);
    if (!decoded) return std::nullopt;
    std::vector<DialogItemSpec> items;
    items.reserve(decoded->size());
    for (DialogItem& item : *decoded) {
        DialogItemSpec spec;
        spec.kind = DialogItemKind(item.type);
        spec.bounds = item.bounds;
        spec.enabled = item.enabled;
        // A user item's data mean nothing to the Dialog Manager, and the sources write none.
        if (HasText(spec.kind)) spec.text = std::move(item.data);
        spec.resourceID = item.resourceID;
        spec.helpType = item.helpType;
        spec.helpItem = item.helpItem;
        items.push_back(std::move(spec));
    }
    return items;
}

std::optional<AlertSpec> DecodeALRTSpec(std::span<const UInt8> data) {
    std::optional<AlertTemplate> decoded = DecodeALRT(data);
    if (!decoded) return std::nullopt;
    AlertSpec alert;
    alert.bounds = decoded->bounds;
    alert.itemsID = decoded->itemsID;
    alert.stages = decoded->stages;
    alert.position = decoded->position;
    return alert;
}

// Reads the layout EncodeDLOG writes, and returns nullopt only when the title cannot be read.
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
    // The title's length byte sits at offset 20. A 4-character title ends at 25, so one pad byte
    // is skipped; a 5-character title ends at 26, so none is. The position word is read only if
    // two bytes remain after that.
    if (reader.Offset() % 2 && reader.Has(1)) reader.Skip(1);
    dialog.position = reader.Has(2) ? reader.U16() : kWindowPositionNone;
    return dialog;
}
