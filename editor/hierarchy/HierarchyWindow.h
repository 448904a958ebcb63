// The hierarchy window of a view resource: a display window whose content is the hierarchy view
// ('DCMP', a TDecompView). It passes the manager's notices on to the view, turns a few keys into
// hierarchy actions, sizes itself to the rows and prints them as a listing with a framed page,
// a title and a footer (TDecompPrintHandler).
#pragma once

#include "editor/DisplayWindow.h"
#include "framework/printing/StdPrintHandler.h"

class CVBCManager;
class TDecompView;

// The notice the window sends its dependents when, while active, its selection changes.
inline constexpr ChangeID_AC kHierarchySelectionChange = 2003;
// The room above and below the rows that a window sized to them keeps.
inline constexpr SInt32 kHierarchyChromeHeight = 122;
// What the window keeps clear of the screen's edges.
inline constexpr SInt32 kHierarchyScreenMargin = 4;

class THierarchyWindow : public TDisplayWindow {
public:
    THierarchyWindow() = default;

    // The manager and kind, the hierarchy view found and set up; the resource's class-template
    // data window, when open, hears of this window's selection changes.
    void IHierarchyWindow(CVBCManager* manager);
    TDecompView* GetDecompView() const { return fDecompView; }

    void UpdateView(bool redraw) override;
    void UpdateStructure(bool redraw) override;
    void UpdateAttributes(bool redraw) override;
    void UpdateType(bool redraw) override;
    void UpdateBedorners(bool redraw) override;
    // Enter and Return open the attributes, Backspace clears, Tab selects the special view's
    // row, the arrows nudge the special view.
    void DoKeyEvent(TToolboxEvent* event) override;
    // The resize limits, and before the window first shows, its place and a height fitted to
    // the rows.
    void SetZoomLimits();

private:
    TDecompView* fDecompView = nullptr;  // not owned: a subview
};

// The listing's pages: a rounded frame inside the ink, the title above, the date, the time and
// " Page n of m" below; the rows of every page lie inside the frame.
class TDecompPrintHandler : public TStdPrintHandler {
public:
    TDecompPrintHandler(TDocument* document, TDecompView* view, bool hFixedSize, bool vFixedSize);
    const CStr255_AC& GetTitle() const { return fTitle; }
    void SetTitle(const CStr255_AC& title) { fTitle = title; }

    SInt32 DoBreakFollowing(bool vertical, SInt32 previousBreak, bool& automatic) override;
    void SetPageOffset(const CLongPoint_AC& offset) override;
    void AdornPage() override;
    // The size of the part of a page inside its frame where the rows print.
    CLongPoint_AC GetBodySize() const;

private:
    TDecompView* fDecompView;  // not owned: our owner
    CStr255_AC fTitle;
};
