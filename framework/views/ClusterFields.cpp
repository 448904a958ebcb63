// Clusters: the label reference, the primary cluster's view identifier, and the 3.0 form that
// leaves the cluster behavior out of the stream.
#include "framework/views/Cluster.h"

#include <memory>

#include "framework/views/ControlFieldsSupport.h"

void TCluster::WriteTo(CStream_AC& stream) const {
    TClusterBehavior* behavior = GetViewVersion() == kViewVersion3 ? GetClusterBehavior() : nullptr;
    if (!behavior) {
        TCtlMgr::WriteTo(stream);
        return;
    }
    // The 3.0 form has no cluster behavior: it is out of the chain only while the view is
    // written, and goes back to its place, so that the R13 form written later holds the chain
    // in the order the user gave it. Inserting a behavior without an owner cannot fail, so the
    // guard cannot throw.
    auto* self = const_cast<TCluster*>(this);
    TBehavior* previous = nullptr;
    for (TBehavior* b = GetFirstBehavior(); b != behavior; b = b->GetNextBehavior()) previous = b;
    self->RemoveBehavior(behavior);
    CRestoreOnExit putBack([self, behavior, previous] {
        self->InsertBehavior(behavior, previous && previous->GetOwner() == self ? previous : nullptr);
    });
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
    // The behaviors are read before the fields: the chain is whole here. The 3.0 form never
    // holds the cluster behavior; the one it stands for comes first, as the R13 files the
    // framework writes hold it.
    if (GetViewVersion() == kViewVersion3 && !GetClusterBehavior()) {
        auto behavior = std::make_unique<TClusterBehavior>();
        behavior->SetIdentifier(TClusterBehavior::kSignature);
        InsertBehavior(behavior.get(), nullptr);
        behavior.release();  // the chain owns it
    }
}

void TPrimaryCluster::WriteFields(CStream_AC* stream) const {
    TCluster::WriteFields(stream);
    WriteStreamData_AC(UInt32(fViewIdentifier), *stream);
}

void TPrimaryCluster::ReadFields(CStream_AC* stream) {
    TCluster::ReadFields(stream);
    fViewIdentifier = ReadStreamValue_AC<UInt32>(*stream);
}
