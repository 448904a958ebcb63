// Tabbed views' tab resources, looked for when the control is made.
#include <cstring>

#include <gtest/gtest.h>

#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/Resources.h"
#include "framework/views/TabbedView.h"

namespace {

OSErr AssertError(SInt16 labelsID) {
    try {
        TTabbedView::AssertTabResource(labelsID);
    } catch (const CException_AC& e) { return e.GetError(); }
    return noErr;
}

}  // namespace

TEST(TabbedView, ATabResourceIsLookedForThroughTheChain) {
    EXPECT_EQ(AssertError(0), noErr);
    EXPECT_EQ(AssertError(-1), noErr);
    EXPECT_EQ(AssertError(128), resFNotFound);  // no file open

    SInt16 lower = OpenResFileFromMemory({}, false);
    Handle tabs = NewHandle(4);
    std::memset(*tabs, 0, 4);
    AddResource(tabs, 'tab#', 128, reinterpret_cast<ConstStr255Param>("\0"));
    ASSERT_EQ(ResError(), noErr);
    SInt16 upper = OpenResFileFromMemory({}, false);
    UseResFile(upper);
    EXPECT_EQ(AssertError(128), noErr);
    EXPECT_EQ(AssertError(300), resNotFound);
    CloseResFile(upper);
    CloseResFile(lower);
}
