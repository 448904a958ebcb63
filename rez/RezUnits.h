// The registering function of the Rez-source window's unit.
#pragma once

void InitUDotRWnd();
