/*
 * Answers questions about the views of an edited resource by testing each view's dynamic type, and
 * works out which scroll bars belong to which scroller. CSiblingBars caches, for each superview,
 * its scroll bars by direction and by name and the scrollers with the names they give, so Of and
 * TieNamed find bars without rescanning the siblings. A CViewsLeaving owns one such cache and
 * points it at itself, so views noted as leaving are passed over before TakeOut removes them,
 * grouped by superview. Once views are put in, its place and sibling caches hold until Clear. The
 * other helpers resize or move subviews with scope guards that put them back, walk a tree without
 * recursion, and draw a colour icon.
 */
#include "app/manager/ViewUtilities.h"

#include <algorithm>
#include <new>
#include <optional>
#include <vector>

#include "app/util/RsrcUtilities.h"
#include "app/util/IDTexts.h"
#include "app/util/TextMeasures.h"
#include "framework/views/Button.h"
#include "framework/views/CheckBox.h"
#include "framework/views/Cluster.h"
#include "framework/views/DateTimeControls.h"
#include "framework/views/EditText.h"
#include "framework/views/Icon.h"
#include "framework/views/Pattern.h"
#include "framework/views/Picture.h"
#include "framework/views/Popup.h"
#include "framework/views/Radio.h"
#include "framework/views/ScrollBar.h"
#include "framework/views/Scroller.h"
#include "framework/views/StaticText.h"
#include "framework/views/TextStyleMetrics.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/Icons.h"
#include "framework/toolbox/QuickDraw.h"

namespace {

// Null both for a null view and for a view of another type, since dynamic_cast of a null pointer
// gives null.
template <class T>
const T* As(const TView* view) {
    return dynamic_cast<const T*>(view);
}

template <class... T>
bool IsOneOf(const TView* view) {
    // A fold over ||: true as soon as one type matches; false for a null view.
    return (... || (As<T>(view) != nullptr));
}

constexpr SInt32 kScrollBarThickness = 16;
constexpr SInt16 kNoStrList = -1;

}  // namespace

bool HasRefToRsrcID(const TView* view) { return IsOneOf<TPicture, TPattern, TPopup, TIcon, TSmallIcon>(view); }

bool HasRefToString(const TView* view) { return IsOneOf<TStaticText, TCtlMgr>(view); }

// The first type in this order that the view has decides the answer; a null view or any other type
// gives kNoStrList.
SInt16 GetStrListID(const TView* view) {
    if (auto* text = As<TStaticText>(view)) return text->GetTextRef().fID;
    if (auto* button = As<TButton>(view)) return button->GetTitleRef().fID;
    if (auto* checkBox = As<TCheckBox>(view)) return checkBox->GetTitleRef().fID;
    if (auto* date = As<TDateControl>(view)) return date->GetTextRsrcID();
    if (auto* popup = As<TPopup>(view)) return popup->GetLabelRef().fID;
    if (auto* radio = As<TRadio>(view)) return radio->GetTitleRef().fID;
    if (auto* time = As<TTimeControl>(view)) return time->GetTextRsrcID();
    return kNoStrList;
}

bool HasStrListID(const TView* view) { return GetStrListID(view) != kNoStrList; }

// `type` is written on every path, so the caller never reads a stale value; a null or unrelated
// view gives kNoIdentifier and 0.
SInt16 GetOldRsrcID(const TView* view, ResType& type) {
    if (auto* icon = As<TIcon>(view)) {
        type = icon->IsColor() ? 'cicn' : 'ICON';
        return icon->GetIconRsrcID();
    }
    if (auto* smallIcon = As<TSmallIcon>(view)) {
        type = 'SICN';
        return smallIcon->GetIconRsrcID();
    }
    if (auto* picture = As<TPicture>(view)) {
        type = 'PICT';
        return picture->GetRsrcID();
    }
    if (auto* popup = As<TPopup>(view)) {
        type = 'MENU';
        return popup->GetMenuID();
    }
    if (auto* pattern = As<TPattern>(view)) {
        type = pattern->IsColor() ? 'ppat' : 'PAT ';
        return pattern->GetPatternRsrcID();
    }
    type = kNoIdentifier;
    return 0;
}

bool CanHaveDefaultSize(const TView* view) {
    return IsOneOf<TCheckBox, TRadio, TButton, TScrollBar, TPopup, TStaticText, TPicture, TSmallIcon, TIcon>(view);
}

// The first matching type decides whether the text is a static text's text, a cluster's label or a
// control's title; `text` is cleared on the failing path.
OSErr GetTheText(const TView* view, CStr255_AC& text) {
    if (auto* staticText = As<TStaticText>(view)) {
        text = staticText->GetText();
        return noErr;
    }
    if (auto* cluster = As<TCluster>(view)) {
        text = cluster->GetLabel();
        return noErr;
    }
    if (auto* control = As<TCtlMgr>(view)) {
        text = control->GetTitle();
        return noErr;
    }
    text.Clear();
    return kViewHasNoTextErr;
}

// This and HasEnabledDismisser call each other, so the search goes down to any depth and stops at
// the first match.
bool IsEnabledDismisser(const TView* view) {
    if (!view) return false;
    auto* control = As<TControl>(view);
    // A control that is disabled or sends another message still counts when a subview of it is an
    // enabled dismisser.
    if (control && control->IsEnabled() && control->GetMessage() == kDismissMessage) return true;
    return HasEnabledDismisser(view);
}

bool HasEnabledDismisser(const TView* view) {
    if (!view) return false;
    for (SInt32 i = 0; i < view->CountSubViews(); ++i)
        if (IsEnabledDismisser(view->GetSubView(i))) return true;
    return false;
}

// Starts from the current size, and each branch changes only what it can work out; a null view
// leaves `size` as it was.
void GetDefaultSize(CLongPoint_AC& size, const TView* view) {
    if (!view) return;
    size = view->GetSize();
    if (As<TIcon>(view)) {
        size = CLongPoint_AC(32, 32);
    } else if (As<TSmallIcon>(view)) {
        size = CLongPoint_AC(16, 16);
    } else if (auto* picture = As<TPicture>(view)) {
        CLongPoint_AC frame;
        GetPictNativeSize(frame, picture->GetRsrcID());
        // A picture whose native size has a zero width or height keeps its current size.
        if (frame.h != 0 && frame.v != 0) size = frame;
    } else if (auto* popup = As<TPopup>(view)) {
        const CLongRect_AC& inset = popup->GetInset();
        FontInfo info;
        GetTextStyleFontInfo(popup->GetTextStyle(), info);
        // The inset comes from the file: a sum past 32 bits stops at the largest height.
        size.v = ClampToLong_AC(SInt64(info.ascent) + info.descent + info.leading + SInt64(inset.top) +
                                SInt64(inset.bottom) + 3);
    } else if (As<TScrollBar>(view)) {
        // The longer side gives the direction, and a square bar counts as vertical. For example, a
        // bar 200 wide and 50 tall keeps its width and becomes 16 tall.
        if (size.v >= size.h)
            size.h = kScrollBarThickness;
        else
            size.v = kScrollBarThickness;
    } else if (auto* control = As<TCtlMgr>(view)) {
        // Only the height changes: the font height, plus 4 for buttons and edit texts; the width
        // stays.
        size.v = GetFontHt(control->GetTextStyle()) + (IsOneOf<TButton, TEditText>(view) ? 4 : 0);
    }
}

void MatchPopupToRsrcID(SInt16 id, TPopup* popup) {
    if (!popup) return;
    SInt16 count = popup->GetNumberOfItems();
    // The last item is the answer when the ID is not positive or no searched row matches.
    SInt16 chosen = count;
    if (id > 0) {
        const Menu* menu = popup->GetMenuHandle();
        // The last two items are left out of the search, but at least item 1 is searched: 10 items
        // search rows 1 to 8, and 2 items search row 1 only. With no items the loop does not run
        // and item 0 is set.
        SInt16 last = std::max<SInt16>(SInt16(count - 2), 1);
        for (SInt16 item = 1; item <= last && item <= count; ++item) {
            // A row that stands for a style the document finds under another ID is not this ID's.
            if (menu->items[size_t(item - 1)].refCon != 0) continue;
            CStr255_AC text = menu->items[size_t(item - 1)].text;
            if (MenuItemToRsrcID(text) == id) {
                chosen = item;
                break;
            }
        }
    }
    popup->SetCurrentItem(chosen, true);
}

void MatchScrollbars(TScroller* scroller) {
    if (!scroller) return;
    // Keeps the scroller's first three characters. For example, a scroller 'scrl' names its bars
    // 'scrv' and 'scrh'.
    IdentifierType base = scroller->GetIdentifier() & 0xFFFFFF00;
    // The ID of a bar the scroller lacks keeps its current value, so SetScrollBarIDs does not
    // erase it.
    IdentifierType vertical = scroller->GetVertScrollBarID(), horizontal = scroller->GetHorzScrollBarID();
    if (TScrollerScrollBar* bar = scroller->GetScrollBar(kVSB)) {
        vertical = base | 'v';
        bar->SetIdentifier(vertical);
    }
    if (TScrollerScrollBar* bar = scroller->GetScrollBar(kHSB)) {
        horizontal = base | 'h';
        bar->SetIdentifier(horizontal);
    }
    scroller->SetScrollBarIDs(vertical, horizontal);
}

void CViewsLeaving::Leave(TView* view) {
    // A view noted twice is grouped once, under the superview it has now; TakeOut calls on that
    // key, so the view must have one.
    if (fLeaving.insert(view).second) fLeavingBySuperView[view->GetSuperView()].push_back(view);
}

bool CViewsLeaving::IsOut(const TView* view) const { return !view->GetSuperView() || fLeaving.count(view) != 0; }

bool CViewsLeaving::LeavesWithSuperView(const TView* view) const {
    // Starts at the superview, so the view's own leaving does not count.
    for (const TView* super = view->GetSuperView(); super; super = super->GetSuperView())
        if (fLeaving.count(super)) return true;
    return false;
}

// The indexes are gathered on the first ask for a superview and reused until TakeOut or Clear, so
// they describe the subviews as they stood then; a view not among them gives -1.
SInt32 CViewsLeaving::PlaceOf(const TView* view) {
    const TView* superView = view->GetSuperView();
    if (!superView) return -1;
    // Gathered once a superview: thousands of siblings each looked up through all the others
    // would cost their square.
    auto [found, added] = fPlaces.try_emplace(superView);
    if (added)
        for (SInt32 i = 0; i < superView->CountSubViews(); ++i) found->second.emplace(superView->GetSubView(i), i);
    const auto at = found->second.find(view);
    return at == found->second.end() ? -1 : at->second;
}

void CViewsLeaving::TakeOut() {
    // Indexes go stale once views leave, so they are dropped first.
    fPlaces.clear();
    for (auto& [superView, views] : fLeavingBySuperView) {
        try {
            superView->RemoveSubViews(views);
        } catch (const std::bad_alloc&) {
            // One at a time needs no memory: slower, but the views leave all the same.
            for (TView* view : views) superView->RemoveSubView(view);
        }
    }
    fLeavingBySuperView.clear();
    fLeaving.clear();
}

// Built on the first ask for a superview and returned unchanged afterwards. A scroller that names
// one ID for both bars is listed once under it, and a bar of neither direction goes only into
// byName.
const CSiblingBars::Siblings& CSiblingBars::Gathered(TView* superView) {
    auto [found, added] = fSiblings.try_emplace(superView);
    if (added)
        for (SInt32 i = 0; i < superView->CountSubViews(); ++i) {
            TView* sibling = superView->GetSubView(i);
            if (auto* bar = dynamic_cast<TScrollerScrollBar*>(sibling)) {
                if (bar->GetDirection() == kVerticalScrollBar) found->second.byDirection[kVSB].push_back(bar);
                if (bar->GetDirection() == kHorizontalScrollBar) found->second.byDirection[kHSB].push_back(bar);
                found->second.byName[bar->GetIdentifier()].push_back(bar);
            } else if (auto* scroller = dynamic_cast<TScroller*>(sibling)) {
                found->second.scrollers.push_back(scroller);
                found->second.namers[scroller->GetVertScrollBarID()].push_back(scroller);
                if (scroller->GetHorzScrollBarID() != scroller->GetVertScrollBarID())
                    found->second.namers[scroller->GetHorzScrollBarID()].push_back(scroller);
            }
        }
    return found->second;
}

bool CSiblingBars::Present(const TView* view, const TView* superView) const {
    // There means still under that superview and not leaving in the go, when there is one.
    return view->GetSuperView() == superView && !(fGoing && fGoing->IsOut(view));
}

bool CSiblingBars::NamedByAnother(const Siblings& siblings, IdentifierType id, const TScroller& asking,
                                  const TView* superView) const {
    const auto namers = siblings.namers.find(id);
    if (namers == siblings.namers.end()) return false;
    // `asking` is skipped, so a scroller's own names never rule out its bars.
    for (const TScroller* other : namers->second)
        if (other != &asking && Present(other, superView)) return true;
    return false;
}

std::array<TScrollerScrollBar*, 2> CSiblingBars::Of(const TScroller& scroller, TView* superView) {
    // Bars the scroller ties come first and are never replaced.
    std::array<TScrollerScrollBar*, 2> bars{scroller.GetScrollBar(kVSB), scroller.GetScrollBar(kHSB)};
    if (!superView) superView = scroller.GetSuperView();
    // The siblings are looked at only for a bar the scroller does not tie.
    if (!superView || (bars[kVSB] && bars[kHSB])) return bars;
    const Siblings& siblings = Gathered(superView);
    const IdentifierType ids[] = {scroller.GetVertScrollBarID(), scroller.GetHorzScrollBarID()};
    // Loose means tied to no scroller and still there.
    auto loose = [&](const TScrollerScrollBar* bar) { return !bar->GetBarScroller() && Present(bar, superView); };
    for (SInt16 index : {kVSB, kHSB}) {
        if (bars[index]) continue;
        // kNoIdentifier skips the search by name and goes straight to the look by direction.
        if (ids[index] != kNoIdentifier)
            if (const auto named = siblings.byName.find(ids[index]); named != siblings.byName.end())
                for (TScrollerScrollBar* bar : named->second)
                    if (loose(bar)) {
                        bars[index] = bar;
                        break;
                    }
        if (bars[index]) continue;
        // Two bars that could be either scroller's are nobody's for sure: the look ends at the
        // second.
        TScrollerScrollBar* candidate = nullptr;
        SInt32 candidates = 0;
        for (TScrollerScrollBar* bar : siblings.byDirection[index]) {
            const IdentifierType id = bar->GetIdentifier();
            // Passed over: tied or absent bars, the bar just chosen as vertical, bars with either
            // of the scroller's own names (the search by name handles those), and bars another
            // scroller there names.
            if (!loose(bar) || bar == bars[kVSB] || id == ids[kVSB] || id == ids[kHSB] ||
                NamedByAnother(siblings, id, scroller, superView))
                continue;
            candidate = bar;
            if (++candidates > 1) break;
        }
        // With two candidates none is chosen; with one, it is.
        if (candidates == 1) bars[index] = candidate;
    }
    return bars;
}

std::array<TScrollerScrollBar*, 2> ScrollBarsOf(const TScroller& scroller, TView* superView, CSiblingBars* siblings) {
    if (siblings) return siblings->Of(scroller, superView);
    // Without a cache, a local one gathers the siblings for this call only.
    CSiblingBars once;
    return once.Of(scroller, superView);
}

std::vector<TView*> ScrollBarsBeside(TView* view, TView* superView, CSiblingBars* siblings) {
    std::vector<TView*> bars;
    auto* scroller = dynamic_cast<TScroller*>(view);
    if (!scroller) return bars;
    // Null entries are dropped, so a scroller with only a horizontal bar gives one element.
    for (TScrollerScrollBar* bar : ScrollBarsOf(*scroller, superView, siblings))
        if (bar) bars.push_back(bar);
    return bars;
}

namespace {

// The rule of TieNamedScrollBars over siblings gathered: the scrollers in order, the bars by name
// in order; `counts` passes over views no longer there.
void TieAmong(const std::vector<TScroller*>& scrollers,
              const std::unordered_map<IdentifierType, std::vector<TScrollerScrollBar*>>& byName,
              const std::function<bool(const TView*)>& counts,
              const std::function<void(TScroller&, SInt16 index, TScrollerScrollBar&)>& tie) {
    if (byName.empty()) return;
    // Shared by all scrollers, so a bar goes to the first scroller in order that names it, and a
    // later scroller naming the same ID takes the next bar with that name.
    std::unordered_set<const TScrollerScrollBar*> taken;
    for (TScroller* scroller : scrollers) {
        if (!counts(scroller)) continue;
        for (SInt16 index : {kVSB, kHSB}) {
            const IdentifierType id = index == kVSB ? scroller->GetVertScrollBarID() : scroller->GetHorzScrollBarID();
            const auto named = byName.find(id);
            if (id == kNoIdentifier || named == byName.end()) continue;
            for (TScrollerScrollBar* bar : named->second)
                if (counts(bar) && taken.insert(bar).second) {
                    tie(*scroller, index, *bar);
                    break;
                }
        }
    }
}

}  // namespace

void TieNamedScrollBars(const std::vector<TView*>& siblings,
                        const std::function<void(TScroller&, SInt16 index, TScrollerScrollBar&)>& tie) {
    std::unordered_map<IdentifierType, std::vector<TScrollerScrollBar*>> byName;
    std::vector<TScroller*> scrollers;
    for (TView* view : siblings) {
        if (auto* bar = dynamic_cast<TScrollerScrollBar*>(view))
            byName[bar->GetIdentifier()].push_back(bar);
        else if (auto* scroller = dynamic_cast<TScroller*>(view))
            scrollers.push_back(scroller);
    }
    TieAmong(
        scrollers, byName, [](const TView*) { return true; }, tie);
}

void TieNamedScrollBarsBelow(TView& root,
                             const std::function<void(TScroller&, SInt16 index, TScrollerScrollBar&)>& tie) {
    std::vector<TView*> superViews;
    std::unordered_set<const TView*> noted;
    // Each superview that holds a scroller is noted once, in walk order, and all tying waits until
    // the walk ends. The root is one only when a direct subview is a scroller.
    ForEachViewBelow(&root, [&](TView* view) {
        if (dynamic_cast<TScroller*>(view) && noted.insert(view->GetSuperView()).second)
            superViews.push_back(view->GetSuperView());
    });
    std::vector<TView*> siblings;
    for (TView* superView : superViews) {
        // One vector reused for each superview, cleared so no sibling carries over.
        siblings.clear();
        for (SInt32 i = 0; i < superView->CountSubViews(); ++i) siblings.push_back(superView->GetSubView(i));
        TieNamedScrollBars(siblings, tie);
    }
}

void CSiblingBars::TieNamed(TView* superView,
                            const std::function<void(TScroller&, SInt16 index, TScrollerScrollBar&)>& tie) {
    if (!superView) return;
    const Siblings& siblings = Gathered(superView);
    TieAmong(
        siblings.scrollers, siblings.byName, [&](const TView* view) { return Present(view, superView); }, tie);
}

void ResizeWithoutSubViews(TView& view, const CLongPoint_AC& size, bool invalidate) {
    const std::vector<TView*> subViews = view.RemoveAllSubViews();
    // The view still has the room they took: putting them back cannot fail.
    CScopeExit_AC putBack([&] {
        for (TView* subView : subViews) view.AddSubView(subView);
    });
    view.Resize(size, invalidate);
}

void MoveSubViews(TView& from, TView& to) {
    const std::vector<TView*> views = from.RemoveAllSubViews();
    // Counts the views already in `to`. If `to` throws on the third of five, the first two stay in
    // `to` and the last three go back to `from`; after a full pass the guard adds nothing.
    size_t moved = 0;
    // Back where they were: `from` still has the room they took, so that this cannot fail.
    CScopeExit_AC putBack([&] {
        for (size_t i = moved; i < views.size(); ++i) from.AddSubView(views[i]);
    });
    for (; moved < views.size(); ++moved) to.AddSubView(views[moved]);
}

void ForEachViewBelow(TView* view, const std::function<void(TView*)>& action) {
    if (!view) return;
    std::vector<TView*> pending;
    // A stack: children are pushed last first so they pop in subview order. A over B and C, with B
    // over D, gives B, D, C.
    for (SInt32 i = view->CountSubViews() - 1; i >= 0; --i) pending.push_back(view->GetSubView(i));
    while (!pending.empty()) {
        TView* current = pending.back();
        pending.pop_back();
        action(current);
        for (SInt32 i = current->CountSubViews() - 1; i >= 0; --i) pending.push_back(current->GetSubView(i));
    }
}

void PlotCIcon_VX(const Rect& rect, Handle icon) {
    if (!icon || !*icon) return;
    // The state is saved before the changes and restored on every return, the decode failures
    // included.
    const SInt8 state = HGetState(icon);
    HNoPurge(icon);
    // Locked, so the bytes cannot move while they are decoded from the raw pointer.
    HLock(icon);
    CScopeExit_AC restore([&] { HSetState(icon, state); });
    std::optional<ColorIcon> decoded =
        DecodeColorIcon({reinterpret_cast<const UInt8*>(*icon), size_t(GetHandleSize(icon))});
    if (!decoded || decoded->color.IsEmpty()) return;
    // The pixel map alone: what the mask leaves out is drawn as well.
    PixelImage image = std::move(decoded->color);
    image.mask.clear();
    // QuickDraw order (top, left, bottom, right): the source is the whole image, with its sides
    // clamped to the range of a short.
    const Rect source{0, 0, ClampToShort(image.height), ClampToShort(image.width)};
    CopyBits(image, &source, &rect, srcCopy);
}
