// Find: the three searches over the trees of a document's view resources, the records they make
// in the order found, and the commands around them: the dialogs and their remembered settings,
// the results window and its six columns, going from a result to its view, trees read only for
// the search let go again, unreadable resources skipped with one alert, and a long search that
// Command-period cancels.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/find/FindCommands.h"
#include "app/find/FindMgr.h"
#include "app/find/FindTextListView.h"
#include "app/manager/ProtoView.h"
#include "app/manager/VBCManager.h"
#include "editor/DisplayWindow.h"
#include "framework/dialogs/Alerts.h"
#include "framework/menus/CommandStates.h"
#include "framework/toolbox/KeyCodes.h"
#include "framework/views/Adorners.h"
#include "framework/views/Behavior.h"
#include "framework/views/Button.h"
#include "framework/views/CheckBox.h"
#include "framework/views/Cluster.h"
#include "framework/views/EditText.h"
#include "framework/views/Picture.h"
#include "framework/views/StaticText.h"
#include "framework/views/ThemeEnvironments.h"
#include "framework/windows/Window.h"
#include "framework/windows/WindowManager.h"
#include "resources/ApplicationResourceIDs.h"
#include "streams/EditorSettings.h"
#include "framework/views/ScrollBar.h"
#include "framework/views/Scroller.h"
#include "framework/toolbox/Controls.h"
#include "tests/app/DocumentTestSupport.h"
#include "tests/framework/dialogs/AlertTestSupport.h"

namespace {

using namespace app_test;

// Buttons' title references and the window's title point into this 'STR#' resource, which lets the
// 'str#' resource search find them by this ID.
constexpr ResID kTextsID = 300;  // the texts of both fixtures' views

// Builds 'STR#' bytes: a two-byte big-endian count, then each string with a one-byte length before
// it. For {"OK", "ok"} that gives 00 02, 02 'O' 'K', 02 'o' 'k'.
std::vector<UInt8> StrList(const std::vector<std::string>& strings) {
    std::vector<UInt8> bytes{UInt8(strings.size() >> 8), UInt8(strings.size())};
    for (const std::string& s : strings) {
        bytes.push_back(UInt8(s.size()));
        bytes.insert(bytes.end(), s.begin(), s.end());
    }
    return bytes;
}

// Places each new view at left 10 and the given top, 80 by 20, and adds it to `super` before
// returning it for further setup. A view added earlier comes earlier in the tree order that the
// searches report.
template <class T>
T* Add(TView& super, IdentifierType id, SInt32 top) {
    auto* view = new T;
    view->SetIdentifier(id);
    view->Locate(CLongPoint_AC(10, top), false);
    view->Resize(CLongPoint_AC(80, 20), false);
    super.AddSubView(view);
    return view;
}

TButton* AddButton(TView& super, IdentifierType id, SInt32 top, const char* title, SInt16 item) {
    auto* button = Add<TButton>(super, id, top);
    button->SetTitle(CStr255_AC(title), false);
    // Item numbers follow the order of the strings OpenFixture writes: 1 "OK", 2 "ok", 3 "Cancel",
    // 4 "Main". A title reference is what the 'str#' resource search matches.
    button->SetTitleRef({kTextsID, item});
    return button;
}

// 'View' 128 "First": a window 'wind' titled "Main" (item 4) holding the button 'okay' ("OK")
// and a group 'grup' with the button 'canc' ("ok") that carries two frame adorners, a behavior
// 'bhv1' and a theme drawing environment.
std::vector<UInt8> FirstImage() {
    // The window lives only in this function; ImageOf streams it to bytes, so only the returned
    // image reaches the file.
    TWindow window;
    window.SetIdentifier('wind');
    window.Resize(CLongPoint_AC(300, 200), false);
    // Title taken from item 4 ("Main"), so a label search for "main" without case sensitivity
    // finds the window itself.
    window.SetTitleStrItems(kTextsID, 4);
    // 'okay' is added before the group, so searches list it before 'canc' within resource 128.
    AddButton(window, 'okay', 10, "OK", 1);
    auto* group = Add<TView>(window, 'grup', 40);
    group->Resize(CLongPoint_AC(200, 100), false);
    TButton* cancel = AddButton(*group, 'canc', 10, "ok", 2);
    // Two frame adorners give two records in one class name search, ordered frm1 then frm2.
    auto* frame = new TFrameAdorner;
    frame->SetIdentifier('frm1');
    cancel->AddAdorner(frame, 1);
    auto* second = new TFrameAdorner;
    second->SetIdentifier('frm2');
    cancel->AddAdorner(second, 2);
    // A user behavior, found only when the behavior bit is in the search set.
    cancel->AddBehavior(new TBehavior('bhv1'));
    // A drawing environment has no identifier of its own; its record carries kNoIdentifier and the
    // environment's class name.
    cancel->SetDrawingEnvironment(new TThemeWhiteEnvironment);
    return ImageOf(window);
}

// 'View' 129 "Second": a plain view 'root' with the button 'butn' ("Cancel") and the pictures
// 'pic1' (PICT 128) and 'pic2' (PICT 129).
std::vector<UInt8> SecondImage() {
    TView root(CLongPoint_AC(0, 0), CLongPoint_AC(300, 200));
    root.SetIdentifier('root');
    AddButton(root, 'butn', 10, "Cancel", 3);
    // Only pic1 refers to PICT 128, so a 'pict' search for 128 finds it alone.
    Add<TPicture>(root, 'pic1', 40)->SetPictureRsrcID(128, false);
    Add<TPicture>(root, 'pic2', 70)->SetPictureRsrcID(129, false);
    return ImageOf(root);
}

// One match as a test names it.
struct Found {
    // Defaults describe a plain view match: no bedorner identifier, neither flag, an empty class
    // name.
    ResID rsrcID;
    IdentifierType viewID;
    IdentifierType bedornerID = kNoIdentifier;
    bool adorner = false;
    bool behavior = false;
    const char* bedornerClass = "";
};

// Most significant byte first, so 'okay' reads back as "okay".
std::string FourCC(UInt32 code) { return {char(code >> 24), char(code >> 16), char(code >> 8), char(code)}; }

// "ID view [adorner|behavior] bedorner class", one line per record.
std::vector<std::string> Describe(const CFindResultsArray& results) {
    std::vector<std::string> described;
    for (ArrayIndex_AC i = 1; i <= results.GetSize(); ++i) {
        const SFindResults r = results.At(i);
        // One line such as "128 canc adorner frm1 TFrameAdorner". A view match prints
        // kNoIdentifier through the same FourCC call on both sides, so expected and found lines
        // still compare equal.
        described.push_back(std::to_string(r.fRsrcID) + " " + FourCC(r.fViewID) + (r.fIsAdorner ? " adorner" : "") +
                            (r.fIsBehavior ? " behavior" : "") + " " + FourCC(r.fBedornerID) + " " +
                            r.fBedornerClassName.ToString());
    }
    return described;
}

// Expected matches go through real SFindResults records and the same Describe. The type 'View' and
// empty names are left out of the printed line, so they do not affect the comparison.
std::vector<std::string> Describe(const std::vector<Found>& found) {
    CFindResultsArray results;
    for (const Found& f : found)
        results.InsertLast(SFindResults(f.rsrcID, 'View', CStr255_AC(), f.viewID, CStr255_AC(), f.adorner, f.behavior,
                                        f.bedornerID, CStr255_AC(f.bedornerClass)));
    return Describe(results);
}

// A document fixture of its own for Find, with alerts recorded for the whole test.
class FindTest : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        fAlerts.Start();
    }
    void TearDown() override {
        fAlerts.Stop();
        // Clears the modal responder, returns to edit mode and drops the run-mode hook that the
        // double click test sets, so no later test inherits them.
        SetModalResponder({});
        gEditMode = true;
        gGoToEditModeForFind = nullptr;
        DocumentFixture::TearDown();
    }

    // Resources 128 and 129 and the texts come first; `extra` views are appended after them.
    TProtoDocument& OpenFixture(std::vector<FileResource> extra = {}) {
        std::vector<FileResource> resources = {{'View', 128, "First", FirstImage()},
                                               {'View', 129, "Second", SecondImage()},
                                               {'STR#', kTextsID, "Texts", StrList({"OK", "ok", "Cancel", "Main"})}};
        for (FileResource& r : extra) resources.push_back(std::move(r));
        fDocument = Open(MakeFile("Find.rsrc", resources));
        EXPECT_NE(fDocument, nullptr);
        return *fDocument;
    }
    CVBCManager& Manager(ResID id) { return ManagerOf(*fDocument, id); }
    // A document of `count` copies of the second view resource, from ID 1000 on.
    TProtoDocument& OpenCopies(ResID count, const std::string& name) {
        std::vector<FileResource> resources;
        const std::vector<UInt8> image = SecondImage();
        for (ResID id = 1000; id < 1000 + count; ++id) resources.push_back({'View', id, "Many", image});
        fDocument = Open(MakeFile(name, resources));
        EXPECT_NE(fDocument, nullptr);
        return *fDocument;
    }
    // Runs the search over every resource as the find commands do, with the settings given.
    CFindResultsArray Search(CommandNumber command, const std::function<void(SFindSettings&)>& set,
                             const CStr255_AC& kind = {}) {
        // Settings start from their reset state for every call, so one table case never leaks into
        // the next.
        ResetFindSettings();
        set(FindSettings());
        CFindResultsArray results;
        // Walks the managers in list order into one shared array, so records come resource by
        // resource and in tree order within each. `kind` matters only to the resource ID search.
        for (ArrayIndex_AC i = 1; i <= fDocument->GetViewRsrcList()->GetSize(); ++i)
            DoSearch(fDocument->VBCManagerAt(i), command, kind, &results);
        return results;
    }
    // The find command as the user gives it; `answer` fills the dialog and says how it ends.
    void RunFind(CommandNumber command, const std::function<IdentifierType(TWindow*)>& answer) {
        // `answer` is captured by reference and lives only for this call, hence the responder is
        // cleared again at the end.
        fDriver->AnswerModals([&](TWindow* window) { return answer(window); });
        // Performed as an event so the dialog, the search and the results window run as they do
        // for a menu choice. RunUntilIdle then lets them finish before the checks.
        App().PerformAsEvent([&] { fDocument->DoMenuCommand(command); });
        fDriver->RunUntilIdle();
        EXPECT_EQ(App().GetLastError(), noErr);
        SetModalResponder({});
    }
    // The results window the last find opened, if any.
    TFindTextListView* ResultsList() {
        // Returns the first document window holding a 'txtg' list; tests that open several result
        // windows collect them themselves.
        for (TWindow* window : fDocument->GetWindows())
            if (auto* list = dynamic_cast<TFindTextListView*>(window->SearchSubView('txtg'))) return list;
        return nullptr;
    }

    TProtoDocument* fDocument = nullptr;
    CAlertRecorder fAlerts;
};

// ---- The searches ---------------------------------------------------------------------------

struct ClassNameCase {
    const char* what;
    const char* className;
    // A bit set of object kinds; 0 searches no kind at all.
    UInt16 set;
    std::vector<Found> found;
};

TEST_F(FindTest, AClassNameSearchFindsTheKindsOfObjectItsSetNames) {
    OpenFixture();
    const ClassNameCase cases[] = {
        {"views: edit-mode buttons under the framework's name, in resource then tree order",
         "TButton",
         kFindViews,
         {{128, 'okay'}, {128, 'canc'}, {129, 'butn'}}},
        {"the name as recorded, case and all", "tbutton", kFindViews, {}},
        {"the proto window", "TWindow", kFindViews, {{128, 'wind'}}},
        {"no kind chosen finds nothing", "TButton", 0, {}},
        {"two matching adorners give two records",
         "TFrameAdorner",
         kFindAllKinds,
         {{128, 'canc', 'frm1', true, false, "TFrameAdorner"}, {128, 'canc', 'frm2', true, false, "TFrameAdorner"}}},
        {"adorners only with their bit", "TFrameAdorner", kFindAllKinds & ~kFindAdorners, {}},
        {"the user's behavior", "TBehavior", kFindBehaviors, {{128, 'canc', 'bhv1', false, true, "TBehavior"}}},
        {"never the editor's own behaviors", "TInterAction", kFindAllKinds, {}},
        {"a drawing environment names its view and its class",
         "TThemeWhiteEnvironment",
         kFindDrawingEnvs,
         {{128, 'canc', kNoIdentifier, false, false, "TThemeWhiteEnvironment"}}},
    };
    // Each case runs a fresh Search, which resets the settings before applying the case's name and
    // set.
    for (const ClassNameCase& c : cases) {
        SCOPED_TRACE(c.what);
        CFindResultsArray results = Search(cFindByClassName, [&](SFindSettings& s) {
            s.fSearchString = CStr255_AC(c.className);
            s.fSearchForSet = c.set;
        });
        // Comparing described lines makes a failure show which record differs.
        EXPECT_EQ(Describe(results), Describe(c.found));
    }
}

TEST_F(FindTest, ALabelSearchComparesTitlesAndTextsCaseAsAsked) {
    OpenFixture();
    struct {
        const char* what;
        const char* text;
        bool caseSensitive;
        std::vector<Found> found;
    } cases[] = {
        {"not case sensitive", "OK", false, {{128, 'okay'}, {128, 'canc'}}},
        {"case sensitive", "OK", true, {{128, 'okay'}}},
        {"the window's title", "main", false, {{128, 'wind'}}},
        {"no view has it", "Nothing", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CFindResultsArray results = Search(cFindByLabel, [&](SFindSettings& s) {
            s.fSearchLabel = CStr255_AC(c.text);
            s.fCaseSensitive = c.caseSensitive;
        });
        EXPECT_EQ(Describe(results), Describe(c.found));
    }
}

TEST_F(FindTest, AResourceSearchFindsTheViewsThatReferToTheID) {
    OpenFixture();
    struct {
        const char* what;
        SInt16 id;
        OSType radio;
        std::vector<Found> found;
    } cases[] = {
        {"pictures of picture 128 and no other view", 128, 'pict', {{129, 'pic1'}}},
        {"the window titled from the list and every text of it",
         kTextsID,
         'str#',
         {{128, 'wind'}, {128, 'okay'}, {128, 'canc'}, {129, 'butn'}}},
        {"a kind no view is of", 128, 'icon', {}},
        {"an unknown kind finds nothing", 128, 'zzzz', {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CFindResultsArray results = Search(
            cFindByResourceID, [&](SFindSettings& s) { s.fSearchID = c.id; }, FindKindOfRadio(c.radio));
        EXPECT_EQ(Describe(results), Describe(c.found));
    }
}

// A tree read only for the search goes again, one that a window holds stays; the find window
// takes nothing with it.
TEST_F(FindTest, ATreeReadOnlyForTheSearchIsReleasedAgain) {
    OpenFixture();
    // Opening the worksheet reads 129's tree and keeps it, unlike 128, which only the search
    // reads.
    Manager(129).OpenWorksheetWindow();
    fDriver->RunUntilIdle();
    TProtoView* open = Manager(129).GetProtoViewIfRead();
    ASSERT_NE(open, nullptr);
    CFindResultsArray results = Search(cFindByClassName, [](SFindSettings& s) {
        s.fSearchString = CStr255_AC("TButton");
        s.fSearchForSet = kFindViews;
    });
    // Three TButtons: 'okay' and 'canc' in 128, 'butn' in 129.
    EXPECT_EQ(results.GetSize(), 3);
    EXPECT_FALSE(Manager(128).HasProtoView());
    // The held tree is neither replaced nor freed: the same pointer comes back.
    EXPECT_EQ(Manager(129).GetProtoViewIfRead(), open);
    EXPECT_TRUE(fAlerts.empty());
}

// An unreadable resource is told once with its ID and skipped; the others are searched, and
// nothing of it stays read.
TEST_F(FindTest, AnUnreadableResourceIsSkippedWithOneAlert) {
    std::vector<UInt8> broken = SecondImage();
    // Half an image does not read back as views, which is what makes 130 unreadable.
    broken.resize(broken.size() / 2);
    // 131 follows the broken resource, showing the search goes on past it.
    OpenFixture({{'View', 130, "Broken", broken}, {'View', 131, "After", SecondImage()}});
    CFindResultsArray results = Search(cFindByClassName, [](SFindSettings& s) {
        s.fSearchString = CStr255_AC("TButton");
        s.fSearchForSet = kFindViews;
    });
    EXPECT_EQ(Describe(results), Describe({{128, 'okay'}, {128, 'canc'}, {129, 'butn'}, {131, 'butn'}}));
    ASSERT_EQ(fAlerts.size(), 1u);
    EXPECT_EQ(fAlerts[0], "Skipped View number 130 because it could not be read.");
    for (ResID id : {128, 129, 130, 131}) {
        SCOPED_TRACE(id);
        // 129 is released too here, since no worksheet holds it in this test.
        EXPECT_FALSE(Manager(id).HasProtoView());
    }
}

// ---- The commands -----------------------------------------------------------------------------

TEST_F(FindTest, TheClassNameCommandListsItsResultsInTheSixColumns) {
    OpenFixture();
    // Two class name finds, each leaving its own results window open.
    RunFind(cFindByClassName, [](TWindow* dialog) {
        dynamic_cast<TEditText*>(dialog->SearchSubView('edit'))->SetText(CStr255_AC("TFrameAdorner"), false);
        return IdentifierType('okay');
    });
    RunFind(cFindByClassName, [](TWindow* dialog) {
        dynamic_cast<TEditText*>(dialog->SearchSubView('edit'))->SetText(CStr255_AC("TButton"), false);
        return IdentifierType('okay');
    });
    std::vector<TFindTextListView*> lists;
    // Collects every results window, in the order GetWindows gives them; the expectations assume
    // the first search's window comes first.
    for (TWindow* window : fDocument->GetWindows())
        if (auto* list = dynamic_cast<TFindTextListView*>(window->SearchSubView('txtg'))) lists.push_back(list);
    ASSERT_EQ(lists.size(), 2u);
    struct {
        const char* title;
        std::vector<std::vector<std::string>> rows;
    } windows[] = {
        {"Find Where Class Name is \xD4TFrameAdorner\xD5",
         {{"3.0 view", "128", "First",
           "\xD4"
           "canc\xD5",
           "TButton",
           "Adorner  \xD4"
           "frm1\xD5\xCA\xCATFrameAdorner"},
          {"3.0 view", "128", "First",
           "\xD4"
           "canc\xD5",
           "TButton",
           "Adorner  \xD4"
           "frm2\xD5\xCA\xCATFrameAdorner"}}},
        {"Find Where Class Name is \xD4TButton\xD5",
         {{"3.0 view", "128", "First", "\xD4okay\xD5", "TButton", ""},
          {"3.0 view", "128", "First",
           "\xD4"
           "canc\xD5",
           "TButton", ""},
          {"3.0 view", "129", "Second",
           "\xD4"
           "butn\xD5",
           "TButton", ""}}},
    };
    for (size_t w = 0; w < lists.size(); ++w) {
        SCOPED_TRACE(windows[w].title);
        TFindTextListView* list = lists[w];
        EXPECT_EQ(list->GetWindow()->GetTitle().ToString(), windows[w].title);
        // Columns: 1 view kind, 2 resource ID, 3 resource name, 4 view identifier, 5 view class, 6
        // adorner or behavior text, empty for a plain view.
        ASSERT_EQ(list->GetNumberOfRows(), SInt16(windows[w].rows.size()));
        for (SInt32 row = 1; row <= list->GetNumberOfRows(); ++row)
            for (SInt32 column = 1; column <= 6; ++column) {
                SCOPED_TRACE(testing::Message() << "row " << row << " column " << column);
                EXPECT_EQ(list->GetText(CLongPoint_AC(column, row)).ToString(),
                          windows[w].rows[size_t(row - 1)][size_t(column - 1)]);
            }
        EXPECT_EQ(list->GetColWidth(3), 117);
        EXPECT_EQ(list->GetColWidth(6), 198);
        // The results print: the list, which holds the print handler, takes the commands.
        list->GetWindow()->Select();
        fDriver->RunUntilIdle();
        App().SetupTheMenus();
        EXPECT_TRUE(GetCommandStates().IsEnabled(cPrint));
        EXPECT_TRUE(GetCommandStates().IsEnabled(cPrintOne));
        // Placed as a document's windows are: its title bar below the menu bar, all of it on the desk.
        if (CWindowManager* wm = CWindowManager::Get()) {
            const Rect desk = wm->GetScreen().GetDesktopBounds();
            const Rect frame = wm->GetStructureRect(list->GetWindow());
            EXPECT_GE(frame.top, desk.top);
            EXPECT_GE(frame.left, desk.left);
            EXPECT_LE(frame.bottom, desk.bottom);
            EXPECT_LE(frame.right, desk.right);
        }
    }
    EXPECT_TRUE(fAlerts.empty());
    // The results windows keep records, not trees: 128 stays unread.
    EXPECT_FALSE(Manager(128).HasProtoView());
}

// A behavior's record and the other searches' titles; a list without results says so.
TEST_F(FindTest, TheOtherColumnsAndTitlesReadAsTheSearchMade) {
    OpenFixture();
    ResetFindSettings();
    FindSettings().fSearchLabel = CStr255_AC("OK");
    // A negative ID shows as is in the title.
    FindSettings().fSearchID = -3;
    EXPECT_EQ(GetTitleForFind(cFindByLabel).ToString(), "Find Where Label is \xD4OK\xD5");
    EXPECT_EQ(GetTitleForFind(cFindByResourceID).ToString(), "Find for Referenced Resource ID = -3");

    auto results = std::make_unique<CFindResultsArray>();
    // The lowercase 'view' type makes column 1 read "2.0 view", where the 'View' resources above
    // read "3.0 view".
    results->InsertLast(SFindResults(7, 'view', CStr255_AC("Old"), 'butn', CStr255_AC("TButton"), false, true, 'bhv1',
                                     CStr255_AC("TBehavior")));
    TFindTextListView list;
    // Before any results are set, the list answers with this placeholder text.
    EXPECT_EQ(list.GetText(CLongPoint_AC(2, 1)).ToString(), "Bogus if this happens");
    list.InsColFirst(6, 40);
    list.SetFindResults(fDocument, std::move(results));
    EXPECT_EQ(list.GetNumberOfRows(), 1);
    EXPECT_EQ(list.GetText(CLongPoint_AC(1, 1)).ToString(), "2.0 view");
    EXPECT_EQ(list.GetText(CLongPoint_AC(6, 1)).ToString(), "Behavior \xD4"
                                                            "bhv1\xD5\xCA\xCATBehavior");
    // Cells outside the six columns or the one row read as empty.
    EXPECT_EQ(list.GetText(CLongPoint_AC(7, 1)).ToString(), "");
    EXPECT_EQ(list.GetText(CLongPoint_AC(1, 2)).ToString(), "");
    // Null results empty the list: zero rows.
    list.SetFindResults(fDocument, nullptr);
    EXPECT_EQ(list.GetNumberOfRows(), 0);
}

// Each dialog shows what the last search of its kind used; a new document starts over.
TEST_F(FindTest, TheSettingsLastFromSearchToSearchAndStartOverWithANewDocument) {
    OpenFixture();
    struct Seen {
        std::string text;
        std::vector<bool> boxes;
        SInt32 number = 0;
        OSType radio = 0;
    };
    // Reads the name field and the four kind boxes in the order views, behaviors, adorners,
    // drawing environments.
    auto seeClass = [](TWindow* dialog) {
        Seen seen;
        seen.text = dynamic_cast<TEditText*>(dialog->SearchSubView('edit'))->GetText().ToString();
        for (IdentifierType id : {'chkv', 'chkb', 'chka', 'chkd'})
            seen.boxes.push_back(dynamic_cast<TCheckBox*>(dialog->SearchSubView(id))->IsOn());
        return seen;
    };
    auto seeLabel = [](TWindow* dialog) {
        Seen seen;
        seen.text = dynamic_cast<TEditText*>(dialog->SearchSubView('edit'))->GetText().ToString();
        seen.boxes.push_back(dynamic_cast<TCheckBox*>(dialog->SearchSubView('chkb'))->IsOn());
        return seen;
    };
    auto seeID = [](TWindow* dialog) {
        Seen seen;
        seen.number = dynamic_cast<TNumberText*>(dialog->SearchSubView('nmbr'))->GetValue();
        seen.radio = dynamic_cast<TCluster*>(dialog->SearchSubView('clus'))->GetCurrentChoice();
        return seen;
    };
    Seen seen;
    // The first dialogs show the new document's settings; each is changed and cancelled, then
    // changed and confirmed.
    RunFind(cFindByClassName, [&](TWindow* dialog) {
        seen = seeClass(dialog);
        dynamic_cast<TEditText*>(dialog->SearchSubView('edit'))->SetText(CStr255_AC("TPicture"), false);
        // Turning off the second box ('chkb') is what later shows as {true, false, true, true}.
        dynamic_cast<TCheckBox*>(dialog->SearchSubView('chkb'))->SetState(false, false);
        return IdentifierType('okay');
    });
    EXPECT_EQ(seen.text, "Class Name");
    EXPECT_EQ(seen.boxes, (std::vector<bool>{true, true, true, true}));
    RunFind(cFindByLabel, [&](TWindow* dialog) {
        seen = seeLabel(dialog);
        dynamic_cast<TEditText*>(dialog->SearchSubView('edit'))->SetText(CStr255_AC("Cancel"), false);
        dynamic_cast<TCheckBox*>(dialog->SearchSubView('chkb'))->SetState(true, false);
        return IdentifierType('okay');
    });
    EXPECT_EQ(seen.text, "Search String");
    EXPECT_EQ(seen.boxes, (std::vector<bool>{false}));
    RunFind(cFindByResourceID, [&](TWindow* dialog) {
        seen = seeID(dialog);
        dynamic_cast<TNumberText*>(dialog->SearchSubView('nmbr'))->SetValue(129, false);
        dynamic_cast<TCluster*>(dialog->SearchSubView('clus'))->SetCurrentChoice('popu', false);
        return IdentifierType('okay');
    });
    EXPECT_EQ(seen.number, 0);
    EXPECT_EQ(seen.radio, OSType('pict'));
    // Changed to "Lost" but cancelled, so the label dialog below still shows "Cancel".
    RunFind(cFindByLabel, [&](TWindow* dialog) {
        dynamic_cast<TEditText*>(dialog->SearchSubView('edit'))->SetText(CStr255_AC("Lost"), false);
        return IdentifierType('cncl');
    });

    // The next ones show what the searches used; a cancelled dialog changed nothing.
    RunFind(cFindByClassName, [&](TWindow* dialog) {
        seen = seeClass(dialog);
        return IdentifierType('cncl');
    });
    EXPECT_EQ(seen.text, "TPicture");
    EXPECT_EQ(seen.boxes, (std::vector<bool>{true, false, true, true}));
    RunFind(cFindByLabel, [&](TWindow* dialog) {
        seen = seeLabel(dialog);
        return IdentifierType('cncl');
    });
    EXPECT_EQ(seen.text, "Cancel");
    EXPECT_EQ(seen.boxes, (std::vector<bool>{true}));
    RunFind(cFindByResourceID, [&](TWindow* dialog) {
        seen = seeID(dialog);
        return IdentifierType('cncl');
    });
    EXPECT_EQ(seen.number, 129);
    EXPECT_EQ(seen.radio, OSType('popu'));

    // Another document starts the settings over.
    TProtoDocument* other = Open(MakeFile("Other.rsrc", {{'View', 128, "One", SecondImage()}}));
    ASSERT_NE(other, nullptr);
    fDocument = other;
    RunFind(cFindByClassName, [&](TWindow* dialog) {
        seen = seeClass(dialog);
        return IdentifierType('cncl');
    });
    EXPECT_EQ(seen.text, "Class Name");
    EXPECT_EQ(seen.boxes, (std::vector<bool>{true, true, true, true}));
    RunFind(cFindByResourceID, [&](TWindow* dialog) {
        seen = seeID(dialog);
        return IdentifierType('cncl');
    });
    EXPECT_EQ(seen.number, 0);
    EXPECT_EQ(seen.radio, OSType('pict'));
}

TEST_F(FindTest, NoMatchShowsTheAlertAndNoWindow) {
    OpenFixture();
    struct {
        const char* what;
        std::function<void(TWindow*)> fill;
    } cases[] = {
        {"every kind off",
         [](TWindow* dialog) {
             for (IdentifierType id : {'chkv', 'chkb', 'chka', 'chkd'})
                 dynamic_cast<TCheckBox*>(dialog->SearchSubView(id))->SetState(false, false);
             dynamic_cast<TEditText*>(dialog->SearchSubView('edit'))->SetText(CStr255_AC("TButton"), false);
         }},
        {"a class no object is of",
         [](TWindow* dialog) {
             dynamic_cast<TEditText*>(dialog->SearchSubView('edit'))->SetText(CStr255_AC("TNothing"), false);
         }},
    };
    // Counted before the cases; a no-match find must leave neither a results window nor the dialog
    // behind.
    const size_t windowsBefore = fDocument->GetWindows().size();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared per case so each case is judged by its own alerts.
        fAlerts.clear();
        RunFind(cFindByClassName, [&](TWindow* dialog) {
            c.fill(dialog);
            return IdentifierType('okay');
        });
        EXPECT_EQ(fAlerts.Texts(), (std::vector<std::string>{"No matching items were found."}));
        EXPECT_EQ(ResultsList(), nullptr);
        EXPECT_EQ(fDocument->GetWindows().size(), windowsBefore);  // nor the dialog
    }
}

// A double click on a result opens its resource's worksheet with the view selected; in run
// mode the editor goes to edit mode first; a result whose resource left the list is told.
TEST_F(FindTest, ADoubleClickOpensTheWorksheetWithTheViewSelected) {
    OpenFixture();
    RunFind(cFindByClassName, [](TWindow* dialog) {
        dynamic_cast<TEditText*>(dialog->SearchSubView('edit'))->SetText(CStr255_AC("TButton"), false);
        return IdentifierType('okay');
    });
    TFindTextListView* list = ResultsList();
    ASSERT_NE(list, nullptr);
    const SInt32 row = list->GetRowHeight(1);
    // Middle of row r in list coordinates, 20 across. With rows 16 high, row 3 is at 40. All rows
    // are taken as high as row 1. Row 2 is 128's 'canc' and row 3 is 129's 'butn'.
    auto rowPoint = [&](SInt32 r) { return CTestDriver::GlobalPoint(list, {20, (r - 1) * row + row / 2}); };

    fDriver->Click(rowPoint(2), 2);
    CVBCManager& manager = Manager(128);
    ASSERT_NE(manager.GetWindowOfKind(kWorksheetWindowKind), nullptr);
    ASSERT_TRUE(manager.HasProtoView());
    ASSERT_EQ(manager.CountSelectedViews(true), 1);
    EXPECT_EQ(manager.FirstFromSelectionList(true)->GetIdentifier(), IdentifierType('canc'));
    // The worksheet, as large as its view, may lie over the list.
    App().PerformAsEvent([&] { manager.GetWindowOfKind(kWorksheetWindowKind)->CloseByUser(); });
    fDriver->RunUntilIdle();

    // In run mode the switch to edit mode comes first.
    gGoToEditModeForFind = [] { gEditMode = true; };
    gEditMode = false;
    list->GetWindow()->Select();  // the worksheet opened over it
    fDriver->RunUntilIdle();
    fDriver->Click(rowPoint(3), 2);
    EXPECT_TRUE(gEditMode);
    ASSERT_NE(Manager(129).GetWindowOfKind(kWorksheetWindowKind), nullptr);
    ASSERT_EQ(Manager(129).CountSelectedViews(true), 1);
    EXPECT_EQ(Manager(129).FirstFromSelectionList(true)->GetIdentifier(), IdentifierType('butn'));
    EXPECT_TRUE(fAlerts.empty());

    // The resource cut from the list meanwhile.
    CVBCManager* cut = &Manager(129);
    // Closed, taken out of the document's list and deleted. Row 3 still names resource 129, so its
    // double click must end in the not-found alert.
    cut->Close();
    fDocument->GetViewRsrcList()->Delete(cut);
    delete cut;
    fDriver->Click(rowPoint(3), 2);
    EXPECT_EQ(fAlerts.Texts(), (std::vector<std::string>{"Sorry, Vantix could not find that view resource."}));
}

// Many results scroll: the bar's arrow by one row, its thumb down to the last row, also after the
// window was made taller by its grow box.
TEST_F(FindTest, ManyResultsScrollByTheBar) {
    OpenCopies(40, "Forty.rsrc");
    ASSERT_NE(fDocument, nullptr);
    RunFind(cFindByClassName, [](TWindow* dialog) {
        dynamic_cast<TEditText*>(dialog->SearchSubView('edit'))->SetText(CStr255_AC("TButton"), false);
        return IdentifierType('okay');
    });
    TFindTextListView* list = ResultsList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetNumberOfRows(), 40);
    TWindow* window = list->GetWindow();
    auto* scroller = dynamic_cast<TScroller*>(window->SearchSubView('scrl'));
    auto* bar = dynamic_cast<TScrollBar*>(window->SearchSubView('vbar'));
    ASSERT_NE(scroller, nullptr);
    ASSERT_NE(bar, nullptr);
    const SInt32 row = list->GetRowHeight(1);
    auto partPoint = [&](ControlPartCode part) {
        const CLongRect_AC r = bar->GetPartRect(part);
        return CTestDriver::GlobalPoint(bar, CLongPoint_AC((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    };
    // Checked once at the window's first size and once after growing it 120 pixels by the grow
    // box, 5 pixels in from the bottom right corner.
    for (SInt32 taller : {0, 120}) {
        SCOPED_TRACE(testing::Message() << taller << " taller");
        if (taller > 0) {
            const CLongPoint_AC size = window->GetSize();
            const Point grow = CTestDriver::GlobalPoint(window, CLongPoint_AC(size.h - 5, size.v - 5));
            fDriver->Drag(grow, Point{SInt16(grow.v + taller), grow.h}, 4);
            ASSERT_EQ(window->GetSize().v, size.v + taller);
            EXPECT_EQ(bar->GetFrame().left, scroller->GetFrame().right);
            EXPECT_LT(bar->GetFrame().bottom, window->GetSize().v);
        }
        // Content is 40 rows less the visible height. With rows 16 high and 200 visible that is
        // 640 - 200 = 440.
        EXPECT_EQ(scroller->GetMaxTranslation().v, 40 * row - scroller->GetSize().v);
        // Back to the top first, so the arrow's step is measured from 0.
        App().PerformAsEvent([&] { scroller->ScrollTo(CLongPoint_AC(0, 0), true); });
        fDriver->Click(partPoint(kControlDownButtonPart));
        EXPECT_EQ(scroller->GetTranslation().v, row);
        const Point thumb = partPoint(kControlIndicatorPart);
        // 600 pixels is further than the bar allows, so the thumb stops at the end and the
        // translation must be the maximum.
        fDriver->Drag(thumb, Point{SInt16(thumb.v + 600), thumb.h}, 6);
        EXPECT_EQ(scroller->GetTranslation().v, scroller->GetMaxTranslation().v);
    }
}

// A long search shows its progress, which Command-period ends: no window, no alert, and the
// trees read so far let go again.
TEST_F(FindTest, CommandPeriodCancelsALongSearch) {
    OpenCopies(1000, "Many.rsrc");
    ASSERT_NE(fDocument, nullptr);
    ASSERT_EQ(fDocument->GetViewRsrcList()->GetSize(), 1000);

    RunFind(cFindByClassName, [&](TWindow* dialog) {
        dynamic_cast<TEditText*>(dialog->SearchSubView('edit'))->SetText(CStr255_AC("TButton"), false);
        // Command-period goes into the input from the dialog's answer, before the confirmed search
        // runs over the 1000 resources.
        fDriver->GetInput().PressKey('.', 0x2F, kModifierCommand);
        return IdentifierType('okay');
    });
    EXPECT_EQ(ResultsList(), nullptr);
    EXPECT_TRUE(fAlerts.empty());
    // Every manager has let its tree go, including the ones read before the cancel.
    for (ArrayIndex_AC i = 1; i <= fDocument->GetViewRsrcList()->GetSize(); ++i)
        ASSERT_FALSE(fDocument->VBCManagerAt(i)->HasProtoView()) << i;

    // Without the key the whole document is searched.
    RunFind(cFindByClassName, [&](TWindow*) { return IdentifierType('okay'); });
    TFindTextListView* list = ResultsList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetNumberOfRows(), 1000);
    // Rows follow the IDs 1000 to 1999, one button each, so row 1000 holds ID 1999.
    EXPECT_EQ(list->GetText(CLongPoint_AC(2, 1000)).ToString(), "1999");
}

}  // namespace
