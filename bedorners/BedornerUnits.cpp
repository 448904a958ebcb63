/*
 * Registers the editor's helper, list-view and window classes with the class registry, each under
 * its own class name, so objects can later be made from that name. InitUProtoRes enters the
 * behavior and adorner helpers, then hands on to the sizer helpers and the framework's
 * background-adorner, sizer and theme-environment units. InitUBedornWnd enters the window and its
 * helper list views.
 */
#include "bedorners/BedornerUnits.h"

#include "bedorners/AdornerHelper.h"
#include "bedorners/BedornWnd.h"
#include "bedorners/BehaviorHelper.h"
#include "bedorners/HelperListViews.h"
#include "bedorners/SizerHelpers.h"
#include "framework/application/FrameworkRegistrations.h"
#include "framework/foundation/ClassRegistration_AC.h"

void InitUProtoRes() {
    using Registry = CClassRegistration_AC;
    // The string is the name a helper-list resource gives. A resource naming a class under any
    // other string is skipped when the lists are read.
    Registry::RegisterClass_AC<TBehaviorHelper>("TBehaviorHelper");
    Registry::RegisterClass_AC<TStandardBehaviorHelper>("TStandardBehaviorHelper");
    Registry::RegisterClass_AC<TAdornerHelper>("TAdornerHelper");
    Registry::RegisterClass_AC<TStandardAdornerHelper>("TStandardAdornerHelper");
    Registry::RegisterClass_AC<TResizeIconAdornerHelper>("TResizeIconAdornerHelper");
    Registry::RegisterClass_AC<TCompatibilityAdornerHelper>("TCompatibilityAdornerHelper");
    Registry::RegisterClass_AC<TDialogBehaviorHelper>("TDialogBehaviorHelper");
    Registry::RegisterClass_AC<TTabberHelper>("TTabberHelper");
    Registry::RegisterClass_AC<TViewTabberHelper>("TViewTabberHelper");
    Registry::RegisterClass_AC<TMultiWindowTabberHelper>("TMultiWindowTabberHelper");
    Registry::RegisterClass_AC<TDragDropBehaviorHelper>("TDragDropBehaviorHelper");
    RegisterSizerHelpers();
    InitUBackgroundAdorner();
    InitUSizer();
    InitUThemeEnvironment();
}

void InitUBedornWnd() {
    using Registry = CClassRegistration_AC;
    Registry::RegisterClass_AC<TBedornWnd>("TBedornWnd");
    Registry::RegisterClass_AC<THelperListView>("THelperListView");
    Registry::RegisterClass_AC<TAvailListView>("TAvailListView");
    Registry::RegisterClass_AC<TAddedListView>("TAddedListView");
    Registry::RegisterClass_AC<TAttachedListView>("TAttachedListView");
}
