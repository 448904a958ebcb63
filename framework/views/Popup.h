// Popup menus, with or without an icon.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/menus/MenuBar.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/views/Control.h"
#include "framework/views/IconContent.h"

// Appends the names of the resources of a type in the open resource files, sorted and each
// once, leaving out nameless ones and names starting with '.' or '%' (kept out of menus by
// convention); a name the menu has already is not added again. For 'FONT', when no file has a
// named one, the font families there are stand for them.
void AppendResMenu(Menu& menu, ResType type);

// A popup menu with a title beside it. The menu ID and current item are written from
// GetMenuID and GetCurrentItem, so a subclass that shows another menu for a while still
// writes the one it names; reading stores them as they are.
//
// The popup owns the menu it shows: installing a menu copies it, and the menu bar's list only
// lends it a place under the popup's menu ID while the user chooses, so no menu is ever freed
// twice nor changed behind the popup's back. The menu is found on first need: a menu of the
// same ID in the menu bar's list, else the 'CMNU' or 'MENU' resource, else an empty menu,
// which draws dimmed and takes no clicks (the dim state itself is left alone). A user's
// choice sends mPopupHit (and the popup's message as well when it has another one).
class TPopup : public TCtlMgr {
public:
    TPopup() = default;
    // The label is the item of the 'STR#' list (-1: none); the title style's low byte holds the
    // QuickDraw style bits (the high byte is no style). Menu ID -1: none yet.
    TPopup(const CLongPoint_AC& location, const CLongPoint_AC& size, SizeDeterminer hDeterminer,
           SizeDeterminer vDeterminer, SInt16 menuID, SInt16 currentItem, SInt16 titleWidth, SInt16 labelListID,
           SInt16 labelIndex, SInt16 titleStyle, SInt16 titleJustification, bool useResourceMenu,
           ResType resourceMenuType, const CTextStyle_AC& textStyle);
    ~TPopup() override;
    static constexpr OSType kSignature = 'popp';
    OSType GetStandardSignature() const override { return kSignature; }

    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;

    virtual SInt16 GetMenuID() const { return fMenuID; }
    void SetMenuID(SInt16 menuID) { fMenuID = menuID; }
    virtual SInt16 GetCurrentItem() const { return fCurrentItem; }
    // With a menu, an item outside 1 ... the item count is pinned into it (0 for an empty
    // menu); before there is a menu the item is kept as given and pinned when the menu comes.
    virtual void SetCurrentItem(SInt16 item, bool redraw);

    // The menu, made on first need; never null.
    virtual Menu* GetMenuHandle();
    bool HasMenu() const { return fMenu != nullptr; }
    // Replaces the menu by a new empty one under the popup's menu ID (a unique one when the
    // popup has none, which the menu alone takes: GetMenuID stays as it was) and answers it.
    virtual Menu* CreateMenu();
    // Installs a copy of the menu, takes its ID and selects the item (pinned as above).
    void SetPopup(const Menu& menu, SInt16 currentItem, bool redraw);
    // Lets go of the menu and of the dynamic menus; the next need finds the menu again.
    virtual void FreeMenu();
    // Makes a copy of the menu the popup's, under the menu's ID, when it is another menu than
    // the popup's (the menu it had is freed and a toolbox control that exists is made again
    // with the new one); the first item becomes current. A null menu changes nothing.
    virtual void AttachMenuRef(MenuRef menu);
    // Keeps a menu made for the popup at run time (a placeholder, a converted one) until
    // FreeMenu disposes of it; answers it.
    Menu* AddDynamicMenu(std::unique_ptr<Menu> menu);
    SInt32 CountDynamicMenus() const { return SInt32(fDynamicMenus.size()); }
    SInt16 GetNumberOfItems();
    const CStr255_AC& GetMenuLabel() const { return GetTitle(); }
    // The first menu ID from 64 up that no menu of the menu list uses (IsMenuIDInUse).
    static SInt16 UniqueMenuID();

    void DeleteControl() override;
    void CreateControl() override;
    void Draw(const CLongRect_AC& area) override;
    void DrawControl(const Rect& controlRect, const ControlLook& look) override;
    bool DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC hysteresis) override;
    // The smallest frame (at the view's location) that shows the title in its width and the
    // widest item with the box and its triangle.
    virtual CLongRect_AC CalcMinFrame();
    // Whether a popup whose menu has no items draws dimmed (its dim state itself stays).
    virtual bool DimsWhenEmpty() const { return true; }
    // The item the user chooses from the menu popped up over the control; 0 when none.
    virtual SInt16 TrackPopup();
    // Where item `item` lies on the screen while the menu is popped up (its line's middle);
    // nothing without a menu bar or such an item.
    std::optional<Point> GetItemPoint(SInt16 item);

    SInt16 GetTitleWidth() const { return fTitleWidth; }
    void SetTitleWidth(SInt16 width) { fTitleWidth = width; }
    UInt8 GetTitleStyle() const { return fTitleStyle; }
    void SetTitleStyle(UInt8 style) { fTitleStyle = style; }
    // 0 system direction, 1 centre, -1 right, -2 left.
    SInt16 GetTitleJustification() const { return fTitleJustification; }
    void SetTitleJustification(SInt16 justification) { fTitleJustification = justification; }
    // With the resource-menu flag, the names of the resources of the type (AppendResMenu) follow
    // the menu's own items, whenever the popup gets its menu.
    bool GetUseResourceMenu() const { return fUseResourceMenu; }
    void SetUseResourceMenu(bool use) { fUseResourceMenu = use; }
    ResType GetResourceMenuType() const { return fResourceMenuType; }
    void SetResourceMenuType(ResType type) { fResourceMenuType = type; }

    // The label is the popup's title, taken from its 'STR#' item.
    const CStrListRef& GetLabelRef() const { return fLabelRef; }
    void SetLabelRef(const CStrListRef& ref) { fLabelRef = ref; }

protected:
    void AddResourceItems();
    // The global top left of the popup's box, where its menu opens.
    CLongPoint_AC MenuTopLeft() const;

    SInt16 fMenuID = kNoResource;
    SInt16 fCurrentItem = 0;
    SInt16 fTitleWidth = 0;
    UInt8 fTitleStyle = 0;  // QuickDraw style bits (bold 0x01 … extend 0x40)
    SInt16 fTitleJustification = 0;
    bool fUseResourceMenu = false;
    ResType fResourceMenuType = kNoIdentifier;
    CStrListRef fLabelRef;
    std::unique_ptr<Menu> fMenu;
    std::vector<std::unique_ptr<Menu>> fDynamicMenus;
};

extern template class TIconContent<TPopup>;

class TIconPopup : public TIconContent<TPopup> {
public:
    TIconPopup() = default;
    // The popup's arguments, then the icon and its content type.
    TIconPopup(const CLongPoint_AC& location, const CLongPoint_AC& size, SizeDeterminer hDeterminer,
               SizeDeterminer vDeterminer, SInt16 menuID, SInt16 currentItem, SInt16 titleWidth, SInt16 labelListID,
               SInt16 labelIndex, SInt16 titleStyle, SInt16 titleJustification, bool useResourceMenu,
               ResType resourceMenuType, const CTextStyle_AC& textStyle, SInt16 iconRsrcID, SInt16 contentType)
        : TIconContent(location, size, hDeterminer, vDeterminer, menuID, currentItem, titleWidth, labelListID,
                       labelIndex, titleStyle, titleJustification, useResourceMenu, resourceMenuType, textStyle) {
        fIconRsrcID = iconRsrcID;
        fContentType = contentType;
    }
    static constexpr OSType kSignature = 'ipop';
    OSType GetStandardSignature() const override { return kSignature; }

    // Stores both and gives a toolbox control that exists the new content, without a redraw:
    // the popup shows it when it is next drawn.
    void SetContentRsrcID(SInt16 contentType, SInt16 rsrcID) override { StoreContent(contentType, rsrcID); }
    // The toolbox control's content on an icon face, the popup's triangle at its bottom right.
    void DrawControl(const Rect& controlRect, const ControlLook& look) override;
};
