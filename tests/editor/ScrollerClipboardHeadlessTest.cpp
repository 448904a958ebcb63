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

// The bars each scroller of the View names, in the order of the tree, as its Rez text gives them.
std::vector<std::vector<std::string>> NamedBars(const std::string& file, int id) {
    const std::string rez = Output(Tool("viewdump") + "--rez '" + file + "' " + std::to_string(id));
    const std::regex names(R"(Scroller \{\s*(noID|'(.{4})'),\s*(noID|'(.{4})'))");
    std::vector<std::vector<std::string>> named;
    for (auto it = std::sregex_iterator(rez.begin(), rez.end(), names); it != std::sregex_iterator(); ++it) {
        std::vector<std::string> bars;
        for (int group : {2, 4})
            if ((*it)[group].matched) bars.push_back((*it)[group].str());
        named.push_back(bars);
    }
    return named;
}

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
    read.named = NamedBars(file, id);
    EXPECT_EQ(read.named.size(), read.scrollers.size()) << read.listing;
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

// ---- Every gesture that places a copy of a scroller ----------------------------------------

// A View's views as viewdump lists them, each with its superview, and the bars each scroller
// names as its Rez text gives them.
struct ViewTree {
    struct View {
        std::string signature, id;
        int super = -1;  // index of the superview in `views`; -1 for the root
    };
    std::vector<View> views;
    std::vector<int> scrollers;                   // indices in `views`, in the order written
    std::vector<std::vector<std::string>> named;  // at the scrollers' positions
    std::string listing;                          // without the window's resize icon
};

ViewTree ReadTree(const std::string& file, int id) {
    ViewTree tree;
    const auto [status, listing] =
        attributes_test::RunCommand(Tool("viewdump") + "'" + file + "' " + std::to_string(id));
    EXPECT_EQ(status, 0) << listing;
    tree.listing = WithoutResizeIcon(listing);
    const std::regex line(R"(^( *)\S+ '(.{4})' '(.{4})' at \()");
    std::vector<int> open;  // the last view at each depth
    std::istringstream lines(listing);
    for (std::string each; std::getline(lines, each);) {
        std::smatch m;
        if (!std::regex_search(each, m, line)) continue;
        const size_t depth = m[1].length() / 2;
        open.resize(depth + 1, -1);
        tree.views.push_back({m[2].str(), m[3].str(), depth > 0 ? open[depth - 1] : -1});
        open[depth] = int(tree.views.size()) - 1;
        if (m[2].str() == "scrl") tree.scrollers.push_back(open[depth]);
    }
    tree.named = NamedBars(file, id);
    EXPECT_EQ(tree.named.size(), tree.scrollers.size()) << tree.listing;
    return tree;
}

// What the scrollers of a View name: bars it does not hold, bars no scroller names, and the bars
// named that stand beside the scroller naming them.
struct Naming {
    std::vector<std::string> missing;  // "scroller names bar"
    int unnamedBars = 0;
    int scrollers = 0;
    std::set<std::pair<int, int>> beside;  // (scroller, bar) indices in the tree's views
};

Naming NamingOf(const ViewTree& tree) {
    Naming naming;
    naming.scrollers = int(tree.scrollers.size());
    std::set<int> namedBars;
    for (size_t s = 0; s < tree.scrollers.size() && s < tree.named.size(); ++s) {
        const ViewTree::View& scroller = tree.views[size_t(tree.scrollers[s])];
        for (const std::string& name : tree.named[s]) {
            bool held = false;
            for (size_t v = 0; v < tree.views.size(); ++v) {
                const ViewTree::View& bar = tree.views[v];
                if (bar.signature != "ssbr" || bar.id != name) continue;
                held = true;
                namedBars.insert(int(v));
                if (bar.super == scroller.super) naming.beside.insert({tree.scrollers[s], int(v)});
            }
            if (!held) naming.missing.push_back("'" + scroller.id + "' names '" + name + "'");
        }
    }
    for (size_t v = 0; v < tree.views.size(); ++v)
        if (tree.views[v].signature == "ssbr" && !namedBars.count(int(v))) ++naming.unnamedBars;
    return naming;
}

// A scroller of the real views file, and how a user reaches it on its worksheet.
struct Source {
    const char* name;
    int id, row;     // the View and its row in the view list
    int selectNext;  // Select Next View picks it
    // Where the option-drag presses, on it and on none of its views, and where it lets go; none
    // when its views cover it.
    const char* grip;
    int pairs;     // the scroller's bars its copy names beside it
    int cutPairs;  // those the View loses when the scroller is cut
};
const Source kSources[] = {
    // 'bol0' names 'voli', which stands in another view; 'vol0' beside it is named by nobody.
    {"1001's scroller 'bol0'", 1001, 0, 4, "@bol0 @bol0+30+20", 1, 0},
    {"1001's 'vie0', holding 'bol0'", 1001, 0, 3, "@vie0-38+41 @vie0-8+61", 1, 0},
    {"1001's 'invw', holding 'vie0'", 1001, 0, 2, "@invw-290+0 @invw-260+20", 1, 0},
    // Its text view covers it.
    {"1100's scroller", 1100, 15, 2, nullptr, 2, 2},
};

struct Destination {
    int id, row;
};
const Destination kElsewhere[] = {{1100, 15}, {1005, 1}};

enum class After {
    kOneMore,         // the View with one more copy of the scroller
    kAsItWas,         // the View as the file held it
    kCutAndPasted,    // the scroller moved to the View's root, naming the bars that came with it
    kCutPasteUndone,  // the View without the scroller
};

struct PlacingCase {
    std::string what;
    const Source* source;
    int view, row;      // where the copy lands
    std::string steps;  // after the source's worksheet and selection
    After after;
};

const char* const kUndo = "menu 101\nwait-idle\n";
const char* const kRedo = "menu 102\nwait-idle\n";

std::vector<PlacingCase> PlacingCases() {
    std::vector<PlacingCase> cases;
    for (const Source& source : kSources) {
        struct Gesture {
            std::string what, steps;
            After done;  // and each with its Undo, and Undo and Redo
        };
        std::vector<Gesture> gestures = {
            {"Copy, Paste", "menu 104\nwait-idle\nmenu 105\nwait-idle\n", After::kOneMore},
            {"Duplicate", "menu 1010\nwait-idle\n", After::kOneMore},
            {"Copy, Paste in the hierarchy window", "menu 6002\nwait-idle\nmenu 104\nwait-idle\nmenu 105\nwait-idle\n",
             After::kOneMore},
            {"Duplicate in the hierarchy window", "menu 6002\nwait-idle\nmenu 1010\nwait-idle\n", After::kOneMore},
            {"Cut, Paste", "menu 103\nwait-idle\nmenu 105\nwait-idle\n", After::kCutAndPasted},
        };
        if (source.grip)
            gestures.push_back(
                {"Option-drag", std::string("drag ") + source.grip + " option\nwait-idle\n", After::kOneMore});
        for (const Gesture& g : gestures) {
            const After undone = g.done == After::kCutAndPasted ? After::kCutPasteUndone : After::kAsItWas;
            cases.push_back({g.what, &source, source.id, source.row, g.steps, g.done});
            cases.push_back({g.what + ", Undo", &source, source.id, source.row, g.steps + kUndo, undone});
            cases.push_back({g.what + ", Undo, Redo", &source, source.id, source.row, g.steps + kUndo + kRedo, g.done});
        }
        for (const Destination& to : kElsewhere) {
            if (to.id == source.id) continue;
            const std::string paste = "menu 104\nwait-idle\nmenu 31\nwait-idle\n" +
                                      attributes_test::KeysDownToRow(to.row) +
                                      "menu 6004\nwait-idle\nmenu 105\nwait-idle\n";
            const std::string into = " into " + std::to_string(to.id);
            cases.push_back({"Copy, Paste" + into, &source, to.id, to.row, paste, After::kOneMore});
            cases.push_back({"Copy, Paste" + into + ", Undo", &source, to.id, to.row, paste + kUndo, After::kAsItWas});
            cases.push_back({"Copy, Paste" + into + ", Undo, Redo", &source, to.id, to.row, paste + kUndo + kRedo,
                             After::kOneMore});
        }
    }
    return cases;
}

// A scroller pasted, duplicated or cut and pasted back names only bars its View holds, the
// copies of those that came with it, and the copy of a bar that came along is named by it; undone,
// the gesture leaves the View as the file held it, the original's bars among it. Each case is
// saved and read back; the View the scroller came from is checked too.
TEST_F(ScrollerClipboardHeadless, APlacedScrollerNamesOnlyTheBarsItsViewHolds) {
    std::map<int, ViewTree> originals;
    for (int id : {1001, 1005, 1100}) originals[id] = ReadTree(kViewsFixture, id);
    // The View as a save writes it back unchanged: each source's scroller cut and put back.
    std::map<const Source*, std::string> asWritten;
    for (const Source& source : kSources) {
        files_test::TempFolder folder;
        const Resource resource{source.id, source.row, source.selectNext, 0};
        asWritten[&source] = ViewBytes(Run(folder, resource, "menu 103\nwait-idle\nmenu 101\nwait-idle\n"), source.id);
    }
    for (const PlacingCase& c : PlacingCases()) {
        const Source& source = *c.source;
        SCOPED_TRACE(std::string(source.name) + ": " + c.what);
        files_test::TempFolder folder;
        const std::string file = Run(folder, {source.id, source.row, source.selectNext, 0}, c.steps);
        for (int id : {source.id, c.view}) {
            SCOPED_TRACE("View " + std::to_string(id));
            const Naming naming = NamingOf(ReadTree(file, id));
            const Naming original = NamingOf(originals[id]);
            EXPECT_TRUE(naming.missing.empty()) << ::testing::PrintToString(naming.missing);
            EXPECT_LE(naming.unnamedBars, original.unnamedBars) << "a copy of a bar that nobody names";
        }
        const ViewTree read = ReadTree(file, c.view);
        const Naming naming = NamingOf(read), original = NamingOf(originals[c.view]);
        std::set<int> besideBars;
        for (const auto& [scroller, bar] : naming.beside) besideBars.insert(bar);
        EXPECT_EQ(besideBars.size(), naming.beside.size()) << "a bar beside two scrollers named by both\n"
                                                           << read.listing;
        const int pairs = int(original.beside.size());
        switch (c.after) {
            case After::kOneMore:
                EXPECT_EQ(naming.scrollers, original.scrollers + 1) << read.listing;
                EXPECT_EQ(int(naming.beside.size()), pairs + source.pairs) << read.listing;
                break;
            case After::kAsItWas:
                EXPECT_EQ(read.listing, originals[c.view].listing) << read.listing;
                if (c.view == source.id) {
                    EXPECT_TRUE(ViewBytes(file, c.view) == asWritten[&source]) << "the View's bytes differ";
                }
                break;
            case After::kCutAndPasted:
                EXPECT_EQ(naming.scrollers, original.scrollers) << read.listing;
                EXPECT_EQ(int(naming.beside.size()), pairs - source.cutPairs + source.pairs) << read.listing;
                break;
            case After::kCutPasteUndone:
                EXPECT_EQ(naming.scrollers, original.scrollers - 1) << read.listing;
                EXPECT_EQ(int(naming.beside.size()), pairs - source.cutPairs) << read.listing;
                break;
        }
    }
}

}  // namespace
