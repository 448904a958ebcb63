/*
 * Runs the three find commands. DoFindCommand fills a modal dialog from the shared settings and
 * poses it. DoFind reads the dialog back into the settings and walks the document's view
 * resources, and for each one DoSearch drives a CFindMgr that appends to one results array. The
 * array then moves into a results window whose list view keeps it. GoToFindResult maps a chosen
 * result back to its manager through the sorted list's Compare and opens that resource's worksheet
 * with the view selected.
 */
#include "app/find/FindCommands.h"

#include <string>

#include "app/find/FindTextListView.h"
#include "app/widgets/ProgressMeter.h"
#include "app/documents/ProtoDocument.h"
#include "app/manager/ProtoView.h"
#include "app/util/RsrcUtilities.h"
#include "app/widgets/WindowPlacement.h"
#include "app/manager/VBCManager.h"
#include "app/documents/ViewRsrcSortedList.h"
#include "framework/application/Application.h"
#include "framework/dialogs/Alerts.h"
#include "framework/events/Input.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/menus/CommandStates.h"
#include "framework/printing/StdPrintHandler.h"
#include "framework/toolbox/KeyCodes.h"
#include "framework/views/CheckBox.h"
#include "framework/views/Cluster.h"
#include "framework/views/EditText.h"
#include "framework/views/SubViewLookup.h"
#include "framework/windows/Window.h"
#include "resources/ApplicationResourceIDs.h"
#include "resources/WindowKinds.h"
#include "streams/EditorSettings.h"
#include "framework/views/ViewServer.h"

namespace {

constexpr char kNoMatchText[] = "No matching items were found.";
// The skipped-resource alert joins this, the resource ID and kCouldNotReadText, passed as two
// alert parameters.
constexpr char kSkippedText[] = "Skipped View number ";
constexpr char kCouldNotReadText[] = " because it could not be read.";
constexpr char kResultGoneText[] = "Sorry, Vantix could not find that view resource.";
constexpr char kSearchingTitle[] = "Searching the view resources";

// Subview identifiers looked up in the dialogs and the results window.
constexpr IdentifierType kTextItem = 'edit';
constexpr IdentifierType kNumberItem = 'nmbr';
constexpr IdentifierType kKindCluster = 'clus';
// Shares 'chkb' with the behaviors box of kKindBoxes; the two live in different dialogs, and
// FillDialog and DoFind look up each one only for its own command.
constexpr IdentifierType kCaseItem = 'chkb';
// PoseModally returns the identifier of the item that dismissed the dialog; only this one
// confirms.
constexpr IdentifierType kOkayItem = 'okay';
constexpr IdentifierType kResultsListID = 'txtg';

// The check boxes of the class-name dialog and the kinds they stand for.
struct KindBox {
    IdentifierType id;
    // The flag this box sets in fSearchForSet.
    UInt16 bit;
};
// FillDialog sets each box from its bit, and DoFind rebuilds the mask from the boxes.
constexpr KindBox kKindBoxes[] = {
    {'chkv', kFindViews}, {'chkd', kFindDrawingEnvs}, {'chkb', kFindBehaviors}, {'chka', kFindAdorners}};

// The resource-ID dialog's radios and the kind each names.
struct KindRadio {
    // The radio's identifier, as the cluster reports it and as fRadioID stores it.
    OSType radio;
    const char* kind;
};
// The kind names here are the ones ReferencedID dispatches on.
constexpr KindRadio kKindRadios[] = {
    {'pict', kFindPictureKind}, {'icon', kFindIconKind},    {'sicn', kFindSmallIconKind}, {'patt', kFindPatternKind},
    {'popu', kFindPopupKind},   {'str#', kFindStrListKind}, {'txts', kFindTextStyleKind},
};

void ShowAlert(const CStr255_AC& first, const CStr255_AC& second = {}) {
    // The alert template is read from the application's resource file; the two strings fill the
    // alert's first two text parameters.
    CUseApplicationResFile useApplication;
    ParamText(first, second);
    Alert(kStandardAlertID);
}

ResID DialogOf(CommandNumber command) {
    switch (command) {
        // Each command has its own dialog template; cFindByResourceID and any other command get
        // the resource-ID dialog.
        case cFindByClassName: return kFindByClassViewID;
        case cFindByLabel: return kFindByLabelViewID;
        default: return kFindByResourceIDViewID;
    }
}

void FillDialog(TWindow* dialog, CommandNumber command) {
    const SFindSettings& settings = FindSettings();
    // Only the controls of the posed command's dialog are touched, because the other dialogs lack
    // them.
    switch (command) {
        case cFindByClassName:
            NeedSubViewAs<TEditText>(dialog, kTextItem).SetText(settings.fSearchString, false);
            for (const KindBox& box : kKindBoxes)
                NeedSubViewAs<TCheckBox>(dialog, box.id).SetState((settings.fSearchForSet & box.bit) != 0, false);
            break;
        case cFindByLabel:
            NeedSubViewAs<TEditText>(dialog, kTextItem).SetText(settings.fSearchLabel, false);
            NeedSubViewAs<TCheckBox>(dialog, kCaseItem).SetState(settings.fCaseSensitive, false);
            break;
        default:
            NeedSubViewAs<TNumberText>(dialog, kNumberItem).SetValue(settings.fSearchID, false);
            NeedSubViewAs<TCluster>(dialog, kKindCluster).SetCurrentChoice(settings.fRadioID, false);
            break;
    }
}

// Whether the user pressed Command-period since the last look. Whatever else the user did
// meanwhile is dropped, as a busy application drops it.
bool UserCancelled() {
    // Falls back to the global input source when no application object exists yet.
    EventSource* input = gApplication ? gApplication->GetInput() : GetInputSource();
    if (!input) return false;
    ScreenEvent event;
    // A zero wait, so this never blocks; events are consumed and discarded until Command-period, a
    // null event or an empty queue.
    while (input->GetNextEvent(event, 0)) {
        if (event.kind == ScreenEventKind::kKeyDown && event.charCode == '.' && (event.modifiers & kModifierCommand))
            return true;
        if (event.kind == ScreenEventKind::kNull) break;
    }
    return false;
}

}  // namespace

SFindSettings& FindSettings() {
    // One instance, made on first use and shared by every document and command.
    static SFindSettings settings;
    return settings;
}

void ResetFindSettings() {
    SFindSettings& settings = FindSettings();
    settings.fSearchString = CStr255_AC("Class Name");
    settings.fSearchLabel = CStr255_AC("Search String");
    settings.fCaseSensitive = false;
    settings.fSearchID = 0;
    // Selects the picture radio in the resource-ID dialog.
    settings.fRadioID = 'pict';
    settings.fSearchForSet = kFindAllKinds;
}

void SetUpFindCommands(const TProtoDocument& document) {
    // A missing list or an empty list disables all three commands.
    const bool any = document.GetViewRsrcList() && document.GetViewRsrcList()->GetSize() > 0;
    for (CommandNumber command : {cFindByClassName, cFindByLabel, cFindByResourceID}) Enable(command, any);
}

CStr255_AC FindKindOfRadio(OSType radio) {
    for (const KindRadio& r : kKindRadios)
        if (r.radio == radio) return CStr255_AC(r.kind);
    return CStr255_AC();
}

void DoFindCommand(TProtoDocument* document, CommandNumber command) {
    // A null document raises paramErr before anything is shown.
    ThrowIfNULL_AC(document, paramErr);
    // Keeps the application's resource file current for the whole command, so the dialog and
    // alerts load from it.
    CUseApplicationResFile useApplication;
    RegisterFindTextListView();
    // Made before the dialog; it reaches the results window only on a completed search with
    // matches, and otherwise is freed on return.
    auto results = std::make_unique<CFindResultsArray>();

    TViewServer* server = TViewServer::GetViewServer();
    ThrowIfBadAlloc_AC(server);
    TWindow* dialog = server->NewTemplateWindow(DialogOf(command), document);
    ThrowIfBadAlloc_AC(dialog);
    bool confirmed = false;
    bool completed = false;
    {
        // Closed, the window is the application's to free.
        CScopeExit_AC closeDialog([&] { dialog->Close(); });
        FillDialog(dialog, command);
        CenterWindowOnScreen(dialog);
        confirmed = dialog->PoseModally() == kOkayItem;
        // The search runs while the dialog is still open; the guard closes it afterwards, even
        // when DoFind throws.
        if (confirmed) completed = DoFind(document, dialog, command, results.get());
    }
    // A cancelled dialog or a cancelled search shows neither the alert nor the window, and any
    // partial results are dropped.
    if (!confirmed || !completed) return;
    if (results->GetSize() == 0) {
        ShowAlert(CStr255_AC(kNoMatchText));
        return;
    }
    DisplayResultsWindow(document, command, std::move(results));
}

bool DoFind(TProtoDocument* document, TWindow* dialog, CommandNumber command, CFindResultsArray* results) {
    // The settings are written before the search, so the next dialog shows them even when this
    // search is cancelled.
    SFindSettings& settings = FindSettings();
    CStr255_AC className;
    switch (command) {
        case cFindByClassName:
            settings.fSearchString = NeedSubViewAs<TEditText>(dialog, kTextItem).GetText();
            // Rebuilt from zero; with no box checked the mask is 0 and FindObjectsWithClassName
            // adds nothing.
            settings.fSearchForSet = 0;
            for (const KindBox& box : kKindBoxes)
                if (NeedSubViewAs<TCheckBox>(dialog, box.id).IsOn()) settings.fSearchForSet |= box.bit;
            break;
        case cFindByLabel:
            settings.fSearchLabel = NeedSubViewAs<TEditText>(dialog, kTextItem).GetText();
            settings.fCaseSensitive = NeedSubViewAs<TCheckBox>(dialog, kCaseItem).IsOn();
            break;
        default:
            // The number field's value is cut to 16 bits to match resource IDs.
            settings.fSearchID = SInt16(NeedSubViewAs<TNumberText>(dialog, kNumberItem).GetValue());
            settings.fRadioID = NeedSubViewAs<TCluster>(dialog, kKindCluster).GetCurrentChoice();
            // Only the resource-ID search uses className; it stays empty for the other two
            // commands.
            className = FindKindOfRadio(settings.fRadioID);
            break;
    }

    CViewRsrcSortedList* list = document->GetViewRsrcList();
    const SInt32 count = list ? SInt32(list->GetSize()) : 0;
    std::unique_ptr<CGenProgMeter> meter;
    // Eleven resources or more show the meter, while ten do not; without a meter the search cannot
    // be cancelled.
    if (count > kFindMeterThreshold) {
        meter = std::make_unique<CGenProgMeter>();
        meter->Start(CStr255_AC(kSearchingTitle));
        meter->SetMax(count);
    }
    // Stops the meter on every exit: a cancel, a normal end or an exception from DoSearch.
    CScopeExit_AC stopMeter([&] {
        if (meter) meter->Stop();
    });
    // The document's list is indexed from 1.
    for (SInt32 i = 1; i <= count; ++i) {
        // Checked before each resource, so a cancel leaves the results of the resources already
        // searched, and DoFindCommand discards them.
        if (meter && UserCancelled()) return false;
        DoSearch(document->VBCManagerAt(i), command, className, results);
        if (meter) meter->UpdatePM();
    }
    return true;
}

void DoSearch(CVBCManager* manager, CommandNumber command, const CStr255_AC& className, CFindResultsArray* results) {
    // ISO resources and null entries are never searched.
    if (!manager || manager->IsISO()) return;
    // Captured before GetProtoView, which may read the tree and change this answer.
    const bool wasRead = manager->HasProtoView();
    // A tree read only for the search goes again, whatever happens to the search.
    CScopeExit_AC release([&] {
        if (!wasRead) manager->ReleaseProtoView();
    });
    TProtoView* tree = nullptr;
    try {
        // A read failure raises, and the catch below turns it into an alert for this resource
        // only.
        tree = manager->GetProtoView(false);
    } catch (const CException_AC&) {
        // Reported here, once, and the other resources are still searched.
        ShowAlert(CStr255_AC(kSkippedText + std::to_string(manager->GetRsrcID())), CStr255_AC(kCouldNotReadText));
        return;
    }
    if (!tree) return;
    const SFindSettings& settings = FindSettings();
    // Each resource's finder appends to the one shared array, so results follow the list's order.
    CFindMgr finder(manager, results);
    switch (command) {
        case cFindByClassName: finder.FindObjectsWithClassName(settings.fSearchString, settings.fSearchForSet); break;
        case cFindByLabel: finder.FindViewsWithLabelText(settings.fSearchLabel, settings.fCaseSensitive); break;
        default: finder.FindViewsWithResource(settings.fSearchID, className); break;
    }
}

CStr255_AC GetTitleForFind(CommandNumber command) {
    const SFindSettings& settings = FindSettings();
    switch (command) {
        case cFindByClassName:
            // The title is built from the settings DoFind has just stored.
            return CStr255_AC("Find Where Class Name is \xD4" + settings.fSearchString.ToString() + "\xD5");
        case cFindByLabel: return CStr255_AC("Find Where Label is \xD4" + settings.fSearchLabel.ToString() + "\xD5");
        // The resource-ID title shows only the number, not the kind chosen.
        default: return CStr255_AC("Find for Referenced Resource ID = " + std::to_string(settings.fSearchID));
    }
}

TWindow* DisplayResultsWindow(TProtoDocument* document, CommandNumber command,
                              std::unique_ptr<CFindResultsArray> results) {
    TWindow* window = NewApplicationWindow(kFindResultsViewID, document);
    auto* list = FindSubViewAs<TFindTextListView>(window, kResultsListID);
    // Without the list view, the window is deleted before the raise below, so it does not stay
    // open and empty.
    if (!list) document->DeleteWindow(window);
    ThrowIfBadAlloc_AC(list);
    window->SetTitle(GetTitleForFind(command));
    // The list view takes the results array; the title is already set at this point.
    list->SetFindResults(document, std::move(results));
    auto* printer = new TStdPrintHandler(document, list, false, false);
    printer->InstallMargins(true);
    // The list takes the keys and the menu commands: its print handler prints the results.
    window->SetWindowTarget(list);
    // Staggered before opening, then forced fully onto the screen.
    StaggerNewWindow(window);
    window->Open();
    window->ForceOnScreen();
    return window;
}

// Matches through Compare, not a pointer, so the result is found again after the list is rebuilt
// or re-sorted; the scan is linear.
CVBCManager* FindManagerOfResult(const TProtoDocument& document, const SFindResults& result) {
    const CViewRsrcSortedList* list = document.GetViewRsrcList();
    if (!list) return nullptr;
    // The list's own equality: the same kind, ID and name (names in either case).
    CVBCManager probe(const_cast<TProtoDocument*>(&document), result.fRsrcID, result.fRsrcName, result.fRsrcType,
                      false);
    // For example, a result for ID 128 named "Main" matches a manager with the same type, ID 128
    // and name "MAIN", since names are upper-cased before comparing.
    for (ArrayIndex_AC i = 1; i <= list->GetSize(); ++i) {
        CVBCManager* manager = list->At(i);
        if (manager && list->Compare(manager, &probe) == kItemEqual_AC) return manager;
    }
    return nullptr;
}

void GoToFindResult(TProtoDocument* document, const SFindResults& result) {
    // A null document is ignored without an alert.
    if (!document) return;
    CVBCManager* manager = FindManagerOfResult(*document, result);
    if (!manager) {
        ShowAlert(CStr255_AC(kResultGoneText));
        return;
    }
    // The worksheet selects views only in edit mode.
    if (!gEditMode && gGoToEditModeForFind) gGoToEditModeForFind();
    manager->OpenWorksheetWindow();
    // The worksheet may leave the tree unread; then nothing is selected.
    TProtoView* tree = manager->GetProtoViewIfRead();
    if (!tree) return;
    // Clearing first leaves the found view as the only selection.
    manager->ClearSelections();
    TView* found = nullptr;
    // A result with no view identifier searches nothing here and can only match the window below.
    if (result.fViewID != kNoIdentifier) found = tree->SearchSubView(result.fViewID);
    // A result recorded for the window itself selects the whole tree.
    if (!found && manager->GetProtoWindow() && manager->GetProtoWindow()->GetIdentifier() == result.fViewID)
        found = tree;
    if (found) manager->AddViewToSelection(found);
    // The flags come from AddBedornerToArray; a drawing-environment result sets neither flag, so
    // it opens only the worksheet.
    if (result.fIsAdorner) manager->OpenAdornWindow();
    if (result.fIsBehavior) manager->OpenActBuildWindow();
    // Redrawn once, after the selection and any extra windows are set up.
    manager->RefreshSelection(kNoWindowSender, true);
}
