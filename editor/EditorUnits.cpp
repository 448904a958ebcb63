#include "editor/EditorUnits.h"

#include "editor/EditorGlobals.h"
#include "framework/dialogs/Alerts.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/toolbox/Resources.h"
#include "streams/EditorSettings.h"

void InitDirectEditText() {}
void InitUMeasWnd() {}
void InitUDecompose() {}
void InitUDisplayWnd() {}
void InitUWSWnd() {}
void InitUHierWnd() {}

void GetRealClassNameHack(CStr255_AC& className) {
    UInt8 at = className.Pos("_VX");
    if (at != 0 && at + 2 == className.Length()) className.SetLength(at - 1);
}

void WarnUser(SInt16 n) {
    CSaveResFile_AC saved(gApplicationRefNum != kResFileNotOpened ? gApplicationRefNum : CurResFile());
    Str255 text = {0};
    GetIndString(text, kWarningListID, n);
    ParamText(CStr255_AC::FromPascal(text));
    Alert(kMessageAlert);
}
