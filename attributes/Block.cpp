#include "attributes/Block.h"

#include <algorithm>

void TBlock::ReadFields(CStream_AC* stream) {
    TView::ReadFields(stream);
    fBlockHeight = GetSize().v;
}

CBlockListItem::~CBlockListItem() {
    if (!fBlock) return;
    if (TView* super = fBlock->GetSuperView()) super->RemoveSubView(fBlock);
    delete fBlock;
}

ArrayIndex_AC CBlockList::FindByID(SInt16 id) const {
    auto at =
        std::lower_bound(fItems.begin(), fItems.end(), id,
                         [](const std::unique_ptr<CBlockListItem>& item, SInt16 key) { return item->GetID() < key; });
    if (at == fItems.end() || (*at)->GetID() != id) return 0;
    return ArrayIndex_AC(at - fItems.begin()) + 1;
}

void CBlockList::Insert(std::unique_ptr<CBlockListItem> item) {
    auto at =
        std::upper_bound(fItems.begin(), fItems.end(), item->GetID(),
                         [](SInt16 key, const std::unique_ptr<CBlockListItem>& other) { return key < other->GetID(); });
    fItems.insert(at, std::move(item));
}

void TAttributesView::AdjustSubViewOrder(TView* block, TView* previous) {
    if (block->GetSuperView() == this) RemoveSubView(block);
    // Only the views that follow the block's new place are taken out and added back behind it.
    std::vector<TView*> behind;
    SInt32 keep = 0;
    if (previous) {
        while (keep < CountSubViews() && GetSubView(keep) != previous) ++keep;
        if (keep < CountSubViews()) ++keep;
    }
    while (CountSubViews() > keep) behind.push_back(RemoveSubView(GetSubView(keep)));
    AddSubView(block);
    for (TView* view : behind) AddSubView(view);
}
