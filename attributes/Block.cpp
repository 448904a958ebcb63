/*
 * Builds attribute panels from view resources and keeps them in a cache so each is built once.
 * TBlock records the height its resource gave it and draws a dividing line along its bottom edge.
 * CBlockList owns the cached panels, sorted by ID. CBlockCache::ShowBlock looks in that list
 * first. On a miss it builds the panel through the view server. A root that is not a TBlock is
 * detached, its ID is remembered as refused, and an error is thrown. ResetBlockPort detaches every
 * shown panel so that a later window can host it again.
 */
#include "attributes/Block.h"

#include <algorithm>
#include <string>

#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/Patterns.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/views/ViewServer.h"
#include "app/util/RsrcUtilities.h"

// --- TBlock ---

TBlock::TBlock() { SetSizeDeterminers(sizeVariable, sizeVariable); }

void TBlock::ReadFields(CStream_AC* stream) {
    TView::ReadFields(stream);
    // The height is taken right after the fields are read, so GetHeight keeps the built size even
    // after the panel is resized.
    fBlockHeight = GetSize().v;
}

void TBlock::Draw(const CLongRect_AC& area) {
    TView::Draw(area);
    PenState saved;
    GetPenState(&saved);
    PenNormal();
    PenPat(&kGrayPattern);
    PenSize(2, 2);
    ForeColor(blackColor);
    const Rect extent = GetQDExtent();
    // The QuickDraw pen hangs below and to the right of the point, so a 2-pixel pen started 2
    // pixels above the bottom fills the last two rows.
    MoveTo(extent.left, SInt16(extent.bottom - 2));
    LineTo(extent.right, SInt16(extent.bottom - 2));
    SetPenState(&saved);
}

// --- CBlockListItem, CBlockList ---

CBlockListItem::CBlockListItem(SInt16 id, TView* block) : fID(id), fBlock(block) {
    // Only TBlock panels are flagged as cached; helper panels of other classes are stored without
    // the flag.
    if (auto* panel = dynamic_cast<TBlock*>(block)) panel->SetCached(true);
}

CBlockListItem::~CBlockListItem() {
    if (!fBlock) return;
    // The panel leaves its superview before it is deleted, so the superview keeps no pointer to a
    // deleted view.
    if (TView* super = fBlock->GetSuperView()) super->RemoveSubView(fBlock);
    delete fBlock;
}

ArrayIndex_AC CBlockList::FindByID(SInt16 id) const {
    auto at =
        std::lower_bound(fItems.begin(), fItems.end(), id,
                         [](const std::unique_ptr<CBlockListItem>& item, SInt16 key) { return item->GetID() < key; });
    // lower_bound finds the first item whose ID is at least id. With IDs 1201, 1210 and 1220,
    // looking up 1210 lands at offset 1 and returns 2, while 1215 lands on 1220 and returns 0.
    if (at == fItems.end() || (*at)->GetID() != id) return 0;
    return ArrayIndex_AC(at - fItems.begin()) + 1;
}

bool CBlockList::Holds(const TView* panel) const {
    return std::any_of(fItems.begin(), fItems.end(),
                       [panel](const std::unique_ptr<CBlockListItem>& item) { return item->GetBlock() == panel; });
}

void CBlockList::Insert(std::unique_ptr<CBlockListItem> item) {
    // upper_bound puts a new item after any with an equal ID, so FindByID still finds the earliest
    // of them.
    auto at =
        std::upper_bound(fItems.begin(), fItems.end(), item->GetID(),
                         [](SInt16 key, const std::unique_ptr<CBlockListItem>& other) { return key < other->GetID(); });
    fItems.insert(at, std::move(item));
}

// --- CBlockCache ---

TBlock* CBlockCache::ShowBlock(SInt16 blockID, TView* container, const CLongPoint_AC& location) {
    auto* host = dynamic_cast<TAttributesView*>(container);
    if (const ArrayIndex_AC found = fBlockList.FindByID(blockID)) {
        auto* panel = dynamic_cast<TBlock*>(fBlockList.At(found));
        ThrowIfBadAlloc_AC(panel);
        // A cached panel taken off by ResetBlockPort has no superview, so it is added and hosted
        // again.
        if (!panel->GetSuperView()) {
            container->AddSubView(panel);
            panel->InitBlock(host);
        }
        panel->Show(true, true);
        panel->ViewEnable(true, true);
        panel->Locate(location, false);
        return panel;
    }
    // The cache key stays the asked-for ID, and only the resource ID is offset: in a 3.0 resource,
    // panel 1201 is built from 1251.
    const SInt16 buildID = SInt16(fThreeOh ? blockID + kThreeOhPanelOffset : blockID);
    const std::string notAPanel = "the attribute panel " + std::to_string(buildID) + " is not built yet";
    // A refused ID throws without calling the view server again; only FreeEachBlock forgets it.
    if (WasRefused(blockID)) ThrowException_AC(kNotAPanelErr, notAPanel);
    TViewServer* server = TViewServer::GetViewServer();
    ThrowIfBadAlloc_AC(server);
    std::unique_ptr<TView> built;
    {
        // The scope confines useApplication to the creation call alone.
        CUseApplicationResFile useApplication;
        built.reset(
            server->DoCreateViews(container ? container->GetDocument() : nullptr, container, buildID, location));
    }
    ThrowIfBadAlloc_AC(built.get());
    auto* panel = dynamic_cast<TBlock*>(built.get());
    if (!panel) {
        // The rejected view is detached from the container before unique_ptr deletes it during the
        // throw.
        if (TView* super = built->GetSuperView()) super->RemoveSubView(built.get());
        fRefused.insert(blockID);
        ThrowException_AC(kNotAPanelErr, notAPanel);
    }
    ++fBuildCount;
    // Ownership is released only after the last check that can throw, and it passes straight to
    // the list item.
    built.release();
    panel->InitBlock(host);
    fBlockList.Insert(std::make_unique<CBlockListItem>(blockID, panel));
    return panel;
}

void CBlockCache::ResetBlockPort(TView* container) {
    for (ArrayIndex_AC i = 1; i <= fBlockList.GetSize(); ++i) {
        TView* panel = fBlockList.At(i);
        // Hidden panels, which have no superview, are skipped.
        if (!panel->GetSuperView()) continue;
        if (auto* block = dynamic_cast<TBlock*>(panel)) block->InitBlock(nullptr);
        // Without a container, only the host links are cleared and the panels stay in their
        // superview.
        if (container) container->RemoveSubView(panel);
    }
}
