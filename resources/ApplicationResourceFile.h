// The application's own resource file, made from resources/ at build time and compiled into
// the program. The application opens it at start as its resource file, read-only, in memory.
#pragma once

#include <span>
#include <vector>

#include "framework/toolbox/MacTypes.h"
#include "framework/toolbox/Resources.h"

// The bytes of the fork; defined by the build (the generated VantixResourceFork.cpp).
std::span<const UInt8> ApplicationResourceForkBytes();

// Opens it; the reference number, or kResFileNotOpened with ResError() set.
inline SInt16 OpenApplicationResourceFile() {
    std::span<const UInt8> bytes = ApplicationResourceForkBytes();
    return OpenResFileFromMemory(std::vector<UInt8>(bytes.begin(), bytes.end()), true, "Vantix");
}
