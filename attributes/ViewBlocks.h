// The panels every view shows (the general view panel, 2.0 and 3.0 forms) and those of dialog
// views and include views, each stated as its table of controls.
#pragma once

#include <span>

#include "attributes/PanelControls.h"
#include "attributes/PanelRows.h"
#include "framework/views/DialogView.h"
#include "framework/views/View.h"
#include "viewclasses/IncludeView_VX.h"

class CVBCManager;
class TDrawingEnvironment;

// The identifier of the general view panel's root.
inline constexpr IdentifierType kViewBlockID = 'TVBK';

// Location, size, size determiners, shown and enabled, class name, identifier and superview.
// It edits the proto window in place of the proto view when there is one.
class TViewBlock : public TBlockOf<TViewBlock, TView> {
public:
    static const std::span<const PanelRow<TView>> kRows;

    TView& TargetOf(TView* view) const;
    void HandleDataExtraction(TView* view) override;
    void HandleDataChange(TView* view) override;

protected:
    CVBCManager* GetManager() const;
    bool IsProtoWindow(const TView& target) const;
};

// The 3.0 view panel: also target, cursor and help settings, the drawing environment, the user
// area and the counts of behaviors and adorners.
class TViewBlockThree : public TBlockOf<TViewBlockThree, TView, TViewBlock> {
public:
    static const std::span<const PanelRow<TView>> kRows;

    using TViewBlock::TargetOf;
    void HandleDataExtraction(TView* view) override;
    void HandleDataChange(TView* view) override;
    void DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) override;
    // The titles of 'BBEH' and 'BADN' and the environment's class name.
    void UpdateBedornerCounts(TView* target);

private:
    void ShowEnvironment(const TView& target);
    void ApplyEnvironment(TView& target);

    SInt16 fShownPenMode = 8;  // what extraction found, kept unless another item is picked
    SInt32 fShownPenItem = 1;
};

// The identifiers of a dialog view's default and cancel items.
class TDialogViewBlock : public TBlockOf<TDialogViewBlock, TDialogView> {
public:
    static const std::span<const PanelRow<TDialogView>> kRows;
};

// The 'View' resource an include view includes.
class TIncludeViewBlock : public TBlockOf<TIncludeViewBlock, TIncludeView_VX> {
public:
    static const std::span<const PanelRow<TIncludeView_VX>> kRows;
};

// Whether the values are those of no drawing environment at all: pen 1 x 1, white background,
// black foreground, pattern copy and the black pattern.
bool DefaultEnv(SInt16 penV, SInt16 penH, const CRGBColor_AC& back, const CRGBColor_AC& fore, SInt16 penMode,
                const PatternBytes& pattern);
// Whether no view under the root but `view` bears the identifier (four blanks always are).
bool IsUniqueInRootView(const TView* view, const TView* root, IdentifierType identifier);
// Whether the view or a view under it, other than `excluded`, bears the (non-blank) identifier.
bool GotDupIDType(const TView* view, const TView* excluded, IdentifierType identifier);
