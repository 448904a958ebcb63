// Designators name a part of a view: a range, a rectangle, a region or grid cells.
#pragma once

#include "framework/foundation/Streamable_AC.h"
#include "framework/toolbox/MacTypes.h"

class TDesignator : public MStreamable_AC {
public:
    TDesignator() = default;
};

class TLinearDesignator : public TDesignator {
public:
    TLinearDesignator() = default;
    OSType GetStandardSignature() const override { return 'ldsg'; }
};

class TViewRectDesignator : public TDesignator {
public:
    TViewRectDesignator() = default;
    OSType GetStandardSignature() const override { return 'vdsg'; }
};

class TRegionDesignator : public TDesignator {
public:
    TRegionDesignator() = default;
    OSType GetStandardSignature() const override { return 'rdsg'; }
};

class TGridViewDesignator : public TDesignator {
public:
    TGridViewDesignator() = default;
};
