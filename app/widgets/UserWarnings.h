// The warnings the application gives the user as items of its warning list, shown in the message
// alert, and the names of view classes as the user reads them (edit-mode variants under their
// framework names).
#pragma once

#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/MacTypes.h"

class TView;

// Item n of the application's warning list shown in the message alert (the application's
// resource file current meanwhile).
inline constexpr SInt16 kMessageAlert = 2001;
inline constexpr ResID kWarningListID = 5002;
void WarnUser(SInt16 n);
// The same, the item following the name given in quotes: “name” item.
void WarnUserAbout(const CStr255_AC& name, SInt16 n);

// The framework class name of an edit-mode variant: a name whose first "_VX" ends it loses
// those three characters; any other name is left as it is.
void GetRealClassNameHack(CStr255_AC& className);

// The framework class name of a view, given its registered class name: the class of its standard
// signature when that differs, then without an ending "_VX". A null view is the bad-alloc error.
void GetMAName(TView* view, CStr255_AC& className);
