// The attribute panels ("blocks") of the attributes window, the window's cache of the panels it
// has built, and the view that stacks them. A panel is built by class name from one of the
// application's 'View' resources and moves values between its controls and the selected view.
#pragma once

#include <memory>
#include <vector>

#include "framework/foundation/DynamicArray_AC.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/views/View.h"
#include "viewclasses/ViewTwins.h"

class TAttributesView;

class TBlock : public TView {
public:
    TBlock() = default;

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
};

// One cached panel: its panel ID and the panel. The item owns the panel: going, it takes the
// panel out of the view that shows it and deletes it, so the cache must go before that view.
class CBlockListItem {
public:
    CBlockListItem(SInt16 id, TView* block) : fID(id), fBlock(block) {}
    ~CBlockListItem();
    CBlockListItem(const CBlockListItem&) = delete;
    CBlockListItem& operator=(const CBlockListItem&) = delete;

    SInt16 GetID() const { return fID; }
    TView* GetBlock() const { return fBlock; }

private:
    SInt16 fID;
    TView* fBlock;  // owned (see above)
};

// The panels an attributes window has built, sorted by panel ID, so each is built once per window.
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
    void FreeEachBlock() { fItems.clear(); }

private:
    std::vector<std::unique_ptr<CBlockListItem>> fItems;
};

// The view of the attributes window that stacks the panels of the selected view.
class TAttributesView : public TView {
public:
    TAttributesView() = default;
    // With no previous panel the block becomes the first subview; otherwise it comes directly
    // behind the previous one. A block that is no subview yet is added.
    void AdjustSubViewOrder(TView* block, TView* previous);
};
