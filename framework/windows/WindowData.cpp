// A window's plain data: packing its flag word, and making the record of its toolbox window.
#include "framework/windows/WindowData.h"

#include <algorithm>

#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/Fonts.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/toolbox/Resources.h"
#include "framework/views/Control.h"
#include "framework/windows/Window.h"

namespace {

// Pairs one bit of the flag word with the CWindowFlags member it carries. Pack and Unpack walk the
// same table, so the two stay in step.
struct FlagBit {
    UInt16 bit;
    bool CWindowFlags::*flag;
};

// One entry for each setting. A member of CWindowFlags with no entry here is neither written to
// the flag word nor read from it, and bit 0 is never set.
const FlagBit kFlagBits[] = {
    {kWindowHasCloseBox, &CWindowFlags::fHasCloseBox},
    {kWindowResizable, &CWindowFlags::fResizable},
    {kWindowDoFirstClick, &CWindowFlags::fDoFirstClick},
    {kWindowFreeOnClosing, &CWindowFlags::fFreeOnClosing},
    {kWindowDisposeOnFree, &CWindowFlags::fDisposeOnFree},
    {kWindowClosesDocument, &CWindowFlags::fClosesDocument},
    {kWindowOpensWithDocument, &CWindowFlags::fOpensWithDocument},
    {kWindowAdaptToScreen, &CWindowFlags::fAdaptToScreen},
    {kWindowStagger, &CWindowFlags::fStagger},
    {kWindowForceOnScreen, &CWindowFlags::fForceOnScreen},
    {kWindowCenterVertically, &CWindowFlags::fCenterVertically},
    {kWindowCenterHorizontally, &CWindowFlags::fCenterHorizontally},
    {kWindowFloats, &CWindowFlags::fFloats},
    {kWindowHidesOnSuspend, &CWindowFlags::fHidesOnSuspend},
    {kWindowGeneratesActivates, &CWindowFlags::fGeneratesActivates},
};

// The number of toolbox windows still to be made before the injected fault; 0 means no fault is
// pending.
int pWindowFaultCountdown = 0;

// A hostile location and size must not overflow when the bounds are worked out.
SInt32 Clamped(SInt64 value) { return SInt32(std::clamp<SInt64>(value, INT32_MIN, INT32_MAX)); }

}  // namespace

UInt16 CWindowFlags::Pack() const {
    UInt16 word = 0;
    for (const FlagBit& b : kFlagBits)
        if (this->*b.flag) word |= b.bit;
    return word;
}

// Starts from the default flags, but every member in the table is overwritten, so no default
// survives. For example, word 0x8000 yields fHasCloseBox alone set, with fResizable and the other
// default-true settings cleared.
CWindowFlags CWindowFlags::Unpack(UInt16 word) {
    CWindowFlags flags;
    for (const FlagBit& b : kFlagBits) flags.*b.flag = (word & b.bit) != 0;
    return flags;
}

void InjectWindowCreationFaultForTesting(int occurrence) { pWindowFaultCountdown = occurrence; }

void TWindow::CreateToolboxWindow() {
    // The countdown only moves while it is positive. Set to 2, the first call passes with 1 left,
    // the second throws and leaves 0, and later calls pass. The throw comes before anything is
    // assigned, so the old toolbox window and flags stay as they were.
    if (pWindowFaultCountdown > 0 && --pWindowFaultCountdown == 0)
        ThrowException_AC(memFullErr, "no memory for the window");
    auto window = std::make_unique<CToolboxWindowData>();
    window->fProcID = fProcID;
    window->fHasGoAway = fWindowFlags.fHasCloseBox;
    // The right and bottom edges are summed in 64 bits and then clamped. A location h of INT32_MAX
    // - 10 with a width of 100 gives a right edge of INT32_MAX instead of a wrapped negative one.
    window->fBounds = CLongRect_AC(fLocation.h, fLocation.v, Clamped(SInt64(fLocation.h) + fSize.h),
                                   Clamped(SInt64(fLocation.v) + fSize.v));
    if (fTitleRsrcID != kNoResource) {
        Str255 title;
        GetIndString(title, fTitleRsrcID, fTitleIndex);
        window->fTitle = CStr255_AC::FromPascal(title);
        // The title bar draws the window's own title, so a title read from a resource is that.
        fTitle = window->fTitle;
    }
    {
        CSavePort savePort;
        TextFont(systemFont);
        TextFace(normal);
        TextSize(0);
        // The title is measured in the system font at its default size (size 0), plain.
        window->fTitleWidth = StringWidth(window->fTitle.Pascal());
    }
    // Replacing the pointer frees any toolbox window made earlier.
    fToolboxWindow = std::move(window);
    // A window that made its toolbox window also gets rid of it.
    fWindowFlags.fDisposeOnFree = true;
}

void TWindow::FreeIfWMgrWindow() {
    // The controls are deleted first, while the toolbox window they were made in still exists.
    DeleteControls(this);
    fToolboxWindow.reset();
}

void TWindow::SetDialogItems(IdentifierType defaultItem, IdentifierType cancelItem) {
    fDefaultItemID = defaultItem;
    fCancelItemID = cancelItem;
}
