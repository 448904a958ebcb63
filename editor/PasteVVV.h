// The clipboard view of copied views and view resources: besides the views it shows, it carries
// the copied view resources' data (the first one is the clip's own view resource) and the text
// lists they refer to, so that a paste into any document has everything it needs.
#pragma once

#include <memory>

#include "app/AssocResources.h"
#include "app/RsrcInfo.h"
#include "framework/foundation/List_AC.h"
#include "framework/foundation/PascalString_AC.h"
#include "framework/views/View.h"

class CPrefs;
class CVBCManager;

using CRsrcInfoList = TemplateAutoList_AC<CRsrcInfo>;

class TPasteVVV : public TView {
public:
    TPasteVVV();

    // 'View' and the view list's 'VRLx'.
    bool ContainsClipType(ResType type) const override;
    // The picture, then the first view resource as 'View' when it is a 3.0 image.
    void WriteToDeskScrap() override;

    // The copied view resources, in the order copied (owned).
    CRsrcInfoList& GetViewRsrcList() { return *fViewRsrcs; }
    void SetViewRsrcList(std::unique_ptr<CRsrcInfoList> list);
    // The data of the first view resource, or none.
    Handle GetViewRsrcHdl() const;
    // The 'STR#' lists of the copied view resources, by ID (owned).
    CRsrcSortedList& GetStrLists() { return fStrLists; }
    // The other resources their views use (pictures, icons, patterns, menus, text styles), owned.
    CAssocList& GetAssocResources() { return fAssocResources; }

    // The source manager with its document's preferences, ID and name; zeros and an empty name
    // without one.
    void SetPrefsAndRsrcInfo(CVBCManager* manager);
    CVBCManager* GetSourceManager() const { return fSourceManager; }
    SInt16 GetRsrcID() const { return fRsrcID; }
    const CStr255_AC& GetRsrcName() const { return fRsrcName; }

    // The extent of the subviews, at least 30 wide and 15 high, without resizing them.
    void SetToPICTSize();

private:
    std::unique_ptr<CRsrcInfoList> fViewRsrcs = std::make_unique<CRsrcInfoList>();
    CRsrcSortedList fStrLists;
    CAssocList fAssocResources;
    CVBCManager* fSourceManager = nullptr;  // not owned
    CPrefs* fPrefs = nullptr;               // not owned: the source document's
    SInt16 fRsrcID = 6969;
    CStr255_AC fRsrcName;
};
