// The panels of the framework's grid views: rows, columns, insets, lines and selection of every
// grid, the text style of a text grid, and the text list's own (empty) panel.
#pragma once

#include <span>

#include "attributes/PanelRows.h"
#include "framework/views/GridView.h"

// The number of rows and columns with one height and one width for all, the insets (an odd
// positive one is raised to even), the lines between cells and single or multiple selection.
// Applying clears the selection and rebuilds every row and column.
class TGridViewBlock : public TBlockOf<TGridViewBlock, TGridView> {
public:
    static const std::span<const PanelRow<TGridView>> kRows;
    static std::vector<PanelRowLayout> Layout();

    void HandleDataExtraction(TView* view) override;
    void HandleDataChange(TView* view) override;
};

// A text grid's text style, shown and edited on the sample.
class TTextGridViewBlock : public TBlockOf<TTextGridViewBlock, TTextGridView> {
public:
    static const std::span<const PanelRow<TTextGridView>> kRows;

    void HandleDataExtraction(TView* view) override;
    void HandleDataChange(TView* view) override;
};

// The 3.0 text grid panel: the text style by its ID.
class TTextGridViewBlockThree : public TBlockOf<TTextGridViewBlockThree, TTextGridView, TTextGridViewBlock> {
public:
    static const std::span<const PanelRow<TTextGridView>> kRows;
    // The 2.0 sample's style button gives way to the style cluster.
    static std::vector<PanelRowLayout> Layout();

    void HandleDataExtraction(TView* view) override;
    void HandleDataChange(TView* view) override;
};

// A text list's values are those of its grid panels; its own panel only says so.
class TTextListViewBlock : public TBlockOf<TTextListViewBlock, TTextListView> {
public:
    static const std::span<const PanelRow<TTextListView>> kRows;
};

// An odd positive inset is raised to the next even number (one below the 16-bit limit stays).
SInt16 EvenInset(SInt32 typed);
