// The worksheet of a view resource: the edited views drawn inside its scroller ('scrl'), whose
// subview is the resource's proto view, under a strip with the window switch ('inWd').
#pragma once

#include "editor/DisplayWindow.h"

class CVBCManager;

inline constexpr IdentifierType kWorksheetScrollerID = 'scrl';
inline constexpr IdentifierType kWindowSwitchID = 'inWd';

class TWorksheetWindow : public TDisplayWindow {
public:
    TWorksheetWindow() = default;

    // The manager and the worksheet's kind; the proto view prints for the window.
    void IWorksheetWindow(CVBCManager* manager);
    // A tree read anew (after an undo, a conversion) goes into the scroller in place of the old.
    void UpdateStructure(bool redraw) override;
    // The window switch gives the resource a window or takes it away; a resource whose edits
    // cannot be written keeps what it has, and the switch shows it.
    void DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) override;
};
