/*
 * Tab-key navigation gathers the views of a root that take tabs, in subview order, and moves the
 * target to the next or the previous one, going round. TTabber catches Tab without Command, hands
 * its owner to TabToNextField and passes other keys on.
 */
#include "framework/views/Tabber.h"

#include <algorithm>

#include "framework/events/ToolboxEvent.h"
#include "framework/views/EditText.h"
#include "framework/views/View.h"

namespace {

bool TakesTab(TView* view) {
    if (!view->IsShown() || !view->IsViewEnabled()) return false;
    if (auto* control = dynamic_cast<TControl*>(view); control && !control->IsActive()) return false;
    // An edit text takes tabs even when WantsToBeTarget says no.
    return dynamic_cast<TEditText*>(view) || view->WantsToBeTarget();
}

void Collect(TView* view, bool deep, std::vector<TView*>& into) {
    for (SInt32 i = 0; i < view->CountSubViews(); ++i) {
        TView* sub = view->GetSubView(i);
        // A hidden view is skipped together with all its subviews, while a shown view that takes
        // no tab is still searched.
        if (!sub->IsShown()) continue;  // a hidden view hides its fields too
        if (TakesTab(sub)) into.push_back(sub);
        // Depth first, so a view comes before its subviews and they come before its next sibling.
        if (deep) Collect(sub, deep, into);
    }
}

}  // namespace

std::vector<TView*> CollectTabTargets(TView* root, bool deep) {
    std::vector<TView*> targets;
    if (root) Collect(root, deep, targets);
    return targets;
}

bool TabToNextField(TView* root, bool backward, bool deep) {
    std::vector<TView*> fields = CollectTabTargets(root, deep);
    if (fields.empty()) return false;
    auto current = std::find(fields.begin(), fields.end(), TEventHandler::GetTarget());
    SInt32 n = SInt32(fields.size());
    SInt32 index;
    if (current == fields.end())
        index = backward ? n - 1 : 0;
    else
        index = (SInt32(current - fields.begin()) + (backward ? n - 1 : 1)) % n;
    TView* next = fields[size_t(index)];
    // When the current target will not let go, nothing changes.
    if (!next->BecomeTarget()) return false;
    if (auto* edit = dynamic_cast<TEditText*>(next)) edit->SetTargetSelection(true);
    return true;
}

void TTabber::DoKeyEvent(TToolboxEvent* event) {
    auto* owner = dynamic_cast<TView*>(GetOwner());
    if (owner && event->GetCharCode() == kCharTab && !event->IsCommandKeyPressed()) {
        // When the owner itself holds no field, the search goes deep even without fRecursive; the
        // Tab is used up whether or not the target moved.
        TabToNextField(owner, event->IsShiftKeyPressed(), fRecursive || CollectTabTargets(owner, false).empty());
        return;
    }
    TBehavior::DoKeyEvent(event);
}
