// The ".r" window of a document's view resource: its text made from the live views and made
// again after each edit (but not after a change of selection), a resource that cannot be walked
// showing the marker without stopping the window, the writer replaced when a class changes, the
// duplicate command disabled, and the palette's save to a new file and append to another.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/EditorGlobals.h"
#include "app/ProtoView.h"
#include "app/StartUp.h"
#include "app/VBCManager.h"
#include "framework/dialogs/Alerts.h"
#include "framework/documents/FileDialogs.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/menus/CommandStates.h"
#include "framework/views/Control.h"
#include "framework/views/MLTEView.h"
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
    // The button's hit, as a click on it sends it.
    static void Press(TDotRWindow& window, IdentifierType button) {
        TView* control = window.FindSubView(button);
        control->HandleEvent(mButtonHit, control, nullptr);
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

TEST_F(DotRWindow, SaveThenAppendHoldsTheHeaderOnceAndBothTexts) {
    TDotRWindow& first = OpenRezWindow(128);
    AnswerFileDialog("Views.r");
    Press(first, kDotRSaveID);
    const std::string path = fFiles.Path() + "/Views.r";
    const std::string saved = ReadFile(path);
    ASSERT_FALSE(saved.empty());
    const std::string firstLine = saved.substr(0, saved.find('\r'));
    ASSERT_FALSE(firstLine.empty());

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
    EXPECT_EQ(both.find('\n'), std::string::npos);  // carriage returns only
    EXPECT_TRUE(both.ends_with("};\r"));

    // A cancelled dialog writes nothing.
    SetModalResponder([](TWindow*) { return IdentifierType(kFileDialogCancel); });
    Press(second, kDotRAppendID);
    EXPECT_EQ(ReadFile(path), both);
}

}  // namespace
