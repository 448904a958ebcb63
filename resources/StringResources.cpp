#include "resources/StringResources.h"

#include "framework/foundation/Exceptions_AC.h"
#include "resources/ResourceBytes.h"
#include "resources/SourceText.h"

std::vector<UInt8> EncodeStringResource(std::string_view utf8) {
    std::vector<UInt8> out;
    AppendPascalBytes(out, PascalTextFromSource(utf8));
    return out;
}

std::vector<UInt8> EncodeStringList(const std::vector<std::string>& utf8Items) {
    if (utf8Items.size() > 0x7FFF) ThrowException_AC(paramErr, "a string list holds at most 32767 items");
    std::vector<UInt8> out;
    AppendBigEndian16(out, UInt16(utf8Items.size()));
    for (const std::string& item : utf8Items) AppendPascalBytes(out, PascalTextFromSource(item));
    return out;
}

std::optional<std::string> DecodeStringResource(std::span<const UInt8> data) {
    ImageByteReader reader(data);
    return ReadPascalBytes(reader);
}

std::optional<std::vector<std::string>> DecodeStringList(std::span<const UInt8> data) {
    ImageByteReader reader(data);
    SInt16 count = reader.S16();
    if (reader.Failed() || count < 0) return std::nullopt;
    std::vector<std::string> items;
    for (SInt16 i = 0; i < count; ++i) {
        // Each item needs at least its length byte, so a huge count fails before it allocates.
        auto item = ReadPascalBytes(reader);
        if (!item) return std::nullopt;
        items.push_back(std::move(*item));
    }
    return items;
}
