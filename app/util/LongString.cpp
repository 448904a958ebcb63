/*
 * Builds a growable text on a handle stream. The stream's position marks where the text ends,
 * while the handle's size may run ahead of it. Every append passes pGrowIfNecessary, which refuses
 * text beyond kLongStringMaxLength and grows the handle by at least kLongStringGrowth. The Append
 * and edit methods answer an error code, and the Write methods raise it. ReturnText trims the
 * handle and answers a copy. Copy, Insert and Delete edit bytes by offset, and the free functions
 * move text between handles and long strings.
 */
#include "app/util/LongString.h"

#include <algorithm>
#include <cstring>

#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/TextUtils.h"
#include "framework/foundation/DataFilter_AC.h"

namespace {

// A long string always has a handle to write into; given none, it starts with an empty one.
Handle HandleOrNew(Handle h) {
    if (h) return h;
    Handle fresh = NewHandle(0);
    ThrowIfBadAlloc_AC(fresh);
    return fresh;
}

Handle CopyBytesToHandle(const char* bytes, SInt32 count) {
    Handle h = nullptr;
    ThrowIfError_AC(PtrToHand(bytes, &h, count), "no memory for a copy of the text");
    return h;
}

void ThrowIfRefused(OSErr err) {
    // A full text gets its own message; any other nonzero code is raised as it is.
    if (err == kLongStringFullErr) ThrowException_AC(err, "the text would pass 32000 characters");
    ThrowIfError_AC(err);
}

}  // namespace

CLongString::CLongString(Handle text) : CHandleStream_AC(HandleOrNew(text), kLongStringGrowth, false) {
    // Counts written by AppendCharsHdl read the same on every host.
    AddFilter(new CBigEndianFilter_AC);
}

CLongString::~CLongString() {
    // The stream would otherwise cut the handle to size after it is gone.
    Handle h = GetHandle();
    SetHandle(nullptr);
    DisposeHandle(h);
}

// The size grows before the position moves, so the position never passes the stored bytes. A
// shorter length only moves the position.
void CLongString::SetTextLength(SInt32 length) {
    if (length > GetSize()) SetSize(length);
    SetPosition(length);
}

OSErr CLongString::pGrowIfNecessary(SInt32 count) {
    SInt32 needed = TextLength() + count;
    // A negative count is refused like an overflow. With a size of 100 and a text of 95
    // characters, a count of 10 needs 105 and grows the size to the larger of 100 plus
    // kLongStringGrowth and 105.
    if (count < 0 || needed > kLongStringMaxLength) return kLongStringFullErr;
    SInt32 stored = GetSize();
    if (stored >= needed) return noErr;
    SetSize(std::max(stored + kLongStringGrowth, needed));
    return noErr;
}

void CLongString::ClearText() { SetSize(0); }

OSErr CLongString::AppendChar(char c) {
    if (OSErr err = pGrowIfNecessary(1)) return err;
    WriteBytes(&c, 1);
    return noErr;
}

OSErr CLongString::AppendString(const CStr255_AC& text) {
    if (OSErr err = pGrowIfNecessary(text.Length())) return err;
    WriteBytes(text.Chars(), text.Length());
    return noErr;
}

void CLongString::WriteChar(char c) { ThrowIfRefused(AppendChar(c)); }

void CLongString::WriteString(const CStr255_AC& text) { ThrowIfRefused(AppendString(text)); }

void CLongString::WriteNumber(SInt32 number) { WriteString(CStr255_AC(NumToString(number))); }

void CLongString::WriteLn(const CStr255_AC& text) {
    WriteString(text);
    WriteChar('\r');
}

Handle CLongString::ReturnText() {
    ShrinkToMin();
    // The caller owns the new handle, and the long string keeps its own.
    return CopyBytesToHandle(TextBytes(), TextLength());
}

Handle CLongString::RemoveText() {
    Handle text = ReturnText();
    ClearText();
    return text;
}

void CLongString::ShrinkToMin() {
    if (TextLength() < GetSize()) SetSize(TextLength());
}

SInt16 CLongString::ReturnLength() { return SInt16(TextLength()); }

void CLongString::ReturnInitialStr(CStr255_AC& text) {
    // Only the first 255 characters fit a CStr255_AC.
    text.Assign(TextBytes(), size_t(std::min<SInt32>(TextLength(), 255)));
}

OSErr CLongString::Copy(std::unique_ptr<CLongString>& out, SInt32 offset, SInt32 count) {
    out.reset();
    // On any error, out stays empty. The sum is taken in 64 bits, so an offset plus count past the
    // 32-bit range is still caught: offset 10 and count 5 on a 12-character text gives
    // kLongStringRangeErr.
    if (count <= 0 || offset < 0) return kLongStringBadArgErr;
    if (SInt64(offset) + count > TextLength()) return kLongStringRangeErr;
    OwnedHandle bytes(CopyBytesToHandle(TextBytes() + offset, count));
    out = CharsHdlToLongString(bytes.get());
    bytes.release();  // the new long string owns it
    return noErr;
}

OSErr CLongString::Insert(CLongString& other, SInt32 offset) {
    if (offset < 0) return kLongStringBadArgErr;
    SInt32 length = TextLength();
    if (offset > length) return kLongStringRangeErr;
    // A copy first: the other may be this very string.
    OwnedHandle inserted(other.ReturnText());
    SInt32 count = GetHandleSize(inserted.get());
    if (OSErr err = pGrowIfNecessary(count)) return err;
    char* bytes = TextBytes();
    // The tail moves right to open a gap of count bytes, which is then filled: "abcd", offset 1
    // and "XY" give "aXYbcd".
    std::memmove(bytes + offset + count, bytes + offset, size_t(length - offset));
    std::memcpy(bytes + offset, *inserted, size_t(count));
    SetTextLength(length + count);
    return noErr;
}

OSErr CLongString::Delete(SInt32 offset, SInt32 count) {
    if (count < 1 || offset < 0) return kLongStringBadArgErr;
    SInt32 length = TextLength();
    // An offset at or past the end deletes nothing and still succeeds.
    if (offset >= length) return noErr;
    // The end is held to the text: a 10-character text with offset 8 and count 5 loses 2
    // characters.
    SInt32 end = SInt32(std::min<SInt64>(SInt64(offset) + count, length));
    char* bytes = TextBytes();
    std::memmove(bytes + offset, bytes + end, size_t(length - end));
    SetTextLength(length - (end - offset));
    return noErr;
}

OSErr CLongString::AppendCharsHdl(Handle h) {
    SInt32 count = h ? GetHandleSize(h) : 0;
    // The extra room is for the 32-bit count that WriteHandle writes ahead of the bytes.
    if (OSErr err = pGrowIfNecessary(SInt32(sizeof(SInt32)) + count)) return err;
    WriteHandle(h);
    return noErr;
}

OSErr CLongString::AppendLongString(CLongString& other) {
    // Reading through a copy lets a string append itself.
    OwnedHandle text(other.ReturnText());
    return AppendCharsHdl(text.get());
}

OSErr CLongString::SearchFirst(const CStr255_AC&, SInt32&) { return noErr; }

OSErr CLongString::SearchNext(const CStr255_AC&, SInt32, SInt32&) { return noErr; }

Handle LongStringToCharsHdl(std::unique_ptr<CLongString>& longString) {
    Handle text = longString->ReturnText();
    // The long string is freed only when it had text; an empty one stays with the caller.
    if (GetHandleSize(text) > 0) longString.reset();
    return text;
}

std::unique_ptr<CLongString> CharsHdlToLongString(Handle h) {
    SInt32 size = h ? GetHandleSize(h) : 0;
    if (size > kLongStringMaxLength) ThrowException_AC(kLongStringFullErr, "the text would pass 32000 characters");
    // The new long string owns h and disposes of it when destroyed.
    auto longString = std::make_unique<CLongString>(h);
    // Putting the position at the end makes the whole handle the text.
    longString->SetPosition(size);
    return longString;
}
