// The adorners window of a view resource: the chosen view's adorners in their list's order; the
// draw adorner comes with the first other adorner added and goes with the last one removed, and
// applying rebuilds the view's adorner list with priorities from the row order.
#pragma once

#include "bedorners/BedornWnd.h"

class TAdornerHelper;

// The notice the adorners window gives its dependents when it shows another row's panel.
inline constexpr ChangeID_AC kAdornersShownChange = 2001;

class TAdornWnd : public TBedornWnd {
public:
    TAdornWnd();

    void IAdornWnd(CVBCManager* manager);
    // Each row at its priority; no row, or the draw adorner alone, leaves the view without an
    // adorner list. A default button whose round-rectangle ring was taken off is no longer the
    // default.
    void ApplyAttachedHelpersToOwnerView(TView* view) override;
    void InstallHelpersForAttachedBedorners(TView* view) override;
    // An empty adorner list, recorded, in place of the view's adorners.
    void ClearBedornerList(TView* view) override;
    SInt16 GetPanelOffset() const override;
    void InstallPanel(TBedornerHelper* helper) override;
    // The dependents hear which row is chosen: the template data window takes its bedorner.
    void TellChosenRow() override;
    // The first adorner other than the draw adorner brings a "Draw" row before it.
    void AttachHelper(TBedornerHelper* helper) override;
    // A "Draw" row left alone goes too.
    void RemovedHelper() override;

    void AttachToOwnerView(TAdornerHelper* helper, TView* view, SInt16 count, SInt16* index, bool* drawSeen,
                           SInt8* priority);

private:
    // The view cleared last held a default button's ring (a button made the default in its panel
    // holds none: its flag stands for the ring until it is written).
    bool fClearedRing = false;
};

void InitUAdornWnd();
