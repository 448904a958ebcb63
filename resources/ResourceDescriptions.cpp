/*
 * Renders resource data as readable text for display. DescribeResource first recognizes compressed
 * data, then dispatches on the resource type to each format's decoder and formats the result. It
 * returns nullopt for types it has no description for, and a line saying the data cannot be
 * decoded when a known type's decoder rejects them. 'PAT#' and 'CLSS' are parsed right here.
 * HexDump gives a raw view of any data, and all text taken from the data is converted from Mac
 * Roman to UTF-8 before it is shown.
 */
#include "resources/ResourceDescriptions.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "framework/dialogs/Alerts.h"
#include "framework/toolbox/ImageBytes.h"
#include "framework/toolbox/MacRoman.h"
#include "resources/DialogResources.h"
#include "resources/HelperListResources.h"
#include "resources/MenuResources.h"
#include "resources/StringResources.h"
#include "resources/TextStyleResources.h"

namespace {

std::string Quoted(const std::string& macRoman) { return "\"" + MacRomanToUTF8(macRoman) + "\""; }

std::string RectText(const Rect& r) {
    return "{" + std::to_string(r.top) + ", " + std::to_string(r.left) + ", " + std::to_string(r.bottom) + ", " +
           std::to_string(r.right) + "}";
}

// The digit count is a minimum width: Hex(5, 4) gives "0x0005", and wider values are not cut
// short.
std::string Hex(UInt32 value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%0*X", digits, unsigned(value));
    return text;
}

// Values up to 0xFFFFFF have a zero top byte, which is not printable, so they print in decimal;
// 1000, for example, gives "1000". A value prints as a quoted four-character code only when all
// four of its bytes lie between 0x20 and 0x7E.
std::string CommandText(CommandNumber command) {
    // Four printable characters read better as a code ('quit').
    bool printable = command > 0xFFFFFF;
    for (int shift = 24; shift >= 0 && printable; shift -= 8) {
        UInt8 c = UInt8(command >> shift);
        printable = c >= 0x20 && c < 0x7F;
    }
    return printable ? "'" + FourCCBytes(OSType(command)) + "'" : std::to_string(command);
}

// One header line for the menu, then one numbered line per item starting at 1. Separators print as
// a dashed line with none of their other fields, and command numbers are shown only when the data
// carried them.
std::string DescribeMenu(const MenuSpec& menu, bool withCommands) {
    std::string out =
        "menu " + std::to_string(menu.id) + " " + Quoted(menu.title) + (menu.enabled ? "" : " (disabled)") + "\n";
    for (size_t i = 0; i < menu.items.size(); ++i) {
        const MenuItemSpec& item = menu.items[i];
        std::string line = "  " + std::to_string(i + 1) + ". ";
        if (item.IsSeparator()) {
            line += "----";
        } else {
            line += Quoted(item.text);
            if (withCommands) line += "  command " + CommandText(item.command);
            if (item.key) line += "  key Cmd-" + MacRomanToUTF8(std::string(1, item.key));
            // The check mark is named; any other non-zero mark prints as its hex byte.
            if (item.mark == kCheckMark)
                line += "  checked";
            else if (item.mark)
                line += "  mark " + Hex(item.mark, 2);
            if (item.style) line += "  style " + Hex(item.style, 2);
            if (item.icon) line += "  icon " + std::to_string(item.icon);
            if (!item.enabled) line += "  (disabled)";
        }
        out += line + "\n";
    }
    return out;
}

// The switch covers each named kind; the fallback after it covers any value outside them.
const char* KindName(DialogItemKind kind) {
    switch (kind) {
        case DialogItemKind::user: return "user item";
        case DialogItemKind::help: return "help item";
        case DialogItemKind::button: return "button";
        case DialogItemKind::checkBox: return "check box";
        case DialogItemKind::radioButton: return "radio button";
        case DialogItemKind::resourceControl: return "control";
        case DialogItemKind::staticText: return "static text";
        case DialogItemKind::editText: return "edit text";
        case DialogItemKind::icon: return "icon";
        case DialogItemKind::picture: return "picture";
    }
    return "item";
}

std::string Undecodable(ResType type) { return "'" + FourCCBytes(type) + "' data that cannot be decoded\n"; }

}  // namespace

// Requires at least 18 bytes, a fixed four-byte prefix, bytes 4 and 5 holding 18 as a big-endian
// 16-bit value, and 8 or 9 in byte 6. The 18-byte minimum also keeps DescribeResource's reads at
// offsets 12 to 15 in range.
bool IsCompressedResource(std::span<const UInt8> data) {
    static constexpr UInt8 kSignature[] = {0xA8, 0x9F, 0x65, 0x72};
    return data.size() >= 18 && std::equal(std::begin(kSignature), std::end(kSignature), data.begin()) &&
           data[4] == 0 && data[5] == 18 && (data[6] == 8 || data[6] == 9);
}

namespace {

// A 'CLSS' class template: the signatures, sizes and base class, then each item's name, type
// and value, every string and item at an even offset.
std::optional<std::string> DescribeCLSS(std::span<const UInt8> data) {
    // Indexed by the item type code, so entry n names the value read by case n of the switch
    // below.
    static const char* const kTypeNames[] = {"Bool", "Byte",   "Char",  "IDType", "Short",
                                             "Long", "String", "Fixed", "Float",  "Double"};
    ImageByteReader in(data);
    // A short read is not checked here; the reader's failure state is tested after the header and
    // after each item.
    auto pstring = [&in]() {
        const UInt8 length = in.U8();
        std::span<const UInt8> chars = in.Bytes(length);
        return std::string(chars.begin(), chars.end());
    };
    // Skips one filler byte when the offset is odd, so the next field starts at an even offset.
    auto align = [&in]() {
        if (in.Offset() & 1) in.U8();
    };
    auto code = [](UInt32 value) { return "'" + FourCCBytes(OSType(value)) + "'"; };
    const UInt32 signature = in.U32();
    const UInt32 baseSignature = in.U32();
    const SInt32 dataSize = in.S32();
    const SInt32 totalSize = in.S32();
    in.S32();  // reserved
    const std::string baseName = pstring();
    align();
    const SInt16 count = in.S16();
    // Any short read of the header, or a negative count, gives nullopt.
    if (in.Failed() || count < 0) return std::nullopt;
    std::string out = "class signature " + code(signature) + ", base class " + Quoted(baseName) + " " +
                      code(baseSignature) + ", data size " + std::to_string(dataSize) + ", total size " +
                      std::to_string(totalSize) + "\n" + std::to_string(count) + " items\n";
    for (SInt16 i = 0; i < count; ++i) {
        const std::string name = pstring();
        align();
        const SInt16 type = in.S16();
        std::string value;
        switch (type) {
            case 0: value = in.U8() ? "true" : "false"; break;
            case 1: value = std::to_string(in.U8()); break;
            case 2: value = Quoted(std::string(1, char(in.U8()))); break;
            case 3: value = code(in.U32()); break;
            case 4: value = std::to_string(in.S16()); break;
            case 5: value = std::to_string(in.S32()); break;
            case 6: value = Quoted(pstring()); break;
            // Fixed values are shown as their raw 32 bits in hex, not converted to a number.
            case 7: value = Hex(in.U32(), 8); break;
            case 8: {
                const UInt32 bits = in.U32();
                float real = 0;
                // memcpy reinterprets the 32 bits as a float without breaking aliasing rules.
                std::memcpy(&real, &bits, sizeof real);
                char text[64];
                std::snprintf(text, sizeof text, "%g", double(real));
                value = text;
                break;
            }
            case 9: {
                const UInt64 bits = (UInt64(in.U32()) << 32) | in.U32();
                double real = 0;
                std::memcpy(&real, &bits, sizeof real);
                char text[64];
                std::snprintf(text, sizeof text, "%g", real);
                value = text;
                break;
            }
            default: value = "(unknown type " + std::to_string(type) + ")"; break;
        }
        // Realigns after the value so the next item's name starts at an even offset.
        align();
        if (in.Failed()) return std::nullopt;
        // Type codes outside the table print "?" as the type name, alongside the unknown-type
        // value text.
        const char* typeName = type >= 0 && type < SInt16(std::size(kTypeNames)) ? kTypeNames[type] : "?";
        out += "  " + std::to_string(i + 1) + ". " + Quoted(name) + " " + typeName + " " + value + "\n";
    }
    return out;
}

}  // namespace

std::optional<std::string> DescribeResource(ResType type, std::span<const UInt8> data) {
    if (IsCompressedResource(data)) {
        // The decompressor's ID sits at another place in each header version.
        const size_t at = data[6] == 8 ? 14 : 12;
        return "'" + FourCCBytes(type) + "' data compressed with 'dcmp' " +
               std::to_string(SInt16((UInt16(data[at]) << 8) | data[at + 1])) + ", which cannot be decompressed here\n";
    }
    switch (type) {
        case 'STR ': {
            auto text = DecodeStringResource(data);
            return text ? Quoted(*text) + "\n" : Undecodable(type);
        }
        case 'STR#': {
            auto items = DecodeStringList(data);
            if (!items) return Undecodable(type);
            std::string out = std::to_string(items->size()) + " strings\n";
            for (size_t i = 0; i < items->size(); ++i)
                out += "  " + std::to_string(i + 1) + ". " + Quoted((*items)[i]) + "\n";
            return out;
        }
        case 'MENU':
        case 'CMNU': {
            // The resource type alone decides whether items are read with command numbers.
            auto menu = DecodeMenuSpec(data, type == 'CMNU');
            return menu ? DescribeMenu(*menu, type == 'CMNU') : Undecodable(type);
        }
        case 'MBAR': {
            auto ids = DecodeMBAR(data);
            if (!ids) return Undecodable(type);
            std::string out = "menus:";
            for (ResID id : *ids) out += " " + std::to_string(id);
            return out + "\n";
        }
        case 'TxSt': {
            auto style = DecodeTxSt(data);
            if (!style) return Undecodable(type);
            // An empty name means the system font, and kApplicationFontName means the application
            // font; any other name is quoted.
            const std::string font = style->fontName.empty()                   ? "system font"
                                     : style->fontName == kApplicationFontName ? "application font"
                                                                               : Quoted(style->fontName);
            return font + ", " + std::to_string(style->size) + " point, face " + Hex(style->face, 2) + ", colour {" +
                   std::to_string(style->color.red) + ", " + std::to_string(style->color.green) + ", " +
                   std::to_string(style->color.blue) + "}\n";
        }
        case 'DITL': {
            auto items = DecodeDITLSpec(data);
            if (!items) return Undecodable(type);
            std::string out = std::to_string(items->size()) + " items\n";
            for (size_t i = 0; i < items->size(); ++i) {
                const DialogItemSpec& item = (*items)[i];
                out += "  " + std::to_string(i + 1) + ". " + KindName(item.kind) + " " + RectText(item.bounds);
                // The extra field depends on the item kind: a resource ID for icons, pictures and
                // controls; the help type, its ID and, in append mode, the item it follows for
                // help items; nothing for user items; and the item text for every other kind.
                if (item.kind == DialogItemKind::icon || item.kind == DialogItemKind::picture ||
                    item.kind == DialogItemKind::resourceControl)
                    out += " ID " + std::to_string(item.resourceID);
                else if (item.kind == DialogItemKind::help)
                    out +=
                        std::string(item.helpType == kHelpScanHrct ? " 'hrct'" : " 'hdlg'") + " ID " +
                        std::to_string(item.resourceID) +
                        (item.helpType == kHelpScanAppendHdlg ? ", after item " + std::to_string(item.helpItem) : "");
                else if (item.kind != DialogItemKind::user)
                    out += " " + Quoted(item.text);
                out += item.enabled ? "\n" : " (disabled)\n";
            }
            return out;
        }
        case 'ALRT': {
            auto alert = DecodeALRTSpec(data);
            if (!alert) return Undecodable(type);
            return "window " + RectText(alert->bounds) + ", items " + std::to_string(alert->itemsID) + ", stages " +
                   Hex(alert->stages, 4) + ", position " + Hex(alert->position, 4) + "\n";
        }
        case 'DLOG': {
            auto dialog = DecodeDLOG(data);
            if (!dialog) return Undecodable(type);
            return "window " + RectText(dialog->bounds) + ", definition " + std::to_string(dialog->windowDefinitionID) +
                   (dialog->visible ? ", visible" : ", hidden") + (dialog->closeBox ? ", close box" : "") + ", items " +
                   std::to_string(dialog->itemsID) + ", title " + Quoted(dialog->title) + ", position " +
                   Hex(dialog->position, 4) + "\n";
        }
        case 'PAT#': {
            if (data.size() < 2) return Undecodable(type);
            // A big-endian 16-bit count followed by 8 bytes per pattern; a count of 2 needs 18
            // bytes in all.
            size_t count = (size_t(data[0]) << 8) | data[1];
            if (data.size() < 2 + 8 * count) return Undecodable(type);
            std::string out = std::to_string(count) + " patterns\n";
            for (size_t i = 0; i < count; ++i) {
                out += "  " + std::to_string(i + 1) + ".";
                // substr(2) drops the "0x" prefix, so each pattern row prints as two hex digits.
                for (size_t row = 0; row < 8; ++row) out += " " + Hex(data[2 + 8 * i + row], 2).substr(2);
                out += "\n";
            }
            return out;
        }
        case 'CLSS': {
            auto text = DescribeCLSS(data);
            return text ? *text : Undecodable(type);
        }
        // These three types share one entry layout and one decoder.
        case 'BBDL':
        case 'ABDL':
        case 'CBDL': {
            auto entry = DecodeHelperListEntry(data);
            if (!entry) return Undecodable(type);
            return "helper " + Quoted(entry->helperClass) + ", panel " + std::to_string(entry->panelID) + ", makes " +
                   Quoted(entry->bedornerClass) + ", shown as " + Quoted(entry->displayName) + "\n";
        }
        // nullopt here means no description exists for this type, which callers can tell apart
        // from the text for undecodable data.
        default: return std::nullopt;
    }
}

// Each line covers 16 bytes: an eight-digit hex offset, the bytes in hex, then the bytes as
// characters. Empty data give an empty string.
std::string HexDump(std::span<const UInt8> data) {
    std::string out;
    for (size_t offset = 0; offset < data.size(); offset += 16) {
        char line[96];
        int n = std::snprintf(line, sizeof line, "%08zX ", offset);
        std::string text;
        for (size_t i = 0; i < 16; ++i) {
            if (offset + i < data.size()) {
                n += std::snprintf(line + n, sizeof line - size_t(n), " %02X", data[offset + i]);
                UInt8 c = data[offset + i];
                // Control bytes and 0x7F print as '.', and bytes from 0x80 up are converted from
                // Mac Roman.
                text += c >= 0x20 && c != 0x7F ? MacRomanToUTF8(std::string(1, char(c))) : ".";
            } else {
                // Blanks fill the hex column of a short last line so its character column lines up
                // with the lines above.
                n += std::snprintf(line + n, sizeof line - size_t(n), "   ");
            }
        }
        out += std::string(line) + "  " + text + "\n";
    }
    return out;
}
