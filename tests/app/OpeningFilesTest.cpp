// Opening files as documents: the source-control check of 'ckid' 128 and its checksum, the
// read-only choice kept per file, application bundles, files without resources refused one by
// one, and the files the open dialog lists.
#include <gtest/gtest.h>

#include <fstream>

#include <filesystem>
#include <string>
#include <vector>

#include "app/documents/ProtoDocument.h"
#include "framework/dialogs/Alerts.h"
#include "framework/documents/FileDialogs.h"
#include "framework/menus/CommandStates.h"
#include "framework/toolbox/BigEndian.h"
#include "framework/views/StaticText.h"
#include "framework/windows/Window.h"
#include "resources/ApplicationResourceIDs.h"
#include "tests/app/AppTestSupport.h"
#include "tests/app/SaveTestSupport.h"
#include "tests/framework/dialogs/AlertTestSupport.h"

namespace {

using namespace app_test;
namespace fs = std::filesystem;

using app_test::kPlainView;

// A source-control record: checksum, location word, version, check-out state, a byte, the
// modify-read-only flag, then the rest.
std::vector<UInt8> CKID(UInt16 version, UInt16 checkOut, UInt8 modifyReadOnly, size_t size = 22) {
    // The record is `size` bytes: up to 14 bytes of head, then filler. The first four bytes sit
    // where the checksum goes; the tests that need a true checksum compute it and write it over
    // them.
    std::vector<UInt8> record(size, 0);
    // Offsets 8–9 hold the version and 10–11 the check-out state, both big-endian, then one spare
    // byte, then the modify-read-only flag at offset 13. That makes 14 bytes, the least a record
    // can be and still hold every field.
    const UInt8 head[] = {0xDE,
                          0xAD,
                          0xBE,
                          0xEF,
                          0x12,
                          0x34,
                          0x56,
                          0x78,
                          UInt8(version >> 8),
                          UInt8(version),
                          UInt8(checkOut >> 8),
                          UInt8(checkOut),
                          0x55,
                          modifyReadOnly};
    // A size below 14 cuts the head short. With size 13 the modify-read-only flag is dropped,
    // which is how the too-short case is built.
    for (size_t i = 0; i < size && i < sizeof(head); ++i) record[i] = head[i];
    // The filler makes each byte past the head differ from its neighbours, so the checksum covers
    // real words. The byte at index 14 is 0xFE and 15 is 0xFF; from 16 on, `UInt8` wraps the value
    // to 0x00, 0x01 and so on.
    for (size_t i = sizeof(head); i < size; ++i) record[i] = UInt8(0xF0 + i);
    return record;
}

// Opens files as the user would, answers each modal dialog by the file name it shows, and records
// every dialog text and every alert.
class OpeningFilesTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        fAlerts.Start();
        // The responder finds the dialog's 'TEXT' static text and records it, empty when there is
        // none. It returns the answer whose name appears between the bytes \xD2 and \xD3. A dialog
        // naming no listed file gets 'CNCL', so an unexpected question opens nothing and shows up
        // in the counts.
        SetModalResponder([this](TWindow* window) -> IdentifierType {
            auto* text = dynamic_cast<TStaticText*>(window->SearchSubView('TEXT'));
            const std::string shown = text ? text->GetText().ToString() : std::string();
            fDialogTexts.push_back(shown);
            for (const auto& [name, answer] : fAnswers)
                if (shown.find("\xD2" + name + "\xD3") != std::string::npos) return answer;
            return 'CNCL';
        });
    }
    // The alert recorder stops and the responder is cleared before the base teardown. The
    // responder captures `this`, so it must not outlive the fixture.
    void TearDown() override {
        fAlerts.Stop();
        SetModalResponder({});
        AppFixture::TearDown();
    }

    // Writes one 'View' 128 and, when `ckid` is not empty, a 'ckid' 128 beside it. An empty record
    // means the file has no source-control record at all.
    std::string MakeFile(const std::string& name, const std::vector<UInt8>& ckid,
                         ForkContainer form = ForkContainer::AppleDouble) {
        std::vector<StoredResource> resources = {{'View', 128, "v", 0, kPlainView}};
        if (!ckid.empty()) resources.push_back({'ckid', 128, "", 0, ckid});
        const std::string path = fFiles / name;
        WriteResourceFile(path, form, resources);
        return path;
    }

    // Opens the paths together in one OpenOld call, run as an event, then runs until idle so that
    // every dialog and alert has fired. The documents returned are those past the count taken
    // before. This relies on new documents being appended to the end of GetDocuments; an entry
    // that is not a TProtoDocument comes back as null.
    std::vector<TProtoDocument*> OpenFiles(const std::vector<std::string>& paths) {
        std::vector<FSSpec> specs;
        for (const std::string& path : paths) {
            FSSpec spec;
            EXPECT_EQ(FSMakeFSSpecFromPath(path, &spec), noErr);
            specs.push_back(spec);
        }
        const size_t before = App().GetDocuments().size();
        App().PerformAsEvent([&] { App().OpenOld(cOpen, specs); });
        fDriver->RunUntilIdle();
        std::vector<TProtoDocument*> opened;
        const std::vector<TDocument*> documents = App().GetDocuments();
        for (size_t i = before; i < documents.size(); ++i)
            opened.push_back(dynamic_cast<TProtoDocument*>(documents[i]));
        return opened;
    }

    // Reads the file back from disk, so it sees what was written rather than the document's
    // memory. It returns an empty vector when there is no 'ckid' 128.
    static std::vector<UInt8> CKIDOf(const std::string& path) {
        for (const StoredResource& r : ReadResources(path))
            if (r.type == 'ckid' && r.id == 128) return r.bytes;
        return {};
    }

    files_test::TempFolder fFiles;
    CAlertRecorder fAlerts;
    std::vector<std::string> fDialogTexts;
    std::vector<std::pair<std::string, IdentifierType>> fAnswers;
};

// The checksum is the sum of the big-endian 32-bit words from offset 4 on, kept to 32 bits. A
// trailing part shorter than a word is left out, and a record of four bytes or fewer sums to 0.
TEST(CKIDCheckSum, SumsTheWordsFromOffsetFourAndWraps) {
    struct Case {
        const char* what;
        std::vector<UInt8> record;
        UInt32 sum;
    };
    // In the wrapping case, 0xFFFFFFFF + 2 = 0x100000001, which keeps the low 32 bits: 1.
    const Case cases[] = {
        {"one word after the checksum", {9, 9, 9, 9, 0, 0, 0, 5}, 5},
        {"a trailing part is not summed", {9, 9, 9, 9, 0, 0, 0, 5, 0xFF, 0xFF, 0xFF}, 5},
        {"the sum wraps", {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 2}, 1},
        {"only a checksum", {1, 2, 3, 4}, 0},
        {"shorter than a word", {1, 2}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(TProtoApplication::CalcCKIDCheckSum(c.record.data(), c.record.size()), c.sum);
    }
}

// 'MDRO' marks the record modifiable and writes it back with its checksum; 'EDRO' opens
// read-only and writes nothing; 'CNCL' opens nothing. The dialog names the file.
TEST_F(OpeningFilesTest, TheSourceControlDialogDecidesHowTheFileOpens) {
    struct Case {
        IdentifierType answer;
        bool opens;
        bool readOnly;
        bool rewritten;
    };
    const Case cases[] = {
        {'MDRO', true, false, true},
        {'EDRO', true, true, false},
        {'CNCL', false, false, false},
    };
    for (const Case& c : cases) {
        // The name is built from the answer's bytes, so each case writes a distinct file and the
        // responder can match it.
        const std::string name = "Checked In " + std::string(reinterpret_cast<const char*>(&c.answer), 4);
        SCOPED_TRACE(name);
        const std::string path = MakeFile(name, CKID(4, 0, 0));
        // The record lives in the AppleDouble sidecar here. Comparing the sidecar's bytes
        // afterwards shows whether anything was written.
        const std::vector<UInt8> before = files_test::ReadBytes(SidecarPath(path));
        fAnswers = {{name, c.answer}};
        fDialogTexts.clear();
        std::vector<TProtoDocument*> opened = OpenFiles({path});
        ASSERT_EQ(fDialogTexts.size(), 1u);
        // `rfind(..., 0) == 0` checks that the dialog text begins with the quoted file name.
        EXPECT_EQ(fDialogTexts[0].rfind("\xD2" + name + "\xD3", 0), 0u) << fDialogTexts[0];
        ASSERT_EQ(opened.size(), c.opens ? 1u : 0u);
        if (c.opens) { EXPECT_EQ(opened[0]->IsReadOnly(), c.readOnly); }
        // The file rewritten is the same record with the modify flag set to 1 and a checksum over
        // that changed content in its first four bytes.
        if (c.rewritten) {
            std::vector<UInt8> expected = CKID(4, 0, 1);
            const UInt32 sum = TProtoApplication::CalcCKIDCheckSum(expected.data(), expected.size());
            PutBigEndian32(expected.data(), sum);
            EXPECT_EQ(CKIDOf(path), expected);
            // The loop recomputes the sum by hand, so the test does not lean only on
            // CalcCKIDCheckSum. With 22 bytes it sums the words at offsets 4, 8, 12 and 16; at 20,
            // 20 + 4 > 22, so the last two bytes are left out.
            UInt32 words = 0;
            for (size_t i = 4; i + 4 <= expected.size(); i += 4) words += GetBigEndian32(expected.data() + i);
            EXPECT_EQ(sum, words);
        } else {
            EXPECT_EQ(files_test::ReadBytes(SidecarPath(path)), before);
        }
        // Each case closes its documents before the next, so the count in OpenFiles starts from
        // the same place.
        for (TProtoDocument* document : opened) document->Close();
        fDriver->RunUntilIdle();
    }
}

// The record is found in every form a file keeps its resources in, the usual data-fork document
// among them (looked at without reading it whole), and 'MDRO' writes it back in that form.
TEST_F(OpeningFilesTest, EveryFormOfFileIsAskedAboutAndMadeModifiable) {
    // DataFork is the form in which resources sit in the data fork itself; the others keep them
    // beside the data or wrap it.
    for (ForkContainer form :
         {ForkContainer::DataFork, ForkContainer::AppleDouble, ForkContainer::MacBinary, ForkContainer::AppleSingle}) {
        const std::string name = std::string("Checked In ") + ForkContainerName(form);
        SCOPED_TRACE(name);
        const std::string path = MakeFile(name, CKID(4, 0, 0), form);
        fAnswers = {{name, 'MDRO'}};
        fDialogTexts.clear();
        std::vector<TProtoDocument*> opened = OpenFiles({path});
        EXPECT_EQ(fDialogTexts.size(), 1u);
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_FALSE(opened[0]->IsReadOnly());
        std::vector<UInt8> expected = CKID(4, 0, 1);
        PutBigEndian32(expected.data(), TProtoApplication::CalcCKIDCheckSum(expected.data(), expected.size()));
        EXPECT_EQ(CKIDOf(path), expected);
        // Reading the form back shows that the 'MDRO' write-back kept the file's container and did
        // not convert it.
        ForkContainer after = ForkContainer::Empty;
        ASSERT_EQ(DetectMacFileForm(path, &after), noErr);
        EXPECT_EQ(after, form);
        opened[0]->Close();
        fDriver->RunUntilIdle();
    }
}

// Records that are not checked-in version 4 records, and records too short to hold their fields,
// open the file without asking and leave it as it was.
TEST_F(OpeningFilesTest, OtherRecordsOpenWithoutAsking) {
    struct Case {
        const char* what;
        std::vector<UInt8> record;
    };
    // Only the last case, a checked-in version 4 record with the flag clear and all 14 bytes
    // present, meets every condition for the question.
    const Case cases[] = {
        {"version 3", CKID(3, 0, 0)},
        {"checked out", CKID(4, 1, 0)},
        {"already modifiable", CKID(4, 0, 1)},
        {"13 bytes", CKID(4, 0, 0, 13)},
        {"14 bytes, the least that holds the fields", CKID(4, 0, 0, 14)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = MakeFile(c.what, c.record);
        const std::vector<UInt8> before = files_test::ReadBytes(SidecarPath(path));
        fDialogTexts.clear();
        fAnswers = {{c.what, 'EDRO'}};
        std::vector<TProtoDocument*> opened = OpenFiles({path});
        ASSERT_EQ(opened.size(), 1u);
        // The answer is 'EDRO', so the one record that asks also opens read-only. Every case
        // leaves the bytes as they were, because 'EDRO' writes nothing.
        const bool asks = c.record.size() == 14;
        EXPECT_EQ(fDialogTexts.size(), asks ? 1u : 0u);
        EXPECT_EQ(opened[0]->IsReadOnly(), asks);
        EXPECT_EQ(files_test::ReadBytes(SidecarPath(path)), before);
        opened[0]->Close();
        fDriver->RunUntilIdle();
    }
}

// Two files opened at once, only the second chosen read-only: only its document is.
TEST_F(OpeningFilesTest, TheReadOnlyChoiceBelongsToItsOwnFile) {
    // The answers are keyed by file name, so each dialog gets its own file's answer whatever order
    // the questions come in.
    const std::string first = MakeFile("First", CKID(4, 0, 0));
    const std::string second = MakeFile("Second", CKID(4, 0, 0));
    fAnswers = {{"First", 'MDRO'}, {"Second", 'EDRO'}};
    std::vector<TProtoDocument*> opened = OpenFiles({first, second});
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0]->GetFile().Path(), first);
    EXPECT_FALSE(opened[0]->IsReadOnly());
    EXPECT_EQ(opened[1]->GetFile().Path(), second);
    EXPECT_TRUE(opened[1]->IsReadOnly());
    // The reverse order of answers gives the reverse.
    for (TProtoDocument* document : opened) document->Close();
    fDriver->RunUntilIdle();
    // "Fourth" has no record and is not asked about. Only "Third" gets a dialog, and the documents
    // come back in the order of the paths.
    const std::string third = MakeFile("Third", CKID(4, 0, 0));
    const std::string fourth = MakeFile("Fourth", {});
    fAnswers = {{"Third", 'EDRO'}};
    opened = OpenFiles({third, fourth});
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_TRUE(opened[0]->IsReadOnly());
    EXPECT_FALSE(opened[1]->IsReadOnly());
}

// A file whose resources something else holds open opens read-only, after a note that says so.
TEST_F(OpeningFilesTest, AFileOpenElsewhereOpensReadOnly) {
    const std::string path = MakeFile("Held", CKID(4, 0, 0));
    // The resource file is held open with read permission before the open, and closed only after
    // OpenFiles has returned. The document therefore finds it busy.
    const SInt16 held = OpenResFile(path, fsRdPerm);
    ASSERT_NE(held, kResFileNotOpened);
    std::vector<TProtoDocument*> opened = OpenFiles({path});
    CloseResFile(held);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0]->IsReadOnly());
    // A busy file skips the source-control question: the only sign is the alert, not a dialog.
    EXPECT_TRUE(fDialogTexts.empty()) << "not asked about source control";
    ASSERT_EQ(fAlerts.size(), 1u);
    EXPECT_NE(fAlerts[0].find("read-only"), std::string::npos) << fAlerts[0];
}

// Outside the open dialog a file is taken for its type, or, without one, for holding resources.
TEST_F(OpeningFilesTest, CanOpenDocumentTakesListedTypesAndUntypedFilesWithResources) {
    // The untyped file is also the source of the two typed copies below. The `(void)` at the end
    // only keeps the unused path from drawing a warning.
    const std::string untyped = MakeFile("Untyped", {});
    files_test::WriteBytes(fFiles / "Text", files_test::Bytes("text\n"));
    MacFileImage image;
    // The image of a file with resources is rewritten under other names with a type set. This
    // yields typed files that still hold resources.
    ASSERT_EQ(ReadMacFile(MakeFile("Typed Text", {}), &image), noErr);
    image.SetFileType('TEXT');
    ASSERT_EQ(WriteMacFile(fFiles / "Typed Text", image), noErr);
    image.SetFileType('rsrc');
    ASSERT_EQ(WriteMacFile(fFiles / "Typed rsrc", image), noErr);
    struct Case {
        CommandNumber command;
        const char* name;
        bool opens;
        size_t alerts;
    };
    // With cOpen a plain text file is taken without a word. With cNew it is refused with an alert,
    // while "Typed Text" is refused silently because its type decides.
    const Case cases[] = {
        {cOpen, "Text", true, 0},       {cNew, "Untyped", true, 0}, {cNew, "Typed rsrc", true, 0},
        {cNew, "Typed Text", false, 0}, {cNew, "Text", false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " for command " + std::to_string(c.command));
        fAlerts.clear();
        FSSpec spec;
        ASSERT_EQ(FSMakeFSSpecFromPath(fFiles / c.name, &spec), noErr);
        EXPECT_EQ(App().CanOpenDocument(c.command, spec), c.opens);
        EXPECT_EQ(fAlerts.size(), c.alerts);
    }
    (void)untyped;
}

// Every real file of the shared fixtures opens; a folder, a text file and an empty file are each
// refused with one alert that names them, and the files after them still open.
TEST_F(OpeningFilesTest, FilesWithoutResourcesAreRefusedOneByOne) {
    const std::string shared = std::string(VANTIX_SHARED_DIR) + "/fixtures";
    fs::create_directory(fFiles / "A Folder");
    files_test::WriteBytes(fFiles / "Notes.txt", files_test::Bytes("just some text\n"));
    files_test::WriteBytes(fFiles / "Empty", {});
    // Bad entries are placed between good ones to show that each refusal stops only its own file.
    // The good ones come back at positions 0, 2, 5 and 6 of the paths.
    const std::vector<std::string> paths = {shared + "/views/xpostfacto-views.rsrc",
                                            fFiles / "A Folder",
                                            shared + "/rsrcfork/testfile.rsrc",
                                            fFiles / "Notes.txt",
                                            fFiles / "Empty",
                                            shared + "/rsrcfork/unicode.textClipping.rsrc",
                                            shared + "/rsrcfork/empty.rsrc"};
    std::vector<TProtoDocument*> opened = OpenFiles(paths);
    ASSERT_EQ(opened.size(), 4u);
    EXPECT_EQ(opened[0]->GetFile().Path(), paths[0]);
    // The first fixture has 18 entries in its view resource list, so the proof is that it was read
    // in full and not merely opened.
    EXPECT_EQ(opened[0]->GetViewRsrcList()->GetSize(), 18);
    EXPECT_EQ(opened[1]->GetFile().Path(), paths[2]);
    EXPECT_EQ(opened[2]->GetFile().Path(), paths[5]);
    EXPECT_EQ(opened[3]->GetFile().Path(), paths[6]);
    // The alerts come in the order of the refused paths: the folder, the text file, then the empty
    // file.
    ASSERT_EQ(fAlerts.size(), 3u);
    EXPECT_NE(fAlerts[0].find("A Folder"), std::string::npos) << fAlerts[0];
    EXPECT_NE(fAlerts[1].find("Notes.txt"), std::string::npos) << fAlerts[1];
    EXPECT_NE(fAlerts[1].find("resource map"), std::string::npos) << "says what was looked for: " << fAlerts[1];
    EXPECT_NE(fAlerts[2].find("Empty"), std::string::npos) << fAlerts[2];
}

// A link that leads nowhere (a loop, a target gone) is told as such, not as a missing file; a
// huge file of zeros is told it has no resources after its head is read.
TEST_F(OpeningFilesTest, LinksThatLeadNowhereAndFilesOfZerosAreToldWhatTheyAre) {
    // Loop A and Loop B point at each other, and Dangling points at a file that does not exist.
    fs::create_symlink(fFiles / "Loop B", fFiles / "Loop A");
    fs::create_symlink(fFiles / "Loop A", fFiles / "Loop B");
    fs::create_symlink(fFiles / "Gone", fFiles / "Dangling");
    { std::ofstream zeros(fFiles / "Zeros.img", std::ios::binary); }
    // The zero file is made 2^33 bytes (8 GiB) with resize_file rather than by writing. Its
    // refusal must come from reading the head, not the whole file.
    fs::resize_file(fFiles / "Zeros.img", std::uintmax_t(1) << 33);
    std::vector<FSSpec> specs;
    for (const char* name : {"Loop A", "Dangling", "Zeros.img"}) {
        FSSpec spec;
        const OSErr err = FSMakeFSSpec(fFiles.Path(), name, &spec);
        // A link that leads nowhere can give fnfErr when its spec is made. The spec is still
        // passed on, so the open itself must tell what it found.
        ASSERT_TRUE(err == noErr || err == fnfErr) << name;
        specs.push_back(spec);
    }
    App().PerformAsEvent([&] { App().OpenOld(cOpen, specs); });
    fDriver->RunUntilIdle();
    EXPECT_TRUE(App().GetDocuments().empty());
    ASSERT_EQ(fAlerts.size(), 3u);
    EXPECT_NE(fAlerts[0].find("symbolic link"), std::string::npos) << fAlerts[0];
    EXPECT_NE(fAlerts[0].find("Too many levels of symbolic links"), std::string::npos) << fAlerts[0];
    EXPECT_NE(fAlerts[1].find("symbolic link"), std::string::npos) << fAlerts[1];
    EXPECT_NE(fAlerts[2].find("Zeros.img"), std::string::npos) << fAlerts[2];
    EXPECT_NE(fAlerts[2].find("resource map"), std::string::npos) << fAlerts[2];
}

// An application bundle opens as the resource file inside it: "NAME.rsrc" first, else another
// ".rsrc" file, else an AppleDouble pair; a bundle without one is refused.
TEST_F(OpeningFilesTest, ABundleOpensTheResourceFileInside) {
    // Each case builds its own bundle under Contents/Resources. The `opened` field names the file
    // inside that must become the document.
    struct Case {
        const char* bundle;
        std::vector<std::pair<std::string, ForkContainer>> files;
        const char* opened;  // nullptr: refused
    };
    const Case cases[] = {
        {"Named.app", {{"Other.rsrc", ForkContainer::DataFork}, {"Named.rsrc", ForkContainer::DataFork}}, "Named.rsrc"},
        {"Any.app", {{"Zed.rsrc", ForkContainer::DataFork}, {"Pair", ForkContainer::AppleDouble}}, "Zed.rsrc"},
        {"Paired.app", {{"Pair", ForkContainer::AppleDouble}}, "Pair"},
        {"Bare.app", {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bundle);
        const std::string resources = fFiles / (std::string(c.bundle) + "/Contents/Resources");
        fs::create_directories(resources);
        for (const auto& [name, form] : c.files)
            WriteResourceFile(resources + "/" + name, form, {{'View', 128, "v", 0, kPlainView}});
        fAlerts.clear();
        std::vector<TProtoDocument*> opened = OpenFiles({fFiles / c.bundle});
        if (!c.opened) {
            EXPECT_TRUE(opened.empty());
            EXPECT_EQ(fAlerts.size(), 1u);
            continue;
        }
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0]->GetFile().Path(), resources + "/" + c.opened);
        opened[0]->Close();
        fDriver->RunUntilIdle();
    }
}

// The open dialog lists the document type and the untyped files that hold resources in any
// container; text files and typed files of other kinds are left out.
TEST_F(OpeningFilesTest, TheOpenDialogListsFilesWithResources) {
    // Untyped files carrying resources are made in each of the four containers, and each must be
    // listed.
    for (ForkContainer form :
         {ForkContainer::AppleDouble, ForkContainer::DataFork, ForkContainer::MacBinary, ForkContainer::AppleSingle})
        MakeFile(std::string("Untyped ") + ForkContainerName(form), {}, form);
    files_test::WriteBytes(fFiles / "Notes.txt", files_test::Bytes("text\n"));
    // With `withResources` the image starts from a file that holds resources; without it, the
    // image holds only the data fork. An ASSERT inside the lambda returns from the lambda alone,
    // so the test goes on after it.
    auto typed = [&](const std::string& name, OSType type, bool withResources) {
        MacFileImage image;
        image.form = ForkContainer::AppleDouble;
        if (withResources) { ASSERT_EQ(ReadMacFile(MakeFile(name, {}), &image), noErr); }
        image.dataFork = {1, 2, 3};
        image.finderInfo = DefaultFinderInfo();
        image.SetFileType(type);
        ASSERT_EQ(WriteMacFile(fFiles / name, image), noErr);
    };
    typed("Document", 'ZVQd', false);
    typed("Application", 'APPL', true);
    typed("Typed Text", 'TEXT', true);

    // The dialog state is driven directly. ReadListing applies the application's own filter to
    // every item in the folder.
    CFileDialogState state;
    state.folder = fFiles.Path();
    state.filter = [&](const CatalogItem& item) { return App().IsOpenDialogFile(item); };
    state.ReadListing();
    // The listing is compared in full and in the order given, so a file left out, added or
    // reordered fails.
    const std::vector<std::string> expected = {"Application",         "Document",         "Untyped appledouble",
                                               "Untyped applesingle", "Untyped datafork", "Untyped macbinary"};
    EXPECT_EQ(state.listed, expected);
}

}  // namespace

namespace {

// Each command's open dialog lists its own files: documents for opening and for the file of a
// resource, text (or a file without a type) for the Rez text to append to.
TEST_F(OpeningFilesTest, EachCommandsOpenDialogListsItsOwnFiles) {
    // "Resources" is untyped and holds resources, "Notes.txt" has no type, and "Typed Text" is
    // typed 'TEXT'. Each command takes a different subset of them.
    MakeFile("Resources", {}, ForkContainer::AppleDouble);
    files_test::WriteBytes(fFiles / "Notes.txt", files_test::Bytes("text\n"));
    MacFileImage typed;
    typed.form = ForkContainer::AppleDouble;
    typed.dataFork = {'r', 'e', 'z'};
    typed.finderInfo = DefaultFinderInfo();
    typed.SetFileType('TEXT');
    ASSERT_EQ(WriteMacFile(fFiles / "Typed Text", typed), noErr);
    const struct {
        const char* what;
        CommandNumber command;
        std::vector<std::string> listed;
    } kCases[] = {
        {"open", cOpen, {"Resources"}},
        {"file of a resource", cChooseResourceFile, {"Resources"}},
        {"Rez text to append to", cChooseRezAppendFile, {"Notes.txt", "Resources", "Typed Text"}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> listed;
        // The responder points the posed dialog at the test folder, lists it and cancels.
        // ChooseFileToOpen then returns false; a modal window that is not a file dialog gets
        // kNoIdentifier.
        SetModalResponder([&](TWindow*) -> IdentifierType {
            CFileDialogState* dialog = GetPosedFileDialog();
            if (!dialog) return kNoIdentifier;
            dialog->folder = fFiles.Path();
            dialog->ReadListing();
            listed = dialog->listed;
            return IdentifierType(kFileDialogCancel);
        });
        FSSpec chosen;
        EXPECT_FALSE(App().ChooseFileToOpen(c.command, &chosen));
        // The responder captures `listed`, which is local to this pass of the loop. It is cleared
        // before `listed` goes out of scope.
        SetModalResponder({});
        EXPECT_EQ(listed, c.listed);
    }
}

}  // namespace
