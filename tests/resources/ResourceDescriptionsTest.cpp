// The readable text rsrcdump --show prints.
#include <gtest/gtest.h>

#include "framework/dialogs/Alerts.h"
#include "resources/DialogResources.h"
#include "resources/HelperListResources.h"
#include "resources/MenuResources.h"
#include "resources/ResourceDescriptions.h"
#include "resources/StringResources.h"

TEST(ResourceDescriptions, DescribesTheFormatsItKnows) {
    MenuSpec menu{
        3, "Edit", {{"Undo", 101, 'Z'}, MenuSeparator(), {"Sort by ID", 8001, 0, kCheckMark}, {"Quit", 'quit'}}};
    EXPECT_EQ(DescribeResource('CMNU', EncodeCMNU(menu)), "menu 3 \"Edit\"\n"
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

// Help items name the dialog's help resource; lists holding one used to print as undecodable.
TEST(ResourceDescriptions, DescribesHelpItems) {
    DialogItemSpec help{DialogItemKind::help, {0, 0, 0, 0}, "", 2000, false};
    help.helpType = kHelpScanHdlg;
    DialogItemSpec appended = help;
    appended.helpType = kHelpScanAppendHdlg;
    appended.resourceID = 2001;
    appended.helpItem = 3;
    const std::vector<DialogItemSpec> items = {
        {DialogItemKind::button, {10, 20, 30, 80}, "OK", 0, true}, help, appended};
    const std::vector<UInt8> data = EncodeDITL(items);
    EXPECT_EQ(DecodeDITLSpec(data), items);
    EXPECT_EQ(DescribeResource('DITL', data),
              "3 items\n  1. button {10, 20, 30, 80} \"OK\"\n  2. help item {0, 0, 0, 0} 'hdlg' ID 2000 (disabled)\n"
              "  3. help item {0, 0, 0, 0} 'hdlg' ID 2001, after item 3 (disabled)\n");
    // A help item of an unknown kind, or whose length does not fit its kind, is malformed.
    for (const std::vector<UInt8>& bad : {std::vector<UInt8>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 4, 0, 5, 0, 1},
                                          std::vector<UInt8>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 4, 0, 8, 0, 1}}) {
        EXPECT_EQ(DescribeResource('DITL', bad), "'DITL' data that cannot be decoded\n");
    }
}

// Compressed data are named as such, whatever the type, not decoded as garbage or dumped.
TEST(ResourceDescriptions, SaysThatCompressedDataCannotBeDecompressed) {
    std::vector<UInt8> version8 = {0xA8, 0x9F, 0x65, 0x72, 0, 18, 8, 1, 0, 0, 1, 0, 0x40, 0x10, 0, 0, 0, 0, 0xAA, 0xBB};
    std::vector<UInt8> version9 = {0xA8, 0x9F, 0x65, 0x72, 0, 18, 9, 1, 0, 0, 1, 0, 0, 2, 0, 0, 0, 0, 0xAA, 0xBB};
    EXPECT_EQ(DescribeResource('DITL', version8),
              "'DITL' data compressed with 'dcmp' 0, which cannot be decompressed here\n");
    EXPECT_EQ(DescribeResource('snd ', version9),
              "'snd ' data compressed with 'dcmp' 2, which cannot be decompressed here\n");
    version9[6] = 7;  // no header version of the form
    EXPECT_FALSE(DescribeResource('snd ', version9));
}

TEST(ResourceDescriptions, SaysWhenDataCannotBeDecoded) {
    EXPECT_EQ(DescribeResource('STR#', std::vector<UInt8>{0, 9}), "'STR#' data that cannot be decoded\n");
    EXPECT_EQ(DescribeResource('PAT#', std::vector<UInt8>{0, 2, 1}), "'PAT#' data that cannot be decoded\n");
    EXPECT_FALSE(DescribeResource('ICN#', std::vector<UInt8>(256, 0)));
    EXPECT_EQ(HexDump(std::vector<UInt8>{'V', 0x00, 0xC9}),
              "00000000  56 00 C9                                         V.…\n");
}

// A class template: its header, then each item's name, type and value; strings and items start
// at even offsets. A template cut short anywhere cannot be decoded.
TEST(ResourceDescriptions, DescribesClassTemplates) {
    const std::vector<UInt8> tmpl = {
        'b', 'u', 't', 'n', 'b', 't', 'n', ' ',               // class and base signatures
        0,   0,   0,   7,   0,   0,   0,   9,   0, 0,  0, 0,  // data size, total size, reserved
        7,   'T', 'B', 'u', 't', 't', 'o', 'n',               // base class, even already
        0,   3,                                               // three items
        5,   'c', 'o', 'u', 'n', 't', 0,   4,   0, 42,        // "count" Short 42
        1,   'f', 0,   0,   1,   0,                           // "f" Bool true, padded
        1,   's', 0,   6,   2,   'h', 'i', 0,                 // "s" String "hi", padded
    };
    EXPECT_EQ(DescribeResource('CLSS', tmpl),
              "class signature 'butn', base class \"TButton\" 'btn ', data size 7, total size 9\n3 items\n"
              "  1. \"count\" Short 42\n  2. \"f\" Bool true\n  3. \"s\" String \"hi\"\n");
    for (size_t cut : {size_t(0), size_t(10), size_t(27), size_t(37), tmpl.size() - 3}) {
        SCOPED_TRACE(cut);
        EXPECT_EQ(DescribeResource('CLSS', std::span<const UInt8>(tmpl.data(), cut)),
                  "'CLSS' data that cannot be decoded\n");
    }
}
