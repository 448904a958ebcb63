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

template <class T>
const T* As(const TView* view) {
    return dynamic_cast<const T*>(view);
}

template <class... T>
bool IsOneOf(const TView* view) {
    return (... || (As<T>(view) != nullptr));
}

constexpr SInt32 kScrollBarThickness = 16;
constexpr SInt16 kNoStrList = -1;

}  // namespace

bool HasRefToRsrcID(const TView* view) { return IsOneOf<TPicture, TPattern, TPopup, TIcon, TSmallIcon>(view); }

bool HasRefToString(const TView* view) { return IsOneOf<TStaticText, TCtlMgr>(view); }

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

bool IsEnabledDismisser(const TView* view) {
    if (!view) return false;
    auto* control = As<TControl>(view);
    if (control && control->IsEnabled() && control->GetMessage() == kDismissMessage) return true;
    return HasEnabledDismisser(view);
}

bool HasEnabledDismisser(const TView* view) {
    if (!view) return false;
    for (SInt32 i = 0; i < view->CountSubViews(); ++i)
        if (IsEnabledDismisser(view->GetSubView(i))) return true;
    return false;
}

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
        if (frame.h != 0 && frame.v != 0) size = frame;
    } else if (auto* popup = As<TPopup>(view)) {
        const CLongRect_AC& inset = popup->GetInset();
        FontInfo info;
        GetTextStyleFontInfo(popup->GetTextStyle(), info);
        // The inset comes from the file: a sum past 32 bits stops at the largest height.
        size.v = ClampToLong_AC(SInt64(info.ascent) + info.descent + info.leading + SInt64(inset.top) +
                                SInt64(inset.bottom) + 3);
    } else if (As<TScrollBar>(view)) {
        if (size.v >= size.h)
            size.h = kScrollBarThickness;
        else
            size.v = kScrollBarThickness;
    } else if (auto* control = As<TCtlMgr>(view)) {
        size.v = GetFontHt(control->GetTextStyle()) + (IsOneOf<TButton, TEditText>(view) ? 4 : 0);
    }
}

void MatchPopupToRsrcID(SInt16 id, TPopup* popup) {
    if (!popup) return;
    SInt16 count = popup->GetNumberOfItems();
    SInt16 chosen = count;
    if (id > 0) {
        const Menu* menu = popup->GetMenuHandle();
        SInt16 last = std::max<SInt16>(SInt16(count - 2), 1);
        for (SInt16 item = 1; item <= last && item <= count; ++item) {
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
    IdentifierType base = scroller->GetIdentifier() & 0xFFFFFF00;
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
    if (fLeaving.insert(view).second) fLeavingBySuperView[view->GetSuperView()].push_back(view);
}

bool CViewsLeaving::IsOut(const TView* view) const { return !view->GetSuperView() || fLeaving.count(view) != 0; }

bool CViewsLeaving::LeavesWithSuperView(const TView* view) const {
    for (const TView* super = view->GetSuperView(); super; super = super->GetSuperView())
        if (fLeaving.count(super)) return true;
    return false;
}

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

const CViewsLeaving::Siblings& CViewsLeaving::Of(TView* superView) {
    auto [found, added] = fSiblings.try_emplace(superView);
    if (added)
        for (SInt32 i = 0; i < superView->CountSubViews(); ++i) {
            TView* sibling = superView->GetSubView(i);
            if (auto* bar = dynamic_cast<TScrollerScrollBar*>(sibling)) found->second.bars.push_back(bar);
            if (auto* scroller = dynamic_cast<TScroller*>(sibling)) found->second.scrollers.push_back(scroller);
        }
    return found->second;
}

std::vector<TView*> ScrollBarsBeside(TView* view, TView* superView) {
    return ScrollBarsBeside(view, superView, nullptr);
}

std::vector<TView*> ScrollBarsBeside(TView* view, TView* superView, CViewsLeaving* going) {
    std::vector<TView*> bars;
    auto* scroller = dynamic_cast<TScroller*>(view);
    if (!scroller) return bars;
    if (!superView) superView = scroller->GetSuperView();
    std::vector<TScrollerScrollBar*> beside;
    std::vector<IdentifierType> named;
    // The siblings are looked through only for a bar the scroller does not tie: a superview may
    // hold thousands of views, and a cut asks for each scroller in it.
    bool looked = false;
    auto lookBeside = [&] {
        if (looked || !superView) return;
        looked = true;
        if (going) {
            const CViewsLeaving::Siblings& siblings = going->Of(superView);
            for (TScrollerScrollBar* bar : siblings.bars)
                if (bar->GetSuperView() == superView && !going->IsOut(bar)) beside.push_back(bar);
            for (TScroller* other : siblings.scrollers)
                if (other != scroller && other->GetSuperView() == superView && !going->IsOut(other))
                    named.insert(named.end(), {other->GetVertScrollBarID(), other->GetHorzScrollBarID()});
            return;
        }
        for (SInt32 i = 0; i < superView->CountSubViews(); ++i) {
            TView* sibling = superView->GetSubView(i);
            if (auto* bar = dynamic_cast<TScrollerScrollBar*>(sibling)) beside.push_back(bar);
            if (auto* other = dynamic_cast<TScroller*>(sibling); other && other != scroller)
                named.insert(named.end(), {other->GetVertScrollBarID(), other->GetHorzScrollBarID()});
        }
    };
    const IdentifierType ids[] = {scroller->GetVertScrollBarID(), scroller->GetHorzScrollBarID()};
    for (SInt16 index : {kVSB, kHSB}) {
        TScrollerScrollBar* found = scroller->GetScrollBar(index);
        if (!found) lookBeside();
        if (!found && ids[index] != kNoIdentifier)
            for (TScrollerScrollBar* bar : beside)
                if (bar->GetIdentifier() == ids[index] && !bar->GetBarScroller()) {
                    found = bar;
                    break;
                }
        if (!found) {
            const UInt8 direction = index == kVSB ? kVerticalScrollBar : kHorizontalScrollBar;
            SInt32 candidates = 0;
            for (TScrollerScrollBar* bar : beside)
                if (bar->GetDirection() == direction && !bar->GetBarScroller() &&
                    std::find(named.begin(), named.end(), bar->GetIdentifier()) == named.end() &&
                    bar->GetIdentifier() != ids[kVSB] && bar->GetIdentifier() != ids[kHSB] &&
                    std::find(bars.begin(), bars.end(), bar) == bars.end()) {
                    found = bar;
                    ++candidates;
                }
            // Two bars that could be either scroller's are nobody's for sure.
            if (candidates != 1) found = nullptr;
        }
        if (found) bars.push_back(found);
    }
    return bars;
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
    const SInt8 state = HGetState(icon);
    HNoPurge(icon);
    HLock(icon);
    CScopeExit_AC restore([&] { HSetState(icon, state); });
    std::optional<ColorIcon> decoded =
        DecodeColorIcon({reinterpret_cast<const UInt8*>(*icon), size_t(GetHandleSize(icon))});
    if (!decoded || decoded->color.IsEmpty()) return;
    // The pixel map alone: what the mask leaves out is drawn as well.
    PixelImage image = std::move(decoded->color);
    image.mask.clear();
    const Rect source{0, 0, ClampToShort(image.height), ClampToShort(image.width)};
    CopyBits(image, &source, &rect, srcCopy);
}
