/*
 * Shows four-character identifiers in a panel's edit texts and reads them back. It also fills the
 * no-fields panel's two static texts and widens each text to fit its string. Subviews are found by
 * their identifiers through NeedSubViewAs.
 */
#include "viewclasses/ViewHelperBlocks.h"

#include "app/util/IDTexts.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/views/EditText.h"
#include "framework/views/StaticText.h"
#include "framework/views/SubViewLookup.h"

// --- Identifiers in edit texts ---

void ShowIdentifier(TView* panel, IdentifierType field, IdentifierType identifier) {
    NeedSubViewAs<TEditText>(panel, field).SetText(IdentifierFieldText(identifier), true);
}

IdentifierType TypedIdentifier(const TView* panel, IdentifierType field) {
    CStr255_AC text = NeedSubViewAs<TEditText>(panel, field).GetText();
    // Typing ab gives 'ab  ', with two blanks filling out the four characters.
    return BlankPadViewID(text);
}

// --- The no-fields panel's texts ---

void SetNoFieldsTexts(TView* panel, const CStr255_AC& name) {
    auto& nameText = NeedSubViewAs<TStaticText>(panel, 'st00');
    nameText.SetText(name, false);
    WidenToText(&nameText, name);
    auto& noFields = NeedSubViewAs<TStaticText>(panel, 'st01');
    CStr255_AC sentence(name);
    // With the name Slider, the second text reads "Slider has no additional fields".
    sentence += " has no additional fields";
    noFields.SetText(sentence, false);
    WidenToText(&noFields, sentence);
}

void WidenToText(TView* text, const CStr255_AC& string) {
    const SInt32 width = StringWidth(string.Pascal());
    // Only ever widens. A view already as wide as the string keeps its size, and the height is
    // never changed.
    if (text->GetSize().h >= width) return;
    // For example, a string 120 wide in a view 100 wide resizes the view to 123 by its current
    // height.
    text->Resize(CLongPoint_AC(width + 3, text->GetSize().v), false);
}
