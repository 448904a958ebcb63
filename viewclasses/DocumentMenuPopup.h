// The menu handling that the edit-mode popup and icon popup share. A popup of an edited
// document shows the document's own menu: its 'MENU', else its 'CMNU' converted, from the
// document's files alone, never one of the editor's menus of the same ID. While the document
// has neither, the popup shows a placeholder menu under a fresh ID and keeps, reports and
// writes the ID it names.
//
// Each popup owns its menu. The menu list knows only the ID (InsertPopupMenuID), so that fresh
// IDs stay unique; nothing there can free one popup's menu for another.
#pragma once

#include <memory>
#include <optional>

#include "app/util/RsrcUtilities.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/menus/MenuBar.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/toolbox/Resources.h"
#include "streams/EditorSettings.h"
#include "viewclasses/MenuMgr_VX.h"

// Base is TPopup or a subclass; Derived the class being defined.
template <class Derived, class Base>
class TDocumentMenuPopup : public Base {
public:
    using Base::Base;
    ~TDocumentMenuPopup() override { UnlistMenu(); }

    // True while the popup shows the placeholder menu under a fresh ID.
    bool IsUsingPlaceholderMenu() const { return fUsingPlaceholderMenu; }
    SInt16 GetRealMenuID() const { return fRealMenuID; }

    // The ID the view names, also while the placeholder menu is shown; the stream takes it.
    SInt16 GetMenuID() const override { return fUsingPlaceholderMenu ? fRealMenuID : this->fMenuID; }

    Menu* GetMenuHandle() override {
        if (!this->fMenu) {
            if (this->fMenuID != 0) AdoptMenu(LocateMenu());
            if (!this->fMenu) CreateMenu();
        }
        ListMenu();
        return this->fMenu.get();
    }

    Menu* CreateMenu() override {
        AdoptMenu(CreateDynamicMenu());
        return this->fMenu.get();
    }

    // Back to the ID the view names: the next need looks for the real menu again.
    void FreeMenu() override {
        UnlistMenu();
        Base::FreeMenu();
        if (!fUsingPlaceholderMenu) return;
        this->fMenuID = fRealMenuID;
        fUsingPlaceholderMenu = false;
        fRealMenuID = 0;
    }

    // The document's 'MENU' menuID of the current file, else its 'CMNU' converted; the menu
    // takes the ID asked for, whatever ID its data hold.
    std::unique_ptr<Menu> LoadMenu(SInt16 menuID) {
        std::unique_ptr<Menu> menu = CMenuMgr_VX::GetMENU(menuID);
        if (!menu) menu = CMenuMgr_VX::GetAndConvertCMNU(menuID);
        if (menu) menu->id = menuID;
        return menu;
    }

    // The menu of the popup's ID from the file of its document that holds it: the scratch file,
    // else the document's own file; 'MENU' before 'CMNU'. None without a document in edit mode.
    // In run mode a document's views are read without one, with the document's scratch file
    // current: a popup then takes its menu from that file or a file below it, as a live popup
    // does, but never from the editor's own file.
    std::unique_ptr<Menu> LocateMenu() {
        TDocument* document = this->GetDocument();
        SInt16 refNum = 0;
        if (document) {
            if (!gDocumentRsrcRefNumHook) ThrowBadCast_AC();  // no document class that keeps resources
            refNum = gDocumentRsrcRefNumHook(document, 'MENU', this->fMenuID);
            if (refNum == 0) refNum = gDocumentRsrcRefNumHook(document, 'CMNU', this->fMenuID);
        } else if (!gEditMode) {
            refNum = HolderBelowCurrent('MENU', this->fMenuID);
            if (refNum == 0) refNum = HolderBelowCurrent('CMNU', this->fMenuID);
        }
        if (refNum == 0) return nullptr;
        CSaveResFile_AC use(refNum);
        return LoadMenu(this->fMenuID);
    }

    // Turns the popup to a placeholder menu under a fresh ID and answers the new menu. The ID
    // remembered is the one the view names: a popup that shows a placeholder already keeps it.
    std::unique_ptr<Menu> CreateDynamicMenu() {
        if (!fUsingPlaceholderMenu) {
            fRealMenuID = this->fMenuID;
            fUsingPlaceholderMenu = true;
        }
        UnlistMenu();
        this->fMenuID = Base::UniqueMenuID();
        std::unique_ptr<Menu> menu = CMenuMgr_VX::NewMenu(this->fMenuID);
        InsertPopupMenuID(this->fMenuID);  // the ID is taken from now on
        fListedMenuID = this->fMenuID;
        return menu;
    }

    // Installs menuID found in the open resource file refNum (0: found nowhere) and selects the
    // item. A menu from no file, from the editor's own file or one that does not load gives the
    // placeholder menu remembering menuID.
    void InstallNewMenu(SInt16 refNum, SInt16 item, SInt16 menuID) {
        if (GetMenuID() == menuID) {
            if (this->GetCurrentItem() != item) this->SetCurrentItem(item, true);
            return;
        }
        if (refNum != 0 && refNum != gApplicationRefNum) {
            std::unique_ptr<Menu> menu;
            {
                CSaveResFile_AC use(refNum);
                menu = LoadMenu(menuID);
            }
            if (menu) {
                FreeMenu();
                this->SetPopup(*menu, item, true);
                ListMenu();
                return;
            }
        }
        if (fUsingPlaceholderMenu) {
            fRealMenuID = menuID;
            this->SetCurrentItem(item, true);
            return;
        }
        FreeMenu();
        this->fMenuID = menuID;
        std::unique_ptr<Menu> placeholder = CreateDynamicMenu();
        this->SetPopup(*placeholder, item, true);
    }

    // In edit mode the popup keeps the frame it was drawn with and an empty menu does not dim it.
    CLongRect_AC CalcMinFrame() override { return gEditMode ? this->GetFrame() : Base::CalcMinFrame(); }
    bool DimsWhenEmpty() const override { return !gEditMode; }

    // A copy shows the same document menu; one that shows the placeholder starts again from the
    // ID the view names, which the stream gave it.
    void CopyMenuTo(Derived& copy) const {
        if (this->fMenu && !fUsingPlaceholderMenu) copy.AdoptMenu(std::make_unique<Menu>(*this->fMenu));
    }

protected:
    // The file of the chain from the current one that holds the resource; 0 when none does, or
    // only the editor's own file.
    static SInt16 HolderBelowCurrent(ResType type, SInt16 id) {
        const bool load = GetResLoad();
        SetResLoad(false);
        Handle h = GetResource(type, id);
        SetResLoad(load);
        const SInt16 refNum = h ? HomeResFile(h) : SInt16(0);
        return refNum > 0 && refNum != gApplicationRefNum ? refNum : SInt16(0);
    }

    // Makes the menu the popup's, its items the control's limits.
    void AdoptMenu(std::unique_ptr<Menu> menu) {
        if (!menu) return;
        this->fMenu = std::move(menu);
        const SInt16 count = this->GetNumberOfItems();
        this->fMinimum = count > 0 ? 1 : 0;
        this->fMaximum = count;
        this->AddResourceItems();
        ListMenu();
    }

private:
    void ListMenu() {
        if (!this->fMenu || fListedMenuID == this->fMenu->id) return;
        UnlistMenu();
        InsertPopupMenuID(this->fMenu->id);
        fListedMenuID = this->fMenu->id;
    }
    void UnlistMenu() {
        if (!fListedMenuID) return;
        DeletePopupMenuID(*fListedMenuID);
        fListedMenuID.reset();
    }

    bool fUsingPlaceholderMenu = false;
    SInt16 fRealMenuID = 0;
    std::optional<SInt16> fListedMenuID;  // the ID this popup holds in the menu list
};
