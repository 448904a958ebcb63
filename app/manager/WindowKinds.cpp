/*
 * Holds one WindowKindMaker per window kind in a static array, at the offset of the kind's row in
 * kWindowKindRows. Setting and getting both find the row by number and raise paramErr for an
 * unknown kind.
 */
#include "app/manager/WindowKinds.h"

#include <array>
#include <cstddef>

#include "framework/documents/Document.h"
#include "framework/windows/Window.h"

namespace {

std::array<WindowKindMaker, kWindowKindCount>& Makers() {
    static std::array<WindowKindMaker, kWindowKindCount> makers;
    return makers;
}

// Kind numbers are not indexes: the slot is the row's offset.
std::size_t RowIndex(SInt32 kind) {
    const WindowKindRow* row = FindWindowKindRow(kind);
    if (!row) ThrowException_AC(paramErr, "no window kind has that number");
    return std::size_t(row - kWindowKindRows);
}

}  // namespace

void UnregisteredWindowDeleter::operator()(TWindow* window) const {
    if (!window) return;
    if (document) document->DeleteWindow(window);
    delete window;
}

void SetWindowMaker(SInt32 kind, WindowMaker make, bool placesItself) {
    Makers()[RowIndex(kind)] = WindowKindMaker{make, placesItself};
}

WindowKindMaker GetWindowMaker(SInt32 kind) { return Makers()[RowIndex(kind)]; }
