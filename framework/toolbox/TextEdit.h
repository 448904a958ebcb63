// A TextEdit record: a text laid out in lines inside a destination rectangle and shown through a
// view rectangle, with a selection (or caret), the editing a user does with keys and the mouse,
// and drawing into the current port. Offsets are byte offsets into the Mac Roman text; an offset
// lies between two characters, so a text of n characters has offsets 0 to n.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/toolbox/MacTypes.h"
#include "framework/toolbox/QuickDraw.h"

// A style the record draws text in.
struct TEStyle {
    SInt16 font = 0;  // systemFont
    Style face = normal;
    SInt16 size = 12;
    RGBColor color;  // black
    friend bool operator==(const TEStyle&, const TEStyle&) = default;
};

inline constexpr SInt32 kTENoLimit = 0x7FFFFFFF;
// A tab carries the text to the next stop; stops stand this many blanks apart, from each
// line's left.
inline constexpr SInt16 kTETabSpaces = 4;

// Which parts of a style SetStyle changes (the rest of each character's style stays).
inline constexpr SInt16 doFont = 1;
inline constexpr SInt16 doFace = 2;
inline constexpr SInt16 doSize = 4;
inline constexpr SInt16 doColor = 8;
inline constexpr SInt16 doAll = 15;

// A run of text in one style: from `start` to the next run's start (or the text's end).
struct TEStyleRun {
    SInt32 start = 0;
    TEStyle style;
    friend bool operator==(const TEStyleRun&, const TEStyleRun&) = default;
};

class CTextEdit {
public:
    CTextEdit(const Rect& destRect, const Rect& viewRect);

    // --- Text ---
    const std::string& GetText() const { return fText; }
    SInt32 GetTextLength() const { return SInt32(fText.size()); }
    // Replaces the whole text (cut to the maximum length); the caret goes to its end.
    void SetText(std::string_view text);
    // The longest text the record takes; kTENoLimit for none. A text already longer is kept.
    SInt32 GetMaxLength() const { return fMaxLength; }
    void SetMaxLength(SInt32 maxLength) { fMaxLength = maxLength < 0 ? 0 : maxLength; }

    // --- Styles ---
    // The record's style: the whole text takes it (runs go), and so does text typed into an
    // empty record.
    const TEStyle& GetStyle() const { return fStyle; }
    void SetStyle(const TEStyle& style);
    // Styled text: the parts of `style` that mode names (doFont … doAll) go to the characters
    // from start to end; an empty range changes the style of what is typed there next.
    void SetStyle(SInt32 start, SInt32 end, SInt16 mode, const TEStyle& style);
    // The style of the character at an offset (of the last one at the text's end; the record's
    // style for an empty text). Inserted text takes the style of the character before it.
    TEStyle GetStyleAt(SInt32 offset) const;
    // The runs, first at 0, neighbours always of different styles.
    std::vector<TEStyleRun> GetStyleRuns() const;
    // Runs out of order, or starting past the text, are refused (false; nothing changes).
    bool SetStyleRuns(const std::vector<TEStyleRun>& runs);
    bool IsStyled() const;  // more than one run

    // --- Layout ---
    SInt16 GetJust() const { return fJust; }  // teFlushDefault, teCenter, teFlushRight, teFlushLeft
    void SetJust(SInt16 just) { fJust = just; }
    // Without word wrap lines break only at returns.
    bool GetAutoWrap() const { return fAutoWrap; }
    void SetAutoWrap(bool autoWrap);
    const Rect& GetDestRect() const { return fDestRect; }
    const Rect& GetViewRect() const { return fViewRect; }
    void SetRects(const Rect& destRect, const Rect& viewRect);
    // Each line is as tall as the tallest style on it needs (an empty line: the style of the
    // character before it); its text stands on a baseline its ascent below the line's top.
    SInt16 GetLineHeight(SInt32 line = 0) const;
    SInt16 GetAscent(SInt32 line = 0) const;
    // A line's top below the destination rectangle's top; the text's height past the last line.
    SInt32 GetLineTop(SInt32 line) const;
    SInt32 CountLines() const { return SInt32(fLineStarts.size()); }
    // The offset at which a line (0-based) starts; the text length past the last line.
    SInt32 GetLineStart(SInt32 line) const;
    SInt32 LineOf(SInt32 offset) const;
    // The line a point's vertical coordinate (local) falls on, pinned to the lines.
    SInt32 LineAt(SInt16 v) const;
    SInt32 GetTextHeight() const { return fLineTops.back(); }
    // Where the caret for an offset stands: the left of the character, at the top of its line.
    Point GetPoint(SInt32 offset) const;
    // The offset nearest a point (the rounding of a click).
    SInt32 GetOffset(Point pt) const;

    // --- Selection ---
    SInt32 GetSelStart() const { return fSelStart; }
    SInt32 GetSelEnd() const { return fSelEnd; }
    // Offsets are pinned to the text and put in order.
    void SetSelect(SInt32 start, SInt32 end);
    std::string GetSelectedText() const;

    // --- Editing: false when the record refuses and nothing changed ---
    // Replaces the selection by the text, or refuses the whole when the result would be longer
    // than the maximum length. The caret ends after what was inserted.
    bool Insert(std::string_view text);
    bool Delete();  // the selection
    // A key: a character replaces the selection; backspace and forward delete; the arrows
    // (Shift extends, Command goes to the line's end or the text's top and bottom, Option by
    // words); Home and End; Return and Tab are inserted. Other control characters are refused.
    bool Key(UInt8 charCode, UInt16 modifiers);

    // --- Mouse (points in the port's local coordinates) ---
    // A click: a caret, a word for a double click, a line for a triple click; Shift extends the
    // selection from its anchor.
    void Click(Point pt, bool extend, SInt16 clickCount);
    // The mouse moved with the button down: extends from the click's anchor (by words after a
    // double click).
    void DragTo(Point pt);

    // --- Activity, caret and drawing ---
    bool IsActive() const { return fActive; }
    void Activate(bool active);
    // Blinks the caret at the given tick count; true when it changed (the caller redraws).
    bool Idle(UInt32 ticks);
    bool IsCaretShown() const { return fActive && fCaretOn && fSelStart == fSelEnd; }
    // Draws the part of the view rectangle that meets `area`: erases it, then the lines, the
    // selection (inverted while active) and the caret.
    void Draw(const Rect& area) const;
    // The rectangle a caret or selection covers on one line (for invalidation).
    Rect GetSelectionBounds() const;

    // --- Scrolling: the destination rectangle moves against the view rectangle ---
    void Scroll(SInt16 dh, SInt16 dv);
    // Scrolls so that the selection's end shows in the view rectangle; true when it scrolled.
    bool SelView();

    // Word characters for double clicks and Option-arrows: letters, digits and the accented
    // letters of the upper half.
    static bool IsWordChar(UInt8 c);

private:
    void Recalc();
    void MeasureLines();
    SInt32 LineEnd(SInt32 line, bool withBreak) const;
    SInt16 LineLeft(SInt32 line) const;
    SInt16 WidthOf(SInt32 from, SInt32 to) const;
    SInt32 OffsetInLine(SInt32 line, SInt16 h) const;
    SInt32 WordStart(SInt32 offset) const;
    UInt16 StyleIndex(const TEStyle& style);
    void CompactStyles();
    // Calls f(from, to, style) for each stretch of one style between the offsets, with the port
    // set to that style.
    template <class F>
    void ForEachStyleStretch(SInt32 from, SInt32 to, F&& f) const;
    // Calls f(from, to, x, style) for each stretch of one style without tabs, x being how far
    // it starts from `from` once the tabs before it reached their stops; answers the width of
    // the whole. `from` must start a line, where the tab stops count from.
    template <class F>
    SInt32 ForEachTabFreePiece(SInt32 from, SInt32 to, F&& f) const;
    SInt32 WordEnd(SInt32 offset) const;
    void SelectFromAnchor(SInt32 offset);
    void MoveCaret(SInt32 offset, bool extend);
    void Touched();

    std::string fText;
    SInt32 fMaxLength = kTENoLimit;
    TEStyle fStyle;
    // Each character's style, as an index into fStyles (fStyles[0] is fStyle).
    std::vector<UInt16> fCharStyles;
    std::vector<TEStyle> fStyles{TEStyle{}};
    SInt32 fTypingStyle = -1;  // an index into fStyles: the style set on an empty selection
    SInt16 fJust = 0;
    bool fAutoWrap = true;
    Rect fDestRect;
    Rect fViewRect;
    std::vector<SInt32> fLineStarts{0};
    // Per line: its top (one more entry, the text's height) and its ascent.
    std::vector<SInt32> fLineTops{0, 0};
    std::vector<SInt16> fLineAscents{0};
    SInt32 fSelStart = 0;
    SInt32 fSelEnd = 0;
    SInt32 fAnchorStart = 0;  // what a click selected: a shift-click or a drag extends from it
    SInt32 fAnchorEnd = 0;
    SInt32 fActiveEnd = 0;  // the end of the selection that Shift-arrows move
    bool fWordDrag = false;
    SInt16 fUpDownH = -1;  // the horizontal place Up and Down keep; -1: take the caret's
    bool fActive = false;
    bool fCaretOn = true;
    UInt32 fLastBlink = 0;
};
