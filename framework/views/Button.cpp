#include "framework/views/Button.h"

#include <algorithm>
#include <vector>

#include "framework/views/Adorner.h"
#include "framework/views/AdornerList.h"
#include "framework/views/Adorners.h"
#include "framework/views/Icon.h"

namespace {

// The bit of a compatibility adorner's adornment that draws a rounded rectangle.
constexpr UInt8 kRoundRectAdornment = 0x40;

// The adornment of a compatibility adorner. The adorner family gives the class its adornment
// byte (GetAdornment); a build without it has no compatibility adorner that draws a ring.
template <class A>
UInt8 AdornmentOf(const A& adorner) {
    if constexpr (requires { adorner.GetAdornment(); })
        return UInt8(adorner.GetAdornment());
    else
        return 0;
}

void TakeOffRings(TView& view) {
    TAdornerList* adorners = view.GetAdornerList();
    if (!adorners) return;
    std::vector<TAdorner*> rings;
    // Each ring once, however many priorities it sits at: removing it takes all its entries
    // and may destroy it.
    for (const AdornerElement& e : adorners->Entries())
        if (TButton::IsRoundRectAdorner(e.fAdorner) && std::find(rings.begin(), rings.end(), e.fAdorner) == rings.end())
            rings.push_back(e.fAdorner);
    for (TAdorner* ring : rings) view.RemoveAdorner(ring);
}

}  // namespace

bool TButton::IsRoundRectAdorner(const TAdorner* adorner) {
    if (dynamic_cast<const TRRectAdorner*>(adorner)) return true;
    auto* compatibility = dynamic_cast<const TCompatibilityAdorner*>(adorner);
    return compatibility && (AdornmentOf(*compatibility) & kRoundRectAdornment) != 0;
}

bool TButton::HasRoundRectAdorner() const {
    if (const TAdornerList* adorners = GetAdornerList())
        for (const AdornerElement& e : adorners->Entries())
            if (IsRoundRectAdorner(e.fAdorner)) return true;
    return false;
}

void TButton::SetDefaultOutline(bool redraw) {
    TakeOffRings(*this);
    fDefault = true;
    RedrawNow(redraw);
}

void TButton::SetDefaultState(bool isDefault, bool redraw) {
    if (isDefault) {
        SetDefaultOutline(redraw);
        return;
    }
    // A ring left from a stream would still draw and be written as the default outline.
    TakeOffRings(*this);
    fDefault = false;
    RedrawNow(redraw);
}

void TIconButton::DrawControl(const Rect& controlRect, const ControlLook& look) {
    DrawIconFace(controlRect, ShownContent(), look);
}

void TButton::DrawControl(const Rect& controlRect, const ControlLook& look) {
    DrawPushButton(controlRect, GetTitle().View(), look, ShowsDefaultRing());
}

bool TButton::HitTest(const CLongPoint_AC& localPoint) const {
    CLongRect_AC r = GetControlRect();
    if (ShowsDefaultRing()) r = CLongRect_AC(r.left + 4, r.top + 4, r.right - 4, r.bottom - 4);
    return r.Contains(localPoint);
}

TIconPushButton::TIconPushButton(const CLongPoint_AC& location, const CLongPoint_AC& size, SizeDeterminer hDeterminer,
                                 SizeDeterminer vDeterminer, const CStr255_AC& title, bool isDefault, SInt16 iconRsrcID,
                                 bool iconOnLeft)
    : TButton(location, size, hDeterminer, vDeterminer), fIconRsrcID(iconRsrcID), fIconOnLeft(iconOnLeft) {
    SetTitle(title, false);
    fDefault = isDefault;
}
