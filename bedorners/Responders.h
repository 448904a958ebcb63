// The behaviors a user attaches to the views of an edited resource to try them in run mode: show
// an alert, beep, open or close a window, show or hide another view, switch a picture between a
// small and a big state while the views below follow, and fill a text grid. Their fields travel
// after those of TBehavior; in edit mode none of them acts.
#pragma once

#include "framework/events/ToolboxEvent.h"
#include "framework/foundation/Geometry_AC.h"
#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/views/Behavior.h"

class TView;

// The longest alert text a responder keeps: readers of these records before ours took one less
// than a string can hold, so a longer text would make the whole view resource unreadable there.
inline constexpr SInt16 kMaxAlertTextLength = 254;
// The most column widths or row heights a grid-fill responder walks.
inline constexpr SInt32 kMaxGridFillEntries = 1000;
// The event that no responder answers: its window is closing.
inline constexpr EventNumber kIgnoredResponderEvent = mCloseWindowEvent;

using AlertIconType = SInt32;
inline constexpr AlertIconType kStopAlertIcon = 1;
inline constexpr AlertIconType kNoteAlertIcon = 2;
inline constexpr AlertIconType kCautionAlertIcon = 3;

using ShowHideType = SInt32;
inline constexpr ShowHideType kShowView = 0;
inline constexpr ShowHideType kHideView = 1;
inline constexpr ShowHideType kToggleView = 2;

using ShowEnableType = SInt32;
inline constexpr ShowEnableType kEnableView = 0;
inline constexpr ShowEnableType kDisableView = 1;
inline constexpr ShowEnableType kEnableWhileShown = 2;

// What fRespondsTo of the open-window responder answers.
inline constexpr UInt8 kRespondsToEvents = 1;
inline constexpr UInt8 kRespondsToClicks = 2;
inline constexpr UInt8 kRespondsToCommand = 4;

// Whether a responder acts on the event now: in run mode, for any event but the ignored one.
bool ResponderActsOn(EventNumber eventNumber);

// What the responders share: the resource file the tried view resource was read from, where
// the alerts, pictures and windows they name are looked for (the file current when they act
// otherwise).
class TRunModeResponder : public TBehavior {
public:
    using TBehavior::TBehavior;
    // The fields every responder's own constructor takes first.
    TRunModeResponder(IdentifierType identifier, bool enabled, IdleFrequency idleFreq) : TBehavior(identifier) {
        SetEnable(enabled);
        SetIdleFreq(idleFreq);
    }
    SInt16 GetTriedFile() const { return fTriedFile; }
    void SetTriedFile(SInt16 refNum) { fTriedFile = refNum; }

protected:
    // The tried file, or the current one when none was given.
    SInt16 ResourceFileToUse() const;

    SInt16 fTriedFile = 0;  // 0: none given
};

class TAlertResponder : public TRunModeResponder {
public:
    TAlertResponder() = default;
    // The text is cut to kMaxAlertTextLength characters.
    TAlertResponder(IdentifierType identifier, bool enabled, IdleFrequency idleFreq, AlertIconType type,
                    const CStr255_AC& text, SInt16 alertID);
    TAlertResponder* Clone() const;
    void ReadFrom(CStream_AC& stream) override;
    void WriteTo(CStream_AC& stream) const override;
    void DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) override;

    void ShowAlert();
    AlertIconType GetAlertType() const { return fAlertType; }
    void GetAlertText(CStr255_AC& text) const { text = fAlertText; }
    SInt16 GetAlertResourceID() const { return fAlertResourceID; }

private:
    AlertIconType fAlertType = 0;
    CStr255_AC fAlertText;
    SInt16 fAlertResourceID = 0;
};

class TCloseWindResponder : public TRunModeResponder {
public:
    TCloseWindResponder() = default;
    TCloseWindResponder(IdentifierType identifier, bool enabled, IdleFrequency idleFreq);
    TCloseWindResponder* Clone() const;
    void DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) override;
    bool DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC hysteresis) override;

    // Posts the closing of the owner's window; beeps for an owner outside any window.
    void CloseTheWindow();
};

class TExpandResponder : public TRunModeResponder {
public:
    TExpandResponder() = default;
    TExpandResponder(IdentifierType identifier, bool enabled, IdleFrequency idleFreq, IdentifierType viewID,
                     const CLongPoint_AC& smallSize, SInt16 smallPictureID, const CLongPoint_AC& bigSize,
                     SInt16 bigPictureID, bool initiallyBig);
    TExpandResponder* Clone() const;
    void ReadFrom(CStream_AC& stream) override;
    void WriteTo(CStream_AC& stream) const override;
    void DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) override;

    // The target's size now is the big size (a small size part of 0 takes the big one); in run
    // mode a responder that does not start big shrinks at once.
    virtual void ApplySettingsToOwner(TEventHandler* owner);

    // The view the responder grows and shrinks, beside its owner or else in its window;
    // resNotFound when there is none.
    TView* FindTargetView(IdentifierType id) const;
    void DoExpand();
    void DoCompress();

    IdentifierType GetViewID() const { return fViewID; }
    const CLongPoint_AC& GetSmallSize() const { return fSmallSize; }
    SInt16 GetSmallPictureID() const { return fSmallPictureID; }
    const CLongPoint_AC& GetBigSize() const { return fBigSize; }
    SInt16 GetBigPictureID() const { return fBigPictureID; }
    bool GetIsBig() const { return fIsBig; }
    bool GetIsInitiallyBig() const { return fIsInitiallyBig; }

private:
    // Shows the picture in the owner; resNotFound without it.
    void ShowPicture(SInt16 id, bool ownerMustBePicture);
    // Moves the views below `target` in its superview by `dv` and resizes the chain of
    // superviews by `delta` up to the first that stops it.
    void Reshape(SInt32 dv, const CLongPoint_AC& sizeDelta, bool shrinking);

    IdentifierType fViewID = kNoIdentifier;
    CLongPoint_AC fSmallSize;
    SInt16 fSmallPictureID = 0;
    CLongPoint_AC fBigSize;  // not streamed: the target's size when the responder was installed
    SInt16 fBigPictureID = 0;
    bool fIsBig = false;
    bool fIsInitiallyBig = false;
};

class TGridFillResponder : public TRunModeResponder {
public:
    TGridFillResponder();
    // Takes the three handles.
    TGridFillResponder(IdentifierType identifier, bool enabled, IdleFrequency idleFreq, SInt16 columns, SInt16 rows,
                       Handle columnWidths, Handle rowHeights, Handle data);
    ~TGridFillResponder() override;
    // A responder with its own copies of the three handles, which stay the caller's.
    static TGridFillResponder* WithCopies(IdentifierType identifier, bool enabled, IdleFrequency idleFreq,
                                          SInt16 columns, SInt16 rows, Handle columnWidths, Handle rowHeights,
                                          Handle data);
    TGridFillResponder* Clone() const;  // with its own copies of the handles
    void ReadFrom(CStream_AC& stream) override;
    void WriteTo(CStream_AC& stream) const override;
    void DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) override;

    virtual void ReleaseFields();
    // Gives the owner grid the responder's rows and columns with their heights and widths.
    virtual void ApplySettingsToOwner(TEventHandler* owner);
    // The text of a cell (row v, column h, from 1) from the data; answers whether there are data.
    virtual bool BehaviorGetText(Point cell, CStr255_AC& text);

    SInt16 GetNumberOfColumns() const { return fNumberOfColumns; }
    SInt16 GetNumberOfRows() const { return fNumberOfRows; }
    Handle GetColumnWidths() const { return fColumnWidths; }  // still the responder's
    Handle GetRowHeights() const { return fRowHeights; }
    Handle GetData() const { return fData; }

private:
    SInt16 fNumberOfColumns = 2;
    SInt16 fNumberOfRows = 6;
    Handle fColumnWidths = nullptr;  // owned; big-endian 16-bit entries
    Handle fRowHeights = nullptr;    // owned; big-endian 16-bit entries
    Handle fData = nullptr;          // owned; rows end at a return, cells at a tab
};

class TOpenWindResponder : public TRunModeResponder {
public:
    TOpenWindResponder() = default;
    TOpenWindResponder(IdentifierType identifier, bool enabled, IdleFrequency idleFreq, SInt16 windowID,
                       bool useDocument, bool openNewWindow, UInt8 respondsTo, CommandNumber menuCommand);
    TOpenWindResponder* Clone() const;
    void ReadFrom(CStream_AC& stream) override;
    void WriteTo(CStream_AC& stream) const override;
    void DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) override;
    void DoMenuCommand(CommandNumber command) override;
    void DoSetupMenus() override;
    bool DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC hysteresis) override;
    OSStatus DoUpdateStatusEvent(const HICommandStatus& status) override;

    void PostOpenWindowCmd();

    SInt16 GetWindowResourceID() const { return fWindowResourceID; }
    bool GetUseDocument() const { return fUseDocument; }
    bool GetOpenNewWindow() const { return fOpenNewWindow; }
    UInt8 GetRespondsTo() const { return fRespondsTo; }
    CommandNumber GetMenuCommand() const { return fMenuCommand; }

private:
    bool RespondsTo(UInt8 bit) const { return (fRespondsTo & bit) != 0; }

    SInt16 fWindowResourceID = 0;
    bool fUseDocument = false;
    bool fOpenNewWindow = false;
    UInt8 fRespondsTo = 0;
    CommandNumber fMenuCommand = 0;
};

class TShowHideResponder : public TRunModeResponder {
public:
    TShowHideResponder() = default;
    TShowHideResponder(IdentifierType identifier, bool enabled, IdleFrequency idleFreq, IdentifierType viewID,
                       ShowHideType showFlag, ShowEnableType enableFlag);
    TShowHideResponder* Clone() const;
    void ReadFrom(CStream_AC& stream) override;
    void WriteTo(CStream_AC& stream) const override;
    void DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) override;

    IdentifierType GetViewID() const { return fViewID; }
    ShowHideType GetShowFlag() const { return fShowFlag; }
    ShowEnableType GetEnableFlag() const { return fEnableFlag; }

private:
    void ShowAndEnable();

    IdentifierType fViewID = 0;
    ShowHideType fShowFlag = kShowView;
    ShowEnableType fEnableFlag = kEnableView;
};

class TSysBeepResponder : public TRunModeResponder {
public:
    TSysBeepResponder();
    TSysBeepResponder(IdentifierType identifier, bool enabled, IdleFrequency idleFreq, SInt16 beeps);
    TSysBeepResponder* Clone() const;
    void ReadFrom(CStream_AC& stream) override;
    void WriteTo(CStream_AC& stream) const override;
    void DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) override;

    // The beeps, ten ticks apart.
    void SoundBeeps();
    SInt16 GetNumberOfBeeps() const { return fNumberOfBeeps; }

private:
    SInt16 fNumberOfBeeps = 1;
};

// A copy of the handle's bytes, the caller's; nullptr for nullptr.
Handle CopyOfResponderHandle(Handle h);
// How many entries of a list of big-endian 16-bit widths or heights a walk uses (at most 1000),
// and entry `index` (from 0) of it.
SInt32 GridFillEntriesHeld(Handle h);
SInt16 GridFillEntryAt(Handle h, SInt32 index);

// The view with the identifier beside the owner (in its superview) or else in its window;
// nullptr for an owner that is no view or has no superview, or when neither holds it.
TView* FindResponderTarget(const TBehavior& responder, IdentifierType id);
