// Adorners that paint a view's background and border in the appearance of the system, and the behavior that gives a view a flat background.
#pragma once

#include "framework/views/Adorner.h"
#include "framework/views/Behavior.h"
#include "framework/toolbox/MacTypes.h"

class TBackgroundAdorner : public TAdorner {
public:
    TBackgroundAdorner() : TAdorner('bgad') {}
};

class TModalBackgroundAdorner : public TAdorner {
public:
    TModalBackgroundAdorner() : TAdorner('mbad') {}
};

// Gives the view it adorns a theme white drawing environment that keeps the pen and colours of
// the one it had; taken off, it leaves the view without a drawing environment.
class TWhiteBackgroundAdorner : public TAdorner {
public:
    TWhiteBackgroundAdorner() : TAdorner('wgad') {}
    void AddedToView(TView* view) override;
    void RemovedFromView(TView* view) override;
};

class TNotchedWhiteBackgroundAdorner : public TAdorner {
public:
    TNotchedWhiteBackgroundAdorner() : TAdorner('ngad') {}
};

class TBorderFrameAdorner : public TAdorner {
public:
    TBorderFrameAdorner() : TAdorner('bfad') {}
};

class TNotchedBorderFrameAdorner : public TAdorner {
public:
    TNotchedBorderFrameAdorner() : TAdorner('nbad') {}
};

class TFlatBackgroundBehavior : public TBehavior {
public:
    TFlatBackgroundBehavior() = default;
};
