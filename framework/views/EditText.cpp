/*
 * Implements edit fields and number fields. A TEditText keeps its text in fText and builds a
 * CTextEdit record lazily in GetTextEdit, which copies the field's style, wrap, justification,
 * text and limit into it and refits it on every call. Typing, drops and edit commands change the
 * record first; TextEditChanged then copies the record's text back into fText and redraws.
 * TNumberText parses fText into a pinned 32-bit value and reports syntax and range errors through
 * GetValidationError, which ResignTarget uses to keep the target.
 */
#include "framework/views/EditText.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "framework/application/Application.h"
#include "framework/dialogs/Alerts.h"
#include "framework/events/Input.h"
#include "framework/events/ToolboxEvent.h"
#include "framework/commands/Tracker.h"
#include "framework/menus/CommandStates.h"
#include "framework/toolbox/SysBeep.h"
#include "framework/views/Drag.h"
#include "framework/windows/Window.h"

namespace {

// Pins the limit given to the record to 0..255: for example, -5 becomes 0 and 1000 becomes 255.
SInt32 RecordLimit(SInt16 maxChars) { return std::clamp<SInt32>(maxChars, 0, kEdtTxtUnlimit); }

}  // namespace

// ---- TEditText ---------------------------------------------------------------------------------

void TEditText::SetMaxLength(SInt16 maxChars) {
    // fMaxChars keeps the value as given, so GetMaxLength returns it unpinned. Until a record
    // exists, GetTextEdit applies the limit when it creates one.
    fMaxChars = maxChars;
    if (fTE) fTE->SetMaxLength(RecordLimit(maxChars));
}

CTextEdit& TEditText::GetTextEdit() {
    if (!fTE) {
        // The empty rectangles are replaced by FitTextEditRects in the SyncRecord call right
        // after.
        fTE = std::make_unique<CTextEdit>(Rect{}, Rect{});
        fTE->SetStyle(TEStyleOf(fTextStyle));
        fTE->SetAutoWrap(fAutoWrap);
        fTE->SetJust(fJustification);
        fTE->SetText(fText.ToString());
        fTE->SetMaxLength(RecordLimit(fMaxChars));
    }
    // Runs on every access, including creation, so changed style, wrap, justification or size
    // reach the record before it is used.
    SyncRecord();
    return *fTE;
}

void TEditText::SyncRecord() {
    // Style and wrap are set only when they differ; justification is set every time.
    if (!(fTE->GetStyle() == TEStyleOf(fTextStyle))) fTE->SetStyle(TEStyleOf(fTextStyle));
    if (fTE->GetAutoWrap() != fAutoWrap) fTE->SetAutoWrap(fAutoWrap);
    fTE->SetJust(fJustification);
    FitTextEditRects(*this, *fTE, fInset, !fAutoWrap, false);
}

void TEditText::SetText(const CStr255_AC& text, bool redraw) {
    // The base stores the text without drawing, so the field redraws at most once, at the end.
    TStaticText::SetText(text, false);
    if (fTE) {
        SInt32 max = fTE->GetMaxLength();
        fTE->SetMaxLength(kTENoLimit);  // the program's text is kept whole; only typing is held back
        fTE->SetText(fText.ToString());
        fTE->SetMaxLength(max);
        // Copying the record's text back keeps fText and the record holding the same text.
        fText = CStr255_AC(fTE->GetText());
    }
    if (redraw) ForceRedraw();
}

void TEditText::SetTargetSelection(bool redraw) {
    CTextEdit& te = GetTextEdit();
    te.SetSelect(0, te.GetTextLength());
    if (redraw) ForceRedraw();
}

void TEditText::SetSelection(SInt32 start, SInt32 end, bool redraw) {
    GetTextEdit().SetSelect(start, end);
    if (redraw) ForceRedraw();
}

bool TEditText::ResignTarget() {
    // Going on from here means the base refused the resignation.
    if (TStaticText::ResignTarget()) return true;
    // The alert's own window takes the activation from this one, which asks the field to resign
    // again: one alert answers both. One user action may ask it several times too (the window's
    // activation, then the window's target, then a tab to the first field): the user hears of
    // the refusal once for the action.
    static bool alertShown = false;
    // These statics are shared by every edit text. Example: field A refused during action 7 alerts
    // once; another request for A in action 7 stays silent; action 8 alerts again. Action number 0
    // never counts as already told.
    static const TEditText* toldField = nullptr;
    static UInt32 toldAction = 0;
    const UInt32 action = gApplication ? gApplication->GetUserActionNumber() : 0;
    const bool toldAlready = action != 0 && action == toldAction && toldField == this;
    // alertShown also blocks a second alert while the first is still on screen.
    if (!alertShown && !toldAlready) {
        alertShown = true;
        toldField = this;
        toldAction = action;
        try {
            const std::vector<DialogItem> items = {
                {Rect{86, 262, 106, 330}, kButtonDialogItem, true, "OK", 0},
                {Rect{10, 64, 74, 330}, kStaticTextDialogItem, false, "^0", 0},
            };
            // Puts the field's message into the ^0 item.
            ParamText(GetValidationMessage(GetValidationError()));
            StopAlertOfItems(kValidationAlertID, Rect{0, 0, 116, 340}, items);
        } catch (...) {
            // Cleared on failure as well, so a later refusal can still show the alert.
            alertShown = false;
            throw;
        }
        alertShown = false;
    }
    // The text is selected and redrawn on every refusal, whether or not an alert was shown.
    SetTargetSelection(true);
    return false;
}

CStr255_AC TEditText::GetValidationMessage(SInt32) { return CStr255_AC("The text of this field is not valid."); }

void TEditText::TextEditChanged(bool byCommand) {
    CTextEdit& te = GetTextEdit();
    fText = CStr255_AC(te.GetText());
    te.SelView();
    ForceRedraw();
    if (byCommand) HandleEvent(mTextChangedByCommand, this, nullptr);
}

void TEditText::Draw(const CLongRect_AC& area) { DrawTextEdit(*this, GetTextEdit(), area); }

bool TEditText::DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC) {
    if (!IsActive()) return false;  // a dimmed field takes no clicks
    // Another field that holds an invalid value keeps the target: the click changes nothing.
    if (!IsTarget() && !BecomeTarget()) return true;
    CTextEdit& te = GetTextEdit();
    // A drag starts only from a nonempty selection, when the press offset lies in [start, end); a
    // press at the end offset is an ordinary click, as is any press when DoMakeDragTracker returns
    // null.
    if (IsDraggable() && te.GetSelStart() < te.GetSelEnd()) {
        SInt32 offset = te.GetOffset(ViewToQDPt(theMouse));
        if (offset >= te.GetSelStart() && offset < te.GetSelEnd())
            if (TTracker* tracker = DoMakeDragTracker(cNoCommand, theMouse, event)) {
                tracker->TrackAndPerform();  // frees the tracker
                return true;
            }
    }
    ClickTextEdit(*this, te, theMouse, event);
    return true;
}

void TEditText::DoReceiveDrop(CDragItemIterator& items, const CLongPoint_AC& where) {
    std::string text;
    // Joins the text flavor of every item in order, skipping items that have none.
    for (items.Reset(); items.More(); items.Advance())
        if (const CDragFlavor* flavor = items.Current().FindFlavor(kTextFlavor)) text += flavor->fData;
    if (text.empty() || !IsActive()) return;
    CTextEdit& te = GetTextEdit();
    SInt32 offset = te.GetOffset(ViewToQDPt(where));
    // An empty selection at the drop offset makes the insert land there.
    te.SetSelect(offset, offset);
    if (!te.Insert(text)) {
        SysBeep(1);
        return;
    }
    // Passing false sends no mTextChangedByCommand.
    CommitEditCommand();
    TextEditChanged(false);
}

void TEditText::DoKeyEvent(TToolboxEvent* event) {
    UInt8 c = event->GetCharCode();
    if ((c < 0x20 && !AcceptsControlChar(c)) || !IsActive()) {
        TStaticText::DoKeyEvent(event);
        return;
    }
    CTextEdit& te = GetTextEdit();
    // A caret move succeeds but leaves the text unchanged, so this snapshot keeps it from
    // committing an edit.
    std::string before = te.GetText();
    if (!te.Key(c, event->GetModifiers())) {
        if (!IsCaretMovingKey(c)) SysBeep(1);  // too long, or nothing to delete
        return;
    }
    if (te.GetText() != before) CommitEditCommand();
    TextEditChanged(false);
}

void TEditText::DoMenuCommand(CommandNumber command) {
    // Edit commands are tried first; any other command goes to the base.
    if (!DoEditCommand(command)) TStaticText::DoMenuCommand(command);
}

void TEditText::DoSetupMenus() {
    // The base runs first, so the field's edit commands override outer handlers.
    TStaticText::DoSetupMenus();
    SetupEditMenus();
}

bool TEditText::DoIdle(IdlePhase) {
    // The field redraws when the record's Idle reports a change, and asks to idle again only while
    // it is the target.
    if (IsTarget() && GetTextEdit().Idle(TickCount())) ForceRedraw();
    return IsTarget();
}

void TEditText::DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) {
    if (eventNumber == mResignedTarget && source == this) ForceRedraw();  // the selection goes
    TStaticText::DoEvent(eventNumber, source, event);
}

void TEditText::Resize(const CLongPoint_AC& size, bool invalidate) {
    TStaticText::Resize(size, invalidate);
    // Without a record there is nothing to refit; GetTextEdit fits one when it is created.
    if (fTE) SyncRecord();
}

// ---- TNumberText -------------------------------------------------------------------------------

bool TNumberText::ParseNumber(const std::string& text, SInt32* value, int* overflow) {
    size_t i = 0, n = text.size();
    while (i < n && text[i] == ' ') ++i;
    bool negative = false;
    if (i < n && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    size_t digits = i;
    SInt64 v = 0;
    bool big = false;
    // Accumulation stops once v passes 2^31, so v never overflows; for example, "99999999999" only
    // marks big.
    while (i < n && text[i] >= '0' && text[i] <= '9') {
        if (!big) v = v * 10 + (text[i] - '0');
        if (v > SInt64(0x80000000)) big = true;
        ++i;
    }
    // No digits makes the text no number: "", "-" and " + " all fail.
    if (i == digits) return false;
    while (i < n && text[i] == ' ') ++i;
    if (i != n) return false;
    if (negative) v = -v;
    int over = 0;
    // Examples: "2147483648" sets over to 1 and pins to 0x7FFFFFFF; "-2147483649" becomes big,
    // sets over to -1 and pins to -2^31; "-2147483648" passes unchanged with over 0.
    if (big || v > 0x7FFFFFFF) over = negative ? -1 : 1;
    if (big || v > 0x7FFFFFFF || v < -SInt64(0x80000000)) v = negative ? -SInt64(0x80000000) : 0x7FFFFFFF;
    if (value) *value = SInt32(v);
    if (overflow) *overflow = over;
    return true;
}

SInt32 TNumberText::GetValue() const {
    SInt32 value = 0;
    // Overflow is ignored here, so the pinned value is returned.
    if (!ParseNumber(fText.ToString(), &value, nullptr)) return 0;
    return value;
}

void TNumberText::SetValue(SInt32 value, bool redraw) {
    // The value is not pinned to fMinimum and fMaximum; SetText shows it and draws at most once.
    TEditText::SetValue(value, false);
    SetText(CStr255_AC(std::to_string(value)), redraw);
}

CStr255_AC TNumberText::GetValidationMessage(SInt32 error) {
    switch (error) {
        case kNonNumericCharacters: return CStr255_AC("Please enter a whole number.");
        // The messages quote the limits in force.
        case kValueTooSmall: return CStr255_AC("Please enter a number of at least " + std::to_string(fMinimum) + ".");
        case kValueTooLarge: return CStr255_AC("Please enter a number of at most " + std::to_string(fMaximum) + ".");
        default: return TEditText::GetValidationMessage(error);
    }
}

SInt32 TNumberText::GetValidationError() {
    SInt32 value = 0;
    int overflow = 0;
    if (!ParseNumber(fText.ToString(), &value, &overflow)) return kNonNumericCharacters;
    // Overflow is checked apart from the value because the pinned value can sit inside the limits.
    // With a maximum of 0x7FFFFFFF, "3000000000" pins to 0x7FFFFFFF yet still reports
    // kValueTooLarge.
    if (overflow < 0 || value < fMinimum) return kValueTooSmall;
    if (overflow > 0 || value > fMaximum) return kValueTooLarge;
    // 0 means the text is valid.
    return 0;
}
