// The registering function of the Rez-source window's unit.
#pragma once

// Registers the ".r" window and its palette for the window's layout.
void InitUDotRWnd();
// Gives the clip view its Rez writers, for the text it puts on the desk scrap.
void InitUPasteRez();
