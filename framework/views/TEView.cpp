/*
 * Connects a text-edit record to the framework's views. Free helpers fit the record's rectangles
 * to a view, draw it and track clicks in it. TTextEditCommand runs cut, copy, paste and clear as
 * undoable commands for any MTextEditHost. TTEView builds its record lazily in GetTextEdit, refits
 * the rectangles on every call to it, and grows to fit its text. The clipboard goes through the
 * clipboard manager when there is one and through a file-local string otherwise.
 */
#include "framework/views/TEView.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "framework/application/Application.h"
#include "framework/clipboard/ClipboardMgr.h"
#include "framework/clipboard/Scrap.h"
#include "framework/commands/UndoHandler.h"
#include "framework/events/Input.h"
#include "framework/events/ToolboxEvent.h"
#include "framework/menus/CommandStates.h"
#include "framework/toolbox/SysBeep.h"
#include "framework/views/TextStyleMetrics.h"
#include "framework/windows/Window.h"

namespace {

// Without a clipboard manager (tools, tests without an application) text still travels.
std::string pLocalClipboard;
// Tells an empty local clipboard apart from one never filled: only PutClipboardText sets it, and
// nothing here clears it.
bool pHasLocalClipboard = false;

}  // namespace

TEStyle TEStyleOf(const CTextStyle_AC& style) {
    TEStyle s;
    s.font = style.fTextFont;
    s.face = style.fTextFace;
    s.size = style.fTextSize;
    s.color = style.fTextColor;
    return s;
}

// Prefers a TTEView that the manager holds as its clip view and reads its text directly. Otherwise
// it takes the scrap's 'TEXT' data. Returns false only when no local text was ever put, or when
// the scrap has no 'TEXT'.
bool GetClipboardText(std::string& text) {
    if (!gClipboardMgr) {
        text = pLocalClipboard;
        return pHasLocalClipboard;
    }
    gClipboardMgr->CheckDeskScrap();
    if (auto* view = dynamic_cast<TTEView*>(gClipboardMgr->GetClipView())) {
        text = view->GetText();
        return true;
    }
    CScrap& scrap = gClipboardMgr->GetScrap();
    Handle h = scrap.Get('TEXT');
    if (!h) return false;
    Size size = GetHandleSize(h);
    // The handle is dereferenced only when its size is positive; a zero-size handle yields an
    // empty string and still returns true.
    text.assign(size > 0 ? *h : "", size > 0 ? size_t(size) : 0);
    DisposeHandle(h);
    return true;
}

// With a manager, the text goes into a new TTEView that the manager claims as its clip view, which
// is where GetClipboardText reads it back.
void PutClipboardText(std::string_view text) {
    if (!gClipboardMgr) {
        pLocalClipboard.assign(text);
        pHasLocalClipboard = true;
        return;
    }
    auto view = std::make_unique<TTEView>();
    view->SetText(text, false);
    gClipboardMgr->ClaimClipboard(view.get());
    // Released only after ClaimClipboard returns, so if the claim throws, the unique_ptr still
    // frees the view.
    view.release();  // the clipboard's now
}

// These keys only move the caret. DoKeyEvent lets them through even in a read-only view and never
// treats them as a text change.
bool IsCaretMovingKey(UInt8 c) {
    return c == kCharLeftArrow || c == kCharRightArrow || c == kCharUpArrow || c == kCharDownArrow || c == kCharHome ||
           c == kCharEnd;
}

// The view rectangle is the view's area inside the inset. The destination keeps its old offset
// from the old view rectangle: for example, with old view top 10, old destination top -40 and new
// area top 12, the new destination top is -38.
void FitTextEditRects(const TView& view, CTextEdit& te, const CLongRect_AC& inset, bool wideLines, bool tallDest) {
    // The record works in the view's QuickDraw coordinates; the scroll offset is kept across
    // frame changes.
    const CLongPoint_AC& size = view.GetSize();
    Rect area = view.ViewToQDRect(CLongRect_AC(CLongPoint_AC(), size).InsetBy(inset));
    // An inset larger than the view would invert the rectangle, so it is collapsed to zero height
    // or width instead.
    if (area.bottom < area.top) area.bottom = area.top;
    if (area.right < area.left) area.right = area.left;
    const Rect& oldView = te.GetViewRect();
    const Rect& oldDest = te.GetDestRect();
    Rect dest = area;
    OffsetRect(&dest, SInt16(oldDest.left - oldView.left), SInt16(oldDest.top - oldView.top));
    // A centred or right-justified line is placed across the layout width, which must then be
    // the view's own: laid out wider, it would stand far off to the right.
    const bool placedAcross = te.GetJust() == teCenter || te.GetJust() == teFlushRight;
    // Widens the layout to 16000 pixels from the left edge, capped at 32767 to stay within SInt16.
    // For example, left 20 gives right 16020, and left 20000 gives 32767.
    if (wideLines && !placedAcross) dest.right = SInt16(std::min<SInt32>(SInt32(dest.left) + 16000, 32767));
    // The max with 32767 always yields 32767, since no SInt16 bottom exceeds it, so the
    // destination reaches as far down as a Rect allows.
    if (tallDest) dest.bottom = SInt16(std::max<SInt32>(dest.bottom, 32767));
    // Rectangles are set only when one of them changed.
    if (!EqualRect(&dest, &oldDest) || !EqualRect(&area, &oldView)) te.SetRects(dest, area);
}

void DrawTextEdit(TView& view, CTextEdit& te, const CLongRect_AC& area) {
    TWindow* window = view.GetWindow();
    // The record is activated only when the view is the target and active, and its window, if it
    // has one, is the active window.
    te.Activate(view.IsTarget() && view.IsActive() && (!window || window->IsWindowActive()));
    te.Draw(view.ViewToQDRect(area));
}

void ClickTextEdit(TView& view, CTextEdit& te, const CLongPoint_AC& where, TToolboxEvent* event) {
    // Without an event, the click counts as a single click with shift up.
    te.Click(view.ViewToQDPt(where), event && event->IsShiftKeyPressed(), event ? event->GetClickCount() : 1);
    view.ForceRedraw();
    // If the view cannot be focused, tracking ends after the first click.
    if (!view.Focus()) return;
    for (;;) {
        Point mouse;
        MouseTrackingResult result;
        TrackMouseLocation(nullptr, &mouse, &result);
        te.DragTo(mouse);
        te.SelView();
        view.ForceRedraw();
        if (result == kMouseTrackingMouseUp) break;
        // Updating between steps shows the new selection while the button is still down; losing
        // focus afterwards ends tracking.
        view.Update();
        if (!view.Focus()) break;
    }
}

// ---- The editing commands ----------------------------------------------------------------------

// Cut, copy, paste and clear in a text: undone by putting back the text and selection it
// replaced, but only while the text is still what the command left (anything else would undo
// into a text that no longer exists).
class TTextEditCommand : public TCommand {
public:
    TTextEditCommand(CommandNumber command, MTextEditHost* host)
        : TCommand(command, nullptr, command != cCopy, command != cCopy), fHost(host) {
        SetChangesClipboard(command == cCut || command == cCopy);
        // A copy changes no text: the command that changed it last stays the one to undo.
        if (command == cCopy) return;
        // The replaced command loses its host, so its UndoIt and RedoIt do nothing from then on;
        // only the newest command stays linked.
        if (host->fCommand) host->fCommand->fHost = nullptr;
        host->fCommand = this;
    }
    // Clears the host's link only if it still points here, so destroying an older command leaves a
    // newer one linked.
    ~TTextEditCommand() override {
        if (fHost && fHost->fCommand == this) fHost->fCommand = nullptr;
    }

    // Takes text and selection before and after the edit. A failed paste beeps, makes the command
    // not undoable, and returns before fAfter is taken.
    void DoIt() override {
        if (!fHost) return;
        CTextEdit& te = fHost->GetTextEdit();
        Take(fBefore, te);
        switch (fCommandNumber) {
            case cCut:
                PutClipboardText(te.GetSelectedText());
                te.Delete();
                break;
            case cCopy: PutClipboardText(te.GetSelectedText()); break;
            case cPaste: {
                std::string text;
                if (!GetClipboardText(text) || !te.Insert(text)) {
                    SysBeep(1);
                    SetCanUndo(false);
                    return;
                }
                break;
            }
            case cClear: te.Delete(); break;
            default: break;
        }
        Take(fAfter, te);
        // Copy leaves the text as it was, so the host is not told of a change.
        if (fCommandNumber != cCopy) fHost->TextEditChanged(true);
    }
    // Restore applies only when the current text equals the state it moves from. Undo therefore
    // needs the text to equal fAfter, and redo needs it to equal fBefore.
    void UndoIt() override { Restore(fAfter, fBefore); }
    void RedoIt() override { Restore(fBefore, fAfter); }

private:
    friend class MTextEditHost;
    struct State {
        std::string text;
        SInt32 selStart = 0, selEnd = 0;
    };
    static void Take(State& state, const CTextEdit& te) {
        state.text = te.GetText();
        state.selStart = te.GetSelStart();
        state.selEnd = te.GetSelEnd();
    }
    void Restore(const State& from, const State& to) {
        if (!fHost) return;
        CTextEdit& te = fHost->GetTextEdit();
        if (te.GetText() != from.text) return;
        SInt32 max = te.GetMaxLength();
        te.SetMaxLength(kTENoLimit);  // what it held before always fits again
        te.SetText(to.text);
        te.SetMaxLength(max);
        // The selection is set after the text, so it indexes the restored text.
        te.SetSelect(to.selStart, to.selEnd);
        fHost->TextEditChanged(true);
    }

    MTextEditHost* fHost;  // not owned; nullptr once the host or a newer command took over
    // Both are filled in DoIt, and Restore moves from one to the other.
    State fBefore, fAfter;
};

// Cuts off the current command so that a later undo, redo or deletion of it never reaches this
// host.
MTextEditHost::~MTextEditHost() {
    if (fCommand) fCommand->fHost = nullptr;
}

// Cut, paste and clear need editable text and are refused otherwise, which lets the caller handle
// the command. Copy always runs. The command is allocated here and handed to Process; nothing here
// deletes it.
bool MTextEditHost::DoEditCommand(CommandNumber command) {
    switch (command) {
        case cCut:
        case cPaste:
        case cClear:
            if (!CanEditText()) return false;
            [[fallthrough]];
        case cCopy: {
            auto* cmd = new TTextEditCommand(command, this);
            cmd->Process();
            return true;
        }
        case cSelectAll: {
            CTextEdit& te = GetTextEdit();
            // Select all goes through no command, so it cannot be undone, and it reports the
            // change as not made by a command.
            te.SetSelect(0, te.GetTextLength());
            TextEditChanged(false);
            return true;
        }
        default: return false;
    }
}

// Copy needs only a selection, while cut and clear also need editable text. Paste needs editable
// text plus 'TEXT' on the clipboard, or without a manager, any text ever put in the local one.
void MTextEditHost::SetupEditMenus() {
    CTextEdit& te = GetTextEdit();
    bool selection = te.GetSelStart() != te.GetSelEnd();
    bool editable = CanEditText();
    Enable(cCut, selection && editable);
    Enable(cCopy, selection);
    Enable(cClear, selection && editable);
    Enable(cSelectAll, te.GetTextLength() > 0);
    bool canPaste = false;
    if (editable) canPaste = gClipboardMgr ? gClipboardMgr->CanPaste('TEXT') : pHasLocalClipboard;
    Enable(cPaste, canPaste);
}

// Called when typing has changed the text. The undo handler is the command's window's, or else the
// application's. If that handler still holds the command, it is committed; otherwise the command
// is only cut off from the host. Either way, the host forgets it.
void MTextEditHost::CommitEditCommand() {
    TTextEditCommand* command = fCommand;
    if (!command) return;
    TUndoHandler* handler = nullptr;
    if (TWindow* window = command->GetUndoWindow())
        handler = window->GetUndoHandler();
    else if (gApplication)
        handler = gApplication->GetUndoHandler();
    if (handler && handler->IsRegistered(command))
        handler->CommitLastCommand();
    else
        command->fHost = nullptr;
    fCommand = nullptr;
}

// ---- The TE view -------------------------------------------------------------------------------

TTEView::TTEView(const CLongPoint_AC& location, const CLongPoint_AC& size) : TView(location, size) {}

TTEView::~TTEView() { DisposeHandle(fTextHandle); }

void TTEView::SetTextStyle(SInt16 styleID, const CTextStyle_AC& style) {
    fTextStyleID = styleID;
    fTextStyle = style;
    SetUpTextEdit();
}

// Caches line height and ascent from the style even before the record exists, and restyles the
// record if there is one.
void TTEView::SetUpTextEdit() {
    CTextStyleMetrics metrics = MeasureTextStyle(fTextStyle);
    fLineHeight = metrics.GetLineHeight();
    fFontAscent = metrics.fAscent;
    if (fTE) fTE->SetStyle(TEStyleOf(fTextStyle));
}

// A value of kTEUnlimited or more means no limit; for example, 255 caps the record at 255
// characters.
void TTEView::SetMaxChars(UInt16 maxChars) {
    fMaxChars = maxChars;
    if (fTE) fTE->SetMaxLength(fMaxChars >= kTEUnlimited ? kTENoLimit : fMaxChars);
}

// Builds the record on first use from the cached style, wrap, justification and limit, so setters
// called earlier still take effect. Every call refits the rectangles to the current frame.
CTextEdit& TTEView::GetTextEdit() {
    if (!fTE) {
        fTE = std::make_unique<CTextEdit>(Rect{}, Rect{});
        fTE->SetStyle(TEStyleOf(fTextStyle));
        fTE->SetAutoWrap(fAutoWrap);
        fTE->SetJust(fJustification);
        fTE->SetMaxLength(fMaxChars >= kTEUnlimited ? kTENoLimit : fMaxChars);
    }
    SyncRecord();
    return *fTE;
}

// No wide layout, so lines wrap at the view width, and the destination is made full height.
void TTEView::SyncRecord() { FitTextEditRects(*this, *fTE, fInset, false, true); }

const std::string& TTEView::GetText() { return GetTextEdit().GetText(); }

void TTEView::SetText(std::string_view text, bool redraw) {
    GetTextEdit().SetText(text);
    if (redraw) ForceRedraw();
}

// Returns the view's own handle, which is reused and resized on each call and disposed with the
// view. The copy is skipped when resizing did not reach the text's size or the text is empty.
Handle TTEView::ExtractText() {
    const std::string& text = GetText();
    if (!fTextHandle) fTextHandle = NewHandle(0);
    SetHandleSize(fTextHandle, Size(text.size()));
    if (GetHandleSize(fTextHandle) == Size(text.size()) && !text.empty())
        std::memcpy(*fTextHandle, text.data(), text.size());
    return fTextHandle;
}

// Reads from the handle without taking it. A null handle, a non-positive size or a null master
// pointer all clear the text.
void TTEView::StuffText(Handle text) {
    Size size = text ? GetHandleSize(text) : 0;
    if (size <= 0 || !*text)
        SetText({}, true);
    else
        SetText(std::string_view(*text, size_t(size)), true);
}

void TTEView::ChangeWrap(bool autoWrap, bool redraw) {
    fAutoWrap = autoWrap;
    if (fTE) fTE->SetAutoWrap(autoWrap);
    if (redraw) ForceRedraw();
}

void TTEView::SetJustification(SInt16 justification, bool redraw) {
    fJustification = justification;
    if (fTE) fTE->SetJust(justification);
    if (redraw) ForceRedraw();
}

// A styled record restyles only the given range. An unstyled view applies the parts chosen by the
// mode bits to its whole style and ignores start and end; for example, doSize alone changes only
// the size, everywhere.
void TTEView::SetOneStyle(SInt32 start, SInt32 end, SInt16 mode, const CTextStyle_AC& style, bool redraw) {
    if (fStyled) {
        GetTextEdit().SetStyle(start, end, mode, TEStyleOf(style));
        if (redraw) ForceRedraw();
        return;
    }
    CTextStyle_AC s = fTextStyle;
    if (mode & doFont) s.fTextFont = style.fTextFont;
    if (mode & doFace) s.fTextFace = style.fTextFace;
    if (mode & doSize) s.fTextSize = style.fTextSize;
    if (mode & doColor) s.fTextColor = style.fTextColor;
    SetTextStyle(fTextStyleID, s);
    if (redraw) ForceRedraw();
}

void TTEView::SetSelection(SInt32 start, SInt32 end, bool redraw) {
    GetTextEdit().SetSelect(start, end);
    if (redraw) ForceRedraw();
}

// Finds the line at the view's top, moves that many lines on (clamped to the line count), and
// scrolls to that line's top, clamped to 0 through text height minus view height. For example,
// with view height 100 and text height 300, a target line top of 250 is held at 200.
void TTEView::ScrollLines(SInt32 lines, bool redraw) {
    CTextEdit& te = GetTextEdit();
    SInt32 viewHeight = SInt32(te.GetViewRect().bottom) - te.GetViewRect().top;
    SInt32 maxOffset = std::max<SInt32>(0, te.GetTextHeight() - viewHeight);
    // Lines may differ in height: the text moves to the top of the line so many lines on.
    const SInt64 target = std::clamp<SInt64>(SInt64(te.LineAt(te.GetViewRect().top)) + lines, 0, te.CountLines());
    SInt32 offset = std::clamp<SInt32>(te.GetLineTop(SInt32(target)), 0, maxOffset);
    SInt32 dv = GetScrollOffset() - offset;
    if (dv == 0) return;
    // Scroll takes an SInt16, so a larger jump is cut to plus or minus 32767.
    te.Scroll(0, SInt16(std::clamp<SInt32>(dv, -32767, 32767)));
    if (redraw) ForceRedraw();
}

// A record that already exists follows the new size at once.
void TTEView::Resize(const CLongPoint_AC& size, bool invalidate) {
    TView::Resize(size, invalidate);
    if (fTE) SyncRecord();
}

// Acts only on a vertically variable view for which GetScroller(false) is non-null. It grows, and
// never shrinks, to the text height plus insets: for example, height 100 and text 140 with insets
// 4 and 4 resize it to 148. Only the strips that changed are invalidated.
void TTEView::SynchView(bool redraw) {
    if (fVerticalDeterminer != sizeVariable || !GetScroller(false)) return;
    const CLongRect_AC oldFrame = GetFrame();
    const CLongRect_AC minFrame = CalcMinFrame();
    const SInt32 wanted = minFrame.bottom - minFrame.top;
    if (wanted <= fSize.v) return;
    Resize(CLongPoint_AC(fSize.h, wanted), false);
    if (redraw) InvalidateFrameDifference(oldFrame, GetFrame());
}

// Returns the frame unchanged unless the view is vertically variable. In that case the bottom is
// pushed down, never up, to top plus text height plus insets, computed in 64 bits and clamped to
// the SInt32 range.
CLongRect_AC TTEView::CalcMinFrame() {
    CLongRect_AC frame = GetFrame();
    if (fVerticalDeterminer != sizeVariable) return frame;
    const SInt64 wanted = SInt64(GetTextEdit().GetTextHeight()) + fInset.top + fInset.bottom;
    frame.bottom =
        SInt32(std::clamp<SInt64>(std::max<SInt64>(frame.bottom, SInt64(frame.top) + wanted), INT32_MIN, INT32_MAX));
    return frame;
}

namespace {

// The parts of `a` outside `b`, in bands: above, below, then left and right of `b` beside it.
std::vector<CLongRect_AC> Outside(const CLongRect_AC& a, const CLongRect_AC& b) {
    std::vector<CLongRect_AC> parts;
    if (a.IsEmpty()) return parts;
    const SInt32 top = std::max(a.top, b.top), bottom = std::min(a.bottom, b.bottom);
    const SInt32 left = std::max(a.left, b.left), right = std::min(a.right, b.right);
    // With no overlap, the whole of a lies outside b.
    if (b.IsEmpty() || top >= bottom || left >= right) {
        parts.push_back(a);
        return parts;
    }
    if (a.top < top) parts.emplace_back(a.left, a.top, a.right, top);
    if (bottom < a.bottom) parts.emplace_back(a.left, bottom, a.right, a.bottom);
    // The side bands span only the overlap's height, so no area is listed twice.
    if (a.left < left) parts.emplace_back(a.left, top, left, bottom);
    if (right < a.right) parts.emplace_back(right, top, a.right, bottom);
    return parts;
}

}  // namespace

// Invalidates both differences. For example, growing a frame from 100 to 140 tall gives nothing
// for old-outside-new and one band, from 100 to 140, for new-outside-old.
void TTEView::InvalidateFrameDifference(const CLongRect_AC& oldFrame, const CLongRect_AC& newFrame) {
    TView* super = GetSuperView();
    std::vector<CLongRect_AC> parts = Outside(oldFrame, newFrame);
    for (const CLongRect_AC& part : Outside(newFrame, oldFrame)) parts.push_back(part);
    for (CLongRect_AC part : parts) {
        if (super) {
            // Where the superview shows its frames: scrolled by its translation.
            part.Offset(-super->GetTranslation().h, -super->GetTranslation().v);
            super->InvalidateRect(part);
        } else {
            // Without a superview, removing the view's location turns frame coordinates into the
            // view's own.
            part.Offset(-fLocation.h, -fLocation.v);
            InvalidateRect(part);
        }
    }
}

// The view grows before SelView runs, so the selection is brought into view within the resized
// rectangles.
void TTEView::ShowChange() {
    SynchView(true);
    GetTextEdit().SelView();
    ForceRedraw();
}

// Only command changes send mTextChangedByCommand; typing and selection changes pass false.
void TTEView::TextEditChanged(bool byCommand) {
    ShowChange();
    if (byCommand) HandleEvent(mTextChangedByCommand, this, nullptr);
}

void TTEView::Draw(const CLongRect_AC& area) { DrawTextEdit(*this, GetTextEdit(), area); }

bool TTEView::DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC) {
    // A click that cannot make the view the target is still consumed, without editing.
    if (!IsTarget() && !BecomeTarget()) return true;
    ClickTextEdit(*this, GetTextEdit(), theMouse, event);
    return true;
}

void TTEView::DoKeyEvent(TToolboxEvent* event) {
    UInt8 c = event->GetCharCode();
    CTextEdit& te = GetTextEdit();
    if (c == kCharPageUp || c == kCharPageDown) {
        // A page is the view height divided by the top line's height, less one, and at least 1;
        // for example, 120 / 12 - 1 = 9 lines.
        SInt32 page = std::max<SInt32>(1, (SInt32(te.GetViewRect().bottom) - te.GetViewRect().top) /
                                                  te.GetLineHeight(te.LineAt(te.GetViewRect().top)) -
                                              1);
        ScrollLines(c == kCharPageUp ? -page : page, true);
        return;
    }
    bool moves = IsCaretMovingKey(c);
    // Enter, escape and control characters other than return, tab and backspace go to TView
    // instead of the text.
    if (!moves && (c == kCharEnter || c == kCharEscape ||
                   (c < 0x20 && c != kCharReturn && c != kCharTab && c != kCharBackspace))) {
        TView::DoKeyEvent(event);
        return;
    }
    // A read-only view beeps at editing keys but still lets the caret move.
    if (!moves && !fAcceptChanges) {
        SysBeep(1);
        return;
    }
    // The text is copied only for editing keys, to tell whether the key really changed it.
    std::string before = moves ? std::string() : te.GetText();
    if (!te.Key(c, event->GetModifiers())) {
        if (!moves) SysBeep(1);
        return;
    }
    // Typing that changed the text ends the undo of the last text command.
    if (!moves && te.GetText() != before) CommitEditCommand();
    TextEditChanged(false);
}

void TTEView::DoMenuCommand(CommandNumber command) {
    if (!DoEditCommand(command)) TView::DoMenuCommand(command);
}

void TTEView::DoSetupMenus() {
    TView::DoSetupMenus();
    SetupEditMenus();
}

bool TTEView::DoIdle(IdlePhase) {
    // Only the target idles its record, and it redraws when Idle reports a change.
    if (IsTarget() && GetTextEdit().Idle(TickCount())) ForceRedraw();
    return IsTarget();
}

void TTEView::DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) {
    // Redraws when this view itself resigns the target, so DrawTextEdit draws the record
    // deactivated.
    if (eventNumber == mResignedTarget && source == this) ForceRedraw();
    TView::DoEvent(eventNumber, source, event);
}

// Only 'TEXT' counts, the same type GetClipboardText reads and WriteToDeskScrap writes.
bool TTEView::ContainsClipType(ResType type) const { return type == 'TEXT'; }

// Puts the raw text bytes on the desk scrap as 'TEXT'.
void TTEView::WriteToDeskScrap() {
    const std::string& text = GetText();
    PutScrap(Size(text.size()), 'TEXT', text.data());
}
