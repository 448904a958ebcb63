// Moves the target from one view to the next with the tab key.
#pragma once

#include <vector>

#include "framework/toolbox/MacTypes.h"
#include "framework/views/Behavior.h"

class TView;

class TTabber : public TBehavior {
public:
    TTabber() = default;
    static constexpr OSType kSignature = 'tabb';
    OSType GetStandardSignature() const override { return kSignature; }
    void ReadFrom(CStream_AC& stream) override;
    void WriteTo(CStream_AC& stream) const override;

    // Whether the tab order also runs through the subviews of the views it visits.
    bool IsRecursive() const { return fRecursive; }
    void SetRecursive(bool recursive) { fRecursive = recursive; }

    // Tab moves the target to the next field of the owner, Shift-Tab to the one before; other
    // keys pass on.
    void DoKeyEvent(TToolboxEvent* event) override;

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

// The views of `root` that tabbing visits, in subview order: edit texts and views that want to
// be the target, shown, enabled and not dimmed. With `deep` the subviews of subviews count too.
std::vector<TView*> CollectTabTargets(TView* root, bool deep);
// Makes the field after the current target (before it, `backward`) the target, going round;
// an edit text then selects its whole text. False when there is no field to go to or the
// current target refuses to let go (its value is invalid).
bool TabToNextField(TView* root, bool backward, bool deep = true);
