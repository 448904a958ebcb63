// The clipboard view of copied views and view resources: besides the views it shows, it carries
// the copied view resources' data (the first one is the clip's own view resource), one item per
// copied view with the data of the resources it names and its text, the class templates of the
// copied classes and the text lists they refer to, so that a paste into any document has
// everything it needs.
#pragma once

#include <memory>
#include <optional>

#include "app/documents/AssocResources.h"
#include "app/util/RsrcInfo.h"
#include "framework/foundation/List_AC.h"
#include "framework/foundation/PascalString_AC.h"
#include "framework/foundation/TextStyle_AC.h"
#include "framework/views/View.h"

class CPrefs;
class CVBCManager;
class TPasteVVV;

using CRsrcInfoList = TemplateAutoList_AC<CRsrcInfo>;

// What one copied view refers to: the resources of the two types of its pair (each reference
// with null data when that resource does not exist) and its text or title.
class CAuxInfoItem {
public:
    CAuxInfoItem(CRsrcInfo* first, CRsrcInfo* second, const CStr255_AC& text)
        : fFirst(first), fSecond(second), fText(text) {}
    virtual ~CAuxInfoItem() = default;

    CRsrcInfo* GetFirst() const { return fFirst.get(); }
    CRsrcInfo* GetSecond() const { return fSecond.get(); }
    void SetRefs(std::unique_ptr<CRsrcInfo> first, std::unique_ptr<CRsrcInfo> second) {
        fFirst = std::move(first);
        fSecond = std::move(second);
    }
    const CStr255_AC& GetText() const { return fText; }
    void SetText(const CStr255_AC& text) { fText = text; }
    // The view's text style as its document had it: the stream names a style only by the ID of
    // that document's 'TxSt'. None for a view without a text style.
    const std::optional<CTextStyle_AC>& GetTextStyle() const { return fTextStyle; }
    void SetTextStyle(const CTextStyle_AC& style) { fTextStyle = style; }

private:
    std::unique_ptr<CRsrcInfo> fFirst;
    std::unique_ptr<CRsrcInfo> fSecond;
    CStr255_AC fText;
    std::optional<CTextStyle_AC> fTextStyle;
};

using CAuxInfoList = TemplateAutoList_AC<CAuxInfoItem>;

// Makes the Rez text of a clip: the Rez writers live in a unit built after this one, which
// installs its maker here. Returns a new handle (the caller's) or null.
using ClipRezTextMaker = Handle (*)(TPasteVVV& clip, bool threeOh);
void SetClipRezTextMaker(ClipRezTextMaker maker);

// Whether the image begins with the 3.0 version word; a null image or one shorter than the word
// (another program's scrap may give that) is not.
bool IsThreeOhImage(Handle image);

class TPasteVVV : public TView {
public:
    TPasteVVV();
    ~TPasteVVV() override;  // makes its picture on the desk scrap first, when still to be made

    // 'View' and the view list's 'VRLx'.
    bool ContainsClipType(ResType type) const override;
    // The picture as "PICT", the first view resource as 'View' when it is a 3.0 image, and its
    // Rez text as "TEXT" with the application's Rez options. The picture of thousands of views
    // costs many times the copy, and only a reader of the scrap's picture needs it: it is
    // recorded when first read, from the clip that is never edited once filled.
    void WriteToDeskScrap() override;
    // Draws the copied views as in run mode; with more than one view resource on the clip, a
    // note of how many more outside the desk scrap's picture.
    void HandleDraw(const CLongRect_AC& area);
    void Draw(const CLongRect_AC& area) override;

    // The copied view resources, in the order copied (owned).
    CRsrcInfoList& GetViewRsrcList() { return *fViewRsrcs; }
    void SetViewRsrcList(std::unique_ptr<CRsrcInfoList> list);
    // The data of the first view resource, or none.
    Handle GetViewRsrcHdl() const;
    // The clip's view resource becomes the handle, which the clip owns from then on: 'View' for a
    // 3.0 image, else 'view'; the clip's ID and name go with it.
    void SetViewRsrcHdl(Handle handle);
    // One item per copied view, in the order recorded (owned).
    CAuxInfoList& GetItems() { return fItems; }
    // The class templates of the copied views' classes and of their bases, by name (owned).
    CRsrcSortedList& GetCLSSRefs() { return fCLSSRefs; }
    // The 'STR#' lists of the copied view resources, by ID (owned).
    CRsrcSortedList& GetStrLists() { return fStrLists; }
    // The other resources their views use (pictures, icons, patterns, menus, text styles), owned.
    CAssocList& GetAssocResources() { return fAssocResources; }

    // The title of the window that came with the copied views, which the image names only by
    // its place in a text list; none when no window came.
    const std::optional<CStr255_AC>& GetWindowTitle() const { return fWindowTitle; }
    void SetWindowTitle(const CStr255_AC& title) { fWindowTitle = title; }

    // The source manager with its document's preferences, ID and name; zeros and an empty name
    // without one.
    void SetPrefsAndRsrcInfo(CVBCManager* manager);
    CVBCManager* GetSourceManager() const { return fSourceManager; }
    CPrefs* GetPrefs() const { return fPrefs; }
    void SetPrefs(CPrefs* prefs) { fPrefs = prefs; }
    SInt16 GetRsrcID() const { return fRsrcID; }
    const CStr255_AC& GetRsrcName() const { return fRsrcName; }

    // The extent of the subviews, at least 30 wide and 15 high, without resizing them.
    void SetToPICTSize();

    // The clip's Rez text as a new handle (the caller's); null without a view resource.
    Handle ViewRsrcAsText();

private:
    std::unique_ptr<CRsrcInfoList> fViewRsrcs = std::make_unique<CRsrcInfoList>();
    CAuxInfoList fItems;
    CRsrcSortedList fCLSSRefs{true};
    CRsrcSortedList fStrLists;
    CAssocList fAssocResources;
    std::optional<CStr255_AC> fWindowTitle;
    CVBCManager* fSourceManager = nullptr;  // not owned
    CPrefs* fPrefs = nullptr;               // not owned: the source document's or the application's
    SInt16 fRsrcID = 6969;
    CStr255_AC fRsrcName;
};
