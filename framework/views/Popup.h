// Popup menus, with or without an icon.
#pragma once

#include "framework/toolbox/MacTypes.h"
#include "framework/views/Control.h"

// A popup menu with a title beside it. The menu ID and current item are written from
// GetMenuID and GetCurrentItem, so a subclass that shows another menu for a while still
// writes the one it names; reading stores them as they are.
class TPopup : public TCtlMgr {
public:
    TPopup() = default;
    OSType GetStandardSignature() const override { return 'popp'; }

    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;

    virtual SInt16 GetMenuID() const { return fMenuID; }
    void SetMenuID(SInt16 menuID) { fMenuID = menuID; }
    virtual SInt16 GetCurrentItem() const { return fCurrentItem; }
    virtual void SetCurrentItem(SInt16 item, bool redraw);

    SInt16 GetTitleWidth() const { return fTitleWidth; }
    void SetTitleWidth(SInt16 width) { fTitleWidth = width; }
    UInt8 GetTitleStyle() const { return fTitleStyle; }
    void SetTitleStyle(UInt8 style) { fTitleStyle = style; }
    // 0 system direction, 1 centre, -1 right, -2 left.
    SInt16 GetTitleJustification() const { return fTitleJustification; }
    void SetTitleJustification(SInt16 justification) { fTitleJustification = justification; }
    // A resource menu lists the resources of one type instead of the items of a 'MENU'.
    bool GetUseResourceMenu() const { return fUseResourceMenu; }
    void SetUseResourceMenu(bool use) { fUseResourceMenu = use; }
    ResType GetResourceMenuType() const { return fResourceMenuType; }
    void SetResourceMenuType(ResType type) { fResourceMenuType = type; }

    // The label is the popup's title, taken from its 'STR#' item.
    const CStrListRef& GetLabelRef() const { return fLabelRef; }
    void SetLabelRef(const CStrListRef& ref) { fLabelRef = ref; }

protected:
    SInt16 fMenuID = kNoResource;
    SInt16 fCurrentItem = 0;
    SInt16 fTitleWidth = 0;
    UInt8 fTitleStyle = 0;  // QuickDraw style bits (bold 0x01 … extend 0x40)
    SInt16 fTitleJustification = 0;
    bool fUseResourceMenu = false;
    ResType fResourceMenuType = kNoIdentifier;
    CStrListRef fLabelRef;
};

class TIconPopup : public TPopup {
public:
    TIconPopup() = default;
    OSType GetStandardSignature() const override { return 'ipop'; }

    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;

    virtual SInt16 GetRsrcID() const { return fIconRsrcID; }
    virtual SInt16 GetContentType() const { return fContentType; }
    virtual void SetContentRsrcID(SInt16 contentType, SInt16 rsrcID);

protected:
    SInt16 fIconRsrcID = kNoResource;
    SInt16 fContentType = kControlContentIconSuiteRes;  // not streamed
};
