// The attributes window of a view resource: the stack of panels of the manager's special view
// in a scroller, applied all at once (Enter, or the palette's Enter button) and put back from
// the view (Revert). Applied values change the view directly and count as a change of the
// document.
#pragma once

#include <memory>

#include "attributes/Block.h"
#include "editor/DisplayWindow.h"
#include "framework/views/View.h"
#include "viewclasses/ViewTwins.h"

inline constexpr IdentifierType kAttributesScrollerID = 'scrl';
inline constexpr IdentifierType kAttributesViewID = 'TVEW';
inline constexpr IdentifierType kApplyButtonID = 'ENTR';
inline constexpr IdentifierType kRevertButtonID = 'RVRT';
inline constexpr IdentifierType kPaletteID = 'AMPL';
inline constexpr SInt16 kNoSelectionPanelID = 1220;
inline constexpr SInt16 kViewPanelID = 1201;

class TAttributesWindow : public TDisplayWindow {
public:
    TAttributesWindow() = default;
    std::unique_ptr<TAttributesWindow> Clone() const { return CopyAs(*this); }

    // Placed where the manager last had it, else at the screen's right; the attributes view
    // set up for the manager and its cache.
    void IAttributesWindow(CVBCManager* manager, CBlockCache* cache);
    TAttributesView* GetAttributesView() const { return fAttributesView; }
    CBlockCache* GetBlockCache() const { return fBlockCache; }

    // Applies the panels; false when nothing was applied.
    bool ChangeData();
    // Whether the resource takes edits at all (a resource without editing tools shows its
    // panels and applies nothing).
    bool CanApply() const;

    void UpdateView(bool redraw) override;
    void UpdateStructure(bool redraw) override;
    void UpdateAttributes(bool redraw) override;
    void UpdateType(bool redraw) override;
    void UpdateBedorners(bool redraw) override;
    void ApplyChanges() override;
    // The scroller and the palette follow the height.
    void Resize(const CLongPoint_AC& size, bool invalidate) override;
    // Opened, it shows the panels of the manager's special view.
    void Open() override;
    // The cached panels go back to the cache before the window goes.
    void Close() override;

private:
    void FitToHeight();

    TAttributesView* fAttributesView = nullptr;  // a subview
    CBlockCache* fBlockCache = nullptr;          // not owned: the manager's
};

// The strip with the Revert and Enter buttons.
class TAMPalette : public TView {
public:
    TAMPalette() = default;
    std::unique_ptr<TAMPalette> Clone() const { return CopyAs(*this); }
    void DoPostCreate(TDocument* document) override;
    void DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) override;
    // 'ENTR' dimmed where nothing can be applied.
    void UpdateApplyButton();

private:
    TAttributesWindow* fWindow = nullptr;  // not owned
};

// Makes the manager's attributes window (its window-kind maker).
void RegisterAttributesWindowMaker();
