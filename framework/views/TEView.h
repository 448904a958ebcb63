// A view that edits styled text with TextEdit, and what every text-editing view shares: the
// text on the clipboard and the undoable cut, paste and clear.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/commands/Command.h"
#include "framework/foundation/Geometry_AC.h"
#include "framework/foundation/TextStyle_AC.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/toolbox/TextDrawing.h"
#include "framework/toolbox/TextEdit.h"
#include "framework/views/View.h"

inline constexpr CommandNumber cTyping = 120;  // the framework's typing command
inline constexpr UInt16 kTEUnlimited = 32767;  // maximum characters: no limit

// The event a text field sends through its chain after a cut, paste, clear or undo changed its
// text (typing does not send it).
inline constexpr EventNumber mTextChangedByCommand = 101;

// The clipboard's text: the clip view's when it holds text, else the desk scrap's "TEXT" flavor;
// false when there is none. Putting makes a text view holding the text the clip view.
bool GetClipboardText(std::string& text);
void PutClipboardText(std::string_view text);

class TTextEditCommand;

// A view that edits its text with a TextEdit record: the editing commands work on it.
class MTextEditHost {
public:
    MTextEditHost() = default;
    virtual ~MTextEditHost();  // its commands let go of it
    MTextEditHost(const MTextEditHost&) = delete;
    MTextEditHost& operator=(const MTextEditHost&) = delete;

    virtual CTextEdit& GetTextEdit() = 0;
    // The text changed through the record (typing, a command, its undo); byCommand for the
    // commands and their undo and redo.
    virtual void TextEditChanged(bool byCommand) = 0;
    // Whether the user may change the text (otherwise only select and copy).
    virtual bool CanEditText() const { return true; }

    // Cut, copy, paste, clear and select all; false for another command. A paste that would
    // make the text too long is refused with a beep and changes nothing.
    bool DoEditCommand(CommandNumber command);
    void SetupEditMenus();
    // Typing commits the last editing command, so that undoing it never undoes over the typing.
    void CommitEditCommand();

private:
    friend class TTextEditCommand;
    TTextEditCommand* fCommand = nullptr;  // not owned: the newest, while its undo handler holds it
};

class TTEView : public TView, public MTextEditHost {
public:
    TTEView() = default;
    TTEView(const CLongPoint_AC& location, const CLongPoint_AC& size);
    ~TTEView() override;
    static constexpr OSType kSignature = 'tevw';
    OSType GetStandardSignature() const override { return kSignature; }

    // Reading applies the text style (unless its ID is -1) and sets up the TextEdit record.
    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;

    bool IsStyled() const { return fStyled; }  // withStyle: runs of styles (SetOneStyle), not one style
    void SetStyled(bool styled) { fStyled = styled; }
    bool GetAutoWrap() const { return fAutoWrap; }  // false: lines break only at returns
    void SetAutoWrap(bool autoWrap) { ChangeWrap(autoWrap, false); }
    bool GetAcceptChanges() const { return fAcceptChanges; }
    void SetAcceptChanges(bool accept) { fAcceptChanges = accept; }
    bool GetFreeText() const { return fFreeText; }
    void SetFreeText(bool freeText) { fFreeText = freeText; }
    CommandNumber GetTypingCommand() const { return fTypingCommand; }
    void SetTypingCommand(CommandNumber command) { fTypingCommand = command; }
    UInt16 GetMaxChars() const { return fMaxChars; }
    void SetMaxChars(UInt16 maxChars);
    const CLongRect_AC& GetInset() const { return fInset; }
    void SetInset(const CLongRect_AC& inset) { fInset = inset; }
    SInt16 GetJustification() const { return fJustification; }  // teFlushDefault, teCenter, ...
    void SetJustification(SInt16 justification) { SetJustification(justification, false); }
    void SetJustification(SInt16 justification, bool redraw);
    SInt16 GetTextStyleID() const { return fTextStyleID; }
    const CTextStyle_AC& GetTextStyle() const { return fTextStyle; }
    void SetTextStyle(SInt16 styleID, const CTextStyle_AC& style);  // also sets up the record
    bool GetPreferOutline() const { return fPreferOutline; }
    void SetPreferOutline(bool preferOutline) { fPreferOutline = preferOutline; }

    // The TextEdit record as set up from the fields: the line metrics of the style.
    SInt16 GetLineHeight() const { return fLineHeight; }
    SInt16 GetFontAscent() const { return fFontAscent; }
    void SetUpTextEdit();

    // Run time --------------------------------------------------------------------------------
    const std::string& GetText();
    // Cut to the maximum characters; the caret goes to the end.
    void SetText(std::string_view text, bool redraw);
    // The text as a handle that stays the view's (valid until the next call or the view goes).
    Handle ExtractText();
    // Takes a copy of the handle's bytes as the text; a null handle empties it.
    void StuffText(Handle text);
    void ChangeWrap(bool autoWrap, bool redraw);
    // The style of a range of the text; mode: doFont, doFace, doSize, doColor or doAll.
    // A styled view (withStyle) keeps runs of styles, one for each range set; an unstyled one
    // has one style, so any range restyles the whole text. An empty range of a styled view
    // sets the style of what is typed there next.
    void SetOneStyle(SInt32 start, SInt32 end, SInt16 mode, const CTextStyle_AC& style, bool redraw);
    void SetSelection(SInt32 start, SInt32 end, bool redraw);
    SInt32 GetSelStart() { return GetTextEdit().GetSelStart(); }
    SInt32 GetSelEnd() { return GetTextEdit().GetSelEnd(); }
    // Scrolls the text by whole lines (positive: towards its end), held inside the text.
    void ScrollLines(SInt32 lines, bool redraw);
    // Inside a scroller a view of variable height grows to hold its text (the scroller then
    // shows the part being edited); elsewhere, or of fixed height, the text scrolls inside it.
    virtual void SynchView(bool redraw);
    // The frame (in the superview) that holds the whole text: at least the frame it has, and
    // as tall as the text and the inset when its height is variable.
    virtual CLongRect_AC CalcMinFrame();
    // Redraws what changed when the frame went from `oldFrame` to `newFrame` (both in the
    // superview): what one covers and the other does not.
    virtual void InvalidateFrameDifference(const CLongRect_AC& oldFrame, const CLongRect_AC& newFrame);
    // How far the text is scrolled up, in pixels.
    SInt32 GetScrollOffset() { return SInt32(GetTextEdit().GetViewRect().top) - GetTextEdit().GetDestRect().top; }

    CTextEdit& GetTextEdit() override;
    void TextEditChanged(bool byCommand) override;
    bool CanEditText() const override { return fAcceptChanges; }

    void Draw(const CLongRect_AC& area) override;
    bool DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC hysteresis) override;
    void DoKeyEvent(TToolboxEvent* event) override;
    void DoMenuCommand(CommandNumber command) override;
    void DoSetupMenus() override;
    bool DoIdle(IdlePhase phase) override;
    void DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) override;
    void Resize(const CLongPoint_AC& size, bool invalidate) override;
    bool ContainsClipType(ResType type) const override;
    void WriteToDeskScrap() override;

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

private:
    void SyncRecord();
    void ShowChange();
    std::unique_ptr<CTextEdit> fTE;
    Handle fTextHandle = nullptr;  // owned: what ExtractText last handed out
};

// TEStyle of a framework text style.
TEStyle TEStyleOf(const CTextStyle_AC& style);

// What every view that edits through a TextEdit record does the same way.
// The arrows, Home and End move the caret and never change the text.
bool IsCaretMovingKey(UInt8 c);
// Fits the record to the view's area inside `inset`, keeping how far the text is scrolled.
// `wideLines`: lines that do not wrap are laid out as wide as they need (the text scrolls
// sideways), left-justified ones only; `tallDest`: the layout area reaches the bottom of the coordinate space.
void FitTextEditRects(const TView& view, CTextEdit& te, const CLongRect_AC& inset, bool wideLines, bool tallDest);
// The caret and selection show only while the view is the target in an active window.
void DrawTextEdit(TView& view, CTextEdit& te, const CLongRect_AC& area);
// A click in the record, then the mouse followed until the button goes up, extending the selection.
void ClickTextEdit(TView& view, CTextEdit& te, const CLongPoint_AC& where, TToolboxEvent* event);
