// Writes the application's resource file from the sources in resources/, and the C++ source
// that compiles its bytes into the program.
//
//   vantix_rsrcgen OUT.rsrc OUT.cpp
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "framework/foundation/Exceptions_AC.h"
#include "resources/ResourceGeneration.h"

namespace {

// Opening with trunc replaces any earlier file. The stream state is checked after close, so a
// failed open, write or close all return false.
bool WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    out.close();
    return bool(out);
}

// Each byte becomes one array element, 16 to a row. For example, a 20-byte fork gives one row of
// 16 and one row of 4.
std::string EmbeddingSource(const std::vector<UInt8>& fork) {
    std::string text = "// Made by vantix_rsrcgen from resources/ at build time: the bytes of Vantix.rsrc.\n"
                       "#include \"resources/ApplicationResourceFile.h\"\n\n"
                       "namespace {\n"
                       "alignas(4) const UInt8 kFork[] = {";
    for (size_t i = 0; i < fork.size(); ++i) {
        // Since 0 % 16 == 0, the first byte also starts on a fresh indented line.
        if (i % 16 == 0) text += "\n   ";
        char byte[8];
        // " 0xAB," is 7 characters, so with its terminator it fits the 8-byte buffer.
        std::snprintf(byte, sizeof byte, " 0x%02X,", fork[i]);
        text += byte;
    }
    text += "\n};\n"
            "}  // namespace\n\n"
            "std::span<const UInt8> ApplicationResourceForkBytes() { return kFork; }\n";
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    // Exit code 2 marks a usage error, and 1 marks a failed generation or write.
    if (argc != 3) {
        std::fprintf(stderr, "usage: vantix_rsrcgen OUT.rsrc OUT.cpp\n");
        return 2;
    }
    std::vector<UInt8> fork;
    try {
        fork = GenerateApplicationResourceFork();
    } catch (const CException_AC& e) {
        std::fprintf(stderr, "vantix_rsrcgen: %s (error %d)\n", e.GetMessage().c_str(), int(e.GetError()));
        return 1;
    }
    // The `||` stops at the first failure, so OUT.cpp is written only after OUT.rsrc succeeds.
    if (!WriteFile(argv[1], std::string(fork.begin(), fork.end())) || !WriteFile(argv[2], EmbeddingSource(fork))) {
        std::fprintf(stderr, "vantix_rsrcgen: cannot write %s or %s\n", argv[1], argv[2]);
        return 1;
    }
    return 0;
}
