/*
 * Exercises handle memory: resizing keeps the leading bytes, and a failed resize leaves the size
 * as it was; a zero-length handle differs from an emptied one; the state byte round-trips the lock
 * and purge flags; HandToHand makes an independent copy and HandAndHand appends. Each test
 * disposes every handle it made.
 */
#include <cstring>

#include <gtest/gtest.h>

#include "framework/toolbox/Handles.h"
#include "framework/toolbox/MacErrors.h"

TEST(Handles, GrowShrinkAndKeepBytes) {
    Handle h = NewHandle(4);
    ASSERT_NE(h, nullptr);
    std::memcpy(*h, "abcd", 4);
    SetHandleSize(h, 600);
    EXPECT_EQ(MemError(), noErr);
    EXPECT_EQ(GetHandleSize(h), 600);
    EXPECT_EQ(std::memcmp(*h, "abcd", 4), 0);
    SetHandleSize(h, 2);
    EXPECT_EQ(GetHandleSize(h), 2);
    EXPECT_EQ(std::memcmp(*h, "ab", 2), 0);
    // A negative size is refused with memFullErr, and the handle keeps its 2 bytes.
    SetHandleSize(h, -1);
    EXPECT_EQ(MemError(), memFullErr);
    EXPECT_EQ(GetHandleSize(h), 2);
    DisposeHandle(h);
}

TEST(Handles, EmptyAndZeroLengthAreDifferent) {
    Handle zero = NewHandle(0);
    // NewHandle(0) is not empty. Only EmptyHandle makes it so, and the size reads 0 either way.
    EXPECT_FALSE(IsEmptyHandle(zero));
    EXPECT_EQ(GetHandleSize(zero), 0);
    EmptyHandle(zero);
    EXPECT_TRUE(IsEmptyHandle(zero));
    EXPECT_EQ(GetHandleSize(zero), 0);
    DisposeHandle(zero);
}

TEST(Handles, StateByteKeepsLockAndPurgeButNotResourceBit) {
    Handle h = NewHandleClear(8);
    HLock(h);
    HPurge(h);
    SInt8 state = HGetState(h);
    EXPECT_EQ(state & kHandleLockedBit, kHandleLockedBit);
    EXPECT_EQ(state & kHandlePurgeableBit, kHandlePurgeableBit);
    // A handle from NewHandleClear is expected to have the resource bit clear even after HLock and
    // HPurge.
    EXPECT_EQ(state & kHandleResourceBit, 0);
    HSetState(h, 0);
    EXPECT_FALSE(HIsLocked(h));
    HSetState(h, state);
    EXPECT_TRUE(HIsLocked(h));
    DisposeHandle(h);
}

TEST(Handles, CopiesAreIndependent) {
    Handle h = NewHandle(3);
    std::memcpy(*h, "xyz", 3);
    // copy starts as the same handle; HandToHand replaces it with a new one holding the same 3
    // bytes.
    Handle copy = h;
    ASSERT_EQ(HandToHand(&copy), noErr);
    ASSERT_NE(copy, h);
    (*copy)[0] = 'Q';
    EXPECT_EQ((*h)[0], 'x');
    // Appending a handle to itself doubles it: "xyz" becomes the 6 bytes "xyzxyz".
    ASSERT_EQ(HandAndHand(h, h), noErr);
    EXPECT_EQ(std::string(*h, 6), "xyzxyz");
    DisposeHandle(h);
    DisposeHandle(copy);
}
