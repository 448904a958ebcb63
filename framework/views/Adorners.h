// The adorners that draw frames, lines, shapes and states around a view.
#pragma once

#include "framework/views/Adorner.h"
#include "framework/toolbox/MacTypes.h"

class TCompatibilityAdorner : public TAdorner {
public:
    TCompatibilityAdorner() : TAdorner('comp') {}
};

class TFrameAdorner : public TAdorner {
public:
    TFrameAdorner() : TAdorner('fram') {}
};

class TShadowedFrameAdorner : public TAdorner {
public:
    TShadowedFrameAdorner() : TAdorner('sfra') {}
};

class TLineBottomAdorner : public TAdorner {
public:
    TLineBottomAdorner() : TAdorner('lnbo') {}
};

class TLineLeftAdorner : public TAdorner {
public:
    TLineLeftAdorner() : TAdorner('lnlf') {}
};

class TLineRightAdorner : public TAdorner {
public:
    TLineRightAdorner() : TAdorner('lnrt') {}
};

class TLineTopAdorner : public TAdorner {
public:
    TLineTopAdorner() : TAdorner('lntp') {}
};

class TOvalAdorner : public TAdorner {
public:
    TOvalAdorner() : TAdorner('oval') {}
};

class TRRectAdorner : public TAdorner {
public:
    TRRectAdorner() : TAdorner('rrct') {}
};

class TControlFocusAdorner : public TAdorner {
public:
    TControlFocusAdorner() : TAdorner('focs') {}
};
