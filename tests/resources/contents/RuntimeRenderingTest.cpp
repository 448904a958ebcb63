// The application's menu bar, standard alert and windows as the runtime draws them on the
// offscreen screen, saved as PNGs in the build folder (menubar.png, alert_2001_params.png,
// view_<ID>.png) to be looked at;
// the checks are the ones a look would make: everything fits where it is drawn.
#include <gtest/gtest.h>

#include "framework/application/Application.h"
#include "framework/application/TestDriver.h"
#include "framework/dialogs/Alerts.h"
#include "framework/menus/MenuBar.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/toolbox/Resources.h"
#include "framework/toolbox/TextDrawing.h"
#include "framework/windows/Window.h"
#include "resources/ApplicationResourceFile.h"
#include "resources/ApplicationResourceIDs.h"
#include "resources/ViewContracts.h"
#include "resources/ViewLayout.h"
#include "resources/contents/ApplicationResources.h"
#include "framework/application/FrameworkRegistrations.h"
#include "framework/views/ViewServer.h"

namespace {

// The smallest screen of the machines the editor was made for.
inline constexpr SInt32 kSmallScreenWidth = 640;

bool IsDark(UInt32 pixel) { return ((pixel >> 16 & 0xFF) + (pixel >> 8 & 0xFF) + (pixel & 0xFF)) < 3 * 128; }

class RuntimeRendering : public ::testing::Test {
protected:
    void SetUp() override {
        fRefNum = OpenApplicationResourceFile();
        ASSERT_NE(fRefNum, kResFileNotOpened);
        UseResFile(fRefNum);
    }
    void TearDown() override {
        SetAlertResponder({});
        if (fRefNum != kResFileNotOpened) CloseResFile(fRefNum);
    }

    CTestDriver fDriver{nullptr, kSmallScreenWidth, 480};
    SInt16 fRefNum = kResFileNotOpened;
};

}  // namespace

TEST_F(RuntimeRendering, MenuBarTitlesFitASmallScreen) {
    TMenuBar* bar = fDriver.GetApplication().GetMenuBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->LoadMenuBar(kMenuBarID));
    bar->Draw();
    EXPECT_TRUE(fDriver.GetScreen().SavePNG(std::string(VANTIX_BINARY_DIR) + "/menubar.png",
                                            Rect{0, 0, kMenuBarHeight, SInt16(kSmallScreenWidth)}));

    const PixelImage image = fDriver.ReadScreen();
    SInt16 previousRight = 0;
    for (SInt16 i = 0; i < SInt16(bar->GetMenus().size()); ++i) {
        const Rect title = bar->GetTitleRect(i);
        SCOPED_TRACE(bar->GetMenus()[size_t(i)].title.ToString());
        EXPECT_GE(title.left, previousRight);
        EXPECT_LE(title.right, kSmallScreenWidth);
        previousRight = title.right;
        // The title is drawn: dark pixels inside its rectangle, above the bar's bottom line.
        bool inked = false;
        for (SInt16 y = title.top + 1; y < kMenuBarHeight - 1 && !inked; ++y)
            for (SInt16 x = title.left; x < title.right && !inked; ++x) inked = IsDark(image.At(x, y));
        EXPECT_TRUE(inked);
    }
    EXPECT_TRUE(IsDark(image.At(kSmallScreenWidth / 2, kMenuBarHeight - 1)));  // the bar's bottom line
}

// WarnUser and TellUserWeSkipped fill the first parameter, other alerts all four: the longest
// messages must fit the text item without being cut off.
TEST_F(RuntimeRendering, StandardAlertFitsItsLongestMessages) {
    struct Message {
        const char* what;
        const char* params[4];
    };
    const Message messages[] = {
        {"skipped objects",
         {"Vantix encountered one or more problems while parsing the Views. 1024 objects were skipped.", "", "", ""}},
        {"four parameters",
         {"The file \xD2Untitled View Resources\xD3 could not be saved ", "because the disk is full. ",
          "Make room on the disk ", "or save to another disk."}},
    };
    Handle items = Get1Resource('DITL', kStandardAlertID);
    ASSERT_NE(items, nullptr);
    std::optional<std::vector<DialogItem>> decoded =
        DecodeDITL({reinterpret_cast<const UInt8*>(*items), size_t(GetHandleSize(items))});
    ASSERT_TRUE(decoded);
    const auto text = std::find_if(decoded->begin(), decoded->end(),
                                   [](const DialogItem& item) { return item.type == kStaticTextDialogItem; });
    ASSERT_NE(text, decoded->end());
    const SInt32 boxWidth = text->bounds.right - text->bounds.left;
    const SInt32 boxHeight = text->bounds.bottom - text->bounds.top;

    for (const Message& message : messages) {
        SCOPED_TRACE(message.what);
        ParamText(CStr255_AC(message.params[0]), CStr255_AC(message.params[1]), CStr255_AC(message.params[2]),
                  CStr255_AC(message.params[3]));
        const std::string shown = ReplaceParams(CStr255_AC(text->data)).ToString();
        // Measured in the system font the alert draws its text in.
        CGrafPort port(1, 1);
        GrafPtr saved = nullptr;
        GetPort(&saved);
        SetPort(&port);
        TextFont(0);
        TextSize(12);
        FontInfo info;
        GetFontInfo(&info);
        const SInt32 lineHeight = info.ascent + info.descent + info.leading;
        const size_t lines = WrapText(shown, SInt16(boxWidth)).size();
        SetPort(saved);
        EXPECT_LE(SInt32(lines) * lineHeight, boxHeight) << lines << " lines of " << lineHeight;

        bool drawn = false;
        fDriver.AnswerModals([&](TWindow* window) {
            if (message.params[1][0])
                drawn = fDriver.SavePNG(std::string(VANTIX_BINARY_DIR) + "/alert_2001_params.png");
            else
                drawn = true;
            EXPECT_TRUE(window->GetDefaultItemID() == IdentifierType(1) || window->FindSubView(1) != nullptr);
            return IdentifierType(1);
        });
        EXPECT_EQ(StdAlert(kStandardAlertID), 1);
        EXPECT_TRUE(drawn);
        fDriver.AnswerModals({});
    }
}

// Every window of the application opens on the smallest screen with its title bar below the menu
// bar, and is drawn there (view_<ID>.png).
TEST_F(RuntimeRendering, WindowsOpenOnASmallScreen) {
    RegisterAllFrameworkClassesForTools();
    // The windows that name classes of the application read as those classes' stand-ins here.
    RegisterApplicationWindowClasses();
    std::unique_ptr<TViewServer> ownServer;
    if (!TViewServer::GetViewServer()) ownServer = std::make_unique<TViewServer>();
    for (const ViewResourceContract& contract : ApplicationViewContracts()) {
        if (std::string_view(contract.rootClass) != "TWindow" && std::string_view(contract.rootClass) != "TFloatWindow")
            continue;
        SCOPED_TRACE(contract.id);
        TView* root = TViewServer::GetViewServer()->DoCreateViews(nullptr, nullptr, contract.id, CLongPoint_AC());
        auto* window = dynamic_cast<TWindow*>(root);
        ASSERT_NE(window, nullptr);
        // The title bar shows the title the window's 'STR#' item holds.
        if (window->GetTitleRsrcID() != kNoResource) {
            Str255 title;
            GetIndString(title, window->GetTitleRsrcID(), window->GetTitleIndex());
            EXPECT_EQ(window->GetTitle(), CStr255_AC::FromPascal(title));
            EXPECT_GT(window->GetTitle().Length(), 0);
        }
        const CLongPoint_AC size = window->GetSize();
        EXPECT_LE(size.h + 2, kSmallScreenWidth);
        EXPECT_LE(size.v + kMenuBarHeight + 22, 480);
        window->Locate(CLongPoint_AC((kSmallScreenWidth - size.h) / 2, kMenuBarHeight + 24), false);
        window->Open();
        fDriver.RunUntilIdle();
        fDriver.GetScreen().SavePNG(std::string(VANTIX_BINARY_DIR) + "/view_" + std::to_string(contract.id) + ".png");
        window->Close();
        fDriver.RunUntilIdle();
    }
}

// Every helper's panel shows whole, below the chosen view's name, in the behaviors and adorners
// windows as they first open: none of its fields waits below the window's edge. Only a panel
// taller than any window of the small screen could show (the sizers') is left to scroll.
TEST_F(RuntimeRendering, HelperPanelsFitTheBedornerWindowsAsTheyOpen) {
    RegisterAllFrameworkClassesForTools();
    RegisterApplicationWindowClasses();
    std::unique_ptr<TViewServer> ownServer;
    if (!TViewServer::GetViewServer()) ownServer = std::make_unique<TViewServer>();
    TViewServer* server = TViewServer::GetViewServer();
    for (ResID windowID : {kBehaviorsWindowViewID, kAdornersWindowViewID}) {
        SCOPED_TRACE(windowID);
        std::unique_ptr<TView> window(server->DoCreateViews(nullptr, nullptr, windowID, CLongPoint_AC()));
        ASSERT_NE(window, nullptr);
        const TView* area = window->SearchSubView('MSCR');
        const TView* header = window->SearchSubView('DFVW');
        ASSERT_TRUE(area && header);
        const SInt32 room = area->GetSize().v - header->GetSize().v;
        const SInt32 mostRoom = room + (480 - kMenuBarHeight - 22 - window->GetSize().v);
        for (const ViewResourceSource& panel : HelperPanelViewResources()) {
            SCOPED_TRACE(panel.name);
            std::unique_ptr<TView> built(server->DoCreateViews(nullptr, nullptr, panel.id, CLongPoint_AC()));
            ASSERT_NE(built, nullptr);
            if (built->GetSize().v <= mostRoom) { EXPECT_LE(built->GetSize().v, room); }
        }
    }
}

// A behavior's idle frequency shows whole at its largest value.
TEST_F(RuntimeRendering, TheIdleFieldShowsTheLargestFrequencyWhole) {
    RegisterAllFrameworkClassesForTools();
    RegisterApplicationWindowClasses();
    std::unique_ptr<TViewServer> ownServer;
    if (!TViewServer::GetViewServer()) ownServer = std::make_unique<TViewServer>();
    std::unique_ptr<TView> panel(
        TViewServer::GetViewServer()->DoCreateViews(nullptr, nullptr, kBehaviorPanelID, CLongPoint_AC()));
    ASSERT_NE(panel, nullptr);
    auto* field = dynamic_cast<TEditText*>(panel->SearchSubView('IFRQ'));
    ASSERT_NE(field, nullptr);
    const CLongRect_AC inset = field->GetInset();
    EXPECT_LE(MacRomanTextWidth("2147483647"), field->GetSize().h - inset.left - inset.right);
}
