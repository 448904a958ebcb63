/*
 * Builds, places, updates and closes the floating measure window, which shows a view's location,
 * size and a label of its class and identifier. OpenMeasurementWindow creates the window from the
 * application's view resource, stores it in gMeasureWindow and places it. The window's
 * TMeasurement registers itself after creation, and until it does, every display call does
 * nothing. CMeasureSuppression mutes updates for a scope, and InitUMeasWnd installs the hooks
 * through which other code shows a view or opens the window.
 */
#include "editor/MeasureWindow.h"

#include <memory>
#include <string>

#include "app/util/RsrcUtilities.h"
#include "app/manager/VBCManager.h"
#include "app/manager/ProtoView.h"
#include "editor/EditorGlobals.h"
#include "app/widgets/UserWarnings.h"
#include "app/widgets/WindowPlacement.h"
#include "editor/EditorUnits.h"
#include "framework/application/Application.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/SysBeep.h"
#include "framework/toolbox/TextUtils.h"
#include "framework/views/StaticText.h"
#include "framework/views/ViewServer.h"
#include "resources/ApplicationResourceIDs.h"

namespace {

constexpr size_t kMaxFieldLength = 5;
constexpr char kEllipsis = char(0xC9);  // of Mac Roman

// The label is the class name, then " -- '", then the four-character identifier, or "noID" when
// the view has none, then a closing quote.
CStr255_AC LabelOf(TView* view) {
    CStr255_AC name(CClassRegistration_AC::GetClassNameFromTypeID(*view));
    GetRealClassNameHack(name);
    std::string label = name.ToString() + " -- '";
    const IdentifierType id = view->GetIdentifier();
    label += id == kNoIdentifier ? std::string("noID") : FourCCBytes(id);
    label += "'";
    return CStr255_AC(label);
}

}  // namespace

// Numbers longer than kMaxFieldLength lose their tail and end in the ellipsis. For example,
// -123456 becomes "-123" plus the ellipsis, while 12345 fits as it is.
CStr255_AC TruncToFit(SInt32 value) {
    std::string text = NumToString(value);
    if (text.size() > kMaxFieldLength) {
        text.resize(kMaxFieldLength);
        text.back() = kEllipsis;
    }
    return CStr255_AC(text);
}

// Null when no measure window is open or when gMeasureWindow is not a TMeasureWindow.
TMeasureWindow* TMeasureWindow::GetOpen() { return dynamic_cast<TMeasureWindow*>(gMeasureWindow); }

void TMeasureWindow::SetMeasurementDisplay(TView* view) {
    if (!fMeasurement || fSuppress) return;
    // No view shows a zero location and size labelled "No Selection".
    if (!view) return SetMeasurementDisplayByValue({}, {}, CStr255_AC("No Selection"));
    SetMeasurementDisplayByValue(view->GetLocation(), view->GetSize(), LabelOf(view));
}

void TMeasureWindow::SetMeasurementDisplayByValue(const CLongPoint_AC& location, const CLongPoint_AC& size,
                                                  const CStr255_AC& label) {
    if (!fMeasurement || fSuppress) return;
    // A frame dragged past its corner, or a size the file holds, may be negative: shown from its
    // other corner, the ends of the range standing for what lies beyond them.
    CLongPoint_AC at = location, extent = size;
    // Example: v 50 with size v -20 gives extent 20 at v 30. Saturation keeps the negation of the
    // type's minimum at its maximum.
    if (extent.v < 0) {
        extent.v = SaturatingSub_AC(0, extent.v);
        at.v = SaturatingSub_AC(at.v, extent.v);
    }
    if (extent.h < 0) {
        extent.h = SaturatingSub_AC(0, extent.h);
        at.h = SaturatingSub_AC(at.h, extent.h);
    }
    fMeasurement->SetLocationDisplay(at);
    fMeasurement->SetSizeDisplay(extent);
    // kSameLabel leaves the shown label unchanged.
    if (label.View() != kSameLabel) fMeasurement->SetLabelDisplay(label);
}

void TMeasurement::DoPostCreate(TDocument* document) {
    TView::DoPostCreate(document);
    if (auto* window = dynamic_cast<TMeasureWindow*>(GetWindow())) window->SetMeasurementReference(this);
}

void TMeasurement::SetField(IdentifierType field, const CStr255_AC& text) {
    auto* view = dynamic_cast<TStaticText*>(SearchSubView(field));
    ThrowIfBadAlloc_AC(view);
    // The text is set only when it differs, so an unchanged measurement does not set the field
    // again.
    if (!(view->GetText() == text)) view->SetText(text, true);
}

void TMeasurement::SetLocationDisplay(const CLongPoint_AC& location) {
    SetField(kMeasureLeftID, TruncToFit(location.h));
    SetField(kMeasureTopID, TruncToFit(location.v));
}

void TMeasurement::SetSizeDisplay(const CLongPoint_AC& size) {
    SetField(kMeasureWidthID, TruncToFit(size.h));
    SetField(kMeasureHeightID, TruncToFit(size.v));
}

void TMeasurement::SetLabelDisplay(const CStr255_AC& label) { SetField(kMeasureLabelID, label); }

void TProtoMeasureWindow::SetMeasurementDisplay(TView* view) {
    if (!fMeasurement) return;
    // The proto view itself is measured as its manager's proto window. With no manager, it shows
    // as "No Selection".
    if (auto* protoView = dynamic_cast<TProtoView*>(view); protoView && view->GetIdentifier() == kProtoViewID) {
        CVBCManager* manager = protoView->GetManager();
        view = manager ? manager->GetProtoWindow() : nullptr;
    }
    TMeasureWindow::SetMeasurementDisplay(view);
}

void TProtoMeasureWindow::Activate(bool entering) {
    // Recorded on every activation, so that the next opening goes back to this place.
    gMeasureWndLocation = GetLocation();
    TView::SetActiveState(entering, true);
}

void TProtoMeasureWindow::Close() {
    // The global is cleared only if it still names this window.
    if (gMeasureWindow == this) gMeasureWindow = nullptr;
    TFloatWindow::Close();
}

CMeasureSuppression::CMeasureSuppression() : fWindow(TMeasureWindow::GetOpen()) {
    if (!fWindow) return;
    // The earlier state is kept, so nested suppressions each restore what they found.
    fWasSuppressed = fWindow->IsSuppressed();
    fWindow->SetSupressChange(true);
}

CMeasureSuppression::~CMeasureSuppression() {
    // The window may have closed meanwhile; only the one still open is given its state back.
    if (fWindow && TMeasureWindow::GetOpen() == fWindow) fWindow->SetSupressChange(fWasSuppressed);
}

TMeasureWindow* MakeMeasurementWindow(TView* view) {
    std::unique_ptr<TView> root;
    try {
        // Views are read from the application's resource file while this object lives.
        CUseApplicationResFile useApplication;
        TViewServer* server = TViewServer::GetViewServer();
        if (!server) return nullptr;
        // The tree is held in root, so a failed cast below throws with the tree still deleted.
        root.reset(server->DoCreateViews(nullptr, nullptr, kMeasureWindowViewID, CLongPoint_AC()));
    } catch (const CException_AC&) {
        // Without its resources there is no measure window; the caller tells the user so.
        return nullptr;
    }
    auto* window = dynamic_cast<TMeasureWindow*>(root.get());
    ThrowIfBadCast_AC(window);
    // Ownership passes to the caller once the root is known to be a measure window.
    root.release();
    window->SetMeasurementDisplay(view);
    return window;
}

namespace {
// Room for the measure window's title bar between the palette's bottom and its content.
constexpr SInt32 kBelowPaletteGap = 20;

void ShowInMeasureWindow(TView* view) {
    if (TMeasureWindow* window = TMeasureWindow::GetOpen()) window->SetMeasurementDisplay(view);
}
TWindow* OpenMeasureWindowFor(TView* view) { return OpenMeasurementWindow(view); }
}  // namespace

void InitUMeasWnd() {
    gMeasureViewHook = &ShowInMeasureWindow;
    gOpenMeasureWindowHook = &OpenMeasureWindowFor;
    CClassRegistration_AC::RegisterClass_AC<TMeasureWindow>("TMeasureWindow");
    CClassRegistration_AC::RegisterClass_AC<TMeasurement>("TMeasurement");
    CClassRegistration_AC::RegisterClass_AC<TProtoMeasureWindow>("TProtoMeasureWindow");
}

TMeasureWindow* OpenMeasurementWindow(TView* view) {
    TMeasureWindow* window = MakeMeasurementWindow(view);
    if (!window) return nullptr;
    gMeasureWindow = window;
    // A zero v means no location has been recorded yet.
    if (gMeasureWndLocation.v != 0) {
        window->Locate(gMeasureWndLocation, false);
    } else {
        // The first time: at the top left of the desk, or under the tool palette there, so that
        // neither hides the other.
        PlaceWindowAtTopLeftOfDesk(window);
        if (gStandardPalette && gStandardPalette->IsShown()) {
            const CLongPoint_AC palette = gStandardPalette->GetLocation();
            // Example: a palette at (10, 40) that is 200 tall puts the window at (10, 260).
            window->Locate(CLongPoint_AC(palette.h, palette.v + gStandardPalette->GetSize().v + kBelowPaletteGap),
                           false);
        }
    }
    if (gApplication) gApplication->AddWindow(window);
    window->Open();
    // Only a first placement is pulled fully onto the screen.
    if (gMeasureWndLocation.v == 0) window->ForceOnScreen();
    return window;
}

void ToggleMeasureWindow(TView* specialView) {
    // An open window is closed by this toggle instead of a second one being opened.
    if (TWindow* open = gMeasureWindow) {
        open->CloseByUser();
        gMeasureWindow = nullptr;
        return;
    }
    if (!OpenMeasurementWindow(specialView)) SysBeep(10);
}
