// Keyboard codes as the runtime sees them: virtual key codes of the standard (US) keyboard, the
// character codes of the keys that type no letter, and the modifier bits of an event record.
#pragma once

#include "framework/toolbox/MacTypes.h"

// Modifier bits, laid out as in the event record.
inline constexpr UInt16 kModifierCommand = 0x0100;
inline constexpr UInt16 kModifierShift = 0x0200;
inline constexpr UInt16 kModifierCapsLock = 0x0400;
inline constexpr UInt16 kModifierOption = 0x0800;
inline constexpr UInt16 kModifierControl = 0x1000;

// Virtual key codes of keys that type no letter.
inline constexpr UInt8 kKeyReturn = 0x24;
inline constexpr UInt8 kKeyTab = 0x30;
inline constexpr UInt8 kKeySpace = 0x31;
inline constexpr UInt8 kKeyDelete = 0x33;  // backspace
inline constexpr UInt8 kKeyEscape = 0x35;
inline constexpr UInt8 kKeyEnter = 0x4C;
inline constexpr UInt8 kKeyHelp = 0x72;
inline constexpr UInt8 kKeyHome = 0x73;
inline constexpr UInt8 kKeyPageUp = 0x74;
inline constexpr UInt8 kKeyForwardDelete = 0x75;
inline constexpr UInt8 kKeyEnd = 0x77;
inline constexpr UInt8 kKeyPageDown = 0x79;
inline constexpr UInt8 kKeyLeftArrow = 0x7B;
inline constexpr UInt8 kKeyRightArrow = 0x7C;
inline constexpr UInt8 kKeyDownArrow = 0x7D;
inline constexpr UInt8 kKeyUpArrow = 0x7E;
// F1 to F12, in order.
inline constexpr UInt8 kKeyFunction[12] = {0x7A, 0x78, 0x63, 0x76, 0x60, 0x61, 0x62, 0x64, 0x65, 0x6D, 0x67, 0x6F};

// The character codes those keys give.
inline constexpr UInt8 kCharHome = 0x01;
inline constexpr UInt8 kCharEnter = 0x03;
inline constexpr UInt8 kCharEnd = 0x04;
inline constexpr UInt8 kCharHelp = 0x05;
inline constexpr UInt8 kCharBackspace = 0x08;
inline constexpr UInt8 kCharTab = 0x09;
inline constexpr UInt8 kCharPageUp = 0x0B;
inline constexpr UInt8 kCharPageDown = 0x0C;
inline constexpr UInt8 kCharReturn = 0x0D;
inline constexpr UInt8 kCharFunctionKey = 0x10;
inline constexpr UInt8 kCharEscape = 0x1B;
inline constexpr UInt8 kCharLeftArrow = 0x1C;
inline constexpr UInt8 kCharRightArrow = 0x1D;
inline constexpr UInt8 kCharUpArrow = 0x1E;
inline constexpr UInt8 kCharDownArrow = 0x1F;
inline constexpr UInt8 kCharForwardDelete = 0x7F;

// The key that types a character on the standard keyboard and whether Shift is held for it;
// false for characters no single key types (they arrive as text with key code 0xFF).
bool KeyForCharacter(UInt8 macRoman, UInt8* keyCode, bool* shifted);
inline constexpr UInt8 kKeyUnknown = 0xFF;
