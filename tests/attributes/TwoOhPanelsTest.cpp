// The 2.0 forms of the control, text, grid and scroller panels, built from the application's
// panel resources into an attributes view and run on views made here: what each shows, what it
// writes back, and that showing and applying changes nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "attributes/Block.h"
#include "attributes/ControlBlocks.h"
#include "attributes/GridBlocks.h"
#include "attributes/PanelRows.h"
#include "attributes/ScrollerBlocks.h"
#include "attributes/TextBlocks.h"
#include "attributes/ViewBlocks.h"
#include "framework/views/Adorners.h"
#include "framework/views/Button.h"
#include "framework/views/CheckBox.h"
#include "framework/views/Cluster.h"
#include "framework/views/EditText.h"
#include "framework/views/GridView.h"
#include "framework/views/Picture.h"
#include "framework/views/ScrollBar.h"
#include "framework/views/Scroller.h"
#include "framework/views/StaticText.h"
#include "framework/views/SubViewLookup.h"
#include "tests/app/DocumentTestSupport.h"

namespace two_oh_panels_test {

using namespace app_test;

class TwoOhPanels : public AppFixture {
protected:
    // The stack releases its panels before the cache that made them and the stack itself are
    // destroyed, and only then does the base fixture tear down.
    void TearDown() override {
        fStack->ReleasePanels();
        fCache.reset();
        fStack.reset();
        AppFixture::TearDown();
    }
    // The panels shown one below the other, as the attributes window stacks them.
    std::vector<TBlock*> Show(std::initializer_list<SInt16> ids) {
        // Each panel is placed 5 below the one before; with heights of 40 and 30, the first three
        // panels start at tops 0, 45 and 80.
        std::vector<TBlock*> shown;
        SInt32 top = 0;
        for (SInt16 id : ids) {
            TBlock* block = fCache->ShowBlock(id, fStack.get(), CLongPoint_AC(0, top));
            // Puts the new panel after the one shown before it; the first one gets nullptr.
            fStack->AdjustSubViewOrder(block, shown.empty() ? nullptr : shown.back());
            top += block->GetHeight() + 5;
            shown.push_back(block);
        }
        return shown;
    }
    // Fills every shown panel from the view's current state, as the later field checks read back.
    static void Extract(const std::vector<TBlock*>& panels, TView* view) {
        for (TBlock* b : panels) b->HandleDataExtraction(view);
    }
    // Writes every shown panel's fields back into the view, in the order the panels were shown.
    static void Apply(const std::vector<TBlock*>& panels, TView* view) {
        for (TBlock* b : panels) b->HandleDataChange(view);
    }
    // Finds a control anywhere in the stack by its identifier, typed as T.
    template <class T>
    T& Field(IdentifierType id) {
        return NeedSubViewAs<T>(fStack.get(), id);
    }

    std::unique_ptr<TAttributesView> fStack = std::make_unique<TAttributesView>();
    std::unique_ptr<CBlockCache> fCache = std::make_unique<CBlockCache>(false);
};

// Gives each sample view the same 60 by 20 size and hands ownership to the caller.
template <class T>
std::unique_ptr<TView> Sized(T* view) {
    view->Resize(CLongPoint_AC(60, 20), false);
    return std::unique_ptr<TView>(view);
}

// One round-trip case: a label for the failure trace, the panel IDs stacked top to bottom, and a
// factory that makes a fresh view.
struct RoundTrip {
    const char* what;
    std::initializer_list<SInt16> panels;
    std::function<std::unique_ptr<TView>()> make;
};

const RoundTrip kRoundTrips[] = {
    {"button",
     {1203, 1202},
     [] {
         auto* b = new TButton;
         b->SetTitle(CStr255_AC("OK"), false);
         b->SetMessage(mDismiss);
         // The byte 0x81 is read as a signed byte and widened, so the adornment is -127 and not
         // 129, which keeps the top bit set.
         b->SetAdornment(SInt16(SInt8(0x81)), false);
         return Sized(b);
     }},
    {"check box",
     {1212, 1202},
     [] {
         auto* c = new TCheckBox;
         c->SetTitle(CStr255_AC("On"), false);
         c->SetState(true, false);
         return Sized(c);
     }},
    {"cluster", {1213, 1202}, [] { return Sized(new TCluster); }},
    {"number text",
     {1207, 1206, 1205, 1202},
     [] {
         auto* n = new TNumberText;
         n->SetValues(4, -2, 30, false);
         n->SetJustification(-2, false);
         return Sized(n);
     }},
    {"grid of uniform rows",
     {1217},
     [] {
         auto* g = new TGridView;
         g->InsRowFirst(3, 14);
         g->InsColFirst(2, 30);
         g->SetInsets(2, -3);
         g->SetSingleSelection(true);
         return Sized(g);
     }},
    {"text grid", {1218, 1217}, [] { return Sized(new TTextGridView); }},
    {"scroll bar",
     {1215, 1202},
     [] {
         auto* b = new TScrollBar;
         b->SetValues(3, 1, 9, false);
         return Sized(b);
     }},
};

TEST_F(TwoOhPanels, ShowingThenApplyingChangesNoByte) {
    // Each case starts from a freshly made view and compares its whole image before and after one
    // extract and apply.
    for (const RoundTrip& c : kRoundTrips) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<TView> view = c.make();
        const std::vector<UInt8> before = ImageOf(*view);
        // Clears the previous case's panels so each case stacks only its own panels, starting
        // again from top 0.
        fStack->HideAllBlocks();
        const std::vector<TBlock*> panels = Show(c.panels);
        Extract(panels, view.get());
        Apply(panels, view.get());
        EXPECT_EQ(ImageOf(*view), before);
    }
}

TEST_F(TwoOhPanels, TheAdornmentBoxesMakeASignedByte) {
    TButton button;
    const std::vector<TBlock*> panels = Show({1202});
    Extract(panels, &button);
    // Without a compatibility adorner every box is off, and all off sets 0 without making one.
    for (IdentifierType box : {'TOP ', 'LEFT', 'BOTT', 'RGHT', 'PATF', 'OVAL', 'RRCT', 'SHAD'})
        EXPECT_FALSE(Field<TCheckBox>(box).IsOn());
    // An apply with every box off must leave the button without a compatibility adorner.
    Apply(panels, &button);
    EXPECT_EQ(button.GetCompatibilityAdorner(), nullptr);
    EXPECT_EQ(button.GetAdornment(), 0);
    Field<TCheckBox>('SHAD').SetState(true, false);
    Field<TCheckBox>('LEFT').SetState(true, false);
    Apply(panels, &button);
    // Shadow plus left gives 0x82, and its top bit makes the signed value negative, as the next
    // check confirms.
    EXPECT_EQ(button.GetAdornment(), SInt8(0x82));
    EXPECT_LT(button.GetAdornment(), 0);
    // Reading the button again shows that the applied byte maps back to the same boxes.
    Extract(panels, &button);
    EXPECT_TRUE(Field<TCheckBox>('SHAD').IsOn());
    EXPECT_FALSE(Field<TCheckBox>('TOP ').IsOn());
}

TEST_F(TwoOhPanels, DismissingIsSetButNeverCleared) {
    TButton button;
    const std::vector<TBlock*> panels = Show({1202});
    button.SetMessage(mDismiss);
    Extract(panels, &button);
    EXPECT_TRUE(Field<TCheckBox>('DISM').IsOn());
    // Unchecking and applying leaves an existing dismiss message in place.
    Field<TCheckBox>('DISM').SetState(false, false);
    Apply(panels, &button);
    EXPECT_EQ(button.GetMessage(), mDismiss);
    button.SetMessage(mButtonHit);
    Extract(panels, &button);
    EXPECT_FALSE(Field<TCheckBox>('DISM').IsOn());
    // Checking the box on a button that sends another message switches it to dismiss.
    Field<TCheckBox>('DISM').SetState(true, false);
    Apply(panels, &button);
    EXPECT_EQ(button.GetMessage(), mDismiss);
}

TEST_F(TwoOhPanels, TheDefaultLookNeedsAnInsetOfFourAndAPenOfThreeByThree) {
    const std::vector<TBlock*> panels = Show({1203, 1202, 1201});
    TButton button;
    button.SetInset(CLongRect_AC(4, 4, 4, 4), false);
    button.SetPenSize(CPoint_AC(2, 3));  // 3 high, 2 wide
    Extract(panels, &button);
    // An inset of 4 with a pen 2 wide is not yet the default look, so only "Make Default" is
    // enabled.
    EXPECT_FALSE(Field<TButton>(kMakeDefaultID).IsDimmed());
    EXPECT_TRUE(Field<TButton>(kUnDefaultID).IsDimmed());
    // "Make Default" presets the look; the apply gives it, and the button is taken as the default.
    HandleDefaultButton(*fStack, kMakeDefaultID, false);
    // Undoing the look on the button shows that the apply, not the earlier state, restores the
    // inset of 4 and the 3 by 3 pen.
    button.SetPenSize(CPoint_AC(1, 1));
    button.SetInset(CLongRect_AC(), false);
    Apply(panels, &button);
    EXPECT_EQ(button.GetInset(), CLongRect_AC(4, 4, 4, 4));
    EXPECT_EQ(button.GetPenSize(), CPoint_AC(3, 3));
    Extract(panels, &button);  // as the window refills its panels after applying
    EXPECT_TRUE(Field<TButton>(kMakeDefaultID).IsDimmed());
    EXPECT_FALSE(Field<TButton>(kUnDefaultID).IsDimmed());
}

TEST_F(TwoOhPanels, AControlThatTakesNoFontStillTakesItsAdornment) {
    TPicture picture;
    const std::vector<TBlock*> panels = Show({1202});
    Extract(panels, &picture);
    Field<TCheckBox>('OVAL').SetState(true, false);
    Apply(panels, &picture);
    // The oval box alone sets 32, even on a view that takes no font.
    EXPECT_EQ(picture.GetAdornment(), 32);
}

TEST_F(TwoOhPanels, TheNumberPanelRefreshesItsOwnTitleCluster) {
    TNumberText number;
    number.SetValues(1, 0, 50, false);
    const std::vector<TBlock*> panels = Show({1207, 1206, 1205, 1202});
    Extract(panels, &number);
    // Only the number field changes; the title cluster's text must follow it after the apply.
    Field<TNumberText>('INTV').SetValue(42, false);
    Apply(panels, &number);
    EXPECT_EQ(number.GetValue(), 42);
    EXPECT_EQ(Field<TEditText>('LABL').GetText(), "42");
}

TEST_F(TwoOhPanels, TheTextPanelsWorkOnlyInAnEditingWindow) {
    TTEView text;
    const std::vector<TBlock*> panels = Show({1219});
    Extract(panels, &text);
    // An apply on a plain text view is expected to throw memFullErr, so reaching the next line
    // counts as a failure.
    try {
        Apply(panels, &text);
        ADD_FAILURE() << "applied outside an editing window";
    } catch (const CException_AC& failure) { EXPECT_EQ(failure.GetError(), memFullErr); }
}

}  // namespace two_oh_panels_test
