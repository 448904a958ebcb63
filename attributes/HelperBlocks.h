// The attribute panels the view helpers show for their own classes: the panel that says a class
// has no fields of its own, the base of the panels that edit a resource ID, the small-icon and
// target-border panels and the location-relative view's. The helpers register them by name, with
// the newer building blocks' panels (R13Blocks.h), through the registrar the start-up shell
// lends them (RegisterHelperPanelClass), each where the helpers' order puts it.
#pragma once

#include <memory>
#include <vector>

#include "attributes/Block.h"
#include "attributes/PanelRows.h"
#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/MacTypes.h"

// Two texts: the class's name ('st00') and that it has no fields of its own ('st01').
class TNoViewDataBlock : public TBlock {
public:
    std::unique_ptr<TNoViewDataBlock> Clone() const;

    // Names the class in any panel with the two texts, each widened to fit.
    static void SetTextFields(TView* panel, const CStr255_AC& name);
    // Widens the text view to the string's width plus 3 when the string is wider than the view.
    static void AdjustWidth(TView* text, const CStr255_AC& string);
};

// A panel with a number field 'RSID' that shows a resource ID.
class TRsrcIDBlock : public TBlock {
public:
    void SetRsrcIDValue(SInt16 id, bool redraw);
    SInt16 GetRsrcIDValue() const;
};

// The 'SICN' ID of an edit-mode small icon: the ID it names, never the placeholder's.
class TSmallIconBlock : public TRsrcIDBlock {
public:
    std::unique_ptr<TSmallIconBlock> Clone() const;
    void HandleDataExtraction(TView* view) override;
    // -1 leaves the icon as it is.
    void HandleDataChange(TView* view) override;
};

// The identifier of the view a target-border view frames ('TGID').
class TTargetBorderViewBlock : public TBlock {
public:
    std::unique_ptr<TTargetBorderViewBlock> Clone() const;
    void HandleDataExtraction(TView* view) override;
    // Four characters at most, padded with blanks; an unchanged identifier redraws nothing.
    void HandleDataChange(TView* view) override;
};

// A three-way choice ('clus'): horizontally only ('radh'), vertically only ('radv'), both ('radb').
class TLocationRelativeViewBlock : public TBlock {
public:
    std::unique_ptr<TLocationRelativeViewBlock> Clone() const { return CloneBlock(*this); }
    // A view with neither flag shows as vertically only.
    void HandleDataExtraction(TView* view) override;
    void HandleDataChange(TView* view) override;
};

// Registers the helper panel class of that name (one of these or of R13Blocks.h); any other
// name is an error.
void RegisterHelperPanelClass(const char* className);
// The rows of the helper panels stated as rows (R13Blocks.h), for the contract.
void AppendHelperPanelLayouts(std::vector<BlockLayoutEntry>& entries);
