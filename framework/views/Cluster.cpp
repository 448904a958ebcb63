/*
 * Finds a cluster's radios by walking every subview at any depth, so radios nested inside other
 * views still belong to the cluster. A radio hit turns the cluster's other radios off before the
 * event travels on up the chain.
 */
#include "framework/views/Cluster.h"

#include <functional>

#include "framework/views/ControlFieldsSupport.h"
#include "framework/views/Radio.h"

namespace {

// Walks depth first, visiting each subview before its own subviews. The view passed in is never
// tested itself.
void ForEachRadio(const TView& view, const std::function<void(TRadio&)>& act) {
    for (SInt32 i = 0; i < view.CountSubViews(); ++i) {
        TView* sub = view.GetSubView(i);
        if (auto* radio = dynamic_cast<TRadio*>(sub)) act(*radio);
        ForEachRadio(*sub, act);
    }
}

}  // namespace

TCluster::TCluster(const CLongPoint_AC& location, const CLongPoint_AC& size, SizeDeterminer hDeterminer,
                   SizeDeterminer vDeterminer, SInt16 labelListID, SInt16 labelIndex)
    : TCtlMgr(location, size, hDeterminer, vDeterminer), fLabelRef{labelListID, labelIndex} {
    // The label is taken from the 'STR#' reference at once, without redrawing.
    SetLabel(StrListItem(fLabelRef), false);
}

TClusterBehavior* TCluster::GetClusterBehavior() const {
    for (TBehavior* b = GetFirstBehavior(); b; b = b->GetNextBehavior())
        if (auto* cluster = dynamic_cast<TClusterBehavior*>(b)) return cluster;
    return nullptr;
}

void TCluster::EnsureClusterBehavior() {
    // Adds a behavior only when the chain holds no cluster behavior, so repeated calls add at most
    // one.
    if (!GetClusterBehavior()) AddBehavior(new TClusterBehavior);
}

IdentifierType TCluster::GetCurrentChoice() const {
    IdentifierType choice = kNoIdentifier;
    ForEachRadio(*this, [&](TRadio& radio) {
        if (choice == kNoIdentifier && radio.IsOn()) choice = radio.GetIdentifier();
    });
    return choice;
}

bool TCluster::SetCurrentChoice(IdentifierType identifier, bool redraw) {
    TRadio* chosen = nullptr;
    ForEachRadio(*this, [&](TRadio& radio) {
        // When identifiers repeat, the first radio found in walk order wins.
        if (!chosen && radio.GetIdentifier() == identifier) chosen = &radio;
    });
    if (!chosen) return false;
    // Every radio is set, not only those that change: the chosen one on and all others off.
    ForEachRadio(*this, [&](TRadio& radio) { radio.SetState(&radio == chosen, redraw); });
    return true;
}

void TCluster::DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) {
    auto* hit = dynamic_cast<TRadio*>(source);
    // Only a radio that is now on and sits inside this cluster clears the others. The event then
    // passes on unchanged in every case.
    if (eventNumber == mRadioHit && hit && hit->IsOn() && hit->IsAncestorOrSelf(this))
        ForEachRadio(*this, [&](TRadio& radio) {
            if (&radio != hit) radio.SetState(false, true);
        });
    TCtlMgr::DoEvent(eventNumber, source, event);
}

void TCluster::DrawControl(const Rect& controlRect, const ControlLook& look) {
    DrawGroupBox(controlRect, GetLabel().View(), look);
}
