/*
 * Encodes and decodes 'STR ' and 'STR#' data. On the way in, PascalTextFromSource converts each
 * text and checks its length. Decoding returns the stored Mac Roman bytes without converting them.
 */
#include "resources/StringResources.h"

#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/StringListImage.h"
#include "resources/ResourceBytes.h"
#include "resources/SourceText.h"

std::vector<UInt8> EncodeStringResource(std::string_view utf8) {
    std::vector<UInt8> out;
    AppendPascalBytes(out, PascalTextFromSource(utf8));
    return out;
}

std::vector<UInt8> EncodeStringList(const std::vector<std::string>& utf8Items) {
    // The count is written in 16 bits but capped at 0x7FFF, so it stays non-negative when read as
    // signed; 32768 items are refused.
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
    auto list = ReadStringListImage(data);
    // A list whose strings do not all match its count is refused as a whole, never returned in
    // part.
    if (!list || !list->IsWhole()) return std::nullopt;
    std::vector<std::string> items;
    for (std::span<const UInt8> item : list->fItems) items.emplace_back(item.begin(), item.end());
    return items;
}
