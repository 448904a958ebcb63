// The worksheet of a view resource: the edited views drawn at their real size inside its
// scroller ('scrl', a TWSScroller), whose subview is the resource's proto view, under a strip
// (a TWSDialogView) with the window switch ('inWd') and the window's attributes ('WArb'). When
// the resource's root is a window, the scroller shades what lies beyond the window's size and
// draws the window's edges and the sizer. The worksheet keeps the tool palette in step with it.
#pragma once

#include "editor/DisplayWindow.h"
#include "framework/views/DialogView.h"
#include "framework/views/Scroller.h"
#include "resources/WindowKinds.h"  // the scroller's and the window switch's identifiers

class CVBCManager;

inline constexpr IdentifierType kWindowAttributesID = 'WArb';
inline constexpr IdentifierType kRunModeStatusID = 'stat';

// The room the scroller leaves beyond a proto window's bottom and right edges.
inline constexpr SInt32 kProtoWindowMargin = 30;
// The sizer's side, in pixels, just beyond the proto window's bottom-right corner.
inline constexpr SInt32 kSizerSize = 6;
// The worksheet's distance from the screen's right and bottom edges when first placed.
inline constexpr SInt32 kWorksheetRightMargin = 48;
inline constexpr SInt32 kWorksheetBottomMargin = 21;
// MakeWindow while the resource has a proto window.
inline constexpr OSErr kHasProtoWindowErr = -27113;

class TWorksheetWindow : public TDisplayWindow {
public:
    TWorksheetWindow() = default;

    // The manager and the worksheet's kind, the window switch set, the proto view printing for
    // the window, the tool palette made when there is none, and the first place and size.
    void IWorksheetWindow(CVBCManager* manager);
    // The views show the document's resources: the scratch file's, then its file's.
    SInt16 GetDrawingResFile() const override;
    // A tree read anew (after an undo, a conversion) goes into the scroller in place of the old;
    // the proto view prints for the window.
    void UpdateStructure(bool redraw) override;
    // In edit mode the window's attributes ('WArb') can be asked for only while the window
    // switch ('inWd') is on.
    void FollowWindowSwitch(bool redraw);

    // 'WArb': the proto window's attributes, the proto view alone selected.
    void DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) override;
    // Arrows, Enter and Return go to the special view's edit-mode behavior.
    void DoKeyEvent(TToolboxEvent* event) override;
    // 7003: the tool palette to the front, made again when it was closed.
    void DoMenuCommand(CommandNumber command) override;
    void DoSetupMenus() override;
    OSStatus DoUpdateStatusEvent(const HICommandStatus& status) override;
    // The palette shows while the worksheet is active in edit mode.
    void Activate(bool activating) override;
    // The proto view stays with the manager when the window goes.
    void Close() override;
};

// The worksheet's scroller: scroll limits from what it holds, the area beyond a proto window
// shaded, the window's edges and the sizer.
class TWSScroller : public TScroller {
public:
    TWSScroller() = default;
    void Draw(const CLongRect_AC& area) override;
    // The sizer selects the proto view alone (the resize command takes it from there when it
    // comes); anywhere else clears the selection. Nothing in run mode.
    bool DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC hysteresis) override;
    // The union of the shown subviews' frames, and a margin beyond a proto window.
    void AdjustScrollLimits(bool redraw) override;
    void SubViewChangedFrame(TView* subView, const CLongRect_AC& oldFrame, const CLongRect_AC& newFrame,
                             bool invalidate) override;
    // Whether the mouse (scroller coordinates) is on the sizer; the offset from its top-left.
    bool ClickInSizer(const CVBCManager* manager, const CLongPoint_AC& mouse, CLongPoint_AC& offset) const;

private:
    CVBCManager* GetManager() const;
    // The sizer square in the scroller's coordinates; empty without a proto window.
    CLongRect_AC SizerRect(const CVBCManager* manager) const;
};

// The worksheet's strip: turning 'inWd' on gives the resource a window, off takes it away.
class TWSDialogView : public TDialogView {
public:
    TWSDialogView() = default;
    void DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) override;
    // The window put aside by RemoveWindow, or a new one from the application's 'View' 1012,
    // becomes the proto window; the proto view takes its size, its subviews staying put.
    void MakeWindow();
    // The proto window is put aside; the proto view spans the worksheet.
    void RemoveWindow();

private:
    CVBCManager& Manager() const;
};
