// The attribute panels ("blocks") of the attributes window and the cache of the panels a view
// resource has built. A panel is built by class name from one of the application's 'View'
// resources and moves values between its controls and the selected view.
#pragma once

#include <memory>
#include <set>
#include <vector>

#include "app/manager/PanelCache.h"
#include "framework/foundation/DynamicArray_AC.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/views/DialogView.h"
#include "framework/views/View.h"
#include "viewclasses/ViewHelper.h"
#include "viewclasses/ViewTwins.h"

class CVBCManager;
class TAttributesView;
class TGetRsrcButton;
class TAttributesWindow;
class TViewTabber;

class TBlock : public TView {
public:
    TBlock();

    // Told before the panel is shown and after it is hidden.
    virtual void AboutToShow() {}
    virtual void AboutToHide() {}
    // The selected view's values into the panel's controls.
    virtual void HandleDataExtraction(TView* /*view*/) {}
    // The panel's controls into the selected view.
    virtual void HandleDataChange(TView* /*view*/) {}

    void InitBlock(TAttributesView* view) { fAttributesView = view; }
    TAttributesView* GetAttributesView() const { return fAttributesView; }
    // The panel's height as it was built.
    SInt32 GetHeight() const { return fBlockHeight; }

    void ReadFields(CStream_AC* stream) override;
    // The gray line under the panel that parts it from the next.
    void Draw(const CLongRect_AC& area) override;

    // A cached panel belongs to its cache, not to the view that shows it.
    bool IsCached() const { return fCached; }
    void SetCached(bool cached) { fCached = cached; }

    // A panel's Clone: a copy of its class that also hosts in the same attributes view and keeps
    // the height the panel was built with.
    template <class T>
    static std::unique_ptr<T> CloneBlock(const T& block) {
        std::unique_ptr<T> copy = CopyAs(block);
        copy->fAttributesView = block.fAttributesView;
        copy->fBlockHeight = block.fBlockHeight;
        return copy;
    }

private:
    TAttributesView* fAttributesView = nullptr;  // not owned: the attributes view hosting the panel
    SInt32 fBlockHeight = 0;
    bool fCached = false;
};

// The panel shown when no view is selected.
class TNoDataBlock : public TBlock {
public:
    std::unique_ptr<TNoDataBlock> Clone() const { return CloneBlock(*this); }
};

// One cached panel: its panel ID and the panel. The item owns the panel: going, it takes the
// panel out of the view that shows it and deletes it.
class CBlockListItem {
public:
    CBlockListItem(SInt16 id, TView* block);
    ~CBlockListItem();
    CBlockListItem(const CBlockListItem&) = delete;
    CBlockListItem& operator=(const CBlockListItem&) = delete;

    SInt16 GetID() const { return fID; }
    TView* GetBlock() const { return fBlock; }

private:
    SInt16 fID;
    TView* fBlock;  // owned (see above)
};

// The panels a view resource has built, sorted by panel ID, so each is built once.
class CBlockList {
public:
    CBlockList() = default;
    CBlockList(const CBlockList&) = delete;
    CBlockList& operator=(const CBlockList&) = delete;

    // The 1-based position of the panel with that ID; 0 when there is none.
    ArrayIndex_AC FindByID(SInt16 id) const;
    TView* At(ArrayIndex_AC position) const { return fItems[size_t(position - 1)]->GetBlock(); }
    // Keeps the order by ID; the list owns the item from here on.
    void Insert(std::unique_ptr<CBlockListItem> item);
    ArrayIndex_AC GetSize() const { return ArrayIndex_AC(fItems.size()); }
    // Whether the panel is one of the list's (a few dozen at most: looked for in turn).
    bool Holds(const TView* panel) const;
    void FreeEachBlock() { fItems.clear(); }

private:
    std::vector<std::unique_ptr<CBlockListItem>> fItems;
};

// A panel resource whose root is no panel class of this editor (a kind of panel still to come).
inline constexpr OSErr kNotAPanelErr = -31101;

// The panel IDs the attributes window asks for; a 3.0 resource builds each from its ID + 50.
inline constexpr SInt16 kThreeOhPanelOffset = 50;

// The panels of one view resource, built on first use from the application's resources and kept
// for the next showing. The view helpers cache their own panels in the same list, under their own
// IDs, which are never offset.
class CBlockCache : public CPanelCache {
public:
    explicit CBlockCache(bool threeOh) : fThreeOh(threeOh) {}

    // The panel of the ID in the container at the location: a cached one is (re)added to the
    // container, shown, enabled and moved there; a new one stands where its resource built it.
    // A resource that builds nothing, or whose root is no panel, is an error and caches nothing.
    TBlock* ShowBlock(SInt16 blockID, TView* container, const CLongPoint_AC& location);
    void FreeEachBlock() override {
        fBlockList.FreeEachBlock();
        fRefused.clear();
    }
    void SetThreeOh(bool threeOh) override { fThreeOh = threeOh; }
    bool IsThreeOh() const { return fThreeOh; }
    // Every cached panel out of the view that shows it, to be shown again by a later window.
    void ResetBlockPort(TView* container);
    CBlockList& GetBlockList() { return fBlockList; }
    // How many panels were built from resources (each is built once while it stays cached).
    SInt32 GetBuildCount() const { return fBuildCount; }
    // Whether the ID was refused before (its resource is tried only once while the kind lasts).
    bool WasRefused(SInt16 blockID) const { return fRefused.count(blockID) != 0; }

private:
    std::set<SInt16> fRefused;
    bool fThreeOh;
    CBlockList fBlockList;
    SInt32 fBuildCount = 0;
};

// The view of the attributes window that stacks the panels of the selected view: its panels
// first, in the order they were shown, then the hidden ones. The panels belong to the cache. The
// view helpers stack their own panels in it too, cached under their own IDs.
class TAttributesView : public TDialogView, public MPanelStack {
public:
    TAttributesView() = default;
    ~TAttributesView() override;

    void IAttributesView(CVBCManager* manager, CBlockCache* cache, TAttributesWindow* window);
    CVBCManager* GetManager() const { return fManager; }
    TAttributesWindow* GetAttributesWindow() const { return fWindow; }
    // Chooses, stacks and fills the panels for the view (none: the no-selection panel); a view
    // of the class shown already only refills them. With `tab` the first field becomes the
    // target with its text selected.
    void SetCurrentView(TView* target, bool tab);
    TView* GetCurrentView() const { return fCurrentView; }
    // Fills every shown panel from the current view; only after that succeeded is there
    // anything to apply.
    void ExtractViewData(TView* view);
    bool HasExtracted() const { return fExtracted; }
    // Applies every shown panel to the current view and counts the change in the document.
    void HandleChangeData();
    void HideAllBlocks();
    TBlock* HandleShowBlock(SInt16 blockID, const CLongPoint_AC& location, TView* previous);
    // With no previous panel the block becomes the first subview; otherwise it comes directly
    // behind the previous one. A block that is no subview yet is added.
    void AdjustSubViewOrder(TView* block, TView* previous);
    void DoTabToFirst();
    // Hands every cached panel back to the cache before the view goes.
    void ReleasePanels();

    // The helpers' panels: cached in the cache's list (none without a cache), hosted here.
    TView* CachedPanel(SInt16 panelViewID) const override;
    void CachePanel(SInt16 panelViewID, TView* panel) override;
    void StackPanel(TView* panel, TView* previous) override;
    // A panel of this editor keeps the height it was built with; any other view is its size.
    SInt32 PanelHeight(const TView* panel) const override;

    void DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) override;
    void DoKeyEvent(TToolboxEvent* event) override;

private:
    // The last panel shown and the height below it, as the stack grows.
    struct Stack {
        CLongPoint_AC location;
        TView* last = nullptr;
        SInt32 lastHeight = 0;
    };
    void ShowClassPanels(TView* target, Stack& stack);
    // The panel's get-resource button: the view is given a resource picked from another file,
    // and the panel shows its new ID and colour.
    void HandleGetResource(TGetRsrcButton& button);

    TAttributesWindow* fWindow = nullptr;  // not owned
    CBlockCache* fBlockCache = nullptr;    // not owned: the manager's
    CVBCManager* fManager = nullptr;       // not owned
    TView* fCurrentView = nullptr;         // not owned: a view of the edited tree
    SInt32 fCurrentClassID = 0;            // its class's registry ID
    TViewTabber* fTabber = nullptr;        // the view's behavior
    bool fExtracted = false;
};
