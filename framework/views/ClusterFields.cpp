// Clusters: the label reference, the primary cluster's view identifier, and the 3.0 form that
// leaves the cluster behavior out of the stream.
#include "framework/views/Cluster.h"
#include "framework/views/ControlFieldsSupport.h"

void TCluster::WriteTo(CStream_AC& stream) const {
    TClusterBehavior* behavior = GetViewVersion() == kViewVersion3 ? GetClusterBehavior() : nullptr;
    if (!behavior) {
        TCtlMgr::WriteTo(stream);
        return;
    }
    // The 3.0 form has no cluster behavior: it is out of the chain only while the view is
    // written. Appending a behavior without an owner cannot fail, so the guard cannot throw.
    auto* self = const_cast<TCluster*>(this);
    self->RemoveBehavior(behavior);
    CRestoreOnExit appendAgain([self, behavior] { self->AddBehavior(behavior); });
    TCtlMgr::WriteTo(stream);
}

void TCluster::WriteFields(CStream_AC* stream) const {
    TCtlMgr::WriteFields(stream);
    WriteStrListRef(*stream, fLabelRef);
}

void TCluster::ReadFields(CStream_AC* stream) {
    TCtlMgr::ReadFields(stream);
    fLabelRef = ReadStrListRef(*stream);
    SetLabel(StrListItem(fLabelRef), false);
    // The behaviors are read before the fields: the chain is whole here.
    if (GetViewVersion() == kViewVersion3) EnsureClusterBehavior();
}

void TPrimaryCluster::WriteFields(CStream_AC* stream) const {
    TCluster::WriteFields(stream);
    WriteStreamData_AC(UInt32(fViewIdentifier), *stream);
}

void TPrimaryCluster::ReadFields(CStream_AC* stream) {
    TCluster::ReadFields(stream);
    fViewIdentifier = ReadStreamValue_AC<UInt32>(*stream);
}
