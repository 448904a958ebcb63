// Stream fields of the R13 controls and the target-border views.
#include <functional>

#include <gtest/gtest.h>

#include "framework/views/ChasingArrows.h"
#include "framework/views/DateTimeControls.h"
#include "framework/views/DisclosureTriangle.h"
#include "framework/views/ProgressIndicator.h"
#include "framework/views/Separator.h"
#include "framework/views/Slider.h"
#include "framework/views/TabbedView.h"
#include "framework/views/TargetBorderView.h"
#include "framework/views/UpDownControl.h"
#include "framework/foundation/Stream_AC.h"
#include "tests/framework/views/FieldRoundTrip.h"

namespace {

// The 'STR#' that the clock controls of these tests take their texts from.
inline constexpr SInt16 kClockTexts = 500;

// Adds 'STR#' 500 with ten texts, valid and invalid date and time forms; the clock cases below
// pick them by index, from 1 ("2024-02-29") to 10 ("7:5").
class R13ControlFields : public FieldsTest {
protected:
    void SetUp() override {
        FieldsTest::SetUp();
        AddStrList(kClockTexts, {"2024-02-29", "23:59:58", "1999-13-01", "7:05", "", "12:30", "1904-01-01", "2/29/2024",
                                 "02/29/2024", "7:5"});
    }
};

// Starts at -1, so a text the parser rejects yields -1 as well as a failed expectation that names
// the text.
LongDateTime DateOf(const char* text) {
    LongDateTime date = -1;
    EXPECT_TRUE(ParseDateText_AC(text, &date)) << text;
    return date;
}

// One class: how to make it with values of its own in every field, how to compare two, and
// the bytes its fields add to its base's.
struct ControlCase {
    // Shown by SCOPED_TRACE so a failing check names its class.
    const char* name;
    // Writes a fully set view, reads it back into a fresh one and compares them.
    std::function<void()> roundTrip;
    // Checks the bytes that follow the base class's fields.
    std::function<void()> ownBytes;
};

// make captures set by value, so each call builds a fresh view with the class's own values; both
// lambdas copy what they use, so the case outlives its arguments.
template <class T>
ControlCase Case(const char* name, std::function<void(T&)> set, std::function<void(const T&, const T&)> same,
                 std::function<void(const T&, CStream_AC*)> writeBase, Bytes own) {
    auto make = [set] {
        auto view = std::make_unique<T>();
        set(*view);
        return view;
    };
    return {name, [make, same] { ExpectRoundTrip<T>(make, same); },
            [make, writeBase, own] { ExpectOwnFieldBytes<T>(*make(), writeBase, own); }};
}

// The qualified call skips virtual dispatch and writes only the TCtlMgr part, so whatever the full
// WriteFields adds after it is the class's own bytes.
template <class T>
void WriteCtlMgrFields(const T& view, CStream_AC* stream) {
    view.TCtlMgr::WriteFields(stream);
}
// The same for classes whose base fields are those of a plain TView rather than a control.
template <class T>
void WriteViewFields(const T& view, CStream_AC* stream) {
    view.TView::WriteFields(stream);
}

void SetTabs(TTabbedView& v) { v.SetTabRsrcID(300); }
void SameTabs(const TTabbedView& a, const TTabbedView& b) { EXPECT_EQ(b.GetTabRsrcID(), a.GetTabRsrcID()); }
void SetTriangle(TDisclosureTriangle& v) { v.SetDisclosed(true); }
void SameTriangle(const TDisclosureTriangle& a, const TDisclosureTriangle& b) {
    EXPECT_EQ(b.IsDisclosed(), a.IsDisclosed());
}
void SetTarget(TTargetBorderView& v) { v.SetTargetID('edit'); }
void SameTarget(const TTargetBorderView& a, const TTargetBorderView& b) { EXPECT_EQ(b.GetTargetID(), a.GetTargetID()); }
// For classes with no fields of their own; their expected own bytes are empty.
template <class T>
void Nothing(T&) {}
template <class T>
void NothingToCompare(const T&, const T&) {}

// The target ID 'edit' that SetTarget sets, as the four bytes of its OSType.
const Bytes kTargetBytes = {'e', 'd', 'i', 't'};

// Builds a new list on each call, so the two tests below never share a view factory.
std::vector<ControlCase> AllCases() {
    return {
        Case<TTabbedView>("TTabbedView", SetTabs, SameTabs, WriteCtlMgrFields<TTabbedView>, {0x01, 0x2C}),
        Case<TSmallTabbedView>("TSmallTabbedView", SetTabs, SameTabs, WriteCtlMgrFields<TSmallTabbedView>,
                               {0x01, 0x2C}),
        Case<TSlider>(
            "TSlider",
            [](TSlider& v) {
                // Ticks go out as two bytes (0x000B is 11) and reversed as one byte.
                v.SetTickMarks(11);
                v.SetReversed(true);
                // SetValues takes value, minimum, maximum, but the stream holds the minimum -10
                // (FFFFFFF6) and maximum 1000000 (000F4240) before the value -5 (FFFFFFFB), then
                // the view size 7.
                v.SetValues(-5, -10, 1000000);
                v.SetViewSize(7);
            },
            [](const TSlider& a, const TSlider& b) {
                EXPECT_EQ(b.GetTickMarks(), a.GetTickMarks());
                EXPECT_EQ(b.IsReversed(), a.IsReversed());
                EXPECT_EQ(b.GetValue(), a.GetValue());
                EXPECT_EQ(b.GetMinimum(), a.GetMinimum());
                EXPECT_EQ(b.GetMaximum(), a.GetMaximum());
                EXPECT_EQ(b.GetViewSize(), a.GetViewSize());
            },
            WriteCtlMgrFields<TSlider>,
            {0x00, 0x0B, 0x01, 0xFF, 0xFF, 0xFF, 0xF6, 0x00, 0x0F, 0x42, 0x40,  // ticks, reverse, minimum, maximum
             0xFF, 0xFF, 0xFF, 0xFB, 0x00, 0x00, 0x00, 0x07}),                  // value, view size
        Case<TProgressIndicator>(
            "TProgressIndicator",
            [](TProgressIndicator& v) {
                // Here the stream order matches the call: 0x2A is 42, then 7, then 0x63 is 99,
                // followed by 0x00 for not determinate.
                v.SetValues(42, 7, 99);
                v.SetDeterminate(false);
            },
            [](const TProgressIndicator& a, const TProgressIndicator& b) {
                EXPECT_EQ(b.GetValue(), a.GetValue());
                EXPECT_EQ(b.GetMinimum(), a.GetMinimum());
                EXPECT_EQ(b.GetMaximum(), a.GetMaximum());
                EXPECT_EQ(b.IsDeterminate(), a.IsDeterminate());
            },
            WriteCtlMgrFields<TProgressIndicator>,
            {0x00, 0x00, 0x00, 0x2A, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00, 0x63, 0x00}),
        Case<TDateControl>(
            "TDateControl",
            [](TDateControl& v) {
                // Written as 01F4 (500) and 0001; then 00 for days hidden and the flags as two
                // bytes, 0x0002 for kClockIsLive.
                v.SetStrItems(kClockTexts, 1);
                // The date has no bytes of its own; the round trip still matches because reading
                // takes the date from item 1, the same "2024-02-29".
                v.SetDate(DateOf("2024-02-29"));
                v.SetShowDays(false);
                v.SetClockFlags(kClockIsLive);
            },
            [](const TDateControl& a, const TDateControl& b) {
                EXPECT_EQ(b.GetTextRsrcID(), a.GetTextRsrcID());
                EXPECT_EQ(b.GetTextIndex(), a.GetTextIndex());
                EXPECT_EQ(b.GetDate(), a.GetDate());
                EXPECT_EQ(b.GetShowDays(), a.GetShowDays());
                EXPECT_EQ(b.GetClockFlags(), a.GetClockFlags());
                // With days hidden the clock type is the month-year one, not the date one.
                EXPECT_EQ(b.GetClockType(), kClockMonthYearType);
            },
            WriteCtlMgrFields<TDateControl>, {0x01, 0xF4, 0x00, 0x01, 0x00, 0x00, 0x02}),
        Case<TTimeControl>(
            "TTimeControl",
            [](TTimeControl& v) {
                v.SetStrItems(kClockTexts, 2);
                // 23 * 3600 + 59 * 60 + 58 is 86398, the time that item 2, "23:59:58", gives on
                // reading.
                v.SetTime(23 * 3600 + 59 * 60 + 58);
                v.SetShowSeconds(true);
                // Flags go out as 0x0003; with kClockIsLive alone written as 0x0002 above,
                // kClockIsDisplayOnly is the 0x0001 bit.
                v.SetClockFlags(kClockIsDisplayOnly | kClockIsLive);
            },
            [](const TTimeControl& a, const TTimeControl& b) {
                EXPECT_EQ(b.GetTextRsrcID(), a.GetTextRsrcID());
                EXPECT_EQ(b.GetTextIndex(), a.GetTextIndex());
                EXPECT_EQ(b.GetTime(), a.GetTime());
                EXPECT_EQ(b.GetShowSeconds(), a.GetShowSeconds());
                EXPECT_EQ(b.GetClockFlags(), a.GetClockFlags());
                EXPECT_EQ(b.GetClockType(), kClockTimeSecondsType);
            },
            WriteCtlMgrFields<TTimeControl>, {0x01, 0xF4, 0x00, 0x02, 0x01, 0x00, 0x03}),
        Case<TUpDownControl>(
            "TUpDownControl", [](TUpDownControl& v) { v.SetLinkedNumberTextID('nmbr'); },
            [](const TUpDownControl& a, const TUpDownControl& b) {
                // The linked ID is the whole of the control's own bytes, 'nmbr' as four
                // characters.
                EXPECT_EQ(b.GetLinkedNumberTextID(), a.GetLinkedNumberTextID());
            },
            WriteCtlMgrFields<TUpDownControl>, {'n', 'm', 'b', 'r'}),
        Case<TChasingArrows>("TChasingArrows", Nothing<TChasingArrows>, NothingToCompare<TChasingArrows>,
                             WriteCtlMgrFields<TChasingArrows>, {}),
        Case<TDisclosureTriangle>("TDisclosureTriangle", SetTriangle, SameTriangle,
                                  WriteCtlMgrFields<TDisclosureTriangle>, {0x01}),
        Case<TLeftFacingDisclosureTriangle>("TLeftFacingDisclosureTriangle", SetTriangle, SameTriangle,
                                            WriteCtlMgrFields<TLeftFacingDisclosureTriangle>, {0x01}),
        // A separator is a control whose fields are those of a plain view.
        Case<TSeparator>("TSeparator", Nothing<TSeparator>, NothingToCompare<TSeparator>, WriteViewFields<TSeparator>,
                         {}),
        Case<TTargetBorderView>("TTargetBorderView", SetTarget, SameTarget, WriteViewFields<TTargetBorderView>,
                                kTargetBytes),
        Case<TBeveledTargetBorderView>("TBeveledTargetBorderView", SetTarget, SameTarget,
                                       WriteViewFields<TBeveledTargetBorderView>, kTargetBytes),
        Case<TNotchedTargetBorderView>("TNotchedTargetBorderView", SetTarget, SameTarget,
                                       WriteViewFields<TNotchedTargetBorderView>, kTargetBytes),
        Case<TTargetBorderFrameView>("TTargetBorderFrameView", SetTarget, SameTarget,
                                     WriteViewFields<TTargetBorderFrameView>, kTargetBytes),
        Case<TNotchedTargetBorderFrameView>("TNotchedTargetBorderFrameView", SetTarget, SameTarget,
                                            WriteViewFields<TNotchedTargetBorderFrameView>, kTargetBytes),
        Case<TNotchedView>("TNotchedView", Nothing<TNotchedView>, NothingToCompare<TNotchedView>,
                           WriteViewFields<TNotchedView>, {}),
    };
}

}  // namespace

// Runs every class's round trip, each under its own trace name.
TEST_F(R13ControlFields, EveryClassSurvivesAWriteAndARead) {
    for (const ControlCase& c : AllCases()) {
        SCOPED_TRACE(c.name);
        c.roundTrip();
    }
}

// Each class's own bytes must come right after what its base's WriteFields writes.
TEST_F(R13ControlFields, OwnFieldsFollowTheirBasesByteForByte) {
    for (const ControlCase& c : AllCases()) {
        SCOPED_TRACE(c.name);
        c.ownBytes();
    }
}

// Resized to 120 x 2 so the view fields hold a size other than the default.
TEST_F(R13ControlFields, ASeparatorReadsAndWritesThePlainViewFields) {
    TSeparator separator;
    separator.Resize(CLongPoint_AC(120, 2), false);
    Bytes viewFields = FieldBytes([&](CStream_AC* s) { separator.TView::WriteFields(s); });
    // The separator's own WriteFields adds nothing to the view fields.
    EXPECT_EQ(FieldBytes([&](CStream_AC* s) { separator.WriteFields(s); }), viewFields);
    TSeparator read;
    // Its ReadFields must accept bytes holding only the view fields.
    ReadAllFields(viewFields, [&](CStream_AC* s) { read.ReadFields(s); });
}

// Reading sets the value only from a text the control's parser accepts; otherwise kBefore stays.
// Traced: "7:05" gives 7 * 3600 + 5 * 60 = 25500, "12:30" gives 45000, "1904-01-01" gives date 0;
// "1999-13-01", "02/29/2024", "7:5", the empty text and missing items are rejected, and a date
// text leaves the time alone and the reverse.
TEST_F(R13ControlFields, ClockControlsTakeTheirValueFromAValidText) {
    const LongDateTime kBefore = 123456789;
    struct Case {
        const char* what;
        SInt16 listID, index;
        LongDateTime date, time;  // after reading
    } kCases[] = {
        {"a date", kClockTexts, 1, DateOf("2024-02-29"), kBefore},
        {"a time with seconds", kClockTexts, 2, kBefore, 86398},
        {"a month 13", kClockTexts, 3, kBefore, kBefore},
        {"a time without its leading zero", kClockTexts, 4, kBefore, 25500},
        {"an empty text", kClockTexts, 5, kBefore, kBefore},
        {"a time without seconds", kClockTexts, 6, kBefore, 45000},
        {"the first day", kClockTexts, 7, 0, kBefore},
        {"a date in the current form", kClockTexts, 8, DateOf("2024-02-29"), kBefore},
        {"a month with a leading zero", kClockTexts, 9, kBefore, kBefore},
        {"a minute of one digit", kClockTexts, 10, kBefore, kBefore},
        {"an item past the end", kClockTexts, 99, kBefore, kBefore},
        {"a missing list", 501, 1, kBefore, kBefore},
        {"no list", -1, 1, kBefore, kBefore},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // The source carries only its text items, so the value read can come from nothing but the
        // text.
        TDateControl dateSource;
        dateSource.SetStrItems(c.listID, c.index);
        TDateControl date;
        // Preset so that an unchanged value shows the text was refused.
        date.SetDate(kBefore);
        ReadAllFields(FieldBytes([&](CStream_AC* s) { dateSource.WriteFields(s); }),
                      [&](CStream_AC* s) { date.ReadFields(s); });
        EXPECT_EQ(date.GetDate(), c.date);
        // The list and index are kept as written even when they name no text.
        EXPECT_EQ(date.GetTextRsrcID(), c.listID);
        EXPECT_EQ(date.GetTextIndex(), c.index);

        TTimeControl timeSource;
        timeSource.SetStrItems(c.listID, c.index);
        TTimeControl time;
        time.SetTime(kBefore);
        ReadAllFields(FieldBytes([&](CStream_AC* s) { timeSource.WriteFields(s); }),
                      [&](CStream_AC* s) { time.ReadFields(s); });
        EXPECT_EQ(time.GetTime(), c.time);
    }
}

// Showing days gives the date type and hiding them the month-year type; showing seconds gives the
// time-seconds type, hiding them the plain time type.
TEST_F(R13ControlFields, ClockTypesFollowTheShowFlags) {
    TDateControl date;
    date.SetShowDays(true);
    EXPECT_EQ(date.GetClockType(), kClockDateType);
    date.SetShowDays(false);
    EXPECT_EQ(date.GetClockType(), kClockMonthYearType);
    TTimeControl time;
    time.SetShowSeconds(true);
    EXPECT_EQ(time.GetClockType(), kClockTimeSecondsType);
    time.SetShowSeconds(false);
    EXPECT_EQ(time.GetClockType(), kClockTimeType);
}

// Reading does not need the 'tab#' resource: the ID is kept, and only the separate check reports
// resNotFound.
TEST_F(R13ControlFields, ATabbedViewReadsWithoutItsTabResource) {
    TTabbedView written;
    written.SetTabRsrcID(300);  // no 'tab#' 300 anywhere
    TTabbedView read;
    ReadAllFields(FieldBytes([&](CStream_AC* s) { written.WriteFields(s); }),
                  [&](CStream_AC* s) { read.ReadFields(s); });
    EXPECT_EQ(read.GetTabRsrcID(), 300);
    // ErrorOf captures the error code the call raises.
    EXPECT_EQ(ErrorOf([&] { TTabbedView::AssertTabResource(read.GetTabRsrcID()); }), resNotFound);
}

// One control with values, one clock control with a text list, and one view-based border, each
// written as a stream object whose truncated images must all fail to read.
TEST_F(R13ControlFields, CutImagesAreRefused) {
    TSlider slider;
    slider.SetValues(1, 2, 3);
    TDateControl date;
    date.SetStrItems(kClockTexts, 1);
    TNotchedTargetBorderFrameView border;
    border.SetTargetID('edit');
    for (TView* view : std::initializer_list<TView*>{&slider, &date, &border}) {
        ViewImage image;
        image.stream->WriteStreamObject(view, true);
        ExpectEveryCutImageFails(image.Finish());
    }
}
