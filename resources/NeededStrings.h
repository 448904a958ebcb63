// The items of the application's string lists that the code reads, each with what it is for.
// Code that reads an item names it here, so a test keeps the lists and the code in step.
#pragma once

#include <span>

#include "framework/toolbox/MacTypes.h"

struct NeededStringItem {
    ResID listID = 0;  // 'STR#'
    SInt16 index = 0;  // 1-based
    const char* use = "";
};

struct NeededString {
    ResID id = 0;  // 'STR '
    const char* use = "";
};

std::span<const NeededStringItem> NeededStringItems();
std::span<const NeededString> NeededStrings();
