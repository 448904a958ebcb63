// The handle stream's representation: growth, cutting at destruction, positions and short reads.
#include <gtest/gtest.h>

#include "framework/foundation/HandleStream_AC.h"
#include "framework/foundation/ResourceStream_AC.h"
#include "tests/framework/foundation/StreamTestSupport.h"

// The stream grows the handle by whole growth steps: writing 11 bytes into a 10-byte handle with
// growth 512 makes it 10 + 512 = 522 bytes, with the position at 11. With keep-size false,
// destroying the stream cuts the handle back to the 11 bytes written.
TEST(HandleStream, GrowsByTheGrowthSizeAndIsCutToWhatWasWritten) {
    OwnedHandle h(NewHandleClear(10));
    {
        CHandleStream_AC stream(h.get(), 512, false);
        stream.WriteBytes("0123456789A", 11);
        EXPECT_EQ(GetHandleSize(h.get()), 522);
        EXPECT_EQ(stream.GetSize(), 522);
        EXPECT_EQ(stream.GetPosition(), 11);
    }
    EXPECT_EQ(GetHandleSize(h.get()), 11);
    EXPECT_EQ(HandleBytes(h.get()), (Bytes{'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'A'}));
}

// Without keep-size, the destructor trims the handle to where the stream stopped: a reader that
// stopped after 6 of 100 bytes leaves 6, while moving to the end or setting keep-size leaves all
// 100.
TEST(HandleStream, WhereTheStreamStopsDecidesTheHandlesSize) {
    struct Case {
        const char* what;
        bool keepSize;
        bool moveToEnd;
        Size expected;
    } cases[] = {
        {"reader stopped after 6 bytes", false, false, 6},
        {"reader moved to the end first", false, true, 100},
        {"keep-size flag set", true, false, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OwnedHandle h(NewHandleClear(100));
        {
            CHandleStream_AC stream(h.get(), 0, c.keepSize);
            char buffer[6];
            stream.ReadBytes(buffer, 6);
            if (c.moveToEnd) stream.SetPosition(stream.GetSize());
        }
        EXPECT_EQ(GetHandleSize(h.get()), c.expected);
    }
}

TEST(HandleStream, ShortReadsAndBadPositionsFailWhereTheyShould) {
    OwnedHandle h(NewHandleWith({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    CHandleStream_AC stream(h.get(), 0, true);

    // 8 bytes asked, 5 left: the 5 are copied, the position ends at the end, then eofErr.
    stream.SetPosition(5);
    UInt8 buffer[8] = {};
    EXPECT_EQ(ErrorOf([&] { stream.ReadBytes(buffer, 8); }), eofErr);
    EXPECT_EQ(Bytes(buffer, buffer + 5), (Bytes{6, 7, 8, 9, 10}));
    EXPECT_EQ(stream.GetPosition(), 10);

    stream.SetPosition(3);
    // A negative position throws posErr and leaves the position at 3, but a position past the end
    // throws eofErr after moving to the end, 10.
    EXPECT_EQ(ErrorOf([&] { stream.SetPosition(-1); }), posErr);
    EXPECT_EQ(stream.GetPosition(), 3);
    EXPECT_EQ(ErrorOf([&] { stream.SetPosition(11); }), eofErr);
    EXPECT_EQ(stream.GetPosition(), 10);
    // OffsetPosition moves relative to the current position: 10 - 4 = 6.
    EXPECT_EQ(ErrorOf([&] { stream.OffsetPosition(-4); }), noErr);
    EXPECT_EQ(stream.GetPosition(), 6);

    // A negative count throws paramErr for reads and writes alike; a zero count does nothing and
    // the position stays at 6.
    EXPECT_EQ(ErrorOf([&] { stream.ReadBytes(buffer, -1); }), paramErr);
    EXPECT_EQ(ErrorOf([&] { stream.WriteBytes(buffer, -1); }), paramErr);
    EXPECT_EQ(ErrorOf([&] { stream.ReadBytes(buffer, 0); }), noErr);
    EXPECT_EQ(stream.GetPosition(), 6);
    // The stream stays usable after a failure.
    stream.SetPosition(0);
    stream.ReadBytes(buffer, 2);
    EXPECT_EQ(buffer[1], 2);
}

// Shrinking below the position pulls the position down to the new size (8 becomes 4); growing
// leaves the position where it was.
TEST(HandleStream, SetSizeMovesThePositionBack) {
    OwnedHandle h(NewHandleClear(10));
    CHandleStream_AC stream(h.get(), 0, true);
    stream.SetPosition(8);
    stream.SetSize(4);
    EXPECT_EQ(stream.GetPosition(), 4);
    EXPECT_EQ(GetHandleSize(h.get()), 4);
    stream.SetSize(20);
    EXPECT_EQ(stream.GetPosition(), 4);
    EXPECT_EQ(stream.GetSize(), 20);
}

// The stream clears the purgeable bit while it holds the handle, and its destructor restores the
// state saved before, here purgeable and locked.
TEST(HandleStream, RestoresTheHandleStateAndKeepsItUnpurgeableMeanwhile) {
    OwnedHandle h(NewHandleClear(4));
    HPurge(h.get());
    HLock(h.get());
    SInt8 before = HGetState(h.get());
    {
        CHandleStream_AC stream(h.get(), 0, true);
        EXPECT_EQ(HGetState(h.get()) & kHandlePurgeableBit, 0);
    }
    EXPECT_EQ(HGetState(h.get()), before);
}

// With no handle the size is 0: a write cannot make a handle and throws nilHandleErr, while a read
// simply hits the end.
TEST(HandleStream, AStreamWithoutAHandleCannotGrowOne) {
    CHandleStream_AC stream(nullptr);
    EXPECT_EQ(stream.GetSize(), 0);
    EXPECT_EQ(ErrorOf([&] { stream.WriteBytes("x", 1); }), nilHandleErr);
    char c;
    EXPECT_EQ(ErrorOf([&] { stream.ReadBytes(&c, 1); }), eofErr);
}

// SetHandle keeps the position, 1, and takes the new handle's size, 2, so one byte (8) is left to
// read before eofErr.
TEST(HandleStream, ReplacingTheHandleKeepsPositionAndSizeWithinIt) {
    OwnedHandle big(NewHandleWith({1, 2, 3, 4, 5, 6}));
    OwnedHandle small(NewHandleWith({9, 8}));
    CHandleStream_AC stream(big.get(), 0, true);
    stream.SetPosition(1);
    stream.SetHandle(small.get());
    EXPECT_EQ(stream.GetHandle(), small.get());
    EXPECT_EQ(stream.GetPosition(), 1);
    EXPECT_EQ(stream.GetSize(), 2);
    UInt8 b = 0;
    stream.ReadBytes(&b, 1);
    EXPECT_EQ(b, 8);
    EXPECT_EQ(ErrorOf([&] { stream.ReadBytes(&b, 1); }), eofErr);
}

// Streams can share one representation, which holds the position and counts its holders. Setting a
// stream to the representation it already has leaves the count alone, and the representation lives
// on after the first stream is destroyed.
TEST(StreamRepresentation, IsSharedAndLivesWhileAnyStreamHoldsIt) {
    OwnedHandle h(NewHandleWith({1, 2, 3, 4}));
    auto first = std::make_unique<CHandleStream_AC>(h.get(), 0, true);
    CStreamRep_AC* rep = first->GetStreamRep();
    EXPECT_EQ(rep->GetRefCount(), 1);

    OwnedHandle other(NewHandleWith({7}));
    CHandleStream_AC second(other.get(), 0, true);
    second.SetStreamRep(rep);
    EXPECT_EQ(rep->GetRefCount(), 2);
    second.SetStreamRep(rep);  // the same representation again changes nothing
    EXPECT_EQ(rep->GetRefCount(), 2);

    first->SetPosition(3);
    EXPECT_EQ(second.GetPosition(), 3);  // one position, shared
    first.reset();
    EXPECT_EQ(rep->GetRefCount(), 1);
    UInt8 b = 0;
    second.ReadBytes(&b, 1);
    // Position 3 of the handle {1, 2, 3, 4} holds 4.
    EXPECT_EQ(b, 4);
}

// A type of four spaces gives an empty stream: size 0, and eofErr on the first read.
TEST(ResourceStream, FourBlanksNeverLookUpAResource) {
    CResourceStream_AC stream('    ', 128);
    EXPECT_EQ(stream.GetSize(), 0);
    char c;
    EXPECT_EQ(ErrorOf([&] { stream.ReadBytes(&c, 1); }), eofErr);
}
