// The bytes of designators. None is registered, so each is made first and then read.
#include <gtest/gtest.h>

#include "framework/views/Designators.h"
#include "framework/foundation/StreamData_AC.h"
#include "tests/framework/views/FieldsTestSupport.h"

namespace {

// Serialises an object through a big-endian stream image and returns the bytes it wrote, so a test
// can compare them with an expected layout.
Bytes Written(const MStreamable_AC& object) {
    BigEndianImage image;
    object.WriteTo(*image.stream);
    return image.Finish();
}

// Reads an object back from the given bytes, then moves the stream to its end so the whole input
// counts as read. If ReadFrom throws, the move is skipped.
void ReadInto(MStreamable_AC& object, const Bytes& bytes) {
    BigEndianImage image(bytes);
    object.ReadFrom(*image.stream);
    image.stream->SetPosition(image.stream->GetSize());
}

}  // namespace

TEST(DesignatorFields, LinearAndRectangleDesignatorsTravelAsTheyStand) {
    TLinearDesignator linear(-5, 20);
    Bytes bytes = Written(linear);
    EXPECT_EQ(bytes, (Bytes{0xFF, 0xFF, 0xFF, 0xFB, 0x00, 0x00, 0x00, 0x14}));
    TLinearDesignator readLinear;
    ReadInto(readLinear, bytes);
    // The designator keeps its two ends, so the size read back is 20 - (-5) = 25.
    EXPECT_EQ(readLinear.GetSize(), 25);

    TViewRectDesignator rect(CLongRect_AC(1, 2, 3, 4));
    bytes = Written(rect);
    // Four coordinates at four bytes each make 16 bytes.
    EXPECT_EQ(bytes.size(), 16u);
    TViewRectDesignator readRect;
    ReadInto(readRect, bytes);
    EXPECT_EQ(readRect.GetRect(), rect.GetRect());
}

TEST(DesignatorFields, ARegionIsReadIntoTheRegionTheDesignatorHolds) {
    Bytes region{0x00, 0x0A, 0, 0, 0, 0, 0, 5, 0, 5};
    // The stored form is a four-byte prefix followed by the region's own ten bytes.
    Bytes stored = Concat({Bytes{0x00, 0x00, 0x00, 0x0A}, region});
    TRegionDesignator fresh;
    ReadInto(fresh, stored);
    ASSERT_TRUE(fresh.GetRegion());
    EXPECT_EQ(HandleBytes(fresh.GetRegion()), region);

    TRegionDesignator holding;
    Handle mine = NewHandle(3);
    holding.SetRegion(mine);
    ReadInto(holding, stored);
    // A designator that already holds a region reads into that same handle rather than replacing
    // it.
    EXPECT_EQ(holding.GetRegion(), mine);  // the same region, resized
    EXPECT_EQ(HandleBytes(mine), region);
    EXPECT_EQ(Written(holding), stored);

    // "No region" cannot be a size: the designator lets go of its region.
    ReadInto(holding, Bytes{0xFF, 0xFF, 0xFF, 0xFF});
    // The all-ones marker clears the region, and writing an empty designator gives back the same
    // marker.
    EXPECT_EQ(holding.GetRegion(), nullptr);
    EXPECT_EQ(Written(holding), (Bytes{0xFF, 0xFF, 0xFF, 0xFF}));

    TRegionDesignator tooLong;
    tooLong.SetRegion(NewHandle(0));
    // Bytes that end too soon for the stored region make the read fail with eofErr.
    EXPECT_EQ(ErrorOf([&] { ReadInto(tooLong, Bytes{0x00, 0x10, 0x00, 0x00, 0x01}); }), eofErr);
}

TEST(DesignatorFields, GridCellsAreRawElementsOfTheStoredSize) {
    TGridViewDesignator cells;
    cells.SetElements(4, 2, Bytes{0, 1, 0, 2, 0, 3, 0, 4});
    Bytes bytes = Written(cells);
    EXPECT_EQ(bytes, (Bytes{0x00, 0x04, 0x00, 0x02, 0x00, 0x00, 0x00, 0x04,  // header
                            0x00, 0x00, 0x00, 0x02, 0,    1,    0,    2,    0, 3, 0, 4}));
    TGridViewDesignator read;
    ReadInto(read, bytes);
    // Eight bytes of 4-byte elements give a count of 2.
    EXPECT_EQ(read.CountElements(), 2);
    EXPECT_EQ(read.GetElementBytes(), cells.GetElementBytes());
    EXPECT_EQ(Written(read), bytes);

    struct Case {
        const char* what;
        Bytes bytes;
    };
    const Case kMalformed[] = {
        {"negative element size", {0xFF, 0xFE, 0, 2, 0, 0, 0, 4, 0, 0, 0, 1, 0, 0}},
        {"negative count", {0, 2, 0, 1, 0, 0, 0, 4, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"more cells than bytes", {0, 2, 0, 1, 0, 0, 0, 4, 0, 0, 0, 3, 0, 0}},
        {"a product past 32 bits", {0x7F, 0xFF, 0, 1, 0, 0, 0, 4, 0x7F, 0xFF, 0xFF, 0xFF}},
    };
    // Each malformed header must fail with kMalformedStreamErr_AC and leave the target with no
    // elements.
    for (const Case& c : kMalformed) {
        SCOPED_TRACE(c.what);
        TGridViewDesignator target;
        EXPECT_EQ(ErrorOf([&] { ReadInto(target, c.bytes); }), kMalformedStreamErr_AC);
        EXPECT_EQ(target.CountElements(), 0);
    }
}
