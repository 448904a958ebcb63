// Start-up: the registrations in their fixed order, the splash, the application's globals and
// initial state, and a whole headless run from the first event to a clean end.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <memory>

#include "app/util/EditorGlobals.h"
#include "app/prefs/Prefs.h"
#include "app/util/StrListRsrc_VX.h"
#include "app/startup/StartUp.h"
#include "app/util/SymbolTable_VX.h"
#include "app/documents/TempResFile.h"
#include "attributes/PanelShells.h"
#include "editor/hierarchy/DecompView.h"
#include "app/util/CLSSMgr.h"
#include "framework/backend/offscreen/OffscreenScreen.h"
#include "framework/backend/offscreen/ScriptedEventSource.h"
#include "framework/dialogs/Alerts.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/HostFiles.h"
#include "framework/toolbox/KeyCodes.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/toolbox/PixelImageCairo.h"
#include "framework/toolbox/Resources.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/menus/CommandStates.h"
#include "framework/menus/MenuBar.h"
#include "framework/views/StaticText.h"
#include "framework/windows/Window.h"
#include "framework/windows/WindowManager.h"
#include "resources/ApplicationResourceIDs.h"
#include "resources/UnitOrders.h"
#include "rez/MapIDToString.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "streams/EditorSettings.h"
#include "streams/ProtoViewServer.h"
#include "tests/app/AppTestSupport.h"

namespace {

using namespace app_test;

SInt32 ClassIDOf(const char* name) {
    const CClassDesc_AC* desc = CClassRegistration_AC::GetClassDescFromClassName(name);
    return desc ? desc->fClassID : -1;
}

// Classes of each stage of the program's start-up (which the test environment ran) and the IDs
// the registry gave them: the order of the stages and of the registrations within them fixes
// each one.
struct RegisteredClass {
    const char* name;
    SInt32 id;
};
const RegisteredClass kRegistrationOrder[] = {
    {"TDeskScrapView", 1},  // the framework's set-up: the clipboard unit
    {"TView", 4},           // the common views
    {"TTEView", 28},        // then the framework's units, in main
    {"TDialogView", 48},
    {"TTextGridView", 54},
    {"TFloatWindow", 56},
    {"TOSADispatcher", 57},  // the dispatcher, as the application object is made
    {"TAboutBox", 58},       // the application's own classes, by name
    {"TPrefDialogView", 59},
    {"TFileListView", 62},
    {"TAboutBoxDialog", 63},
    {"TAdorner", 64},
    {"TBehavior", 65},
    {"TUpDownKeyBehavior", 66},
    {"TDirectEditText", 67},        // the editing windows' units: the in-place editor first
    {"TStandardPalette", 71},       // the tool palette
    {"TLocationRelativeView", 76},  // the view helpers' unit: the location-relative view first
    {"TSmallIconBlock", 78},
    {"TTargetBorderViewBlock", 79},
    {"TChasingArrows", 80},  // the R13 extensions
    {"TProgressIndicator", 84},
    {"TViewDragger", 104},
    {"TNoViewDataBlock", 105},
    {"TPrimaryClusterBlock", 106},  // the panels, each before the first helper that shows it
    {"TIconButtonBlock", 107},
    {"TDisclosureTriangleBlock", 111},
    {"TIconPushButtonBlock", 118},
    {"TCIconButton", 119},   // by name, right after the R13 extensions
    {"TViewerWindow", 122},  // the documents' unit: the view list
    {"TDecompView", 128},    // the hierarchy view's unit
    {"TProtoView", 132},     // the view-resource managers' unit
    {"TIncludeView_VX", 133},
    {"TDotRWindow", 135},  // the Rez source window's unit
    {"TDotRPalette", 136},
    {"TWorksheetWindow", 137},   // the worksheet's unit
    {"TAttributesWindow", 140},  // the attributes window's unit
    {"TAttributesView", 142},
    {"TBlock", 145},
    {"TWindowBlock", 147},
    {"TTextStyleCluster", 175},
    {"TTextStylePopup", 176},
    {"TLabelCluster", 177},
    {"TViewBlockThree", 179},
    {"TWindowBlockThree", 182},
    {"TStyleCluster", 187},  // the style dialogs
    {"TTextStyleWindowThree", 190},
    {"THierarchyWindow", 191},  // the hierarchy window's unit
    {"TInterAction", 192},      // the responders
    {"TBehaviorHelper", 195},   // the behavior and adorner unit: the helpers first
    {"TBaseSizerHelper", 206},  // the sizer helpers after the framework's others
    {"TBottomRightOfParentHelper", 214},
    {"TBackgroundAdorner", 215},
    {"TThemeWhiteEnvironment", 238},
    {"TBedornWnd", 239},  // the bedorner windows' units
    {"TAttachedListView", 243},
    {"TActBuildWind", 244},
    {"TKeySelectionBehavior", 245},  // its run-mode responders, their views and helpers
    {"TOpenWindResponder", 247},
    {"TGridFillTEView", 255},
    {"TOpenWindResponderHelper", 256},
    {"TGridFillResponderHelper", 261},
    {"TAdornWnd", 262},
    {"TCLSSWnd", 263},  // the class-template data unit: the window, its helpers, its number field
    {"THexNumText", 274},
    {"TJustGridView", 275},
    {"TCLSSViewWindow", 276},  // the template list unit: its window and grid, the editor, the clip view
    {"TEditText_VX", 282},
    {"TNumberText_MA", 285},
    {"TTextGridView_VX", 286},
    {"TIcon_VX", 290},
    {"TPattern_VX", 294},
    {"TPicture_VX", 296},
    {"TPopup_VX", 298},
    {"TIconButton_VX", 300},
    {"TIconPopup_MA", 307},
    {"TTabbedView_VX", 308},
    {"TSmallTabbedView_VX", 309},
    {"TTEView_VX", 310},
    {"TScroller_VX", 312},
    {"TWhiteBackgroundAdorner_VX", 314},
    {"TWhiteBackgroundAdorner_MA", 315},
    {"TMLTEView", 316},  // and the registrations that close it
    {"TCustomView", 317},
    {"TPckTextListView", 120},  // the resource picker's unit
    {"TResPickDlg", 121},
    {"TGetRsrcButton", 169},
    {"TIconBlock", 150},  // the panels of icons, patterns, pictures, popups and radio buttons
    {"TPatternBlock", 151},
    {"TRadioBlock", 153},
    {"TPictureBlock", 158},
    {"TPopupBlock", 159},
    {"TRadioBlockThree", 172},
    {"TPopupBlockThree", 183},
    {"TSprdEvenDialogView", 194},  // the spread dialog, right after the responders
    {"TAdornWindow", 130},         // the adornment dialog, right after the display window
};

TEST(StartUpRegistration, ClassIDsAreTheOnesTheStartUpGives) {
    for (const RegisteredClass& c : kRegistrationOrder) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ClassIDOf(c.name), c.id);
    }
    // The shells of the panels not built yet come after them; the find results' list registers
    // itself when a find first runs, after the start-up.
    SInt32 shells = 0;
    for (const char* name : kAttributesUnitOrder) shells += IsPanelShell(name) ? 1 : 0;
    const SInt32 registeredByFind = ClassIDOf("TFindTextListView") > 317 + shells ? 1 : 0;
    EXPECT_EQ(CClassRegistration_AC::GetRegisteredClassesSize(), 317 + shells + registeredByFind);
}

// The signature a later unit binds again yields that unit's class.
struct SignatureCase {
    OSType signature;
    const char* className;
};
const SignatureCase kSignatures[] = {
    // The nineteen the editor takes over: the framework bound them in main ('inc@', 'scrl',
    // 'tevw', the dialog and grid units) or only inside the application constructor ('ibtn',
    // 'ichk', 'irad', 'ipop', 'tabs', 'stab' with the R13 extensions, 'wgad' with the adorner
    // unit), every time before the editor's own units.
    {'edit', "TEditText_VX"},
    {'nmbr', "TNumberText_VX"},
    {'txtg', "TTextGridView_VX"},
    {'lstg', "TTextListView_VX"},
    {'icon', "TIcon_VX"},
    {'sicn', "TSmallIcon_VX"},
    {'patn', "TPattern_VX"},
    {'pict', "TPicture_VX"},
    {'popp', "TPopup_VX"},
    {'ibtn', "TIconButton_VX"},
    {'ichk', "TIconCheckBox_VX"},
    {'irad', "TIconRadio_VX"},
    {'ipop', "TIconPopup_VX"},
    {'tabs', "TTabbedView_VX"},
    {'stab', "TSmallTabbedView_VX"},
    {'tevw', "TTEView_VX"},
    {'scrl', "TScroller_VX"},
    {'wgad', "TWhiteBackgroundAdorner_VX"},
    {'inc@', "TIncludeView_VX"},
    {'drag', "TDragDropBehavior"},  // named by the common views, bound by the drag unit
    {'view', "TView"},
};

TEST(StartUpRegistration, ASignatureBoundTwiceYieldsTheLaterClass) {
    for (const SignatureCase& c : kSignatures) {
        SCOPED_TRACE(c.className);
        const CClassDesc_AC* desc = CClassRegistration_AC::GetClassDescFromSignature(c.signature);
        ASSERT_NE(desc, nullptr);
        EXPECT_STREQ(desc->fClassName, c.className);
    }
}

// The plain twins are there by name, each as its own class.
TEST(StartUpRegistration, ThePlainTwinsAreMadeByName) {
    for (const char* name :
         {"TEditText_MA", "TNumberText_MA", "TTextGridView_MA", "TTextListView_MA", "TIcon_MA", "TSmallIcon_MA",
          "TPattern_MA", "TPicture_MA", "TPopup_MA", "TIconButton_MA", "TIconCheckBox_MA", "TIconRadio_MA",
          "TIconPopup_MA", "TTEView_MA", "TScroller_MA", "TWhiteBackgroundAdorner_MA", "TIncludeView_MA"}) {
        SCOPED_TRACE(name);
        std::unique_ptr<MStreamable_AC> made(CClassRegistration_AC::NewByClassName(name));
        ASSERT_TRUE(made);
        EXPECT_STREQ(CClassRegistration_AC::GetClassNameFromTypeID(*made), name);
    }
}

// The attributes window's unit registers in the order its list states: each of its classes that
// is built has the unit's first ID plus its position among them, none of another unit between.
TEST(StartUpRegistration, TheAttributesUnitRegistersInItsListsOrder) {
    SInt32 first = -1, position = 0;
    for (const char* name : kAttributesUnitOrder) {
        const SInt32 id = ClassIDOf(name);
        if (id < 0 || IsPanelShell(name)) continue;  // not built yet
        SCOPED_TRACE(name);
        if (first < 0) first = id;
        EXPECT_EQ(id, first + position);
        ++position;
    }
    EXPECT_EQ(first, ClassIDOf("TAttributesWindow"));
    EXPECT_GE(position, 2);
}

// The newer building blocks' unit registers its panels in the order its list states, one after
// the other (the helpers that show them are no classes of the registry).
TEST(StartUpRegistration, TheR13ExtensionsRegisterTheirPanelsInTheirListsOrder) {
    const SInt32 first = ClassIDOf(kR13ExtensionBlocksOrder[0]);
    ASSERT_GT(first, 0);
    for (size_t position = 0; position < std::size(kR13ExtensionBlocksOrder); ++position) {
        SCOPED_TRACE(kR13ExtensionBlocksOrder[position]);
        EXPECT_EQ(ClassIDOf(kR13ExtensionBlocksOrder[position]), first + SInt32(position));
    }
}

TEST(StartUpRegistration, RunningTheRegistrationsAgainChangesNothing) {
    const SInt32 size = CClassRegistration_AC::GetRegisteredClassesSize();
    const SInt32 include = ClassIDOf("TIncludeView_VX");
    RegisterApplicationClasses();
    EXPECT_EQ(CClassRegistration_AC::GetRegisteredClassesSize(), size);
    EXPECT_EQ(ClassIDOf("TIncludeView_VX"), include);
    EXPECT_STREQ(CClassRegistration_AC::GetClassDescFromSignature('inc@')->fClassName, "TIncludeView_VX");
}

struct SplashCase {
    bool colorQD;
    SInt16 depth;
    ResID dialog;
};
const SplashCase kSplashes[] = {
    {true, 32, kSplashColorDialogID}, {true, 8, kSplashColorDialogID}, {true, 4, kSplashColorDialogID},
    {true, 2, kSplashDialogID},       {true, 1, kSplashDialogID},      {false, 32, kSplashDialogID},
};

TEST(Splash, DeepColourScreensGetTheColourDialog) {
    InitUMacApp(125);
    for (const SplashCase& c : kSplashes) {
        SCOPED_TRACE(testing::Message() << c.colorQD << " " << c.depth);
        ResID id = ChooseSplashDialog(c.colorQD, c.depth);
        EXPECT_EQ(id, c.dialog);
        std::unique_ptr<TWindow> splash(GetNewCenteredDialog(id));
        EXPECT_NE(splash, nullptr) << "the application's resources lack the dialog";
    }
}

using ApplicationStart = AppFixture;

TEST_F(ApplicationStart, SetsTheEditorsGlobalsAndMakesWhatItOwns) {
    EXPECT_EQ(gProtoApplication, &App());
    EXPECT_TRUE(gEditMode);
    EXPECT_EQ(gActiveTool, kArrowTool);
    EXPECT_EQ(gMeasureWindow, nullptr);
    EXPECT_EQ(gStandardPalette, nullptr);
    ASSERT_NE(gSymbolTable, nullptr);
    EXPECT_EQ(gSymbolTable->GetBucketCount(), 4096);
    ASSERT_NE(App().GetPrefs(), nullptr);
    // The streams read the preference through the pointer, which follows the preferences' flag.
    EXPECT_EQ(gAllowExtraDataPref, &App().GetPrefs()->fAllowExtraData);
    // Without a preferences file the option keeps its default, on.
    EXPECT_TRUE(AllowExtraData());
    App().GetPrefs()->fAllowExtraData = false;
    EXPECT_FALSE(AllowExtraData());
    ASSERT_NE(App().GetIDToNameTable(), nullptr);
    EXPECT_GT(App().GetIDToNameTable()->GetSize(), 0);
    ASSERT_NE(App().GetTemplates(), nullptr);
    EXPECT_NE(gApplicationRefNum, kResFileNotOpened);
}

TEST_F(ApplicationStart, LoadsTheHierarchysIconsFromTheApplicationsFile) {
    ASSERT_EQ(gIconArray.size(), size_t(kIconArraySize));
    for (size_t i = 0; i < gIconArray.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_FALSE(gIconArray[i].color.IsEmpty());
    }
    // The four states differ from each other.
    for (size_t a = 3; a < 7; ++a)
        for (size_t b = a + 1; b < 7; ++b) EXPECT_NE(gIconArray[a].color.pixels, gIconArray[b].color.pixels);
}

TEST_F(ApplicationStart, LoadsThePenPatternsFromTheApplicationsList) {
    struct Case {
        const Pattern* global;
        SInt16 index;
    };
    const Case cases[] = {{&gSelectionPat, kSelectionPatternIndex},
                          {&gDraggingPat, kDraggingPatternIndex},
                          {&gSizingPat, kSizingPatternIndex}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        Pattern expected;
        {
            CSaveResFile_AC saved(gApplicationRefNum);
            GetIndPattern(&expected, kPenPatternsID, c.index);
        }
        EXPECT_EQ(*c.global, expected);
    }
}

TEST_F(ApplicationStart, InitialStateHasTheViewServerMenusAndClipboardFile) {
    EXPECT_NE(gProtoViewServer, nullptr);
    EXPECT_EQ(TViewServer::GetViewServer(), gProtoViewServer);
    ASSERT_NE(App().GetMenuBar(), nullptr);
    EXPECT_TRUE(App().CommandEnabled(cAboutApp));
    ASSERT_NE(App().GetTempClipFile(), nullptr);
    EXPECT_TRUE(FSpExists(App().GetTempClipFile()->GetSpec()));
}

TEST_F(ApplicationStart, CloseDeletesTheClipboardFileAndLeavesNoScratchFile) {
    const FSSpec clip = App().GetTempClipFile()->GetSpec();
    App().Close();
    EXPECT_FALSE(FSpExists(clip));
    EXPECT_EQ(App().GetTempClipFile(), nullptr);
    EXPECT_EQ(gProtoViewServer, nullptr);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(fTemporary.Path()))
        left.push_back(entry.path().filename().string());
    EXPECT_TRUE(left.empty()) << left.front();
}

TEST_F(ApplicationStart, AboutBoxShowsTheVersion) {
    std::string shown;
    bool wasModal = false, labelled = false;
    fDriver->AnswerModals([&](TWindow* window) {
        wasModal = window->IsPosingModally();
        if (auto* version = dynamic_cast<TStaticText*>(window->SearchSubView('snum'))) {
            shown = version->GetText().ToString();
            const TView* line = version->GetSuperView();
            for (SInt32 i = 0; i < line->CountSubViews(); ++i) {
                auto* label = dynamic_cast<const TStaticText*>(line->GetSubView(i));
                labelled |= label && label->GetText().ToString() == "Version" &&
                            label->GetLocation().v == version->GetLocation().v &&
                            label->GetLocation().h < version->GetLocation().h;
            }
        }
        fDriver->SavePNG(std::string(VANTIX_BINARY_DIR) + "/about_box.png");
        return IdentifierType('ok  ');
    });
    EXPECT_TRUE(fDriver->ChooseMenuCommand(cAboutApp));
    EXPECT_TRUE(wasModal);
    EXPECT_EQ(shown, VANTIX_VERSION);
    // The version is named, left of the number on its line.
    EXPECT_TRUE(labelled) << "no \"Version\" before the version text";
    // Dismissed, the window is gone.
    for (TWindow* window : App().GetWindows()) EXPECT_EQ(window->SearchSubView('snum'), nullptr);
}

TEST(ApplicationInitialState, AMissingGlobalTemplatesFolderIsAnError) {
    InitUMacApp(125);
    ScopedTemporaryItems temporary;
    files_test::TempFolder support;  // no "Global Templates" in it
    ScopedEnv env("VANTIX_SHARED_SUPPORT", support.Path());
    CTestDriver driver(std::make_unique<TProtoApplication>());
    auto& app = static_cast<TProtoApplication&>(driver.GetApplication());
    try {
        app.DoInitialState();
        ADD_FAILURE() << "started without the folder";
    } catch (const CException_AC& error) { EXPECT_EQ(error.GetError(), fnfErr); }
    app.Close();
}

TEST(ApplicationConstruction, AMalformedNameTableUnwindsAndLeavesNoGlobalDangling) {
    InitUMacApp(125);
    // An application resource file whose identifier-name list claims more than it holds.
    const std::vector<UInt8> list = {0, 9, 1, '1'};
    const SInt16 broken = OpenResFileFromMemory({}, false, "broken");
    Handle h = nullptr;
    ASSERT_EQ(PtrToHand(list.data(), &h, Size(list.size())), noErr);
    AddResource(h, 'STR#', kIDToNameStringsID, CStr255_AC("").Pascal());
    const SInt16 application = gApplicationRefNum;
    gApplicationRefNum = broken;
    const bool* extraData = gAllowExtraDataPref;
    try {
        TProtoApplication app;
        ADD_FAILURE() << "made with a malformed list";
    } catch (const CException_AC& error) { EXPECT_EQ(error.GetError(), kMalformedStrListErr); }
    gApplicationRefNum = application;
    CloseResFile(broken);
    EXPECT_EQ(gProtoApplication, nullptr);
    EXPECT_EQ(gAllowExtraDataPref, extraData);
    EXPECT_EQ(gApplication, nullptr);
}

// Notes at each present whether the application object exists yet and whether the screen shows
// something other than the empty desktop: before the application, only the splash can.
class CSplashWatch : public OffscreenScreen {
public:
    CSplashWatch() : OffscreenScreen(800, 600), fEmpty(ReadPixels(kMiddle)) {}
    void PresentNow(const Rect& area) override {
        OffscreenScreen::PresentNow(area);
        fPresents.push_back({gProtoApplication != nullptr, ReadPixels(kMiddle).pixels != fEmpty.pixels});
        if (!gProtoApplication) fBeforeApplication = ReadPixels(kMiddle);
    }
    PixelImage fBeforeApplication;  // the last picture presented before the application was made
    PixelImage fEmpty;
    struct Seen {
        bool application;
        bool splash;
    };
    std::vector<Seen> fPresents;

private:
    static constexpr Rect kMiddle{0, 0, 600, 800};
};

// The splash is on the screen before start-up's work and stays there while the application
// object is made.
TEST(ApplicationRun, PresentsTheSplashBeforeTheApplicationIsMade) {
    ScopedTemporaryItems temporary;
    CSplashWatch screen;
    ScriptedEventSource input;
    input.Quit();
    EXPECT_EQ(RunApplication(screen, input, {}), 0);
    ASSERT_FALSE(screen.fPresents.empty());
    EXPECT_FALSE(screen.fPresents.front().application) << "the first thing shown came after the application";
    EXPECT_TRUE(screen.fPresents.front().splash);
    // Drawn, and centred across this screen (a third down, as dialogs stand): the last picture
    // before the application differs from the desktop there.
    WritePixelImagePNG(screen.fBeforeApplication, std::string(VANTIX_BINARY_DIR) + "/splash.png");
    bool centred = false;
    for (SInt32 y = 200; y < 240; ++y)
        for (SInt32 x = 390; x < 410; ++x) centred |= screen.fBeforeApplication.At(x, y) != screen.fEmpty.At(x, y);
    EXPECT_TRUE(centred) << "nothing drawn in the middle of the screen";
    for (const CSplashWatch::Seen& seen : screen.fPresents)
        if (!seen.application) { EXPECT_TRUE(seen.splash) << "the empty desktop was shown while starting"; }
}

// Notes what had been presented when the program first asks for an event: it is idle then.
class CFirstEventWatch : public ScriptedEventSource {
public:
    explicit CFirstEventWatch(CSplashWatch& screen) : fScreen(screen) {}
    bool GetNextEvent(ScreenEvent& event, UInt32 sleepTicks) override {
        if (!fAsked) {
            fAsked = true;
            fPresentsBefore = fScreen.fPresents;
            fAreasBefore = fScreen.GetPresentedAreas();
            fShownBefore = fScreen.ReadPixels(fScreen.GetBounds());
            // What the whole screen drawn afresh shows.
            if (CWindowManager* windows = CWindowManager::Get()) {
                windows->InvalidateScreen(fScreen.GetBounds());
                windows->UpdateAll();
                fRepainted = fScreen.ReadPixels(fScreen.GetBounds());
            }
        }
        return ScriptedEventSource::GetNextEvent(event, sleepTicks);
    }
    CSplashWatch& fScreen;
    bool fAsked = false;
    std::vector<CSplashWatch::Seen> fPresentsBefore;
    std::vector<Rect> fAreasBefore;
    PixelImage fShownBefore;
    PixelImage fRepainted;
};

// Before its first idle the program shows two pictures, each in one present: the splash, and
// the application's first paint, which shows what drawing the whole screen afresh shows (the
// desktop where the splash was, the menu bar and the new document) though it paints only what
// differs from the empty desktop.
TEST(ApplicationRun, ShowsTheSplashAndTheFirstPaintInOnePresentEach) {
    ScopedTemporaryItems temporary;
    CSplashWatch screen;
    CFirstEventWatch input(screen);
    input.Quit();
    EXPECT_EQ(RunApplication(screen, input, {}), 0);
    ASSERT_TRUE(input.fAsked);
    ASSERT_EQ(input.fPresentsBefore.size(), 2u);
    EXPECT_FALSE(input.fPresentsBefore[0].application);
    EXPECT_TRUE(input.fPresentsBefore[0].splash);
    EXPECT_TRUE(input.fPresentsBefore[1].application);
    ASSERT_FALSE(input.fRepainted.IsEmpty());
    EXPECT_TRUE(input.fShownBefore.pixels == input.fRepainted.pixels) << "the first paint left something stale";
    // The menu bar's titles are drawn (black ink in the white bar) at the first idle.
    bool titles = false;
    for (SInt32 y = 2; y < kMenuBarHeight - 2 && !titles; ++y)
        for (SInt32 x = 0; x < 300 && !titles; ++x) titles = (input.fShownBefore.At(x, y) & 0xFFFFFF) == 0;
    EXPECT_TRUE(titles);
}

// Notes, when the program first waits for the user, the front window and whether it is an alert
// posed on the screen; then answers it with Return.
class CAlertWatch : public ScriptedEventSource {
public:
    explicit CAlertWatch(OffscreenScreen& screen) : fScreen(screen) {}
    bool GetNextEvent(ScreenEvent& event, UInt32 sleepTicks) override {
        if (!fAsked) {
            fAsked = true;
            TWindow* front = CWindowManager::Get() ? CWindowManager::Get()->FrontWindow() : nullptr;
            fPosed = front && front->IsPosingModally() && front->IsShown();
            if (front) {
                const Rect frame = CWindowManager::Get()->GetStructureRect(front);
                for (const Rect& area : fScreen.GetPresentedAreas()) {
                    Rect common;
                    fPresented |= SectRect(&area, &frame, &common) && EqualRect(&common, &frame);
                }
            }
            PressKey(kCharReturn, kKeyReturn);
        }
        return ScriptedEventSource::GetNextEvent(event, sleepTicks);
    }
    OffscreenScreen& fScreen;
    bool fAsked = false;
    bool fPosed = false;
    bool fPresented = false;
};

// A temporary-items folder where no file can be made stops the start: the clipboard's scratch file
// cannot be made. The user sees an alert saying so, on the screen, before the program ends.
TEST(ApplicationRun, ATemporaryFolderThatRefusesFilesIsToldInAnAlertBeforeTheEnd) {
    ScopedTemporaryItems temporary;
    DenyHostWritesForTesting(temporary.Path());
    CScopeExit_AC allow([] { DenyHostWritesForTesting({}); });
    OffscreenScreen screen(800, 600);
    CAlertWatch input(screen);
    EXPECT_EQ(RunApplication(screen, input, {}), 1);
    EXPECT_TRUE(input.fAsked) << "the program ended without waiting for the user";
    EXPECT_TRUE(input.fPosed) << "no alert in front when the program waited";
    EXPECT_TRUE(input.fPresented) << "the alert was never shown on the screen";
    EXPECT_EQ(gProtoApplication, nullptr);
}

TEST(ApplicationRun, StartsShowsTheMenuBarAndQuitsCleanly) {
    ScopedTemporaryItems temporary;
    OffscreenScreen screen(800, 600);
    ScriptedEventSource input;
    input.Wait(2);
    input.Quit();
    EXPECT_EQ(RunApplication(screen, input, {}), 0);
    // The menu bar was drawn (not the empty white bar) and no temporary file was left behind.
    PixelImage bar = screen.ReadPixels(Rect{0, 0, kMenuBarHeight, 400});
    bool drawn = false;
    for (SInt32 y = 0; y < bar.height && !drawn; ++y)
        for (SInt32 x = 0; x < bar.width && !drawn; ++x) drawn = (bar.At(x, y) & 0xFFFFFF) == 0;
    EXPECT_TRUE(drawn);
    EXPECT_TRUE(std::filesystem::is_empty(temporary.Path()));
    EXPECT_EQ(gProtoApplication, nullptr);
}

}  // namespace
