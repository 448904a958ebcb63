// The system's colour-icon button: whatever content type it had, it shows a 'cicn' after it is
// made, and it draws that icon from the application's own resource file even while a document's
// file, holding another icon of the ID, is current.
#include <memory>

#include <gtest/gtest.h>

#include "framework/toolbox/PixelImageCairo.h"
#include "resources/ApplicationResourceIDs.h"
#include "streams/EditorSettings.h"
#include "framework/toolbox/QuickDraw.h"
#include "tests/app/AppTestSupport.h"
#include "tests/app/ResourceTestSupport.h"
#include "tests/framework/toolbox/TestBytes.h"
#include "viewclasses/CIconButton.h"

namespace {

constexpr SInt16 kIconID = kApplicationIconID;
const Rect kArea{0, 0, 40, 40};

class CIconButtonTest : public app_test::AppFixture {
protected:
    // The button drawn alone into a port, with the document's file current.
    PixelImage Drawn(TIconButton& button) {
        CGrafPort port(kArea.right, kArea.bottom);
        {
            CSaveResFile_AC use(fDocument.RefNum());
            button.DrawIntoPort(&port, button.GetExtent(), CLongPoint_AC());
        }
        return ImageFromSurface(port.GetSurface(), kArea);
    }
    static std::unique_ptr<TCIconButton> Button() {
        auto button = std::make_unique<TCIconButton>();
        button->Resize(CLongPoint_AC(kArea.right, kArea.bottom), false);
        button->SetContentRsrcID(kControlContentPictRes, kIconID);  // as a stream leaves it: any type
        button->DoPostCreate(nullptr);
        return button;
    }

    app_test::ScopedResFile fDocument{"document"};
};

TEST_F(CIconButtonTest, ItShowsTheApplicationsColourIconWhateverFileIsCurrent) {
    std::vector<UInt8> other;
    {
        CSaveResFile_AC use(gApplicationRefNum);
        Handle placeholder = Get1Resource('cicn', kPlaceHolderRsrcID);
        ASSERT_NE(placeholder, nullptr);
        other.assign(*placeholder, *placeholder + GetHandleSize(placeholder));
    }
    fDocument.Add('cicn', kIconID, other);  // the document's own icon of the ID looks otherwise

    std::unique_ptr<TCIconButton> button = Button();
    EXPECT_EQ(button->GetContentType(), kControlContentCIconRes);
    EXPECT_EQ(button->GetRsrcID(), kIconID);
    const PixelImage drawn = Drawn(*button);

    // A plain icon button draws what the current file holds: the document's icon.
    TIconButton plain;
    plain.Resize(CLongPoint_AC(kArea.right, kArea.bottom), false);
    plain.SetContentRsrcID(kControlContentCIconRes, kIconID);
    const PixelImage document = Drawn(plain);
    // And with the application's file current, the application's icon.
    PixelImage application;
    {
        CGrafPort port(kArea.right, kArea.bottom);
        CSaveResFile_AC use(gApplicationRefNum);
        plain.DrawIntoPort(&port, plain.GetExtent(), CLongPoint_AC());
        application = ImageFromSurface(port.GetSurface(), kArea);
    }
    testbytes::SaveForViewing(drawn, "cicon-button.png", 4);
    EXPECT_NE(document.pixels, application.pixels) << "the two icons must look different for the test to tell";
    EXPECT_EQ(drawn.pixels, application.pixels);
}

TEST_F(CIconButtonTest, AHiddenButtonDrawsNothingAndHandlesItsDrawEvent) {
    std::unique_ptr<TCIconButton> button = Button();
    button->Show(false, false);
    bool reached = false;
    OpaqueEventHandlerCallRef next{[&](const CControlEvent_AC&) {
        reached = true;
        return OSStatus(noErr);
    }};
    EXPECT_EQ(button->HandleControlEvent(&next, CControlEvent_AC{kEventControlDraw, Rect{}, {}}), noErr);
    EXPECT_FALSE(reached);
    button->Show(true, false);
    SInt16 current = 0;
    OpaqueEventHandlerCallRef seeFile{[&](const CControlEvent_AC&) {
        current = CurResFile();
        return OSStatus(noErr);
    }};
    const SInt16 before = CurResFile();
    button->HandleControlEvent(&seeFile, CControlEvent_AC{kEventControlDraw, Rect{}, {}});
    EXPECT_EQ(current, gApplicationRefNum);
    EXPECT_EQ(CurResFile(), before);
}

}  // namespace
