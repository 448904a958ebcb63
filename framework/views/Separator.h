// A line that separates groups of controls.
#pragma once

#include "framework/views/Control.h"
#include "framework/toolbox/MacTypes.h"

class TSeparator : public TCtlMgr {
public:
    TSeparator() = default;
    using TCtlMgr::TCtlMgr;
    static constexpr OSType kSignature = 'sepr';
    OSType GetStandardSignature() const override { return kSignature; }

    // A separator streams the view fields only: it has no control fields although it is one.
    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;

    void DrawControl(const Rect& controlRect, const ControlLook& look) override {
        DrawSeparatorLine(controlRect, look);
    }
    bool HitTest(const CLongPoint_AC&) const override { return false; }
    bool TakesFont() const override { return false; }
};
