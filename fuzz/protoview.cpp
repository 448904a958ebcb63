// Arbitrary bytes read as a 'View' image the way a document's resource is read for editing:
// through the editor-mode view server, with class templates for a few user classes. A tree
// that reads is written back through the editor-mode writer, and what that image reads as must
// write the same bytes again. With the extra-data option on, the bytes a 3.0 view keeps are
// found by a heuristic that looks at what follows them up to the end of the image, so the
// image written may split differently when read again: then reading and writing must only
// fail cleanly. The resource path must keep all of the resource's bytes.
#include <cstdlib>
#include <cstring>
#include <memory>

#include "app/util/CLSSMgr.h"
#include "bedorners/CustomBehaviors.h"
#include "bedorners/DocumentTemplates.h"
#include "editor/worksheet/InterAction.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/dialogs/Alerts.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/Resources.h"
#include "framework/toolbox/SysBeep.h"
#include "framework/views/Adorner.h"
#include "framework/views/Behavior.h"
#include "framework/views/View.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "streams/EditorSettings.h"
#include "framework/application/FrameworkRegistrations.h"
#include "streams/ObjectDictionary.h"
#include "framework/foundation/ProgramReport_AC.h"
#include "streams/ProtoViewServer.h"
#include "tests/framework/foundation/ResourceImage.h"

namespace {

bool pAllowExtraData = false;

std::unique_ptr<CLSSData> Template(const char* name, const char* base, OSType baseSignature) {
    auto tmpl = std::make_unique<CLSSData>();
    tmpl->fName = name;
    tmpl->fBaseClassName = base;
    tmpl->fBaseSignature = baseSignature;
    return tmpl;
}

void AddItem(CLSSData& tmpl, const char* name, SInt16 type) {
    tmpl.AddItem(std::make_unique<CLSSItem>(CStr255_AC(name), type));
}

// The document's templates: a user view over a user view, a user adorner and a user behavior.
struct CFuzzDocument {
    CFuzzDocument() {
        auto base = Template("TFuzzBaseView", "TView", 'view');
        AddItem(*base, "count", kCLSSShort);
        AddItem(*base, "label", kCLSSString);
        fTemplates.AddCLSSTemplate(std::move(base));
        auto view = Template("TFuzzView", "TFuzzBaseView", 'view');
        AddItem(*view, "flag", kCLSSBool);
        fTemplates.AddCLSSTemplate(std::move(view));
        auto adorner = Template("TFuzzAdorner", "TAdorner", kNoIdentifier);
        AddItem(*adorner, "colour", kCLSSLong);
        fTemplates.AddCLSSTemplate(std::move(adorner));
        auto behavior = Template("TFuzzBehavior", "TBehavior", kNoIdentifier);
        AddItem(*behavior, "ratio", kCLSSDouble);
        AddItem(*behavior, "kind", kCLSSIDType);
        fTemplates.AddCLSSTemplate(std::move(behavior));
        fTemplates.CalcBaseClassSize();
    }
    CLSSMgr fTemplates;
    CDocumentTemplates fLookUp{&fTemplates, nullptr};
};

TProtoViewServer& Server() {
    static TProtoViewServer* server = [] {
        RegisterAllFrameworkClassesForTools();
        CClassRegistration_AC::RegisterClass_AC<TAdorner>("TAdorner");
        CClassRegistration_AC::RegisterClass_AC<TBehavior>("TBehavior");
        InitUResponders();
        InitCustomBehaviors();
        InitUObjectDictionary();
        SetProgramReporter_AC([](const std::string&) {});  // images of other versions are expected
        SetSysBeepHook({});
        SetAlertResponder([](const AlertShown&) { return SInt16(1); });
        gAllowExtraDataPref = &pAllowExtraData;
        static CFuzzDocument document;
        auto* made = new TProtoViewServer;
        made->SetTemplates(&document.fLookUp);
        made->SetEditorMode(true);
        return made;
    }();
    return *server;
}

bool SameBytes(Handle a, Handle b) {
    return GetHandleSize(a) == GetHandleSize(b) && std::memcmp(*a, *b, size_t(GetHandleSize(a))) == 0;
}

void ReadAsResource(const uint8_t* data, size_t size) {
    std::vector<UInt8> bytes(data, data + size);
    std::vector<UInt8> fork = BuildResourceFork({{kViewResourceType, 128, "", bytes}});
    SInt16 refNum = fork.empty() ? kResFileNotOpened : OpenResFileFromMemory(fork, true, "protoview");
    if (refNum == kResFileNotOpened) return;
    UseResFile(refNum);
    try {
        std::unique_ptr<TView> root(Server().ReadViewsFromResource(nullptr, nullptr, 128, CLongPoint_AC()));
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
    TProtoViewServer& server = Server();
    OwnedHandle h(NewHandle(Size(size)));
    if (size) std::memcpy(*h, data, size);
    for (bool allowExtraData : {false, true}) {
        pAllowExtraData = allowExtraData;
        try {
            std::unique_ptr<TView> root(server.ReadViewsFromHandle(nullptr, h.get(), CLongPoint_AC()));
            if (GetHandleSize(h.get()) != Size(size)) std::abort();  // reading cut the image
            if (!root) continue;
            OwnedHandle first(server.WriteViewsToHandle(root.get()));
            std::unique_ptr<TView> again(server.ReadViewsFromHandle(nullptr, first.get(), CLongPoint_AC()));
            if (allowExtraData) continue;
            if (!again) std::abort();  // what the writer wrote must read
            OwnedHandle second(server.WriteViewsToHandle(again.get()));
            if (!SameBytes(first.get(), second.get())) std::abort();
        } catch (const CException_AC&) {
            // Malformed input: a clean error is the expected outcome.
        }
    }
    ReadAsResource(data, size);
    return 0;
}
