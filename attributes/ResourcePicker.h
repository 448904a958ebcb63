// The resource picker: the user chooses a resource file, its resources of the wanted types are
// listed in a modal dialog ('View' 4002) with a preview of the one selected, and the chosen
// one's ID, name and type come back with copies of its data. Menus cannot be picked this way.
#pragma once

#include <array>
#include <memory>

#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/FileSpec.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/views/DialogView.h"
#include "framework/views/GridView.h"
#include "viewclasses/ViewTwins.h"

struct CatalogItem;
struct Menu;
class CRsrcSortedList;
class TPckTextListView;

// A listing was asked for a 'cicn' or 'ppat' that the chosen file no longer gives.
inline constexpr OSErr kNoColorResourceErr = -8888;
// A picker takes at most four types.
inline constexpr OSErr kTooManyResTypesErr = -2345;
// Warnings and texts of the application's 'STR#' 5002 the picker shows.
inline constexpr SInt16 kNoResourcesTextItem = 2;
inline constexpr SInt16 kChooseAnotherFileItem = 3;
inline constexpr SInt16 kNoMenuPickWarning = 8;

class CResourcePicker {
public:
    explicit CResourcePicker(ResType type);
    virtual ~CResourcePicker() = default;
    CResourcePicker(const CResourcePicker&) = delete;
    CResourcePicker& operator=(const CResourcePicker&) = delete;

    void AddResType(ResType type);
    SInt16 CountResTypes() const { return fTypeCount; }
    ResType GetResType(SInt16 index) const { return fTypes[size_t(index)]; }

    // The whole exchange; the caller passes null handles and, in `type`, the type it asks for.
    // Picked: the handles hold unpurgeable copies the caller owns and the ID, name and type are
    // the chosen resource's. Given up: the handles stay null and nothing else changes.
    void QueryUser(SInt16* id, CStr255_AC& name, ResType* type, Handle& primary, Handle& secondary);
    // The attributes the picked resources have in their file (-1 for none), which say whether the
    // bytes copied are compressed.
    SInt16 GetPickedAttributes(bool secondary) const { return secondary ? fSecondaryAttributes : fPrimaryAttributes; }
    // The file asked for with command 1003's dialog; false when cancelled.
    bool ChooseResourceFile(FSSpec& spec);
    // Lists the open file (current) and poses the dialog; true when it had resources to list.
    bool TriggerResPickDlg(SInt16 refNum, SInt16* id, CStr255_AC& name, ResType* type, Handle& primary,
                           Handle& secondary);
    // Fills the list with the current file's own resources of the wanted types; whether any.
    bool BuildListNodes(CRsrcSortedList* list);
    void WarnNoResources(ResType type);
    static void BuildWhichResTypeString(CStr255_AC& text, ResType type);
    static void IDTypeToQuotedString(CStr255_AC& text, ResType type);

private:
    std::array<ResType, 4> fTypes{};
    SInt16 fTypeCount = 1;
    bool fWarnOnce = true;  // the first file without resources is told with an alert, later ones with a beep
    SInt16 fPrimaryAttributes = -1;
    SInt16 fSecondaryAttributes = -1;
};

// The dialog view of the picker's window: the list of the chosen file's resources and the
// preview of the one selected, drawn from the chosen file.
class TResPickDlg : public TDialogView {
public:
    TResPickDlg() = default;
    ~TResPickDlg() override;

    // Takes the entries over.
    void IResPickDlg(SInt16 refNum, ResType type, std::unique_ptr<CRsrcSortedList> entries, TPckTextListView* list);
    // Shows the selected entry's type and its preview; the subviews draw them.
    void Draw(const CLongRect_AC& area) override;

    // The preview view given the item's entry; `fits` tells whether a picture was smaller than it.
    void ResetResourceReference(SInt32 item, TView* preview, bool& fits);
    void SizeViewForPicture(SInt16 id, TView* view, bool& fits);
    static void RestoreFullView(TView* view);
    // Copies of nothing: the chosen file's own resources of the entry (resource handles, not
    // owned). For an icon or a pattern, the colour form is the secondary, the monochrome one of
    // the same ID in the chosen file the primary; true when the colour form is there.
    bool ReFetchResource(ResType type, SInt16 id, Handle& primary, Handle& secondary);
    bool GetColorRsrcHdl(SInt16 id, Handle& secondary);
    bool GetColorPatHdl(SInt16 id, Handle& secondary);
    std::unique_ptr<Menu> GetMenuHdl(SInt16 id);
    static IdentifierType ColorToKey(ResType type);
    void GetResTypeText(CStr255_AC& text, SInt32 item);

    const CRsrcSortedList* GetEntries() const { return fEntries.get(); }
    TPckTextListView* GetListView() const { return fListView; }
    ResType GetWantedType() const { return fWantedType; }
    SInt16 GetRefNum() const { return fRefNum; }

private:
    TPckTextListView* fListView = nullptr;  // not owned: a subview of the window
    std::unique_ptr<CRsrcSortedList> fEntries;
    ResType fWantedType = 0;
    SInt16 fRefNum = -1;
};

// The picker's list: one item per entry, its ID brought to eight characters and its name.
class TPckTextListView : public TTextListView {
public:
    TPckTextListView() = default;
    ~TPckTextListView() override;
    std::unique_ptr<TPckTextListView> Clone() const { return CopyAs(*this); }

    // Shows the entries (not owned), the first selected.
    void IPckTextListView(const CRsrcSortedList* entries);
    TResPickDlg* GetPickDlg() const { return fPickDlg; }

    CStr255_AC GetItemText(SInt32 item) const override;
    // The preview follows the selection.
    void SelectItem(SInt32 item, bool extend, bool highlight, bool select) override;
    // The second click of a double click on an item opens it, as the 'Open' button does.
    bool DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC hysteresis) override;

private:
    const CRsrcSortedList* fEntries = nullptr;  // not owned: the dialog's
    TResPickDlg* fPickDlg = nullptr;            // not owned
    // The item the preview was last redrawn for: a click has selected its row while the mouse
    // was down, before the list hears of it, so the selection alone cannot tell a change.
    SInt32 fPreviewedItem = 0;
};

// The get-file dialog's filter for the file of a resource: folders, and files whose resource
// fork holds resources and is not open, that are not locked nor invisible, are not of the types
// that hold no resources to pick, and are not the editor's scratch files.
bool NavResPickFilter(const CatalogItem& item);
