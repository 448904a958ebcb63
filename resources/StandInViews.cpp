#include "resources/StandInViews.h"

#include <memory>
#include <vector>

#include "framework/foundation/ClassRegistration_AC.h"

namespace {

// The clipboard view; its own fields live only in memory (the copied resources it carries).
constexpr char kPasteVVV[] = "TPasteVVV";
// The clipboard view of class templates; it too carries only what is copied.
constexpr char kCLSSClipView[] = "TCLSSClipView";

template <class T>
void RegisterIfMissing(std::vector<const char*>& registered) {
    if (CClassRegistration_AC::GetClassDescFromClassName(T::kClassName)) return;
    CClassRegistration_AC::RegisterClass_AC<T>(T::kClassName);
    registered.push_back(T::kClassName);
}

constexpr const char* kNames[] = {kPasteVVV, kCLSSClipView};

}  // namespace

std::span<const char* const> StandInViewClassNames() { return kNames; }

std::vector<const char*> RegisterStandInViews() {
    std::vector<const char*> registered;
    RegisterIfMissing<TStandInView<kPasteVVV>>(registered);
    RegisterIfMissing<TStandInView<kCLSSClipView>>(registered);
    return registered;
}

bool IsStandInViewClass(std::string_view className) {
    std::unique_ptr<MStreamable_AC> object(CClassRegistration_AC::NewByClassName(className));
    return dynamic_cast<TStandInViewBase*>(object.get()) != nullptr;
}
