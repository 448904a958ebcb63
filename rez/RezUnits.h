// The registering function of the Rez-source window's unit.
#pragma once

// Registers the ".r" window and its palette for the window's layout.
void InitUDotRWnd();
