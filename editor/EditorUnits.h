// The registering functions of the editing windows' units and the small services they offer
// the rest of the system. Each registers the classes of its unit that exist.
#pragma once

#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/MacTypes.h"

void InitDirectEditText();
void InitUMeasWnd();
void InitUPalettes();  // also forgets the tool palette
void InitUDecompose();
void InitUDisplayWnd();
void InitUWSWnd();
void InitUHierWnd();
// Registers, under the class names of the resource's windows whose own classes are not there
// yet, a display window that is only titled after the resource; a name already registered keeps
// its class. Called after every unit has registered its classes.
void RegisterDisplayWindowShells();

// The framework class name of an edit-mode variant: a name whose first "_VX" ends it loses
// those three characters; any other name is left as it is.
void GetRealClassNameHack(CStr255_AC& className);

class TView;

// The framework class name of a view, given its registered class name: the class of its standard
// signature when that differs, then without an ending "_VX". A null view is the bad-alloc error.
void GetMAName(TView* view, CStr255_AC& className);

// Item n of the application's warning list shown in the message alert (the application's
// resource file current meanwhile).
inline constexpr SInt16 kMessageAlert = 2001;
inline constexpr ResID kWarningListID = 5002;
void WarnUser(SInt16 n);
