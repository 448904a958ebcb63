/*
 * Thin wrappers that parse and build AppleDouble sidecars by handing the shared entry-file reader
 * and writer a format record with the AppleDouble magic and name.
 */
#include "framework/toolbox/AppleDouble.h"

#include "framework/toolbox/EntryFile.h"

namespace {
constexpr EntryFileFormat kAppleDouble{kAppleDoubleMagic, "AppleDouble", false};
}

OSErr ParseAppleDouble(const UInt8* bytes, size_t size, MacFileImage* image, std::string* why) {
    return ParseEntryFile(bytes, size, kAppleDouble, image, why);
}

OSErr BuildAppleDouble(const MacFileImage& image, std::vector<UInt8>* sidecar, std::string* why) {
    return BuildEntryFile(image, kAppleDouble, sidecar, why);
}
