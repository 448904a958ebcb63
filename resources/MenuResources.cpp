/*
 * Encodes menus into 'MENU' and 'CMNU' data and menu-bar ID lists into 'MBAR' data, and decodes
 * all three back. EncodeMENU and EncodeCMNU share one writer that differs only in whether each
 * item carries a command number. Decoding hands the bytes to the Menu Manager's decoder and
 * converts the resulting Menu into a MenuSpec, so a spec can be encoded, decoded and compared with
 * operator==. Bad input is reported with paramErr.
 */
#include "resources/MenuResources.h"

#include "framework/foundation/Exceptions_AC.h"
#include "framework/menus/MenuBar.h"
#include "resources/ResourceBytes.h"
#include "resources/SourceText.h"

namespace {

// The flags field has 32 bits, and bit 0 belongs to the menu itself, which leaves 31 bits for
// items.
constexpr size_t kEnableFlagItems = 31;  // items 1 to 31 have a bit; later ones are always enabled

// Example: an enabled menu with two items, the second disabled, sets bit 0 and bit 1, leaves bit 2
// clear and sets bits 3 to 31, giving 0xFFFFFFFB.
UInt32 EnableFlags(const MenuSpec& menu) {
    UInt32 flags = menu.enabled ? 1u : 0u;
    for (size_t i = 0; i < kEnableFlagItems; ++i) {
        // Bits of items the menu does not have are set, as the Menu Manager sets them for new items.
        if (i >= menu.items.size() || menu.items[i].enabled) flags |= 1u << (i + 1);
    }
    // Items past 31 have no bit, so they cannot be stored as disabled; a disabled one throws
    // rather than being silently enabled.
    for (size_t i = kEnableFlagItems; i < menu.items.size(); ++i) {
        if (!menu.items[i].enabled)
            ThrowException_AC(paramErr, "menu " + std::to_string(menu.id) + ": only items 1 to 31 can be disabled");
    }
    return flags;
}

std::vector<UInt8> Encode(const MenuSpec& menu, bool withCommands) {
    if (menu.items.size() > 0x7FFF) ThrowException_AC(paramErr, "a menu holds at most 32767 items");
    std::vector<UInt8> out;
    AppendBigEndian16(out, UInt16(menu.id));
    AppendBigEndian16(out, 0);  // width and height: the Menu Manager computes them
    AppendBigEndian16(out, 0);
    AppendBigEndian16(out, UInt16(menu.definitionID));
    // The 16-bit filler between the definition procedure ID and the flags.
    AppendBigEndian16(out, 0);
    AppendBigEndian32(out, EnableFlags(menu));
    // PascalTextFromSource converts UTF-8 to Mac Roman and throws paramErr if the text will not
    // fit in 255 bytes.
    AppendPascalBytes(out, PascalTextFromSource(menu.title));
    for (const MenuItemSpec& item : menu.items) {
        std::string text = PascalTextFromSource(item.text);
        // An empty text would end the list early and lose every item after it.
        if (text.empty()) ThrowException_AC(paramErr, "menu " + std::to_string(menu.id) + " has an item without text");
        AppendPascalBytes(out, text);
        out.push_back(item.icon);
        out.push_back(UInt8(item.key));
        out.push_back(item.mark);
        out.push_back(item.style);
        if (withCommands) {
            // The padding is measured from the start of the resource. Example: a 14-byte header,
            // the title "File" (5 bytes) and the item "New" (4 bytes) plus its four attribute
            // bytes end at offset 27, so one filler byte makes the command start at 28.
            PadToEven(out);
            AppendBigEndian32(out, UInt32(item.command));
        }
    }
    // The zero length byte in place of a next item's text ends the item list.
    out.push_back(0);
    return out;
}

// The menu as the sources describe it, from the one decoder the Menu Manager uses.
MenuSpec SpecFromMenu(const Menu& menu, bool withCommands) {
    MenuSpec spec;
    spec.id = menu.id;
    spec.definitionID = menu.definitionID;
    spec.title = menu.title.ToString();
    spec.enabled = menu.enabled;
    for (const MenuItem& item : menu.items) {
        MenuItemSpec itemSpec;
        itemSpec.text = item.text.ToString();
        // Plain 'MENU' data hold no commands, so the field keeps its default and matches a spec
        // that was encoded without commands.
        itemSpec.command = withCommands ? item.command : cNoCommand;
        itemSpec.key = char(item.keyEquivalent);
        itemSpec.mark = item.mark;
        itemSpec.style = UInt8(item.style);
        itemSpec.icon = item.icon;
        itemSpec.enabled = item.enabled;
        spec.items.push_back(std::move(itemSpec));
    }
    return spec;
}

}  // namespace

std::vector<UInt8> EncodeMENU(const MenuSpec& menu) { return Encode(menu, false); }
std::vector<UInt8> EncodeCMNU(const MenuSpec& menu) { return Encode(menu, true); }

// A big-endian 16-bit count followed by one 16-bit ID per menu, in bar order.
std::vector<UInt8> EncodeMBAR(const std::vector<ResID>& menuIDs) {
    if (menuIDs.size() > 0x7FFF) ThrowException_AC(paramErr, "a menu bar holds at most 32767 menus");
    std::vector<UInt8> out;
    AppendBigEndian16(out, UInt16(menuIDs.size()));
    for (ResID id : menuIDs) AppendBigEndian16(out, UInt16(id));
    return out;
}

std::optional<MenuSpec> DecodeMenuSpec(std::span<const UInt8> data, bool withCommands) {
    std::optional<Menu> menu = withCommands ? DecodeCMNU(data) : DecodeMENU(data);
    if (!menu) return std::nullopt;
    return SpecFromMenu(*menu, withCommands);
}

std::optional<std::vector<ResID>> DecodeMBAR(std::span<const UInt8> data) {
    ImageByteReader reader(data);
    SInt16 count = reader.S16();
    // A negative count, or fewer than two bytes per ID after the count, gives nullopt. Because the
    // size is checked first, the loop's reads cannot run short; a count of 3 needs 6 more bytes.
    if (reader.Failed() || count < 0 || !reader.Has(size_t(count) * 2)) return std::nullopt;
    std::vector<ResID> ids;
    for (SInt16 i = 0; i < count; ++i) ids.push_back(reader.S16());
    return ids;
}
