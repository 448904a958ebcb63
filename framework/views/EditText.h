// Text fields the user types into, and the field that holds a number within limits.
#pragma once

#include <memory>

#include "framework/toolbox/MacTypes.h"
#include "framework/toolbox/TextEdit.h"
#include "framework/views/StaticText.h"
#include "framework/views/TEView.h"

// The longest text a new edit text takes; it stands for no limit.
inline constexpr SInt16 kEdtTxtUnlimit = 255;
// Bit n accepts the control character with code n; this set takes backspace and the arrows.
inline constexpr UInt32 kDefaultAcceptedControlChars = 0xF0000100;

// The alert that tells why a field keeps the target (its text not valid).
inline constexpr SInt16 kValidationAlertID = -3995;

// What a number text's GetValidationError answers.
inline constexpr SInt32 kNonNumericCharacters = 1;  // empty, or not a whole decimal number
inline constexpr SInt32 kValueTooSmall = 2;
inline constexpr SInt32 kValueTooLarge = 3;

class TEditText : public TStaticText, public MTextEditHost {
public:
    TEditText() = default;
    static constexpr OSType kSignature = 'edit';
    OSType GetStandardSignature() const override { return kSignature; }

    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;

    // Longer texts are refused as the user types or pastes them; a text set by the program is
    // kept whole. Below 0 counts as 0, above 255 as 255.
    SInt16 GetMaxLength() const { return fMaxChars; }
    void SetMaxLength(SInt16 maxChars);
    UInt32 GetAcceptedControlChars() const { return fControlChars; }
    void SetAcceptedControlChars(UInt32 chars) { fControlChars = chars; }
    bool AcceptsControlChar(UInt8 code) const { return code < 32 && (fControlChars >> code) & 1; }

    // Run time --------------------------------------------------------------------------------
    void SetText(const CStr255_AC& text, bool redraw) override;
    // Selects the whole text, as a field does when it becomes the target by Tab.
    void SetTargetSelection(bool redraw);
    // What the alert says when the field keeps the target for a validation error.
    virtual CStr255_AC GetValidationMessage(SInt32 error);
    void SetSelection(SInt32 start, SInt32 end, bool redraw);
    SInt32 GetSelStart() { return GetTextEdit().GetSelStart(); }
    SInt32 GetSelEnd() { return GetTextEdit().GetSelEnd(); }
    // Refused while the text is not valid: the field beeps and selects its text.
    bool ResignTarget() override;

    CTextEdit& GetTextEdit() override;
    void TextEditChanged(bool byCommand) override;

    void Draw(const CLongRect_AC& area) override;
    // A press inside the selection of a draggable field drags the text (DoMakeDragTracker).
    bool DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC hysteresis) override;
    // The 'TEXT' of the items goes in where they were dropped, as typing would put it (a text
    // that would grow too long is refused with a beep).
    void DoReceiveDrop(CDragItemIterator& items, const CLongPoint_AC& where) override;
    // Characters are typed; control characters that the field does not accept (Return, Enter,
    // Tab, Escape by default) go on along the chain.
    void DoKeyEvent(TToolboxEvent* event) override;
    void DoMenuCommand(CommandNumber command) override;
    void DoSetupMenus() override;
    bool DoIdle(IdlePhase phase) override;
    void DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) override;
    void Resize(const CLongPoint_AC& size, bool invalidate) override;

protected:
    SInt16 fMaxChars = kEdtTxtUnlimit;
    UInt32 fControlChars = kDefaultAcceptedControlChars;

private:
    void SyncRecord();
    std::unique_ptr<CTextEdit> fTE;
};

class TEditUnicodeText : public TEditText {
public:
    TEditUnicodeText() = default;
    static constexpr OSType kSignature = 'edit';
    OSType GetStandardSignature() const override { return kSignature; }
};

// An edit text that holds a whole number. Its limits do not hold the value back: SetValue shows
// any value (the program may show one outside them), and the field reports a value outside
// them, or a text that is no number, as its validation error, which keeps it the target.
class TNumberText : public TEditText {
public:
    TNumberText() = default;
    static constexpr OSType kSignature = 'nmbr';
    OSType GetStandardSignature() const override { return kSignature; }

    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;

    // The number the text shows; 0 for an empty text or one that is no number, and a number
    // beyond 32 bits pinned to them.
    SInt32 GetValue() const override;
    // Shows the value as it is, without pinning it to the limits.
    void SetValue(SInt32 value, bool redraw) override;
    // 0, kNonNumericCharacters, kValueTooSmall or kValueTooLarge.
    SInt32 GetValidationError() override;
    CStr255_AC GetValidationMessage(SInt32 error) override;

    // Reads the text: optional blanks around an optional sign and decimal digits. False for
    // anything else; a number beyond 32 bits is pinned and reported by `overflow`.
    static bool ParseNumber(const std::string& text, SInt32* value, int* overflow);
};
