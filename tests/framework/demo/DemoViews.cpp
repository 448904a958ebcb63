/*
 * Draws the demo's views and handles their mouse and key input: coloured boxes on a canvas, colour
 * swatches in a palette, and push and check buttons for dialogs, plus the colour table and the
 * class registration that lets 'View' images name these classes. A box click selects the box
 * through its document and posts a move tracker, a double click runs the Box Info dialog, and
 * typed keys either extend the window's last typing command or post a new one. A swatch click
 * posts a colour change for the selection of the active window's document, not the palette's.
 * Buttons track the mouse until release, then toggle, dismiss a modal window with their
 * identifier, or send mControlHit. Each view's WriteFields and ReadFields use the same field order
 * after the TView fields.
 */
#include "tests/framework/demo/DemoViews.h"

#include "framework/application/Application.h"
#include "framework/commands/UndoHandler.h"
#include "framework/toolbox/SysBeep.h"
#include "framework/events/Input.h"
#include "framework/events/ToolboxEvent.h"
#include "framework/toolbox/Fonts.h"
#include "framework/windows/Window.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/application/FrameworkRegistrations.h"
#include "framework/foundation/Stream_AC.h"
#include "tests/framework/demo/DemoSession.h"

namespace {

// Side of each square selection handle in pixels; handles are painted inside the box's four
// corners.
constexpr SInt16 kHandleSize = 6;

// Sets font, size and face each time so text drawn earlier cannot leave the port in another style.
void DrawCentered(const CStr255_AC& text, const Rect& r) {
    TextFont(systemFont);
    TextSize(12);
    TextFace(normal);
    SInt16 width = StringWidth(text.Pascal());
    // Horizontal centre from the string width, e.g. left 0, right 100, width 40 starts at 30; the
    // +4 drops the baseline below the middle, so top 0, bottom 40 gives baseline 24.
    MoveTo(SInt16((r.left + r.right - width) / 2), SInt16((r.top + r.bottom) / 2 + 4));
    DrawString(text.Pascal());
}

// Follows the mouse while the button is down; answers whether it was released inside.
template <class Hilite>
bool TrackInside(TView& view, Hilite hilite) {
    // Starts true because the press began inside the view, matching the initial hilite(true).
    bool inside = true;
    hilite(true);
    auto mouseInside = [&] {
        Point global;
        GetGlobalMouse(&global);
        CLongPoint_AC p(global.h, global.v);
        view.GlobalToLocal(p);
        return view.GetExtent().Contains(p);
    };
    while (Button()) {
        bool now = mouseInside();
        // The highlight changes only when the mouse crosses the view's edge, not on every poll.
        if (now != inside) hilite(inside = now);
        // Without a source that can change while tracking, further polling would never see a
        // release, so the loop stops at once.
        if (!GetInputSource() || !GetInputSource()->CanChangeWhileTracking()) break;
    }
    // Reads the position again after release so the answer is where the button went up, and the
    // highlight is always cleared before returning.
    inside = mouseInside();
    hilite(false);
    return inside;
}

}  // namespace

RGBColor DemoColor(SInt16 index) {
    static const RGBColor kColors[kDemoColorCount] = {{0xFFFF, 0xFFFF, 0xFFFF},
                                                      {0xDDDD, 0x2222, 0x2222},
                                                      {0x2222, 0xAAAA, 0x3333},
                                                      {0x2222, 0x5555, 0xDDDD},
                                                      {0xFFFF, 0xDDDD, 0x2222}};
    // An index outside 0 to kDemoColorCount-1 falls back to entry 0, white.
    return kColors[index >= 0 && index < kDemoColorCount ? index : 0];
}

// ---- TDemoBox ------------------------------------------------------------------------------

TDemoBox::TDemoBox(const CLongPoint_AC& location, const CLongPoint_AC& size, SInt16 color, const CStr255_AC& label)
    : TView(location, size), fColor(color), fLabel(label) {}

// The order here must match ReadFields: base fields, colour, rounded flag, label.
void TDemoBox::WriteFields(CStream_AC* stream) const {
    TView::WriteFields(stream);
    WriteStreamData_AC(fColor, *stream);
    stream->WriteBoolean(fRounded);
    stream->WriteString(fLabel);
}

void TDemoBox::ReadFields(CStream_AC* stream) {
    TView::ReadFields(stream);
    // A colour from a file is checked like everything else that comes from one.
    SInt16 color = ReadStreamValue_AC<SInt16>(*stream);
    // An out-of-range stored colour becomes 0.
    fColor = color >= 0 && color < kDemoColorCount ? color : 0;
    fRounded = stream->ReadBoolean();
    fLabel = stream->ReadString(255);
}

void TDemoBox::SetColor(SInt16 color, bool redraw) {
    fColor = color;
    if (redraw) ForceRedraw();
}

void TDemoBox::SetRounded(bool rounded, bool redraw) {
    fRounded = rounded;
    if (redraw) ForceRedraw();
}

void TDemoBox::SetLabel(const CStr255_AC& label, bool redraw) {
    fLabel = label;
    if (redraw) ForceRedraw();
}

void TDemoBox::SetSelected(bool selected) {
    // No change, no redraw.
    if (selected == fSelected) return;
    fSelected = selected;
    // Clearing needs a full redraw to paint over the handles; setting only paints handles on top,
    // and only if Focus succeeds.
    if (!selected)
        ForceRedraw();
    else if (Focus())
        DrawHandles();
}

void TDemoBox::Draw(const CLongRect_AC&) {
    Rect r = GetQDExtent();
    RGBColor color = DemoColor(fColor);
    RGBForeColor(&color);
    // Fill and black frame use the same shape; the 30-pixel oval cuts the corners, letting the
    // canvas show through.
    if (fRounded)
        PaintRoundRect(&r, 30, 30);
    else
        PaintRect(&r);
    ForeColor(blackColor);
    if (fRounded)
        FrameRoundRect(&r, 30, 30);
    else
        FrameRect(&r);
    DrawCentered(fLabel, r);
    // Handles are drawn last so they sit over the fill and label.
    if (fSelected) DrawHandles();
}

void TDemoBox::DrawHandles() {
    Rect r = GetQDExtent();
    ForeColor(blackColor);
    // Two tops times two lefts give the four corners; for r = {0,0,40,60} tops are 0 and 34, lefts
    // 0 and 54.
    for (SInt16 top : {r.top, SInt16(r.bottom - kHandleSize)})
        for (SInt16 left : {r.left, SInt16(r.right - kHandleSize)}) {
            Rect handle{top, left, SInt16(top + kHandleSize), SInt16(left + kHandleSize)};
            PaintRect(&handle);
        }
}

TDemoDocument* TDemoBox::GetDemoDocument() const { return dynamic_cast<TDemoDocument*>(GetDocument()); }

bool TDemoBox::DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC hysteresis) {
    TDemoDocument* document = GetDemoDocument();
    // Outside a demo document the box acts as a plain view.
    if (!document) return TView::DoMouseCommand(theMouse, event, hysteresis);
    // Selecting first makes the dialog and the drag act on this box.
    document->Select(this);
    if (event && event->GetClickCount() >= 2) {
        document->RunBoxInfo();
        return true;
    }
    // theMouse is in box coordinates; adding the box's location gives the canvas point the tracker
    // expects.
    CLongPoint_AC inCanvas = theMouse + GetLocation();
    gApplication->PostCommand(new TDemoMoveTracker(document, this, inCanvas));
    return true;
}

void TDemoBox::DoKeyEvent(TToolboxEvent* event) {
    TDemoDocument* document = GetDemoDocument();
    UInt8 c = event->GetCharCode();
    // Backspace and every code from 0x20 up except 0x7F count as typing; other keys go to TView.
    bool typing = c == kCharBackspace || (c >= 0x20 && c != 0x7F);
    if (!document || !typing) {
        TView::DoKeyEvent(event);
        return;
    }
    auto* last = dynamic_cast<TDemoTypingCommand*>(GetWindow()->GetUndoHandler()->GetLastCommand());
    // Merges only into a done typing command for this same box, so after an Undo the next key
    // starts a new command.
    if (last && last->IsDone() && last->GetBox() == this)
        last->Type(c);
    else
        gApplication->PostCommand(new TDemoTypingCommand(document, this, c));
}

// ---- TDemoSwatch ---------------------------------------------------------------------------

bool TDemoSwatch::DoMouseCommand(CLongPoint_AC&, TToolboxEvent*, CPoint_AC) {
    // The palette floats: the active window is still the document the colour goes to.
    TWindow* front = gApplication->GetActiveWindow();
    auto* document = front ? dynamic_cast<TDemoDocument*>(front->GetDocument()) : nullptr;
    if (!document || !document->GetSelection()) {
        // No document or no selection to recolour: beep and swallow the click.
        SysBeep(1);
        return true;
    }
    auto* command =
        new TDemoBoxChangeCommand(document, document->GetSelection(), TDemoBoxChangeCommand::kColor, fColor);
    // Binds the undo to the document's window, not the palette that was clicked.
    command->SetUndoWindow(document->GetWindow());
    gApplication->PostCommand(command);
    return true;
}

// ---- TDemoCanvas ---------------------------------------------------------------------------

void TDemoCanvas::Draw(const CLongRect_AC&) {
    Rect r = GetQDExtent();
    RGBColor ground{0xEEEE, 0xEEEE, 0xE000};
    RGBForeColor(&ground);
    PaintRect(&r);
    // Restores black so later drawing does not inherit the ground colour.
    ForeColor(blackColor);
}

bool TDemoCanvas::DoMouseCommand(CLongPoint_AC&, TToolboxEvent*, CPoint_AC) {
    // A click on empty canvas clears the selection.
    if (auto* document = dynamic_cast<TDemoDocument*>(GetDocument())) document->Select(nullptr);
    return true;
}

// ---- TDemoButton ---------------------------------------------------------------------------

TDemoButton::TDemoButton(const CLongPoint_AC& location, const CLongPoint_AC& size, Kind kind, const CStr255_AC& title,
                         IdentifierType identifier)
    : TView(location, size), fKind(kind), fTitle(title) {
    // The identifier lets FindSubView find the button and becomes the modal's answer.
    SetIdentifier(identifier);
}

void TDemoButton::WriteFields(CStream_AC* stream) const {
    TView::WriteFields(stream);
    WriteStreamData_AC(fKind, *stream);
    stream->WriteBoolean(fOn);
    stream->WriteString(fTitle);
}

void TDemoButton::ReadFields(CStream_AC* stream) {
    TView::ReadFields(stream);
    // Any stored kind other than kCheck reads as a push button.
    fKind = ReadStreamValue_AC<SInt16>(*stream) == kCheck ? kCheck : kPush;
    fOn = stream->ReadBoolean();
    fTitle = stream->ReadString(255);
}

void TDemoButton::SetOn(bool on, bool redraw) {
    fOn = on;
    if (redraw) ForceRedraw();
}

Rect TDemoButton::BoxRect() const {
    Rect r = GetQDExtent();
    SInt16 mid = SInt16((r.top + r.bottom) / 2);
    // A 12-pixel square, 2 pixels in from the left and centred vertically; top 0, bottom 20, left
    // 0 gives {4,2,16,14}.
    return Rect{SInt16(mid - 6), SInt16(r.left + 2), SInt16(mid + 6), SInt16(r.left + 14)};
}

void TDemoButton::Draw(const CLongRect_AC&) {
    Rect r = GetQDExtent();
    ForeColor(blackColor);
    TextFont(systemFont);
    TextSize(12);
    if (fKind == kPush) {
        EraseRoundRect(&r, 12, 12);
        FrameRoundRect(&r, 12, 12);
        DrawCentered(fTitle, r);
        // Inverting after drawing the title shows the pressed state over everything.
        if (fHilited) InvertRoundRect(&r, 12, 12);
        return;
    }
    Rect box = BoxRect();
    EraseRect(&r);
    FrameRect(&box);
    if (fOn) {
        MoveTo(box.left, box.top);
        // Ending one pixel short of right and bottom keeps the cross inside the frame.
        LineTo(SInt16(box.right - 1), SInt16(box.bottom - 1));
        MoveTo(SInt16(box.right - 1), box.top);
        LineTo(box.left, SInt16(box.bottom - 1));
    }
    if (fHilited) {
        Rect inner = box;
        InsetRect(&inner, 1, 1);
        FrameRect(&inner);
    }
    MoveTo(SInt16(box.right + 6), SInt16(box.bottom - 2));
    DrawString(fTitle.Pascal());
}

void TDemoButton::Hilite(bool on) {
    fHilited = on;
    ForceRedraw();
    // UpdateNow makes the highlight visible during the tracking loop.
    if (TWindow* window = GetWindow()) window->UpdateNow();
}

bool TDemoButton::DoMouseCommand(CLongPoint_AC&, TToolboxEvent*, CPoint_AC) {
    // Released outside: nothing happens, but the click is still consumed.
    if (!TrackInside(*this, [this](bool on) { Hilite(on); })) return true;
    if (fKind == kCheck) {
        // Toggles before notifying so handlers of mCheckBoxHit see the new state.
        SetOn(!fOn, true);
        HandleEvent(mCheckBoxHit, this, nullptr);
        return true;
    }
    TWindow* window = GetWindow();
    // In a modal window the push button ends the modal with its own identifier.
    if (window && window->IsPosingModally())
        window->DismissModal(GetIdentifier());
    else
        HandleEvent(mControlHit, this, nullptr);
    return true;
}

void RegisterDemoClasses() {
    // Framework classes first, then each demo class by name and four-character signature, so view
    // images can create them.
    RegisterFrameworkClasses();
    CClassRegistration_AC::RegisterClass_AC<TDemoBox>("TDemoBox");
    CClassRegistration_AC::RegisterSignature("TDemoBox", 'dbox');
    CClassRegistration_AC::RegisterClass_AC<TDemoSwatch>("TDemoSwatch");
    CClassRegistration_AC::RegisterSignature("TDemoSwatch", 'dswt');
    CClassRegistration_AC::RegisterClass_AC<TDemoCanvas>("TDemoCanvas");
    CClassRegistration_AC::RegisterSignature("TDemoCanvas", 'dcnv');
    CClassRegistration_AC::RegisterClass_AC<TDemoButton>("TDemoButton");
    CClassRegistration_AC::RegisterSignature("TDemoButton", 'dbtn');
}
