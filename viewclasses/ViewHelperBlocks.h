// What the attribute panels of the view helpers' classes share with the other panels: the
// selected view as the class a panel edits, identifiers shown in and read from edit texts, and
// the texts of the panel that says a class has no fields of its own. The panel classes
// themselves live in the attributes window's unit (attributes/HelperBlocks.h).
#pragma once

#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/views/SubViewLookup.h"

class TView;

// The selected view as the class a panel edits.
template <class T>
T& PanelView(TView* view) {
    T* typed = dynamic_cast<T*>(view);
    ThrowIfBadAlloc_AC(typed);
    return *typed;
}

// The four characters of an identifier in an edit text of the panel, without trailing blanks.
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

// Names the class in a panel with the two texts 'st00' (the name) and 'st01' (that it has no
// fields of its own), each widened to fit.
void SetNoFieldsTexts(TView* panel, const CStr255_AC& name);
// Widens the text view to the string's width plus 3 when the string is wider than the view.
void WidenToText(TView* text, const CStr255_AC& string);
