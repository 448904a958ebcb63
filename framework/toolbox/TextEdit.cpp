#include "framework/toolbox/TextEdit.h"

#include <algorithm>
#include <cctype>

#include "framework/backend/KeyCodes.h"
#include "framework/toolbox/Regions.h"
#include "framework/toolbox/TextDrawing.h"

namespace {

// Measuring and drawing happen in the current port with the record's style, and leave the port
// as they found it.
struct CStyleScope {
    CSavePort fSave;
    explicit CStyleScope(const TEStyle& style) {
        TextFont(style.font);
        TextFace(style.face);
        TextSize(style.size);
        TextMode(srcOr);
    }
};

SInt16 Pin16(SInt32 v) { return SInt16(std::clamp<SInt32>(v, -32767, 32767)); }

constexpr UInt32 kCaretBlinkTicks = 30;

}  // namespace

CTextEdit::CTextEdit(const Rect& destRect, const Rect& viewRect) : fDestRect(destRect), fViewRect(viewRect) {
    Recalc();
}

void CTextEdit::SetText(std::string_view text) {
    fText.assign(text.substr(0, size_t(std::min<SInt32>(fMaxLength, SInt32(std::min<size_t>(text.size(), 0x7FFFFFFF))))));
    Recalc();
    SetSelect(GetTextLength(), GetTextLength());
}

void CTextEdit::SetStyle(const TEStyle& style) {
    fStyle = style;
    Recalc();
}

void CTextEdit::SetAutoWrap(bool autoWrap) {
    fAutoWrap = autoWrap;
    Recalc();
}

void CTextEdit::SetRects(const Rect& destRect, const Rect& viewRect) {
    bool rewrap = destRect.right - destRect.left != fDestRect.right - fDestRect.left;
    fDestRect = destRect;
    fViewRect = viewRect;
    if (rewrap) Recalc();
}

void CTextEdit::Recalc() {
    CStyleScope scope(fStyle);
    FontInfo info;
    GetFontInfo(&info);
    fAscent = info.ascent;
    fLineHeight = std::max<SInt16>(1, Pin16(SInt32(info.ascent) + info.descent + info.leading));
    fLineStarts.assign(1, 0);
    const SInt32 width = SInt32(fDestRect.right) - fDestRect.left;
    const SInt32 n = GetTextLength();
    SInt32 i = 0;
    while (i < n) {
        SInt32 j = i, w = 0, lastBreak = -1, next = -1;
        while (j < n) {
            UInt8 c = UInt8(fText[size_t(j)]);
            if (c == '\r') {
                next = j + 1;
                break;
            }
            SInt32 cw = CharWidth(char(c));
            // Blanks may hang past the edge; a word wider than the line is cut, a character at least a line.
            if (fAutoWrap && c != ' ' && w + cw > width && j > i) {
                next = lastBreak > i ? lastBreak : j;
                break;
            }
            w += cw;
            if (c == ' ') lastBreak = j + 1;
            ++j;
        }
        if (next < 0) break;
        fLineStarts.push_back(next);
        i = next;
    }
    fSelStart = std::min(fSelStart, n);
    fSelEnd = std::min(fSelEnd, n);
    fAnchorStart = std::min(fAnchorStart, n);
    fAnchorEnd = std::min(fAnchorEnd, n);
    fActiveEnd = std::min(fActiveEnd, n);
}

SInt32 CTextEdit::GetLineStart(SInt32 line) const {
    if (line < 0) return 0;
    if (line >= CountLines()) return GetTextLength();
    return fLineStarts[size_t(line)];
}

SInt32 CTextEdit::LineOf(SInt32 offset) const {
    auto it = std::upper_bound(fLineStarts.begin(), fLineStarts.end(), offset);
    return std::max<SInt32>(0, SInt32(it - fLineStarts.begin()) - 1);
}

SInt32 CTextEdit::LineEnd(SInt32 line, bool withBreak) const {
    SInt32 end = GetLineStart(line + 1);
    if (!withBreak && end > GetLineStart(line) && fText[size_t(end - 1)] == '\r') --end;
    return end;
}

SInt16 CTextEdit::WidthOf(SInt32 from, SInt32 to) const {
    CStyleScope scope(fStyle);
    SInt32 w = 0;
    for (SInt32 k = from; k < to; k += 16000)
        w += TextWidth(fText.data() + k, 0, SInt16(std::min<SInt32>(16000, to - k)));
    return Pin16(w);
}

SInt16 CTextEdit::LineLeft(SInt32 line) const {
    if (fJust != teCenter && fJust != teFlushRight) return fDestRect.left;
    SInt32 start = GetLineStart(line), end = LineEnd(line, false);
    while (end > start && fText[size_t(end - 1)] == ' ') --end;  // trailing blanks take no room
    SInt32 free = SInt32(fDestRect.right) - fDestRect.left - WidthOf(start, end);
    return Pin16(fDestRect.left + (fJust == teCenter ? free / 2 : free));
}

Point CTextEdit::GetPoint(SInt32 offset) const {
    offset = std::clamp<SInt32>(offset, 0, GetTextLength());
    SInt32 line = LineOf(offset);
    Point p;
    p.h = Pin16(SInt32(LineLeft(line)) + WidthOf(GetLineStart(line), offset));
    p.v = Pin16(SInt32(fDestRect.top) + line * fLineHeight);
    return p;
}

SInt32 CTextEdit::OffsetInLine(SInt32 line, SInt16 h) const {
    CStyleScope scope(fStyle);
    SInt32 start = GetLineStart(line), end = LineEnd(line, false);
    // A click past the end of a wrapped line stays on that line, before the blank it broke at.
    if (line + 1 < CountLines() && end == GetLineStart(line + 1) && end > start && fText[size_t(end - 1)] == ' ') --end;
    SInt32 x = LineLeft(line);
    for (SInt32 k = start; k < end; ++k) {
        SInt32 cw = CharWidth(fText[size_t(k)]);
        if (h < x + cw / 2) return k;
        x += cw;
    }
    return end;
}

SInt32 CTextEdit::GetOffset(Point pt) const {
    SInt32 line = (SInt32(pt.v) - fDestRect.top) / fLineHeight;
    if (pt.v < fDestRect.top) line = 0;
    line = std::clamp<SInt32>(line, 0, CountLines() - 1);
    return OffsetInLine(line, pt.h);
}

void CTextEdit::SetSelect(SInt32 start, SInt32 end) {
    SInt32 n = GetTextLength();
    start = std::clamp<SInt32>(start, 0, n);
    end = std::clamp<SInt32>(end, 0, n);
    if (start > end) std::swap(start, end);
    fSelStart = start;
    fSelEnd = end;
    fAnchorStart = fAnchorEnd = start;
    fActiveEnd = end;
    fWordDrag = false;
    Touched();
}

std::string CTextEdit::GetSelectedText() const {
    return fText.substr(size_t(fSelStart), size_t(fSelEnd - fSelStart));
}

void CTextEdit::Touched() {
    fCaretOn = true;
    fUpDownH = -1;
}

bool CTextEdit::Insert(std::string_view text) {
    if (text.empty() && fSelStart == fSelEnd) return false;
    SInt64 newLength = SInt64(GetTextLength()) - (fSelEnd - fSelStart) + SInt64(text.size());
    if (newLength > fMaxLength) return false;
    fText.replace(size_t(fSelStart), size_t(fSelEnd - fSelStart), text);
    SInt32 caret = fSelStart + SInt32(text.size());
    Recalc();
    SetSelect(caret, caret);
    return true;
}

bool CTextEdit::Delete() {
    if (fSelStart == fSelEnd) return false;
    return Insert({});
}

bool CTextEdit::IsWordChar(UInt8 c) {
    if (c < 0x80) return std::isalnum(c) != 0;
    // Mac Roman's accented and foreign letters.
    return (c <= 0x9F) || c == 0xAE || c == 0xAF || c == 0xBE || c == 0xBF || (c >= 0xCB && c <= 0xCF) ||
           c == 0xD8 || c == 0xD9 || (c >= 0xE5 && c <= 0xEF) || (c >= 0xF1 && c <= 0xF4);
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
    SInt16 keepH = fUpDownH;
    if (extend) {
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
            if (fSelStart == 0) return false;
            if (option) {
                SInt32 k = fSelStart;
                while (k > 0 && !IsWordChar(UInt8(fText[size_t(k - 1)]))) --k;
                fSelStart = std::min(WordStart(k), fSelStart - 1);
            } else {
                --fSelStart;
            }
            return Delete();
        case kCharForwardDelete:
            if (!empty) return Delete();
            if (fSelEnd >= n) return false;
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
            MoveCaret(to, shift);
            return true;
        }
        case kCharRightArrow: {
            SInt32 to;
            if (command) to = LineEnd(LineOf(from), false);
            else if (option) {
                SInt32 k = from;
                while (k < n && !IsWordChar(UInt8(fText[size_t(k)]))) ++k;
                to = WordEnd(k);
            } else if (!empty && !shift) to = fSelEnd;
            else to = from + 1;
            MoveCaret(to, shift);
            return true;
        }
        case kCharUpArrow:
        case kCharDownArrow: {
            bool up = c == kCharUpArrow;
            SInt32 to;
            SInt16 h = fUpDownH >= 0 ? fUpDownH : GetPoint(from).h;
            SInt32 line = LineOf(from) + (up ? -1 : 1);
            if (command) to = up ? 0 : n;
            else if (line < 0) to = 0;
            else if (line >= CountLines()) to = n;
            else to = OffsetInLine(line, h);
            MoveCaret(to, shift);
            fUpDownH = command ? -1 : h;
            return true;
        }
        case kCharHome: MoveCaret(0, shift); return true;
        case kCharEnd: MoveCaret(n, shift); return true;
        default: break;
    }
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
    fSelStart = std::min(fAnchorStart, lo);
    fSelEnd = std::max(fAnchorEnd, hi);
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
    if (!fActive || fSelStart != fSelEnd) return false;
    if (ticks - fLastBlink < kCaretBlinkTicks) return false;
    fLastBlink = ticks;
    fCaretOn = !fCaretOn;
    return true;
}

Rect CTextEdit::GetSelectionBounds() const {
    SInt32 first = LineOf(fSelStart), last = LineOf(fSelEnd);
    return Rect{Pin16(SInt32(fDestRect.top) + first * fLineHeight), fViewRect.left,
                Pin16(SInt32(fDestRect.top) + (last + 1) * fLineHeight), fViewRect.right};
}

void CTextEdit::Draw(const Rect& area) const {
    Rect r;
    if (!SectRect(&area, &fViewRect, &r)) return;
    CStyleScope scope(fStyle);
    OwnedRgn savedClip = NewOwnedRgn();
    GetClip(savedClip.get());
    OwnedRgn clip = NewOwnedRgn();
    RectRgn(clip.get(), &r);
    SectRgn(clip.get(), savedClip.get(), clip.get());
    SetClip(clip.get());
    EraseRect(&r);
    RGBForeColor(&fStyle.color);
    SInt32 first = std::max<SInt32>(0, (SInt32(r.top) - fDestRect.top) / fLineHeight);
    SInt32 last = std::min<SInt32>(CountLines() - 1, (SInt32(r.bottom) - fDestRect.top) / fLineHeight);
    for (SInt32 line = first; line <= last; ++line) {
        SInt32 start = GetLineStart(line), end = LineEnd(line, false);
        MoveTo(LineLeft(line), Pin16(SInt32(fDestRect.top) + line * fLineHeight + fAscent));
        for (SInt32 k = start; k < end; k += 16000)
            DrawText(fText.data() + k, 0, SInt16(std::min<SInt32>(16000, end - k)));
    }
    if (fActive && fSelStart != fSelEnd) {
        SInt32 startLine = LineOf(fSelStart), endLine = LineOf(fSelEnd);
        for (SInt32 line = std::max(startLine, first); line <= std::min(endLine, last); ++line) {
            if (line == endLine && line > startLine && fSelEnd == GetLineStart(line)) break;
            SInt16 top = Pin16(SInt32(fDestRect.top) + line * fLineHeight);
            Rect hilite{top, line == startLine ? GetPoint(fSelStart).h : fDestRect.left, Pin16(top + fLineHeight),
                        line == endLine ? GetPoint(fSelEnd).h : fDestRect.right};
            InvertRect(&hilite);
        }
    }
    if (IsCaretShown()) {
        Point p = GetPoint(fSelStart);
        ForeColor(blackColor);
        PenNormal();
        MoveTo(p.h, p.v);
        LineTo(p.h, Pin16(SInt32(p.v) + fLineHeight - 1));
    }
    SetClip(savedClip.get());
}

void CTextEdit::Scroll(SInt16 dh, SInt16 dv) { OffsetRect(&fDestRect, dh, dv); }

bool CTextEdit::SelView() {
    Point p = GetPoint(fSelStart == fSelEnd ? fSelStart : fActiveEnd);
    SInt32 dv = 0, dh = 0;
    if (p.v < fViewRect.top) dv = fViewRect.top - p.v;
    else if (SInt32(p.v) + fLineHeight > fViewRect.bottom) dv = SInt32(fViewRect.bottom) - (SInt32(p.v) + fLineHeight);
    if (p.h < fViewRect.left) dh = fViewRect.left - p.h;
    else if (p.h >= fViewRect.right) dh = SInt32(fViewRect.right) - 1 - p.h;
    // Never scroll the text's top below the view's top.
    if (SInt32(fDestRect.top) + dv > fViewRect.top) dv = SInt32(fViewRect.top) - fDestRect.top;
    if (dv == 0 && dh == 0) return false;
    Scroll(Pin16(dh), Pin16(dv));
    return true;
}
