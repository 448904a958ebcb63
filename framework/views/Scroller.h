// A view that scrolls its subviews under a clip, driven by its scroll bars.
#pragma once

#include <algorithm>
#include <array>

#include "framework/foundation/Geometry_AC.h"
#include "framework/views/Control.h"
#include "framework/toolbox/MacTypes.h"

class TScrollerScrollBar;

// The scroll bars of a scroller by index.
inline constexpr SInt16 kVSB = 0;  // vertical
inline constexpr SInt16 kHSB = 1;  // horizontal

// Its subviews are shown moved up and left by the translation, which runs from (0, 0) to the
// maximum translation. Scroll bars are siblings in the superview, kept in step both ways.
class TScroller : public TCustomView {
public:
    TScroller() = default;
    // Scroll units and which scroll bars to make once the scroller is in a superview.
    TScroller(const CLongPoint_AC& location, const CLongPoint_AC& size, SizeDeterminer hDeterminer,
              SizeDeterminer vDeterminer, const CLongPoint_AC& scrollUnits, bool hasVertScrollBar,
              bool hasHorzScrollBar);
    ~TScroller() override;  // lets go of its scroll bars, which the superview owns
    static constexpr OSType kSignature = 'scrl';
    OSType GetStandardSignature() const override { return kSignature; }

    // The view fields and the scroller's own; no control fields although it is a control.
    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;

    // Identifiers of the scroll bars that drive the scroller; four blanks: none.
    IdentifierType GetVertScrollBarID() const { return fVertScrollBarID; }
    IdentifierType GetHorzScrollBarID() const { return fHorzScrollBarID; }
    void SetScrollBarIDs(IdentifierType vertical, IdentifierType horizontal) {
        fVertScrollBarID = vertical;
        fHorzScrollBarID = horizontal;
    }
    const CLongPoint_AC& GetMaxTranslation() const { return fMaxTranslation; }
    void SetMaxTranslation(const CLongPoint_AC& maxTranslation) { fMaxTranslation = maxTranslation; }
    const CLongPoint_AC& GetScrollUnits() const { return fScrollUnits; }
    void SetScrollUnits(const CLongPoint_AC& scrollUnits) { fScrollUnits = scrollUnits; }
    // An arrow of the vertical bar moves by `unit` pixels (a row, a line), a click in its track
    // by the rows that show less one; the constraints stay.
    void SetVertScrollUnit(SInt32 unit) {
        SetScrollParameters(CLongPoint_AC(fScrollUnits.h, std::max<SInt32>(unit, 1)), fHorzConstrain, fVertConstrain);
    }
    bool GetVertConstrain() const { return fVertConstrain; }
    bool GetHorzConstrain() const { return fHorzConstrain; }
    void SetConstrain(bool vertical, bool horizontal) {
        fVertConstrain = vertical;
        fHorzConstrain = horizontal;
    }
    // How far the scroll bars' frames are moved and shortened against the scroller's.
    const CLongRect_AC& GetScrollBarInset() const { return fScrollBarInset; }
    void SetScrollBarInset(const CLongRect_AC& inset) { fScrollBarInset = inset; }
    bool GetRespondsToFunctionKeys() const { return fRespondsToFunctionKeys; }
    void SetRespondsToFunctionKeys(bool responds) { fRespondsToFunctionKeys = responds; }

    // Run time ---------------------------------------------------------------------------------
    // Finds the scroll bars by their identifiers beside the scroller (leaving their frames and
    // values as they are) and makes those asked for at construction that are missing.
    void DoPostCreate(TDocument* document) override;
    // Not owned: siblings in the superview; nullptr when there is none.
    TScrollerScrollBar* GetScrollBar(SInt16 index) const;
    // Ties a bar to the scroller (nullptr unties the one there), and the bar to the scroller.
    void SetScrollBar(SInt16 index, TScrollerScrollBar* bar);
    // Makes a scroller scroll bar of the index's direction and adds it to the superview beside
    // the scroller (paramErr without a superview); answers it.
    TScrollerScrollBar* CreateScrollBar(SInt16 index);

    // The limits, and with them the bars, change; the translation stays inside them.
    void SetScrollLimits(const CLongPoint_AC& maxTranslation, bool redraw);
    // Limits from the scrolled extent: how far the subviews reach past the scroller's size.
    virtual void AdjustScrollLimits(bool redraw);
    void SetScrollParameters(const CLongPoint_AC& scrollUnits, bool hConstrain, bool vConstrain);
    // Places the bars beside the scroller (the vertical one along the right edge, the
    // horizontal one along the bottom), each a pixel longer than the scroller at both ends and
    // then moved and shortened by the inset rectangle, and sets their values.
    void AdjustScrollBars(bool redraw);
    // The bars' value and limits from the translation and its maximum, in scroll units.
    virtual void AdjustScrollBarValues(bool redraw);

    // Scrolling: the translation is held to 0 .. maximum and, where constrained, to whole
    // scroll units (the maximum itself excepted). With redraw the picture moves at once and
    // only the uncovered strip is redrawn.
    void ScrollTo(const CLongPoint_AC& translation, bool redraw);
    void ScrollBy(const CLongPoint_AC& delta, bool redraw) { ScrollTo(GetTranslation() + delta, redraw); }
    // The least scroll that shows the rectangle (the coordinates the subviews are placed in);
    // one larger than the scroller shows its top left.
    void RevealRect(const CLongRect_AC& rect, bool redraw);
    // The same for a rectangle of a view inside the scroller.
    void RevealViewRect(const TView* view, const CLongRect_AC& rect, bool redraw);
    // How far a page goes: the scroller's size less one scroll unit, at least one unit.
    CLongPoint_AC GetPageSize() const;

    void Resize(const CLongPoint_AC& size, bool invalidate) override;
    // A scroller is a control only by descent: it is not dimmed, and its subviews follow it.
    void SetActiveState(bool state, bool redraw) override { TView::SetActiveState(state, redraw); }
    // Home, End, Page Up and Page Down scroll vertically when the scroller responds to
    // function keys; other keys go on.
    void DoKeyEvent(TToolboxEvent* event) override;

protected:
    IdentifierType fVertScrollBarID = kNoIdentifier;
    IdentifierType fHorzScrollBarID = kNoIdentifier;
    CLongPoint_AC fMaxTranslation;
    CLongPoint_AC fScrollUnits{1, 1};
    bool fVertConstrain = true;
    bool fHorzConstrain = true;
    CLongRect_AC fScrollBarInset;
    bool fRespondsToFunctionKeys = false;

private:
    std::array<TScrollerScrollBar*, 2> fScrollBars{};  // not owned: the superview owns them
    std::array<bool, 2> fWantsScrollBar{};             // made by DoPostCreate when missing
};
