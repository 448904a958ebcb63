// Decoding 'MENU' and 'CMNU' resources, apart from the menu bar that draws them, so that a
// program that only reads resource files links no drawing.
#include "framework/menus/MenuBar.h"

#include "framework/toolbox/ImageBytes.h"

namespace {

CStr255_AC ReadPString(ImageByteReader& r) {
    std::span<const UInt8> text = r.Bytes(r.U8());
    return CStr255_AC(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
}

std::optional<Menu> Decode(std::span<const UInt8> data, bool withCommands) {
    ImageByteReader r(data);
    Menu menu;
    menu.id = r.S16();
    r.S16();  // width and height: computed here
    r.S16();
    menu.definitionID = r.S16();
    r.S16();
    UInt32 enableFlags = UInt32(r.S32());
    menu.title = ReadPString(r);
    if (r.Failed()) return std::nullopt;
    menu.enabled = enableFlags & 1;
    for (SInt16 index = 1;; ++index) {
        if (r.Offset() >= data.size()) return std::nullopt;  // the list must end with an empty text
        if (data[r.Offset()] == 0) break;
        MenuItem item = ReadMenuItem(r, withCommands);
        if (!withCommands) item.command = CommandFromMenuItem(menu.id, index);
        if (r.Failed()) return std::nullopt;
        item.enabled = index >= 32 || (enableFlags >> index) & 1;
        if (index > 1000) return std::nullopt;
        menu.items.push_back(item);
    }
    return menu;
}

}  // namespace

MenuItem ReadMenuItem(ImageByteReader& r, bool withCommand) {
    MenuItem item;
    item.text = ReadPString(r);
    item.icon = r.U8();
    item.keyEquivalent = r.U8();
    item.mark = r.U8();
    item.style = r.U8();
    if (withCommand) {
        if (r.Offset() % 2) r.U8();
        item.command = r.S32();
    }
    return item;
}

std::optional<Menu> DecodeMENU(std::span<const UInt8> data) { return Decode(data, false); }
std::optional<Menu> DecodeCMNU(std::span<const UInt8> data) { return Decode(data, true); }
