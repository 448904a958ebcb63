/*
 * Shows and edits the class-template values stored with a view, or with one of that view's
 * behaviors or adorners, as one helper row per template item. The window depends on the behaviors,
 * adorners and hierarchy windows; their change notices make Follow track the row chosen in the
 * behaviors or adorners window, or fall back to the special view itself. ReadTemplateData looks up
 * the owner's class template in the document, copies it, and reads the owner's stored bytes over
 * the copy big-endian. Applying writes the copy's fields back into the owner's handle, which R13
 * views keep themselves and which version 3 views and bedorners keep in the object dictionary.
 * fOwnerView, fFollowedKind and the two bedorner pointers together decide which owner every read
 * and write uses.
 */
#include "bedorners/CLSSWnd.h"

#include "bedorners/BedornerUnits.h"

#include <algorithm>

#include "app/documents/ProtoDocument.h"
#include "app/util/IDTexts.h"
#include "app/widgets/UserWarnings.h"
#include "app/manager/VBCManager.h"
#include "app/manager/WindowKinds.h"
#include "bedorners/ActBuildWind.h"
#include "bedorners/AdornWnd.h"
#include "bedorners/CLSSHelpers.h"
#include "bedorners/HelperListViews.h"
#include "bedorners/HexNumText.h"
#include "framework/events/ToolboxEvent.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/HandleStream_AC.h"
#include "framework/views/Adorner.h"
#include "framework/views/Behavior.h"
#include "framework/views/Control.h"
#include "framework/views/EditText.h"
#include "framework/views/OnOffControl.h"
#include "framework/views/StaticText.h"
#include "framework/views/SubViewLookup.h"
#include "streams/ObjectDictionary.h"
#include "streams/ProtoViewServer.h"

namespace {

constexpr SInt16 kTemplateDataPanelOffset = 75;
constexpr SInt16 kTemplateDataWindowOffset = 14;
// The hierarchy window's notice that its selection changed while it was active.
constexpr ChangeID_AC kHierarchySelectionChange = 2003;

constexpr IdentifierType kTemplateNameID = 'CLSN';
constexpr IdentifierType kTemplateSignatureID = 'CLID';
constexpr IdentifierType kBaseNameID = 'SPCL';
constexpr IdentifierType kBaseSignatureID = 'BSID';
constexpr IdentifierType kHexBoxID = 'shex';
constexpr IdentifierType kNumberFieldID = 'NTID';

// Made from its layout and set up; the window places itself.
UnregisteredWindow<TManagedWindow> MakeCLSSWindow(CVBCManager& manager) {
    // The window is set up through ICLSSWnd here, before it is handed back. InitUCLSSWnd installs
    // this function as the maker for the template-data window kind.
    UnregisteredWindow<TManagedWindow> made = manager.MakeDisplayWindow(kTemplateDataWindowViewID);
    WindowAs<TCLSSWnd>(made).ICLSSWnd(&manager);
    return made;
}

CStr255_AC SignatureText(OSType signature, const char* whenBlank) {
    // A blank signature shows the caller's text instead: the header passes "" for the template's
    // own signature and "noID" for the base's.
    if (signature == kBlankCLSSSignature) return CStr255_AC(whenBlank);
    CStr255_AC text;
    IDTypeToString(signature, text);
    return text;
}

}  // namespace

TCLSSWnd::TCLSSWnd() {
    fHelperListType = 'CBDL';
    fWindowOffset = kTemplateDataWindowOffset;
}

TCLSSWnd::~TCLSSWnd() = default;

void TCLSSWnd::ICLSSWnd(CVBCManager* manager) {
    // The add and delete buttons stay dimmed and reordering is off, because the rows are the
    // template's items one for one.
    IBedornWnd(manager, kTemplateDataWindowKind);
    for (IdentifierType button : {kAddButtonID, kDeleteButtonID}) {
        auto& control = NeedSubViewAs<TControl>(this, button);
        control.DimState(true, false);
        control.SetEnable(false);
    }
    GetAttachedList()->SetCanReorder(false);
    // Starts on the special view itself, with no bedorner followed.
    Follow(nullptr);
    if (!manager) return;
    // As a dependent of each window that exists, this window hears their notices in DoUpdate.
    for (SInt32 kind : {kBehaviorsWindowKind, kAdornersWindowKind, kHierarchyWindowKind})
        if (TManagedWindow* window = manager->GetWindowOfKind(kind)) window->AddDependent(this);
    // Asked for from the behaviors or adorners window, the window starts on the row chosen there.
    for (SInt32 kind : {kBehaviorsWindowKind, kAdornersWindowKind}) {
        // If both windows are active, the adorners window is handled last, and its row is the one
        // followed.
        auto* window = dynamic_cast<TBedornWnd*>(manager->GetWindowOfKind(kind));
        if (!window || !window->IsWindowActive()) continue;
        Follow(window);
        // The base's UpdateView is called directly, without the override's extra step.
        TBedornWnd::UpdateView(false);
    }
}

// ---- The owner --------------------------------------------------------------------------------

void TCLSSWnd::DoUpdate(ChangeID_AC change, MDependable_AC* changedObject, void* changeData,
                        CDependencySpace_AC* dependencySpace) {
    // Only the behaviors-shown, adorners-shown and hierarchy-selection notices change what is
    // followed. Every other notice goes to the base.
    if (change != kBehaviorsShownChange && change != kAdornersShownChange && change != kHierarchySelectionChange) {
        TBedornWnd::DoUpdate(change, changedObject, changeData, dependencySpace);
        return;
    }
    // A hierarchy change, or a window of another manager, makes the view itself the owner again.
    auto* window = change == kHierarchySelectionChange ? nullptr : dynamic_cast<TBedornWnd*>(changedObject);
    Follow(window && window->GetManager() == GetManager() ? window : nullptr);
    // Without a special view there is nothing to redraw.
    if (GetSpecialView()) TBedornWnd::UpdateView(true);
}

void TCLSSWnd::Follow(const TBedornWnd* window) {
    // Everything is reset first, so any early return leaves the view as the owner.
    fCurrentBehavior = nullptr;
    fCurrentAdorner = nullptr;
    fFollowedKind = 0;
    TView* view = GetSpecialView();
    // Records which view the followed bedorner belongs to. DropDetachedBedorner compares the
    // special view against it later.
    fOwnerView = view;
    if (!window || !view) return;
    // The row's own bedorner, whatever its place in the list: rows move, come and go before the
    // view hears of it. A row not applied yet has none, and leaves the view the owner.
    fFollowedKind = window->GetKind();
    if (fFollowedKind == kBehaviorsWindowKind) fCurrentBehavior = BehaviorOfView(view, window->GetChosenBedorner());
    if (fFollowedKind == kAdornersWindowKind) fCurrentAdorner = AdornerOfView(view, window->GetChosenBedorner());
}

void TCLSSWnd::DropDetachedBedorner() {
    TView* view = GetSpecialView();
    // Another view chosen is the owner itself.
    if (view != fOwnerView) {
        Follow(nullptr);
        return;
    }
    // Each kept pointer is checked again against the view, so a bedorner no longer found there
    // stops being followed.
    fCurrentBehavior = BehaviorOfView(view, fCurrentBehavior);
    fCurrentAdorner = AdornerOfView(view, fCurrentAdorner);
}

void TCLSSWnd::UpdateView(bool redraw) {
    // The followed bedorner is checked before the base rebuilds the rows from the owner.
    DropDetachedBedorner();
    TBedornWnd::UpdateView(redraw);
}

void TCLSSWnd::UpdateStructure(bool redraw) {
    DropDetachedBedorner();
    TBedornWnd::UpdateStructure(redraw);
}

void TCLSSWnd::UpdateBedorners(bool redraw) {
    // The owner before any refollowing, compared below to decide whether the rows must be read
    // again.
    const MStreamable_AC* owner = OwnerFor(GetSpecialView());
    // An apply in the window followed made its bedorners anew: the row chosen there stands for
    // the new one.
    CVBCManager* manager = GetManager();
    auto* followed =
        fFollowedKind && manager ? dynamic_cast<TBedornWnd*>(manager->GetWindowOfKind(fFollowedKind)) : nullptr;
    // The followed window's current row is taken again only while the special view is still the
    // one it was followed on.
    if (followed && GetSpecialView() == fOwnerView)
        Follow(followed);
    else
        DropDetachedBedorner();
    // A bedorner made anew may take the place of the one freed, and its class may have changed:
    // a bedorner's rows are read again. The view's stay, with their edits.
    if (OwnerFor(GetSpecialView()) != owner || owner != fTemplateOwner || fCurrentBehavior || fCurrentAdorner)
        TBedornWnd::UpdateView(redraw);
}

// Follow sets at most one bedorner. A followed behavior comes before an adorner, and without
// either the view is the owner.
MStreamable_AC* TCLSSWnd::OwnerFor(TView* view) const {
    if (fCurrentBehavior) return fCurrentBehavior;
    if (fCurrentAdorner) return fCurrentAdorner;
    return view;
}

// ---- Where the data lives -----------------------------------------------------------------------

SInt32 TCLSSWnd::GetViewTemplateData(TView* view, Handle* data) {
    *data = nullptr;
    // A null view gives no handle and size 0.
    if (!view) return 0;
    SInt32 size = 0;
    // R13 views hold the handle themselves; version 3 views keep it in the object dictionary.
    // Views of any other version have no data.
    if (view->GetViewVersion() == kViewVersionR13) {
        *data = view->GetTemplateUnknownData();
        size = *data ? SInt32(GetHandleSize(*data)) : 0;
    } else if (view->GetViewVersion() == kViewVersion3) {
        ObjectDictionary().GetOwnerExtraData(view, *data, size);
    }
    // The size counts only when a handle was found.
    return *data ? size : 0;
}

// Views of any other version keep nothing.
void TCLSSWnd::SetViewTemplateData(TView* view, Handle data) {
    if (view->GetViewVersion() == kViewVersionR13)
        view->SetTemplateUnknownData(data);
    else if (view->GetViewVersion() == kViewVersion3)
        ObjectDictionary().SetOwnerExtraData(view, data);
}

SInt32 TCLSSWnd::GetTemplateData(MStreamable_AC* owner, Handle* data) const {
    *data = nullptr;
    // With no bedorner followed, the owner is a view, and the view's own storage is used.
    if (!fCurrentBehavior && !fCurrentAdorner) return GetViewTemplateData(dynamic_cast<TView*>(owner), data);
    SInt32 size = 0;
    ObjectDictionary().GetOwnerExtraData(owner, *data, size);
    return *data ? size : 0;
}

void TCLSSWnd::SetTemplateData(MStreamable_AC* owner, Handle data) const {
    // With no bedorner followed, an owner that is not a view keeps nothing.
    if (!fCurrentBehavior && !fCurrentAdorner) {
        if (auto* view = dynamic_cast<TView*>(owner)) SetViewTemplateData(view, data);
        return;
    }
    ObjectDictionary().SetOwnerExtraData(owner, data);
}

// Whether SetTemplateData would keep a handle given to the owner.
bool TCLSSWnd::HasPlaceForData(MStreamable_AC* owner) const {
    // R13 views always have a place. Views of other versions, apart from version 3, have none.
    // Version 3 views and bedorners need an existing entry in the object dictionary.
    auto* view = (!fCurrentBehavior && !fCurrentAdorner) ? dynamic_cast<TView*>(owner) : nullptr;
    if (view && view->GetViewVersion() == kViewVersionR13) return true;
    if (view && view->GetViewVersion() != kViewVersion3) return false;
    return ObjectDictionary().GetInfoForOwner(owner) != nullptr;
}

// ---- Listing and applying -------------------------------------------------------------------------

void TCLSSWnd::ReadTemplateData(TView* view) {
    // Cleared first, so a failed lookup leaves no template and ApplyAttachedHelpersToOwnerView
    // writes nothing.
    fTemplate.reset();
    fTemplateOwner = nullptr;
    MStreamable_AC* owner = OwnerFor(view);
    if (!owner) return;
    CStr255_AC className;
    ObjectDictionary().GetOwnerClassName(owner, className, true);
    GetRealClassNameHack(className);
    auto* document = GetManager() ? dynamic_cast<TProtoDocument*>(GetManager()->GetDocument()) : nullptr;
    // Throws when the manager's document is not a TProtoDocument.
    ThrowIfBadAlloc_AC(document);
    bool fromApplication = false;
    // A position of 0 means no template fits the class. fromApplication tells which list holds the
    // one found.
    const SInt32 position = document->FindCLSSTemplate(className, fromApplication);
    const CLSSData* found = position ? document->GetCLSSTemplate(position, fromApplication) : nullptr;
    if (!found) return;
    // Edits go to this copy, so the document's template keeps its values.
    auto copy = std::make_unique<CLSSData>(*found);
    document->ReadBaseData(*found, *copy);
    Handle data = nullptr;
    if (GetTemplateData(owner, &data) > 0 && data) {
        try {
            CHandleStream_AC stream(data, 0, true);
            // The stored values are read big-endian.
            stream.AddFilter(new CBigEndianFilter_AC);
            copy->ReadFields(&stream);
        } catch (const CException_AC&) {
            // Data that ends inside an item: that item and the ones after it keep the template's
            // values, as items the data does not reach do.
        }
    }
    // The template and its owner are set together, only after the read, so later calls can check
    // that the copy belongs to the current owner.
    fTemplate = std::move(copy);
    fTemplateOwner = owner;
}

void TCLSSWnd::InstallHelpersForAttachedBedorners(TView* view) {
    ReadTemplateData(view);
    if (!fTemplate) return;
    // One helper per item, in the template's item order.
    for (SInt32 i = 1; i <= fTemplate->CountItems(); ++i)
        GetAttachedList()->InsertHelperForBedorner(fTemplate->GetItem(i));
}

void TCLSSWnd::ApplyAttachedHelpersToOwnerView(TView* view) {
    // The base applies the helpers first. The fields are written afterwards only to the owner the
    // template was read for, and only when that owner can keep a handle.
    TBedornWnd::ApplyAttachedHelpersToOwnerView(view);
    MStreamable_AC* owner = OwnerFor(view);
    if (!fTemplate || !owner || owner != fTemplateOwner || !HasPlaceForData(owner)) return;
    Handle data = nullptr;
    GetTemplateData(owner, &data);
    OwnedHandle made;
    // With no handle yet, an empty one is made, and OwnedHandle frees it if writing throws.
    if (!data) {
        made.reset(NewHandle(0));
        ThrowIfMemError_AC();
        data = made.get();
    }
    const Size before = GetHandleSize(data);
    Size written = 0;
    {
        CHandleStream_AC stream(data, 0, true);
        stream.AddFilter(new CBigEndianFilter_AC);
        fTemplate->WriteFields(&stream);
        written = stream.GetPosition();
    }
    // The bytes beyond the values stay; growth room the stream took goes.
    SetHandleSize(data, std::max(before, written));
    ThrowIfMemError_AC();
    SetTemplateData(owner, data);
    // Released only after SetTemplateData has handed the handle to the owner.
    made.release();  // the owner's from here on
}

void TCLSSWnd::ClearBedornerList(TView*) {}

SInt16 TCLSSWnd::GetPanelOffset() const { return kTemplateDataPanelOffset; }

// ---- The panel -----------------------------------------------------------------------------

void TCLSSWnd::InstallPanel(TBedornerHelper* helper) {
    TBedornWnd::InstallPanel(helper);
    // The header is shown only when a helper was installed.
    if (helper) ShowTemplateHeader();
}

void TCLSSWnd::UpdateOwnerText() { ShowTemplateHeader(); }

void TCLSSWnd::ShowTemplateHeader() {
    // Without a template, the header keeps its previous text.
    if (!fTemplate) return;
    NeedSubViewAs<TStaticText>(this, kTemplateNameID).SetText(fTemplate->fName, true);
    NeedSubViewAs<TStaticText>(this, kTemplateSignatureID).SetText(SignatureText(fTemplate->fClassSignature, ""), true);
    NeedSubViewAs<TStaticText>(this, kBaseNameID).SetText(fTemplate->fBaseClassName, false);
    NeedSubViewAs<TStaticText>(this, kBaseSignatureID).SetText(SignatureText(fTemplate->fBaseSignature, "noID"), false);
}

void TCLSSWnd::DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) {
    auto* box = dynamic_cast<TOnOffControl*>(source);
    // The hex checkbox switches the number field in the same superview between hex and decimal.
    // The event is consumed here.
    if (box && eventNumber == mCheckBoxHit && box->GetIdentifier() == kHexBoxID) {
        if (auto* number = FindSubViewAs<THexNumText>(box->GetSuperView(), kNumberFieldID))
            number->SetShowHex(box->IsOn());
        return;
    }
    TBedornWnd::DoEvent(eventNumber, source, event);
}

void InitUCLSSWnd() {
    using Registry = CClassRegistration_AC;
    Registry::RegisterClass_AC<TCLSSWnd>("TCLSSWnd");
    Registry::RegisterClass_AC<TCLSSHelper>("TCLSSHelper");
    Registry::RegisterClass_AC<TBoolTemplateHelper>("TBoolTemplateHelper");
    Registry::RegisterClass_AC<TByteTemplateHelper>("TByteTemplateHelper");
    Registry::RegisterClass_AC<TCharTemplateHelper>("TCharTemplateHelper");
    Registry::RegisterClass_AC<TIDTypeTemplateHelper>("TIDTypeTemplateHelper");
    Registry::RegisterClass_AC<TShortTemplateHelper>("TShortTemplateHelper");
    Registry::RegisterClass_AC<TLongTemplateHelper>("TLongTemplateHelper");
    Registry::RegisterClass_AC<TStringTemplateHelper>("TStringTemplateHelper");
    Registry::RegisterClass_AC<TFloatTemplateHelper>("TFloatTemplateHelper");
    Registry::RegisterClass_AC<TDoubleTemplateHelper>("TDoubleTemplateHelper");
    Registry::RegisterClass_AC<THexNumText>("THexNumText");
    // Installs MakeCLSSWindow as the maker for the template-data window kind.
    SetWindowMaker(kTemplateDataWindowKind, MakeCLSSWindow, true);
}
