#include "editor/SelectionPredicates.h"

#include "app/VBCManager.h"
#include "app/ViewUtilities.h"
#include "editor/StyleCommands.h"
#include "framework/views/Control.h"

namespace {

// Whether a selected view other than the proto view answers the test.
template <class Test>
bool SomeSelectedView(const CVBCManager& manager, Test test) {
    const CViewList* list = manager.GetSelectionList();
    if (!list) return false;
    const TView* proto = manager.GetProtoViewIfRead();
    for (ArrayIndex_AC i = 1; i <= list->GetSize(); ++i)
        if (const TView* view = list->At(i); view && view != proto && test(view)) return true;
    return false;
}

}  // namespace

bool SomeViewIsControl(const CVBCManager& manager) {
    return SomeSelectedView(manager, [](const TView* view) { return dynamic_cast<const TControl*>(view) != nullptr; });
}

bool SomeViewHasDefaultSize(const CVBCManager& manager) { return SomeSelectedView(manager, CanHaveDefaultSize); }

bool SomeViewHasTextStyle(const CVBCManager& manager) { return SomeSelectedView(manager, HasTextStyle); }

bool SomeViewCanSnapToSuper(const CVBCManager& manager) {
    return SomeSelectedView(manager, [&](const TView* view) { return ViewHasSuperToSnapTo(manager, view); });
}

bool ViewHasSuperToSnapTo(const CVBCManager& manager, const TView* view) {
    if (manager.GetProtoWindow()) return true;
    return view && view->GetSuperView() != manager.GetProtoViewIfRead();
}

bool ViewsAreSiblings(const CVBCManager& manager) {
    const CViewList* list = manager.GetSelectionList();
    if (!list) return true;
    const TView* first = manager.FirstFromSelectionList(false);
    if (!first) return true;
    const TView* super = first->GetSuperView();
    const TView* proto = manager.GetProtoViewIfRead();
    for (ArrayIndex_AC i = 1; i <= list->GetSize(); ++i)
        if (const TView* view = list->At(i); view && view != proto && view->GetSuperView() != super) return false;
    return true;
}
