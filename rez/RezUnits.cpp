/*
 * Defines the registering function of the Rez-source window's unit.
 */
#include "rez/RezUnits.h"

void InitUDotRWnd() {}
