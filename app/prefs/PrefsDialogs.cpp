/*
 * Runs the preference dialogs on a clone of the preferences. CPrefs::TriggerPrefDlg picks the Rez
 * 2.0, Rez 3.0 or general view template, initializes its dialog view with the clone and poses it
 * modally. On the okay button it copies the dialog's values back and writes the preferences. The
 * Rez views keep their checkboxes, the clone's Rez options and a live sample resource in step on
 * every box hit, through dimming rules and remembered states. The general view edits the clone's
 * shared style file list through a list view that shows it row for row, and it becomes look-only
 * while any document is open.
 */
#include "app/prefs/PrefsDialogs.h"

#include <algorithm>

#include "app/util/EditorApplication.h"
#include "app/documents/ProtoDocument.h"
#include "app/util/RsrcUtilities.h"
#include "app/util/TextMeasures.h"
#include "app/widgets/UserWarnings.h"
#include "app/widgets/WindowPlacement.h"
#include "app/manager/VBCManager.h"
#include "app/documents/ViewRsrcSortedList.h"
#include "framework/application/Application.h"
#include "framework/events/ToolboxEvent.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/toolbox/KeyCodes.h"
#include "framework/toolbox/Resources.h"
#include "framework/toolbox/SysBeep.h"
#include "framework/views/CheckBox.h"
#include "framework/views/Cluster.h"
#include "framework/views/EditText.h"
#include "framework/views/Radio.h"
#include "framework/views/StaticText.h"
#include "framework/views/SubViewLookup.h"
#include "framework/views/TEView.h"
#include "framework/windows/Window.h"
#include "resources/ApplicationResourceIDs.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/views/ViewServer.h"

namespace {

constexpr IdentifierType kDialogViewID = 'PRDV';
constexpr IdentifierType kLineLengthID = 'chct';
constexpr IdentifierType kPurgeableID = 'MRPB';
constexpr IdentifierType kSampleID = 'SAMP';
constexpr IdentifierType kOkayID = 'okay';
// The refNum stored in each record that AddSharedFile creates.
constexpr SInt16 kNotOpenRefNum = -32766;

// The flags' boxes, by flag.
constexpr IdentifierType kFlagBoxIDs[] = {'DTOL', 'GTOL', 'DQSL', 'SLSL', 'PISL', 'SISL',
                                          'NCSL', 'VFSL', 'CMTS', 'CRB4', 'DSXT'};
// The order in which boxes a user left on come back once nothing dims them.
constexpr ERezOption kRestoreOrder[] = {kDetailSameLine, kGenericSameLine, kVPointsSameLine, kDoubQuotSepLines,
                                        kIDPairsSameLine};
// Restored only after RestoreRememberedStates has had its chance to undim the font box, since that
// box's dimming depends on the double-quotes box restored in the first pass.
constexpr ERezOption kRestoreOrderAfterFonts[] = {kFontSameLine, kViewFlagsSameLine, kNumsSameLine, kShowComments};

// A missing or dimmed box counts as off, so RebuildCopy stores a dimmed box as off even while it
// still shows on.
bool OnAndUndimmed(const TCheckBox* box) { return box && !box->IsDimmed() && box->IsOn(); }

// The dialog's own windows and controls state a dimmed control is also disabled.
void DimAndDisable(TView* view) {
    // Only controls have a dim state; the view is disabled either way.
    if (auto* control = dynamic_cast<TControl*>(view)) control->DimState(true, false);
    view->ViewEnable(false, false);
}

}  // namespace

// ---- The Rez layout dialogs ---------------------------------------------------------------------

TPrefDialogView::~TPrefDialogView() = default;

// Passes true for the 2.0 layout, with the application's ID-to-name table when there is an
// application and null otherwise.
SampleRezPtr TPrefDialogView::CreateSampleRez(CPrefs* copy) {
    return MakeSampleRez(copy, gEditorApplication ? gEditorApplication->GetIDToNameTable() : nullptr, true);
}

// Must run before events matter, because DoEvent ignores everything until fPrefs is set. Subviews
// are looked up first, then loaded from the copy, then dimmed, and only then are the remembered
// states taken, so they hold the copy's stored values.
void TPrefDialogView::IPrefDialogView(CPrefs* copy) {
    ThrowIfNULL_AC(copy, paramErr);
    fPrefs = copy;
    fSampleWriter = CreateSampleRez(copy);
    fSample = &NeedSubViewAs<TTEView>(this, kSampleID);
    // kFlagBoxIDs lists the box IDs in ERezOption order, so the box for flag n has ID
    // kFlagBoxIDs[n].
    for (SInt32 flag = 0; flag <= kDetailXtraTab; ++flag)
        fFlagBoxes[flag] = &NeedSubViewAs<TCheckBox>(this, kFlagBoxIDs[flag]);
    fPurgeable = &NeedSubViewAs<TCheckBox>(this, kPurgeableID);
    fLineLength = &NeedSubViewAs<TNumberText>(this, kLineLengthID);

    for (SInt32 flag = 0; flag <= kDetailXtraTab; ++flag)
        fFlagBoxes[flag]->SetState(copy->GetRezOption(ERezOption(flag)), false);
    // fTwoOh picks which variant of the line length and purgeable setting is read;
    // T3PrefDialogView sets it false before calling here.
    fLineLength->SetValue(copy->Get_MaxLineLength(fTwoOh), true);
    // A purgeable box that the template dims stays off, whatever the copy holds.
    fPurgeable->SetState(!fPurgeable->IsDimmed() && copy->Get_MakePurgeable(fTwoOh), false);
    ApplyDimming();
    ShowSampleText();
    // Only flags up to kShowComments are remembered and restored; the later flags are saved just
    // as they stand.
    for (SInt32 flag = 0; flag <= kShowComments; ++flag) fRemembered[flag] = fFlagBoxes[flag]->IsOn();
}

// Each rule reads states that earlier rules may have just set, so the order matters. Example: with
// detail on and the double-quotes box off, the font box is dimmed; turning double quotes on undims
// it.
void TPrefDialogView::ApplyDimming() {
    const bool generic = Box(kGenericSameLine)->IsOn();
    const bool detail = Box(kDetailSameLine)->IsOn();
    for (ERezOption flag : {kVPointsSameLine, kIDPairsSameLine, kViewFlagsSameLine}) Box(flag)->DimState(generic, true);
    Box(kNumsSameLine)->DimState(detail, true);
    // True only while the numbers box is dimmed but still on, as after initialization or partway
    // through CheckBoxHit, before its last loop turns such boxes off.
    const bool numbersHeld = Box(kNumsSameLine)->IsDimmed() && Box(kNumsSameLine)->IsOn();
    Box(kShowComments)->DimState(generic || detail || numbersHeld, true);
    Box(kDoubQuotSepLines)->DimState(!detail, true);
    Box(kFontSameLine)->DimState(detail && !Box(kDoubQuotSepLines)->IsOn(), true);
}

// Turns a box back on only if it is undimmed, currently off and was last left on by the user;
// SetState here does not touch fRemembered.
void TPrefDialogView::RestoreRememberedStates() {
    auto restore = [&](ERezOption flag) {
        TCheckBox* box = Box(flag);
        if (!box->IsDimmed() && !box->IsOn() && fRemembered[flag]) box->SetState(true, true);
    };
    for (ERezOption flag : kRestoreOrder) restore(flag);
    // Mirrors the font rule of ApplyDimming: once double quotes is back on and undimmed, the font
    // box is undimmed before the second pass tries to restore it.
    if (OnAndUndimmed(Box(kDoubQuotSepLines))) Box(kFontSameLine)->DimState(false, true);
    for (ERezOption flag : kRestoreOrderAfterFonts) restore(flag);
}

// Rewrites every flag of the copy from the boxes; the line length and purgeable setting use the
// same fTwoOh variant as initialization.
void TPrefDialogView::RebuildCopy() {
    for (SInt32 flag = 0; flag <= kDetailXtraTab; ++flag)
        fPrefs->SetRezOption(ERezOption(flag), OnAndUndimmed(fFlagBoxes[flag]));
    fPrefs->Set_MaxLineLength(fLineLength->GetValue(), fTwoOh);
    fPrefs->Set_MakePurgeable(OnAndUndimmed(fPurgeable), fTwoOh);
}

// The order matters. The hit box's new state is recorded before dimming, and restored boxes come
// back before the copy is rebuilt. The sample is then shown from that copy, and boxes still dimmed
// but on are turned off only at the end.
void TPrefDialogView::CheckBoxHit(TCheckBox* box) {
    // Only a tracked box updates fRemembered; a hit on the purgeable box or a later flag still
    // runs the dimming and the rebuild.
    for (SInt32 flag = 0; flag <= kShowComments; ++flag)
        if (fFlagBoxes[flag] == box) fRemembered[flag] = box->IsOn();
    ApplyDimming();
    RestoreRememberedStates();
    RebuildCopy();
    ShowSampleText();
    // What another option dims is off; it comes back once undimmed, if the user left it on.
    for (SInt32 flag = 0; flag <= kShowComments; ++flag)
        if (fFlagBoxes[flag]->IsDimmed() && fFlagBoxes[flag]->IsOn()) fFlagBoxes[flag]->SetState(false, true);
}

// A typed value below kMinLineLength becomes kMinLineLength and one above kMaxLineLength becomes
// kMaxLineLength; the field, the copy and the sample all take the clamped value.
void TPrefDialogView::ClampLineLength() {
    const SInt32 typed = fLineLength->GetValue();
    const SInt32 length = std::clamp<SInt32>(typed, kMinLineLength, kMaxLineLength);
    fLineLength->SetValue(length, true);
    fPrefs->Set_MaxLineLength(length, fTwoOh);
    ShowSampleText();
}

// Handled before the base class sees the event, and only once IPrefDialogView has set fPrefs. A
// hit on any checkbox, the purgeable box included, goes through CheckBoxHit.
void TPrefDialogView::DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) {
    if (fPrefs) {
        if (eventNumber == mCheckBoxHit) {
            if (auto* box = dynamic_cast<TCheckBox*>(source)) CheckBoxHit(box);
        } else if (eventNumber == mTabKeyEvent && source == fLineLength) {
            ClampLineLength();
        }
    }
    TDialogView::DoEvent(eventNumber, source, event);
}

void TPrefDialogView::DoKeyEvent(TToolboxEvent* event) {
    // Tab is turned into mTabKeyEvent with the line length field as its source, so ClampLineLength
    // runs before the base class handles the key.
    if (event && event->GetCharCode() == kCharTab && fLineLength) DoEvent(mTabKeyEvent, fLineLength, event);
    TDialogView::DoKeyEvent(event);
}

void TPrefDialogView::ShowSampleText() {
    // Does nothing until both the sample view and its writer exist; the writer was made from the
    // working copy, and callers change that copy before calling here.
    if (!fSample || !fSampleWriter) return;
    OwnedHandle text(SampleRezText(fSampleWriter.get()));
    fSample->StuffText(text.get());
    fSample->SynchView(false);
    fSample->ForceRedraw();
}

// Stores the field's value in the copy first, since a typed length reaches the copy only on Tab or
// a box hit. It then copies the line length, all Rez options and the purgeable setting into
// `prefs`, each in its 2.0 variant.
void TPrefDialogView::UpdatePrefs(CPrefs* prefs) {
    fPrefs->Set_MaxLineLength(fLineLength->GetValue(), true);
    prefs->Set_MaxLineLength(fPrefs->Get_MaxLineLength(true), true);
    prefs->fRezOptions = fPrefs->fRezOptions;
    prefs->Set_MakePurgeable(fPrefs->Get_MakePurgeable(true), true);
}

// Same as the base, but with false for the 3.0 layout; IPrefDialogView reaches it through the
// virtual call.
SampleRezPtr T3PrefDialogView::CreateSampleRez(CPrefs* copy) {
    return MakeSampleRez(copy, gEditorApplication ? gEditorApplication->GetIDToNameTable() : nullptr, false);
}

// fTwoOh and the two flags must be set before IPrefDialogView, which reads the line length and
// purgeable setting by fTwoOh.
void T3PrefDialogView::I3PrefDialogView(CPrefs* copy) {
    fTwoOh = false;
    fWarnDuplicateStyles = false;
    fUpperCaseClassNames = false;
    IPrefDialogView(copy);
    fWarnBox = &NeedSubViewAs<TCheckBox>(this, 'cb00');
    fUpperCaseBox = &NeedSubViewAs<TCheckBox>(this, 'cb01');
    fWarnBox->SetState(copy->fWarnDuplicateStyles, false);
    fUpperCaseBox->SetState(copy->fUpperCaseClassNames, false);
}

void T3PrefDialogView::UpdatePrefs(CPrefs* prefs) {
    // Reads the field and the purgeable box into the copy in their 3.0 variants, then copies them,
    // all Rez options and the two 3.0 options into `prefs`.
    fPrefs->Set_MaxLineLength(fLineLength->GetValue(), false);
    fPrefs->Set_MakePurgeable(fPurgeable->IsOn(), false);
    fWarnDuplicateStyles = fWarnBox->IsOn();
    fUpperCaseClassNames = fUpperCaseBox->IsOn();
    prefs->Set_MaxLineLength(fPrefs->Get_MaxLineLength(false), false);
    prefs->fRezOptions = fPrefs->fRezOptions;
    prefs->Set_MakePurgeable(fPrefs->Get_MakePurgeable(false), false);
    prefs->fWarnDuplicateStyles = fWarnDuplicateStyles;
    prefs->fUpperCaseClassNames = fUpperCaseClassNames;
}

// ---- The general dialog -------------------------------------------------------------------------

void TFileListView::InitFileList(std::vector<tVXFileSpec>* list) {
    // The view keeps the pointer rather than a copy: GetItemText reads paths from the vector, so
    // the rows must stay in step with it.
    fList = list;
    // Deletes every existing row from the first on, so a second call does not stack rows.
    if (CountItems() > 0) DelRowFirst(CountItems());
    if (fList)
        for (const tVXFileSpec& record : *fList) InsItemLast(CStr255_AC(record.path));
}

CStr255_AC TFileListView::GetItemText(SInt32 item) const {
    // Items are 1-based, so item n shows record n-1; an item outside the list, or no list at all,
    // gives an empty string.
    if (!fList || item < 1 || item > SInt32(fList->size())) return CStr255_AC();
    CStr255_AC path((*fList)[size_t(item - 1)].path);
    ShortenFilePath(path, GetColWidth(1));
    return path;
}

void TGPrefsDialogView::IGPrefsDialogView(CPrefs* copy) {
    ThrowIfNULL_AC(copy, paramErr);
    fPrefs = copy;
    // Whether a document is open is decided once, here, and DoEvent and the disabling below go by
    // that for the dialog's lifetime.
    fDocumentOpen = gApplication && !gApplication->GetDocuments().empty();
    fFileList = FindSubViewAs<TFileListView>(this, 'lstf');
    if (!fFileList) ThrowException_AC(resNotFound, "the general preferences have no list of shared style files");
    fFileList->InitFileList(&copy->fSharedStyleFiles);

    struct Option {
        IdentifierType id;
        bool value;
    };
    const Option options[] = {{'ibco', copy->fGeneralOption1},
                              {'ibbc', copy->fGeneralOption2},
                              {'iabc', copy->fGeneralOption3},
                              {'nv20', copy->fNewViewsTwoOh}};
    for (const Option& option : options) NeedSubViewAs<TCheckBox>(this, option.id).SetState(option.value, false);
    // The 'nv20' box shows the copy's value but is always dimmed and disabled, so its state
    // reaches UpdatePrefs unchanged.
    DimAndDisable(&NeedSubViewAs<TCheckBox>(this, 'nv20'));

    auto* file = &NeedSubViewAs<TStaticText>(this, 'file');
    ShowSharedTextFile(file);
    auto* current = &NeedSubViewAs<TRadio>(this, 'curd');
    auto* shared = &NeedSubViewAs<TRadio>(this, 'afil');
    // Both radios are set from the same flag, one the opposite of the other.
    current->SetState(!copy->fUseSharedTextFile, false);
    shared->SetState(copy->fUseSharedTextFile, false);
    NeedSubViewAs<TCluster>(this, 'clu2');

    if (!fDocumentOpen) return;
    // While a document is open the general preferences can only be looked at.
    for (IdentifierType id : {'ibco', 'ibbc', 'iabc', 'curd', 'afil', 'okay', 'addf', 'delf', 'clu2'})
        DimAndDisable(&NeedSubViewAs<TView>(this, id));
    // The list and the file name are only disabled, because DimAndDisable is not used on them.
    fFileList->ViewEnable(false, false);
    file->ViewEnable(false, false);
}

void TGPrefsDialogView::ShowSharedTextFile(TStaticText* text) {
    // A leading space is added before the path is shortened to the text view's width.
    CStr255_AC path(" " + fPrefs->GetSharedTextFileDisplayPath());
    ShortenFilePath(path, SInt16(text->GetSize().h));
    text->SetText(path, true);
}

// The record goes to the copy's vector and its path to the list's last row together, which keeps
// row n on record n-1. The new row is then selected and scrolled into view.
void TGPrefsDialogView::AddSharedFile(const FSSpec& file) {
    tVXFileSpec record;
    record.spec = file;
    record.refNum = kNotOpenRefNum;
    record.path = file.Path();
    fPrefs->fSharedStyleFiles.push_back(record);
    fFileList->InsItemLast(CStr255_AC(record.path));
    fFileList->SelectItem(fFileList->CountItems(), false, true, true);
    fFileList->ScrollSelectionIntoView(true);
}

// An empty list only beeps. The selected rows are sorted and deduplicated so that each record goes
// once, then removed in ascending order, each index shifted by the removals before it. Example:
// with rows 2 and 4 selected it erases index 1, then index 4 - 1 - 1 = 2, which held row 4's
// record.
void TGPrefsDialogView::RemoveSelectedFiles() {
    if (fFileList->CountItems() == 0) {
        SysBeep(10);
        return;
    }
    std::vector<SInt32> rows;
    fFileList->ForEachSelectedCell([&](const CLongPoint_AC& cell) {
        // Consecutive cells of one row are skipped here; the sort and unique below remove any
        // other repeats.
        if (rows.empty() || rows.back() != cell.v) rows.push_back(cell.v);
    });
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    SInt32 deleted = 0;
    for (SInt32 row : rows) {
        const SInt32 at = row - deleted - 1;
        // A row beyond the vector is skipped and not counted.
        if (at < 0 || at >= SInt32(fPrefs->fSharedStyleFiles.size())) continue;
        fPrefs->fSharedStyleFiles.erase(fPrefs->fSharedStyleFiles.begin() + at);
        ++deleted;
    }
    fFileList->SetEmptySelection(false);
    // The rows show the list by position, so taking rows off the top leaves the rest right.
    if (deleted > 0) fFileList->DelItemAt(1, deleted);
    fFileList->ForceRedraw();
}

void TGPrefsDialogView::DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) {
    // The base class handles the event first; nothing is edited while the dialog is look-only or
    // before IGPrefsDialogView has set fPrefs.
    TDialogView::DoEvent(eventNumber, source, event);
    if (!fPrefs || fDocumentOpen) return;
    auto* view = dynamic_cast<TView*>(source);
    const IdentifierType id = view ? view->GetIdentifier() : kNoIdentifier;
    if (eventNumber == mClearSharedTextFile) {
        if (auto* text = dynamic_cast<TStaticText*>(source)) {
            // Clearing the file also switches the cluster to the 'curd' radio, if the cluster is
            // found.
            if (auto* cluster = FindSubViewAs<TCluster>(this, 'clu2')) cluster->SetCurrentChoice('curd', true);
            fPrefs->ClearSharedTextFile();
            ShowSharedTextFile(text);
        }
    } else if (id == 'addf' && eventNumber == mButtonHit) {
        FSSpec file;
        // A cancelled chooser, or no application, adds nothing.
        if (gApplication && gApplication->ChooseFileToOpen(cChooseSharedFile, &file)) AddSharedFile(file);
    } else if (id == 'delf' && eventNumber == mButtonHit) {
        RemoveSelectedFiles();
    }
}

void TGPrefsDialogView::UpdatePrefs(CPrefs* prefs) {
    // Writes straight into `prefs`, not into the copy; the shared files live only in the copy, and
    // RunPrefDialog moves them over afterwards.
    prefs->fGeneralOption1 = NeedSubViewAs<TCheckBox>(this, 'ibco').IsOn();
    prefs->fGeneralOption2 = NeedSubViewAs<TCheckBox>(this, 'ibbc').IsOn();
    prefs->fGeneralOption3 = NeedSubViewAs<TCheckBox>(this, 'iabc').IsOn();
    prefs->fNewViewsTwoOh = NeedSubViewAs<TCheckBox>(this, 'nv20').IsOn();
    prefs->fUseSharedTextFile = NeedSubViewAs<TRadio>(this, 'afil').IsOn();
}

// ---- Running a dialog ---------------------------------------------------------------------------

void CPrefs::TriggerPrefDlg(long command) {
    const bool anyDocument = gApplication && !gApplication->GetDocuments().empty();
    // The general dialog edits the shared files: they are closed while it runs.
    const bool reopen = command == cGeneralPrefs && !anyDocument;
    // The files are reopened whether the dialog returns or throws.
    if (reopen) ClosePrefsFiles();
    try {
        RunPrefDialog(command, anyDocument);
    } catch (...) {
        if (reopen) OpenPrefsFiles();
        throw;
    }
    if (reopen) OpenPrefsFiles();
}

void CPrefs::RunPrefDialog(long command, bool anyDocument) {
    // Any command other than cRez2Prefs or cRez3Prefs gets the general view. Cancel leaves the
    // preferences untouched. Okay copies the dialog's values in, writes them and asks each view
    // manager of every proto document to refresh its attributes.
    std::unique_ptr<CPrefs> copy = Clone();
    copy->fPrefsChanged = false;

    CUseApplicationResFile useApplication;
    const ResID viewID = command == cRez2Prefs   ? kRez2PrefsViewID
                         : command == cRez3Prefs ? kRez3PrefsViewID
                                                 : kGeneralPrefsViewID;
    TViewServer* server = TViewServer::GetViewServer();
    ThrowIfBadAlloc_AC(server);
    TWindow* window = server->NewTemplateWindow(viewID, nullptr);
    ThrowIfBadAlloc_AC(window);
    // Closed, the window is the application's to free.
    CScopeExit_AC closeWindow([&] { window->Close(); });
    TView* dialog = window->SearchSubView(kDialogViewID);
    ThrowIfBadAlloc_AC(dialog);
    // T3PrefDialogView derives from TPrefDialogView, so rezDialog is set for both Rez views and
    // UpdatePrefs below dispatches to the right one.
    auto* rezDialog = dynamic_cast<TPrefDialogView*>(dialog);
    auto* generalDialog = dynamic_cast<TGPrefsDialogView*>(dialog);
    if (command == cRez3Prefs) {
        auto* threeOh = dynamic_cast<T3PrefDialogView*>(dialog);
        ThrowIfBadAlloc_AC(threeOh);
        threeOh->I3PrefDialogView(copy.get());
    } else if (command == cRez2Prefs) {
        ThrowIfBadAlloc_AC(rezDialog);
        rezDialog->IPrefDialogView(copy.get());
    } else {
        ThrowIfBadAlloc_AC(generalDialog);
        // The warning comes before the dialog is initialized and shown.
        if (anyDocument) WarnUser(kPrefsLookOnlyWarning);
        generalDialog->IGPrefsDialogView(copy.get());
    }

    CenterWindowOnScreen(window);
    // Any dismissal other than the okay button discards the copy.
    if (window->PoseModally() != kOkayID) return;
    if (rezDialog) {
        rezDialog->UpdatePrefs(this);
    } else {
        generalDialog->UpdatePrefs(this);
        // The general UpdatePrefs does not copy the shared files, so they are taken from the copy
        // here; the copy is destroyed on return, which lets its vector be moved.
        fSharedTextFile = copy->fSharedTextFile;
        fSharedStyleFiles = std::move(copy->fSharedStyleFiles);
    }
    try {
        WritePrefs();
    } catch (...) {
        // Written again when the application ends.
        fPrefsChanged = true;
        throw;
    }
    // fPrefsChanged ends false only when the write succeeds.
    fPrefsChanged = false;
    if (!gApplication) return;
    for (TDocument* document : gApplication->GetDocuments()) {
        auto* proto = dynamic_cast<TProtoDocument*>(document);
        CViewRsrcSortedList* list = proto ? proto->GetViewRsrcList() : nullptr;
        // The list is 1-based; documents that are not proto documents or have no list are skipped,
        // as are null entries.
        for (ArrayIndex_AC i = 1; list && i <= list->GetSize(); ++i)
            if (CVBCManager* manager = list->At(i)) manager->RefreshAttributes(kRezFormatSender, true);
    }
}

// Registers each dialog class under its own name so it can be created by that name.
void RegisterPrefsDialogClasses() {
    CClassRegistration_AC::RegisterClass_AC<TPrefDialogView>("TPrefDialogView");
    CClassRegistration_AC::RegisterClass_AC<T3PrefDialogView>("T3PrefDialogView");
    CClassRegistration_AC::RegisterClass_AC<TGPrefsDialogView>("TGPrefsDialogView");
    CClassRegistration_AC::RegisterClass_AC<TFileListView>("TFileListView");
}
