// Views of classes that other parts of the system will define, stood in for while those parts
// are not there, so that the application's resources can already name them. A stand-in streams
// exactly as a plain view under the class's own name; it is used only for classes that add no
// stream fields of their own, and only while no real class of that name is registered.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "framework/views/View.h"

// What every stand-in is, so that a stand-in can be told from the real class.
class TStandInViewBase : public TView {};

template <const char* ClassName>
class TStandInView : public TStandInViewBase {
public:
    static constexpr const char* kClassName = ClassName;
};

// The names of the classes stood in for.
std::span<const char* const> StandInViewClassNames();

// Registers a stand-in under each of those names that no class is registered under yet; answers
// the names it registered (the real classes are missing for these).
std::vector<const char*> RegisterStandInViews();

// Whether the class registered under the name is a stand-in (false when none is registered).
bool IsStandInViewClass(std::string_view className);
