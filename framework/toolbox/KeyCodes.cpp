/*
 * Finds the standard-layout key that types a MacRoman character, and whether Shift is held for it.
 * Characters typed by keys without letters come first, matched one by one against named key codes.
 * Everything else is found by a linear search of a table that lists each key with its plain and
 * shifted character.
 */
#include "framework/toolbox/KeyCodes.h"

#include <cctype>
#include <cstring>

namespace {

// The keys of the standard layout by the character they type without and with Shift.
struct KeyChar {
    UInt8 key;
    char plain;
    char shifted;
};
// Return, Tab and the other keys without letters are absent here because the switch in
// KeyForCharacter handles them. Space lists the same character twice, so it never reports Shift.
constexpr KeyChar kKeys[] = {
    {0x00, 'a', 'A'}, {0x01, 's', 'S'},  {0x02, 'd', 'D'}, {0x03, 'f', 'F'}, {0x04, 'h', 'H'},  {0x05, 'g', 'G'},
    {0x06, 'z', 'Z'}, {0x07, 'x', 'X'},  {0x08, 'c', 'C'}, {0x09, 'v', 'V'}, {0x0B, 'b', 'B'},  {0x0C, 'q', 'Q'},
    {0x0D, 'w', 'W'}, {0x0E, 'e', 'E'},  {0x0F, 'r', 'R'}, {0x10, 'y', 'Y'}, {0x11, 't', 'T'},  {0x12, '1', '!'},
    {0x13, '2', '@'}, {0x14, '3', '#'},  {0x15, '4', '$'}, {0x16, '6', '^'}, {0x17, '5', '%'},  {0x18, '=', '+'},
    {0x19, '9', '('}, {0x1A, '7', '&'},  {0x1B, '-', '_'}, {0x1C, '8', '*'}, {0x1D, '0', ')'},  {0x1E, ']', '}'},
    {0x1F, 'o', 'O'}, {0x20, 'u', 'U'},  {0x21, '[', '{'}, {0x22, 'i', 'I'}, {0x23, 'p', 'P'},  {0x25, 'l', 'L'},
    {0x26, 'j', 'J'}, {0x27, '\'', '"'}, {0x28, 'k', 'K'}, {0x29, ';', ':'}, {0x2A, '\\', '|'}, {0x2B, ',', '<'},
    {0x2C, '/', '?'}, {0x2D, 'n', 'N'},  {0x2E, 'm', 'M'}, {0x2F, '.', '>'}, {0x31, ' ', ' '},  {0x32, '`', '~'},
};

}  // namespace

// Both outputs are set before any test, so a false return still leaves kKeyUnknown and no Shift.
bool KeyForCharacter(UInt8 macRoman, UInt8* keyCode, bool* shifted) {
    *keyCode = kKeyUnknown;
    *shifted = false;
    switch (macRoman) {
        case kCharReturn: *keyCode = kKeyReturn; return true;
        case kCharTab: *keyCode = kKeyTab; return true;
        case kCharBackspace: *keyCode = kKeyDelete; return true;
        case kCharEscape: *keyCode = kKeyEscape; return true;
        case kCharEnter: *keyCode = kKeyEnter; return true;
        case kCharLeftArrow: *keyCode = kKeyLeftArrow; return true;
        case kCharRightArrow: *keyCode = kKeyRightArrow; return true;
        case kCharUpArrow: *keyCode = kKeyUpArrow; return true;
        case kCharDownArrow: *keyCode = kKeyDownArrow; return true;
        case kCharForwardDelete: *keyCode = kKeyForwardDelete; return true;
        default: break;
    }
    for (const auto& k : kKeys) {
        // The first matching entry wins, and Shift is reported only when the character is the
        // entry's shifted form: '!' gives key 0x12 with Shift, and 'a' gives key 0x00 without.
        if (UInt8(k.plain) == macRoman || UInt8(k.shifted) == macRoman) {
            *keyCode = k.key;
            *shifted = UInt8(k.plain) != macRoman;
            return true;
        }
    }
    // Every character in the table and the switch is below 0x80, so any byte from 0x80 up ends
    // here.
    return false;
}
