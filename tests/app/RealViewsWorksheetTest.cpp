// The worksheet of a view resource of the real views file, worked with the pointer and keys: the
// Undo item names what it would undo, for the commands of the mouse and keys as for those of the
// menus, and a title typed in place is applied by a click beside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/manager/ProtoView.h"
#include "app/manager/VBCManager.h"
#include "app/manager/ViewUtilities.h"
#include "app/viewlist/ViewWindow.h"
#include "app/viewlist/ViewerWindow.h"
#include "editor/worksheet/DirectEditText.h"
#include "editor/worksheet/InterAction.h"
#include "framework/application/TestDriver.h"
#include "framework/views/EditText.h"
#include "framework/views/ScrollBar.h"
#include "framework/views/Scroller.h"
#include "framework/menus/MenuBar.h"
#include "framework/toolbox/KeyCodes.h"
#include "tests/app/DocumentTestSupport.h"

namespace real_views_worksheet_test {

namespace fs = std::filesystem;
using app_test::WorksheetFixture;

// 'View' 1033 of the real views file: a window with the buttons 'chan' and 'canc'.
constexpr ResID kRestartNowView = 1033;

class RealViewsWorksheetTest : public WorksheetFixture {
protected:
    FSSpec CopyOfViewsFile(const std::string& name = "views.rsrc") {
        const std::string path = fFiles.Path() + "/" + name;
        fs::copy_file(std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-views.rsrc", path);
        fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
        FSSpec spec;
        EXPECT_EQ(FSMakeFSSpecFromPath(path, &spec), noErr);
        return spec;
    }
    void Play(const std::string& lines) {
        CTestScript script;
        std::string error;
        ASSERT_TRUE(script.Parse(lines, &error)) << error;
        std::string log;
        EXPECT_EQ(script.Run(*fDriver, [&](const std::string& line) { log += line + "\n"; }), CTestScript::kDone)
            << log;
    }
    // The text of the Edit menu's Undo item, as the menus are set up when the user presses on the bar.
    std::string UndoItemText() {
        App().PerformAsEvent([&] { App().SetupTheMenus(); });
        return CommandItemText(cUndo).ToString();
    }
    // The tool chosen in the palette and dragged out on the window below its button 'canc'.
    void MakeWithTool(SInt16 tool) {
        Play("tool " + std::to_string(tool) + "\n");
        const TView* button = ViewOf('canc');
        ASSERT_NE(button, nullptr);
        const Point from = CTestDriver::GlobalPoint(button, CLongPoint_AC(0, button->GetSize().v + 20));
        fDriver->Drag(from, Point{SInt16(from.v + 20), SInt16(from.h + 60)}, 4);
    }
    // Pressed on the selected view's grow handle and dragged by the offset.
    void DragGrowHandle(IdentifierType id, SInt16 dh, SInt16 dv) {
        TView* view = ViewOf(id);
        const TInterAction* interaction = view ? GetInterAction(view) : nullptr;
        ASSERT_NE(interaction, nullptr);
        const CLongRect_AC handle = interaction->GetHandleRect();
        const Point from = CTestDriver::GlobalPoint(
            view, CLongPoint_AC((handle.left + handle.right) / 2, (handle.top + handle.bottom) / 2));
        fDriver->Drag(from, Point{SInt16(from.v + dv), SInt16(from.h + dh)}, 4);
    }
};

// The palette's button tool.
constexpr SInt16 kButtonTool = 4004;

struct UndoNameCase {
    const char* what;
    std::function<void()> gesture;
    const char* undoText;
};

TEST_F(RealViewsWorksheetTest, TheUndoItemNamesEachCommandOfTheWorksheet) {
    const UndoNameCase cases[] = {
        {"a view dragged", [this] { DragView('canc', 12, 6); }, "Undo Move"},
        {"a view resized by its grow handle",
         [this] {
             ClickView('canc');
             DragGrowHandle('canc', 10, 4);
         },
         "Undo Resize"},
        {"two views aligned with F5",
         [this] {
             SelectViews({'chan', 'canc'});
             fDriver->PressKey(kCharFunctionKey, kKeyFunction[4]);
         },
         "Undo Alignment"},
        {"a view duplicated with its key",
         [this] {
             ClickView('canc');
             fDriver->PressKey('d', kKeyUnknown, kModifierCommand);
         },
         "Undo Duplicate"},
        {"a button made with the palette's tool below the buttons", [this] { MakeWithTool(kButtonTool); },
         "Undo Create View"},
        // The title typed in place applies without an undo step of its own: Undo still takes the
        // new view away.
        {"the new button's title typed in place",
         [this] {
             ASSERT_NE(gCurrentDET, nullptr);
             fDriver->TypeText("Go");
             fDriver->PressKey(kCharEnter, kKeyEnter);
             EXPECT_EQ(gCurrentDET, nullptr);
         },
         "Undo Create View"},
    };
    ASSERT_NE(OpenWorksheet(CopyOfViewsFile(), kRestartNowView), nullptr) << "error " << App().GetLastError();
    for (const UndoNameCase& c : cases) {
        SCOPED_TRACE(c.what);
        c.gesture();
        EXPECT_EQ(UndoItemText(), c.undoText);
    }
}

// Beside the resource's window the click lands on the worksheet's own area; with the window
// taken away ('inWd' off) it lands on the views' root.
TEST_F(RealViewsWorksheetTest, AClickOnTheEmptyWorksheetAppliesATitleTypedInPlace) {
    for (const bool withWindow : {true, false}) {
        SCOPED_TRACE(withWindow ? "beside the window" : "on the root, the window taken away");
        ASSERT_NE(OpenWorksheet(CopyOfViewsFile(withWindow ? "with.rsrc" : "without.rsrc"), kRestartNowView), nullptr)
            << "error " << App().GetLastError();
        if (!withWindow) {
            ASSERT_TRUE(fDriver->ClickItem(fWorksheet, 'inWd'));
            ASSERT_EQ(fManager->GetProtoWindow(), nullptr);
        }
        Play("tool 1102\n");
        ClickView('canc');
        ASSERT_NE(gCurrentDET, nullptr);
        fDriver->TypeText("Stop");
        // Below the button, clear of every view.
        const TView* button = ViewOf('canc');
        const CLongPoint_AC below(20, button->GetSize().v + 60);
        fDriver->Click(CTestDriver::GlobalPoint(button, below));
        EXPECT_EQ(gCurrentDET, nullptr);
        CStr255_AC title;
        GetTheText(ViewOf('canc'), title);
        EXPECT_EQ(title.ToString(), "Stop");
    }
}

// Save As gives the file's new name to the windows named after the document: the view list, and
// the template list after its own name; the windows of a view resource keep the resource's.
TEST_F(RealViewsWorksheetTest, SaveAsRetitlesOnlyTheWindowsNamedAfterTheDocument) {
    ASSERT_NE(OpenWorksheet(CopyOfViewsFile(), kRestartNowView), nullptr) << "error " << App().GetLastError();
    ASSERT_TRUE(fDriver->PickMenuItem(cShowHierarchy));
    ASSERT_TRUE(fDriver->PickMenuItem(cClassTemplates));
    ASSERT_NE(fDocument->GetCLSSWindow(), nullptr);
    TWindow* hierarchy = fManager->GetWindowOfKind(kHierarchyWindowKind);
    ASSERT_NE(hierarchy, nullptr);
    const std::string worksheetTitle = fWorksheet->GetTitle().ToString();
    const std::string hierarchyTitle = hierarchy->GetTitle().ToString();
    EXPECT_EQ(worksheetTitle, "Restart Now\xA5"
                              "1033\xA5Worksheet");

    Play("pick 32\nput-file " + fFiles.Path() + "/renamed.rsrc\nwait-idle\n");
    EXPECT_EQ(fDocument->GetViewWindow()->GetTitle().ToString(), "renamed.rsrc");
    EXPECT_EQ(fDocument->GetCLSSWindow()->GetTitle().ToString(), "Class Templates: renamed.rsrc");
    EXPECT_EQ(fWorksheet->GetTitle().ToString(), worksheetTitle);
    EXPECT_EQ(hierarchy->GetTitle().ToString(), hierarchyTitle);
}

// While the user types in a field of the attributes window, the field offers Cut, Copy and Paste
// on its own text; away from the fields the window's rules for views decide them.
TEST_F(RealViewsWorksheetTest, AnAttributesFieldBeingTypedInOffersCutCopyAndPaste) {
    ASSERT_NE(OpenWorksheet(CopyOfViewsFile(), kRestartNowView), nullptr) << "error " << App().GetLastError();
    ClickView('canc');
    ASSERT_TRUE(fDriver->PickMenuItem(cShowAttributes));
    TWindow* attributes = fManager->GetWindowOfKind(kAttributesWindowKind);
    ASSERT_NE(attributes, nullptr);
    ASSERT_TRUE(attributes->IsFrontWindow());
    auto enabled = [&](CommandNumber command) {
        App().PerformAsEvent([&] { App().SetupTheMenus(); });
        return App().CommandEnabled(command);
    };
    // The window opens with the title's text selected in its field; the user types over it.
    EXPECT_TRUE(enabled(cCopy));
    fDriver->TypeText("Stop");
    ASSERT_TRUE(fDriver->ClickItem(attributes, 'LABL', 2));  // the word typed selected
    EXPECT_TRUE(enabled(cCut));
    EXPECT_TRUE(enabled(cCopy));
    ASSERT_TRUE(fDriver->PickMenuItem(cCopy));
    fDriver->PressKey(kCharRightArrow, kKeyRightArrow);
    EXPECT_FALSE(enabled(cCut)) << "nothing selected in the field";
    EXPECT_TRUE(enabled(cPaste));
    ASSERT_TRUE(fDriver->PickMenuItem(cPaste));
    CStr255_AC typed = dynamic_cast<TEditText*>(attributes->SearchSubView('LABL'))->GetText();
    EXPECT_EQ(typed.ToString(), "StopStop");
}

// An identifier field showing none (four blanks) takes what the user types into it after a click:
// the window's target field, and the scroll of the attributes window by its arrows.
TEST_F(RealViewsWorksheetTest, TheAttributesWindowTakesTypingIntoABlankIdentifierAndScrollsByAField) {
    ASSERT_NE(OpenWorksheet(CopyOfViewsFile(), kRestartNowView), nullptr) << "error " << App().GetLastError();
    const TView* window = fManager->GetProtoWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(fDriver->ClickItem(fWorksheet, 'WArb'));
    TWindow* attributes = fManager->GetWindowOfKind(kAttributesWindowKind);
    ASSERT_NE(attributes, nullptr);
    auto* target = dynamic_cast<TEditText*>(attributes->SearchSubView('Trgt'));
    ASSERT_NE(target, nullptr);
    auto* scroller = dynamic_cast<TScroller*>(attributes->SearchSubView('scrl'));
    ASSERT_NE(scroller, nullptr);
    // One click on the down arrow moves the panels by a field's height.
    const TView* bar = attributes->SearchSubView('vbar');
    ASSERT_NE(bar, nullptr);
    fDriver->Click(CTestDriver::GlobalPoint(bar, CLongPoint_AC(bar->GetSize().h / 2, bar->GetSize().v - 8)));
    EXPECT_EQ(scroller->GetTranslation().v, 16);
    fDriver->Click(CTestDriver::GlobalPoint(bar, CLongPoint_AC(bar->GetSize().h / 2, 8)));
    EXPECT_EQ(scroller->GetTranslation().v, 0);
    ASSERT_TRUE(fDriver->ClickItem(attributes, 'Trgt'));
    fDriver->TypeText("canc");
    EXPECT_EQ(target->GetText().ToString(), "canc");
}

// The list windows' dialogs are titled for what they do and what the list holds, and an empty
// template list says that it holds no templates.
TEST_F(RealViewsWorksheetTest, TheListWindowsDialogsAndEmptyRowNameWhatTheListHolds) {
    fDocument = Open(CopyOfViewsFile());
    ASSERT_NE(fDocument, nullptr);
    std::vector<std::string> titles;
    IdentifierType answer = 'cncl';
    fDriver->AnswerModals([&](TWindow* dialog) {
        titles.push_back(dialog->GetTitle().ToString());
        return answer;
    });
    TWindow* viewList = fDocument->GetViewWindow();
    ASSERT_TRUE(fDriver->ClickItem(viewList, 'NewV'));
    ASSERT_TRUE(fDriver->ClickItem(viewList, 'RenV'));
    ASSERT_TRUE(fDriver->PickMenuItem(cClassTemplates));
    TViewerWindow* templates = fDocument->GetCLSSWindow();
    ASSERT_NE(templates, nullptr);
    EXPECT_EQ(templates->GetGridView()->GetText(CLongPoint_AC(3, 1)).ToString(), "No class templates.");
    answer = ' ok ';
    ASSERT_TRUE(fDriver->ClickItem(templates, 'NewV'));
    ASSERT_TRUE(fDriver->ClickItem(templates, 'RenV'));
    fDriver->AnswerModals({});
    EXPECT_EQ(titles,
              (std::vector<std::string>{"New View", "Rename View", "New Class Template", "Rename Class Template"}));
}

// The hierarchy window opens wide enough for its rows beside its scroll bar.
TEST_F(RealViewsWorksheetTest, TheHierarchyWindowOpensAsWideAsItsRows) {
    constexpr ResID kAdditionalSettingsView = 1010;
    ASSERT_NE(OpenWorksheet(CopyOfViewsFile(), kAdditionalSettingsView), nullptr) << "error " << App().GetLastError();
    ASSERT_TRUE(fDriver->PickMenuItem(cShowHierarchy));
    TWindow* hierarchy = fManager->GetWindowOfKind(kHierarchyWindowKind);
    ASSERT_NE(hierarchy, nullptr);
    const TView* rows = hierarchy->SearchSubView('DCMP');
    ASSERT_NE(rows, nullptr);
    EXPECT_GE(hierarchy->GetSize().h, rows->GetSize().h + kScrollBarWidth);
}

}  // namespace real_views_worksheet_test
