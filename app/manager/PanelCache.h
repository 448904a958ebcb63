// What a view-resource manager knows of the attribute panels it keeps for its attributes window:
// it owns the cache, empties it when the kind of its resource changes and tells it the resource's
// form. The attributes unit sets the maker; without one a manager keeps no cache.
#pragma once

#include <memory>

class CPanelCache {
public:
    virtual ~CPanelCache() = default;
    // Deletes every cached panel.
    virtual void FreeEachBlock() = 0;
    // Whether the resource is a 3.0 'View' resource, whose panels are built from other IDs.
    virtual void SetThreeOh(bool threeOh) = 0;
};

using PanelCacheMaker = std::unique_ptr<CPanelCache> (*)(bool threeOh);
inline PanelCacheMaker gMakePanelCache = nullptr;
