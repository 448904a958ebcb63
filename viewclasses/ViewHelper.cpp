#include "viewclasses/ViewHelper.h"

#include <vector>

#include "framework/foundation/TextUtils_AC.h"
#include "viewclasses/ViewClassUnits.h"

namespace {

std::vector<std::unique_ptr<CViewHelper>>& ViewHelpers() {
    static std::vector<std::unique_ptr<CViewHelper>> helpers;
    return helpers;
}

}  // namespace

SInt16 GetNumberOfViewHelpers() { return SInt16(ViewHelpers().size()); }

CViewHelper* GetIndexedViewHelper(SInt16 n) {
    if (n < 1 || n > GetNumberOfViewHelpers()) return nullptr;
    return ViewHelpers()[size_t(n - 1)].get();
}

CViewHelper* GetViewHelperWithName(const CStr255_AC& name) {
    if (name.IsEmpty()) return nullptr;
    for (const auto& helper : ViewHelpers())
        if (CompareText(helper->GetClassName(), name) == 0) return helper.get();
    return nullptr;
}

CViewHelper* GetViewHelperWithSignature(OSType signature) {
    if (signature == 0) return nullptr;
    for (const auto& helper : ViewHelpers())
        if (helper->GetSignature() == signature) return helper.get();
    return nullptr;
}

void RegisterViewHelper(std::unique_ptr<CViewHelper> helper) {
    if (helper) ViewHelpers().push_back(std::move(helper));
}

void FreeViewHelpersList() { ViewHelpers().clear(); }
