#include "editor/clipboard/WSPasteCmd.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "app/viewlist/Copyable.h"
#include "app/viewlist/PasteVVV.h"
#include "app/prefs/Prefs.h"
#include "app/util/EditorApplication.h"
#include "app/documents/ProtoDocument.h"
#include "app/manager/ProtoView.h"
#include "app/widgets/UserWarnings.h"
#include "app/manager/VBCManager.h"
#include "app/manager/ViewUtilities.h"
#include "editor/DisplayWindow.h"
#include "editor/worksheet/InterAction.h"
#include "editor/MeasureWindow.h"
#include "editor/clipboard/UniqueRsrcIDs.h"
#include "framework/clipboard/ClipboardMgr.h"
#include "framework/clipboard/Scrap.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/HandleStream_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/toolbox/ImageBytes.h"
#include "framework/toolbox/ResourceCompression.h"
#include "framework/toolbox/Resources.h"
#include "framework/views/Control.h"
#include "framework/views/GridView.h"
#include "framework/views/Icon.h"
#include "framework/views/Pattern.h"
#include "framework/views/Picture.h"
#include "framework/views/Popup.h"
#include "framework/views/ScrollBar.h"
#include "framework/views/Scroller.h"
#include "framework/views/StaticText.h"
#include "framework/views/TEView.h"
#include "framework/views/ViewServer.h"
#include "framework/windows/Window.h"
#include "resources/WindowKinds.h"
#include "streams/EditorSettings.h"
#include "streams/ObjectDictionary.h"

namespace {

constexpr IdentifierType kBlankID = '    ';
constexpr ResType kPictType = 'PICT';
// The warning shown when a picture paste finds no picture on the clipboard.
constexpr SInt16 kNoPictureWarning = 7;
// The image of copied views that a duplicate writes, as the copy does.
constexpr ResID kDuplicateImageRsrcID = 5555;
// How far a pasted view moves off a view of the same frame, and where the top-most pasted view
// lands when none of them would be in sight.
constexpr SInt32 kStaggerStep = 10;
constexpr SInt32 kInSightCorner = 10;
// The seeds a pass of the identifier search tries before it changes the third character.
constexpr int kPassesPerThirdCharacter = 60;

IdentifierType WithChar(IdentifierType id, int index, char c) {
    const int shift = 8 * (3 - index);
    return IdentifierType((UInt32(id) & ~(0xFFu << shift)) | (UInt32(UInt8(c)) << shift));
}

void DeletePastedView(TView* view) {
    if (gObjectDictionary) gObjectDictionary->RemoveViewFromDictionary(view);
    delete view;
}

}  // namespace

// What the renaming asks many times over: the tree's identifiers do not change while it runs,
// the clip's change with each view renamed.
struct TWSPasteCmd::CIdentifierSpace {
    std::unordered_set<IdentifierType> tree;
    std::unordered_map<IdentifierType, SInt32> clip;  // how many views of the clip have each
    std::unordered_map<IdentifierType, IdentifierType> treeUnique;
    // For each run of first characters kept, how far the search for a free identifier went.
    std::unordered_map<UInt32, UInt32> searched;
};

// ---- Construction ----------------------------------------------------------------------------

TWSPasteCmd::TWSPasteCmd(CommandNumber command, bool pasteInto, CVBCManager* manager, bool stagger)
    : TWSAbstractCmd(command, manager), fPasteInto(pasteInto), fStagger(stagger) {
    // A live run-mode tree takes no edit-mode views.
    if (!gEditMode) ThrowException_AC(kNothingToPasteErr, "views are pasted in edit mode only");
    ThrowIfBadAlloc_AC(manager->GetProtoView());
    TView* special = manager->GetSpecialView();
    fTarget = special;
    TView* clipboardView = gClipboardMgr ? gClipboardMgr->GetClipView() : nullptr;
    if (command == cDuplicate)
        fKind = kDuplicate;
    else if (auto* desk = dynamic_cast<TPasteVVV*>(clipboardView)) {
        fKind = kViewPaste;
        fDeskClip = desk;
    } else if (dynamic_cast<TPicture*>(special))
        fKind = kPicturePaste;
    else
        ThrowException_AC(kNothingToPasteErr, "the clipboard holds no views to paste");

    TProtoView* proto = manager->GetProtoView();
    if (fKind == kViewPaste) {
        if (!special || special == proto)
            fTarget = proto;
        else if (fPasteInto)
            fTarget = special;
        else if (TView* outer = manager->SuperestSelectedView(special))
            fTarget = outer->GetSuperView();
        else
            fTarget = special->GetSuperView();
    }
    if (!fTarget) fTarget = proto;

    TView* made = gEditorApplication ? gEditorApplication->CreateClipsProtoView(manager) : nullptr;
    auto* clip = dynamic_cast<TPasteVVV*>(made);
    if (!clip) delete made;
    ThrowIfBadAlloc_AC(clip);
    fClipView.reset(clip);
    fClipView->SetViewRsrcHdl(nullptr);
    if (fKind == kViewPaste) {
        Handle image = fDeskClip->GetViewRsrcHdl();
        if (!image || GetHandleSize(image) < 2)
            ThrowException_AC(kNothingToPasteErr, "the clipboard's views are damaged: no view resource to read");
        // The clipboard's image, read but never freed here: the clipboard keeps it.
        fClipView->SetViewRsrcHdl(image);
        fClipView->GetViewRsrcList().First()->SetOwnsData(false);
    }
}

TWSPasteCmd::~TWSPasteCmd() {
    if (!fStandsDone && !fTakenOut.empty() && GetContext()) {
        // As for a clear that stands done: another window's last command may name the pasted
        // views about to go; it ends first.
        GetContext()->CommitLastCommand();
    }
    if (fKind == kPicturePaste) { DisposeHandle(fNewPicture); }
    if (fReplacedProtoWindow) DeletePastedView(fReplacedProtoWindow);
    if (fPastedWindow) DeletePastedView(fPastedWindow);
    if (!fStandsDone) FreeHeldOut(fPastedViews);
    DeleteUnplaced();
}

void TWSPasteCmd::DeleteUnplaced() {
    if (!fClipView) return;
    for (TView* view : fClipView->RemoveAllSubViews()) DeletePastedView(view);
}

// ---- Doing -----------------------------------------------------------------------------------

void TWSPasteCmd::DoIt() {
    if (fKind != kPicturePaste) TWSAbstractCmd::DoIt();
    fPastedSuperViews.clear();
    if (fKind == kPicturePaste) {
        LoadPicture();
        if (fRefresh) fManager->RefreshAttributes(kNoWindowSender, true);
    } else {
        LoadViewForPaste();
        if (fRefresh) fManager->RefreshStructure(kNoWindowSender, true);
    }
    fStandsDone = true;
}

TPasteVVV* TWSPasteCmd::ItemSource() const { return fKind == kViewPaste ? fDeskClip : fClipView.get(); }

void TWSPasteCmd::LoadViewForPaste() {
    fPastedViews.clear();
    fPastedSet.clear();
    fFollowingBars.clear();
    if (fManager->AnyViewsSelected(true)) fManager->ClearSelections();
    fItemIndex = 1;
    TProtoDocument* document = fManager->GetDocument();
    if (fKind == kViewPaste && (!gClipboardMgr || gClipboardMgr->GetClipView() != fDeskClip))
        ThrowException_AC(kNothingToPasteErr, "the clipboard changed before the paste");
    Handle image = fClipView->GetViewRsrcHdl();
    ThrowIfNULL_AC(image, kNothingToPasteErr);
    try {
        // The views are read with the document's templates: the ones they came with must be
        // among them, or their template data would be taken for the fields that follow it.
        LoadCLSSTemplates();
        fPastedWindow = gEditorApplication->MakeViewsForClipboard(document, fClipView.get(), image);
        // The window keeps its title, as each pasted view keeps its text.
        if (fPastedWindow && fKind == kViewPaste && fDeskClip->GetWindowTitle())
            fPastedWindow->SetTitle(*fDeskClip->GetWindowTitle());
        // An image that reads as nothing is no paste: nothing changes, and the user learns why.
        if (!fPastedWindow && fClipView->CountSubViews() == 0)
            ThrowException_AC(kNothingToPasteErr, "the clipboard's views cannot be read");
        TieClipScrollBars();
        for (SInt32 i = 0; i < fClipView->CountSubViews(); ++i) SetResponderz(fClipView->GetSubView(i));
        {
            fIdentifiers = MakeIdentifierSpace();
            CScopeExit_AC forget([this] {
                fIdentifiers.reset();
                fNamedElsewhere.clear();
            });
            for (SInt32 i = 0; i < fClipView->CountSubViews(); ++i) UniqifyTheIDType(fClipView->GetSubView(i));
            for (SInt32 i = 0; i < fClipView->CountSubViews(); ++i) NameOwnScrollBars(fClipView->GetSubView(i));
        }
        std::vector<TView*> tops = fClipView->RemoveAllSubViews();
        // The views leave the clip first to last: kept in it the other way round, each leaves
        // from its end, and those after it need not close up.
        for (auto it = tops.rbegin(); it != tops.rend(); ++it) fClipView->AddSubView(*it);
        {
            CScopeExit_AC forget([this] { fFramesIn.clear(); });
            // The styles of all the views are found or made in one go: the menu of the document's
            // styles is built once for them, not once or twice for each.
            CPrefs* prefs = fManager->GetDocument()->GetPrefs();
            std::optional<CPrefs::CStyleBatch> styles;
            if (prefs) styles.emplace(*prefs, fManager->GetDocument());
            for (TView* view : tops) DrivePasteTheView(view);
            if (styles) {
                const bool warned = prefs->fWarnDuplicateStyles;
                prefs->fWarnDuplicateStyles = false;
                CScopeExit_AC restore([&] { prefs->fWarnDuplicateStyles = warned; });
                styles->Finish();
            }
        }
        CLongPoint_AC corner;
        if (!fPastedViews.empty() && AllViewsOutOfView(corner)) MoveViewsIntoView(corner);
        TProtoView* proto = fManager->GetProtoView();
        auto* creation = dynamic_cast<TCreationResponder*>(proto->GetBehaviorWithIdentifier(kCreationResponderID));
        ThrowIfBadAlloc_AC(creation);
        creation->SetManager(fManager);
        if (fPastedWindow) {
            fWindowReplaced = true;
            SwapProtoWindow(true);
        }
    } catch (...) {
        // Half a paste is none: what was placed leaves the tree again and the selection comes back.
        TakePastedOut();
        DeleteUnplaced();
        throw;
    }
    if (TView* first = fManager->FirstFromSelectionList(false)) {
        fManager->SetSpecialView(first);
        if (fManager->GetWindowOfKind(kWorksheetWindowKind)) TargetInItsWindow(first);
    }
    // The special view was shown where it was placed, before the views were moved into sight.
    if (TMeasureWindow* measure = TMeasureWindow::GetOpen()) measure->SetMeasurementDisplay(fManager->GetSpecialView());
    DeleteUnplaced();
    // The clipboard's image was only read: a later clipboard may free it.
    if (fKind == kViewPaste) fClipView->GetViewRsrcList().First()->ClearDataReference();
}

void TWSPasteCmd::SetResponderz(TView* view) {
    if (IsScrollerBar(view)) return;
    if (TInterAction* interaction = GetInterAction(view))
        interaction->SetManager(fManager);
    else
        AddResponder(view, fManager, true);
    for (SInt32 i = 0; i < view->CountSubViews(); ++i) SetResponderz(view->GetSubView(i));
}

void TWSPasteCmd::DrivePasteTheView(TView* view) {
    PasteTheView(view);
    std::vector<TView*> subViews;
    for (SInt32 i = 0; i < view->CountSubViews(); ++i) subViews.push_back(view->GetSubView(i));
    for (TView* sub : subViews) DrivePasteTheView(sub);
}

void TWSPasteCmd::TieClipScrollBars() {
    fNamedElsewhere.clear();
    std::vector<TScroller*> scrollers;
    std::unordered_map<IdentifierType, TScrollerScrollBar*> bars;  // the first of each name
    ForEachViewBelow(fClipView.get(), [&](TView* view) {
        if (auto* bar = dynamic_cast<TScrollerScrollBar*>(view))
            bars.try_emplace(bar->GetIdentifier(), bar);
        else if (auto* scroller = dynamic_cast<TScroller*>(view))
            scrollers.push_back(scroller);
    });
    // The ties reading made searched below the scroller's superview, which may find a bar of the
    // same name inside a neighbour: a copy ties only the bars beside each scroller.
    for (TScroller* scroller : scrollers)
        for (SInt16 index : {kVSB, kHSB}) scroller->SetScrollBar(index, nullptr);
    TieNamedScrollBarsBelow(*fClipView, [](TScroller& scroller, SInt16 index, TScrollerScrollBar& bar) {
        scroller.SetScrollBar(index, &bar);
    });
    // A scroller may name a bar that came along elsewhere, as a file's scroller may: it keeps
    // naming it under its new identifier.
    for (TScroller* scroller : scrollers) {
        const IdentifierType ids[] = {scroller->GetVertScrollBarID(), scroller->GetHorzScrollBarID()};
        for (SInt16 index : {kVSB, kHSB})
            if (const auto named = bars.find(ids[index]);
                !scroller->GetScrollBar(index) && ids[index] != kNoIdentifier && named != bars.end())
                fNamedElsewhere[scroller][size_t(index)] = named->second;
    }
}

void TWSPasteCmd::NameOwnScrollBars(TView* view) {
    auto name = [this](TView* each) {
        auto* scroller = dynamic_cast<TScroller*>(each);
        if (!scroller) return;
        IdentifierType ids[] = {kNoIdentifier, kNoIdentifier};
        const auto elsewhere = fNamedElsewhere.find(scroller);
        // A bar that did not come along is none of the pasted scroller's: the one of that name
        // in the tree, if any, is another's, or stands elsewhere.
        for (SInt16 index : {kVSB, kHSB})
            if (TScrollerScrollBar* bar = scroller->GetScrollBar(index); bar && IsInClip(bar))
                ids[index] = bar->GetIdentifier();
            else if (elsewhere != fNamedElsewhere.end() && elsewhere->second[size_t(index)])
                ids[index] = elsewhere->second[size_t(index)]->GetIdentifier();
        scroller->SetScrollBarIDs(ids[kVSB], ids[kHSB]);
    };
    name(view);
    ForEachViewBelow(view, name);
}

bool TWSPasteCmd::IsInClip(const TView* view) const {
    for (const TView* up = view->GetSuperView(); up; up = up->GetSuperView())
        if (up == fClipView.get()) return true;
    return false;
}

std::vector<std::pair<TView*, CLongPoint_AC>> TWSPasteCmd::BarsBesideInClip(TView* view) const {
    std::vector<std::pair<TView*, CLongPoint_AC>> bars;
    auto* scroller = dynamic_cast<TScroller*>(view);
    if (!scroller || scroller->GetSuperView() != fClipView.get()) return bars;
    for (SInt16 index : {kVSB, kHSB})
        if (TScrollerScrollBar* bar = scroller->GetScrollBar(index); bar && bar->GetSuperView() == fClipView.get())
            bars.emplace_back(bar, bar->GetLocation() - scroller->GetLocation());
    return bars;
}

void TWSPasteCmd::PasteTheView(TView* view) {
    if (IsPasted(view)) return;
    const bool bar = IsScrollerBar(view);
    // A bar beside its scroller goes where the scroller goes, with it (below).
    if (bar && view->GetSuperView() == fClipView.get()) {
        const TScroller* scroller = static_cast<TScrollerScrollBar*>(view)->GetBarScroller();
        if (scroller->GetSuperView() == fClipView.get()) return;
    }
    const std::vector<std::pair<TView*, CLongPoint_AC>> bars = BarsBesideInClip(view);
    // One item per view but a scroller's scroll bars, in the order the copy recorded them; no
    // item past the last is read.
    CAuxInfoItem* item = nullptr;
    if (!bar) {
        TPasteVVV* source = ItemSource();
        CAuxInfoList* items = source ? &source->GetItems() : nullptr;
        if (items && fItemIndex <= items->GetSize()) item = items->At(fItemIndex);
        if (item) {
            if (HasRefToRsrcID(view)) LoadAssociatedRsrc(view, item);
            if (HasRefToString(view)) LoadAssociatedString(view, item);
        }
        ++fItemIndex;
    }
    if (fManager->GetRsrcType() == kViewResourceType) {
        // The style as the copied view had it in its own document: read here, the view has the
        // style its style ID names in this one.
        const CTextStyle_AC* found = TextStyleOfView(view);
        if (found && item && item->GetTextStyle()) found = &*item->GetTextStyle();
        CPrefs* prefs = fManager->GetDocument()->GetPrefs();
        if (found && prefs && !(*found == CTextStyle_AC::kSystemStyle)) {
            CTextStyle_AC style = *found;
            const bool warned = prefs->fWarnDuplicateStyles;
            prefs->fWarnDuplicateStyles = false;
            CScopeExit_AC restore([&] { prefs->fWarnDuplicateStyles = warned; });
            // A view keeps the ID it names where that ID gives its style here too: a cut and paste
            // back changes nothing, where the first equal style listed might be another ID.
            const SInt16 id = prefs->KeepOrMakeStyleID(TextStyleIDOfView(view), style, fManager->GetDocument());
            if (auto* control = dynamic_cast<TControl*>(view)) {
                control->InstallTextStyle(style, false);
                control->SetTextStyleID(id);
            } else if (auto* text = dynamic_cast<TTEView*>(view)) {
                text->SetTextStyle(id, style);
            } else if (auto* grid = dynamic_cast<TTextGridView*>(view)) {
                grid->SetTextStyle(id, style);
            }
        }
    }
    if (fStagger && view->GetSuperView() == fClipView.get()) StaggerView(view);
    if (view->GetSuperView() == fClipView.get()) {
        fClipView->RemoveSubView(view);
        fTarget->AddSubView(view);
        NoteFrame(view);
    }
    // The bars stand beside the scroller as they stood beside the one it copies.
    for (const auto& [each, offset] : bars) {
        fClipView->RemoveSubView(each);
        view->GetSuperView()->AddSubView(each);
        each->Locate(view->GetLocation() + offset, false);
        NoteFrame(each);
        fFollowingBars.insert(each);
        each->ForceRedraw();
    }
    if (!bar) {
        fManager->AddViewToSelection(view);
        fPastedViews.push_back(view);
        fPastedSet.insert(view);
        fPastedSuperViews.push_back(view->GetSuperView());
    }
    view->ForceRedraw();
}

namespace {

std::array<SInt32, 4> FrameOf(const TView& view) {
    const CLongPoint_AC location = view.GetLocation(), size = view.GetSize();
    return {location.h, location.v, size.h, size.v};
}

}  // namespace

void TWSPasteCmd::StaggerView(TView* view) {
    if (view->GetSuperView() == fTarget) return;
    // The target's frames, gathered once for all the views placed in it: the views placed join
    // them (NoteFrame), and nothing else in it moves while they are placed.
    auto [known, gathered] = fFramesIn.try_emplace(fTarget);
    std::set<std::array<SInt32, 4>>& frames = known->second;
    if (gathered)
        for (SInt32 i = 0; i < fTarget->CountSubViews(); ++i) frames.insert(FrameOf(*fTarget->GetSubView(i)));
    // The view is not among the target's subviews: any frame of theirs like its own is another's.
    auto sameAsSome = [&] { return frames.count(FrameOf(*view)) > 0; };
    // Each step leaves the frame it had: the loop ends with the target's subviews.
    for (SInt32 steps = 0; steps <= fTarget->CountSubViews() && sameAsSome(); ++steps)
        view->Locate(view->GetLocation() + CLongPoint_AC(kStaggerStep, kStaggerStep), false);
}

void TWSPasteCmd::NoteFrame(const TView* view) {
    const auto known = fFramesIn.find(view->GetSuperView());
    if (known != fFramesIn.end()) known->second.insert(FrameOf(*view));
}

bool TWSPasteCmd::AllViewsOutOfView(CLongPoint_AC& corner) const {
    corner = CLongPoint_AC(0, 32767);
    for (TView* view : fPastedViews) {
        TView* superView = view->GetSuperView();
        if (!superView || IsPasted(superView)) continue;
        const CLongPoint_AC location = view->GetLocation();
        if (location.v < corner.v) corner = location;
        const CLongPoint_AC extent = superView->GetSize();
        if (location.h < extent.h && location.v < extent.v) return false;
    }
    return true;
}

void TWSPasteCmd::MoveViewsIntoView(const CLongPoint_AC& corner) {
    // The corner may be a place at the end of the range: the move stops there too.
    const CLongPoint_AC by = CLongPoint_AC(kInSightCorner, kInSightCorner) - corner;
    for (TView* view : fPastedViews) {
        TView* superView = view->GetSuperView();
        if (!superView || IsPasted(superView)) continue;
        view->Locate(view->GetLocation() + by, true);
        if (auto* scroller = dynamic_cast<TScroller*>(view))
            for (SInt16 index : {kVSB, kHSB})
                if (TView* bar = scroller->GetScrollBar(index); bar && fFollowingBars.count(bar))
                    bar->Locate(bar->GetLocation() + by, true);
    }
}

void TWSPasteCmd::LoadCLSSTemplates() {
    if (fKind != kViewPaste || !fDeskClip) return;
    TProtoDocument* document = fManager->GetDocument();
    CRsrcSortedList& templates = fDeskClip->GetCLSSRefs();
    for (ArrayIndex_AC i = 1; i <= templates.GetSize(); ++i) document->AddPastedCLSSTemplate(*templates.At(i));
    if (templates.GetSize() > 0) document->UpdateCLSSWindow();
}

void TWSPasteCmd::SwapProtoWindow(bool pastedIn) {
    if (!fWindowReplaced) return;
    if (pastedIn) {
        // The resource's window goes aside; the pasted one stands in its place.
        TWindow* former = fManager->DestructiveRead();
        if (former) fReplacedProtoWindow = former;
        TWindow* pasted = fPastedWindow ? fPastedWindow : fTakenOutWindow;
        if (pasted) {
            fManager->ReconstructProtoWindow(pasted);
            if (pasted == fPastedWindow) fPastedWindow = nullptr;
            if (pasted == fTakenOutWindow) fTakenOutWindow = nullptr;
        }
    } else {
        TWindow* pasted = fManager->DestructiveRead();
        if (pasted) fTakenOutWindow = pasted;
        if (fReplacedProtoWindow) {
            fManager->ReconstructProtoWindow(fReplacedProtoWindow);
            fReplacedProtoWindow = nullptr;
        }
    }
    if (TManagedWindow* worksheet = fManager->GetWindowOfKind(kWorksheetWindowKind)) worksheet->ForceRedraw();
}

void TWSPasteCmd::TakePastedOut() {
    fManager->ClearSelections();
    {
        CViewsLeaving going;
        // A pasted scroller takes its own bars, the copies that came with it: a look beside it
        // might find a bar of the tree that no scroller names.
        for (auto it = fPastedViews.rbegin(); it != fPastedViews.rend(); ++it) {
            std::vector<TView*> bars;
            if (auto* scroller = dynamic_cast<TScroller*>(*it))
                for (SInt16 index : {kVSB, kHSB})
                    if (TView* bar = scroller->GetScrollBar(index)) bars.push_back(bar);
            RemoveViewGuts(*it, &going, &bars);
        }
    }
    for (TView* view : fViews) fManager->AddViewToSelection(view);
}

// ---- Undo and redo ---------------------------------------------------------------------------

void TWSPasteCmd::UndoIt() {
    if (fKind == kPicturePaste) {
        ShowPicture(fOldPictureID);
        fManager->GetDocument()->RemoveFromScratch(kPictType, fNewPictureID);
        fStandsDone = false;
        if (fRefresh) fManager->RefreshAttributes(kNoWindowSender, true);
        return;
    }
    TakePastedOut();
    SwapProtoWindow(false);
    TWSAbstractCmd::UndoIt();
    KLUDGE_TARGET_IMPROVE(fManager);
    if (TView* special = fManager->GetSpecialView(); special && fManager->GetWindowOfKind(kWorksheetWindowKind))
        TargetInItsWindow(special);
    if (fRefresh) fManager->RefreshStructure(kNoWindowSender, true);
    fStandsDone = false;
    if (fRefresh) fManager->RefreshAttributes(kNoWindowSender, true);
}

void TWSPasteCmd::RedoIt() {
    if (fKind == kPicturePaste) {
        PutPictureInScratch();
        ShowPicture(fNewPictureID);
        fStandsDone = true;
        if (fRefresh) fManager->RefreshAttributes(kNoWindowSender, true);
        return;
    }
    fManager->ClearSelections();
    for (size_t i = 0; i < fPastedViews.size(); ++i) RestoreView(fPastedViews[i], fPastedSuperViews[i]);
    SwapProtoWindow(true);
    if (fRefresh) fManager->RefreshStructure(kNoWindowSender, true);
    fStandsDone = true;
}

void TWSPasteCmd::DoUpdate(ChangeID_AC changeCode, MDependable_AC* changedObject, void* changeData,
                           CDependencySpace_AC* dependencySpace) {
    if (changeCode == kClipboardReplacedChange && changedObject == fManager->GetDocument()) {
        fCommitAsked = true;
        return;
    }
    TWSAbstractCmd::DoUpdate(changeCode, changedObject, changeData, dependencySpace);
}

// ---- Identifiers -----------------------------------------------------------------------------

char TWSPasteCmd::SUCC_Seed(char seed) {
    switch (seed) {
        case 'N': return 'P';
        case 'Z': return 'a';
        case 'k': return 'm';
        case 'z': return 'A';
        default: return char(seed + 1);
    }
}

std::unique_ptr<TWSPasteCmd::CIdentifierSpace> TWSPasteCmd::MakeIdentifierSpace() const {
    auto space = std::make_unique<CIdentifierSpace>();
    auto collect = [](TView* root, auto& add) {
        std::vector<TView*> pending{root};
        while (!pending.empty()) {
            TView* view = pending.back();
            pending.pop_back();
            add(view->GetIdentifier());
            for (SInt32 i = 0; i < view->CountSubViews(); ++i) pending.push_back(view->GetSubView(i));
        }
    };
    auto inTree = [&](IdentifierType id) { space->tree.insert(id); };
    auto inClip = [&](IdentifierType id) { ++space->clip[id]; };
    // Searched as SearchSubView does: the root answers for its own identifier too.
    if (TView* proto = fManager->GetProtoView()) collect(proto, inTree);
    for (SInt32 i = 0; i < fClipView->CountSubViews(); ++i) collect(fClipView->GetSubView(i), inClip);
    return space;
}

IdentifierType TWSPasteCmd::TreeUnique(IdentifierType identifier) {
    const auto known = fIdentifiers->treeUnique.find(identifier);
    if (known != fIdentifiers->treeUnique.end()) return known->second;
    IdentifierType unique = identifier;
    CVBCManager::CreateUniqueIDType(unique, [this](IdentifierType id) { return fIdentifiers->tree.count(id) > 0; });
    fIdentifiers->treeUnique.emplace(identifier, unique);
    return unique;
}

bool TWSPasteCmd::InClip(IdentifierType identifier) const {
    const auto found = fIdentifiers->clip.find(identifier);
    return found != fIdentifiers->clip.end() && found->second > 0;
}

IdentifierType TWSPasteCmd::NextFreeIdentifier(IdentifierType from) {
    static constexpr char kCharacters[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    constexpr UInt32 kBase = sizeof(kCharacters) - 1;
    // The last two characters go through every letter and digit first, then the last three.
    for (int varied = 2; varied <= 3; ++varied) {
        const int shift = 8 * varied;
        const UInt32 kept = UInt32(from) >> shift;
        const UInt32 key = (kept << 2) | UInt32(varied);
        UInt32 count = 1;
        for (int i = 0; i < varied; ++i) count *= kBase;
        UInt32& n = fIdentifiers->searched[key];
        for (; n < count; ++n) {
            UInt32 tail = 0;
            for (UInt32 rest = n, i = 0; i < UInt32(varied); ++i, rest /= kBase)
                tail |= UInt32(UInt8(kCharacters[rest % kBase])) << (8 * i);
            const auto id = IdentifierType((kept << shift) | tail);
            if (!fIdentifiers->tree.count(id) && !InClip(id)) return id;
        }
    }
    ThrowException_AC(kNoUniqueIDErr, "no free identifier for a pasted view");
}

void TWSPasteCmd::Rename(TView* view, IdentifierType identifier) {
    --fIdentifiers->clip[view->GetIdentifier()];
    ++fIdentifiers->clip[identifier];
    view->SetIdentifier(identifier);
}

void TWSPasteCmd::UniqifyTheIDType(TView* view) {
    // Asked on its own (not from a paste), the renaming gathers the identifiers for this view.
    const bool gathered = !fIdentifiers;
    if (gathered) fIdentifiers = MakeIdentifierSpace();
    CScopeExit_AC forget([this, gathered] {
        if (gathered) fIdentifiers.reset();
    });
    const IdentifierType old = view->GetIdentifier();
    IdentifierType candidate = TreeUnique(old);
    if (old == kBlankID || candidate == old) return;
    char seed = 'A';
    int passes = 0;
    // Every third character the search moves to; when each seed has had its turn there, the
    // seeds are used up and the next free identifier is taken.
    std::set<char> thirds;
    for (bool agreement = false; !agreement;) {
        ++passes;
        candidate = TreeUnique(candidate);
        IdentifierType trial = candidate;
        bool usedUp = false;
        if (InClip(trial)) {
            trial = WithChar(trial, 3, seed);
            seed = SUCC_Seed(seed);
            for (int turns = 0; InClip(trial) && !usedUp; ++turns) {
                usedUp = turns > 2 * 52;
                trial = WithChar(trial, 3, seed);
                const char next = SUCC_Seed(seed);
                if (seed == 'z' && next == 'A') trial = WithChar(WithChar(trial, 2, 'A'), 3, 'A');
                seed = next;
            }
        }
        agreement = trial == candidate;
        if (!usedUp && passes > kPassesPerThirdCharacter && !agreement) {
            usedUp = !thirds.insert(seed).second;
            trial = WithChar(WithChar(trial, 2, seed), 3, 'A');
            seed = 'A';
            passes = 0;
        }
        if (usedUp) {
            trial = NextFreeIdentifier(candidate);
            agreement = true;
        }
        candidate = trial;
    }
    Rename(view, candidate);
    for (SInt32 i = 0; i < view->CountSubViews(); ++i) UniqifyTheIDType(view->GetSubView(i));
}

// ---- Resources, texts ------------------------------------------------------------------------

void TWSPasteCmd::LoadAssociatedRsrc(TView* view, CAuxInfoItem* item) {
    if (!view || !item) return;
    CRsrcInfo* first = item->GetFirst();
    CRsrcInfo* second = item->GetSecond();
    const ResID id = first ? first->GetRsrcID() : second ? second->GetRsrcID() : 0;
    ResType type = kNoResType;
    if (dynamic_cast<TPicture*>(view))
        type = kPictType;
    else if (dynamic_cast<TIcon*>(view))
        type = 'ICON';
    else if (dynamic_cast<TSmallIcon*>(view))
        return;  // its 'SICN' stays as it is
    else if (dynamic_cast<TPattern*>(view))
        type = 'PAT ';
    else if (dynamic_cast<TPopup*>(view))
        type = 'MENU';
    else
        return;
    ResType firstType = 0, secondType = 0;
    WhichTypes(type, &firstType, &secondType);
    if (!first && !second) return;
    TProtoDocument& document = *fManager->GetDocument();
    const ResID newID =
        type == 'MENU' ? GetMenuUniqueID(document, id) : GetOtherUniqueID(document, firstType, secondType, id);
    if (auto* picture = dynamic_cast<TPicture*>(view))
        picture->SetPictureRsrcID(newID, false);
    else if (auto* icon = dynamic_cast<TIcon*>(view))
        icon->SetIconRsrcID(newID, false);
    else if (auto* pattern = dynamic_cast<TPattern*>(view))
        pattern->SetPatternRsrcID(newID, false);
    else if (auto* popup = dynamic_cast<TPopup*>(view))
        popup->SetMenuID(newID);
    const std::pair<CRsrcInfo*, ResType> refs[] = {{first, firstType}, {second, secondType}};
    for (const auto& [ref, refType] : refs) {
        if (!ref || refType == kNoResType) continue;
        if (Handle data = ref->GetData()) {
            Handle copy = data;
            ThrowIfError_AC(HandToHand(&copy), "no memory for a copy of the resource");
            OwnedHandle owned(copy);
            SInt16 attributes = ref->GetAttributes();
            // A menu's data begin with its ID, which the menu under its new ID takes too: a
            // compressed one is expanded to be given it, and goes in plain.
            const bool menu = refType == 'MENU' || refType == 'CMNU';
            if (menu && attributes >= 0 && (attributes & resCompressed)) {
                std::vector<UInt8> expanded;
                std::string why;
                ThrowIfError_AC(ExpandCompressedResource(HandleBytes(copy), &expanded, &why), why);
                SetHandleSize(copy, Size(expanded.size()));
                ThrowIfMemError_AC();
                if (!expanded.empty()) std::memcpy(*copy, expanded.data(), expanded.size());
                attributes = SInt16(attributes & ~resCompressed);
            }
            if (menu) {
                if (GetHandleSize(copy) >= 2) {
                    auto* bytes = reinterpret_cast<UInt8*>(*copy);
                    bytes[0] = UInt8(UInt16(newID) >> 8);
                    bytes[1] = UInt8(newID);
                }
            }
            document.AddHandleToScratchAsResource(copy, refType, newID, CStr255_AC(ref->GetName().View()), attributes);
            ResetResourceReference(refType, newID, type, view);
        }
        ref->SetRsrcID(newID);
    }
}

void TWSPasteCmd::ResetResourceReference(ResType type, ResID id, ResType, TView* view) {
    if (type == kPictType) {
        if (auto* picture = dynamic_cast<TPicture*>(view)) picture->SetPictureRsrcID(id, true);
        return;
    }
    if (auto* icon = dynamic_cast<TIcon*>(view)) {
        if (type != 'ICON' && type != 'cicn') return;
        icon->SetIconRsrcID(id, false);
        icon->SetPreferColor(type == 'cicn');
        icon->ForceRedraw();
        return;
    }
    if (auto* pattern = dynamic_cast<TPattern*>(view)) {
        if (type != 'PAT ' && type != 'ppat') return;
        pattern->ReleasePattern();
        pattern->SetPatternRsrcID(id, false);
        pattern->SetPreferColor(type == 'ppat');
        pattern->ForceRedraw();
        return;
    }
    if (auto* popup = dynamic_cast<TPopup*>(view)) {
        if (type != 'MENU' && type != 'CMNU') return;
        popup->FreeMenu();
        popup->SetMenuID(id);
        popup->ForceRedraw();
    }
}

void TWSPasteCmd::LoadAssociatedString(TView* view, CAuxInfoItem* item) {
    if (!view || !item) return;
    // Not drawn at once: each would update the whole window, a thousand times in a paste of a
    // thousand controls; the pasted view is marked for drawing once it is placed.
    if (auto* text = dynamic_cast<TStaticText*>(view))
        text->SetText(item->GetText(), false);
    else if (auto* control = dynamic_cast<TCtlMgr*>(view))
        control->SetTitle(item->GetText(), false);
}

// ---- The picture paste -----------------------------------------------------------------------

void TWSPasteCmd::LoadPicture() {
    auto* picture = dynamic_cast<TPicture*>(fTarget);
    ThrowIfNULL_AC(picture, kNothingToPasteErr);
    TProtoDocument& document = *fManager->GetDocument();
    fOldPictureID = picture->GetRsrcID();
    ResID wanted = 0;
    {
        CSaveResFile_AC scratch(document.GetScratchRefNum());
        wanted = GetUniqueID(kPictType);
    }
    fNewPictureID = UniqueIDForResType(document, kPictType, wanted);
    DisposeHandle(fNewPicture);
    fNewPicture = NewHandle(0);
    ThrowIfNULL_AC(fNewPicture, memFullErr);
    Handle data = gClipboardMgr ? gClipboardMgr->GetScrap().Get(kPictType) : nullptr;
    OwnedHandle owned(data);
    if (data && GetHandleSize(data) >= 1) {
        DisposeHandle(fNewPicture);
        fNewPicture = owned.release();
    } else {
        WarnUser(kNoPictureWarning);
    }
    PutPictureInScratch();
    ShowPicture(fNewPictureID);
}

void TWSPasteCmd::PutPictureInScratch() {
    // The view draws its picture by ID: the clipboard's picture stands in the scratch file while
    // the paste is done, and leaves it when undone.
    fManager->GetDocument()->AddHandleToScratchAsResource(fNewPicture, kPictType, fNewPictureID, CStr255_AC());
}

void TWSPasteCmd::ShowPicture(ResID id) {
    auto* picture = dynamic_cast<TPicture*>(fTarget);
    if (!picture) return;
    CSaveResFile_AC scratch(fManager->GetDocument()->GetScratchRefNum());
    picture->SetPictureRsrcID(id, true);
    picture->ForceRedraw();
}

// ---- Duplicate -------------------------------------------------------------------------------

TWSDupCmd::TWSDupCmd(CommandNumber command, CVBCManager* manager, bool stagger)
    : TWSPasteCmd(command, false, manager, stagger) {
    TProtoView* proto = manager->GetProtoView();
    // The proto view and its window are never duplicated: only the other selected views are
    // written, the selection as it was afterwards.
    const bool protoSelected = manager->IsViewSelected(proto);
    std::vector<TView*> selection;
    TView* special = manager->GetSpecialView();
    if (CViewList* list = manager->GetSelectionList())
        for (ArrayIndex_AC i = 1; i <= list->GetSize(); ++i) selection.push_back(list->At(i));
    auto reselect = [&] {
        manager->ClearSelections();
        for (TView* view : selection) manager->AddViewToSelection(view);
        manager->SetSpecialView(special);
    };
    if (protoSelected) {
        manager->ClearSelections();
        for (TView* view : selection)
            if (view != proto) manager->AddViewToSelection(view);
    }
    std::unique_ptr<CHandleStream_AC> stream;
    OwnedHandle image;
    TemplateList_AC<TView> copied;
    std::unordered_set<const TView*> scrollBars;
    try {
        image.reset(NewViewRsrc(kDuplicateImageRsrcID, stream, *manager));
        manager->SaveSelectedViews(image.get(), *stream, copied, &scrollBars);
    } catch (...) {
        if (protoSelected) reselect();
        throw;
    }
    stream.reset();
    if (protoSelected) reselect();
    // One item per copy, in placing order: its text or title; and where its original stands.
    for (TView* original : CopiedViewsInPasteOrder(copied, scrollBars)) {
        auto item = std::make_unique<CAuxInfoItem>(nullptr, nullptr, CStr255_AC());
        if (HasRefToString(original)) {
            if (auto* text = dynamic_cast<TStaticText*>(original))
                item->SetText(text->GetText());
            else if (auto* control = dynamic_cast<TCtlMgr*>(original))
                item->SetText(control->GetTitle());
        }
        if (const CTextStyle_AC* style = TextStyleOfView(original)) item->SetTextStyle(*style);
        fClipView->GetItems().InsertLast(item.release());
        fSuperViews.push_back(original->GetSuperView());
    }
    fClipView->SetViewRsrcHdl(image.release());
    fClipView->SetPrefsAndRsrcInfo(manager);
}

void TWSDupCmd::DoIt() {
    fPlacingIndex = 0;
    TWSPasteCmd::DoIt();
}

void TWSDupCmd::PasteTheView(TView* view) {
    if (!IsScrollerBar(view) && !IsPasted(view)) {
        ++fPlacingIndex;
        // No entry past the end is read: a view without one goes where the one before went.
        if (fPlacingIndex >= 1 && size_t(fPlacingIndex) <= fSuperViews.size() && fSuperViews[size_t(fPlacingIndex - 1)])
            fTarget = fSuperViews[size_t(fPlacingIndex - 1)];
    }
    TWSPasteCmd::PasteTheView(view);
}
