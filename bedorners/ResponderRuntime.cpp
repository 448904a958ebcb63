// What the responders do in run mode, and their copies.
#include <algorithm>
#include <cstring>
#include <string_view>

#include "app/manager/ProtoView.h"
#include "bedorners/Responders.h"
#include "bedorners/WindowCommands.h"
#include "framework/application/Application.h"
#include "framework/dialogs/Alerts.h"
#include "framework/events/ToolboxEvent.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/menus/CommandStates.h"
#include "framework/toolbox/Delay.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/MacErrors.h"
#include "framework/toolbox/Resources.h"
#include "framework/toolbox/SysBeep.h"
#include "framework/views/Control.h"
#include "framework/views/EditText.h"
#include "framework/views/GridView.h"
#include "framework/views/Picture.h"
#include "framework/views/Scroller.h"
#include "framework/windows/Window.h"
#include "streams/EditorSettings.h"

namespace {

// Passed to SysBeep for every responder beep. SoundBeeps waits kPauseBetweenBeeps, through Delay,
// between beeps.
constexpr SInt16 kResponderBeepTicks = 10;
constexpr UInt32 kPauseBetweenBeeps = 10;
// Sizes given to every row and column a grid-fill responder inserts, before its stored lists
// overwrite the leading ones.
constexpr SInt16 kGridFillRowHeight = 16;
constexpr SInt16 kGridFillColumnWidth = 69;
// Thrown by ShowPicture when a compress finds that the owner is not a picture.
constexpr OSErr kOwnerIsNoPictureErr = -15000;
// Cell text in fData is split into rows by a carriage return and into cells by a tab: "a\tb\rc\td"
// holds row 1 as a, b and row 2 as c, d.
constexpr char kCellSeparator = '\t';
constexpr char kRowSeparator = '\r';

// The views a responder's growing stops at: the ones it may not resize.
bool StopsTheChain(const TView* view, bool protoViewStops) {
    // A null view, a scroller, a window, or a view with a fixed size on either axis ends the
    // chain. A proto view ends it only when protoViewStops is set, and Reshape sets it only while
    // shrinking.
    if (!view || dynamic_cast<const TScroller*>(view) || dynamic_cast<const TWindow*>(view)) return true;
    if (view->GetHorizontalDeterminer() == sizeFixed || view->GetVerticalDeterminer() == sizeFixed) return true;
    return protoViewStops && dynamic_cast<const TProtoView*>(view);
}

}  // namespace

// Uses the file the responder last tried when one is recorded; otherwise whatever resource file is
// current at the time of the call.
SInt16 TRunModeResponder::ResourceFileToUse() const { return fTriedFile != 0 ? fTriedFile : CurResFile(); }

// A null handle copies to null, and an empty one to a new empty handle. The copy belongs to the
// caller, and the guard disposes it if the memory check throws.
Handle CopyOfResponderHandle(Handle h) {
    if (!h) return nullptr;
    const SInt32 size = GetHandleSize(h);
    OwnedHandle copy(NewHandle(size));
    ThrowIfMemError_AC();
    if (size > 0) std::memcpy(*copy, *h, size_t(size));
    return copy.release();
}

// Two bytes per entry, capped at kMaxGridFillEntries. A trailing odd byte is ignored, so a 7-byte
// handle holds 3 entries; a null handle holds none.
SInt32 GridFillEntriesHeld(Handle h) { return h ? std::min<SInt32>(GetHandleSize(h) / 2, kMaxGridFillEntries) : 0; }

// Reads entry index big-endian and restores its sign: the bytes 0xFF 0xFE give -2. The caller
// keeps index below GridFillEntriesHeld.
SInt16 GridFillEntryAt(Handle h, SInt32 index) {
    const auto* bytes = reinterpret_cast<const UInt8*>(*h) + 2 * index;
    return SInt16(UInt16((bytes[0] << 8) | bytes[1]));
}

// Responders act only in run mode and never on kIgnoredResponderEvent. Each DoEvent still passes
// the event on to TBehavior either way.
bool ResponderActsOn(EventNumber eventNumber) { return !gEditMode && eventNumber != kIgnoredResponderEvent; }

// The owner must be a view with a superview, or there is no target. Views under the superview are
// searched first, then the whole window, which is the same order the expand helper's validation
// checks.
TView* FindResponderTarget(const TBehavior& responder, IdentifierType id) {
    auto* owner = dynamic_cast<TView*>(responder.GetOwner());
    TView* superView = owner ? owner->GetSuperView() : nullptr;
    if (!superView) return nullptr;
    if (TView* found = superView->SearchSubView(id)) return found;
    TWindow* window = owner->GetWindow();
    return window ? window->SearchSubView(id) : nullptr;
}

// ---- TAlertResponder -------------------------------------------------------------------------

TAlertResponder::TAlertResponder(IdentifierType identifier, bool enabled, IdleFrequency idleFreq, AlertIconType type,
                                 const CStr255_AC& text, SInt16 alertID)
    : TRunModeResponder(identifier, enabled, idleFreq), fAlertType(type), fAlertResourceID(alertID) {
    const std::string_view kept = text.View().substr(0, kMaxAlertTextLength);
    fAlertText.Assign(kept.data(), kept.size());
}

TAlertResponder* TAlertResponder::Clone() const {
    // An empty text goes to the constructor, which would otherwise cut the copied text; the full
    // text is assigned afterwards.
    auto* copy = new TAlertResponder(fIdentifier, fEnabled, fIdleFreq, fAlertType, {}, fAlertResourceID);
    copy->fAlertText = fAlertText;  // a text read from a file keeps all its characters
    return copy;
}

// Shows the alert first, then lets TBehavior handle the event whatever happened.
void TAlertResponder::DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) {
    if (ResponderActsOn(eventNumber)) ShowAlert();
    TBehavior::DoEvent(eventNumber, source, event);
}

void TAlertResponder::ShowAlert() {
    // The alert's resources come from ResourceFileToUse through CSaveResFile_AC. ParamText puts
    // fAlertText in place of ^0 and leaves the other three parameters empty. A type other than the
    // three icon types gets a plain Alert.
    CSaveResFile_AC tried(ResourceFileToUse());
    ParamText(fAlertText, "", "", "");
    switch (fAlertType) {
        case kStopAlertIcon: StopAlert(fAlertResourceID); break;
        case kNoteAlertIcon: NoteAlert(fAlertResourceID); break;
        case kCautionAlertIcon: CautionAlert(fAlertResourceID); break;
        default: Alert(fAlertResourceID); break;
    }
}

// ---- TCloseWindResponder ---------------------------------------------------------------------

TCloseWindResponder::TCloseWindResponder(IdentifierType identifier, bool enabled, IdleFrequency idleFreq)
    : TRunModeResponder(identifier, enabled, idleFreq) {}

TCloseWindResponder* TCloseWindResponder::Clone() const {
    return new TCloseWindResponder(fIdentifier, fEnabled, fIdleFreq);
}

// An owner with no window, including an owner that is not a view, sounds a beep instead. With a
// window, a TCloseWindowCmd is posted and the window closes when that command runs; without
// gApplication nothing happens.
void TCloseWindResponder::CloseTheWindow() {
    auto* owner = dynamic_cast<TView*>(GetOwner());
    TWindow* window = owner ? owner->GetWindow() : nullptr;
    if (!window) {
        SysBeep(kResponderBeepTicks);
        return;
    }
    if (gApplication) gApplication->PostCommand(new TCloseWindowCmd(window));
}

void TCloseWindResponder::DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) {
    if (ResponderActsOn(eventNumber)) CloseTheWindow();
    TBehavior::DoEvent(eventNumber, source, event);
}

bool TCloseWindResponder::DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC hysteresis) {
    // A control sends its own hit event, which arrives through DoEvent.
    if (!dynamic_cast<TControl*>(GetOwner()) && !gEditMode) CloseTheWindow();
    // The click always reaches TBehavior afterwards, and its result is returned.
    return TBehavior::DoMouseCommand(theMouse, event, hysteresis);
}

// ---- TExpandResponder ------------------------------------------------------------------------

TExpandResponder::TExpandResponder(IdentifierType identifier, bool enabled, IdleFrequency idleFreq,
                                   IdentifierType viewID, const CLongPoint_AC& smallSize, SInt16 smallPictureID,
                                   const CLongPoint_AC& bigSize, SInt16 bigPictureID, bool initiallyBig)
    : TRunModeResponder(identifier, enabled, idleFreq), fViewID(viewID), fSmallSize(smallSize),
      fSmallPictureID(smallPictureID), fBigSize(bigSize), fBigPictureID(bigPictureID), fIsBig(initiallyBig),
      fIsInitiallyBig(initiallyBig) {}

TExpandResponder* TExpandResponder::Clone() const {
    auto* copy = new TExpandResponder(fIdentifier, fEnabled, fIdleFreq, fViewID, fSmallSize, fSmallPictureID, fBigSize,
                                      fBigPictureID, fIsInitiallyBig);
    // The constructor starts fIsBig from fIsInitiallyBig, so the current state is copied over
    // afterwards.
    copy->fIsBig = fIsBig;
    return copy;
}

void TExpandResponder::DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) {
    if (ResponderActsOn(eventNumber)) {
        // Each acting event flips the state, and fIsBig changes before the reshape runs.
        if (fIsBig) {
            fIsBig = false;
            DoCompress();
        } else {
            fIsBig = true;
            DoExpand();
        }
    }
    TBehavior::DoEvent(eventNumber, source, event);
}

TView* TExpandResponder::FindTargetView(IdentifierType id) const {
    TView* target = FindResponderTarget(*this, id);
    // The lookup result is checked with ThrowIfNULLResource_AC before it is returned to Reshape
    // and the two size steps.
    ThrowIfNULLResource_AC(target);
    return target;
}

void TExpandResponder::ApplySettingsToOwner(TEventHandler*) {
    // The big size is always the target's size at the moment the responder is applied. A zero
    // small dimension takes the big one: a target 200 wide and 100 high, with small width 0 and
    // height 40, gives small 200 by 40, so only the height changes. In run mode, a responder that
    // starts small compresses at once.
    fBigSize = FindTargetView(fViewID)->GetSize();
    if (fSmallSize.v == 0) fSmallSize.v = fBigSize.v;
    if (fSmallSize.h == 0) fSmallSize.h = fBigSize.h;
    if (!gEditMode && !fIsInitiallyBig) {
        fIsBig = false;
        DoCompress();
    }
}

void TExpandResponder::ShowPicture(SInt16 id, bool ownerMustBePicture) {
    // The picture resource must exist in ResourceFileToUse even when the owner is not a picture. A
    // non-picture owner throws kOwnerIsNoPictureErr only when compressing, and is skipped when
    // expanding.
    CSaveResFile_AC tried(ResourceFileToUse());
    ThrowIfNULLResource_AC(GetResource('PICT', id));
    auto* picture = dynamic_cast<TPicture*>(GetOwner());
    if (!picture) {
        if (ownerMustBePicture) ThrowException_AC(kOwnerIsNoPictureErr, "an expand responder belongs to a picture");
        return;
    }
    picture->SetPictureRsrcID(id, true);
}

void TExpandResponder::Reshape(SInt32 dv, const CLongPoint_AC& sizeDelta, bool shrinking) {
    TView* target = FindTargetView(fViewID);
    const auto* owner = dynamic_cast<const TView*>(GetOwner());
    // The target itself always changes; the chain above it stops at the first view that may not.
    do {
        // At each level, views whose top lies at or below the level's bottom before resizing move
        // by dv; then the level resizes by sizeDelta. The owner and the level itself are never
        // moved. With bottom 120 and dv -60, a sibling at 130 moves to 70 and one at 50 stays.
        if (TView* superView = target->GetSuperView()) {
            const SInt32 bottom = target->GetFrame().bottom;
            for (SInt32 i = 0; i < superView->CountSubViews(); ++i) {
                TView* below = superView->GetSubView(i);
                if (below == owner || below == target || below->GetLocation().v < bottom) continue;
                below->Locate(below->GetLocation() + CLongPoint_AC(0, dv), true);
            }
        }
        target->Resize(target->GetSize() + sizeDelta, true);
        // The next level is the superview, and StopsTheChain checks it before it is changed.
        target = target->GetSuperView();
    } while (!StopsTheChain(target, shrinking));
}

void TExpandResponder::DoCompress() {
    ShowPicture(fSmallPictureID, true);
    const TView* target = FindTargetView(fViewID);
    // The size change comes from the target's current size, while dv uses the stored sizes. With
    // big 200 by 100, small 200 by 40 and the target at full size, the size changes by 0 by -60
    // and dv is -60.
    const CLongPoint_AC shrink = target->GetSize() - fSmallSize;
    Reshape(SaturatingSub_AC(fSmallSize.v, fBigSize.v), CLongPoint_AC() - shrink, true);
}

void TExpandResponder::DoExpand() {
    ShowPicture(fBigPictureID, false);
    const TView* target = FindTargetView(fViewID);
    // Growth brings the target back to the stored big size from whatever size it has now. dv is
    // the stored height difference, +60 in the example above.
    Reshape(SaturatingSub_AC(fBigSize.v, fSmallSize.v), fBigSize - target->GetSize(), false);
}

// ---- TGridFillResponder ----------------------------------------------------------------------

TGridFillResponder::TGridFillResponder() = default;

// The responder adopts the three handles as given, with no copy, and its destructor disposes them;
// WithCopies is for callers that keep their own handles.
TGridFillResponder::TGridFillResponder(IdentifierType identifier, bool enabled, IdleFrequency idleFreq, SInt16 columns,
                                       SInt16 rows, Handle columnWidths, Handle rowHeights, Handle data)
    : TRunModeResponder(identifier, enabled, idleFreq), fNumberOfColumns(columns), fNumberOfRows(rows),
      fColumnWidths(columnWidths), fRowHeights(rowHeights), fData(data) {}

TGridFillResponder::~TGridFillResponder() { ReleaseFields(); }

TGridFillResponder* TGridFillResponder::WithCopies(IdentifierType identifier, bool enabled, IdleFrequency idleFreq,
                                                   SInt16 columns, SInt16 rows, Handle columnWidths, Handle rowHeights,
                                                   Handle data) {
    // Each copy is guarded, so a failed later copy or a failed new disposes the earlier ones. The
    // guards let go only once the responder holds the handles.
    OwnedHandle widths(CopyOfResponderHandle(columnWidths));
    OwnedHandle heights(CopyOfResponderHandle(rowHeights));
    OwnedHandle cells(CopyOfResponderHandle(data));
    auto* made =
        new TGridFillResponder(identifier, enabled, idleFreq, columns, rows, widths.get(), heights.get(), cells.get());
    (void)widths.release();
    (void)heights.release();
    (void)cells.release();
    return made;
}

TGridFillResponder* TGridFillResponder::Clone() const {
    return WithCopies(fIdentifier, fEnabled, fIdleFreq, fNumberOfColumns, fNumberOfRows, fColumnWidths, fRowHeights,
                      fData);
}

void TGridFillResponder::ReleaseFields() {
    // Each handle is disposed and nulled, so a second call finds nothing to dispose.
    for (Handle* h : {&fColumnWidths, &fRowHeights, &fData}) {
        if (*h) DisposeHandle(*h);
        *h = nullptr;
    }
}

void TGridFillResponder::DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) {
    // Events do nothing of their own here; the grid is filled when the responder is applied to its
    // owner.
    TBehavior::DoEvent(eventNumber, source, event);
}

void TGridFillResponder::ApplySettingsToOwner(TEventHandler* owner) {
    auto* grid = dynamic_cast<TGridView*>(owner);
    ThrowIfBadAlloc_AC(grid);
    // Every existing row and column is deleted, and the counts are inserted at the default sizes,
    // a list view getting one column. Entries 1 to n then take the stored sizes, n being the
    // smaller of the count and the list's entries. With 3 rows and heights 20,30, rows 1 and 2 get
    // 20 and 30 and row 3 stays 16.
    const SInt16 rows = std::clamp<SInt16>(fNumberOfRows, 0, kMaxGridFillEntries);
    SInt16 columns = std::clamp<SInt16>(fNumberOfColumns, 0, kMaxGridFillEntries);
    if (dynamic_cast<TTextListView*>(grid)) columns = 1;
    if (grid->GetNumberOfRows() > 0) grid->DelRowFirst(grid->GetNumberOfRows());
    if (rows > 0) grid->InsRowFirst(rows, kGridFillRowHeight);
    if (grid->GetNumberOfCols() > 0) grid->DelColFirst(grid->GetNumberOfCols());
    if (columns > 0) grid->InsColFirst(columns, kGridFillColumnWidth);
    for (SInt32 i = 0; i < std::min<SInt32>(columns, GridFillEntriesHeld(fColumnWidths)); ++i)
        grid->SetColWidth(i + 1, 1, GridFillEntryAt(fColumnWidths, i));
    for (SInt32 i = 0; i < std::min<SInt32>(rows, GridFillEntriesHeld(fRowHeights)); ++i)
        grid->SetRowHeight(i + 1, 1, GridFillEntryAt(fRowHeights, i));
}

// Returns false only when there is no cell data; otherwise it returns true, with an empty text for
// a cell outside the data. Rows and columns count from 1. In "a\tb\rc\td", cell row 2, column 2
// starts after the first carriage return, skips past one tab and gives "d". Cell text stops at the
// next tab and at 255 characters.
bool TGridFillResponder::BehaviorGetText(Point cell, CStr255_AC& text) {
    text = CStr255_AC();
    if (!fData) return false;
    if (cell.v < 1 || cell.h < 1) return true;
    const std::string_view data(*fData, size_t(GetHandleSize(fData)));
    size_t start = 0;
    for (SInt32 row = 1; row < cell.v; ++row) {
        const size_t end = data.find(kRowSeparator, start);
        if (end == std::string_view::npos) return true;
        start = end + 1;
    }
    // The last row has no carriage return after it, so an npos here takes the line to the end of
    // the data.
    std::string_view line = data.substr(start, data.find(kRowSeparator, start) - start);
    for (SInt32 column = 1; column < cell.h; ++column) {
        const size_t end = line.find(kCellSeparator);
        if (end == std::string_view::npos) return true;
        line.remove_prefix(end + 1);
    }
    line = line.substr(0, std::min<size_t>(line.find(kCellSeparator), 255));
    text.Assign(line.data(), line.size());
    return true;
}

// ---- TOpenWindResponder ----------------------------------------------------------------------

TOpenWindResponder::TOpenWindResponder(IdentifierType identifier, bool enabled, IdleFrequency idleFreq, SInt16 windowID,
                                       bool useDocument, bool openNewWindow, UInt8 respondsTo,
                                       CommandNumber menuCommand)
    : TRunModeResponder(identifier, enabled, idleFreq), fWindowResourceID(windowID), fUseDocument(useDocument),
      fOpenNewWindow(openNewWindow), fRespondsTo(respondsTo), fMenuCommand(menuCommand) {}

TOpenWindResponder* TOpenWindResponder::Clone() const {
    return new TOpenWindResponder(fIdentifier, fEnabled, fIdleFreq, fWindowResourceID, fUseDocument, fOpenNewWindow,
                                  fRespondsTo, fMenuCommand);
}

void TOpenWindResponder::PostOpenWindowCmd() {
    auto* owner = dynamic_cast<TView*>(GetOwner());
    // An owner that is not a view posts with a null document. The command carries the resource
    // file to use, and nothing is posted without gApplication.
    TDocument* document = owner ? owner->GetDocument() : nullptr;
    if (gApplication)
        gApplication->PostCommand(
            new TOpenWindowCmd(fWindowResourceID, fUseDocument, fOpenNewWindow, document, ResourceFileToUse()));
}

void TOpenWindResponder::DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) {
    // Each way of opening the window is gated by run mode and by its own fRespondsTo bit.
    if (ResponderActsOn(eventNumber) && RespondsTo(kRespondsToEvents)) PostOpenWindowCmd();
    TBehavior::DoEvent(eventNumber, source, event);
}

bool TOpenWindResponder::DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC hysteresis) {
    // A handled click returns true without reaching TBehavior; any other click goes on as usual.
    if (!gEditMode && RespondsTo(kRespondsToClicks)) {
        PostOpenWindowCmd();
        return true;
    }
    return TBehavior::DoMouseCommand(theMouse, event, hysteresis);
}

void TOpenWindResponder::DoMenuCommand(CommandNumber command) {
    // Only fMenuCommand opens the window, and every command still reaches TBehavior.
    if (!gEditMode && RespondsTo(kRespondsToCommand) && command == fMenuCommand) PostOpenWindowCmd();
    TBehavior::DoMenuCommand(command);
}

void TOpenWindResponder::DoSetupMenus() {
    TBehavior::DoSetupMenus();
    // The base sets up menus first; fMenuCommand is then enabled when this responder answers
    // commands in run mode.
    if (!gEditMode && RespondsTo(kRespondsToCommand)) Enable(fMenuCommand, true);
}

OSStatus TOpenWindResponder::DoUpdateStatusEvent(const HICommandStatus& status) {
    // Only statuses from a menu are handled. Other menu commands go to the base, while
    // fMenuCommand gets the same enable rule as DoSetupMenus.
    if (!status.FromMenu()) return eventNotHandledErr;
    if (status.command != fMenuCommand) return TBehavior::DoUpdateStatusEvent(status);
    Enable(fMenuCommand, !gEditMode && RespondsTo(kRespondsToCommand));
    return noErr;
}

// ---- TShowHideResponder ----------------------------------------------------------------------

TShowHideResponder::TShowHideResponder(IdentifierType identifier, bool enabled, IdleFrequency idleFreq,
                                       IdentifierType viewID, ShowHideType showFlag, ShowEnableType enableFlag)
    : TRunModeResponder(identifier, enabled, idleFreq), fViewID(viewID), fShowFlag(showFlag), fEnableFlag(enableFlag) {}

TShowHideResponder* TShowHideResponder::Clone() const {
    return new TShowHideResponder(fIdentifier, fEnabled, fIdleFreq, fViewID, fShowFlag, fEnableFlag);
}

void TShowHideResponder::DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) {
    if (ResponderActsOn(eventNumber)) ShowAndEnable();
    TBehavior::DoEvent(eventNumber, source, event);
}

void TShowHideResponder::ShowAndEnable() {
    auto* owner = dynamic_cast<TView*>(GetOwner());
    // Nothing happens for an owner that is not a view or has no superview. A missing target is
    // checked with ThrowIfNULLResource_AC.
    if (!owner || !owner->GetSuperView()) return;
    TView* target = FindResponderTarget(*this, fViewID);
    ThrowIfNULLResource_AC(target);
    const bool wasShown = target->IsShown();
    // The second argument to Show is true only when the shown state actually changes; a toggle
    // always changes it. An unknown flag changes nothing.
    switch (fShowFlag) {
        case kShowView: target->Show(true, !wasShown); break;
        case kHideView: target->Show(false, wasShown); break;
        case kToggleView: target->Show(!wasShown, true); break;
        default: break;
    }
    switch (fEnableFlag) {
        case kEnableView: target->ViewEnable(true, false); break;
        case kDisableView: target->ViewEnable(false, false); break;
        // Enable-while-shown uses the state after the show step, so a toggle that hides the target
        // also disables it.
        case kEnableWhileShown: target->ViewEnable(target->IsShown(), false); break;
        default: break;
    }
    // A field that is hidden or disabled must not keep the typing.
    if (dynamic_cast<TEditText*>(target) && target->IsTarget())
        if (TWindow* window = target->GetWindow()) (void)window->BecomeTarget();
}

// ---- TSysBeepResponder -----------------------------------------------------------------------

TSysBeepResponder::TSysBeepResponder() { SetEnable(false); }

TSysBeepResponder::TSysBeepResponder(IdentifierType identifier, bool enabled, IdleFrequency idleFreq, SInt16 beeps)
    : TRunModeResponder(identifier, enabled, idleFreq), fNumberOfBeeps(beeps) {}

TSysBeepResponder* TSysBeepResponder::Clone() const {
    return new TSysBeepResponder(fIdentifier, fEnabled, fIdleFreq, fNumberOfBeeps);
}

void TSysBeepResponder::DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) {
    if (ResponderActsOn(eventNumber)) SoundBeeps();
    TBehavior::DoEvent(eventNumber, source, event);
}

void TSysBeepResponder::SoundBeeps() {
    // A count of zero or less sounds nothing. Pauses fall only between beeps, so three beeps wait
    // twice.
    for (SInt16 i = 0; i < fNumberOfBeeps; ++i) {
        if (i > 0) Delay(kPauseBetweenBeeps);
        SysBeep(kResponderBeepTicks);
    }
}
