/*
 * Carries out the style and adornment commands. Each constructor runs its dialog at once and keeps
 * the answer; DoIt does nothing unless that answer was OK. DoIt then commits the command before,
 * changes each selected view but the proto view, and refreshes the attributes. The style dialog
 * and the lookup of a style by ID come through the file-wide choice pair, so SetTextStyleChoice
 * must run before a style command is made.
 */
#include "editor/arrange/StyleCommands.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "app/documents/ProtoDocument.h"
#include "app/manager/ProtoView.h"
#include "app/manager/VBCManager.h"
#include "editor/arrange/AdornWindow.h"
#include "editor/SelectionPredicates.h"
#include "framework/views/AdornerList.h"
#include "framework/views/Adorners.h"
#include "framework/views/Control.h"
#include "framework/views/GridView.h"
#include "framework/views/TEView.h"
#include "resources/WindowKinds.h"
#include "streams/ObjectDictionary.h"

namespace {

// Both pointers stay null until SetTextStyleChoice installs them; with no choose, no style command
// is ever confirmed.
TextStyleChoice pTextStyleChoice;

// The framework's static adorners, which SetAdornment never drops from the dictionary even when a
// freed list held their last entries.
bool IsSharedAdorner(const TAdorner* adorner) {
    for (const TAdorner* shared :
         {TAdorner::fgDimAdorner, TAdorner::fgDrawAdorner, TAdorner::fgEraseAdorner, TAdorner::fgHiliteAdorner,
          TAdorner::fgPrintAdorner, TAdorner::fgResizeIconAdorner, TAdorner::fgSelectionAdorner})
        if (adorner == shared) return true;
    return false;
}

// The command before stays done for good: undoing it after a change that has no undo would
// put back a state the views are no longer in.
void CommitBeforeChange(TDocument* document) {
    if (document) document->CommitLastCommand();
}

bool IsThreeOhResource(const CVBCManager& manager) { return manager.GetRsrcType() == kNewViewResourceType; }

}  // namespace

bool HasTextStyle(const TView* view) {
    return dynamic_cast<const TControl*>(view) || dynamic_cast<const TTEView*>(view) ||
           dynamic_cast<const TTextGridView*>(view);
}

void SetTextStyleChoice(const TextStyleChoice& choice) { pTextStyleChoice = choice; }
const TextStyleChoice& GetTextStyleChoice() { return pTextStyleChoice; }

// --- TStyleCmd ---

TStyleCmd::TStyleCmd(CommandNumber command, TDocument* document, CVBCManager* manager)
    : TCommand(command, document, false, true, document), fManager(manager) {
    // Changes nothing unless the dialog is answered with OK.
    SetCausesChange(false);
    // Without a manager, a 3.0 resource or an installed dialog, fConfirmed stays false, so DoIt
    // returns at once and the document is not marked changed.
    if (!fManager || !IsThreeOhResource(*fManager) || !pTextStyleChoice.choose) return;
    TView* special = fManager->GetSpecialView();
    if (!HasTextStyle(special)) special = nullptr;
    SInt16 id = kDefaultStyleCmdID;
    bool preferOutline = false;
    // Only a control gives the dialog its own ID and flag; any other special view starts it from
    // kDefaultStyleCmdID and false.
    if (const auto* control = dynamic_cast<const TControl*>(special)) {
        id = control->GetTextStyleID();
        preferOutline = control->GetPreferOutline();
    }
    fConfirmed = pTextStyleChoice.choose(document, &id, &preferOutline);
    if (!fConfirmed) return;
    SetCausesChange(true);
    fTextStyleID = id;
    fPreferOutline = preferOutline;
}

TStyleCmd::~TStyleCmd() = default;

void TStyleCmd::DoIt() {
    if (!fConfirmed || !fManager) return;
    const bool threeOh = IsThreeOhResource(*fManager);
    if (threeOh) {
        fTextStyle = CTextStyle_AC::kSystemStyle;
        // An ID of kNoResource, or no installed lookup, leaves the system style.
        if (fTextStyleID != kNoResource && pTextStyleChoice.styleOf)
            fTextStyle = pTextStyleChoice.styleOf(GetContext(), fTextStyleID);
    }
    CommitBeforeChange(GetContext());
    for (TView* view : SelectedNonProtoViews(*fManager)) SetTextStyle(view, threeOh);
    fManager->RefreshAttributes(kNoWindowSender, true);
}

void TStyleCmd::SetTextStyle(TView* view, bool threeOh) {
    if (auto* control = dynamic_cast<TControl*>(view)) {
        // A picture, an icon or a pattern shows no text: it keeps what it has, and is not redrawn.
        if (!control->TakesFont()) return;
        if (threeOh) {
            // For a resource that is not 3.0, the view keeps its ID and flag and only the style is
            // installed.
            control->SetPreferOutline(fPreferOutline);
            control->SetTextStyleID(fTextStyleID);
        }
        control->InstallTextStyle(fTextStyle, false);
    } else if (auto* text = dynamic_cast<TTEView*>(view)) {
        if (threeOh) text->SetPreferOutline(fPreferOutline);
        // For a resource that is not 3.0, the view's own ID goes back in, so only its style
        // changes.
        text->SetTextStyle(threeOh ? fTextStyleID : text->GetTextStyleID(), fTextStyle);
    } else if (auto* grid = dynamic_cast<TTextGridView*>(view)) {
        if (threeOh) grid->SetPreferOutline(fPreferOutline);
        grid->SetTextStyle(threeOh ? fTextStyleID : grid->GetTextStyleID(), fTextStyle);
    } else {
        return;
    }
    // Only a view that was changed is redrawn; the other cases returned above.
    view->ForceRedraw();
}

// --- TAdornCmd ---

TAdornCmd::TAdornCmd(CommandNumber command, TDocument* document, CVBCManager* manager)
    : TCommand(command, document, false, true, document), fManager(manager) {
    SInt8 adornment = 0;
    fConfirmed = MakeAdornChoiceWindow(document, &adornment);
    // A cancelled dialog leaves fAdornment at 0.
    if (fConfirmed) fAdornment = adornment;
    // A cancelled dialog changes nothing.
    SetCausesChange(fConfirmed);
}

TAdornCmd::~TAdornCmd() = default;

void TAdornCmd::DoIt() {
    if (!fConfirmed || !fManager) return;
    CommitBeforeChange(GetContext());
    for (TView* view : SelectedNonProtoViews(*fManager)) SetAdornment(view);
    fManager->RefreshAttributes(kNoWindowSender, true);
}

void TAdornCmd::SetAdornment(TView* view) {
    if (!view) return;
    if (TAdornerList* list = view->GetAdornerList()) {
        // Each adorner once, in list order, though an adorner may stand in the list at several
        // priorities.
        std::vector<TAdorner*> adorners;
        // How often each adorner stands in the list. For a list A, B, A the vectors become {A, B}
        // and {1, 1}, then {A, B} and {2, 1}.
        std::vector<SInt32> entries;
        for (const AdornerElement& entry : list->Entries()) {
            auto at = std::find(adorners.begin(), adorners.end(), entry.fAdorner);
            if (at == adorners.end()) {
                adorners.push_back(entry.fAdorner);
                entries.push_back(1);
            } else {
                ++entries[size_t(at - adorners.begin())];
            }
        }
        // The list goes with this view only when no other view shares it; so do the adorners it
        // alone holds, unless they are the shared ones, which live on.
        if (list->GetRefCount() <= 1) {
            // An adorner is dropped only when this list holds all of its uses. For example, A with
            // a use count of 2 and 2 entries goes, but with a use count of 3 it stays.
            for (size_t i = 0; i < adorners.size(); ++i)
                if (!IsSharedAdorner(adorners[i]) && adorners[i]->GetUseCount() <= entries[i])
                    ObjectDictionary().DeleteOwner(adorners[i]);
            ObjectDictionary().DeleteOwner(list);
        }
        // Every adorner of the list is told it left the view, even one that other views still use.
        for (TAdorner* adorner : adorners) adorner->RemovedFromView(view);
        view->SetAdornerList(nullptr);
    }
    if (fAdornment != 0) {
        auto adorner = std::make_unique<TCompatibilityAdorner>();
        adorner->SetAdornment(fAdornment);
        // The view owns the adorner only when AddAdorner succeeds; otherwise the unique_ptr frees
        // it at the end of the block.
        if (view->AddAdorner(adorner.get(), kAdornCmdPriority)) adorner.release();
        // The new adorner gets its own dictionary record, in place of the records dropped above.
        ObjectDictionary().AddAdornersToDictionary(view);
    }
    view->ForceRedraw();
}
