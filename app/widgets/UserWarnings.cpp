/*
 * Shows numbered warnings from the application's string list in the message alert, and turns
 * registered view-class names back into framework class names.
 */
#include "app/widgets/UserWarnings.h"

#include <string>

#include "framework/dialogs/Alerts.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/toolbox/Resources.h"
#include "framework/views/View.h"
#include "streams/EditorSettings.h"

void GetRealClassNameHack(CStr255_AC& className) {
    UInt8 at = className.Pos("_VX");
    // Pos is 1-based and gives 0 for none. For "TButton_VX" (length 10) it gives 8, and 8 + 2 =
    // 10, so the length drops to 7.
    if (at != 0 && at + 2 == className.Length()) className.SetLength(at - 1);
}

void GetMAName(TView* view, CStr255_AC& className) {
    ThrowIfBadAlloc_AC(view);
    // An empty name skips the signature lookup and only loses its suffix. Otherwise the class
    // registered for the view's standard signature replaces the name.
    if (className.Length() != 0)
        if (const CClassDesc_AC* desc = CClassRegistration_AC::GetClassDescFromSignature(view->GetStandardSignature());
            desc && CStr255_AC(desc->fClassName) != className)
            className = CStr255_AC(desc->fClassName);
    GetRealClassNameHack(className);
}

void WarnUser(SInt16 n) { WarnUserAbout(CStr255_AC(), n); }

void WarnUserAbout(const CStr255_AC& name, SInt16 n) {
    // The string list is read from the application's resource file while saved is in scope.
    CSaveResFile_AC saved(gApplicationRefNum != kResFileNotOpened ? gApplicationRefNum : CurResFile());
    Str255 text = {0};
    GetIndString(text, kWarningListID, n);
    CStr255_AC message;
    if (!name.IsEmpty()) {
        constexpr char kLeftQuote = char(0xD2), kRightQuote = char(0xD3);  // in Mac Roman
        message = CStr255_AC(std::string(1, kLeftQuote) + name.ToString() + kRightQuote + " ");
    }
    message += CStr255_AC::FromPascal(text);
    ParamText(message);
    StdAlert(kMessageAlert);
}
