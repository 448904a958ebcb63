// Controls: views that take clicks and hold a value, most of them drawn by a toolbox control.
#pragma once

#include <optional>

#include "framework/events/ToolboxEvent.h"
#include "framework/foundation/Geometry_AC.h"
#include "framework/foundation/PascalString_AC.h"
#include "framework/foundation/TextStyle_AC.h"
#include "framework/toolbox/Controls.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/views/View.h"

class TCompatibilityAdorner;

// A dimmed control carries the shared dim adorner at this priority.
inline constexpr SInt8 kControlDimPriority = 117;

// Text style IDs that a control's fields may hold besides 'TxSt' IDs: -1 (kNoResource) keeps
// the control's style; 131 to 135 pick a Control Manager font for the controls drawn by the
// Control Manager (the others resolve them as any 'TxSt' ID).
inline constexpr SInt16 kBigSystemFontStyleID = 131;
inline constexpr SInt16 kSmallSystemFontStyleID = 132;
inline constexpr SInt16 kSmallBoldSystemFontStyleID = 133;
inline constexpr SInt16 kViewSystemFontStyleID = 134;
inline constexpr SInt16 kMiniSystemFontStyleID = 135;

// The Control Manager's own fonts; kControlFontFromStyle draws with the control's text style.
inline constexpr SInt16 kControlFontFromStyle = 0;
inline constexpr SInt16 kControlFontBigSystemFont = -1;
inline constexpr SInt16 kControlFontSmallSystemFont = -2;
inline constexpr SInt16 kControlFontSmallBoldSystemFont = -3;
inline constexpr SInt16 kControlFontViewSystemFont = -4;
inline constexpr SInt16 kControlFontMiniSystemFont = -5;

// The framework's event numbers that controls send when the user hits them (with those of
// ToolboxEvent.h).
inline constexpr EventNumber mNoHit = 0;
inline constexpr EventNumber mOKHit = 1;
inline constexpr EventNumber mCancelHit = 2;
inline constexpr EventNumber mButtonHit = 3;
inline constexpr EventNumber mClusterHit = 5;
inline constexpr EventNumber mIconHit = 7;
inline constexpr EventNumber mPictureHit = 10;
inline constexpr EventNumber mPopupHit = 11;
inline constexpr EventNumber mPatternHit = 19;
inline constexpr EventNumber mSmallIconHit = 23;
inline constexpr EventNumber mDismiss = 34;

// The Control Manager's answers for a message or data a control does not support: a control
// that takes no font refuses a text style with them.
inline constexpr OSErr errMessageNotSupported = -30580;
inline constexpr OSErr errDataNotSupported = -30581;

// Where a control's text comes from: an item of a 'STR#' resource.
struct CStrListRef {
    SInt16 fID = kNoResource;
    SInt16 fIndex = 1;
    friend bool operator==(const CStrListRef&, const CStrListRef&) = default;
};

// The part of a control that drives a toolbox control.
class MControlHandler_AC {
public:
    virtual ~MControlHandler_AC() = default;
};

// A control's own active state is its dimmed state: an inactive control is dimmed, carries the
// shared dim adorner, is not view-enabled and takes no clicks. The activation of its window is
// kept apart (IsInActiveWindow), so a window going to the back and coming forward again never
// undims a control that was dimmed on purpose, nor makes one written while at the back dimmed.
class TControl : public TView {
public:
    TControl() = default;
    TControl(const CLongPoint_AC& location, const CLongPoint_AC& size, SizeDeterminer hDeterminer,
             SizeDeterminer vDeterminer)
        : TView(location, size, hDeterminer, vDeterminer) {}
    static constexpr OSType kSignature = 'cntl';
    OSType GetStandardSignature() const override { return kSignature; }

    // Writing takes the shared dim adorner off for the time of the write, so the adorner list in
    // the stream never holds it, and puts it back at kControlDimPriority when the control is
    // dimmed. Reading applies the hilite and active states and the text style of the fields.
    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;

    CommandNumber GetMessage() const { return fMessage; }
    void SetMessage(CommandNumber message) { fMessage = message; }
    bool IsHilited() const { return fHilite; }
    virtual void HiliteState(bool state, bool redraw);
    void SetActiveState(bool state, bool redraw) override;
    void DimState(bool dimmed, bool redraw) { SetActiveState(!dimmed, redraw); }
    bool IsDimmed() const { return !IsActive(); }
    // Dimmed itself or inside a dimmed control: what draws it grey, whether it takes clicks or not.
    bool IsDrawnDimmed() const;
    bool IsViewEnabled() const override { return TView::IsViewEnabled() && IsActive(); }
    void SuperViewActivated(bool state) override;
    // Its window is the active one (or it lies in no window).
    bool IsInActiveWindow() const;
    bool IsSizeable() const { return fSizeable; }
    void SetSizeable(bool sizeable) { fSizeable = sizeable; }
    // The inset is kept whatever the sizeable flag, but only a sizeable control draws and takes
    // clicks inside it; the others use their whole extent.
    const CLongRect_AC& GetInset() const { return fInset; }
    virtual void SetInset(const CLongRect_AC& inset, bool redraw);
    // The rectangle the control draws in and hit-tests: the extent, inset when sizeable.
    CLongRect_AC GetControlRect() const;
    // Vertical, then horizontal; negative sizes are taken as 0. Not streamed.
    CPoint_AC GetPenSize() const { return fPenSize; }
    void SetPenSize(const CPoint_AC& penSize);

    // The 'TxSt' ID the style came from (streamed) and the style in force (not streamed).
    SInt16 GetTextStyleID() const { return fTextStyleRsrcID; }
    void SetTextStyleID(SInt16 id) { fTextStyleRsrcID = id; }
    const CTextStyle_AC& GetTextStyle() const { return fTextStyle; }
    // A control that takes no font (TakesFont false) refuses with errDataNotSupported and keeps
    // its style.
    virtual void InstallTextStyle(const CTextStyle_AC& style, bool redraw);
    // The colour of the text style; every control keeps one, with or without a font.
    virtual void InstallColor(const CRGBColor_AC& color, bool redraw);
    virtual bool TakesFont() const { return true; }
    bool GetPreferOutline() const { return fPreferOutline; }
    void SetPreferOutline(bool preferOutline) { fPreferOutline = preferOutline; }

    // The adornment bits of the control's 'comp' compatibility adorner (0 without one). Setting
    // makes the adorner when there is none (not for 0) and keeps the 8 bits exactly.
    SInt8 GetAdornment() const;
    void SetAdornment(SInt16 bits, bool redraw);
    TCompatibilityAdorner* GetCompatibilityAdorner() const;

    // Run time: drawing and the mouse ---------------------------------------------------------
    virtual ControlLook GetLook() const;
    // Sets the port's text state from the control's text style.
    void UseTextStyle() const;
    // Follows the mouse from a press inside the control until release, hiliting the control
    // while the mouse is over it; a release over it is a hit (DoHit). Dimmed controls ignore
    // the mouse.
    bool DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC hysteresis) override;
    // Whether a point (local) is on the control; the base answers for the control rectangle.
    virtual bool HitTest(const CLongPoint_AC& localPoint) const;
    // What a user's hit does: the base sends the control's message when it has one.
    virtual void DoHit(const CLongPoint_AC& localPoint, TToolboxEvent* event);
    // Sends an event from the control up its event-handler chain (not for mNoHit).
    void SendEvent(EventNumber eventNumber);

protected:
    // Tracks the press; true when the button came up over the control.
    virtual bool TrackPress(const CLongPoint_AC& start);
    // Redraws the control now when asked to.
    void RedrawNow(bool redraw);

    CommandNumber fMessage = 0;  // sent when the control is hit; 0 none
    bool fHilite = false;
    bool fSizeable = false;
    CLongRect_AC fInset;
    SInt16 fTextStyleRsrcID = kNoResource;
    CTextStyle_AC fTextStyle = CTextStyle_AC::kSystemStyle;
    bool fPreferOutline = false;
    CPoint_AC fPenSize{1, 1};
};

// A control drawn by a Control Manager control: its title, value and limits live in the
// toolbox control once there is one; until then they are kept here.
class TCtlMgr : public TControl, public MControlHandler_AC {
public:
    TCtlMgr() = default;
    TCtlMgr(const CLongPoint_AC& location, const CLongPoint_AC& size, SizeDeterminer hDeterminer,
            SizeDeterminer vDeterminer)
        : TControl(location, size, hDeterminer, vDeterminer) {}
    static constexpr OSType kSignature = 'cntl';
    OSType GetStandardSignature() const override { return kSignature; }

    // After the control fields, picks the Control Manager font the text style ID names.
    void ReadFields(CStream_AC* stream) override;

    void InstallTextStyle(const CTextStyle_AC& style, bool redraw) override;
    // kControlFontFromStyle or one of the Control Manager's fonts (kControlFont…).
    SInt16 GetControlFont() const { return fControlFont; }
    void SetControlFont(SInt16 font) { fControlFont = font; }

    const CStr255_AC& GetTitle() const { return fTitle; }
    virtual void SetTitle(const CStr255_AC& title, bool redraw);

    // The value is kept within the limits in force at each call: setting a limit pulls the
    // value inside it, and with crossed limits (maximum below minimum) the minimum wins. The
    // limits themselves are kept as given.
    virtual SInt32 GetValue() const { return fValue; }
    virtual void SetValue(SInt32 value, bool redraw);
    virtual SInt32 GetMinimum() const { return fMinimum; }
    virtual void SetMinimum(SInt32 minimum, bool redraw);
    virtual SInt32 GetMaximum() const { return fMaximum; }
    virtual void SetMaximum(SInt32 maximum, bool redraw);
    // The limits first, then the value within them.
    void SetValues(SInt32 value, SInt32 minimum, SInt32 maximum, bool redraw);

    // The toolbox control's life: made on first drawing, disposed of by DeleteControl (also
    // when its window closes or lets go of its system window); a later drawing makes it again.
    // CreateControl makes it through DoMakeUnicodeControl, once; that asks GetCreateParameters
    // for the content, once, and builds the control from the view's fields.
    bool HasControl() const { return fControl.has_value(); }
    const ControlRecord* GetControl() const { return fControl ? &*fControl : nullptr; }
    virtual void CreateControl();
    virtual void DeleteControl();
    virtual ControlRecord DoMakeUnicodeControl(TWindow* window, const CRect_AC& bounds, bool visible, bool active,
                                               const CStr255_AC& title);
    // What the control shows besides its title; the base shows its title only (hasContent
    // false). Icon and picture views name their resource.
    virtual void GetCreateParameters(ControlButtonContentInfo* content, bool& hasContent);
    virtual void UpdateCoordinates() const {}

    // The Control Manager's drawing of the control: makes the control when needed and sends
    // it the draw event (HandleControlEvent), whose end of the chain draws it in its look.
    // Subclasses draw their kind in DrawControl.
    void Draw(const CLongRect_AC& area) override;
    virtual void DrawControl(const Rect& controlRect, const ControlLook& look);
    // The control's Carbon events pass here first; the base passes each on along the chain
    // (CallNextEventHandler), at whose end the toolbox draws on a draw event.
    virtual OSStatus HandleControlEvent(EventHandlerCallRef callRef, const CControlEvent_AC& event);

protected:
    SInt32 PinnedValue(SInt32 value) const;
    // What the toolbox control was given to show, which a subclass may have put in place of the
    // values it reports; before there is a control, the fields' content.
    ControlButtonContentInfo GetShownContent(const ControlButtonContentInfo& fields) const {
        return fControl ? fControl->content : fields;
    }
    // Gives a toolbox control that exists new content at once.
    void SetControlContent(const ControlButtonContentInfo& content) {
        if (fControl) fControl->content = content;
    }

    SInt16 fControlFont = kControlFontFromStyle;
    CStr255_AC fTitle;
    SInt32 fValue = 0;
    SInt32 fMinimum = 0;
    SInt32 fMaximum = 0;
    std::optional<ControlRecord> fControl;  // run time only: the toolbox control

private:
    // The toolbox's own handling of a control event, behind every handler.
    OSStatus ToolboxHandleControlEvent(const CControlEvent_AC& event);
};

// Disposes of the toolbox controls of a view tree, each through its DeleteControl.
void DeleteControls(TView* root);

// A control whose drawing its subclass does itself; it streams as any control.
class TCustomControl : public TCtlMgr {
public:
    TCustomControl() = default;
    static constexpr OSType kSignature = 'cntl';
    OSType GetStandardSignature() const override { return kSignature; }
};

class TCustomView : public TCustomControl {
public:
    TCustomView() = default;
    static constexpr OSType kSignature = 'cntl';
    OSType GetStandardSignature() const override { return kSignature; }
    // Only the view fields: a custom view skips the control fields of its bases.
    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;
};
