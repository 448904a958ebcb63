// The two modal text-style dialogs: the style dialog, which edits a whole style (font, size, face,
// colour), and the style-ID dialog, which picks a 'TxSt' by ID or from the styles menu and can
// make a new one through the style dialog; with the face cluster they share.
#pragma once

#include <memory>

#include "framework/foundation/TextStyle_AC.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/views/Cluster.h"
#include "framework/views/DialogView.h"
#include "framework/windows/Window.h"

class TDocument;
class TNumberText;

// Plain ('plyn') or any of the seven faces: bold, italic, underline, outline, shadow, condense,
// extend. Plain and the faces exclude each other.
class TStyleCluster : public TCluster {
public:
    TStyleCluster() = default;

    void ResetStyle(UInt8 face);
    void ClearStyle() { ResetStyle(0); }
    // 0 while plain is on, else the sum of the faces that are on.
    UInt8 GetStyle() const;

    void DoPostCreate(TDocument* document) override;
    void DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) override;
};

// A dialog view holding a face cluster.
class TStyleDialogView : public TDialogView {
public:
    TStyleDialogView() = default;

    void IStyleDialogView();
    void ClearStyle();
    void ResetStyle(UInt8 face);
    UInt8 GetStyle() const;

private:
    TStyleCluster* fStyleCluster = nullptr;  // not owned: a subview
};

// The dialog's sample 'SAMP' in the style (the dialogs' form of the sample; the panels have their
// own).
void SetUpWindowSampleText(TView* container, const CTextStyle_AC& style);

class TTextStyleWindow : public TWindow {
public:
    TTextStyleWindow() = default;

    void SetTextStyle(const CTextStyle_AC& style);
    void GetTextStyle(CTextStyle_AC& style) const;

    void DoPostCreate(TDocument* document) override;
    void DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) override;

private:
    TNumberText* fSizeField = nullptr;       // not owned: 'SIZE'
    TStyleCluster* fStyleCluster = nullptr;  // not owned: 'CSTL'
    // The font shown by name where no item's name answers its number (the application font
    // shares its name with another): kept while that item stays chosen.
    SInt16 fShownFontItem = 0;
    SInt16 fShownFont = 0;
};

class TTextStyleWindowThree : public TWindow {
public:
    TTextStyleWindowThree() = default;

    void SetTextStyleID(SInt16 id);
    SInt16 GetTextStyleID() const;
    void SetPreferOutline(bool preferOutline);
    bool GetPreferOutline() const;
    // The name of the styles popup's item.
    void MatchName();
    // The sample in the style of the ID; the system style for -1 or an ID no 'TxSt' has.
    void SetSampleText(SInt16 id);

    void DoPostCreate(TDocument* document) override;
    void DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) override;
};

// The style dialog for the style; true, and the style as the user left it, when dismissed with OK.
bool MakeTextStyleWindow(TDocument* document, CTextStyle_AC& style);
// The style-ID dialog; true, and both as the user left them, when dismissed with OK.
bool MakeTextStyleWindowThree(TDocument* document, SInt16* id, bool* preferOutline);

void InitUStyleDlgView();
