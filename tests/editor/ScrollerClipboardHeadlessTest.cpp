// A scroller cut, copied or duplicated keeps its scroll bars: the program itself, headless, on
// copies of the real views file, on the worksheet and in the hierarchy window, each result saved
// and read back. 'View' 1100 holds a scroller with both bars beside it in the window; 'View' 1005
// a container with a scroller and its one bar inside.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/attributes/ScriptRunSupport.h"
#include "tests/framework/toolbox/FilesTestSupport.h"

namespace {

namespace fs = std::filesystem;

const std::string kViewsFixture = std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-views.rsrc";

std::string Tool(const char* name) { return "'" + std::string(VANTIX_BINARY_DIR) + "/" + name + "' "; }

std::string Output(const std::string& command) { return attributes_test::RunCommand(command).second; }

std::string SelectNextTimes(int times) {
    std::string keys;
    for (int i = 0; i < times; ++i) keys += "menu 1011\n";
    return keys + "wait-idle\n";
}

// The worksheet of the view list's row (counted from 0) with the view the steps select.
std::string WorksheetOf(int row, int selectNext) {
    return attributes_test::KeysDownToRow(row) + "menu 6004\nwait-idle\n" + SelectNextTimes(selectNext);
}

struct Resource {
    int id;
    int row;         // in the views file's view list
    int selectNext;  // Select Next View picks the scroller, or the container that holds it
    int barsEach;    // the bars the file's scroller names, all held by the View
};
const Resource kLogWindow{1100, 15, 2, 2};
const Resource kAboutBox{1005, 1, 5, 1};

// A view of viewdump's listing: its identifier and where it stands in its superview.
struct Listed {
    std::string id;
    int v = 0, h = 0;
};

// The scrollers of a View as the file holds them, in the order written, with the bars each names,
// and the scroll bars the View holds by identifier.
struct ScrollersOf {
    std::vector<Listed> scrollers;
    std::vector<std::vector<std::string>> named;  // at the scrollers' positions
    std::map<std::string, Listed> bars;
    std::string listing;  // viewdump's, without its count of objects
};

ScrollersOf ReadScrollers(const std::string& file, int id) {
    ScrollersOf read;
    const auto [status, listing] =
        attributes_test::RunCommand(Tool("viewdump") + "'" + file + "' " + std::to_string(id));
    EXPECT_EQ(status, 0) << listing;
    const std::regex line(R"(^\s*(\S+) '(.{4})' '(.{4})' at \((-?\d+), (-?\d+)\))");
    std::istringstream lines(listing);
    for (std::string each; std::getline(lines, each);) {
        if (each.rfind("objects:", 0) != 0) read.listing += each + "\n";
        std::smatch m;
        if (!std::regex_search(each, m, line)) continue;
        const Listed view{m[3].str(), std::stoi(m[4].str()), std::stoi(m[5].str())};
        if (m[1].str() == "TScroller") read.scrollers.push_back(view);
        if (m[1].str() == "TScrollerScrollBar") read.bars[view.id] = view;
    }
    const std::string rez = Output(Tool("viewdump") + "--rez '" + file + "' " + std::to_string(id));
    const std::regex names(R"(Scroller \{\s*(noID|'(.{4})'),\s*(noID|'(.{4})'))");
    for (auto it = std::sregex_iterator(rez.begin(), rez.end(), names); it != std::sregex_iterator(); ++it) {
        std::vector<std::string> named;
        for (int group : {2, 4})
            if ((*it)[group].matched) named.push_back((*it)[group].str());
        read.named.push_back(named);
    }
    EXPECT_EQ(read.named.size(), read.scrollers.size()) << rez;
    return read;
}

// Each scroller names bars the View holds, as many as the file's scroller, standing beside it as
// the file's bars stand beside the file's scroller; no two scrollers name the same bar.
void ExpectEachScrollerHasItsOwnBars(const ScrollersOf& read, const ScrollersOf& original, size_t scrollers) {
    ASSERT_EQ(read.scrollers.size(), scrollers) << read.listing;
    ASSERT_EQ(original.scrollers.size(), 1u);
    const Listed& firstScroller = original.scrollers[0];
    std::set<std::string> named;
    for (size_t i = 0; i < read.scrollers.size(); ++i) {
        const Listed& scroller = read.scrollers[i];
        SCOPED_TRACE("scroller '" + scroller.id + "'");
        ASSERT_EQ(read.named[i].size(), original.named[0].size()) << read.listing;
        for (size_t b = 0; b < read.named[i].size(); ++b) {
            const std::string& bar = read.named[i][b];
            EXPECT_TRUE(named.insert(bar).second) << "'" << bar << "' named twice\n" << read.listing;
            const auto held = read.bars.find(bar);
            ASSERT_NE(held, read.bars.end()) << "no bar '" << bar << "'\n" << read.listing;
            const Listed& originalBar = original.bars.at(original.named[0][b]);
            EXPECT_EQ(held->second.v - scroller.v, originalBar.v - firstScroller.v) << read.listing;
            EXPECT_EQ(held->second.h - scroller.h, originalBar.h - firstScroller.h) << read.listing;
        }
    }
    EXPECT_EQ(read.bars.size(), named.size()) << read.listing;
}

std::string WithoutResizeIcon(const std::string& listing) {
    std::string kept;
    std::istringstream lines(listing);
    for (std::string each; std::getline(lines, each);)
        if (each.find("TResizeIconAdorner") == std::string::npos) kept += each + "\n";
    return kept;
}

std::string ViewBytes(const std::string& file, int id) {
    return Output(Tool("rsrcdump") + "--dump '" + file + "' View " + std::to_string(id) + " | od -An -v -tx1");
}

enum class Outcome {
    kAsItWas,   // the View as the file held it, but for the window's resize icon
    kTwoOfIt,   // the scroller (or its container) and a copy of it
    kTakenOut,  // neither the scroller nor its bars
};

struct ScrollerCase {
    const char* what;
    const Resource* resource;
    const char* steps;  // after the worksheet's selection
    Outcome outcome;
};

const char* const kSave = "menu 30\nwait-idle\n";

const ScrollerCase kScrollerCases[] = {
    {"1100: Cut, Paste", &kLogWindow, "menu 103\nwait-idle\nmenu 105\nwait-idle\n", Outcome::kAsItWas},
    {"1100: Cut, Paste, Undo, Redo", &kLogWindow,
     "menu 103\nwait-idle\nmenu 105\nwait-idle\nmenu 101\nwait-idle\nmenu 102\nwait-idle\n", Outcome::kAsItWas},
    {"1100: Select All, Cut, Paste", &kLogWindow, "menu 110\nmenu 103\nwait-idle\nmenu 105\nwait-idle\n",
     Outcome::kAsItWas},
    {"1100: Cut, Paste in the hierarchy window", &kLogWindow,
     "menu 6002\nwait-idle\nmenu 103\nwait-idle\nmenu 105\nwait-idle\n", Outcome::kAsItWas},
    {"1100: Cut, Undo", &kLogWindow, "menu 103\nwait-idle\nmenu 101\nwait-idle\n", Outcome::kAsItWas},
    {"1100: Cut, Undo, Redo", &kLogWindow, "menu 103\nwait-idle\nmenu 101\nwait-idle\nmenu 102\nwait-idle\n",
     Outcome::kTakenOut},
    {"1100: Copy, Paste", &kLogWindow, "menu 104\nwait-idle\nmenu 105\nwait-idle\n", Outcome::kTwoOfIt},
    {"1100: Copy, Paste, Undo, Redo", &kLogWindow,
     "menu 104\nwait-idle\nmenu 105\nwait-idle\nmenu 101\nwait-idle\nmenu 102\nwait-idle\n", Outcome::kTwoOfIt},
    {"1100: Duplicate", &kLogWindow, "menu 1010\nwait-idle\n", Outcome::kTwoOfIt},
    {"1100: Duplicate, Undo, Redo", &kLogWindow, "menu 1010\nwait-idle\nmenu 101\nwait-idle\nmenu 102\nwait-idle\n",
     Outcome::kTwoOfIt},
    {"1100: Copy, Paste in the hierarchy window", &kLogWindow,
     "menu 6002\nwait-idle\nmenu 104\nwait-idle\nmenu 105\nwait-idle\n", Outcome::kTwoOfIt},
    {"1005: the container, Cut, Paste", &kAboutBox, "menu 103\nwait-idle\nmenu 105\nwait-idle\n", Outcome::kAsItWas},
    {"1005: the container, Cut, Undo, Redo", &kAboutBox,
     "menu 103\nwait-idle\nmenu 101\nwait-idle\nmenu 102\nwait-idle\n", Outcome::kTakenOut},
    {"1005: the container, Copy, Paste", &kAboutBox, "menu 104\nwait-idle\nmenu 105\nwait-idle\n", Outcome::kTwoOfIt},
    {"1005: the container, Duplicate", &kAboutBox, "menu 1010\nwait-idle\n", Outcome::kTwoOfIt},
    {"1005: the container, Copy, Paste in the hierarchy window", &kAboutBox,
     "menu 6002\nwait-idle\nmenu 104\nwait-idle\nmenu 105\nwait-idle\n", Outcome::kTwoOfIt},
};

class ScrollerClipboardHeadless : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(std::string(VANTIX_BINARY_DIR) + "/vantix"))
            GTEST_SKIP() << "this build has no desktop program (VANTIX_DESKTOP is off)";
    }

    // The copy of the views file after the steps on the resource's worksheet, and a save.
    std::string Run(const files_test::TempFolder& folder, const Resource& resource, const std::string& steps) {
        const std::string file = attributes_test::CopyOfRealViewsFile(folder);
        const std::string script = folder.Path() + "/script.txt";
        files_test::WriteBytes(
            script, files_test::Bytes(WorksheetOf(resource.row, resource.selectNext) + steps + kSave + "quit\n"));
        const auto [status, output] = attributes_test::RunProgram(folder, script, file);
        EXPECT_EQ(status, 0) << output;
        return file;
    }
};

TEST_F(ScrollerClipboardHeadless, AScrollerCutCopiedOrDuplicatedKeepsItsScrollBars) {
    for (const ScrollerCase& c : kScrollerCases) {
        SCOPED_TRACE(c.what);
        const Resource& resource = *c.resource;
        const ScrollersOf original = ReadScrollers(kViewsFixture, resource.id);
        ASSERT_EQ(original.bars.size(), size_t(resource.barsEach)) << original.listing;
        files_test::TempFolder folder;
        const std::string file = Run(folder, resource, c.steps);
        const ScrollersOf read = ReadScrollers(file, resource.id);
        switch (c.outcome) {
            case Outcome::kAsItWas:
                EXPECT_EQ(WithoutResizeIcon(read.listing), WithoutResizeIcon(original.listing));
                ExpectEachScrollerHasItsOwnBars(read, original, 1);
                break;
            case Outcome::kTwoOfIt: ExpectEachScrollerHasItsOwnBars(read, original, 2); break;
            case Outcome::kTakenOut:
                EXPECT_TRUE(read.scrollers.empty()) << read.listing;
                EXPECT_TRUE(read.bars.empty()) << read.listing;
                break;
        }
    }
}

// Cut and Paste give the View back as a Cut and its Undo do, byte for byte: both write the
// window as an edited one. 'View' 1005's text view keeps naming its own text style, not the
// first of the file's equal ones.
TEST_F(ScrollerClipboardHeadless, ACutAndPastedScrollerGivesItsViewBackByteForByte) {
    for (const Resource* resource : {&kLogWindow, &kAboutBox}) {
        SCOPED_TRACE(resource->id);
        files_test::TempFolder undone, pasted;
        const std::string asItWas = Run(undone, *resource, "menu 103\nwait-idle\nmenu 101\nwait-idle\n");
        const std::string file = Run(pasted, *resource, "menu 103\nwait-idle\nmenu 105\nwait-idle\n");
        EXPECT_EQ(ViewBytes(file, resource->id), ViewBytes(asItWas, resource->id));
    }
}

}  // namespace
