// Windows: the root views that a toolbox window shows.
#pragma once

#include "framework/views/View.h"
#include "framework/toolbox/MacTypes.h"

// The part of a window that scripts can address.
class MScriptableObject {
public:
    virtual ~MScriptableObject() = default;
};

class TWindow : public TView, public MScriptableObject {
public:
    TWindow() = default;
    OSType GetStandardSignature() const override { return 'wind'; }
};

class TFloatWindow : public TWindow {
public:
    TFloatWindow() = default;
    OSType GetStandardSignature() const override { return 'fwnd'; }
};
