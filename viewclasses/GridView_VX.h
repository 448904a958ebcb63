// Text grids and lists. One in a view resource has no content of its own (the application that
// uses the resource fills it), so the edit-mode variants give each cell a sample text naming
// its place, in either mode; the sample texts are never written. The plain twins are the
// framework classes.
#pragma once

#include "framework/views/GridView.h"
#include "viewclasses/ViewTwins.h"

class TTextGridView_VX : public TViewTwin<TTextGridView_VX, TTextGridView> {
public:
    using TViewTwin::TViewTwin;
    // "(r3, c12)" for row 3, column 12.
    CStr255_AC GetText(const CLongPoint_AC& cell) const override;
};

class TTextGridView_MA : public TViewTwin<TTextGridView_MA, TTextGridView> {
public:
    using TViewTwin::TViewTwin;
};

class TTextListView_VX : public TViewTwin<TTextListView_VX, TTextListView> {
public:
    using TViewTwin::TViewTwin;
    // "Item 10" for the tenth item.
    CStr255_AC GetItemText(SInt32 item) const override;
};

class TTextListView_MA : public TViewTwin<TTextListView_MA, TTextListView> {
public:
    using TViewTwin::TViewTwin;
};
