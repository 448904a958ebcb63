/*
 * Makes the edit-mode text view inert: while gEditMode is set, keys, idle time, frame computation
 * and syncing are skipped, commands and menu setup go to TView rather than the text, and
 * invalidation works inside the inset. The idle frequency is restored only for the duration of a
 * write, so the stored view keeps it.
 */
#include "viewclasses/TEView_VX.h"

#include "framework/events/ToolboxEvent.h"
#include "framework/foundation/ScopeGuards_AC.h"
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
    // Held only the first time, so later idles do not overwrite it with kNoIdle.
    if (!fHeldIdleFreq) fHeldIdleFreq = GetIdleFreq();
    SetIdleFreq(kNoIdle);
    return false;
}

void TTEView_VX::WriteTo(CStream_AC& stream) const {
    if (!fHeldIdleFreq) {
        TTEView::WriteTo(stream);
        return;
    }
    // WriteTo is const, yet the frequency must change for the length of the write.
    auto* self = const_cast<TTEView_VX*>(this);
    const IdleFrequency stopped = GetIdleFreq();
    self->SetIdleFreq(*fHeldIdleFreq);
    // The guard puts the stopped frequency back even when the write throws.
    CScopeExit_AC stopAgain([self, stopped] { self->SetIdleFreq(stopped); });
    TTEView::WriteTo(stream);
}

void TTEView_VX::ComputeFrame(CLongRect_AC& newFrame) {
    if (!gEditMode) TTEView::ComputeFrame(newFrame);
}

void TTEView_VX::SynchView(bool redraw) {
    if (!gEditMode) TTEView::SynchView(redraw);
}

CLongRect_AC TTEView_VX::CalcMinFrame() { return gEditMode ? GetFrame() : TTEView::CalcMinFrame(); }

void TTEView_VX::InvalidateFrameDifference(const CLongRect_AC& oldFrame, const CLongRect_AC& newFrame) {
    if (!gEditMode) {
        TTEView::InvalidateFrameDifference(oldFrame, newFrame);
        return;
    }
    const CLongRect_AC& inset = GetInset();
    // With an inset of left 2, top 3, right 4 and bottom 5, a frame from 0,0 to 200,100 becomes
    // 2,3 to 196,95.
    auto inside = [&inset](CLongRect_AC frame) {
        frame.left += inset.left;
        frame.top += inset.top;
        frame.right -= inset.right;
        frame.bottom -= inset.bottom;
        return frame;
    };
    TTEView::InvalidateFrameDifference(inside(oldFrame), inside(newFrame));
}

void InitUTEView_VX() {
    RegisterEditModeClass<TTEView_VX>("TTEView_VX", 'tevw');
    RegisterPlainTwin<TTEView_MA>("TTEView_MA");
}
