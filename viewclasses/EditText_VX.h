// Edit texts and number texts in their two roles. In an edited resource they are laid out, not
// typed into: the user drags them around the worksheet, so the framework's text drag and drop
// is off while editing. In the system's own panels they are live fields whose owners must hear
// of every key and of the moment the user leaves the field.
#pragma once

#include "framework/events/ToolboxEvent.h"
#include "framework/foundation/Geometry_AC.h"
#include "framework/toolbox/MacErrors.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/views/EditText.h"
#include "streams/EditorSettings.h"
#include "viewclasses/ViewTwins.h"

// The text-input event that carries a typed key: kind 2 of the event class 'text'.
inline constexpr UInt32 kEventTextInputUnicodeForKeyEvent = 2;
// What a plain field sends to its behaviors after each key it took.
inline constexpr EventNumber mTextKeyTyped = 120;

// A text whose drag and drop is off in edit mode and the framework's in run mode.
template <class Base>
class TNoTextDragWhileEditing : public Base {
public:
    using Base::Base;

    void DoAddDragContent() override {
        if (!gEditMode) Base::DoAddDragContent();
    }
    bool WillAcceptDrop(CDragItemIterator& items) override { return !gEditMode && Base::WillAcceptDrop(items); }
    TTracker* DoMakeDragTracker(CommandNumber itsCommandNumber, const CLongPoint_AC& mouse,
                                const TToolboxEvent* event) override {
        return gEditMode ? nullptr : Base::DoMakeDragTracker(itsCommandNumber, mouse, event);
    }
};

// A field of the system's own windows: it tells its dependents when the user leaves it
// (change 1000, itself as the data) and its behaviors after every key it takes.
template <class Base>
class TAnnouncingField : public Base {
public:
    using Base::Base;

    bool ResignTarget() override {
        if (!Base::ResignTarget()) return false;
        this->Changed(mViewChangedEvent, this);
        return true;
    }

    // A typed key arrives as the text-input event; the field's own text entry takes it first,
    // then the field's behaviors (or its DoEvent) see event 120 and the field is redrawn. Other
    // kinds are not this field's to handle, nor is a key the field passes on (a control
    // character it does not accept, or any key while it is dimmed).
    OSStatus HandleTextInputEvent(UInt32 eventKind, TToolboxEvent* event) {
        if (eventKind != kEventTextInputUnicodeForKeyEvent || !event) return eventNotHandledErr;
        const UInt8 c = event->GetCharCode();
        const bool takes = this->IsActive() && (c >= 0x20 || this->AcceptsControlChar(c));
        Base::DoKeyEvent(event);
        if (!takes) return eventNotHandledErr;
        this->HandleEvent(mTextKeyTyped, this, event);
        this->ForceRedraw();
        return noErr;
    }
    void DoKeyEvent(TToolboxEvent* event) override { HandleTextInputEvent(kEventTextInputUnicodeForKeyEvent, event); }
};

class TEditText_VX : public TNoTextDragWhileEditing<TViewTwin<TEditText_VX, TEditText>> {
public:
    TEditText_VX() : TEditText_VX(CLongPoint_AC(), CLongPoint_AC(), kEdtTxtUnlimit) {}
    TEditText_VX(const CLongPoint_AC& location, const CLongPoint_AC& size, SInt16 maxChars);
};

class TNumberText_VX : public TNoTextDragWhileEditing<TViewTwin<TNumberText_VX, TNumberText>> {
public:
    TNumberText_VX() : TNumberText_VX(CLongPoint_AC(), CLongPoint_AC(), 0, 0, 0) {}
    TNumberText_VX(const CLongPoint_AC& location, const CLongPoint_AC& size, SInt32 value, SInt32 minimum,
                   SInt32 maximum);
};

class TEditText_MA : public TAnnouncingField<TViewTwin<TEditText_MA, TEditText>> {
public:
    TEditText_MA() = default;
};

// Also the base of the system's hexadecimal and resource-ID fields.
class TNumberText_MA : public TAnnouncingField<TViewTwin<TNumberText_MA, TNumberText>> {
public:
    TNumberText_MA() = default;
};
