/*
 * A styled text-editing record: the text, a parallel array of per-character indices into a style
 * table whose entry 0 is the record's style, line starts and line tops derived from them, and a
 * selection with an anchor and an active end. Any change to the text, styles, width or wrapping
 * calls Recalc, which breaks lines from measured widths, then MeasureLines for heights, then
 * clamps the selection; the geometry queries read those arrays and are only as current as the last
 * Recalc. Measuring and drawing walk runs of one style with the port set to that style, split
 * further at tabs. Keys, clicks and drags move the selection through SetSelect, MoveCaret and
 * SelectFromAnchor, Draw paints lines, highlight and caret, and SelView scrolls the destination
 * rect to show the active end.
 */
#include "framework/toolbox/TextEdit.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <functional>

#include "framework/toolbox/KeyCodes.h"
#include "framework/toolbox/Regions.h"
#include "framework/toolbox/TextDrawing.h"

namespace {

// Measuring and drawing happen in the current port with the record's style, and leave the port
// as they found it.
struct CStyleScope {
    CSavePort fSave;
    // srcOr keeps drawn text from erasing what lies behind it; Draw erases the area beforehand.
    explicit CStyleScope(const TEStyle& style) {
        TextFont(style.font);
        TextFace(style.face);
        TextSize(style.size);
        TextMode(srcOr);
    }
};

// The range stops at -32767, so pinned values are symmetric around zero.
SInt16 Pin16(SInt32 v) { return SInt16(std::clamp<SInt32>(v, -32767, 32767)); }

// The caret toggles at most once per this many ticks passed to Idle.
constexpr UInt32 kCaretBlinkTicks = 30;
// Styles no character uses any more are dropped once the table grows past this.
constexpr size_t kStylesBeforeCompacting = 256;

// The mode bits pick which fields come from style: with doFace alone only the face changes and
// font, size and colour stay as in base.
TEStyle Applied(TEStyle base, SInt16 mode, const TEStyle& style) {
    if (mode & doFont) base.font = style.font;
    if (mode & doFace) base.face = style.face;
    if (mode & doSize) base.size = style.size;
    if (mode & doColor) base.color = style.color;
    return base;
}

// TextWidth takes an SInt16 count, so long texts are measured in chunks: 40000 characters go as
// 16000, 16000 and 8000.
SInt32 TextWidthOf(const std::string& text, SInt32 from, SInt32 to) {
    SInt32 w = 0;
    for (SInt32 k = from; k < to; k += 16000)
        w += TextWidth(text.data() + k, 0, SInt16(std::min<SInt32>(16000, to - k)));
    return w;
}

// Tab stops stand every kTETabSpaces blanks of the port's style, counted from the line's left.
SInt32 TabStopWidth() { return std::max<SInt32>(1, SInt32(kTETabSpaces) * CharWidth(' ')); }

// How far a tab at x (from the line's left) carries the pen: to the next stop, never nowhere.
SInt32 TabAdvance(SInt32 x) {
    const SInt32 stop = TabStopWidth();
    // The double modulo keeps the remainder non-negative: with stops every 24, x 30 advances 18 to
    // 48, x 48 advances a full 24, and x -5 advances 5 to 0.
    return stop - ((x % stop) + stop) % stop;
}

}  // namespace

// Adjacent characters with the same style index form one stretch, drawn or measured with the port
// set to that style for the callback; the callback returns false to stop the walk.
template <class F>
void CTextEdit::ForEachStyleStretch(SInt32 from, SInt32 to, F&& f) const {
    SInt32 k = std::max<SInt32>(from, 0);
    to = std::min<SInt32>(to, GetTextLength());
    while (k < to) {
        const UInt16 index = fCharStyles[size_t(k)];
        SInt32 end = k + 1;
        while (end < to && fCharStyles[size_t(end)] == index) ++end;
        CStyleScope scope(fStyles[index]);
        if (!f(k, end, fStyles[index])) return;
        k = end;
    }
}

// Tabs are never passed to f: each piece between them is reported with its x measured from `from`,
// and a tab moves x to the next stop counted from there, so callers pass a line's start to get
// stops from the line's left. The total width is returned.
template <class F>
SInt32 CTextEdit::ForEachTabFreePiece(SInt32 from, SInt32 to, F&& f) const {
    SInt32 x = 0;
    ForEachStyleStretch(from, to, [&](SInt32 a, SInt32 b, const TEStyle& style) {
        for (SInt32 k = a; k < b;) {
            const auto* tab = static_cast<const char*>(std::memchr(fText.data() + k, '\t', size_t(b - k)));
            const SInt32 end = tab ? SInt32(tab - fText.data()) : b;
            if (k < end) {
                f(k, end, x, style);
                // Measured with the stretch's style, which the scope in ForEachStyleStretch has
                // set on the port.
                x += TextWidthOf(fText, k, end);
            }
            if (end < b) x += TabAdvance(x);
            k = end + 1;
        }
        return true;
    });
    return x;
}

UInt16 CTextEdit::StyleIndex(const TEStyle& style) {
    // A linear search: equal styles share one entry instead of growing the table.
    for (size_t i = 0; i < fStyles.size(); ++i)
        if (fStyles[i] == style) return UInt16(i);
    // Every character could have a style of its own only in a text this long; past that the
    // record's style stands in.
    if (fStyles.size() >= 0xFFFF) return 0;
    fStyles.push_back(style);
    return UInt16(fStyles.size() - 1);
}

// Entry 0 stays first; the other styles still used by a character or the typing style are
// renumbered in order of first use. For example, with [A, B, C, D] and characters using D then B,
// the table becomes [A, D, B] and those characters get 1 and 2.
void CTextEdit::CompactStyles() {
    std::vector<UInt16> newIndex(fStyles.size(), 0xFFFF);
    std::vector<TEStyle> kept{fStyles[0]};
    newIndex[0] = 0;
    auto keep = [&](UInt16 index) {
        if (newIndex[index] == 0xFFFF) {
            newIndex[index] = UInt16(kept.size());
            kept.push_back(fStyles[index]);
        }
        return newIndex[index];
    };
    for (UInt16& index : fCharStyles) index = keep(index);
    if (fTypingStyle >= 0) fTypingStyle = keep(UInt16(fTypingStyle));
    fStyles = std::move(kept);
}

void CTextEdit::SetStyle(SInt32 start, SInt32 end, SInt16 mode, const TEStyle& style) {
    const SInt32 n = GetTextLength();
    start = std::clamp<SInt32>(start, 0, n);
    end = std::clamp<SInt32>(end, 0, n);
    if (start > end) std::swap(start, end);
    // Compacting before the change leaves the new styles room in the table.
    if (fStyles.size() >= kStylesBeforeCompacting) CompactStyles();
    // An empty range only sets the typing style, built from the current typing style or else from
    // the character before the caret; nothing is rewrapped.
    if (start == end) {
        const TEStyle base =
            fTypingStyle >= 0 ? fStyles[size_t(fTypingStyle)] : GetStyleAt(start > 0 ? start - 1 : start);
        fTypingStyle = StyleIndex(Applied(base, mode, style));
        return;
    }
    // Each old style maps to one new one: the table is searched once per style, not per character.
    std::vector<std::pair<UInt16, UInt16>> mapped;
    for (SInt32 k = start; k < end; ++k) {
        const UInt16 old = fCharStyles[size_t(k)];
        auto it = std::find_if(mapped.begin(), mapped.end(), [old](const auto& m) { return m.first == old; });
        if (it == mapped.end()) {
            const TEStyle changed = Applied(fStyles[old], mode, style);
            mapped.emplace_back(old, StyleIndex(changed));
            it = mapped.end() - 1;
        }
        // The widths and heights may have changed with the style, so the lines are measured again.
        fCharStyles[size_t(k)] = it->second;
    }
    Recalc();
}

TEStyle CTextEdit::GetStyleAt(SInt32 offset) const {
    if (fText.empty()) return fStyle;
    // Past the end answers the last character's style, so the caret at the end types as the text
    // ends.
    offset = std::clamp<SInt32>(offset, 0, GetTextLength() - 1);
    return fStyles[fCharStyles[size_t(offset)]];
}

std::vector<TEStyleRun> CTextEdit::GetStyleRuns() const {
    std::vector<TEStyleRun> runs;
    for (SInt32 k = 0; k < GetTextLength(); ++k)
        if (runs.empty() || !(runs.back().style == fStyles[fCharStyles[size_t(k)]]))
            runs.push_back({k, fStyles[fCharStyles[size_t(k)]]});
    // An empty text has one run, of the record's style.
    if (runs.empty()) runs.push_back({0, fStyle});
    return runs;
}

bool CTextEdit::IsStyled() const {
    // True when some neighbouring characters carry different style indices.
    return std::adjacent_find(fCharStyles.begin(), fCharStyles.end(), std::not_equal_to<>()) != fCharStyles.end();
}

bool CTextEdit::SetStyleRuns(const std::vector<TEStyleRun>& runs) {
    const SInt32 n = GetTextLength();
    // The first run must start at 0 and each later one must start after the one before and inside
    // the text; anything else is refused without changing a style.
    if (runs.empty() || runs[0].start != 0) return false;
    for (size_t i = 1; i < runs.size(); ++i)
        if (runs[i].start <= runs[i - 1].start || runs[i].start >= n) return false;
    // Compacting before frees table room for the new styles, and after drops the styles no
    // character uses any more.
    CompactStyles();
    for (size_t i = 0; i < runs.size(); ++i) {
        const SInt32 end = i + 1 < runs.size() ? runs[i + 1].start : n;
        const UInt16 index = StyleIndex(runs[i].style);
        // Runs starting at 0 and 5 in an 8-character text give characters 0 to 4 the first style
        // and 5 to 7 the second.
        std::fill(fCharStyles.begin() + runs[i].start, fCharStyles.begin() + end, index);
    }
    CompactStyles();
    Recalc();
    return true;
}

CTextEdit::CTextEdit(const Rect& destRect, const Rect& viewRect) : fDestRect(destRect), fViewRect(viewRect) {
    // An empty text still gets one line and its height.
    Recalc();
}

void CTextEdit::SetText(std::string_view text) {
    // The text is cut to fMaxLength, and to 0x7FFFFFFF characters so that its length fits an
    // SInt32.
    fText.assign(
        text.substr(0, size_t(std::min<SInt32>(fMaxLength, SInt32(std::min<size_t>(text.size(), 0x7FFFFFFF))))));
    // A new text is all in the record's style.
    fStyles.assign(1, fStyle);
    fCharStyles.assign(fText.size(), 0);
    fTypingStyle = -1;
    Recalc();
    // The caret goes after the last character.
    SetSelect(GetTextLength(), GetTextLength());
}

void CTextEdit::SetStyle(const TEStyle& style) {
    // Replacing the record's style discards all per-character styling.
    fStyle = style;
    fStyles.assign(1, fStyle);
    fCharStyles.assign(fText.size(), 0);
    fTypingStyle = -1;
    Recalc();
}

void CTextEdit::SetAutoWrap(bool autoWrap) {
    fAutoWrap = autoWrap;
    Recalc();
}

void CTextEdit::SetRects(const Rect& destRect, const Rect& viewRect) {
    // Only a change of width can move line breaks; moving the rects or changing their height
    // leaves them standing.
    bool rewrap = destRect.right - destRect.left != fDestRect.right - fDestRect.left;
    fDestRect = destRect;
    fViewRect = viewRect;
    if (rewrap) Recalc();
}

void CTextEdit::Recalc() {
    // fLineStarts always begins with 0 and each wrap or return appends the next line's start; a
    // text ending in a return therefore ends with a start equal to its length, an empty last line.
    fLineStarts.assign(1, 0);
    const SInt32 width = SInt32(fDestRect.right) - fDestRect.left;
    const SInt32 n = GetTextLength();
    // A tab's entry holds the distance between its stops: how wide it is depends on where it stands.
    std::vector<SInt16> widths(size_t(n), 0);
    ForEachStyleStretch(0, n, [&](SInt32 from, SInt32 to, const TEStyle&) {
        // Made inside the callback so it captures the style the stretch's scope has set.
        const CCharWidths widthOf;
        // Each character's advance is looked up once a stretch: texts repeat few characters many times.
        std::array<SInt16, 256> known;
        std::array<bool, 256> isKnown{};
        for (SInt32 k = from; k < to; ++k) {
            const char c = fText[size_t(k)];
            if (c == '\t') {
                // A tab stores its stop spacing; its real width is worked out below from where it
                // stands.
                widths[size_t(k)] = Pin16(TabStopWidth());
                continue;
            }
            const size_t code = UInt8(c);
            if (!isKnown[code]) known[code] = widthOf(c), isKnown[code] = true;
            widths[size_t(k)] = known[code];
        }
        return true;
    });
    SInt32 i = 0;
    while (i < n) {
        SInt32 j = i, w = 0, lastBreak = -1, next = -1;
        while (j < n) {
            UInt8 c = UInt8(fText[size_t(j)]);
            if (c == '\r') {
                next = j + 1;
                break;
            }
            const bool blank = c == ' ' || c == '\t';
            const SInt32 stop = widths[size_t(j)];
            // A tab runs to the next stop from the line's left: with stops every 24 and w 30, it
            // is 24 - 6 = 18 wide.
            const SInt32 cw = c == '\t' ? stop - w % std::max<SInt32>(1, stop) : stop;
            // Blanks may hang past the edge; a word wider than the line is cut, a character at least a line.
            if (fAutoWrap && !blank && w + cw > width && j > i) {
                // The line ends after the last blank past its start, or else the word is cut right
                // before the character that overflowed.
                next = lastBreak > i ? lastBreak : j;
                break;
            }
            w += cw;
            if (blank) lastBreak = j + 1;
            ++j;
        }
        // No return and no wrap before the end: the current line is the last and its start is
        // already stored.
        if (next < 0) break;
        fLineStarts.push_back(next);
        i = next;
    }
    MeasureLines();
    // The text may be shorter than before, so the selection, anchor and active end are held inside
    // it.
    fSelStart = std::min(fSelStart, n);
    fSelEnd = std::min(fSelEnd, n);
    fAnchorStart = std::min(fAnchorStart, n);
    fAnchorEnd = std::min(fAnchorEnd, n);
    fActiveEnd = std::min(fActiveEnd, n);
}

// Each line's ascent, descent and leading are the largest among the styles of its characters;
// fLineTops starts at 0 and gains one entry per line, so it holds one more entry than there are
// lines. With ascents 9 and 12, descents 3 and 2 and leading 2, a line gets ascent 12 and height
// 17.
void CTextEdit::MeasureLines() {
    // Font metrics once per style of the table, not once per character.
    std::vector<FontInfo> metrics(fStyles.size());
    std::vector<bool> measured(fStyles.size(), false);
    const SInt32 lines = CountLines();
    fLineTops.assign(1, 0);
    fLineAscents.clear();
    for (SInt32 line = 0; line < lines; ++line) {
        SInt32 ascent = 0, descent = 0, leading = 0;
        auto take = [&](UInt16 index) {
            if (!measured[index]) {
                CStyleScope scope(fStyles[index]);
                GetFontInfo(&metrics[index]);
                measured[index] = true;
            }
            ascent = std::max<SInt32>(ascent, metrics[index].ascent);
            descent = std::max<SInt32>(descent, metrics[index].descent);
            leading = std::max<SInt32>(leading, metrics[index].leading);
        };
        const SInt32 start = GetLineStart(line), end = GetLineStart(line + 1);
        if (start < end) {
            // Once a run of characters of one style.
            for (SInt32 k = start; k < end; ++k)
                if (k == start || fCharStyles[size_t(k)] != fCharStyles[size_t(k) - 1]) take(fCharStyles[size_t(k)]);
        } else  // the empty line after a final return, or an empty text: where the caret would type
            take(fText.empty() ? 0 : fCharStyles.back());
        fLineAscents.push_back(Pin16(ascent));
        // A height of at least 1 keeps the tops strictly increasing, which the binary search in
        // LineAt relies on.
        fLineTops.push_back(fLineTops.back() + std::max<SInt32>(1, Pin16(ascent + descent + leading)));
    }
}

SInt16 CTextEdit::GetLineHeight(SInt32 line) const {
    // Lines outside the text answer the height of the first or last line.
    line = std::clamp<SInt32>(line, 0, CountLines() - 1);
    return Pin16(fLineTops[size_t(line) + 1] - fLineTops[size_t(line)]);
}

SInt16 CTextEdit::GetAscent(SInt32 line) const {
    return fLineAscents[size_t(std::clamp<SInt32>(line, 0, CountLines() - 1))];
}

// CountLines() itself is allowed and gives the bottom of the text.
SInt32 CTextEdit::GetLineTop(SInt32 line) const { return fLineTops[size_t(std::clamp<SInt32>(line, 0, CountLines()))]; }

SInt32 CTextEdit::LineAt(SInt16 v) const {
    const SInt32 below = SInt32(v) - fDestRect.top;
    auto it = std::upper_bound(fLineTops.begin(), fLineTops.end(), below);
    return std::clamp<SInt32>(SInt32(it - fLineTops.begin()) - 1, 0, CountLines() - 1);
}

SInt32 CTextEdit::GetLineStart(SInt32 line) const {
    if (line < 0) return 0;
    // One past the last line starts at the text's end, which is how each line's end is found.
    if (line >= CountLines()) return GetTextLength();
    return fLineStarts[size_t(line)];
}

// An offset equal to a line's start belongs to that line, so the offset at a wrap point counts as
// the start of the next line.
SInt32 CTextEdit::LineOf(SInt32 offset) const {
    auto it = std::upper_bound(fLineStarts.begin(), fLineStarts.end(), offset);
    return std::max<SInt32>(0, SInt32(it - fLineStarts.begin()) - 1);
}

SInt32 CTextEdit::LineEnd(SInt32 line, bool withBreak) const {
    SInt32 end = GetLineStart(line + 1);
    // Without the break, a line's closing return is left out.
    if (!withBreak && end > GetLineStart(line) && fText[size_t(end - 1)] == '\r') --end;
    return end;
}

SInt16 CTextEdit::WidthOf(SInt32 from, SInt32 to) const {
    return Pin16(ForEachTabFreePiece(from, to, [](SInt32, SInt32, SInt32, const TEStyle&) {}));
}

// Default, left and teFlushLeft justification all start at the destination's left.
SInt16 CTextEdit::LineLeft(SInt32 line) const {
    if (fJust != teCenter && fJust != teFlushRight) return fDestRect.left;
    SInt32 start = GetLineStart(line), end = LineEnd(line, false);
    while (end > start && fText[size_t(end - 1)] == ' ') --end;  // trailing blanks take no room
    // A destination 200 wide with an 80-pixel line leaves 120 free: centred, the line starts 60
    // in.
    SInt32 free = SInt32(fDestRect.right) - fDestRect.left - WidthOf(start, end);
    return Pin16(fDestRect.left + (fJust == teCenter ? free / 2 : free));
}

Point CTextEdit::GetPoint(SInt32 offset) const {
    offset = std::clamp<SInt32>(offset, 0, GetTextLength());
    SInt32 line = LineOf(offset);
    Point p;
    // The point is at the top of the line, not at its baseline.
    p.h = Pin16(SInt32(LineLeft(line)) + WidthOf(GetLineStart(line), offset));
    p.v = Pin16(SInt32(fDestRect.top) + GetLineTop(line));
    return p;
}

// A click lands before a character when it falls left of that character's middle: for a character
// at 10 that is 8 wide, 13 goes before it and 14 after.
SInt32 CTextEdit::OffsetInLine(SInt32 line, SInt16 h) const {
    SInt32 start = GetLineStart(line), end = LineEnd(line, false);
    // A click past the end of a wrapped line stays on that line, before the blank it broke at.
    if (line + 1 < CountLines() && end == GetLineStart(line + 1) && end > start && fText[size_t(end - 1)] == ' ') --end;
    const SInt32 left = LineLeft(line);
    SInt32 x = left;
    SInt32 found = end;
    ForEachStyleStretch(start, end, [&](SInt32 a, SInt32 b, const TEStyle&) {
        const CCharWidths widthOf;
        for (SInt32 k = a; k < b; ++k) {
            // Tab stops count from the line's left, as they do when the line is drawn.
            const SInt32 cw = fText[size_t(k)] == '\t' ? TabAdvance(x - left) : widthOf(fText[size_t(k)]);
            if (h < x + cw / 2) {
                found = k;
                return false;
            }
            x += cw;
        }
        return true;
    });
    // A click past every character answers the line's end.
    return found;
}

SInt32 CTextEdit::GetOffset(Point pt) const { return OffsetInLine(LineAt(pt.v), pt.h); }

void CTextEdit::SetSelect(SInt32 start, SInt32 end) {
    SInt32 n = GetTextLength();
    start = std::clamp<SInt32>(start, 0, n);
    end = std::clamp<SInt32>(end, 0, n);
    if (start > end) std::swap(start, end);
    fSelStart = start;
    fSelEnd = end;
    // A new selection anchors at its start and its end is the one that moves; the remembered
    // column and the typing style are dropped.
    fAnchorStart = fAnchorEnd = start;
    fActiveEnd = end;
    fWordDrag = false;
    fTypingStyle = -1;
    Touched();
}

std::string CTextEdit::GetSelectedText() const { return fText.substr(size_t(fSelStart), size_t(fSelEnd - fSelStart)); }

void CTextEdit::Touched() {
    // The caret shows at once after a change, and -1 means no column remembered for up and down.
    fCaretOn = true;
    fUpDownH = -1;
}

bool CTextEdit::Insert(std::string_view text) {
    if (text.empty() && fSelStart == fSelEnd) return false;
    // Counted in 64 bits before the check: a 10-character text with 3 selected and 5 typed becomes
    // 12.
    SInt64 newLength = SInt64(GetTextLength()) - (fSelEnd - fSelStart) + SInt64(text.size());
    if (newLength > fMaxLength) return false;
    // What is inserted takes the style set for typing, else that of the character before it
    // (of the first one replaced, at the start of the text).
    UInt16 style = 0;
    if (fTypingStyle >= 0)
        style = UInt16(fTypingStyle);
    else if (fSelStart > 0)
        style = fCharStyles[size_t(fSelStart - 1)];
    else if (fSelStart < GetTextLength())
        style = fCharStyles[size_t(fSelStart)];
    fText.replace(size_t(fSelStart), size_t(fSelEnd - fSelStart), text);
    fCharStyles.erase(fCharStyles.begin() + fSelStart, fCharStyles.begin() + fSelEnd);
    // fCharStyles stays one entry per character of fText.
    fCharStyles.insert(fCharStyles.begin() + fSelStart, text.size(), style);
    SInt32 caret = fSelStart + SInt32(text.size());
    Recalc();
    // Recalc must run before SetSelect, which clamps against the new length; SetSelect also clears
    // the typing style once it is used.
    SetSelect(caret, caret);
    return true;
}

bool CTextEdit::Delete() {
    if (fSelStart == fSelEnd) return false;
    // Inserting nothing over the selection removes it.
    return Insert({});
}

bool CTextEdit::IsWordChar(UInt8 c) {
    // ASCII letters and digits only; the underscore and punctuation end a word.
    if (c < 0x80) return std::isalnum(c) != 0;
    // Mac Roman's accented and foreign letters.
    return (c <= 0x9F) || c == 0xAE || c == 0xAF || c == 0xBE || c == 0xBF || (c >= 0xCB && c <= 0xCF) || c == 0xD8 ||
           c == 0xD9 || (c >= 0xE5 && c <= 0xEF) || (c >= 0xF1 && c <= 0xF4);
}

SInt32 CTextEdit::WordStart(SInt32 offset) const {
    while (offset > 0 && IsWordChar(UInt8(fText[size_t(offset - 1)]))) --offset;
    return offset;
}

SInt32 CTextEdit::WordEnd(SInt32 offset) const {
    SInt32 n = GetTextLength();
    while (offset < n && IsWordChar(UInt8(fText[size_t(offset)]))) ++offset;
    return offset;
}

void CTextEdit::MoveCaret(SInt32 offset, bool extend) {
    offset = std::clamp<SInt32>(offset, 0, GetTextLength());
    // SetSelect clears the remembered column, so it is saved and put back, letting repeated up and
    // down presses keep one column.
    SInt16 keepH = fUpDownH;
    if (extend) {
        // Extending keeps the anchor range and grows the selection to cover it and the new offset.
        fSelStart = std::min(fAnchorStart, offset);
        fSelEnd = std::max(fAnchorEnd, offset);
        fActiveEnd = offset;
        fCaretOn = true;
    } else {
        SetSelect(offset, offset);
        fActiveEnd = offset;
    }
    fUpDownH = keepH;
}

bool CTextEdit::Key(UInt8 c, UInt16 modifiers) {
    const bool shift = modifiers & kModifierShift;
    const bool command = modifiers & kModifierCommand;
    const bool option = modifiers & kModifierOption;
    const SInt32 n = GetTextLength();
    const bool empty = fSelStart == fSelEnd;
    // Keys that move start from the end that moves: the caret, or the end a Shift key moved last.
    const SInt32 from = empty ? fSelStart : fActiveEnd;
    switch (c) {
        case kCharBackspace:
            if (!empty) return Delete();
            // Backspace at the very start changes nothing.
            if (fSelStart == 0) return false;
            if (option) {
                SInt32 k = fSelStart;
                while (k > 0 && !IsWordChar(UInt8(fText[size_t(k - 1)]))) --k;
                // Option skips the non-word characters before the caret, then the word: after "bar
                // " it deletes "bar  ". At least one character goes.
                fSelStart = std::min(WordStart(k), fSelStart - 1);
            } else {
                --fSelStart;
            }
            return Delete();
        case kCharForwardDelete:
            if (!empty) return Delete();
            if (fSelEnd >= n) return false;
            // Option deletes to the end of the word at the caret, at least one character, without
            // first skipping blanks.
            fSelEnd = option ? std::max(WordEnd(fSelEnd), fSelEnd + 1) : fSelEnd + 1;
            return Delete();
        case kCharLeftArrow: {
            SInt32 to;
            if (command) {
                to = GetLineStart(LineOf(from));
            } else if (option) {
                // Past blanks to the start of the word before.
                SInt32 k = from;
                while (k > 0 && !IsWordChar(UInt8(fText[size_t(k - 1)]))) --k;
                to = WordStart(k);
            } else if (!empty && !shift) {
                to = fSelStart;
            } else {
                to = from - 1;
            }
            // MoveCaret clamps, so moving left from 0 stays at 0.
            MoveCaret(to, shift);
            return true;
        }
        case kCharRightArrow: {
            SInt32 to;
            if (command)
                to = LineEnd(LineOf(from), false);
            else if (option) {
                SInt32 k = from;
                while (k < n && !IsWordChar(UInt8(fText[size_t(k)]))) ++k;
                to = WordEnd(k);
            } else if (!empty && !shift)
                to = fSelEnd;
            else
                to = from + 1;
            MoveCaret(to, shift);
            return true;
        }
        case kCharUpArrow:
        case kCharDownArrow: {
            bool up = c == kCharUpArrow;
            SInt32 to;
            // The column comes from the last up or down press if one is remembered, so passing a
            // short line does not lose it.
            SInt16 h = fUpDownH >= 0 ? fUpDownH : GetPoint(from).h;
            SInt32 line = LineOf(from) + (up ? -1 : 1);
            if (command)
                to = up ? 0 : n;
            else if (line < 0)
                to = 0;
            else if (line >= CountLines())
                to = n;
            else
                to = OffsetInLine(line, h);
            MoveCaret(to, shift);
            // Stored after MoveCaret, which puts back the old column; Command moves to the ends
            // and forgets it.
            fUpDownH = command ? -1 : h;
            return true;
        }
        case kCharHome: MoveCaret(0, shift); return true;
        case kCharEnd: MoveCaret(n, shift); return true;
        default: break;
    }
    // Returns and tabs are typed; other control characters are refused.
    if (c < 0x20 && c != kCharReturn && c != kCharTab) return false;
    char ch = char(c);
    return Insert(std::string_view(&ch, 1));
}

void CTextEdit::SelectFromAnchor(SInt32 offset) {
    SInt32 lo = offset, hi = offset;
    if (fWordDrag) {
        lo = WordStart(offset);
        hi = WordEnd(offset);
    }
    // The selection covers both the anchor range and the offset, widened to its word when the drag
    // began with a double click.
    fSelStart = std::min(fAnchorStart, lo);
    fSelEnd = std::max(fAnchorEnd, hi);
    // The moving end is the start when the pointer is before the anchor, else the end.
    fActiveEnd = offset < fAnchorStart ? fSelStart : fSelEnd;
    fCaretOn = true;
    fUpDownH = -1;
}

void CTextEdit::Click(Point pt, bool extend, SInt16 clickCount) {
    SInt32 offset = GetOffset(pt);
    if (extend) {
        SelectFromAnchor(offset);
        return;
    }
    SInt32 start = offset, end = offset;
    fWordDrag = false;
    // Three clicks or more select the whole line, its closing return included.
    if (clickCount >= 3) {
        SInt32 line = LineOf(offset);
        start = GetLineStart(line);
        end = GetLineStart(line + 1);
    } else if (clickCount == 2) {
        start = WordStart(offset);
        end = WordEnd(offset);
        if (start == end && offset < GetTextLength()) end = offset + 1;  // a lone non-word character
        fWordDrag = true;
    }
    fSelStart = start;
    fSelEnd = end;
    fAnchorStart = start;
    fAnchorEnd = end;
    fActiveEnd = end;
    fCaretOn = true;
    fUpDownH = -1;
}

void CTextEdit::DragTo(Point pt) { SelectFromAnchor(GetOffset(pt)); }

void CTextEdit::Activate(bool active) {
    fActive = active;
    fCaretOn = true;
}

bool CTextEdit::Idle(UInt32 ticks) {
    // The caret blinks only in an active record with an empty selection; the unsigned difference
    // still works when the tick count wraps past zero.
    if (!fActive || fSelStart != fSelEnd) return false;
    if (ticks - fLastBlink < kCaretBlinkTicks) return false;
    fLastBlink = ticks;
    fCaretOn = !fCaretOn;
    // True tells the caller the caret changed and should be drawn again.
    return true;
}

Rect CTextEdit::GetSelectionBounds() const {
    SInt32 first = LineOf(fSelStart), last = LineOf(fSelEnd);
    // The bounds run across the whole view, from the top of the first selected line to the bottom
    // of the last.
    return Rect{Pin16(SInt32(fDestRect.top) + GetLineTop(first)), fViewRect.left,
                Pin16(SInt32(fDestRect.top) + GetLineTop(last + 1)), fViewRect.right};
}

void CTextEdit::Draw(const Rect& area) const {
    Rect r;
    if (!SectRect(&area, &fViewRect, &r)) return;
    CStyleScope scope(fStyle);  // the caret and selection, and the port put back afterwards
    OwnedRgn savedClip = NewOwnedRgn();
    GetClip(savedClip.get());
    OwnedRgn clip = NewOwnedRgn();
    RectRgn(clip.get(), &r);
    SectRgn(clip.get(), savedClip.get(), clip.get());
    SetClip(clip.get());
    EraseRect(&r);
    // LineAt clamps, so only lines that exist and meet the area are drawn.
    const SInt32 first = LineAt(r.top);
    const SInt32 last = LineAt(r.bottom);
    for (SInt32 line = first; line <= last; ++line) {
        SInt32 start = GetLineStart(line), end = LineEnd(line, false);
        const SInt32 left = LineLeft(line);
        const SInt16 baseline = Pin16(SInt32(fDestRect.top) + GetLineTop(line) + GetAscent(line));
        ForEachTabFreePiece(start, end, [&](SInt32 a, SInt32 b, SInt32 x, const TEStyle& style) {
            RGBForeColor(&style.color);
            MoveTo(Pin16(left + x), baseline);
            // DrawText takes an SInt16 count, so long pieces go in chunks; each chunk moves the
            // pen on for the next.
            for (SInt32 k = a; k < b; k += 16000) DrawText(fText.data() + k, 0, SInt16(std::min<SInt32>(16000, b - k)));
        });
    }
    if (fActive && fSelStart != fSelEnd) {
        SInt32 startLine = LineOf(fSelStart), endLine = LineOf(fSelEnd);
        for (SInt32 line = std::max(startLine, first); line <= std::min(endLine, last); ++line) {
            // A selection that ends at a line's start highlights nothing on that line.
            if (line == endLine && line > startLine && fSelEnd == GetLineStart(line)) break;
            SInt16 top = Pin16(SInt32(fDestRect.top) + GetLineTop(line));
            // The first line is highlighted from the selection's start, the last up to its end,
            // and the lines between across the whole destination.
            Rect hilite{top, line == startLine ? GetPoint(fSelStart).h : fDestRect.left,
                        Pin16(SInt32(fDestRect.top) + GetLineTop(line + 1)),
                        line == endLine ? GetPoint(fSelEnd).h : fDestRect.right};
            InvertRect(&hilite);
        }
    }
    if (IsCaretShown()) {
        Point p = GetPoint(fSelStart);
        ForeColor(blackColor);
        PenNormal();
        MoveTo(p.h, p.v);
        // The caret is a one-pixel line from the top of its line to the pixel above the next line.
        LineTo(p.h, Pin16(SInt32(p.v) + GetLineHeight(LineOf(fSelStart)) - 1));
    }
    SetClip(savedClip.get());
}

// Only the destination rect moves; the width is unchanged, so the lines stay as they are.
void CTextEdit::Scroll(SInt16 dh, SInt16 dv) { OffsetRect(&fDestRect, dh, dv); }

bool CTextEdit::SelView() {
    // The end to show is the caret, or the end of the selection that moved last.
    const SInt32 shown = fSelStart == fSelEnd ? fSelStart : fActiveEnd;
    const Point p = GetPoint(shown);
    const SInt32 lineHeight = GetLineHeight(LineOf(shown));
    SInt32 dv = 0, dh = 0;
    // Scrolls just enough to show the whole line: with the view top at 10 and the point at 4, the
    // text moves down 6.
    if (p.v < fViewRect.top)
        dv = fViewRect.top - p.v;
    else if (SInt32(p.v) + lineHeight > fViewRect.bottom)
        dv = SInt32(fViewRect.bottom) - (SInt32(p.v) + lineHeight);
    // Horizontally the point is kept between the view's left and the pixel before its right edge.
    if (p.h < fViewRect.left)
        dh = fViewRect.left - p.h;
    else if (p.h >= fViewRect.right)
        dh = SInt32(fViewRect.right) - 1 - p.h;
    // Never scroll the text's top below the view's top.
    if (SInt32(fDestRect.top) + dv > fViewRect.top) dv = SInt32(fViewRect.top) - fDestRect.top;
    if (dv == 0 && dh == 0) return false;
    Scroll(Pin16(dh), Pin16(dv));
    return true;
}
