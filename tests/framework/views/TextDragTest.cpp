// Text drag and drop between edit texts: a press inside a draggable field's selection makes the
// drag tracker, the source adds its text, and the field under the release takes it once it
// accepts the drop.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/application/TestDriver.h"
#include "framework/commands/Tracker.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/views/Drag.h"
#include "framework/views/EditText.h"
#include "framework/windows/Window.h"

namespace {

using Log = std::vector<std::string>;

// Logs each drag hook and then does what the framework does, unless told to refuse.
struct TLogField : TEditText {
    TLogField(std::string name, Log* log) : fName(std::move(name)), fLog(log) {}
    // Each override logs "name:hook" and then calls TEditText's own version, so the framework
    // behaves as usual and the log records the order of the calls.
    TTracker* DoMakeDragTracker(CommandNumber command, const CLongPoint_AC& mouse,
                                const TToolboxEvent* event) override {
        fLog->push_back(fName + ":tracker");
        return TEditText::DoMakeDragTracker(command, mouse, event);
    }
    void DoAddDragContent() override {
        fLog->push_back(fName + ":content");
        TEditText::DoAddDragContent();
    }
    bool WillAcceptDrop(CDragItemIterator& items) override {
        fLog->push_back(fName + ":accept? " + std::to_string(items.CountItems()));
        // The question is logged even when refused, and then the base check is never reached.
        return !fRefuse && TEditText::WillAcceptDrop(items);
    }
    void DoReceiveDrop(CDragItemIterator& items, const CLongPoint_AC& where) override {
        fLog->push_back(fName + ":receive");
        TEditText::DoReceiveDrop(items, where);
    }
    std::string fName;
    Log* fLog;
    bool fRefuse = false;
};

struct TextDragWindow : ::testing::Test {
    CTestDriver driver;
    TWindow* window = nullptr;
    TLogField* source = nullptr;
    TLogField* target = nullptr;
    Log log;
    void SetUp() override {
        window = new TWindow;
        // The source field sits at top 20 and the target at top 80. Only the source can drag, and
        // only the target takes drops.
        window->Locate(CLongPoint_AC(40, 60), false);
        window->Resize(CLongPoint_AC(400, 200), false);
        source = Field("source", 20, "drag me");
        target = Field("target", 80, "ab");
        source->SetDraggable(true);
        target->SetDroppable(true);
        window->Open();
        driver.RunUntilIdle();
    }
    void TearDown() override {
        // Only a closed window is deleted here, and an open one is left alone.
        if (!window->IsOpen()) delete window;
    }
    TLogField* Field(const char* name, SInt32 top, const char* text) {
        auto* field = new TLogField(name, &log);
        // The rectangle is left, top, right, bottom: 280 wide and 22 high.
        field->SetFrame(CLongRect_AC(20, top, 300, top + 22), false);
        window->AddSubView(field);
        field->SetText(CStr255_AC(text), false);
        return field;
    }
    // The middle of a character of a field, on the screen.
    Point AtCharacter(TEditText* field, SInt32 offset) {
        CTextEdit& te = field->GetTextEdit();
        Point p = te.GetPoint(offset);
        // The width is the gap to the next character's position. For example, positions 7 and 14
        // give a width of 7 and a point at 10, half a line down, turned into screen coordinates.
        SInt16 width = SInt16(te.GetPoint(offset + 1).h - p.h);
        return CTestDriver::GlobalPoint(field, CLongPoint_AC(p.h + width / 2, p.v + te.GetLineHeight() / 2));
    }
    Point AfterText(TEditText* field) {
        CTextEdit& te = field->GetTextEdit();
        // Two pixels past the end of the text, on its first line's middle.
        Point p = te.GetPoint(te.GetTextLength());
        return CTestDriver::GlobalPoint(field, CLongPoint_AC(p.h + 2, p.v + te.GetLineHeight() / 2));
    }
    void SelectInSource(SInt32 start, SInt32 end) {
        // The target change and the selection are done as one event, as they would happen during a
        // user's action.
        driver.GetApplication().PerformAsEvent([&] {
            source->BecomeTarget();
            source->SetSelection(start, end, false);
        });
    }
};

TEST_F(TextDragWindow, DraggingTheSelectionDropsTheTextIntoTheFieldUnderTheRelease) {
    // "drag" is selected, and the press at character 1 falls inside it.
    SelectInSource(0, 4);
    log.clear();
    driver.Drag(AtCharacter(source, 1), AfterText(target));
    // The expected order is: the tracker is made, the source adds its content, the target is asked
    // about one item, then it receives.
    EXPECT_EQ(log, (Log{"source:tracker", "source:content", "target:accept? 1", "target:receive"}));
    EXPECT_EQ(target->GetText().ToString(), "abdrag me");
    EXPECT_EQ(source->GetText().ToString(), "drag me");  // a copy: the source keeps its text
}

TEST_F(TextDragWindow, ARefusedDropChangesNothing) {
    target->fRefuse = true;
    SelectInSource(0, 4);
    log.clear();
    driver.Drag(AtCharacter(source, 1), AfterText(target));
    // A refused drop never reaches the receive hook.
    EXPECT_EQ(log, (Log{"source:tracker", "source:content", "target:accept? 1"}));
    EXPECT_EQ(target->GetText().ToString(), "ab");
}

TEST_F(TextDragWindow, WithoutADragTheFieldsSelectAsBefore) {
    struct Case {
        const char* what;
        bool draggable;
        bool droppable;
        SInt32 selStart, selEnd;
        Log expected;
    };
    // The press is always at character 3. Selecting 0 to 2 puts it outside the selection, and 3 to
    // 3 selects nothing. A target that takes no drops still sees the drag start and is asked, but
    // gets nothing.
    const Case cases[] = {
        {"not draggable", false, true, 0, 6, {}},
        {"a press outside the selection", true, true, 0, 2, {}},
        {"nothing selected", true, true, 3, 3, {}},
        {"a target that takes no drops", true, false, 0, 6, {"source:tracker", "source:content", "target:accept? 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        source->SetDraggable(c.draggable);
        target->SetDroppable(c.droppable);
        // The target's text is reset before each case so every row starts from "ab".
        target->SetText(CStr255_AC("ab"), false);
        SelectInSource(c.selStart, c.selEnd);
        log.clear();
        driver.Drag(AtCharacter(source, 3), AfterText(target));
        EXPECT_EQ(log, c.expected);
        EXPECT_EQ(target->GetText().ToString(), "ab");
    }
}

TEST_F(TextDragWindow, ADropThatMakesTheTextTooLongIsRefusedWhole) {
    // Any drop that adds more than three characters to "ab" goes past 5. The text then stays "ab"
    // rather than being cut to fit.
    target->SetMaxLength(5);
    SelectInSource(0, 4);
    driver.Drag(AtCharacter(source, 1), AfterText(target));
    EXPECT_EQ(target->GetText().ToString(), "ab");
}

TEST(Drag, ItemsCollectFlavorsAndTheIteratorWalksThem) {
    CDrag drag;
    EXPECT_EQ(CDrag::GetCurrent(), nullptr);
    {
        // The drag is current only while this scope lasts, and afterwards the current drag is null
        // again.
        CCurrentDrag current(drag);
        EXPECT_EQ(CDrag::GetCurrent(), &drag);
        drag.AddFlavor(1, kTextFlavor, "one");
        drag.AddFlavor(1, 'styl', "s");
        // Items are numbered from 1. Adding a flavor type an item already holds replaces that
        // flavor's data.
        drag.AddFlavor(1, kTextFlavor, "uno");  // replaces the item's text
        drag.AddFlavor(2, 'PICT', "p");
    }
    EXPECT_EQ(CDrag::GetCurrent(), nullptr);
    // Item 4 would skip item 3 when only 1 and 2 exist, and item 0 is below the first, so both
    // throw.
    EXPECT_THROW(drag.AddFlavor(4, kTextFlavor, "gap"), CException_AC);
    EXPECT_THROW(drag.AddFlavor(0, kTextFlavor, "zero"), CException_AC);

    CDragItemIterator items(drag);
    std::vector<std::string> texts;
    for (items.Reset(); items.More(); items.Advance()) {
        // Item 2 holds only 'PICT', so it adds "-".
        const CDragFlavor* text = items.Current().FindFlavor(kTextFlavor);
        texts.push_back(text ? text->fData : "-");
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"uno", "-"}));
    EXPECT_FALSE(items.AllHaveFlavor(kTextFlavor));
    drag.AddFlavor(2, kTextFlavor, "dos");
    // The iterator made earlier sees the text added to item 2 after it was made.
    EXPECT_TRUE(items.AllHaveFlavor(kTextFlavor));
    CDrag empty;
    // An empty drag reports false, not true for having no items.
    EXPECT_FALSE(CDragItemIterator(empty).AllHaveFlavor(kTextFlavor));
}

}  // namespace
