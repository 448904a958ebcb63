/*
 * Implements the special panel controls. TPatternEdit converts between 8 pattern bytes and the
 * selection of an 8 x 8 grid. TColorBox paints its colour and runs the colour picker on a click.
 * TTextWindowNum passes each Tab on to its window after normal key handling.
 */
#include "attributes/PanelControls.h"

#include <cstring>

#include "framework/dialogs/ColorPicker.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/toolbox/Resources.h"
#include "framework/views/Designators.h"
#include "framework/views/Pattern.h"
#include "framework/windows/Window.h"

namespace {

constexpr SInt32 kPatternSide = 8;

// Bit b of a byte counts from its most significant bit, as the pattern is drawn from the left.
bool BitIsSet(UInt8 byte, SInt32 bit) { return (byte & (0x80 >> bit)) != 0; }

}  // namespace

// --- TPatternEdit ---

void TPatternEdit::SetPattern(const PatternBytes& pattern) {
    // Clearing first makes the grid show only the new pattern's bits.
    SetEmptySelection(true);
    TGridViewDesignator cells;
    for (SInt32 row = 0; row < kPatternSide; ++row)
        for (SInt32 bit = 0; bit < kPatternSide; ++bit)
            if (BitIsSet(pattern[size_t(row)], bit)) cells.AppendCell(CLongPoint_AC(bit + 1, row + 1));
    SetSelection(cells, true, true, true);
}

PatternBytes TPatternEdit::GetPattern() const {
    PatternBytes pattern{};
    for (SInt32 row = 0; row < kPatternSide; ++row)
        for (SInt32 bit = 0; bit < kPatternSide; ++bit)
            if (IsCellSelected(CLongPoint_AC(bit + 1, row + 1))) pattern[size_t(row)] |= UInt8(0x80 >> bit);
    return pattern;
}

void TPatternEdit::SetPatternFromView(const TPattern& view) {
    PatternBytes pattern{};
    if (!view.IsColor() && view.GetPatternRsrcID() != kNoResource) {
        Handle h = GetResource('PAT ', view.GetPatternRsrcID());
        // Only the first 8 bytes are copied; a shorter or missing resource leaves the empty
        // pattern.
        if (h && GetHandleSize(h) >= Size(pattern.size())) std::memcpy(pattern.data(), *h, pattern.size());
    }
    SetPattern(pattern);
}

bool TPatternEdit::DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC hysteresis) {
    // Every click toggles its cell and keeps the others, as a command-click does.
    if (event) event->SetModifiers(UInt16(event->GetModifiers() | kModifierCommand));
    return TGridView::DoMouseCommand(theMouse, event, hysteresis);
}

void TPatternEdit::HighlightCells(const TGridViewDesignator& cells, HLState fromState, HLState toState) {
    // A dimmed selection still shows the pattern in full.
    TGridView::HighlightCells(cells, fromState == hlDim ? hlOn : fromState, toState == hlDim ? hlOn : toState);
}

// --- TColorBox ---

void TColorBox::Draw(const CLongRect_AC&) {
    Rect box = GetQDExtent();
    RGBColor saved;
    // The foreground colour is saved before painting and restored after, and the frame is always
    // drawn in black.
    GetForeColor(&saved);
    const RGBColor fill = GetColor();
    RGBForeColor(&fill);
    PaintRect(&box);
    ForeColor(blackColor);
    FrameRect(&box);
    RGBForeColor(&saved);
}

void TColorBox::DoHit(const CLongPoint_AC& localPoint, TToolboxEvent* event) {
    RGBColor chosen{};
    // A false return means the picker was cancelled, and the colour is left alone.
    if (!::GetColor(CStr255_AC("Choose a colour:"), GetColor(), &chosen)) return;
    InstallColor(CRGBColor_AC(chosen), true);
    TControl::DoHit(localPoint, event);
}

// --- TTextWindowNum ---

void TTextWindowNum::DoKeyEvent(TToolboxEvent* event) {
    TNumberText::DoKeyEvent(event);
    // Base key handling runs first for every key; only a Tab then goes on to the window.
    if (!event || event->GetCharCode() != kCharTab) return;
    TWindow* window = GetWindow();
    // ThrowIfBadAlloc_AC checks the window lookup before the event is sent.
    ThrowIfBadAlloc_AC(window);
    window->DoEvent(kTabTypedEvent, this, event);
}
