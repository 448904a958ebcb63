// What the toolbox control of an icon button, check box, radio or popup is given: the content
// type and resource ID fields when it is made, and any new content at once. Each draws what its
// control was given, so a subclass that shows other content than it reports is drawn right.
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "framework/application/TestDriver.h"
#include "framework/views/Button.h"
#include "framework/views/CheckBox.h"
#include "framework/views/Popup.h"
#include "framework/views/Radio.h"
#include "framework/windows/Window.h"

namespace {

struct IconControl {
    const char* name;
    std::function<std::unique_ptr<TCtlMgr>()> make;
    std::function<void(TCtlMgr&, SInt16, SInt16)> set;
};

template <class T>
IconControl Of(const char* name) {
    return {name, [] { return std::make_unique<T>(); },
            [](TCtlMgr& c, SInt16 type, SInt16 id) { dynamic_cast<T&>(c).SetContentRsrcID(type, id); }};
}

TEST(IconControlContent, TheControlIsMadeFromTheFieldsAndFollowsNewContent) {
    for (const IconControl& k : {Of<TIconButton>("button"), Of<TIconCheckBox>("check box"), Of<TIconRadio>("radio"),
                                 Of<TIconPopup>("popup")}) {
        SCOPED_TRACE(k.name);
        std::unique_ptr<TCtlMgr> control = k.make();
        k.set(*control, kControlContentPictRes, 300);
        control->CreateControl();
        ASSERT_TRUE(control->HasControl());
        EXPECT_EQ(control->GetControl()->content.contentType, kControlContentPictRes);
        EXPECT_EQ(control->GetControl()->content.resID, 300);
        k.set(*control, kControlContentCIconRes, 301);
        EXPECT_EQ(control->GetControl()->content.contentType, kControlContentCIconRes);
        EXPECT_EQ(control->GetControl()->content.resID, 301);
    }
}

// An icon control that counts its drawings.
template <class T>
struct TCountingDraws : T {
    void DrawControl(const Rect& controlRect, const ControlLook& look) override {
        ++fDraws;
        T::DrawControl(controlRect, look);
    }
    int fDraws = 0;
};

template <class T>
TCtlMgr* CountingIn(TWindow& window, int*& draws) {
    auto* control = new TCountingDraws<T>;
    control->SetFrame(CLongRect_AC(10, 10, 42, 42), false);
    window.AddSubView(control);
    draws = &control->fDraws;
    return control;
}

TEST(IconControlContent, NewContentIsDrawnAtOnceExceptOnThePopup) {
    struct Case {
        const char* what;
        std::function<TCtlMgr*(TWindow&, int*&)> place;
        std::function<void(TCtlMgr&, SInt16, SInt16)> set;
        bool drawnAtOnce;  // the popup shows its new content when it is next drawn
    };
    const Case kCases[] = {
        {"button", CountingIn<TIconButton>, Of<TIconButton>("").set, true},
        {"check box", CountingIn<TIconCheckBox>, Of<TIconCheckBox>("").set, true},
        {"radio", CountingIn<TIconRadio>, Of<TIconRadio>("").set, true},
        {"popup", CountingIn<TIconPopup>, Of<TIconPopup>("").set, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        CTestDriver driver;
        auto* window = new TWindow;
        window->Resize(CLongPoint_AC(100, 60), false);
        int* draws = nullptr;
        TCtlMgr* control = c.place(*window, draws);
        window->Open();
        driver.RunUntilIdle();
        ASSERT_GT(*draws, 0);

        *draws = 0;
        c.set(*control, kControlContentCIconRes, 301);
        EXPECT_EQ(*draws > 0, c.drawnAtOnce);
        EXPECT_EQ(control->GetControl()->content, (ControlButtonContentInfo{kControlContentCIconRes, 301}));
    }
}

}  // namespace
