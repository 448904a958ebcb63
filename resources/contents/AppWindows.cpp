// The application's own small windows: the about box and the progress window of long saves.
#include <memory>

#include "framework/views/DialogView.h"
#include "framework/views/ProgressIndicator.h"
#include "framework/views/StaticText.h"
#include "framework/views/Window.h"
#include "framework/windows/WindowManager.h"
#include "resources/ApplicationResourceIDs.h"
#include "resources/contents/ApplicationResources.h"
#include "streams/ClassRegistration_AC.h"
#include "streams/FrameworkRegistrations.h"

#ifndef VANTIX_VERSION
#define VANTIX_VERSION "0"
#endif

namespace {

// Streams as a dialog view under the about box's class name, for as long as the application's
// class is not registered (the resource generator does not link the application).
class TAboutBoxDialogStandIn : public TDialogView {};


std::unique_ptr<TStaticText> Text(const char* utf8, SInt32 left, SInt32 top, SInt32 width, SInt32 height,
                                  IdentifierType identifier = kNoIdentifier) {
    auto text = std::make_unique<TStaticText>();
    PlaceView(*text, left, top, width, height, identifier);
    text->SetText(CStr255_AC::FromUTF8(utf8), false);
    return text;
}

std::unique_ptr<TWindow> NewWindow(const char* title, SInt16 procID, SInt32 width, SInt32 height) {
    auto window = std::make_unique<TWindow>();
    PlaceView(*window, 0, 0, width, height);
    window->SetTitle(CStr255_AC::FromUTF8(title));
    window->SetProcID(procID);
    window->SetCloseBox(false);
    window->SetResizable(false);
    return window;
}

// A click anywhere, or a key, dismisses it; 'snum' gets the version when it opens.
std::unique_ptr<TView> BuildAboutWindow() {
    constexpr SInt32 kWidth = 340, kHeight = 132;
    std::unique_ptr<TWindow> window = NewWindow("About Vantix", kWindowModalDialogProc, kWidth, kHeight);
    window->SetModal(true);
    std::unique_ptr<TView> dialog = NewViewOfClass("TAboutBoxDialog");
    PlaceView(*dialog, 0, 0, kWidth, kHeight, 'dlog');
    AddSubView(*dialog, Text("Vantix", 20, 20, kWidth - 40, 18));
    AddSubView(*dialog, Text("Version " VANTIX_VERSION, 20, 44, kWidth - 40, 16, 'snum'));
    AddSubView(*dialog, Text("An editor for the View resources of MacApp applications.", 20, 70, kWidth - 40, 32));
    AddSubView(*dialog, Text("Click to close.", 20, 106, kWidth - 40, 16));
    AddSubView(*window, std::move(dialog));
    return window;
}

std::unique_ptr<TView> BuildProgressWindow() {
    constexpr SInt32 kWidth = 320, kHeight = 78;
    std::unique_ptr<TWindow> window = NewWindow("Progress", kWindowMovableModalDialogProc, kWidth, kHeight);
    AddSubView(*window, Text("", 16, 14, kWidth - 32, 16, 'stat'));
    auto bar = std::make_unique<TProgressIndicator>();
    PlaceView(*bar, 16, 42, kWidth - 32, 14, 'prog');
    bar->SetValues(0, 0, 100);
    bar->SetDeterminate(true);
    AddSubView(*window, std::move(bar));
    return window;
}

}  // namespace

void RegisterApplicationWindowClasses() {
    // The progress bar is one of the newer controls, registered with them (the application
    // registers them before it reads the window).
    if (!CClassRegistration_AC::GetClassDescFromClassName("TProgressIndicator")) InitUNewControls();
    if (!CClassRegistration_AC::GetClassDescFromClassName("TAboutBoxDialog"))
        CClassRegistration_AC::RegisterClass_AC<TAboutBoxDialogStandIn>("TAboutBoxDialog");
}

std::vector<ViewResourceSource> ApplicationWindowViewResources() {
    return {
        {kAboutWindowID, "About Vantix", BuildAboutWindow},
        {kProgressWindowID, "Progress", BuildProgressWindow},
    };
}
