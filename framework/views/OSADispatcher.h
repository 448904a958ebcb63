// The framework's scripting dispatcher; it streams nothing.
#pragma once

#include "framework/foundation/Streamable_AC.h"
#include "framework/toolbox/MacTypes.h"

class TOSADispatcher : public MStreamable_AC {
public:
    TOSADispatcher() = default;
};
