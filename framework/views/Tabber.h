// Moves the target from one view to the next with the tab key.
#pragma once

#include "framework/toolbox/MacTypes.h"
#include "framework/views/Behavior.h"

class TTabber : public TBehavior {
public:
    TTabber() = default;
    OSType GetStandardSignature() const override { return 'tabb'; }
    void ReadFrom(CStream_AC& stream) override;
    void WriteTo(CStream_AC& stream) const override;

    // Whether the tab order also runs through the subviews of the views it visits.
    bool IsRecursive() const { return fRecursive; }
    void SetRecursive(bool recursive) { fRecursive = recursive; }

private:
    bool fRecursive = false;
};

// Registered by name only, so written under their class names.
class TMultiWindowTabber : public TTabber {
public:
    TMultiWindowTabber() = default;
    OSType GetStandardSignature() const override { return kNoIdentifier; }
};

class TViewTabber : public TTabber {
public:
    TViewTabber() = default;
    OSType GetStandardSignature() const override { return kNoIdentifier; }
};
