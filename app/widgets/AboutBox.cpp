/*
 * Builds the about window, shows the version in it and ends it on any click or key. ShowAboutBox
 * creates the views from the application's resource file and keeps the root only once it proves to
 * be a TWindow. It then sets the version text, centres the window, poses it modally and closes it
 * if it is still open. The dialog view's mouse and key handlers dismiss a modal pose with no item.
 */
#include "app/widgets/AboutBox.h"

#include <memory>

#include "app/widgets/WindowPlacement.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/toolbox/Resources.h"
#include "framework/views/StaticText.h"
#include "framework/views/SubViewLookup.h"
#include "framework/windows/Window.h"
#include "streams/EditorSettings.h"
#include "framework/views/ViewServer.h"

bool TAboutBoxDialog::DoMouseCommand(CLongPoint_AC&, TToolboxEvent*, CPoint_AC) {
    if (TWindow* window = GetWindow(); window && window->IsPosingModally()) window->DismissModal(kNoIdentifier);
    return true;
}

// Outside a modal pose, keys get the ordinary dialog handling.
void TAboutBoxDialog::DoKeyEvent(TToolboxEvent* event) {
    if (TWindow* window = GetWindow(); window && window->IsPosingModally())
        window->DismissModal(kNoIdentifier);
    else
        TDialogView::DoKeyEvent(event);
}

const char* ApplicationVersionString() {
#ifdef VANTIX_VERSION
    return VANTIX_VERSION;
#else
    return "0";
#endif
}

void ShowAboutBox() {
    std::unique_ptr<TWindow> window;
    {
        // The previous resource file is current again at the end of the block; the application's
        // file is used when it is open, else the current one.
        CSaveResFile_AC saved(gApplicationRefNum != kResFileNotOpened ? gApplicationRefNum : CurResFile());
        TViewServer* server = TViewServer::GetViewServer();
        ThrowIfBadAlloc_AC(server);
        std::unique_ptr<TView> root(server->DoCreateViews(nullptr, nullptr, kAboutWindowID, CLongPoint_AC()));
        ThrowIfBadAlloc_AC(root.get());
        // If the cast fails, window stays empty, the throw follows and root still deletes the
        // views; on success root is released so only window owns them.
        window.reset(dynamic_cast<TWindow*>(root.get()));
        ThrowIfBadAlloc_AC(window.get());
        root.release();
    }
    auto* version = FindSubViewAs<TStaticText>(window.get(), kAboutVersionID);
    ThrowIfBadAlloc_AC(version);
    version->SetText(CStr255_AC(ApplicationVersionString()), true);
    CenterWindowOnScreen(window.get());
    window->PoseModally();
    if (window->IsOpen()) window->Close();
}
