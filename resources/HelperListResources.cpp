/*
 * Writes and reads one helper-list entry: three names around a 16-bit panel ID. AppendName and
 * ReadName apply the same 63-byte limit and even-offset padding, so an entry EncodeHelperListEntry
 * writes is one DecodeHelperListEntry accepts.
 */
#include "resources/HelperListResources.h"

#include "framework/foundation/Exceptions_AC.h"
#include "resources/ResourceBytes.h"
#include "resources/SourceText.h"

namespace {

void AppendName(std::vector<UInt8>& out, const std::string& utf8) {
    // The name is converted to Mac Roman before it is measured, so the limit counts the stored
    // bytes rather than the UTF-8 ones.
    std::string name = MacRomanFromSource(utf8);
    if (name.size() > kMaxHelperNameLength)
        ThrowException_AC(paramErr, "helper name \"" + utf8 + "\" is longer than 63 characters");
    AppendPascalBytes(out, name);
    PadToEven(out);
}

std::optional<std::string> ReadName(ImageByteReader& reader) {
    auto name = ReadPascalBytes(reader);
    if (!name || name->size() > kMaxHelperNameLength) return std::nullopt;
    // The pad byte before the next field; the last field's pad may be missing.
    if (reader.Offset() % 2 && reader.Remaining() > 0) reader.Skip(1);
    return name;
}

}  // namespace

std::vector<UInt8> EncodeHelperListEntry(const HelperListEntry& entry) {
    std::vector<UInt8> out;
    AppendName(out, entry.helperClass);
    AppendBigEndian16(out, UInt16(entry.panelID));
    AppendName(out, entry.bedornerClass);
    AppendName(out, entry.displayName);
    return out;
}

std::optional<HelperListEntry> DecodeHelperListEntry(std::span<const UInt8> data) {
    ImageByteReader reader(data);
    HelperListEntry entry;
    auto helperClass = ReadName(reader);
    if (!helperClass) return std::nullopt;
    entry.helperClass = *helperClass;
    // The panel ID starts on an even offset because the first name's pad byte was already skipped.
    entry.panelID = reader.S16();
    auto bedornerClass = ReadName(reader);
    if (!bedornerClass || reader.Failed()) return std::nullopt;
    entry.bedornerClass = *bedornerClass;
    auto displayName = ReadName(reader);
    if (!displayName) return std::nullopt;
    entry.displayName = *displayName;
    return entry;
}
