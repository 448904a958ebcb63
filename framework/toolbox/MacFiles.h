// A Mac file on Linux: data fork, resource fork and Finder info, kept in one of the container
// forms below and written back in the form it was read in.
//
//   appledouble  the file is the data fork; "._name" beside it holds Finder info and the
//                resource fork (AppleDouble version 2; entries it does not know kept as they are)
//   datafork     the file's data fork is itself a resource fork (a ".rsrc" file)
//   macbinary    MacBinary II/III (header CRC checked, both forks padded to 128 bytes)
//   applesingle  AppleSingle version 2
//   empty        a plain file with no sidecar: empty resource fork, type and creator '????'
//
// Reading never trusts an offset or length from the file; a malformed container gives an error
// and a sentence naming the form found and what is wrong with it. Writing is atomic: a temporary
// file in the same folder, flushed, then renamed over the target (and the same for a sidecar).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/toolbox/MacTypes.h"

enum class ForkContainer { AppleDouble, DataFork, MacBinary, AppleSingle, Empty };

const char* ForkContainerName(ForkContainer form);  // "appledouble", "datafork", …
bool ParseForkContainerName(const std::string& name, ForkContainer* form);

struct MacFileImage {
    ForkContainer form = ForkContainer::Empty;
    std::vector<UInt8> dataFork;
    std::vector<UInt8> rsrcFork;
    // FInfo (type, creator, flags, location, folder) then FXInfo: 32 bytes as the Finder keeps them.
    std::array<UInt8, 32> finderInfo{};
    // Whatever else the container held that must survive a rewrite (other AppleDouble or
    // AppleSingle entries, the MacBinary header's other fields), as the reader found it.
    std::vector<std::pair<UInt32, std::vector<UInt8>>> otherEntries;
    std::vector<UInt8> macBinaryHeader;

    OSType FileType() const;
    OSType Creator() const;
    void SetFileType(OSType type);
    void SetCreator(OSType creator);
};

// Reads the file at path (and its sidecar). noErr, fnfErr for a missing file, ioErr for a
// read failure, or eofErr/paramErr for a malformed container with *why saying what and where.
OSErr ReadMacFile(const std::string& path, MacFileImage* image, std::string* why = nullptr);
// Writes image in image.form, atomically. A failure leaves the original file untouched.
OSErr WriteMacFile(const std::string& path, const MacFileImage& image, std::string* why = nullptr);
