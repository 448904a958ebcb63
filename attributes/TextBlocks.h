// The panels of the framework's text views: the text-edit view, static texts, edit texts and
// number texts, with the justification radios several panels share.
#pragma once

#include <optional>
#include <span>

#include "attributes/PanelRows.h"
#include "framework/views/EditText.h"
#include "framework/views/StaticText.h"
#include "framework/views/TEView.h"

// The largest number of characters a text-edit view keeps; 32767 stands for no limit.
inline constexpr SInt32 kMaxTextChars = 32767;

// Turns the radio on and the cluster's other radios off; a radio the cluster lacks is the
// framework's failure for a missing part.
void ShowChoice(TView* panel, IdentifierType cluster, IdentifierType radio);

// Turns on the radio of the justification in the cluster and the others off; a justification
// no radio shows (only a damaged file holds one) turns every radio off.
void ShowJustification(TView* panel, IdentifierType cluster, SInt16 justification);
// The justification of the radio that is on; nothing when none is.
std::optional<SInt16> ChosenJustification(const TView* panel, IdentifierType cluster);

// Styled, wrapping, accepting changes and freeing its text, the inset, the justification, the
// typing command and the maximum of characters, to which the text is cut.
class TTEViewBlock : public TBlockOf<TTEViewBlock, TTEView> {
public:
    static const std::span<const PanelRow<TTEView>> kRows;
    static std::vector<PanelRowLayout> Layout();

    void HandleDataExtraction(TView* view) override;
    void HandleDataChange(TView* view) override;
};

// The 3.0 text-edit view panel: the 2.0 one and the text style by its ID, which applied restyles
// the whole text.
class TTEViewBlockThree : public TBlockOf<TTEViewBlockThree, TTEView, TTEViewBlock> {
public:
    static const std::span<const PanelRow<TTEView>> kRows;

    void HandleDataExtraction(TView* view) override;
    void HandleDataChange(TView* view) override;
};

// A static text's justification.
class TStaticTextBlock : public TBlockOf<TStaticTextBlock, TStaticText> {
public:
    static const std::span<const PanelRow<TStaticText>> kRows;
    static std::vector<PanelRowLayout> Layout();

    void HandleDataExtraction(TView* view) override;
    void HandleDataChange(TView* view) override;
};

// The 3.0 static-text panel: also wrapping, erasing first and the text with its list and index.
class TStaticTextBlockThree : public TBlockOf<TStaticTextBlockThree, TStaticText, TStaticTextBlock> {
public:
    static const std::span<const PanelRow<TStaticText>> kRows;

    void HandleDataExtraction(TView* view) override;
    void HandleDataChange(TView* view) override;
};

// An edit text's maximum length; for a number text the limits shown with it follow.
class TEditTextBlock : public TBlockOf<TEditTextBlock, TEditText> {
public:
    static const std::span<const PanelRow<TEditText>> kRows;

    void HandleDataChange(TView* view) override;
    // Brings the number-text panel's limits and value into line with the new maximum length;
    // only the panels change.
    void ResetViewzNumberBlock(TView* target);
};

// A number text's value and limits; the limits are set before the value, and the title
// cluster stacked with it shows the text the value gave the view.
class TNumberTextBlock : public TBlockOf<TNumberTextBlock, TNumberText> {
public:
    static const std::span<const PanelRow<TNumberText>> kRows;

    void HandleDataChange(TView* view) override;
};
