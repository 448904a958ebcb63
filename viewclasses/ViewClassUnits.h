// The registering functions of the editor's view-class units, in the order the application
// calls them. Each registers the classes of its unit that exist; the R13 extensions bring the
// framework's newer controls with them.
#pragma once

// Forgets the tool palette, starts the view-helper list afresh and registers the helpers in their
// order, with their view and panel classes and the R13 extensions.
void InitUProtoExtensions();
// Frees the view helpers registered by InitUProtoExtensions.
void FreeViewHelpersList();
void InitUCIconButton();

void InitUEditText_VX();
void InitUGridView_VX();
void InitUIcon_VX();
void InitUPattern_VX();
void InitUPicture_VX();
void InitUPopup_VX();
void InitUIconButton_VX();
void InitUTabbedView_VX();
void InitUTEView_VX();
void InitUScroller_VX();
void InitUWhiteBackgroundAdorner_VX();
