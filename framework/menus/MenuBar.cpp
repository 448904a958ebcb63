/*
 * Keeps the application's menu bar: menus loaded from 'MBAR', 'CMNU' and 'MENU' resources or built
 * at run time, in a bar list and a hidden list that edits by ID both search, bar first.
 * ApplyCommandStates copies the command states into the items and Draw paints the titles.
 * TrackClick and PopUpMenuSelect open a menu through TrackMenu, which draws it, follows the mouse
 * until release and answers an enabled item number. Items without a command number carry a
 * negative one made from menu ID and position, and the by-ID insert and delete renumber it. A
 * separate counted set remembers the IDs of menus that popups hold.
 */
#include "framework/menus/MenuBar.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "framework/backend/Screen.h"
#include "framework/events/Input.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/menus/CommandStates.h"
#include "framework/toolbox/ImageBytes.h"
#include "framework/toolbox/Fonts.h"
#include "framework/toolbox/Rects.h"
#include "framework/toolbox/Resources.h"
#include "framework/windows/WindowManager.h"

namespace {

// Set by the constructor and cleared by the destructor only while it still points at that bar, so
// Get answers the last bar constructed, or null once that one is destroyed.
TMenuBar* pMenuBar = nullptr;  // not owned

// MenuRectAt, DrawMenu, TrackMenu's hit test and the popup placement all sum these same heights,
// so they must stay in step.
constexpr SInt16 kItemHeight = 16;
constexpr SInt16 kSeparatorHeight = 8;
// Titles start 10 pixels from the left, and each takes its string width plus 16, with its text
// drawn 8 pixels in.
constexpr SInt16 kTitleLeft = 10;
constexpr SInt16 kTitleGap = 16;
// Used for disabled titles, disabled items and separator lines.
constexpr RGBColor kDisabledGray{0x8888, 0x8888, 0x8888};

// Item numbers are 16-bit, counted from 1.
SInt16 CountItems(const Menu& menu) { return SInt16(menu.items.size()); }
// Converts a 0-based vector index to the 1-based item number, e.g. index 0 gives item 1.
SInt16 ItemNumber(size_t index) { return SInt16(index + 1); }

// An item whose text begins with '-' is a separator and takes 8 pixels instead of 16.
SInt16 ItemHeight(const MenuItem& item) { return item.IsSeparator() ? kSeparatorHeight : kItemHeight; }

// Answers nullopt when the resource is missing; otherwise the handle's bytes are decoded as 'CMNU'
// for that type and as 'MENU' for any other, and the decoders answer nullopt for malformed data.
std::optional<Menu> LoadFrom(ResType type, SInt16 id) {
    Handle h = GetResource(type, id);
    if (!h) return std::nullopt;
    std::span<const UInt8> data(reinterpret_cast<const UInt8*>(*h), size_t(GetHandleSize(h)));
    return type == 'CMNU' ? DecodeCMNU(data) : DecodeMENU(data);
}

// Copies the length byte and Length() characters into one shared buffer for the QuickDraw text
// calls; each call overwrites it, so the pointer must be used before the next call to P.
Str255 pText;
ConstStr255Param P(const CStr255_AC& s) {
    std::copy(s.Pascal(), s.Pascal() + 1 + s.Length(), pText);
    return pText;
}

// The key equivalent's label, e.g. key 'q' gives "Ctrl+Q"; DrawItemText right-aligns it and
// MenuRectAt measures it.
CStr255_AC KeyText(UInt8 key) {
    CStr255_AC text("Ctrl+");
    text += char(std::toupper(key));
    return text;
}

}  // namespace

namespace {
// A multiset, so an ID inserted twice needs two deletions; it is constructed on first use.
std::multiset<SInt16>& PopupMenuIDs() {
    static std::multiset<SInt16> ids;
    return ids;
}
}  // namespace

void InsertPopupMenuID(SInt16 menuID) { PopupMenuIDs().insert(menuID); }

// Erases a single occurrence through the iterator, where erasing by key would drop every copy of
// the ID at once. An ID not present is ignored.
void DeletePopupMenuID(SInt16 menuID) {
    auto& ids = PopupMenuIDs();
    if (auto at = ids.find(menuID); at != ids.end()) ids.erase(at);
}

// Popup IDs are checked first; GetMenu searches the bar's menus and its hidden ones, and without a
// bar only popup IDs count.
bool IsMenuIDInUse(SInt16 menuID) {
    if (PopupMenuIDs().count(menuID)) return true;
    TMenuBar* bar = TMenuBar::Get();
    return bar && bar->GetMenu(menuID);
}

// Makes this bar the one Get answers, in place of any earlier one.
TMenuBar::TMenuBar(Screen* screen) : fScreen(screen) { pMenuBar = this; }

TMenuBar::~TMenuBar() {
    if (pMenuBar == this) pMenuBar = nullptr;
}

TMenuBar* TMenuBar::Get() { return pMenuBar; }

namespace {
// Marks the whole width of the bar strip for redraw, whatever the screen's bounds; nothing happens
// without a window manager.
void InvalidateBar() {
    if (CWindowManager* wm = CWindowManager::Get()) wm->InvalidateScreen(Rect{0, -32767, kMenuBarHeight, 32767});
}
}  // namespace

// A menu with an ID already present takes that menu's place in the bar; a new ID goes at the right
// end. The bar is invalidated either way, since the titles may change.
void TMenuBar::InsertMenu(const Menu& menu) {
    InvalidateBar();
    for (Menu& m : fMenus)
        if (m.id == menu.id) {
            m = menu;
            return;
        }
    fMenus.push_back(menu);
}

// Hidden menus are never drawn, so nothing is invalidated here.
void TMenuBar::InsertHiddenMenu(const Menu& menu) {
    for (Menu& m : fHiddenMenus)
        if (m.id == menu.id) {
            m = menu;
            return;
        }
    fHiddenMenus.push_back(menu);
}

void TMenuBar::DeleteHiddenMenu(SInt16 menuID) {
    std::erase_if(fHiddenMenus, [&](const Menu& m) { return m.id == menuID; });
}

// 'CMNU' is tried before 'MENU'. The loaded menu takes the requested ID whatever its data held,
// and it replaces a bar menu of that ID.
bool TMenuBar::LoadMenu(SInt16 menuID) {
    std::optional<Menu> menu = LoadFrom('CMNU', menuID);
    if (!menu) menu = LoadFrom('MENU', menuID);
    if (!menu) return false;
    menu->id = menuID;
    InsertMenu(*menu);
    return true;
}

// The resource is a 16-bit count followed by that many 16-bit menu IDs. Reading stops when the
// reader fails, and menus that fail to load are skipped. True is answered whenever the resource
// holds at least its count.
bool TMenuBar::LoadMenuBar(SInt16 mbarID) {
    Handle h = GetResource('MBAR', mbarID);
    if (!h || GetHandleSize(h) < 2) return false;
    std::span<const UInt8> data(reinterpret_cast<const UInt8*>(*h), size_t(GetHandleSize(h)));
    ImageByteReader r(data);
    SInt16 count = r.S16();
    for (SInt16 i = 0; i < count && !r.Failed(); ++i) {
        SInt16 id = r.S16();
        if (!r.Failed()) LoadMenu(id);
    }
    return true;
}

// Removes every bar menu with the ID; hidden menus are left alone.
void TMenuBar::DeleteMenu(SInt16 menuID) {
    InvalidateBar();
    std::erase_if(fMenus, [&](const Menu& m) { return m.id == menuID; });
}

// Bar menus win over hidden menus of the same ID. The pointer points into a vector, so inserting
// or deleting menus can invalidate it.
Menu* TMenuBar::FindMenu(SInt16 menuID) {
    for (Menu& m : fMenus)
        if (m.id == menuID) return &m;
    for (Menu& m : fHiddenMenus)
        if (m.id == menuID) return &m;
    return nullptr;
}

Menu* TMenuBar::GetMenu(SInt16 menuID) { return FindMenu(menuID); }

// Answers 0 for an unknown ID, the same as for an empty menu.
SInt16 TMenuBar::CountMenuItems(SInt16 menuID) {
    Menu* menu = FindMenu(menuID);
    return menu ? CountItems(*menu) : 0;
}

// Unlike the other edits by ID, an unknown menu ID throws paramErr.
void TMenuBar::InsertMenuItem(SInt16 menuID, const CStr255_AC& text, SInt16 afterItem, CommandNumber command) {
    Menu* menu = FindMenu(menuID);
    if (!menu) ThrowException_AC(paramErr, "no menu has the ID " + std::to_string(menuID));
    // afterItem is clamped to 0..count, so 0 or less inserts at the front and anything past the
    // end appends. For example, afterItem 2 in a five-item menu inserts at index 2, and the new
    // item becomes number 3.
    size_t at = size_t(std::clamp<SInt32>(afterItem, 0, SInt32(menu->items.size())));
    MenuItem item;
    item.text = text;
    item.command = command;
    // A command of 0 stays 0. In menu 3, the former item 3 moves to item 4, and the loop rewrites
    // its negative command to -((3 << 16) | 4) = -196612.
    menu->items.insert(menu->items.begin() + at, item);
    // Items without a command of their own keep standing for their place in the menu.
    for (size_t i = 0; i < menu->items.size(); ++i)
        if (menu->items[i].command < 0) menu->items[i].command = CommandFromMenuItem(menuID, ItemNumber(i));
}

// Inserting after the current count appends. An unknown ID still throws in InsertMenuItem, because
// CountMenuItems answers 0 for it.
void TMenuBar::AppendMenuItem(SInt16 menuID, const CStr255_AC& text, CommandNumber command) {
    InsertMenuItem(menuID, text, CountMenuItems(menuID), command);
}

// Unknown menus and out-of-range items are ignored; the loop renumbers the negative commands of
// the items that moved up.
void TMenuBar::DeleteMenuItem(SInt16 menuID, SInt16 item) {
    Menu* menu = FindMenu(menuID);
    if (!menu || item < 1 || item > CountItems(*menu)) return;
    menu->items.erase(menu->items.begin() + (item - 1));
    for (size_t i = 0; i < menu->items.size(); ++i)
        if (menu->items[i].command < 0) menu->items[i].command = CommandFromMenuItem(menuID, ItemNumber(i));
}

void TMenuBar::SetMenuItemText(SInt16 menuID, SInt16 item, const CStr255_AC& text) {
    Menu* menu = FindMenu(menuID);
    if (menu && item >= 1 && item <= CountItems(*menu)) menu->items[size_t(item - 1)].text = text;
}

// Answers an empty string for an unknown menu or item.
CStr255_AC TMenuBar::GetMenuItemText(SInt16 menuID, SInt16 item) {
    Menu* menu = FindMenu(menuID);
    if (menu && item >= 1 && item <= CountItems(*menu)) return menu->items[size_t(item - 1)].text;
    return {};
}

// Item 0 sets the whole menu's flag, which IsItemEnabled and DrawMenu both combine with the item's
// own.
void TMenuBar::EnableMenuItem(SInt16 menuID, SInt16 item, bool enable) {
    Menu* menu = FindMenu(menuID);
    if (!menu) return;
    if (item == 0)
        menu->enabled = enable;
    else if (item >= 1 && item <= CountItems(*menu))
        menu->items[size_t(item - 1)].enabled = enable;
}

// Checking sets the standard check mark; unchecking clears any mark, including one set through
// SetItemMark.
void TMenuBar::CheckMenuItem(SInt16 menuID, SInt16 item, bool check) {
    Menu* menu = FindMenu(menuID);
    if (menu && item >= 1 && item <= CountItems(*menu))
        menu->items[size_t(item - 1)].mark = check ? kCheckMark : kNoMark;
}

// True only when the menu and the item are both enabled, the item exists and it is not a
// separator; TrackMenu uses this to drop a release on a dead item.
bool TMenuBar::IsItemEnabled(SInt16 menuID, SInt16 item) {
    Menu* menu = FindMenu(menuID);
    if (!menu || !menu->enabled || item < 1 || item > CountItems(*menu)) return false;
    const MenuItem& it = menu->items[size_t(item - 1)];
    return it.enabled && !it.IsSeparator();
}

// Command 0 matches nothing. Bar menus are searched before hidden ones, the first match wins, and
// the outputs are written only on a match.
MenuItem* TMenuBar::FindItem(CommandNumber command, SInt16* menuID, SInt16* item) {
    if (command == 0) return nullptr;
    for (auto* list : {&fMenus, &fHiddenMenus})
        for (Menu& m : *list)
            for (size_t i = 0; i < m.items.size(); ++i)
                if (m.items[i].command == command) {
                    if (menuID) *menuID = m.id;
                    if (item) *item = ItemNumber(i);
                    return &m.items[i];
                }
    return nullptr;
}

// Every item with a positive command is overwritten, so a command the chain never mentioned
// becomes disabled and unchecked. Names and styles are copied only while their state marks them as
// set.
void TMenuBar::ApplyCommandStates() {
    const CCommandStates& states = GetCommandStates();
    for (auto* list : {&fMenus, &fHiddenMenus})
        for (Menu& m : *list)
            for (MenuItem& item : m.items) {
                // Items without a command number of their own keep the state they were given.
                if (item.command <= 0 || item.IsSeparator()) continue;
                const CommandState* state = states.Find(item.command);
                item.enabled = state && state->enabled;
                item.mark = state && state->checked ? kCheckMark : kNoMark;
                if (state && state->named) item.text = state->name;
                if (state && state->styled) item.style = state->style;
            }
}

// Only bar menus are searched, in bar order, comparing upper-cased characters. The first matching
// item answers its command, which can be a negative item command; 0 also when nothing matches.
CommandNumber TMenuBar::FindKeyCommand(UInt8 character) const {
    for (const Menu& m : fMenus)
        for (const MenuItem& item : m.items)
            if (item.keyEquivalent && std::toupper(item.keyEquivalent) == std::toupper(character)) return item.command;
    return 0;
}

// Measures in the system font at 12 points, on the work port when there is a screen, as Draw uses,
// so titles and hit areas match. For example, titles 30 and 40 wide give rectangles spanning
// 10..56 and 56..112. An index outside the bar gives an empty rectangle.
Rect TMenuBar::GetTitleRect(SInt16 menuIndex) const {
    CSavePort save;
    if (fScreen) SetPort(GetWorkPort());
    TextFont(systemFont);
    TextSize(12);
    SInt32 left = kTitleLeft;
    for (SInt16 i = 0; i < SInt16(fMenus.size()); ++i) {
        const SInt32 width = StringWidth(P(fMenus[size_t(i)].title)) + kTitleGap;
        if (i == menuIndex) return MakeRect(0, left, kMenuBarHeight - 1, left + width);
        left += width;
    }
    return Rect{};
}

// Nothing is drawn without a screen or a window manager. The strip is erased white under a
// one-pixel bottom line, titles sit on baseline 14 with disabled menus in grey, and only the bar's
// area is presented.
void TMenuBar::Draw() {
    CWindowManager* wm = CWindowManager::Get();
    if (!fScreen || !wm) return;
    CSavePort save(wm->GetScreenPort());
    Rect screen = fScreen->GetBounds();
    Rect bar{0, screen.left, kMenuBarHeight, screen.right};
    ClipRect(&bar);
    PenNormal();
    RGBColor black{0, 0, 0}, white{0xFFFF, 0xFFFF, 0xFFFF};
    RGBForeColor(&black);
    RGBBackColor(&white);
    EraseRect(&bar);
    MoveTo(bar.left, bar.bottom - 1);
    LineTo(bar.right, bar.bottom - 1);
    TextFont(systemFont);
    TextSize(12);
    TextFace(normal);
    for (SInt16 i = 0; i < SInt16(fMenus.size()); ++i) {
        Rect r = GetTitleRect(i);
        RGBForeColor(fMenus[size_t(i)].enabled ? &black : &kDisabledGray);
        MoveTo(r.left + kTitleGap / 2, 14);
        DrawString(P(fMenus[size_t(i)].title));
    }
    fScreen->Present(bar);
}

// Width is the widest item, at least 60: text width plus 34, plus the key label's width and 10
// when the item has a key. Height sums the item heights, and both grow by 2 for the frame. For
// example, a 28-wide text with a 40-wide label gives 112, and two items with a separator give 42.
Rect TMenuBar::MenuRectAt(const Menu& menu, Point topLeft) const {
    CSavePort save(GetWorkPort());
    TextFont(systemFont);
    TextSize(12);
    SInt32 width = 60, height = 0;
    for (const MenuItem& item : menu.items) {
        SInt32 w = StringWidth(P(item.text)) + 34;
        if (item.keyEquivalent) w += StringWidth(P(KeyText(item.keyEquivalent))) + 10;
        width = std::max(width, w);
        height += ItemHeight(item);
    }
    return MakeRect(topLeft.v, topLeft.h, topLeft.v + height + 2, topLeft.h + width + 2);
}

namespace {

// An item's mark, text and key equivalent on its line of the menu, which begins at `top`.
void DrawItemText(const MenuItem& item, const Rect& menuRect, SInt32 top) {
    TextFace(item.style);
    // The mark sits at left + 4 on baseline top + 12; the check mark is drawn as a fixed
    // character, and any other mark as its own code.
    if (item.mark) {
        MoveTo(menuRect.left + 4, top + 12);
        DrawChar(item.mark == kCheckMark ? char(0xC3) : char(item.mark));
    }
    MoveTo(menuRect.left + 16, top + 12);
    DrawString(P(item.text));
    // The item's face applies to its text alone; the key label is drawn plain and right-aligned 8
    // pixels from the edge.
    TextFace(normal);
    if (item.keyEquivalent) {
        CStr255_AC key = KeyText(item.keyEquivalent);
        MoveTo(menuRect.right - 8 - StringWidth(P(key)), top + 12);
        DrawString(P(key));
    }
}

}  // namespace

// Frames the menu and draws its shadow one pixel outside the bottom and right edges. Items are
// laid from rect.top + 1 with the same heights TrackMenu hit-tests, and the foreground returns to
// black after each drawn item.
void TMenuBar::DrawMenu(const Menu& menu, const Rect& rect, SInt16 hilitedItem) {
    RGBColor black{0, 0, 0}, white{0xFFFF, 0xFFFF, 0xFFFF};
    PenNormal();
    RGBForeColor(&black);
    RGBBackColor(&white);
    Rect inner = rect;
    EraseRect(&inner);
    FrameRect(&inner);
    MoveTo(rect.left + 1, rect.bottom);
    LineTo(rect.right, rect.bottom);
    LineTo(rect.right, rect.top + 1);
    TextFont(systemFont);
    TextSize(12);
    SInt32 top = rect.top + 1;
    for (SInt16 i = 1; i <= CountItems(menu); ++i) {
        const MenuItem& item = menu.items[size_t(i - 1)];
        if (item.IsSeparator()) {
            RGBForeColor(&kDisabledGray);
            // A separator is a grey line through the middle of its 8-pixel band and is never
            // highlighted.
            MoveTo(rect.left + 1, top + kSeparatorHeight / 2);
            LineTo(rect.right - 2, top + kSeparatorHeight / 2);
            top += kSeparatorHeight;
            continue;
        }
        Rect itemRect = MakeRect(top, rect.left + 1, top + kItemHeight, rect.right - 1);
        // An item draws as enabled only when its menu is enabled too, and only then can it be
        // highlighted.
        bool enabled = menu.enabled && item.enabled;
        bool hilited = i == hilitedItem && enabled;
        if (hilited) {
            PaintRect(&itemRect);
            RGBForeColor(&white);
        } else if (const MCEntry* colors = enabled ? GetMCEntry(menu.id, i) : nullptr) {
            RGBForeColor(&colors->mctRGB2);  // the item's text colour from the menu colour table
        } else {
            RGBForeColor(enabled ? &black : &kDisabledGray);
        }
        DrawItemText(item, rect, top);
        RGBForeColor(&black);
        top += kItemHeight;
    }
}

// Nothing shows without a screen or a window manager. The menu is placed inside the screen, and
// when it opens from the bar that title is inverted. The result comes from where the mouse is on
// release: 0 outside the menu or on a disabled item or separator.
SInt16 TMenuBar::TrackMenu(Menu& menu, Point topLeft, Point start, bool fromBar, SInt16 barIndex) {
    CWindowManager* wm = CWindowManager::Get();
    if (!fScreen || !wm) return 0;
    Rect rect = PlacedMenuRect(menu, topLeft);
    Rect screen = fScreen->GetBounds();
    // The menu and its shadow.
    Rect shown = Outset(rect, 0, 0, 1, 1);
    SInt16 hilited = 0;
    // Walks down from rect.top + 1 summing item heights and answers the 1-based item whose band
    // holds the point, or 0 outside the rectangle.
    auto itemAt = [&](Point p) -> SInt16 {
        if (!PtInRect(p, &rect)) return 0;
        SInt32 top = rect.top + 1;
        for (SInt16 i = 1; i <= CountItems(menu); ++i) {
            const SInt32 h = ItemHeight(menu.items[size_t(i - 1)]);
            if (p.v >= top && p.v < top + h) return i;
            top += h;
        }
        return 0;
    };
    CSavePort save(wm->GetScreenPort());
    ClipRect(&screen);
    Rect title = fromBar ? GetTitleRect(barIndex) : Rect{};
    if (fromBar) InvertRect(&title);
    DrawMenu(menu, rect, 0);
    // The whole screen is presented once so that the title and menu appear; later redraws present
    // only the menu and its shadow.
    fScreen->PresentAll();
    Point mouse = start;
    BeginMouseTracking(start);
    while (Button()) {
        GetGlobalMouse(&mouse);
        SInt16 now = itemAt(mouse);
        if (now != hilited) {
            hilited = now;
            DrawMenu(menu, rect, hilited);
            fScreen->Present(shown);
        }
        // Without an input source that can change while tracking, the loop runs once and the first
        // position decides.
        if (!GetInputSource() || !GetInputSource()->CanChangeWhileTracking()) break;
    }
    GetGlobalMouse(&mouse);
    SInt16 chosen = itemAt(mouse);
    // Inverting the title a second time restores it.
    if (fromBar) InvertRect(&title);
    // What lay under the menu comes back through the next update.
    wm->InvalidateScreen(shown);
    // The bar is invalidated too when the menu came from it.
    if (fromBar) wm->InvalidateScreen(Rect{0, screen.left, kMenuBarHeight, screen.right});
    if (chosen && !IsItemEnabled(menu.id, chosen)) chosen = 0;
    return chosen;
}

// Only the first title containing the point is tracked, with the menu hanging from the bar's
// bottom edge at the title's left. Answers the chosen item's command, which is 0 or negative for
// items without their own number, and 0 when no title or item is hit.
CommandNumber TMenuBar::TrackClick(Point where) {
    for (SInt16 i = 0; i < SInt16(fMenus.size()); ++i) {
        Rect title = GetTitleRect(i);
        if (!PtInRect(where, &title)) continue;
        Menu& menu = fMenus[size_t(i)];
        SInt16 item = TrackMenu(menu, Point{kMenuBarHeight, title.left}, where, true, i);
        return item ? menu.items[size_t(item - 1)].command : 0;
    }
    return 0;
}

// Moves the menu up by the heights of the items before popUpItem, so that item's line starts at
// top. For example, top 100 with items 16 and 8 high before item 3 gives 75, and item 3 begins at
// 75 + 1 + 24 = 100. The result never goes above the bar, and then the item no longer lines up.
Point TMenuBar::PopUpTopLeft(const Menu& menu, SInt16 top, SInt16 left, SInt16 popUpItem) const {
    SInt32 offset = 0;
    for (SInt16 i = 1; i < popUpItem && i <= CountItems(menu); ++i) offset += ItemHeight(menu.items[size_t(i - 1)]);
    return MakePoint(std::max<SInt32>(top - offset - 1, kMenuBarHeight), left);
}

// A menu running past the screen's bottom or right edge is shifted up or left, one pixel more on
// the right for the shadow; a menu above the screen is not moved.
Rect TMenuBar::PlacedMenuRect(const Menu& menu, Point topLeft) const {
    Rect rect = MenuRectAt(menu, topLeft);
    if (!fScreen) return rect;
    Rect screen = fScreen->GetBounds();
    if (rect.bottom > screen.bottom) OffsetRect(&rect, 0, screen.bottom - rect.bottom);
    if (rect.right > screen.right) OffsetRect(&rect, screen.right - rect.right - 1, 0);
    return rect;
}

// Repeats the placement that PopUpMenuSelect uses, so the point matches what is shown. The
// vertical middle assumes a 16-pixel line, even for a separator.
Point TMenuBar::PopUpItemPoint(const Menu& menu, SInt16 top, SInt16 left, SInt16 popUpItem, SInt16 item) const {
    const Rect rect = PlacedMenuRect(menu, PopUpTopLeft(menu, top, left, popUpItem));
    SInt32 itemTop = rect.top + 1;
    for (SInt16 i = 1; i < item && i <= CountItems(menu); ++i) itemTop += ItemHeight(menu.items[size_t(i - 1)]);
    return MakePoint(itemTop + kItemHeight / 2, (rect.left + rect.right) / 2);
}

// Tracking starts from the mouse's current position. Answers an item number, not a command, and 0
// for an unknown menu.
SInt16 TMenuBar::PopUpMenuSelect(SInt16 menuID, SInt16 top, SInt16 left, SInt16 popUpItem) {
    Menu* menu = FindMenu(menuID);
    if (!menu) return 0;
    Point start;
    GetGlobalMouse(&start);
    return TrackMenu(*menu, PopUpTopLeft(*menu, top, left, popUpItem), start, false, 0);
}

// Unlike LoadMenu, this tries 'MENU' before 'CMNU'. The pointer answered is to the copy kept in
// the hidden list, so it lasts only until menus are next inserted or deleted.
Menu* MAGetMenu(SInt16 menuID) {
    TMenuBar* bar = TMenuBar::Get();
    if (!bar) return nullptr;
    if (Menu* known = bar->GetMenu(menuID)) return known;
    std::optional<Menu> menu = LoadFrom('MENU', menuID);
    if (!menu) menu = LoadFrom('CMNU', menuID);
    if (!menu) return nullptr;
    menu->id = menuID;
    bar->InsertHiddenMenu(*menu);
    return bar->GetMenu(menuID);
}

// Answers an empty string without a bar or a matching item.
CStr255_AC CommandItemText(CommandNumber command) {
    TMenuBar* bar = TMenuBar::Get();
    if (!bar) return {};
    MenuItem* item = bar->FindItem(command);
    return item ? item->text : CStr255_AC();
}

// ---- The Menu Manager's edits of a held menu, and the menu colour table -----------------------

namespace {

// Answers null for a null menu or an item outside 1..count, which makes each edit below do nothing
// in those cases.
MenuItem* ItemOf(MenuRef menu, SInt16 item) {
    if (!menu || item < 1 || size_t(item) > menu->items.size()) return nullptr;
    return &menu->items[size_t(item) - 1];
}

}  // namespace

// The new menu has no items, is enabled and is not in the bar.
std::unique_ptr<Menu> MANewIconMenu(SInt16 menuID, const CStr255_AC& title, SInt16 definitionID) {
    auto menu = std::make_unique<Menu>();
    menu->id = menuID;
    menu->title = title;
    menu->definitionID = definitionID;
    return menu;
}

// Throws paramErr for a null menu. The command is computed before the push, so ItemNumber(size) is
// the new item's number; appending to a two-item menu 5 gives -((5 << 16) | 3) = -327683.
SInt16 AppendMenuItemText(MenuRef menu, const CStr255_AC& text) {
    ThrowIfNULL_AC(menu, paramErr);
    MenuItem item;
    item.text = text;
    item.command = CommandFromMenuItem(menu->id, ItemNumber(menu->items.size()));
    menu->items.push_back(item);
    return CountItems(*menu);
}

void SetMenuItemText(MenuRef menu, SInt16 item, const CStr255_AC& text) {
    if (MenuItem* i = ItemOf(menu, item)) i->text = text;
}

// The icon, key and mark values are stored as their low 8 bits.
void SetItemIcon(MenuRef menu, SInt16 item, SInt16 iconIndex) {
    if (MenuItem* i = ItemOf(menu, item)) i->icon = UInt8(iconIndex);
}

void SetItemCmd(MenuRef menu, SInt16 item, SInt16 cmdChar) {
    if (MenuItem* i = ItemOf(menu, item)) i->keyEquivalent = UInt8(cmdChar);
}

void SetItemMark(MenuRef menu, SInt16 item, SInt16 markChar) {
    if (MenuItem* i = ItemOf(menu, item)) i->mark = UInt8(markChar);
}

void SetItemStyle(MenuRef menu, SInt16 item, SInt16 chStyle) {
    if (MenuItem* i = ItemOf(menu, item)) i->style = Style(chStyle);
}
