// The worksheet of a view resource: the edited views drawn inside its scroller ('scrl'), whose
// subview is the resource's proto view, under a strip with the window switch ('inWd').
#pragma once

#include "editor/DisplayWindow.h"

class CVBCManager;

inline constexpr IdentifierType kWorksheetScrollerID = 'scrl';
inline constexpr IdentifierType kWindowSwitchID = 'inWd';
inline constexpr IdentifierType kWindowAttributesID = 'WArb';

class TWorksheetWindow : public TDisplayWindow {
public:
    TWorksheetWindow() = default;

    // The manager and the worksheet's kind; the proto view prints for the window.
    void IWorksheetWindow(CVBCManager* manager);
    // A tree read anew (after an undo, a conversion) goes into the scroller in place of the old.
    void UpdateStructure(bool redraw) override;
    // "Window Attributes…" ('WArb') in edit mode: the proto view alone selected and the attributes
    // window opened, or a beep when the resource has no window.
    void DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) override;
};
