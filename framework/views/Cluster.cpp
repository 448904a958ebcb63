#include "framework/views/Cluster.h"

TClusterBehavior* TCluster::GetClusterBehavior() const {
    for (TBehavior* b = GetFirstBehavior(); b; b = b->GetNextBehavior())
        if (auto* cluster = dynamic_cast<TClusterBehavior*>(b)) return cluster;
    return nullptr;
}
