// The about box: a window of the application's own resources whose static text 'snum' shows the
// program's version; a click or a key dismisses it.
#pragma once

#include "framework/views/DialogView.h"
#include "framework/views/Picture.h"
#include "resources/ApplicationResourceIDs.h"

inline constexpr IdentifierType kAboutVersionID = 'snum';

// The picture of the about box; it takes no highlighting.
class TAboutBox : public TPicture {
public:
    TAboutBox() = default;
    void HiliteState(bool, bool) override {}
};

// The about window's dialog view, with no default or cancel item: any click or key ends it.
class TAboutBoxDialog : public TDialogView {
public:
    TAboutBoxDialog() { SetDialogItems(kNoIdentifier, kNoIdentifier); }
    bool DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC hysteresis) override;
    void DoKeyEvent(TToolboxEvent* event) override;
};

// The version text the about box shows.
const char* ApplicationVersionString();

// Builds the about window (the application's resource file current meanwhile), shows the version
// and poses it modally; it is closed and deleted when dismissed. A missing window or 'snum' is
// the out-of-memory error.
void ShowAboutBox();
