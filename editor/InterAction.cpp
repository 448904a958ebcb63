/*
 * Builds the two edit-mode behaviors, finds a view's interaction, strips interactions from a view
 * tree, and registers both classes along with the hook that the editor-mode view reader uses to
 * make interactions. TInterAction reuses the responder's constructor with empty text and then
 * replaces the identifier. GetInterAction and RemoveResponders both find behaviors by that
 * identifier.
 */
#include "editor/InterAction.h"

#include <vector>

#include "framework/views/View.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "streams/ObjectDictionary.h"
#include "streams/ProtoViewServer.h"

TCreationResponder::TCreationResponder(TView* view, CVBCManager* manager, const CStr255_AC& text)
    : TBehavior(kCreationResponderID), fView(view), fManager(manager), fText(text) {}

TInterAction::TInterAction(TView* view, CVBCManager* manager, const CStr255_AC& className)
    : TCreationResponder(view, manager, {}) {
    // The base constructor set kCreationResponderID. Without this override, GetInterAction and
    // RemoveResponders would never find this behavior.
    fIdentifier = kInterActionID;
    fEnabled = true;
    if (view) ObjectDictionary().MakeNewExtraInfo(view, className, true);
}

void TInterAction::SelectOwner(bool select) {
    fSelected = select;
    // With no view, only the flag changes.
    if (fView) fView->ForceRedraw();
}

TInterAction* GetInterAction(const TView* view) {
    if (!view) return nullptr;
    for (TBehavior* b = view->GetFirstBehavior(); b; b = b->GetNextBehavior())
        if (b->GetIdentifier() == kInterActionID)
            if (auto* interaction = dynamic_cast<TInterAction*>(b)) return interaction;
    return nullptr;
}

void RemoveResponders(TView* view) {
    // Depth first without recursion: an edited tree can be as deep as a file makes it.
    std::vector<TView*> pending;
    if (view) pending.push_back(view);
    while (!pending.empty()) {
        TView* current = pending.back();
        pending.pop_back();
        TBehavior* interaction = nullptr;
        // Only the first 'IAct' behavior of each view is taken.
        for (TBehavior* b = current->GetFirstBehavior(); b && !interaction; b = b->GetNextBehavior())
            if (b->GetIdentifier() == kInterActionID) interaction = b;
        // The behavior is deleted only when the view reports that it was removed; otherwise the
        // view's chain still holds it.
        if (interaction && current->RemoveBehavior(interaction)) delete interaction;
        // Pushed last to first, so subview 0 is popped first and the walk runs parent before
        // children, left to right.
        for (SInt32 i = current->CountSubViews() - 1; i >= 0; --i) pending.push_back(current->GetSubView(i));
    }
}

namespace {
TBehavior* MakeInterAction(TView* view, const CStr255_AC& className) {
    // Made with no manager. The constructor records the class name in the object dictionary.
    return new TInterAction(view, nullptr, className);
}
}  // namespace

void InitUResponders() {
    CClassRegistration_AC::RegisterClass_AC<TInterAction>("TInterAction");
    CClassRegistration_AC::RegisterClass_AC<TCreationResponder>("TCreationResponder");
    gMakeInterActionHook = &MakeInterAction;
}
