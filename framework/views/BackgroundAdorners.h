// Adorners that paint a view's background and border in the appearance of the system, and the behavior that gives a view a flat background.
#pragma once

#include "framework/views/Adorner.h"
#include "framework/views/Behavior.h"
#include "framework/toolbox/MacTypes.h"

class TBackgroundAdorner : public TAdorner {
public:
    static constexpr OSType kSignature = 'bgad';
    TBackgroundAdorner() : TAdorner(kSignature) {}
};

class TModalBackgroundAdorner : public TAdorner {
public:
    static constexpr OSType kSignature = 'mbad';
    TModalBackgroundAdorner() : TAdorner(kSignature) {}
};

// Gives the view it adorns a theme white drawing environment that keeps the pen and colours of
// the one it had; taken off, it leaves the view without a drawing environment.
class TWhiteBackgroundAdorner : public TAdorner {
public:
    static constexpr OSType kSignature = 'wgad';
    TWhiteBackgroundAdorner() : TAdorner(kSignature) {}
    void AddedToView(TView* view) override;
    void RemovedFromView(TView* view) override;
};

class TNotchedWhiteBackgroundAdorner : public TAdorner {
public:
    static constexpr OSType kSignature = 'ngad';
    TNotchedWhiteBackgroundAdorner() : TAdorner(kSignature) {}
};

class TBorderFrameAdorner : public TAdorner {
public:
    static constexpr OSType kSignature = 'bfad';
    TBorderFrameAdorner() : TAdorner(kSignature) {}
};

class TNotchedBorderFrameAdorner : public TAdorner {
public:
    static constexpr OSType kSignature = 'nbad';
    TNotchedBorderFrameAdorner() : TAdorner(kSignature) {}
};

class TFlatBackgroundBehavior : public TBehavior {
public:
    TFlatBackgroundBehavior() = default;
};
