// What the toolbox control of an icon button, check box, radio or popup is given: the content
// type and resource ID fields when it is made, and any new content at once. Each draws what its
// control was given, so a subclass that shows other content than it reports is drawn right.
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "framework/views/Button.h"
#include "framework/views/CheckBox.h"
#include "framework/views/Popup.h"
#include "framework/views/Radio.h"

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

}  // namespace
