/*
 * Builds 'TxSt' resources in an in-memory resource file and checks that MAGetTextStyle turns each
 * ID into a style, falling back to a built-in style when the data are too short or there is no
 * resource.
 */
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/foundation/TextStyle_AC.h"
#include "framework/toolbox/Fonts.h"
#include "framework/toolbox/Resources.h"

namespace {

// Layout: face byte, a zero byte, big-endian size, three big-endian 16-bit colour components, then
// the font name with a length byte in front; for example, size 10 becomes 0x00, 0x0A.
std::vector<UInt8> TxSt(UInt8 face, SInt16 size, UInt16 r, UInt16 g, UInt16 b, const std::string& font) {
    std::vector<UInt8> bytes = {face,          0,        UInt8(size >> 8), UInt8(size), UInt8(r >> 8),     UInt8(r),
                                UInt8(g >> 8), UInt8(g), UInt8(b >> 8),    UInt8(b),    UInt8(font.size())};
    for (char c : font) bytes.push_back(UInt8(c));
    return bytes;
}

void AddTxSt(SInt16 id, const std::vector<UInt8>& bytes) {
    Handle h = NewHandle(Size(bytes.size()));
    std::memcpy(*h, bytes.data(), bytes.size());
    AddResource(h, 'TxSt', id, reinterpret_cast<ConstStr255Param>("\0"));
    ASSERT_EQ(ResError(), noErr);
}

}  // namespace

TEST(TextStyle, ReadsTxStThroughTheChainAndFallsBackForTheBuiltInIDs) {
    SInt16 file = OpenResFileFromMemory({}, false);
    ASSERT_NE(file, kResFileNotOpened);
    UseResFile(file);
    AddTxSt(1000, TxSt(kBoldFace, 10, 0xFFFF, 0, 0, "a"));
    AddTxSt(1001, TxSt(kItalicFace, 9, 0, 0, 0, "Courier"));
    AddTxSt(1002, TxSt(0, 14, 0, 0, 0, ""));
    AddTxSt(1003, {1, 0, 0});  // cut short: not a style

    SInt16 courier = 0;
    // The Pascal string "Courier" with its length byte of 7; the number found becomes the expected
    // font of case 1001.
    GetFNum(reinterpret_cast<ConstStr255Param>("\x07"
                                               "Courier"),
            &courier);
    struct {
        SInt16 id;
        CTextStyle_AC style;
    } kCases[] = {
        {1000, {applFont, kBoldFace, 10, {0xFFFF, 0, 0}}},
        {1001, {courier, kItalicFace, 9}},
        {1002, {systemFont, 0, 14}},
        {1003, CTextStyle_AC::kSystemStyle},
        {128, CTextStyle_AC::kSystemStyle},
        {129, CTextStyle_AC::kApplicationSmallStyle},
        {130, CTextStyle_AC::kApplicationStyle},
        {4242, CTextStyle_AC::kSystemStyle},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(MAGetTextStyle(c.id), c.style);
    }
    CloseResFile(file);
}
