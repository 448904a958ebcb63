/*
 * Edits a view's title, text or label in place, in a TDirectEditText laid over the view.
 * DoMakeDirectEditText only posts a TCreateDETCommand. That command builds the editor, adds it to
 * the container, makes it the target and records it in gCurrentDET. The editor takes the view's
 * style, justification, length limit and text. When it resigns the target, AcceptText turns its
 * text into a TDETCommand and posts a TCloseDETCommand to free it later. A TDETCommand swaps the
 * text and its 'STR#' reference with the view's, so doing and undoing are the same swap.
 * CleanUpDET and EndDETOver, installed as hooks, end an editor whose view is leaving.
 */
#include "editor/worksheet/DirectEditText.h"

#include "app/documents/ProtoDocument.h"
#include "app/manager/ProtoView.h"
#include "app/util/TextMeasures.h"
#include "app/util/SymbolTable_VX.h"
#include "app/manager/VBCManager.h"
#include "app/manager/ViewUtilities.h"
#include "editor/DisplayWindow.h"
#include "editor/EditorGlobals.h"
#include "editor/EditorUnits.h"
#include "framework/application/Application.h"
#include "framework/events/ToolboxEvent.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/KeyCodes.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/views/Button.h"
#include "framework/views/CheckBox.h"
#include "framework/views/Cluster.h"
#include "framework/views/GridView.h"
#include "framework/views/IncludeView.h"
#include "framework/views/Popup.h"
#include "framework/views/Radio.h"
#include "framework/views/TEView.h"

namespace {

// How far the editor's frame reaches beyond its text area on each side.
constexpr SInt32 kFrameOutset = 3;
// The button title's justification, and the one of labels beside a box or radio.
constexpr SInt16 kCentered = 1;
constexpr SInt16 kLeftJustified = -2;

// Number text is tested before edit text, and edit text before static text. The code later casts
// edit and number texts to TStaticText, so the more specific kind must win. Any other view throws.
UpdateViewType KindOf(const TView* view) {
    if (dynamic_cast<const TButton*>(view)) return kButtonTitle;
    if (dynamic_cast<const TNumberText*>(view)) return kNumberTextText;
    if (dynamic_cast<const TEditText*>(view)) return kEditTextText;
    if (dynamic_cast<const TStaticText*>(view)) return kStaticTextText;
    if (dynamic_cast<const TCluster*>(view)) return kClusterLabel;
    if (dynamic_cast<const TRadio*>(view)) return kRadioTitle;
    if (dynamic_cast<const TCheckBox*>(view)) return kCheckBoxTitle;
    ThrowException_AC(kNotDirectlyEditableErr, "this view has no title to edit in place");
}

// Include views and the icon variants of buttons, check boxes, popups and radios are refused
// before the accepted classes are tested; null is refused too.
bool CanEditInPlace(const TView* view) {
    if (!view || dynamic_cast<const TIncludeView*>(view) || dynamic_cast<const TIconButton*>(view) ||
        dynamic_cast<const TIconCheckBox*>(view) || dynamic_cast<const TIconPopup*>(view) ||
        dynamic_cast<const TIconRadio*>(view))
        return false;
    return dynamic_cast<const TButton*>(view) || dynamic_cast<const TCheckBox*>(view) ||
           dynamic_cast<const TStaticText*>(view) || dynamic_cast<const TCluster*>(view) ||
           dynamic_cast<const TRadio*>(view);
}

// The 'STR#' reference the view's title, text or label is kept under.
CStrListRef LabelSource(const TView* view, UpdateViewType kind) {
    // The cast follows the kind, which must come from KindOf on this same view; check boxes and
    // radios share TOnOffControl, and every text kind falls to the default.
    switch (kind) {
        case kButtonTitle: return static_cast<const TButton*>(view)->GetTitleRef();
        case kCheckBoxTitle:
        case kRadioTitle: return static_cast<const TOnOffControl*>(view)->GetTitleRef();
        case kClusterLabel: return static_cast<const TCluster*>(view)->GetLabelRef();
        default: return static_cast<const TStaticText*>(view)->GetTextRef();
    }
}

void SetLabelSource(TView* view, UpdateViewType kind, const CStrListRef& ref) {
    switch (kind) {
        case kButtonTitle: static_cast<TButton*>(view)->SetTitleRef(ref); break;
        case kCheckBoxTitle:
        case kRadioTitle: static_cast<TOnOffControl*>(view)->SetTitleRef(ref); break;
        case kClusterLabel: static_cast<TCluster*>(view)->SetLabelRef(ref); break;
        default: static_cast<TStaticText*>(view)->SetTextRef(ref); break;
    }
}

// Buttons, check boxes and radios fall to the default and are set through TCtlMgr::SetTitle.
void SetViewText(TView* view, UpdateViewType kind, const CStr255_AC& text) {
    switch (kind) {
        case kClusterLabel: static_cast<TCluster*>(view)->SetLabel(text, true); break;
        case kStaticTextText:
        case kEditTextText:
        case kNumberTextText: static_cast<TStaticText*>(view)->SetText(text, true); break;
        default: static_cast<TCtlMgr*>(view)->SetTitle(text, true); break;
    }
}

CStr255_AC ViewText(const TView* view) {
    CStr255_AC text;
    GetTheText(view, text);
    return text;
}

}  // namespace

// ---- TDirectEditText ----------------------------------------------------------------------------

TDirectEditText::TDirectEditText() {
    fIdentifier = kDirectEditTextID;
    SetMaxLength(kEdtTxtUnlimit);
}

TDirectEditText::TDirectEditText(CVBCManager* manager, TView* view)
    : fEditedView(view), fKind(KindOf(view)), fManager(manager) {
    fIdentifier = kDirectEditTextID;
    // The text keeps to the text area, inside the frame drawn around it.
    SetInset(CLongRect_AC(kFrameOutset, kFrameOutset, kFrameOutset, kFrameOutset), false);
    const CTextStyle_AC style = GetTheTextStyle(view);
    InstallTextStyle(style, false);
    SetSizeNLocation(style);
    // Buttons centre their title, the text kinds keep the view's own justification, and check
    // boxes, radios and clusters use kLeftJustified.
    SInt16 justification = kLeftJustified;
    if (fKind == kButtonTitle)
        justification = kCentered;
    else if (fKind == kStaticTextText || fKind == kEditTextText || fKind == kNumberTextText)
        justification = static_cast<const TStaticText*>(view)->GetJustification();
    SetJustification(justification, false);
    CStr255_AC text = ViewText(view);
    SInt16 maxLength = kEdtTxtUnlimit;
    // Only edit and number texts limit the length; other kinds stay unlimited.
    if (fKind == kEditTextText || fKind == kNumberTextText) maxLength = static_cast<TEditText*>(view)->GetMaxLength();
    SetMaxLength(maxLength);
    // Text longer than the limit is cut: with a limit of 5, "Cancel" becomes "Cance".
    if (text.Length() > GetMaxLength()) text = CStr255_AC(text.ToString().substr(0, size_t(GetMaxLength())));
    SetText(text, false);
}

TDirectEditText::~TDirectEditText() {
    if (gCurrentDET == this) gCurrentDET = nullptr;
}

// Adds the locations of the superviews from the view's superview up to, but not including,
// protoView. It returns the last one added, or the view itself when its superview is protoView.
// Example: a view in a cluster at (10, 20) inside protoView gains (10, 20) and returns the
// cluster. A null or unrelated protoView walks to the root.
TView* TDirectEditText::RelativeToProtoView(TView* view, CLongPoint_AC& location, const TView* protoView) {
    TView* reached = view;
    for (TView* v = view ? view->GetSuperView() : nullptr; v && v != protoView; v = v->GetSuperView()) {
        location += v->GetLocation();
        reached = v;
    }
    return reached;
}

void TDirectEditText::SetSizeNLocation(const CTextStyle_AC& style) {
    if (!fEditedView) return;
    CLongPoint_AC at = fEditedView->GetLocation();
    TProtoView* protoView = fManager ? fManager->GetProtoViewIfRead() : nullptr;
    RelativeToProtoView(fEditedView, at, protoView);
    // The proto view's own place in the view the editor goes into.
    if (protoView) at += protoView->GetLocation();
    // The view's place, size and inset come from the file and may stand at the ends of 32 bits:
    // the editor's frame is worked out wide and held to the range only where it is set.
    const SInt64 v = at.v, h = at.h;
    const SInt64 height = fEditedView->GetSize().v, width = fEditedView->GetSize().h;
    const SInt64 f = GetFontHt(style);
    // These defaults serve static text: the view's top left, its width less 2, one font height.
    SInt64 top = v, left = h, w = width - 2, ht = f;
    switch (fKind) {
        case kButtonTitle:
            // Example: a button at v 100, h 50, 60 wide and 20 high, font height 12, gives top 100
            // + 10 - 6 = 104 and left 50 + 29 - 28 = 51.
            top = v + (height + 1) / 2 - f / 2;
            left = h + (width - 1) / 2 - (width - 4) / 2;
            w = width - 4;
            // An even width lands one past the left edge, as 51 does above, and is moved to 52
            // with width 55; the frame then goes at (49, 101) with size 61 by 18.
            if (left == h + 1) {
                left = h + 2;
                w = width - 5;
            }
            break;
        case kCheckBoxTitle:
        case kRadioTitle:
            top = v + (height + 1) / 2 - f / 2;
            left = h + 17;
            w = width - 19;
            break;
        case kStaticTextText: break;
        case kEditTextText:
        // Edit and number texts use the control's own inset and all the height it leaves, not one
        // font height.
        case kNumberTextText: {
            const CLongRect_AC inset = static_cast<const TControl*>(fEditedView)->GetInset();
            top = v + inset.top;
            left = h + inset.left;
            w = width - inset.left - inset.right;
            ht = height - inset.top - inset.bottom;
            break;
        }
        case kClusterLabel:
            left = h + 19;
            w = width - 21;
            break;
    }
    // The frame reaches kFrameOutset past the text area; only here are the wide values clamped to
    // the long range.
    Locate(CLongPoint_AC(ClampToLong_AC(left - kFrameOutset), ClampToLong_AC(top - kFrameOutset)), true);
    Resize(CLongPoint_AC(ClampToLong_AC(w + 2 * kFrameOutset), ClampToLong_AC(ht + 2 * kFrameOutset)), true);
}

void TDirectEditText::DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) {
    // Only the editor's own resignation accepts the text, at once and before the base class
    // handles the event.
    if (eventNumber == mResignedTarget && source == this) AcceptText(true, true);
    TEditText::DoEvent(eventNumber, source, event);
}

void TDirectEditText::DoKeyEvent(TToolboxEvent* event) {
    // Enter and Return insert nothing; they hand the target to the edited view instead.
    if (event && (event->GetCharCode() == kCharEnter || event->GetCharCode() == kCharReturn)) {
        if (fEditedView) fEditedView->BecomeTarget();
        return;
    }
    TEditText::DoKeyEvent(event);
}

void TDirectEditText::Draw(const CLongRect_AC& area) {
    // The frames are drawn after the text, so they lie over its edges: a white 3-pixel frame, then
    // a gray 2-pixel one inside it.
    TEditText::Draw(area);
    CSavePort saved;
    const Rect extent = GetQDExtent();
    ForeColor(whiteColor);
    PenSize(3, 3);
    FrameRect(&extent);
    ForeColor(blackColor);
    PenSize(2, 2);
    PenPat(&kGrayPattern);
    FrameRect(&extent);
}

TNumberText* TDirectEditText::EditedNumberText() const {
    // Only the number-text kind has a number text to consult.
    return fKind == kNumberTextText ? dynamic_cast<TNumberText*>(fEditedView) : nullptr;
}

SInt32 TDirectEditText::GetValidationError() {
    if (const SInt32 error = TEditText::GetValidationError()) return error;
    TNumberText* number = EditedNumberText();
    // An unchanged text returns 0 without asking the view again.
    if (!number || GetText() == number->GetText()) return 0;
    const CStr255_AC previous = number->GetText();
    // The number view checks the edited text by holding it for a moment; its own text is put back
    // before the result is returned.
    number->SetText(GetText(), false);
    const SInt32 error = number->GetValidationError();
    number->SetText(previous, false);
    return error;
}

CStr255_AC TDirectEditText::GetValidationMessage(SInt32 error) {
    // The error is the number text's own, which only it can put into words.
    if (TNumberText* number = EditedNumberText()) return number->GetValidationMessage(error);
    return TEditText::GetValidationMessage(error);
}

void TDirectEditText::AcceptText(bool accept, bool immediate) {
    // Applying the text refreshes the attributes window, which may hand the target on while this
    // editor still holds it: that second resignation must neither apply the text again nor free
    // the editor a second time.
    if (fEnded) return;
    fEnded = true;
    if (accept && fEditedView && fManager) {
        // The command can be undone only when not immediate. A text ended by resignation is
        // processed at once and cannot be undone; otherwise it is posted, or deleted when there is
        // no application.
        auto* command = new TDETCommand(cDirectEdit, fManager, !immediate, fKind, fEditedView, GetText());
        if (immediate)
            command->Process();
        else if (gApplication)
            gApplication->PostCommand(command);
        else
            delete command;
    }
    // The editor is redrawn only while the worksheet window is open.
    if (fManager && fManager->GetWindowOfKind(kWorksheetWindowKind)) ForceRedraw();
    if (TView* container = GetSuperView()) container->RemoveSubView(this);
    // The editing is over; the editor itself is freed once the event that ended it is, since the
    // caller may still be in it.
    if (gCurrentDET == this) gCurrentDET = nullptr;
    if (gApplication) gApplication->PostCommand(new TCloseDETCommand(0, this));
}

// ---- TDETCommand --------------------------------------------------------------------------------

TDETCommand::TDETCommand(CommandNumber command, CVBCManager* manager, bool canUndo, UpdateViewType kind, TView* view,
                         const CStr255_AC& text)
    : TCommand(command, manager ? manager->GetDocument() : nullptr, canUndo, true), fEditedView(view),
      fManager(manager), fKind(kind), fTextToApply(text) {
    // A text found in the symbol table keeps its 'STR#' ID and index; any other gets ID -1 and
    // index 0.
    if (!gSymbolTable || !gSymbolTable->StringExists(text, &fIDToApply, &fIndexToApply)) {
        fIDToApply = -1;
        fIndexToApply = 0;
    }
    // The view's current text and reference become the pair in effect, which the first Apply swaps
    // out.
    if (view) {
        fTextInEffect = ViewText(view);
        const CStrListRef ref = LabelSource(view, kind);
        fIDInEffect = ref.fID;
        fIndexInEffect = ref.fIndex;
    }
}

// Each call swaps the two pairs: a view showing "OK" given "Done" shows "Done" with "OK" held
// back, and a second call shows "OK" again.
void TDETCommand::Apply() {
    std::swap(fTextToApply, fTextInEffect);
    std::swap(fIDToApply, fIDInEffect);
    std::swap(fIndexToApply, fIndexInEffect);
    if (!fEditedView) return;
    SetViewText(fEditedView, fKind, fTextInEffect);
    SetLabelSource(fEditedView, fKind, CStrListRef{fIDInEffect, fIndexInEffect});
    if (fManager) {
        if (fManager->GetWindowOfKind(kWorksheetWindowKind)) fEditedView->ForceRedraw();
        fManager->RefreshAttributes(kNoWindowSender, true);
    }
}

void TDETCommand::DoIt() { Apply(); }

void TDETCommand::UndoIt() {
    // An open editor is closed without applying its text, so it cannot later write over the text
    // the undo restores.
    if (gCurrentDET) gCurrentDET->AcceptText(false, false);
    Apply();
}

// Redo is the same swap as undo.
void TDETCommand::RedoIt() { UndoIt(); }

// ---- TCreateDETCommand and TCloseDETCommand -----------------------------------------------------

TCreateDETCommand::TCreateDETCommand(CVBCManager* manager, TView* container, TView* view)
    : TCommand(0, nullptr, false, false), fView(view), fManager(manager), fContainer(container) {}

void TCreateDETCommand::DoIt() {
    if (!fContainer || !fView) return;
    // The unique_ptr frees the editor if adding it fails; once it is added, the container holds
    // it.
    auto editor = std::make_unique<TDirectEditText>(fManager, fView);
    fContainer->AddSubView(editor.get());
    TDirectEditText* added = editor.release();  // the container's now
    added->HandlePostCreate(fContainer->GetDocument());
    added->AdjustFrame();
    // Its frame was set before it had a place to be drawn in.
    added->ForceRedraw();
    added->SetTargetSelection(false);
    added->BecomeTarget();
    // The editor is recorded only after it has become the target.
    gCurrentDET = added;
}

TCloseDETCommand::TCloseDETCommand(CommandNumber command, TDirectEditText* editor)
    : TCommand(command, nullptr, false, false), fEditor(editor) {}

TCloseDETCommand::~TCloseDETCommand() = default;

void TCloseDETCommand::DoIt() {
    // The global is cleared only if it still names this editor, which AcceptText has usually
    // cleared already.
    if (gCurrentDET == fEditor.get()) gCurrentDET = nullptr;
    fEditor.reset();
}

// ---- The services -------------------------------------------------------------------------------

void DoMakeDirectEditText(CVBCManager* manager, TView* container, TView* view) {
    // A null manager does not refuse; only a view that cannot be edited in place, a missing
    // application or a refusing manager stops the post.
    if (!CanEditInPlace(view) || !gApplication || (manager && manager->RefusesEdit())) return;
    gApplication->PostCommand(new TCreateDETCommand(manager, container, view));
}

namespace {

// The editor closed with its text unapplied; the keys go to the view or, without one, the
// application.
void DropEditor(TDirectEditText* editor) {
    // Unlike AcceptText, this removes and deletes the editor at once. The keys move only if the
    // editor held them.
    TView* edited = editor->GetEditedView();
    if (editor->IsTarget())
        TEventHandler::SetTargetDirectly(edited ? static_cast<TEventHandler*>(edited) : gApplication);
    editor->ForceRedraw();
    if (TView* container = editor->GetSuperView()) container->RemoveSubView(editor);
    delete editor;
    gCurrentDET = nullptr;
}

}  // namespace

// With no editor this does nothing. An editor whose text validates and whose view takes the target
// is left to end through its own resignation in DoEvent; any other is dropped.
void CleanUpDET() {
    TDirectEditText* editor = gCurrentDET;
    if (!editor) return;
    TView* edited = editor->GetEditedView();
    // A text the view would refuse is dropped: the document may close or change mode meanwhile,
    // and the editor must not outlive the view it stands over.
    if (!edited || editor->GetValidationError() != 0 || !edited->BecomeTarget()) DropEditor(editor);
    // The global is cleared in either case.
    gCurrentDET = nullptr;
}

void EndDETOver(const TView* leaving, bool apply) {
    // Nothing happens unless an editor is open and a leaving view is given.
    if (!gCurrentDET || !leaving) return;
    TView* edited = gCurrentDET->GetEditedView();
    // Only an editor whose view passes IsAncestorOrSelf with the leaving view is ended.
    if (!edited || !edited->IsAncestorOrSelf(leaving)) return;
    // The window is read first, because DropEditor deletes the editor.
    TWindow* window = gCurrentDET->GetWindow();
    if (apply)
        CleanUpDET();
    else
        DropEditor(gCurrentDET);
    // The keys went back to the view, which is leaving: they go to its window instead.
    TWindow::TakeKeysFromSubtree(leaving, window);
}

// Controls, TE views and text grids give their own style; any other view, or null, gets the system
// style.
CTextStyle_AC GetTheTextStyle(const TView* view) {
    if (auto* control = dynamic_cast<const TControl*>(view)) return control->GetTextStyle();
    if (auto* text = dynamic_cast<const TTEView*>(view)) return text->GetTextStyle();
    if (auto* grid = dynamic_cast<const TTextGridView*>(view)) return grid->GetTextStyle();
    return CTextStyle_AC::kSystemStyle;
}

void InitDirectEditText() {
    gCurrentDET = nullptr;
    // The hooks let other code end the editor through these functions; the registration makes the
    // class known by name.
    gCleanUpDETHook = &CleanUpDET;
    gEndDETOverHook = &EndDETOver;
    CClassRegistration_AC::RegisterClass_AC<TDirectEditText>("TDirectEditText");
}
