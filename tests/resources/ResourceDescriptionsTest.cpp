// The readable text rsrcdump --show prints.
#include <gtest/gtest.h>

#include "resources/DialogResources.h"
#include "resources/HelperListResources.h"
#include "resources/MenuResources.h"
#include "resources/ResourceDescriptions.h"
#include "resources/StringResources.h"

TEST(ResourceDescriptions, DescribesTheFormatsItKnows) {
    MenuSpec menu{3, "Edit", {{"Undo", 101, 'Z'}, MenuSeparator(), {"Sort by ID", 8001, 0, kCheckMark}, {"Quit", 'quit'}}};
    EXPECT_EQ(DescribeResource('CMNU', EncodeCMNU(menu)),
              "menu 3 \"Edit\"\n"
              "  1. \"Undo\"  command 101  key Cmd-Z\n"
              "  2. ----\n"
              "  3. \"Sort by ID\"  command 8001  checked\n"
              "  4. \"Quit\"  command 'quit'\n");
    EXPECT_EQ(DescribeResource('STR#', EncodeStringList({"Save", "Can’t Undo"})),
              "2 strings\n  1. \"Save\"\n  2. \"Can’t Undo\"\n");
    EXPECT_EQ(DescribeResource('DITL', EncodeDITL({{DialogItemKind::icon, {1, 2, 3, 4}, "", 2001, false}})),
              "1 items\n  1. icon {1, 2, 3, 4} ID 2001 (disabled)\n");
    EXPECT_EQ(DescribeResource('ABDL', EncodeHelperListEntry({"TAdornerHelper", 6200, "TDrawAdorner", "Draw"})),
              "helper \"TAdornerHelper\", panel 6200, makes \"TDrawAdorner\", shown as \"Draw\"\n");
}

TEST(ResourceDescriptions, SaysWhenDataCannotBeDecoded) {
    EXPECT_EQ(DescribeResource('STR#', std::vector<UInt8>{0, 9}), "'STR#' data that cannot be decoded\n");
    EXPECT_EQ(DescribeResource('PAT#', std::vector<UInt8>{0, 2, 1}), "'PAT#' data that cannot be decoded\n");
    EXPECT_FALSE(DescribeResource('ICN#', std::vector<UInt8>(256, 0)));
    EXPECT_EQ(HexDump(std::vector<UInt8>{'V', 0x00, 0xC9}),
              "00000000  56 00 C9                                         V.…\n");
}
