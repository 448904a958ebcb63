#include "rez/DotRWindow.h"

#include <algorithm>

#include "app/documents/ProtoDocument.h"
#include "app/manager/VBCManager.h"
#include "app/manager/WindowKinds.h"
#include "framework/application/Application.h"
#include "framework/backend/Screen.h"
#include "framework/documents/FileDialogs.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/menus/CommandStates.h"
#include "framework/printing/StdPrintHandler.h"
#include "framework/views/Control.h"
#include "framework/views/MLTEView.h"
#include "framework/views/Scroller.h"
#include "framework/toolbox/KeyCodes.h"
#include "framework/toolbox/TextEdit.h"
#include "framework/events/ToolboxEvent.h"
#include "resources/ApplicationResourceIDs.h"
#include "rez/RezTextFile.h"
#include "rez/RezUnits.h"
#include "rez/SampleRezWriters.h"
#include "rez/WriteRezThreeOh.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/views/ViewServer.h"

namespace {

// What the fitted size leaves free of the screen below and to the right of the window.
constexpr SInt32 kScreenBottomAllowance = 4;
constexpr SInt32 kScreenRightAllowance = 48;

Rect MainScreenBounds() {
    Rect screen{0, 0, 480, 640};
    if (gApplication && gApplication->GetScreen()) screen = gApplication->GetScreen()->GetBounds();
    return screen;
}

}  // namespace

TDotRWindow::TDotRWindow() = default;

TDotRWindow::~TDotRWindow() = default;

void TDotRWindow::IDotRWindow(CVBCManager* manager, CPrefs* prefs) {
    IDisplayWindow(manager, kRezWindowKind);
    fPrefs = prefs;
    fTextView = dynamic_cast<TMLTEView*>(FindSubView(kDotRTextID));
    ThrowIfBadAlloc_AC(fTextView);
    fWriteRez = DoMakeWriteRez();
    UpdateStructure(true);
    fTextView->SetUInt32TagData(kTXNIOPrivilegesTag, 1);
    fTextView->SetSelection(0, 0);
    fTextView->ShowSelection(false);
    // An arrow of the bar moves the text by a line, a click in its track by the lines shown less one.
    if (TScroller* scroller = fTextView->GetScroller(true))
        scroller->SetVertScrollUnit(fTextView->GetTextEdit().GetLineHeight());
    // The handler attaches itself to the text view, which frees it.
    new TStdPrintHandler(manager ? manager->GetDocument() : nullptr, fTextView, false, false);
    SetPrintTarget(fTextView);
    PlaceWindow();
}

void TDotRWindow::PlaceWindow() {
    WndAttributeRec saved;
    if (CVBCManager* manager = GetManager()) manager->GetWndAttributeRec(&saved, kRezWindowKind);
    const CLongPoint_AC layoutLocation = GetLocation();
    const CLongPoint_AC layoutSize = GetSize();
    const CLongPoint_AC location = saved.fLocation.h != 0 ? saved.fLocation : layoutLocation;
    CLongPoint_AC size = saved.fSize;
    if (size.h == 0) {
        const Rect screen = MainScreenBounds();
        size.v = std::min<SInt32>(screen.bottom - screen.top - layoutLocation.v - kScreenBottomAllowance, layoutSize.v);
        size.h = std::min<SInt32>(screen.right - screen.left - layoutLocation.h - kScreenRightAllowance, layoutSize.h);
    }
    SetFrame(CLongRect_AC(location.h, location.v, location.h + size.h, location.v + size.v), false);
    ForceOnScreen();
}

std::unique_ptr<CWriteRezThreeOh> TDotRWindow::DoMakeWriteRez() {
    CVBCManager* manager = GetManager();
    if (!manager || manager->GetRsrcType() != kViewResourceType || !fPrefs) return nullptr;
    TProtoDocument* document = manager->GetDocument();
    CMapIDToString* idMap = document ? document->GetIDToNameTable() : nullptr;
    return std::make_unique<CWriteRezThreeOh>(manager, fPrefs, idMap);
}

void TDotRWindow::Regenerate(bool redraw) {
    if (fRegenerating || !fTextView) return;
    OwnedHandle text;
    if (fWriteRez) {
        fRegenerating = true;
        // Whatever making the text raises, the next change makes it again.
        CScopeExit_AC done([this] { fRegenerating = false; });
        text.reset(fWriteRez->ReturnAsSuperText());
    }
    const Size size = text ? GetHandleSize(text.get()) : 0;
    fTextView->SetText(size > 0 ? std::string_view(*text, size_t(size)) : std::string_view());
    if (redraw) fTextView->ForceRedraw();
}

void TDotRWindow::UpdateView(bool) {}

void TDotRWindow::UpdateStructure(bool redraw) { Regenerate(redraw); }

void TDotRWindow::UpdateAttributes(bool redraw) { Regenerate(redraw); }

void TDotRWindow::UpdateType(bool redraw) {
    fWriteRez.reset();
    fWriteRez = DoMakeWriteRez();
    Regenerate(redraw);
}

void TDotRWindow::UpdateBedorners(bool redraw) { Regenerate(redraw); }

void TDotRWindow::Open() {
    TDisplayWindow::Open();
    ForceOnScreen();
}

void TDotRWindow::DoKeyEvent(TToolboxEvent* event) {
    // The text is read only and seldom the target: the keys that page through it are its
    // scroller's wherever the target is.
    TScroller* scroller = fTextView ? fTextView->GetScroller(true) : nullptr;
    // A scroller that passed them on would hand them back to this window.
    if (scroller && !scroller->GetRespondsToFunctionKeys()) scroller = nullptr;
    switch (event && scroller ? event->GetCharCode() : 0) {
        case kCharHome:
        case kCharEnd:
        case kCharPageUp:
        case kCharPageDown: scroller->DoKeyEvent(event); return;
        default: TDisplayWindow::DoKeyEvent(event);
    }
}

void TDotRWindow::DoSetupMenus() {
    TDisplayWindow::DoSetupMenus();
    Enable(cDuplicate, false);
}

OSStatus TDotRWindow::DoUpdateStatusEvent(const HICommandStatus& status) {
    if (status.command == cDuplicate) {
        Enable(cDuplicate, false);
        return noErr;
    }
    return TDisplayWindow::DoUpdateStatusEvent(status);
}

// --- The palette ---

void TDotRPalette::DoPostCreate(TDocument* document) {
    TView::DoPostCreate(document);
    if (auto* window = dynamic_cast<TDotRWindow*>(GetWindow())) window->SetPalette(this);
}

void TDotRPalette::DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) {
    auto* window = dynamic_cast<TDotRWindow*>(GetWindow());
    if (window && window->HandleSaveButton(eventNumber, source)) return;
    TView::DoEvent(eventNumber, source, event);
}

void TDotRPalette::SaveToFile(bool append) {
    auto* window = dynamic_cast<TDotRWindow*>(GetWindow());
    ThrowIfBadAlloc_AC(window);
    window->SaveToFile(append);
}

bool TDotRWindow::HandleSaveButton(EventNumber eventNumber, TEventHandler* source) {
    auto* control = dynamic_cast<TView*>(source);
    if (eventNumber != mButtonHit || !control) return false;
    if (control->GetIdentifier() == kDotRSaveID)
        SaveToFile(false);
    else if (control->GetIdentifier() == kDotRAppendID)
        SaveToFile(true);
    else
        return false;
    return true;
}

void TDotRWindow::DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) {
    // The buttons reach the window themselves when the palette is a plain view.
    if (!HandleSaveButton(eventNumber, source)) TDisplayWindow::DoEvent(eventNumber, source, event);
}

void TDotRWindow::SaveToFile(bool append) {
    if (!fWriteRez) return;
    FSSpec file;
    if (append) {
        if (!GetFile({kRezTextFileType}, &file, {}, CStr255_AC("Append the Rez source to which file?"))) return;
    } else {
        ResID id = 0;
        CStr255_AC name;
        ResType type = 0;
        if (CVBCManager* manager = GetManager()) manager->GetProtoRsrcInfo(id, name, type);
        std::string defaultName(name.IsEmpty() ? std::string_view("View") : name.View());
        defaultName = defaultName.substr(0, 29) + ".r";
        if (!PutFile(CStr255_AC("Save the Rez source as:"), CStr255_AC(defaultName), &file)) return;
    }
    // A file a document or the program holds open keeps what its holder has: Rez text over a
    // document's file would be what the document reads back, and lost at its next save.
    if (gApplication) gApplication->ThrowIfFileInUse(file);
    SaveRezTextToFile(*fWriteRez, file, append);
}

namespace {

// The window places itself: where it was last, or its layout's place fitted to the screen.
UnregisteredWindow<TManagedWindow> MakeDotRWindow(CVBCManager& manager) {
    UnregisteredWindow<TManagedWindow> made = manager.MakeDisplayWindow(kRezWindowViewID);
    WindowAs<TDotRWindow>(made).IDotRWindow(&manager, manager.GetDocument()->GetPrefs());
    return made;
}

}  // namespace

void InitUDotRWnd() {
    CClassRegistration_AC::RegisterClass_AC<TDotRWindow>("TDotRWindow");
    CClassRegistration_AC::RegisterClass_AC<TDotRPalette>("TDotRPalette");
    SetWindowMaker(kRezWindowKind, MakeDotRWindow, true);
    InitUSampleRez();
}
