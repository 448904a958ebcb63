/*
 * Keeps one view resource's identity (ID, name, type, ISO flag) and a map from window kind to the
 * single editor window of that kind, plus the remembered size and location for each kind. Windows
 * join through RegisterWindow and leave through NotifyClosed; Close shuts them all and empties the
 * map. The Open calls only bring an already registered, open window forward, and for an ISO
 * resource every one of them warns instead. The Refresh calls pass a change to the other
 * registered windows in a fixed order.
 */
#include "app/VBCManager.h"

#include "app/ProtoDocument.h"
#include "editor/DisplayWindow.h"
#include "editor/EditorUnits.h"
#include "framework/foundation/Exceptions_AC.h"
#include "streams/ViewServer.h"

// If the document is not a TProtoDocument the cast gives null and ThrowIfBadCast_AC throws; the
// name is cut to CStr63_AC::kMaxLength characters so that it fits the shorter string.
CVBCManager::CVBCManager(TFileBasedDocument* document, ResID id, const CStr255_AC& name, ResType type, bool isISO)
    : fDocument(dynamic_cast<TProtoDocument*>(document)), fRsrcID(id),
      fRsrcName(name.View().substr(0, CStr63_AC::kMaxLength)), fRsrcType(type), fIsISO(isISO) {
    ThrowIfBadCast_AC(fDocument);
}

void CVBCManager::GetProtoRsrcInfo(ResID& id, CStr255_AC& name, ResType& type) const {
    id = fRsrcID;
    name = CStr255_AC(fRsrcName.View());
    type = fRsrcType;
}

CStr255_AC CVBCManager::GetRsrcTypeStr() const {
    // The ISO flag is tested before the type, so an ISO resource reads "ISO View" whatever its
    // type; any type other than the two view types reads "unknown".
    if (fIsISO) return CStr255_AC("ISO View");
    // The R13 form shows only once the tree is read, which the manager does not do yet.
    if (fRsrcType == kViewResourceType) return CStr255_AC("3.0 View");
    if (fRsrcType == kOldViewResourceType) return CStr255_AC("2.0 view");
    return CStr255_AC("unknown");
}

// ---- The resource's windows ----------------------------------------------------------------

namespace {

// The order in which the open windows hear of a change.
constexpr SInt32 kRefreshOrder[] = {kHierarchyWindowKind, kWorksheetWindowKind, kAttributesWindowKind,  kRezWindowKind,
                                    kBehaviorsWindowKind, kAdornersWindowKind,  kTemplateDataWindowKind};
// The order in which they title themselves anew.
constexpr SInt32 kTitleOrder[] = {kWorksheetWindowKind, kAttributesWindowKind, kHierarchyWindowKind,   kRezWindowKind,
                                  kBehaviorsWindowKind, kAdornersWindowKind,   kTemplateDataWindowKind};
constexpr SInt16 kISOViewWarning = 17;

}  // namespace

void CVBCManager::Close() {
    // Closing tells NotifyClosed, which changes the map: close from a copy.
    const std::map<SInt32, TDisplayWindow*> open = fWindows;
    for (const auto& [kind, window] : open)
        if (window && window->IsOpen()) window->Close();
    fWindows.clear();
}

void CVBCManager::RegisterWindow(TDisplayWindow* window, SInt32 kind) {
    // A null window is ignored; a second window of the same kind replaces the first in the map
    // without closing it.
    if (window) fWindows[kind] = window;
}

TDisplayWindow* CVBCManager::GetWindowOfKind(SInt32 kind) const {
    auto found = fWindows.find(kind);
    return found == fWindows.end() ? nullptr : found->second;
}

void CVBCManager::NotifyClosed(SInt32 kind) { fWindows.erase(kind); }

void CVBCManager::RefreshWindowAttributes(TWindow* window, SInt32 kind) {
    if (!window) return;
    // Each call overwrites the kind's record with the window's current size and location.
    fWindowGeometry[kind] = WndAttributeRec{window->GetSize(), window->GetLocation()};
}

void CVBCManager::GetWndAttributeRec(WndAttributeRec* record, SInt32 kind) const {
    if (!record) return;
    // A kind never recorded yields a value-initialised record, with zero size and location.
    auto found = fWindowGeometry.find(kind);
    *record = found == fWindowGeometry.end() ? WndAttributeRec{} : found->second;
}

namespace {

void BringToFront(TDisplayWindow* window) {
    // A window that is missing or not open is left alone, so an Open call for a kind with no open
    // window changes nothing.
    if (window && window->IsOpen()) window->Select();
}

}  // namespace

void CVBCManager::OpenAttributesWindow() {
    // Every Open call checks the ISO flag first, so no window of an ISO resource is ever brought
    // forward.
    if (fIsISO) return WarnUser(kISOViewWarning);
    if (TDisplayWindow* window = GetWindowOfKind(kAttributesWindowKind)) {
        BringToFront(window);
        // Only the attributes window is also told to update its view, with redraw on.
        window->UpdateView(true);
    }
}

void CVBCManager::OpenHierarchyWindow() {
    if (fIsISO) return WarnUser(kISOViewWarning);
    BringToFront(GetWindowOfKind(kHierarchyWindowKind));
}

void CVBCManager::OpenWorksheetWindow() {
    if (fIsISO) return WarnUser(kISOViewWarning);
    BringToFront(GetWindowOfKind(kWorksheetWindowKind));
}

void CVBCManager::OpenDotRWindow() {
    if (fIsISO) return WarnUser(kISOViewWarning);
    BringToFront(GetWindowOfKind(kRezWindowKind));
}

void CVBCManager::OpenActBuildWindow() {
    if (fIsISO) return WarnUser(kISOViewWarning);
    BringToFront(GetWindowOfKind(kBehaviorsWindowKind));
}

void CVBCManager::OpenAdornWindow() {
    if (fIsISO) return WarnUser(kISOViewWarning);
    BringToFront(GetWindowOfKind(kAdornersWindowKind));
}

void CVBCManager::OpenCLSSWindow() {
    if (fIsISO) return WarnUser(kISOViewWarning);
    BringToFront(GetWindowOfKind(kTemplateDataWindowKind));
}

namespace {

template <class Hook>
void TellWindows(const std::map<SInt32, TDisplayWindow*>& windows, SInt32 sender, Hook hook) {
    // Kinds are visited in kRefreshOrder, and the sender's kind is skipped; a kind missing from
    // the map or mapped to null is passed over. Example: with sender kWorksheetWindowKind and
    // hierarchy, worksheet and Rez windows registered, the hierarchy window hears first, then the
    // Rez window. A sender that matches no kind, such as 6020, lets every registered window hear.
    for (SInt32 kind : kRefreshOrder) {
        if (kind == sender) continue;
        auto found = windows.find(kind);
        if (found != windows.end() && found->second) hook(*found->second);
    }
}

}  // namespace

void CVBCManager::RefreshSelection(SInt32 sender, bool redraw) {
    TellWindows(fWindows, sender, [&](TDisplayWindow& w) { w.UpdateView(redraw); });
}

void CVBCManager::RefreshStructure(SInt32 sender, bool redraw) {
    TellWindows(fWindows, sender, [&](TDisplayWindow& w) { w.UpdateStructure(redraw); });
}

void CVBCManager::RefreshAttributes(SInt32 sender, bool redraw) {
    TellWindows(fWindows, sender, [&](TDisplayWindow& w) { w.UpdateAttributes(redraw); });
}

void CVBCManager::RefreshType(SInt32 sender, bool redraw) {
    TellWindows(fWindows, sender, [&](TDisplayWindow& w) { w.UpdateType(redraw); });
}

void CVBCManager::RefreshBedorners(SInt32 sender, bool redraw) {
    TellWindows(fWindows, sender, [&](TDisplayWindow& w) { w.UpdateBedorners(redraw); });
}

void CVBCManager::SetRsrcInfo(ResID id, const CStr255_AC& name) {
    fRsrcID = id;
    // The name is truncated the same way as in the constructor.
    fRsrcName = CStr63_AC(name.View().substr(0, CStr63_AC::kMaxLength));
}

void CVBCManager::RefreshWindowTitles(ResID oldID) {
    // Windows retitle in kTitleOrder, and each registered window is given the old ID.
    for (SInt32 kind : kTitleOrder)
        if (TDisplayWindow* window = GetWindowOfKind(kind)) window->UpdateWindowTitle(oldID);
}
