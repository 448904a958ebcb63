// Arbitrary bytes as a user's session with a TextEdit record: keys with modifiers, clicks and
// drags, pastes, selections, narrow and wide rectangles and limits. No crash, and after every
// step the record is whole: a selection inside the text, line starts rising from 0 within it,
// and every offset a point answers lying in the text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/toolbox/QuickDraw.h"
#include "framework/toolbox/TextEdit.h"

namespace {

void Check(const CTextEdit& te) {
    SInt32 n = te.GetTextLength();
    if (te.GetSelStart() < 0 || te.GetSelStart() > te.GetSelEnd() || te.GetSelEnd() > n) __builtin_trap();
    if (te.CountLines() < 1 || te.GetLineStart(0) != 0) __builtin_trap();
    for (SInt32 line = 1; line < te.CountLines(); ++line)
        if (te.GetLineStart(line) <= te.GetLineStart(line - 1) || te.GetLineStart(line) > n) __builtin_trap();
    SInt32 offset = te.GetOffset(te.GetPoint(te.GetSelEnd()));
    if (offset < 0 || offset > n) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static CGrafPort port(120, 60);
    SetPort(&port);
    CTextEdit te(Rect{0, 0, 60, 120}, Rect{0, 0, 60, 120});
    te.Activate(true);
    size_t i = 0;
    auto next = [&]() -> UInt8 { return i < size ? data[i++] : 0; };
    while (i < size) {
        UInt8 op = next();
        switch (op % 8) {
            case 0: te.Key(next(), UInt16(next()) << 8); break;
            case 1:
                te.Click(Point{SInt16(SInt8(next()) * 2), SInt16(SInt8(next()) * 2)}, op & 0x10, SInt16(op >> 5));
                break;
            case 2: te.DragTo(Point{SInt16(SInt8(next()) * 3), SInt16(SInt8(next()) * 3)}); break;
            case 3: {
                size_t length = next() % 40;
                std::string text;
                for (size_t k = 0; k < length && i < size; ++k) text += char(next());
                te.Insert(text);
                break;
            }
            case 4: te.SetSelect(SInt32(SInt8(next())) * 3, SInt32(SInt8(next())) * 3); break;
            case 5: {
                SInt16 width = SInt16(SInt8(next()));
                te.SetRects(Rect{0, 0, 60, width}, Rect{0, 0, 60, SInt16(width < 0 ? 0 : width)});
                break;
            }
            case 6: te.SetMaxLength(SInt32(SInt8(next()))); break;
            case 7:
                if (op & 0x10)
                    te.SelView();
                else
                    te.SetAutoWrap(op & 0x20);
                te.Draw(Rect{0, 0, 60, 120});
                break;
        }
        Check(te);
    }
    SetPort(nullptr);
    return 0;
}
