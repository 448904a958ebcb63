// Tabbed views' tab resources, looked for when the control is made.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/Resources.h"
#include "framework/views/TabbedView.h"
#include "tests/framework/views/TabTestSupport.h"

namespace {

// Turns AssertTabResource's outcome into one OSErr: the thrown exception's error, or noErr when it
// returns. Each case is then a single EXPECT_EQ.
OSErr AssertError(SInt16 labelsID) {
    try {
        TTabbedView::AssertTabResource(labelsID);
    } catch (const CException_AC& e) { return e.GetError(); }
    return noErr;
}

}  // namespace

TEST(TabbedView, ATabResourceIsLookedForThroughTheChain) {
    // IDs 0 and -1 give noErr even with no file open, unlike 128.
    EXPECT_EQ(AssertError(0), noErr);
    EXPECT_EQ(AssertError(-1), noErr);
    EXPECT_EQ(AssertError(128), resFNotFound);  // no file open

    // The lower file gets a 4-byte zeroed 'tab#' 128. The upper file is made current and has none,
    // so finding 128 shows the search reaches past the current file.
    SInt16 lower = OpenResFileFromMemory({}, false);
    Handle tabs = NewHandle(4);
    std::memset(*tabs, 0, 4);
    AddResource(tabs, 'tab#', 128, reinterpret_cast<ConstStr255Param>("\0"));
    ASSERT_EQ(ResError(), noErr);
    SInt16 upper = OpenResFileFromMemory({}, false);
    UseResFile(upper);
    EXPECT_EQ(AssertError(128), noErr);
    // An ID in neither file gives resNotFound, not the resFNotFound seen with no file open.
    EXPECT_EQ(AssertError(300), resNotFound);
    CloseResFile(upper);
    CloseResFile(lower);
}

namespace {

// Opens an empty in-memory resource file for the test's life and closes it when destroyed.
struct TabFile {
    SInt16 refNum = OpenResFileFromMemory({}, false);
    void Add(SInt16 id, const std::vector<UInt8>& bytes) {
        Handle h = NewHandle(Size(bytes.size()));
        // The copy is skipped for empty data, so zero-length resources can be added too.
        if (!bytes.empty()) std::memcpy(*h, bytes.data(), bytes.size());
        AddResource(h, 'tab#', id, reinterpret_cast<ConstStr255Param>("\0"));
    }
    ~TabFile() { CloseResFile(refNum); }
};

}  // namespace

// Each row: the bytes of a 'tab#' and the labels that come out of them.
TEST(TabbedView, TabLabelsTakeOnlyTheWholeTabsTheDataHold) {
    std::vector<UInt8> cut = TabBytes(2, {"General", "Colours"});
    // Three of the second tab's six reserved bytes are cut. A count of 40000 with one tab's data
    // must likewise yield just that tab. {0, 1, 0} is three bytes, one short of the version and
    // count.
    cut.resize(cut.size() - 3);  // the second tab's reserved bytes run out
    struct Case {
        const char* what;
        std::vector<UInt8> bytes;
        std::vector<std::string> labels;
    } kCases[] = {
        {"two tabs", TabBytes(2, {"General", "Colours"}), {"General", "Colours"}},
        {"no tabs", TabBytes(0, {}), {}},
        {"a count larger than the data", TabBytes(40000, {"Only"}), {"Only"}},
        {"a cut last tab", cut, {"General"}},
        {"shorter than the header", {0, 1, 0}, {}},
        {"an empty label", TabBytes(1, {""}), {""}},
    };
    TabFile file;
    // Each case gets its own ID from 200 upward, so no earlier resource hides a later one.
    SInt16 id = 200;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        file.Add(id, c.bytes);
        EXPECT_EQ(TTabbedView::LoadTabLabels(id), c.labels);
        ++id;
    }
    // ID 0 and an ID that was never added both yield no labels.
    EXPECT_TRUE(TTabbedView::LoadTabLabels(0).empty());
    EXPECT_TRUE(TTabbedView::LoadTabLabels(999).empty());
}

TEST(TabbedView, MakingTheControlTakesTheLabelsAndPinsTheSelectedTab) {
    TabFile file;
    file.Add(128, TabBytes(3, {"One", "Two", "Three"}));
    TTabbedView tabs;
    tabs.SetTabRsrcID(128);
    tabs.SetValue(7, false);  // before the control is made the limits are 0 ... 0
    tabs.CreateControl();
    EXPECT_EQ(tabs.GetTabLabels().size(), 3u);
    EXPECT_EQ(tabs.GetMinimum(), 1);
    EXPECT_EQ(tabs.GetMaximum(), 3);
    // With three tabs the limits become 1 to 3. The 7 set earlier, when the limits were 0 to 0,
    // comes out as the new minimum 1.
    EXPECT_EQ(tabs.GetValue(), 1);
    tabs.SetValue(3, false);
    EXPECT_EQ(tabs.GetValue(), 3);
}
