// Arbitrary bytes read as a 'View' image through the framework view server, with every class the
// framework registers (and TAdorner and TBehavior by name, as the application registers them):
// from a handle and as a 'View' resource of a resource file in memory. A
// tree that reads is written back, and what that image reads as must write the same bytes
// again; the resource must keep all of its bytes whatever happened.
#include <cstdlib>
#include <cstring>
#include <memory>

#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/Resources.h"
#include "framework/views/Adorner.h"
#include "framework/views/Behavior.h"
#include "framework/views/View.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/application/FrameworkRegistrations.h"
#include "framework/foundation/ProgramReport_AC.h"
#include "framework/views/ViewServer.h"
#include "tests/framework/foundation/ResourceImage.h"

namespace {

TViewServer& Server() {
    static TViewServer* server = [] {
        RegisterAllFrameworkClassesForTools();
        CClassRegistration_AC::RegisterClass_AC<TAdorner>("TAdorner");
        CClassRegistration_AC::RegisterClass_AC<TBehavior>("TBehavior");
        SetProgramReporter_AC([](const std::string&) {});  // images of other versions are expected
        return new TViewServer;
    }();
    return *server;
}

// Reads an image as the view server reads a resource: the version word, then the root. The
// image's bytes are left whole.
std::unique_ptr<TView> ReadImage(Handle h) {
    std::unique_ptr<CHandleStream_AC> stream = Server().DoMakeViewStream(-1, h);
    struct KeepWhole {
        CHandleStream_AC& s;
        ~KeepWhole() { s.SetPosition(s.GetSize()); }
    } keepWhole{*stream};
    if (ReadStreamValue_AC<SInt16>(*stream) != kViewResourceVersion) return nullptr;
    return std::unique_ptr<TView>(Server().ReadViewsFrom(*stream, nullptr, {}));
}

bool SameBytes(Handle a, Handle b) {
    return GetHandleSize(a) == GetHandleSize(b) && std::memcmp(*a, *b, size_t(GetHandleSize(a))) == 0;
}

void ReadAsResource(const uint8_t* data, size_t size) {
    std::vector<UInt8> bytes(data, data + size);
    std::vector<UInt8> fork = BuildResourceFork({{kViewResourceType, 128, "", bytes}});
    SInt16 refNum = fork.empty() ? kResFileNotOpened : OpenResFileFromMemory(fork, true, "viewstream");
    if (refNum == kResFileNotOpened) return;
    UseResFile(refNum);
    try {
        std::unique_ptr<TView> root(Server().ReadViewsFromResource(nullptr, nullptr, 128, CLongPoint_AC(20, 10)));
    } catch (const CException_AC&) {
        // Malformed input: a clean error is the expected outcome.
    }
    Handle resource = Get1Resource(kViewResourceType, 128);
    if (!resource || GetHandleSize(resource) != Size(size) || (size && std::memcmp(*resource, data, size) != 0))
        std::abort();  // reading changed the resource
    CloseResFile(refNum);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    OwnedHandle h(NewHandle(Size(size)));
    if (size) std::memcpy(*h, data, size);
    CStr255_AC name;
    (void)IsISOView(h.get(), name);
    try {
        std::unique_ptr<TView> root = ReadImage(h.get());
        if (GetHandleSize(h.get()) != Size(size)) std::abort();  // reading cut the image
        if (!root) return 0;
        OwnedHandle first(Server().WriteViewsToHandle(root.get()));
        std::unique_ptr<TView> again = ReadImage(first.get());
        if (!again) std::abort();  // what the writer wrote must read
        OwnedHandle second(Server().WriteViewsToHandle(again.get()));
        if (!SameBytes(first.get(), second.get())) std::abort();
    } catch (const CException_AC&) {
        // Malformed input: a clean error is the expected outcome.
    }
    ReadAsResource(data, size);
    return 0;
}
