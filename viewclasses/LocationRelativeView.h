// A plain view that keeps its distance to the right edge, the bottom edge or both edges of its
// superview when the superview changes size, with its view helper (its attribute panel is the
// attributes window's, attributes/HelperBlocks.h).
#pragma once

#include <memory>

#include "framework/foundation/Geometry_AC.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/views/View.h"
#include "viewclasses/ViewHelper.h"

class TLocationRelativeView : public TView {
public:
    static constexpr OSType kSignature = 'lorl';

    // Both flags set, at (0, 0) with no size, sizes variable.
    TLocationRelativeView();
    // Added to the superview when one is given.
    TLocationRelativeView(bool movesHorizontally, bool movesVertically, TView* superView, const CLongPoint_AC& location,
                          const CLongPoint_AC& size, SizeDeterminer hDeterminer, SizeDeterminer vDeterminer);

    std::unique_ptr<TLocationRelativeView> Clone() const;
    OSType GetStandardSignature() const override { return kSignature; }
    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;
    // Moves by the change of the superview's width and height, as the flags say.
    void SuperViewChangedFrame(const CLongRect_AC& oldFrame, const CLongRect_AC& newFrame, bool invalidate) override;

    bool MovesHorizontally() const { return fMovesHorizontally; }
    bool MovesVertically() const { return fMovesVertically; }
    void SetMoves(bool horizontally, bool vertically) {
        fMovesHorizontally = horizontally;
        fMovesVertically = vertically;
    }

private:
    bool fMovesHorizontally = true;
    bool fMovesVertically = true;
};

class CLocationRelativeViewHelper : public CViewHelper {
public:
    CLocationRelativeViewHelper();
    const char* GetHelperClassName() const override { return "CLocationRelativeViewHelper"; }
    // Both flags set, at the location with the size asked for.
    TView* DoCreateView(TView* superView, const CLongPoint_AC& location, CLongPoint_AC& size) override;

protected:
    void DoWrite3OhTemplate() override;
};

// Registers the view (by name and under 'lorl') and its panel (through the helpers' registrar),
// and appends its helper, the first one: tool 4024.
void InitULocationRelativeView();
