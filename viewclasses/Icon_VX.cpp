/*
 * Builds the edit-mode icon and small icon and ties the placeholder test to the making of each
 * toolbox control. The constructors only store the named ID. DeleteControl forgets the
 * placeholder, so the next control tests the resource again.
 */
#include "viewclasses/Icon_VX.h"

#include "viewclasses/ViewClassUnits.h"

TIcon_VX::TIcon_VX(const CLongPoint_AC& location, const CLongPoint_AC& size, SizeDeterminer hDeterminer,
                   SizeDeterminer vDeterminer, SInt16 id, bool preferColor) {
    PlaceNewView(*this, location, size, hDeterminer, vDeterminer);
    SetPreferColor(preferColor);
    fIconRsrcID = id;  // tested when the control is made
}

void TIcon_VX::DeleteControl() {
    // Forgotten before the control goes, so the next test sees a mode switch or a resource the
    // document has since gained.
    ForgetPlaceholder();
    TIcon::DeleteControl();
}

void TIcon_VX::GetCreateParameters(ControlButtonContentInfo* content, bool& hasContent) {
    // The test runs before the framework gathers its parameters, so the control is made from
    // whatever ID the test leaves in the shown field.
    CheckNamedResource();
    TIcon::GetCreateParameters(content, hasContent);
}

TSmallIcon_VX::TSmallIcon_VX(const CLongPoint_AC& location, const CLongPoint_AC& size, SizeDeterminer hDeterminer,
                             SizeDeterminer vDeterminer, SInt16 id) {
    PlaceNewView(*this, location, size, hDeterminer, vDeterminer);
    fIconRsrcID = id;  // tested when the control is made
}

void TSmallIcon_VX::DeleteControl() {
    ForgetPlaceholder();
    TSmallIcon::DeleteControl();
}

void TSmallIcon_VX::SetSmallIcon(SInt16 id, bool redraw) {
    // Only the placeholder ID arriving while the placeholder already shows goes straight to the
    // framework. Any other ID, including the placeholder's while a real icon shows, goes through
    // NameResource.
    if (IsUsingPlaceholder() && id == PlaceholderID())
        ShowID(id, redraw);
    else
        NameResource(id, redraw);
}

void InitUIcon_VX() {
    RegisterEditModeClass<TIcon_VX>("TIcon_VX", 'icon');
    RegisterPlainTwin<TIcon_MA>("TIcon_MA");
    RegisterEditModeClass<TSmallIcon_VX>("TSmallIcon_VX", 'sicn');
    RegisterPlainTwin<TSmallIcon_MA>("TSmallIcon_MA");
}
