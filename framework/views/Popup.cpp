/*
 * Builds and runs popup menus. A popup's menu is copied from the menu bar, decoded from a 'CMNU'
 * or 'MENU' resource, or created empty. It may then be extended with the names of every resource
 * of one type. GetMenuHandle fills fMenu lazily, and most methods call it first; fMinimum and
 * fMaximum follow the item count, and fCurrentItem is pinned to that count once a menu exists.
 * Tracking inserts a copy of the menu into the menu bar as a hidden menu for the time of the
 * choice, then removes it. The icon variant draws an icon face with a small triangle.
 */
#include "framework/views/Popup.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/Fonts.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/toolbox/Resources.h"
#include "framework/views/ControlFieldsSupport.h"
#include "framework/views/Icon.h"

namespace {

// Tries 'CMNU' before 'MENU'; a resource that exists but fails to decode falls through to the next
// type. The decoded menu always takes the requested ID.
std::optional<Menu> MenuResource(SInt16 menuID) {
    for (ResType type : {ResType('CMNU'), ResType('MENU')}) {
        Handle h = GetResource(type, menuID);
        if (!h) continue;
        std::span<const UInt8> data(reinterpret_cast<const UInt8*>(*h), size_t(GetHandleSize(h)));
        std::optional<Menu> menu = type == 'CMNU' ? DecodeCMNU(data) : DecodeMENU(data);
        if (menu) {
            menu->id = menuID;
            return menu;
        }
    }
    return std::nullopt;
}

// Case-insensitive byte comparison; each char is cast to UInt8 first, because tolower on a
// negative char value is undefined.
bool EqualNames(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(UInt8(x)) == std::tolower(UInt8(y));
           });
}

// With no items the result is 0; otherwise the item is clamped to 1..count. For example, item 9 of
// 5 gives 5 and item 0 gives 1.
SInt16 PinItem(SInt16 item, SInt16 count) {
    if (count <= 0) return 0;
    return std::clamp<SInt16>(item, 1, count);
}

}  // namespace

// Appends one item for each distinct resource name of the type, sorted without regard to case.
// Names that are empty or begin with '.' or '%' are left out.
void AppendResMenu(Menu& menu, ResType type) {
    std::vector<std::string> names;
    {
        // Only the names are wanted: nothing is read into memory for them.
        const bool loading = GetResLoad();
        // Loading is switched off only while names are gathered, and the previous setting is put
        // back afterwards.
        SetResLoad(false);
        const SInt16 count = CountResources(type);
        for (SInt16 index = 1; index <= count; ++index) {
            Handle h = GetIndResource(type, index);
            if (!h) continue;
            Str255 name{};
            ResID id = 0;
            ResType itsType = 0;
            GetResInfo(h, &id, &itsType, name);
            // The name is a Pascal string: its first byte is the length and the characters follow.
            std::string text(reinterpret_cast<const char*>(name + 1), name[0]);
            if (!text.empty() && text[0] != '.' && text[0] != '%') names.push_back(std::move(text));
        }
        SetResLoad(loading);
    }
    // Fonts are seldom resources here: without any, the families of the font table stand for them.
    if (type == 'FONT' && names.empty())
        for (std::string& family : FontFamilyNames()) names.push_back(std::move(family));
    // Stable: of two names that differ only in case, the one the chain finds first stays.
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return std::tolower(UInt8(x)) < std::tolower(UInt8(y));
        });
    });
    for (std::string& name : names) {
        // One item a name: a name the menu has already (from another file, or added before) is skipped.
        bool listed = std::any_of(menu.items.begin(), menu.items.end(),
                                  [&](const MenuItem& item) { return EqualNames(item.text.ToString(), name); });
        // The menu stops growing at 32767 items, the largest item number an SInt16 holds.
        if (listed || menu.items.size() >= 32767) continue;
        MenuItem item;
        item.text = CStr255_AC(name);
        // Item numbers start at 1, so the new item's number is the count before it is added, plus
        // one.
        item.command = CommandFromMenuItem(menu.id, SInt16(menu.items.size() + 1));
        menu.items.push_back(std::move(item));
    }
}

// Only the low byte of titleStyle is kept. The label list ID and index form fLabelRef, and the
// string they name becomes the title without a redraw.
TPopup::TPopup(const CLongPoint_AC& location, const CLongPoint_AC& size, SizeDeterminer hDeterminer,
               SizeDeterminer vDeterminer, SInt16 menuID, SInt16 currentItem, SInt16 titleWidth, SInt16 labelListID,
               SInt16 labelIndex, SInt16 titleStyle, SInt16 titleJustification, bool useResourceMenu,
               ResType resourceMenuType, const CTextStyle_AC& textStyle)
    : TCtlMgr(location, size, hDeterminer, vDeterminer), fMenuID(menuID), fCurrentItem(currentItem),
      fTitleWidth(titleWidth), fTitleStyle(UInt8(titleStyle & 0xFF)), fTitleJustification(titleJustification),
      fUseResourceMenu(useResourceMenu), fResourceMenuType(resourceMenuType), fLabelRef{labelListID, labelIndex} {
    fTextStyle = textStyle;
    SetTitle(StrListItem(fLabelRef), false);
}

TPopup::~TPopup() = default;

// After the names are added, the value range is reset to the new count: 1..count, or 0..0 when
// there are no items.
void TPopup::AddResourceItems() {
    // Four blanks (or nothing) name no type: the flag alone adds nothing.
    if (!fMenu || !fUseResourceMenu || fResourceMenuType == kNoIdentifier || fResourceMenuType == '    ') return;
    AppendResMenu(*fMenu, fResourceMenuType);
    SInt16 count = GetNumberOfItems();
    fMinimum = count > 0 ? 1 : 0;
    fMaximum = count;
}

// Searches upward from 64 for an ID that no menu uses, stopping at 32767.
SInt16 TPopup::UniqueMenuID() {
    SInt16 id = 64;
    while (IsMenuIDInUse(id) && id < 32767) ++id;
    return id;
}

// Replaces fMenu with an empty menu and sets fMaximum to 0; fMinimum is left unchanged.
Menu* TPopup::CreateMenu() {
    auto menu = std::make_unique<Menu>();
    // A popup that names no menu gets one under a free ID for the time it runs; the ID it names
    // (and writes) stays its own.
    menu->id = fMenuID > 0 ? fMenuID : UniqueMenuID();
    fMenu = std::move(menu);
    fMaximum = 0;
    return fMenu.get();
}

// Lookup order: the cached menu, then the menu bar's menu with fMenuID, then the menu resource,
// then a newly created empty menu. Each path ends with the resource items added.
Menu* TPopup::GetMenuHandle() {
    if (fMenu) return fMenu.get();
    std::optional<Menu> found;
    if (TMenuBar* bar = TMenuBar::Get())
        if (Menu* listed = bar->GetMenu(fMenuID)) found = *listed;
    if (!found && fMenuID != kNoResource) found = MenuResource(fMenuID);
    if (!found) {
        CreateMenu();
        AddResourceItems();
        return fMenu.get();
    }
    // A copy is kept, so later changes to the menu bar's menu do not reach this popup.
    fMenu = std::make_unique<Menu>(std::move(*found));
    SInt16 count = GetNumberOfItems();
    fMinimum = count > 0 ? 1 : 0;
    fMaximum = count;
    AddResourceItems();
    // The current item stays as read: an item the menu lacks shows no text until one is set.
    return fMenu.get();
}

SInt16 TPopup::GetNumberOfItems() {
    // Calls GetMenuHandle when nothing is cached. That call only comes back here after fMenu is
    // set, so the recursion ends. The result never exceeds 32767.
    Menu* menu = fMenu ? fMenu.get() : GetMenuHandle();
    return SInt16(std::min<size_t>(menu->items.size(), 32767));
}

// Adopts a copy of the menu together with its ID, then selects currentItem pinned to the new
// count.
void TPopup::SetPopup(const Menu& menu, SInt16 currentItem, bool redraw) {
    // Copied before the old menu goes: the menu given may be the popup's own.
    auto copy = std::make_unique<Menu>(menu);
    fMenuID = copy->id;
    fMenu = std::move(copy);
    SInt16 count = GetNumberOfItems();
    fMinimum = count > 0 ? 1 : 0;
    fMaximum = count;
    AddResourceItems();
    fCurrentItem = -1;  // so that the item below is always taken
    SetCurrentItem(currentItem, redraw);
}

// Drops the popup's menu and every dynamic menu it holds; the next GetMenuHandle finds or builds a
// menu again.
void TPopup::FreeMenu() {
    fMenu.reset();
    fDynamicMenus.clear();
}

// Makes a copy of the menu this popup's menu, rebuilding any existing toolbox control around it,
// then selects item 1. A menu that is already fMenu only resets the range and the selection.
void TPopup::AttachMenuRef(MenuRef menu) {
    if (!menu) return;
    if (!fMenu || fMenu.get() != menu) {
        // A copy first: the menu may be one that FreeMenu is about to dispose of.
        auto attached = std::make_unique<Menu>(*menu);
        FreeMenu();
        fMenuID = attached->id;
        // The control is deleted before fMenu is set, because DeleteControl calls FreeMenu, which
        // would otherwise drop the new menu.
        bool hadControl = HasControl();
        if (hadControl) DeleteControl();
        fMenu = std::move(attached);
        // CreateControl calls GetMenuHandle, which returns the attached menu because fMenu is
        // already set.
        if (hadControl) CreateControl();
    }
    SInt16 count = GetNumberOfItems();
    fMinimum = count > 0 ? 1 : 0;
    fMaximum = count;
    fCurrentItem = -1;  // so that the first item is always taken
    SetCurrentItem(1, false);
}

// The popup owns each dynamic menu until FreeMenu. The returned pointer stays valid until then,
// because growing the vector moves only the owning pointers. A null menu is rejected through
// ThrowIfNULL_AC.
Menu* TPopup::AddDynamicMenu(std::unique_ptr<Menu> menu) {
    ThrowIfNULL_AC(menu.get(), paramErr);
    fDynamicMenus.push_back(std::move(menu));
    return fDynamicMenus.back().get();
}

// Without a menu the item is taken as given; with one it is pinned, so 0 becomes 1 and 12 of 8
// items becomes 8. fValue mirrors the item. An unchanged item is neither stored nor redrawn.
void TPopup::SetCurrentItem(SInt16 item, bool redraw) {
    SInt16 taken = fMenu ? PinItem(item, GetNumberOfItems()) : item;
    if (taken == fCurrentItem) return;
    fCurrentItem = taken;
    fValue = taken;
    RedrawNow(redraw);
}

void TPopup::CreateControl() {
    // Makes sure a menu exists before the base class creates the toolbox control.
    GetMenuHandle();
    TCtlMgr::CreateControl();
}

void TPopup::DeleteControl() {
    // The menu is released along with the control; a later CreateControl or Draw fetches it again.
    FreeMenu();
    TCtlMgr::DeleteControl();
}

void TPopup::Draw(const CLongRect_AC& area) {
    GetMenuHandle();
    TCtlMgr::Draw(area);
}

void TPopup::DrawControl(const Rect& controlRect, const ControlLook& look) {
    Menu* menu = GetMenuHandle();
    ControlLook shown = look;
    // An empty menu adds dimming only when DimsWhenEmpty allows it; a look that is already dimmed
    // stays dimmed.
    shown.dimmed |= menu->items.empty() && DimsWhenEmpty();
    std::string_view item;
    // An item outside 1..count, such as the -1 set by SetPopup before it selects, is drawn with
    // empty item text.
    if (fCurrentItem >= 1 && size_t(fCurrentItem) <= menu->items.size())
        item = menu->items[size_t(fCurrentItem - 1)].text.View();
    DrawPopupButton(controlRect, GetTitle().View(), fTitleWidth, fTitleJustification, fTitleStyle, item, shown);
}

CLongRect_AC TPopup::CalcMinFrame() {
    // Measures with the popup's text style set in the work port.
    CSavePort save(GetWorkPort());
    UseTextStyle();
    SInt32 widest = 0;
    for (const MenuItem& item : GetMenuHandle()->items) {
        std::string_view text = item.text.View();
        widest = std::max<SInt32>(widest, TextWidth(text.data(), 0, SInt16(text.size())));
    }
    FontInfo info;
    GetFontInfo(&info);
    // text inset, triangle, shadow
    const SInt32 width = ClampToLong_AC(SInt64(std::max<SInt32>(fTitleWidth, 0)) + widest + 6 + 24 + 2);
    // Height is the font's line height plus 6, and at least 20; e.g. ascent 9, descent 2 and
    // leading 0 give 17, so 20.
    const SInt32 height = std::max<SInt32>(20, info.ascent + info.descent + info.leading + 6);
    return CLongRect_AC(fLocation, fLocation + CLongPoint_AC(width, height));
}

// Empty when there is no menu bar or the item is outside 1..count. Otherwise the menu bar computes
// the point from the menu, its global top-left and the current item (at least 1).
std::optional<Point> TPopup::GetItemPoint(SInt16 item) {
    TMenuBar* bar = TMenuBar::Get();
    Menu* menu = GetMenuHandle();
    if (!bar || item < 1 || item > SInt16(menu->items.size())) return std::nullopt;
    CLongPoint_AC topLeft = MenuTopLeft();
    return bar->PopUpItemPoint(*menu, SInt16(topLeft.v), SInt16(topLeft.h), std::max<SInt16>(fCurrentItem, 1), item);
}

// Takes the top-left of the box that PopupButtonBox derives from the control rectangle and the
// title width, in global coordinates.
CLongPoint_AC TPopup::MenuTopLeft() const {
    CLongRect_AC box = GetControlRect();
    Rect qdBox =
        PopupButtonBox(Rect{SInt16(box.top), SInt16(box.left), SInt16(box.bottom), SInt16(box.right)}, fTitleWidth);
    CLongPoint_AC topLeft(qdBox.left, qdBox.top);
    LocalToGlobal(topLeft);
    return topLeft;
}

// Returns the chosen item, or 0 when there is no menu bar or the menu has no items.
SInt16 TPopup::TrackPopup() {
    TMenuBar* bar = TMenuBar::Get();
    Menu* menu = GetMenuHandle();
    if (!bar || menu->items.empty()) return 0;
    // The menu bar's list lends the menu a place for the time of the choice; whatever menu had
    // that ID there before gets its place back.
    std::optional<Menu> displaced;
    if (Menu* listed = bar->GetMenu(menu->id)) displaced = *listed;
    // If the menu's ID is already in the bar's list, the lent copy takes a fresh ID, so the listed
    // menu is left untouched.
    bool inBar =
        std::any_of(bar->GetMenus().begin(), bar->GetMenus().end(), [&](const Menu& m) { return m.id == menu->id; });
    SInt16 id = inBar ? UniqueMenuID() : menu->id;
    Menu lent = *menu;
    lent.id = id;
    // The copy is inserted as a hidden menu, so the choice runs on it and not on fMenu.
    bar->InsertHiddenMenu(lent);
    SInt16 chosen = 0;
    try {
        const CLongPoint_AC topLeft = MenuTopLeft();
        chosen = bar->PopUpMenuSelect(id, SInt16(topLeft.v), SInt16(topLeft.h), std::max<SInt16>(fCurrentItem, 1));
    } catch (...) {
        // The lent menu is removed before the exception passes on, just as on the normal path.
        bar->DeleteHiddenMenu(id);
        if (displaced && !inBar) bar->InsertHiddenMenu(*displaced);
        throw;
    }
    bar->DeleteHiddenMenu(id);
    if (displaced && !inBar) bar->InsertHiddenMenu(*displaced);
    return chosen;
}

bool TPopup::DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent*, CPoint_AC) {
    // Returns false, leaving the click unhandled, when the popup is disabled or dimmed, the mouse
    // misses it, or the menu is empty.
    if (!IsViewEnabled() || GetLook().dimmed || !HitTest(theMouse)) return false;
    if (GetMenuHandle()->items.empty()) return false;
    // The highlight is switched off again whether tracking returns or throws.
    HiliteState(true, true);
    SInt16 chosen = 0;
    try {
        chosen = TrackPopup();
    } catch (...) {
        HiliteState(false, true);
        throw;
    }
    HiliteState(false, true);
    // A result of 0 or less means nothing was chosen: the click counts as handled, but nothing
    // changes and no message is sent.
    if (chosen <= 0) return true;
    SetCurrentItem(chosen, true);
    // mPopupHit is always sent; fMessage is sent as well unless it is the same, so no message goes
    // out twice.
    SendEvent(mPopupHit);
    if (fMessage != mPopupHit) SendEvent(fMessage);
    return true;
}

// Draws the shown icon content, then a triangle pointing down near the bottom right corner.
void TIconPopup::DrawControl(const Rect& controlRect, const ControlLook& look) {
    DrawIconFace(controlRect, ShownContent(), look);
    // A small triangle pointing down, inside the frame.
    CSavePort save;
    PenNormal();
    RGBColor frame = ControlFrameColor(look);
    RGBForeColor(&frame);
    constexpr SInt16 kTriangleWidth = 7;
    const SInt16 right = SInt16(controlRect.right - 3), bottom = SInt16(controlRect.bottom - 3);
    // Rows 0 to 3 lose one pixel at each end. With right edge r, row 0 spans r-7 to r-1 and row 3
    // is the single point r-4, at bottom-3 through bottom.
    for (SInt16 row = 0; row <= kTriangleWidth / 2; ++row) {
        MoveTo(SInt16(right - kTriangleWidth + row), SInt16(bottom - kTriangleWidth / 2 + row));
        LineTo(SInt16(right - 1 - row), SInt16(bottom - kTriangleWidth / 2 + row));
    }
}
