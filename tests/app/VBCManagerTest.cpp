// The view-resource manager with a real document: where a resource is read from, a window root
// becoming the proto window, what a resource that cannot be read leaves, what closing the last
// window keeps in the scratch file, renaming, unique identifiers and the worksheet opened from
// the view list.
#include <gtest/gtest.h>

#include <pthread.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/util/EditorGlobals.h"
#include "app/manager/ProtoView.h"
#include "app/manager/VBCManager.h"
#include "app/viewlist/ViewWindow.h"
#include "editor/DisplayWindow.h"
#include "editor/worksheet/InterAction.h"
#include "editor/worksheet/WorksheetWindow.h"
#include "framework/toolbox/KeyCodes.h"
#include "framework/dialogs/Alerts.h"
#include "framework/toolbox/Cursors.h"
#include "framework/toolbox/Resources.h"
#include "framework/views/CheckBox.h"
#include "framework/views/GridView.h"
#include "framework/windows/Window.h"
#include "framework/windows/WindowManager.h"
#include "streams/EditorSettings.h"
#include "tests/app/DocumentTestSupport.h"

namespace {

using namespace app_test;

constexpr char kUnreadable[] =
    "Vantix could not open the view because of an unknown error when reading the View resource.";

// Runs the work on a thread with a stack large enough for the framework's recursive writing
// and freeing of a tree as deep as the one the test feeds the reader.
void OnLargeStack(const std::function<void()>& work) {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, size_t(1) << 30);
    pthread_t thread;
    auto run = [](void* argument) -> void* {
        (*static_cast<const std::function<void()>*>(argument))();
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attributes, run, const_cast<std::function<void()>*>(&work)), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
}

std::vector<UInt8> DeepImage(int depth) {
    std::vector<UInt8> image;
    OnLargeStack([&] {
        auto root = std::make_unique<TView>();
        TView* innermost = root.get();
        for (int level = 1; level < depth; ++level) {
            auto* sub = new TView;
            innermost->AddSubView(sub);
            innermost = sub;
        }
        image = ImageOf(*root);
        root.reset();
    });
    return image;
}

class VBCManagerTest : public ViewDocumentFixture {
protected:
    // The bytes of the scratch file's resource, empty when it holds none.
    std::string ScratchData(ResType type, ResID id) {
        CSaveResFile_AC saved(fDocument->GetScratchRefNum());
        Handle h = Get1Resource(type, id);
        return h ? std::string(*h, size_t(GetHandleSize(h))) : std::string();
    }
    void PutInScratch(ResType type, ResID id, const std::vector<UInt8>& bytes) {
        Handle h = nullptr;
        ASSERT_EQ(PtrToHand(bytes.data(), &h, Size(bytes.size())), noErr);
        fDocument->AddHandleToScratchAsResource(h, type, id, CStr255_AC("scratch copy"));
        DisposeHandle(h);
    }
};

TEST_F(VBCManagerTest, TheScratchCopyIsReadBeforeTheDocumentsOwn) {
    OpenWith({{'View', 128, "Main", ImageOf(*PlainTree('file'))}});
    CVBCManager& manager = Manager(128);
    PutInScratch('View', 128, ImageOf(*PlainTree('scra')));
    TProtoView* proto = manager.GetProtoView();
    ASSERT_NE(proto, nullptr);
    ASSERT_EQ(proto->CountSubViews(), 1);
    EXPECT_EQ(proto->GetSubView(0)->GetIdentifier(), IdentifierType('scra'));
    EXPECT_EQ(proto->GetIdentifier(), kProtoViewID);
    EXPECT_EQ(proto->GetManager(), &manager);
    EXPECT_TRUE(fAlerts.empty());
}

TEST_F(VBCManagerTest, AWindowRootBecomesTheHiddenProtoWindow) {
    OpenWith({{'View', 128, "Plain", ImageOf(*WindowTree())}, {'View', 129, "R13", ImageOf(*WindowTree(0x1300))}});
    CVBCManager& manager = Manager(128);
    EXPECT_EQ(manager.GetRsrcTypeStr(), CStr255_AC("3.0 View"));
    TProtoView* proto = manager.GetProtoView();
    ASSERT_NE(proto, nullptr);
    TWindow* window = manager.GetProtoWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->IsShown());
    EXPECT_TRUE(proto->GetSavedWindowShown());
    EXPECT_EQ(window->CountSubViews(), 0);
    EXPECT_EQ(proto->CountSubViews(), 1);
    EXPECT_EQ(proto->GetSize(), CLongPoint_AC(300, 180));
    const std::vector<TWindow*> documentWindows = fDocument->GetWindows();
    EXPECT_EQ(std::count(documentWindows.begin(), documentWindows.end(), window), 0);
    const std::vector<TWindow*> applicationWindows = App().GetWindows();
    EXPECT_EQ(std::count(applicationWindows.begin(), applicationWindows.end(), window), 0);
    // Every edited view is linked to the manager; nothing is selected yet.
    const TBehavior* interaction = proto->GetSubView(0)->GetFirstBehavior();
    ASSERT_NE(interaction, nullptr);
    EXPECT_EQ(static_cast<const TCreationResponder*>(interaction)->GetManager(), &manager);
    EXPECT_EQ(manager.GetSpecialView(), nullptr);
    EXPECT_EQ(manager.CountSelectedViews(true), 0);

    ASSERT_NE(Manager(129).GetProtoView(), nullptr);
    EXPECT_EQ(Manager(129).GetRsrcTypeStr(), CStr255_AC("R13 View"));
}

TEST_F(VBCManagerTest, AResourceFoundNowhereGivesAnEmptyTreeWithoutAWord) {
    OpenWith({{'view', 130, "Old", {0x00, 0x01}}});
    CVBCManager* added = fDocument->AddNewView(CStr255_AC("New"), 140, 'View', false);
    for (CVBCManager* manager : {added, &Manager(130)}) {
        TProtoView* proto = manager->GetProtoView();
        ASSERT_NE(proto, nullptr);
        EXPECT_EQ(proto->CountSubViews(), 0);
        EXPECT_EQ(proto->GetPrintExtent(), CLongRect_AC(0, 0, 10, 10));
    }
    EXPECT_TRUE(fAlerts.empty());
}

// Each corrupt resource shows the alert and leaves no tree; the other rows read as before.
TEST_F(VBCManagerTest, ACorruptResourceShowsTheAlertAndLeavesNoTree) {
    const std::vector<UInt8> good = ImageOf(*PlainTree());
    std::vector<UInt8> truncated(good.begin(), good.begin() + long(good.size() / 2));
    std::vector<UInt8> badVersion = good;
    badVersion[1] = 0x07;
    std::vector<UInt8> unknownClass = {0x03, 0x00,              // version
                                       0x00, 0x03,              // signature object
                                       'z',  'z',  'z',  'z',   // no class has it
                                       0x00, 0x00, 0x00, 0x0A,  // size: itself, the name, the body
                                       0x05, 'T',  'N',  'o',  'n', 'e'};
    const struct {
        const char* what;
        std::vector<UInt8> bytes;
    } cases[] = {{"truncated", truncated},
                 {"bad version", badVersion},
                 {"unknown class", unknownClass},
                 {"one byte", {0x03}},
                 {"empty", {}}};
    std::vector<FileResource> resources = {{'View', 128, "Good", good}};
    ResID id = 200;
    for (const auto& c : cases) resources.push_back({'View', ++id, c.what, c.bytes});
    OpenWith(resources);

    id = 200;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fAlerts.clear();
        CVBCManager& manager = Manager(++id);
        const std::string before = ScratchData('View', id);
        EXPECT_ANY_THROW(manager.GetProtoView());
        // Objects the reader had to skip may be told first. The sentence is kept, and the reason
        // the reading knows follows it.
        ASSERT_FALSE(fAlerts.empty());
        EXPECT_EQ(fAlerts.back().rfind(std::string(kUnreadable) + " (", 0), 0u) << fAlerts.back();
        EXPECT_GT(fAlerts.back().size(), std::string(kUnreadable).size() + 3) << fAlerts.back();
        EXPECT_TRUE(fAlerts.back().ends_with(")")) << fAlerts.back();
        EXPECT_FALSE(manager.HasProtoView());
        EXPECT_EQ(manager.GetProtoWindow(), nullptr);
        EXPECT_EQ(ScratchData('View', id), before);
    }
    ASSERT_NE(Manager(128).GetProtoView(), nullptr);
    EXPECT_EQ(Manager(128).GetProtoView()->CountSubViews(), 1);
}

// The bytes of a resource of a real views file.
std::vector<UInt8> FixtureResource(const std::string& fixture, ResType type, ResID id) {
    const SInt16 refNum = OpenResFile(std::string(VANTIX_SHARED_DIR) + "/fixtures/views/" + fixture, fsRdPerm);
    EXPECT_NE(refNum, kResFileNotOpened) << fixture;
    if (refNum == kResFileNotOpened) return {};
    CSaveResFile_AC saved(refNum);
    Handle h = Get1Resource(type, id);
    EXPECT_NE(h, nullptr);
    std::vector<UInt8> bytes = h ? std::vector<UInt8>(*h, *h + GetHandleSize(h)) : std::vector<UInt8>();
    CloseResFile(refNum);
    return bytes;
}

// The real 'View' 1005 ("About Box"), a window whose four subviews follow its fields, each with
// one byte patched or two: its first subview ('urlT') starts with the tag, the signature 'stat',
// the record's size and an empty class name, and the window's subview count stands right before.
struct DamagedAboutBox {
    const char* what;
    size_t fromIdentifier;  // where the patched bytes start, back from the first subview's identifier
    std::vector<UInt8> bytes;
    bool readsWithoutTheGuess;  // a record outside the stream: read only by guessing extra data
};
const DamagedAboutBox kDamagedAboutBoxes[] = {
    {"the first subview's size past the end", 5, {0x7F, 0xFF, 0x00, 0x00}, false},
    {"the window's subview count 0", 13, {0x00, 0x00}, true},
};

// A view that does not read whole opens with an alert that names it and says why, as one that
// does not read at all; it opens without editing tools, and what is written of it is the
// resource as the file holds it, never its tree: written from that, it would lose the rest.
TEST_F(VBCManagerTest, AViewNotReadWholeIsNamedAndWrittenAsTheFileHoldsIt) {
    const std::vector<UInt8> sound = FixtureResource("xpostfacto-views.rsrc", 'View', 1005);
    const std::vector<UInt8> identifier = {'u', 'r', 'l', 'T'};
    const auto at = std::search(sound.begin(), sound.end(), identifier.begin(), identifier.end());
    ASSERT_NE(at, sound.end());
    int file = 0;
    for (const DamagedAboutBox& c : kDamagedAboutBoxes) {
        for (const bool guess : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (guess ? ", extra data guessed" : ""));
            const bool allow = guess;
            const bool* before = gAllowExtraDataPref;
            gAllowExtraDataPref = &allow;
            CScopeExit_AC restore([before] { gAllowExtraDataPref = before; });
            std::vector<UInt8> damaged = sound;
            std::copy(c.bytes.begin(), c.bytes.end(), damaged.begin() + (at - sound.begin()) - long(c.fromIdentifier));
            OpenWith({{'View', 1005, "About Box", damaged}}, "Damaged" + std::to_string(++file) + ".rsrc");
            CVBCManager& manager = Manager(1005);
            fAlerts.clear();
            if (!guess && !c.readsWithoutTheGuess) {
                EXPECT_ANY_THROW(manager.GetProtoView());
                ASSERT_EQ(fAlerts.size(), 1u);
                EXPECT_EQ(fAlerts.back().rfind(kUnreadable, 0), 0u) << fAlerts.back();
                continue;
            }
            manager.OpenWorksheetWindow();
            ASSERT_TRUE(manager.HasProtoView());
            ASSERT_EQ(fAlerts.size(), 1u) << "the worksheet's read-only warning says nothing of this view";
            EXPECT_EQ(fAlerts.back().rfind("The view \"About Box\" (1005) could not be read whole: ", 0), 0u)
                << fAlerts.back();
            EXPECT_NE(fAlerts.back().find("were not read"), std::string::npos) << fAlerts.back();
            EXPECT_FALSE(manager.CanWriteEdits());
            // An edit that reached the tree anyway, and a write: the file's bytes, not the tree's.
            manager.GetProtoView()->AddSubView(new TView);
            {
                CSaveResFile_AC scratch(fDocument->GetScratchRefNum());
                manager.WriteViews();
            }
            EXPECT_EQ(ScratchData('View', 1005), std::string(damaged.begin(), damaged.end()));
            fDocument->SetChangeCount(0);
            App().PerformAsEvent([&] { fDocument->Close(); });
            fDriver->RunUntilIdle();
        }
    }
}

// None of the views of the real files is taken for one that does not read whole, with or
// without the guess at extra data.
TEST_F(VBCManagerTest, EveryRealViewReadsWhole) {
    int file = 0, read = 0;
    for (const char* fixture : {"xpostfacto-views.rsrc", "xpostfacto-progress-b566339.rsrc"}) {
        for (const bool guess : {false, true}) {
            const bool allow = guess;
            const bool* before = gAllowExtraDataPref;
            gAllowExtraDataPref = &allow;
            CScopeExit_AC restore([before] { gAllowExtraDataPref = before; });
            const std::string copy = fFiles.Path() + "/" + std::to_string(++file) + "-" + fixture;
            std::filesystem::copy_file(std::string(VANTIX_SHARED_DIR) + "/fixtures/views/" + fixture, copy);
            FSSpec spec;
            ASSERT_EQ(FSMakeFSSpecFromPath(copy, &spec), noErr);
            fDocument = Open(spec);
            ASSERT_NE(fDocument, nullptr);
            CViewRsrcSortedList* list = fDocument->GetViewRsrcList();
            for (ArrayIndex_AC i = 1; i <= list->GetSize(); ++i) {
                CVBCManager* manager = list->At(i);
                SCOPED_TRACE(std::string(fixture) + " View " + std::to_string(manager->GetRsrcID()) +
                             (guess ? ", extra data guessed" : ""));
                ASSERT_NE(manager->GetProtoView(), nullptr);
                EXPECT_TRUE(manager->CanWriteEdits());
                ++read;
            }
            EXPECT_TRUE(fAlerts.empty()) << fAlerts.back();
            App().PerformAsEvent([&] { fDocument->Close(); });
            fDriver->RunUntilIdle();
        }
    }
    EXPECT_EQ(read, 2 * (18 + 1));
}

// A file decides how deep its tree is: a very deep one is refused or read, never a crash.
TEST_F(VBCManagerTest, ATenThousandDeepTreeIsReadWithoutRecursingThatDeep) {
    OpenWith({{'View', 128, "Deep", DeepImage(10000)}});
    CVBCManager& manager = Manager(128);
    try {
        TProtoView* proto = manager.GetProtoView();
        ASSERT_NE(proto, nullptr);
        int depth = 0;
        for (const TView* view = proto; view->CountSubViews() > 0; view = view->GetSubView(0)) ++depth;
        EXPECT_LT(depth, 10000);
    } catch (const CException_AC&) {
        EXPECT_FALSE(manager.HasProtoView());
        ASSERT_FALSE(fAlerts.empty());
        EXPECT_EQ(fAlerts.back().rfind(kUnreadable, 0), 0u) << fAlerts.back();
    }
}

struct ClosingCase {
    const char* what;
    bool readOnly;
    bool editMode;
    bool changed;
    bool written;
};
const ClosingCase kClosings[] = {
    {"edit mode, changed", false, true, true, true},
    {"edit mode, nothing changed", false, true, false, false},
    {"read-only document keeps its edits too", true, true, true, true},
    {"run mode leaves the scratch file alone", false, false, true, false},
};

// Closing the last window writes the tree into the scratch file when the rules say so, and the
// tree (with its special view) is released either way.
TEST_F(VBCManagerTest, ClosingTheLastWindowKeepsTheEditsInTheScratchFile) {
    int file = 0;
    for (const ClosingCase& c : kClosings) {
        SCOPED_TRACE(c.what);
        gEditMode = true;
        TProtoDocument& document =
            OpenWith({{'View', 128, "Main", ImageOf(*PlainTree())}}, "Views" + std::to_string(++file) + ".rsrc");
        // The read-only answer is the save prompt's and the menus' only.
        document.SetReadOnly(c.readOnly);
        CVBCManager& manager = Manager(128);
        manager.OpenWorksheetWindow();
        TManagedWindow* worksheet = manager.GetWindowOfKind(kWorksheetWindowKind);
        ASSERT_NE(worksheet, nullptr);
        manager.OpenHierarchyWindow();
        ASSERT_NE(manager.GetWindowOfKind(kHierarchyWindowKind), nullptr);
        TView* edited = manager.GetProtoView()->GetSubView(0);
        edited->Locate(CLongPoint_AC(77, 33), false);
        manager.SelectAllViews();
        ASSERT_NE(manager.GetSpecialView(), nullptr);
        if (c.changed) document.SetChangeCount(3);
        gEditMode = c.editMode;

        manager.GetWindowOfKind(kHierarchyWindowKind)->Close();
        EXPECT_TRUE(manager.HasProtoView());  // the worksheet still shows it
        worksheet->Close();
        fDriver->RunUntilIdle();
        EXPECT_FALSE(manager.HasProtoView());
        EXPECT_EQ(manager.GetSpecialView(), nullptr);
        EXPECT_TRUE(manager.HadSpecialView());
        EXPECT_EQ(ScratchData('View', 128).empty(), !c.written);

        gEditMode = true;
        if (c.written) {
            // Read again, from the scratch file, with the edit.
            ASSERT_NE(manager.GetProtoView(), nullptr);
            EXPECT_EQ(manager.GetProtoView()->GetSubView(0)->GetLocation(), CLongPoint_AC(77, 33));
        }
        document.SetChangeCount(0);
        App().PerformAsEvent([&] { document.Close(); });
        fDriver->RunUntilIdle();
    }
}

TEST_F(VBCManagerTest, TheWorksheetShowsTheProtoViewInItsScrollerAndIsTitled) {
    OpenWith({{'View', 128, "Main", ImageOf(*WindowTree())}});
    CVBCManager& manager = Manager(128);
    manager.OpenWorksheetWindow();
    auto* worksheet = dynamic_cast<TWorksheetWindow*>(manager.GetWindowOfKind(kWorksheetWindowKind));
    ASSERT_NE(worksheet, nullptr);
    EXPECT_TRUE(worksheet->IsOpen());
    EXPECT_EQ(worksheet->GetTitle().ToString(), "Main\xA5"
                                                "128\xA5"
                                                "Worksheet");
    EXPECT_EQ(manager.GetProtoView()->GetSuperView(), worksheet->SearchSubView(kWorksheetScrollerID));
    auto* windowSwitch = dynamic_cast<TCheckBox*>(worksheet->SearchSubView(kWindowSwitchID));
    ASSERT_NE(windowSwitch, nullptr);
    EXPECT_TRUE(windowSwitch->IsOn());

    // Opening again only brings it to the front.
    manager.OpenHierarchyWindow();
    manager.OpenWorksheetWindow();
    EXPECT_EQ(manager.GetWindowOfKind(kWorksheetWindowKind), worksheet);
    EXPECT_EQ(CWindowManager::Get()->FrontDocumentWindow(), worksheet);

    // Taking the window away and putting it back.
    TWindow* window = manager.DestructiveRead();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(windowSwitch->IsOn());
    EXPECT_EQ(manager.GetProtoView()->GetSize(), CLongPoint_AC(kProtoViewExtent, kProtoViewExtent));
    EXPECT_EQ(manager.GetProtoView()->CountSubViews(), 1);
    manager.ReconstructProtoWindow(window);
    EXPECT_TRUE(windowSwitch->IsOn());
    EXPECT_EQ(manager.GetProtoView()->GetSize(), CLongPoint_AC(300, 180));
    try {
        manager.ReconstructProtoWindow(nullptr);
        ADD_FAILURE() << "a second proto window was taken";
    } catch (const CException_AC& error) { EXPECT_EQ(error.GetError(), kProtoWindowInstalledErr); }
}

// The framework's own 'View's are copied unchanged at every save: their worksheet says so as it opens.
TEST_F(VBCManagerTest, AWorksheetOfAResourceTheEditorCannotWriteSaysSo) {
    OpenWith({{'View', 200, "Framework", ImageOf(*PlainTree())}, {'View', 128, "Main", ImageOf(*PlainTree())}});
    Manager(128).OpenWorksheetWindow();
    EXPECT_TRUE(fAlerts.empty());
    Manager(200).OpenWorksheetWindow();
    ASSERT_NE(Manager(200).GetWindowOfKind(kWorksheetWindowKind), nullptr);
    EXPECT_EQ(fAlerts.size(), 1u);
    Manager(200).OpenWorksheetWindow();  // brought to the front: said once
    EXPECT_EQ(fAlerts.size(), 1u);
}

TEST_F(VBCManagerTest, AnISOResourceOpensNoWindow) {
    OpenWith({{'View', 300, "stored", {0x03, 'I', 'S', 'O', 0x00}}});
    CVBCManager& manager = Manager(300);
    ASSERT_TRUE(manager.IsISO());
    manager.OpenWorksheetWindow();
    manager.OpenHierarchyWindow();
    EXPECT_EQ(manager.GetWindowOfKind(kWorksheetWindowKind), nullptr);
    EXPECT_EQ(manager.GetWindowOfKind(kHierarchyWindowKind), nullptr);
    EXPECT_FALSE(manager.HasProtoView());
    EXPECT_EQ(fAlerts.size(), 2u);
}

TEST_F(VBCManagerTest, RenamingMovesTheScratchResourcesAndRetitlesTheWindows) {
    OpenWith({{'View', 128, "Main", ImageOf(*PlainTree())}});
    CVBCManager& manager = Manager(128);
    manager.OpenWorksheetWindow();
    PutInScratch('STR#', 128, {0x00, 0x01, 0x02, 'h', 'i'});
    fDocument->SetChangeCount(0);

    manager.ChangeViewAttributes(CStr255_AC("Main"), 128);
    EXPECT_EQ(fDocument->GetChangeCount(), 0);

    manager.ChangeViewAttributes(CStr255_AC("Moved"), 129);
    EXPECT_EQ(manager.GetRsrcID(), 129);
    EXPECT_EQ(fDocument->GetChangeCount(), 1);
    EXPECT_TRUE(ScratchData('View', 128).empty());
    EXPECT_FALSE(ScratchData('View', 129).empty());
    // The list went with the resource, as it was: an item no view shows stays.
    EXPECT_TRUE(ScratchData('STR#', 128).empty());
    EXPECT_EQ(ScratchData('STR#', 129), std::string("\x00\x01\x02hi", 5));
    EXPECT_EQ(manager.GetWindowOfKind(kWorksheetWindowKind)->GetTitle().ToString(), "Moved\xA5"
                                                                                    "129\xA5"
                                                                                    "Worksheet");
}

struct UniqueIDCase {
    const char* what;
    IdentifierType asked;
    IdentifierType answered;
};
const UniqueIDCase kUniqueIDs[] = {
    {"unused stays", 'free', 'free'},
    {"last character to 0", 'butA', 'but0'},
    {"then 1 to 9", 'used', 'use1'},
    {"then 10 to 99", 'nine', 'ni10'},
};

TEST_F(VBCManagerTest, AnIdentifierInUseIsMadeUnique) {
    auto root = PlainTree();
    for (IdentifierType id :
         {'used', 'use0', 'nine', 'nin0', 'nin1', 'nin2', 'nin3', 'nin4', 'nin5', 'nin6', 'nin7', 'nin8', 'nin9'}) {
        auto* sub = new TView;
        sub->SetIdentifier(id);
        root->AddSubView(sub);
    }
    OpenWith({{'View', 128, "Main", ImageOf(*root)}});
    ASSERT_NE(Manager(128).GetProtoView(), nullptr);  // the identifiers are those of the read tree
    for (const UniqueIDCase& c : kUniqueIDs) {
        SCOPED_TRACE(c.what);
        IdentifierType id = c.asked;
        Manager(128).CreateUniqueIDType(id);
        EXPECT_EQ(id, c.answered);
    }
}

TEST_F(VBCManagerTest, EditModeStripsGridSelectionsAndCreationToolsShowTheCross) {
    auto root = PlainTree();
    auto* grid = new TGridView;
    grid->InsColFirst(1, 20);
    grid->InsRowFirst(3, 16);
    grid->SelectCell(CLongPoint_AC(1, 2), false, false, true);
    root->AddSubView(grid);
    OpenWith({{'View', 128, "Main", ImageOf(*root)}});
    TProtoView* proto = Manager(128).GetProtoView();
    ASSERT_NE(proto, nullptr);
    bool sawGrid = false;
    for (SInt32 i = 0; i < proto->GetSubView(0)->CountSubViews(); ++i)
        if (auto* read = dynamic_cast<TGridView*>(proto->GetSubView(0)->GetSubView(i))) {
            sawGrid = true;
            EXPECT_EQ(read->LastSelectedCell(), CLongPoint_AC());
        }
    EXPECT_TRUE(sawGrid);

    gActiveTool = kFirstCreationTool;
    EXPECT_TRUE(proto->DoSetCursor(CLongPoint_AC(5, 5), nullptr));
    EXPECT_EQ(GetCursorInForce(), *LoadCursor(crossCursor));
    gActiveTool = kArrowTool;
}

// A double click on a row and the worksheet command of the view list open the row's worksheet.
TEST_F(VBCManagerTest, TheViewListOpensTheSelectedRowsWorksheet) {
    OpenWith({{'View', 128, "Main", ImageOf(*PlainTree())}, {'View', 129, "Other", ImageOf(*PlainTree())}});
    TViewWindow* list = fDocument->GetViewWindow();
    ASSERT_NE(list, nullptr);
    App().PerformAsEvent([&] { list->DoMenuCommand(cShowWorksheet); });  // row 1 is selected on opening
    fDriver->RunUntilIdle();
    EXPECT_NE(Manager(128).GetWindowOfKind(kWorksheetWindowKind), nullptr);
    EXPECT_EQ(Manager(129).GetWindowOfKind(kWorksheetWindowKind), nullptr);

    list->Select();
    fDriver->RunUntilIdle();
    TVVTextListView* grid = list->GetListView();
    CLongRect_AC row2 = grid->GetCellRect(CLongPoint_AC(2, 2));
    fDriver->Click(
        CTestDriver::GlobalPoint(grid, CLongPoint_AC((row2.left + row2.right) / 2, (row2.top + row2.bottom) / 2)), 2);
    fDriver->RunUntilIdle();
    EXPECT_NE(Manager(129).GetWindowOfKind(kWorksheetWindowKind), nullptr);
}

// In run mode a resource whose root is a window opens as that window; a dialog without a
// button that dismisses it is told about and opens as a plain window instead of being posed.
TEST_F(VBCManagerTest, RunModeOpensTheResourcesOwnWindow) {
    auto dialog = WindowTree();
    dialog->SetProcID(1);
    OpenWith({{'View', 128, "Window", ImageOf(*WindowTree())},
              {'View', 129, "Dialog", ImageOf(*dialog)},
              {'View', 130, "Plain", ImageOf(*PlainTree())}});
    gEditMode = false;
    const size_t before = App().GetWindows().size();
    Manager(128).OpenWorksheetWindow();
    EXPECT_EQ(Manager(128).GetWindowOfKind(kWorksheetWindowKind), nullptr);
    EXPECT_FALSE(Manager(128).HasProtoView());
    EXPECT_EQ(App().GetWindows().size(), before + 1);
    TWindow* opened = App().GetWindows().back();
    EXPECT_TRUE(opened->IsOpen());
    EXPECT_EQ(opened->CountSubViews(), 1);

    Manager(129).OpenWorksheetWindow();
    ASSERT_EQ(fAlerts.size(), 1u);
    EXPECT_EQ(App().GetWindows().size(), before + 2);
    EXPECT_FALSE(App().GetWindows().back()->IsModal());

    // A root that is no window gets the run-mode worksheet.
    Manager(130).OpenWorksheetWindow();
    ASSERT_NE(Manager(130).GetWindowOfKind(kWorksheetWindowKind), nullptr);
    EXPECT_EQ(Manager(130).GetWindowOfKind(kWorksheetWindowKind)->GetTitle().ToString(), "Plain\xA5"
                                                                                         "130\xA5"
                                                                                         "Run Mode");
}

struct ListKeyCase {
    const char* what;
    UInt8 charCode;
    UInt8 keyCode;
    SInt32 row;
};
const ListKeyCase kListKeys[] = {
    {"down from row 1", 31, kKeyDownArrow, 2},
    {"down stays on the last row", 31, kKeyDownArrow, 3},
    {"up", 30, kKeyUpArrow, 2},
    {"left: the first row", 28, kKeyLeftArrow, 1},
    {"up stays on row 1", 30, kKeyUpArrow, 1},
    {"right: the last row", 29, kKeyRightArrow, 3},
    {"return changes nothing", 13, kKeyReturn, 3},
};

TEST_F(VBCManagerTest, TheArrowKeysStepThroughTheViewList) {
    OpenWith({{'View', 128, "A", ImageOf(*PlainTree())},
              {'View', 129, "B", ImageOf(*PlainTree())},
              {'View', 130, "C", ImageOf(*PlainTree())}});
    TVVTextListView* grid = fDocument->GetViewWindow()->GetListView();
    for (const ListKeyCase& c : kListKeys) {
        SCOPED_TRACE(c.what);
        fDriver->PressKey(c.charCode, c.keyCode);
        EXPECT_EQ(grid->FirstSelectedCell().v, c.row);
        EXPECT_EQ(grid->LastSelectedCell().v, c.row);
    }
}

}  // namespace
