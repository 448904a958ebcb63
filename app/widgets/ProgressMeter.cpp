/*
 * Runs a progress window. Start builds it from the application's resources, finds its status text
 * and bar, sets the title, centres, opens and draws it. Update and ChangeTitle redraw at once, and
 * Stop closes and frees it. fWindow owns the window, while fStatus and fProgress point into it and
 * are cleared with it. CGenProgMeter turns a step count into whole percents and redraws only when
 * the percent rises.
 */
#include "app/widgets/ProgressMeter.h"

#include <algorithm>

#include "app/widgets/WindowPlacement.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/toolbox/Resources.h"
#include "framework/views/ProgressIndicator.h"
#include "framework/views/StaticText.h"
#include "framework/views/SubViewLookup.h"
#include "framework/windows/Window.h"
#include "streams/EditorSettings.h"
#include "framework/views/ViewServer.h"

namespace {

// A window of the application's own resources, built without a document.
TWindow* BuildApplicationWindow(ResID id) {
    CSaveResFile_AC saved(gApplicationRefNum != kResFileNotOpened ? gApplicationRefNum : CurResFile());
    TViewServer* server = TViewServer::GetViewServer();
    ThrowIfBadAlloc_AC(server);
    TView* root = server->DoCreateViews(nullptr, nullptr, id, CLongPoint_AC());
    ThrowIfBadAlloc_AC(root);
    auto* window = dynamic_cast<TWindow*>(root);
    if (!window) {
        delete root;
        ThrowBadAlloc_AC();
    }
    return window;
}

}  // namespace

CProgressMeter::~CProgressMeter() { delete fWindow; }

void CProgressMeter::Start(const CStr255_AC& title) {
    // Calling Start again replaces the open window. The pointers are cleared first, so a throw
    // below leaves the meter stopped rather than pointing into a freed window.
    delete fWindow;
    fWindow = nullptr;
    fStatus = nullptr;
    fProgress = nullptr;
    TWindow* window = BuildApplicationWindow(kProgressWindowID);
    auto* status = FindSubViewAs<TStaticText>(window, kProgressStatusID);
    auto* progress = FindSubViewAs<TProgressIndicator>(window, kProgressBarID);
    // The members are set only once both views are found, so a failed start leaves the meter
    // owning nothing.
    if (!status || !progress) {
        delete window;
        ThrowBadAlloc_AC();
    }
    fWindow = window;
    fStatus = status;
    fProgress = progress;
    // This runs before Open, while the window is not open yet, so ChangeTitle only sets the text
    // and the UpdateNow below draws everything.
    ChangeTitle(title);
    CenterWindowOnScreen(fWindow);
    fWindow->Open();
    fWindow->Select();
    fWindow->UpdateNow();
}

void CProgressMeter::Update(SInt32 value) {
    if (!fProgress) return;
    // Out-of-range values are pinned to the bar's range: 150 shows as 100 and -5 shows as 0.
    fProgress->SetValues(std::clamp<SInt32>(value, 0, 100), 0, 100);
    fProgress->ForceRedraw();
    if (fWindow) fWindow->UpdateNow();
}

void CProgressMeter::ChangeTitle(const CStr255_AC& title) {
    if (!fStatus) return;
    fStatus->SetText(title, true);
    if (fWindow && fWindow->IsOpen()) fWindow->UpdateNow();
}

void CProgressMeter::Stop() {
    if (!fWindow) return;
    fWindow->Close();
    delete fWindow;
    fWindow = nullptr;
    fStatus = nullptr;
    fProgress = nullptr;
}

void CGenProgMeter::Start(const CStr255_AC& title) {
    fCount = 0;
    fLastPercent = 0;
    CProgressMeter::Start(title);
}

void CGenProgMeter::ResetProgMeter() {
    fCount = 0;
    fLastPercent = 0;
    // This draws the bar empty, and with fLastPercent back at 0 the next rising percent draws
    // again.
    Update(0);
}

void CGenProgMeter::UpdatePM() {
    // The count stops at the largest SInt32 instead of wrapping to a negative value.
    if (fCount < 0x7FFFFFFF) ++fCount;
    // 64 bits: count × 100 passes the 32-bit range long before the count does.
    SInt32 percent = fMax >= 1 && fCount <= fMax ? SInt32(SInt64(fCount) * 100 / fMax) : 100;
    // With fMax 400, counts 1 to 3 give 0, which is not above fLastPercent, so nothing is redrawn;
    // count 4 gives 1 and draws. A maximum below 1, or a count past it, gives 100.
    if (percent > fLastPercent) {
        Update(percent);
        fLastPercent = percent;
    }
}
