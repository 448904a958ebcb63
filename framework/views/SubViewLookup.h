// A view's subview by identifier as the class the caller works with: the one typed look-up the
// windows, dialogs and panels use.
#pragma once

#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/views/View.h"

// Null when there is no container, no view under it bears the identifier, or that view is of
// another class.
template <class T>
T* FindSubViewAs(const TView* container, IdentifierType identifier) {
    return container ? dynamic_cast<T*>(container->SearchSubView(identifier)) : nullptr;
}

// A part the layout must have: without it, or of another class, the framework's failure for a
// missing part.
template <class T>
T& NeedSubViewAs(const TView* container, IdentifierType identifier) {
    T* view = FindSubViewAs<T>(container, identifier);
    ThrowIfBadAlloc_AC(view);
    return *view;
}
