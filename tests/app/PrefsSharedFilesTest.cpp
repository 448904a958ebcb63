// The shared style files: opened read-only, their string lists in the labels menu and the label
// symbol table, closed again; the shared text file and the lists of other view resources in it.
#include <gtest/gtest.h>

#include "resources/ApplicationResourceIDs.h"
#include "tests/app/PrefsTestSupport.h"

namespace {

using SharedFiles = prefs_test::PrefsFixture;

// The labels menu gets one item per STR# list in the shared files. Each item is the ID
// right-aligned in five characters, two spaces, then the list's name, so ID 7 named "Buttons"
// gives "    7  Buttons". After the lists come a separator line and a disabled "No Shared Lists"
// item.
TEST_F(SharedFiles, LabelsMenuListsEachStringListThenALineThenTheKeptItem) {
    std::string path = MakeResourceFile("Labels", {{'STR#', 7, "Buttons", StrList({"OK", "Cancel"})}});
    CPrefs prefs;
    prefs.fSharedStyleFiles = {SharedFile(path)};
    prefs.OpenPrefsFiles();
    ASSERT_TRUE(prefs.fSharedStyleFiles[0].IsOpen());
    // Once the shared style file is open, the global gTopSharedFileRefNum holds that file's refNum
    // rather than the application's.
    EXPECT_EQ(gTopSharedFileRefNum, prefs.fSharedStyleFiles[0].refNum);
    EXPECT_EQ(MenuTexts(kLabelsMenuID), (std::vector<std::string>{"    7  Buttons", "-", "No Shared Lists"}));
    Menu* menu = fBar.GetMenu(kLabelsMenuID);
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->items.back().enabled);
    SInt16 id = 0, index = 0;
    // Every string of a shared list enters the label symbol table with its list ID and 1-based
    // position. "Cancel" is the second string of list 7, so the lookup gives id 7 and index 2.
    ASSERT_TRUE(gSymbolTable->StringExists("Cancel", &id, &index));
    EXPECT_EQ(id, 7);
    EXPECT_EQ(index, 2);

    // Opened read-only: nothing can be added to it.
    {
        // Within this block the shared file is the current resource file. AddResource then fails
        // because OpenPrefsFiles opened it read-only, and ResError reports the failure.
        CSaveResFile_AC saved(prefs.fSharedStyleFiles[0].refNum);
        Handle h = NewHandle(4);
        AddResource(h, 'TEST', 128, CStr255_AC("x").Pascal());
        EXPECT_NE(ResError(), noErr);
        DisposeHandle(h);
    }

    // Opening again rebuilds the menu rather than adding to it.
    prefs.ClosePrefsFiles();
    EXPECT_FALSE(prefs.fSharedStyleFiles[0].IsOpen());
    EXPECT_EQ(gTopSharedFileRefNum, gApplicationRefNum);
    EXPECT_EQ(gSymbolTable->GetElementCount(), 0);
    EXPECT_EQ(FindOpenResFile(path), kResFileNotOpened);
    // A second open after closing still gives three items, not six, which shows the menu is
    // rebuilt rather than appended to.
    prefs.OpenPrefsFiles();
    EXPECT_EQ(MenuTexts(kLabelsMenuID).size(), 3u);
    prefs.ClosePrefsFiles();
}

// A list that cannot be parsed still gets its menu item but puts no strings in the symbol table. A
// missing file is skipped and the file after it still opens.
TEST_F(SharedFiles, MissingFilesAndMalformedListsContributeNothing) {
    // The "Short" list's count bytes 00 05 promise five strings, but its first string claims two
    // bytes and only one follows. The list with ID -2 has an empty name, so its item is "   -2  "
    // with the trailing two spaces.
    std::string path = MakeResourceFile(
        "Labels", {
                      {'STR#', 300, "Short", {0x00, 0x05, 0x02, 'a'}},  // promises 5 strings, holds half of one
                      {'STR#', -2, "", StrList({"Neg"})},
                  });
    CPrefs prefs;
    prefs.fSharedStyleFiles = {SharedFile(FilePath("gone")), SharedFile(path)};
    prefs.OpenPrefsFiles();
    EXPECT_FALSE(prefs.fSharedStyleFiles[0].IsOpen());
    EXPECT_TRUE(prefs.fSharedStyleFiles[1].IsOpen());
    EXPECT_EQ(MenuTexts(kLabelsMenuID), (std::vector<std::string>{"  300  Short", "   -2  ", "-", "No Shared Lists"}));
    // Only "Neg" from the well-formed list is counted; nothing from list 300 enters the table.
    EXPECT_EQ(gSymbolTable->GetElementCount(), 1);
    EXPECT_TRUE(gSymbolTable->StringExists("Neg", nullptr, nullptr));
    prefs.ClosePrefsFiles();
}

// The file is already open with read-write permission under another refNum. OpenPrefsFiles must
// not claim it, even though it is listed twice, and ClosePrefsFiles must leave that refNum open.
TEST_F(SharedFiles, AFileOpenElsewhereIsNotTakenNorClosed) {
    std::string path = MakeResourceFile("Labels", {{'STR#', 7, "Buttons", StrList({"OK"})}});
    SInt16 own = OpenResFile(path, fsRdWrPerm);
    ASSERT_NE(own, kResFileNotOpened);
    CPrefs prefs;
    prefs.fSharedStyleFiles = {SharedFile(path), SharedFile(path)};
    prefs.OpenPrefsFiles();
    EXPECT_FALSE(prefs.fSharedStyleFiles[0].IsOpen());
    prefs.ClosePrefsFiles();
    EXPECT_EQ(FindOpenResFile(path), own);
    CloseResFile(own);
}

// IsStringHandleShared returns true only for a list that lives in an open shared file. It returns
// false for nullptr, for a resource from another file and for a plain handle.
TEST_F(SharedFiles, IsStringHandleSharedAsksWhereTheListLives) {
    std::string path = MakeResourceFile("Labels", {{'STR#', 7, "Buttons", StrList({"OK"})}});
    std::string other = MakeResourceFile("Other", {{'STR#', 8, "", StrList({"X"})}});
    CPrefs prefs;
    EXPECT_FALSE(prefs.IsStringHandleShared(nullptr));
    prefs.fSharedStyleFiles = {SharedFile(path)};
    prefs.OpenPrefsFiles();
    SInt16 otherRef = OpenResFile(other, fsRdPerm);
    {
        // GetResource searches the open resource files starting at the current one, which here is
        // the shared file, so list 7 is found there.
        CSaveResFile_AC saved(gTopSharedFileRefNum);
        Handle shared = GetResource('STR#', 7);
        ASSERT_NE(shared, nullptr);
        EXPECT_TRUE(prefs.IsStringHandleShared(shared));
    }
    {
        CSaveResFile_AC saved(otherRef);
        // Get1Resource looks only in the current file, so this handle certainly comes from the
        // other file and not from the shared one.
        Handle notShared = Get1Resource('STR#', 8);
        ASSERT_NE(notShared, nullptr);
        EXPECT_FALSE(prefs.IsStringHandleShared(notShared));
        Handle loose = NewHandle(2);
        EXPECT_FALSE(prefs.IsStringHandleShared(loose));
        DisposeHandle(loose);
    }
    CloseResFile(otherRef);
    prefs.ClosePrefsFiles();
}

// Three cases are covered. A missing file turns fUseSharedTextFile off, and so does having no file
// after ClearSharedTextFile. An existing file opens writable, and what is added to it is on disk
// after ClosePrefsFiles.
TEST_F(SharedFiles, TheSharedTextFileOpensForWritingOrSwitchesItsOptionOff) {
    std::string path = MakeResourceFile("Texts", {});
    CPrefs prefs;
    prefs.fUseSharedTextFile = true;
    prefs.fSharedTextFile = SharedFile(FilePath("gone"));
    prefs.OpenPrefsFiles();
    EXPECT_FALSE(prefs.fUseSharedTextFile);
    EXPECT_FALSE(prefs.fSharedTextFile.IsOpen());

    prefs.fUseSharedTextFile = true;
    prefs.ClearSharedTextFile();
    prefs.OpenPrefsFiles();
    EXPECT_FALSE(prefs.fUseSharedTextFile) << "no file chosen";

    prefs.fUseSharedTextFile = true;
    prefs.fSharedTextFile = SharedFile(path);
    prefs.OpenPrefsFiles();
    ASSERT_TRUE(prefs.fSharedTextFile.IsOpen());
    {
        // Unlike the style files, this file accepts AddResource without error.
        CSaveResFile_AC saved(prefs.fSharedTextFile.refNum);
        Handle h = NewHandle(2);
        AddResource(h, 'STR#', 500, CStr255_AC("Mine").Pascal());
        EXPECT_EQ(ResError(), noErr);
    }
    prefs.ClosePrefsFiles();
    EXPECT_FALSE(prefs.fSharedTextFile.IsOpen());
    // The file is reopened read-only after closing to show the added resource 500 was written to
    // disk.
    SInt16 reopened = OpenResFile(path, fsRdPerm);
    {
        CSaveResFile_AC saved(reopened);
        EXPECT_NE(Get1Resource('STR#', 500), nullptr) << "written when closed";
    }
    CloseResFile(reopened);
}

// MayWriteSharedTexts returns true when the option is off. With the option on, it returns true if
// the ID is unused (302), if the list's name matches the owner (300 "Main Window"), or if the list
// has no name (301). A named list asked for by another owner is refused with exactly one alert.
TEST_F(SharedFiles, AnotherResourcesListInTheSharedTextFileIsNeverOverwrittenSilently) {
    std::string path = MakeResourceFile(
        "Texts", {{'STR#', 300, "Main Window", StrList({"Hello"})}, {'STR#', 301, "", StrList({"Hi"})}});
    CPrefs prefs;
    EXPECT_TRUE(prefs.MayWriteSharedTexts(300, "Other")) << "the option is off: not the shared file's matter";
    prefs.fUseSharedTextFile = true;
    prefs.fSharedTextFile = SharedFile(path);
    prefs.OpenPrefsFiles();
    ASSERT_TRUE(prefs.fSharedTextFile.IsOpen());

    struct Row {
        ResID id;
        const char* owner;
        bool may;
    };
    for (Row row : {Row{300, "Main Window", true}, Row{301, "Anything", true}, Row{302, "New", true},
                    Row{300, "Preferences Dialog", false}}) {
        SCOPED_TRACE(row.owner);
        // The alerts are cleared for each row, so each count covers that row alone. After the loop
        // the last row's refusal is left, and it names the existing owner and ID.
        fAlerts.clear();
        EXPECT_EQ(prefs.MayWriteSharedTexts(row.id, row.owner), row.may);
        EXPECT_EQ(fAlerts.size(), row.may ? 0u : 1u);
    }
    ASSERT_FALSE(fAlerts.empty());
    EXPECT_NE(fAlerts[0].find("Main Window"), std::string::npos);
    EXPECT_NE(fAlerts[0].find("300"), std::string::npos);
    prefs.ClosePrefsFiles();
}

}  // namespace
