#include "viewclasses/TEView_VX.h"

#include "framework/events/ToolboxEvent.h"
#include "framework/views/Behavior.h"
#include "streams/EditorSettings.h"
#include "viewclasses/ViewClassUnits.h"

void TTEView_VX::DoKeyEvent(TToolboxEvent* event) {
    if (!gEditMode) TTEView::DoKeyEvent(event);
}

void TTEView_VX::DoMenuCommand(CommandNumber command) {
    if (gEditMode)
        TView::DoMenuCommand(command);
    else
        TTEView::DoMenuCommand(command);
}

void TTEView_VX::DoSetupMenus() {
    if (gEditMode)
        TView::DoSetupMenus();
    else
        TTEView::DoSetupMenus();
}

bool TTEView_VX::DoIdle(IdlePhase phase) {
    if (phase != IdlePhase::kIdleContinue) return false;
    if (!gEditMode) return TTEView::DoIdle(phase);
    SetIdleFreq(kNoIdle);
    return false;
}

void TTEView_VX::ComputeFrame(CLongRect_AC& newFrame) {
    if (!gEditMode) TTEView::ComputeFrame(newFrame);
}

void TTEView_VX::SynchView(bool redraw) {
    if (!gEditMode) TTEView::SynchView(redraw);
}

void InitUTEView_VX() {
    RegisterEditModeClass<TTEView_VX>("TTEView_VX", 'tevw');
    RegisterPlainTwin<TTEView_MA>("TTEView_MA");
}
