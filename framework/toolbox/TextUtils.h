// The classic Text Utilities over Mac Roman bytes: comparison with and without case and
// diacritical marks, the sorting order of names, upper-casing, and decimal numbers.
//
// Case and diacritical rules of Mac Roman: an accented letter's base letter is the same letter
// without its mark ('é' -> 'e', 'Ø' -> 'O', the dotless 'ı' -> 'i'); upper-casing maps a letter to
// its capital where Mac Roman has one ('é' -> 'É', 'ÿ' -> 'Ÿ', 'æ' -> 'Æ'); 'ß', 'µ' and the
// ordinal indicators have none and stay as they are. Bytes below 0x80 follow ASCII.
#pragma once

#include <string>
#include <string_view>

#include "framework/toolbox/MacTypes.h"

// One byte, upper-cased. With diacSensitive false the accent goes as well ('é' -> 'E').
UInt8 MacRomanUpper(UInt8 c, bool diacSensitive);
// One byte without its diacritical mark, case kept ('é' -> 'e', 'Å' -> 'A').
UInt8 MacRomanStripDiacritic(UInt8 c);

// Equality as the classic EqualString: the same length and the same bytes once case (unless
// caseSensitive) and diacritical marks (unless diacSensitive) are set aside.
bool EqualString(std::string_view a, std::string_view b, bool caseSensitive, bool diacSensitive);
bool EqualString(ConstStr255Param a, ConstStr255Param b, bool caseSensitive, bool diacSensitive);

// -1, 0 or 1 as the classic RelString: byte order of the texts after the same folding as
// EqualString, a text that is a prefix of the other first.
SInt16 RelString(std::string_view a, std::string_view b, bool caseSensitive, bool diacSensitive);
SInt16 RelString(ConstStr255Param a, ConstStr255Param b, bool caseSensitive, bool diacSensitive);

// -1, 0 or 1: the order in which the system sorts names. Letters compare without case and
// accents first (ligatures as their two letters: 'Æ' as "AE", 'ß' as "SS"), with symbols and
// punctuation before digits and digits before letters. Texts equal at that level are ordered
// by their accents (unaccented first), then by case (capitals first), then by their bytes, so
// the result is 0 only for identical texts.
SInt16 CompareText(std::string_view a, std::string_view b);
// The classic form over two runs of bytes; the sorting-resource handle is not needed and a
// negative length counts as 0.
SInt16 CompareText(const void* aPtr, const void* bPtr, SInt16 aLen, SInt16 bLen, Handle itl2Handle = nullptr);
SInt16 CompareString(ConstStr255Param a, ConstStr255Param b, Handle itl2Handle = nullptr);

// Upper-cases a length-prefixed string in place (UpperString) or a text (UpperText).
void UpperString(StringPtr theString, bool diacSensitive);
std::string UpperText(std::string_view text, bool diacSensitive);

// The decimal text of a number: an optional '-' and its digits, no blanks.
std::string NumToString(SInt32 theNum);
void NumToString(SInt32 theNum, StringPtr theString);  // theString must hold at least 12 bytes

// The number at the start of a text. The exact rule: leading blanks (space, tab and the Mac
// non-breaking space 0xCA) are skipped; then one optional '+' or '-'; then decimal digits up to
// the first byte that is not a digit, which ends the number (the rest of the text is ignored).
// No digit at all gives 0. A value beyond the 32-bit range stops at the nearest limit instead
// of wrapping around.
SInt32 StringToNum(std::string_view text);
void StringToNum(ConstStr255Param theString, SInt32* theNum);
