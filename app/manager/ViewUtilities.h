// Tests and lookups on the views of an edited resource: which resource or string list a view
// refers to, its text, the size the default-size command gives it, dismissing buttons, and the
// identifiers of a scroller's bars. Each takes a view that may be none.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "framework/foundation/Geometry_AC.h"
#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/MacTypes.h"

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
// The scroll bars of a scroller that sit in the given superview (the scroller's own when none is
// given), vertical first: an edited tree is not tied together as a running one is, so a bar is
// the one tied to the scroller, else the scroller scroll bar there with the identifier the
// scroller names, else (files name a bar elsewhere or none) the one scroller scroll bar of that
// direction there that no scroller ties or names. Empty for any view but a scroller.
std::vector<TView*> ScrollBarsBeside(TView* view, TView* superView = nullptr);

// The scroll bars and scrollers among a superview's subviews, gathered once for an operation that
// asks ScrollBarsBeside of many scrollers in one superview while it only takes views out of it
// (a cut of thousands of siblings): each question then looks through these few, not through every
// sibling. A view taken out since is passed over; a view put in since is not seen until Clear.
class CScrollBarsBesideIndex {
public:
    struct Siblings {
        std::vector<TScrollerScrollBar*> bars;
        std::vector<TScroller*> scrollers;
    };
    const Siblings& Of(TView* superView);
    // For when views have been put in.
    void Clear() { fSiblings.clear(); }

private:
    std::map<TView*, Siblings> fSiblings;
};
std::vector<TView*> ScrollBarsBeside(TView* view, TView* superView, CScrollBarsBesideIndex* index);

// Calls the action on every view below the given one (not on itself), depth first, each view
// before its subviews; without recursion, since an edited tree is as deep as its file makes it.
// The action may change the view it is given but not the tree's shape.
void ForEachViewBelow(TView* view, const std::function<void(TView*)>& action);
