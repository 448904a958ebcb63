// What a window keeps as plain data: the settings that its streamed flag word packs, and the
// toolbox window it shows, recorded as the window's look until the window runtime draws it.
#pragma once

#include "framework/foundation/Geometry_AC.h"
#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/MacTypes.h"

// The bits of a window's flag word, most significant first; bit 0 is always 0.
inline constexpr UInt16 kWindowHasCloseBox = 0x8000;
inline constexpr UInt16 kWindowResizable = 0x4000;
inline constexpr UInt16 kWindowDoFirstClick = 0x2000;  // clear: the first click only activates
inline constexpr UInt16 kWindowFreeOnClosing = 0x1000;
inline constexpr UInt16 kWindowDisposeOnFree = 0x0800;
inline constexpr UInt16 kWindowClosesDocument = 0x0400;
inline constexpr UInt16 kWindowOpensWithDocument = 0x0200;
inline constexpr UInt16 kWindowAdaptToScreen = 0x0100;
inline constexpr UInt16 kWindowStagger = 0x0080;
inline constexpr UInt16 kWindowForceOnScreen = 0x0040;
inline constexpr UInt16 kWindowCenterVertically = 0x0020;
inline constexpr UInt16 kWindowCenterHorizontally = 0x0010;
inline constexpr UInt16 kWindowFloats = 0x0008;
inline constexpr UInt16 kWindowHidesOnSuspend = 0x0004;
inline constexpr UInt16 kWindowGeneratesActivates = 0x0002;

// The fifteen window settings the flag word carries.
struct CWindowFlags {
    bool fHasCloseBox = true;
    bool fResizable = true;
    bool fDoFirstClick = false;
    bool fFreeOnClosing = true;
    bool fDisposeOnFree = false;  // set when the window makes its own toolbox window
    bool fClosesDocument = true;
    bool fOpensWithDocument = true;
    bool fAdaptToScreen = true;
    bool fStagger = false;
    bool fForceOnScreen = true;
    bool fCenterVertically = false;
    bool fCenterHorizontally = false;
    bool fFloats = false;
    bool fHidesOnSuspend = false;
    bool fGeneratesActivates = false;

    UInt16 Pack() const;
    static CWindowFlags Unpack(UInt16 word);  // bit 0 carries nothing
    friend bool operator==(const CWindowFlags&, const CWindowFlags&) = default;
};

// Window kinds of the toolbox window.
inline constexpr SInt16 kUserWindowKind = 8;
inline constexpr SInt16 kFloatWindowKind = 128;

// Window definition IDs that matter to the framework's windows.
inline constexpr SInt16 kDocumentProc = 0;

// A toolbox window as plain data: what it would show and how.
struct CToolboxWindowData {
    SInt16 fProcID = kDocumentProc;
    SInt16 fWindowKind = kUserWindowKind;
    CLongRect_AC fBounds;  // the content in the coordinates the window's location is given in
    CStr255_AC fTitle;
    SInt16 fTitleWidth = 0;  // the title's width in the system font
    bool fHasGoAway = false;
    bool fVisible = false;
};

// Makes the n-th toolbox window made from now (1-based) fail as the window manager fails without
// memory, so that tests can prove a caller keeps its window whole. n == 0 turns the fault off.
void InjectWindowCreationFaultForTesting(int occurrence);
