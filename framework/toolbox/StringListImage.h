// The one reader of 'STR#' images: a count word, then that many Pascal strings.
#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/toolbox/ImageBytes.h"
#include "framework/toolbox/MacTypes.h"

struct CStringListImage {
    UInt16 fCount = 0;  // as the image announces it
    // The characters of each item in order, from the first up to the first that runs past the
    // end of the image or up to the limit asked for, whichever comes first.
    std::vector<std::span<const UInt8>> fItems;

    // Whether every item the count announces is there; a count above 0x7FFF, negative to the
    // readers that take it as signed, makes no whole image.
    bool IsWhole() const { return SInt16(fCount) >= 0 && fItems.size() == fCount; }
};

// nullopt when the image has no count word.
inline std::optional<CStringListImage> ReadStringListImage(std::span<const UInt8> bytes,
                                                           size_t limit = std::numeric_limits<size_t>::max()) {
    ImageByteReader reader(bytes);
    CStringListImage image;
    image.fCount = reader.U16();
    if (reader.Failed()) return std::nullopt;
    for (size_t i = 0; i < image.fCount && i < limit; ++i) {
        const UInt8 length = reader.U8();
        std::span<const UInt8> characters = reader.Bytes(length);
        if (reader.Failed()) break;
        image.fItems.push_back(characters);
    }
    return image;
}

// Why the image does not read whole, empty when it does: a count word, every string it announces
// within the image, and nothing after the last one.
inline std::string StringListImageFault(std::span<const UInt8> bytes) {
    const auto list = ReadStringListImage(bytes);
    if (!list) return "it has no count";
    const std::string count = std::to_string(list->fCount);
    if (SInt16(list->fCount) < 0) return "its count " + count + " is negative";
    if (list->fItems.size() < list->fCount)
        return "string " + std::to_string(list->fItems.size() + 1) + " of " + count + " runs past its end";
    const size_t end =
        list->fItems.empty() ? 2 : size_t(list->fItems.back().data() + list->fItems.back().size() - bytes.data());
    auto counted = [](size_t n, const char* noun) { return std::to_string(n) + " " + noun + (n == 1 ? "" : "s"); };
    if (end < bytes.size())
        return "it has " + counted(bytes.size() - end, "byte") + " after its " + counted(list->fCount, "string");
    return {};
}
