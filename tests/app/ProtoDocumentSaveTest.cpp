// Saving documents: what the saved file holds (every other resource with its attributes, the data
// fork, the edits of the scratch file last), the container form kept, save a copy, a failure at
// every file operation leaving the original as it was, and the real fixtures saved unchanged.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/util/CLSSMgr.h"
#include "app/widgets/ProgressMeter.h"
#include "app/documents/ProtoDocument.h"
#include "app/documents/TempResFile.h"
#include "framework/commands/Command.h"
#include "framework/commands/UndoHandler.h"
#include "framework/dialogs/Alerts.h"
#include "framework/documents/FileDialogs.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/menus/CommandStates.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/HostFiles.h"
#include "framework/toolbox/Resources.h"
#include "framework/windows/Window.h"
#include "resources/ApplicationResourceIDs.h"
#include "tests/app/AppTestSupport.h"
#include "tests/app/SaveTestSupport.h"
#include "tests/framework/dialogs/AlertTestSupport.h"

namespace {

using namespace app_test;
namespace fs = std::filesystem;

using app_test::kPlainView;
const std::vector<UInt8> kEditedView = {0x03, 0x00, 0x00, 0x00, 0xED};
// A source-control record that asks nothing: checked out (state 1).
const std::vector<UInt8> kCheckedOutCKID = {0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 1, 0, 0, 0, 0};

std::vector<UInt8> DataFork(size_t size) {
    std::vector<UInt8> bytes(size);
    for (size_t i = 0; i < size; ++i) bytes[i] = UInt8(i * 7 + 3);
    return bytes;
}

std::vector<UInt8> BytesOf(Handle h) {
    if (!h || !*h) return {};
    return std::vector<UInt8>(reinterpret_cast<UInt8*>(*h), reinterpret_cast<UInt8*>(*h) + GetHandleSize(h));
}

// The resources of the fixture the save tests start from.
std::vector<StoredResource> FixtureResources() {
    return {
        {'TEST', 128, "custom", resPurgeable | resLocked | resPreload, {1, 2, 3}},
        {'TEST', 129, "", resProtected | resSysHeap, {4, 5}},
        {'WDEF', 128, "wdef", resPurgeable | resLocked, {0x4E, 0x75}},
        {'ALIB', 128, "lib", resPurgeable, {9, 9, 9}},
        {'ckid', 128, "", 0, kCheckedOutCKID},
        {'View', 128, "Edited", resPurgeable, kPlainView},
        {'View', 129, "Unread", resPurgeable | resPreload, kPlainView},
        {'STR#', 129, "Unread", resPurgeable, {0, 1, 2, 'h', 'i'}},
    };
}

class ProtoDocumentSaveTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        fAlerts.Start();
    }
    void TearDown() override {
        fAlerts.Stop();
        InjectHostFileFaultForTesting(HostFileStep::Write, 0);
        AppFixture::TearDown();
    }

    TProtoDocument* Open(const std::string& path) {
        FSSpec spec;
        EXPECT_EQ(FSMakeFSSpecFromPath(path, &spec), noErr);
        const size_t before = App().GetDocuments().size();
        App().PerformAsEvent([&] { App().OpenOld(cOpen, {spec}); });
        fDriver->RunUntilIdle();
        if (App().GetDocuments().size() != before + 1) return nullptr;
        return dynamic_cast<TProtoDocument*>(App().GetDocuments().back());
    }

    void CloseDocument(TProtoDocument* document) {
        document->SetChangeCount(0);
        document->Close();
        fDriver->RunUntilIdle();
    }

    static void Edit(TProtoDocument& document, const std::vector<UInt8>& bytes = kEditedView) {
        OwnedHandle h(NewHandle(Size(bytes.size())));
        std::copy(bytes.begin(), bytes.end(), reinterpret_cast<UInt8*>(*h.get()));
        document.AddHandleToScratchAsResource(h.get(), 'View', 128, CStr255_AC("Edited"));
        document.SetChangeCount(1);
    }

    // A spec for a file that may not exist yet.
    static FSSpec Spec(const std::string& path) {
        FSSpec spec;
        const OSErr err = FSMakeFSSpecFromPath(path, &spec);
        EXPECT_TRUE(err == noErr || err == fnfErr) << err;
        return spec;
    }

    SInt32 CountAlerts(SInt16 id) const { return SInt32(fAlerts.CountOf(id)); }

    // The resources the fixture's save gives: the edit over the view, the 'WDEF' with the default
    // attributes, the 'ALIB' as answered.
    std::vector<StoredResource> ExpectedAfterSave(bool withALIB, bool withCKID = true) const {
        std::vector<StoredResource> expected;
        for (StoredResource r : FixtureResources()) {
            if (r.type == 'ALIB' && !withALIB) continue;
            if (r.type == 'ckid' && !withCKID) continue;
            if (r.type == 'WDEF') r.attributes = 0;
            if (r.type == 'View' && r.id == 128) r.bytes = kEditedView, r.attributes = 0;
            expected.push_back(r);
        }
        return Sorted(expected);
    }

    files_test::TempFolder fFiles;
    CAlertRecorder fAlerts{
        [this](const AlertShown& alert) -> SInt16 { return alert.alertID == kALIBAlertID ? fALIBAnswer : 1; }};
    SInt16 fALIBAnswer = 1;
};

// Save as into a new file: every resource the expected way, the data fork byte for byte, the
// 'ALIB' question once per save; the document then works on the new file with an empty scratch.
TEST_F(ProtoDocumentSaveTest, SaveAsWritesEveryResourceTheDataForkAndTheEdits) {
    struct Case {
        const char* what;
        SInt16 answer;
        bool keepsALIB;
    };
    for (const Case& c : {Case{"leave 'ALIB' out", 1, false}, Case{"keep 'ALIB'", 2, true}}) {
        SCOPED_TRACE(c.what);
        fAlerts.clear();
        fALIBAnswer = c.answer;
        const std::string source = fFiles / (std::string("Source ") + c.what);
        const std::string destination = fFiles / (std::string("Saved ") + c.what);
        WriteResourceFile(source, ForkContainer::AppleDouble, FixtureResources(), DataFork(3000));
        const std::vector<UInt8> sourceBytes = files_test::ReadBytes(source);
        const std::vector<UInt8> sourceSidecar = files_test::ReadBytes(SidecarPath(source));
        TProtoDocument* document = Open(source);
        ASSERT_NE(document, nullptr);
        Edit(*document);
        const std::string oldScratch = CTempResFile::GetTemporaryFolder();

        App().PerformAsEvent([&] { document->SaveFile(cSaveAs, Spec(destination), false); });

        std::vector<UInt8> dataFork;
        ForkContainer form = ForkContainer::Empty;
        EXPECT_EQ(ReadResources(destination, &dataFork, &form), ExpectedAfterSave(c.keepsALIB));
        EXPECT_EQ(dataFork, DataFork(3000));
        EXPECT_EQ(form, ForkContainer::AppleDouble);
        EXPECT_EQ(CountAlerts(kALIBAlertID), 1);
        EXPECT_EQ(files_test::ReadBytes(source), sourceBytes);
        EXPECT_EQ(files_test::ReadBytes(SidecarPath(source)), sourceSidecar);

        EXPECT_EQ(document->GetFile().Path(), destination);
        EXPECT_FALSE(document->IsChanged());
        EXPECT_EQ(BytesOf(document->GetSDResource('View', 128)), kEditedView);
        EXPECT_EQ(document->GetSDRsrcRefNum('View', 128), document->GetDocumentRefNum());
        {
            CSaveResFile_AC scratch(document->GetScratchRefNum());
            EXPECT_EQ(Count1Types(), 0) << "the new scratch file is empty";
        }
        EXPECT_EQ(document->GetProgressMeter(), nullptr);
        CloseDocument(document);
    }
}

// A read-only document saved as leaves its source-control records behind.
TEST_F(ProtoDocumentSaveTest, AReadOnlyDocumentSavesNoCKID) {
    const std::string source = fFiles / "Locked";
    WriteResourceFile(source, ForkContainer::AppleDouble, FixtureResources(), DataFork(10));
    App().SetOpenReadOnly(true);
    TProtoDocument* document = Open(source);
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(document->IsReadOnly());
    Edit(*document);
    fALIBAnswer = 2;
    App().PerformAsEvent([&] { document->SaveFile(cSaveAs, Spec(fFiles / "Copy"), false); });
    EXPECT_EQ(ReadResources(fFiles / "Copy"), ExpectedAfterSave(true, false));
    CloseDocument(document);
}

// Each container form is kept; a file whose resources are its data fork gets no data fork
// copied over them, and an edit lands in every form.
TEST_F(ProtoDocumentSaveTest, EachContainerFormIsKeptWithItsDataFork) {
    const ForkContainer forms[] = {ForkContainer::AppleDouble, ForkContainer::DataFork, ForkContainer::MacBinary,
                                   ForkContainer::AppleSingle};
    fALIBAnswer = 2;
    for (ForkContainer form : forms) {
        SCOPED_TRACE(ForkContainerName(form));
        const std::string path = fFiles / (std::string("Form ") + ForkContainerName(form));
        const std::vector<UInt8> dataFork = form == ForkContainer::DataFork ? std::vector<UInt8>() : DataFork(3000);
        WriteResourceFile(path, form, FixtureResources(), dataFork);
        TProtoDocument* document = Open(path);
        ASSERT_NE(document, nullptr);
        Edit(*document);
        App().PerformAsEvent([&] { document->SaveDocument(cSave); });
        std::vector<UInt8> savedData;
        ForkContainer savedForm = ForkContainer::Empty;
        EXPECT_EQ(ReadResources(path, &savedData, &savedForm), ExpectedAfterSave(true));
        EXPECT_EQ(savedForm, form);
        EXPECT_EQ(savedData, dataFork);
        CloseDocument(document);
    }
}

// Save a copy leaves the document and its scratch file as they were, so that a later save still
// holds the edits; the handles the document's files gave out stay theirs.
TEST_F(ProtoDocumentSaveTest, SaveACopyThenSaveBothHoldTheEdits) {
    const std::string path = fFiles / "Original";
    WriteResourceFile(path, ForkContainer::AppleDouble, FixtureResources(), DataFork(100));
    fALIBAnswer = 2;
    TProtoDocument* document = Open(path);
    ASSERT_NE(document, nullptr);
    Edit(*document);
    Handle held = document->GetSDResource('TEST', 128);
    ASSERT_NE(held, nullptr);
    const SInt16 scratch = document->GetScratchRefNum();

    App().PerformAsEvent([&] { document->SaveFile(cSaveCopy, Spec(fFiles / "Copy"), true); });
    EXPECT_EQ(ReadResources(fFiles / "Copy"), ExpectedAfterSave(true));
    EXPECT_EQ(document->GetFile().Path(), path);
    EXPECT_TRUE(document->IsChanged());
    EXPECT_EQ(document->GetScratchRefNum(), scratch);
    EXPECT_EQ(HomeResFile(held), document->GetDocumentRefNum());
    EXPECT_EQ(BytesOf(held), (std::vector<UInt8>{1, 2, 3}));

    App().PerformAsEvent([&] { document->SaveDocument(cSave); });
    EXPECT_EQ(ReadResources(path), ExpectedAfterSave(true));
    EXPECT_EQ(CountAlerts(kALIBAlertID), 2) << "once for each save";
    CloseDocument(document);
}

// A command that, like a cut, gives up its resource for good only when it is committed.
class TCommitWritesCommand : public TCommand {
public:
    explicit TCommitWritesCommand(TProtoDocument* document) : TCommand(103, document), fDocument(document) {}
    void Commit() override {
        OwnedHandle h(NewHandle(1));
        **h = 0x42;
        fDocument->AddHandleToScratchAsResource(h.get(), 'TEST', 300, CStr255_AC("committed"));
    }

private:
    TProtoDocument* fDocument;  // not owned
};

// The last command is committed before the file is written, so that the saved file holds what it
// did and it can no longer be undone into a state the file does not have.
TEST_F(ProtoDocumentSaveTest, TheLastCommandIsCommittedBeforeWriting) {
    const std::string path = fFiles / "Committed";
    WriteResourceFile(path, ForkContainer::DataFork, {{'View', 128, "v", 0, kPlainView}});
    TProtoDocument* document = Open(path);
    ASSERT_NE(document, nullptr);
    ASSERT_NE(App().GetActiveWindow(), nullptr);
    TUndoHandler* undo = App().GetActiveWindow()->GetUndoHandler();
    App().PerformAsEvent([&] { (new TCommitWritesCommand(document))->Perform(); });
    ASSERT_TRUE(undo->CanUndo());
    ASSERT_TRUE(document->IsChanged());
    App().PerformAsEvent([&] { document->SaveDocument(cSave); });
    EXPECT_FALSE(undo->CanUndo());
    const std::vector<StoredResource> saved = ReadResources(path);
    EXPECT_NE(std::find(saved.begin(), saved.end(), StoredResource{'TEST', 300, "committed", 0, {0x42}}), saved.end());
    CloseDocument(document);
}

// A fault at every file operation of the save, one at a time: a failed save leaves the original
// byte for byte, nothing temporary behind, says so in an alert, and the document keeps its edits
// and its scratch file; a fault after the new file is in place does not undo the save.
TEST_F(ProtoDocumentSaveTest, AFaultAtEveryStepLeavesTheOriginalAndTheDocumentWhole) {
    const HostFileStep steps[] = {HostFileStep::Read, HostFileStep::CreateTemporary, HostFileStep::Write,
                                  HostFileStep::Flush, HostFileStep::Rename};
    const char* names[] = {"read", "create temporary", "write", "flush", "rename"};
    fALIBAnswer = 2;
    for (size_t s = 0; s < std::size(steps); ++s) {
        for (int occurrence = 1;; ++occurrence) {
            SCOPED_TRACE(std::string(names[s]) + " #" + std::to_string(occurrence));
            files_test::TempFolder folder;
            const std::string path = folder / "Document";
            WriteResourceFile(path, ForkContainer::AppleDouble, FixtureResources(), DataFork(3000));
            const std::vector<UInt8> mainBytes = files_test::ReadBytes(path);
            const std::vector<UInt8> sidecarBytes = files_test::ReadBytes(SidecarPath(path));
            TProtoDocument* document = Open(path);
            ASSERT_NE(document, nullptr);
            Edit(*document);
            fAlerts.clear();

            InjectHostFileFaultForTesting(steps[s], occurrence);
            bool failed = false;
            try {
                document->SaveDocument(cSave);
            } catch (const CException_AC&) { failed = true; }
            const bool hit = !HostFileFaultPendingForTesting();
            InjectHostFileFaultForTesting(steps[s], 0);

            for (const std::string& name : folder.Names())
                EXPECT_EQ(name.find(kTemporaryFilePrefix), std::string::npos) << name;
            ASSERT_NE(document->GetScratchRefNum(), kResFileNotOpened);
            EXPECT_EQ(BytesOf(document->GetSDResource('View', 128)), kEditedView);
            if (failed) {
                EXPECT_EQ(files_test::ReadBytes(path), mainBytes);
                EXPECT_EQ(files_test::ReadBytes(SidecarPath(path)), sidecarBytes);
                EXPECT_TRUE(document->IsChanged());
                EXPECT_EQ(CountAlerts(kStandardAlertID), 1);
                // Still editable, and a save without the fault then succeeds.
                Edit(*document, {0x03, 0x00, 0x00, 0x00, 0xEE});
                document->SaveDocument(cSave);
                std::vector<StoredResource> saved = ReadResources(path);
                auto view = std::find_if(saved.begin(), saved.end(),
                                         [](const StoredResource& r) { return r.type == 'View' && r.id == 128; });
                ASSERT_NE(view, saved.end());
                EXPECT_EQ(view->bytes, (std::vector<UInt8>{0x03, 0x00, 0x00, 0x00, 0xEE}));
            } else {
                EXPECT_EQ(ReadResources(path), ExpectedAfterSave(true));
                EXPECT_FALSE(document->IsChanged());
            }
            CloseDocument(document);
            if (!hit) break;
        }
    }
}

// A new document is saved as a resource file in its own bytes, as the files users bring are: a
// copy of the visible file holds every resource; only its Finder information is in a sidecar. A
// fault at any step leaves no file at all under the name, and the document unsaved.
TEST_F(ProtoDocumentSaveTest, ANewDocumentIsSavedAsADataForkResourceFileOrNotAtAll) {
    const HostFileStep steps[] = {HostFileStep::Read, HostFileStep::CreateTemporary, HostFileStep::Write,
                                  HostFileStep::Flush, HostFileStep::Rename};
    for (HostFileStep step : steps) {
        for (int occurrence = 1;; ++occurrence) {
            SCOPED_TRACE(std::to_string(int(step)) + " #" + std::to_string(occurrence));
            App().PerformAsEvent([&] { App().OpenNew(cNew); });
            fDriver->RunUntilIdle();
            auto* fresh = dynamic_cast<TProtoDocument*>(App().GetDocuments().back());
            ASSERT_NE(fresh, nullptr);
            Edit(*fresh);
            const std::string path = fFiles / "New Document";
            fAlerts.clear();
            InjectHostFileFaultForTesting(step, occurrence);
            bool failed = false;
            try {
                fresh->SaveFile(cSaveAs, Spec(path), false);
            } catch (const CException_AC&) { failed = true; }
            const bool hit = !HostFileFaultPendingForTesting();
            InjectHostFileFaultForTesting(step, 0);
            if (failed) {
                EXPECT_FALSE(fs::exists(path));
                EXPECT_FALSE(fs::exists(SidecarPath(path)));
                EXPECT_TRUE(fresh->IsChanged());
                EXPECT_EQ(CountAlerts(kStandardAlertID), 1);
            } else {
                const std::vector<UInt8> bytes = files_test::ReadBytes(path);
                EXPECT_TRUE(LooksLikeResourceFork(bytes));
                MacFileImage image;
                ASSERT_EQ(ReadMacFile(path, &image), noErr);
                EXPECT_EQ(image.form, ForkContainer::DataFork);
                EXPECT_EQ(image.rsrcFork, bytes);
                const std::vector<StoredResource> saved = ReadResources(path);
                EXPECT_TRUE(std::any_of(saved.begin(), saved.end(), [](const StoredResource& r) {
                    return r.type == 'View' && r.id == 128 && r.bytes == kEditedView;
                }));
                EXPECT_FALSE(fresh->IsChanged());
            }
            CloseDocument(fresh);
            fs::remove(path);
            fs::remove(SidecarPath(path));
            if (!hit) break;
        }
    }
}

// Save As onto a name that is a symbolic link replaces the link; the file it named is untouched.
TEST_F(ProtoDocumentSaveTest, SaveAsOntoALinkReplacesTheLink) {
    const std::string path = fFiles / "Document";
    WriteResourceFile(path, ForkContainer::DataFork, FixtureResources(), {});
    const std::string planted = fFiles / "Planted";
    files_test::WriteBytes(planted, {'m', 'i', 'n', 'e'});
    fs::create_symlink(planted, fFiles / "Link");
    TProtoDocument* document = Open(path);
    ASSERT_NE(document, nullptr);
    Edit(*document);
    fALIBAnswer = 2;
    App().PerformAsEvent([&] { document->SaveFile(cSaveAs, Spec(fFiles / "Link"), false); });
    EXPECT_FALSE(fs::is_symlink(fFiles / "Link"));
    EXPECT_EQ(files_test::ReadBytes(planted), (std::vector<UInt8>{'m', 'i', 'n', 'e'}));
    const std::vector<StoredResource> saved = ReadResources(fFiles / "Link");
    EXPECT_TRUE(std::any_of(saved.begin(), saved.end(), [](const StoredResource& r) {
        return r.type == 'View' && r.id == 128 && r.bytes == kEditedView;
    }));
    CloseDocument(document);
}

// Save As to a new name of a document kept as a data file and its sidecar, killed between the
// two renames that put the pair in place: never a sidecar alone, which a file later given the
// name would read as, holding the whole document.
TEST_F(ProtoDocumentSaveTest, ASaveAsKilledHalfWayLeavesNoSidecarAlone) {
    const std::string source = fFiles / "views";
    MacFileImage image;
    image.form = ForkContainer::AppleDouble;
    image.rsrcFork = files_test::ReadBytes(std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-views.rsrc");
    image.dataFork = DataFork(10);
    image.finderInfo = DefaultFinderInfo();
    ASSERT_EQ(WriteMacFile(source, image), noErr);
    for (int occurrence : {1, 2}) {
        SCOPED_TRACE("killed before rename " + std::to_string(occurrence));
        // A folder of its own each time: the next save into a folder finishes what a killed one left.
        const std::string saved = fFiles / ("saved-" + std::to_string(occurrence));
        fs::create_directory(saved);
        const std::string destination = saved + "/views";
        const bool killed = files_test::KilledInChild([&] {
            TProtoDocument* document = Open(source);
            if (!document) return;
            CTestScript script;
            std::string error;
            if (!script.Parse("menu 32\nput-file " + destination + "\nwait-idle\n", &error)) return;
            KillBeforeHostFileRenameForTesting(saved, occurrence);
            script.Run(*fDriver, [](const std::string&) {});
        });
        ASSERT_TRUE(killed) << "the save ran to its end or never began";
        EXPECT_FALSE(fs::exists(SidecarPath(destination)) && !fs::exists(destination)) << "a sidecar alone";
        fs::remove(destination);
        files_test::WriteBytes(destination, {'n', 'o', 't', 'e', 's'});
        EXPECT_TRUE(ReadResources(destination).empty()) << "an unrelated file reads as the document";
        // Nor does the clean-up that finishes a killed save make it so: the name is another file's now.
        RemoveStaleTemporaryFiles(saved);
        EXPECT_TRUE(ReadResources(destination).empty()) << "the clean-up gave an unrelated file the document's forks";
        EXPECT_EQ(files_test::ReadBytes(destination), (std::vector<UInt8>{'n', 'o', 't', 'e', 's'}));
        fs::remove(destination);
        fs::remove(SidecarPath(destination));
    }
}

// A folder that refuses the new file: an alert says so and nothing changes.
TEST_F(ProtoDocumentSaveTest, ASaveIntoAReadOnlyFolderSaysSoAndChangesNothing) {
    const std::string path = fFiles / "Document";
    WriteResourceFile(path, ForkContainer::AppleDouble, FixtureResources(), DataFork(10));
    fs::create_directory(fFiles / "Locked");
    fs::permissions(fFiles / "Locked", fs::perms::owner_read | fs::perms::owner_exec);
    // Root writes into a write-protected folder all the same: the host refuses it as it would
    // anyone else.
    DenyHostWritesForTesting(fFiles / "Locked");
    CScopeExit_AC allow([] { DenyHostWritesForTesting({}); });
    TProtoDocument* document = Open(path);
    ASSERT_NE(document, nullptr);
    Edit(*document);
    fALIBAnswer = 2;
    EXPECT_THROW(document->SaveFile(cSaveAs, Spec(fFiles / "Locked/Saved"), false), CException_AC);
    fs::permissions(fFiles / "Locked", fs::perms::owner_all);
    EXPECT_TRUE(fs::is_empty(fFiles / "Locked"));
    EXPECT_EQ(CountAlerts(kStandardAlertID), 1);
    EXPECT_EQ(document->GetFile().Path(), path);
    EXPECT_TRUE(document->IsChanged());
    EXPECT_EQ(BytesOf(document->GetSDResource('View', 128)), kEditedView);
    CloseDocument(document);
}

// More than ten resources from one file show the progress window; ten do not.
TEST_F(ProtoDocumentSaveTest, OnlyMoreThanTenResourcesShowTheProgressWindow) {
    for (int count : {10, 11}) {
        SCOPED_TRACE(count);
        std::vector<StoredResource> resources;
        for (int i = 0; i < count; ++i) resources.push_back({'TEST', ResID(128 + i), "", 0, {UInt8(i)}});
        const std::string path = fFiles / ("Count " + std::to_string(count));
        WriteResourceFile(path, ForkContainer::DataFork, resources);
        TProtoDocument* document = Open(path);
        ASSERT_NE(document, nullptr);
        const SInt16 destination = OpenResFileFromMemory({}, false, "destination");
        document->CopyResourcesToDestination(document->GetDocumentRefNum(), true, destination);
        if (count > 10) {
            ASSERT_NE(document->GetProgressMeter(), nullptr);
            EXPECT_EQ(document->GetProgressMeter()->GetMax(), count);
            EXPECT_EQ(document->GetProgressMeter()->GetCount(), count);
        } else {
            EXPECT_EQ(document->GetProgressMeter(), nullptr);
        }
        document->CleanUpProgressMeter();
        {
            CSaveResFile_AC saved(destination);
            EXPECT_EQ(Count1Resources('TEST'), count);
        }
        CloseResFile(destination);
        CloseDocument(document);
    }
}

// The space a save needs: the scratch file's resources and, once read, the file's forks.
TEST_F(ProtoDocumentSaveTest, TheDiskSpaceNeededCountsTheScratchFileAndTheFile) {
    const std::string path = fFiles / "Sized";
    WriteResourceFile(path, ForkContainer::AppleDouble, FixtureResources(), DataFork(3000));
    TProtoDocument* document = Open(path);
    ASSERT_NE(document, nullptr);
    Edit(*document);
    MacFileInfo file;
    ASSERT_EQ(ReadMacFileInfo(path, &file), noErr);
    UpdateResFile(document->GetScratchRefNum());
    SInt64 data = -1, resources = -1;
    document->DoNeedDiskSpace(document->GetFile(), data, resources);
    EXPECT_EQ(data, 3000);
    EXPECT_GT(resources, file.rsrcForkSize) << "the scratch file's edit counts too";
    CloseDocument(document);
}

// Revert drops what was edited since the last save and brings back the saved state.
TEST_F(ProtoDocumentSaveTest, RevertBringsBackTheSavedState) {
    const std::string path = fFiles / "Reverted";
    WriteResourceFile(path, ForkContainer::AppleDouble, FixtureResources());
    fALIBAnswer = 2;
    TProtoDocument* document = Open(path);
    ASSERT_NE(document, nullptr);
    Edit(*document);
    document->SaveDocument(cSave);
    Edit(*document, {0x03, 0x00, 0x00, 0x00, 0x77});
    App().PerformAsEvent([&] { document->RevertDocument(); });
    EXPECT_FALSE(document->IsChanged());
    EXPECT_EQ(BytesOf(document->GetSDResource('View', 128)), kEditedView);
    EXPECT_EQ(document->GetViewRsrcList()->GetSize(), 2);
    CloseDocument(document);
}

// Every real resource file of the shared fixtures, in every container form, opened and saved
// without an edit keeps every resource byte for byte with its name and attributes, and the data
// fork.
TEST_F(ProtoDocumentSaveTest, RealFilesSavedWithoutEditsKeepEveryResource) {
    const std::string shared = std::string(VANTIX_SHARED_DIR) + "/fixtures";
    const std::string fixtures[] = {"rsrcfork/empty.rsrc", "rsrcfork/testfile.rsrc",
                                    "rsrcfork/unicode.textClipping.rsrc", "views/xpostfacto-views.rsrc"};
    const ForkContainer forms[] = {ForkContainer::AppleDouble, ForkContainer::DataFork, ForkContainer::MacBinary,
                                   ForkContainer::AppleSingle};
    fALIBAnswer = 2;
    for (const std::string& fixture : fixtures) {
        const std::string source = shared + "/" + fixture;
        if (!fs::exists(source)) {
            ADD_FAILURE() << "missing fixture " << source;
            continue;
        }
        const std::vector<StoredResource> original = ReadResources(source);
        for (ForkContainer form : forms) {
            SCOPED_TRACE(fixture + " as " + ForkContainerName(form));
            const std::string path = fFiles / (fs::path(fixture).filename().string() + "." + ForkContainerName(form));
            MacFileImage image;
            ASSERT_EQ(ReadMacFile(source, &image), noErr);
            image.form = form;
            image.dataFork = form == ForkContainer::DataFork ? std::vector<UInt8>() : DataFork(777);
            image.finderInfo = DefaultFinderInfo();
            ASSERT_EQ(WriteMacFile(path, image), noErr);
            TProtoDocument* document = Open(path);
            ASSERT_NE(document, nullptr);
            App().PerformAsEvent([&] { document->SaveDocument(cSave); });
            std::vector<UInt8> dataFork;
            ForkContainer savedForm = ForkContainer::Empty;
            EXPECT_EQ(ReadResources(path, &dataFork, &savedForm), original);
            EXPECT_EQ(dataFork, image.dataFork);
            EXPECT_EQ(savedForm, form);
            CloseDocument(document);
        }
    }
}

}  // namespace

// The saved file's class templates are exactly the document's: after a save of a copy (which
// keeps the scratch file), a template deleted and another renumbered do not come back from it.
TEST_F(ProtoDocumentSaveTest, SavedTemplatesAreExactlyTheDocumentsAfterASaveOfACopy) {
    auto image = [](const char* base) {
        CLSSData tmpl;
        tmpl.fBaseClassName = base;
        OwnedHandle h(tmpl.WriteToHandle());
        return BytesOf(h.get());
    };
    const std::string path = fFiles / "Templates";
    WriteResourceFile(path, ForkContainer::AppleDouble,
                      {{'View', 128, "v", 0, kPlainView},
                       {'CLSS', 128, "TX", 0, image("TView")},
                       {'CLSS', 129, "TY", 0, image("TButton")}});
    TProtoDocument* document = Open(path);
    ASSERT_NE(document, nullptr);
    CLSSMgr& templates = *document->GetTemplates();
    ASSERT_EQ(templates.CountTemplates(), 2);
    auto saved = [&](const std::string& file) {
        std::vector<std::pair<ResID, std::string>> found;
        for (const StoredResource& r : ReadResources(file))
            if (r.type == 'CLSS') found.push_back({r.id, r.name});
        return found;
    };

    document->SetChangeCount(1);
    App().PerformAsEvent([&] { document->SaveFile(cSaveCopy, Spec(fFiles / "Copy"), true); });
    EXPECT_EQ(saved(fFiles / "Copy"), (std::vector<std::pair<ResID, std::string>>{{128, "TX"}, {129, "TY"}}));

    templates.DeleteCLSSTemplate(templates.GetCLSSTemplate(templates.FindCLSSTemplate(CStr255_AC("TX"))));
    templates.GetCLSSTemplate(templates.FindCLSSTemplate(CStr255_AC("TY")))->fRsrcID = 300;
    document->SetChangeCount(1);
    App().PerformAsEvent([&] { document->SaveDocument(cSave); });
    EXPECT_EQ(saved(path), (std::vector<std::pair<ResID, std::string>>{{300, "TY"}}));
    CloseDocument(document);
}
