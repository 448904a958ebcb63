// The special controls of the attribute panels: the pattern editor, the colour swatch and the
// number field that tells its window about the Tab key.
#pragma once

#include <array>
#include <memory>

#include "framework/toolbox/MacTypes.h"
#include "framework/views/Control.h"
#include "framework/views/EditText.h"
#include "framework/views/GridView.h"
#include "viewclasses/ViewTwins.h"

class TPattern;

using PatternBytes = std::array<UInt8, 8>;

// An 8 x 8 grid whose selected cells are the set bits of a pen pattern: the most significant bit
// of byte r is row r + 1, column 1, so the grid reads as the pattern looks. Every click toggles
// one cell.
class TPatternEdit : public TGridView {
public:
    TPatternEdit() = default;
    std::unique_ptr<TPatternEdit> Clone() const { return CopyAs(*this); }

    void SetPattern(const PatternBytes& pattern);
    PatternBytes GetPattern() const;
    // The 'PAT ' a pattern view shows; a colour pattern, a missing one or one of fewer than 8
    // bytes shows an empty grid.
    void SetPatternFromView(const TPattern& view);

    bool DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC hysteresis) override;
    void HighlightCells(const TGridViewDesignator& cells, HLState fromState, HLState toState) override;
};

// A swatch of one colour (the colour of its text style); a click lets the user choose another in
// the colour picker.
class TColorBox : public TControl {
public:
    TColorBox() = default;
    std::unique_ptr<TColorBox> Clone() const { return CopyAs(*this); }

    const CRGBColor_AC& GetColor() const { return GetTextStyle().fTextColor; }
    bool TakesFont() const override { return false; }
    void Draw(const CLongRect_AC& area) override;
    // A colour confirmed in the picker becomes the swatch's, redrawn, and the control's message
    // goes out; a cancelled picker changes nothing.
    void DoHit(const CLongPoint_AC& localPoint, TToolboxEvent* event) override;
};

// A number field whose window hears of every Tab typed into it (event 16).
class TTextWindowNum : public TNumberText {
public:
    TTextWindowNum() = default;
    std::unique_ptr<TTextWindowNum> Clone() const { return CopyAs(*this); }
    void DoKeyEvent(TToolboxEvent* event) override;
};

inline constexpr EventNumber kTabTypedEvent = 16;
