// Tabbed views of edited resources; the system's own windows have none, so there is no plain
// twin. The small one is the edit-mode tabbed view under the small signature: whatever asks
// whether a tabbed view is small asks by signature.
#pragma once

#include "framework/views/TabbedView.h"
#include "viewclasses/ViewTwins.h"

class TTabbedView_VX : public TViewTwin<TTabbedView_VX, TTabbedView> {
public:
    using TViewTwin::TViewTwin;
};

class TSmallTabbedView_VX : public TTabbedView_VX {
public:
    TSmallTabbedView_VX() = default;
    OSType GetStandardSignature() const override { return 'stab'; }
    bool IsSmall() const override { return true; }

    std::unique_ptr<TSmallTabbedView_VX> Clone() const { return CopyAs(*this); }
};
