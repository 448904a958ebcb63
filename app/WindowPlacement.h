// Where the application's own small windows go when they open: centred across the screen, a
// third of the way down the desktop, as alerts are.
#pragma once

class TWindow;

void CenterWindowOnScreen(TWindow* window);
// A floating window's place when it has none remembered: the top left of the desktop, its title
// bar just under the menu bar.
void PlaceWindowAtTopLeftOfDesk(TWindow* window);
