// Tabbed views of edited resources; the system's own windows have none, so there is no plain
// twin. A tabbed view whose 'tab#' labels resource is nowhere in the resource chain shows a tab
// control without labels while it keeps, reports and writes the labels ID it names; this does
// not depend on the mode. The small one is the edit-mode tabbed view under the small signature:
// whatever asks whether a tabbed view is small asks by signature.
#pragma once

#include "framework/views/TabbedView.h"
#include "viewclasses/PlaceholderView.h"

class TTabbedView_VX : public TPlaceholderView<TTabbedView_VX, TTabbedView> {
public:
    TTabbedView_VX() = default;
    using TPlaceholderView::TPlaceholderView;

    // The labels ID the view names, also while it shows no labels.
    virtual SInt16 GetLabelsID() const { return NamedID(); }
    virtual void SetLabelsID(SInt16 labelsID) { NameResource(labelsID, false); }

    void WriteFields(CStream_AC* stream) const override { WriteNamedFields(stream); }
    // Each new control tests the labels resource afresh.
    void DeleteControl() override;
    ControlRecord DoMakeUnicodeControl(TWindow* window, const CRect_AC& bounds, bool visible, bool active,
                                       const CStr255_AC& title) override;

private:
    friend class TPlaceholderView<TTabbedView_VX, TTabbedView>;
    // Present anywhere in the current resource chain; 0 and -1 need no resource. Only a missing
    // resource counts as absent: any other error goes on to the caller.
    bool IsAvailable(ResType type, SInt16 id) const;
    ResType NamedType() const { return 'tab#'; }
    SInt16 PlaceholderID() const { return 0; }
    SInt16& ShownIDField() { return fLabelsID; }
    SInt16 ShownIDField() const { return fLabelsID; }
    void ShowID(SInt16 id, bool) { fLabelsID = id; }
};

class TSmallTabbedView_VX : public TTabbedView_VX {
public:
    TSmallTabbedView_VX() = default;
    using TTabbedView_VX::TTabbedView_VX;
    OSType GetStandardSignature() const override { return 'stab'; }
    bool IsSmall() const override { return true; }

    std::unique_ptr<TSmallTabbedView_VX> Clone() const {
        std::unique_ptr<TSmallTabbedView_VX> copy = CopyAs(*this);
        CopyStateTo(*copy);
        return copy;
    }
};
