#include "app/manager/ProtoView.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "app/util/EditorGlobals.h"
#include "app/util/MenuConversion.h"
#include "app/documents/ProtoDocument.h"
#include "app/util/RsrcUtilities.h"
#include "app/manager/VBCManager.h"
#include "app/manager/ViewUtilities.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/foundation/Streamable_AC.h"
#include "framework/toolbox/Cursors.h"
#include "framework/toolbox/Resources.h"
#include "framework/views/Behavior.h"
#include "framework/views/GridView.h"
#include "framework/views/Icon.h"
#include "framework/views/Pattern.h"
#include "framework/views/Picture.h"
#include "framework/views/Popup.h"
#include "framework/windows/Window.h"
#include "resources/ApplicationResourceIDs.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "streams/EditorSettings.h"

namespace {

constexpr SInt16 kMinimumPrintEdge = 10;
// Window definitions from this one on have a system window of their own, which a save frees
// while the scratch file is replaced.
constexpr SInt16 kFirstAppearanceProcID = 32;

bool HasAppearanceWindow(const TWindow* window) { return window && window->GetProcID() >= kFirstAppearanceProcID; }

}  // namespace

TProtoView::TProtoView() { SetSizeDeterminers(sizeVariable, sizeVariable); }

TProtoView::~TProtoView() {
    if (fManager) fManager->DeinstallProtoWindow();
}

void TProtoView::IProtoView(CVBCManager* manager) {
    fManager = manager;
    fSavedWindowShown = false;
    fSavedWindowEnabled = true;
    // The view server makes the proto view without behaviors, so the one added comes first.
    if (!gMakeCreationResponderHook) return;  // no editor: a view that is only shown
    std::unique_ptr<TBehavior> creation(gMakeCreationResponderHook(this, manager));
    AddBehavior(creation.get());
    creation.release();
}

bool TProtoView::DoSetCursor(const CLongPoint_AC& localPoint, RgnHandle cursorRgn) {
    if (gEditMode && !ArrowToolSelected() && !TextToolSelected()) {
        if (std::optional<Cursor> cross = LoadCursor(crossCursor)) {
            SetCursor(*cross);
            return true;
        }
    }
    return TCustomView::DoSetCursor(localPoint, cursorRgn);
}

CLongRect_AC TProtoView::GetPrintExtent() const {
    SInt32 bottom = kMinimumPrintEdge, right = kMinimumPrintEdge;
    for (SInt32 i = 0; i < CountSubViews(); ++i) {
        const CLongRect_AC frame = GetSubView(i)->GetFrame();
        bottom = std::max(bottom, frame.bottom);
        right = std::max(right, frame.right);
    }
    return CLongRect_AC(0, 0, right, bottom);
}

void TProtoView::StripRunTimeBaggage() { ForEachViewBelow(this, &TProtoView::StripTheView); }

void TProtoView::RestoreRunTimeBaggage() { ForEachViewBelow(this, &TProtoView::RestoreTheView); }

void TProtoView::StripTheView(TView* view) {
    // Every view of a tree is asked as it is read: the answer for its class is remembered.
    static CClassAnswers_AC<bool> isGrid;
    if (isGrid.Get(typeid(*view), [view] { return dynamic_cast<TGridView*>(view) != nullptr; }))
        static_cast<TGridView*>(view)->SetEmptySelection(false);
}

void TProtoView::RestoreTheView(TView*) {}

void TProtoView::ReleaseResources() {
    {
        const SInt16 scratch = fManager ? fManager->GetDocument()->GetScratchRefNum() : kResFileNotOpened;
        CSaveResFile_AC saved(scratch != kResFileNotOpened ? scratch : CurResFile());
        for (SInt32 i = 0; i < CountSubViews(); ++i) ReleaseIfThere(GetSubView(i));
    }
    if (!fManager) return;
    TWindow* window = fManager->GetProtoWindow();
    if (HasAppearanceWindow(window)) {
        fSavedWindowTitle = window->GetTitle();
        window->FreeIfWMgrWindow();
    }
    // A window the user took off stays with the manager: a save does not read the tree again, so
    // the "Has a window" box must still bring back the window the user took off, not a blank one.
}

void TProtoView::GetResources() {
    for (SInt32 i = 0; i < CountSubViews(); ++i) GetIfThere(GetSubView(i));
    if (!fManager) return;
    TWindow* window = fManager->GetProtoWindow();
    if (HasAppearanceWindow(window)) {
        window->CreateToolboxWindow();
        window->SetTitle(fSavedWindowTitle);
    }
}

namespace {

void ReleaseOne(TView* view) {
    if (auto* pattern = dynamic_cast<TPattern*>(view)) {
        const SInt16 id = pattern->GetPatternRsrcID();
        pattern->ReleasePattern();
        pattern->SetPatternRsrcID(id, false);
    } else if (auto* smallIcon = dynamic_cast<TSmallIcon*>(view)) {
        const SInt16 id = smallIcon->GetIconRsrcID();
        smallIcon->ReleaseSmallIcon();
        smallIcon->SetSmallIcon(id, false);
    } else if (auto* icon = dynamic_cast<TIcon*>(view)) {
        // Setting the ID again lets go of the icon handle.
        icon->SetIconRsrcID(icon->GetIconRsrcID(), false);
    }
}

void FetchOne(TView* view) {
    if (auto* picture = dynamic_cast<TPicture*>(view)) {
        if (picture->GetRsrcID() != kNoResource) picture->SetPictureRsrcID(picture->GetRsrcID(), false);
    } else if (auto* pattern = dynamic_cast<TPattern*>(view)) {
        if (pattern->GetPatternRsrcID() != kNoResource) {
            pattern->SetPatternRsrcID(pattern->GetPatternRsrcID(), false);
            ThrowIfResError_AC();
        }
    } else if (auto* smallIcon = dynamic_cast<TSmallIcon*>(view)) {
        if (smallIcon->GetIconRsrcID() != kNoResource) smallIcon->SetSmallIcon(smallIcon->GetIconRsrcID(), false);
    } else if (auto* icon = dynamic_cast<TIcon*>(view)) {
        if (icon->GetIconRsrcID() != kNoResource) icon->SetIconRsrcID(icon->GetIconRsrcID(), false);
    } else if (auto* popup = dynamic_cast<TPopup*>(view)) {
        // The menu a popup holds is its own copy, never let go with the files: it stays, and so
        // does the ID the popup saves.
        if (popup->HasMenu()) return;
        const SInt16 named = popup->GetMenuID();
        std::optional<Menu> menu;
        bool placeholder = false;
        if (named != kNoResource) menu = GetAndConvertCMNU_VX(named);
        // A popup whose menu is gone shows the application's placeholder menu, and still names
        // (and writes) the menu it named: showing a stand-in is no edit.
        if (!menu) {
            menu = GetAndConvertCMNU_VX(kPlaceholderMenuID);
            placeholder = true;
        }
        if (!menu) return;
        popup->SetPopup(*menu, popup->GetCurrentItem(), false);
        if (placeholder) popup->SetMenuID(named);
    }
}

}  // namespace

void TProtoView::ReleaseIfThere(TView* view) {
    if (!view) return;
    ReleaseOne(view);
    ForEachViewBelow(view, ReleaseOne);
}

void TProtoView::GetIfThere(TView* view) {
    if (!view) return;
    FetchOne(view);
    ForEachViewBelow(view, FetchOne);
}

namespace {

// The object dictionary names the proto view after its proto window's class.
CStr255_AC ProtoWindowClassName(const TView* protoView) {
    const auto* proto = dynamic_cast<const TProtoView*>(protoView);
    const TWindow* window = proto && proto->GetManager() ? proto->GetManager()->GetProtoWindow() : nullptr;
    if (!window) return {};
    const char* name = CClassRegistration_AC::GetClassNameFromTypeID(*window);
    return name ? CStr255_AC(name) : CStr255_AC();
}

}  // namespace

void InitUVBCMgr() {
    CClassRegistration_AC::RegisterClass_AC<TProtoView>("TProtoView");
    gProtoWindowClassNameHook = ProtoWindowClassName;
}
