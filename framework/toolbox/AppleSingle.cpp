/*
 * Parses and builds AppleSingle files by passing the shared entry-file reader and writer the
 * AppleSingle format record declared in its header.
 */
#include "framework/toolbox/AppleSingle.h"

#include "framework/toolbox/EntryFile.h"

OSErr ParseAppleSingle(const UInt8* bytes, size_t size, MacFileImage* image, std::string* why) {
    return ParseEntryFile(bytes, size, kAppleSingleFormat, image, why);
}

OSErr BuildAppleSingle(const MacFileImage& image, std::vector<UInt8>* file, std::string* why) {
    return BuildEntryFile(image, kAppleSingleFormat, file, why);
}
