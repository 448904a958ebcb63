/*
 * Builds the attribute panels for scrollers and stand-alone scroll bars from row tables plus
 * hand-written steps. Each block copies its target into the panel in HandleDataExtraction and
 * writes the panel back in HandleDataChange, and each Three variant adds rows or controls to its
 * base block. The scroller block does not apply its table rows; it reads the fields itself,
 * because bars must be made or removed before the inset, limits and scroll parameters are set,
 * ending with AdjustScrollBars. A removed bar leaves the selection, the object dictionary and its
 * superview before it is deleted.
 */
#include "attributes/ScrollerBlocks.h"

#include <memory>

#include "app/manager/VBCManager.h"
#include "attributes/TextBlocks.h"
#include "framework/views/Cluster.h"
#include "framework/views/SubViewLookup.h"
#include "streams/ObjectDictionary.h"

namespace {

// A check box row needs an SInt32, so a present bar reads as 1 and a missing one as 0.
SInt32 HasBar(const TScroller& s, SInt16 index) { return s.GetScrollBar(index) != nullptr; }

// Shown by the table; applied together by the block.
const PanelRow<TScroller> kScrollerRows[] = {
    {'ihsb', PanelControl::kCheckBox, [](const TScroller& s) { return HasBar(s, kHSB); }},
    {'hcon', PanelControl::kCheckBox, [](const TScroller& s) { return SInt32(s.GetHorzConstrain()); }},
    {'hmax', PanelControl::kNumber, [](const TScroller& s) { return s.GetMaxTranslation().h; }},
    {'hinc', PanelControl::kNumber, [](const TScroller& s) { return s.GetScrollUnits().h; }},
    {'hlft', PanelControl::kNumber, [](const TScroller& s) { return s.GetScrollBarInset().left; }},
    {'hrgt', PanelControl::kNumber, [](const TScroller& s) { return s.GetScrollBarInset().right; }},
    {'ivsb', PanelControl::kCheckBox, [](const TScroller& s) { return HasBar(s, kVSB); }},
    {'vcon', PanelControl::kCheckBox, [](const TScroller& s) { return SInt32(s.GetVertConstrain()); }},
    {'vmax', PanelControl::kNumber, [](const TScroller& s) { return s.GetMaxTranslation().v; }},
    {'vinc', PanelControl::kNumber, [](const TScroller& s) { return s.GetScrollUnits().v; }},
    {'vtop', PanelControl::kNumber, [](const TScroller& s) { return s.GetScrollBarInset().top; }},
    {'vbot', PanelControl::kNumber, [](const TScroller& s) { return s.GetScrollBarInset().bottom; }},
};

// This is the only scroller row with a setter, so ApplyRows in TScrollerBlockThree writes the
// function-key flag and nothing else.
const PanelRow<TScroller> kScrollerThreeRows[] = {
    {'RTFK', PanelControl::kCheckBox, [](const TScroller& s) { return SInt32(s.GetRespondsToFunctionKeys()); },
     [](TScroller& s, SInt32 on) { s.SetRespondsToFunctionKeys(on != 0); }},
};

// The value first, then the range; only the last redraws.
const PanelRow<TScrollBar> kScrollBarRows[] = {
    {'INTV', PanelControl::kNumber, [](const TScrollBar& b) { return b.GetValue(); },
     [](TScrollBar& b, SInt32 value) { b.SetValue(value, false); }},
    {'MINV', PanelControl::kNumber, [](const TScrollBar& b) { return b.GetMinimum(); },
     [](TScrollBar& b, SInt32 minimum) { b.SetMinimum(minimum, false); }},
    {'MAXV', PanelControl::kNumber, [](const TScrollBar& b) { return b.GetMaximum(); },
     [](TScrollBar& b, SInt32 maximum) { b.SetMaximum(maximum, true); }},
};

// Reads a number field of this panel by identifier; Checked reads a check box the same way and
// turns any non-zero state into true.
SInt32 Typed(const TView* panel, IdentifierType field) { return GetPanelValue(panel, field, PanelControl::kNumber); }
bool Checked(const TView* panel, IdentifierType box) { return GetPanelValue(panel, box, PanelControl::kCheckBox) != 0; }

}  // namespace

// Each span binds a block class to its table; TScrollBarBlockThree gets an empty one because its
// direction cluster and radios are added in Layout and handled by hand.
const std::span<const PanelRow<TScroller>> TScrollerBlock::kRows = kScrollerRows;
const std::span<const PanelRow<TScroller>> TScrollerBlockThree::kRows = kScrollerThreeRows;
const std::span<const PanelRow<TScrollBar>> TScrollBarBlock::kRows = kScrollBarRows;
const std::span<const PanelRow<TScrollBar>> TScrollBarBlockThree::kRows = {};

// --- TScrollerBlock ---

void TScrollerBlock::HandleDataExtraction(TView* view) { ShowRows(TargetOf(view)); }

// Does nothing when the bar's presence already matches wanted; otherwise it builds a bar or tears
// one down, and the scroller's stored bar IDs follow.
void TScrollerBlock::MakeOrRemoveBar(TScroller& scroller, SInt16 index, bool wanted) {
    TScrollerScrollBar* bar = scroller.GetScrollBar(index);
    // The low byte of the bar's identifier tells the two bars apart: 'v' for kVSB, 'h' for
    // anything else.
    const IdentifierType direction = index == kVSB ? 'v' : 'h';
    if (wanted && !bar) {
        bar = scroller.CreateScrollBar(index);
        // The new bar is post-created and given a dictionary record with an empty name before it
        // is renamed.
        bar->HandlePostCreate(scroller.GetDocument());
        ObjectDictionary().MakeNewExtraInfo(bar, CStr255_AC(), true);
        // Named as the scroller names its bars, so that it finds this one when it is read again.
        const IdentifierType name = (scroller.GetIdentifier() & 0xFFFFFF00) | direction;
        // Example: a scroller named 'scrl' keeps 'scr' and gets 'scrv' for its vertical bar; the
        // other bar's ID is passed through unchanged.
        bar->SetIdentifier(name);
        if (index == kVSB)
            scroller.SetScrollBarIDs(name, scroller.GetHorzScrollBarID());
        else
            scroller.SetScrollBarIDs(scroller.GetVertScrollBarID(), name);
    } else if (!wanted && bar) {
        // The redraw is requested while the bar still sits in the tree, before it is unlinked.
        bar->ForceRedraw();
        // Nothing may know the bar once it is gone: a later object at its address would
        // inherit its record, and a selection would point at freed memory.
        TAttributesView* stack = GetAttributesView();
        if (CVBCManager* manager = stack ? stack->GetManager() : nullptr)
            if (manager->IsViewSelected(bar)) manager->RemoveViewFromSelection(bar);
        ObjectDictionary().DeleteOwner(bar);
        // The smart pointer takes whatever RemoveSubView hands back, or the bar itself when it has
        // no superview, and deletes it when this branch ends, after the scroller has let go of it.
        std::unique_ptr<TView> gone(bar->GetSuperView() ? bar->GetSuperView()->RemoveSubView(bar) : bar);
        scroller.SetScrollBar(index, nullptr);
        if (index == kVSB)
            scroller.SetScrollBarIDs(kNoIdentifier, scroller.GetHorzScrollBarID());
        else
            scroller.SetScrollBarIDs(scroller.GetVertScrollBarID(), kNoIdentifier);
    }
}

// Bars are settled first, vertical then horizontal, so the final AdjustScrollBars works on the
// bars the check boxes ask for.
void TScrollerBlock::HandleDataChange(TView* view) {
    TScroller& target = TargetOf(view);
    MakeOrRemoveBar(target, kVSB, Checked(this, 'ivsb'));
    MakeOrRemoveBar(target, kHSB, Checked(this, 'ihsb'));
    const bool hConstrain = Checked(this, 'hcon');
    const bool vConstrain = Checked(this, 'vcon');
    const CLongPoint_AC maximum(Typed(this, 'hmax'), Typed(this, 'vmax'));
    const CLongPoint_AC units(Typed(this, 'hinc'), Typed(this, 'vinc'));
    CLongRect_AC inset;
    inset.left = Typed(this, 'hlft');
    inset.right = Typed(this, 'hrgt');
    inset.top = Typed(this, 'vtop');
    inset.bottom = Typed(this, 'vbot');
    // The inset goes in before the limits and scroll parameters, and AdjustScrollBars runs last,
    // once every value is in place.
    target.SetScrollBarInset(inset);
    target.SetScrollLimits(maximum, true);
    target.SetScrollParameters(units, hConstrain, vConstrain);
    target.AdjustScrollBars(true);
}

// The base panel is filled first, then the function-key row of this variant's table.
void TScrollerBlockThree::HandleDataExtraction(TView* view) {
    TScrollerBlock::HandleDataExtraction(view);
    ShowRows(TargetOf(view));
}

// Every 2.0 setting is applied before the function-key flag.
void TScrollerBlockThree::HandleDataChange(TView* view) {
    TScrollerBlock::HandleDataChange(view);
    ApplyRows(TargetOf(view));
}

// --- TScrollBarBlockThree ---

std::vector<PanelRowLayout> TScrollBarBlockThree::Layout() {
    // The base rows come first, then the direction cluster and its two radios, in the order the
    // panel expects them.
    std::vector<PanelRowLayout> rows = TScrollBarBlock::Layout();
    rows.push_back({'CDIR', PanelControl::kCluster});
    rows.push_back({'RHOR', PanelControl::kRadio});
    rows.push_back({'RVER', PanelControl::kRadio});
    return rows;
}

void TScrollBarBlockThree::HandleDataExtraction(TView* view) {
    TScrollBar& target = TargetOf(view);
    TScrollBarBlock::HandleDataExtraction(view);
    // A direction other than kHorizontalScrollBar turns on 'RVER'.
    ShowChoice(this, 'CDIR',
               target.GetDirection() == kHorizontalScrollBar ? IdentifierType('RHOR') : IdentifierType('RVER'));
}

void TScrollBarBlockThree::HandleDataChange(TView* view) {
    TScrollBar& target = TargetOf(view);
    // Any choice but 'RHOR', including none, makes the bar vertical. The direction is set before
    // the base applies the value, minimum and maximum.
    const bool horizontal = NeedSubViewAs<TCluster>(this, 'CDIR').GetCurrentChoice() == 'RHOR';
    target.SetDirection(horizontal ? kHorizontalScrollBar : kVerticalScrollBar);
    TScrollBarBlock::HandleDataChange(view);
}
