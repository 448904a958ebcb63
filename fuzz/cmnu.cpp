// Arbitrary bytes as a document's 'CMNU', 'mctb' and 'MENU' of one ID: converted straight from the
// bytes, through the resource chain and from the current file as a popup's menu. A menu comes out only when its title and every item lie
// within the bytes; the colour table never holds more entries than its bytes carry.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "app/util/MenuConversion.h"
#include "viewclasses/MenuMgr_VX.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/menus/MenuColors.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/Resources.h"

namespace {

constexpr ResID kID = 300;
constexpr size_t kHeaderSize = 14;
constexpr size_t kSmallestItem = 1 + 4 + 4;  // empty text, four bytes, command number

void AddBytes(const std::vector<UInt8>& bytes, ResType type) {
    Handle h = nullptr;
    if (PtrToHand(bytes.data(), &h, Size(bytes.size())) != noErr) __builtin_trap();
    AddResource(h, type, kID, CStr255_AC("fuzz").Pascal());
    WriteResource(h);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<UInt8> bytes(data, data + size);
    const std::optional<Menu> direct = ConvertCMNUBytes(std::span<const UInt8>(bytes));
    if (direct) {
        if (size < kHeaderSize + 1 + direct->title.Length()) __builtin_trap();
        if (direct->items.size() > (size - kHeaderSize - 1) / kSmallestItem) __builtin_trap();
    }
    const std::vector<MCEntry> colors = DecodeMenuColorTable(bytes);
    if (colors.size() > (size < 2 ? 0 : (size - 2) / kMCEntrySize)) __builtin_trap();

    const SInt16 ref = OpenResFileFromMemory({}, false, "fuzz");
    if (ref == kResFileNotOpened) __builtin_trap();
    {
        CSaveResFile_AC saved(ref);
        AddBytes(bytes, 'CMNU');
        AddBytes(bytes, 'mctb');
        const std::optional<Menu> found = GetAndConvertCMNU_VX(kID);
        if (found && !direct) __builtin_trap();
        if (found && found->items.size() != direct->items.size()) __builtin_trap();
        AddBytes(bytes, 'MENU');
        const std::unique_ptr<Menu> own = CMenuMgr_VX::GetAndConvertCMNU(kID);
        if (bool(own) != bool(direct)) __builtin_trap();
        if (own && own->items.size() != direct->items.size()) __builtin_trap();
        CMenuMgr_VX::GetMENU(kID);
    }
    CloseResFile(ref);
    for (const MCEntry& entry : colors) DeleteMCEntries(entry.mctID, entry.mctItem);
    return 0;
}
