#include "framework/views/Pattern.h"

void TPattern::SetPatternRsrcID(SInt16 id, bool) {
    fPatternRsrcID = id;
}

void TPattern::SetPreferColor(bool preferColor) {
    fPreferColor = preferColor;
    fColor = preferColor;
}
