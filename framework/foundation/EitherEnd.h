// Looking through a list whose elements mostly come and go at one of its ends (windows closing
// in the order they opened or the other way, views leaving their superview from the front or the
// back): from both ends at once, the search takes a step or two however long the list is, where
// a search from one end goes through all of it. The elements are expected to be unique.
#pragma once

#include <cstddef>
#include <vector>

// The index of an element `matches` takes; items.size() when there is none.
template <class T, class Matches>
size_t FindFromEitherEnd(const std::vector<T>& items, Matches matches) {
    size_t low = 0, high = items.size();
    while (low < high) {
        if (matches(items[high - 1])) return high - 1;
        if (matches(items[low])) return low;
        --high;
        ++low;
    }
    return items.size();
}

// Erases the element equal to `value`; false when there is none.
template <class T, class U>
bool EraseFromEitherEnd(std::vector<T>& items, const U& value) {
    const size_t at = FindFromEitherEnd(items, [&](const T& item) { return item == value; });
    if (at == items.size()) return false;
    items.erase(items.begin() + std::ptrdiff_t(at));
    return true;
}
