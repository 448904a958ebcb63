#include "resources/StandInViews.h"

#include <memory>
#include <vector>

#include "framework/foundation/ClassRegistration_AC.h"

namespace {

// The clipboard view; its own fields live only in memory (the copied resources it carries).
// The real class is the editor's, which the generator does not link: a test built with both
// checks that the resource written with this stand-in is byte for byte what the real class
// writes, and that it reads back as the real class.
constexpr char kPasteVVV[] = "TPasteVVV";
// The clipboard view of class templates; it too carries only what is copied (checked the same
// way against the real class).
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
