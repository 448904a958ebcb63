// Tab controls, in the regular and the small size.
#pragma once

#include <string>
#include <vector>

#include "framework/views/Control.h"
#include "framework/toolbox/MacTypes.h"

class TTabbedView : public TCtlMgr {
public:
    TTabbedView() = default;
    // The 'tab#' is needed only when the toolbox control is made.
    TTabbedView(const CLongPoint_AC& location, const CLongPoint_AC& size, SizeDeterminer hDeterminer,
                SizeDeterminer vDeterminer, const CTextStyle_AC& textStyle, SInt16 labelsID)
        : TCtlMgr(location, size, hDeterminer, vDeterminer), fLabelsID(labelsID) {
        fTextStyle = textStyle;
    }
    static constexpr OSType kSignature = 'tabs';
    OSType GetStandardSignature() const override { return kSignature; }

    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;

    // The 'tab#' resource that lists the tabs; 0 and -1: none. Reading takes it as it stands;
    // the resource must exist only when the toolbox control is made.
    SInt16 GetTabRsrcID() const { return fLabelsID; }
    void SetTabRsrcID(SInt16 labelsID) { fLabelsID = labelsID; }
    // Accepts 0 and -1; any other ID needs its 'tab#' somewhere in the current resource chain,
    // else raises resNotFound. Other resource errors are raised as they come.
    static void AssertTabResource(SInt16 labelsID);
    // The tab labels of a 'tab#' resource through the resource chain: a version, a count, and
    // per tab an icon suite ID, the label and 6 reserved bytes. Empty for none; a count the data
    // do not hold stops at the last whole tab.
    static std::vector<std::string> LoadTabLabels(SInt16 labelsID);

    virtual bool IsSmall() const { return false; }
    // The value is the selected tab (from 1); the labels come from the 'tab#' when the control
    // is made.
    void CreateControl() override;
    void DrawControl(const Rect& controlRect, const ControlLook& look) override;
    bool HitTest(const CLongPoint_AC& localPoint) const override;
    // A click on another tab selects it and sends the control's message.
    void DoHit(const CLongPoint_AC& localPoint, TToolboxEvent* event) override;
    const std::vector<std::string>& GetTabLabels() const { return fLabels; }

protected:
    SInt32 TabAt(const CLongPoint_AC& localPoint) const;
    std::vector<std::string> fLabels;  // run time only
    SInt16 fLabelsID = kNoResource;
};

class TSmallTabbedView : public TTabbedView {
public:
    TSmallTabbedView() = default;
    using TTabbedView::TTabbedView;
    static constexpr OSType kSignature = 'stab';
    OSType GetStandardSignature() const override { return kSignature; }
    bool IsSmall() const override { return true; }
};
