#include "editor/DisplayWindow.h"

#include <string>

#include "app/VBCManager.h"
#include "editor/EditorUnits.h"
#include "framework/commands/UndoHandler.h"
#include "framework/toolbox/TextUtils.h"
#include "streams/ClassRegistration_AC.h"
#include "streams/EditorSettings.h"

namespace {

constexpr char kTitleSeparator = char(0xA5);  // the bullet of Mac Roman

}  // namespace

void TDisplayWindow::IDisplayWindow(CVBCManager* manager, SInt32 kind) {
    fKind = kind;
    fPrintTarget = nullptr;
    fManager = manager;
    CStr255_AC baseName = GetTitle();
    TitleAfterResource(baseName);
}

void TDisplayWindow::TitleAfterResource(CStr255_AC& baseName) {
    if (!fManager) return;
    ResID id = 0;
    CStr255_AC name;
    ResType type = 0;
    fManager->GetProtoRsrcInfo(id, name, type);
    SetWindowTitle(name, id, baseName);
}

void TDisplayWindow::SetWindowTitle(const CStr255_AC& name, SInt16 id, CStr255_AC& baseName) {
    std::string title(name.View());
    title += kTitleSeparator;
    title += NumToString(id);
    title += kTitleSeparator;
    title += baseName.View();
    baseName = CStr255_AC(title);
    SetTitle(baseName);
}

void TDisplayWindow::ExtractWindowName(CStr255_AC& out, SInt16 id) const {
    const std::string_view title = GetTitle().View();
    const std::string digits = NumToString(id);
    size_t from = 0, behind = std::string_view::npos;
    for (size_t at; (at = title.find(digits, from)) != std::string_view::npos; from = at + digits.size())
        behind = at + digits.size();
    if (behind == std::string_view::npos) {
        out = GetTitle();
        return;
    }
    std::string_view rest = title.substr(behind);
    if (!rest.empty()) rest.remove_prefix(1);
    out = CStr255_AC(rest);
}

void TDisplayWindow::UpdateWindowTitle(SInt16 oldID) {
    CStr255_AC baseName;
    ExtractWindowName(baseName, oldID);
    TitleAfterResource(baseName);
}

void TDisplayWindow::UpdateView(bool) {}
void TDisplayWindow::UpdateStructure(bool) {}
void TDisplayWindow::UpdateAttributes(bool) {}
void TDisplayWindow::UpdateType(bool) {}
void TDisplayWindow::UpdateBedorners(bool) {}
void TDisplayWindow::ApplyChanges() { fChangesPending = false; }

void TDisplayWindow::DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) {
    if (eventNumber == mCommandEvent) {
        OSType command = 0;
        if (auto* hiCommand = dynamic_cast<THICommandEvent*>(event))
            command = hiCommand->GetCommandID();
        else if (auto* view = dynamic_cast<TView*>(source))
            command = view->GetIdentifier();
        if (command == 'PRNT') {
            if (fPrintTarget) fPrintTarget->DoMenuCommand(cPrintCommand);
        } else if (gEditMode && fManager) {
            switch (command) {
                case 'ARBT': fManager->OpenAttributesWindow(); break;
                case 'HIER': fManager->OpenHierarchyWindow(); break;
                case 'NewW': fManager->OpenWorksheetWindow(); break;
                case 'REZW': fManager->OpenDotRWindow(); break;
                default: break;
            }
        }
    }
    TWindow::DoEvent(eventNumber, source, event);
}

void TDisplayWindow::DoCommandKeyEvent(TToolboxEvent* event) { TWindow::DoCommandKeyEvent(event); }

void TDisplayWindow::Close() {
    if (TUndoHandler* undo = GetUndoHandler()) undo->ClearActionHistory();
    // Taken first: once closed, the window is the application's to free.
    CVBCManager* manager = fManager;
    const SInt32 kind = fKind;
    TWindow::Close();
    if (manager) manager->NotifyClosed(kind);
}

void TDisplayWindow::Locate(const CLongPoint_AC& location, bool invalidate) {
    TWindow::Locate(location, invalidate);
    FrameChanged();
}

void TDisplayWindow::Resize(const CLongPoint_AC& size, bool invalidate) {
    TWindow::Resize(size, invalidate);
    FrameChanged();
}

void TDisplayWindow::FrameChanged() {
    if (fManager && IsShown() && IsOpen()) fManager->RefreshWindowAttributes(this, fKind);
}

// A 'View' resource may name the base itself.
void InitUDisplayWnd() { CClassRegistration_AC::RegisterClass_AC<TDisplayWindow>("TDisplayWindow"); }
