/*
 * Gives include views of edited resources their edit-mode behaviour. After creation each view
 * decides whether its included resource exists and may be built, and stores that in
 * fHasIncludedViews. Only in run mode, with that flag set, does the framework get the real include
 * ID. Otherwise a scoped guard blanks the ID while the framework creates or writes the view, so
 * nothing from the other resource is built or written. Drawing and subview frame changes follow
 * the same flag.
 */
#include "viewclasses/IncludeView_VX.h"

#include <string>

#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/foundation/TextStyle_AC.h"
#include "framework/foundation/TextUtils_AC.h"
#include "framework/toolbox/Fonts.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/toolbox/Resources.h"
#include "framework/toolbox/TextUtils.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "streams/EditorSettings.h"
#include "streams/ProtoViewServer.h"
#include "viewclasses/ViewTwins.h"

namespace {

constexpr ResType kOldViewResourceType = 'view';

// The include ID set to none for a scope and given back when it ends, also by an exception.
class CIncludeIDOff {
public:
    // Takes a const view so that const methods such as WriteSubViews can use it; the saved ID is
    // what the destructor puts back.
    explicit CIncludeIDOff(const TIncludeView& view)
        : fView(const_cast<TIncludeView&>(view)), fSavedID(view.GetIncludedResourceID()) {
        fView.SetIncludedResourceID(kNoResource);
    }
    ~CIncludeIDOff() { fView.SetIncludedResourceID(fSavedID); }
    // A copy would put the saved ID back a second time.
    CIncludeIDOff(const CIncludeIDOff&) = delete;
    CIncludeIDOff& operator=(const CIncludeIDOff&) = delete;

private:
    TIncludeView& fView;
    SInt16 fSavedID;
};

}  // namespace

TIncludeView_VX::TIncludeView_VX(SInt16 includeID, const CLongPoint_AC& location, const CStr255_AC& name,
                                 SInt16 attributes) {
    SetIncludedResourceID(includeID);
    SetResourceInfo(name, attributes);
    SetSizeDeterminers(sizeVariable, sizeVariable);
    SetFrame(CLongRect_AC(location, location + CLongPoint_AC(kIncludeViewWidth, kIncludeViewHeight)), false);
    SetIncludedLocation(location);
}

// The flag is set on the copy by hand, so the copy draws and forwards frame changes as the
// original decided.
std::unique_ptr<TIncludeView_VX> TIncludeView_VX::Clone() const {
    std::unique_ptr<TIncludeView_VX> copy = CopyAs(*this);
    copy->fHasIncludedViews = fHasIncludedViews;
    return copy;
}

bool TIncludeView_VX::FindIncludedResource() const {
    const SInt16 id = GetIncludedResourceID();
    // No lookup is made for an include view without an ID.
    if (id == kNoResource) return false;
    if (Handle view = GetResource(kViewResourceType, id)) {
        CStr255_AC isoName;
        // A 'View' shorter than its version word holds no hierarchy to include, as an ISO one.
        if (GetHandleSize(view) >= 2 && !IsISOView(view, isoName)) return true;
        // An ISO 'View', or one too short for its version word, is released before the older type
        // is tried.
        ReleaseResource(view);
    }
    SetResLoad(false);
    CScopeExit_AC loadAgain([] { SetResLoad(true); });
    // With loading off the lookup only tests that the 'view' exists; the scope guard turns loading
    // back on even if the lookup throws.
    return GetResource(kOldViewResourceType, id) != nullptr;
}

bool TIncludeView_VX::WouldIncludeItself() const {
    // The include views around this one that built their views are the ones being built now.
    SInt32 depth = 1;
    // This view counts as depth 1, and only ancestors that built their views raise the count. With
    // kMaxIncludeDepth 16, fifteen building ancestors reach depth 16 and pass, while a sixteenth
    // makes 17 and refuses.
    for (TView* super = GetSuperView(); super; super = super->GetSuperView()) {
        auto* around = dynamic_cast<TIncludeView_VX*>(super);
        if (!around || !around->fHasIncludedViews) continue;
        if (around->GetIncludedResourceID() == GetIncludedResourceID()) return true;
        if (++depth > kMaxIncludeDepth) return true;
    }
    return false;
}

void TIncludeView_VX::DoPostCreate(TDocument* document) {
    bool found = FindIncludedResource();
    // The nesting test is needed only in run mode, since edit mode never builds included views. In
    // edit mode the flag only records whether the resource exists.
    if (found && !gEditMode && WouldIncludeItself()) found = false;
    // Set before the framework builds anything, so include views built inside this one see it
    // through WouldIncludeItself.
    fHasIncludedViews = found;
    if (!gEditMode && fHasIncludedViews) {
        TIncludeView::DoPostCreate(document);
        return;
    }
    // The framework's creation runs with no include ID, and the ID comes back when the guard ends.
    CIncludeIDOff noInclude(*this);
    TIncludeView::DoPostCreate(document);
}

void TIncludeView_VX::WriteSubViews(CStream_AC* stream) const {
    // The framework's writer with no include ID writes the count 0 and no resource.
    CIncludeIDOff noInclude(*this);
    TIncludeView::WriteSubViews(stream);
}

void TIncludeView_VX::Locate(const CLongPoint_AC& location, bool invalidate) {
    TIncludeView::Locate(location, invalidate);
    // Reads back the location the framework settled on rather than the argument, so the included
    // location always matches the frame.
    SetIncludedLocation(GetLocation());
}

void TIncludeView_VX::SubViewChangedFrame(TView* subView, const CLongRect_AC& oldFrame, const CLongRect_AC& newFrame,
                                          bool invalidate) {
    // In edit mode, or with nothing built, subview frame changes are not passed to the framework.
    if (!gEditMode && fHasIncludedViews) TIncludeView::SubViewChangedFrame(subView, oldFrame, newFrame, invalidate);
}

void TIncludeView_VX::Draw(const CLongRect_AC& area) {
    // The text is drawn in Monaco, condensed, at the application style's size and colour, inside
    // the view's extent.
    if (gEditMode || !fHasIncludedViews) {
        const CStr255_AC text = GetText();
        const CTextStyle_AC& style = CTextStyle_AC::kApplicationStyle;
        PenNormal();
        TextFont(kFontIDMonaco);
        TextFace(condense);
        TextSize(style.fTextSize);
        RGBForeColor(&style.fTextColor);
        TextBox_AC(text, GetQDExtent(), 0);
    }
    // The framework's drawing follows in every mode.
    TIncludeView::Draw(area);
}

// In run mode, ID 200 at v 10, h 20 gives "Missing IncludeViewsAt { 200, { 10, 20, } }"; edit mode
// drops "Missing ".
CStr255_AC TIncludeView_VX::GetText() const {
    std::string text = gEditMode ? "" : "Missing ";
    text += "IncludeViewsAt { " + NumToString(GetIncludedResourceID()) + ", { " + NumToString(GetLocation().v) + ", " +
            NumToString(GetLocation().h) + ", } }";
    return CStr255_AC(text);
}

TIncludeView_MA::TIncludeView_MA() {
    // The plain twin starts with no include ID, an empty name and the default attributes.
    SetIncludedResourceID(kNoResource);
    SetResourceInfo(CStr255_AC(), kIncludeViewAttributes);
}

namespace {
TView* NewIncludeView(ResID id, const CLongPoint_AC& location) {
    // The view server's hook gets an edit-mode include view with an empty name and the default
    // attributes at the given location.
    return new TIncludeView_VX(id, location, CStr255_AC(), kIncludeViewAttributes);
}
}  // namespace

void InitUIncludeViews() {
    // The edit-mode class is registered by name and signature, the plain twin by name alone, and
    // then the hook is installed.
    CClassRegistration_AC::RegisterClass_AC<TIncludeView_VX>("TIncludeView_VX");
    CClassRegistration_AC::RegisterSignature("TIncludeView_VX", 'inc@');
    CClassRegistration_AC::RegisterClass_AC<TIncludeView_MA>("TIncludeView_MA");
    gNewIncludeViewHook = &NewIncludeView;
}
