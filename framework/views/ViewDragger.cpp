/*
 * Turns a view dragger's constraints into views and guards its constraint count. Each lookup
 * starts at the owner view and searches by identifier, as the constraint's association says: the
 * owner's subviews at any depth, its superview's other subviews, or its chain of superviews.
 */
#include "framework/views/ViewDragger.h"

#include "framework/foundation/Exceptions_AC.h"
#include "framework/views/View.h"

namespace {

// Depth first: subview 0's whole subtree is searched before subview 1, so a deep match under an
// earlier subview wins.
TView* FindDescendant(const TView& view, IdentifierType identifier) {
    for (SInt32 i = 0; i < view.CountSubViews(); ++i) {
        TView* subView = view.GetSubView(i);
        if (subView->GetIdentifier() == identifier) return subView;
        if (TView* found = FindDescendant(*subView, identifier)) return found;
    }
    return nullptr;
}

}  // namespace

void TViewDragger::SetConstraintCount(UInt16 count) {
    if (count > kMaxDragConstraints) ThrowException_AC(paramErr, "a view dragger has four constraints");
    fConstraintCount = count;
}

TView* TViewDragger::GetConstraintView(UInt16 index) const {
    // at() throws for an index of four or more, before the count check; an index below four but at
    // or past the count answers nullptr.
    const DragConstraint& constraint = fConstraints.at(index);
    const auto* owner = dynamic_cast<const TView*>(GetOwner());
    if (!owner || index >= fConstraintCount) return nullptr;
    switch (constraint.fAssociation) {
        case 0: return FindDescendant(*owner, constraint.fView);
        case 1:
            if (TView* super = owner->GetSuperView()) {
                for (SInt32 i = 0; i < super->CountSubViews(); ++i) {
                    TView* peer = super->GetSubView(i);
                    // The owner is skipped even when it carries the identifier.
                    if (peer != owner && peer->GetIdentifier() == constraint.fView) return peer;
                }
            }
            return nullptr;
        case 2:
            for (TView* ancestor = owner->GetSuperView(); ancestor; ancestor = ancestor->GetSuperView())
                if (ancestor->GetIdentifier() == constraint.fView) return ancestor;
            return nullptr;
        // Any other association value finds nothing.
        default: return nullptr;
    }
}
