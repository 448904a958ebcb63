// Edit texts in their two roles: the edit-mode variants take part in no text drag and drop
// while editing; the plain twins tell their dependents when the user leaves them and their
// behaviors after every key.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/commands/Tracker.h"
#include "framework/menus/CommandStates.h"
#include "framework/views/Behavior.h"
#include "framework/views/Drag.h"
#include "tests/viewclasses/ViewClassesTestSupport.h"
#include "viewclasses/EditText_VX.h"

namespace {

// Pairs a trace label with a factory, so each loop pass gets a fresh control.
struct DragCase {
    const char* what;
    std::function<std::unique_ptr<TEditText>()> make;
};
// Following the constructor test below, the number text starts at value 7 with minimum 0 and
// maximum 10.
const DragCase kDragCases[] = {
    {"edit text", [] { return std::make_unique<TEditText_VX>(CLongPoint_AC(), CLongPoint_AC(100, 16), 255); }},
    {"number text", [] { return std::make_unique<TNumberText_VX>(CLongPoint_AC(), CLongPoint_AC(100, 16), 7, 0, 10); }},
};

// In edit mode nothing starts, ends or is carried; in run mode the framework's drag and drop.
TEST(EditText_VX, TextDragAndDropIsOffInEditModeOnly) {
    for (const DragCase& c : kDragCases) {
        for (bool editMode : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (editMode ? " in edit mode" : " in run mode"));
            // The mode scope is entered before the control is made, so the control is created and
            // used entirely under that mode.
            CModeScope mode(editMode);
            std::unique_ptr<TEditText> text = c.make();
            text->SetText(CStr255_AC("seven"), false);
            // Both drag flags are on, so in edit mode any refusal comes from the mode alone.
            text->SetDraggable(true);
            text->SetDroppable(true);

            // A null tracker means no drag can start.
            std::unique_ptr<TTracker> tracker(text->DoMakeDragTracker(cNoCommand, CLongPoint_AC(2, 2), nullptr));
            EXPECT_EQ(tracker != nullptr, !editMode);

            CDrag drag;
            {
                // The current-drag scope makes drag the target of DoAddDragContent only inside the
                // braces; in run mode the text becomes its one item.
                CCurrentDrag current(drag);
                text->DoAddDragContent();
            }
            EXPECT_EQ(drag.CountItems(), editMode ? 0 : 1);

            CDrag offered;
            // The offered drag carries one text flavor on item 1, so run mode has something to
            // accept.
            offered.AddFlavor(1, kTextFlavor, "dropped");
            CDragItemIterator items(offered);
            EXPECT_EQ(text->WillAcceptDrop(items), !editMode);
        }
    }
}

TEST(EditText_VX, ConstructorsTakeTheFrameAndTheFieldsValues) {
    TEditText_VX text(CLongPoint_AC(5, 6), CLongPoint_AC(80, 16), 12);
    EXPECT_EQ(text.GetLocation(), CLongPoint_AC(5, 6));
    EXPECT_EQ(text.GetSize(), CLongPoint_AC(80, 16));
    EXPECT_EQ(text.GetMaxLength(), 12);
    // A default edit text has room for 255 characters and no size.
    EXPECT_EQ(TEditText_VX().GetMaxLength(), 255);
    EXPECT_EQ(TEditText_VX().GetSize(), CLongPoint_AC());

    TNumberText_VX number(CLongPoint_AC(1, 2), CLongPoint_AC(40, 16), 7, 3, 9);
    EXPECT_EQ(number.GetValue(), 7);
    EXPECT_EQ(number.GetMinimum(), 3);
    EXPECT_EQ(number.GetMaximum(), 9);
    TNumberText_VX none;
    EXPECT_EQ(none.GetValue(), 0);
    EXPECT_EQ(none.GetMinimum(), 0);
    EXPECT_EQ(none.GetMaximum(), 0);
}

// Hears what its owner announces.
class CListener : public MDependable_AC {
public:
    // Keeps every announcement in arrival order with its code, sender and data.
    void DoUpdate(ChangeID_AC code, MDependable_AC* changed, void* data, CDependencySpace_AC*) override {
        fHeard.push_back({code, changed, data});
    }
    struct Heard {
        ChangeID_AC code;
        MDependable_AC* changed;
        void* data;
    };
    std::vector<Heard> fHeard;
};

// Sees the events of its owner, with the owner's text at the time.
class TWatchingBehavior : public TBehavior {
public:
    void DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) override {
        // The text is captured before the base handler runs, so each record shows the field as it
        // stood when the event was sent; a source that is not a static text records an empty
        // string.
        auto* text = dynamic_cast<TStaticText*>(source);
        fSeen.push_back({eventNumber, source, text ? text->GetText().ToString() : std::string()});
        TBehavior::DoEvent(eventNumber, source, event);
    }
    struct Seen {
        EventNumber number;
        TEventHandler* source;
        std::string text;
    };
    std::vector<Seen> fSeen;
};

struct FieldCase {
    const char* what;
    std::function<std::unique_ptr<TEditText>()> make;
    std::function<OSStatus(TEditText&, UInt32, TToolboxEvent*)> input;
};
const FieldCase kFields[] = {
    {"edit text", [] { return std::make_unique<TEditText_MA>(); },
     [](TEditText& t, UInt32 kind, TToolboxEvent* e) {
         // The reference dynamic_cast reaches the concrete class's HandleTextInputEvent and throws
         // std::bad_cast if the factory built another class.
         return dynamic_cast<TEditText_MA&>(t).HandleTextInputEvent(kind, e);
     }},
    {"number text", [] { return std::make_unique<TNumberText_MA>(); },
     [](TEditText& t, UInt32 kind, TToolboxEvent* e) {
         return dynamic_cast<TNumberText_MA&>(t).HandleTextInputEvent(kind, e);
     }},
};

TEST(EditText_MA, ResigningTheTargetAnnouncesTheChangeOnceAndRefusingAnnouncesNothing) {
    for (const FieldCase& c : kFields) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<TEditText> field = c.make();
        field->Resize(CLongPoint_AC(60, 16), false);
        CListener listener;
        // The listener is declared after the field and so is destroyed first; it is removed as a
        // dependent before either goes out of scope.
        field->AddDependent(&listener);
        if (auto* number = dynamic_cast<TNumberText*>(field.get())) number->SetValues(0, 0, 100, false);
        field->SetText(CStr255_AC("12"), false);
        // Leaving the field sends exactly one mViewChangedEvent, with the field as both the
        // changed object and the data.
        EXPECT_TRUE(field->ResignTarget());
        ASSERT_EQ(listener.fHeard.size(), 1u);
        EXPECT_EQ(listener.fHeard[0].code, mViewChangedEvent);
        EXPECT_EQ(listener.fHeard[0].changed, field.get());
        EXPECT_EQ(listener.fHeard[0].data, static_cast<void*>(field.get()));

        // A number field with no number in it keeps the target and says nothing.
        if (dynamic_cast<TNumberText*>(field.get())) {
            listener.fHeard.clear();
            // "twelve" is not a number, so the number field refuses to give up the target and
            // sends nothing.
            field->SetText(CStr255_AC("twelve"), false);
            EXPECT_FALSE(field->ResignTarget());
            EXPECT_TRUE(listener.fHeard.empty());
        }
        field->RemoveDependent(&listener);
    }
}

// Only the event kind and the character code are set.
TToolboxEvent KeyDown(UInt8 c) {
    ScreenEvent key;
    key.kind = ScreenEventKind::kKeyDown;
    key.charCode = c;
    return TToolboxEvent(key);
}

TEST(EditText_MA, EachKeyTakenReachesTheBehaviorsAfterTheTextChanged) {
    for (const FieldCase& c : kFields) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<TEditText> field = c.make();
        field->Resize(CLongPoint_AC(60, 16), false);
        auto* watcher = new TWatchingBehavior;
        field->AddBehavior(watcher);

        TToolboxEvent one = KeyDown('1');
        // The first key goes through the text-input handler, the second through HandleKeyEvent;
        // both must yield an mTextKeyTyped.
        EXPECT_EQ(c.input(*field, kEventTextInputUnicodeForKeyEvent, &one), noErr);
        // The framework's own key path ends in the same place.
        TToolboxEvent two = KeyDown('2');
        field->HandleKeyEvent(&two);
        EXPECT_EQ(field->GetText().ToString(), "12");
        ASSERT_EQ(watcher->fSeen.size(), 2u);
        EXPECT_EQ(watcher->fSeen[0].number, mTextKeyTyped);
        EXPECT_EQ(watcher->fSeen[0].source, field.get());
        // Seeing "1" and then "12" shows that the text changes before the behaviors hear of each
        // key.
        EXPECT_EQ(watcher->fSeen[0].text, "1");
        EXPECT_EQ(watcher->fSeen[1].text, "12");

        // Another kind of text-input event is not the field's: nothing typed, nothing sent.
        watcher->fSeen.clear();
        TToolboxEvent three = KeyDown('3');
        // Kind 1 is not the key-event kind the handler takes, so it returns eventNotHandledErr and
        // inserts nothing.
        EXPECT_EQ(c.input(*field, 1, &three), eventNotHandledErr);
        EXPECT_EQ(field->GetText().ToString(), "12");
        EXPECT_TRUE(watcher->fSeen.empty());

        // A key the field passes on (Return) goes on along the chain and is not announced.
        TToolboxEvent enter = KeyDown('\r');
        // Return is handled as not the field's, so it is neither inserted nor sent to the
        // behaviors.
        EXPECT_EQ(c.input(*field, kEventTextInputUnicodeForKeyEvent, &enter), eventNotHandledErr);
        EXPECT_TRUE(watcher->fSeen.empty());
    }
}

}  // namespace
