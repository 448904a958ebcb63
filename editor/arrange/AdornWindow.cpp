/*
 * Runs the adornment dialog, a modal window whose eight check boxes stand for the bits of an
 * adornment byte, bit 0 first. IAdornWindow sets the boxes from a byte and GetAdorners reads them
 * back. MakeAdornChoiceWindow starts with every box off and closes the window whatever happens.
 */
#include "editor/arrange/AdornWindow.h"

#include <memory>

#include "app/util/RsrcUtilities.h"
#include "app/widgets/WindowPlacement.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/views/CheckBox.h"
#include "framework/views/SubViewLookup.h"
#include "resources/ApplicationResourceIDs.h"

namespace {

constexpr IdentifierType kAdornDialogViewID = 'DLOG';

}  // namespace

void TAdornWindow::IAdornWindow(SInt8 adornment) {
    // Unsigned, so the sign bit shifts as bit 7: -128 becomes 0x80, and only the shadow box is on.
    const auto bits = UInt8(adornment);
    for (size_t bit = 0; bit < std::size(kAdornmentBitIDs); ++bit)
        NeedSubViewAs<TCheckBox>(this, kAdornmentBitIDs[bit]).SetState((bits >> bit) & 1, true);
}

SInt8 TAdornWindow::GetAdorners() const {
    UInt8 bits = 0;
    for (size_t bit = 0; bit < std::size(kAdornmentBitIDs); ++bit)
        if (NeedSubViewAs<TCheckBox>(this, kAdornmentBitIDs[bit]).IsOn()) bits = UInt8(bits | (1u << bit));
    return SInt8(bits);
}

bool MakeAdornChoiceWindow(TDocument* document, SInt8* adornment) {
    TWindow* made = NewApplicationWindow(kAdornmentDialogViewID, document);
    // Closed on every path: a window made for the document would otherwise stay among its windows.
    CScopeExit_AC close([made] { made->Close(); });
    auto* window = dynamic_cast<TAdornWindow*>(made);
    ThrowIfBadAlloc_AC(window);
    // Only checks that the layout has the dialog view.
    NeedSubViewAs<TView>(window, kAdornDialogViewID);
    window->IAdornWindow(0);
    CenterWindowOnScreen(window);
    if (window->PoseModally() != kAdornOKID) return false;
    *adornment = window->GetAdorners();
    return true;
}
