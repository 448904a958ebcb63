/*
 * Gathers the selected views of a manager, 1-based from its selection list, dropping null entries
 * and the proto view; no selection list gives an empty vector. Both predicates test that copy with
 * std::any_of, so an empty selection gives false.
 */
#include "editor/SelectionPredicates.h"

#include <algorithm>

#include "app/manager/ProtoView.h"
#include "app/manager/VBCManager.h"
#include "editor/arrange/StyleCommands.h"
#include "framework/views/Control.h"

std::vector<TView*> SelectedNonProtoViews(const CVBCManager& manager) {
    std::vector<TView*> views;
    if (CViewList* selection = manager.GetSelectionList())
        for (ArrayIndex_AC i = 1; i <= selection->GetSize(); ++i)
            if (TView* view = selection->At(i); view && !IsProtoView(view)) views.push_back(view);
    return views;
}

bool SomeViewIsControl(const CVBCManager& manager) {
    const std::vector<TView*> views = SelectedNonProtoViews(manager);
    // True as soon as one selected view casts to TControl.
    return std::any_of(views.begin(), views.end(),
                       [](const TView* view) { return dynamic_cast<const TControl*>(view) != nullptr; });
}

bool SomeViewHasTextStyle(const CVBCManager& manager) {
    const std::vector<TView*> views = SelectedNonProtoViews(manager);
    // Each selected view is passed to HasTextStyle until one answers true.
    return std::any_of(views.begin(), views.end(), HasTextStyle);
}
