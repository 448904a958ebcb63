// The bytes of drawing environments, which views write as class-ID objects.
#include <gtest/gtest.h>

#include "framework/views/DrawingEnvironment.h"
#include "framework/views/ThemeEnvironments.h"
#include "tests/framework/views/FieldsTestSupport.h"
#include "tests/framework/views/ViewRecords.h"

namespace {

// Fixture that registers the framework's classes, with TAdorner and TBehavior by name, before each
// test, so that reading a record can make its object again from the class ID the record carries.
class DrawingEnvironmentFields : public ::testing::Test {
protected:
    void SetUp() override { RegisterFrameworkClassesForTests(); }
};

}  // namespace

TEST_F(DrawingEnvironmentFields, FieldsTravelInTheirOrder) {
    TDrawingEnvironment environment;
    // The stream writes v before h, so this size becomes 0x0002 then 0x0003 in the expected bytes
    // below.
    environment.fPenSize = CPoint_AC(3, 2);  // h 3, v 2
    environment.fPenMode = 10;
    environment.fPenPattern = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
    environment.fForeColor = CRGBColor_AC(0x1111, 0x2222, 0x3333);
    environment.fBackColor = CRGBColor_AC(0x4444, 0x5555, 0x6666);
    // clang-format off
    Bytes fields{0x00, 0x02, 0x00, 0x03,                            // pen size v, h
                 0x00, 0x0A,                                        // pen mode
                 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55,    // pattern
                 0x11, 0x11, 0x22, 0x22, 0x33, 0x33,                // foreground
                 0x44, 0x44, 0x55, 0x55, 0x66, 0x66};               // background
    // clang-format on
    Bytes record = WriteRecord(&environment, false);
    // With standard set to false the view stream writes a class-ID record, and only the fields
    // after its header are spelled out here.
    EXPECT_EQ(record, ClassIDRecord("TDrawingEnvironment", fields));

    std::unique_ptr<TDrawingEnvironment> read = ReadRecord<TDrawingEnvironment>(record);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->fPenSize, environment.fPenSize);
    EXPECT_EQ(read->fPenMode, 10);
    EXPECT_EQ(read->fPenPattern, environment.fPenPattern);
    EXPECT_EQ(read->fForeColor, environment.fForeColor);
    EXPECT_EQ(read->fBackColor, environment.fBackColor);
}

// A theme environment adds no fields: its record differs from a plain environment's only in the
// header that names its class.
TEST_F(DrawingEnvironmentFields, ThemeEnvironmentsStreamTheSameFieldsUnderTheirNames) {
    TThemeAlertEnvironment environment;
    environment.fPenMode = 3;
    Bytes record = WriteRecord(&environment, false);
    TDrawingEnvironment plain;
    plain.fPenMode = 3;
    // RecordBody drops the tag, class ID, size and name, so only the field bytes are compared.
    EXPECT_EQ(RecordBody(record), RecordBody(WriteRecord(&plain, false)));
    std::unique_ptr<TDrawingEnvironment> read = ReadRecord<TDrawingEnvironment>(record);
    // Reading goes by the class in the record, so the object comes back as the theme subclass even
    // though it is asked for as TDrawingEnvironment.
    ASSERT_TRUE(dynamic_cast<TThemeAlertEnvironment*>(read.get()));
    EXPECT_EQ(read->fPenMode, 3);
}
