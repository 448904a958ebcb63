// Arbitrary bytes as a 2.0 'view' resource written as Rez source the way the 2.0 writer writes a
// resource itself: in a resource file in memory, with the application's table of view-type
// keywords, and in turn with the preferences' layouts that take different paths (the defaults,
// comments with one field per line, a short line and the open brace on its own line, the extra
// tab of the class part). Whatever the bytes, the writer must never read past the resource, end
// the resource properly, leave at most one marker comment where its walk stopped, say so exactly
// then, and leave every byte of the resource as it was.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "app/prefs/Prefs.h"
#include "fuzz/RezWriterCheck.h"
#include "app/manager/VBCManager.h"
#include "framework/dialogs/Alerts.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/Resources.h"
#include "framework/toolbox/SysBeep.h"
#include "resources/ApplicationResourceFile.h"
#include "resources/ApplicationResourceIDs.h"
#include "rez/MapIDToString.h"
#include "rez/WriteRezTwoOh.h"
#include "streams/EditorSettings.h"
#include "framework/foundation/ProgramReport_AC.h"

namespace {

CMapIDToString* pKeywords = nullptr;

void SetUpOnce() {
    static bool done = [] {
        SetProgramReporter_AC([](const std::string&) {});
        SetSysBeepHook({});
        SetAlertResponder([](const AlertShown&) { return SInt16(1); });
        gApplicationRefNum = OpenApplicationResourceFile();  // the comments and the keywords
        // Its handles go with the file, closed as the process ends.
        std::atexit([] { CloseResFile(gApplicationRefNum); });
        UseResFile(gApplicationRefNum);
        pKeywords = new CMapIDToString(kIDToNameStringsID);
        return true;
    }();
    (void)done;
}

void Layout(int variant, CPrefs& prefs) {
    if (variant == 1) {
        prefs.fRezOptions = 0;
        prefs.Set_ShowComments(true);
        prefs.Set_MaxLineLength(kMinLineLength, true);
        prefs.Set_CRB4OpenCurly(true);
    } else if (variant == 2) {
        prefs.Set_DetailXtraTab(true);
        prefs.Set_ShowComments(true);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SetUpOnce();
    rezfuzz::CheckEachLayout<CWriteRezTwoOh>("rezwriter2", kOldViewResourceType, data, size, Layout, pKeywords);
    return 0;
}
