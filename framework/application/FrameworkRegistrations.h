// The framework's registering functions: which classes a view resource can name, under which
// names and signatures, and in which order (class IDs are handed out in registration order).
// Registering a name twice does nothing, so a function may run more than once.
#pragma once

#include <span>
#include <typeinfo>

#include "framework/toolbox/MacTypes.h"
#include "framework/foundation/ClassRegistration_AC.h"

// One class the framework can name in a view resource, as the registering functions and the
// conversions between the 3.0 and R13 forms know it.
struct CFrameworkClass {
    UInt8 fUnit;  // the registering function that registers it
    const char* fClassName;
    OSType fSignature;              // its R13 signature, bound at registration; kNoIdentifier for none
    OSType f3OhSignature;           // the 3.0 base class it is written as in the 3.0 form; 0: its own form
    StreamableFactory_AC fFactory;  // nullptr: a further signature for a class registered before, or
                                    // a class only the conversions name
    const std::type_info* fType;
};

// Every row, in registration order.
std::span<const CFrameworkClass> FrameworkClassTable();

void InitUClipboardMgr();
void RegisterCommonViews();
void InitUAdorners();
void InitUTEView();
void InitUDialog();
void InitUButton();
void InitUCheckbox();
void InitURadio();
void InitUCluster(bool primary, bool secondary);
void InitUIcon(bool suiteAndSmall);
void InitUIconSuite();
void InitUSmallIcon();
void InitUPicture();
void InitUPopup();
void InitUPattern();
void InitUTargetBorderView();
void InitUStaticText();
void InitUEditText();
void InitUNumberText();
void InitUDialogView();
void InitUTabBehaviors();
void InitUGridView();
void InitUFloatWindow();
void InitUDragManager();
void InitUScripting();
void InitUNewControls();
void InitUChasingArrows();
void InitUSlider();
void InitUUpDownControl();
void InitUDisclosureTriangle();
void InitUProgressIndicator();
void InitUSeparator();
void InitUTabbedView();
void InitUIconButton();
void InitULeftFacingDisclosureTriangle();
void InitUBeveledTargetBorderView();
void InitUScrollBarProportional();
void InitDateControl();
void InitTimeControl();
void InitUIconPushButton();
void InitUViewDragger();
void InitUBackgroundAdorner();
void InitUSizer();
void InitUThemeEnvironment();
void RegisterMLTEView();
void RegisterCustomView();

// The text-edit, dialog, tab-behavior, grid, floating-window and drag units, in that order.
void InitFrameworkUnitClasses();
// The extension controls: new controls, the left-facing triangle, the beveled target border,
// the proportional scroll bar, date and time controls, the icon push button and the view dragger.
void InitR13ExtensionClasses();

// What start-up registers before the application object exists, in its order:
// InitUClipboardMgr and RegisterCommonViews, then the text-edit, dialog, tab-behavior, grid,
// floating-window and drag units, and the dispatcher's InitUScripting.
void RegisterFrameworkClasses();

// Everything the framework registers when the application also runs its extension units
// (new controls, background adorners, sizers, theme environments, the text engine view and the
// custom view) in their order; the application interleaves its own classes between these.
void RegisterAllFrameworkClassesForTools();
