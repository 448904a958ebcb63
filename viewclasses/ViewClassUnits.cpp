/*
 * Defines InitUCIconButton, which registers nothing.
 */
#include "viewclasses/ViewClassUnits.h"

void InitUCIconButton() {}
