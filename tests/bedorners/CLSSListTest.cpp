// The class-template list window, the template editor and the template commands on documents
// made by the tests: rows clicked, commands chosen from the menus, undone and redone; each
// command moves its own template objects, so a name that repeats never picks the wrong one.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bedorners/CLSSCommands.h"
#include "app/util/CLSSMgr.h"
#include "bedorners/CLSSViewWindow.h"
#include "bedorners/EditCLSSWindow.h"
#include "app/viewlist/ViewWindow.h"
#include "framework/clipboard/ClipboardMgr.h"
#include "framework/clipboard/Scrap.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/views/EditText.h"
#include "framework/views/SubViewLookup.h"
#include "tests/app/DocumentTestSupport.h"
#include "tests/streams/CLSSTestSupport.h"
#include "viewclasses/RsrcIdNumber.h"

// A namespace of its own: the folder's tests are compiled in batches, which share file-local names.
namespace template_list_test {

using namespace app_test;
using Bytes = std::vector<UInt8>;

// The identifier a modal responder returns to end a dialog with its ok item, so the command behind
// the dialog goes ahead; the responders that want nothing made return the dialog's cancel item
// instead.
constexpr IdentifierType kOK = ' ok ';

// Serializes the template with its own writer and copies every byte of the handle into a vector,
// so a test file can carry it as resource data; the OwnedHandle disposes of the handle when the
// function returns.
Bytes TemplateImage(const CLSSData& tmpl) {
    OwnedHandle h(tmpl.WriteToHandle());
    return Bytes(*h.get(), *h.get() + GetHandleSize(h.get()));
}

// Builds a 'CLSS' file resource whose resource name and template name match, with `items` Short
// items all named "n" and given the loop index as their third argument. With the default of 0 the
// template has no items, as Z below does.
FileResource TemplateResource(ResID id, const char* name, SInt16 items = 0) {
    auto tmpl = MakeTemplate(name, "TView");
    for (SInt16 i = 0; i < items; ++i) tmpl->AddItem(MakeItem("n", kCLSSShort, i));
    return {'CLSS', id, name, TemplateImage(*tmpl)};
}

// The names of the manager's templates, in list order.
std::vector<std::string> Names(const CLSSMgr& templates) {
    // Manager indexes run from 1 through CountTemplates inclusive, so an empty manager gives an
    // empty vector rather than a bad read at index 0.
    std::vector<std::string> names;
    for (SInt32 i = 1; i <= templates.CountTemplates(); ++i)
        names.push_back(templates.GetCLSSTemplate(i)->fName.ToString());
    return names;
}

// Runs each check through the test driver as the user would: windows brought forward, rows
// clicked, menu commands chosen. Every step runs until idle, so the events it posts are handled
// before anything is inspected.
class TemplateListTest : public ViewDocumentFixture {
protected:
    // A, T, T and Z: the two T share a name, not an object.
    TProtoDocument& OpenATTZ(const std::string& name = "Templates.rsrc") {
        // The two T templates differ only in item count, one and two, so a test can tell which
        // object moved. Z has no items, and the plain view resource shares ID 1001 with the first
        // T.
        return OpenWith({TemplateResource(1000, "A", 1),
                         TemplateResource(1001, "T", 1),
                         TemplateResource(1002, "T", 2),
                         TemplateResource(1003, "Z"),
                         {kViewResourceType, 1001, "View", kPlainView}},
                        name);
    }
    // The list window through command 6100, chosen with the view list in front.
    TCLSSViewWindow* OpenList(TProtoDocument& document) {
        // The view list is brought forward first because the command is dimmed while the list
        // window itself is in front; a document with no view window skips this step.
        if (TViewWindow* views = document.GetViewWindow()) App().PerformAsEvent([&] { views->Select(); });
        fDriver->RunUntilIdle();
        // ChooseMenuCommand returns false when the command is dimmed, and the helper then returns
        // null instead of looking for a window.
        if (!fDriver->ChooseMenuCommand(cClassTemplates)) return nullptr;
        fDriver->RunUntilIdle();
        // The cast gives null both when the document holds no list window and when it holds
        // another kind of window.
        return dynamic_cast<TCLSSViewWindow*>(document.GetCLSSWindow());
    }
    void Front(TWindow& window) {
        // Selecting inside an event and then running to idle leaves the window in front before the
        // next click or command, which go to the front window.
        App().PerformAsEvent([&] { window.Select(); });
        fDriver->RunUntilIdle();
    }
    // A click on the row's name in the list window, shift held to extend.
    void ClickRow(TCLSSViewWindow& window, SInt32 row, UInt16 modifiers = 0, SInt16 clicks = 1) {
        // Column 3 holds the name ("CLSS" is in column 1 and the ID in column 2). The click lands
        // 20 pixels inside the cell's left edge at its vertical middle: a cell from top 40 to
        // bottom 56 is clicked at 48.
        Front(window);
        TCViewerGridView* grid = window.GetTemplateGrid();
        const CLongRect_AC cell = grid->GetCellRect(CLongPoint_AC(3, row));
        fDriver->Click(CTestDriver::GlobalPoint(grid, CLongPoint_AC(cell.left + 20, (cell.top + cell.bottom) / 2)),
                       clicks, modifiers);
    }
    // Returns whether the command was enabled, so a test can assert that a command ran or that it
    // was dimmed; the driver runs until idle either way.
    bool Command(TWindow& window, CommandNumber command) {
        Front(window);
        const bool enabled = fDriver->ChooseMenuCommand(command);
        fDriver->RunUntilIdle();
        return enabled;
    }
    static std::vector<SInt32> Selected(TCLSSViewWindow& window) { return window.GetTemplateGrid()->SelectedRows(); }
};

// Four templates give four rows in list order A, T, T, Z; names are shown after a leading space,
// as " Z" in column 3 of row 4 shows.
TEST_F(TemplateListTest, CommandSixThousandOneHundredOpensOneListWindowAndBringsItForward) {
    TProtoDocument& document = OpenATTZ();
    TCLSSViewWindow* window = OpenList(document);
    ASSERT_NE(window, nullptr);
    TCViewerGridView& grid = *window->GetTemplateGrid();
    EXPECT_EQ(grid.GetNumberOfRows(), 4);
    EXPECT_EQ(grid.GetText(CLongPoint_AC(1, 2)).ToString(), "CLSS");
    EXPECT_EQ(grid.GetText(CLongPoint_AC(2, 2)).ToString(), "1001");
    EXPECT_EQ(grid.GetText(CLongPoint_AC(3, 4)).ToString(), " Z");
    // The window count is taken before the second choice, to prove the command brings the existing
    // list window forward instead of making another.
    const size_t windows = document.GetWindows().size();
    Front(*document.GetViewWindow());
    ASSERT_TRUE(fDriver->ChooseMenuCommand(cClassTemplates));
    fDriver->RunUntilIdle();
    EXPECT_EQ(document.GetWindows().size(), windows);
    EXPECT_EQ(document.GetCLSSWindow(), window);
    EXPECT_TRUE(window->IsFrontWindow());
    // In the list window itself 6100 is dimmed and checked.
    Front(*window);
    // ChooseMenuCommand reports the dimmed command as not chosen, while the menu still shows a
    // check mark for it.
    EXPECT_FALSE(fDriver->ChooseMenuCommand(cClassTemplates));
    EXPECT_TRUE(GetCommandStates().IsChecked(cClassTemplates));
    // Closed, it is forgotten; 6100 makes a new one.
    App().PerformAsEvent([&] { window->CloseByUser(); });
    // Once the list window is closed the document holds no list window, so the next choice of the
    // command has to build a fresh one.
    fDriver->RunUntilIdle();
    EXPECT_EQ(document.GetCLSSWindow(), nullptr);
    EXPECT_NE(OpenList(document), nullptr);
}

// The templates are taken as objects before the cut, so each later check goes by identity: the
// name T repeats and would not tell the two apart.
TEST_F(TemplateListTest, CutUndoRedoMoveThatVeryTemplate) {
    TProtoDocument& document = OpenATTZ();
    TCLSSViewWindow* window = OpenList(document);
    ASSERT_NE(window, nullptr);
    CLSSMgr& templates = *document.GetTemplates();
    CLSSData* second = templates.GetCLSSTemplate(3);
    CLSSData* first = templates.GetCLSSTemplate(2);
    ASSERT_EQ(second->fName.ToString(), "T");
    ClickRow(*window, 3);
    EXPECT_EQ(Selected(*window), std::vector<SInt32>{3});
    ASSERT_TRUE(Command(*window, cCut));
    // IndexOf gives 0 for a template the manager no longer holds; the other T stays at index 2
    // because only row 3 was cut.
    EXPECT_EQ(templates.IndexOf(second), 0);
    EXPECT_EQ(templates.IndexOf(first), 2);
    EXPECT_EQ(Names(templates), (std::vector<std::string>{"A", "T", "Z"}));
    EXPECT_EQ(window->GetTemplateGrid()->GetNumberOfRows(), 3);
    // Undo puts back the very object that was cut, and the list selects that template's row
    // wherever it lands.
    ASSERT_TRUE(Command(*window, cUndo));
    ASSERT_NE(templates.IndexOf(second), 0);
    EXPECT_EQ(Selected(*window), std::vector<SInt32>{templates.IndexOf(second)});
    EXPECT_EQ(templates.CountTemplates(), 4);
    ASSERT_TRUE(Command(*window, cRedo));
    EXPECT_EQ(templates.IndexOf(second), 0);
    EXPECT_NE(templates.IndexOf(first), 0);
    // A new command frees the history: the cut template goes with it, once (the sanitizer
    // build tells a second delete).
    ClickRow(*window, 1);
    // After the copy the count is still 3: the redone cut stays in effect and its template is not
    // reinserted.
    ASSERT_TRUE(Command(*window, cCopy));
    EXPECT_EQ(templates.CountTemplates(), 3);
}

// A document with one template: after the cut the grid keeps one blank row, which cannot be
// selected.
TEST_F(TemplateListTest, CuttingTheOnlyTemplateLeavesOneEmptyRow) {
    TProtoDocument& document = OpenWith({TemplateResource(1000, "Only")});
    TCLSSViewWindow* window = OpenList(document);
    ASSERT_NE(window, nullptr);
    ClickRow(*window, 1);
    ASSERT_TRUE(Command(*window, cCut));
    EXPECT_EQ(window->GetTemplateGrid()->GetNumberOfRows(), 1);
    EXPECT_TRUE(window->GetTemplateGrid()->IsSelectionEmpty());
    ClickRow(*window, 1);
    // A click on the blank row selects nothing, so the list has no template to act on until the
    // undo.
    EXPECT_TRUE(window->GetTemplateGrid()->IsSelectionEmpty());
    ASSERT_TRUE(Command(*window, cUndo));
    // Undo restores the only template and selects its row, row 1.
    EXPECT_EQ(Selected(*window), std::vector<SInt32>{1});
}

TEST_F(TemplateListTest, CopyTwiceIntoTheSameDocumentSuffixesAndUndoRemovesExactlyThose) {
    TProtoDocument& document = OpenATTZ();
    TCLSSViewWindow* window = OpenList(document);
    ASSERT_NE(window, nullptr);
    CLSSMgr& templates = *document.GetTemplates();
    // A shift click extends from row 1 to row 4, selecting all four; a command click then adds row
    // 4 alone to a fresh selection of row 1, giving rows 1 and 4.
    ClickRow(*window, 1);
    ClickRow(*window, 4, kModifierShift);
    EXPECT_EQ(Selected(*window), (std::vector<SInt32>{1, 2, 3, 4}));
    ClickRow(*window, 1);
    ClickRow(*window, 4, kModifierCommand);
    EXPECT_EQ(Selected(*window), (std::vector<SInt32>{1, 4}));
    ASSERT_TRUE(Command(*window, cCopy));
    ASSERT_TRUE(Command(*window, cPaste));
    // Each paste names its copies with a suffix taken from a running count: with four templates in
    // the document the first paste makes A-5 and Z-6, the second A-7 and Z-8. The copies sort next
    // to their originals.
    EXPECT_EQ(Names(templates), (std::vector<std::string>{"A", "A-5", "T", "T", "Z", "Z-6"}));
    ASSERT_TRUE(Command(*window, cPaste));
    EXPECT_EQ(Names(templates), (std::vector<std::string>{"A", "A-5", "A-7", "T", "T", "Z", "Z-6", "Z-8"}));
    EXPECT_EQ(window->GetTemplateGrid()->GetNumberOfRows(), 8);
    // Each pasted template has an ID of its own.
    for (SInt32 i = 1; i <= templates.CountTemplates(); ++i)
        for (SInt32 j = i + 1; j <= templates.CountTemplates(); ++j)
            EXPECT_NE(templates.GetCLSSTemplate(i)->fRsrcID, templates.GetCLSSTemplate(j)->fRsrcID);
    // Pointers to the five templates that stay after the undo are kept beforehand, so the check
    // after the undo can prove that only the second paste's two templates left.
    std::vector<const CLSSData*> kept;
    for (const char* name : {"A", "A-5", "T", "Z", "Z-6"})
        kept.push_back(templates.GetCLSSTemplate(templates.FindCLSSTemplate(CStr255_AC(name))));
    ASSERT_TRUE(Command(*window, cUndo));
    EXPECT_EQ(Names(templates), (std::vector<std::string>{"A", "A-5", "T", "T", "Z", "Z-6"}));
    for (const CLSSData* tmpl : kept) EXPECT_NE(templates.IndexOf(tmpl), 0);
    EXPECT_EQ(window->GetTemplateGrid()->GetNumberOfRows(), 6);
    ASSERT_TRUE(Command(*window, cRedo));
    EXPECT_EQ(templates.CountTemplates(), 8);
    // The paste is undone again before a new command, for the check below of a history freed while
    // its paste stands undone.
    ASSERT_TRUE(Command(*window, cUndo));
    // A paste freed while undone deletes what it made (the sanitizer build tells a leak).
    ClickRow(*window, 1);
    // The copy clears the history, and the count stays 6: the undone paste's templates do not come
    // back.
    ASSERT_TRUE(Command(*window, cCopy));
    EXPECT_EQ(templates.CountTemplates(), 6);
}

TEST_F(TemplateListTest, TemplatesTravelToAnotherDocumentAndTheDeskScrapHoldsTheNote) {
    TProtoDocument& source = OpenATTZ("Source.rsrc");
    TCLSSViewWindow* window = OpenList(source);
    ASSERT_NE(window, nullptr);
    ClickRow(*window, 4);
    ASSERT_TRUE(Command(*window, cCopy));
    // Copy puts a TCLSSClipView on the clipboard, one template per selected row; its list is
    // indexed from 1.
    auto* clip = dynamic_cast<TCLSSClipView*>(gClipboardMgr->GetClipView());
    ASSERT_NE(clip, nullptr);
    ASSERT_EQ(clip->GetTemplates().GetSize(), 1u);
    EXPECT_EQ(clip->GetTemplates().At(1)->GetName().ToString(), "Z");
    // Exporting to the desk scrap writes exactly two types, a text note and a picture, and never
    // the template bytes.
    gClipboardMgr->ExportToDesk();
    CScrap& scrap = GetDeskScrap();
    OwnedHandle text(scrap.Get('TEXT'));
    ASSERT_NE(text.get(), nullptr);
    EXPECT_EQ(std::string(*text.get(), *text.get() + GetHandleSize(text.get())),
              "This clip view contains CLSS template definitions");
    EXPECT_GT(scrap.GetSize('PICT'), 0);
    EXPECT_EQ(scrap.GetTypes().size(), 2u);

    // The target already holds ID 1003, the ID Z has in the source, so the paste has to pick
    // another ID.
    TProtoDocument* target = Open(MakeFile("Target.rsrc", {TemplateResource(1003, "Q")}));
    ASSERT_NE(target, nullptr);
    TCLSSViewWindow* targetList = OpenList(*target);
    ASSERT_NE(targetList, nullptr);
    ASSERT_TRUE(Command(*targetList, cPaste));
    EXPECT_EQ(Names(*target->GetTemplates()), (std::vector<std::string>{"Q", "Z"}));
    // The pasted template took an ID of its own: Q has 1003.
    EXPECT_NE(target->GetTemplates()->GetCLSSTemplate(2)->fRsrcID, 1003);
    // After the paste its new row is selected, row 2 after Q.
    EXPECT_EQ(Selected(*targetList), std::vector<SInt32>{2});
}

// A resource record keeps 31 characters of a name; a template's whole name travels all the same.
TEST_F(TemplateListTest, ALongNameSurvivesTheClipboard) {
    // Longer than the 31 characters a resource record keeps, so a name cut short would show up as
    // a failure after the copy and paste.
    const char* kLong = "TAClassNameOfMoreThanThirtyOneCharacters";
    TProtoDocument& document = OpenWith({TemplateResource(1000, kLong, 1)});
    TCLSSViewWindow* window = OpenList(document);
    ASSERT_NE(window, nullptr);
    ClickRow(*window, 1);
    ASSERT_TRUE(Command(*window, cCopy));
    ASSERT_TRUE(Command(*window, cPaste));
    EXPECT_EQ(Names(*document.GetTemplates()), (std::vector<std::string>{kLong, std::string(kLong) + "-2"}));
}

TEST_F(TemplateListTest, ClearLeavesTheClipboardAloneAndDuplicateMakesAnotherID) {
    TProtoDocument& document = OpenATTZ();
    TCLSSViewWindow* window = OpenList(document);
    ASSERT_NE(window, nullptr);
    CLSSMgr& templates = *document.GetTemplates();
    ClickRow(*window, 1);
    ASSERT_TRUE(Command(*window, cCopy));
    // The clip view is kept as a pointer to show that neither Clear nor its undo replaces what the
    // clipboard holds.
    TView* clip = gClipboardMgr->GetClipView();
    ClickRow(*window, 4);
    ASSERT_TRUE(Command(*window, cClear));
    EXPECT_EQ(gClipboardMgr->GetClipView(), clip);
    EXPECT_EQ(Names(templates), (std::vector<std::string>{"A", "T", "T"}));
    ASSERT_TRUE(Command(*window, cUndo));
    EXPECT_EQ(templates.CountTemplates(), 4);
    EXPECT_EQ(gClipboardMgr->GetClipView(), clip);

    CLSSData* second = templates.GetCLSSTemplate(3);
    ClickRow(*window, 3);
    // Duplicate names its copy T-5 with four templates in the document, the same counted suffix as
    // paste, and gives it the same items and an ID no other template holds.
    ASSERT_TRUE(Command(*window, cDuplicate));
    const SInt32 at = templates.FindCLSSTemplate(CStr255_AC("T-5"));
    ASSERT_NE(at, 0);
    const CLSSData* copy = templates.GetCLSSTemplate(at);
    EXPECT_EQ(copy->CountItems(), second->CountItems());
    for (SInt32 i = 1; i <= templates.CountTemplates(); ++i) {
        if (i != at) { EXPECT_NE(templates.GetCLSSTemplate(i)->fRsrcID, copy->fRsrcID); }
    }
    // Undo removes only the copy; the T that was duplicated stays in the list.
    ASSERT_TRUE(Command(*window, cUndo));
    EXPECT_EQ(Names(templates), (std::vector<std::string>{"A", "T", "T", "Z"}));
    EXPECT_NE(templates.IndexOf(second), 0);
}

TEST_F(TemplateListTest, ADamagedClipAddsNothingAndSaysWhy) {
    TProtoDocument& document = OpenATTZ();
    TCLSSViewWindow* window = OpenList(document);
    ASSERT_NE(window, nullptr);
    // A clip built by hand: one sound template from its own writer and a handle of 3 bytes. The
    // whole paste is refused, so even Good is not added.
    auto clip = std::make_unique<TCLSSClipView>();
    auto good = MakeTemplate("Good", "TView");
    clip->AddTemplate(std::make_unique<CRsrcInfo>(good->WriteToHandle(), 2000, CStr255_AC("Good"), 'CLSS'));
    Handle damaged = NewHandle(3);  // stops inside the first field
    clip->AddTemplate(std::make_unique<CRsrcInfo>(damaged, 2001, CStr255_AC("Broken"), 'CLSS'));
    // ClaimClipboard receives a raw pointer, so the unique_ptr gives up ownership before the call.
    gClipboardMgr->ClaimClipboard(clip.release());
    // The result is not checked: the paste shows an alert naming the damaged template, and the
    // test checks that alert and the unchanged list instead.
    Command(*window, cPaste);
    EXPECT_TRUE(Warned("Broken")) << "the alert names the damaged template";
    EXPECT_EQ(Names(*document.GetTemplates()), (std::vector<std::string>{"A", "T", "T", "Z"}));
    EXPECT_EQ(window->GetTemplateGrid()->GetNumberOfRows(), 4);
}

// What the list window lets the user do, by command: its own commands on a selected row.
struct EnablingCase {
    // Whether the command is enabled with a row selected, and whether it is enabled with none.
    CommandNumber command;
    bool withSelection;
    bool withoutSelection;
};
// The enabling expected for each command: New is the only command enabled with nothing selected,
// and Paste is dimmed both ways until a template is on the clipboard.
const EnablingCase kEnabling[] = {
    {cCut, true, false},
    {cCopy, true, false},
    {cClear, true, false},
    {cDuplicate, true, false},
    {cShowTemplateData, true, false},
    {cShowAttributes, false, false},
    {cShowHierarchy, false, false},
    {cShowRez, false, false},
    {cShowWorksheet, false, false},
    {cShowBehaviors, false, false},
    {cShowAdorners, false, false},
    {cClassTemplates, false, false},
    {cNewViewResource, true, true},
    {cPaste, false, false},
};

TEST_F(TemplateListTest, MenusFollowTheSelectionAndTheClipboard) {
    TProtoDocument& document = OpenATTZ();
    TCLSSViewWindow* window = OpenList(document);
    ASSERT_NE(window, nullptr);
    for (bool selected : {true, false}) {
        Front(*window);
        if (selected)
            ClickRow(*window, 2);
        else
            window->GetTemplateGrid()->SetEmptySelection(true);
        // SetupTheMenus works out enabling from the front window and its selection, so it runs
        // again after each change before the states are read.
        App().SetupTheMenus();
        for (const EnablingCase& c : kEnabling) {
            SCOPED_TRACE(std::to_string(c.command) + (selected ? " selected" : " none selected"));
            EXPECT_EQ(GetCommandStates().IsEnabled(c.command), selected ? c.withSelection : c.withoutSelection);
        }
    }
    // Views on the clipboard are no templates.
    gClipboardMgr->ClaimClipboard(new TView);
    // A plain view on the clipboard leaves Paste dimmed; it is enabled only once a copy puts
    // templates there.
    App().SetupTheMenus();
    EXPECT_FALSE(GetCommandStates().IsEnabled(cPaste));
    ClickRow(*window, 1);
    ASSERT_TRUE(Command(*window, cCopy));
    App().SetupTheMenus();
    EXPECT_TRUE(GetCommandStates().IsEnabled(cPaste));
}

TEST_F(TemplateListTest, NothingIsSelectedInRunMode) {
    TProtoDocument& document = OpenATTZ();
    TCLSSViewWindow* window = OpenList(document);
    ASSERT_NE(window, nullptr);
    // Choosing 4100 leaves gEditMode false, as the assert checks. In that state a click selects no
    // row, so Show Template Data is dimmed and no editor opens; the last lines choose 4100 again.
    ASSERT_TRUE(fDriver->ChooseMenuCommand(4100));
    fDriver->RunUntilIdle();
    ASSERT_FALSE(gEditMode);
    ClickRow(*window, 2);
    EXPECT_TRUE(window->GetTemplateGrid()->IsSelectionEmpty());
    EXPECT_FALSE(Command(*window, cShowTemplateData));
    EXPECT_EQ(window->GetEditor(), nullptr);
    ASSERT_TRUE(fDriver->ChooseMenuCommand(4100));
    fDriver->RunUntilIdle();
}

TEST_F(TemplateListTest, NewProposesAFreeIDAndRefusesOneATemplateHolds) {
    TProtoDocument& document = OpenWith({{kViewResourceType, 1001, "View", kPlainView}});
    TCLSSViewWindow* window = OpenList(document);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetTemplateGrid()->GetNumberOfRows(), 1);
    std::string proposed;
    // The responder records the proposed name and sets ID 1001, which the view resource already
    // holds. The template is made with that ID, so a view's ID does not block a template.
    SetModalResponder([&](TWindow* dialog) -> IdentifierType {
        proposed = dynamic_cast<TEditText*>(dialog->SearchSubView('RNam'))->GetText().ToString();
        // A view resource's ID is no template's.
        dynamic_cast<TRsrcIdNumber*>(dialog->SearchSubView('RNum'))->SetValue(1001, false);
        return kOK;
    });
    EXPECT_TRUE(Command(*window, cNewViewResource));
    EXPECT_EQ(proposed, "No Name-1");
    CLSSMgr& templates = *document.GetTemplates();
    ASSERT_EQ(templates.CountTemplates(), 1);
    EXPECT_EQ(templates.GetCLSSTemplate(1)->fRsrcID, 1001);
    EXPECT_EQ(window->GetTemplateGrid()->GetText(CLongPoint_AC(3, 1)).ToString(), " No Name-1");
    EXPECT_EQ(Selected(*window), std::vector<SInt32>{1});
    // The new template counts as at least one change to the document, so the document has
    // something to save.
    EXPECT_GE(document.GetChangeCount(), 1);

    // The next one proposes an ID the unsaved template does not hold, and refuses that one.
    SInt32 offered = 0;
    // Starts at -1 so that a responder which never ran cannot pass the check that the error is
    // nonzero. The responder picks 1001, now the new template's ID, reads the error, then cancels
    // so nothing is made.
    SInt32 refusal = -1;
    SetModalResponder([&](TWindow* dialog) -> IdentifierType {
        auto* id = dynamic_cast<TRsrcIdNumber*>(dialog->SearchSubView('RNum'));
        offered = id->GetValue();
        id->SetValue(1001, false);
        refusal = id->GetValidationError();
        return dialog->GetCancelItemID();
    });
    Command(*window, cNewViewResource);
    // The responder is cleared, so no later dialog in the test answers through a closure whose
    // captured locals have gone out of scope.
    SetModalResponder({});
    EXPECT_NE(offered, 1001);
    EXPECT_NE(refusal, 0);
    EXPECT_EQ(templates.CountTemplates(), 1);
}

TEST_F(TemplateListTest, RenameResortsTheRowAndRefusesAnotherTemplatesID) {
    TProtoDocument& document = OpenATTZ();
    TCLSSViewWindow* window = OpenList(document);
    ASSERT_NE(window, nullptr);
    CLSSMgr& templates = *document.GetTemplates();
    CLSSData* z = templates.GetCLSSTemplate(4);
    ClickRow(*window, 4);
    SInt32 refusal = -1;
    SetModalResponder([&](TWindow* dialog) -> IdentifierType {
        auto* id = dynamic_cast<TRsrcIdNumber*>(dialog->SearchSubView('RNum'));
        // A validation error of 0 means accepted; a template's own ID is accepted on rename, while
        // another template's ID and the framework's ID are refused.
        id->SetValue(1000, false);  // A's
        refusal = id->GetValidationError();
        id->SetValue(202, false);  // the framework keeps it: refused here as in the view list
        EXPECT_NE(id->GetValidationError(), 0);
        id->SetValue(1003, false);  // its own
        EXPECT_EQ(id->GetValidationError(), 0);
        dynamic_cast<TEditText*>(dialog->SearchSubView('RNam'))->SetText(CStr255_AC("B"), false);
        return kOK;
    });
    EXPECT_TRUE(Command(*window, cRenameViewResource));
    SetModalResponder({});
    EXPECT_NE(refusal, 0);
    // Renamed B, the former Z sorts to the second row, between A and the two T templates; it is
    // the same object, and the selection follows it.
    EXPECT_EQ(templates.IndexOf(z), 2);
    EXPECT_EQ(z->fName.ToString(), "B");
    EXPECT_EQ(z->fRsrcID, 1003);
    EXPECT_EQ(Selected(*window), std::vector<SInt32>{2});
}

// A revert reads the file's templates again in place of those in memory, not beside them.
TEST_F(TemplateListTest, RevertShowsTheFilesTemplatesOnce) {
    // An editor is opened and a template cleared before the revert, so the check after it can show
    // both that the file's four templates return once and that the editor closes.
    TProtoDocument& document = OpenATTZ();
    TCLSSViewWindow* window = OpenList(document);
    ASSERT_NE(window, nullptr);
    ClickRow(*window, 1);
    ASSERT_TRUE(Command(*window, cShowTemplateData));
    ASSERT_NE(window->GetEditor(), nullptr);
    ClickRow(*window, 4);
    ASSERT_TRUE(Command(*window, cClear));
    ASSERT_EQ(document.GetTemplates()->CountTemplates(), 3);
    App().PerformAsEvent([&] { document.RevertDocument(); });
    fDriver->RunUntilIdle();
    EXPECT_EQ(Names(*document.GetTemplates()), (std::vector<std::string>{"A", "T", "T", "Z"}));
    EXPECT_EQ(window->GetTemplateGrid()->GetNumberOfRows(), 4);
    EXPECT_EQ(window->GetEditor(), nullptr);
}

// ---- The editor ------------------------------------------------------------------------------

class TemplateEditorTest : public TemplateListTest {
protected:
    // Returns null when Show Template Data is dimmed, as it is with no row selected.
    TEditCLSSWindow* OpenEditorOn(TCLSSViewWindow& window, SInt32 row) {
        ClickRow(window, row);
        if (!Command(window, cShowTemplateData)) return nullptr;
        return window.GetEditor();
    }
    void ClickButton(TWindow& window, IdentifierType id) {
        Front(window);
        EXPECT_TRUE(fDriver->ClickItem(&window, id));
        fDriver->RunUntilIdle();
    }
    // A double click on the item type at the row of the available list.
    void AddType(TEditCLSSWindow& editor, SInt32 row) {
        // The available list's column 1 is clicked twice, 10 pixels in at the cell's middle; that
        // double click adds the type as a new item.
        Front(editor);
        TCAvailListView* list = editor.GetAvailList();
        const CLongRect_AC cell = list->GetCellRect(CLongPoint_AC(1, row));
        fDriver->Click(CTestDriver::GlobalPoint(list, CLongPoint_AC(cell.left + 10, (cell.top + cell.bottom) / 2)), 2);
        fDriver->RunUntilIdle();
    }
    // A single click, or with the shift modifier to extend, on a row of the list of items already
    // in the template.
    void ClickItemRow(TEditCLSSWindow& editor, SInt32 row, UInt16 modifiers = 0) {
        Front(editor);
        TCAttachedListView* list = editor.GetAttachedList();
        const CLongRect_AC cell = list->GetCellRect(CLongPoint_AC(1, row));
        fDriver->Click(CTestDriver::GlobalPoint(list, CLongPoint_AC(cell.left + 10, (cell.top + cell.bottom) / 2)), 1,
                       modifiers);
        fDriver->RunUntilIdle();
    }
    // The field is clicked first so the typed text goes into it; ClickItem must find the field, or
    // the test stops.
    void TypeInto(TWindow& window, IdentifierType field, const std::string& text) {
        Front(window);
        ASSERT_TRUE(fDriver->ClickItem(&window, field, 2));
        fDriver->TypeText(text);
        fDriver->RunUntilIdle();
    }
};

// Each item type, added, comes with an empty name and its type's default.
struct DefaultCase {
    // The helper class name shown in the available list, the item type it adds, and its default:
    // text is non-null only for the String type, whose default is a string rather than a number.
    const char* typeName;
    SInt16 type;
    SInt64 number;
    const char* text;
};
// Char's default is 'a' and IDType's is four spaces; every other numeric type defaults to 0.
const DefaultCase kDefaults[] = {
    {"TBoolTemplate", kCLSSBool, 0, nullptr},     {"TByteTemplate", kCLSSByte, 0, nullptr},
    {"TCharTemplate", kCLSSChar, 'a', nullptr},   {"TIDTypeTemplate", kCLSSIDType, '    ', nullptr},
    {"TShortTemplate", kCLSSShort, 0, nullptr},   {"TLongTemplate", kCLSSLong, 0, nullptr},
    {"TStringTemplate", kCLSSString, 0, ""},      {"TFloatTemplate", kCLSSFloat, 0, nullptr},
    {"TDoubleTemplate", kCLSSDouble, 0, nullptr},
};

// Each type is found by its helper's class name, not by a fixed row, and added to the editor's
// working copy; Apply then stores all nine items into the template object the manager already
// holds.
TEST_F(TemplateEditorTest, EachTypeAddedHasAnEmptyNameAndItsDefaultAndApplyStoresThem) {
    TProtoDocument& document = OpenWith({TemplateResource(1000, "TEmpty")});
    TCLSSViewWindow* window = OpenList(document);
    ASSERT_NE(window, nullptr);
    TEditCLSSWindow* editor = OpenEditorOn(*window, 1);
    ASSERT_NE(editor, nullptr);
    CLSSData* edited = document.GetTemplates()->GetCLSSTemplate(1);
    EXPECT_EQ(editor->GetOriginal(), edited);
    THelperListView& types = *editor->GetAvailList();
    for (const DefaultCase& c : kDefaults) {
        SCOPED_TRACE(c.typeName);
        SInt32 row = 0;
        for (SInt32 r = 1; r <= types.CountItems(); ++r)
            if (TBedornerHelper* helper = types.GetHelperAt(r)) {
                // A later match overwrites `row`, and the ASSERT_NE below fails the case when no
                // helper had that name.
                CStr63_AC name;
                helper->GetBedornerClassName(name);
                if (name.View() == std::string_view(c.typeName)) row = r;
            }
        ASSERT_NE(row, 0);
        const SInt32 before = editor->GetWorking()->CountItems();
        AddType(*editor, row);
        // The working copy grows by one each time, while the template in the manager stays
        // unchanged until Apply.
        ASSERT_EQ(editor->GetWorking()->CountItems(), before + 1);
        const CLSSItem* item = editor->GetWorking()->GetItem(before + 1);
        EXPECT_EQ(item->GetType(), c.type);
        EXPECT_TRUE(item->GetName().IsEmpty());
        if (c.text) {
            EXPECT_EQ(item->GetString().ToString(), c.text);
        } else {
            EXPECT_EQ(item->GetNumber(), c.number);
        }
        EXPECT_EQ(editor->GetAttachedList()->CountItems(), before + 1);
        // The new item is also appended to the list of items and selected there.
        EXPECT_EQ(editor->GetAttachedList()->FirstSelectedItem(), before + 1);
    }
    const SInt32 changes = document.GetChangeCount();
    ClickButton(*editor, 'APLY');
    EXPECT_EQ(document.GetTemplates()->GetCLSSTemplate(1), edited);
    EXPECT_EQ(edited->CountItems(), SInt32(std::size(kDefaults)));
    // The data size is the sum of the item sizes: Bool 1, Byte 1, Char 1, IDType 4, Short 2, Long
    // 4, an empty String 0, Float 4 and Double 8 make 25.
    EXPECT_EQ(edited->fDataSize, 1 + 1 + 1 + 4 + 2 + 4 + 0 + 4 + 8);
    // One Apply is one change, however many items it stores.
    EXPECT_EQ(document.GetChangeCount(), changes + 1);
}

TEST_F(TemplateEditorTest, DeleteAllRevertAndCloseApply) {
    TProtoDocument& document = OpenWith({TemplateResource(1000, "TThree", 3)});
    TCLSSViewWindow* window = OpenList(document);
    ASSERT_NE(window, nullptr);
    TEditCLSSWindow* editor = OpenEditorOn(*window, 1);
    ASSERT_NE(editor, nullptr);
    CLSSData* edited = document.GetTemplates()->GetCLSSTemplate(1);
    ASSERT_EQ(editor->GetAttachedList()->CountItems(), 3);
    // A name and a header field typed, then all rows removed: revert brings the rows back,
    // not the header.
    TypeInto(*editor, 'NAME', "renamed");
    // The base class typed here outlives the revert below, which restores only the item rows from
    // the template.
    TypeInto(*editor, 'BCNM', "TBase");
    ClickItemRow(*editor, 1);
    ClickItemRow(*editor, 3, kModifierShift);
    ClickButton(*editor, 'DEL1');
    EXPECT_EQ(editor->GetAttachedList()->CountItems(), 0);
    EXPECT_EQ(editor->GetWorking()->CountItems(), 0);
    ClickButton(*editor, 'RVRT');
    EXPECT_EQ(editor->GetAttachedList()->CountItems(), 3);
    EXPECT_EQ(editor->GetWorking()->GetItem(1)->GetName().ToString(), "n");
    EXPECT_EQ(NeedSubViewAs<TEditText>(editor, 'BCNM').GetText().ToString(), "TBase");
    // Delete all and apply: an empty template, still the object the manager holds.
    ClickItemRow(*editor, 1);
    // Rows 1 to 3 selected again, deleted and applied: the template keeps its identity with no
    // items and 0 data bytes, and the typed base class is stored with it.
    ClickItemRow(*editor, 3, kModifierShift);
    ClickButton(*editor, 'DEL1');
    ClickButton(*editor, 'APLY');
    EXPECT_EQ(document.GetTemplates()->GetCLSSTemplate(1), edited);
    EXPECT_EQ(edited->CountItems(), 0);
    EXPECT_EQ(edited->fDataSize, 0);
    EXPECT_EQ(edited->fBaseClassName.ToString(), "TBase");
    // Closing applies what was typed since.
    TypeInto(*editor, 'CLID', "abcd");
    // Closing the editor applies the class ID typed after the last Apply, so the signature becomes
    // 'abcd'.
    App().PerformAsEvent([&] { editor->CloseByUser(); });
    fDriver->RunUntilIdle();
    EXPECT_EQ(window->GetEditor(), nullptr);
    EXPECT_EQ(edited->fClassSignature, OSType('abcd'));
}

// A click on another row while the editor is open retargets it; row 3 is the T with two items.
TEST_F(TemplateEditorTest, AClickOnAnotherRowRetargetsTheEditorAndARenameShowsInIt) {
    TProtoDocument& document = OpenATTZ();
    TCLSSViewWindow* window = OpenList(document);
    ASSERT_NE(window, nullptr);
    TEditCLSSWindow* editor = OpenEditorOn(*window, 1);
    ASSERT_NE(editor, nullptr);
    CLSSMgr& templates = *document.GetTemplates();
    ClickRow(*window, 3);
    EXPECT_EQ(editor->GetOriginal(), templates.GetCLSSTemplate(3));
    EXPECT_EQ(editor->GetAttachedList()->CountItems(), 2);
    // A rename in the list is kept by the editor's apply.
    SetModalResponder([&](TWindow* dialog) -> IdentifierType {
        // The rename happens in the list window; the editor's class name field shows the new name,
        // and its Apply keeps it rather than the name it was opened with.
        dynamic_cast<TEditText*>(dialog->SearchSubView('RNam'))->SetText(CStr255_AC("TRenamed"), false);
        return kOK;
    });
    CLSSData* edited = editor->GetOriginal();
    EXPECT_TRUE(Command(*window, cRenameViewResource));
    SetModalResponder({});
    EXPECT_EQ(NeedSubViewAs<TEditText>(editor, 'CLSN').GetText().ToString(), "TRenamed");
    ClickButton(*editor, 'APLY');
    EXPECT_EQ(edited->fName.ToString(), "TRenamed");
    EXPECT_EQ(templates.CountTemplates(), 4);
}

// The base class is typed into the editor but not applied. Cutting the template closes the editor,
// and the undo shows the edit carried into the template.
TEST_F(TemplateEditorTest, CuttingTheEditedTemplateKeepsItsEditsAndClosesTheEditor) {
    TProtoDocument& document = OpenATTZ();
    TCLSSViewWindow* window = OpenList(document);
    ASSERT_NE(window, nullptr);
    CLSSMgr& templates = *document.GetTemplates();
    CLSSData* second = templates.GetCLSSTemplate(3);
    TEditCLSSWindow* editor = OpenEditorOn(*window, 3);
    ASSERT_NE(editor, nullptr);
    TypeInto(*editor, 'BCNM', "TEdited");
    ClickRow(*window, 3);
    ASSERT_TRUE(Command(*window, cCut));
    EXPECT_EQ(window->GetEditor(), nullptr);
    EXPECT_EQ(templates.IndexOf(second), 0);
    EXPECT_EQ(templates.CountTemplates(), 3);
    ASSERT_TRUE(Command(*window, cUndo));
    ASSERT_NE(templates.IndexOf(second), 0);
    EXPECT_EQ(second->fBaseClassName.ToString(), "TEdited");
    ASSERT_TRUE(Command(*window, cRedo));
    EXPECT_EQ(templates.IndexOf(second), 0);
    // Undone pastes close an editor open on what they made, too.
    ClickRow(*window, 1);
    // With three templates after the redo, the copy of A is pasted as A-4; undoing that paste
    // while the editor is open on it closes the editor.
    ASSERT_TRUE(Command(*window, cCopy));
    ASSERT_TRUE(Command(*window, cPaste));
    const SInt32 pasted = templates.FindCLSSTemplate(CStr255_AC("A-4"));
    ASSERT_NE(pasted, 0);
    editor = OpenEditorOn(*window, pasted);
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(Command(*window, cUndo));
    EXPECT_EQ(window->GetEditor(), nullptr);
    EXPECT_EQ(templates.FindCLSSTemplate(CStr255_AC("A-4")), 0);
}

// Every class the template units name is registered by its name.
TEST(TemplateListRegistration, EachClassOfTheUnitsIsRegistered) {
    // Looking each class up by its name fails the case for any class not registered.
    for (const char* name : {"TCLSSViewWindow",
                             "TCViewerGridView",
                             "TEditCLSSWindow",
                             "TCAvailListView",
                             "TCAttachedListView",
                             "TCLSSClipView",
                             "TCLSSWnd",
                             "TCLSSHelper",
                             "THexNumText",
                             "TBoolTemplateHelper",
                             "TByteTemplateHelper",
                             "TCharTemplateHelper",
                             "TIDTypeTemplateHelper",
                             "TShortTemplateHelper",
                             "TLongTemplateHelper",
                             "TStringTemplateHelper",
                             "TFloatTemplateHelper",
                             "TDoubleTemplateHelper",
                             "TBedornWnd",
                             "THelperListView",
                             "TAvailListView",
                             "TAttachedListView",
                             "TAddedListView",
                             "TActBuildWind",
                             "TAdornWnd",
                             "TBehaviorHelper",
                             "TAdornerHelper",
                             "TStandardBehaviorHelper",
                             "TStandardAdornerHelper",
                             "TTabberHelper"}) {
        SCOPED_TRACE(name);
        // A null description means no class is registered under that name.
        EXPECT_NE(CClassRegistration_AC::GetClassDescFromClassName(name), nullptr);
    }
}

}  // namespace template_list_test
