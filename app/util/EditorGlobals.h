// The editing subsystem's globals that the application sets at start and that the palettes,
// the measure window and the selection drawing read.
#pragma once

#include "framework/foundation/Geometry_AC.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/toolbox/Patterns.h"

class CVBCManager;
class TBehavior;
class TView;
class TWindow;

// Palette tools.
inline constexpr SInt16 kArrowTool = 1100;
inline constexpr SInt16 kMarqueeTool = 1101;
inline constexpr SInt16 kTextTool = 1102;
inline constexpr SInt16 kFirstCreationTool = 4000;

inline SInt16 gActiveTool = kArrowTool;

inline bool ArrowToolSelected() { return gActiveTool == kArrowTool; }
inline bool MarqueeToolSelected() { return gActiveTool == kMarqueeTool; }
inline bool TextToolSelected() { return gActiveTool == kTextTool; }

// The measure window and the tool palette, or none; their windows are owned by the application's
// window list while open, so these only point at them.
inline TWindow* gMeasureWindow = nullptr;
inline TWindow* gStandardPalette = nullptr;
// The measure window's services, which its unit sets: the view (none: "No Selection") shown in
// the open measure window, and a measure window made, placed and opened (none when it cannot be).
inline void (*gMeasureViewHook)(TView* view) = nullptr;
inline TWindow* (*gOpenMeasureWindowHook)(TView* view) = nullptr;
// Ends the open in-place title editor (its text applied, or dropped when the view refuses it);
// the direct-edit unit sets it. Run before a document closes or saves and before run mode.
inline void (*gCleanUpDETHook)() = nullptr;
inline void CleanUpOpenDET() {
    if (gCleanUpDETHook) gCleanUpDETHook();
}
// Ends it so (or, without `apply`, drops its text) when it stands over the view or one the view
// holds; the same unit sets it. Run before views leave their tree, while the editor may still
// read them.
inline void (*gEndDETOverHook)(const TView* view, bool apply) = nullptr;
inline void EndOpenDETOver(const TView* view, bool apply) {
    if (gEndDETOverHook) gEndDETOverHook(view, apply);
}
// Where they were last; a zero first coordinate means none was saved.
inline CLongPoint_AC gMeasureWndLocation;
inline CLongPoint_AC gStdPaletteLocation;

// The pen patterns of the selection, of views being dragged and of views being sized.
inline Pattern gSelectionPat = kGrayPattern;
inline Pattern gDraggingPat = kGrayPattern;
inline Pattern gSizingPat = kGrayPattern;

// The edit-mode behaviors, which the responders' unit makes and finds for the manager and the
// proto view (it installs these at start-up): the proto view's creation responder; an interaction
// for a view the manager makes itself, under no name in the object dictionary; the view's
// interaction, none without one; and the manager an interaction serves.
inline TBehavior* (*gMakeCreationResponderHook)(TView* protoView, CVBCManager* manager) = nullptr;
inline TBehavior* (*gMakeUnnamedInterActionHook)(TView* view, CVBCManager* manager) = nullptr;
inline TBehavior* (*gFindInterActionHook)(const TView* view) = nullptr;
inline void (*gSetInterActionManagerHook)(TBehavior* interaction, CVBCManager* manager) = nullptr;
