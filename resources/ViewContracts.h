// What the code relies on in the application's 'View' resources: the class of each root and
// the class of the view at each four-character identifier the code looks up. The code that looks
// a view up names it here, so the contract test keeps the resources and the code in step.
#pragma once

#include <span>
#include <vector>

#include "framework/toolbox/MacTypes.h"

struct ViewIdentifierContract {
    IdentifierType identifier = kNoIdentifier;
    const char* className = "";  // the registered class of the view found there
};

struct ViewResourceContract {
    ResID id = 0;
    const char* rootClass = "";
    std::vector<ViewIdentifierContract> identifiers;
};

std::span<const ViewResourceContract> ApplicationViewContracts();
