// The resources a document's views name, outside the worksheet: the run-mode window of a view
// resource shows the document's own picture, icons, patterns, small icon, popup menu and text
// style, and prints them, and the picture of copied views on the desk scrap shows them,
// whether the document's file holds them or its scratch file (gotten or pasted, not yet saved),
// never the application's resources of the same IDs.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/documents/ProtoDocument.h"
#include "app/manager/VBCManager.h"
#include "app/viewlist/ViewWindow.h"
#include "framework/clipboard/ClipboardMgr.h"
#include "framework/clipboard/Scrap.h"
#include "framework/printing/StdPrintHandler.h"
#include "framework/foundation/TextStyle_AC.h"
#include "framework/toolbox/Fonts.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/ImageBytes.h"
#include "framework/toolbox/Pictures.h"
#include "framework/views/Button.h"
#include "framework/views/Icon.h"
#include "framework/views/Pattern.h"
#include "framework/views/Picture.h"
#include "framework/views/Popup.h"
#include "framework/views/StaticText.h"
#include "framework/windows/Window.h"
#include "resources/ApplicationCommands.h"
#include "resources/IconResources.h"
#include "resources/PixelGrid.h"
#include "tests/app/DocumentTestSupport.h"
#include "tests/framework/menus/MenuTestSupport.h"
#include "tests/framework/printing/PdfPages.h"
#include "viewclasses/IncludeView_VX.h"

namespace {

using namespace app_test;

constexpr UInt32 kInkRGB = 0x000000;
constexpr UInt32 kPictureRGB = 0x18A050, kColorIconRGB = 0xE07010, kColorPatternRGB = 0x7030C0;

// A grid of one colour all over, ink in the one-bit forms.
CPixelGrid SolidGrid(SInt32 side, UInt32 color) {
    static GridPalette palette;
    palette = GridPalette{{{'#', color, true}}, '.'};
    return CPixelGrid("solid", std::vector<std::string>(size_t(side), std::string(size_t(side), '#')), palette);
}

std::vector<UInt8> SolidPicture(SInt32 width, SInt32 height, UInt32 color) {
    PixelImage image;
    image.width = width;
    image.height = height;
    image.pixels.assign(size_t(width) * size_t(height), color);
    return RecordPicture(image).value_or(std::vector<UInt8>());
}

// IDs the application's own file leaves free, so that only the document can answer them.
constexpr ResID kPictureID = 3300, kColorIconID = 3301, kIconID = 3302, kColorPatternID = 3303, kPatternID = 3304,
                kSmallIconID = 3305, kMenuID = 3306, kTextStyleID = 3307, kIconFamilyID = 3308;
// A colour the system's 8-bit table holds, so that the icon family's colour member keeps it.
constexpr UInt32 kIconFamilyRGB = 0xFF0000;
// A menu of the editor's own file that the document lacks: a popup naming it shows the placeholder.
constexpr ResID kEditorsOwnMenuID = 238;
const CTextStyle_AC kDocumentStyle(applFont, bold, 18, CRGBColor_AC{0xFFFF, 0, 0});

// The resources the views name, each a solid colour (black for the one-bit kinds).
std::vector<FileResource> NamedResources() {
    const CPixelGrid small = SolidGrid(16, kInkRGB);
    std::vector<FileResource> all{
        {'PICT', kPictureID, "", SolidPicture(64, 48, kPictureRGB)},
        {'cicn', kColorIconID, "", EncodeColorIcon(SolidGrid(32, kColorIconRGB))},
        {'ICON', kIconID, "", EncodeICON(SolidGrid(32, kInkRGB))},
        {'ppat', kColorPatternID, "", EncodeColorPattern(SolidGrid(8, kColorPatternRGB))},
        {'PAT ', kPatternID, "", EncodePAT(SolidGrid(8, kInkRGB))},
        {'SICN', kSmallIconID, "", EncodeSICN({&small})},
        {'MENU', kMenuID, "", MENUImage(kMenuID, "Kinds", {{"Alpha"}, {"Beta"}})},
        {'TxSt', kTextStyleID, "", EncodeTextStyleResource(kDocumentStyle, "A")},
    };
    for (const IconFamilyMember& member :
         EncodeIconFamily(SolidGrid(32, kIconFamilyRGB), SolidGrid(16, kIconFamilyRGB)))
        all.push_back({member.type, kIconFamilyID, "", member.data});
    return all;
}

template <class T>
T* Placed(TWindow& window, IdentifierType id, SInt32 h, SInt32 v, SInt32 width, SInt32 height) {
    auto* view = new T;
    view->Locate(CLongPoint_AC(h, v), false);
    view->Resize(CLongPoint_AC(width, height), false);
    view->SetIdentifier(id);
    window.AddSubView(view);
    return view;
}

// A window naming each resource from a view of its kind.
std::vector<UInt8> WindowNamingThem() {
    auto window = std::make_unique<TWindow>();
    window->Resize(CLongPoint_AC(320, 140), false);
    window->Locate(CLongPoint_AC(60, 80), false);  // clear of the menu bar
    window->SetViewVersion(0x0300);
    window->SetShown(true);
    Placed<TPicture>(*window, 'pict', 10, 10, 64, 48)->SetPictureRsrcID(kPictureID, false);
    auto* colorIcon = Placed<TIcon>(*window, 'cicn', 90, 10, 32, 32);
    colorIcon->SetPreferColor(true);
    colorIcon->SetIconRsrcID(kColorIconID, false);
    auto* icon = Placed<TIcon>(*window, 'icon', 130, 10, 32, 32);
    icon->SetPreferColor(false);
    icon->SetIconRsrcID(kIconID, false);
    auto* colorPattern = Placed<TPattern>(*window, 'ppat', 170, 10, 32, 32);
    colorPattern->SetPreferColor(true);
    colorPattern->SetPatternRsrcID(kColorPatternID, false);
    auto* pattern = Placed<TPattern>(*window, 'PAT ', 210, 10, 32, 32);
    pattern->SetPreferColor(false);
    pattern->SetPatternRsrcID(kPatternID, false);
    Placed<TSmallIcon>(*window, 'sicn', 250, 10, 16, 16)->SetSmallIcon(kSmallIconID, false);
    Placed<TIconButton>(*window, 'ibtn', 270, 10, 40, 40)->SetContentRsrcID(kControlContentIconSuiteRes, kIconFamilyID);
    Placed<TPopup>(*window, 'popp', 10, 80, 150, 20)->SetMenuID(kMenuID);
    Placed<TPopup>(*window, 'appm', 10, 110, 150, 20)->SetMenuID(kEditorsOwnMenuID);
    auto* text = Placed<TStaticText>(*window, 'text', 170, 80, 140, 24);
    text->SetText(CStr255_AC("Styled"), false);
    text->SetTextStyleID(kTextStyleID);
    return ImageOf(*window);
}

class RunModeResourcesTest : public ViewDocumentFixture {};

// Each row: where the document keeps the resources its views name. Each kind of view shows its
// own in the run-mode window, at its middle, and the colour ones print: a picture, a colour
// icon and a colour pattern, each counted on the printed page.
TEST_F(RunModeResourcesTest, TheRunModeWindowShowsAndPrintsTheDocumentsOwnResources) {
    const struct {
        const char* what;
        bool inScratch;
    } kPlaces[] = {{"in the document's file", false}, {"in its scratch file, not yet saved", true}};
    for (const auto& place : kPlaces) {
        SCOPED_TRACE(place.what);
        std::vector<FileResource> resources{{'View', 128, "Kinds", WindowNamingThem()}};
        if (!place.inScratch)
            for (const FileResource& r : NamedResources()) resources.push_back(r);
        TProtoDocument& document = OpenWith(resources, std::string(place.inScratch ? "scratch" : "file") + ".rsrc");
        if (place.inScratch)
            for (const FileResource& r : NamedResources()) {
                OwnedHandle h(NewHandle(Size(r.bytes.size())));
                std::memcpy(*h, r.bytes.data(), r.bytes.size());
                document.AddHandleToScratchAsResource(h.get(), r.type, r.id, CStr255_AC());
            }
        App().PerformAsEvent([&] { Manager(128).OpenWorksheetWindow(); });
        fDriver->RunUntilIdle();
        ASSERT_TRUE(fDriver->ChooseMenuCommand(cSwitchMode));
        fDriver->RunUntilIdle();
        ASSERT_FALSE(gEditMode);

        const struct {
            IdentifierType view;
            UInt32 color;
        } kShown[] = {
            {'pict', kPictureRGB}, {'cicn', kColorIconRGB}, {'icon', kInkRGB},        {'ppat', kColorPatternRGB},
            {'PAT ', kInkRGB},     {'sicn', kInkRGB},       {'ibtn', kIconFamilyRGB},
        };
        for (const auto& shown : kShown) {
            SCOPED_TRACE(FourCCBytes(shown.view));
            std::string why;
            const std::optional<Point> middle = fDriver->Locate(CViewPoint{{shown.view}}, &why);
            ASSERT_TRUE(middle) << why;
            EXPECT_EQ(fDriver->PixelAt(*middle), shown.color);
        }
        TWindow* window = CWindowManager::Get()->FrontDocumentWindow();
        ASSERT_NE(window, nullptr);
        auto* popup = dynamic_cast<TPopup*>(window->SearchSubView('popp'));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(ItemTexts(*popup->GetMenuHandle()), (std::vector<std::string>{"Alpha", "Beta"}));
        auto* editors = dynamic_cast<TPopup*>(window->SearchSubView('appm'));
        ASSERT_NE(editors, nullptr);
        EXPECT_EQ(ItemTexts(*editors->GetMenuHandle()),
                  (std::vector<std::string>{"Could not find", "MENU or CMNU", "resource in this file"}));
        auto* text = dynamic_cast<TStaticText*>(window->SearchSubView('text'));
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->GetTextStyle() == kDocumentStyle);

        if (std::filesystem::exists("/usr/bin/pdftoppm")) {
            const std::string pdf = fFiles.Path() + "/run-" + std::to_string(place.inScratch) + ".pdf";
            SetPrintFileHook([pdf](const std::string&) { return pdf; });
            CScopeExit_AC unhook([] { SetPrintFileHook(nullptr); });
            ASSERT_TRUE(fDriver->ChooseMenuCommand(cPrintOne));
            fDriver->RunUntilIdle();
            const PixelImage page = pdfpages::Rasterize(pdf, 72);
            ASSERT_FALSE(page.IsEmpty());
            for (const auto& [color, pixels] : {std::pair{kPictureRGB, 64 * 48}, std::pair{kColorIconRGB, 32 * 32},
                                                std::pair{kColorPatternRGB, 30 * 30}}) {
                SCOPED_TRACE(testing::Message() << std::hex << color);
                int count = 0;
                for (UInt32 pixel : page.pixels) count += pixel == color;
                EXPECT_GE(count, pixels * 2 / 3);
            }
        }
        ASSERT_TRUE(fDriver->ChooseMenuCommand(cSwitchMode));
        fDriver->RunUntilIdle();
        App().PerformAsEvent([&] { document.Close(); });
        fDriver->RunUntilIdle();
    }
}

// A view resource that another includes, edited since the last save (its edits in the scratch
// file), runs as edited inside the one that includes it, whose own resource is still the saved
// one.
TEST_F(RunModeResourcesTest, AnIncludedViewResourceRunsAsEdited) {
    auto window = std::make_unique<TWindow>();
    window->Resize(CLongPoint_AC(300, 180), false);
    window->Locate(CLongPoint_AC(60, 80), false);
    window->SetViewVersion(0x0300);
    window->SetShown(true);
    window->AddSubView(new TIncludeView_VX(129, CLongPoint_AC(20, 20), CStr255_AC("Included"), kIncludeViewAttributes));
    TProtoDocument& document =
        OpenWith({{'View', 128, "Includer", ImageOf(*window)}, {'View', 129, "Included", ImageOf(*PlainTree('svd '))}});
    const std::vector<UInt8> edited = ImageOf(*PlainTree('edtd'));
    OwnedHandle h(NewHandle(Size(edited.size())));
    std::memcpy(*h, edited.data(), edited.size());
    document.AddHandleToScratchAsResource(h.get(), 'View', 129, CStr255_AC("Included"));
    App().PerformAsEvent([&] { Manager(128).OpenWorksheetWindow(); });
    fDriver->RunUntilIdle();
    ASSERT_TRUE(fDriver->ChooseMenuCommand(cSwitchMode));
    fDriver->RunUntilIdle();
    TWindow* running = CWindowManager::Get()->FrontDocumentWindow();
    ASSERT_NE(running, nullptr);
    EXPECT_NE(running->SearchSubView('edtd'), nullptr);
    EXPECT_EQ(running->SearchSubView('svd '), nullptr);
    ASSERT_TRUE(fDriver->ChooseMenuCommand(cSwitchMode));
}

class CopiedPictureTest : public WorksheetFixture {};

// The picture that a copy of views puts on the desk scrap, read by another program at any time
// later, shows the resources they name as the document has them: from its file or from its
// scratch file, also once the document is closed.
TEST_F(CopiedPictureTest, TheScrapsPictureOfCopiedViewsShowsTheDocumentsOwnResources) {
    const struct {
        const char* what;
        bool inScratch;
        bool closed;     // the document closed before the picture is read
        bool wholeView;  // the view resource copied in the view list, not its views on the worksheet
    } kCases[] = {
        {"in the document's file", false, false, false},
        {"in its scratch file, not yet saved", true, false, false},
        {"in its file, read once it is closed", false, true, false},
        {"in its file, the whole resource copied in the view list", false, false, true},
    };
    int made = 0;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        std::vector<FileResource> resources{{'View', 128, "Kinds", WindowNamingThem()}};
        if (!c.inScratch)
            for (const FileResource& r : NamedResources()) resources.push_back(r);
        OpenWith(resources, "copied-" + std::to_string(++made) + ".rsrc");
        if (c.inScratch)
            for (const FileResource& r : NamedResources()) {
                OwnedHandle h(NewHandle(Size(r.bytes.size())));
                std::memcpy(*h, r.bytes.data(), r.bytes.size());
                fDocument->AddHandleToScratchAsResource(h.get(), r.type, r.id, CStr255_AC());
            }
        if (c.wholeView) {
            // The first row, chosen with the arrow keys as in the list window.
            ASSERT_NE(fDocument->GetViewWindow(), nullptr);
            fDocument->GetViewWindow()->Select();
            fDriver->RunUntilIdle();
            fDriver->PressKey(kCharDownArrow, kKeyDownArrow);
        } else {
            ASSERT_NE(OpenWorksheetOfDocument(128), nullptr);
            SelectViews({'pict', 'cicn', 'ppat'});
        }
        ASSERT_TRUE(fDriver->ChooseMenuCommand(cCopy));
        fDriver->RunUntilIdle();
        gClipboardMgr->ExportToDesk();
        if (c.closed) {
            App().CommitLastCommand();
            App().PerformAsEvent([&] { fDocument->Close(); });
            fDriver->RunUntilIdle();
        }
        OwnedHandle picture(GetDeskScrap().Get('PICT'));
        ASSERT_NE(picture.get(), nullptr);
        const std::optional<PixelImage> image = RenderPicture(HandleBytes(picture.get()));
        ASSERT_TRUE(image);
        for (const auto& [color, pixels] : {std::pair{kPictureRGB, 64 * 48}, std::pair{kColorIconRGB, 32 * 32},
                                            std::pair{kColorPatternRGB, 30 * 30}}) {
            SCOPED_TRACE(testing::Message() << std::hex << color);
            int count = 0;
            for (UInt32 pixel : image->pixels) count += pixel == color;
            EXPECT_GE(count, pixels * 2 / 3);
        }
        if (!c.closed) {
            App().PerformAsEvent([&] { fDocument->Close(); });
            fDriver->RunUntilIdle();
        }
    }
}

}  // namespace
