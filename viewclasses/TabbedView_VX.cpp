/*
 * Lets an edit-mode tabbed view exist without its 'tab#' resource: availability is tested by
 * catching the missing-resource error, and each control that is built checks the named resource
 * again.
 */
#include "viewclasses/TabbedView_VX.h"

#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/MacErrors.h"
#include "viewclasses/ViewClassUnits.h"

bool TTabbedView_VX::IsAvailable(ResType, SInt16 id) const {
    try {
        AssertTabResource(id);
    } catch (const CException_AC& e) {
        // Only resNotFound counts as absent; any other error propagates.
        if (e.GetError() != resNotFound) throw;
        return false;
    }
    return true;
}

void TTabbedView_VX::DeleteControl() {
    // Forgotten first, so the next DoMakeUnicodeControl tests the labels again.
    ForgetPlaceholder();
    TTabbedView::DeleteControl();
}

ControlRecord TTabbedView_VX::DoMakeUnicodeControl(TWindow* window, const CRect_AC& bounds, bool visible, bool active,
                                                   const CStr255_AC& title) {
    CheckNamedResource();
    return TTabbedView::DoMakeUnicodeControl(window, bounds, visible, active, title);
}

void InitUTabbedView_VX() {
    RegisterEditModeClass<TTabbedView_VX>("TTabbedView_VX", 'tabs');
    RegisterEditModeClass<TSmallTabbedView_VX>("TSmallTabbedView_VX", 'stab');
}
