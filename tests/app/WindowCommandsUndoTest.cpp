// The edit commands of a view resource's windows, undone and redone where they were given: on the
// real views file, with the pointer, the keys and the menu bar. Each window keeps its own last
// command, so the Edit menu of the window a command was given in names it for Undo and Redo, and
// the resource's other windows offer nothing of it; the saved 'View' (and its texts) is the file's
// own after an undo and the command's result after a redo.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "app/manager/ProtoView.h"
#include "app/manager/VBCManager.h"
#include "editor/hierarchy/DecompView.h"
#include "editor/hierarchy/HierarchyWindow.h"
#include "framework/application/TestDriver.h"
#include "framework/menus/MenuBar.h"
#include "framework/toolbox/KeyCodes.h"
#include "framework/toolbox/Resources.h"
#include "tests/app/DocumentTestSupport.h"

namespace window_commands_undo_test {

namespace fs = std::filesystem;
using app_test::WorksheetFixture;

// 'View' 1041 of the real views file: a plain view 'view' holding the static texts 'item', 'inst',
// 'avai' and 'acti' side by side; its texts are in 'STR#' 1041.
constexpr ResID kUpdateListView = 1041;

// Where a command is given, and where Undo is asked for when not there.
enum class Place { kWorksheet, kHierarchy, kRez };

const char* NameOf(Place place) {
    switch (place) {
        case Place::kWorksheet: return "worksheet";
        case Place::kHierarchy: return "hierarchy window";
        case Place::kRez: return "Rez source window";
    }
    return "";
}

CommandNumber OpeningCommand(Place place) {
    switch (place) {
        case Place::kWorksheet: return cShowWorksheet;
        case Place::kHierarchy: return cShowHierarchy;
        case Place::kRez: return cShowRez;
    }
    return cShowWorksheet;
}

// What happens after the command.
enum class Ending {
    kDone,             // saved as the command left it
    kUndone,           // Undo chosen in the same window
    kRedone,           // Undo, then Redo (the same item, by its key)
    kOtherWindowUndo,  // the other window offers no Undo; back in the first, Undo
};

const char* NameOf(Ending ending) {
    switch (ending) {
        case Ending::kDone: return "done";
        case Ending::kUndone: return "undone";
        case Ending::kRedone: return "undone and redone";
        case Ending::kOtherWindowUndo: return "Undo asked in the other window, then in its own";
    }
    return "";
}

// The saved resource: the 'View' bytes and its texts.
struct SavedView {
    std::vector<UInt8> view;
    std::vector<UInt8> texts;
    bool operator==(const SavedView&) const = default;
    friend void PrintTo(const SavedView& saved, std::ostream* out) {
        *out << "'View' of " << saved.view.size() << " bytes, 'STR#' of " << saved.texts.size() << " bytes";
    }
};

class WindowCommandsUndoTest : public WorksheetFixture {
public:
    // The gestures of the table below reach these.
    using WorksheetFixture::ClickView;
    using WorksheetFixture::DragView;
    using WorksheetFixture::SelectViews;

    std::string Path() const { return fFiles.Path() + "/views.rsrc"; }

    // The document open on a fresh copy of the file, the resource's worksheet and hierarchy
    // window opened, the worksheet in front; false when one of them did not open.
    bool OpenBoth() {
        if (fDocument) {
            App().PerformAsEvent([&] { fDocument->Close(); });
            fDriver->RunUntilIdle();
            fDocument = nullptr;
        }
        fs::remove(Path());
        fs::copy_file(std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-views.rsrc", Path());
        fs::permissions(Path(), fs::perms::owner_write, fs::perm_options::add);
        FSSpec spec;
        if (FSMakeFSSpecFromPath(Path(), &spec) != noErr || !OpenWorksheet(spec, kUpdateListView)) {
            ADD_FAILURE() << "the worksheet did not open: error " << App().GetLastError();
            return false;
        }
        // The worksheet below the palette and the hierarchy window beside it, clear of each other.
        App().PerformAsEvent([&] { fWorksheet->Locate(CLongPoint_AC(60, 340), true); });
        EXPECT_TRUE(fDriver->PickMenuItem(cShowHierarchy));
        THierarchyWindow* hierarchy = Hierarchy();
        if (!hierarchy) {
            ADD_FAILURE() << "the hierarchy window did not open";
            return false;
        }
        App().PerformAsEvent([&] { hierarchy->Locate(CLongPoint_AC(480, 40), true); });
        fDriver->RunUntilIdle();
        return BringToFront(Place::kWorksheet);
    }
    THierarchyWindow* Hierarchy() const {
        return dynamic_cast<THierarchyWindow*>(fManager->GetWindowOfKind(kHierarchyWindowKind));
    }
    // Through the Windows menu, as the user brings a window of the resource to the front.
    bool BringToFront(Place place) {
        const SInt32 kind = SInt32(OpeningCommand(place));
        if (TWindow* window = fManager->GetWindowOfKind(kind); window && window->IsFrontWindow()) return true;
        EXPECT_TRUE(fDriver->PickMenuItem(OpeningCommand(place))) << "the Windows menu offers no " << NameOf(place);
        fDriver->RunUntilIdle();
        TWindow* window = fManager->GetWindowOfKind(kind);
        EXPECT_TRUE(window && window->IsFrontWindow()) << "the " << NameOf(place) << " is not in front";
        return window && window->IsFrontWindow();
    }

    // The text cell of the view's row in the hierarchy window.
    Point RowTextPoint(IdentifierType id) const {
        TDecompView& decomp = *Hierarchy()->GetDecompView();
        TView* view = id == kProtoViewID ? static_cast<TView*>(fManager->GetProtoView())
                                         : fManager->GetProtoView()->SearchSubView(id);
        const SInt32 row = decomp.RowFromView(view);
        EXPECT_GT(row, 0) << "no row for " << IdentifierText(id);
        const CLongRect_AC cell = decomp.GetCellRect(CLongPoint_AC(2, row));
        const SInt16 left = decomp.GetInfoList()->At(row)->fTextLeft;
        return CTestDriver::GlobalPoint(&decomp, CLongPoint_AC(cell.left + left + 10, (cell.top + cell.bottom) / 2));
    }
    Point RowIconPoint(IdentifierType id) const {
        TDecompView& decomp = *Hierarchy()->GetDecompView();
        const SInt32 row = decomp.RowFromView(fManager->GetProtoView()->SearchSubView(id));
        const CLongRect_AC icon = decomp.ClassIconRect(row, decomp.GetCellRect(CLongPoint_AC(2, row)));
        return CTestDriver::GlobalPoint(&decomp, CLongPoint_AC(icon.left + 8, icon.top + 8));
    }
    void DragRow(IdentifierType from, IdentifierType onto, UInt16 modifiers) {
        fDriver->Drag(RowIconPoint(from), RowTextPoint(onto), 6, modifiers);
        fDriver->RunUntilIdle();
    }

    // The Undo item and whether it can be chosen, as the menus are set up when the user presses on
    // the bar.
    std::string UndoItem() {
        App().PerformAsEvent([&] { App().SetupTheMenus(); });
        return CommandItemText(cUndo).ToString() + (App().CommandEnabled(cUndo) ? "" : " (disabled)");
    }
    void Key(UInt8 c, UInt16 modifiers = kModifierCommand) {
        fDriver->PressKey(c, kKeyUnknown, modifiers);
        fDriver->RunUntilIdle();
    }
    void PressFunctionKey(SInt32 n) {
        fDriver->PressKey(kCharFunctionKey, kKeyFunction[n - 1]);
        fDriver->RunUntilIdle();
    }
    void ClickRow(IdentifierType id) { fDriver->Click(RowTextPoint(id)); }
    void Pick(CommandNumber command) {
        EXPECT_TRUE(fDriver->PickMenuItem(command)) << "command " << command << " is not enabled";
        fDriver->RunUntilIdle();
    }
    // The keys still reach the window in front: Select All by its key selects every view.
    void ExpectSelectAllByKey() {
        Key('a');
        SInt32 views = 0;
        std::function<void(const TView*)> count = [&](const TView* view) {
            for (SInt32 i = 0; i < view->CountSubViews(); ++i) {
                ++views;
                count(view->GetSubView(i));
            }
        };
        count(fManager->GetProtoView());
        EXPECT_EQ(fManager->CountSelectedViews(false), views) << "Select All by its key did not select every view";
    }

    // Saved through the File menu, then read back from the file as another program would.
    SavedView Save() {
        Pick(cSave);
        return Read(Path());
    }
    static SavedView Read(const std::string& path) {
        SavedView saved;
        CSaveResFile_AC keep;
        const SInt16 refNum = OpenResFile(path, fsRdPerm);
        EXPECT_NE(refNum, kResFileNotOpened) << path;
        if (refNum == kResFileNotOpened) return saved;
        UseResFile(refNum);
        auto bytes = [](ResType type) {
            std::vector<UInt8> out;
            if (Handle h = Get1Resource(type, kUpdateListView)) {
                out.resize(size_t(GetHandleSize(h)));
                if (!out.empty()) std::memcpy(out.data(), *h, out.size());
            }
            return out;
        };
        saved.view = bytes(kViewResourceType);
        saved.texts = bytes('STR#');
        CloseResFile(refNum);
        return saved;
    }
};

// One gesture: the views it needs selected (clicked on the worksheet, in front) and how it is
// given in the window in front.
struct Gesture {
    const char* what;
    std::vector<Place> places;  // where a user can give it
    std::function<void(WindowCommandsUndoTest&)> select;
    std::function<void(WindowCommandsUndoTest&)> give;
    const char* undoItem;
};

TEST_F(WindowCommandsUndoTest, EachWindowUndoesAndRedoesTheCommandsGivenInIt) {
    using T = WindowCommandsUndoTest;
    auto clickActi = [](T& t) { t.ClickView('acti'); };
    const Gesture gestures[] = {
        {"Copy and Paste from the Edit menu",
         {Place::kHierarchy, Place::kWorksheet},
         clickActi,
         [](T& t) {
             t.Pick(cCopy);
             t.Pick(cPaste);
         },
         "Undo Paste"},
        {"Copy and Paste by their keys",
         {Place::kHierarchy, Place::kWorksheet},
         clickActi,
         [](T& t) {
             t.Key('c');
             t.Key('v');
         },
         "Undo Paste"},
        {"Duplicate by its key",
         {Place::kHierarchy, Place::kWorksheet},
         clickActi,
         [](T& t) { t.Key('d'); },
         "Undo Duplicate"},
        {"Duplicate from the Edit menu",
         {Place::kHierarchy, Place::kWorksheet},
         clickActi,
         [](T& t) { t.Pick(cDuplicate); },
         "Undo Duplicate"},
        {"Cut by its key",
         {Place::kHierarchy, Place::kWorksheet, Place::kRez},
         clickActi,
         [](T& t) { t.Key('x'); },
         "Undo Cut"},
        {"Clear by Backspace",
         {Place::kHierarchy, Place::kWorksheet},
         clickActi,
         [](T& t) { t.Key(kCharBackspace, 0); },
         "Undo Clear"},
        {"Clear from the Edit menu",
         {Place::kHierarchy, Place::kWorksheet, Place::kRez},
         clickActi,
         [](T& t) { t.Pick(cClear); },
         "Undo Clear"},
        {"two texts aligned by their left edges with F5",
         {Place::kHierarchy, Place::kWorksheet},
         [](T& t) {
             t.SelectViews({'avai', 'acti'});
         },
         [](T& t) { t.PressFunctionKey(5); },
         "Undo Alignment"},
        // The copy and its move are one step, which the move names.
        {"a text option-dragged: its duplicate moved",
         {Place::kWorksheet},
         clickActi,
         [](T& t) { t.DragView('acti', 0, 40, kModifierOption); },
         "Undo Move"},
        {"a row option-dragged after a sibling's",
         {Place::kHierarchy},
         {},
         [](T& t) {
             t.ClickRow('acti');
             t.DragRow('acti', 'item', kModifierOption);
         },
         "Undo Move in Hierarchy"},
        {"a row dragged onto the root's",
         {Place::kHierarchy},
         {},
         [](T& t) {
             t.ClickRow('item');
             t.DragRow('item', kProtoViewID, 0);
         },
         "Undo Move in Hierarchy"},
    };
    const Ending endings[] = {Ending::kDone, Ending::kUndone, Ending::kRedone, Ending::kOtherWindowUndo};

    const SavedView before = Read(std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-views.rsrc");
    ASSERT_FALSE(before.view.empty());
    for (const Gesture& g : gestures) {
        // What the gesture leaves, given in each of its windows: the same wherever it was given.
        std::map<Place, SavedView> done;
        for (Place place : g.places) {
            // A window that takes none of the gesture's commands stands for "the other window".
            const Place other = place == Place::kWorksheet ? Place::kHierarchy : Place::kWorksheet;
            for (Ending ending : endings) {
                SCOPED_TRACE(std::string(g.what) + ", given in the " + NameOf(place) + ", " + NameOf(ending));
                if (!OpenBoth()) return;
                if (g.select) g.select(*this);
                if (place == Place::kRez && !fManager->GetWindowOfKind(kRezWindowKind)) Pick(cShowRez);
                BringToFront(place);
                g.give(*this);
                EXPECT_EQ(UndoItem(), g.undoItem);
                switch (ending) {
                    case Ending::kDone: {
                        ExpectSelectAllByKey();
                        done[place] = Save();
                        EXPECT_NE(done[place], before) << "the gesture changed nothing";
                        if (done.count(g.places.front())) {
                            EXPECT_EQ(done[place], done[g.places.front()])
                                << "not the same as given in the " << NameOf(g.places.front());
                        }
                        break;
                    }
                    case Ending::kUndone:
                        Pick(cUndo);
                        EXPECT_EQ(UndoItem(), "Redo" + std::string(g.undoItem).substr(4));
                        EXPECT_EQ(Save(), before);
                        break;
                    case Ending::kRedone:
                        Pick(cUndo);
                        Key('z');
                        EXPECT_EQ(UndoItem(), g.undoItem);
                        EXPECT_EQ(Save(), done[place]);
                        break;
                    case Ending::kOtherWindowUndo:
                        BringToFront(other);
                        // The word's apostrophe in Mac Roman.
                        EXPECT_EQ(UndoItem(), "Can\xD5t Undo (disabled)");
                        Key('z');
                        BringToFront(place);
                        EXPECT_EQ(UndoItem(), g.undoItem);
                        Pick(cUndo);
                        EXPECT_EQ(Save(), before);
                        break;
                }
            }
        }
    }
}

}  // namespace window_commands_undo_test
