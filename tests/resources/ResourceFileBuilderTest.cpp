// The builder writes through the Resource Manager: what it adds is what the Resource Manager
// reads back, in order, with names and attributes.
#include <gtest/gtest.h>

#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/ResourceFork.h"
#include "framework/toolbox/Resources.h"
#include "resources/ResourceFileBuilder.h"

// Resources of a type stay in the order they were added, and types in the order they first
// appeared: 'STR ' holds 5007 and then 5005, followed by 'MENU'.
TEST(ResourceFileBuilder, WritesWhatWasAddedInOrder) {
    CResourceFileBuilder file;
    file.Add('STR ', 5007, "Preferences File Name", {3, 'a', 'b', 'c'}, resPurgeable);
    // The name is given in UTF-8 and stored in Mac Roman, where the ellipsis becomes the single
    // byte 0xC9.
    file.Add('MENU', 238, "Text Styles…", {1, 2}, 0);
    // An empty name and empty data are both accepted.
    file.Add('STR ', 5005, "", {}, 0);
    std::vector<UInt8> fork = file.WriteFork();

    ResourceForkMap map;
    ASSERT_EQ(ParseResourceFork(fork, &map), noErr);
    ASSERT_EQ(map.types.size(), 2u);
    EXPECT_EQ(map.types[0].type, 'STR ');
    ASSERT_EQ(map.types[0].resources.size(), 2u);
    EXPECT_EQ(map.types[0].resources[0].id, 5007);
    EXPECT_EQ(map.types[0].resources[0].name, "Preferences File Name");
    EXPECT_EQ(map.types[0].resources[0].attributes, resPurgeable);
    EXPECT_EQ(map.types[0].resources[1].id, 5005);
    EXPECT_TRUE(map.types[0].resources[1].data.empty());
    EXPECT_EQ(map.types[1].resources[0].name, "Text Styles\xC9");  // Mac Roman ellipsis

    // The same bytes are opened through the Resource Manager. UseResFile must come first because
    // Get1Resource searches only the current file.
    SInt16 ref = OpenResFileFromMemory(fork, true, "built");
    ASSERT_NE(ref, kResFileNotOpened);
    UseResFile(ref);
    Handle h = Get1Resource('STR ', 5007);
    ASSERT_NE(h, nullptr);
    // The handle holds the four data bytes exactly: the length 3 and then "abc".
    EXPECT_EQ(std::string(*h, 4), "\x03"
                                  "abc");
    CloseResFile(ref);
}

TEST(ResourceFileBuilder, RefusesASecondResourceOfTheSameTypeAndID) {
    CResourceFileBuilder file;
    file.Add('STR#', 5002, "Warnings", {0, 0});
    // Only the pair of type and ID must be unique. The same ID under another type is accepted.
    EXPECT_THROW(file.Add('STR#', 5002, "Again", {0, 0}), CException_AC);
    EXPECT_NO_THROW(file.Add('STR ', 5002, "Other type", {0}));
    // A name of 256 characters exceeds the 255 that a length byte can hold.
    EXPECT_THROW(file.Add('STR ', 1, std::string(256, 'n'), {0}), CException_AC);  // name too long
}
