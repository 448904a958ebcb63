/*
 * Lets the user pick one resource out of a resource file. CResourcePicker::QueryUser has the user
 * choose a file, opens it read-only and poses a modal dialog (TResPickDlg with a TPckTextListView)
 * that lists the file's resources of up to four types; it returns when the user cancels the file
 * choice or once a dialog has been shown, and asks for another file only while the chosen one
 * lists nothing. TResPickDlg keeps the chosen file's reference number and makes that file current
 * with CSaveResFile_AC whenever it previews or fetches, drawing the selected entry into the
 * preview view matching the wanted type. The list view builds its rows from the sorted CRsrcInfo
 * list, refreshes the preview when the selection changes and turns a double-click into the Open
 * button. On Open, the file's own resource, plus the colour form for icons and patterns, is copied
 * as stored into unpurgeable handles handed to the caller; NavResPickFilter decides which files
 * the chooser offers.
 */
#include "attributes/ResourcePicker.h"

#include <algorithm>
#include <string>

#include "app/util/IDTexts.h"
#include "app/documents/TempResFile.h"
#include "app/util/RsrcInfo.h"
#include "app/util/RsrcUtilities.h"
#include "app/widgets/UserWarnings.h"
#include "app/widgets/WindowPlacement.h"
#include "attributes/ApplicationDialog.h"
#include "attributes/AttributeUnits.h"
#include "attributes/UpDownKeyBehavior.h"
#include "framework/application/Application.h"
#include "framework/dialogs/Alerts.h"
#include "framework/documents/FileBasedDocument.h"
#include "framework/events/ToolboxEvent.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/toolbox/Folders.h"
#include "framework/toolbox/MacFiles.h"
#include "framework/toolbox/ResourceFork.h"
#include "framework/toolbox/Resources.h"
#include "framework/toolbox/SysBeep.h"
#include "framework/views/Button.h"
#include "framework/views/Icon.h"
#include "framework/views/Pattern.h"
#include "framework/views/Picture.h"
#include "framework/views/Popup.h"
#include "framework/views/Scroller.h"
#include "framework/views/StaticText.h"
#include "framework/views/SubViewLookup.h"
#include "framework/views/ViewServer.h"
#include "framework/windows/Window.h"
#include "resources/ApplicationCommands.h"
#include "resources/ApplicationResourceIDs.h"
#include "viewclasses/MenuMgr_VX.h"

namespace {

// Identifiers of the subviews in the picker's view resource, looked up by the dialog and the list
// view.
constexpr IdentifierType kPickerDialogID = 'DLOG';
constexpr IdentifierType kPickerScrollerID = 'scrl';
constexpr IdentifierType kPickerListID = 'ptlv';
constexpr IdentifierType kPickerTypeTextID = 'stat';
constexpr IdentifierType kPickerOpenID = 'Open';
constexpr IdentifierType kPickerPreviewAreaID = 'cntl';
constexpr IdentifierType kPickerMenuPreviewID = 'MENU';
// The ID text of each row is set to this length before the resource name is appended.
constexpr SInt16 kPickerIDTextLength = 8;
// The menu preview's size while it shows: one popup line.
constexpr SInt32 kPickerMenuHeight = 19;
// Width of the menu preview, paired with the one-line height above.
constexpr SInt32 kPickerMenuWidth = 325;
constexpr SInt16 kPickerBeepTicks = 2;

// Types of files that hold no resources worth picking.
constexpr OSType kUnpickedFileTypes[] = {'merb', 'MMPr', 'MMCH', 'QPRJ', 'TEXT', 'OBJ '};

// A negative GetResAttrs result is treated as no attributes, so the handle then does not count as
// compressed.
bool IsStoredCompressed(Handle h) {
    const SInt16 attributes = GetResAttrs(h);
    return attributes >= 0 && (attributes & resCompressed);
}

// The current file's own resource, loaded; none when it has none. A compressed one is left as
// stored: it is copied so, and one this program cannot expand is still taken into the document
// whole. Any failure other than a missing resource is raised.
Handle FileOwnResource(ResType type, SInt16 id) {
    // With loading turned off, Get1Resource returns the handle without reading its data, so a
    // compressed resource is not expanded here; the caller's load setting is restored at once.
    const bool load = GetResLoad();
    SetResLoad(false);
    Handle h = Get1Resource(type, id);
    SetResLoad(load);
    // A missing resource returns null, and so does a null handle with no error; any other error
    // throws.
    if (OSErr err = ResError(); !h && err != noErr && err != resNotFound) ThrowIfResError_AC();
    // Only uncompressed resources are loaded; a compressed one stays unloaded, to be copied as
    // stored.
    if (h && !IsStoredCompressed(h)) {
        LoadResource(h);
        ThrowIfResError_AC();
    }
    return h;
}

// A compressed handle counts as loaded even with no data in memory; any other handle needs a
// non-null master pointer and a positive size.
bool IsLoadedResource(Handle h) { return h && (IsStoredCompressed(h) || (*h && GetHandleSize(h) > 0)); }

// Whether the current file's resource can be drawn: one stored compressed that does not expand
// (a decompressor this program has not, damaged data) cannot.
bool IsDrawable(ResType type, SInt16 id) {
    // Same unloaded fetch as FileOwnResource, restoring the load setting right after.
    const bool load = GetResLoad();
    SetResLoad(false);
    Handle h = Get1Resource(type, id);
    SetResLoad(load);
    // Missing and uncompressed resources count as drawable; only a compressed one is loaded, and
    // only CantDecompress from that load marks it undrawable.
    if (!h || !IsStoredCompressed(h)) return true;
    LoadResource(h);
    return ResError() != CantDecompress;
}

// A copy the caller owns that the memory manager keeps, of the bytes as the file keeps them.
Handle UnpurgeableCopy(Handle h) {
    // When the copy fails, the resource error is thrown, or memFullErr if none was reported.
    Handle copy = CopyResourceAsStored(h);
    ThrowIfNULL_AC(copy, ResError() != noErr ? ResError() : memFullErr);
    // HNoPurge keeps the memory manager from purging the copy while the caller holds it.
    HNoPurge(copy);
    return copy;
}

// A resource fork is one that holds a resource map, whichever container keeps it.
bool HoldsResourceMap(const CatalogItem& item) {
    // A positive resource fork size is enough; otherwise the file must have a data fork, and then
    // either ReadMacFileResources finds a resource fork for the path or the data fork parses as a
    // resource fork.
    if (item.rsrcForkSize > 0) return true;
    if (item.dataForkSize <= 0) return false;
    MacFileImage image;
    if (ReadMacFileResources(item.spec.Path(), &image) != noErr) return false;
    if (!image.rsrcFork.empty()) return true;
    ResourceForkMap map;
    return !image.dataFork.empty() && ParseResourceFork(image.dataFork, &map) == noErr;
}

// Open in this process: a document's file, or a resource file opened from its path (the
// scratch files, the temporary clipboard).
bool IsForkOpen(const CatalogItem& item) {
    // Open resource files are checked by path first, then each open file-based document by
    // comparing its file with FSpSameFile.
    if (FindOpenResFile(item.spec.Path()) != kResFileNotOpened) return true;
    if (!gApplication) return false;
    for (TDocument* document : gApplication->GetDocuments())
        if (auto* file = dynamic_cast<TFileBasedDocument*>(document); file && FSpSameFile(file->GetFile(), item.spec))
            return true;
    return false;
}

bool IsScratchName(const std::string& name) {
    std::string prefix;
    try {
        // The prefix comes from a resource, and any exception while reading it makes the answer
        // false.
        prefix = CTempResFile::GetTempFilePrefix(kScratchFilePrefixID).ToString();
    } catch (const CException_AC&) {
        return false;  // without the prefix no name is taken for a scratch file's
    }
    // The name must be strictly longer than the prefix, so the bare prefix itself does not count,
    // and an empty prefix matches no name.
    return !prefix.empty() && name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

// --- CResourcePicker ---

CResourcePicker::CResourcePicker(ResType type) { fTypes[0] = type; }

void CResourcePicker::AddResType(ResType type) {
    // The count is checked before the write, so an overflow throws kTooManyResTypesErr and leaves
    // fTypes untouched; otherwise the post-increment stores the type at the old count.
    if (size_t(fTypeCount) >= fTypes.size()) ThrowException_AC(kTooManyResTypesErr, "a picker takes four types");
    fTypes[size_t(fTypeCount++)] = type;
}

bool CResourcePicker::ChooseResourceFile(FSSpec& spec) {
    // False when there is no application or when the user cancels the chooser.
    return gApplication && gApplication->ChooseFileToOpen(cChooseResourceFile, &spec);
}

void CResourcePicker::QueryUser(SInt16* id, CStr255_AC& name, ResType* type, Handle& primary, Handle& secondary) {
    // id and type are checked before the loop; the asked type is saved because a successful pick
    // overwrites *type, and the warning must name what was asked.
    ThrowIfBadAlloc_AC(id);
    ThrowIfBadAlloc_AC(type);
    const ResType asked = *type;
    for (;;) {
        FSSpec spec;
        if (!ChooseResourceFile(spec)) return;
        const std::string path = spec.Path();
        // A file open already keeps its reference number, and is not ours to close.
        const bool ours = FindOpenResFile(path) == kResFileNotOpened;
        // Loading is off while the file opens, and the error and its message are captured before
        // SetResLoad(true) can replace ResError.
        SetResLoad(false);
        const SInt16 refNum = OpenResFile(path, fsRdPerm);
        const OSErr opened = ResError();
        const std::string why = ResErrorMessage();
        SetResLoad(true);
        // A failed open throws the captured error, or fnfErr when none was reported.
        if (refNum == kResFileNotOpened) ThrowException_AC(opened != noErr ? opened : fnfErr, why);
        bool listed = false;
        {
            // The guard closes the file when the block exits, including when the dialog throws,
            // but only when this call opened it.
            CScopeExit_AC close([&] {
                if (ours) CloseResFile(refNum);
            });
            // The chosen file is made the current resource file while the list is built and the
            // dialog runs.
            CSaveResFile_AC chosen(refNum);
            listed = TriggerResPickDlg(refNum, id, name, type, primary, secondary);
        }
        // listed is true once a dialog was shown, whether the user chose Open or not, so only a
        // file with no matching resources returns to the chooser.
        if (listed) return;
        // The first such file brings an alert naming the types; later ones in this picker's life
        // only beep, as fWarnOnce stays cleared.
        if (fWarnOnce) {
            WarnNoResources(asked);
            fWarnOnce = false;
        } else {
            SysBeep(kPickerBeepTicks);
        }
    }
}

// If any stored type is 'MENU', the user is warned, the list is emptied and false is returned;
// TriggerResPickDlg then beeps and QueryUser asks for another file.
bool CResourcePicker::BuildListNodes(CRsrcSortedList* list) {
    ThrowIfBadAlloc_AC(list);
    for (SInt16 i = 0; i < fTypeCount; ++i) {
        const ResType type = fTypes[size_t(i)];
        if (type == 'MENU') {
            WarnUser(kNoMenuPickWarning);
            list->FreeAll();
            return false;
        }
        // Loading is turned off for each type, and the guard restores it at the end of each pass,
        // even when a lookup throws.
        const bool load = GetResLoad();
        SetResLoad(false);
        CScopeExit_AC restoreLoad([load] { SetResLoad(load); });
        const SInt16 count = Count1Resources(type);
        // Get1IndResource indexes run from 1 to the count and search only the current file.
        for (SInt16 index = 1; index <= count; ++index) {
            Handle h = Get1IndResource(type, index);
            ThrowIfNULLResource_AC(h);
            ResID rsrcID = 0;
            ResType rsrcType = 0;
            Str255 rsrcName;
            GetResInfo(h, &rsrcID, &rsrcType, rsrcName);
            ThrowIfResError_AC();
            // Each entry is inserted in the list's sort order, whatever type it came from.
            list->InsertElementInOrder(new CRsrcInfo(nullptr, rsrcID, CStr255_AC::FromPascal(rsrcName), rsrcType));
        }
    }
    // True only when at least one entry was found across all the types.
    return list->GetSize() > 0;
}

bool CResourcePicker::TriggerResPickDlg(SInt16 refNum, SInt16* id, CStr255_AC& name, ResType* type, Handle& primary,
                                        Handle& secondary) {
    // The entries are built before any window exists, so an empty file beeps and returns false
    // without showing the dialog.
    auto entries = std::make_unique<CRsrcSortedList>();
    if (!BuildListNodes(entries.get())) {
        SysBeep(kPickerBeepTicks);
        return false;
    }
    TWindow* window = &BuildDialog<TWindow>(kResourcePickerViewID, nullptr);
    // The guard closes the window on every exit, including after Open and when an exception is
    // thrown.
    CScopeExit_AC close([window] { window->Close(); });
    auto& dialog = NeedSubViewAs<TResPickDlg>(window, kPickerDialogID);
    NeedSubViewAs<TScroller>(window, kPickerScrollerID);
    auto& list = NeedSubViewAs<TPckTextListView>(window, kPickerListID);
    // The dialog takes the entries, and the list then reads them through GetEntries, so
    // IResPickDlg must run first.
    dialog.IResPickDlg(refNum, fTypes[0], std::move(entries), &list);
    list.IPckTextListView(dialog.GetEntries());
    CenterWindowOnScreen(window);
    // The keys go to the list.
    window->SetWindowTarget(&list);
    // The previews draw from the chosen file while the dialog is up.
    UseResFile(refNum);
    // Any dismissal other than Open returns true with no output, which ends the loop in QueryUser.
    if (window->PoseModally() != kPickerOpenID) return true;
    // A negative selection is clamped to 0 before the lookup; when no entry is found, true is
    // returned with no output.
    const CRsrcInfo* entry = dialog.GetEntries()->At(ArrayIndex_AC(std::max<SInt32>(list.FirstSelectedItem(), 0)));
    if (!entry) return true;
    Handle found = nullptr, colorFound = nullptr;
    // For a 'cicn' or 'ppat' entry a missing colour form throws kNoColorResourceErr; other types
    // go on with whatever was found.
    const bool color = dialog.ReFetchResource(entry->GetRsrcType(), entry->GetRsrcID(), found, colorFound);
    if (!color && (entry->GetRsrcType() == 'cicn' || entry->GetRsrcType() == 'ppat'))
        ThrowException_AC(kNoColorResourceErr, "the colour resource chosen could not be read from its file");
    // The copies stay owned by OwnedHandle until every write below has succeeded, so a throw in
    // between frees them; release then hands them to the caller.
    OwnedHandle primaryCopy(found ? UnpurgeableCopy(found) : nullptr);
    OwnedHandle secondaryCopy(colorFound ? UnpurgeableCopy(colorFound) : nullptr);
    // The attributes of the file's own handles are kept, with -1 standing for a handle that was
    // not found.
    fPrimaryAttributes = found ? GetResAttrs(found) : SInt16(-1);
    fSecondaryAttributes = colorFound ? GetResAttrs(colorFound) : SInt16(-1);
    *id = entry->GetRsrcID();
    name = entry->GetName();
    *type = entry->GetRsrcType();
    primary = primaryCopy.release();
    secondary = secondaryCopy.release();
    return true;
}

// The four-character code is wrapped in single quotes, so 'PICT' yields the text 'PICT' with its
// quotes.
void CResourcePicker::IDTypeToQuotedString(CStr255_AC& text, ResType type) {
    CStr255_AC code;
    IDTypeToString(type, code);
    text = CStr255_AC("'") + code + CStr255_AC("'");
}

// An icon type names both forms, e.g. "'ICON' or 'cicn'.", and a pattern type gives "'PAT ' or
// 'ppat'."; any other type is named alone, e.g. "'PICT'.".
void CResourcePicker::BuildWhichResTypeString(CStr255_AC& text, ResType type) {
    ResType first = type, second = 0;
    if (IsIconType(type)) first = 'ICON', second = 'cicn';
    if (IsPatternType(type)) first = 'PAT ', second = 'ppat';
    IDTypeToQuotedString(text, first);
    if (second) {
        CStr255_AC other;
        IDTypeToQuotedString(other, second);
        text += CStr255_AC(" or ") + other;
    }
    text += CStr255_AC(".");
}

void CResourcePicker::WarnNoResources(ResType type) {
    CStr255_AC start, phrase, end;
    {
        // The two strings are read with the application's resource file current, and the scope
        // ends before the alert is built.
        CUseApplicationResFile application;
        GetIndString(start.Pascal(), kWarningListID, kNoResourcesTextItem);
        GetIndString(end.Pascal(), kWarningListID, kChooseAnotherFileItem);
    }
    BuildWhichResTypeString(phrase, type);
    // The opening, the quoted types and the closing text are joined with two spaces before the
    // closing, then shown in the message alert.
    ParamText(start + phrase + CStr255_AC("  ") + end);
    StdAlert(kMessageAlert);
}

// --- TResPickDlg ---

TResPickDlg::~TResPickDlg() = default;

void TResPickDlg::IResPickDlg(SInt16 refNum, ResType type, std::unique_ptr<CRsrcSortedList> entries,
                              TPckTextListView* list) {
    fRefNum = refNum;
    fWantedType = type;
    fEntries = std::move(entries);
    fListView = list;
    // The menu preview is hidden unless 'MENU' is wanted, and the generic preview area is hidden
    // when it is.
    if (TView* menu = FindSubView(kPickerMenuPreviewID); menu && type != 'MENU') menu->Show(false, true);
    if (TView* area = FindSubView(kPickerPreviewAreaID); area && type == 'MENU') area->Show(false, true);
    // Only the preview of the wanted kind shows.
    const IdentifierType shown = ColorToKey(type);
    for (IdentifierType preview : {IdentifierType('ICON'), IdentifierType('PAT '), IdentifierType('PICT')})
        if (TView* view = FindSubView(preview); view && preview != shown) view->Show(false, false);
}

IdentifierType TResPickDlg::ColorToKey(ResType type) {
    if (type == 'cicn') return 'ICON';
    if (type == 'ppat') return 'PAT ';
    return type;
}

void TResPickDlg::GetResTypeText(CStr255_AC& text, SInt32 item) {
    // Items are numbered from 1; an item of 0 or less, or no entries at all, yields empty text.
    const CRsrcInfo* entry = fEntries && item > 0 ? fEntries->At(ArrayIndex_AC(item)) : nullptr;
    text = CStr255_AC();
    if (entry) IDTypeToString(entry->GetRsrcType(), text);
}

void TResPickDlg::Draw(const CLongRect_AC& area) {
    TDialogView::Draw(area);
    // The dialog is drawn first; a preview is drawn only when a row is selected and the view for
    // the wanted type exists.
    if (!fListView || !fEntries) return;
    const SInt32 item = fListView->FirstSelectedItem();
    TView* preview = FindSubView(ColorToKey(fWantedType));
    if (item < 1 || !preview) return;
    // The chosen file is made current so the preview reads from it and not from the application.
    CSaveResFile_AC chosen(fRefNum);
    preview->Show(true, false);
    if (auto* text = FindSubViewAs<TStaticText>(this, kPickerTypeTextID)) {
        CStr255_AC typeText;
        GetResTypeText(typeText, item);
        text->SetText(typeText, false);
    }
    bool fits = false;
    // When the picture fitted and its view was shrunk and centred, RestoreFullView afterwards sets
    // that view back to fill its superview inset by one pixel.
    ResetResourceReference(item, preview, fits);
    if (fits) RestoreFullView(preview);
}

void TResPickDlg::ResetResourceReference(SInt32 item, TView* preview, bool& fits) {
    const CRsrcInfo* entry = fEntries ? fEntries->At(ArrayIndex_AC(item)) : nullptr;
    if (!entry || !preview) return;
    const SInt16 id = entry->GetRsrcID();
    const ResType type = entry->GetRsrcType();
    CSaveResFile_AC chosen(fRefNum);
    // One that cannot be drawn shows the placeholder a view shows for a missing resource.
    const SInt16 shown = IsDrawable(type, id) ? id : kPlaceHolderRsrcID;
    // Pictures size their view before the control is rebuilt for the new ID.
    if (fWantedType == 'PICT' && type == 'PICT') {
        SizeViewForPicture(shown, preview, fits);
        if (auto* picture = dynamic_cast<TPicture*>(preview)) {
            picture->DeleteControl();
            picture->SetPictureRsrcID(shown, false);
        }
    } else if (IsIconType(fWantedType)) {
        if (auto* icon = dynamic_cast<TIcon*>(preview)) {
            // The toolbox control is made again with the kind of icon now shown.
            icon->DeleteControl();
            // A colour icon is preferred only when the entry itself is a 'cicn'.
            icon->SetPreferColor(type == 'cicn');
            icon->SetIconRsrcID(shown, false);
        }
    } else if (IsPatternType(fWantedType)) {
        if (auto* pattern = dynamic_cast<TPattern*>(preview)) {
            // A colour pattern is preferred only when the entry is a 'ppat'.
            pattern->SetPreferColor(type == 'ppat');
            pattern->SetPatternRsrcID(id, false);
        }
    } else if (fWantedType == 'MENU') {
        if (auto* popup = dynamic_cast<TPopup*>(preview)) {
            // The menu is read with the chosen file current; a menu that cannot be read throws
            // resNotFound.
            std::unique_ptr<Menu> menu = GetMenuHdl(id);
            ThrowIfError_AC(menu ? noErr : resNotFound, "the menu could not be read");
            popup->SetPopup(*menu, 1, false);
        }
    }
}

void TResPickDlg::SizeViewForPicture(SInt16 id, TView* view, bool& fits) {
    CLongPoint_AC size;
    GetPictNativeSize(size, id);
    const CLongPoint_AC area = view->GetSize();
    // fits holds only for a positive picture size strictly smaller than the view both ways: a
    // 100×50 picture in a 200×150 view is resized to 100×50 and moved by (50, 50).
    fits = size.h > 0 && size.v > 0 && size.h < area.h && size.v < area.v;
    if (!fits) return;
    view->Resize(size, false);
    view->Locate(view->GetLocation() + CLongPoint_AC((area.h - size.h) / 2, (area.v - size.v) / 2), false);
}

void TResPickDlg::RestoreFullView(TView* view) {
    // A view with no superview is left as it is.
    TView* super = view ? view->GetSuperView() : nullptr;
    if (!super) return;
    // The view is resized to its superview's size less 2 each way and placed at (1, 1), a
    // one-pixel inset on every side.
    view->Resize(super->GetSize() - CLongPoint_AC(2, 2), false);
    view->Locate(CLongPoint_AC(1, 1), false);
}

bool TResPickDlg::GetColorRsrcHdl(SInt16 id, Handle& secondary) {
    // Only a 'cicn' of the current file's own that is loaded, or stored compressed, counts;
    // anything else leaves secondary null.
    secondary = FileOwnResource('cicn', id);
    if (!IsLoadedResource(secondary)) secondary = nullptr;
    return secondary != nullptr;
}

bool TResPickDlg::GetColorPatHdl(SInt16 id, Handle& secondary) {
    // Same as the icon case, for the 'ppat' colour pattern.
    secondary = FileOwnResource('ppat', id);
    if (!IsLoadedResource(secondary)) secondary = nullptr;
    return secondary != nullptr;
}

std::unique_ptr<Menu> TResPickDlg::GetMenuHdl(SInt16 id) {
    // The chosen file is made current for the menu read.
    CSaveResFile_AC chosen(fRefNum);
    return CMenuMgr_VX::GetMENU(id);
}

bool TResPickDlg::ReFetchResource(ResType type, SInt16 id, Handle& primary, Handle& secondary) {
    // Everything is fetched with the chosen file current, after a check that switching to it
    // raised no resource error.
    CSaveResFile_AC chosen(fRefNum);
    ThrowIfResError_AC();
    // Only the chosen file's own: a monochrome form from a file below it (the application's)
    // would land in the user's document.
    if (IsIconType(type)) {
        // The colour form is fetched first and the monochrome form after it, whether or not a
        // colour form exists; the return value tells the caller whether one does.
        const bool color = GetColorRsrcHdl(id, secondary);
        primary = FileOwnResource('ICON', id);
        return color;
    }
    if (IsPatternType(type)) {
        const bool color = GetColorPatHdl(id, secondary);
        primary = FileOwnResource('PAT ', id);
        return color;
    }
    // Any other type has a single form, with no secondary handle and no colour.
    primary = FileOwnResource(type, id);
    secondary = nullptr;
    return false;
}

// --- TPckTextListView ---

TPckTextListView::~TPckTextListView() = default;

void TPckTextListView::IPckTextListView(const CRsrcSortedList* entries) {
    // The dialog is found through the window by kPickerDialogID; without a window there is none,
    // and selection changes then update no preview.
    fEntries = entries;
    TWindow* window = GetWindow();
    fPickDlg = window ? FindSubViewAs<TResPickDlg>(window, kPickerDialogID) : nullptr;
    AddBehavior(new TUpDownKeyBehavior);
    if (!fEntries) return;
    // One row per entry, in entry order, with row numbers matching the 1-based entry indexes.
    for (ArrayIndex_AC i = 1; i <= fEntries->GetSize(); ++i) InsItemLast(GetItemText(SInt32(i)));
    // Selecting row 1 runs the override below, so the first entry's preview shows as soon as the
    // dialog opens.
    if (CountItems() > 0) SelectItem(1, false, true, true);
}

CStr255_AC TPckTextListView::GetItemText(SInt32 item) const {
    // A row with no matching entry falls back to the base class text.
    const CRsrcInfo* entry = fEntries && item > 0 ? fEntries->At(ArrayIndex_AC(item)) : nullptr;
    if (!entry) return TTextListView::GetItemText(item);
    // The ID text is set to the fixed length and then the name is appended, e.g. ID 128 named
    // "Logo" gives "128" brought to eight characters followed by "Logo".
    CStr255_AC text(std::to_string(entry->GetRsrcID()));
    SetStringLength(text, kPickerIDTextLength);
    return text + CStr255_AC(entry->GetName());
}

void TPckTextListView::SelectItem(SInt32 item, bool extend, bool highlight, bool select) {
    TTextListView::SelectItem(item, extend, highlight, select);
    // fPreviewedItem keeps the preview from being redone when the first selected row has not
    // changed.
    if (!fPickDlg || FirstSelectedItem() == fPreviewedItem) return;
    fPreviewedItem = FirstSelectedItem();
    TView* preview = fPickDlg->FindSubView(TResPickDlg::ColorToKey(fPickDlg->GetWantedType()));
    // The type text is only marked for redraw here; Draw sets its contents.
    if (TView* text = fPickDlg->FindSubView(kPickerTypeTextID)) text->ForceRedraw();
    if (!preview) return;
    // A menu preview is sized to a single popup line before it is shown.
    if (fPickDlg->GetWantedType() == 'MENU') preview->Resize(CLongPoint_AC(kPickerMenuWidth, kPickerMenuHeight), false);
    preview->Show(true, false);
    preview->ForceRedraw();
}

bool TPckTextListView::DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC hysteresis) {
    CLongPoint_AC cell;
    // The click counts as on an item only when it hits a cell that can be selected.
    const bool onItem = IdentifyPoint(theMouse, cell) != badChoice && CanSelectCell(cell);
    // Anything other than a double-click on an item, or one with no dialog found, goes to the base
    // list behaviour.
    if (!(event && event->GetClickCount() == 2 && onItem && fPickDlg))
        return TTextListView::DoMouseCommand(theMouse, event, hysteresis);
    // The cell is selected first, so the Open handling reads the item that was double-clicked.
    if (!IsCellSelected(cell)) SelectItem(cell.v, false, true, true);
    TView* open = fPickDlg->FindSubView(kPickerOpenID);
    ThrowIfBadAlloc_AC(open);
    // The double-click is handed to the Open view as an mDismiss command, with that view as its
    // source.
    open->HandleEvent(mDismiss, open, event);
    return true;
}

// --- The file filter ---

bool NavResPickFilter(const CatalogItem& item) {
    // Folders always pass, so the user can browse into them.
    if (item.isFolder) return true;
    // Files whose catalog information could not be read are rejected.
    if (item.infoError != noErr) return false;
    const std::string& name = item.spec.name;
    // Invisible files and names beginning with a dot are rejected.
    if ((item.finderFlags & kIsInvisible) || (!name.empty() && name.front() == '.')) return false;
    if (item.finderFlags & kNameLocked) return false;
    if (std::find(std::begin(kUnpickedFileTypes), std::end(kUnpickedFileTypes), item.fileType) !=
        std::end(kUnpickedFileTypes))
        return false;
    // The cheap name and flag checks come first; the costlier scratch-name, resource-map and
    // open-file checks run last, in that order.
    if (IsScratchName(name)) return false;
    return HoldsResourceMap(item) && !IsForkOpen(item);
}

void InitUResPicker() {
    // Both classes are registered by name so the picker's view resource can create them when
    // BuildDialog builds the window.
    CClassRegistration_AC::RegisterClass_AC<TPckTextListView>("TPckTextListView");
    CClassRegistration_AC::RegisterClass_AC<TResPickDlg>("TResPickDlg");
}
