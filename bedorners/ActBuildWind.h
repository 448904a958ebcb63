// The behaviors window of a view resource: the chosen view's behaviors other than its edit-mode
// behavior, replaced on apply while the edit-mode behavior stays first in the chain.
#pragma once

#include "bedorners/BedornWnd.h"

// The notice the behaviors window gives its dependents when it shows another row's panel.
inline constexpr ChangeID_AC kBehaviorsShownChange = 2002;

class TActBuildWind : public TBedornWnd {
public:
    TActBuildWind();

    void IActBuildWind(CVBCManager* manager);
    void InstallHelpersForAttachedBedorners(TView* view) override;
    // Every behavior but the last edit-mode one goes, and their records with them.
    void ClearBedornerList(TView* view) override;
    SInt16 GetPanelOffset() const override;
    void InstallPanel(TBedornerHelper* helper) override;
    // The dependents hear which row is chosen: the template data window takes its bedorner.
    void TellChosenRow() override;
};

void InitUActBuildWnd();
