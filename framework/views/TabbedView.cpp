#include "framework/views/TabbedView.h"

#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/Resources.h"

void TTabbedView::AssertTabResource(SInt16 labelsID) {
    if (labelsID == 0 || labelsID == kNoResource) return;
    Handle labels = GetResource('tab#', labelsID);
    if (labels) return;
    OSErr err = ResError();
    ThrowException_AC(err == noErr ? resNotFound : err,
                      "no 'tab#' resource " + std::to_string(labelsID) + " for a tabbed view");
}
