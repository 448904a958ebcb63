// A view that shows a pen pattern.
#pragma once

#include "framework/toolbox/MacTypes.h"
#include "framework/views/Control.h"

// Shows a colour pattern ('ppat') when it prefers colour and one is there, else a 'PAT '; the
// preference and the setting in force are kept apart as for icons.
class TPattern : public TCustomControl {
public:
    TPattern() = default;
    static constexpr OSType kSignature = 'patn';
    OSType GetStandardSignature() const override { return kSignature; }

    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;

    virtual SInt16 GetPatternRsrcID() const { return fPatternRsrcID; }
    virtual void SetPatternRsrcID(SInt16 id, bool redraw);
    bool GetPreferColor() const { return fPreferColor; }
    void SetPreferColor(bool preferColor);  // sets the preference and puts it in force
    bool IsColor() const { return fColor; }
    // Whether a pattern is loaded, and whether it is a colour ('ppat') one.
    bool HasPattern() const { return fHasPattern; }
    bool IsPixelPatternLoaded() const { return fPixelPattern; }
    void ReleasePattern();

    // Fills the control rectangle with the pattern and frames it.
    void DrawControl(const Rect& controlRect, const ControlLook& look) override;
    bool TakesFont() const override { return false; }

protected:
    bool fHasPattern = false;    // run time only
    bool fPixelPattern = false;  // run time only
    SInt16 fPatternRsrcID = kNoResource;
    bool fPreferColor = true;  // streamed
    bool fColor = true;        // in force
};
