// Arbitrary bytes as a 'View' resource written as Rez source the way the ".r" window writes it:
// the resource itself, in a resource file in memory, with the class templates of a few user
// classes, and in turn with the preferences' layouts that take different paths (the defaults,
// comments with one field per line and a short line, the extra-data option). Whatever the
// bytes, the writer must end the resource properly, leave at most one marker comment where its
// walk stopped, say so exactly then, and leave every byte of the resource as it was.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "app/prefs/Prefs.h"
#include "fuzz/RezWriterCheck.h"
#include "app/util/CLSSMgr.h"
#include "bedorners/DocumentTemplates.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/dialogs/Alerts.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/Resources.h"
#include "framework/toolbox/SysBeep.h"
#include "framework/views/Adorner.h"
#include "framework/views/Behavior.h"
#include "resources/ApplicationResourceFile.h"
#include "rez/WriteRezThreeOh.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "streams/EditorSettings.h"
#include "framework/application/FrameworkRegistrations.h"
#include "framework/foundation/ProgramReport_AC.h"
#include "streams/ProtoViewServer.h"

namespace {

std::unique_ptr<CLSSData> Template(const char* name, const char* base, OSType baseSignature) {
    auto tmpl = std::make_unique<CLSSData>();
    tmpl->fName = name;
    tmpl->fBaseClassName = base;
    tmpl->fBaseSignature = baseSignature;
    return tmpl;
}

struct CFuzzTemplates {
    CFuzzTemplates() {
        auto view = Template("TFuzzView", "TView", 'view');
        view->AddItem(std::make_unique<CLSSItem>(CStr255_AC("count"), kCLSSShort));
        view->AddItem(std::make_unique<CLSSItem>(CStr255_AC("label"), kCLSSString));
        fTemplates.AddCLSSTemplate(std::move(view));
        auto behavior = Template("TFuzzBehavior", "TBehavior", kNoIdentifier);
        behavior->AddItem(std::make_unique<CLSSItem>(CStr255_AC("ratio"), kCLSSDouble));
        fTemplates.AddCLSSTemplate(std::move(behavior));
        fTemplates.CalcBaseClassSize();
    }
    CLSSMgr fTemplates;
    CDocumentTemplates fLookUp{&fTemplates, nullptr};
};

void SetUpOnce() {
    static bool done = [] {
        RegisterAllFrameworkClassesForTools();
        CClassRegistration_AC::RegisterClass_AC<TAdorner>("TAdorner");
        CClassRegistration_AC::RegisterClass_AC<TBehavior>("TBehavior");
        SetProgramReporter_AC([](const std::string&) {});
        SetSysBeepHook({});
        SetAlertResponder([](const AlertShown&) { return SInt16(1); });
        gApplicationRefNum = OpenApplicationResourceFile();  // the comments' texts
        // Its handles go with the file, closed as the process ends.
        std::atexit([] { CloseResFile(gApplicationRefNum); });
        static CFuzzTemplates templates;
        auto* server = new TProtoViewServer;  // the framework's current server owns it
        server->SetTemplates(&templates.fLookUp);
        return true;
    }();
    (void)done;
}

void Layout(int variant, CPrefs& prefs) {
    prefs.fAllowExtraData = variant == 2;
    if (variant == 1) {
        prefs.fRezOptions = 0;
        prefs.Set_ShowComments(true);
        prefs.Set_MaxLineLength(kMinLineLength, false);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SetUpOnce();
    rezfuzz::CheckEachLayout<CWriteRezThreeOh>("rezwriter", kViewResourceType, data, size, Layout, nullptr);
    return 0;
}
