// Pixel-for-pixel comparison of a port or a picture with a committed PNG in <folder>/golden/ under
// tests/ (tests/framework/toolbox/golden/ unless a test names its own folder).
// Regenerate every golden with:  VANTIX_UPDATE_GOLDEN=1 ctest --test-dir build/release
// A mismatch leaves the drawn image beside the build as <name>.actual.png for a look.
#pragma once

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "framework/toolbox/QuickDraw.h"

inline constexpr const char* kToolboxGoldenFolder = "framework/toolbox";

inline std::string GoldenPath(const std::string& name, const std::string& folder = kToolboxGoldenFolder) {
    return std::string(VANTIX_TESTS_DIR) + "/" + folder + "/golden/" + name + ".png";
}

inline void ExpectImageMatchesGolden(const PixelImage& actual, const std::string& name,
                                     const std::string& folder = kToolboxGoldenFolder) {
    const char* update = std::getenv("VANTIX_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        ASSERT_TRUE(SavePixelImagePNG(actual, GoldenPath(name, folder))) << "cannot write " << GoldenPath(name, folder);
        return;
    }
    PixelImage golden = LoadPixelImagePNG(GoldenPath(name, folder));
    std::string actualPath = std::string(VANTIX_BINARY_DIR) + "/" + name + ".actual.png";
    ASSERT_FALSE(golden.IsEmpty()) << "no golden " << GoldenPath(name, folder) << "; run with VANTIX_UPDATE_GOLDEN=1";
    ASSERT_EQ(golden.width, actual.width) << name;
    ASSERT_EQ(golden.height, actual.height) << name;
    size_t differing = 0;
    SInt32 firstX = -1, firstY = -1;
    for (SInt32 y = 0; y < actual.height; ++y)
        for (SInt32 x = 0; x < actual.width; ++x)
            if (actual.At(x, y) != golden.At(x, y) && differing++ == 0) {
                firstX = x;
                firstY = y;
            }
    if (differing) SavePixelImagePNG(actual, actualPath);
    EXPECT_EQ(differing, 0u) << name << ": first difference at (" << firstX << ", " << firstY << "); drawn image in "
                             << actualPath;
}

inline void ExpectMatchesGolden(GrafPtr port, const std::string& name,
                                const std::string& folder = kToolboxGoldenFolder) {
    ExpectImageMatchesGolden(ReadPortPixels(port), name, folder);
}
