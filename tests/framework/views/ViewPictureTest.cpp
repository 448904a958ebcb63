// A view's picture on the desk scrap: drawn back, it is the view's drawing as the screen shows
// it (drawing environment, adorners, behaviors, subviews, text), recorded while the flag says so.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/application/TestDriver.h"
#include "framework/clipboard/Scrap.h"
#include "framework/toolbox/Fonts.h"
#include "framework/toolbox/Pictures.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/views/AdornerList.h"
#include "framework/views/Adorners.h"
#include "framework/views/Behavior.h"
#include "framework/views/DrawingEnvironment.h"
#include "framework/views/View.h"
#include "framework/windows/Window.h"

namespace {

// Paints a band and writes a word; remembers whether the picture flag was up while it drew.
struct TBandView : TView {
    TBandView(CLongPoint_AC location, CLongPoint_AC size) : TView(location, size) {}
    void Draw(const CLongRect_AC&) override {
        fSawPictScrap.push_back(gDrawingPictScrap);
        Rect band{4, 4, 14, SInt16(GetSize().h - 4)};
        PaintRect(&band);
        TextFont(kFontIDGeneva);
        TextSize(12);
        MoveTo(6, 30);
        DrawString(reinterpret_cast<ConstStr255Param>("\x05Scrap"));
    }
    std::vector<bool> fSawPictScrap;
};

// A behavior that draws an oval over its view.
struct TOvalBehavior : TBehavior {
    void Draw(const CLongRect_AC&) override {
        Rect r{20, 60, 44, 100};
        PaintOval(&r);
    }
};

// Window content at (40, 60); the clip view lies in it at (10, 10) for the screen's drawing.
struct ViewPictureFixture : ::testing::Test {
    CTestDriver driver;
    TWindow* window = nullptr;
    void SetUp() override {
        window = new TWindow;
        window->Locate(CLongPoint_AC(40, 60), false);
        window->Resize(CLongPoint_AC(300, 200), false);
    }
    void TearDown() override {
        if (!window->IsOpen()) delete window;
    }

    // A hierarchy that uses every part of the drawing pass.
    TView* MakeClipView() {
        auto* root = new TBandView({10, 10}, {140, 90});
        auto* environment = new TDrawingEnvironment;
        environment->fForeColor = CRGBColor_AC(0, 0, 0xFFFF);
        root->SetDrawingEnvironment(environment);
        root->AddAdorner(new TFrameAdorner, kAdornAfter);
        root->AddBehavior(new TOvalBehavior);
        auto* sub = new TBandView({20, 50}, {80, 34});
        sub->AddAdorner(new TShadowedFrameAdorner, kAdornAfter);
        root->AddSubView(sub);
        return root;
    }
};

}  // namespace

TEST_F(ViewPictureFixture, ThePictureDrawnBackIsTheViewAsTheScreenShowsIt) {
    TView* view = MakeClipView();
    window->AddSubView(view);
    window->Open();
    driver.RunUntilIdle();
    Point topLeft = CTestDriver::GlobalPoint(view, {0, 0});
    Rect onScreen{topLeft.v, topLeft.h, SInt16(topLeft.v + 90), SInt16(topLeft.h + 140)};
    PixelImage screen = driver.ReadScreen(&onScreen);

    GetDeskScrap().Zero();
    view->WriteToDeskScrap();
    Handle pict = GetDeskScrap().Get('PICT');
    ASSERT_NE(pict, nullptr);
    std::span<const UInt8> bytes(reinterpret_cast<const UInt8*>(*pict), size_t(GetHandleSize(pict)));
    PictureDrawResult result;
    std::optional<PixelImage> drawnBack = RenderPicture(bytes, &result);
    DisposeHandle(pict);
    ASSERT_TRUE(drawnBack) << result.message;
    EXPECT_TRUE(result.complete);
    SavePixelImagePNG(*drawnBack, std::string(VANTIX_BINARY_DIR) + "/view-picture.png");
    ASSERT_EQ(drawnBack->width, screen.width);
    ASSERT_EQ(drawnBack->height, screen.height);
    size_t differing = 0, inked = 0;
    for (size_t i = 0; i < screen.pixels.size(); ++i) {
        differing += drawnBack->pixels[i] != screen.pixels[i];
        inked += screen.pixels[i] != 0xFFFFFF;
    }
    EXPECT_EQ(differing, 0u);
    EXPECT_GT(inked, 500u);
    EXPECT_EQ(drawnBack->At(70, 8), 0x0000FFu);   // the band in the environment's colour
    EXPECT_EQ(drawnBack->At(80, 32), 0x0000FFu);  // the behavior's oval
}

TEST_F(ViewPictureFixture, AViewOutsideAnyWindowRecordsWithTheFlagUpAndLeavesItDown) {
    std::unique_ptr<TView> view(MakeClipView());
    auto* root = static_cast<TBandView*>(view.get());
    auto* sub = static_cast<TBandView*>(view->GetSubView(0));
    GetDeskScrap().Zero();
    view->WriteToDeskScrap();
    EXPECT_EQ(root->fSawPictScrap, std::vector<bool>{true});
    EXPECT_EQ(sub->fSawPictScrap, std::vector<bool>{true});
    EXPECT_FALSE(TView::gDrawingPictScrap);
    ASSERT_TRUE(GetDeskScrap().Has('PICT'));
    Handle pict = GetDeskScrap().Get('PICT');
    std::optional<PictureInfo> info =
        GetPictureInfo(std::span<const UInt8>(reinterpret_cast<const UInt8*>(*pict), size_t(GetHandleSize(pict))));
    DisposeHandle(pict);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->frame.right, 140);
    EXPECT_EQ(info->frame.bottom, 90);

    // A hidden subview stays out of the picture, as it does on screen.
    sub->SetShown(false);
    GetDeskScrap().Zero();
    view->WriteToDeskScrap();
    EXPECT_EQ(sub->fSawPictScrap.size(), 1u);
}

TEST_F(ViewPictureFixture, AnEmptyViewPutsNoPicture) {
    TView empty(CLongPoint_AC(0, 0), CLongPoint_AC(0, 20));
    GetDeskScrap().Zero();
    empty.WriteToDeskScrap();
    EXPECT_FALSE(GetDeskScrap().Has('PICT'));
}
