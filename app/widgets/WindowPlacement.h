// Where the application's own small windows go when they open: centred across the desktop with
// a third of the free height above them, where a window flagged centred opens.
#pragma once

class TWindow;

void CenterWindowOnScreen(TWindow* window);
// A floating window's place when it has none remembered: the top left of the desktop, its title
// bar just under the menu bar.
void PlaceWindowAtTopLeftOfDesk(TWindow* window);
// A document's new window without a remembered place: each one a little lower and further right
// than the one before, its title bar below the menu bar, all of it on the desktop.
void StaggerNewWindow(TWindow* window);
