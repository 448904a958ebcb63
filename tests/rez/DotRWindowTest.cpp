// The ".r" window of a document's view resource: its text made from the live views and made
// again after each edit (but not after a change of selection), a resource that cannot be walked
// showing the marker without stopping the window, the writer replaced when a class changes, the
// duplicate command disabled, and the palette's save to a new file and append to another.
#include <gtest/gtest.h>

#include <filesystem>

#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/util/EditorGlobals.h"
#include "app/manager/ProtoView.h"
#include "app/startup/StartUp.h"
#include "app/manager/VBCManager.h"
#include "framework/dialogs/Alerts.h"
#include "framework/documents/FileDialogs.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/HostFiles.h"
#include "framework/toolbox/MacFiles.h"
#include "framework/menus/CommandStates.h"
#include "framework/printing/StdPrintHandler.h"
#include "framework/views/Control.h"
#include "framework/views/MLTEView.h"
#include "framework/views/ScrollBar.h"
#include "framework/views/Scroller.h"
#include "framework/toolbox/KeyCodes.h"
#include "framework/toolbox/TextEdit.h"
#include "framework/application/TestDriver.h"
#include "framework/windows/Window.h"
#include "rez/DotRWindow.h"
#include "rez/WriteRezThreeOh.h"
#include "tests/rez/RezTestSupport.h"
#include "tests/app/DocumentTestSupport.h"

namespace {

using namespace app_test;
using reztest::Count;
using reztest::kMarker;

// A window 300 by 180 holding a view with two subviews 'butA' and 'butB'.
std::unique_ptr<TWindow> WindowTree(IdentifierType windowID) {
    auto window = std::make_unique<TWindow>();
    window->Resize(CLongPoint_AC(300, 180), false);
    window->SetIdentifier(windowID);
    window->SetShown(true);
    for (IdentifierType id : {'butA', 'butB'}) {
        auto* sub = new TView(CLongPoint_AC(10, 10), CLongPoint_AC(40, 20));
        sub->SetIdentifier(id);
        window->AddSubView(sub);
    }
    return window;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// An identifier with a character beyond ASCII: Mac Roman 0xA5 is the bullet, U+2022.
constexpr IdentifierType kBulletID = IdentifierType('b') << 24 | IdentifierType('u') << 16 | 0xA5 << 8 | 'A';

// The steps of writing a file that a fault is injected at, in turn.
constexpr HostFileStep kSaveSteps[] = {HostFileStep::Read, HostFileStep::CreateTemporary, HostFileStep::Write,
                                       HostFileStep::Flush, HostFileStep::Rename};

class DotRWindow : public ViewDocumentFixture {
protected:
    void SetUp() override {
        ViewDocumentFixture::SetUp();
        // The framework's units, as the program's start-up registers them (its buttons).
        static const bool registered = (InitFrameworkUnits(), true);
        (void)registered;
        fDocument = Open(MakeFile("Views.rsrc", {{'View', 128, "Main", ImageOf(*WindowTree('winA'))},
                                                 {'View', 129, "Other", ImageOf(*WindowTree('winB'))}}));
        ASSERT_NE(fDocument, nullptr);
    }
    void TearDown() override {
        SetModalResponder({});
        ViewDocumentFixture::TearDown();
    }

    TDotRWindow& OpenRezWindow(ResID id) {
        CVBCManager& manager = Manager(id);
        App().PerformAsEvent([&] { manager.OpenDotRWindow(); });
        fDriver->RunUntilIdle();
        auto* window = dynamic_cast<TDotRWindow*>(manager.GetWindowOfKind(kRezWindowKind));
        EXPECT_NE(window, nullptr);
        return *window;
    }
    static std::string Text(TDotRWindow& window) { return window.GetTextView()->GetText(); }
    TView* View(ResID id, IdentifierType identifier) { return Manager(id).GetProtoView()->SearchSubView(identifier); }
    // A click on the button, pressed and released on it.
    void Press(TDotRWindow& window, IdentifierType button) {
        window.Select();
        fDriver->RunUntilIdle();
        ASSERT_TRUE(fDriver->ClickItem(&window, button));
    }
    // The same as an event the application handles: what fails is reported as any event's failure.
    void PressAsEvent(TDotRWindow& window, IdentifierType button) {
        App().PerformAsEvent([&] { Press(window, button); });
        fDriver->RunUntilIdle();
    }
    // Presses the button with a fault injected at each step of writing a file, each time the step
    // is taken, until a press goes past the step's last use. A press that failed gave one alert,
    // which says why, and `failed` looks at what it left; `written` looks at the file a press
    // wrote whole (no fault reached it, or one the write could do without) and puts it back.
    void PressAtEachFault(TDotRWindow& window, IdentifierType button, std::vector<std::string>& alerts,
                          const std::function<void()>& failed, const std::function<void()>& written) {
        for (HostFileStep step : kSaveSteps) {
            for (int occurrence = 1;; ++occurrence) {
                SCOPED_TRACE(std::to_string(int(step)) + " #" + std::to_string(occurrence));
                alerts.clear();
                InjectHostFileFaultForTesting(step, occurrence);
                PressAsEvent(window, button);
                const bool hit = !HostFileFaultPendingForTesting();
                InjectHostFileFaultForTesting(step, 0);
                if (!hit || alerts.empty()) {
                    written();
                    if (!hit) break;
                    continue;
                }
                ASSERT_EQ(alerts.size(), 1u);
                if (step == HostFileStep::Write) {
                    EXPECT_NE(alerts[0].find("No space left on device"), std::string::npos) << alerts[0];
                }
                failed();
            }
        }
    }
    void Snap(const std::string& name) { fDriver->SavePNG(std::string(VANTIX_BINARY_DIR) + "/" + name); }

    // Answers the next file dialog with that folder and name.
    void AnswerFileDialog(const std::string& name) {
        SetModalResponder([this, name](TWindow*) -> IdentifierType {
            CFileDialogState* dialog = GetPosedFileDialog();
            if (!dialog) return kNoIdentifier;
            dialog->folder = fFiles.Path();
            dialog->name = CStr255_AC(name);
            return IdentifierType(kFileDialogOK);
        });
    }
};

TEST_F(DotRWindow, EachEditMakesTheTextAgainAndASelectionDoesNot) {
    TDotRWindow& window = OpenRezWindow(128);
    EXPECT_NE(Text(window).find("resource 'View' (128, \"Main\", purgeable) {"), std::string::npos) << Text(window);
    EXPECT_NE(Text(window).find("'butA'"), std::string::npos);
    EXPECT_EQ(Text(window).find(kMarker), std::string::npos);
    EXPECT_TRUE(window.GetTextView()->IsReadOnly());
    EXPECT_EQ(window.GetPrintTarget(), window.GetTextView());
    Snap("dotr-opened.png");

    TView* button = View(128, 'butA');
    ASSERT_NE(button, nullptr);
    button->Locate(CLongPoint_AC(66, 55), false);
    // A change of selection leaves the text alone.
    Manager(128).RefreshSelection(kWorksheetWindowKind, true);
    EXPECT_EQ(Text(window).find("{ 55, 66 }"), std::string::npos);
    Manager(128).RefreshAttributes(kWorksheetWindowKind, true);
    fDriver->RunUntilIdle();
    EXPECT_NE(Text(window).find("{ 55, 66 }"), std::string::npos) << Text(window);
    Snap("dotr-moved.png");

    button->SetIdentifier('mved');
    Manager(128).RefreshAttributes(kWorksheetWindowKind, true);
    fDriver->RunUntilIdle();
    EXPECT_NE(Text(window).find("'mved'"), std::string::npos);
    EXPECT_EQ(Text(window).find("'butA'"), std::string::npos);
    Snap("dotr-renamed.png");

    // A structure or bedorner change makes it again too.
    button->Locate(CLongPoint_AC(7, 8), false);
    Manager(128).RefreshStructure(kWorksheetWindowKind, true);
    EXPECT_NE(Text(window).find("{ 8, 7 }"), std::string::npos);
    button->Locate(CLongPoint_AC(9, 10), false);
    Manager(128).RefreshBedorners(kBehaviorsWindowKind, true);
    EXPECT_NE(Text(window).find("{ 10, 9 }"), std::string::npos);
}

TEST_F(DotRWindow, AFailedTextLeavesTheWindowMakingTheNextOne) {
    TDotRWindow& window = OpenRezWindow(128);
    CWriteRezThreeOh* writer = window.GetWriteRez();
    ASSERT_NE(writer, nullptr);

    // A resource whose stream cannot be walked: the marker shows where the walk stopped.
    SInt16 refNum = OpenResFileFromMemory({}, false, "cut");
    std::vector<UInt8> cut = ImageOf(*WindowTree('winC'));
    cut.resize(cut.size() / 2);
    Handle h = nullptr;
    PtrToHand(cut.data(), &h, Size(cut.size()));
    AddResource(h, 'View', 128, CStr255_AC("Main").Pascal());
    writer->SetSourceChoice(kSourceResource);
    Manager(128).RefreshStructure(kWorksheetWindowKind, true);
    EXPECT_EQ(Count(Text(window), kMarker), 1) << Text(window);
    EXPECT_FALSE(window.IsRegenerating());
    Snap("dotr-marker.png");

    // Making the text raises (a source the writer does not know): the error passes on and the
    // window is left ready for the next change.
    CloseResFile(refNum);
    writer->SetSourceChoice(SourceChoices(7));
    EXPECT_THROW(window.UpdateStructure(true), CException_AC);
    EXPECT_FALSE(window.IsRegenerating());

    writer->SetSourceChoice(kSourceLiveViews);
    View(128, 'butB')->Locate(CLongPoint_AC(31, 32), false);
    Manager(128).RefreshAttributes(kWorksheetWindowKind, true);
    EXPECT_EQ(Text(window).find(kMarker), std::string::npos);
    EXPECT_NE(Text(window).find("{ 32, 31 }"), std::string::npos) << Text(window);
}

TEST_F(DotRWindow, AChangeOfClassMakesANewWriter) {
    TDotRWindow& window = OpenRezWindow(128);
    // The old writer is told to write from the clipboard, which it has none of.
    window.GetWriteRez()->SetSourceChoice(kSourceClipboard);
    Manager(128).RefreshStructure(kWorksheetWindowKind, true);
    EXPECT_EQ(Text(window).find("'butA'"), std::string::npos);
    Manager(128).RefreshType(kWorksheetWindowKind, true);
    ASSERT_NE(window.GetWriteRez(), nullptr);
    EXPECT_EQ(window.GetWriteRez()->GetSourceChoice(), kSourceLiveViews);
    EXPECT_NE(Text(window).find("'butA'"), std::string::npos);
}

TEST_F(DotRWindow, DuplicateIsDisabledAndTheWindowFitsTheScreen) {
    TDotRWindow& window = OpenRezWindow(128);
    window.Select();
    fDriver->GetApplication().SetupTheMenus();
    EXPECT_FALSE(GetCommandStates().IsEnabled(cDuplicate));
    EXPECT_EQ(window.DoUpdateStatusEvent(HICommandStatus{cDuplicate, 0, kHICommandFromMenu}), noErr);
    EXPECT_FALSE(GetCommandStates().IsEnabled(cDuplicate));
    const CLongPoint_AC location = window.GetLocation();
    const CLongPoint_AC size = window.GetSize();
    EXPECT_LE(location.v + size.v, 600);
    EXPECT_LE(location.h + size.h, 800);
    EXPECT_GT(size.v, 0);
}

// 'View' 1010 of the real views fixture gives a text many windows long. At the size the window
// opens with, the bar's range is the text's height; its arrow moves the text a line, its track
// the lines shown less one, and so do Page Down, the wheel (three lines a notch), Home and End.
// Made narrower (the lines wrap anew, the text grows) and taller, the range still is the text's.
TEST_F(DotRWindow, ALongTextScrollsByTheBarTheKeysAndTheWheelAtEverySize) {
    const std::string file = fFiles.Path() + "/xpostfacto-views.rsrc";
    std::filesystem::copy_file(std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-views.rsrc", file);
    std::filesystem::permissions(file, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    FSSpec spec;
    ASSERT_EQ(FSMakeFSSpecFromPath(file, &spec), noErr);
    fDocument = Open(spec);
    ASSERT_NE(fDocument, nullptr);
    TDotRWindow& window = OpenRezWindow(1010);
    window.Select();
    fDriver->RunUntilIdle();
    auto* scroller = dynamic_cast<TScroller*>(window.SearchSubView('scrl'));
    auto* bar = dynamic_cast<TScrollBar*>(window.SearchSubView('vbar'));
    TMLTEView* text = window.GetTextView();
    ASSERT_NE(scroller, nullptr);
    ASSERT_NE(bar, nullptr);
    const SInt32 line = text->GetTextEdit().GetLineHeight();
    ASSERT_GT(line, 1);
    // The range reaches the text's last line, from the first draw and after each size.
    auto expectRangeIsTheText = [&] {
        EXPECT_GE(text->GetSize().v, text->GetTextEdit().GetTextHeight());
        EXPECT_EQ(scroller->GetMaxTranslation().v, text->GetSize().v - scroller->GetSize().v);
        EXPECT_GT(scroller->GetMaxTranslation().v, 0);
        EXPECT_EQ(bar->GetMaximum(), (scroller->GetMaxTranslation().v + line - 1) / line);
    };
    expectRangeIsTheText();
    Snap("dotr-long-opened.png");

    auto scrolled = [&] { return scroller->GetTranslation().v; };
    auto partPoint = [&](ControlPartCode part) {
        const CLongRect_AC r = bar->GetPartRect(part);
        return CTestDriver::GlobalPoint(bar, CLongPoint_AC((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    };
    const SInt32 page = (scroller->GetSize().v - line) / line * line;
    fDriver->Click(partPoint(kControlDownButtonPart));
    EXPECT_EQ(scrolled(), line) << "an arrow moves the text a line";
    fDriver->Click(partPoint(kControlPageDownPart));
    EXPECT_EQ(scrolled(), line + page) << "the track moves it the lines shown less one";
    fDriver->PressKey(kCharPageDown, kKeyPageDown);
    EXPECT_EQ(scrolled(), line + 2 * page) << "as Page Down does";
    const Point inText = CTestDriver::CenterOf(scroller);
    fDriver->TurnWheel(inText, 2);
    EXPECT_EQ(scrolled(), 7 * line + 2 * page) << "a notch of the wheel moves three lines";
    fDriver->TurnWheel(inText, -2);
    EXPECT_EQ(scrolled(), line + 2 * page);
    fDriver->PressKey(kCharEnd, kKeyEnd);
    EXPECT_EQ(scrolled(), scroller->GetMaxTranslation().v);
    fDriver->PressKey(kCharHome, kKeyHome);
    EXPECT_EQ(scrolled(), 0);
    Snap("dotr-long-scrolled.png");

    for (const CLongPoint_AC change : {CLongPoint_AC(-200, 0), CLongPoint_AC(0, 120)}) {
        SCOPED_TRACE(testing::Message() << "resized by " << change.h << ", " << change.v);
        const CLongPoint_AC now = window.GetSize();
        const Point grow = CTestDriver::GlobalPoint(&window, CLongPoint_AC(now.h - 5, now.v - 5));
        fDriver->Drag(grow, Point{SInt16(grow.v + change.v), SInt16(grow.h + change.h)}, 4);
        ASSERT_EQ(window.GetSize(), now + change);
        expectRangeIsTheText();
    }
}

// The save pressed on the palette under a full disk: the alert says why, and no file appears;
// a name that is a symbolic link is replaced by the text, the file it named left alone.
TEST_F(DotRWindow, AFailedSaveIsToldAndALinkIsReplacedNotFollowed) {
    std::vector<std::string> alerts;
    SetAlertResponder([&](const AlertShown& alert) -> SInt16 {
        alerts.push_back(alert.texts.empty() ? std::string() : alert.texts.front());
        return 1;
    });
    TDotRWindow& window = OpenRezWindow(128);
    AnswerFileDialog("Views.r");
    const std::string path = fFiles.Path() + "/Views.r";
    // A fault at each step the save takes, in its staging folder and at the file, each time it
    // takes it: a full disk at each write, and the other steps failing.
    PressAtEachFault(
        window, kDotRSaveID, alerts,
        [&] {
            EXPECT_FALSE(std::filesystem::exists(path));
            EXPECT_FALSE(std::filesystem::exists(SidecarPath(path)));
        },
        [&] {
            EXPECT_NE(ReadFile(path).find("resource 'View' (128"), std::string::npos);
            std::filesystem::remove(path);
            std::filesystem::remove(SidecarPath(path));
        });
    alerts.clear();
    PressAsEvent(window, kDotRSaveID);
    ASSERT_TRUE(alerts.empty()) << alerts.front();
    ASSERT_TRUE(std::filesystem::exists(path));
    std::filesystem::remove(path);
    std::filesystem::remove(SidecarPath(path));
    alerts.clear();

    { std::ofstream(fFiles.Path() + "/target") << "someone else's"; }
    std::filesystem::create_symlink(fFiles.Path() + "/target", path);
    PressAsEvent(window, kDotRSaveID);
    for (const std::string& alert : alerts) EXPECT_EQ(alert.find("Replace existing"), 0u) << alert;
    EXPECT_FALSE(std::filesystem::is_symlink(path));
    EXPECT_NE(ReadFile(path).find("resource 'View' (128"), std::string::npos);
    EXPECT_EQ(ReadFile(fFiles.Path() + "/target"), "someone else's");
}

// The save pressed on the palette, killed between the two renames that put the new text file
// and its sidecar in place: never a sidecar alone, whose type a file later given the name would
// take.
TEST_F(DotRWindow, ASaveKilledHalfWayLeavesNoSidecarAlone) {
    TDotRWindow& window = OpenRezWindow(128);
    const std::string path = fFiles.Path() + "/Views.r";
    for (int occurrence : {1, 2}) {
        SCOPED_TRACE("killed before rename " + std::to_string(occurrence));
        ASSERT_TRUE(files_test::KilledInChild([&] {
            AnswerFileDialog("Views.r");
            KillBeforeHostFileRenameForTesting(fFiles.Path(), occurrence);
            PressAsEvent(window, kDotRSaveID);
        }));
        EXPECT_FALSE(std::filesystem::exists(SidecarPath(path)) && !std::filesystem::exists(path)) << "a sidecar alone";
        std::filesystem::remove(path);
        std::filesystem::remove(SidecarPath(path));
    }
}

// An append that fails at any write leaves the file as it was and says why; a name that is a
// symbolic link is replaced by the longer text, the file it named left alone.
TEST_F(DotRWindow, AFailedAppendLeavesTheFileAndALinkIsReplacedNotFollowed) {
    std::vector<std::string> alerts;
    SetAlertResponder([&](const AlertShown& alert) -> SInt16 {
        alerts.push_back(alert.texts.empty() ? std::string() : alert.texts.front());
        return 1;
    });
    CScopeExit_AC unhook([] { SetAlertResponder({}); });
    TDotRWindow& first = OpenRezWindow(128);
    AnswerFileDialog("Views.r");
    Press(first, kDotRSaveID);
    const std::string path = fFiles.Path() + "/Views.r";
    const std::string saved = ReadFile(path);
    ASSERT_FALSE(saved.empty());
    TDotRWindow& second = OpenRezWindow(129);
    AnswerFileDialog("Views.r");
    PressAtEachFault(
        second, kDotRAppendID, alerts, [&] { EXPECT_EQ(ReadFile(path), saved); },
        [&] {
            EXPECT_NE(ReadFile(path).find("resource 'View' (129"), std::string::npos);
            std::ofstream(path, std::ios::binary | std::ios::trunc) << saved;
        });
    alerts.clear();
    PressAsEvent(second, kDotRAppendID);
    ASSERT_TRUE(alerts.empty()) << alerts.front();
    const std::string both = ReadFile(path);
    EXPECT_EQ(both.substr(0, saved.size()), saved);
    EXPECT_NE(both.find("resource 'View' (129, \"Other\""), std::string::npos);

    // The same text behind a link of that name.
    const std::string target = fFiles.Path() + "/target.r";
    std::filesystem::rename(path, target);
    std::filesystem::remove(SidecarPath(path));
    std::filesystem::create_symlink(target, path);
    PressAsEvent(second, kDotRAppendID);
    EXPECT_TRUE(alerts.empty()) << alerts.front();
    EXPECT_FALSE(std::filesystem::is_symlink(path));
    const std::string three = ReadFile(path);
    EXPECT_EQ(three.substr(0, both.size()), both);
    EXPECT_GT(three.size(), both.size());
    EXPECT_EQ(ReadFile(target), both);
}

// The file is a text file of the host: UTF-8, lines ending in LF, the header once however often
// it is appended to.
TEST_F(DotRWindow, SaveThenAppendHoldsTheHeaderOnceAndBothTexts) {
    View(129, 'butA')->SetIdentifier(kBulletID);
    TDotRWindow& first = OpenRezWindow(128);
    AnswerFileDialog("Views.r");
    Press(first, kDotRSaveID);
    const std::string path = fFiles.Path() + "/Views.r";
    const std::string saved = ReadFile(path);
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(saved.find('\r'), std::string::npos);  // line feeds only
    const std::string firstLine = saved.substr(0, saved.find('\n'));
    ASSERT_FALSE(firstLine.empty());
    EXPECT_TRUE(saved.ends_with("};\n"));

    // Saving again under the name replaces the file.
    Press(first, kDotRSaveID);
    EXPECT_EQ(ReadFile(path), saved);

    TDotRWindow& second = OpenRezWindow(129);
    AnswerFileDialog("Views.r");
    Press(second, kDotRAppendID);
    const std::string both = ReadFile(path);
    EXPECT_EQ(both.substr(0, saved.size()), saved);  // the file's data stays as it was
    EXPECT_EQ(Count(both, firstLine), 1);
    const size_t one = both.find("resource 'View' (128, \"Main\"");
    const size_t two = both.find("resource 'View' (129, \"Other\"");
    ASSERT_NE(one, std::string::npos);
    ASSERT_NE(two, std::string::npos);
    EXPECT_LT(one, two);
    EXPECT_EQ(both.find('\r'), std::string::npos);
    EXPECT_TRUE(both.ends_with("};\n"));
    EXPECT_NE(both.find("'bu\xE2\x80\xA2"
                        "A'"),
              std::string::npos)
        << both;

    Press(second, kDotRAppendID);
    const std::string three = ReadFile(path);
    EXPECT_EQ(three.substr(0, both.size()), both);
    EXPECT_EQ(Count(three, firstLine), 1);
    EXPECT_EQ(Count(three, "resource 'View' (129, \"Other\""), 2);
    EXPECT_EQ(three.find('\r'), std::string::npos);

    // A cancelled dialog writes nothing.
    SetModalResponder([](TWindow*) { return IdentifierType(kFileDialogCancel); });
    Press(second, kDotRAppendID);
    EXPECT_EQ(ReadFile(path), three);
}

// Text appended to a file of another program takes that file's line ends; a file whose lines
// end in CR alone is a Mac text file and gets Mac text.
TEST_F(DotRWindow, AnAppendedTextTakesTheLineEndsOfTheFile) {
    View(128, 'butA')->SetIdentifier(kBulletID);
    const struct {
        const char* before;
        const char* lineEnd;
        const char* bullet;
    } cases[] = {
        {"", "\n", "\xE2\x80\xA2"},
        {"// lines\n// of LF\n", "\n", "\xE2\x80\xA2"},
        {"// lines\r\n// of CR LF\r\n", "\r\n", "\xE2\x80\xA2"},
        {"// lines\r// of CR\r", "\r", "\xA5"},
    };
    TDotRWindow& window = OpenRezWindow(128);
    const std::string path = fFiles.Path() + "/Other.r";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lineEnd[0] == '\n' ? "LF" : c.lineEnd[1] ? "CR LF" : "CR");
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.before;
        AnswerFileDialog("Other.r");
        Press(window, kDotRAppendID);
        const std::string after = ReadFile(path);
        ASSERT_EQ(after.substr(0, std::strlen(c.before)), c.before);
        const std::string appended = after.substr(std::strlen(c.before));
        EXPECT_TRUE(appended.starts_with("resource 'View' (128, \"Main\"")) << appended;
        EXPECT_TRUE(appended.ends_with(std::string("};") + c.lineEnd)) << appended;
        EXPECT_NE(appended.find(std::string("'bu") + c.bullet + "A'"), std::string::npos) << appended;
        // Every line ends the one way.
        std::string rest = appended;
        for (size_t at; (at = rest.find(c.lineEnd)) != std::string::npos;) rest.erase(at, std::strlen(c.lineEnd));
        EXPECT_EQ(rest.find_first_of("\r\n"), std::string::npos) << appended;
    }
}

// The Rez text prints: Print and Print One are enabled in its window, and Print chosen through
// the menu bar writes the pages, whether or not the worksheet has read the views.
TEST_F(DotRWindow, PrintFromTheMenuBarWritesTheRezText) {
    TDotRWindow& window = OpenRezWindow(128);
    window.Select();
    fDriver->RunUntilIdle();
    fDriver->GetApplication().SetupTheMenus();
    EXPECT_TRUE(GetCommandStates().IsEnabled(cPrint));
    EXPECT_TRUE(GetCommandStates().IsEnabled(cPrintOne));
    const std::string pdf = fFiles.Path() + "/rez.pdf";
    SetPrintFileHook([&](const std::string&) { return pdf; });
    CScopeExit_AC unhook([] { SetPrintFileHook(nullptr); });
    ASSERT_TRUE(fDriver->PickMenuItem(cPrint));
    fDriver->RunUntilIdle();
    EXPECT_TRUE(std::filesystem::exists(pdf));
    EXPECT_GT(std::filesystem::file_size(pdf), 500u);
}

}  // namespace

namespace {

// Page Setup, chosen through the menu bar with the mouse, takes the paper and the orientation
// clicked in its dialog, and the next print comes out on that paper; Cancel keeps the last one.
TEST_F(DotRWindow, PageSetupChoosesThePaperAndOrientationOfThePrint) {
    TDotRWindow& window = OpenRezWindow(128);
    window.Select();
    fDriver->RunUntilIdle();
    fDriver->GetApplication().SetupTheMenus();
    EXPECT_TRUE(GetCommandStates().IsEnabled(cPageSetup));
    struct Step {
        const char* what;
        std::vector<IdentifierType> clicks;  // in the dialog, the last one ending it
        const char* mediaBox;
    };
    const Step steps[] = {
        {"as it came", {}, "/MediaBox [ 0 0 612 792 ]"},
        {"A4 sideways", {kPaperA4, kOrientationLandscape, IdentifierType(1)}, "/MediaBox [ 0 0 842 595 ]"},
        {"cancelled", {kPaperLetter, kOrientationPortrait, IdentifierType(2)}, "/MediaBox [ 0 0 842 595 ]"},
        {"US Letter upright", {kPaperLetter, kOrientationPortrait, IdentifierType(1)}, "/MediaBox [ 0 0 612 792 ]"},
    };
    CScopeExit_AC unhook([] {
        SetPrintFileHook(nullptr);
        SetModalResponder({});
    });
    int printed = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (!step.clicks.empty()) {
            int posed = 0;
            SetModalResponder([&](TWindow* dialog) -> IdentifierType {
                ++posed;
                EXPECT_EQ(dialog->GetTitle().ToString(), "Page Setup");
                for (IdentifierType id : step.clicks) {
                    const TView* item = dialog->SearchSubView(id);
                    if (!item) {
                        ADD_FAILURE() << "no " << FourCCBytes(id) << " in the dialog";
                        return IdentifierType(2);
                    }
                    fDriver->GetInput().Click(CTestDriver::CenterOf(item));
                }
                return kNoIdentifier;  // the dialog's own loop plays the clicks
            });
            ASSERT_TRUE(fDriver->PickMenuItem(cPageSetup));
            fDriver->RunUntilIdle();
            EXPECT_EQ(posed, 1);
        }
        const std::string pdf = fFiles.Path() + "/page" + std::to_string(++printed) + ".pdf";
        SetPrintFileHook([&](const std::string&) { return pdf; });
        ASSERT_TRUE(fDriver->PickMenuItem(cPrint));
        fDriver->RunUntilIdle();
        std::ifstream in(pdf, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(bytes.find(step.mediaBox), std::string::npos);
    }
}

}  // namespace
