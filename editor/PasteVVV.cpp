/*
 * Carries copied views to the clipboard together with the view resources they came from. The clip
 * always owns a resource list, since a null one is swapped for an empty list, and the first
 * entry's data is what WriteToDeskScrap exports after the base class's picture. That export
 * happens only when the data begins with the big-endian kThreeOhVersion. SetPrefsAndRsrcInfo
 * copies the source manager's preferences, ID and name, and SetToPICTSize sizes the clip around
 * its subviews without stretching them.
 */
#include "editor/PasteVVV.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "app/ProtoDocument.h"
#include "app/VBCManager.h"
#include "framework/clipboard/Scrap.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/BigEndian.h"

namespace {
constexpr ResType kViewClipType = 'View';
constexpr ResType kViewListClipType = 'VRLx';
constexpr UInt16 kThreeOhVersion = 0x0300;
constexpr SInt32 kMinClipWidth = 30;
constexpr SInt32 kMinClipHeight = 15;
}  // namespace

TPasteVVV::TPasteVVV() { SetSizeDeterminers(sizeVariable, sizeVariable); }

bool TPasteVVV::ContainsClipType(ResType type) const { return type == kViewClipType || type == kViewListClipType; }

void TPasteVVV::SetViewRsrcList(std::unique_ptr<CRsrcInfoList> list) {
    // A null list becomes an empty one, so fViewRsrcs is never null; GetViewRsrcList and
    // GetViewRsrcHdl dereference it without a check.
    fViewRsrcs = list ? std::move(list) : std::make_unique<CRsrcInfoList>();
}

Handle TPasteVVV::GetViewRsrcHdl() const {
    const CRsrcInfo* first = fViewRsrcs->First();
    return first ? first->GetData() : nullptr;
}

void TPasteVVV::SetPrefsAndRsrcInfo(CVBCManager* manager) {
    fSourceManager = manager;
    // Without a manager the preferences and ID are zeroed and the name is emptied, replacing the
    // 6969 default ID.
    fPrefs = manager ? manager->GetDocument()->GetPrefs() : nullptr;
    fRsrcID = manager ? manager->GetRsrcID() : 0;
    fRsrcName = manager ? CStr255_AC(manager->GetRsrcName().View()) : CStr255_AC();
}

void TPasteVVV::SetToPICTSize() {
    // The extent starts at the 30 by 15 minimum and grows to each subview's bottom-right, e.g. a
    // subview at (10,5) sized (40,8) gives (50,15).
    CLongPoint_AC extent(kMinClipWidth, kMinClipHeight);
    for (SInt32 i = 0; i < CountSubViews(); ++i) {
        const TView* view = GetSubView(i);
        extent.h = std::max(extent.h, view->GetLocation().h + view->GetSize().h);
        extent.v = std::max(extent.v, view->GetLocation().v + view->GetSize().v);
    }
    // The subviews keep their sizes: only the clip's own extent changes.
    const SizeDeterminer h = GetHorizontalDeterminer(), v = GetVerticalDeterminer();
    // Subview determiners are saved by index and set fixed so Resize leaves their sizes alone,
    // then restored in the same order.
    std::vector<std::pair<SizeDeterminer, SizeDeterminer>> kept;
    for (SInt32 i = 0; i < CountSubViews(); ++i) {
        TView* view = GetSubView(i);
        kept.emplace_back(view->GetHorizontalDeterminer(), view->GetVerticalDeterminer());
        view->SetSizeDeterminers(sizeFixed, sizeFixed);
    }
    Resize(extent, false);
    for (SInt32 i = 0; i < CountSubViews(); ++i) GetSubView(i)->SetSizeDeterminers(kept[i].first, kept[i].second);
    SetSizeDeterminers(h, v);
}

void TPasteVVV::WriteToDeskScrap() {
    TView::WriteToDeskScrap();
    Handle image = GetViewRsrcHdl();
    // Fewer than two bytes cannot hold the version word, so nothing is exported.
    if (!image || GetHandleSize(image) < 2) return;
    const auto* bytes = reinterpret_cast<const UInt8*>(*image);
    if (GetBigEndian16(bytes) != kThreeOhVersion) return;
    // The whole handle is put under 'View'; a failing Put throws.
    ThrowIfError_AC(GetDeskScrap().Put(kViewClipType, bytes, GetHandleSize(image)),
                    "cannot put the view resource on the desk scrap");
}
