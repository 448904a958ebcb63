/*
 * Gives the icon button the 'cicn' of its own resource ID as content once it is created, runs its
 * draw through the next handler with the application's file current, and registers the class by
 * name.
 */
#include "viewclasses/CIconButton.h"

#include "app/util/RsrcUtilities.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "viewclasses/ViewClassUnits.h"

void TCIconButton::DoPostCreate(TDocument* document) {
    TIconButton::DoPostCreate(document);
    SetContentRsrcID(kControlContentCIconRes, GetRsrcID());
}

OSStatus TCIconButton::HandleControlEvent(EventHandlerCallRef callRef, const CControlEvent_AC& event) {
    // Only draw events are handled here; every other control event goes to the icon button
    // unchanged.
    if (event.fKind != kEventControlDraw) return TIconButton::HandleControlEvent(callRef, event);
    if (!IsShown()) return noErr;
    CUseApplicationResFile useApplication;
    return CallNextEventHandler(callRef, event);
}

void InitUCIconButton() { CClassRegistration_AC::RegisterClass_AC<TCIconButton>("TCIconButton"); }
