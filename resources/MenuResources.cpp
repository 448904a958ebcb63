#include "resources/MenuResources.h"

#include "framework/foundation/Exceptions_AC.h"
#include "resources/ResourceBytes.h"
#include "resources/SourceText.h"

namespace {

constexpr size_t kEnableFlagItems = 31;  // items 1 to 31 have a bit; later ones are always enabled

UInt32 EnableFlags(const MenuSpec& menu) {
    UInt32 flags = menu.enabled ? 1u : 0u;
    for (size_t i = 0; i < kEnableFlagItems; ++i) {
        // Bits of items the menu does not have are set, as the Menu Manager sets them for new items.
        if (i >= menu.items.size() || menu.items[i].enabled) flags |= 1u << (i + 1);
    }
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
    AppendBigEndian16(out, 0);
    AppendBigEndian32(out, EnableFlags(menu));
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
            PadToEven(out);
            AppendBigEndian32(out, UInt32(item.command));
        }
    }
    out.push_back(0);
    return out;
}

std::optional<MenuSpec> Decode(std::span<const UInt8> data, bool withCommands) {
    ImageByteReader reader(data);
    MenuSpec menu;
    menu.id = reader.S16();
    reader.Skip(4);  // width, height
    menu.definitionID = reader.S16();
    reader.Skip(2);
    UInt32 flags = reader.U32();
    auto title = ReadPascalBytes(reader);
    if (!title) return std::nullopt;
    menu.title = *title;
    menu.enabled = flags & 1;
    while (reader.Remaining() > 0) {
        auto text = ReadPascalBytes(reader);
        if (!text) return std::nullopt;
        if (text->empty()) break;
        MenuItemSpec item;
        item.text = *text;
        item.icon = reader.U8();
        item.key = char(reader.U8());
        item.mark = reader.U8();
        item.style = reader.U8();
        if (withCommands) {
            if (reader.Offset() % 2) reader.Skip(1);
            item.command = reader.S32();
        }
        if (reader.Failed()) return std::nullopt;
        size_t index = menu.items.size();
        item.enabled = index >= kEnableFlagItems || (flags & (1u << (index + 1)));
        menu.items.push_back(std::move(item));
    }
    return menu;
}

}  // namespace

std::vector<UInt8> EncodeMENU(const MenuSpec& menu) { return Encode(menu, false); }
std::vector<UInt8> EncodeCMNU(const MenuSpec& menu) { return Encode(menu, true); }

std::vector<UInt8> EncodeMBAR(const std::vector<ResID>& menuIDs) {
    if (menuIDs.size() > 0x7FFF) ThrowException_AC(paramErr, "a menu bar holds at most 32767 menus");
    std::vector<UInt8> out;
    AppendBigEndian16(out, UInt16(menuIDs.size()));
    for (ResID id : menuIDs) AppendBigEndian16(out, UInt16(id));
    return out;
}

std::optional<MenuSpec> DecodeMENU(std::span<const UInt8> data) { return Decode(data, false); }
std::optional<MenuSpec> DecodeCMNU(std::span<const UInt8> data) { return Decode(data, true); }

std::optional<std::vector<ResID>> DecodeMBAR(std::span<const UInt8> data) {
    ImageByteReader reader(data);
    SInt16 count = reader.S16();
    if (reader.Failed() || count < 0 || !reader.Has(size_t(count) * 2)) return std::nullopt;
    std::vector<ResID> ids;
    for (SInt16 i = 0; i < count; ++i) ids.push_back(reader.S16());
    return ids;
}
