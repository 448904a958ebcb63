// Alerts from 'ALRT' and 'DITL' resources with ParamText, answered by a script or by the user's
// keys and clicks.
#include <vector>

#include <gtest/gtest.h>

#include "framework/application/TestDriver.h"
#include "framework/dialogs/Alerts.h"
#include "framework/toolbox/Resources.h"
#include "framework/windows/Window.h"
#include "tests/framework/dialogs/DialogItemBytes.h"

namespace {

using Bytes = std::vector<UInt8>;

using ditlbytes::Item;
using ditlbytes::Word;

// OK, Cancel, and a text with all four parameters.
Bytes QuestionItems() {
    // The first word is the item count less one, so 2 declares the three items that follow; a
    // count word of 0xFFFF decodes as an empty list.
    Bytes b;
    Word(b, 2);
    Item(b, Rect{90, 230, 110, 300}, 4, "OK");
    Item(b, Rect{90, 140, 110, 210}, 4, "Cancel");
    // The 128 bit marks the item disabled, which the decode test reads back as a static text that
    // is not enabled; ^0 to ^3 are filled from ParamText when the alert is shown.
    Item(b, Rect{10, 60, 70, 300}, 8 | 128, "Save ^0 as ^1? (^2^3)");
    return b;
}

Bytes AlertRecord(SInt16 ditlID) {
    Bytes b;
    // The four words are the bounds as top, left, bottom, right, followed by the items ID and the
    // stages word, with no position word.
    Word(b, 40), Word(b, 40), Word(b, 160), Word(b, 350);
    Word(b, ditlID);
    Word(b, 0x5555);
    return b;
}

void AddBytes(const Bytes& bytes, ResType type, ResID id) {
    Handle h = nullptr;
    // AddResource puts the new handle in the current resource file, so UseResFile must come before
    // any AddBytes.
    PtrToHand(bytes.data(), &h, Size(bytes.size()));
    AddResource(h, type, id, nullptr);
}

struct AlertFixture : ::testing::Test {
    CTestDriver driver;
    SInt16 file = kResFileNotOpened;
    void SetUp() override {
        // Each test gets an empty resource file held in memory, made current so the alert's
        // resources are found without a file on disk.
        file = OpenResFileFromMemory({}, false);
        ASSERT_NE(file, kResFileNotOpened);
        UseResFile(file);
        AddBytes(AlertRecord(2001), 'ALRT', 2001);
        AddBytes(QuestionItems(), 'DITL', 2001);
        ParamText(CStr255_AC("Doc"), CStr255_AC("Copy"), CStr255_AC("a"), CStr255_AC("b"));
    }
    void TearDown() override {
        // Clears the responder a test installed, since its lambda refers to that test's locals.
        SetAlertResponder({});
        CloseResFile(file);
    }
};

}  // namespace

TEST(AlertResources, ItemListsAreDecodedAndMalformedOnesRefused) {
    Bytes whole = QuestionItems();
    std::optional<std::vector<DialogItem>> items = DecodeDITL(whole);
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 3u);
    EXPECT_EQ((*items)[0].data, "OK");
    EXPECT_EQ((*items)[2].type, kStaticTextDialogItem);
    EXPECT_FALSE((*items)[2].enabled);
    EXPECT_EQ((*items)[1].bounds, (Rect{90, 140, 110, 210}));
    Bytes huge = whole;
    huge[0] = 0x7F;  // 32768 items claimed
    Bytes longText = whole;
    // Offset 15 is the first item's length byte, after the 2-byte count, 4-byte handle
    // placeholder, 8-byte rectangle and type byte; 250 claims more text than the list holds.
    longText[2 + 4 + 8 + 1] = 250;  // the first item's text runs past the end
    // The first 20 bytes keep the count and the whole first item (bytes 2 to 17) but stop inside
    // the second item's handle placeholder.
    struct Case {
        const char* what;
        Bytes data;
    } cases[] = {{"empty", {}},
                 {"count beyond the data", huge},
                 {"text past the end", longText},
                 {"cut in an item", Bytes(whole.begin(), whole.begin() + 20)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(DecodeDITL(c.data));
    }
    // Four bytes fall far short of the twelve that AlertRecord writes.
    EXPECT_FALSE(DecodeALRT(Bytes{0, 1, 0, 2}));
    EXPECT_TRUE(DecodeALRT(AlertRecord(5)));
}

// Items that name a resource carry exactly its two-byte ID; a kind the Dialog Manager does not
// know, or an ID of another length, would be shown as something it is not.
TEST(AlertResources, ItemsNamingResourcesAndUnknownKinds) {
    Bytes named;
    Word(named, 2);
    // Items of these kinds carry a two-byte resource ID instead of text; it lands in resourceID
    // and data stays empty.
    Item(named, Rect{10, 20, 42, 52}, kIconDialogItem, std::string("\x80\x01", 2));
    Item(named, Rect{0, 0, 100, 100}, kPictureDialogItem | kItemDisableBit, std::string("\x01\x2D", 2));
    Item(named, Rect{5, 5, 25, 105}, kResourceControlDialogItem, std::string("\x00\x80", 2));
    std::optional<std::vector<DialogItem>> items = DecodeDITL(named);
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 3u);
    EXPECT_EQ((*items)[0].resourceID, SInt16(0x8001));  // the high byte read first
    EXPECT_EQ((*items)[1].resourceID, 301);
    EXPECT_FALSE((*items)[1].enabled);
    EXPECT_EQ((*items)[2].type, kResourceControlDialogItem);
    EXPECT_EQ((*items)[2].resourceID, 128);
    EXPECT_TRUE((*items)[2].data.empty());

    Bytes emptyList{0xFF, 0xFF};
    ASSERT_TRUE(DecodeDITL(emptyList));
    EXPECT_TRUE(DecodeDITL(emptyList)->empty());

    struct Case {
        const char* what;
        UInt8 type;
        std::string data;
    };
    // Each case is a lone item whose kind is unknown, or whose data is not exactly two bytes for a
    // kind that names a resource.
    const Case malformed[] = {
        {"unknown kind", 3, "OK"},
        {"icon with one byte", kIconDialogItem, "x"},
        {"picture with three bytes", kPictureDialogItem, "abc"},
        {"resource control without an ID", kResourceControlDialogItem, ""},
    };
    for (const Case& c : malformed) {
        SCOPED_TRACE(c.what);
        Bytes b;
        Word(b, 0);
        Item(b, Rect{0, 0, 20, 60}, c.type, c.data);
        EXPECT_FALSE(DecodeDITL(b));
    }
    // A count word of -2 would mean minus one item.
    Bytes belowEmpty{0xFF, 0xFE};
    EXPECT_FALSE(DecodeDITL(belowEmpty));
}

TEST(AlertResources, AlertPositionWordIsReadWhenPresent) {
    Bytes alert = AlertRecord(2001);
    ASSERT_TRUE(DecodeALRT(alert));
    EXPECT_EQ(DecodeALRT(alert)->position, 0);  // older alerts end at the stages
    // A word appended after the stages becomes the optional position word.
    Word(alert, 0x300A);
    std::optional<AlertTemplate> decoded = DecodeALRT(alert);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->position, 0x300A);
    EXPECT_EQ(decoded->itemsID, 2001);
    EXPECT_EQ(decoded->stages, 0x5555);
    Bytes empty;
    Word(empty, 40), Word(empty, 40), Word(empty, 40), Word(empty, 350), Word(empty, 1), Word(empty, 0);
    EXPECT_FALSE(DecodeALRT(empty));  // no height
}

// The responder's return value becomes MacAppAlert's result, and the one static text arrives with
// Doc, Copy, a and b already put in for ^0 to ^3.
TEST_F(AlertFixture, AResponderSeesTheTextsAfterParamText) {
    AlertShown seen;
    SetAlertResponder([&](const AlertShown& alert) {
        seen = alert;
        return SInt16(2);
    });
    EXPECT_EQ(MacAppAlert(2001), 2);
    EXPECT_EQ(seen.alertID, 2001);
    EXPECT_EQ(seen.texts, (std::vector<std::string>{"Save Doc as Copy? (ab)"}));
    EXPECT_EQ(seen.buttons, (std::vector<std::string>{"OK", "Cancel"}));
}

TEST_F(AlertFixture, TheUserAnswersWithKeysAndClicks) {
    // With no responder the alert reads the queued key: Return answers item 1 and Escape item 2.
    driver.GetInput().PressKey(kCharReturn, kKeyReturn);
    EXPECT_EQ(StdAlert(2001), 1);
    driver.GetInput().PressKey(kCharEscape, kKeyEscape);
    EXPECT_EQ(StdAlert(2001), 2);

    bool saved = false;
    // The callback saves a picture of the alert on screen and clicks item 2; returning
    // kNoIdentifier leaves the answer to that click.
    driver.AnswerModals([&](TWindow* window) {
        saved = driver.SavePNG(std::string(VANTIX_BINARY_DIR) + "/alert_2001.png");
        driver.GetInput().Click(CTestDriver::CenterOf(window->FindSubView(2)));
        return kNoIdentifier;  // the click answers
    });
    EXPECT_EQ(StdAlert(2001), 2);
    EXPECT_TRUE(saved);
}

// No 'ALRT' 4242 exists, yet Alert still gives the responder the ^0 text just set as its only
// text.
TEST_F(AlertFixture, AnAlertWithoutItsResourcesStillShowsItsMessage) {
    AlertShown seen;
    SetAlertResponder([&](const AlertShown& alert) {
        seen = alert;
        return SInt16(1);
    });
    ParamText(CStr255_AC("Disk full."));
    EXPECT_EQ(Alert(4242), 1);
    EXPECT_EQ(seen.texts, (std::vector<std::string>{"Disk full."}));
}
