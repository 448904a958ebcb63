/*
 * Places a window centred across the screen and a third of the way down, using a 640 by 480 screen
 * when the application gives none.
 */
#include "app/WindowPlacement.h"

#include <algorithm>

#include "framework/application/Application.h"
#include "framework/backend/Screen.h"
#include "framework/views/Window.h"

void CenterWindowOnScreen(TWindow* window) {
    if (!window) return;
    Rect screen{0, 0, 480, 640};
    if (gApplication && gApplication->GetScreen()) screen = gApplication->GetScreen()->GetBounds();
    const CLongPoint_AC size = window->GetSize();
    const SInt32 h = std::max<SInt32>(0, (screen.right - screen.left - size.h) / 2);
    // For example, a 480-high screen and a 200-high window give 93, unless that is above the floor
    // just under the menu bar.
    const SInt32 v = std::max<SInt32>(kMenuBarHeight + 30, (screen.bottom - screen.top - size.v) / 3);
    window->Locate(CLongPoint_AC(h, v), false);
}
