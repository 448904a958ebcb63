#include "viewclasses/ViewClassUnits.h"

#include "editor/EditorGlobals.h"
#include "streams/FrameworkRegistrations.h"

void InitUProtoExtensions() {
    gStandardPalette = nullptr;
    InitR13ExtensionClasses();
}

void FreeViewHelpersList() {}
short GetNumberOfViewHelpers() {
    return 0;  // no helper registry yet
}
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
