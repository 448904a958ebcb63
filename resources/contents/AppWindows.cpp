// The application's own small windows: the about box and the progress window of long saves.
#include <memory>

#include "framework/views/DialogView.h"
#include "framework/views/EditText.h"
#include "framework/views/GridView.h"
#include "framework/views/ProgressIndicator.h"
#include "framework/views/StaticText.h"
#include "framework/windows/Window.h"
#include "framework/windows/WindowManager.h"
#include "resources/ApplicationResourceIDs.h"
#include "resources/ViewLayout.h"
#include "resources/contents/ApplicationResources.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/application/FrameworkRegistrations.h"

#ifndef VANTIX_VERSION
#define VANTIX_VERSION "0"
#endif

namespace {

// Streams as a dialog view under the about box's class name, for as long as the application's
// class is not registered (the resource generator does not link the application).
class TAboutBoxDialogStandIn : public TDialogView {};

// The view list's window, grid and palette stream as their framework bases; recorded under their
// own names, the application reads them as its own classes.
class TViewWindowStandIn : public TWindow {};
class TVVTextListViewStandIn : public TTextGridView {};
class TViewerPaletteStandIn : public TView {};
// The ID field of the view list's new-view and rename dialogs.
class TRsrcIdNumberStandIn : public TNumberText {};
class THexNumTextStandIn : public TNumberText {};

std::unique_ptr<TWindow> NewWindow(CViewTexts& texts, const char* title, SInt16 procID, SInt32 width, SInt32 height) {
    std::unique_ptr<TWindow> window = NewLayoutWindow("TWindow", "TWindow", texts, title, width, height);
    window->SetProcID(procID);
    window->SetCloseBox(false);
    window->SetResizable(false);
    return window;
}

// A click anywhere, or a key, dismisses it; 'snum' gets the version when it opens.
std::unique_ptr<TView> BuildAboutWindow(CViewTexts& texts) {
    constexpr SInt32 kWidth = 400, kHeight = 132;
    std::unique_ptr<TWindow> window = NewWindow(texts, "About Vantix", kWindowModalDialogProc, kWidth, kHeight);
    window->SetModal(true);
    std::unique_ptr<TView> dialog = NewViewOfClass("TAboutBoxDialog");
    PlaceView(*dialog, 0, 0, kWidth, kHeight, 'dlog');
    constexpr SInt32 kMargin = 20, kTextWidth = kWidth - 2 * kMargin;
    AddStaticText(*dialog, texts, {kMargin, 20, kTextWidth, 18}, kNoIdentifier, "Vantix");
    // 'snum' gets the bare version text, so the label that names it stands on its own.
    const char* const kLabel = "Version";
    const SInt32 labelWidth = SystemTextWidth(kLabel) + 4;
    AddStaticText(*dialog, texts, {kMargin, 44, labelWidth, 16}, kNoIdentifier, kLabel);
    AddStaticText(*dialog, texts, {kMargin + labelWidth, 44, kTextWidth - labelWidth, 16}, 'snum', VANTIX_VERSION);
    AddStaticText(*dialog, texts, {kMargin, 70, kTextWidth, 32}, kNoIdentifier,
                  "An editor for the View resources of MacApp applications.");
    AddStaticText(*dialog, texts, {kMargin, 106, kTextWidth, 16}, kNoIdentifier, "Click to close.");
    AddSubView(*window, std::move(dialog));
    return window;
}

std::unique_ptr<TView> BuildProgressWindow(CViewTexts& texts) {
    constexpr SInt32 kWidth = 320, kHeight = 78;
    std::unique_ptr<TWindow> window = NewWindow(texts, "Progress", kWindowMovableModalDialogProc, kWidth, kHeight);
    AddStaticText(*window, texts, {16, 14, kWidth - 32, 16}, 'stat', "");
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
    RegisterUnlessThere<TAboutBoxDialogStandIn>("TAboutBoxDialog");
    RegisterUnlessThere<TViewWindowStandIn>("TViewWindow");
    RegisterUnlessThere<TVVTextListViewStandIn>("TVVTextListView");
    RegisterUnlessThere<TViewerPaletteStandIn>("TViewerPalette");
    RegisterUnlessThere<TRsrcIdNumberStandIn>("TRsrcIdNumber");
    RegisterUnlessThere<THexNumTextStandIn>("THexNumText");
    RegisterPlainTwinStandIns();
    RegisterToolPaletteStandIns();
    RegisterEditorWindowStandIns();
    RegisterHelperPanelStandIns();
}

std::vector<ViewResourceSource> ApplicationWindowViewResources() {
    return {
        {kAboutWindowID, "About Vantix", nullptr, BuildAboutWindow},
        {kProgressWindowID, "Progress", nullptr, BuildProgressWindow},
    };
}
