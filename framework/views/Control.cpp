/*
 * Provides the shared machinery of controls. TControl handles highlighting, dimming through a
 * shared dim adorner, the inset control rectangle, the text style and mouse tracking. TCtlMgr adds
 * a title, a value pinned between a minimum and maximum, and a control record built on first draw.
 * A press runs DoMouseCommand, then TrackPress, then DoHit, which sends fMessage through
 * SendEvent. Draw sets the port's text, then routes a draw event through HandleControlEvent to
 * ToolboxHandleControlEvent, which calls DrawControl.
 */
#include "framework/views/Control.h"

#include <algorithm>

#include "framework/events/Input.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/Fonts.h"
#include "framework/toolbox/MacErrors.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/views/Adorner.h"
#include "framework/views/AdornerList.h"
#include "framework/views/Adorners.h"
#include "framework/windows/Window.h"

namespace {

// Reads the global mouse position and converts it into the view's local coordinates, so tracking
// can poll it.
CLongPoint_AC MouseIn(const TView& view) {
    Point global;
    GetGlobalMouse(&global);
    CLongPoint_AC p(global.h, global.v);
    view.GlobalToLocal(p);
    return p;
}

// A dimmed control dims what it holds: a cluster's radios look dimmed with it.
bool InDimmedControl(const TView* view) {
    // Starts at the superview, so a control's own dimming does not count here. A dimmed control
    // ancestor at any depth does.
    for (const TView* v = view->GetSuperView(); v; v = v->GetSuperView())
        if (auto* control = dynamic_cast<const TControl*>(v); control && control->IsDimmed()) return true;
    return false;
}

}  // namespace

// ---- TControl --------------------------------------------------------------------------------

void TControl::RedrawNow(bool redraw) {
    // With redraw false only the state changes, and redrawing is left to the caller.
    if (!redraw) return;
    ForceRedraw();
    Update();
}

void TControl::HiliteState(bool state, bool redraw) {
    // An unchanged state returns early, without a redraw.
    if (fHilite == state) return;
    fHilite = state;
    RedrawNow(redraw);
}

void TControl::SetActiveState(bool state, bool redraw) {
    // The base state changes without a redraw, so the dim adorner is in place before the single
    // redraw below.
    TView::SetActiveState(state, false);
    // An inactive control gets the shared fgDimAdorner at kControlDimPriority; activating removes
    // it again.
    if (!state)
        AddAdorner(TAdorner::fgDimAdorner, kControlDimPriority);
    else
        RemoveAdorner(TAdorner::fgDimAdorner);
    RedrawNow(redraw);
}

void TControl::SuperViewActivated(bool state) {
    // The window's activation passes through to what the control holds, never into its own
    // (dimmed) state.
    for (SInt32 i = 0; i < CountSubViews(); ++i) GetSubView(i)->SuperViewActivated(state);
}

bool TControl::IsInActiveWindow() const {
    TWindow* window = GetWindow();
    // A control outside any window counts as active.
    return !window || window->IsWindowActive();
}

void TControl::SetInset(const CLongRect_AC& inset, bool redraw) {
    fInset = inset;
    RedrawNow(redraw);
}

CLongRect_AC TControl::GetControlRect() const {
    CLongRect_AC r = GetExtent();
    // A control that is not sizeable ignores fInset and uses its full extent.
    if (!fSizeable) return r;
    CLongRect_AC inner = r.InsetBy(fInset);
    // An inset larger than the control leaves an empty rectangle, never a turned-over one.
    if (inner.right < inner.left) inner.right = inner.left;
    if (inner.bottom < inner.top) inner.bottom = inner.top;
    return inner;
}

void TControl::SetPenSize(const CPoint_AC& penSize) {
    // Negative pen dimensions are raised to zero, so (-2, 3) becomes (0, 3).
    fPenSize = CPoint_AC(std::max<SInt16>(penSize.h, 0), std::max<SInt16>(penSize.v, 0));
}

void TControl::InstallTextStyle(const CTextStyle_AC& style, bool redraw) {
    // A control that takes no font throws errDataNotSupported, and its style is left as it was.
    if (!TakesFont()) ThrowException_AC(errDataNotSupported, "the control takes no font");
    fTextStyle = style;
    RedrawNow(redraw);
}

void TControl::InstallColor(const CRGBColor_AC& color, bool redraw) {
    // Only the colour changes here, and no TakesFont check applies.
    fTextStyle.fTextColor = color;
    RedrawNow(redraw);
}

// Returns the first TCompatibilityAdorner in the list whose identifier is 'comp'. Others of that
// class are passed over.
TCompatibilityAdorner* TControl::GetCompatibilityAdorner() const {
    if (const TAdornerList* adorners = GetAdornerList())
        for (const AdornerElement& e : adorners->Entries())
            if (auto* compatibility = dynamic_cast<TCompatibilityAdorner*>(e.fAdorner);
                compatibility && compatibility->GetIdentifier() == 'comp')
                return compatibility;
    return nullptr;
}

SInt8 TControl::GetAdornment() const {
    const TCompatibilityAdorner* compatibility = GetCompatibilityAdorner();
    return compatibility ? compatibility->GetAdornment() : 0;
}

void TControl::SetAdornment(SInt16 bits, bool redraw) {
    TCompatibilityAdorner* compatibility = GetCompatibilityAdorner();
    if (!compatibility) {
        // The bits are cut to SInt8 before the test, so a value whose low byte is zero, such as
        // 0x100, creates no adorner.
        if (SInt8(bits) == 0) return;  // no adorner needed for no adornment
        auto made = std::make_unique<TCompatibilityAdorner>();
        // The unique_ptr keeps ownership until AddAdorner succeeds, so a failed add frees the
        // adorner as the exception leaves.
        if (!AddAdorner(made.get(), kAdornAfter)) ThrowException_AC(paramErr, "cannot add the adornment");
        compatibility = made.release();  // the adorner list holds it now
    }
    compatibility->SetAdornment(SInt8(bits));
    RedrawNow(redraw);
}

bool TControl::IsDrawnDimmed() const { return IsDimmed() || InDimmedControl(this); }

ControlLook TControl::GetLook() const {
    ControlLook look;
    look.active = IsInActiveWindow();
    // Dimmed here comes from the view's enabled state plus any dimmed control ancestor, not from
    // IsDimmed as in IsDrawnDimmed.
    look.dimmed = !IsViewEnabled() || InDimmedControl(this);
    look.hilited = fHilite;
    return look;
}

void TControl::UseTextStyle() const {
    TextFont(fTextStyle.fTextFont);
    TextFace(fTextStyle.fTextFace);
    TextSize(fTextStyle.fTextSize);
    RGBForeColor(&fTextStyle.fTextColor);
}

bool TControl::HitTest(const CLongPoint_AC& localPoint) const { return GetControlRect().Contains(localPoint); }

bool TControl::TrackPress(const CLongPoint_AC& start) {
    // The starting highlight is kept. While tracking, the control is lit when the mouse is inside
    // or when it was already lit, and it goes back to the starting state at the end.
    const bool wasHilited = fHilite;
    bool inside = HitTest(start);
    HiliteState(inside || wasHilited, true);
    EventSource* input = GetInputSource();
    // Polls while the button is down and changes the highlight only when the mouse crosses the hit
    // area's edge.
    while (Button()) {
        bool now = HitTest(MouseIn(*this));
        if (now != inside) {
            inside = now;
            HiliteState(inside || wasHilited, true);
        }
        // Without an input source that can change while tracking, the loop stops after one pass.
        if (!input || !input->CanChangeWhileTracking()) break;
    }
    // The result is a fresh hit test at release, so letting go outside the control gives false.
    inside = HitTest(MouseIn(*this));
    HiliteState(wasHilited, true);
    return inside;
}

bool TControl::DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC) {
    // A disabled control, a control inside a dimmed control, or a point outside the hit area
    // returns false and leaves the click to others.
    if (!IsViewEnabled() || InDimmedControl(this) || !HitTest(theMouse)) return false;
    // The click counts as taken either way; DoHit runs only when the release was inside.
    if (TrackPress(theMouse)) DoHit(theMouse, event);
    return true;
}

void TControl::DoHit(const CLongPoint_AC&, TToolboxEvent*) { SendEvent(fMessage); }

void TControl::SendEvent(EventNumber eventNumber) {
    // mNoHit stands for no message, so nothing is sent for it.
    if (eventNumber != mNoHit) HandleEvent(eventNumber, this, nullptr);
}

// ---- TCtlMgr ---------------------------------------------------------------------------------

void TCtlMgr::InstallTextStyle(const CTextStyle_AC& style, bool redraw) {
    TControl::InstallTextStyle(style, redraw);
    // fControlFont changes only after the base call returns; if that call throws, the control font
    // stays as it was.
    fControlFont = kControlFontFromStyle;
}

void TCtlMgr::SetTitle(const CStr255_AC& title, bool redraw) {
    fTitle = title;
    RedrawNow(redraw);
}

SInt32 TCtlMgr::PinnedValue(SInt32 value) const {
    // A range whose maximum is below its minimum pins every value to the minimum, which keeps
    // std::clamp's precondition. For example, with minimum 5 and maximum 2 every value becomes 5.
    if (fMaximum < fMinimum) return fMinimum;
    return std::clamp(value, fMinimum, fMaximum);
}

void TCtlMgr::SetValue(SInt32 value, bool redraw) {
    fValue = PinnedValue(value);
    RedrawNow(redraw);
}

void TCtlMgr::SetMinimum(SInt32 minimum, bool redraw) {
    fMinimum = minimum;
    // The current value is pinned to the new range at once.
    fValue = PinnedValue(fValue);
    RedrawNow(redraw);
}

void TCtlMgr::SetMaximum(SInt32 maximum, bool redraw) {
    fMaximum = maximum;
    fValue = PinnedValue(fValue);
    RedrawNow(redraw);
}

void TCtlMgr::SetValues(SInt32 value, SInt32 minimum, SInt32 maximum, bool redraw) {
    // Sets the minimum, then the maximum, then the value, and only the last call redraws. The
    // value is therefore pinned against the final range.
    SetMinimum(minimum, false);
    SetMaximum(maximum, false);
    SetValue(value, redraw);
}

void TCtlMgr::CreateControl() {
    // The record is made once. DeleteControl clears it, so the next Draw makes it again.
    if (fControl) return;
    fControl = DoMakeUnicodeControl(GetWindow(), ViewToQDRect(GetControlRect()), IsShown(), IsActive(), fTitle);
}

ControlRecord TCtlMgr::DoMakeUnicodeControl(TWindow*, const CRect_AC& bounds, bool visible, bool active,
                                            const CStr255_AC& title) {
    ControlRecord control;
    control.bounds = bounds;
    control.title = std::string(title.View());
    control.visible = visible;
    control.active = active;
    bool hasContent = false;
    ControlButtonContentInfo content;
    // The record holds button content only when GetCreateParameters reports some; the base version
    // reports none.
    GetCreateParameters(&content, hasContent);
    if (hasContent) control.content = content;
    return control;
}

void TCtlMgr::GetCreateParameters(ControlButtonContentInfo* content, bool& hasContent) {
    if (content) *content = ControlButtonContentInfo{};
    hasContent = false;
}

void TCtlMgr::DeleteControl() { fControl.reset(); }

void TCtlMgr::Draw(const CLongRect_AC&) {
    if (!fControl) CreateControl();
    CSavePort save;
    // The style's font, face, size and colour are set first. A named control font then overrides
    // font, face and size, but not colour.
    UseTextStyle();
    switch (fControlFont) {
        case kControlFontBigSystemFont:
            TextFont(systemFont);
            TextFace(normal);
            TextSize(12);
            break;
        case kControlFontSmallSystemFont:
            TextFont(applFont);
            TextFace(normal);
            TextSize(10);
            break;
        case kControlFontSmallBoldSystemFont:
            TextFont(applFont);
            TextFace(bold);
            TextSize(10);
            break;
        case kControlFontViewSystemFont:
            TextFont(applFont);
            TextFace(normal);
            TextSize(12);
            break;
        case kControlFontMiniSystemFont:
            TextFont(applFont);
            TextFace(normal);
            TextSize(9);
            break;
        default: break;
    }
    // The draw event carries the control rectangle and the current look. The next handler that
    // HandleControlEvent passes it to is the lambda that ends in ToolboxHandleControlEvent.
    CControlEvent_AC event{kEventControlDraw, ViewToQDRect(GetControlRect()), GetLook()};
    OpaqueEventHandlerCallRef toolbox{[this](const CControlEvent_AC& e) { return ToolboxHandleControlEvent(e); }};
    HandleControlEvent(&toolbox, event);
}

void TCtlMgr::DrawControl(const Rect&, const ControlLook&) {}

OSStatus TCtlMgr::HandleControlEvent(EventHandlerCallRef callRef, const CControlEvent_AC& event) {
    return CallNextEventHandler(callRef, event);
}

OSStatus TCtlMgr::ToolboxHandleControlEvent(const CControlEvent_AC& event) {
    // Only draw events are handled; any other kind returns eventNotHandledErr.
    if (event.fKind != kEventControlDraw) return eventNotHandledErr;
    DrawControl(event.fBounds, event.fLook);
    return noErr;
}

void DeleteControls(TView* root) {
    if (!root) return;
    // Clears the control record of every TCtlMgr in the tree, the root first and then each subview
    // recursively. A null root does nothing.
    if (auto* control = dynamic_cast<TCtlMgr*>(root); control && control->HasControl()) control->DeleteControl();
    for (SInt32 i = 0; i < root->CountSubViews(); ++i) DeleteControls(root->GetSubView(i));
}
