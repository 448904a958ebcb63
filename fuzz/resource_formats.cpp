// Arbitrary bytes as the resources the application's resource file is written in: the first
// byte picks the format, the rest is the resource. No crash, no leak; whatever decodes encodes
// again (texts back through UTF-8, as the sources hold them) into bytes that decode the same, and
// the readable description never fails.
#include <cstddef>
#include <cstdint>
#include <span>

#include "framework/toolbox/MacRoman.h"
#include "resources/DialogResources.h"
#include "resources/HelperListResources.h"
#include "resources/MenuResources.h"
#include "resources/ResourceDescriptions.h"
#include "resources/StringResources.h"
#include "resources/TextStyleResources.h"

namespace {

// The first byte of the input, modulo the ten formats listed here, picks one of them. For example,
// a first byte of 23 gives 23 % 10 = 3, which is 'MENU'.
constexpr ResType kTypes[] = {'STR ', 'STR#', 'MENU', 'CMNU', 'MBAR', 'DITL', 'ALRT', 'DLOG', 'TxSt', 'BBDL'};

// A failed check traps at once, so the fuzzer records the input as a crash.
void Check(bool ok) {
    if (!ok) __builtin_trap();
}

// Used for formats whose decoded form holds no text to convert. Decoding what was encoded must
// succeed and give back an equal value.
template <class T, class Encode, class Decode>
void RoundTrip(const T& decoded, Encode encode, Decode decode) {
    auto again = decode(encode(decoded));
    Check(again.has_value() && *again == decoded);
}

// Decoded menu texts are Mac Roman, and the encoders take UTF-8 as the sources hold it. The menu
// is taken by value, so the decoded one stays intact for the comparison.
MenuSpec AsSource(MenuSpec menu) {
    menu.title = MacRomanToUTF8(menu.title);
    for (MenuItemSpec& item : menu.items) item.text = MacRomanToUTF8(item.text);
    return menu;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    // With no bytes there is no format byte, and size - 1 below would wrap around.
    if (size == 0) return 0;
    const ResType type = kTypes[bytes[0] % std::size(kTypes)];
    // The resource is everything after the format byte, and it may be empty.
    const std::span<const UInt8> data(bytes + 1, size - 1);
    // A description must come back for any bytes, malformed ones included.
    Check(DescribeResource(type, data).has_value());
    // The std::min keeps first() within the span when fewer than 64 bytes follow.
    HexDump(data.first(std::min<size_t>(data.size(), 64)));

    switch (type) {
        case 'STR ':
            if (auto text = DecodeStringResource(data))
                Check(DecodeStringResource(EncodeStringResource(MacRomanToUTF8(*text))) == *text);
            break;
        case 'STR#':
            if (auto items = DecodeStringList(data)) {
                std::vector<std::string> source;
                for (const std::string& item : *items) source.push_back(MacRomanToUTF8(item));
                Check(DecodeStringList(EncodeStringList(source)) == *items);
            }
            break;
        case 'MENU':
        case 'CMNU': {
            // One decoder reads both types, told by this flag which layout it has; the encoder is
            // chosen to match.
            const bool commands = type == 'CMNU';
            auto menu = DecodeMenuSpec(data, commands);
            if (!menu) break;
            auto encoded = commands ? EncodeCMNU(AsSource(*menu)) : EncodeMENU(AsSource(*menu));
            // Both sides are optional, so an encoding that fails to decode also fails the check.
            Check(DecodeMenuSpec(encoded, commands) == menu);
            break;
        }
        case 'MBAR':
            if (auto ids = DecodeMBAR(data)) RoundTrip(*ids, EncodeMBAR, [](const auto& b) { return DecodeMBAR(b); });
            break;
        case 'DITL':
            if (auto items = DecodeDITLSpec(data)) {
                if (items->empty()) break;  // -1: an empty list, which the sources never write
                std::vector<DialogItemSpec> source = *items;
                for (DialogItemSpec& item : source) item.text = MacRomanToUTF8(item.text);
                Check(DecodeDITLSpec(EncodeDITL(source)) == *items);
            }
            break;
        case 'ALRT':
            if (auto alert = DecodeALRTSpec(data))
                RoundTrip(*alert, EncodeALRT, [](const auto& b) { return DecodeALRTSpec(b); });
            break;
        case 'DLOG':
            if (auto dialog = DecodeDLOG(data)) {
                DialogSpec source = *dialog;
                source.title = MacRomanToUTF8(source.title);
                Check(DecodeDLOG(EncodeDLOG(source)) == *dialog);
            }
            break;
        case 'TxSt':
            if (auto style = DecodeTxSt(data)) {
                TextStyleSpec source = *style;
                source.fontName = MacRomanToUTF8(source.fontName);
                Check(DecodeTxSt(EncodeTxSt(source)) == *style);
                // The name is built for every style that decodes, but the result is not checked.
                TextStyleResourceName(source);
            }
            break;
        case 'BBDL':
            if (auto entry = DecodeHelperListEntry(data)) {
                // The three strings are converted to UTF-8; the panel ID is copied unchanged.
                HelperListEntry source{MacRomanToUTF8(entry->helperClass), entry->panelID,
                                       MacRomanToUTF8(entry->bedornerClass), MacRomanToUTF8(entry->displayName)};
                Check(DecodeHelperListEntry(EncodeHelperListEntry(source)) == *entry);
            }
            break;
    }
    return 0;
}
