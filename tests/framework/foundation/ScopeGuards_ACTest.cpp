/*
 * Checks guards that save some piece of state when they are built and restore it when their scope
 * ends, whether it ends normally or by an exception. The state is handle flags, handle locks, and
 * the current resource file. Each test changes the state inside a scope, leaves the scope normally
 * or by throwing, and then compares the state with what it was before. The resource-file test
 * opens two in-memory files built from EmptyFork.
 */
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/toolbox/MacErrors.h"
#include "framework/toolbox/Resources.h"

namespace {

// An empty resource fork: the header, 240 reserved bytes, and a map with no types.
std::vector<UInt8> EmptyFork() {
    // The first 256 bytes hold the 16-byte header and reserved space; the 30-byte map follows.
    std::vector<UInt8> fork(256 + 30, 0);
    auto put32 = [&](size_t at, UInt32 v) {
        // Writes v big-endian, most significant byte first.
        for (int i = 0; i < 4; ++i) fork[at + i] = UInt8(v >> (24 - 8 * i));
    };
    put32(0, 256);                                            // data offset
    put32(4, 256);                                            // map offset
    put32(8, 0);                                              // data length
    put32(12, 30);                                            // map length
    // The map starts with a copy of the first 16 header bytes.
    for (size_t i = 0; i < 16; ++i) fork[256 + i] = fork[i];  // the map's copy of the header
    // Both list offsets are relative to the map's start. The name list at 30 is the map's end, so
    // the name list is empty.
    fork[256 + 24] = 0, fork[256 + 25] = 28;                  // type list offset
    fork[256 + 26] = 0, fork[256 + 27] = 30;                  // name list offset
    fork[256 + 28] = 0xFF, fork[256 + 29] = 0xFF;             // no types
    return fork;
}

}  // namespace

TEST(ScopeGuards, HandleStateComesBackWhenAnExceptionPasses) {
    OwnedHandle h(NewHandle(16));
    // Making the handle purgeable first gives the saved state a non-default flag. The guard must
    // then undo both HLock and HNoPurge.
    HPurge(h.get());
    SInt8 before = HGetState(h.get());
    try {
        CSaveHandleState_AC saved(h.get());
        HLock(h.get());
        HNoPurge(h.get());
        throw std::runtime_error("fails inside the scope");
    } catch (const std::runtime_error&) {}
    EXPECT_EQ(HGetState(h.get()), before);
}

TEST(ScopeGuards, LockingKeepsAHandleThatWasAlreadyLocked) {
    OwnedHandle h(NewHandle(16));
    {
        CLockHandle_AC outer(h.get());
        EXPECT_TRUE(HIsLocked(h.get()));
        {
            // A second lock guard on an already locked handle must leave it locked when it ends;
            // only the outer guard unlocks.
            CLockHandle_AC inner(h.get());
            EXPECT_TRUE(HIsLocked(h.get()));
        }
        EXPECT_TRUE(HIsLocked(h.get()));  // the inner guard gave back "locked"
    }
    EXPECT_FALSE(HIsLocked(h.get()));

    try {
        // The lock guard must also unlock when an exception leaves its scope.
        CLockHandle_AC lock(h.get());
        throw std::runtime_error("fails while locked");
    } catch (const std::runtime_error&) {}
    EXPECT_FALSE(HIsLocked(h.get()));
}

TEST(ScopeGuards, ForgottenHandleMayBeDisposedInsideTheScope) {
    {
        Handle h = NewHandle(8);
        CLockHandle_AC lock(h);
        // After Forget the guard's destructor must not touch the handle, so disposing of it inside
        // the scope is allowed.
        lock.Forget();
        DisposeHandle(h);  // the guard must not touch it afterwards (ASan would tell)
    }
    // Guards built on a null handle must construct and destroy without effect.
    CLockHandle_AC none(nullptr);
    CSaveHandleState_AC alsoNone(nullptr);
}

TEST(ScopeGuards, CurrentResourceFileComesBack) {
    SInt16 first = OpenResFileFromMemory(EmptyFork(), true, "first");
    SInt16 second = OpenResFileFromMemory(EmptyFork(), true, "second");
    // OpenResFileFromMemory reports failure as kResFileNotOpened; ASSERT stops the test before it
    // uses a bad reference.
    ASSERT_NE(first, kResFileNotOpened);
    ASSERT_NE(second, kResFileNotOpened);

    // first is made current so the value the guard saves is known.
    UseResFile(first);
    try {
        // Built with a file, the guard saves the current file (first) and makes second current
        // until the scope ends.
        CSaveResFile_AC saved(second);
        EXPECT_EQ(saved.GetSavedResFile(), first);
        EXPECT_EQ(CurResFile(), second);
        throw std::runtime_error("fails with the other file current");
    } catch (const std::runtime_error&) {}
    EXPECT_EQ(CurResFile(), first);

    {
        // Built without a file, the guard only saves; UseResFile_AC switches files and returns the
        // previous current file.
        CSaveResFile_AC saved;
        EXPECT_EQ(UseResFile_AC(second), first);
    }
    EXPECT_EQ(CurResFile(), first);
    // The files are closed in the reverse order of opening.
    CloseResFile(second);
    CloseResFile(first);
}
