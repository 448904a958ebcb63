// Controls: views that take clicks and hold a value, most of them drawn by a toolbox control.
#pragma once

#include "framework/foundation/Geometry_AC.h"
#include "framework/foundation/PascalString_AC.h"
#include "framework/foundation/TextStyle_AC.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/views/View.h"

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

// What an icon control shows (its content type); not streamed, 1 for a control read from a stream.
inline constexpr SInt16 kControlContentIconSuiteRes = 1;  // 'ics#' family
inline constexpr SInt16 kControlContentCIconRes = 2;      // 'cicn'
inline constexpr SInt16 kControlContentPictRes = 3;       // 'PICT'
inline constexpr SInt16 kControlContentICONRes = 4;       // 'ICON'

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

class TControl : public TView {
public:
    TControl() = default;
    OSType GetStandardSignature() const override { return 'cntl'; }

    // Writing takes the shared dim adorner off for the time of the write, so the adorner list in
    // the stream never holds it, and puts it back at kControlDimPriority when the control is
    // dimmed. Reading applies the hilite and active states and the text style of the fields.
    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;

    CommandNumber GetMessage() const { return fMessage; }
    void SetMessage(CommandNumber message) { fMessage = message; }
    bool IsHilited() const { return fHilite; }
    virtual void HiliteState(bool state, bool redraw);
    // An inactive control is dimmed: it carries the shared dim adorner and takes no clicks.
    bool IsActive() const { return fActive; }
    void SetActiveState(bool state, bool redraw) override;
    void DimState(bool dimmed, bool redraw) { SetActiveState(!dimmed, redraw); }
    bool IsSizeable() const { return fSizeable; }
    void SetSizeable(bool sizeable) { fSizeable = sizeable; }
    const CLongRect_AC& GetInset() const { return fInset; }
    virtual void SetInset(const CLongRect_AC& inset, bool redraw);

    // The 'TxSt' ID the style came from (streamed) and the style in force (not streamed).
    SInt16 GetTextStyleID() const { return fTextStyleRsrcID; }
    void SetTextStyleID(SInt16 id) { fTextStyleRsrcID = id; }
    const CTextStyle_AC& GetTextStyle() const { return fTextStyle; }
    virtual void InstallTextStyle(const CTextStyle_AC& style, bool redraw);
    bool GetPreferOutline() const { return fPreferOutline; }
    void SetPreferOutline(bool preferOutline) { fPreferOutline = preferOutline; }

protected:
    CommandNumber fMessage = 0;  // sent when the control is hit; 0 none
    bool fHilite = false;
    bool fActive = true;
    bool fSizeable = false;
    CLongRect_AC fInset;
    SInt16 fTextStyleRsrcID = kNoResource;
    CTextStyle_AC fTextStyle = CTextStyle_AC::kSystemStyle;
    bool fPreferOutline = false;
};

// A control drawn by a Control Manager control: its title, value and limits live in the
// toolbox control once there is one; until then they are kept here.
class TCtlMgr : public TControl, public MControlHandler_AC {
public:
    TCtlMgr() = default;
    OSType GetStandardSignature() const override { return 'cntl'; }

    // After the control fields, picks the Control Manager font the text style ID names.
    void ReadFields(CStream_AC* stream) override;

    void InstallTextStyle(const CTextStyle_AC& style, bool redraw) override;
    // kControlFontFromStyle or one of the Control Manager's fonts (kControlFont…).
    SInt16 GetControlFont() const { return fControlFont; }
    void SetControlFont(SInt16 font) { fControlFont = font; }

    const CStr255_AC& GetTitle() const { return fTitle; }
    virtual void SetTitle(const CStr255_AC& title, bool redraw);

    virtual SInt32 GetValue() const { return fValue; }
    virtual void SetValue(SInt32 value, bool redraw);
    virtual SInt32 GetMinimum() const { return fMinimum; }
    virtual void SetMinimum(SInt32 minimum, bool redraw);
    virtual SInt32 GetMaximum() const { return fMaximum; }
    virtual void SetMaximum(SInt32 maximum, bool redraw);

protected:
    SInt16 fControlFont = kControlFontFromStyle;
    CStr255_AC fTitle;
    SInt32 fValue = 0;
    SInt32 fMinimum = 0;
    SInt32 fMaximum = 0;
};

// A control whose drawing its subclass does itself; it streams as any control.
class TCustomControl : public TCtlMgr {
public:
    TCustomControl() = default;
    OSType GetStandardSignature() const override { return 'cntl'; }
};

class TCustomView : public TCustomControl {
public:
    TCustomView() = default;
    OSType GetStandardSignature() const override { return 'cntl'; }
    // Only the view fields: a custom view skips the control fields of its bases.
    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;
};
