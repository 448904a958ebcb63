/*
 * Implements the clipboard view that holds copied views with their data. fViewRsrcs holds view
 * image records, the first being the image itself, and fAssocResources holds the resources carried
 * along. SetPrefsAndRsrcInfo gives the ID and name that SetViewRsrcHdl stamps on the image record.
 * WriteToDeskScrap puts a deferred picture, a 0x0300 image and Rez text from the hook set by
 * SetClipRezTextMaker on the desk scrap. Drawing runs with edit mode off and the carried resources
 * current in a temporary memory file.
 */
#include "app/viewlist/PasteVVV.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/util/EditorApplication.h"
#include "app/documents/ProtoDocument.h"
#include "app/documents/ResourceWriting.h"
#include "app/util/RsrcUtilities.h"
#include "app/manager/VBCManager.h"
#include "app/viewlist/ViewerWindow.h"
#include "framework/clipboard/Scrap.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/toolbox/BigEndian.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/toolbox/Resources.h"
#include "framework/toolbox/TextUtils.h"
#include "resources/ApplicationResourceIDs.h"
#include "streams/EditorSettings.h"

namespace {
constexpr ResType kViewClipType = 'View';
constexpr ResType kTextClipType = 'TEXT';
constexpr UInt16 kThreeOhVersion = 0x0300;
// The smallest extent SetToPICTSize gives the clip, so a clip with no subviews, or only tiny ones,
// still has this size.
constexpr SInt32 kMinClipWidth = 30;
constexpr SInt32 kMinClipHeight = 15;
// SetViewRsrcHdl cuts the record's name to this many bytes.
constexpr size_t kMaxRsrcNameLength = 31;
// Where the note on further view resources is drawn (horizontal, vertical).
constexpr SInt16 kNoteH = 10;
constexpr SInt16 kNoteV = 12;
// Indexes into the kClipNoteStringsID list: the plural note for more than one further resource,
// the singular for exactly one.
constexpr SInt16 kNotePluralItem = 1;
constexpr SInt16 kNoteSingularItem = 2;

// Set by SetClipRezTextMaker. While it is null, ViewRsrcAsText yields nothing and no Rez text goes
// on the scrap.
ClipRezTextMaker pClipRezTextMaker = nullptr;

// The copied views draw as they would run: edit mode is off while they draw, and back as it was
// on every path out.
class CRunModeDrawing {
public:
    CRunModeDrawing() : fWasEditMode(gEditMode) { gEditMode = false; }
    ~CRunModeDrawing() { gEditMode = fWasEditMode; }
    CRunModeDrawing(const CRunModeDrawing&) = delete;
    CRunModeDrawing& operator=(const CRunModeDrawing&) = delete;

private:
    bool fWasEditMode;
};

// The resources the clip carries in a file of their own, current while the copied views draw:
// they show the pictures, icons and patterns of the document they came from, also once that
// document is closed, and never another document's (the file belongs to the clip, so a search
// from it passes over every document's files to the application's).
class CCarriedResourcesCurrent {
public:
    CCarriedResourcesCurrent(const TPasteVVV& clip, const CAssocList& carried) {
        {
            CSaveResFile_AC saved;
            // Opened under a saved-current-file guard, so the new file becomes current only once
            // every resource is written.
            fRefNum = OpenResFileFromMemory({}, false, "copied views' resources");
        }
        // Without it the views still draw, as they would with none of their resources.
        if (fRefNum == kResFileNotOpened) return;
        // Until Dismiss, a throw while writing closes and discards the file, since no destructor
        // runs for a constructor that throws.
        CScopeExit_AC closeOnFailure([this] { CloseResFileDiscarding(fRefNum); });
        SetResFileOwner(fRefNum, &clip);
        for (ArrayIndex_AC i = 1; i <= carried.GetSize(); ++i)
            if (const CRsrcInfo* record = carried.At(i); record && record->GetData())
                WriteRsrcCopyToFile(fRefNum, record->GetData(), record->GetRsrcType(), record->GetRsrcID(),
                                    record->GetName(), 0);
        // fSaved takes the file that was current, and the destructor restores it before closing.
        fSaved = UseResFile_AC(fRefNum);
        closeOnFailure.Dismiss();
    }
    ~CCarriedResourcesCurrent() {
        if (fRefNum == kResFileNotOpened) return;
        // The earlier current file comes back before the memory file is closed.
        if (fSaved != kResFileNotOpened) UseResFile(fSaved);
        CloseResFileDiscarding(fRefNum);
    }
    CCarriedResourcesCurrent(const CCarriedResourcesCurrent&) = delete;
    CCarriedResourcesCurrent& operator=(const CCarriedResourcesCurrent&) = delete;

private:
    SInt16 fRefNum = kResFileNotOpened;
    SInt16 fSaved = kResFileNotOpened;
};

}  // namespace

void SetClipRezTextMaker(ClipRezTextMaker maker) { pClipRezTextMaker = maker; }

bool IsThreeOhImage(Handle image) {
    // Fewer than two bytes cannot hold the version word. The word is read big-endian from the
    // first two bytes, so bytes 03 00 give 0x0300.
    if (!image || !*image || GetHandleSize(image) < 2) return false;
    return GetBigEndian16(reinterpret_cast<const UInt8*>(*image)) == kThreeOhVersion;
}

TPasteVVV::TPasteVVV() { SetSizeDeterminers(sizeVariable, sizeVariable); }

// Settle is told about this view before it goes, as the deferred picture put in WriteToDeskScrap
// captures this.
TPasteVVV::~TPasteVVV() { GetDeskScrap().Settle(static_cast<const TView*>(this)); }

bool TPasteVVV::ContainsClipType(ResType type) const { return type == kViewClipType || type == kViewListClipType; }

void TPasteVVV::SetViewRsrcList(std::unique_ptr<CRsrcInfoList> list) {
    // A null list is replaced with an empty one, so this call never leaves fViewRsrcs null.
    fViewRsrcs = list ? std::move(list) : std::make_unique<CRsrcInfoList>();
}

Handle TPasteVVV::GetViewRsrcHdl() const {
    // The first record holds the view image; an empty list gives null.
    const CRsrcInfo* first = fViewRsrcs->First();
    return first ? first->GetData() : nullptr;
}

void TPasteVVV::SetViewRsrcHdl(Handle handle) {
    // A 0x0300 image is recorded as 'View', any other as the old view resource type.
    const ResType type = IsThreeOhImage(handle) ? kViewClipType : kOldViewResourceType;
    std::string name(fRsrcName.View());
    if (name.size() > kMaxRsrcNameLength) name.resize(kMaxRsrcNameLength);
    if (fViewRsrcs->GetSize() == 0) {
        fViewRsrcs->InsertLast(new CRsrcInfo(handle, fRsrcID, CStr255_AC(name), type));
        return;
    }
    // The entry's own record goes and a new one takes the handle: a record frees its data.
    CRsrcInfo* replaced = fViewRsrcs->At(1);
    // When the same handle is set again, the old record lets go of it first, so deleting that
    // record does not free the handle the new one takes.
    if (replaced->GetData() == handle) replaced->ClearDataReference();
    // old frees the removed record when the function returns, after the new record is at the
    // front.
    std::unique_ptr<CRsrcInfo> old(fViewRsrcs->DeleteAt(1));
    fViewRsrcs->InsertFirst(new CRsrcInfo(handle, fRsrcID, CStr255_AC(name), type));
}

void TPasteVVV::SetPrefsAndRsrcInfo(CVBCManager* manager) {
    fSourceManager = manager;
    // A null manager clears all four fields.
    fPrefs = manager ? manager->GetDocument()->GetPrefs() : nullptr;
    fRsrcID = manager ? manager->GetRsrcID() : 0;
    fRsrcName = manager ? CStr255_AC(manager->GetRsrcName().View()) : CStr255_AC();
}

void TPasteVVV::SetToPICTSize() {
    // The extent starts at 30 by 15 and each subview's bottom-right corner can only grow it. For
    // example, a subview reaching (200, 10) gives 200 by 15.
    CLongPoint_AC extent(kMinClipWidth, kMinClipHeight);
    for (SInt32 i = 0; i < CountSubViews(); ++i) {
        const CLongPoint_AC corner = GetSubView(i)->GetFrame().BotRight();
        extent.h = std::max(extent.h, corner.h);
        extent.v = std::max(extent.v, corner.v);
    }
    // The subviews keep their sizes: only the clip's own extent changes.
    const SizeDeterminer h = GetHorizontalDeterminer(), v = GetVerticalDeterminer();
    std::vector<std::pair<SizeDeterminer, SizeDeterminer>> kept;
    for (SInt32 i = 0; i < CountSubViews(); ++i) {
        TView* view = GetSubView(i);
        kept.emplace_back(view->GetHorizontalDeterminer(), view->GetVerticalDeterminer());
        // Fixed determiners stop Resize from resizing the subviews with the clip; the saved pairs
        // go back by index afterwards.
        view->SetSizeDeterminers(sizeFixed, sizeFixed);
    }
    Resize(extent, false);
    for (SInt32 i = 0; i < CountSubViews(); ++i) GetSubView(i)->SetSizeDeterminers(kept[i].first, kept[i].second);
    // The clip's own determiners, read before the loop, are set again after the resize.
    SetSizeDeterminers(h, v);
}

Handle TPasteVVV::ViewRsrcAsText() {
    Handle image = GetViewRsrcHdl();
    if (!image || !pClipRezTextMaker) return nullptr;
    // Without a source document the application's Rez options hold.
    if (!fPrefs && gEditorApplication) fPrefs = gEditorApplication->GetPrefs();
    if (!fPrefs) return nullptr;
    return pClipRezTextMaker(*this, IsThreeOhImage(image));
}

void TPasteVVV::WriteToDeskScrap() {
    // The picture is recorded only when the scrap asks for it, and the callback draws in run mode
    // with the carried resources current, as HandleDraw does.
    if (FitsDeskScrapPicture())
        ThrowIfError_AC(GetDeskScrap().PutDeferred('PICT', static_cast<const TView*>(this),
                                                   [this] {
                                                       CRunModeDrawing runMode;
                                                       CCarriedResourcesCurrent carried(*this, fAssocResources);
                                                       return RecordDeskScrapPicture();
                                                   }),
                        "cannot put the view's picture on the desk scrap");
    Handle image = GetViewRsrcHdl();
    if (!image) return;
    Handle duplicate = image;
    // HandToHand replaces duplicate with a new copy, so the scrap gets a copy and not the handle
    // fViewRsrcs holds; copy frees it after PutHandle.
    ThrowIfError_AC(HandToHand(&duplicate), "no memory for a copy of the view resource");
    OwnedHandle copy(duplicate);
    // Only a 0x0300 image goes on the scrap as 'View'.
    if (IsThreeOhImage(copy.get()))
        ThrowIfError_AC(GetDeskScrap().PutHandle(kViewClipType, copy.get()),
                        "cannot put the view resource on the desk scrap");
    copy.reset();
    // The application's prefs, when present, take precedence over the source document's for the
    // Rez text.
    if (gEditorApplication && gEditorApplication->GetPrefs()) fPrefs = gEditorApplication->GetPrefs();
    // The Rez text handle is owned here and freed after PutHandle; a null text puts nothing on the
    // scrap.
    OwnedHandle text(ViewRsrcAsText());
    if (!text) return;
    ThrowIfError_AC(GetDeskScrap().PutHandle(kTextClipType, text.get()), "cannot put the Rez text on the desk scrap");
}

void TPasteVVV::HandleDraw(const CLongRect_AC& area) {
    CRunModeDrawing runMode;
    CCarriedResourcesCurrent carried(*this, fAssocResources);
    // Both guards are destroyed after TView::HandleDraw, in reverse order, so the current resource
    // file and edit mode come back on every path.
    TView::HandleDraw(area);
}

void TPasteVVV::Draw(const CLongRect_AC& area) {
    TView::Draw(area);
    // Records past the first are further view resources. With three records the note reads 2
    // followed by the plural item's text.
    const SInt32 more = fViewRsrcs->GetSize() - 1;
    // No note is drawn while the scrap's picture is recorded, nor when there is one record or none
    // (an empty list gives -1).
    if (gDrawingPictScrap || more < 1) return;
    Str255 note;
    {
        // The note strings are read from the application's resource file, not from the carried
        // resources current during drawing.
        CUseApplicationResFile useApplication;
        GetIndString(note, kClipNoteStringsID, more == 1 ? kNoteSingularItem : kNotePluralItem);
    }
    const std::string text = NumToString(more) + std::string(CStr255_AC::FromPascal(note).View());
    MoveTo(kNoteH, kNoteV);
    DrawString(CStr255_AC(text).Pascal());
}
