/*
 * Turns 'CMNU' data into a Menu in four layers: ConvertCMNUBytes reads the bytes, ConvertToMenu_VX
 * locks a handle and passes its bytes on, ConvertCMNUResource adds the colours of an 'mctb' and
 * releases both resources, and GetAndConvertCMNU_VX finds the resource by ID and turns away a
 * non-positive menu ID first. The reader's failure state is checked after the title and after each
 * item, so short data give none instead of a partial menu.
 */
#include "app/util/MenuConversion.h"

#include <string_view>

#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/menus/MenuColors.h"
#include "framework/toolbox/ImageBytes.h"
#include "framework/toolbox/Resources.h"

namespace {

// The title's length byte sits this many bytes into the image.
constexpr size_t kTitleOffset = 14;
constexpr SInt16 kNoMenuID = -1;

CStr255_AC ReadText(ImageByteReader& r) {
    std::span<const UInt8> text = r.Bytes(r.U8());
    return CStr255_AC(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
}

}  // namespace

std::optional<Menu> ConvertCMNUBytes(std::span<const UInt8> data) {
    ImageByteReader r(data);
    Menu menu;
    menu.id = r.S16();
    // The fields between the ID and the title are skipped unread.
    r.Seek(kTitleOffset);
    menu.title = ReadText(r);
    if (r.Failed()) return std::nullopt;
    // Peeking at data[r.Offset()] does not move the reader; a zero length byte is the empty text
    // that ends the list.
    while (r.Remaining() > 0 && data[r.Offset()] != 0) {
        // The text is taken whole, so that no character acts as a menu metacharacter.
        MenuItem item = ReadMenuItem(r, true);
        item.command = 0;  // command numbers belong to the edited application
        if (r.Failed()) return std::nullopt;
        menu.items.push_back(item);
    }
    return menu;
}

std::optional<Menu> ConvertToMenu_VX(Handle cmnu, bool) {
    if (!cmnu) return std::nullopt;
    CLockHandle_AC lock(cmnu);
    return ConvertCMNUBytes(HandleBytes(cmnu));
}

std::optional<Menu> ConvertCMNUResource(Handle cmnu, GetResourceProc getColors, SInt16 colorsID) {
    if (!cmnu) return std::nullopt;
    HNoPurge(cmnu);
    // The guard releases the 'CMNU' on every return, including the one after a failed conversion.
    CScopeExit_AC releaseMenu([cmnu] { ReleaseResource(cmnu); });
    std::optional<Menu> menu = ConvertToMenu_VX(cmnu);
    if (!menu) return std::nullopt;
    if (Handle mctb = getColors('mctb', colorsID)) {
        CScopeExit_AC releaseColors([mctb] { ReleaseResource(mctb); });
        // The colour guard releases the 'mctb' when this block ends.
        SetMCEntries(DecodeMenuColorTable(HandleBytes(mctb)));
    }
    return menu;
}

std::optional<Menu> GetAndConvertCMNU_VX(SInt16 menuID) {
    if (menuID == kNoMenuID) return std::nullopt;
    Handle cmnu = GetResource('CMNU', menuID);
    if (!cmnu) return std::nullopt;
    ImageByteReader header(HandleBytes(cmnu));
    if (header.S16() <= 0) {  // also a resource too short for its ID
        ReleaseResource(cmnu);
        return std::nullopt;
    }
    return ConvertCMNUResource(cmnu, GetResource, menuID);
}
