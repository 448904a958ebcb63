// The application's own windows and dialogs used with the mouse, as a user uses them: every
// button pressed and released on its place through the event loop does what it says, the
// windows are built from the plain twins so that their lists and texts scroll in edit mode, the
// view list scrolls by its bar and keeps its selection in view and across a new order, a refused
// ID is explained, and a dialog's first field holds its whole text so that typing replaces it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/find/FindCommands.h"
#include "app/prefs/Prefs.h"
#include "app/viewlist/ViewWindow.h"
#include "editor/worksheet/WorksheetWindow.h"
#include "framework/documents/FileDialogs.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/toolbox/Controls.h"
#include "framework/toolbox/KeyCodes.h"
#include "framework/views/CheckBox.h"
#include "framework/views/EditText.h"
#include "framework/views/ScrollBar.h"
#include "framework/views/Scroller.h"
#include "framework/views/ViewServer.h"
#include "framework/windows/WindowManager.h"
#include "resources/ApplicationResourceIDs.h"
#include "rez/DotRWindow.h"
#include "streams/EditorSettings.h"
#include "tests/app/ViewWritingTestSupport.h"

namespace {

using namespace app_test;
namespace fs = std::filesystem;

// ---- The classes of the application's own windows ----------------------------------------------

void CollectEditModeVariants(const TView& view, std::vector<std::string>& found) {
    const std::string name = CClassRegistration_AC::GetClassNameFromTypeID(view);
    if (name.size() > 3 && name.compare(name.size() - 3, 3, "_VX") == 0)
        found.push_back(name + " '" + FourCCBytes(view.GetIdentifier()) + "'");
    for (SInt32 i = 0; i < view.CountSubViews(); ++i) CollectEditModeVariants(*view.GetSubView(i), found);
}

// After the real start-up a framework signature yields the edit-mode variant, which keeps, say,
// a scroller from ever scrolling in edit mode: the application's own windows name the plain
// twins instead.
TEST_F(AppFixture, NoViewOfTheApplicationsOwnWindowsIsAnEditModeVariant) {
    CSaveResFile_AC saved(gApplicationRefNum);
    UseResFile(gApplicationRefNum);
    const SInt16 count = Count1Resources(kViewResourceType);
    ASSERT_GT(count, 40);
    for (SInt16 index = 1; index <= count; ++index) {
        Handle h = Get1IndResource(kViewResourceType, index);
        ASSERT_NE(h, nullptr);
        ResID id = 0;
        ResType type = 0;
        Str255 name;
        GetResInfo(h, &id, &type, name);
        SCOPED_TRACE(testing::Message() << "'View' " << id);
        std::unique_ptr<TView> root(
            TViewServer::GetViewServer()->ReadViewsFromResource(nullptr, nullptr, id, CLongPoint_AC()));
        ASSERT_NE(root, nullptr);
        std::vector<std::string> variants;
        CollectEditModeVariants(*root, variants);
        EXPECT_EQ(variants, std::vector<std::string>{});
    }
}

// ---- Buttons ----------------------------------------------------------------------------------------

FileResource PlainView(ResID id, const char* name) {
    TView view(CLongPoint_AC(0, 0), CLongPoint_AC(100, 60));
    return {kViewResourceType, id, name, FrameworkImage(&view)};
}

FileResource WindowView(ResID id, const char* name) {
    std::unique_ptr<TWindow> window = WindowTree();
    return {kViewResourceType, id, name, FrameworkImage(window.get())};
}

class OwnWindowsTest : public ViewDocumentFixture {
protected:
    void TearDown() override {
        SetModalResponder({});
        gEditMode = true;
        ViewDocumentFixture::TearDown();
    }

    TViewWindow& ListWindow() { return *fDocument->GetViewWindow(); }
    TVVTextListView& List() { return *ListWindow().GetListView(); }
    // The screen point of a row of the view list (its type column).
    Point RowPoint(SInt32 row) {
        const SInt32 height = List().GetRowHeight(row);
        return CTestDriver::GlobalPoint(&List(), CLongPoint_AC(20, (row - 1) * height + height / 2));
    }
    void ClickRow(SInt32 row) {
        ListWindow().Select();
        fDriver->RunUntilIdle();
        fDriver->Click(RowPoint(row));
    }
    // A click on the view of the front window through the event loop.
    void ClickOn(TWindow& window, IdentifierType item) {
        window.Select();
        fDriver->RunUntilIdle();
        ASSERT_TRUE(fDriver->ClickItem(&window, item)) << FourCCBytes(item);
    }
    // The modal windows that come next are answered by the user's hand: typing, then a click on
    // an item of each in turn; a file dialog is answered with the path (cancelled when empty).
    void AnswerByClicks(std::vector<std::vector<IdentifierType>> items, std::string typed = {}, std::string file = {}) {
        fDialogs.clear();
        fFileDialogs = 0;
        SetModalResponder([this, items, typed, file](TWindow* window) -> IdentifierType {
            if (CFileDialogState* dialog = GetPosedFileDialog()) {
                ++fFileDialogs;
                if (file.empty()) return IdentifierType(kFileDialogCancel);
                const fs::path path(file);
                dialog->folder = path.parent_path().string();
                dialog->ReadListing();
                dialog->name = CStr255_AC(path.filename().string());
                return IdentifierType(kFileDialogOK);
            }
            const size_t n = fDialogs.size();
            fDialogs.push_back(window->GetTitle().ToString());
            if (n >= items.size()) {
                ADD_FAILURE() << "an unexpected dialog: " << fDialogs.back();
                return window->GetCancelItemID();
            }
            if (n == 0 && !typed.empty()) fDriver->GetInput().TypeText(typed);
            for (IdentifierType id : items[n]) {
                const TView* item = window->SearchSubView(id);
                if (!item) {
                    ADD_FAILURE() << "no " << FourCCBytes(id) << " in " << fDialogs.back();
                    return window->GetCancelItemID();
                }
                fDriver->GetInput().Click(CTestDriver::CenterOf(item));
            }
            return kNoIdentifier;  // the modal loop plays the clicks
        });
    }

    std::vector<std::string> fDialogs;  // the titles of the dialogs answered
    int fFileDialogs = 0;
};

// Every button of the application's own windows and dialogs, clicked: the command it stands for
// runs, or its dialog ends with it.
TEST_F(OwnWindowsTest, EveryButtonOfTheOwnWindowsAndDialogsDoesWhatItSays) {
    struct Case {
        const char* what;
        std::function<void()> act;
        std::function<void()> check;
    };
    auto run = [this](const Case& c) {
        SCOPED_TRACE(c.what);
        c.act();
        fDriver->RunUntilIdle();
        SetModalResponder({});
        c.check();
    };
    CPrefs& prefs = *App().GetPrefs();
    bool curly = false, confirm = false;
    size_t documents = 0;
    // A record of a file checked in under source control: the dialog asks how to open it.
    std::vector<UInt8> checkedIn(22, 0);
    checkedIn[9] = 4;  // the version
    auto openCheckedIn = [&](const char* name, IdentifierType item) {
        documents = App().GetDocuments().size();
        const FSSpec file = MakeFile(name, {PlainView(128, "A"), {'ckid', 128, "", checkedIn}});
        AnswerByClicks({{item}});
        App().PerformAsEvent([&] { App().OpenOld(cOpen, {file}); });
    };
    auto newest = [this] { return dynamic_cast<TProtoDocument*>(App().GetDocuments().back()); };
    // The 2.0 format's dialog has no menu item of its own; the command comes as the menus' would.
    auto rezTwoOh = [&] { App().PerformAsEvent([&] { prefs.TriggerPrefDlg(cRez2Prefs); }); };
    const Case beforeDocuments[] = {
        {"1449 Cancel",
         [&] {
             curly = prefs.Get_CRB4OpenCurly();
             AnswerByClicks({{'CRB4', 'cncl'}});
             rezTwoOh();
         },
         [&] { EXPECT_EQ(prefs.Get_CRB4OpenCurly(), curly); }},
        {"1449 OK",
         [&] {
             AnswerByClicks({{'CRB4', 'okay'}});
             rezTwoOh();
         },
         [&] { EXPECT_NE(prefs.Get_CRB4OpenCurly(), curly); }},
        {"1447 Cancel",
         [&] {
             curly = prefs.Get_CRB4OpenCurly();
             AnswerByClicks({{'CRB4', 'cncl'}});
             fDriver->ChooseMenuCommand(cRez3Prefs);
         },
         [&] { EXPECT_EQ(prefs.Get_CRB4OpenCurly(), curly); }},
        {"1447 OK",
         [&] {
             AnswerByClicks({{'CRB4', 'okay'}});
             fDriver->ChooseMenuCommand(cRez3Prefs);
         },
         [&] { EXPECT_NE(prefs.Get_CRB4OpenCurly(), curly); }},
        {"1448 Add… (its file dialog cancelled), Remove and Cancel",
         [&] {
             confirm = prefs.fGeneralOption1;
             AnswerByClicks({{'ibco', 'addf', 'delf', 'cncl'}});
             fDriver->ChooseMenuCommand(cGeneralPrefs);
         },
         [&] {
             EXPECT_EQ(prefs.fGeneralOption1, confirm);
             // Add… asked for a file: the file dialog came and was cancelled.
             EXPECT_EQ(fFileDialogs, 1);
         }},
        {"1448 OK",
         [&] {
             AnswerByClicks({{'ibco', 'okay'}});
             fDriver->ChooseMenuCommand(cGeneralPrefs);
         },
         [&] { EXPECT_NE(prefs.fGeneralOption1, confirm); }},
        {"6969 Cancel", [&] { openCheckedIn("Checked1", 'CNCL'); },
         [&] { EXPECT_EQ(App().GetDocuments().size(), documents); }},
        {"6969 Open Read-Only", [&] { openCheckedIn("Checked2", 'EDRO'); },
         [&] {
             ASSERT_EQ(App().GetDocuments().size(), documents + 1);
             EXPECT_TRUE(newest()->IsReadOnly());
         }},
        {"6969 Make Modifiable", [&] { openCheckedIn("Checked3", 'MDRO'); },
         [&] {
             ASSERT_EQ(App().GetDocuments().size(), documents + 1);
             EXPECT_FALSE(newest()->IsReadOnly());
         }},
    };
    for (const Case& c : beforeDocuments) run(c);

    fDocument = Open(MakeFile("Buttons", {WindowView(128, "Alpha"), WindowView(129, "Beta"), PlainView(130, "Gamma")}));
    ASSERT_NE(fDocument, nullptr);
    const std::string rezFile = fFiles.Path() + "/out.r";
    auto manager = [this](ResID id) { return Manager(*fDocument, kViewResourceType, id); };
    auto selectRow = [this](SInt32 row) { ClickRow(row); };
    auto listButton = [this](IdentifierType button) { ClickOn(ListWindow(), button); };
    auto count = [this] { return fDocument->GetViewRsrcList()->GetSize(); };
    SInt32 before = 0;
    auto frontHas = [](IdentifierType id) {
        TWindow* front = CWindowManager::Get()->FrontWindow();
        return front && front->SearchSubView(id);
    };
    auto find = [&](CommandNumber command, IdentifierType item, const char* typed) {
        fAlerts.clear();
        AnswerByClicks({{item}}, typed);
        ListWindow().Select();
        fDriver->ChooseMenuCommand(command);
    };
    const Case cases[] = {
        {"6003 Cancel", [&] { find(cFindByClassName, 'cncl', "TView"); },
         [&] {
             EXPECT_TRUE(fAlerts.empty());
             EXPECT_FALSE(frontHas('txtg'));
         }},
        {"6003 Find", [&] { find(cFindByClassName, 'okay', "TView"); },
         [&] {
             EXPECT_TRUE(fAlerts.empty());
             EXPECT_TRUE(frontHas('txtg'));  // the results
         }},
        {"6001 Cancel", [&] { find(cFindByLabel, 'cncl', "nothing of the kind"); },
         [&] { EXPECT_TRUE(fAlerts.empty()); }},
        {"6001 Find", [&] { find(cFindByLabel, 'okay', "nothing of the kind"); },
         [&] { EXPECT_EQ(fAlerts.size(), 1u); }},  // no match
        {"6004 Cancel", [&] { find(cFindByResourceID, 'cncl', "4321"); }, [&] { EXPECT_TRUE(fAlerts.empty()); }},
        {"6004 Find", [&] { find(cFindByResourceID, 'okay', "4321"); }, [&] { EXPECT_EQ(fAlerts.size(), 1u); }},
        {"1056 New…, then 1011 Cancel",
         [&] {
             before = count();
             AnswerByClicks({{'cncl'}});
             listButton('NewV');
         },
         [&] { EXPECT_EQ(count(), before); }},
        {"1056 New…, then 1011 OK",
         [&] {
             AnswerByClicks({{' ok '}}, "Delta");
             listButton('NewV');
         },
         [&] {
             EXPECT_EQ(count(), before + 1);
             const CVBCManager* added =
                 List().IsSelectionEmpty() ? nullptr : fDocument->VBCManagerAt(List().FirstSelectedCell().v);
             ASSERT_NE(added, nullptr);
             // The typing replaced the proposed name.
             EXPECT_EQ(added->GetRsrcName().ToString(), "Delta");
         }},
        {"1056 Rename…, then 1011 Cancel",
         [&] {
             selectRow(1);
             AnswerByClicks({{'cncl'}}, "Nothing");
             listButton('RenV');
         },
         [&] { EXPECT_EQ(manager(128)->GetRsrcName().ToString(), "Alpha"); }},
        {"1056 Rename…, then 1011 OK",
         [&] {
             selectRow(1);
             AnswerByClicks({{' ok '}}, "Renamed");
             listButton('RenV');
         },
         [&] { EXPECT_EQ(manager(128)->GetRsrcName().ToString(), "Renamed"); }},
        {"1056 New Window",
         [&] {
             selectRow(1);
             listButton('NewW');
         },
         [&] { EXPECT_NE(manager(128)->GetWindowOfKind(kWorksheetWindowKind), nullptr); }},
        {"the worksheet strip's Window Attributes…",
         [&] {
             TManagedWindow* worksheet = manager(128)->GetWindowOfKind(kWorksheetWindowKind);
             ASSERT_NE(worksheet, nullptr);
             ResetSysBeepCount();
             ClickOn(*worksheet, kWindowAttributesID);
         },
         [&] {
             EXPECT_TRUE(manager(128)->IsViewSelected(manager(128)->GetProtoView()));
             EXPECT_EQ(manager(128)->CountSelectedViews(true), 1);
             EXPECT_EQ(GetSysBeepCount(), 0);
         }},
        {"1056 Hierarchy",
         [&] {
             selectRow(1);
             listButton('HIER');
         },
         [&] { EXPECT_NE(manager(128)->GetWindowOfKind(kHierarchyWindowKind), nullptr); }},
        {"1056 Rez",
         [&] {
             selectRow(1);
             listButton('REZW');
         },
         [&] { EXPECT_NE(manager(128)->GetWindowOfKind(kRezWindowKind), nullptr); }},
        {"1057 Save as .r…",
         [&] {
             AnswerByClicks({}, {}, rezFile);
             ClickOn(*manager(128)->GetWindowOfKind(kRezWindowKind), kDotRSaveID);
         },
         [&] {
             ASSERT_TRUE(fs::exists(rezFile));
             EXPECT_GT(fs::file_size(rezFile), 100u);
         }},
        {"1057 Append to .r…",
         [&] {
             before = SInt32(fs::file_size(rezFile));
             AnswerByClicks({}, {}, rezFile);
             ClickOn(*manager(128)->GetWindowOfKind(kRezWindowKind), kDotRAppendID);
         },
         [&] { EXPECT_GT(SInt32(fs::file_size(rezFile)), before); }},
        {"1056 To R13",
         [&] {
             selectRow(1);
             listButton('2to3');
         },
         [&] { EXPECT_EQ(manager(128)->GetRsrcTypeStr().ToString(), "R13 View"); }},
        {"1056 To 3.0",
         [&] {
             selectRow(1);
             listButton('3to2');
         },
         [&] { EXPECT_EQ(manager(128)->GetRsrcTypeStr().ToString(), "3.0 View"); }},
    };
    for (const Case& c : cases) run(c);
}

// ---- The view list -------------------------------------------------------------------------

class ViewListScrolling : public OwnWindowsTest {
protected:
    void SetUp() override {
        OwnWindowsTest::SetUp();
        std::vector<FileResource> views;
        for (ResID id = 128; id < 168; ++id) {
            if (id == 200 || id == 202) continue;
            views.push_back(PlainView(id, ("View " + std::to_string(id)).c_str()));
        }
        fDocument = Open(MakeFile("Forty", views));
        ASSERT_NE(fDocument, nullptr);
        ListWindow().Select();
        fDriver->RunUntilIdle();
        fScroller = dynamic_cast<TScroller*>(ListWindow().SearchSubView('scrl'));
        fBar = dynamic_cast<TScrollBar*>(ListWindow().SearchSubView('vbar'));
        ASSERT_NE(fScroller, nullptr);
        ASSERT_NE(fBar, nullptr);
    }
    SInt32 Scrolled() const { return fScroller->GetTranslation().v; }
    Point PartPoint(ControlPartCode part) const {
        const CLongRect_AC r = fBar->GetPartRect(part);
        return CTestDriver::GlobalPoint(fBar, CLongPoint_AC((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    }
    // Whether the row lies wholly inside the scroller's visible area.
    bool RowShown(SInt32 row) {
        const SInt32 height = List().GetRowHeight(row);
        const SInt32 top = (row - 1) * height - Scrolled();
        return top >= 0 && top + height <= fScroller->GetSize().v;
    }

    TScroller* fScroller = nullptr;
    TScrollBar* fBar = nullptr;
};

// The list fits its window, and its bar moves it by the arrows, the page area and the thumb,
// down to the last row and back.
TEST_F(ViewListScrolling, TheBarScrollsByItsArrowsPageAreaAndThumb) {
    const SInt32 rows = List().GetNumberOfRows();
    ASSERT_EQ(rows, 40);
    const CLongPoint_AC windowSize = ListWindow().GetSize();
    const Point scrollerBottom = CTestDriver::GlobalPoint(fScroller, CLongPoint_AC(0, fScroller->GetSize().v));
    const Point windowBottom = CTestDriver::GlobalPoint(&ListWindow(), CLongPoint_AC(0, windowSize.v));
    EXPECT_LE(scrollerBottom.v, windowBottom.v + 1) << "the list runs below its window";
    EXPECT_GT(fScroller->GetMaxTranslation().v, 0);
    EXPECT_GT(fBar->GetMaximum(), fBar->GetMinimum());

    fDriver->Click(PartPoint(kControlDownButtonPart));
    const SInt32 afterArrow = Scrolled();
    EXPECT_EQ(afterArrow, List().GetRowHeight(1)) << "an arrow moves the list by one row";
    fDriver->Click(PartPoint(kControlPageDownPart));
    EXPECT_GT(Scrolled(), afterArrow + List().GetRowHeight(1));
    fDriver->Click(PartPoint(kControlUpButtonPart));
    EXPECT_LT(Scrolled(), afterArrow + fScroller->GetSize().v);
    // The thumb dragged to the bottom shows the last row.
    const Point thumb = PartPoint(kControlIndicatorPart);
    const Point bottom = CTestDriver::GlobalPoint(fBar, CLongPoint_AC(fBar->GetSize().h / 2, fBar->GetSize().v));
    fDriver->Drag(thumb, Point{SInt16(bottom.v + 20), thumb.h}, 6);
    EXPECT_EQ(Scrolled(), fScroller->GetMaxTranslation().v);
    EXPECT_TRUE(RowShown(rows));
    fDriver->Drag(PartPoint(kControlIndicatorPart), Point{SInt16(thumb.v - 200), thumb.h}, 6);
    EXPECT_EQ(Scrolled(), 0);
}

// Sized by its grow box, bigger and smaller, the window keeps its bar along the list's right
// edge, clear of the grow box, its arrows on the window, and the list scrolls by it as before.
TEST_F(ViewListScrolling, TheBarFollowsTheWindowWhenItIsSized) {
    const CLongPoint_AC sizes[] = {{520, 420}, {440, 240}, {420, 300}};
    for (const CLongPoint_AC& size : sizes) {
        SCOPED_TRACE(testing::Message() << size.h << " x " << size.v);
        const CLongPoint_AC now = ListWindow().GetSize();
        const Point grow = CTestDriver::GlobalPoint(&ListWindow(), CLongPoint_AC(now.h - 5, now.v - 5));
        fDriver->Drag(grow, Point{SInt16(grow.v + size.v - now.v), SInt16(grow.h + size.h - now.h)}, 4);
        ASSERT_EQ(ListWindow().GetSize(), size);
        const CLongRect_AC scroller = fScroller->GetFrame(), bar = fBar->GetFrame();
        EXPECT_EQ(bar.left, scroller.right);
        EXPECT_EQ(bar.right, size.h + 1);
        EXPECT_EQ(bar.top, scroller.top - 1);
        EXPECT_EQ(bar.bottom, size.v + 1 - (kScrollBarWidth - 1))
            << "the bar runs into the grow box or past the window";
        // The list ends at the window's edge: the last row keeps the bottoms of its letters.
        EXPECT_EQ(scroller.bottom, size.v);
        // Drawn where it lies: the down arrow's box is framed just above the grow box.
        const CLongRect_AC down = fBar->GetPartRect(kControlDownButtonPart);
        EXPECT_EQ(fDriver->PixelAt(CTestDriver::GlobalPoint(fBar, CLongPoint_AC(down.left + 4, down.top))), 0x000000u);
        ListWindow().Select();
        fDriver->RunUntilIdle();
        fScroller->ScrollTo(CLongPoint_AC(0, 0), true);
        fDriver->Click(PartPoint(kControlDownButtonPart));
        EXPECT_EQ(Scrolled(), List().GetRowHeight(1));
    }
}

// The keys bring the row they select into view; a click selects the whole row.
TEST_F(ViewListScrolling, TheArrowKeysScrollTheSelectionIntoViewAndAClickSelectsTheRow) {
    fDriver->PressKey(29, kKeyRightArrow);
    EXPECT_EQ(List().SelectedRows(), std::vector<SInt32>{40});
    EXPECT_TRUE(RowShown(40));
    fDriver->PressKey(28, kKeyLeftArrow);
    EXPECT_TRUE(RowShown(1));
    for (int i = 0; i < 25; ++i) fDriver->PressKey(31, kKeyDownArrow);
    EXPECT_EQ(List().SelectedRows(), std::vector<SInt32>{26});
    EXPECT_TRUE(RowShown(26));

    fDriver->PressKey(28, kKeyLeftArrow);
    ClickRow(2);
    EXPECT_EQ(List().SelectedRows(), std::vector<SInt32>{2});
    for (SInt32 column = 1; column <= List().GetNumberOfCols(); ++column)
        EXPECT_TRUE(List().IsCellSelected(CLongPoint_AC(column, 2))) << column;
}

// A new order keeps the resources chosen chosen, at their new rows.
TEST_F(ViewListScrolling, SortingKeepsTheSelectedResourceSelected) {
    ClickRow(3);  // "View 130"
    const CVBCManager* chosen = fDocument->VBCManagerAt(3);
    ASSERT_TRUE(fDriver->ChooseMenuCommand(cSortByName));
    ASSERT_EQ(List().SelectedRows().size(), 1u);
    EXPECT_EQ(fDocument->VBCManagerAt(List().SelectedRows().front()), chosen);
    ASSERT_TRUE(fDriver->ChooseMenuCommand(cSortByID));
    EXPECT_EQ(List().SelectedRows(), std::vector<SInt32>{3});
}

// An ID the dialog refuses is explained by an alert, and the dialog stays up with the ID chosen.
TEST_F(ViewListScrolling, ARefusedIDShowsWhyAndTheDialogStaysUp) {
    struct Case {
        const char* what;
        const char* typed;
        const char* reason;  // words of the alert
    } cases[] = {
        {"taken", "129", "Another view resource has the ID 129"},
        {"reserved", "200", "not be 200 or 202"},
        {"too small", "5", "at least 128"},
        {"not a number", "abc", "whole number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fAlerts.clear();
        ClickRow(1);
        // Tab to the ID field, type the ID, OK (refused), then Cancel.
        SetModalResponder([&](TWindow* window) -> IdentifierType {
            fDriver->GetInput().PressKey(kCharTab, kKeyTab);
            fDriver->GetInput().TypeText(c.typed);
            fDriver->GetInput().Click(CTestDriver::CenterOf(window->SearchSubView(' ok ')));
            fDriver->GetInput().Click(CTestDriver::CenterOf(window->SearchSubView('cncl')));
            return kNoIdentifier;
        });
        ClickOn(ListWindow(), 'RenV');
        SetModalResponder({});
        ASSERT_EQ(fAlerts.size(), 1u);
        EXPECT_NE(fAlerts[0].find(c.reason), std::string::npos) << fAlerts[0];
        EXPECT_EQ(fDocument->VBCManagerAt(1)->GetRsrcID(), 128);
    }
}

}  // namespace
