// Primitive values, strings, handles and alignment on a big-endian stream, and the filters.
#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "framework/foundation/StreamData_AC.h"
#include "framework/foundation/Stream_AC.h"
#include "tests/framework/foundation/StreamTestSupport.h"

namespace {

// One encoding: the write step, the exact bytes it must produce, and a read step that checks the
// value it gets back.
struct EncodingCase {
    const char* what;
    std::function<void(CStream_AC&)> write;
    Bytes bytes;
    std::function<void(CStream_AC&)> readBack;  // reads the value and checks it
};

// Every row expects most-significant-byte-first output. A point is written vertical first, so
// CPoint_AC(-1, 1) gives 0001 then FFFF. A long rect is written top, left, bottom, right. A handle
// is a 4-byte count followed by its bytes; a null handle writes count FFFFFFFF and an empty one
// count 0. The array header writes two 16-bit fields and one 32-bit field.
const EncodingCase kEncodings[] = {
    {"short 0x0300",
     [](auto& s) { WriteStreamData_AC(SInt16(0x0300), s); },
     {0x03, 0x00},
     [](auto& s) { EXPECT_EQ(ReadStreamValue_AC<SInt16>(s), 0x0300); }},
    {"short -2",
     [](auto& s) { WriteStreamData_AC(SInt16(-2), s); },
     {0xFF, 0xFE},
     [](auto& s) { EXPECT_EQ(ReadStreamValue_AC<SInt16>(s), -2); }},
    {"unsigned short 0xFFFE",
     [](auto& s) { WriteStreamData_AC(UInt16(0xFFFE), s); },
     {0xFF, 0xFE},
     [](auto& s) { EXPECT_EQ(ReadStreamValue_AC<UInt16>(s), 0xFFFE); }},
    {"long 0x7FFFFFFF",
     [](auto& s) { WriteStreamData_AC(SInt32(0x7FFFFFFF), s); },
     {0x7F, 0xFF, 0xFF, 0xFF},
     [](auto& s) { EXPECT_EQ(ReadStreamValue_AC<SInt32>(s), 0x7FFFFFFF); }},
    {"long -1",
     [](auto& s) { WriteStreamData_AC(SInt32(-1), s); },
     {0xFF, 0xFF, 0xFF, 0xFF},
     [](auto& s) { EXPECT_EQ(ReadStreamValue_AC<SInt32>(s), -1); }},
    {"signature 'View'",
     [](auto& s) { WriteStreamData_AC(UInt32('View'), s); },
     {'V', 'i', 'e', 'w'},
     [](auto& s) { EXPECT_EQ(ReadStreamValue_AC<UInt32>(s), UInt32('View')); }},
    {"char",
     [](auto& s) { WriteStreamData_AC(char('x'), s); },
     {'x'},
     [](auto& s) { EXPECT_EQ(ReadStreamValue_AC<char>(s), 'x'); }},
    {"signed char -3",
     [](auto& s) { WriteStreamData_AC(SInt8(-3), s); },
     {0xFD},
     [](auto& s) { EXPECT_EQ(ReadStreamValue_AC<SInt8>(s), -3); }},
    {"boolean true", [](auto& s) { s.WriteBoolean(true); }, {0x01}, [](auto& s) { EXPECT_TRUE(s.ReadBoolean()); }},
    {"boolean false", [](auto& s) { s.WriteBoolean(false); }, {0x00}, [](auto& s) { EXPECT_FALSE(s.ReadBoolean()); }},
    {"float 1.5",
     [](auto& s) { WriteStreamData_AC(1.5f, s); },
     {0x3F, 0xC0, 0x00, 0x00},
     [](auto& s) { EXPECT_EQ(ReadStreamValue_AC<float>(s), 1.5f); }},
    {"double -2.0",
     [](auto& s) { WriteStreamData_AC(-2.0, s); },
     {0xC0, 0x00, 0, 0, 0, 0, 0, 0},
     [](auto& s) { EXPECT_EQ(ReadStreamValue_AC<double>(s), -2.0); }},
    {"string \"abc\"",
     [](auto& s) { s.WriteString(CStr255_AC("abc")); },
     {0x03, 'a', 'b', 'c'},
     [](auto& s) { EXPECT_EQ(s.ReadString(256), "abc"); }},
    {"empty string",
     [](auto& s) { s.WriteString(CStr255_AC()); },
     {0x00},
     [](auto& s) { EXPECT_TRUE(s.ReadString(1).IsEmpty()); }},
    {"missing handle",
     [](auto& s) { s.WriteHandle(nullptr); },
     {0xFF, 0xFF, 0xFF, 0xFF},
     [](auto& s) { EXPECT_EQ(s.ReadHandle(), nullptr); }},
    {"empty handle",
     [](auto& s) {
         // A zero-size handle, unlike a null one, writes the count 0.
         OwnedHandle h(NewHandle(0));
         s.WriteHandle(h.get());
     },
     {0x00, 0x00, 0x00, 0x00},
     [](auto& s) {
         // A count of 0 must give back a real, non-null handle of size 0, not null.
         OwnedHandle h(s.ReadHandle());
         ASSERT_NE(h.get(), nullptr);
         EXPECT_EQ(GetHandleSize(h.get()), 0);
     }},
    {"handle of 2 bytes",
     [](auto& s) {
         OwnedHandle h(NewHandleWith({0xAB, 0xCD}));
         s.WriteHandle(h.get());
     },
     {0x00, 0x00, 0x00, 0x02, 0xAB, 0xCD},
     [](auto& s) {
         OwnedHandle h(s.ReadHandle());
         EXPECT_EQ(HandleBytes(h.get()), (Bytes{0xAB, 0xCD}));
     }},
    {"point (v 1, h -1)",
     [](auto& s) { s << CPoint_AC(-1, 1); },
     {0x00, 0x01, 0xFF, 0xFF},
     [](auto& s) {
         CPoint_AC p;
         s >> p;
         EXPECT_EQ(p, CPoint_AC(-1, 1));
     }},
    {"long point (v 2, h 3)",
     [](auto& s) { s << CLongPoint_AC(3, 2); },
     {0, 0, 0, 2, 0, 0, 0, 3},
     [](auto& s) {
         CLongPoint_AC p;
         s >> p;
         EXPECT_EQ(p, CLongPoint_AC(3, 2));
     }},
    {"long rect top, left, bottom, right",
     [](auto& s) { s << CLongRect_AC(2, 1, 4, 3); },
     {0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4},
     [](auto& s) {
         CLongRect_AC r;
         s >> r;
         EXPECT_EQ(r, CLongRect_AC(2, 1, 4, 3));
     }},
    {"colour red, green, blue",
     [](auto& s) { s << CRGBColor_AC(0x1234, 0x5678, 0x9ABC); },
     {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC},
     [](auto& s) {
         CRGBColor_AC c;
         s >> c;
         EXPECT_EQ(c, CRGBColor_AC(0x1234, 0x5678, 0x9ABC));
     }},
    {"dynamic-array header of an adorner list",
     [](auto& s) { WriteDynamicArrayHeader_AC(s, 8, 3, 8); },
     {0x00, 0x08, 0x00, 0x03, 0x00, 0x00, 0x00, 0x08},
     [](auto& s) {
         EXPECT_EQ(ReadDynamicArrayHeader_AC(s), (CDynamicArrayHeader_AC{8, 3, 8}));
     }},
};

}  // namespace

TEST(StreamEncoding, EachValueWritesItsBytesAndReadsBack) {
    for (const auto& c : kEncodings) {
        SCOPED_TRACE(c.what);
        BigEndianImage image;
        c.write(*image.stream);
        // Rewinding lets readBack start at the first byte. The later position check proves each
        // read consumes exactly the bytes written.
        image.stream->SetPosition(0);
        c.readBack(*image.stream);
        EXPECT_EQ(image.stream->GetPosition(), SInt32(c.bytes.size()));
        EXPECT_EQ(image.Finish(), c.bytes);
    }
}

// Any non-zero byte, such as 0x02 or 0xFF, reads as true.
TEST(StreamEncoding, ANonZeroByteReadsAsTrue) {
    BigEndianImage image({0x00, 0x02, 0xFF});
    EXPECT_FALSE(image.stream->ReadBoolean());
    EXPECT_TRUE(image.stream->ReadBoolean());
    EXPECT_TRUE(image.stream->ReadBoolean());
}

// Alignment adds or skips one zero byte only at an odd position: 3 goes to 4, and 4 stays 4.
TEST(StreamEncoding, WordAlignPadsOnlyOddPositions) {
    BigEndianImage image;
    image.stream->WriteBytes("abc", 3);
    image.stream->WriteWordAlign();
    EXPECT_EQ(image.stream->GetPosition(), 4);
    image.stream->WriteWordAlign();
    EXPECT_EQ(image.stream->GetPosition(), 4);
    image.stream->SetPosition(3);
    image.stream->ReadWordAlign();
    EXPECT_EQ(image.stream->GetPosition(), 4);
    image.stream->ReadWordAlign();
    EXPECT_EQ(image.stream->GetPosition(), 4);
    EXPECT_EQ(image.Finish(), (Bytes{'a', 'b', 'c', 0}));
}

// The length byte is checked against the maximum before any characters are read. A length of 255
// passes with a maximum of 256 but fails with 255, so the length must be less than the maximum.
TEST(StreamEncoding, StringMaximumIsCheckedBeforeTheCharactersAreRead) {
    Bytes bytes{255};
    bytes.insert(bytes.end(), 255, 'n');
    {
        BigEndianImage image(bytes);
        CStr255_AC name = image.stream->ReadString(256);
        EXPECT_EQ(name.Length(), 255);
        EXPECT_EQ(image.stream->GetPosition(), 256);
    }
    BigEndianImage image(bytes);
    // ErrorOf runs the call and gives the error code it threw.
    EXPECT_EQ(ErrorOf([&] { image.stream->ReadString(255); }), paramErr);
    EXPECT_EQ(image.stream->GetPosition(), 1);  // only the length byte was consumed
}

// The count is compared with the bytes left before anything is allocated, so a 0x7FFFFFFF count
// fails with eofErr instead of asking for a huge block. In both rows the position ends at the end
// of the data.
TEST(StreamHandles, ACountLargerThanTheRestIsRefusedBeforeAllocating) {
    struct Case {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"count 0x7FFFFFFF, 2 bytes left", {0x7F, 0xFF, 0xFF, 0xFF, 1, 2}},
        {"count 3, 2 bytes left", {0x00, 0x00, 0x00, 0x03, 1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BigEndianImage image(c.bytes);
        EXPECT_EQ(ErrorOf([&] { OwnedHandle h(image.stream->ReadHandle()); }), eofErr);
        EXPECT_EQ(image.stream->GetPosition(), SInt32(c.bytes.size()));
    }
}

namespace {
// A filter that notes the order in which the chain calls it.
class COrderFilter : public CDataFilter_AC {
public:
    using CDataFilter_AC::FilterOutput;
    // The filter keeps a reference to log, so log must outlive the stream that uses it.
    COrderFilter(std::string& log, char mark) : fLog(log), fMark(mark) {}
    // Only the 16-bit output hook is overridden; the using declaration keeps the other
    // FilterOutput overloads visible. Each call adds 1 and logs the mark.
    void FilterOutput(SInt16& v) override {
        fLog += fMark;
        v = SInt16(v + 1);
    }

private:
    std::string& fLog;
    char fMark;
};
}  // namespace

// Trace: 1 becomes 2 in 'a', then 3 in 'b', and the big-endian filter writes 00 03. The log "ab"
// shows the filters ran in the order added.
TEST(StreamFilters, ActInTheOrderAdded) {
    std::string log;
    OwnedHandle h(NewHandle(0));
    {
        CHandleStream_AC stream(h.get());
        stream.AddFilter(new COrderFilter(log, 'a'));
        stream.AddFilter(new COrderFilter(log, 'b'));
        stream.AddFilter(new CBigEndianFilter_AC);
        // The write happens inside the block, so the stream is gone before the handle's bytes are
        // inspected.
        WriteStreamData_AC(SInt16(1), stream);
    }
    EXPECT_EQ(log, "ab");
    EXPECT_EQ(HandleBytes(h.get()), (Bytes{0x00, 0x03}));
}

TEST(StreamFilters, LittleEndianAndTheClassicIntRule) {
    OwnedHandle h(NewHandle(0));
    {
        CHandleStream_AC stream(h.get());
        stream.AddFilter(new CLittleEndianFilter_AC);
        // Each value's bytes are reversed: 0x01020304 becomes 04 03 02 01.
        WriteStreamData_AC(SInt32(0x01020304), stream);
        WriteStreamData_AC(UInt16(0x0506), stream);
    }
    EXPECT_EQ(HandleBytes(h.get()), (Bytes{0x04, 0x03, 0x02, 0x01, 0x06, 0x05}));

    // The big-endian filter treats an int as the classic 16-bit int: the low half, widened again.
    CBigEndianFilter_AC big;
    // Trace: only the low half, 0x0180, is kept and written as 0x8001. Widened as a signed 16-bit
    // value this is negative, and as unsigned it stays 0x8001. Reading it back gives 0x0180, so
    // the high half 0x1234 is lost.
    int value = 0x12340180;
    big.FilterOutputInt(value);
    EXPECT_EQ(value, SInt16(0x8001));
    unsigned int unsignedValue = 0x12340180;
    big.FilterOutputUInt(unsignedValue);
    EXPECT_EQ(unsignedValue, 0x8001u);
    big.FilterInputInt(value);
    EXPECT_EQ(value, 0x0180);
}

namespace {
// Each row writes one value through a stream that has only the row's filter, and reads it back.
struct FilterOrderCase {
    const char* what;
    bool big;
    std::function<void(CStream_AC&)> write;
    Bytes bytes;
    std::function<void(CStream_AC&)> readBack;
};

// clang-format off
const FilterOrderCase kFilterOrders[] = {
    {"big short", true, [](auto& s) { WriteStreamData_AC(SInt16(-0x1235), s); }, {0xED, 0xCB},
     [](auto& s) { EXPECT_EQ(ReadStreamValue_AC<SInt16>(s), -0x1235); }},
    {"little short", false, [](auto& s) { WriteStreamData_AC(SInt16(-0x1235), s); }, {0xCB, 0xED},
     [](auto& s) { EXPECT_EQ(ReadStreamValue_AC<SInt16>(s), -0x1235); }},
    {"big unsigned long", true, [](auto& s) { WriteStreamData_AC(UInt32(0x8899AABB), s); },
     {0x88, 0x99, 0xAA, 0xBB}, [](auto& s) { EXPECT_EQ(ReadStreamValue_AC<UInt32>(s), 0x8899AABBu); }},
    {"little unsigned long", false, [](auto& s) { WriteStreamData_AC(UInt32(0x8899AABB), s); },
     {0xBB, 0xAA, 0x99, 0x88}, [](auto& s) { EXPECT_EQ(ReadStreamValue_AC<UInt32>(s), 0x8899AABBu); }},
    {"big float", true, [](auto& s) { WriteStreamData_AC(1.5f, s); }, {0x3F, 0xC0, 0x00, 0x00},
     [](auto& s) { EXPECT_EQ(ReadStreamValue_AC<float>(s), 1.5f); }},
    {"little float", false, [](auto& s) { WriteStreamData_AC(1.5f, s); }, {0x00, 0x00, 0xC0, 0x3F},
     [](auto& s) { EXPECT_EQ(ReadStreamValue_AC<float>(s), 1.5f); }},
    {"big double", true, [](auto& s) { WriteStreamData_AC(-2.0, s); },
     {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
     [](auto& s) { EXPECT_EQ(ReadStreamValue_AC<double>(s), -2.0); }},
    {"little double", false, [](auto& s) { WriteStreamData_AC(-2.0, s); },
     {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0},
     [](auto& s) { EXPECT_EQ(ReadStreamValue_AC<double>(s), -2.0); }},
    {"big char", true, [](auto& s) { WriteStreamData_AC(char(0x7A), s); }, {0x7A},
     [](auto& s) { EXPECT_EQ(ReadStreamValue_AC<char>(s), char(0x7A)); }},
};
// clang-format on
}  // namespace

// Each row has a single filter and checks byte order for 1-, 2-, 4- and 8-byte values, then reads
// back on the same stream.
TEST(StreamFilters, EachOrderPutsEveryWidthInItsOrder) {
    for (const auto& c : kFilterOrders) {
        SCOPED_TRACE(c.what);
        OwnedHandle h(NewHandle(0));
        {
            CHandleStream_AC stream(h.get());
            if (c.big)
                stream.AddFilter(new CBigEndianFilter_AC);
            else
                stream.AddFilter(new CLittleEndianFilter_AC);
            c.write(stream);
            // The bytes are checked while the stream is still open, right after the write and
            // before the rewind.
            EXPECT_EQ(HandleBytes(h.get()), c.bytes);
            stream.SetPosition(0);
            c.readBack(stream);
        }
    }
}

// Unlike the big-endian rule, nothing is cut to 16 bits: the round trip returns 0x12340180. Output
// alone leaves 0xFEDC0180 unchanged.
TEST(StreamFilters, TheLittleEndianIntKeepsAllItsBits) {
    CLittleEndianFilter_AC little;
    int value = 0x12340180;
    little.FilterOutputInt(value);
    little.FilterInputInt(value);
    EXPECT_EQ(value, 0x12340180);
    unsigned int unsignedValue = 0xFEDC0180u;
    little.FilterOutputUInt(unsignedValue);
    EXPECT_EQ(unsignedValue, 0xFEDC0180u);
}

namespace {
// A stream that cannot tell its size: bytes come from a buffer, one way only.
class CBufferRep : public CStreamRep_AC {
public:
    explicit CBufferRep(Bytes bytes) : fBytes(std::move(bytes)) {}
    // Writing is refused with wrPermErr; this stream is read-only.
    void WriteBytes(const void*, SInt32) override { ThrowException_AC(wrPermErr); }
    void ReadBytes(void* buffer, SInt32 count) override {
        // Example: with 7 bytes, fAt 4 and count 10, available is 3. Those 3 bytes are copied, fAt
        // becomes 7, and eofErr is thrown because fewer than 10 arrived.
        SInt32 available = std::min<SInt32>(count, SInt32(fBytes.size() - fAt));
        if (available > 0) std::memcpy(buffer, fBytes.data() + fAt, size_t(available));
        fAt += size_t(std::max<SInt32>(available, 0));
        if (available < count) ThrowException_AC(eofErr);
    }

private:
    Bytes fBytes;
    size_t fAt = 0;
};
class CBufferStream : public CStream_AC {
public:
    // The big-endian filter is added here so counts in the buffer are decoded most significant
    // byte first.
    explicit CBufferStream(Bytes bytes) : CStream_AC(new CBufferRep(std::move(bytes))) {
        AddFilter(new CBigEndianFilter_AC);
    }
};
}  // namespace

TEST(StreamHandles, AStreamOfUnknownSizeGrowsTheHandleAsBytesArriveAndFreesItOnFailure) {
    // Count 3 followed by the three bytes 7, 8, 9.
    Bytes bytes{0x00, 0x00, 0x00, 0x03, 7, 8, 9};
    CBufferStream good(bytes);
    OwnedHandle h(good.ReadHandle());
    EXPECT_EQ(HandleBytes(h.get()), (Bytes{7, 8, 9}));
    // A huge count is not allocated up front; the failed fill leaves nothing behind.
    CBufferStream bad({0x7F, 0xFF, 0xFF, 0xF0, 1, 2, 3});
    EXPECT_EQ(ErrorOf([&] { OwnedHandle lost(bad.ReadHandle()); }), eofErr);
}
