#include "bedorners/CustomBehaviors.h"

#include <vector>

#include "bedorners/GridFillViews.h"
#include "bedorners/ResponderHelpers.h"
#include "bedorners/Responders.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/Resources.h"
#include "framework/views/View.h"
#include "streams/ProtoViewServer.h"

void InitCustomBehaviors() {
    // The framework's clipboard manager is named here by the edited application too, but is not
    // streamable in this framework.
    CClassRegistration_AC::RegisterClass_AC<TKeySelectionBehavior>("TKeySelectionBehavior");
    CClassRegistration_AC::RegisterClass_AC<TPrintMenuBehavior>("TPrintMenuBehavior");
    CClassRegistration_AC::RegisterClass_AC<TOpenWindResponder>("TOpenWindResponder");
    CClassRegistration_AC::RegisterClass_AC<TCloseWindResponder>("TCloseWindResponder");
    CClassRegistration_AC::RegisterClass_AC<TSysBeepResponder>("TSysBeepResponder");
    CClassRegistration_AC::RegisterClass_AC<TAlertResponder>("TAlertResponder");
    CClassRegistration_AC::RegisterClass_AC<TShowHideResponder>("TShowHideResponder");
    CClassRegistration_AC::RegisterClass_AC<TExpandResponder>("TExpandResponder");
    CClassRegistration_AC::RegisterClass_AC<TGridFillResponder>("TGridFillResponder");
    CClassRegistration_AC::RegisterClass_AC<TGridFillDialogView>("TGridFillDialogView");
    CClassRegistration_AC::RegisterClass_AC<TGridFillTEView>("TGridFillTEView");
    RegisterResponderHelpers();
    gRunModeTreeHook = PrepareRunModeResponders;
}

void PrepareRunModeResponders(TView* root) {
    std::vector<TView*> pending{root};
    while (!pending.empty()) {
        TView* view = pending.back();
        pending.pop_back();
        for (SInt32 i = 0; i < view->CountSubViews(); ++i) pending.push_back(view->GetSubView(i));
        for (TBehavior* b = view->GetFirstBehavior(); b; b = b->GetNextBehavior()) {
            // The tree is read from the tried resource's file, current now.
            if (auto* responder = dynamic_cast<TRunModeResponder*>(b)) responder->SetTriedFile(CurResFile());
            auto* expand = dynamic_cast<TExpandResponder*>(b);
            if (!expand) continue;
            try {
                expand->ApplySettingsToOwner(view);
            } catch (const CException_AC&) {
                // The tree is whole without it; a click on the responder meets the same missing
                // target or picture and reports it then.
            }
        }
    }
}
