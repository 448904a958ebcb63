// What the code relies on in the application's 'View' resources: the class of each root and
// the class of the view at each four-character identifier the code looks up. The code that looks
// a view up names it here, so the contract test keeps the resources and the code in step.
#pragma once

#include <span>
#include <vector>

#include "framework/toolbox/MacTypes.h"

// A view the code finds by identifier. Where the system's own class of the view is not there yet,
// the resource holds the framework class it derives from, and `becomes` names the system's class,
// which the resource is built with as soon as it is registered; either class keeps the contract.
struct ViewIdentifierContract {
    IdentifierType identifier = kNoIdentifier;
    const char* className = "";  // the registered class of the view found there
    const char* becomes = nullptr;
    IdentifierType within = kNoIdentifier;  // a view the code finds it in (a cluster, a header)
};

struct ViewResourceContract {
    ResID id = 0;
    const char* rootClass = "";
    std::vector<ViewIdentifierContract> identifiers;
    const char* rootBecomes = nullptr;  // as ViewIdentifierContract::becomes, for the root
    // Identifiers no view of the resource may have (a second one would be found in place of the
    // one the code means).
    std::vector<IdentifierType> absent = {};
};

std::span<const ViewResourceContract> ApplicationViewContracts();
