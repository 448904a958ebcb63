#include "framework/views/Icon.h"

void TIcon::SetIconRsrcID(SInt16 id, bool) {
    fIconRsrcID = id;
}

void TIcon::SetPreferColor(bool preferColor) {
    fPreferColor = preferColor;
    fColor = preferColor;
}

void TSmallIcon::SetSmallIcon(SInt16 id, bool) {
    fIconRsrcID = id;
}
