// What the menus of the editor windows ask of a resource's selection: each walks the selection
// list in its order, leaves the proto view out, and is false when there is no list.
#pragma once

class CVBCManager;
class TView;

// A selected view is a framework control.
bool SomeViewIsControl(const CVBCManager& manager);
// A selected view has a default size (CanHaveDefaultSize).
bool SomeViewHasDefaultSize(const CVBCManager& manager);
// A selected view has a text style (HasTextStyle).
bool SomeViewHasTextStyle(const CVBCManager& manager);
// A selected view has an enclosing view to snap to (ViewHasSuperToSnapTo).
bool SomeViewCanSnapToSuper(const CVBCManager& manager);
// The resource has a proto window, or the view's superview is not the proto view.
bool ViewHasSuperToSnapTo(const CVBCManager& manager, const TView* view);
// Every selected view has the superview of the first selected one; true without a list.
bool ViewsAreSiblings(const CVBCManager& manager);
