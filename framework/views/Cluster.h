// Clusters group radio buttons and check boxes under a label; the behavior keeps one radio on.
#pragma once

#include "framework/views/Behavior.h"
#include "framework/views/Control.h"
#include "framework/toolbox/MacTypes.h"

class TCluster : public TCtlMgr {
public:
    TCluster() = default;
    OSType GetStandardSignature() const override { return 'clus'; }
};

class TPrimaryCluster : public TCluster {
public:
    TPrimaryCluster() = default;
    OSType GetStandardSignature() const override { return 'clsp'; }
};

class TSecondaryCluster : public TPrimaryCluster {
public:
    TSecondaryCluster() = default;
    OSType GetStandardSignature() const override { return 'clss'; }
};

class TClusterBehavior : public TBehavior {
public:
    TClusterBehavior() = default;
    OSType GetStandardSignature() const override { return 'club'; }
};
