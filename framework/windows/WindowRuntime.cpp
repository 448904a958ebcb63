// The run-time part of windows: their place on the screen, activation, closing, modal posing
// and the target they remember.
#include <algorithm>

#include "framework/application/Application.h"
#include "framework/backend/Screen.h"
#include "framework/commands/UndoHandler.h"
#include "framework/documents/Document.h"
#include "framework/events/ToolboxEvent.h"
#include "framework/foundation/EitherEnd.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/menus/CommandStates.h"
#include "framework/views/DialogBehavior.h"
#include "framework/views/Control.h"
#include "framework/views/EditText.h"
#include "framework/windows/Window.h"
#include "framework/windows/WindowManager.h"

SInt16 TWindow::gStandardWindowStaggerCount = 0;

namespace {
// How much of a window's title bar must lie on the desktop for the user to take hold of it.
constexpr SInt32 kTitleBarGrip = 32;

Rect Pinned(const CLongRect_AC& r) {
    auto pin = [](SInt32 v) { return SInt16(std::clamp<SInt32>(v, -32767, 32767)); };
    return Rect{pin(r.top), pin(r.left), pin(r.bottom), pin(r.right)};
}

std::vector<TWindow*>& ActiveWindows() {
    static std::vector<TWindow*> windows;
    return windows;
}

}  // namespace

std::vector<TWindow*> TWindow::GetActiveWindows() { return ActiveWindows(); }

TWindow::~TWindow() {
    if (fWindowActive) EraseFromEitherEnd(ActiveWindows(), this);
    // While the views are whole: a control's DeleteControl may be a subclass's.
    DeleteControls(this);
    delete fUndoHandler;
    if (CWindowManager* wm = CWindowManager::Get()) wm->RemoveWindow(this);
    if (fDocument) fDocument->DeleteWindow(this);
    if (gApplication) gApplication->ForgetWindow(this);
    TakeKeysFromViews();
}

void TWindow::TakeKeysFromViews() {
    if (auto* view = dynamic_cast<TView*>(GetTarget()); view && view->GetWindow() == this)
        SetTargetDirectly(gApplication);
}

void TWindow::TakeKeysFromSubtree(const TView* leaving, TWindow* heir) {
    auto* target = dynamic_cast<TView*>(GetTarget());
    if (target && target->IsAncestorOrSelf(leaving))
        SetTargetDirectly(heir ? static_cast<TEventHandler*>(heir) : gApplication);
}

bool TWindow::IsFloating() const {
    return fWindowFlags.fFloats || KindForProcID(fProcID).family == WindowFamily::kFloating ||
           dynamic_cast<const TFloatWindow*>(this) != nullptr;
}

void TWindow::SetTitle(const CStr255_AC& title) {
    fTitle = title;
    if (fToolboxWindow) fToolboxWindow->fTitle = title;
    if (CWindowManager* wm = CWindowManager::Get(); wm && wm->Contains(this) && fShown)
        wm->InvalidateScreen(wm->GetTitleBarRect(this));
}

void TWindow::SetResizeLimits(const CLongPoint_AC& minSize, const CLongPoint_AC& maxSize) {
    fMinSize = minSize;
    fMaxSize = CLongPoint_AC(std::max(minSize.h, maxSize.h), std::max(minSize.v, maxSize.v));
}

void TWindow::Open() {
    CWindowManager* wm = CWindowManager::Get();
    if (!wm || wm->Contains(this)) return;
    // Placed before it shows: a window asked to be centred, or kept on the screen, never
    // appears first where its stored location says.
    if (fWindowFlags.fCenterHorizontally || fWindowFlags.fCenterVertically)
        Center(fWindowFlags.fCenterHorizontally, fWindowFlags.fCenterVertically);
    if (fWindowFlags.fForceOnScreen) KeepTitleBarOnScreen();
    if (!fDocument && gApplication) gApplication->AddWindow(this);
    wm->AddWindow(this);
    // A field that takes the typing first holds its whole text, so that typing replaces it.
    if (auto* field = dynamic_cast<TEditText*>(GetWindowTarget())) field->SetTargetSelection(false);
    if (fShown) Select();
}

bool TWindow::IsOpen() const {
    CWindowManager* wm = CWindowManager::Get();
    return wm && wm->Contains(this);
}

void TWindow::Close() {
    if (fPosingModally) DismissModal(kNoIdentifier);
    Changed(mClosingReason, this);
    if (fUndoHandler) fUndoHandler->ClearActionHistory();
    // A field of a closing window is not asked to resign: what it holds goes with it, and a
    // cancelled dialog must not complain of a value nobody will use.
    TakeKeysFromViews();
    if (fWindowActive) Activate(false);
    if (CWindowManager* wm = CWindowManager::Get()) wm->RemoveWindow(this);
    if (fDocument) fDocument->DeleteWindow(this);
    fDocument = nullptr;
    DeleteControls(this);
    if (gApplication) gApplication->WindowClosed(this);
}

void TWindow::CloseByUser() {
    if (!CanClose()) return;
    // A window that closes its document takes the document's other windows with it; the last
    // window of a document always does, so that no document is left open without a window.
    if (fDocument && (fWindowFlags.fClosesDocument || fDocument->CountWindows() == 1))
        fDocument->Close();
    else
        Close();
}

void TWindow::Select() {
    CWindowManager* wm = CWindowManager::Get();
    if (!wm || !wm->Contains(this)) return;
    wm->BringToFront(this);
    if (!fShown || IsFloating()) return;
    if (gApplication)
        gApplication->ActivateFrontWindow();
    else if (!fWindowActive)
        Activate(true);
}

bool TWindow::IsFrontWindow() const {
    CWindowManager* wm = CWindowManager::Get();
    if (!wm) return false;
    return IsFloating() ? wm->FrontWindow() == this : wm->FrontDocumentWindow() == this;
}

void TWindow::Show(bool state, bool redraw) {
    if (state == fShown) return;
    CWindowManager* wm = CWindowManager::Get();
    if (!wm || !wm->Contains(this)) {
        TView::Show(state, redraw);
        return;
    }
    Rect oldStructure = wm->GetStructureRect(this);
    fShown = state;
    wm->WindowChanged(this, fShown ? Rect{} : oldStructure);
    if (!fShown && fWindowActive) Activate(false);
    if (gApplication && !IsFloating()) gApplication->ActivateFrontWindow();
}

void TWindow::Activate(bool entering) {
    if (fWindowActive == entering) return;
    fWindowActive = entering;
    if (entering)
        ActiveWindows().push_back(this);
    else
        EraseFromEitherEnd(ActiveWindows(), this);
    SetActiveState(entering, true);
    CWindowManager* wm = CWindowManager::Get();
    if (wm && wm->Contains(this) && fShown) wm->InvalidateScreen(wm->GetStructureRect(this));
    if (entering) {
        GetWindowTarget()->BecomeTarget();
    } else if (auto* view = dynamic_cast<TView*>(GetTarget()); view && view->GetWindow() == this && gApplication) {
        // The window remembers its target for the next activation, unless giving the target up
        // takes that view out of the window (an editor that ends its edit and leaves).
        fRememberedTarget = fWindowTarget;
        gApplication->BecomeTarget();
        fWindowTarget = fRememberedTarget;
        fRememberedTarget = nullptr;
    }
}

void TWindow::Locate(const CLongPoint_AC& location, bool invalidate) {
    CWindowManager* wm = CWindowManager::Get();
    if (!wm || !wm->Contains(this)) {
        TView::Locate(location, invalidate);
        return;
    }
    if (location == fLocation) return;
    Rect oldStructure = wm->GetStructureRect(this);
    fLocation = location;
    wm->WindowChanged(this, fShown ? oldStructure : Rect{});
}

void TWindow::Resize(const CLongPoint_AC& size, bool invalidate) {
    CWindowManager* wm = CWindowManager::Get();
    if (!wm || !wm->Contains(this)) {
        TView::Resize(size, invalidate);
        return;
    }
    if (size == fSize) return;
    Rect oldStructure = wm->GetStructureRect(this);
    TView::Resize(size, false);
    wm->WindowChanged(this, fShown ? oldStructure : Rect{});
}

void TWindow::Center(bool horizontally, bool vertically) {
    CWindowManager* wm = CWindowManager::Get();
    Rect desk{kMenuBarHeight, 0, 480, 640};
    if (wm)
        desk = wm->GetScreen().GetDesktopBounds();
    else if (gApplication && gApplication->GetScreen())
        desk = gApplication->GetScreen()->GetDesktopBounds();
    // The frame is what is centred, title bar and all, whether or not the window is open yet.
    const Rect content = wm ? wm->GetContentRect(this) : Pinned(GetFrame());
    const Rect structure = wm ? wm->GetStructureRect(this) : content;
    const SInt32 width = structure.right - structure.left, height = structure.bottom - structure.top;
    CLongPoint_AC location = fLocation;
    if (horizontally)
        location.h =
            desk.left + std::max<SInt32>(0, (desk.right - desk.left - width) / 2) + (content.left - structure.left);
    // A third of the free height above the window, two thirds below.
    if (vertically)
        location.v =
            desk.top + std::max<SInt32>(0, (desk.bottom - desk.top - height) / 3) + (content.top - structure.top);
    Locate(location, true);
}

void TWindow::KeepTitleBarOnScreen() {
    CWindowManager* wm = CWindowManager::Get();
    if (!wm) return;
    const Rect desk = wm->GetScreen().GetDesktopBounds();
    const Rect structure = wm->GetStructureRect(this);
    Rect bar = wm->GetTitleBarRect(this);
    // A window without a title bar is dragged, if at all, by the top of its frame.
    if (EmptyRect(&bar))
        bar = Rect{structure.top, structure.left,
                   std::min<SInt16>(structure.bottom, SInt16(structure.top + kTitleBarGrip)), structure.right};
    SInt32 dv = 0, dh = 0;
    // The whole bar between the menu bar and the screen's bottom, the frame's top line included.
    if (structure.top < desk.top)
        dv = desk.top - structure.top;
    else if (bar.bottom > desk.bottom)
        dv = std::max<SInt32>(desk.bottom - bar.bottom, desk.top - structure.top);
    // Across, enough of it to take hold of; a window pushed further out comes in whole, as far
    // as the desktop's width allows.
    const SInt32 shown = std::min<SInt32>(bar.right, desk.right) - std::max<SInt32>(bar.left, desk.left);
    if (shown < std::min<SInt32>(kTitleBarGrip, bar.right - bar.left)) {
        const SInt32 width = std::min<SInt32>(structure.right - structure.left, desk.right - desk.left);
        dh = std::clamp<SInt32>(structure.left, desk.left, desk.right - width) - structure.left;
    }
    if (dv || dh) Locate(fLocation + CLongPoint_AC(dh, dv), true);
}

void TWindow::ForceOnScreen() {
    CWindowManager* wm = CWindowManager::Get();
    if (!wm) return;
    Screen& screen = wm->GetScreen();
    Rect desk = screen.GetDesktopBounds();
    CLongPoint_AC location = fLocation;
    // Measured from the structure, so that the title bar ends up on the desktop.
    const CLongPoint_AC corner = fLocation + fSize;
    Rect content{SInt16(fLocation.v), SInt16(fLocation.h), SInt16(corner.v), SInt16(corner.h)};
    bool open = wm->Contains(this);
    Rect structure = open ? wm->GetStructureRect(this) : content;
    SInt32 top = structure.top - content.top, left = structure.left - content.left;
    SInt32 width = std::min<SInt32>(structure.right - structure.left, desk.right - desk.left);
    SInt32 height = std::min<SInt32>(structure.bottom - structure.top, desk.bottom - desk.top);
    SInt32 sLeft = std::clamp<SInt32>(structure.left, desk.left, desk.right - width);
    SInt32 sTop = std::clamp<SInt32>(structure.top, desk.top, desk.bottom - height);
    location = CLongPoint_AC(sLeft - left, sTop - top);
    Locate(location, true);
}

void TWindow::Zoom() {
    if (CWindowManager* wm = CWindowManager::Get()) wm->ZoomWindow(this);
}

GrafPtr TWindow::GetGrafPort() const {
    CWindowManager* wm = CWindowManager::Get();
    return wm ? wm->GetPort(this) : nullptr;
}

RgnHandle TWindow::GetDrawingClip() const {
    CWindowManager* wm = CWindowManager::Get();
    return wm ? wm->GetDrawingClip(this) : nullptr;
}

void TWindow::InvalidateWindowArea(const CLongRect_AC& windowRect) {
    if (CWindowManager* wm = CWindowManager::Get()) wm->InvalidateContent(this, Pinned(windowRect));
}

void TWindow::ValidateWindowArea(const CLongRect_AC& windowRect) {
    if (CWindowManager* wm = CWindowManager::Get()) wm->ValidateContent(this, Pinned(windowRect));
}

void TWindow::UpdateNow() {
    if (CWindowManager* wm = CWindowManager::Get()) wm->UpdateWindow(this);
}

void TWindow::SetWindowTarget(TEventHandler* target) { fWindowTarget = target == this ? nullptr : target; }

void TWindow::ForgetSubtree(const TView* view) {
    auto inside = [view](TEventHandler* handler) {
        auto* handlerView = dynamic_cast<TView*>(handler);
        return handlerView && handlerView->IsAncestorOrSelf(view);
    };
    if (inside(fWindowTarget)) fWindowTarget = nullptr;
    if (inside(fRememberedTarget)) fRememberedTarget = nullptr;
}

TEventHandler* TWindow::GetNextHandler() const {
    if (TEventHandler* next = TEventHandler::GetNextHandler()) return next;
    if (fDocument) return fDocument;
    return gApplication;
}

TUndoHandler* TWindow::GetUndoHandler() {
    if (!fUndoHandler) fUndoHandler = new TUndoHandler(this);
    return fUndoHandler;
}

void TWindow::DoMenuCommand(CommandNumber command) {
    switch (command) {
        case cClose: CloseByUser(); break;
        case cUndo:
            if (GetUndoHandler()->CanUndo())
                GetUndoHandler()->Undo();
            else
                GetUndoHandler()->Redo();
            break;
        case cRedo: GetUndoHandler()->Redo(); break;
        default: TView::DoMenuCommand(command); break;
    }
}

void TWindow::DoSetupMenus() {
    TView::DoSetupMenus();
    Enable(cClose, fWindowFlags.fHasCloseBox);
    GetUndoHandler()->SetupMenus();
}

void TWindow::DoKeyEvent(TToolboxEvent* event) {
    // Return and Enter press a dialog's default item, Escape its cancel item: the items its
    // dialog view handed over, else those of a dialog behavior of the window.
    IdentifierType defaultItem = fDefaultItemID, cancelItem = fCancelItemID;
    for (TBehavior* b = GetFirstBehavior(); b; b = b->GetNextBehavior())
        if (auto* dialog = dynamic_cast<TDialogBehavior*>(b); dialog && dialog->IsEnabled()) {
            if (defaultItem == kNoIdentifier) defaultItem = dialog->GetDefaultItem();
            if (cancelItem == kNoIdentifier) cancelItem = dialog->GetCancelItem();
        }
    IdentifierType item = DialogItemForKey(event->GetCharCode(), false, defaultItem, cancelItem);
    if (item != kNoIdentifier && fPosingModally) {
        DismissModal(item);
        return;
    }
    TView::DoKeyEvent(event);
}

// ---- Modal posing ----------------------------------------------------------------------------

namespace {
ModalResponder pResponder;
}

void SetModalResponder(ModalResponder responder) { pResponder = std::move(responder); }
const ModalResponder& GetModalResponder() { return pResponder; }

IdentifierType TWindow::PoseModally() {
    bool wasModal = fModal;
    fModal = true;
    fPosingModally = true;
    fDismisser = kNoIdentifier;
    if (!IsOpen()) Open();
    if (!fShown) Show(true, true);
    Select();
    // A field whose entry is being refused keeps the target when asked to give it up, and its
    // refusal may be what is posed here: the keys are this window's all the same, or Return and
    // Escape would go on reaching the field behind it.
    if (auto* view = dynamic_cast<TView*>(GetTarget()); !view || view->GetWindow() != this)
        SetTargetDirectly(GetWindowTarget());
    if (gApplication) gApplication->UpdateAllWindows();
    if (pResponder) {
        // kNoIdentifier: the responder queued input instead, and the loop below plays it.
        IdentifierType item = pResponder(this);
        if (fPosingModally && item != kNoIdentifier) DismissModal(item);
    }
    while (fPosingModally && gApplication) {
        if (gApplication->IsQuitting()) DismissModal(kNoIdentifier);
        if (!gApplication->RunOnce(6)) {
            EventSource* input = gApplication->GetInput();
            if (!input || !input->CanChangeWhileTracking()) {
                fPosingModally = false;
                fModal = wasModal;
                ThrowException_AC(userCanceledErr, "no input is left to answer the modal window");
            }
        }
    }
    fPosingModally = false;
    fModal = wasModal;
    return fDismisser;
}

void TWindow::DismissModal(IdentifierType item) {
    fDismisser = item;
    fPosingModally = false;
}
