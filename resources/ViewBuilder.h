// Building the application's 'View' resources in code. The views are made with their own
// constructors (or by their registered class name, for classes of any subsystem) and setters,
// and streamed by the view server's own writer, so their fields are described only where the
// classes stream them.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "framework/toolbox/MacTypes.h"
#include "framework/views/View.h"

// A view of the registered class of that name; paramErr when no class has the name or its
// objects are no views.
std::unique_ptr<TView> NewViewOfClass(std::string_view className);

// The frame in the superview's coordinates, and the identifier the code finds the view by.
void PlaceView(TView& view, SInt32 left, SInt32 top, SInt32 width, SInt32 height,
               IdentifierType identifier = kNoIdentifier);

// Takes ownership of `view` as the last subview and answers it.
template <class T>
T& AddSubView(TView& superView, std::unique_ptr<T> view) {
    T& added = *view;
    superView.AddSubView(view.get());
    view.release();  // the superview's from here on
    return added;
}

// The 'View' image of a tree, written by the current view server.
std::vector<UInt8> StreamViewResource(const TView& root);

class CViewTexts;

// One 'View' resource of the application: its ID, its name and how its tree is made. A tree
// with texts is made by buildWithTexts, which gathers them into the 'STR#' of the same ID.
struct ViewResourceSource {
    ResID id = 0;
    const char* name = "";
    std::unique_ptr<TView> (*build)() = nullptr;
    std::unique_ptr<TView> (*buildWithTexts)(CViewTexts& texts) = nullptr;
};
