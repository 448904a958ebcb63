// Where the application's own small windows go when they open: centred across the screen, a
// third of the way down the desktop, as alerts are.
#pragma once

class TWindow;

void CenterWindowOnScreen(TWindow* window);
