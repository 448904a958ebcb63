// The preferences file: the default byte image, what a short, foreign or hostile file reads as,
// the clamps on the way in and out, and a write that is whole or nothing.
#include <gtest/gtest.h>

#include <fstream>

#include <functional>
#include <string>

#include "app/prefs/PrefsFile.h"
#include "framework/toolbox/FileSpec.h"
#include "framework/toolbox/HostFiles.h"
#include "tests/app/PrefsTestSupport.h"

namespace {

using prefs_test::PrefsFixture;

using app_test::kCR;
// The file the defaults make: the 23 characters of the two sections' numbers and flags, the
// empty string, no shared style files, no shared text file, and the four last flags.
const std::string kDefaultImage = std::string("080") + "00000199" + "1" + "0" + "0" + "080" + "1" + "1" + "1" + "1" +
                                  "0" + "0" + kCR + "0" + kCR + "0" + kCR + "No File Selected" + kCR + "1011";

using PrefsFile = PrefsFixture;

// Reading with no file on disk must create nothing and leave the constructor's defaults,
// fAllowExtraData among them. The write that follows therefore produces exactly kDefaultImage,
// with the preferences' type and creator.
TEST_F(PrefsFile, ConfirmingWithoutAFileWritesTheDefaultImage) {
    CPrefs prefs;
    prefs.ReadPrefs();
    EXPECT_FALSE(std::filesystem::exists(PrefsPath())) << "reading makes nothing";
    EXPECT_TRUE(prefs.fAllowExtraData) << "without a file the defaults stand";
    prefs.WritePrefs();
    EXPECT_EQ(ReadPrefsFileText(), kDefaultImage);
    // The length adds up as 23 characters of numbers and flags, 1 carriage return closing the
    // empty string, 2 for the style-file count "0" and its return, 2 plus 17 for the text-file
    // entry's "0" and "No File Selected" each with a return, and 4 final flags: 49 in all, which
    // also shows that kCR is one character.
    EXPECT_EQ(kDefaultImage.size(), 23u + 1 + 2 + 2 + 17 + 4);
    EXPECT_EQ(prefs_test::TypeAndCreatorOf(PrefsPath()), "TEXT/ZVQa");
}

TEST_F(PrefsFile, WritingAgainReplacesTheFileWholeAndCutsWhatWasLonger) {
    // The 500 stray bytes after a valid image must be gone after the write. Comparing with a text
    // of the image's own length shows the file is replaced, not written over in place.
    WritePrefsFile(kDefaultImage + std::string(500, 'x'));
    CPrefs prefs;
    prefs.ReadPrefs();
    prefs.WritePrefs();
    // The per-launch option read as off is written as off.
    std::string expected = kDefaultImage;
    expected[expected.size() - 4] = '0';
    EXPECT_EQ(ReadPrefsFileText(), expected);
}

TEST_F(PrefsFile, AFileOfAnotherKindIsNeitherReadNorOverwritten) {
    // A complete first section whose line length is 999. Had it been read, fMaxLineLengthTwoOh
    // would not come back as 80.
    const std::string foreign = "999"
                                "00000000"
                                "0"
                                "1"
                                "1";
    // Each pair differs from TEXT/ZVQa in one half only, the creator in the first and the type in
    // the second, so both halves are checked.
    for (auto [type, creator] : {std::pair<OSType, OSType>{'TEXT', 'ttxt'}, {'PREF', 'ZVQa'}}) {
        SCOPED_TRACE(std::string(FourCCBytes(type)) + "/" + FourCCBytes(creator));
        WritePrefsFile(foreign, type, creator);
        CPrefs prefs;
        // Set to 120 first so that the 80 expected below can only come from the defaults being
        // applied.
        prefs.fMaxLineLengthTwoOh = 120;
        prefs.ReadPrefs();
        EXPECT_EQ(prefs.fMaxLineLengthTwoOh, 80) << "the defaults are applied";
        EXPECT_TRUE(prefs.fAllowExtraData);
        // Not written over, and not in silence: the failure says which file and why.
        try {
            prefs.WritePrefs();
            ADD_FAILURE() << "written over another kind of file";
        } catch (const CException_AC& e) {
            EXPECT_NE(e.GetMessage().find(PrefsPath()), std::string::npos) << e.GetMessage();
            EXPECT_NE(e.GetMessage().find("'" + FourCCBytes(type) + "'"), std::string::npos) << e.GetMessage();
        }
        // The refused write must leave the foreign bytes exactly as they were.
        EXPECT_EQ(ReadPrefsFileText(), foreign);
    }
}

// The preferences whose sidecar cannot be read are not written over (their type is not known),
// and the failure is told with its reason, at the end of the application too.
TEST_F(PrefsFile, AnUnreadableSidecarIsToldNotPassedOverInSilence) {
    WritePrefsFile(kDefaultImage);
    // The preferences' own data is valid; only the sidecar beside it is replaced with text that is
    // not a sidecar.
    std::ofstream(SidecarPath(PrefsPath()), std::ios::trunc) << "not a sidecar";
    CPrefs prefs;
    // A change is made so that a write that went through would show: the first three digits would
    // read 100 instead of 080.
    prefs.fMaxLineLengthTwoOh = 100;
    try {
        prefs.WritePrefs();
        ADD_FAILURE() << "no failure";
    } catch (const CException_AC& e) {
        EXPECT_NE(e.GetMessage().find("could not be saved"), std::string::npos) << e.GetMessage();
        EXPECT_NE(e.GetMessage().find(PrefsPath()), std::string::npos) << e.GetMessage();
    }
    const std::vector<UInt8> kept = files_test::ReadBytes(PrefsPath());
    EXPECT_EQ(std::string(kept.begin(), kept.end()), kDefaultImage);
}

// A file of the preferences' name whose sidecar is gone has no type: one whose data reads as
// preferences is read, and written whole with its sidecar at the next write; any other is renamed
// out of the way with an alert that names both names, and the write goes on.
TEST_F(PrefsFile, AFileWithoutItsSidecarIsReadWhenItsDataIsPreferencesAndSetAsideOtherwise) {
    // Line length 100, layout number 511 and three flags make the 14 characters of a whole first
    // section. A 100 read back therefore marks a file taken as preferences.
    const std::string kFirstSection = "100"
                                      "00000511"
                                      "0"
                                      "1"
                                      "1";
    // Each case is a file with no sidecar, and preferences tells whether its data must be read and
    // kept or set aside. A string with no return is cut and accepted when the sidecar is present,
    // but rejected here, as are a byte after the last section and a count larger than the entries
    // present.
    const struct {
        const char* what;
        std::string text;
        bool preferences;
    } kCases[] = {
        {"the whole image, 2.0 lines of 100", "100" + kDefaultImage.substr(3), true},
        {"the first section alone", kFirstSection, true},
        {"two sections, a shared style file listed",
         kFirstSection + "120111110" + kCR + "1" + kCR + "-3" + kCR + "/gone/styles" + kCR + "0" + kCR +
             "No File Selected" + kCR + "00",
         true},
        {"empty", "", false},
        {"plain text", "These are my notes about Vantix.\n", false},
        {"the first section cut short", kFirstSection.substr(0, 13), false},
        {"a flag that is neither 0 nor 1",
         "100"
         "00000511"
         "2"
         "1"
         "1",
         false},
        {"a shared style file counted but missing",
         kFirstSection + "120111110" + kCR + "2" + kCR + "0" + kCR + "/a" + kCR + "0" + kCR + "No File Selected" + kCR +
             "00",
         false},
        {"a count that is no number", kFirstSection + "120111110" + kCR + "x" + kCR + "0" + kCR + "/a" + kCR + "00",
         false},
        {"a string without its carriage return",
         kFirstSection + "120111110" + kCR + "0" + kCR + "0" + kCR + std::string(300, 'p'), false},
        {"a byte after the last section", kDefaultImage + "1", false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty folder, so no set-aside file or sidecar from the previous
        // case can change the outcome.
        std::filesystem::remove_all(PrefsFolder());
        std::filesystem::create_directories(PrefsFolder());
        files_test::WriteBytes(PrefsPath(), files_test::Bytes(c.text));
        CPrefs prefs;
        prefs.ReadPrefs();
        // The result is 100 when the data was taken as preferences and the default 80 otherwise.
        EXPECT_EQ(prefs.fMaxLineLengthTwoOh, c.preferences ? 100 : 80);
        EXPECT_TRUE(std::filesystem::exists(PrefsPath())) << "reading moves nothing";
        fAlerts.clear();  // a shared style file that is gone is told as the file is read

        // The 3.0 length becomes 90 so that the write has something new to put at offset 14, where
        // the second section starts after the first section's 14 characters.
        prefs.fMaxLineLengthThreeOh = 90;
        ASSERT_NO_THROW(prefs.WritePrefs());
        // The first three digits show whose line length was kept: the file's 100 if it read as
        // preferences, or the default 080 if it was set aside.
        EXPECT_EQ(ReadPrefsFileText().substr(0, 3), c.preferences ? "100" : "080");
        EXPECT_EQ(ReadPrefsFileText().substr(14, 3), "090");
        EXPECT_EQ(prefs_test::TypeAndCreatorOf(PrefsPath()), "TEXT/ZVQa");
        const std::string setAside = PrefsPath() + " (unreadable)";
        // Data taken as preferences is written over in place with no alert. Any other data is kept
        // byte for byte under the set-aside name and reported once.
        if (c.preferences) {
            EXPECT_TRUE(fAlerts.empty()) << fAlerts[0];
            EXPECT_FALSE(std::filesystem::exists(setAside));
        } else {
            ASSERT_EQ(fAlerts.size(), 1u);
            EXPECT_NE(fAlerts[0].find("Vantix Preferences (unreadable)"), std::string::npos) << fAlerts[0];
            EXPECT_NE(fAlerts[0].find("no preferences"), std::string::npos) << fAlerts[0];
            ASSERT_TRUE(std::filesystem::exists(setAside));
            EXPECT_TRUE(files_test::ReadBytes(setAside) == files_test::Bytes(c.text)) << "kept as it was";
        }
    }
}

// A name taken by an earlier file set aside is not written over: the next one is used.
TEST_F(PrefsFile, AFileSetAsideTwiceKeepsBoth) {
    std::filesystem::create_directories(PrefsFolder());
    // Neither text reads as preferences, so each write sets the file aside. Removing the new file
    // and its sidecar afterwards leaves the next pass facing an untyped, unreadable file again.
    for (const char* text : {"first", "second"}) {
        files_test::WriteBytes(PrefsPath(), files_test::Bytes(text));
        CPrefs prefs;
        prefs.WritePrefs();
        std::filesystem::remove(PrefsPath());
        std::filesystem::remove(SidecarPath(PrefsPath()));
    }
    EXPECT_TRUE(files_test::ReadBytes(PrefsPath() + " (unreadable)") == files_test::Bytes("first"));
    // The first set-aside name is already taken, so the second file gets the numbered name.
    EXPECT_TRUE(files_test::ReadBytes(PrefsPath() + " (unreadable 2)") == files_test::Bytes("second"));
    ASSERT_EQ(fAlerts.size(), 2u);
    EXPECT_NE(fAlerts[1].find("(unreadable 2)"), std::string::npos) << fAlerts[1];
}

// Each row is a preferences file and what must hold after reading it.
struct ReadCase {
    // This label is shown by SCOPED_TRACE when a check fails.
    const char* what;
    std::string text;
    // The check runs against the preferences just read from text.
    std::function<void(const CPrefs&)> check;
};

// The second section holds line length 080 and six flags (1,1,1,1,0,1), then the carriage return
// that closes the empty string. The tail supplies the shared-file count and everything after it.
std::string Section2(const std::string& tail) {
    return "080"
           "1"
           "1"
           "1"
           "1"
           "0"
           "1" +
           kCR + tail;
}

const ReadCase kReads[] = {
    {"only 080", "080",
     [](const CPrefs& p) {
         EXPECT_EQ(p.fMaxLineLengthTwoOh, 80);
         // The file has only three characters, so the missing layout number reads as 0.
         EXPECT_EQ(p.fRezOptions, 0) << "flags 9 and 10 included";
         EXPECT_FALSE(p.fMakePurgeableTwoOh);
         EXPECT_EQ(p.fMaxLineLengthThreeOh, 80);
         EXPECT_TRUE(p.fMakePurgeableThreeOh);
         EXPECT_TRUE(p.fGeneralOption1);
         EXPECT_TRUE(p.fWarnDuplicateStyles);
         EXPECT_TRUE(p.fUpperCaseClassNames);
     }},
    {"layout number 511 and the two flags of their own",
     "120"
     "00000511"
     "1"
     "1"
     "0",
     [](const CPrefs& p) {
         EXPECT_EQ(p.fMaxLineLengthTwoOh, 120);
         // 511 is nine one-bits, so flags 0 through 8 are all set.
         for (int flag = 0; flag <= 8; ++flag) EXPECT_TRUE(p.GetRezOption(ERezOption(flag))) << flag;
         EXPECT_TRUE(p.Get_DetailXtraTab());
         EXPECT_FALSE(p.Get_CRB4OpenCurly());
         EXPECT_FALSE(p.Get_OneFldPerLine());
     }},
    {"bits above flag 8 are no flags",
     "080"
     "00002048"
     "1"
     "0"
     "1",
     [](const CPrefs& p) { EXPECT_EQ(p.fRezOptions, 1 << kCRB4OpenCurly); }},
    {"the per-launch options are off whatever the file says",
     "080"
     "00000199"
     "1"
     "0"
     "0"
     "080"
     "1"
     "1"
     "1"
     "1"
     "0"
     "1" +
         kCR + "0" + kCR + "0" + kCR + "No File Selected" + kCR + "1111",
     [](const CPrefs& p) {
         // The file's last four flags are all 1, yet every per-launch option reads as off.
         EXPECT_FALSE(p.fAllowExtraData);
         EXPECT_FALSE(p.fKeepTexts);
         EXPECT_FALSE(p.fUseSharedTextFile);
         EXPECT_TRUE(p.fSharedTextFile.IsNone()) << "the display text is no path";
     }},
    {"short line lengths are raised to 40",
     "000"
     "00000000"
     "0"
     "0"
     "0"
     "005",
     [](const CPrefs& p) {
         // "000" and "005" are both raised to the minimum of 40. The second number sits at offset
         // 14, just as in a written file.
         EXPECT_EQ(p.fMaxLineLengthTwoOh, 40);
         EXPECT_EQ(p.fMaxLineLengthThreeOh, 40);
     }},
    {"binary bytes in the numbers",
     std::string("\x01\xFF"
                 "9"
                 "\x80\x00\x00\x00\x00\x00\x00\x00"
                 "\x01\x01\x01",
                 14),
     [](const CPrefs& p) {
         // Bytes that are not digits still give a length within range, here the minimum 40. The
         // \x01 flag bytes leave the purgeable flag off.
         EXPECT_EQ(p.fMaxLineLengthTwoOh, 40);
         EXPECT_EQ(p.fRezOptions, 0);
         EXPECT_FALSE(p.fMakePurgeableTwoOh);
     }},
    {"a huge shared-file count stops at the end of the file",
     "080"
     "00000199"
     "1"
     "0"
     "0" +
         Section2("99999999999999999999999999999" + kCR + "0" + kCR + "/no/such/file" + kCR),
     [](const CPrefs& p) {
         // The 29-digit count is not trusted: reading stops when the data runs out, after the
         // single entry present.
         ASSERT_EQ(p.fSharedStyleFiles.size(), 1u);
         EXPECT_EQ(p.fSharedStyleFiles[0].path, "/no/such/file");
         // The listed file does not exist, so it is kept by its path but not opened.
         EXPECT_FALSE(p.fSharedStyleFiles[0].IsOpen());
         EXPECT_TRUE(p.fSharedTextFile.IsNone());
     }},
    {"a negative count reads no file",
     "080"
     "00000199"
     "1"
     "0"
     "0" +
         Section2("-5" + kCR + "0" + kCR + "No File Selected" + kCR + "0101"),
     [](const CPrefs& p) {
         // A count of -5 reads no entries, and the fields after it, the text-file entry and last
         // flags "0101", still line up.
         EXPECT_TRUE(p.fSharedStyleFiles.empty());
         EXPECT_TRUE(p.fSharedTextFile.IsNone());
         EXPECT_FALSE(p.fWarnDuplicateStyles);
         EXPECT_TRUE(p.fUpperCaseClassNames);
     }},
    {"a string with no carriage return is cut at 255 bytes",
     "080"
     "00000199"
     "1"
     "0"
     "0" +
         Section2("1" + kCR + "0" + kCR + std::string(600, 'p')),
     [](const CPrefs& p) {
         ASSERT_EQ(p.fSharedStyleFiles.size(), 1u);
         // The 600 bytes with no return are cut to the 255 that a string can hold.
         EXPECT_EQ(p.fSharedStyleFiles[0].path, std::string(255, 'p'));
     }},
};

TEST_F(PrefsFile, ReadsShortForeignAndHostileFilesWithoutHarm) {
    for (const ReadCase& c : kReads) {
        SCOPED_TRACE(c.what);
        WritePrefsFile(c.text);
        CPrefs prefs;
        // None of these files may make the read throw.
        ASSERT_NO_THROW(prefs.ReadPrefs());
        c.check(prefs);
        // Whatever its last flags say, each row leaves the per-launch options off and the 2.0 line
        // length within [kMinLineLength, kMaxLineLength].
        EXPECT_FALSE(prefs.fAllowExtraData);
        EXPECT_FALSE(prefs.fKeepTexts);
        EXPECT_FALSE(prefs.fUseSharedTextFile);
        EXPECT_GE(prefs.fMaxLineLengthTwoOh, kMinLineLength);
        EXPECT_LE(prefs.fMaxLineLengthTwoOh, kMaxLineLength);
    }
}

TEST_F(PrefsFile, ManyMissingSharedFilesAreCappedAndReportedInOneAlert) {
    std::string entries;
    // There are 1000 entries naming files that do not exist, each a "0" and a path ended by
    // returns, then one entry for a real file: 1001 in all, matching the count written below.
    for (int i = 0; i < 1000; ++i) entries += "0" + kCR + "/gone/" + std::to_string(i) + kCR;
    std::string existing = MakeResourceFile("Styles", {});
    entries += "0" + kCR + existing + kCR;
    // The count 1001 is followed by the entries, then the text-file entry naming the existing
    // file, then the last flags "0001".
    WritePrefsFile("080"
                   "00000199"
                   "1"
                   "0"
                   "0" +
                   Section2("1001" + kCR + entries + "0" + kCR + existing + kCR + "0001"));
    CPrefs prefs;
    prefs.ReadPrefs();
    // The list stops at kMaxSharedStyleFiles, and the missing files count toward that cap.
    EXPECT_EQ(prefs.fSharedStyleFiles.size(), size_t(kMaxSharedStyleFiles));
    // The missing files are reported in a single alert rather than one each, and the first path
    // must appear in it.
    ASSERT_EQ(fAlerts.size(), 1u);
    EXPECT_NE(fAlerts[0].find("\xD2/gone/0\xD3"), std::string::npos);
    EXPECT_NE(fAlerts[0].find("stays in the list"), std::string::npos) << "the warning is never cut off";
    // The entries past the cap were passed over, so the fields after them still line up.
    EXPECT_EQ(prefs.fSharedTextFile.path, existing);
    // Both the stored path and the resolved spec point at the real file.
    EXPECT_EQ(prefs.fSharedTextFile.spec.Path(), existing);
    EXPECT_FALSE(prefs.fWarnDuplicateStyles);
    EXPECT_TRUE(prefs.fUpperCaseClassNames);
}

// A write followed by a read in a fresh object. The shared files exist, so they produce no alert.
TEST_F(PrefsFile, FoundSharedFilesRaiseNoAlertAndRoundTrip) {
    std::string styles = MakeResourceFile("Styles", {});
    std::string texts = MakeResourceFile("Texts", {});
    CPrefs written;
    written.fSharedStyleFiles = {SharedFile(styles)};
    written.fSharedTextFile = SharedFile(texts);
    written.fUseSharedTextFile = true;
    written.fMaxLineLengthThreeOh = 132;
    // 0x7FF sets bits 0 through 10, covering flags 0 to 8 in the layout number and flags 9 and 10
    // stored apart. All of them must come back.
    written.fRezOptions = 0x7FF;
    written.fGeneralOption2 = false;
    written.fNewViewsTwoOh = true;
    written.fUpperCaseClassNames = false;
    written.WritePrefs();

    CPrefs read;
    read.ReadPrefs();
    EXPECT_TRUE(fAlerts.empty());
    ASSERT_EQ(read.fSharedStyleFiles.size(), 1u);
    EXPECT_EQ(read.fSharedStyleFiles[0].path, styles);
    EXPECT_EQ(read.fSharedTextFile.path, texts);
    // Written as on, it is read back as off: using the shared text file lasts one launch.
    EXPECT_FALSE(read.fUseSharedTextFile);
    EXPECT_EQ(read.fMaxLineLengthThreeOh, 132);
    EXPECT_EQ(read.fRezOptions, 0x7FF);
    EXPECT_FALSE(read.fGeneralOption2);
    EXPECT_TRUE(read.fNewViewsTwoOh);
    EXPECT_FALSE(read.fUpperCaseClassNames);
}

TEST_F(PrefsFile, NeverWritesMoreDigitsThanAField) {
    struct Row {
        SInt16 length;
        const char* digits;
    };
    // Each length goes to both the 2.0 and 3.0 fields. 5000 is held to 999, 5 and -3 are raised to
    // 40, and 999 and 40 pass unchanged, each as three digits.
    for (Row row : {Row{5000, "999"}, Row{5, "040"}, Row{-3, "040"}, Row{999, "999"}, Row{40, "040"}}) {
        SCOPED_TRACE(row.length);
        CPrefs prefs;
        prefs.Set_MaxLineLength(row.length, true);
        prefs.Set_MaxLineLength(row.length, false);
        prefs.WritePrefs();
        std::string text = ReadPrefsFileText();
        EXPECT_EQ(text.substr(0, 3), row.digits);
        EXPECT_EQ(text.substr(14, 3), row.digits);
        // Had a number been written with more digits, every later field would shift and the file
        // would grow.
        EXPECT_EQ(text.size(), kDefaultImage.size()) << "every field stays in its place";
    }
    TPrefsFile file(PrefsFolder(), "x");
    file.OpenForWriting();
    // DoWriteNum pads to the width and clamps to it: 123456 in 3 digits becomes 999, 7 in 8
    // becomes 00000007, and -7 in 2 becomes 00.
    file.DoWriteNum(123456, 3);
    file.DoWriteNum(7, 8);
    file.DoWriteNum(-7, 2);
    EXPECT_EQ(std::string(file.GetText().begin(), file.GetText().end()), "999"
                                                                         "00000007"
                                                                         "00");
}

TEST_F(PrefsFile, AFailedWriteLeavesTheOldFile) {
    WritePrefsFile(kDefaultImage);
    CPrefs prefs;
    // 100 is the change. A file starting with 100 shows that a write completed; one starting with
    // 080 shows that the old file survived.
    prefs.fMaxLineLengthTwoOh = 100;
    // A fault at every step the write takes, each time it takes it.
    for (HostFileStep step : {HostFileStep::Read, HostFileStep::CreateTemporary, HostFileStep::Write,
                              HostFileStep::Flush, HostFileStep::Rename}) {
        // Occurrence n fails the nth use of the step, so counting up reaches each time a write
        // takes that step.
        for (int occurrence = 1;; ++occurrence) {
            SCOPED_TRACE(std::to_string(int(step)) + " #" + std::to_string(occurrence));
            InjectHostFileFaultForTesting(step, occurrence);
            bool failed = false;
            try {
                prefs.WritePrefs();
            } catch (const CException_AC&) { failed = true; }
            // A fault still pending after the write means the write took the step fewer than n
            // times, so this step is done.
            const bool hit = !HostFileFaultPendingForTesting();
            InjectHostFileFaultForTesting(step, 0);
            if (!hit) {  // past the step's last use: written as without a fault
                // The fault-free write may have replaced the file, so the old image is put back
                // for the next step.
                WritePrefsFile(kDefaultImage);
                break;
            }
            // A fault the write did not stop at (a read it can do without) still writes the file whole.
            if (failed) {
                // A write that failed must leave the old bytes untouched: whole or nothing.
                EXPECT_EQ(ReadPrefsFileText(), kDefaultImage);
            } else {
                // The new file is written whole, and the old image is then put back for the next
                // occurrence.
                EXPECT_EQ(ReadPrefsFileText().substr(0, 3), "100");
                WritePrefsFile(kDefaultImage);
            }
        }
    }
    // With every fault cleared, the write goes through.
    prefs.WritePrefs();
    EXPECT_EQ(ReadPrefsFileText().substr(0, 3), "100");
}

TEST_F(PrefsFile, OnlyAnExplicitCallWritesAndOnlyWhenChanged) {
    {
        CPrefs prefs;
        prefs.fPrefsChanged = true;
    }
    // The object was marked changed, yet going out of scope wrote nothing.
    EXPECT_FALSE(std::filesystem::exists(PrefsPath())) << "the destructor only lets go";
    CPrefs prefs;
    // Nothing has changed, so nothing is written.
    prefs.WritePrefsIfChanged();
    EXPECT_FALSE(std::filesystem::exists(PrefsPath()));
    prefs.fPrefsChanged = true;
    prefs.WritePrefsIfChanged();
    // Once marked changed, the current defaults are written and the mark is cleared, so a second
    // call would write nothing.
    EXPECT_EQ(ReadPrefsFileText(), kDefaultImage);
    EXPECT_FALSE(prefs.fPrefsChanged);
}

TEST_F(PrefsFile, UnstorablePathsAreLeftOutAndTheFieldsStayInLine) {
    CPrefs prefs;
    // The first path holds a carriage return, which would end the string early. The second is 301
    // bytes, beyond the 255 a string holds. Both are left out on writing.
    prefs.fSharedStyleFiles = {SharedFile("/a\rb"), SharedFile("/" + std::string(300, 'l')), SharedFile("/kept")};
    prefs.fSharedTextFile = SharedFile("/" + std::string(300, 't'));
    prefs.WritePrefs();
    CPrefs read;
    read.ReadPrefs();
    ASSERT_EQ(read.fSharedStyleFiles.size(), 1u);
    EXPECT_EQ(read.fSharedStyleFiles[0].path, "/kept");
    // The text-file path is too long as well, so no file is stored in its place.
    EXPECT_TRUE(read.fSharedTextFile.IsNone());
    // The last flag reads back at its default, which shows the dropped entries did not shift the
    // fields after them.
    EXPECT_TRUE(read.fUpperCaseClassNames);
}

TEST(PrefsOptions, AccessorsDefaultsAndClone) {
    CPrefs prefs;
    EXPECT_EQ(prefs.Get_MaxLineLength(true), 80);
    // Only the low 16 bits of 0x10078 are kept, 0x0078, which is 120.
    prefs.Set_MaxLineLength(0x10078, false);  // the low 16 bits
    EXPECT_EQ(prefs.Get_MaxLineLength(false), 120);
    // The second argument picks the 2.0 (true) or 3.0 (false) setting, and only the 2.0 one
    // changes.
    prefs.Set_MakePurgeable(false, true);
    EXPECT_FALSE(prefs.Get_MakePurgeable(true));
    EXPECT_TRUE(prefs.Get_MakePurgeable(false));
    EXPECT_TRUE(prefs.Get_DetailSameLine() && prefs.Get_GenericSameLine() && prefs.Get_DoubQuotSepLines() &&
                prefs.Get_NumsSameLine() && prefs.Get_ViewFlagsSameLine());
    EXPECT_FALSE(prefs.Get_ShowComments());
    // With no layout flags, OneFldPerLine is true; setting ShowComments alone makes it false.
    prefs.fRezOptions = 0;
    EXPECT_TRUE(prefs.Get_OneFldPerLine());
    prefs.Set_ShowComments(true);
    EXPECT_FALSE(prefs.Get_OneFldPerLine());
    // With no shared text file, the display path is the placeholder text that the file image also
    // stores.
    EXPECT_EQ(prefs.GetSharedTextFileDisplayPath(), "No File Selected");

    prefs.fSharedStyleFiles = {{0, 0, {}, kResFileNotOpened, "/one"}};
    prefs.fStyleIDList = {200};
    prefs.fUseSharedTextFile = true;
    // Clone copies the lists, so clearing the original's lists afterwards must not reach the copy.
    std::unique_ptr<CPrefs> copy = prefs.Clone();
    prefs.fSharedStyleFiles.clear();
    prefs.fStyleIDList.clear();
    ASSERT_EQ(copy->fSharedStyleFiles.size(), 1u);
    EXPECT_EQ(copy->fStyleIDList.count(200), 1u);
    EXPECT_TRUE(copy->fUseSharedTextFile);
    EXPECT_EQ(copy->Get_MaxLineLength(false), 120);

    // Resetting the format restores the layout flags and line lengths but leaves the shared-file
    // settings alone.
    copy->Set_RezFormatToDefaults();
    EXPECT_EQ(copy->fRezOptions, CPrefs::kDefaultRezOptions);
    EXPECT_EQ(copy->Get_MaxLineLength(false), 80);
    EXPECT_TRUE(copy->fUseSharedTextFile) << "left alone";
    EXPECT_EQ(copy->fSharedStyleFiles.size(), 1u);
}

}  // namespace
