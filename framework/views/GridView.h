// Views of rows and columns of cells, of text cells, and lists.
#pragma once

#include "framework/views/View.h"
#include "framework/toolbox/MacTypes.h"

class TGridView : public TView {
public:
    TGridView() = default;
    OSType GetStandardSignature() const override { return 'grid'; }
};

class TTextGridView : public TGridView {
public:
    TTextGridView() = default;
    OSType GetStandardSignature() const override { return 'txtg'; }
};

class TTextListView : public TTextGridView {
public:
    TTextListView() = default;
    OSType GetStandardSignature() const override { return 'lstg'; }
};
