// TextBox_AC draws as the toolbox's TextBox does, from a framework string and rectangle.
#include <cairo.h>

#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "framework/foundation/TextUtils_AC.h"
#include "framework/toolbox/Fonts.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/toolbox/TextDrawing.h"

namespace {

// The flush makes cairo finish pending drawing before the buffer is copied; the copy is stride
// times height bytes, so any row padding is included.
std::vector<UInt8> Pixels(const CGrafPort& port) {
    cairo_surface_t* s = port.GetSurface();
    cairo_surface_flush(s);
    const UInt8* data = cairo_image_surface_get_data(s);
    size_t bytes = size_t(cairo_image_surface_get_stride(s)) * size_t(cairo_image_surface_get_height(s));
    return {data, data + bytes};
}

// The port's pixels after `draw`, in a 120 by 60 port with 12-point Courier.
template <class Draw>
std::vector<UInt8> Drawn(Draw draw) {
    // Each call gets a new port and font setup, so two draws that are compared start from
    // identical blank pixels.
    CGrafPort port(120, 60);
    CSavePort save(&port);
    TextFont(kFontIDCourier);
    TextSize(12);
    draw();
    return Pixels(port);
}

TEST(TextBox_AC, DrawsTheSamePixelsAsTextBoxForEachJustification) {
    const char text[] = "Include views at the place named";
    const Rect box{5, 10, 55, 100};
    for (SInt16 just : {teFlushDefault, teCenter, teFlushRight, teFlushLeft}) {
        SCOPED_TRACE(just);
        // The same text and box, drawn through the toolbox call with a C string and its length and
        // then through the framework string and rectangle.
        auto expected = Drawn([&] { TextBox(text, SInt32(std::strlen(text)), &box, just); });
        auto fromString = Drawn([&] { TextBox_AC(CStr255_AC(text), CRect_AC(box), just); });
        EXPECT_EQ(fromString, expected);
    }
}

TEST(TextBox_AC, LeavesEverythingOutsideTheBoxAlone) {
    const Rect box{20, 20, 34, 60};
    auto blank = Drawn([] {});
    auto drawn = Drawn(
        [&] { TextBox_AC(std::string_view("a long line that cannot fit in the box"), CRect_AC(box), teFlushLeft); });
    ASSERT_EQ(drawn.size(), blank.size());
    // The row stride in bytes, taken from the total size over the 60 rows; each pixel spans 4
    // bytes within a row.
    const size_t stride = drawn.size() / 60;
    bool inkInside = false;
    for (size_t y = 0; y < 60; ++y)
        for (size_t x = 0; x < 120; ++x) {
            bool inside =
                SInt16(y) >= box.top && SInt16(y) < box.bottom && SInt16(x) >= box.left && SInt16(x) < box.right;
            bool same = std::memcmp(&drawn[y * stride + x * 4], &blank[y * stride + x * 4], 4) == 0;
            if (!inside)
                ASSERT_TRUE(same) << "pixel " << x << "," << y;
            else if (!same)
                inkInside = true;
        }
    // Some ink must have landed inside the box, so a call that draws nothing cannot pass.
    EXPECT_TRUE(inkInside);
}

}  // namespace
