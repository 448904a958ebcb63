/*
 * Makes new views on the worksheet by dragging. TViewCreationCommand tracks the drag with an
 * inverting grey frame and the measure window, and on release asks DoCreateView for a view filling
 * the spanned rectangle. TStdObjectCreationCmd builds one per standard tool or view helper, and
 * SetView gives it its identifier, view version, edit-mode behavior, the selection and the target.
 * Undo takes the view, and any subviews that appeared with it, out of their container without
 * deleting them. Redo puts them back while the container is still in the tree, and the destructor
 * deletes them only when the command ends undone.
 */
#include "editor/worksheet/ViewCommand.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "app/documents/ProtoDocument.h"
#include "app/manager/ProtoView.h"
#include "app/util/RsrcUtilities.h"
#include "app/manager/VBCManager.h"
#include "app/manager/ViewUtilities.h"
#include "editor/worksheet/DirectEditText.h"
#include "editor/DisplayWindow.h"
#include "editor/EditorGlobals.h"
#include "editor/worksheet/InterAction.h"
#include "editor/MeasureWindow.h"
#include "editor/ToolPalette.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/PascalString_AC.h"
#include "framework/foundation/TextStyle_AC.h"
#include "framework/menus/MenuBar.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/toolbox/Resources.h"
#include "framework/views/Button.h"
#include "framework/views/CheckBox.h"
#include "framework/views/Cluster.h"
#include "framework/views/DialogView.h"
#include "framework/views/GridView.h"
#include "framework/views/Radio.h"
#include "framework/views/ScrollBar.h"
#include "framework/views/Scroller.h"
#include "framework/views/StaticText.h"
#include "resources/ApplicationCommands.h"
#include "resources/ApplicationResourceIDs.h"
#include "streams/ObjectDictionary.h"
#include "viewclasses/EditText_VX.h"
#include "viewclasses/GridView_VX.h"
#include "viewclasses/Icon_VX.h"
#include "viewclasses/IncludeView_VX.h"
#include "viewclasses/Pattern_VX.h"
#include "viewclasses/Picture_VX.h"
#include "viewclasses/Popup_VX.h"
#include "viewclasses/Scroller_VX.h"
#include "viewclasses/TEView_VX.h"
#include "viewclasses/ViewHelper.h"
#include "viewclasses/ViewTwins.h"

namespace {

// A drag must pass this in both directions to make a view.
constexpr SInt32 kSmallestDrag = 6;
// What the measure window names a frame being dragged out ("New…").
const CStr255_AC kNewLabel("New\xC9");

TMeasureWindow* OpenMeasureWindow() { return TMeasureWindow::GetOpen(); }

// The view version the tree is written in: a new view takes it, so a 3.0 resource stays 3.0.
UInt16 TreeViewVersion(const TView* container, const CVBCManager* manager) {
    // Checked in order: a non-proto container's own version, then the proto window's, then the
    // first existing subview's, and kViewVersion3 only when none of these is there.
    if (container && container->GetIdentifier() != kProtoViewID) return container->GetViewVersion();
    if (manager && manager->GetProtoWindow()) return manager->GetProtoWindow()->GetViewVersion();
    if (container && container->CountSubViews() > 0) return container->GetSubView(0)->GetViewVersion();
    return kViewVersion3;
}

void SetTreeVersion(TView* view, UInt16 version) {
    // Both the view and its template record take the version, so the new view is written the same
    // way as the tree around it.
    view->SetViewVersion(version);
    CVBCManager::ModifyTemplateVersion(view, version);
}

// Whether the view is still in the tree below the proto view; the pointer is compared only, since
// a view that left the tree may be gone.
bool IsInTree(TView* protoView, const TView* view) {
    if (!protoView || !view) return false;
    if (protoView == view) return true;
    bool found = false;
    // Visits every view below the proto view; found stays true once any of them matches.
    ForEachViewBelow(protoView, [&](TView* v) { found = found || v == view; });
    return found;
}

CStr255_AC DefaultText(SInt16 index) {
    // Zeroed first, so the result is empty when GetIndString fills nothing in.
    Str255 text = {0};
    GetIndString(text, kDefaultTitlesStrListID, index);
    return CStr255_AC::FromPascal(text);
}

// Adds the view to the container and lets it finish its set-up (with the document, or none).
void CommonInit(TView* view, TView* container, TDocument* document) {
    // Without a container the view only gets its set-up call.
    if (container) container->AddSubView(view);
    view->HandlePostCreate(document);
}

// Copies (type, id) of the application into the scratch file when the document lacks it.
void CopyToScratch(TDocument* document, ResType type, ResID id) {
    auto* proto = dynamic_cast<TProtoDocument*>(document);
    if (!proto) return;
    const SInt16 holder = proto->GetSDARsrcRefNum(type, id);
    // Nothing is copied when the holder is 0 or when the scratch or document file already holds
    // the resource; otherwise the handle is added to the scratch file under an empty name.
    if (holder == 0 || holder == proto->GetScratchRefNum() || holder == proto->GetDocumentRefNum()) return;
    Handle h = proto->GetSDAResource(type, id);
    if (h) proto->AddHandleToScratchAsResource(h, type, id, CStr255_AC());
}

}  // namespace

// ---- TViewCommand -------------------------------------------------------------------------------

TViewCommand::TViewCommand(CommandNumber command, TDocument* document, TView* view, CVBCManager* manager,
                           const CLongPoint_AC& point)
    : TTracker(command, document, true, true, document, view, view ? view->GetScroller(true) : nullptr, point),
      fManager(manager) {}

// ---- TViewCreationCommand -----------------------------------------------------------------------

TViewCreationCommand::TViewCreationCommand(SInt16 tool, TDocument* document, TView* container, CVBCManager* manager,
                                           const CLongPoint_AC& mouse)
    : TTracker(tool, document, true, true, document, container, container ? container->GetScroller(false) : nullptr,
               mouse),
      fManager(manager), fTool(tool) {
    // The frame and the measure display are drawn by TrackFeedback alone.
    SetDefaultFeedback(false);
}

TViewCreationCommand::~TViewCreationCommand() {
    // The views are deleted only when the command ends undone; otherwise they belong to the view
    // tree.
    if (!fUndone || !fCreatedView) return;
    // Another window's last command may name the view about to go: it ends first.
    if (GetContext()) GetContext()->CommitLastCommand();
    // The view first: a scroller lets go of its scroll bars, which are freed after it.
    if (gObjectDictionary) gObjectDictionary->RemoveViewFromDictionary(fCreatedView);
    // Deleting the created view first lets a scroller release its scroll bars before they, as
    // companions, are deleted below.
    delete fCreatedView;
    for (TView* companion : fCompanions) {
        if (gObjectDictionary) gObjectDictionary->RemoveViewFromDictionary(companion);
        delete companion;
    }
}

TCommand* TViewCreationCommand::TrackMouse(TrackPhase phase, CLongPoint_AC& anchorPoint, CLongPoint_AC&,
                                           CLongPoint_AC& nextPoint, bool) {
    if (phase == trackBegin) {
        // At the start the anchor and the end point coincide, and the measure window shows a zero
        // size.
        fAnchor = fEndPoint = anchorPoint;
        if (TMeasureWindow* measure = OpenMeasureWindow())
            measure->SetMeasurementDisplayByValue(fAnchor, CLongPoint_AC(), kNewLabel);
    } else if (phase == trackEnd) {
        fEndPoint = nextPoint;
    }
    return this;
}

void TViewCreationCommand::TrackFeedback(TrackPhase, const CLongPoint_AC& anchorPoint, const CLongPoint_AC&,
                                         const CLongPoint_AC& nextPoint, bool turnItOn, bool) {
    if (!fView) return;
    {
        // Drawn the same way to show it and to take it away again.
        CSavePort saved;
        PenNormal();
        PenPat(&kGrayPattern);
        PenMode(patXor);
        // Spanned normalizes the rectangle, so anchor (50,40) and mouse (20,10) give the rectangle
        // (20,10)–(50,40).
        const Rect frame = fView->ViewToQDRect(Spanned(anchorPoint, nextPoint));
        FrameRect(&frame);
    }
    // The measure window gets the signed difference, negative when the drag goes up or left of the
    // anchor.
    if (turnItOn)
        if (TMeasureWindow* measure = OpenMeasureWindow())
            measure->SetMeasurementDisplayByValue(anchorPoint, nextPoint - anchorPoint, kNewLabel);
}

void TViewCreationCommand::DoIt() {
    const CLongRect_AC frame = Spanned(fAnchor, fEndPoint);
    CLongPoint_AC size = frame.GetSize();
    // Each side must exceed 6 pixels: a 6-pixel drag makes nothing, while a 7-by-7 one is offered
    // to DoCreateView.
    if (size.h > kSmallestDrag && size.v > kSmallestDrag && fView) {
        // The subviews present beforehand are remembered, so that any other new subview the
        // creation adds (other than the created view) becomes a companion, which undo, redo and
        // the destructor then handle together with the created view.
        std::vector<TView*> before;
        for (SInt32 i = 0; i < fView->CountSubViews(); ++i) before.push_back(fView->GetSubView(i));
        DoCreateView(fView, frame.TopLeft(), size);
        for (SInt32 i = 0; i < fView->CountSubViews(); ++i)
            if (TView* v = fView->GetSubView(i);
                v != fCreatedView && std::find(before.begin(), before.end(), v) == before.end())
                fCompanions.push_back(v);
    }
    // fCreatedView is set only by SetView, so it stays null when the drag was too small or
    // DoCreateView made nothing.
    if (!fCreatedView) {
        // Nothing was made: nothing to undo, and the document is as it was.
        SetCanUndo(false);
        SetCausesChange(false);
    }
    if (fManager) fManager->RefreshStructure(kWorksheetWindowKind, true);
}

// The base command makes nothing, which leaves DoIt marking itself not undoable.
TView* TViewCreationCommand::DoCreateView(TView*, const CLongPoint_AC&, CLongPoint_AC&) { return nullptr; }

void TViewCreationCommand::SetView(TView* view, IdentifierType identifier) {
    if (!fManager) return;
    if (view) {
        // The version is taken from the tree before the identifier is handed to the manager and
        // set on the view.
        SetTreeVersion(view, TreeViewVersion(fView, fManager));
        fManager->CreateUniqueIDType(identifier);
        view->SetIdentifier(identifier);
    }
    // Any earlier selection is cleared so the new view ends up as the only selected one.
    if (fManager->AnyViewsSelected(true)) fManager->ClearSelections();
    if (view) {
        if (auto* scroller = dynamic_cast<TScroller*>(view)) MatchScrollbars(scroller);
        // The edit-mode behavior decides the cursor and the help.
        view->SetHandlesCursor(false, dynamic_cast<TScrollBar*>(view) ? false : view->LetsSubViewsHandleCursor());
        view->SetHandlesHelp(false, dynamic_cast<TScrollBar*>(view) ? false : view->LetsSubViewsHandleHelp());
        // The responder is added unnamed, before the selection, so the view carries its edit-mode
        // behavior when it is selected and redrawn.
        AddResponder(view, fManager, false);
        fManager->AddViewToSelection(view);
        view->ForceRedraw();
        view->BecomeTarget();
        // Recorded whether or not it took the target: its creation is what undo takes back.
        fCreatedView = view;
        // After one creation the palette returns to the arrow tool.
        SelectTheArrowTool(false);
        TProtoView* protoView = fManager->GetProtoViewIfRead();
        // The direct-edit text is made in the proto view's superview, or in none while the proto
        // view isn't read.
        DoMakeDirectEditText(fManager, protoView ? protoView->GetSuperView() : nullptr, view);
    }
    fManager->RefreshStructure(kWorksheetWindowKind, true);
}

void TViewCreationCommand::UndoIt() {
    if (!fCreatedView || !fManager) return;
    // Any direct editing is ended before the view leaves its container.
    CleanUpDET();
    // The superview is kept so that redo knows where to put the views back; a view without one is
    // left as it is.
    fSuperView = fCreatedView->GetSuperView();
    if (!fSuperView) return;
    fManager->RemoveViewFromSelection(fCreatedView);
    const CLongRect_AC frame = fCreatedView->GetFrame();
    for (TView* view : fCompanions) {
        fManager->RemoveViewFromSelection(view);
        fSuperView->InvalidateRect(view->GetFrame());
    }
    // Taken before removal, since the views stop being in the window's chain once removed.
    const bool wasTarget = fCreatedView->IsTarget() ||
                           std::any_of(fCompanions.begin(), fCompanions.end(), [](TView* v) { return v->IsTarget(); });
    // The views are only detached here; the destructor frees them if the command is never redone.
    fSuperView->RemoveSubView(fCreatedView);
    for (TView* view : fCompanions) fSuperView->RemoveSubView(view);
    // The keyboard target goes to the proto view, which stays while views come and go.
    if (TView* protoView = fManager->GetProtoViewIfRead(); wasTarget && protoView && !protoView->BecomeTarget())
        TEventHandler::SetTargetDirectly(protoView);
    fSuperView->InvalidateRect(frame);
    // fUndone lets RedoIt run and tells the destructor the views are no longer in the tree.
    fUndone = true;
    fManager->RefreshStructure(kWorksheetWindowKind, true);
}

void TViewCreationCommand::RedoIt() {
    if (!fCreatedView || !fManager || !fUndone || !fSuperView) return;
    TProtoView* protoView = fManager->GetProtoViewIfRead();
    // The stored superview pointer is only compared against the tree, never used, until it is
    // found there.
    if (!IsInTree(protoView, fSuperView)) {
        // The container left the tree meanwhile (cut or cleared): there is nowhere to put it back.
        SelectTheArrowTool(true);
        return;
    }
    // After any selection is cleared, the created view alone is selected again, not its
    // companions.
    if (fManager->AnyViewsSelected(true)) fManager->ClearSelections();
    fSuperView->AddSubView(fCreatedView);
    for (TView* view : fCompanions) fSuperView->AddSubView(view);
    fManager->AddViewToSelection(fCreatedView);
    fUndone = false;
    fSuperView->InvalidateRect(fCreatedView->GetFrame());
    for (TView* view : fCompanions) fSuperView->InvalidateRect(view->GetFrame());
    fManager->RefreshStructure(kWorksheetWindowKind, true);
    // Redo also returns the palette to the arrow tool, whether or not the views could be put back.
    SelectTheArrowTool(true);
}

CStr255_AC TViewCreationCommand::GetCommandName() const { return CommandItemText(cCreateView); }

// ---- TStdObjectCreationCmd ----------------------------------------------------------------------

TView* TStdObjectCreationCmd::DoCreateView(TView* container, const CLongPoint_AC& location, CLongPoint_AC& size) {
    CUseApplicationResFile application;
    TDocument* document = fManager ? fManager->GetDocument() : nullptr;
    // The view is held here until the container takes it, so a throw in between frees it.
    std::unique_ptr<TView> made;
    IdentifierType identifier = kNoIdentifier;
    // Only some tools hand the document to the view's set-up; the others get none.
    TDocument* setUpWith = nullptr;
    std::function<void(TView&)> afterAttach;
    // The title is applied after the view is attached and set up, through the setter its class
    // has: a cluster's label, a static text's text or a control's title, in that order of checks.
    auto titled = [&](SInt16 index) {
        afterAttach = [index](TView& view) {
            const CStr255_AC text = DefaultText(index);
            if (auto* cluster = dynamic_cast<TCluster*>(&view))
                cluster->SetLabel(text, false);
            else if (auto* stat = dynamic_cast<TStaticText*>(&view))
                stat->SetText(text, false);
            else if (auto* control = dynamic_cast<TCtlMgr*>(&view))
                control->SetTitle(text, false);
        };
    };
    // PlaceNewView receives size by reference, so fixed heights set in a case before place take
    // effect.
    auto place = [&](TView& view, SizeDeterminer h = sizeVariable, SizeDeterminer v = sizeVariable) {
        PlaceNewView(view, location, size, h, v);
    };
    // The dragged width and height are kept before any case overwrites size: the scroll bar uses
    // them for its orientation and the grids for their counts, so a 120×100 drag gives 100/16 = 6
    // and 120/2 = 60.
    const SInt32 width = size.h, height = size.v;

    switch (fTool) {
        case 4000:
            made = std::make_unique<TView>(location, size, sizeVariable, sizeVariable);
            identifier = 'view';
            setUpWith = document;
            break;
        case 4001: {
            auto dialog = std::make_unique<TDialogView>();
            place(*dialog);
            dialog->SetDialogItems(kNoIdentifier, kNoIdentifier);
            made = std::move(dialog);
            identifier = 'dlog';
            setUpWith = document;
            break;
        }
        case 4002:
            made = std::make_unique<TScroller_VX>(location, size, sizeVariable, sizeVariable, CLongPoint_AC(5, 5), true,
                                                  true);
            identifier = 'scrl';
            break;
        case 4003: {
            auto control = std::make_unique<TControl>(location, size, sizeVariable, sizeVariable);
            control->InstallTextStyle(CTextStyle_AC::kSystemStyle, false);
            control->SetAdornment(15, false);  // a line on all four sides
            made = std::move(control);
            identifier = 'cntl';
            break;
        }
        case 4004: {
            // Fixed tools keep the dragged width and force the height.
            size.v = 20;
            auto button = std::make_unique<TButton>();
            place(*button);
            button->SetTitle(CStr255_AC(), false);
            button->SetDefaultState(false, false);
            made = std::move(button);
            identifier = 'butn';
            titled(kButtonTitleIndex);
            break;
        }
        case 4005: {
            // The longer side decides the orientation: a 200×30 drag gives a horizontal bar 200
            // wide and 16 high, and a 20×25 one a vertical bar 16 wide and 35 high, since its
            // height is raised to the minimum.
            const bool horizontal = width > height;
            if (horizontal) {
                size.v = 16;
                size.h = std::max<SInt32>(size.h, 35);
            } else {
                size.h = 16;
                size.v = std::max<SInt32>(size.v, 35);
            }
            made = std::make_unique<TScrollBar>(location, size, sizeVariable, sizeVariable,
                                                horizontal ? kHorizontalScrollBar : kVerticalScrollBar, 10, 0, 100);
            identifier = 'sbar';
            break;
        }
        case 4006: {
            auto cluster = std::make_unique<TCluster>(location, size, sizeVariable, sizeVariable, -1, 0);
            cluster->EnsureClusterBehavior();
            made = std::move(cluster);
            identifier = 'clus';
            titled(kClusterLabelIndex);
            break;
        }
        case 4007: {
            size.v = 16;
            auto radio = std::make_unique<TRadio>();
            place(*radio);
            radio->SetTitle(CStr255_AC(), false);
            radio->SetState(true, false);
            made = std::move(radio);
            identifier = 'radb';
            titled(kRadioTitleIndex);
            break;
        }
        case 4008: {
            size.v = 16;
            auto box = std::make_unique<TCheckBox>();
            place(*box);
            box->SetTitle(CStr255_AC(), false);
            box->SetState(false, false);
            made = std::move(box);
            identifier = 'chkb';
            titled(kCheckBoxTitleIndex);
            break;
        }
        case 4009: {
            size.v = 16;
            auto text = std::make_unique<TStaticText>();
            place(*text);
            made = std::move(text);
            identifier = 'stat';
            titled(kStaticTextIndex);
            break;
        }
        case 4010: {
            size.v = 20;
            auto edit = std::make_unique<TEditText_VX>(location, size, kEdtTxtUnlimit);
            edit->SetSizeDeterminers(sizeVariable, sizeVariable);
            made = std::move(edit);
            identifier = 'edit';
            titled(kEditTextIndex);
            break;
        }
        case 4011: {
            size.v = 20;
            // -2147483647 - 1 spells the least SInt32 without a literal too large for int.
            auto number = std::make_unique<TNumberText_VX>(location, size, 35, -2147483647 - 1, 2147483647);
            number->SetSizeDeterminers(sizeVariable, sizeVariable);
            made = std::move(number);
            identifier = 'nmbr';
            break;
        }
        case 4012:
            // The default pattern is copied into the scratch file first, so the document has the
            // resource the new view names.
            DefaultPATToScratch(document, kDefaultPatternID);
            made = std::make_unique<TPattern_VX>(location, size, sizeVariable, sizeVariable, kDefaultPatternID, true);
            identifier = 'patn';
            break;
        case 4013:
            // Colour drawing is always there: the colour picture.
            DefaultPICTToScratch(document, kDefaultColorPictureID);
            made = std::make_unique<TPicture_VX>(location, size, sizeVariable, sizeVariable, kDefaultColorPictureID);
            identifier = 'pict';
            break;
        case 4014:
            // An icon is always 32×32, whatever was dragged.
            size = CLongPoint_AC(32, 32);
            DefaultIconToScratch(document, kDefaultIconID);
            made = std::make_unique<TIcon_VX>(location, size, sizeVariable, sizeVariable, kDefaultIconID, true);
            identifier = 'icon';
            break;
        case 4015:
            made = std::make_unique<TGridView>(location, size, sizeVariable, sizeVariable, height / 16, 2, 16,
                                               width / 2, true, true, 0, 0, true);
            identifier = 'grid';
            setUpWith = document;
            break;
        case 4016:
            made = std::make_unique<TTextGridView_VX>(location, size, sizeVariable, sizeVariable, height / 16, 2, 16,
                                                      width / 2, true, true, 0, 0, true, CTextStyle_AC::kSystemStyle);
            identifier = 'txtg';
            setUpWith = document;
            break;
        case 4017:
            made = std::make_unique<TTextListView_VX>(location, size, sizeVariable, sizeVariable, height / 16, 16,
                                                      width, true, true, 0, 0, true, CTextStyle_AC::kSystemStyle);
            identifier = 'lstg';
            setUpWith = document;
            break;
        case 4018: {
            size.v = 19;
            made = std::make_unique<TPopup_VX>(location, size, sizeVariable, sizeVariable, 0, 2, 60, -1, -1, -32768, 0,
                                               false, kNoIdentifier, CTextStyle_AC::kSystemStyle);
            identifier = 'popp';
            titled(kPopupTitleIndex);
            break;
        }
        case 4019: {
            auto text = std::make_unique<TTEView_VX>(location, size);
            text->SetSizeDeterminers(sizeVariable, sizeVariable);
            text->SetInset(CLongRect_AC(3, 3, 3, 3));
            text->SetTextStyle(kApplicationSmallStyleID, CTextStyle_AC::kApplicationSmallStyle);
            text->SetJustification(0);
            text->SetStyled(true);
            text->SetAutoWrap(true);
            made = std::move(text);
            identifier = 'tevw';
            setUpWith = document;
            break;
        }
        case 4020:
            made = std::make_unique<TIncludeView_VX>(kNoResource, location, CStr255_AC(), kIncludeViewAttributes);
            identifier = 'iatv';
            setUpWith = document;
            break;
        default:
            // Helper tools are numbered from kHelperToolBase + 1 to kHelperToolBase plus the
            // helper count; anything else makes nothing.
            if (fTool > kHelperToolBase && fTool - kHelperToolBase <= GetNumberOfViewHelpers()) {
                CViewHelper* helper = GetIndexedViewHelper(SInt16(fTool - kHelperToolBase));
                if (!helper) return nullptr;
                // A helper view skips CommonInit and the titling: the helper creates and places
                // it, adds the resources it needs, and SetView runs only when it made one.
                TView* view = helper->DoCreateView(container, location, size);
                helper->DoAddRequiredResourcesToDocument(document);
                if (view) SetView(view, helper->GetDefaultID());
                return view;
            }
            return nullptr;
    }
    // Every standard case has set made by now; only the default case returns earlier.
    ThrowIfNULL_AC(made.get(), memFullErr);
    TView* view = made.get();
    CommonInit(view, container, setUpWith);
    made.release();  // the container's now
    if (afterAttach) afterAttach(*view);
    // SetView comes last, so the view is attached, set up and titled before it is selected and
    // made the target.
    SetView(view, identifier);
    return view;
}

// ---- Default resources --------------------------------------------------------------------------

void DefaultPATToScratch(TDocument* document, ResID id) { CopyToScratch(document, 'PAT ', id); }

// Shares CopyToScratch's rule: a copy is made only when another file holds the resource.
void DefaultPICTToScratch(TDocument* document, ResID id) { CopyToScratch(document, 'PICT', id); }

// An icon needs both its colour and its black-and-white resource, each copied on its own terms.
void DefaultIconToScratch(TDocument* document, ResID id) {
    CopyToScratch(document, 'cicn', id);
    CopyToScratch(document, 'ICON', id);
}

// The table above holds one row per standard tool of the palette.
static_assert(kLastStandardTool == 4020);

// Takes the smaller coordinate as the top-left and the larger as the bottom-right, whichever point
// came first.
CLongRect_AC Spanned(const CLongPoint_AC& a, const CLongPoint_AC& b) {
    return CLongRect_AC(std::min(a.h, b.h), std::min(a.v, b.v), std::max(a.h, b.h), std::max(a.v, b.v));
}
