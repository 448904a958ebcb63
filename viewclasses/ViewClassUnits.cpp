#include "viewclasses/ViewClassUnits.h"

#include "editor/EditorGlobals.h"
#include "streams/FrameworkRegistrations.h"

namespace {

void InitUR13Extensions() {
    InitUNewControls();
    InitULeftFacingDisclosureTriangle();
    InitUBeveledTargetBorderView();
    InitUScrollBarProportional();
    InitDateControl();
    InitTimeControl();
    InitUIconPushButton();
    InitUViewDragger();
}

}  // namespace

void InitUProtoExtensions() {
    gStandardPalette = nullptr;
    InitUR13Extensions();
}

void FreeViewHelpersList() {}
void InitUCIconButton() {}

void InitUEditText_VX() {}
void InitUGridView_VX() {}
void InitUIcon_VX() {}
void InitUPattern_VX() {}
void InitUPicture_VX() {}
void InitUPopup_VX() {}
void InitUIconButton_VX() {}
void InitUTabbedView_VX() {}
void InitUTEView_VX() {}
void InitUScroller_VX() {}
void InitUWhiteBackgroundAdorner_VX() {}
