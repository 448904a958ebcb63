// The growable text buffer of the Rez writers and of the class-template clipboard text: plain
// Mac Roman bytes in a handle, appended piece by piece, never longer than 32000 characters so
// that every length and offset fits a signed 16-bit value.
//
// The text is the bytes from the start of the handle up to the stream's position; the stored
// size beyond it is room to grow into and never counts as text. Lengths, ranges and copies are
// all measured against the text, so bytes left over from an earlier, longer text never leak
// into a copy, an insertion or a length.
#pragma once

#include <memory>

#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/Handles.h"
#include "framework/foundation/HandleStream_AC.h"

inline constexpr SInt32 kLongStringMaxLength = 32000;
inline constexpr SInt32 kLongStringGrowth = 500;

// Results of the long string's operations.
inline constexpr OSErr kLongStringFullErr = -20002;    // the text would pass 32000 characters
inline constexpr OSErr kLongStringBadArgErr = -20005;  // a negative offset or a count below 1
inline constexpr OSErr kLongStringRangeErr = -20006;   // a range beyond the end of the text

class CLongString : public CHandleStream_AC {
public:
    // Takes the handle over (nullptr: a new one) with an empty text: its bytes are room to
    // write into. CharsHdlToLongString takes a handle's bytes as the text.
    explicit CLongString(Handle text);
    ~CLongString() override;
    CLongString(const CLongString&) = delete;
    CLongString& operator=(const CLongString&) = delete;

    void ClearText();
    OSErr AppendChar(char c);
    OSErr AppendString(const CStr255_AC& text);  // the characters, without the length byte
    void WriteChar(char c);                      // the appends, raising a refusal
    void WriteString(const CStr255_AC& text);
    void WriteNumber(SInt32 number);
    void WriteLn(const CStr255_AC& text);  // the text and a carriage return

    // A new handle with a copy of the text; the caller owns it. RemoveText also empties the text.
    Handle ReturnText();
    Handle RemoveText();
    void ShrinkToMin();
    SInt16 ReturnLength();
    // The first 255 characters at most; the text stays as it is.
    void ReturnInitialStr(CStr255_AC& text);

    // A new long string with `count` characters from `offset`; none on a refusal.
    OSErr Copy(std::unique_ptr<CLongString>& out, SInt32 offset, SInt32 count);
    OSErr Insert(CLongString& other, SInt32 offset);
    // A range that runs past the end removes the text from `offset` on.
    OSErr Delete(SInt32 offset, SInt32 count);
    // The handle's bytes in the stream's handle format: a 32-bit count, then the bytes.
    OSErr AppendCharsHdl(Handle h);
    OSErr AppendLongString(CLongString& other);

    // Searching the text is not offered; both answer 0 and find nothing.
    OSErr SearchFirst(const CStr255_AC& text, SInt32& position);
    OSErr SearchNext(const CStr255_AC& text, SInt32 start, SInt32& position);

private:
    SInt32 TextLength() { return GetPosition(); }
    char* TextBytes() { return *GetHandle(); }
    OSErr pGrowIfNecessary(SInt32 count);
    void SetTextLength(SInt32 length);
};

// The long string's text as a new handle; when there is text, the long string is deleted and
// the pointer cleared.
Handle LongStringToCharsHdl(std::unique_ptr<CLongString>& longString);
// A long string over the handle, whose bytes are all its text; it owns the handle.
std::unique_ptr<CLongString> CharsHdlToLongString(Handle h);
