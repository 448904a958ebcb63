/*
 * Gives a resource's window a title made of the manager's resource name, a bullet, the ID, a
 * bullet and a base name. It also tells the manager when the window closes and when a shown
 * window's frame changes. IManagedWindow takes the window's existing title as the base name, and
 * UpdateWindowTitle recovers that base name by the old ID before building the title again.
 */
#include "app/manager/ManagedWindow.h"

#include <cstddef>
#include <string>
#include <string_view>

#include "app/manager/VBCManager.h"
#include "framework/commands/UndoHandler.h"
#include "framework/toolbox/TextUtils.h"

namespace {

constexpr char kTitleSeparator = char(0xA5);  // the bullet of Mac Roman

}  // namespace

void TManagedWindow::IManagedWindow(CVBCManager* manager, SInt32 kind) {
    // The manager is set before the title is made, because TitleAfterResource leaves the title
    // untouched without one.
    fKind = kind;
    fManager = manager;
    CStr255_AC baseName = GetTitle();
    TitleAfterResource(baseName);
}

void TManagedWindow::TitleAfterResource(CStr255_AC& baseName) {
    if (!fManager) return;
    ResID id = 0;
    CStr255_AC name;
    ResType type = 0;
    fManager->GetProtoRsrcInfo(id, name, type);
    SetWindowTitle(name, id, baseName);
}

void TManagedWindow::SetWindowTitle(const CStr255_AC& name, SInt16 id, CStr255_AC& baseName) {
    std::string title(name.View());
    title += kTitleSeparator;
    title += NumToString(id);
    title += kTitleSeparator;
    title += baseName.View();
    baseName = CStr255_AC(title);
    SetTitle(baseName);
}

void TManagedWindow::ExtractWindowName(CStr255_AC& out, SInt16 id) const {
    const std::string_view title = GetTitle().View();
    const std::string digits = NumToString(id);
    size_t from = 0, behind = std::string_view::npos;
    // Each match moves the search past itself, so behind ends after the last occurrence: with name
    // Main, ID 128 and base Attributes, it ends just before the second bullet.
    for (size_t at; (at = title.find(digits, from)) != std::string_view::npos; from = at + digits.size())
        behind = at + digits.size();
    if (behind == std::string_view::npos) {
        out = GetTitle();
        return;
    }
    std::string_view rest = title.substr(behind);
    // Drops the one separator character after the digits, leaving Attributes in that example.
    if (!rest.empty()) rest.remove_prefix(1);
    out = CStr255_AC(rest);
}

void TManagedWindow::UpdateWindowTitle(SInt16 oldID) {
    CStr255_AC baseName;
    ExtractWindowName(baseName, oldID);
    TitleAfterResource(baseName);
}

void TManagedWindow::UpdateView(bool) {}
void TManagedWindow::UpdateStructure(bool) {}
void TManagedWindow::UpdateAttributes(bool) {}
void TManagedWindow::UpdateType(bool) {}
void TManagedWindow::UpdateBedorners(bool) {}
void TManagedWindow::ApplyChanges() { fChangesPending = false; }

void TManagedWindow::Close() {
    // The undo history is cleared before the window closes, while its handler can still be
    // reached.
    if (TUndoHandler* undo = GetUndoHandler()) undo->ClearActionHistory();
    // Taken first: once closed, the window is the application's to free.
    CVBCManager* manager = fManager;
    const SInt32 kind = fKind;
    TWindow::Close();
    if (manager) manager->NotifyClosed(kind);
}

void TManagedWindow::Locate(const CLongPoint_AC& location, bool invalidate) {
    TWindow::Locate(location, invalidate);
    FrameChanged();
}

void TManagedWindow::Resize(const CLongPoint_AC& size, bool invalidate) {
    TWindow::Resize(size, invalidate);
    FrameChanged();
}

void TManagedWindow::FrameChanged() {
    // Only a window that is both shown and open reports its frame, so moves made while hidden or
    // before opening are not passed to the manager.
    if (fManager && IsShown() && IsOpen()) fManager->RefreshWindowAttributes(this, fKind);
}
