// The compatibility adorner of each adornment set drawn around a plain view, each compared with a
// small committed picture (tests/framework/views/golden/adornment-*.png).
// Regenerate with:  VANTIX_UPDATE_GOLDEN=1 ctest --test-dir build/release -R AdornmentDrawing
// then look at the pictures before committing them.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "framework/toolbox/QuickDraw.h"
#include "framework/views/Adorners.h"
#include "framework/views/View.h"
#include "tests/framework/toolbox/GoldenImage.h"

namespace {

constexpr const char* kAdornmentGoldens = "framework/views";

// The view is 40 by 24 at (4, 4) in a 48 by 32 port: what an adornment draws outside the view's
// extent would show in the margin.
constexpr SInt16 kAdornedPortWidth = 48, kAdornedPortHeight = 32, kAdornedMargin = 4;

PixelImage DrawAdorned(SInt8 adornment) {
    auto root = std::make_unique<TView>(CLongPoint_AC(0, 0), CLongPoint_AC(kAdornedPortWidth, kAdornedPortHeight));
    auto* view =
        new TView(CLongPoint_AC(kAdornedMargin, kAdornedMargin),
                  CLongPoint_AC(kAdornedPortWidth - 2 * kAdornedMargin, kAdornedPortHeight - 2 * kAdornedMargin));
    root->AddSubView(view);
    auto* adorner = new TCompatibilityAdorner;
    adorner->SetAdornment(adornment);
    view->AddAdorner(adorner, 95);
    CGrafPort port(kAdornedPortWidth, kAdornedPortHeight);
    root->DrawIntoPort(&port, root->GetExtent(), CLongPoint_AC(0, 0));
    return ReadPortPixels(&port);
}

}  // namespace

TEST(AdornmentDrawing, EachBitOfTheCompatibilityAdornerDrawsItsPart) {
    struct Case {
        const char* golden;
        SInt8 adornment;
    } kCases[] = {
        {"adornment-top", kAdornTopLine},
        {"adornment-left", kAdornLeftLine},
        {"adornment-bottom", kAdornBottomLine},
        {"adornment-right", kAdornRightLine},
        {"adornment-frame", kAdornFrame},
        {"adornment-pattern", kAdornPatternFill},
        {"adornment-oval", kAdornOval},
        {"adornment-round-rect", kAdornRoundRect},
        {"adornment-shadow", kAdornShadow},
        {"adornment-shadowed-bottom", SInt8(kAdornShadow | kAdornBottomLine)},
        {"adornment-shadowed-frame", SInt8(kAdornShadow | kAdornFrame)},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.golden);
        ExpectImageMatchesGolden(DrawAdorned(c.adornment), c.golden, kAdornmentGoldens);
    }
    // No bit, no ink.
    const PixelImage none = DrawAdorned(0);
    for (SInt32 y = 0; y < none.height; ++y)
        for (SInt32 x = 0; x < none.width; ++x) ASSERT_EQ(none.At(x, y) & 0xFFFFFFu, 0xFFFFFFu) << x << " " << y;
}
