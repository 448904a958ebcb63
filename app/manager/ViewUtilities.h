// Tests and lookups on the views of an edited resource: which resource or string list a view
// refers to, its text, the size the default-size command gives it, dismissing buttons, and the
// identifiers of a scroller's bars. Each takes a view that may be none.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "framework/foundation/Geometry_AC.h"
#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/MacTypes.h"

class CViewsLeaving;
class TPopup;
class TScroller;
class TScrollerScrollBar;
class TView;

// What GetTheText answers for a view that has no text.
inline constexpr OSErr kViewHasNoTextErr = -22534;
inline constexpr CommandNumber kDismissMessage = 34;  // mDismiss

// Pictures, patterns, popups and icons name a resource of the document.
bool HasRefToRsrcID(const TView* view);
bool HasRefToString(const TView* view);
// The 'STR#' ID of the view's text reference, or -1 for a view without one.
SInt16 GetStrListID(const TView* view);
bool HasStrListID(const TView* view);
// The resource the view refers to, with its type; 0 and '    ' for any other view.
SInt16 GetOldRsrcID(const TView* view, ResType& type);
bool CanHaveDefaultSize(const TView* view);
// noErr and the view's text, title or label; kViewHasNoTextErr and "" for any other view.
OSErr GetTheText(const TView* view, CStr255_AC& text);
// An enabled control that dismisses its window, itself or among its subviews at any depth.
bool IsEnabledDismisser(const TView* view);
bool HasEnabledDismisser(const TView* view);  // among the subviews only

// The size the default-size command gives the view, from its current size.
void GetDefaultSize(CLongPoint_AC& size, const TView* view);
// Selects the item of the popup whose text starts with the ID (see MenuItemToRsrcID), else the
// last item, which such menus keep for "other".
void MatchPopupToRsrcID(SInt16 id, TPopup* popup);
// Draws the colour icon's pixel map, without its mask, into the rectangle of the current port;
// the handle is kept locked and unpurged for the time. Nothing for bytes that are no 'cicn'.
void PlotCIcon_VX(const Rect& rect, Handle icon);
// Names the scroller's bars after it, with 'v' and 'h' for the fourth character.
void MatchScrollbars(TScroller* scroller);

// The scroll bars and scrollers among a superview's subviews, gathered once a superview, with
// which scroller names which bar: many scrollers among thousands of siblings each find their bars
// through these few, where each would look through every sibling and every other scroller's
// names. A view put in since is not seen until Clear; one that left (or is to leave with the go
// that keeps the cache) is passed over.
class CSiblingBars {
public:
    explicit CSiblingBars(const CViewsLeaving* going = nullptr) : fGoing(going) {}
    CSiblingBars(const CSiblingBars&) = delete;
    CSiblingBars& operator=(const CSiblingBars&) = delete;

    // The scroller's bars in the superview (its own when none is given), by index (kVSB, kHSB),
    // each null where it has none: see ScrollBarsBeside.
    std::array<TScrollerScrollBar*, 2> Of(const TScroller& scroller, TView* superView = nullptr);
    // TieNamedScrollBars over the superview's subviews.
    void TieNamed(TView* superView, const std::function<void(TScroller&, SInt16 index, TScrollerScrollBar&)>& tie);
    void Clear() { fSiblings.clear(); }

private:
    struct Siblings {
        std::array<std::vector<TScrollerScrollBar*>, 2> byDirection;  // in subview order
        std::unordered_map<IdentifierType, std::vector<TScrollerScrollBar*>> byName;
        std::vector<TScroller*> scrollers;  // in subview order
        std::unordered_map<IdentifierType, std::vector<const TScroller*>> namers;
    };
    const Siblings& Gathered(TView* superView);
    bool Present(const TView* view, const TView* superView) const;
    // Whether a scroller there other than `asking` names the identifier.
    bool NamedByAnother(const Siblings& siblings, IdentifierType id, const TScroller& asking,
                        const TView* superView) const;

    const CViewsLeaving* fGoing;  // not owned; may be null
    std::unordered_map<const TView*, Siblings> fSiblings;
};

// The scroll bars of a scroller that sit in the given superview (the scroller's own when none is
// given), vertical first: an edited tree is not tied together as a running one is, so a bar is
// the one tied to the scroller, else the scroller scroll bar there with the identifier the
// scroller names, else (files name a bar elsewhere or none) the one scroller scroll bar of that
// direction there that no scroller ties or names. Empty for any view but a scroller. With a
// cache, the siblings are gathered once for every scroller asked about.
std::vector<TView*> ScrollBarsBeside(TView* view, TView* superView = nullptr, CSiblingBars* siblings = nullptr);
// The same by index (kVSB, kHSB), each null where the scroller has none.
std::array<TScrollerScrollBar*, 2> ScrollBarsOf(const TScroller& scroller, TView* superView = nullptr,
                                                CSiblingBars* siblings = nullptr);

// How the scrollers and scroller scroll bars among the siblings tie together, as a copy written
// and a paste that reads it both take it: each scroller, in order, vertical then horizontal,
// takes the first bar among them with the identifier it names that no scroller before it took.
// Only siblings: a bar elsewhere that a scroller names stays named, untied.
void TieNamedScrollBars(const std::vector<TView*>& siblings,
                        const std::function<void(TScroller&, SInt16 index, TScrollerScrollBar&)>& tie);
// The same among the subviews of the root and of every view below it that holds a scroller.
void TieNamedScrollBarsBelow(TView& root,
                             const std::function<void(TScroller&, SInt16 index, TScrollerScrollBar&)>& tie);

// Views taken out of their superviews in one go (a cut of thousands of siblings): each superview
// gives up its leaving views together when the go ends (TakeOut, or the end of the go's scope),
// in one pass, where one at a time each would move up the views behind it. Until then a view of
// the go counts as out of its superview. The go's siblings cache serves ScrollBarsBeside for
// every scroller of it, passing over the views of the go.
class CViewsLeaving {
public:
    CViewsLeaving() = default;
    CViewsLeaving(const CViewsLeaving&) = delete;
    CViewsLeaving& operator=(const CViewsLeaving&) = delete;
    ~CViewsLeaving() { TakeOut(); }

    // Notes a view that has a superview to leave it.
    void Leave(TView* view);
    // Whether the view has no superview, or is to leave it in this go.
    bool IsOut(const TView* view) const;
    // Whether one of the view's superviews is to leave in this go, taking the view along.
    bool LeavesWithSuperView(const TView* view) const;
    // The view's index among its superview's subviews as they stand before this go takes any
    // out (or since the last TakeOut); -1 for a view without a superview.
    SInt32 PlaceOf(const TView* view);
    // The noted views leave their superviews; the caller owns them as it did once noted.
    void TakeOut();

    CSiblingBars& Bars() { return fBars; }
    // For when views have been put in.
    void Clear() {
        fBars.Clear();
        fPlaces.clear();
    }

private:
    CSiblingBars fBars{this};
    std::unordered_set<const TView*> fLeaving;
    std::map<TView*, std::vector<TView*>> fLeavingBySuperView;
    std::unordered_map<const TView*, std::unordered_map<const TView*, SInt32>> fPlaces;  // by superview
};

// Resizes the view while its subviews are out, so that they keep their frames whatever their size
// determiners say; they are back in every case.
void ResizeWithoutSubViews(TView& view, const CLongPoint_AC& size, bool invalidate);
// Every subview of `from`, in order, moves to the end of `to`, in one pass. Should `to` refuse
// one, it and the views after it stay in `from`.
void MoveSubViews(TView& from, TView& to);

// Calls the action on every view below the given one (not on itself), depth first, each view
// before its subviews; without recursion, since an edited tree is as deep as its file makes it.
// The action may change the view it is given but not the tree's shape.
void ForEachViewBelow(TView* view, const std::function<void(TView*)>& action);
