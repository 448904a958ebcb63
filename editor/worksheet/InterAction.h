// The edit-mode behaviors: the creation responder the proto view carries first ('Crea'), and
// the behavior every other edited view carries ('IAct'). In edit mode they draw each view's
// outline, class name and selection, turn clicks into selection changes (and, as the commands
// come, into creating, moving and resizing views), nudge the selected views with the arrow keys
// and choose the cursor for the tool in force; in run mode they pass everything on. The view
// reader attaches an interaction to each view it reads in editor mode, and the editor-mode
// writer leaves it out of the stream.
#pragma once

#include "framework/foundation/Geometry_AC.h"
#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/views/Behavior.h"
#include "resources/ApplicationResourceIDs.h"
#include "streams/ProtoViewServer.h"

class CVBCManager;
class TDocument;
class TView;
class TToolboxEvent;

// The creation tool that makes nothing.
inline constexpr SInt16 kNoCreationTool = 4021;

// The application's cursor of the marquee tool over a selected view (the text tool's is
// kTextToolCursorID).
inline constexpr ResID kMarqueeDragCursorID = 1001;

// The grow handle's side, in pixels, at the bottom-right corner of a selected view.
inline constexpr SInt32 kGrowHandleSize = 5;

class TCreationResponder : public TBehavior {
public:
    TCreationResponder() : TCreationResponder(nullptr, nullptr, {}) {}
    TCreationResponder(TView* view, CVBCManager* manager, const CStr255_AC& text);

    TView* GetView() const { return fView; }
    CVBCManager* GetManager() const { return fManager; }
    void SetManager(CVBCManager* manager) { fManager = manager; }
    const CStr255_AC& GetText() const { return fText; }

    // In edit mode Backspace with a view other than the proto view selected clears from the
    // worksheet; a lone selected text view keeps every other key from the views behind it.
    void DoKeyEvent(TToolboxEvent* event) override;
    // A click on the proto view, or one an interaction passes on: a creation tool creates (when
    // that command is there), the marquee tool starts a marquee, any other clears the selection.
    bool DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC hysteresis) override;
    // A view stored disabled is still one the user selects and moves.
    bool TakesClicksOfADisabledOwner() const override { return true; }

    // The point, given in the owner's coordinates, in the proto view's.
    void GetProtoMouse(CLongPoint_AC& point) const;

protected:
    // The document of the manager; none without a manager.
    TDocument* GetDocument() const;

    TView* fView = nullptr;           // not owned: the view owns us through its behavior chain
    CVBCManager* fManager = nullptr;  // not owned; none while the view reader makes us
    CStr255_AC fText;
};

class TInterAction : public TCreationResponder {
public:
    TInterAction() : TInterAction(nullptr, nullptr, {}) {}
    // Records the class name for the view in the object dictionary (an empty record name when
    // it is the view's registered class name). The caller attaches the behavior.
    TInterAction(TView* view, CVBCManager* manager, const CStr255_AC& className);

    bool IsSelected() const { return IsOwnerSelected(); }
    // Selects or deselects the view: a selected view becomes its window's target, and its
    // hiliting is drawn anew when the worksheet is open.
    void SelectOwner(bool select) override;

    void DoKeyEvent(TToolboxEvent* event) override;
    bool DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC hysteresis) override;
    void Draw(const CLongRect_AC& area) override;
    bool DoSetCursor(const CLongPoint_AC& localPoint, RgnHandle cursorRgn) override;

    // The grow handle in the owner's coordinates, as the last hiliting drew it; empty before.
    const CLongRect_AC& GetHandleRect() const { return fHandleRect; }
    // The view's extent in QuickDraw coordinates of its focused port.
    static Rect GetViewBounds(const TView* view);
    // Whether the point (proto-view coordinates) lies in the grow handle of the view.
    static bool TestForGrow(const TView* view, const CLongPoint_AC& protoPoint);
    // The outline and, for containers and pictures, the class name.
    void DrawGlitzStuff();
    // The grey frame, the special view's corner marks and the grow handle.
    void DrawHiliting();
    // One pixel on each selected view but the proto view, or one pixel of size with option.
    static void MoveActiveViews(TView* view, const TToolboxEvent* event);

private:
    // The grow handle of a selected view under the click, the views in front of it
    // notwithstanding: that view becomes the special view. False when there is none.
    bool SuperGrowFound(const CLongPoint_AC& mouse, bool shifted);
    void CalcHandle();
    void DrawHandle();
    void EraseDrawString(const RGBColor& color, SInt16 h, SInt16 v, const CStr255_AC& text, const Rect& bounds);
    // Moves the selected views with the mouse (in the owner's coordinates) as it is dragged;
    // `dragging` when the press has already become a drag.
    void DoDrag(const CLongPoint_AC& mouse, bool shifted, bool dragging);
    // Resizes the view by its grow handle; `offset` is the press's distance from the handle's
    // bottom-right corner.
    // Posts a duplicate of the selection and the dragger that moves the copies.
    void PostDuplicateDrag(const CLongPoint_AC& mouse, bool shifted);
    void PostResizer(TView* view, const CLongPoint_AC& offset, bool shifted);

    CLongRect_AC fHandleRect;
};

// The view's edit-mode behavior; none for a view without one.
TInterAction* GetInterAction(const TView* view);

// Gives a view made or pasted on the worksheet its edit-mode behavior, first in its chain, and
// records it (and, unnamed, a new scroller's scroll bars) in the object dictionary: under the
// view's registered class name when `named`, else under no name. A scroller's scroll bar that is
// named gets only its record.
void AddResponder(TView* view, CVBCManager* manager, bool named);
// Removes and deletes the 'IAct' behavior of the view and of every view below it.
void RemoveResponders(TView* view);
// Whether a creation tool may make a view inside the view.
bool CanHaveSubView(const TView* view);
// Whether pasted views may go inside the view.
bool CanPasteInto(const TView* view);

// Registers the responder classes and lets the editor-mode view reader attach interactions.
void InitUResponders();
