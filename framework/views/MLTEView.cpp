#include "framework/views/MLTEView.h"

#include <algorithm>

#include "framework/menus/CommandStates.h"
#include "framework/toolbox/Fonts.h"
#include "framework/toolbox/TextEdit.h"
#include "framework/views/Scroller.h"
#include "framework/views/TEView.h"

namespace {

constexpr SInt32 kTabStop = 4;     // characters between the stops TABs are shown up to
constexpr SInt16 kTextSize = 9;    // the engine's default for plain text
constexpr SInt32 kTextMargin = 4;  // around the text when the view has no margins of its own

std::string ExpandTabs(std::string_view text) {
    std::string shown;
    shown.reserve(text.size() + text.size() / 4);
    SInt32 column = 0;
    // The stretches between tabs and returns are copied whole.
    size_t from = 0;
    for (size_t at = 0; at <= text.size(); ++at) {
        const char c = at < text.size() ? text[at] : '\r';
        if (c != '\t' && c != '\r') continue;
        shown.append(text.substr(from, at - from));
        column += SInt32(at - from);
        from = at + 1;
        if (at == text.size()) break;
        if (c == '\t') {
            do { shown += ' '; } while (++column % kTabStop != 0);
        } else {
            shown += c;
            column = 0;
        }
    }
    return shown;
}

}  // namespace

TMLTEView::TMLTEView() = default;

TMLTEView::~TMLTEView() = default;

CTextEdit& TMLTEView::GetTextEdit() {
    if (!fTE) {
        fTE = std::make_unique<CTextEdit>(Rect{}, Rect{});
        TEStyle style;
        style.font = kFontIDMonaco;
        style.size = kTextSize;
        fTE->SetStyle(style);
        fTE->SetAutoWrap(true);
    }
    const bool noMargins = fMargins.top == 0 && fMargins.left == 0 && fMargins.bottom == 0 && fMargins.right == 0;
    const CLongRect_AC inset = noMargins ? CLongRect_AC(kTextMargin, kTextMargin, kTextMargin, kTextMargin)
                                         : CLongRect_AC(fMargins.left, fMargins.top, fMargins.right, fMargins.bottom);
    FitTextEditRects(*this, *fTE, inset, false, true);
    return *fTE;
}

void TMLTEView::SetText(std::string_view text) {
    fText.assign(text);
    GetTextEdit().SetText(ExpandTabs(text));
    SynchView(false);
}

void TMLTEView::SetUInt32TagData(OSType tag, UInt32 value) {
    if (tag == kTXNIOPrivilegesTag) fReadOnly = value != 0;
}

void TMLTEView::SetSelection(SInt32 start, SInt32 end) { GetTextEdit().SetSelect(start, end); }

void TMLTEView::ShowSelection(bool show) {
    fShowSelection = show;
    ForceRedraw();
}

void TMLTEView::SynchView(bool redraw) {
    if (fVerticalDeterminer != sizeVariable) return;
    TScroller* scroller = GetScroller(true);
    if (!scroller) return;
    CTextEdit& te = GetTextEdit();
    const SInt32 wanted = std::max<SInt32>(te.GetTextHeight() + 2 * kTextMargin, scroller->GetSize().v);
    if (wanted == fSize.v) return;
    Resize(CLongPoint_AC(fSize.h, wanted), redraw);
    // The scroller's reach, and with it its bar's range, is the text's new height.
    scroller->AdjustScrollLimits(redraw);
}

void TMLTEView::Draw(const CLongRect_AC& area) {
    CTextEdit& te = GetTextEdit();
    if (!fShowSelection) {
        // The caret and the selection stay where they are, unseen.
        te.Activate(false);
        te.Draw(ViewToQDRect(area));
        return;
    }
    DrawTextEdit(*this, te, area);
}

bool TMLTEView::DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC) {
    if (!IsTarget() && !BecomeTarget()) return true;
    fShowSelection = true;
    ClickTextEdit(*this, GetTextEdit(), theMouse, event);
    return true;
}

void TMLTEView::DoMenuCommand(CommandNumber command) {
    CTextEdit& te = GetTextEdit();
    switch (command) {
        case cCopy: PutClipboardText(te.GetSelectedText()); return;
        case cSelectAll:
            fShowSelection = true;
            te.SetSelect(0, te.GetTextLength());
            ForceRedraw();
            return;
        default: TCustomControl::DoMenuCommand(command);
    }
}

void TMLTEView::DoSetupMenus() {
    TCustomControl::DoSetupMenus();
    CTextEdit& te = GetTextEdit();
    Enable(cCopy, te.GetSelStart() != te.GetSelEnd());
    Enable(cSelectAll, te.GetTextLength() > 0);
}

void TMLTEView::Resize(const CLongPoint_AC& size, bool invalidate) {
    const SInt32 width = fSize.h;
    TCustomControl::Resize(size, invalidate);
    if (!fTE) return;
    GetTextEdit();
    // A new width wraps the lines anew, which changes the text's height.
    if (fSize.h != width) SynchView(invalidate);
}

void TMLTEView::SuperViewChangedFrame(const CLongRect_AC& oldFrame, const CLongRect_AC& newFrame, bool invalidate) {
    TCustomControl::SuperViewChangedFrame(oldFrame, newFrame, invalidate);
    // A taller scroller than the text: the view fills it, so that a click below the last line
    // still reaches the text.
    SynchView(invalidate);
}
