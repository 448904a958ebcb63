// The identifier-name table: read from pairs of a 'STR#', with malformed lists refused.
#include <gtest/gtest.h>

#include "app/util/StrListRsrc_VX.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/Resources.h"
#include "rez/MapIDToString.h"

namespace {

constexpr ResID kListID = 5000;

// A resource file in memory holding one 'STR#' with those bytes, current for the test's time.
class OneListFile {
public:
    explicit OneListFile(const std::vector<UInt8>& bytes) {
        fRefNum = OpenResFileFromMemory({}, false, "list");
        Handle h = nullptr;
        PtrToHand(bytes.data(), &h, Size(bytes.size()));
        AddResource(h, kStrListType, kListID, CStr255_AC("").Pascal());
    }
    ~OneListFile() { CloseResFile(fRefNum); }

private:
    SInt16 fRefNum = kResFileNotOpened;
};

std::vector<UInt8> ListOf(const std::vector<std::string>& items) {
    std::vector<UInt8> bytes = {0, UInt8(items.size())};
    for (const std::string& item : items) {
        bytes.push_back(UInt8(item.size()));
        bytes.insert(bytes.end(), item.begin(), item.end());
    }
    return bytes;
}

TEST(MapIDToString, ReadsIdentifierKeywordPairs) {
    OneListFile file(
        ListOf({std::to_string(UInt32('butn')), "Button", std::to_string(UInt32('stat')), "StaticText", "7"}));
    CMapIDToString table(kListID);
    EXPECT_EQ(table.GetSize(), 2);  // the unpaired last item is no pair
    EXPECT_EQ(table.GetString('butn'), CStr255_AC("Button"));
    EXPECT_EQ(table.GetString('stat'), CStr255_AC("StaticText"));
    EXPECT_FALSE(table.GetString('none'));
}

// Each row: a list the table must refuse.
struct MalformedCase {
    const char* what;
    std::vector<UInt8> bytes;
};
const MalformedCase kMalformed[] = {
    {"count beyond the strings", {0, 4, 1, '1', 1, 'a'}},
    {"a length past the end", {0, 2, 1, '1', 200, 'a'}},
    {"an identifier that is no number", ListOf({"12x", "Name"})},
    {"an identifier beyond 32 bits", ListOf({"99999999999", "Name"})},
};

TEST(MapIDToString, MalformedListsAreRefused) {
    for (const MalformedCase& c : kMalformed) {
        SCOPED_TRACE(c.what);
        OneListFile file(c.bytes);
        try {
            CMapIDToString table(kListID);
            ADD_FAILURE() << "read a malformed list";
        } catch (const CException_AC& error) { EXPECT_EQ(error.GetError(), kMalformedStrListErr); }
    }
}

}  // namespace
