/*
 * Maps an icon control's content type to the resource type it shows. It also registers the four
 * edit-mode icon controls under their signatures and their plain twins by name.
 */
#include "viewclasses/IconButton_VX.h"

#include "viewclasses/ViewClassUnits.h"

ResType IconContentResourceType(SInt16 contentType) {
    switch (contentType) {
        case kControlContentIconSuiteRes: return 'ics#';
        case kControlContentCIconRes: return 'cicn';
        case kControlContentPictRes: return 'PICT';
        case kControlContentICONRes: return 'ICON';
        // This 0 makes TIconControl_VX's IsAvailable fail, so a control with such a content type
        // always shows the placeholder.
        default: return 0;
    }
}

void InitUIconButton_VX() {
    RegisterEditModeClass<TIconButton_VX>("TIconButton_VX", 'ibtn');
    RegisterPlainTwin<TIconButton_MA>("TIconButton_MA");
    RegisterEditModeClass<TIconCheckBox_VX>("TIconCheckBox_VX", 'ichk');
    RegisterPlainTwin<TIconCheckBox_MA>("TIconCheckBox_MA");
    RegisterEditModeClass<TIconRadio_VX>("TIconRadio_VX", 'irad');
    RegisterPlainTwin<TIconRadio_MA>("TIconRadio_MA");
    RegisterEditModeClass<TIconPopup_VX>("TIconPopup_VX", 'ipop');
    RegisterPlainTwin<TIconPopup_MA>("TIconPopup_MA");
}
