// The Control Manager's drawing and hit testing of the classic control set, in the current port
// and its text state: push buttons with the default ring, check boxes, radio buttons, popup
// buttons, group boxes, separators, sliders, progress bars, disclosure triangles, little
// arrows, chasing arrows, tabs and clock fields. Every call draws inside the rectangle it is
// given and leaves the port's pen, colours and text state as it found them.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/toolbox/MacTypes.h"
#include "framework/toolbox/QuickDraw.h"

// The three states a control is drawn in besides its value. Dimmed wins over inactive: a
// dimmed control in a window at the back still looks dimmed.
struct ControlLook {
    bool active = true;    // its window is the active one
    bool dimmed = false;   // the control takes no clicks
    bool hilited = false;  // pressed, while the mouse is inside it
};

// Check box and radio values: 0 off, 1 on, anything else the mixed state.
inline constexpr SInt32 kControlCheckBoxUncheckedValue = 0;
inline constexpr SInt32 kControlCheckBoxCheckedValue = 1;
inline constexpr SInt32 kControlCheckBoxMixedValue = 2;

// The parts of a control a click can hit: the little arrows use the button parts, scroll bars
// all of them.
using ControlPartCode = SInt16;
inline constexpr ControlPartCode kControlNoPart = 0;
inline constexpr ControlPartCode kControlUpButtonPart = 20;
inline constexpr ControlPartCode kControlDownButtonPart = 21;
inline constexpr ControlPartCode kControlPageUpPart = 22;
inline constexpr ControlPartCode kControlPageDownPart = 23;
inline constexpr ControlPartCode kControlIndicatorPart = 129;  // a scroll bar's thumb

// What an icon control shows (its content type): nothing but its title, or a resource.
inline constexpr SInt16 kControlContentTextOnly = 0;
inline constexpr SInt16 kControlContentIconSuiteRes = 1;  // 'ics#' family
inline constexpr SInt16 kControlContentCIconRes = 2;      // 'cicn'
inline constexpr SInt16 kControlContentPictRes = 3;       // 'PICT'
inline constexpr SInt16 kControlContentICONRes = 4;       // 'ICON'

struct ControlButtonContentInfo {
    SInt16 contentType = kControlContentTextOnly;
    SInt16 resID = -1;  // -1: none
    friend bool operator==(const ControlButtonContentInfo&, const ControlButtonContentInfo&) = default;
};

// A toolbox control: what it was made with. The view that made it owns it.
struct ControlRecord {
    Rect bounds{};
    std::string title;  // Mac Roman
    bool visible = true;
    bool active = true;
    ControlButtonContentInfo content;
};

// The Carbon events a control receives (class 'cntl') and the one event record they travel in.
inline constexpr UInt32 kEventControlHit = 1;
inline constexpr UInt32 kEventControlDraw = 4;
struct CControlEvent_AC {
    UInt32 fKind = kEventControlDraw;
    Rect fBounds{};     // the control's rectangle in the focused port
    ControlLook fLook;  // how a draw event draws it
};

// Where a handler stands in its chain: what the handlers behind it (at the end, the toolbox's
// own handling) do with the event.
struct OpaqueEventHandlerCallRef {
    std::function<OSStatus(const CControlEvent_AC&)> fNext;
};
using EventHandlerCallRef = OpaqueEventHandlerCallRef*;
// Passes the event on to the rest of the chain; eventNotHandledErr when nothing is behind.
OSStatus CallNextEventHandler(EventHandlerCallRef callRef, const CControlEvent_AC& event);

// The colours the looks use, as 16-bit RGB.
RGBColor ControlTextColor(const ControlLook& look);
RGBColor ControlFrameColor(const ControlLook& look);

// The title's baseline when it is centred vertically in r, for the port's current font.
SInt16 CenteredBaseline(const Rect& r);
// Draws Mac Roman text in r: justified (teFlushDefault, teCenter, teFlushRight, teFlushLeft),
// centred vertically, truncated with an ellipsis when it does not fit.
void DrawControlText(std::string_view text, const Rect& r, SInt16 justification, const RGBColor& color);

void DrawPushButton(const Rect& r, std::string_view title, const ControlLook& look, bool isDefault);
// The body of a push button inside its rectangle: what a click must hit.
Rect PushButtonBody(const Rect& r, bool isDefault);
void DrawCheckBox(const Rect& r, std::string_view title, SInt32 value, const ControlLook& look);
void DrawRadioButton(const Rect& r, std::string_view title, SInt32 value, const ControlLook& look);
// A popup button: the title in the first titleWidth pixels (justified and in the face given),
// then the box with the current item's text and the triangle. An empty menu draws no item.
void DrawPopupButton(const Rect& r, std::string_view title, SInt16 titleWidth, SInt16 titleJustification,
                     Style titleFace, std::string_view itemText, const ControlLook& look);
// The part of a popup button that shows the menu (right of the title).
Rect PopupButtonBox(const Rect& r, SInt16 titleWidth);
// A frame around a group of controls with its title breaking the top line; no title, no break.
void DrawGroupBox(const Rect& r, std::string_view title, const ControlLook& look);
// A line along the longer side of r, centred across it.
void DrawSeparatorLine(const Rect& r, const ControlLook& look);
// Horizontal when r is wider than tall; the thumb sits at value between min and max.
void DrawSlider(const Rect& r, SInt32 value, SInt32 minimum, SInt32 maximum, const ControlLook& look);
Rect SliderThumbRect(const Rect& r, SInt32 value, SInt32 minimum, SInt32 maximum);
// The value a point of the slider's track stands for, pinned to min ... max.
SInt32 SliderValueAt(const Rect& r, Point pt, SInt32 minimum, SInt32 maximum);
// Determinate: filled in proportion to value; otherwise stripes shifted by phase.
void DrawProgressBar(const Rect& r, SInt32 value, SInt32 minimum, SInt32 maximum, bool determinate, SInt32 phase,
                     const ControlLook& look);
void DrawDisclosureTriangle(const Rect& r, bool disclosed, bool leftFacing, const ControlLook& look);
// The up and down halves; `pressedPart` is drawn pressed.
void DrawLittleArrows(const Rect& r, SInt16 pressedPart, const ControlLook& look);
SInt16 TestLittleArrows(const Rect& r, Point pt);
void DrawChasingArrows(const Rect& r, SInt32 phase, const ControlLook& look);
// Tabs along the top of r and the pane below them; `selected` counts from 1 (0: none).
void DrawTabs(const Rect& r, const std::vector<std::string_view>& labels, SInt32 selected, bool small,
              const ControlLook& look);
// The tab (from 1) under a point, 0 for none.
SInt32 TestTabs(const Rect& r, const std::vector<std::string_view>& labels, bool small, Point pt);
// A sunken field showing a date or time text.
void DrawClockField(const Rect& r, std::string_view text, const ControlLook& look);
