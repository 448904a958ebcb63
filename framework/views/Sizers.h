// Behaviors that keep a view's size or place in step with a peer, a child or the parent.
#pragma once

#include "framework/views/Behavior.h"
#include "framework/toolbox/MacTypes.h"

class TBaseSpecSizer : public TBehavior {
public:
    TBaseSpecSizer() = default;
};

class TSizer : public TBaseSpecSizer {
public:
    TSizer() = default;
    OSType GetStandardSignature() const override { return 'szer'; }
};

class TMultiSizer : public TBaseSpecSizer {
public:
    TMultiSizer() = default;
    OSType GetStandardSignature() const override { return 'szmu'; }
};

class TRightSizer : public TBaseSpecSizer {
public:
    TRightSizer() = default;
    OSType GetStandardSignature() const override { return 'szrt'; }
};

class TBottomSizer : public TBaseSpecSizer {
public:
    TBottomSizer() = default;
    OSType GetStandardSignature() const override { return 'szbt'; }
};

class TStickToBottomOfParent : public TBehavior {
public:
    TStickToBottomOfParent() = default;
    OSType GetStandardSignature() const override { return 'szpb'; }
};

class TStickToRightOfParent : public TBehavior {
public:
    TStickToRightOfParent() = default;
    OSType GetStandardSignature() const override { return 'szpt'; }
};

class TStickToBottomRightOfParent : public TBehavior {
public:
    TStickToBottomRightOfParent() = default;
    OSType GetStandardSignature() const override { return 'szbr'; }
};

class TSizeToParent : public TBehavior {
public:
    TSizeToParent() = default;
    OSType GetStandardSignature() const override { return 'szpa'; }
};
