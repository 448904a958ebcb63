// The classes the benchmarks' trees of every class are made of: the framework's, with the units
// a document's reader registers (include views, responders, the object dictionary), taken from
// the registry once a process before any benchmark registers the application's own classes, so
// that a benchmark makes the same tree whichever ran before it.
#pragma once

#include "editor/worksheet/InterAction.h"
#include "framework/application/FrameworkRegistrations.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "streams/ObjectDictionary.h"
#include "tests/framework/views/FrameworkTree.h"
#include "viewclasses/IncludeView_VX.h"

namespace bench {

inline const FrameworkClasses& BenchTreeClasses() {
    static const FrameworkClasses classes = [] {
        RegisterAllFrameworkClassesForTools();
        CClassRegistration_AC::RegisterClass_AC<TAdorner>("TAdorner");
        CClassRegistration_AC::RegisterClass_AC<TBehavior>("TBehavior");
        InitUIncludeViews();
        InitUResponders();
        InitUObjectDictionary();
        return FrameworkClasses::FromRegistry();
    }();
    return classes;
}

}  // namespace bench
