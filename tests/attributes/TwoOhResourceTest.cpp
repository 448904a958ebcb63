// A 2.0 'view' resource reached as a user reaches it. The view list shows its row but cannot
// select it, and it reads as the 'View' its file keeps under the same ID; a find by class name
// lists the views of both, and a double click on a 2.0 result opens the 2.0 resource's worksheet
// with the view selected. Its attributes window shows the 2.0 panels, whose style button edits
// the panel's sample, and applies nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/find/FindCommands.h"
#include "app/find/FindTextListView.h"
#include "app/manager/VBCManager.h"
#include "attributes/ControlBlocks.h"
#include "attributes/TextStyleCluster.h"
#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/Fonts.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/Resources.h"
#include "framework/views/Button.h"
#include "framework/views/EditText.h"
#include "framework/views/Scroller.h"
#include "framework/views/StaticText.h"
#include "resources/ApplicationCommands.h"
#include "tests/attributes/AttributesFixture.h"
#include "tests/attributes/ScriptRunSupport.h"
#include "tests/framework/toolbox/FilesTestSupport.h"

namespace two_oh_resource_test {

using namespace app_test;
using namespace attributes_test;
namespace fs = std::filesystem;

// --- In the program's own event loop ---

std::unique_ptr<TWindow> ButtonWindow() {
    auto window = std::make_unique<TWindow>();
    window->Resize(CLongPoint_AC(300, 200), false);
    window->SetViewVersion(0x0300);
    auto* button = new TButton;
    button->Locate(CLongPoint_AC(20, 20), false);
    button->Resize(CLongPoint_AC(80, 20), false);
    button->SetIdentifier('butA');
    button->SetTitle(CStr255_AC("OK"), false);
    window->AddSubView(button);
    return window;
}

class TwoOhResource : public AttributesFixture {
protected:
    void TearDown() override {
        SetModalResponder({});
        AttributesFixture::TearDown();
    }
    // The find's results, then a double click on the 2.0 row, then the attributes window.
    void OpenTwoOhButton() {
        const std::vector<UInt8> image = ImageOf(*ButtonWindow());
        OpenWith({{'View', 130, "New", image}, {kOldViewResourceType, 130, "Old", image}});
        fDriver->AnswerModals([](TWindow* dialog) {
            NeedSubViewAs<TEditText>(dialog, 'edit').SetText(CStr255_AC("TButton"), false);
            return IdentifierType('okay');
        });
        App().PerformAsEvent([&] { fDocument->DoMenuCommand(cFindByClassName); });
        fDriver->RunUntilIdle();
        SetModalResponder({});
        TFindTextListView* list = nullptr;
        for (TWindow* window : fDocument->GetWindows())
            if (auto* found = dynamic_cast<TFindTextListView*>(window->SearchSubView('txtg'))) list = found;
        ASSERT_NE(list, nullptr);
        SInt32 twoOhRow = 0;
        for (SInt32 row = 1; row <= list->GetNumberOfRows() && !twoOhRow; ++row)
            if (list->GetText(CLongPoint_AC(1, row)).ToString() == "2.0 view") twoOhRow = row;
        ASSERT_GT(twoOhRow, 0);
        const SInt32 height = list->GetRowHeight(1);
        fDriver->Click(CTestDriver::GlobalPoint(list, {20, (twoOhRow - 1) * height + height / 2}), 2);
        fDriver->RunUntilIdle();
        fManager = Manager(*fDocument, kOldViewResourceType, 130);
        ASSERT_NE(fManager, nullptr);
        fWorksheet = dynamic_cast<TDisplayWindow*>(fManager->GetWindowOfKind(kWorksheetWindowKind));
        ASSERT_NE(fWorksheet, nullptr);
        ASSERT_TRUE(IsSelected('butA'));
        ASSERT_TRUE(fDriver->ChooseMenuCommand(cShowAttributes));
        fDriver->RunUntilIdle();
        ASSERT_NE(Attributes(), nullptr);
    }
    // The control scrolled into the window's view.
    void Reveal(IdentifierType id) {
        TView* item = Attributes()->SearchSubView(id);
        ASSERT_NE(item, nullptr);
        if (auto* scroller = dynamic_cast<TScroller*>(Stack().GetSuperView()))
            scroller->RevealViewRect(item, CLongRect_AC(CLongPoint_AC(), item->GetSize()), true);
        fDriver->RunUntilIdle();
    }
    // Clicks queued on the dialog's controls, in order; the modal loop plays them.
    void Click(TWindow* window, IdentifierType id) {
        TView* view = window->SearchSubView(id);
        if (!view) {
            ADD_FAILURE() << "no " << FourCCBytes(id);
            return;
        }
        fDriver->GetInput().Click(CTestDriver::CenterOf(view));
    }
};

TEST_F(TwoOhResource, TheStyleButtonOfATwoOhPanelStylesItsSampleAndEnterAppliesNothing) {
    OpenTwoOhButton();
    // The 2.0 button and control panels, with the style button in place of a style cluster.
    EXPECT_NE(Stack().SearchSubView('BLBL'), nullptr);
    EXPECT_EQ(Stack().SearchSubView('TSTP'), nullptr);
    Reveal('TEXT');
    SetModalResponder([&](TWindow* window) {
        Click(window, 'APP9');
        Click(window, 'undr');
        Click(window, 'OK  ');
        return kNoIdentifier;
    });
    ClickButton('TEXT');
    SetModalResponder({});
    EXPECT_EQ(Field<TStaticText>(kSampleTextID).GetTextStyle(), CTextStyle_AC(applFont, kUnderlineFace, 9));
    auto* button = dynamic_cast<TButton*>(ViewOf('butA'));
    ASSERT_NE(button, nullptr);
    const CTextStyle_AC before = button->GetTextStyle();
    const size_t alerts = fAlerts.size();
    PressEnter();
    ASSERT_EQ(fAlerts.size(), alerts + 1);
    EXPECT_NE(fAlerts.back().find("without editing tools"), std::string::npos) << fAlerts.back();
    EXPECT_EQ(button->GetTextStyle(), before);
}

// --- The program run on a script ---

constexpr ResID kPickerID = 4002;

// A new file keeping the application's resource-picker layout ('View' 4002) in both forms, with
// its string list.
std::string MakeTwoOhFile(const files_test::TempFolder& folder) {
    const std::string path = folder.Path() + "/Old.rsrc";
    CreateResFile(path);
    const SInt16 application = OpenResFile(std::string(VANTIX_BINARY_DIR) + "/Vantix.rsrc", fsRdPerm);
    EXPECT_GT(application, 0);
    std::vector<std::pair<ResType, std::vector<UInt8>>> copies;
    for (ResType type : {ResType('View'), ResType('STR#')}) {
        UseResFile(application);
        Handle h = Get1Resource(type, kPickerID);
        EXPECT_NE(h, nullptr);
        if (!h) continue;
        copies.emplace_back(type, std::vector<UInt8>(*h, *h + GetHandleSize(h)));
        if (type == 'View') copies.emplace_back(kOldViewResourceType, copies.back().second);
    }
    CloseResFile(application);
    const SInt16 refNum = OpenResFile(path, fsRdWrPerm);
    EXPECT_GT(refNum, 0);
    for (const auto& [type, bytes] : copies) {
        Handle h = NewHandle(Size(bytes.size()));
        BlockMove(bytes.data(), *h, Size(bytes.size()));
        AddResource(h, type, kPickerID, CStr255_AC("Picker").Pascal());
    }
    CloseResFile(refNum);
    return path;
}

// Found by class name, the 2.0 row of the cancel button double-clicked: its 2.0 button and
// control panels, the style dialog from their style button, then the 2.0 window panel from the
// worksheet's window-attributes button, each applied with Enter, which changes nothing. The
// screens are kept in the build's test-files folder (to be looked at).
TEST(TwoOhResourceScript, FindReachesTheTwoOhPanelsWhichApplyNothing) {
    files_test::TempFolder folder;
    const std::string file = MakeTwoOhFile(folder);
    const std::vector<UInt8> before = files_test::ReadBytes(file);
    const std::string shots = std::string(VANTIX_BINARY_DIR) + "/test-files/two-oh";
    fs::create_directories(shots);
    const char* const kShots[] = {"results",      "panels",           "style-dialog",        "styled",
                                  "window-panel", "window-panel-top", "window-panel-custom", "static-text",
                                  "text-list"};
    for (const char* name : kShots) fs::remove(shots + "/" + name + ".png");
    const std::string script = "wait-idle\n"
                               "menu 8801\n"
                               "click @edit\nkey a command\ntype TButton\n"
                               "answer 'okay'\n"
                               "wait-idle\n"
                               "shot " +
                               shots +
                               "/results.png\n"
                               // Rows: the 3.0 'Open' and 'cncl', then the 2.0 ones.
                               "click 200 119 double\n"
                               "wait-idle\n"
                               "menu 6001\nwait-idle\n"
                               "shot " +
                               shots +
                               "/panels.png\n"
                               "click @BLBL double\ntype Quit\n"
                               "key enter\nwait-idle\n"
                               "click @vbar+0+150\n"  // a page down, to the style button
                               "click @TEXT\n"
                               "shot " +
                               shots +
                               "/style-dialog.png\n"
                               "click @APP9\nclick @undr\n"
                               "answer 'OK  '\n"
                               "wait-idle\n"
                               "shot " +
                               shots +
                               "/styled.png\n"
                               "key enter\nwait-idle\n"
                               "click 300 81\n"  // the worksheet's title bar, above the panels
                               "wait-idle\n"
                               "click @WArb\nwait-idle\n"
                               "shot " +
                               shots +
                               "/window-panel.png\n"
                               "click @vbar+0-150\n"  // a page up, to the target
                               "click @Trgt double\ntype ptlv\n"
                               "key enter\nwait-idle\n"
                               "click @vbar+0-150\nclick @vbar+0-150\n"  // up to the kind and proc ID
                               "shot " +
                               shots +
                               "/window-panel-top.png\n"
                               // A custom definition no file holds.
                               "click @prID double\ntype 1234\nkey tab\nwait-idle\n"
                               "shot " +
                               shots +
                               "/window-panel-custom.png\n"
                               "key enter\nwait-idle\n"
                               // The static text and the list, each clicked on the worksheet.
                               "click 300 81\nwait-idle\n"
                               "click @stat\nwait-idle\n"
                               "shot " +
                               shots +
                               "/static-text.png\n"
                               "click @ptlv\nwait-idle\n"
                               "shot " +
                               shots +
                               "/text-list.png\n"
                               "quit\n";
    const std::string scriptFile = folder.Path() + "/script.txt";
    std::ofstream(scriptFile) << script;
    const auto [status, output] = RunProgram(folder, scriptFile, file);
    ASSERT_EQ(status, 0) << output;
    EXPECT_EQ(output.find("line"), std::string::npos) << output;  // no step failed
    EXPECT_NE(output.find("2.0"), std::string::npos) << "the worksheet says it has no editing tools: " << output;
    EXPECT_EQ(files_test::ReadBytes(file), before) << "nothing applied, nothing to save";
    for (const char* name : kShots) EXPECT_TRUE(fs::exists(shots + "/" + name + ".png")) << name;
}

}  // namespace two_oh_resource_test
