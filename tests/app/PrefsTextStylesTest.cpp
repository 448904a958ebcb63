// Text styles: the built-in styles, a style found again in the text-styles menu, a new 'TxSt'
// written with its name, the IDs it never takes, and the menus' listing of 'TxSt' resources.
#include <gtest/gtest.h>

#include <set>

#include "framework/toolbox/Fonts.h"
#include "resources/ApplicationResourceIDs.h"
#include "tests/app/PrefsTestSupport.h"

namespace {

// A document's resource file, current for the test, in memory.
class TextStyles : public prefs_test::PrefsFixture {
protected:
    // The base fixture is set up before the hook is swapped and the document opened, and TearDown
    // undoes these steps in reverse order.
    void SetUp() override {
        PrefsFixture::SetUp();
        // The preferences' own listing, whatever builder the application installed.
        fSavedUpdater = gUpdateTextStylesMenu;
        gUpdateTextStylesMenu = nullptr;
        OpenDocument();
    }
    // Shared files open before any document does, below it in the resource chain.
    void OpenDocument() {
        // Tests that open shared files call this a second time. The earlier document is closed
        // first, so only one stays open and TearDown closes the current one.
        if (fDocument != kResFileNotOpened) CloseResFile(fDocument);
        fDocument = OpenResFileFromMemory({}, false, "Document");
        // An ASSERT inside a void helper returns only from the helper, not from the test that
        // called it.
        ASSERT_NE(fDocument, kResFileNotOpened);
        UseResFile(fDocument);
    }
    void TearDown() override {
        gUpdateTextStylesMenu = fSavedUpdater;
        CloseResFile(fDocument);
        PrefsFixture::TearDown();
    }
    // Count1Resources looks only in the current file, so refNum is made current for the lifetime
    // of `saved`.
    SInt16 CountStyles(SInt16 refNum) {
        CSaveResFile_AC saved(refNum);
        return Count1Resources('TxSt');
    }
    // Get1Resource searches only this file, not the files below it. If the ID is absent, the
    // result is an empty vector and *name is left as it was.
    std::vector<UInt8> StyleBytes(SInt16 refNum, ResID id, std::string* name) {
        CSaveResFile_AC saved(refNum);
        Handle h = Get1Resource('TxSt', id);
        if (!h) return {};
        ResID found = 0;
        ResType type = 0;
        Str255 rawName = {0};
        // GetResInfo writes the name as a Pascal string; the ID and type it also returns are not
        // used.
        GetResInfo(h, &found, &type, rawName);
        *name = CStr255_AC::FromPascal(rawName).ToString();
        // The copy spans the whole handle, with its length taken from GetHandleSize.
        const UInt8* bytes = reinterpret_cast<const UInt8*>(*h);
        return std::vector<UInt8>(bytes, bytes + GetHandleSize(h));
    }

    // Starting at kResFileNotOpened means the first OpenDocument call has nothing to close.
    SInt16 fDocument = kResFileNotOpened;
    CPrefs fPrefs;
    TextStylesMenuUpdater fSavedUpdater = nullptr;
};

// The three built-in styles map to the fixed IDs 128, 129 and 130, with no resource written.
TEST_F(TextStyles, TheBuiltInStylesTouchNoFile) {
    struct Row {
        CTextStyle_AC style;
        SInt16 id;
    };
    for (Row row : {Row{CTextStyle_AC::kSystemStyle, 128}, Row{CTextStyle_AC::kApplicationSmallStyle, 129},
                    Row{CTextStyle_AC::kApplicationStyle, 130}}) {
        SCOPED_TRACE(row.id);
        EXPECT_EQ(fPrefs.GetOrMakeStyleID(row.style, nullptr), row.id);
    }
    EXPECT_EQ(CountStyles(fDocument), 0);
    // The text-styles menu was never built for these lookups.
    EXPECT_EQ(fBar.GetMenu(kTextStylesMenuID), nullptr) << "not even the menu was needed";
}

// The twelve bytes end in the one-character name 'a'. GetTxStName reads that name back as
// "Application".
TEST_F(TextStyles, ANewPlainTwelvePointApplicationFontStyleIsTwelveBytesNamedA) {
    // Geneva is the application font's face: the style is written as the application font.
    CTextStyle_AC style(kFontIDGeneva, 0, 12);
    SInt16 id = fPrefs.GetOrMakeStyleID(style, nullptr);
    // IDs 128 to 130 belong to the built-ins, so a new style gets 131 or higher.
    EXPECT_GE(id, 131);
    std::string name;
    std::vector<UInt8> bytes = StyleBytes(fDocument, id, &name);
    EXPECT_EQ(bytes, (std::vector<UInt8>{0, 0, 0, 12, 0, 0, 0, 0, 0, 0, 1, 'a'}));
    EXPECT_EQ(name, "Application 12, plain");

    // Asked again, the listed style answers and nothing is written.
    EXPECT_EQ(fPrefs.GetOrMakeStyleID(style, nullptr), id);
    // The count stays at 1 because the second call found the style in the menu listing instead of
    // writing it again.
    EXPECT_EQ(CountStyles(fDocument), 1);
    std::vector<std::string> menu = MenuTexts(kTextStylesMenuID);
    // The styles listed from files come first in the menu, followed by a "-" separator.
    ASSERT_GT(menu.size(), size_t(kReservedTextStyles));
    char expected[32];
    // The ID is right-aligned in five columns and followed by two spaces. For example, ID 131
    // gives "  131  Application 12, plain".
    std::snprintf(expected, sizeof expected, "%5d  Application 12, plain", id);
    EXPECT_EQ(menu[0], expected);
    EXPECT_EQ(menu[1], "-");
}

// The size column is 11 bytes plus the length of the stored font name: Monaco gives 17, Times 16,
// the application font's "a" 12, and a style stored without a name 11. The colour adds no length.
// Font 999 is named System and stored without a name. Outline alone is named "multi-styled", just
// like bold plus italic.
TEST_F(TextStyles, NamesSayFontSizeFaceAndColour) {
    struct Row {
        const char* what;
        CTextStyle_AC style;
        const char* name;
        size_t size;
    };
    const Row rows[] = {
        {"coloured bold", {kFontIDMonaco, kBoldFace, 10, {65535, 0, 0}}, "Monaco 10, bold, { 65535, 0, 0 }", 17},
        {"underline", {kFontIDTimes, kUnderlineFace, 14}, "Times 14, underline", 16},
        {"outline", {kFontIDTimes, kOutlineFace, 14}, "Times 14, multi-styled", 16},
        {"bold italic", {kFontIDTimes, kBoldFace | kItalicFace, 14}, "Times 14, multi-styled", 16},
        {"system font in colour", {systemFont, 0, 12, {0, 0, 1}}, "System 12, plain, { 0, 0, 1 }", 11},
        {"a font no one has", {999, kShadowFace, 9}, "System 9, shadow", 11},
        {"application font, 9 points, underlined", {applFont, kUnderlineFace, 9}, "Application 9, underline", 12},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CTextStyle_AC style = row.style;
        SInt16 id = fPrefs.GetOrMakeStyleID(style, nullptr);
        std::string name;
        EXPECT_EQ(StyleBytes(fDocument, id, &name).size(), row.size);
        EXPECT_EQ(name, row.name);
    }
}

TEST_F(TextStyles, AThousandNewStylesNeverTakeAReservedOrLowID) {
    // The menu stays empty, so that every style is new and the search costs nothing.
    gUpdateTextStylesMenu = [](TFileBasedDocument*) {};
    std::set<SInt16> ids;
    // Sizes run from 13 to 1012 and are all different, so every call makes a new resource. The set
    // then checks that all 1000 IDs are distinct.
    for (int n = 0; n < 1000; ++n) {
        CTextStyle_AC style(kFontIDTimes, 0, SInt16(13 + n));
        SInt16 id = fPrefs.GetOrMakeStyleID(style, nullptr);
        EXPECT_GE(id, 131);
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 1000u);
    EXPECT_EQ(CountStyles(fDocument), 1000);
}

TEST_F(TextStyles, NewStylesGoToTheSharedTextFileWhenItsOptionIsOn) {
    std::string path = MakeResourceFile("Texts", {});
    fPrefs.fUseSharedTextFile = true;
    fPrefs.fSharedTextFile = SharedFile(path);
    // The shared file is opened first and the document is reopened afterwards, which puts the
    // document above it in the chain.
    fPrefs.OpenPrefsFiles();
    ASSERT_TRUE(fPrefs.fSharedTextFile.IsOpen());
    OpenDocument();
    CTextStyle_AC style(kFontIDCourier, kItalicFace, 10);
    SInt16 id = fPrefs.GetOrMakeStyleID(style, nullptr);
    // The new style lands in the shared text file and nothing is written to the document.
    EXPECT_EQ(CountStyles(fDocument), 0);
    EXPECT_EQ(CountStyles(fPrefs.fSharedTextFile.refNum), 1);
    EXPECT_EQ(CurResFile(), fDocument) << "the current file is given back";
    // Listed from there, the style is found again rather than made twice.
    EXPECT_EQ(fPrefs.GetOrMakeStyleID(style, nullptr), id);
    EXPECT_EQ(CountStyles(fPrefs.fSharedTextFile.refNum), 1);
    fPrefs.ClosePrefsFiles();
}

// The shared style is found by its font and size and returns ID 2000, even though its resource
// name is "Shared Monaco".
TEST_F(TextStyles, AStyleOfASharedStyleFileIsFoundAndNothingIsWritten) {
    std::string path = MakeResourceFile("Styles", {{'TxSt', 2000, "Shared Monaco", TxSt(0, 9, "Monaco")}});
    fPrefs.fSharedStyleFiles = {SharedFile(path)};
    fPrefs.OpenPrefsFiles();
    OpenDocument();
    CTextStyle_AC style(kFontIDMonaco, 0, 9);
    EXPECT_EQ(fPrefs.GetOrMakeStyleID(style, nullptr), 2000);
    EXPECT_EQ(CountStyles(fDocument), 0);
    fPrefs.ClosePrefsFiles();
}

// ID 128 is reserved and skipped. ID 200 has an empty name, so its name is made from its contents,
// with size 0 shown as 12. ID 201 shows its own name "Big". ID 202's "A" is read as Application.
// The position counts the items added, so it ends at 3.
TEST_F(TextStyles, MenusListTxStOfOneFileSkippingReservedAndRepeatedIDs) {
    std::string path = MakeResourceFile("Styles", {
                                                      {'TxSt', 128, "System", TxSt(0, 12, "")},
                                                      {'TxSt', 200, "", TxSt(0, 0, "")},
                                                      {'TxSt', 201, "Big", TxSt(kBoldFace, 24, "Times")},
                                                      {'TxSt', 202, "", TxSt(0, 9, "A")},
                                                  });
    SInt16 refNum = OpenResFile(path, fsRdPerm);
    // The document is made current here so the check at the end can show that listing another file
    // gives it back.
    UseResFile(fDocument);
    Menu menu;
    menu.id = 300;
    SInt16 position = 0;
    fPrefs.AddTxStToMenu(refNum, &menu, &position);
    EXPECT_EQ(position, 3);
    std::vector<std::string> texts;
    for (const MenuItem& item : menu.items) texts.push_back(item.text.ToString());
    EXPECT_EQ(texts,
              (std::vector<std::string>{"  200  System 12, plain", "  201  Big", "  202  Application 9, plain"}));
    EXPECT_EQ(CurResFile(), fDocument);

    // Listed again before the list is emptied: repeated IDs are left out and reported.
    fAlerts.clear();
    fPrefs.AddTxStToMenu(refNum, &menu, &position);
    EXPECT_EQ(position, 3);
    ASSERT_EQ(fAlerts.size(), 3u);
    EXPECT_EQ(fAlerts[1], "There is a duplicate Text Style, Big, ID number = 201");
    // With the warning turned off, repeated IDs are still left out, but silently.
    fPrefs.fWarnDuplicateStyles = false;
    fAlerts.clear();
    fPrefs.AddTxStToMenu(refNum, &menu, &position);
    EXPECT_TRUE(fAlerts.empty());
    CloseResFile(refNum);
}

// A negative size reads as 12, and the colour never appears in the name. A name whose length byte
// runs past the end, a handle too short for the fixed part, and a null handle all give "".
TEST_F(TextStyles, GetTxStNameReadsOnlyWhatTheResourceHolds) {
    struct Row {
        const char* what;
        std::vector<UInt8> bytes;
        const char* name;
    };
    const Row rows[] = {
        {"empty name, size 0", TxSt(0, 0, ""), "System 12, plain"},
        {"negative size", TxSt(kItalicFace, -4, "Monaco"), "Monaco 12, italic"},
        {"upper-case A", TxSt(kExtendFace, 10, "A"), "Application 10, extend"},
        {"colour is left out", TxSt(kCondenseFace, 9, "Times", {1, 2, 3}), "Times 9, condense"},
        {"name past the end", {0, 0, 0, 12, 0, 0, 0, 0, 0, 0, 9, 'T'}, ""},
        {"too short", {0, 0, 0}, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Handle h = nullptr;
        PtrToHand(row.bytes.data(), &h, Size(row.bytes.size()));
        EXPECT_EQ(fPrefs.GetTxStName(h).ToString(), row.name);
        DisposeHandle(h);
    }
    EXPECT_EQ(fPrefs.GetTxStName(nullptr).ToString(), "");
}

}  // namespace
