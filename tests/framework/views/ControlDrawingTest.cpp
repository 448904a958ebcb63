// The control set drawn in each of its looks, compared with a committed picture.
// Regenerate with:  VANTIX_UPDATE_GOLDEN=1 ctest --test-dir build/release -R ControlDrawing
// then look at tests/framework/views/golden/control-set.png before committing it. A mismatch
// leaves the drawn picture beside the build as control-set.actual.png.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <utility>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "framework/application/TestDriver.h"
#include "framework/menus/MenuBar.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/Resources.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/toolbox/TextDrawing.h"
#include "framework/views/Button.h"
#include "framework/views/ChasingArrows.h"
#include "framework/views/CheckBox.h"
#include "framework/views/Cluster.h"
#include "framework/views/DateTimeControls.h"
#include "framework/views/DisclosureTriangle.h"
#include "framework/views/Icon.h"
#include "framework/views/Popup.h"
#include "framework/views/ProgressIndicator.h"
#include "framework/views/Radio.h"
#include "framework/views/ScrollBar.h"
#include "framework/views/Separator.h"
#include "framework/views/Slider.h"
#include "framework/views/StaticText.h"
#include "framework/views/UpDownControl.h"
#include "framework/windows/Window.h"
#include "tests/framework/menus/MenuTestSupport.h"
#include "tests/framework/toolbox/GoldenImage.h"

namespace {

// The folder, under the golden root, that ExpectMatchesGolden and ExpectImageMatchesGolden use for
// these pictures.
constexpr const char* kGoldenFolder = "framework/views";

// The three-item menu, numbered 300, that the popup row shows.
Menu SizesMenu() { return MenuOfTexts(300, {"Small", "Medium", "Large"}); }

// what names the row in traces and also drives the width choices in both tests. height is the
// row's pixel height, and make builds a fresh control each time it is called.
struct Row {
    const char* what;
    SInt16 height;
    std::function<TCtlMgr*()> make;
};

// Returns a new control with its title set; the caller owns it until it is added to a view or held
// by a smart pointer.
template <class T>
T* Titled(const char* title) {
    auto* control = new T;
    control->SetTitle(CStr255_AC(title), false);
    return control;
}

// The row order is the top-to-bottom order of both pictures, so adding, removing or resizing a row
// means regenerating the goldens.
const Row kRows[] = {
    {"push button", 24, [] { return Titled<TButton>("Cancel"); }},
    {"default button", 30,
     [] {
         auto* b = Titled<TButton>("OK");
         b->SetDefaultState(true, false);
         return b;
     }},
    {"check box off", 20, [] { return Titled<TCheckBox>("Wrap"); }},
    {"check box on", 20,
     [] {
         auto* c = Titled<TCheckBox>("Wrap");
         c->SetState(true, false);
         return c;
     }},
    {"check box mixed", 20,
     [] {
         auto* c = Titled<TCheckBox>("Mixed");
         // Value 2, beyond on and off, is what this row shows as the mixed mark.
         c->SetValue(2, false);
         return c;
     }},
    {"radio off", 20, [] { return Titled<TRadio>("Left"); }},
    {"radio on", 20,
     [] {
         auto* r = Titled<TRadio>("Right");
         r->SetState(true, false);
         return r;
     }},
    {"popup", 22,
     [] {
         auto* p = Titled<TPopup>("Size:");
         p->SetTitleWidth(40);
         p->SetPopup(SizesMenu(), 2, false);
         return p;
     }},
    {"empty popup", 22,
     [] {
         auto* p = Titled<TPopup>("None:");
         p->SetTitleWidth(40);
         // An empty menu checks that the popup still draws its title and frame with nothing to
         // show.
         p->SetPopup(Menu{}, 1, false);
         return p;
     }},
    {"cluster", 40, [] { return Titled<TCluster>("Align"); }},
    {"static text", 20,
     [] {
         auto* s = new TStaticText;
         s->SetText(CStr255_AC("Name of view"), false);
         return s;
     }},
    {"slider", 20,
     [] {
         auto* s = new TSlider;
         s->SetValues(30, 0, 100, false);
         return s;
     }},
    {"progress", 14,
     [] {
         auto* p = new TProgressIndicator;
         p->SetValues(60, 0, 100, false);
         return p;
     }},
    {"barber pole", 14,
     [] {
         auto* p = new TProgressIndicator;
         p->SetDeterminate(false);
         return p;
     }},
    {"triangle closed", 16, [] { return new TDisclosureTriangle; }},
    {"triangle open", 16,
     [] {
         auto* t = new TDisclosureTriangle;
         t->SetDisclosed(true);
         return t;
     }},
    {"little arrows", 24, [] { return new TUpDownControl; }},
    {"chasing arrows", 18, [] { return new TChasingArrows; }},
    {"date", 20,
     [] {
         auto* d = new TDateControl;
         // A fixed date keeps the picture independent of the clock.
         d->SetDate(LongDateTime(0x00000000B5000000LL), false);
         return d;
     }},
    {"separator", 8, [] { return new TSeparator; }},
};

// The four looks, one column each.
const ControlLook kLooks[] = {
    {true, false, false},   // active
    {false, false, false},  // inactive: its window at the back
    {true, true, false},    // dimmed
    {true, false, true},    // hilited: pressed
};

}  // namespace

// The port fits every row and four columns. Its width is 8 + 4 × 158 = 640, and its height is 8
// plus each row's height plus 8.
TEST(ControlDrawing, EveryControlInEveryLookMatchesTheGolden) {
    constexpr SInt16 kColumn = 150, kMargin = 8;
    SInt16 height = kMargin;
    for (const Row& row : kRows) height = SInt16(height + row.height + kMargin);
    CGrafPort port(kMargin + 4 * (kColumn + kMargin), height);
    // DrawControl draws into the current port, which is set here and cleared at the end.
    SetPort(&port);
    SInt16 top = kMargin;
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.what);
        for (size_t column = 0; column < 4; ++column) {
            // A fresh control for every cell keeps state set while drawing one look from reaching
            // the next.
            std::unique_ptr<TCtlMgr> control(row.make());
            // Column 2, for example, starts at 8 + 2 × 158 = 324.
            SInt16 left = SInt16(kMargin + column * (kColumn + kMargin));
            // Short rows get 40 pixels unless their name starts with p or b, which keeps both
            // progress rows at 140. Separator and chasing arrows therefore get 40, and the two
            // lines below narrow the triangles to 16 and the little arrows to 13.
            SInt16 width = SInt16(row.height <= 18 && row.what[0] != 'p' && row.what[0] != 'b' ? 40 : kColumn - 10);
            if (std::string(row.what).find("triangle") != std::string::npos) width = 16;
            if (std::string(row.what) == "little arrows") width = 13;
            // Rect fields run top, left, bottom, right.
            Rect r{top, left, SInt16(top + row.height), SInt16(left + width)};
            // The save object is scoped to the cell, so the text style that UseTextStyle sets
            // lasts only for this control's drawing.
            CSavePort save;
            control->UseTextStyle();
            control->DrawControl(r, kLooks[column]);
        }
        top = SInt16(top + row.height + kMargin);
    }
    // On a mismatch, the drawn picture is left beside the build, as the file's header explains.
    ExpectMatchesGolden(&port, "control-set", kGoldenFolder);
    SetPort(nullptr);
}

namespace {

// One column of live controls, each set up by `prepare` (dim, hilite or leave it).
void AddColumn(TView* root, SInt32 left, const std::function<void(TControl&)>& prepare) {
    // Controls stack from y = 10, each 8 pixels below the one before.
    SInt32 top = 10;
    // prepare runs only after the control is in the view tree, so dimming or hiliting applies to a
    // control that already has its parent.
    auto add = [&](TCtlMgr* control, SInt32 width, SInt32 height) {
        control->Locate({left, top}, false);
        control->Resize({width, height}, false);
        root->AddSubView(control);
        prepare(*control);
        top += height + 8;
    };
    for (const Row& row : kRows) {
        std::string what = row.what;
        // The table's cluster is empty, so the live column builds one holding a selected radio at
        // (8, 16) inside it.
        if (what == "cluster") {
            auto* cluster = Titled<TCluster>("Align");
            auto* radio = Titled<TRadio>("Centre");
            radio->SetState(true, false);
            radio->Locate({8, 16}, false);
            radio->Resize({100, 18}, false);
            cluster->AddSubView(radio);
            add(cluster, 140, 40);
            continue;
        }
        SInt32 width = 140;
        if (what.find("triangle") != std::string::npos) width = 16;
        if (what == "little arrows") width = 13;
        // The chasing arrows get their own 18 pixels here, where the first test gave them 40.
        if (what == "chasing arrows") width = 18;
        add(row.make(), width, row.height);
    }
}

}  // namespace

// The same controls live in windows on the offscreen screen: drawn through the view pass with
// the dim adorner, hilited by the control, and inactive in the window at the back.
TEST(ControlDrawing, LiveControlsInTheirWindowsMatchTheGolden) {
    // The picture read at the end is this 700 by 640 offscreen screen.
    CTestDriver driver(nullptr, 700, 640);
    auto makeWindow = [](SInt32 left, SInt32 width, const char* title) {
        auto* window = new TWindow;
        window->Locate({left, 40}, false);
        window->Resize({width, 590}, false);
        window->SetTitle(CStr255_AC(title));
        return window;
    };
    // The back window opens first and the front one later. The asserts after RunUntilIdle confirm
    // which one ended up active.
    TWindow* back = makeWindow(500, 170, "Inactive");
    AddColumn(back, 10, [](TControl&) {});
    back->Open();
    TWindow* front = makeWindow(10, 470, "Active, dimmed, hilited");
    AddColumn(front, 10, [](TControl&) {});
    // The three front columns are left as they are at x = 10, dimmed at 165 and hilited at 320.
    AddColumn(front, 165, [](TControl& c) { c.DimState(true, false); });
    AddColumn(front, 320, [](TControl& c) { c.HiliteState(true, false); });
    front->Open();
    // Pending activation and drawing run before the screen is checked and read.
    driver.RunUntilIdle();
    ASSERT_TRUE(front->IsWindowActive());
    ASSERT_FALSE(back->IsWindowActive());
    ExpectImageMatchesGolden(driver.ReadScreen(), "control-windows", kGoldenFolder);
}

// Each row: what an icon control is told to show, whether it draws, and a pixel it leaves.
TEST(ControlDrawing, IconContentDrawsOnlyWhatTheResourcesHold) {
    // An empty resource file in memory gives AddResource somewhere to put the icon; it is closed
    // after the cases.
    SInt16 file = OpenResFileFromMemory({}, false);
    // 128 bytes is a 32 × 32 icon at one bit per pixel (32 × 32 / 8), and setting every byte to
    // 0xFF makes every pixel black.
    Handle icon = NewHandle(128);
    std::memset(*icon, 0xFF, 128);  // all black
    AddResource(icon, 'ICON', 400, reinterpret_cast<ConstStr255Param>("\0"));
    struct Case {
        const char* what;
        SInt16 contentType, id;
        bool drawn;
    } kCases[] = {
        {"an 'ICON'", kControlContentICONRes, 400, true},
        {"a missing 'ICON'", kControlContentICONRes, 401, false},
        {"no resource", kControlContentICONRes, kNoResource, false},
        {"a missing icon family", kControlContentIconSuiteRes, 400, false},
        {"a missing picture", kControlContentPictRes, 400, false},
        {"an unknown content type", 9, 400, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        CGrafPort port(40, 40);
        CSavePort save(&port);
        Rect r{0, 0, 40, 40};
        // DrawControlContent returns whether it drew anything, and each case expects false for
        // content the resources do not hold.
        EXPECT_EQ(DrawControlContent(c.contentType, c.id, r), c.drawn);
        EXPECT_EQ(GetPixelValue(20, 20), c.drawn ? 0x000000u : 0xFFFFFFu);
        // A 32 × 32 icon centred in 40 × 40 leaves a 4-pixel border, so (2, 2) stays white even
        // when the icon draws.
        EXPECT_EQ(GetPixelValue(2, 2), 0xFFFFFFu);  // centred: the 32 x 32 icon leaves the edge
    }
    CloseResFile(file);
}

// Static text: the justification places the line, wrapping breaks it into the box, and erasing
// first clears what was under it.
TEST(ControlDrawing, StaticTextJustifiesWrapsAndErases) {
    // Returns the first and last columns below right that hold any non-white pixel between top and
    // bottom, or {-1, -1} when there is no ink.
    auto inkColumns = [](GrafPtr port, SInt16 top, SInt16 bottom, SInt16 right = 200) {
        std::pair<SInt16, SInt16> span{-1, -1};
        for (SInt16 h = 0; h < right; ++h)
            for (SInt16 v = top; v < bottom; ++v) {
                CSavePort save(port);
                if (GetPixelValue(h, v) != 0xFFFFFFu) {
                    if (span.first < 0) span.first = h;
                    span.second = h;
                }
            }
        return span;
    };
    struct Case {
        SInt16 justification;
        bool inkNearLeft, inkNearRight;
    } kCases[] = {{teFlushDefault, true, false},
                  {teFlushLeft, true, false},
                  {teFlushRight, false, true},
                  {teCenter, false, false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.justification);
        CGrafPort port(200, 60);
        CSavePort save(&port);
        TStaticText text;
        text.SetText(CStr255_AC("Word"), false);
        text.SetJustification(c.justification, false);
        text.UseTextStyle();
        text.DrawControl(Rect{0, 0, 20, 200}, ControlLook{});
        // Ink starting within 10 pixels of the left or ending past 190 tells left from right, and
        // a centred word meets neither test.
        auto [first, last] = inkColumns(&port, 0, 20);
        ASSERT_GE(first, 0);
        EXPECT_EQ(first < 10, c.inkNearLeft);
        EXPECT_EQ(last > 190, c.inkNearRight);
    }
    // Wrapped, the lines start at the top of the box; unwrapped, the one line is centred in it.
    for (bool wrap : {false, true}) {
        SCOPED_TRACE(wrap);
        CGrafPort port(200, 60);
        CSavePort save(&port);
        // The whole port is painted black first, so the erase shows up as white inside the
        // 60-pixel box and (100, 30) stays black.
        Rect black{0, 0, 60, 200};
        PaintRect(&black);
        TStaticText text;
        text.SetText(CStr255_AC("Wrapped words here"), false);
        text.ChangeWrap(wrap, false);
        text.SetEraseFirst(true);
        text.UseTextStyle();
        text.DrawControl(Rect{0, 0, 60, 60}, ControlLook{});
        EXPECT_EQ(GetPixelValue(100, 30), 0x000000u);  // outside the box: untouched
        // Only wrapped text puts ink in the top 14 rows; the single unwrapped line, centred in the
        // 60-pixel box, lies lower. Rows 14 to 40 get ink either way.
        EXPECT_EQ(inkColumns(&port, 0, 14, 60).first >= 0, wrap);
        EXPECT_GE(inkColumns(&port, 14, 40, 60).first, 0);
    }
}

// A label that takes no clicks reads black; only dimming, its own or its cluster's, greys it.
TEST(ControlDrawing, StaticTextIsGreyOnlyWhenDimmed) {
    // The lowest value of each pixel's low byte over the label's area: 0 means some pixel is fully
    // black.
    auto darkest = [](GrafPtr port) {
        UInt32 dark = 0xFFFFFFu;
        CSavePort save(port);
        for (SInt16 v = 0; v < 20; ++v)
            for (SInt16 h = 0; h < 100; ++h) dark = std::min(dark, GetPixelValue(h, v) & 0xFFu);
        return dark;
    };
    struct Case {
        const char* what;
        bool enabled, dimmed, clusterDimmed, grey;
    } kCases[] = {{"enabled", true, false, false, false},
                  {"not enabled", false, false, false, false},
                  {"dimmed", true, true, false, true},
                  {"not enabled and dimmed", false, true, false, true},
                  {"in a dimmed cluster", false, false, true, true}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        CGrafPort port(100, 20);
        CSavePort save(&port);
        TCluster cluster;
        auto* text = new TStaticText;
        cluster.AddSubView(text);
        text->SetText(CStr255_AC("Label"), false);
        // Disabling alone leaves the label black. Only the dimming of the label or of its cluster
        // greys it, above 0x40.
        text->ViewEnable(c.enabled, false);
        text->DimState(c.dimmed, false);
        cluster.DimState(c.clusterDimmed, false);
        text->UseTextStyle();
        // GetLook derives the look from the control's own state and its cluster's, which is what
        // makes the cluster's dimming reach the label.
        text->DrawControl(Rect{0, 0, 20, 100}, text->GetLook());
        if (c.grey) {
            EXPECT_GT(darkest(&port), 0x40u);
        } else {
            EXPECT_EQ(darkest(&port), 0x00u);
        }
    }
}

// A scroll bar in the front window shows its arrows, and its grey track and thumb only when it
// has something to scroll; in a window at the back it is an empty frame.
TEST(ControlDrawing, ScrollBarsShowTheirStateInTheFrontWindowAndAnEmptyFrameBehind) {
    struct Case {
        const char* what;
        bool front;
        SInt32 maximum;
        bool arrows, track;
    } kCases[] = {{"front, something to scroll", true, 50, true, true},
                  {"front, nothing to scroll", true, 0, true, false},
                  {"back, something to scroll", false, 50, false, false},
                  {"back, nothing to scroll", false, 0, false, false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // A new driver for each case keeps the windows of one case off the screen of the next.
        CTestDriver driver(nullptr, 400, 300);
        auto* window = new TWindow;
        window->Locate({20, 60}, false);
        window->Resize({120, 200}, false);
        auto* bar = new TScrollBar(CLongPoint_AC(10, 10), CLongPoint_AC(kScrollBarWidth, 160), sizeFixed, sizeFixed,
                                   kVerticalScrollBar, 0, 0, c.maximum);
        window->AddSubView(bar);
        window->Open();
        auto* other = new TWindow;
        other->Locate({200, 60}, false);
        other->Resize({120, 120}, false);
        other->Open();
        // Without the Select call, the window opened later stays in front, so the bar's window is
        // at the back.
        if (c.front) window->Select();
        driver.RunUntilIdle();
        ASSERT_EQ(window->IsWindowActive(), c.front);
        // Dark pixels strictly inside a part of the bar (its local rectangle), clear of the frame.
        auto dark = [&](SInt32 top, SInt32 bottom) {
            SInt32 count = 0;
            for (SInt32 v = top; v < bottom; ++v)
                for (SInt32 h = 2; h < kScrollBarWidth - 2; ++h)
                    if ((driver.PixelAt(CTestDriver::GlobalPoint(bar, CLongPoint_AC(h, v))) & 0xFF) < 0x80) ++count;
            return count;
        };
        // The top square of the bar holds the up arrow. The second range runs from 20 pixels below
        // it to just above the down arrow, which is track the thumb leaves uncovered at value 0.
        EXPECT_EQ(dark(2, kScrollBarWidth - 2) > 0, c.arrows) << "the up arrow";
        EXPECT_EQ(dark(kScrollBarWidth + 20, 160 - kScrollBarWidth - 2) > 0, c.track) << "the track below the thumb";
    }
}
