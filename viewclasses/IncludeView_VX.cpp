#include "viewclasses/IncludeView_VX.h"

#include <string>

#include "framework/toolbox/TextUtils.h"
#include "streams/ClassRegistration_AC.h"
#include "streams/EditorSettings.h"
#include "streams/ProtoViewServer.h"

TIncludeView_VX::TIncludeView_VX(SInt16 includeID, const CLongPoint_AC& location, const CStr255_AC& name,
                                 SInt16 attributes) {
    SetIncludedResourceID(includeID);
    SetIncludedLocation(location);
    SetResourceInfo(name, attributes);
    SetSizeDeterminers(sizeVariable, sizeVariable);
    Locate(location, false);
    Resize(CLongPoint_AC(kIncludeViewWidth, kIncludeViewHeight), false);
}

void TIncludeView_VX::WriteSubViews(CStream_AC* stream) const {
    // The framework's writer with no include ID writes the count 0 and no resource.
    auto* self = const_cast<TIncludeView_VX*>(this);
    const SInt16 includeID = GetIncludedResourceID();
    self->SetIncludedResourceID(kNoResource);
    struct Restore {
        TIncludeView_VX* view;
        SInt16 id;
        ~Restore() { view->SetIncludedResourceID(id); }
    } restore{self, includeID};
    TIncludeView::WriteSubViews(stream);
}

CStr255_AC TIncludeView_VX::GetText() const {
    std::string text = gEditMode ? "" : "Missing ";
    text += "IncludeViewsAt { " + NumToString(GetIncludedResourceID()) + ", { " + NumToString(GetLocation().v) + ", " +
            NumToString(GetLocation().h) + ", } }";
    return CStr255_AC(text);
}

TIncludeView_MA::TIncludeView_MA() {
    SetIncludedResourceID(kNoResource);
    SetResourceInfo(CStr255_AC(), kIncludeViewAttributes);
}

namespace {
TView* NewIncludeView(ResID id, const CLongPoint_AC& location) {
    return new TIncludeView_VX(id, location, CStr255_AC(), kIncludeViewAttributes);
}
}  // namespace

void InitUIncludeViews() {
    CClassRegistration_AC::RegisterClass_AC<TIncludeView_VX>("TIncludeView_VX");
    CClassRegistration_AC::RegisterSignature("TIncludeView_VX", 'inc@');
    CClassRegistration_AC::RegisterClass_AC<TIncludeView_MA>("TIncludeView_MA");
    gNewIncludeViewHook = &NewIncludeView;
}
