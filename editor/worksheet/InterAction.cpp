/*
 * Gives each view of the edited tree its worksheet behaviour in edit mode. TInterAction is a
 * behaviour chained onto each view. It draws the outline, class label, selection frame and grow
 * handle, and it turns keys and clicks into work: arrows nudge or resize, Enter, Return or the
 * text tool start in-place editing, and presses select, drag, duplicate-drag or resize through
 * posted commands. TCreationResponder sits on the proto view and handles creation-tool clicks and
 * marquee selection. Both read and change the selection through the shared CVBCManager and the
 * globals gEditMode and gActiveTool, and the free functions attach, find and strip these
 * behaviours.
 */
#include "editor/worksheet/InterAction.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "app/documents/ProtoDocument.h"
#include "app/manager/ProtoView.h"
#include "app/util/RsrcUtilities.h"
#include "app/manager/VBCManager.h"
#include "editor/arrange/Aligners.h"
#include "editor/worksheet/DirectEditText.h"
#include "editor/DisplayWindow.h"
#include "editor/EditorGlobals.h"
#include "app/widgets/UserWarnings.h"
#include "editor/EditorUnits.h"
#include "editor/ToolSelection.h"
#include "editor/worksheet/MarqueeSelector.h"
#include "editor/MeasureWindow.h"
#include "editor/worksheet/Resizer.h"
#include "editor/worksheet/ViewCommand.h"
#include "editor/worksheet/DupDragger.h"
#include "editor/worksheet/ViewDragger_VX.h"
#include "editor/clipboard/WSPasteCmd.h"
#include "framework/application/Application.h"
#include "framework/events/Input.h"
#include "framework/events/ToolboxEvent.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/toolbox/Cursors.h"
#include "framework/toolbox/Fonts.h"
#include "framework/toolbox/KeyCodes.h"
#include "framework/toolbox/Regions.h"
#include "framework/toolbox/Resources.h"
#include "framework/toolbox/SysBeep.h"
#include "framework/views/Button.h"
#include "framework/views/Control.h"
#include "framework/views/EditText.h"
#include "framework/views/IncludeView.h"
#include "framework/views/Popup.h"
#include "framework/views/ScrollBar.h"
#include "framework/views/Scroller.h"
#include "framework/views/TEView.h"
#include "framework/views/View.h"
#include "framework/windows/Window.h"
#include "streams/EditorSettings.h"
#include "streams/ObjectDictionary.h"
#include "streams/ProtoViewServer.h"

namespace {

// The outline of every view, the class-name label and the hiliting.
constexpr RGBColor kOutlineColor = {15000, 26500, 57300};
constexpr RGBColor kLabelColor = {27947, 47272, 57343};
constexpr RGBColor kBlack = {0, 0, 0};
constexpr SInt16 kLabelSize = 9;
constexpr SInt16 kCornerMark = 7;  // pixels per leg of the special view's corner marks

// The framework classes that are labelled with their class name at the top left.
constexpr const char* kLabelledKinds[] = {"TDialogView",
                                          "TGridView",
                                          "TTextGridView",
                                          "TTextListView",
                                          "TTEView",
                                          "TControl",
                                          "TView",
                                          "TLocationRelativeView",
                                          "TScroller",
                                          "TBeveledTargetBorderView",
                                          "TNotchedTargetBorderView",
                                          "TTargetBorderFrameView",
                                          "TNotchedTargetBorderFrameView",
                                          "TNotchedView",
                                          "TTabbedView",
                                          "TSmallTabbedView"};

// Relies on the four arrow codes forming one contiguous range from left to down.
bool IsArrow(UInt8 c) { return c >= kCharLeftArrow && c <= kCharDownArrow; }

// A null event counts as no modifier.
bool ShiftOrCommand(const TToolboxEvent* event) {
    return event && (event->IsShiftKeyPressed() || event->IsCommandKeyPressed());
}

// Polls the mouse until it is released or dragged; true when it was dragged.
bool WaitForDragOrRelease() {
    for (;;) {
        Point where{};
        MouseTrackingResult result = 0;
        // Polls with no timeout; it returns only once the mouse is dragged or released.
        TrackMouseLocation(nullptr, &where, &result);
        if (result == kMouseTrackingMouseDragged) return true;
        if (result == kMouseTrackingMouseUp) return false;
    }
}

// Whether a press on a view of a resource the editor does not write is kept from moving, sizing
// or duplicating views: a press that becomes a drag is told why, as every refused edit is; a
// click that only selects is not.
bool DragRefused(const CVBCManager& manager, bool dragging) {
    // For a writable resource nothing is refused and the press goes on.
    if (manager.CanWriteEdits()) return false;
    // When the mouse has not yet moved, this blocks until it moves or is released, so only a press
    // that turns into a drag calls RefusesEdit. Either way the caller is told to stop.
    if (dragging || WaitForDragOrRelease()) manager.RefusesEdit();
    return true;
}

// The view's top-left corner in the coordinates of the proto view it lies in.
CLongPoint_AC PositionInProto(const TView* view) {
    CLongPoint_AC at;
    // Stops at the proto view, or at a view with no superview, without adding that view's
    // location. For example, a button at (10,5) inside a box at (20,30) inside the proto view
    // gives (30,35).
    for (const TView* v = view; v && v->GetIdentifier() != kProtoViewID && v->GetSuperView(); v = v->GetSuperView())
        at += v->GetLocation();
    return at;
}

// Where in-place editors go: over the edited tree, in the view that holds the proto view.
TView* ProtoSuperView(const CVBCManager& manager) {
    // Null when no proto view has been read yet.
    TView* protoView = manager.GetProtoViewIfRead();
    return protoView ? protoView->GetSuperView() : nullptr;
}

// Clears the selection around a click, with the measure window's display held meanwhile.
void ClearSelectionsQuietly(CVBCManager& manager) {
    // The suppression holds back the measure window's display while the selections are cleared,
    // and releases it when this returns.
    CMeasureSuppression quiet;
    manager.ClearSelections();
}

}  // namespace

// ---- TCreationResponder -------------------------------------------------------------------------

TCreationResponder::TCreationResponder(TView* view, CVBCManager* manager, const CStr255_AC& text)
    : TBehavior(kCreationResponderID), fView(view), fManager(manager), fText(text) {}

// A behaviour without a manager has no document to answer.
TDocument* TCreationResponder::GetDocument() const { return fManager ? fManager->GetDocument() : nullptr; }

void TCreationResponder::GetProtoMouse(CLongPoint_AC& point) const {
    // Converts a point local to the owner into proto view coordinates one superview at a time,
    // stopping by the same rule as PositionInProto.
    for (const TView* v = fView; v && v->GetIdentifier() != kProtoViewID && v->GetSuperView(); v = v->GetSuperView())
        v->LocalToSuperView(point);
}

void TCreationResponder::DoKeyEvent(TToolboxEvent* event) {
    if (fManager && gEditMode && event) {
        // Backspace with a selection goes through the worksheet window's Clear command. Without a
        // worksheet window the key is swallowed anyway.
        if (event->GetCharCode() == kCharBackspace && fManager->AnyViewsSelected(false)) {
            if (TManagedWindow* worksheet = fManager->GetWindowOfKind(kWorksheetWindowKind))
                worksheet->DoMenuCommand(cClear);
            return;
        }
        // When exactly one TTEView is selected, the key is swallowed here and never reaches the
        // base behaviour.
        if (fManager->CountSelectedViews(false) == 1 &&
            dynamic_cast<TTEView*>(fManager->FirstFromSelectionList(false)) != nullptr)
            return;
    }
    TBehavior::DoKeyEvent(event);
}

bool TCreationResponder::DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC hysteresis) {
    // Outside edit mode, or without a manager, the base behaviour handles the click.
    if (!fManager || !gEditMode) return TBehavior::DoMouseCommand(theMouse, event, hysteresis);
    // Any creation tool consumes the click, whether or not an object is made.
    if (CreationToolSelected()) {
        // Tool 4021 makes nothing, nor does a click on a view that holds no others.
        if (gActiveTool != kNoCreationTool && CanHaveSubView(fView) && !fManager->RefusesEdit() && gApplication)
            gApplication->PostCommand(new TStdObjectCreationCmd(gActiveTool, GetDocument(), fView, fManager, theMouse));
        return true;
    }
    // A click beside the title being typed in place takes the keys from it, which applies the text.
    if (gCurrentDET) CleanUpDET();
    // A marquee starts only when the owner is unselected; any other tool, or a selected owner,
    // just empties the selection.
    if (gActiveTool == kMarqueeTool && !IsOwnerSelected()) {
        // Shift or Command keeps the current selection so the marquee adds to it.
        if (!ShiftOrCommand(event)) ClearSelectionsQuietly(*fManager);
        CLongPoint_AC protoPoint = theMouse;
        // The marquee works in proto view coordinates, so the local mouse is converted first.
        GetProtoMouse(protoPoint);
        TView* protoView = fManager->GetProtoViewIfRead();
        // Nothing is posted until a proto view has been read.
        if (protoView && gApplication) gApplication->PostCommand(new TMarqueeSelector(fManager, protoView, protoPoint));
    } else {
        ClearSelectionsQuietly(*fManager);
    }
    // The selection stands emptied until a marquee fills it: the measure window says so.
    if (TMeasureWindow* measure = TMeasureWindow::GetOpen()) measure->SetMeasurementDisplay(fManager->GetSpecialView());
    fManager->RefreshSelection(kWorksheetWindowKind, true);
    return true;
}

// ---- TInterAction -------------------------------------------------------------------------------

TInterAction::TInterAction(TView* view, CVBCManager* manager, const CStr255_AC& className)
    : TCreationResponder(view, manager, {}) {
    // The base constructor set the creation-responder identifier; it is replaced here so that
    // GetInterAction finds this behaviour.
    fIdentifier = kInterActionID;
    fEnabled = true;
    // Creates the view's dictionary entry under the given class name; a null view gets none.
    if (view) ObjectDictionary().MakeNewExtraInfo(view, className, true);
}

void TInterAction::SelectOwner(bool select) {
    TBehavior::SelectOwner(select);
    if (!fView) return;
    // Selecting makes the view its window's target, and the current target at once only when that
    // window is active.
    if (select && !fView->IsTarget()) {
        if (TWindow* window = fView->GetWindow()) {
            window->SetWindowTarget(fView);
            if (window->IsWindowActive()) fView->BecomeTarget();
        }
    }
    // Redraws so the selection frame appears or disappears, but only while a worksheet window
    // exists.
    if (fManager && fManager->GetWindowOfKind(kWorksheetWindowKind)) fView->ForceRedraw();
}

Rect TInterAction::GetViewBounds(const TView* view) {
    // A control draws in its control rectangle (inset when it is sizeable): its frame follows
    // what the control really draws, not the view's whole extent.
    if (const auto* control = dynamic_cast<const TCtlMgr*>(view))
        return control->ViewToQDRect(control->GetControlRect());
    // Any view other than a control uses its whole extent in QuickDraw coordinates.
    return view->GetQDExtent();
}

bool TInterAction::TestForGrow(const TView* view, const CLongPoint_AC& protoPoint) {
    // A view without an interaction has no handle and never grows.
    const TInterAction* interaction = GetInterAction(view);
    if (!interaction) return false;
    CLongRect_AC handle = interaction->fHandleRect;
    const CLongPoint_AC at = PositionInProto(view);
    // fHandleRect is in the view's local coordinates, as CalcHandle last set it during a hiliting
    // draw. Shifting it by the view's proto position puts it in protoPoint's space: a handle at
    // (90,40)-(100,50) in a view at (30,35) becomes (120,75)-(130,85).
    handle.Offset(at.h, at.v);
    return handle.Contains(protoPoint);
}

void TInterAction::Draw(const CLongRect_AC& area) {
    if (gEditMode && fView) {
        DrawGlitzStuff();
        // The selection is the editor's state, not part of the views: a page being printed
        // (drawn as vectors) shows the views without its frame and handle.
        const GrafPtr port = GetQDPort();
        // A port with a vector context is taken to be printing.
        const bool printing = port && port->GetVectorContext();
        if (IsOwnerSelected() && !printing) DrawHiliting();
    }
    TBehavior::Draw(area);
}

void TInterAction::DrawGlitzStuff() {
    CSavePort saved;  // pen, colours and text come back on every path
    const Rect bounds = GetViewBounds(fView);
    RGBForeColor(&kOutlineColor);
    // adMin keeps the smaller of each colour component, so the dotted outline darkens what the
    // view drew instead of painting over it.
    PenMode(adMin);
    PenPat(&kGrayPattern);
    FrameRect(&bounds);
    PenNormal();

    CStr255_AC name;
    if (gObjectDictionary) gObjectDictionary->GetOwnerClassName(fView, name, false);
    GetRealClassNameHack(name);
    // kind starts as the class name and GetMAName may replace it; the comparisons below test kind,
    // but the label drawn is always name.
    CStr255_AC kind = name;
    GetMAName(fView, kind);
    const std::string_view kindName = kind.View();
    // A picture gets its name at the bottom left with nothing erased behind it; the listed
    // framework kinds get theirs at the top left over an erased strip; any other kind gets no
    // label.
    if (kindName == "TPicture") {
        TextFont(kFontIDGeneva);
        TextFace(bold);
        TextSize(kLabelSize);
        RGBForeColor(&kLabelColor);
        MoveTo(SInt16(bounds.left + 4), SInt16(bounds.bottom - 4));
        DrawString(name.Pascal());
        return;
    }
    for (const char* labelled : kLabelledKinds)
        if (kindName == labelled)
            return EraseDrawString(kLabelColor, SInt16(bounds.left + 4), SInt16(bounds.top + 11), name, bounds);
}

void TInterAction::EraseDrawString(const RGBColor& color, SInt16 h, SInt16 v, const CStr255_AC& text,
                                   const Rect& bounds) {
    // The scope guard puts the saved clip back on every exit, so the label never leaves a narrowed
    // clip behind.
    OwnedRgn savedClip = NewOwnedRgn();
    GetClip(savedClip.get());
    CScopeExit_AC restoreClip([&savedClip] { SetClip(savedClip.get()); });
    auto clipTo = [&savedClip](Rect limit) {
        // An inverted rectangle is clamped to empty before RectRgn, and the result is intersected
        // with the saved clip, so the label never draws outside the clip already in force.
        limit.bottom = std::max<SInt16>(limit.top, limit.bottom);
        limit.right = std::max<SInt16>(limit.left, limit.right);
        OwnedRgn clip = NewOwnedRgn();
        RectRgn(clip.get(), &limit);
        SectRgn(clip.get(), savedClip.get(), clip.get());
        SetClip(clip.get());
    };
    Rect inside = bounds;
    // Pulls the bottom and right edges in by one pixel so the label stays inside the outline; an
    // edge that would go negative becomes 0.
    inside.bottom = SInt16(std::max(0, inside.bottom - 1));
    inside.right = SInt16(std::max(0, inside.right - 1));
    clipTo(inside);
    TextFont(kFontIDGeneva);
    TextFace(bold);
    TextSize(kLabelSize);
    FontInfo info{};
    GetFontInfo(&info);
    const SInt16 width = StringWidth(text.Pascal());
    // The erased strip spans the font's ascent and descent around the baseline and reaches 3
    // pixels left of the text and 2 past its end. For example, h=14 with a width of 40 erases from
    // 11 to 56.
    const Rect erase{SInt16(v - info.ascent), SInt16(h - 3), SInt16(v + info.descent), SInt16(h + width + 2)};
    EraseRect(&erase);
    RGBForeColor(&color);
    // The text is drawn under a clip one pixel narrower than the one used for the erase, which
    // keeps it off the right border.
    inside.right = SInt16(std::max<SInt32>(inside.left, inside.right - 1));
    clipTo(inside);
    MoveTo(h, v);
    DrawString(text.Pascal());
}

void TInterAction::DrawHiliting() {
    // The hiliting is drawn only when Focus succeeds.
    if (!gEditMode || !IsOwnerSelected() || !fView->Focus()) return;
    CSavePort saved;
    const Rect bounds = GetViewBounds(fView);
    RGBForeColor(&kBlack);
    // A 2-pixel gray frame over the outline marks the selection.
    PenSize(2, 2);
    PenPat(&kGrayPattern);
    FrameRect(&bounds);
    PenNormal();
    // The special view, the one the measure and attributes windows are given, gets L-shaped marks
    // at three corners; the bottom right holds the handle instead.
    if (fManager && fManager->GetSpecialView() == fView) {
        // Each leg spans kCornerMark pixels counting both ends, hence the 6-pixel offset from the
        // corner pixel.
        const SInt16 leg = kCornerMark - 1;
        MoveTo(bounds.left, SInt16(bounds.top + leg));
        LineTo(bounds.left, bounds.top);
        LineTo(SInt16(bounds.left + leg), bounds.top);
        MoveTo(SInt16(bounds.right - kCornerMark), bounds.top);
        LineTo(SInt16(bounds.right - 1), bounds.top);
        LineTo(SInt16(bounds.right - 1), SInt16(bounds.top + leg));
        MoveTo(bounds.left, SInt16(bounds.bottom - kCornerMark));
        LineTo(bounds.left, SInt16(bounds.bottom - 1));
        LineTo(SInt16(bounds.left + leg), SInt16(bounds.bottom - 1));
    }
    // The handle is recomputed at each hiliting draw, and that stored rect is what TestForGrow and
    // the click tests later read.
    CalcHandle();
    DrawHandle();
}

void TInterAction::CalcHandle() {
    const CLongRect_AC extent = fView->GetExtent();
    // The handle is the kGrowHandleSize square in the bottom-right corner of the extent; the
    // saturating subtraction keeps a coordinate near the minimum from wrapping.
    fHandleRect = CLongRect_AC(SaturatingSub_AC(extent.right, kGrowHandleSize),
                               SaturatingSub_AC(extent.bottom, kGrowHandleSize), extent.right, extent.bottom);
}

void TInterAction::DrawHandle() {
    const Rect handle = fView->ViewToQDRect(fHandleRect);
    PaintRect(&handle);
}

void TInterAction::DoKeyEvent(TToolboxEvent* event) {
    if (!fManager || !event) return TCreationResponder::DoKeyEvent(event);
    const UInt8 c = event->GetCharCode();
    // Arrows move views only in edit mode and only when something is selected; otherwise they fall
    // through like other keys.
    if (gEditMode && IsArrow(c) && fManager->AnyViewsSelected(false)) {
        // A refused edit swallows the arrow.
        if (fManager->RefusesEdit()) return;
        TView* protoView = fManager->GetProtoViewIfRead();
        std::vector<TView*> selected;
        // The selection is copied first without the proto view, so the proto view is never nudged
        // and the moves work on a fixed list.
        if (CViewList* list = fManager->GetSelectionList())
            for (ArrayIndex_AC i = 1; i <= list->GetSize(); ++i)
                if (TView* view = list->At(i); view != protoView) selected.push_back(view);
        for (TView* view : selected) MoveActiveViews(view, event);
        if (TMeasureWindow* measure = TMeasureWindow::GetOpen())
            measure->SetMeasurementDisplay(fManager->GetSpecialView());
        fManager->RefreshAttributes(kWorksheetWindowKind, true);
        if (TDocument* document = GetDocument())
            document->SetChangeCount(std::max<SInt32>(document->GetChangeCount() + 1, 1));
        return;
    }
    if (gEditMode && (c == kCharEnter || c == kCharReturn)) {
        // In-place editing needs exactly one selected view and opens over this behaviour's own
        // view; any other count beeps.
        if (fManager->CountSelectedViews(false) == 1)
            DoMakeDirectEditText(fManager, ProtoSuperView(*fManager), fView);
        else
            SysBeep(10);
        return;
    }
    TCreationResponder::DoKeyEvent(event);
}

void TInterAction::MoveActiveViews(TView* view, const TToolboxEvent* event) {
    if (!view || !event) return;
    // One arrow press is one pixel in its direction.
    SInt32 dh = 0, dv = 0;
    switch (event->GetCharCode()) {
        case kCharLeftArrow: dh = -1; break;
        case kCharRightArrow: dh = 1; break;
        case kCharUpArrow: dv = -1; break;
        case kCharDownArrow: dv = 1; break;
        default: return;
    }
    if (dynamic_cast<TCtlMgr*>(view)) view->ForceRedraw();
    // Without Option the view moves by the step.
    if (!event->IsOptionKeyPressed()) {
        view->Locate(view->GetLocation() + CLongPoint_AC(dh, dv), true);
        return;
    }
    const CLongPoint_AC size = view->GetSize();
    // With Option the size changes instead: the view is first set 6 smaller each way, then to its
    // old size plus the step, each side at least 1. For example, 50x20 with Right becomes 44x14
    // and then 51x20.
    const CLongPoint_AC shrunk = size - CLongPoint_AC(6, 6), grown = size + CLongPoint_AC(dh, dv);
    view->Resize(CLongPoint_AC(std::max<SInt32>(shrunk.h, 1), std::max<SInt32>(shrunk.v, 1)), true);
    view->Resize(CLongPoint_AC(std::max<SInt32>(grown.h, 1), std::max<SInt32>(grown.v, 1)), true);
}

bool TInterAction::DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC hysteresis) {
    if (!fManager || !gEditMode || !fView) return TCreationResponder::DoMouseCommand(theMouse, event, hysteresis);
    const bool selected = IsOwnerSelected();
    // Creation tools, and the marquee on an unselected view, are handled as on the proto view.
    if (CreationToolSelected() || (gActiveTool == kMarqueeTool && !selected))
        return TCreationResponder::DoMouseCommand(theMouse, event, hysteresis);
    const bool shifted = event && event->IsShiftKeyPressed();

    if (gActiveTool == kTextTool) {
        // Unless the view is already the special view and alone in the selection, it becomes the
        // only selected view before the editor opens.
        if (!(fManager->GetSpecialView() == fView && fManager->CountSelectedViews(true) == 1)) {
            ClearSelectionsQuietly(*fManager);
            fManager->AddViewToSelection(fView);
        }
        DoMakeDirectEditText(fManager, ProtoSuperView(*fManager), fView);
        return true;
    }
    // With Option the owner is selected if needed; a drag then posts a duplicate and its dragger,
    // while a plain click posts nothing.
    if (event && event->IsOptionKeyPressed()) {
        if (!selected) {
            ClearSelectionsQuietly(*fManager);
            fManager->AddViewToSelection(fView);
        }
        // A drag duplicates the selection and moves the copies; either way the owner leads.
        if (WaitForDragOrRelease()) PostDuplicateDrag(theMouse, shifted);
        // The owner becomes the special view whether or not the mouse moved.
        fManager->SetSpecialView(fView);
        fManager->RefreshSelection(kWorksheetWindowKind, true);
        return true;
    }
    if (!selected) {
        // A press on an unselected view may fall on the grow handle of a selected view it
        // overlaps; that resize then takes the click.
        if (SuperGrowFound(theMouse, shifted)) return true;
        if (!ShiftOrCommand(event)) ClearSelectionsQuietly(*fManager);
        fManager->AddViewToSelection(fView);
        // Only a press that turns into a drag moves anything; a click just selects.
        if (WaitForDragOrRelease()) DoDrag(theMouse, shifted, true);
        fManager->RefreshSelection(kWorksheetWindowKind, true);
        return true;
    }
    // The owner's own handle starts a resize, with the offset being the press's distance from the
    // handle's bottom-right corner.
    if (fHandleRect.Contains(theMouse)) {
        PostResizer(fView, theMouse - fHandleRect.BotRight(), shifted);
        fManager->SetSpecialView(fView);
        fManager->RefreshSelection(kWorksheetWindowKind, true);
        return true;
    }
    // With Shift or Command on a selected view, a drag moves the selection and a click deselects
    // the view and resets the cursor.
    if (ShiftOrCommand(event)) {
        if (WaitForDragOrRelease()) {
            DoDrag(theMouse, shifted, true);
        } else {
            fManager->RemoveViewFromSelection(fView);
            DoSetCursor(theMouse, nullptr);
        }
        fManager->RefreshSelection(kWorksheetWindowKind, true);
        return true;
    }
    // A double click opens the attributes window for the view, showing the watch cursor meanwhile.
    if (event && event->GetClickCount() == 2) {
        if (std::optional<Cursor> watch = LoadCursor(watchCursor)) SetCursor(*watch);
        fManager->SetSpecialView(fView);
        fManager->OpenAttributesWindow();
        return true;
    }
    // A plain press on a selected view drags at once. Passing false lets DragRefused wait for a
    // real drag before it warns.
    DoDrag(theMouse, shifted, false);
    return true;
}

bool TInterAction::SuperGrowFound(const CLongPoint_AC& mouse, bool shifted) {
    // The mouse is put in proto coordinates so it can be tested against each selected view's
    // handle.
    const CLongPoint_AC protoPoint = PositionInProto(fView) + mouse;
    CViewList* list = fManager->GetSelectionList();
    if (!list) return false;
    // The first selected view, in list order, whose handle holds the point takes the resize.
    for (ArrayIndex_AC i = 1; i <= list->GetSize(); ++i) {
        TView* view = list->At(i);
        if (!TestForGrow(view, protoPoint)) continue;
        const TInterAction* interaction = GetInterAction(view);
        // The offset is measured from that view's handle corner, in that view's own coordinates.
        PostResizer(view, protoPoint - PositionInProto(view) - interaction->fHandleRect.BotRight(), shifted);
        fManager->SetSpecialView(view);
        fManager->RefreshSelection(kWorksheetWindowKind, true);
        return true;
    }
    return false;
}

void TInterAction::DoDrag(const CLongPoint_AC& mouse, bool shifted, bool dragging) {
    // Nothing is posted for an unwritable resource; dragging says whether the mouse has already
    // moved.
    if (DragRefused(*fManager, dragging) || !gApplication) return;
    // The drag works in the superview of the outermost selected view around the owner, so nested
    // selections move as one; without such a view the owner's superview is used.
    TView* outermost = fManager->SuperestSelectedView(fView);
    TView* container = outermost ? outermost->GetSuperView() : fView->GetSuperView();
    if (!container) return;
    CLongPoint_AC inContainer = mouse;
    // The mouse passes through window coordinates into the container's.
    fView->LocalToWindow(inContainer);
    container->WindowToLocal(inContainer);
    gApplication->PostCommand(new TViewDragger_VX(GetDocument(), container, fManager, shifted, inContainer));
}

void TInterAction::PostDuplicateDrag(const CLongPoint_AC& mouse, bool shifted) {
    // Passing true makes a refused edit warn at once, since WaitForDragOrRelease has already seen
    // the drag.
    if (DragRefused(*fManager, true) || !gApplication || fManager->CountSelectedViews(false) == 0) return;
    TView* outermost = fManager->SuperestSelectedView(fView);
    TView* container = outermost ? outermost->GetSuperView() : fView->GetSuperView();
    if (!container) return;
    CLongPoint_AC inContainer = mouse;
    fView->LocalToWindow(inContainer);
    container->WindowToLocal(inContainer);
    // The dragger owns the duplicate and refreshes the windows for it.
    auto duplicate = std::make_unique<TWSDupCmd>(cDuplicate, fManager, false);
    duplicate->SetFreeOnCompletion(false);
    duplicate->SetRefresh(false);
    auto dragger =
        std::make_unique<TDupDragger>(GetDocument(), container, fManager, shifted, duplicate.get(), inContainer);
    // The duplicate is posted ahead of its dragger, as the dragger requires. Both are held by
    // unique_ptr until then, so a throw while building the dragger frees the duplicate.
    gApplication->PostCommand(duplicate.release());
    gApplication->PostCommand(dragger.release());
}

void TInterAction::PostResizer(TView* view, const CLongPoint_AC& offset, bool shifted) {
    TView* superview = view ? view->GetSuperView() : nullptr;
    // Passing false lets an unwritable resource wait for a drag before warning.
    if (!superview || DragRefused(*fManager, false) || !gApplication) return;
    // The press, at the handle's corner less the offset, in the superview's shown coordinates.
    CLongPoint_AC mouse = view->GetExtent().BotRight() + offset;
    view->LocalToSuperView(mouse);
    gApplication->PostCommand(
        new TResizer(GetDocument(), superview, superview->GetScroller(true), view, shifted, offset, mouse));
}

bool TInterAction::DoSetCursor(const CLongPoint_AC& localPoint, RgnHandle cursorRgn) {
    if (!gEditMode || !fView) return TCreationResponder::DoSetCursor(localPoint, cursorRgn);
    // When a region is asked for, it is the drawn bounds.
    if (cursorRgn) {
        // The cursor holds while the mouse stays on the owner.
        const Rect bounds = GetViewBounds(fView);
        RectRgn(cursorRgn, &bounds);
    }
    // The cross is the default, and an ID of 0 means the arrow. The arrow tool uses it, as does a
    // creation tool over a view that cannot hold others.
    ResID cursorID = crossCursor;
    if (gActiveTool == kArrowTool)
        cursorID = 0;
    else if (gActiveTool == kTextTool)
        cursorID = kTextToolCursorID;
    else if (gActiveTool == kMarqueeTool && IsOwnerSelected())
        cursorID = kMarqueeDragCursorID;
    else if (CreationToolSelected() && !CanHaveSubView(fView))
        cursorID = 0;
    if (cursorID == 0) {
        SetCursor(GetArrowCursor());
        return true;
    }
    std::optional<Cursor> cursor;
    {
        // Cursors are read from the application's resource file; a failed load falls back to the
        // arrow.
        CUseApplicationResFile application;
        cursor = LoadCursor(cursorID);
    }
    SetCursor(cursor ? *cursor : GetArrowCursor());
    return true;
}

// ---- The services -------------------------------------------------------------------------------

TInterAction* GetInterAction(const TView* view) {
    if (!view) return nullptr;
    // The identifier is matched first and then the type is checked, so a behaviour of another type
    // with the same identifier is passed over.
    for (TBehavior* b = view->GetFirstBehavior(); b; b = b->GetNextBehavior())
        if (b->GetIdentifier() == kInterActionID)
            if (auto* interaction = dynamic_cast<TInterAction*>(b)) return interaction;
    return nullptr;
}

void AddResponder(TView* view, CVBCManager* manager, bool named) {
    if (!view) return;
    // A named view is labelled with its registered class name, an unnamed one with an empty name.
    const CStr255_AC name = named ? RegisteredClassNameOf(view) : CStr255_AC();
    // A named scroller scroll bar gets only a dictionary entry, with no interaction behaviour.
    if (named && dynamic_cast<TScrollerScrollBar*>(view)) {
        ObjectDictionary().MakeNewExtraInfo(view, name, true);
        return;
    }
    auto interaction = std::make_unique<TInterAction>(view, manager, name);
    view->InsertBehavior(interaction.get(), nullptr);
    // Ownership is given up only after InsertBehavior returns, so a throw there still frees the
    // behaviour.
    interaction.release();  // the view's chain owns it
    // For an unnamed scroller, its two bars get empty dictionary entries as well.
    if (auto* scroller = dynamic_cast<TScroller*>(view); scroller && !named)
        for (SInt16 index : {kVSB, kHSB})
            if (TScrollerScrollBar* bar = scroller->GetScrollBar(index))
                ObjectDictionary().MakeNewExtraInfo(bar, CStr255_AC(), true);
    ObjectDictionary().AddAdornersToDictionary(view);
}

void RemoveResponders(TView* view) {
    // Depth first without recursion: an edited tree can be as deep as a file makes it.
    std::vector<TView*> pending;
    if (view) pending.push_back(view);
    while (!pending.empty()) {
        TView* current = pending.back();
        pending.pop_back();
        TBehavior* interaction = nullptr;
        // Only the first interaction behaviour of each view is removed, and it is deleted only
        // when RemoveBehavior reports success.
        for (TBehavior* b = current->GetFirstBehavior(); b && !interaction; b = b->GetNextBehavior())
            if (b->GetIdentifier() == kInterActionID) interaction = b;
        if (interaction && current->RemoveBehavior(interaction)) delete interaction;
        // Subviews are pushed in reverse order so they are visited in index order.
        for (SInt32 i = current->CountSubViews() - 1; i >= 0; --i) pending.push_back(current->GetSubView(i));
    }
}

bool CanHaveSubView(const TView* view) {
    // Creation clicks and the cursor consult this: a creation tool makes nothing inside these
    // kinds.
    return view && !dynamic_cast<const TIncludeView*>(view) && !dynamic_cast<const TScrollBar*>(view) &&
           !dynamic_cast<const TPopup*>(view) && !dynamic_cast<const TEditText*>(view) &&
           !dynamic_cast<const TTEView*>(view) && !dynamic_cast<const TButton*>(view);
}

bool CanPasteInto(const TView* view) {
    // Pasting is refused only into include views and scroll bars, a narrower rule than
    // CanHaveSubView.
    return view && !dynamic_cast<const TIncludeView*>(view) && !dynamic_cast<const TScrollBar*>(view);
}

namespace {
TBehavior* MakeInterAction(TView* view, const CStr255_AC& className) {
    // An interaction made through this hook starts with no manager; SetInterActionManager supplies
    // one later.
    return new TInterAction(view, nullptr, className);
}
TBehavior* MakeCreationResponder(TView* protoView, CVBCManager* manager) {
    return new TCreationResponder(protoView, manager, CStr255_AC());
}
TBehavior* MakeUnnamedInterAction(TView* view, CVBCManager* manager) {
    return new TInterAction(view, manager, CStr255_AC());
}
TBehavior* FindInterAction(const TView* view) { return GetInterAction(view); }
void SetInterActionManager(TBehavior* interaction, CVBCManager* manager) {
    // Behaviours of any other type are left untouched.
    if (auto* own = dynamic_cast<TInterAction*>(interaction)) own->SetManager(manager);
}
}  // namespace

// Registration makes both behaviour classes creatable by name, and the hooks let code holding only
// these function pointers make, find and attach interactions.
void InitUResponders() {
    CClassRegistration_AC::RegisterClass_AC<TInterAction>("TInterAction");
    CClassRegistration_AC::RegisterClass_AC<TCreationResponder>("TCreationResponder");
    RegisterSprdEvenDialogView();
    gMakeInterActionHook = &MakeInterAction;
    gMakeCreationResponderHook = &MakeCreationResponder;
    gMakeUnnamedInterActionHook = &MakeUnnamedInterAction;
    gFindInterActionHook = &FindInterAction;
    gSetInterActionManagerHook = &SetInterActionManager;
}
