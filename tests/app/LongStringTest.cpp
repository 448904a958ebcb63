/*
 * Tests CLongString, a growable text buffer capped at kLongStringMaxLength. The append calls
 * answer kLongStringFullErr and add nothing when the text would pass the cap, while WriteChar
 * throws CException_AC instead. Copy, Delete and Insert check their offset and count and answer
 * kLongStringBadArgErr or kLongStringRangeErr. The helpers build strings one character at a time
 * and read them back through ReturnText. Each table row starts from a fresh string, so no row's
 * result reaches the next.
 */
#include "app/util/LongString.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/foundation/Exceptions_AC.h"

namespace {

// Copies GetHandleSize bytes of the handle into a std::string. A null handle, or one whose master
// pointer is null, gives "".
std::string HandleText(Handle h) { return h && *h ? std::string(*h, size_t(GetHandleSize(h))) : std::string(); }

// The handle ReturnText gives is owned here and disposed on return. As the length test shows, the
// call also shrinks the string's room to its text, so any GetSize check must come before it.
std::string TextOf(CLongString& s) {
    OwnedHandle text(s.ReturnText());
    return HandleText(text.get());
}

// EXPECT rather than ASSERT, so that a refused character is reported without stopping the calling
// test.
std::unique_ptr<CLongString> LongStringWith(const std::string& text) {
    auto s = std::make_unique<CLongString>(nullptr);
    for (char c : text) EXPECT_EQ(s->AppendChar(c), noErr);
    return s;
}

TEST(LongString, AppendsUpToTheLimitAndRefusesTheNextCharacter) {
    CLongString s(nullptr);
    // Fills exactly to the cap with a repeating a to z sequence, so the next character is the
    // first one refused.
    for (SInt32 i = 0; i < kLongStringMaxLength; ++i) ASSERT_EQ(s.AppendChar(char('a' + i % 26)), noErr);
    EXPECT_EQ(s.AppendChar('x'), kLongStringFullErr);
    EXPECT_EQ(s.ReturnLength(), kLongStringMaxLength);
    // At the cap WriteChar throws where AppendChar only answers an error. Either way the length
    // stays at the cap.
    EXPECT_THROW(s.WriteChar('x'), CException_AC);
    EXPECT_EQ(s.ReturnLength(), kLongStringMaxLength);
}

TEST(LongString, AStringThatWouldPassTheLimitAppendsNothing) {
    // Five short of the cap. Ten more characters would pass it by five, so none are added; five
    // more fill it exactly.
    auto s = LongStringWith(std::string(kLongStringMaxLength - 5, 'a'));
    EXPECT_EQ(s->AppendString("0123456789"), kLongStringFullErr);
    EXPECT_EQ(s->ReturnLength(), kLongStringMaxLength - 5);
    EXPECT_EQ(s->AppendString("01234"), noErr);
    EXPECT_EQ(s->ReturnLength(), kLongStringMaxLength);
}

TEST(LongString, LengthCountsTheTextNotTheRoomGrownForIt) {
    CLongString s(nullptr);
    ASSERT_EQ(s.AppendString("abc"), noErr);
    EXPECT_GE(s.GetSize(), kLongStringGrowth);  // grown ahead of the text
    EXPECT_EQ(s.ReturnLength(), 3);
    EXPECT_EQ(TextOf(s), "abc");
    EXPECT_EQ(s.GetSize(), 3);  // ReturnText shrinks to the text
}

TEST(LongString, ReturnTextKeepsTheTextAndRemoveTextEmptiesIt) {
    auto s = LongStringWith("keep me");
    // ReturnText leaves the text in place, while RemoveText hands it over and leaves a length of 0
    // that later appends build on.
    OwnedHandle copy(s->ReturnText());
    EXPECT_EQ(HandleText(copy.get()), "keep me");
    EXPECT_EQ(TextOf(*s), "keep me");
    OwnedHandle removed(s->RemoveText());
    EXPECT_EQ(HandleText(removed.get()), "keep me");
    EXPECT_EQ(s->ReturnLength(), 0);
    EXPECT_EQ(s->AppendString("again"), noErr);
    EXPECT_EQ(TextOf(*s), "again");
}

TEST(LongString, WritersAppendNumbersAndLinesEndedByCarriageReturn) {
    CLongString s(nullptr);
    s.WriteString("n = ");
    // The number is written in decimal with its sign, and WriteLn ends its line with '\r', not
    // '\n'.
    s.WriteNumber(-1234);
    s.WriteLn(";");
    EXPECT_EQ(TextOf(s), "n = -1234;\r");
}

TEST(LongString, AfterClearTextNoStaleBytesComeBack) {
    auto s = LongStringWith("a long first text");
    s->ClearText();
    ASSERT_EQ(s->AppendString("ab"), noErr);
    EXPECT_EQ(s->ReturnLength(), 2);
    std::unique_ptr<CLongString> part;
    // Only the two new characters count. Copying five from offset 0 is refused even though the old
    // seventeen-character text once filled that room.
    EXPECT_EQ(s->Copy(part, 0, 5), kLongStringRangeErr);
    CStr255_AC initial;
    s->ReturnInitialStr(initial);
    EXPECT_EQ(initial.ToString(), "ab");
}

TEST(LongString, InitialStringTakesAtMost255CharactersAndLeavesTheText) {
    auto s = LongStringWith(std::string(300, 'z'));
    CStr255_AC initial;
    s->ReturnInitialStr(initial);
    // The text is 300 characters, but the initial string holds 255 at most. The text keeps all
    // 300.
    EXPECT_EQ(initial.Length(), 255);
    EXPECT_EQ(s->ReturnLength(), 300);
}

// Each row: text, offset, count, the result and the copy's text.
struct CopyCase {
    const char* what;
    SInt32 offset, count;
    OSErr result;
    // Null when the call must fail and leave the out pointer empty.
    const char* copied;
};
// Worked limits on a ten-character text: offset 5 plus count 6 is 11, past 10; offset 10 with
// count 1 starts at the end. 1 plus 0x7FFFFFFF wraps a 32-bit sum, yet it is still refused as out
// of range.
const CopyCase kCopies[] = {
    {"middle", 2, 3, noErr, "cde"},
    {"whole", 0, 10, noErr, "abcdefghij"},
    {"count 0", 0, 0, kLongStringBadArgErr, nullptr},
    {"negative count", 1, -1, kLongStringBadArgErr, nullptr},
    {"negative offset", -1, 2, kLongStringBadArgErr, nullptr},
    {"one byte past the end", 5, 6, kLongStringRangeErr, nullptr},
    {"offset at the end", 10, 1, kLongStringRangeErr, nullptr},
    {"sum overflows", 1, 0x7FFFFFFF, kLongStringRangeErr, nullptr},
};

TEST(LongString, CopyTakesARangeOfTheText) {
    for (const CopyCase& c : kCopies) {
        SCOPED_TRACE(c.what);
        auto s = LongStringWith("abcdefghij");
        auto out = std::make_unique<CLongString>(nullptr);  // cleared even on a refusal
        EXPECT_EQ(s->Copy(out, c.offset, c.count), c.result);
        if (c.copied) {
            ASSERT_TRUE(out);
            EXPECT_EQ(TextOf(*out), c.copied);
            EXPECT_EQ(out->AppendChar('!'), noErr);  // appends after the copied text
            EXPECT_EQ(TextOf(*out), std::string(c.copied) + "!");
        } else {
            EXPECT_FALSE(out);
        }
        // A copy, whether made or refused, leaves the source text as it was.
        EXPECT_EQ(TextOf(*s), "abcdefghij");
    }
}

struct DeleteCase {
    const char* what;
    SInt32 offset, count;
    OSErr result;
    const char* left;
};
// Unlike Copy, Delete clamps the count. Offset 5 with count 100 keeps "abcde", an offset past the
// end removes nothing without error, and 3 plus 0x7FFFFFFF cuts everything after "abc".
const DeleteCase kDeletes[] = {
    {"middle", 2, 3, noErr, "abfghij"},
    {"first", 0, 1, noErr, "bcdefghij"},
    {"to the end", 7, 3, noErr, "abcdefg"},
    {"past the end keeps what lies before", 5, 100, noErr, "abcde"},
    {"offset past the end", 12, 1, noErr, "abcdefghij"},
    {"count 0", 1, 0, kLongStringBadArgErr, "abcdefghij"},
    {"negative offset", -1, 2, kLongStringBadArgErr, "abcdefghij"},
    {"sum overflows", 3, 0x7FFFFFFF, noErr, "abc"},
};

TEST(LongString, DeleteRemovesARangeOfTheText) {
    for (const DeleteCase& c : kDeletes) {
        SCOPED_TRACE(c.what);
        auto s = LongStringWith("abcdefghij");
        EXPECT_EQ(s->Delete(c.offset, c.count), c.result);
        EXPECT_EQ(TextOf(*s), c.left);
    }
}

struct InsertCase {
    const char* what;
    std::string text, inserted;
    SInt32 offset;
    OSErr result;
    std::string after;
};
// An offset equal to the length appends, and one beyond it is refused. Cap minus one plus two
// characters passes the cap by one, so nothing is inserted.
const InsertCase kInserts[] = {
    {"middle", "abcdef", "XY", 3, noErr, "abcXYdef"},
    {"front", "abc", "XY", 0, noErr, "XYabc"},
    {"end", "abc", "XY", 3, noErr, "abcXY"},
    {"into empty", "", "XY", 0, noErr, "XY"},
    {"negative offset", "abc", "XY", -1, kLongStringBadArgErr, "abc"},
    {"past the end", "abc", "XY", 4, kLongStringRangeErr, "abc"},
    {"over the limit", std::string(kLongStringMaxLength - 1, 'a'), "XY", 0, kLongStringFullErr,
     std::string(kLongStringMaxLength - 1, 'a')},
};

TEST(LongString, InsertPutsAnotherTextInAtAnOffset) {
    for (const InsertCase& c : kInserts) {
        SCOPED_TRACE(c.what);
        auto s = LongStringWith(c.text);
        auto other = LongStringWith(c.inserted);
        EXPECT_EQ(s->Insert(*other, c.offset), c.result);
        EXPECT_EQ(TextOf(*s), c.after);
        // The inserted string is never changed.
        EXPECT_EQ(TextOf(*other), c.inserted);
    }
}

TEST(LongString, InsertOfItselfDoublesTheText) {
    auto s = LongStringWith("ab");
    // "ab" inserted at offset 1 gives "a" + "ab" + "b", so the inserted text is the text as it
    // stood before the insertion.
    EXPECT_EQ(s->Insert(*s, 1), noErr);
    EXPECT_EQ(TextOf(*s), "aabb");
}

TEST(LongString, AppendedHandlesCarryABigEndianCount) {
    CLongString s(nullptr);
    auto other = LongStringWith("xyz");
    // A four-byte big-endian count (0, 0, 0, 3) goes in before the three characters, seven bytes
    // in all.
    EXPECT_EQ(s.AppendLongString(*other), noErr);
    EXPECT_EQ(TextOf(s), std::string("\0\0\0\3xyz", 7));
    OwnedHandle big(NewHandle(kLongStringMaxLength));
    // Seven bytes plus a handle of cap length would pass the cap, so the call is refused and the
    // seven bytes stay.
    EXPECT_EQ(s.AppendCharsHdl(big.get()), kLongStringFullErr);
    EXPECT_EQ(s.ReturnLength(), 7);
}

TEST(LongString, HandlesGoInAndOutWhole) {
    Handle h = nullptr;
    ASSERT_EQ(PtrToHand("from a handle", &h, 13), noErr);
    std::unique_ptr<CLongString> s = CharsHdlToLongString(h);
    EXPECT_EQ(s->ReturnLength(), 13);
    EXPECT_EQ(s->AppendChar('!'), noErr);
    // Taking the text out resets the unique_ptr when there is text. For an empty string the result
    // is a zero-size handle and the pointer is kept.
    OwnedHandle out(LongStringToCharsHdl(s));
    EXPECT_EQ(HandleText(out.get()), "from a handle!");
    EXPECT_FALSE(s);

    auto empty = std::make_unique<CLongString>(nullptr);
    OwnedHandle none(LongStringToCharsHdl(empty));
    EXPECT_EQ(GetHandleSize(none.get()), 0);
    EXPECT_TRUE(empty);  // nothing taken: the caller keeps it

    OwnedHandle tooLong(NewHandle(kLongStringMaxLength + 1));
    // A handle one byte longer than the cap cannot become a CLongString, and the call throws.
    EXPECT_THROW(CharsHdlToLongString(tooLong.get()), CException_AC);
}

}  // namespace
