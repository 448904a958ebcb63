// The attribute panels the view helpers show for their own classes: the panel that says a class
// has no fields of its own, the base of the panels that edit a resource ID, and the small-icon
// and target-border panels.
#pragma once

#include <memory>

#include "attributes/Block.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/views/SubViewLookup.h"

// The selected view as the class a panel edits.
template <class T>
T& PanelView(TView* view) {
    T* typed = dynamic_cast<T*>(view);
    ThrowIfBadAlloc_AC(typed);
    return *typed;
}

// The four characters of an identifier in an edit text of the panel.
void ShowIdentifier(TView* panel, IdentifierType field, IdentifierType identifier);
// The text of the panel's edit text as an identifier, blank-padded and cut to four characters.
IdentifierType TypedIdentifier(const TView* panel, IdentifierType field);

// The typed identifier replaces the view's when it differs, and the view is redrawn.
template <class V>
void ApplyIdentifier(const TView* panel, IdentifierType field, V& view, IdentifierType (V::*get)() const,
                     void (V::*set)(IdentifierType)) {
    const IdentifierType typed = TypedIdentifier(panel, field);
    if (typed == (view.*get)()) return;
    (view.*set)(typed);
    view.ForceRedraw();
}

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
