#include "framework/clipboard/ClipboardMgr.h"

#include <set>

#include "framework/application/Application.h"
#include "framework/clipboard/Scrap.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/MacErrors.h"
#include "framework/views/DeskScrapView.h"

TClipboardMgr* gClipboardMgr = nullptr;

TClipboardMgr::TClipboardMgr() : fPrevious(gClipboardMgr) { gClipboardMgr = this; }

TClipboardMgr::~TClipboardMgr() {
    std::set<TView*> views;
    if (fClipView) views.insert(fClipView);
    for (const auto& [command, change] : fChanges) {
        if (change.before) views.insert(change.before);
        if (change.after) views.insert(change.after);
    }
    fChanges.clear();
    fClipView = nullptr;
    // The application is ending: a picture not yet made of a clip view is not made now.
    for (TView* view : views) GetScrap().Forget(view);
    for (TView* view : views) delete view;
    if (gClipboardMgr == this) gClipboardMgr = fPrevious;
}

CScrap& TClipboardMgr::GetScrap() const { return GetDeskScrap(); }

EventSource* TClipboardMgr::GetDesktop() const {
    if (fDesktop) return fDesktop;
    return gApplication ? gApplication->GetInput() : nullptr;
}

bool TClipboardMgr::IsKept(const TView* view) const {
    if (view == fClipView) return true;
    for (const auto& [command, change] : fChanges)
        if (change.before == view || change.after == view) return true;
    return false;
}

void TClipboardMgr::FreeUnlessKept(TView* view) {
    if (view && !IsKept(view)) delete view;
}

void TClipboardMgr::Install(TView* view) { fClipView = view; }

void TClipboardMgr::ClaimClipboard(TView* view) {
    if (view == fClipView) return;
    if (view && view->GetSuperView()) ThrowIfError_AC(paramErr, "a clip view must stand alone");
    TView* old = fClipView;
    Install(view);
    if (fRunning) {
        fChanges[fRunning].after = view;
        FreeUnlessKept(old);
        return;  // exported when the command's step ends
    }
    // The scrap leaves the old view before the view goes: a view going while the scrap shows
    // it makes the scrap's data it was still to make.
    ExportToDesk();
    FreeUnlessKept(old);
}

bool TClipboardMgr::CanPaste(ResType type) {
    CheckDeskScrap();
    if (!fClipView) return false;
    if (fClipView->ContainsClipType(type)) return true;
    return dynamic_cast<TDeskScrapView*>(fClipView) && GetScrap().Has(type);
}

bool TClipboardMgr::CheckDeskScrap() {
    EventSource* desktop = GetDesktop();
    if (!desktop || !GetScrap().ImportText(*desktop)) return false;
    TView* view = MakeViewForAlienClipboard();
    TView* old = fClipView;
    Install(view);
    FreeUnlessKept(old);
    return true;
}

TView* TClipboardMgr::MakeViewForAlienClipboard() { return new TDeskScrapView; }

void TClipboardMgr::ExportToDesk() {
    try {
        CScrap& scrap = GetScrap();
        // The desk scrap view shows the scrap itself: there is nothing to write.
        if (fClipView && !dynamic_cast<TDeskScrapView*>(fClipView)) {
            scrap.Zero();
            fClipView->WriteToDeskScrap();
        }
        if (EventSource* desktop = GetDesktop()) scrap.ExportText(*desktop);
    } catch (...) {
        // A view that cannot write itself leaves the desk with less; it must not stop a quit
        // or the command that claimed the clipboard.
    }
}

void TClipboardMgr::BeginCommand(TCommand* command) {
    fRunning = command;
    if (fChanges.find(command) == fChanges.end()) fChanges[command] = Change{fClipView, fClipView, false};
}

void TClipboardMgr::EndCommand(TCommand* command, bool succeeded) {
    if (fRunning == command) fRunning = nullptr;
    auto it = fChanges.find(command);
    if (it == fChanges.end()) return;
    if (!succeeded) {
        // A command that failed changes nothing: the clipboard it found comes back.
        Change change = it->second;
        fChanges.erase(it);
        TView* current = fClipView;
        Install(change.before);
        FreeUnlessKept(current);
        if (change.after != current) FreeUnlessKept(change.after);
        return;
    }
    ExportToDesk();
}

void TClipboardMgr::CommandUndone(TCommand* command) {
    auto it = fChanges.find(command);
    if (it == fChanges.end() || it->second.undone) return;
    it->second.undone = true;
    if (it->second.before == it->second.after) return;
    TView* current = fClipView;
    Install(it->second.before);
    FreeUnlessKept(current);
    ExportToDesk();
}

void TClipboardMgr::BeforeRedo(TCommand* command) {
    auto it = fChanges.find(command);
    if (it == fChanges.end() || !it->second.undone) return;
    it->second.undone = false;
    // The view claimed before comes back; a redo that claims anew replaces it.
    TView* current = fClipView;
    Install(it->second.after);
    FreeUnlessKept(current);
}

void TClipboardMgr::CommandGone(TCommand* command) {
    if (fRunning == command) fRunning = nullptr;
    auto it = fChanges.find(command);
    if (it == fChanges.end()) return;
    Change change = it->second;
    fChanges.erase(it);
    FreeUnlessKept(change.before);
    if (change.after != change.before) FreeUnlessKept(change.after);
}
