#include "app/widgets/WindowPlacement.h"

#include <algorithm>

#include "framework/application/Application.h"
#include "framework/backend/Screen.h"
#include "framework/windows/Window.h"
#include "framework/windows/WindowManager.h"

void CenterWindowOnScreen(TWindow* window) {
    // Where the window would go by its own centring flags: the program's small windows and the
    // dialogs that ask for it open in the same place.
    if (window) window->Center(true, true);
}

void PlaceWindowAtTopLeftOfDesk(TWindow* window) {
    if (!window) return;
    constexpr SInt32 kDeskMargin = 4;
    SInt32 frameLeft = 1, frameTop = 16;
    if (CWindowManager* wm = CWindowManager::Get()) {
        const Rect structure = wm->GetStructureRect(window), content = wm->GetContentRect(window);
        frameLeft = content.left - structure.left;
        frameTop = content.top - structure.top;
    }
    window->Locate(CLongPoint_AC(kDeskMargin + frameLeft, kMenuBarHeight + kDeskMargin + frameTop), false);
}

void StaggerNewWindow(TWindow* window) {
    if (!window) return;
    constexpr SInt32 kFirstWindowLeft = 60, kTitleBarAllowance = 32, kStagger = 20, kStaggerSteps = 8;
    const SInt32 stagger = kStagger * (TWindow::gStandardWindowStaggerCount++ % kStaggerSteps);
    window->Locate(CLongPoint_AC(kFirstWindowLeft + stagger, kMenuBarHeight + kTitleBarAllowance + stagger), false);
}
