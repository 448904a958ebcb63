// The modal dialogs of the attributes window's units, built from the application's own 'View'
// resources.
#pragma once

#include <type_traits>

#include "app/util/RsrcUtilities.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/windows/Window.h"

class TDocument;

// The window of the ID built from the application's resources for the document (none: no
// document); no window, or one of another class, is an error. Closed, the window is the
// application's to free.
template <class Window>
Window& BuildDialog(ResID id, TDocument* document) {
    TWindow* window = NewApplicationWindow(id, document);
    if constexpr (std::is_same_v<Window, TWindow>) return *window;
    auto* typed = dynamic_cast<Window*>(window);
    if (!typed) {
        window->Close();
        ThrowIfBadAlloc_AC(nullptr);
    }
    return *typed;
}
