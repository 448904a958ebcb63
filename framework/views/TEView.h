// A view that edits styled text with TextEdit.
#pragma once

#include "framework/foundation/Geometry_AC.h"
#include "framework/foundation/TextStyle_AC.h"
#include "framework/toolbox/TextDrawing.h"
#include "framework/views/View.h"
#include "framework/toolbox/MacTypes.h"

inline constexpr CommandNumber cTyping = 120;  // the framework's typing command
inline constexpr UInt16 kTEUnlimited = 32767;  // maximum characters: no limit

class TTEView : public TView {
public:
    TTEView() = default;
    OSType GetStandardSignature() const override { return 'tevw'; }

    // Reading applies the text style (unless its ID is -1) and sets up the TextEdit record.
    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;

    bool IsStyled() const { return fStyled; }  // withStyle: runs of styles, not one style
    void SetStyled(bool styled) { fStyled = styled; }
    bool GetAutoWrap() const { return fAutoWrap; }  // false: lines break only at returns
    void SetAutoWrap(bool autoWrap) { fAutoWrap = autoWrap; }
    bool GetAcceptChanges() const { return fAcceptChanges; }
    void SetAcceptChanges(bool accept) { fAcceptChanges = accept; }
    bool GetFreeText() const { return fFreeText; }
    void SetFreeText(bool freeText) { fFreeText = freeText; }
    CommandNumber GetTypingCommand() const { return fTypingCommand; }
    void SetTypingCommand(CommandNumber command) { fTypingCommand = command; }
    UInt16 GetMaxChars() const { return fMaxChars; }
    void SetMaxChars(UInt16 maxChars) { fMaxChars = maxChars; }
    const CLongRect_AC& GetInset() const { return fInset; }
    void SetInset(const CLongRect_AC& inset) { fInset = inset; }
    SInt16 GetJustification() const { return fJustification; }  // teFlushDefault, teCenter, ...
    void SetJustification(SInt16 justification) { fJustification = justification; }
    SInt16 GetTextStyleID() const { return fTextStyleID; }
    const CTextStyle_AC& GetTextStyle() const { return fTextStyle; }
    void SetTextStyle(SInt16 styleID, const CTextStyle_AC& style);  // also sets up the record
    bool GetPreferOutline() const { return fPreferOutline; }
    void SetPreferOutline(bool preferOutline) { fPreferOutline = preferOutline; }

    // The TextEdit record as set up from the fields: the line metrics of the style.
    SInt16 GetLineHeight() const { return fLineHeight; }
    SInt16 GetFontAscent() const { return fFontAscent; }
    void SetUpTextEdit();

protected:
    bool fStyled = false;
    bool fAutoWrap = true;
    bool fAcceptChanges = true;
    bool fFreeText = true;
    CommandNumber fTypingCommand = cTyping;
    UInt16 fMaxChars = kTEUnlimited;
    CLongRect_AC fInset;
    SInt16 fJustification = teFlushDefault;
    SInt16 fTextStyleID = kSystemStyleID;
    CTextStyle_AC fTextStyle = CTextStyle_AC::kSystemStyle;
    bool fPreferOutline = false;
    SInt16 fLineHeight = 0;
    SInt16 fFontAscent = 0;
};
