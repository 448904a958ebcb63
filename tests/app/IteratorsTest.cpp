// Iterating a folder's items and a snapshot of a view's subviews.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/documents/FileIterator.h"
#include "app/manager/SubViewListIterator.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/views/View.h"
#include "tests/framework/toolbox/FilesTestSupport.h"

namespace {

using files_test::TempFolder;
namespace fs = std::filesystem;

// Collects each item's name from First until Next answers null, so the list keeps the iterator's
// order; the test below calls First again afterwards, so First must restart the walk.
std::vector<std::string> Walk(CFileIterator& files) {
    std::vector<std::string> names;
    for (const CatalogItem* item = files.First(); item; item = files.Next()) names.push_back(item->spec.name);
    return names;
}

// An empty folder gives null from First and Next and false from More, with nothing raised.
TEST(FileIterator, AnEmptyFolderAnswersNoneAtOnce) {
    TempFolder folder;
    CFileIterator files(folder.Path());
    EXPECT_EQ(files.First(), nullptr);
    EXPECT_FALSE(files.More());
    EXPECT_EQ(files.Next(), nullptr);
}

// Items come in name order, a, b, c, with the folder listed among the files; false as the second
// constructor argument reverses that order.
TEST(FileIterator, VisitsFilesAndFoldersForwardsAndBackwards) {
    TempFolder folder;
    std::ofstream(folder / "a") << "1";
    fs::create_directory(folder / "b");
    std::ofstream(folder / "c") << "3";
    CFileIterator forwards(folder.Path());
    EXPECT_EQ(Walk(forwards), (std::vector<std::string>{"a", "b", "c"}));
    CFileIterator backwards(folder.Path(), false);
    EXPECT_EQ(Walk(backwards), (std::vector<std::string>{"c", "b", "a"}));
    // The folder item says it is one.
    forwards.First();
    const CatalogItem* b = forwards.Next();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->isFolder);
    EXPECT_EQ(b->fileType, kFolderFileType);
    // At the end it stays ended.
    while (forwards.Next()) {}
    EXPECT_EQ(forwards.Next(), nullptr);
}

// While "a" is current, "a" and "b" are removed from disk; the walk must still go on to c and d,
// so a vanished item is skipped instead of ending the iteration.
TEST(FileIterator, AnItemDeletedMeanwhileIsPassedOverNotTheEnd) {
    TempFolder folder;
    for (const char* name : {"a", "b", "c", "d"}) std::ofstream(folder / name) << name;
    CFileIterator files(folder.Path());
    std::vector<std::string> seen;
    for (const CatalogItem* item = files.First(); item; item = files.Next()) {
        seen.push_back(item->spec.name);
        // Deleting the current item and the one after it skips exactly the deleted ones.
        if (item->spec.name == "a") {
            fs::remove(folder / "a");
            fs::remove(folder / "b");
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "c", "d"}));
}

// A path that does not exist raises CException_AC in the constructor instead of giving an empty
// walk.
TEST(FileIterator, AFolderThatCannotBeListedIsRaised) {
    TempFolder folder;
    EXPECT_THROW(CFileIterator(folder / "missing"), CException_AC);
}

// Three subviews; each row moves or removes views while the iteration runs.
struct MoveCase {
    const char* what;
    // Runs once for each visited view, with that view as current, before the iterator is advanced.
    void (*during)(TView& owner, TView& other, TView* current);
};
// Cases: no change, the current view moved to other on each visit, and all three moved away on the
// first visit.
const MoveCase kMoves[] = {
    {"nothing", [](TView&, TView&, TView*) {}},
    {"each visited view moves to another view",
     [](TView& owner, TView& other, TView* current) { other.AddSubView(owner.RemoveSubView(current)); }},
    {"the first visit moves them all",
     [](TView& owner, TView& other, TView*) {
         while (owner.CountSubViews() > 0) other.AddSubView(owner.RemoveSubView(owner.GetSubView(0)));
     }},
};

// The iterator keeps the subviews its view had when it was built, so moves during the walk neither
// skip nor repeat a view.
TEST(SubViewListIterator, VisitsTheSubviewsItHadOnceInTheirOrder) {
    for (const MoveCase& c : kMoves) {
        SCOPED_TRACE(c.what);
        TView owner, other;
        std::vector<TView*> subviews;
        for (int i = 0; i < 3; ++i) {
            subviews.push_back(new TView);
            owner.AddSubView(subviews.back());
        }
        std::vector<TView*> visited;
        CSubViewListIterator it(&owner);
        for (TView* view = it.CurrentView(); view; view = it.Next()) {
            visited.push_back(view);
            c.during(owner, other, view);
        }
        // Added order, even when owner is already empty after the first visit.
        EXPECT_EQ(visited, subviews);
        EXPECT_EQ(it.Next(), nullptr);
        // Views only change owner, so the two counts still add up to three.
        EXPECT_EQ(owner.CountSubViews() + other.CountSubViews(), 3);
    }
}

// A null owner and a view with no subviews both give null at once.
TEST(SubViewListIterator, NoViewOrNoSubviewsAnswersNone) {
    TView empty;
    CSubViewListIterator none(nullptr);
    EXPECT_EQ(none.CurrentView(), nullptr);
    CSubViewListIterator bare(&empty);
    EXPECT_EQ(bare.CurrentView(), nullptr);
    EXPECT_EQ(bare.Next(), nullptr);
}

}  // namespace
