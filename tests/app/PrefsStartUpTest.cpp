// The preferences in the application's life: read and the shared files opened at the initial
// state, the files closed and a changed set written when the application closes.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/prefs/Prefs.h"
#include "app/util/SymbolTable_VX.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/menus/MenuBar.h"
#include "framework/toolbox/MacFiles.h"
#include "framework/toolbox/Resources.h"
#include "resources/ApplicationResourceIDs.h"
#include "streams/EditorSettings.h"
#include "tests/app/AppTestSupport.h"

namespace {

using app_test::kCR;

// Before the application starts, the fixture puts a shared labels file and a preferences text file
// on disk that names it. The application therefore reads both during its initial state.
class PrefsAtStartUp : public app_test::AppFixture {
protected:
    void SetUp() override {
        InitUMacApp(125);
        fShared = fTemporary.Path() + "/Labels";
        CreateResFile(fShared, ForkContainer::DataFork);
        SInt16 refNum = OpenResFile(fShared, fsRdWrPerm);
        ASSERT_NE(refNum, kResFileNotOpened);
        {
            CSaveResFile_AC saved(refNum);
            // The STR# bytes are a big-endian count of 1 followed by "Title" as a length-prefixed
            // string.
            const UInt8 list[] = {0, 1, 5, 'T', 'i', 't', 'l', 'e'};
            Handle h = nullptr;
            PtrToHand(list, &h, sizeof list);
            AddResource(h, 'STR#', 7, CStr255_AC("Buttons").Pascal());
        }
        CloseResFile(refNum);
        // The first three characters, "100", are read back by Get_MaxLineLength(true), and the
        // later "120" by Get_MaxLineLength(false). The fields after the fixed-width block are
        // separated by kCR, and the shared style file's path fShared is one of them.
        const std::string text = "100"
                                 "00000000"
                                 "1"
                                 "0"
                                 "0"
                                 "120"
                                 "1"
                                 "1"
                                 "1"
                                 "1"
                                 "0"
                                 "1" +
                                 kCR + "1" + kCR + "0" + kCR + fShared + kCR + "0" + kCR + "No File Selected" + kCR +
                                 "1100";
        std::filesystem::create_directories(PrefsFolder());
        MacFileImage image;
        image.form = ForkContainer::AppleDouble;
        image.dataFork.assign(text.begin(), text.end());
        image.finderInfo = DefaultFinderInfo();
        image.SetFileType('TEXT');
        image.SetCreator('ZVQa');
        ASSERT_EQ(WriteMacFile(PrefsPath(), image), noErr);
        // The base SetUp runs last, so both files already exist when the application starts.
        AppFixture::SetUp();
    }
    std::string PrefsFolder() const { return fTemporary.ConfigPath() + "/vantix"; }
    std::string PrefsPath() const { return PrefsFolder() + "/Vantix Preferences"; }

    std::string fShared;
};

TEST_F(PrefsAtStartUp, TheInitialStateReadsThePreferencesAndOpensTheSharedFiles) {
    CPrefs* prefs = App().GetPrefs();
    ASSERT_NE(prefs, nullptr);
    EXPECT_EQ(prefs->Get_MaxLineLength(true), 100);
    EXPECT_EQ(prefs->Get_MaxLineLength(false), 120);
    EXPECT_FALSE(AllowExtraData()) << "the stream asks the preferences, which turned it off";
    ASSERT_EQ(prefs->fSharedStyleFiles.size(), 1u);
    ASSERT_TRUE(prefs->fSharedStyleFiles[0].IsOpen());
    EXPECT_EQ(gTopSharedFileRefNum, prefs->fSharedStyleFiles[0].refNum);
    ASSERT_NE(TMenuBar::Get(), nullptr);
    EXPECT_EQ(TMenuBar::Get()->GetMenuItemText(kLabelsMenuID, 1).ToString(), "    7  Buttons");
    SInt16 id = 0, index = 0;
    EXPECT_TRUE(gSymbolTable->StringExists("Title", &id, &index));
    EXPECT_EQ(id, 7);
    EXPECT_EQ(index, 1);

    // fPrefsChanged is what makes closing write the set. The new length of 77 comes back
    // zero-padded to three characters as "077".
    prefs->fPrefsChanged = true;
    prefs->fMaxLineLengthTwoOh = 77;
    App().Close();
    fDriver.reset();
    // Closing the application also closes the shared style file it opened.
    EXPECT_EQ(FindOpenResFile(fShared), kResFileNotOpened);
    MacFileImage image;
    ASSERT_EQ(ReadMacFile(PrefsPath(), &image), noErr);
    EXPECT_EQ(std::string(image.dataFork.begin(), image.dataFork.begin() + 3), "077")
        << "written as the application closed";
}

// Without fPrefsChanged the edit to 77 is dropped. Both the data fork and the file's last write
// time stay exactly as they were.
TEST_F(PrefsAtStartUp, AnUnchangedSetIsNotWrittenAtTheEnd) {
    auto before = std::filesystem::last_write_time(PrefsPath());
    MacFileImage original;
    ASSERT_EQ(ReadMacFile(PrefsPath(), &original), noErr);
    App().GetPrefs()->fMaxLineLengthTwoOh = 77;
    App().Close();
    fDriver.reset();
    MacFileImage image;
    ASSERT_EQ(ReadMacFile(PrefsPath(), &image), noErr);
    EXPECT_EQ(image.dataFork, original.dataFork);
    EXPECT_EQ(std::filesystem::last_write_time(PrefsPath()), before);
}

}  // namespace
