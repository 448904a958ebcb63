// How each kind of a view resource's window is made, beside its row (resources/WindowKinds.h):
// each unit's initialiser sets the maker of the kinds whose classes it builds, so that the
// manager opens them without naming their classes; a kind without a maker opens as a display
// window titled after the resource (a shell) until its class comes.
#pragma once

#include <memory>

#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/MacTypes.h"
#include "resources/WindowKinds.h"

class CVBCManager;
class TManagedWindow;
class TDocument;
class TWindow;

// A window made for a manager and not yet registered with it: one that goes unregistered (a
// failure while it is set up) is forgotten by its document and deleted.
struct UnregisteredWindowDeleter {
    TDocument* document = nullptr;
    void operator()(TWindow* window) const;
};
template <class Window>
using UnregisteredWindow = std::unique_ptr<Window, UnregisteredWindowDeleter>;

// The made window as its own class (the bad-cast error when its layout made another).
template <class Window, class Made>
Window& WindowAs(const UnregisteredWindow<Made>& made) {
    auto* window = dynamic_cast<Window*>(made.get());
    ThrowIfBadCast_AC(window);
    return *window;
}

// Makes and sets up the window of its kind for the manager; the manager then places it (unless
// it places itself), registers and opens it.
using WindowMaker = UnregisteredWindow<TManagedWindow> (*)(CVBCManager& manager);

struct WindowKindMaker {
    WindowMaker make = nullptr;  // none: the kind's shell
    bool placesItself = false;
};

// Sets the maker of a kind of kWindowKindRows (paramErr for any other number).
void SetWindowMaker(SInt32 kind, WindowMaker make, bool placesItself = false);
WindowKindMaker GetWindowMaker(SInt32 kind);
