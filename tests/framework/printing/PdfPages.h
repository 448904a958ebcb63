// Reading back the PDFs the printing tests write: the file's bytes, the images it holds, and a
// page as poppler draws it (when the machine has pdftoppm).
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/toolbox/QuickDraw.h"

namespace pdfpages {

inline std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The widths of the images in a PDF (cairo writes object dictionaries as plain text).
inline std::vector<int> ImageWidths(const std::string& pdf) {
    std::vector<int> widths;
    for (size_t at = pdf.find("/Subtype /Image"); at != std::string::npos; at = pdf.find("/Subtype /Image", at + 1)) {
        size_t open = pdf.rfind("<<", at), close = pdf.find(">>", at);
        if (open == std::string::npos || close == std::string::npos) continue;
        std::string dictionary = pdf.substr(open, close - open);
        size_t width = dictionary.find("/Width ");
        if (width != std::string::npos) widths.push_back(std::atoi(dictionary.c_str() + width + 7));
    }
    return widths;
}

// Page `page` at `dpi` as poppler draws it, the PNG kept beside the build (named after the PDF
// and the resolution) for a look; empty when the machine has no pdftoppm.
inline PixelImage Rasterize(const std::filesystem::path& pdf, int dpi, int page = 1) {
    if (!std::filesystem::exists("/usr/bin/pdftoppm")) return {};
    std::filesystem::path png = std::filesystem::path(VANTIX_BINARY_DIR) / pdf.filename();
    png.replace_extension();
    png += "-" + std::to_string(dpi) + "dpi";
    std::string command = "pdftoppm -png -r " + std::to_string(dpi) + " -f " + std::to_string(page) + " -l " +
                          std::to_string(page) + " -singlefile '" + pdf.string() + "' '" + png.string() + "'";
    if (std::system(command.c_str()) != 0) return {};
    return LoadPixelImagePNG(png.string() + ".png");
}

}  // namespace pdfpages
