// A view that scrolls its subviews under a clip, driven by its scroll bars.
#pragma once

#include "framework/foundation/Geometry_AC.h"
#include "framework/views/Control.h"
#include "framework/toolbox/MacTypes.h"

class TScroller : public TCustomView {
public:
    TScroller() = default;
    OSType GetStandardSignature() const override { return 'scrl'; }

    // The view fields and the scroller's own; no control fields although it is a control.
    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;

    // Identifiers of the scroll bars that drive the scroller; four blanks: none.
    IdentifierType GetVertScrollBarID() const { return fVertScrollBarID; }
    IdentifierType GetHorzScrollBarID() const { return fHorzScrollBarID; }
    void SetScrollBarIDs(IdentifierType vertical, IdentifierType horizontal) {
        fVertScrollBarID = vertical;
        fHorzScrollBarID = horizontal;
    }
    const CLongPoint_AC& GetMaxTranslation() const { return fMaxTranslation; }
    void SetMaxTranslation(const CLongPoint_AC& maxTranslation) { fMaxTranslation = maxTranslation; }
    const CLongPoint_AC& GetScrollUnits() const { return fScrollUnits; }
    void SetScrollUnits(const CLongPoint_AC& scrollUnits) { fScrollUnits = scrollUnits; }
    bool GetVertConstrain() const { return fVertConstrain; }
    bool GetHorzConstrain() const { return fHorzConstrain; }
    void SetConstrain(bool vertical, bool horizontal) {
        fVertConstrain = vertical;
        fHorzConstrain = horizontal;
    }
    // How far the scroll bars' frames are moved and shortened against the scroller's.
    const CLongRect_AC& GetScrollBarInset() const { return fScrollBarInset; }
    void SetScrollBarInset(const CLongRect_AC& inset) { fScrollBarInset = inset; }
    bool GetRespondsToFunctionKeys() const { return fRespondsToFunctionKeys; }
    void SetRespondsToFunctionKeys(bool responds) { fRespondsToFunctionKeys = responds; }

protected:
    IdentifierType fVertScrollBarID = kNoIdentifier;
    IdentifierType fHorzScrollBarID = kNoIdentifier;
    CLongPoint_AC fMaxTranslation;
    CLongPoint_AC fScrollUnits{1, 1};
    bool fVertConstrain = true;
    bool fHorzConstrain = true;
    CLongRect_AC fScrollBarInset;
    bool fRespondsToFunctionKeys = false;
};
