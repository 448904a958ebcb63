/*
 * Builds the edit-mode picture view and ties its placeholder state to the toolbox control's life.
 * The named ID is tested as each control is made and put back when the control is deleted.
 */
#include "viewclasses/Picture_VX.h"

#include "viewclasses/ViewClassUnits.h"

TPicture_VX::TPicture_VX(const CLongPoint_AC& location, const CLongPoint_AC& size, SizeDeterminer hDeterminer,
                         SizeDeterminer vDeterminer, SInt16 id) {
    PlaceNewView(*this, location, size, hDeterminer, vDeterminer);
    fPictureRsrcID = id;  // tested when the control is made
}

void TPicture_VX::DeleteControl() {
    // The field gets the real ID back before the base deletes the control, so the next control
    // tests it again.
    ForgetPlaceholder();
    TPicture::DeleteControl();
}

void TPicture_VX::GetCreateParameters(ControlButtonContentInfo* content, bool& hasContent) {
    // Must run before the base reads the field to make the control.
    CheckNamedResource();
    TPicture::GetCreateParameters(content, hasContent);
}

void InitUPicture_VX() {
    RegisterEditModeClass<TPicture_VX>("TPicture_VX", 'pict');
    RegisterPlainTwin<TPicture_MA>("TPicture_MA");
}
