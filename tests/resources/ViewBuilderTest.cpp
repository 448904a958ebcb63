// Building 'View' resources from the framework's classes, and the stand-ins for classes that
// other parts of the system define.
#include <algorithm>

#include <gtest/gtest.h>

#include "framework/foundation/Exceptions_AC.h"
#include "framework/windows/Window.h"
#include "resources/ResourceGeneration.h"
#include "resources/StandInViews.h"
#include "resources/ViewBuilder.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/views/ViewServer.h"

TEST(ViewBuilder, MakesViewsByRegisteredClassName) {
    CResourceGeneration generation;
    std::unique_ptr<TView> window = NewViewOfClass("TWindow");
    ASSERT_NE(dynamic_cast<TWindow*>(window.get()), nullptr);
    TView& scroller = AddSubView(*window, NewViewOfClass("TScroller"));
    PlaceView(scroller, 10, 20, 300, 200, 'scrl');
    EXPECT_EQ(window->GetSubView(0), &scroller);
    EXPECT_EQ(scroller.GetLocation(), CLongPoint_AC(10, 20));
    EXPECT_EQ(scroller.GetSize(), CLongPoint_AC(300, 200));
    EXPECT_EQ(scroller.GetIdentifier(), IdentifierType('scrl'));

    EXPECT_THROW(NewViewOfClass("TNoSuchView"), CException_AC);
    EXPECT_THROW(NewViewOfClass("TDrawingEnvironment"), CException_AC);  // registered, but no view
}

TEST(ViewBuilder, StreamsThroughTheCurrentViewServer) {
    {
        CResourceGeneration generation;
        std::unique_ptr<TView> window = NewViewOfClass("TWindow");
        std::vector<UInt8> image = StreamViewResource(*window);
        // The version word, then the root as a signature object under the window's signature.
        ASSERT_GE(image.size(), 8u);
        EXPECT_EQ(std::vector<UInt8>(image.begin(), image.begin() + 8),
                  (std::vector<UInt8>{0x03, 0x00, 0x00, 0x03, 'w', 'i', 'n', 'd'}));
    }
    ASSERT_EQ(TViewServer::GetViewServer(), nullptr);  // the generation's server went with it
    TView view;
    EXPECT_THROW(StreamViewResource(view), CException_AC);
}

TEST(StandInViews, StandInOnlyForClassesNotRegistered) {
    CResourceGeneration generation;
    for (const char* name : StandInViewClassNames()) {
        SCOPED_TRACE(name);
        // Registered now, by its real class or by a stand-in; which one the generation says.
        ASSERT_NE(CClassRegistration_AC::GetClassDescFromClassName(name), nullptr);
        bool stoodIn = std::find_if(generation.StandIns().begin(), generation.StandIns().end(), [&](const char* s) {
                           return std::string_view(s) == name;
                       }) != generation.StandIns().end();
        EXPECT_EQ(IsStandInViewClass(name), stoodIn);
    }
    EXPECT_FALSE(IsStandInViewClass("TWindow"));
    EXPECT_FALSE(IsStandInViewClass("TNoSuchView"));
    // A second round registers nothing new.
    EXPECT_TRUE(RegisterStandInViews().empty());
}
