// Pixel-for-pixel comparison of a port with a committed PNG in tests/framework/toolbox/golden/.
// Regenerate every golden with:  VANTIX_UPDATE_GOLDEN=1 ctest --test-dir build/release
// A mismatch leaves the drawn image beside the build as <name>.actual.png for a look.
#pragma once

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "framework/toolbox/QuickDraw.h"

inline std::string GoldenPath(const std::string& name) {
    return std::string(VANTIX_TESTS_DIR) + "/framework/toolbox/golden/" + name + ".png";
}

inline void ExpectMatchesGolden(GrafPtr port, const std::string& name) {
    PixelImage actual = ReadPortPixels(port);
    const char* update = std::getenv("VANTIX_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        ASSERT_TRUE(SavePixelImagePNG(actual, GoldenPath(name))) << "cannot write " << GoldenPath(name);
        return;
    }
    PixelImage golden = LoadPixelImagePNG(GoldenPath(name));
    std::string actualPath = std::string(VANTIX_BINARY_DIR) + "/" + name + ".actual.png";
    ASSERT_FALSE(golden.IsEmpty()) << "no golden " << GoldenPath(name) << "; run with VANTIX_UPDATE_GOLDEN=1";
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
