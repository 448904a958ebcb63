// The registering function of the Rez-source window's unit.
#pragma once

// Registers the ".r" window and its palette for the window's layout, and gives the Rez layout
// dialogs their sample writers.
void InitUDotRWnd();
// Gives the clip view its Rez writers, for the text it puts on the desk scrap.
void InitUPasteRez();
