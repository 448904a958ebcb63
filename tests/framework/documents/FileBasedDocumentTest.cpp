// Documents kept in files: the read path, change counts with commands, save, save as, save a
// copy and revert through the put-file dialog, and saves that fail at each write step.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/application/TestDriver.h"
#include "framework/commands/Command.h"
#include "framework/commands/UndoHandler.h"
#include "framework/dialogs/Alerts.h"
#include "framework/documents/FileBasedDocument.h"
#include "framework/documents/FileDialogs.h"
#include "framework/menus/CommandStates.h"
#include "framework/toolbox/HostFiles.h"
#include "framework/toolbox/Resources.h"
#include "framework/windows/Window.h"
#include "tests/framework/toolbox/FilesTestSupport.h"

using namespace files_test;

namespace {

// The type marks each saved Notes file and filters the get-file dialog, so a file written without
// it is not listed.
constexpr OSType kDocType = 'TEXT';
constexpr OSType kDocCreator = 'Vntx';

// Text in the data fork and a 'STR ' 128 label in the resource fork, read and written through
// the Resource Manager.
class TNoteDocument : public TFileBasedDocument {
public:
    using TFileBasedDocument::TFileBasedDocument;

    // fCalls logs the order in which the framework calls the overrides, which the read and revert
    // tests compare.
    std::string fText;
    std::string fLabel;
    std::vector<std::string> fCalls;

    // The base DoRead goes on to ReadDocument, so one read logs DoRead, then ReadDocument.
    void DoRead(const MacFileImage& file, bool forPrinting) override {
        fCalls.push_back("DoRead");
        TFileBasedDocument::DoRead(file, forPrinting);
    }
    // fLabel is cleared first so a file without a resource fork does not keep the previous label.
    void ReadDocument(bool forPrinting) override {
        fCalls.push_back(forPrinting ? "ReadDocument printing" : "ReadDocument");
        const MacFileImage& file = GetFileImage();
        fText.assign(file.dataFork.begin(), file.dataFork.end());
        fLabel.clear();
        if (file.rsrcFork.empty()) return;
        // The resource fork is opened as its own file from memory and the current file restored
        // after, because Get1Resource looks only in the current resource file.
        SInt16 refNum = OpenResFileFromMemory(file.rsrcFork, true);
        ThrowIfResError_AC();
        SInt16 previous = CurResFile();
        UseResFile(refNum);
        // The label takes the handle's size, so no terminator is needed.
        if (Handle h = Get1Resource('STR ', 128)) fLabel.assign(*h, size_t(GetHandleSize(h)));
        UseResFile(previous);
        CloseResFile(refNum);
    }
    // Revert calls this before reading again, as the revert test's call log shows.
    void FreeData() override {
        fCalls.push_back("FreeData");
        fText.clear();
        fLabel.clear();
    }
    void DoWrite(MacFileImage& file, bool makingCopy) override {
        fCalls.push_back(makingCopy ? "DoWrite copy" : "DoWrite");
        file.dataFork.assign(fText.begin(), fText.end());
        // A fresh resource file in memory receives the label, and its bytes must be taken with
        // GetResFileBytes before it is closed.
        SInt16 refNum = OpenResFileFromMemory({}, false);
        ThrowIfResError_AC();
        SInt16 previous = CurResFile();
        UseResFile(refNum);
        Handle h = nullptr;
        PtrToHand(fLabel.data(), &h, Size(fLabel.size()));
        AddResource(h, 'STR ', 128, nullptr);
        file.rsrcFork = GetResFileBytes(refNum);
        UseResFile(previous);
        CloseResFile(refNum);
    }
};

// Sets the text when done and puts the old one back when undone; counts commits.
class TSetTextCmd : public TCommand {
public:
    // The document is the command's context; commits points at the fixture's counter, which must
    // outlive the command.
    TSetTextCmd(TNoteDocument* document, std::string text, int* commits)
        : TCommand(1000, document), fDocument(document), fText(std::move(text)), fCommits(commits) {}
    // The old text is kept so UndoIt can put it back.
    void DoIt() override {
        fOld = fDocument->fText;
        fDocument->fText = fText;
    }
    void UndoIt() override { fDocument->fText = fOld; }
    // Only counts; the save test expects one commit because saving commits the last command.
    void Commit() override { ++*fCommits; }

private:
    TNoteDocument* fDocument;
    std::string fText, fOld;
    int* fCommits;
};

// Keeps the errors that ended events, as the user would have been told of them.
class TRecordingApplication : public TApplication {
public:
    std::vector<CException_AC> fErrors;
    // Each error is kept and still passed on to the base, so the user's path is unchanged.
    void ReportError(const CException_AC& error) override {
        fErrors.push_back(error);
        TApplication::ReportError(error);
    }
};

struct DocumentFixture : ::testing::Test {
    // Members are destroyed in reverse order, so the temporary folder outlives the driver.
    TempFolder folder;
    // Declared before driver so it exists when driver takes ownership; the raw pointer stays for
    // reading fErrors.
    TRecordingApplication* application = new TRecordingApplication;
    CTestDriver driver{std::unique_ptr<TApplication>(application)};
    TNoteDocument* document = nullptr;
    TWindow* window = nullptr;
    int commits = 0;

    // A saved file "Notes" with the given text and label, opened as the document.
    void SetUp() override {
        // Names answered in the put-file dialog resolve inside the temporary folder.
        SetDefaultFileFolder(folder.Path());
        FSSpec spec;
        // fnfErr shows Notes does not exist yet, and the spec is filled anyway for the save.
        ASSERT_EQ(FSMakeFSSpec(folder.Path(), "Notes", &spec), fnfErr);
        // A throwaway document writes the file, so the fixture's document is read from disk rather
        // than built in memory.
        TNoteDocument writer(kDocType, kDocCreator);
        writer.fText = "first text";
        writer.fLabel = "label one";
        writer.SaveFile(cSave, spec, false);
        OpenDocument(spec);
    }
    void TearDown() override {
        SetModalResponder({});
        SetAlertResponder({});
        InjectHostFileFaultForTesting(HostFileStep::Write, 0);
    }
    void OpenDocument(const FSSpec& spec) {
        // ReadFile loads the file before any window exists; RunUntilIdle then lets the window open
        // and draw.
        document = new TNoteDocument(kDocType, kDocCreator, &spec);
        driver.GetApplication().AddDocument(document);
        document->ReadFile(false);
        window = new TWindow;
        document->AddWindow(window);
        window->Locate({40, 60}, false);
        window->Resize({200, 120}, false);
        window->Open();
        driver.RunUntilIdle();
    }
    void Edit(const std::string& text) {
        // The command is posted inside an event, so it is done as the event ends and the change
        // count rises before Edit returns.
        driver.GetApplication().PerformAsEvent(
            [&] { gApplication->PostCommand(new TSetTextCmd(document, text, &commits)); });
    }
    // The put-file dialog answered with the name given (or cancelled with an empty one).
    void AnswerPutFile(const std::string& name, CStr255_AC* shownName = nullptr) {
        // The responder outlives this call, so name and shownName are captured by value; any modal
        // that is not the file dialog is passed over.
        SetModalResponder([=](TWindow*) -> IdentifierType {
            CFileDialogState* state = GetPosedFileDialog();
            if (!state) return kNoIdentifier;
            if (shownName) *shownName = state->name;
            // An empty name cancels; otherwise it replaces the name the dialog suggested and OK is
            // pressed.
            if (name.empty()) return kFileDialogCancel;
            state->name = CStr255_AC(name);
            return kFileDialogOK;
        });
    }
    FSSpec Spec(const std::string& name) {
        FSSpec spec;
        // The result is ignored: the spec is filled even for a missing file, as SetUp shows.
        FSMakeFSSpec(folder.Path(), name, &spec);
        return spec;
    }
};

}  // namespace

TEST_F(DocumentFixture, ReadingGoesThroughDoReadToReadDocument) {
    // The read was done in SetUp through OpenDocument.
    EXPECT_EQ(document->fCalls, (std::vector<std::string>{"DoRead", "ReadDocument"}));
    EXPECT_EQ(document->fText, "first text");
    EXPECT_EQ(document->fLabel, "label one");
    EXPECT_EQ(document->GetFileImage().FileType(), kDocType);
    EXPECT_EQ(document->GetFileImage().Creator(), kDocCreator);
    EXPECT_TRUE(document->GetFileReadOrSaved());
    EXPECT_FALSE(document->IsChanged());
    EXPECT_EQ(document->GetTitle().ToString(), "Notes");
}

TEST_F(DocumentFixture, AMalformedOrMissingFileIsAnErrorThatKeepsTheData) {
    // A MacBinary II header whose CRC is wrong: an error, never a plain file.
    std::vector<UInt8> bad(128, 0);
    bad[1] = 5, bad[2] = 'B', bad[3] = 'a', bad[4] = 'd', bad[5] = 'x', bad[6] = 'y';
    bad[122] = 129, bad[123] = 129, bad[124] = 0x12, bad[125] = 0x34;
    WriteBytes(folder / "Bad", bad);
    TNoteDocument reader(kDocType, kDocCreator);
    FSSpec badSpec = Spec("Bad");
    reader.SetFile(badSpec);
    // Set before the read, so the check after shows the failed read left it alone.
    reader.fText = "kept";
    try {
        reader.ReadFile(false);
        ADD_FAILURE() << "a malformed file was read";
    } catch (const CException_AC& e) {
        EXPECT_NE(e.GetError(), noErr);
        EXPECT_FALSE(e.GetMessage().empty());
    }
    EXPECT_EQ(reader.fText, "kept");

    // Reverting to a file that is gone keeps what is in memory.
    Edit("unsaved");
    // The file is an AppleDouble pair, so the data file and its sidecar both go.
    std::filesystem::remove(folder / "Notes");
    std::filesystem::remove(folder / "._Notes");
    // RevertDocument itself asks nothing; it throws and keeps the edit and the change count.
    EXPECT_THROW(document->RevertDocument(), CException_AC);
    EXPECT_EQ(document->fText, "unsaved");
    EXPECT_TRUE(document->IsChanged());
}

TEST_F(DocumentFixture, ADoneCommandRaisesTheChangeCountByOneAndSaveCommitsIt) {
    // The count goes from 0 to 1, which enables Save and Close while the command stays undoable
    // and uncommitted.
    Edit("second text");
    EXPECT_EQ(document->GetChangeCount(), 1);
    EXPECT_TRUE(driver.GetApplication().CommandEnabled(cSave));
    EXPECT_TRUE(driver.GetApplication().CommandEnabled(cClose));
    EXPECT_EQ(commits, 0);

    // Saving commits the last command, empties the undo handler, sets the count back to 0 and
    // disables Save and Revert.
    EXPECT_TRUE(driver.ChooseMenuCommand(cSave));
    EXPECT_EQ(commits, 1) << "the last command is committed before the save";
    EXPECT_EQ(window->GetUndoHandler()->GetLastCommand(), nullptr);
    EXPECT_EQ(document->GetChangeCount(), 0);
    EXPECT_FALSE(driver.GetApplication().CommandEnabled(cSave));
    EXPECT_FALSE(driver.GetApplication().CommandEnabled(cRevert));

    MacFileImage onDisk;
    ASSERT_EQ(ReadMacFile(folder / "Notes", &onDisk), noErr);
    EXPECT_EQ(std::string(onDisk.dataFork.begin(), onDisk.dataFork.end()), "second text");
    EXPECT_EQ(onDisk.FileType(), kDocType);
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"._Notes", "Notes"})) << "nothing left behind";
}

TEST_F(DocumentFixture, SaveAsMovesTheDocumentToTheNewFileAndACopyDoesNot) {
    Edit("edited");
    CStr255_AC shown;
    // The dialog suggests the title plus " copy", and the answer replaces it.
    AnswerPutFile("Copy of notes", &shown);
    // Save a Copy writes the edited text to the new file while Notes on disk keeps the saved text.
    EXPECT_TRUE(driver.ChooseMenuCommand(cSaveCopy));
    EXPECT_EQ(shown.ToString(), "Notes copy");
    EXPECT_EQ(document->GetFile(), Spec("Notes"));
    EXPECT_TRUE(document->IsChanged()) << "a copy leaves the document as it was";
    EXPECT_EQ(ReadBytes(folder / "Copy of notes"), Bytes("edited"));
    EXPECT_EQ(ReadBytes(folder / "Notes"), Bytes("first text"));

    AnswerPutFile("Renamed");
    // Save As moves the document and its window title to Renamed and clears the change count.
    EXPECT_TRUE(driver.ChooseMenuCommand(cSaveAs));
    EXPECT_EQ(document->GetFile(), Spec("Renamed"));
    EXPECT_FALSE(document->IsChanged());
    EXPECT_EQ(window->GetTitle().ToString(), "Renamed");
    EXPECT_EQ(ReadBytes(folder / "Renamed"), Bytes("edited"));
    EXPECT_EQ(ReadBytes(folder / "Notes"), Bytes("first text")) << "the old file is left alone";

    // Cancelling the dialog saves nothing.
    Edit("more");
    // ChooseMenuCommand still reports the command handled though the dialog was cancelled.
    AnswerPutFile("");
    EXPECT_TRUE(driver.ChooseMenuCommand(cSaveAs));
    EXPECT_TRUE(document->IsChanged());
    EXPECT_EQ(ReadBytes(folder / "Renamed"), Bytes("edited"));
}

TEST_F(DocumentFixture, AnUntitledDocumentAsksForAFileOnSave) {
    auto* fresh = new TNoteDocument(kDocType, kDocCreator);
    driver.GetApplication().AddDocument(fresh);
    fresh->fText = "new";
    // A count of 1 marks the new document changed; with no file, SaveDocument poses the put-file
    // dialog.
    fresh->SetChangeCount(1);
    EXPECT_EQ(fresh->GetTitle().ToString(), "untitled");
    AnswerPutFile("Fresh");
    EXPECT_TRUE(fresh->SaveDocument());
    EXPECT_TRUE(fresh->HasFile());
    EXPECT_EQ(ReadBytes(folder / "Fresh"), Bytes("new"));

    // A folder is no file to save into.
    std::filesystem::create_directory(folder / "Sub");
    // Answering with the directory's name makes the save throw instead of writing, and the
    // document stays without a file.
    auto* other = new TNoteDocument(kDocType, kDocCreator);
    driver.GetApplication().AddDocument(other);
    AnswerPutFile("Sub");
    EXPECT_THROW(other->SaveDocument(), CException_AC);
    EXPECT_FALSE(other->HasFile());
}

// Revert asks first: Cancel keeps the changes; Revert, clicked on the alert, reads the file again.
TEST_F(DocumentFixture, RevertAsksThenReadsTheFileAgainAndDropsTheUndo) {
    Edit("unwanted");
    EXPECT_TRUE(driver.GetApplication().CommandEnabled(cRevert));
    document->fCalls.clear();
    AlertShown asked;
    // Answering 2 refuses the revert: no read override runs and the change stays.
    SetAlertResponder([&](const AlertShown& alert) {
        asked = alert;
        return SInt16(2);
    });
    EXPECT_TRUE(driver.ChooseMenuCommand(cRevert));
    // With the responder cleared, the next alert is a real modal window that the driver answers.
    SetAlertResponder({});
    EXPECT_EQ(asked.alertID, TFileBasedDocument::kRevertAlert);
    ASSERT_FALSE(asked.texts.empty());
    EXPECT_EQ(asked.texts.front(), "Revert to the last saved version of \xD2Notes\xD3?");
    EXPECT_EQ(asked.buttons, (std::vector<std::string>{"Revert", "Cancel"}));
    EXPECT_TRUE(document->fCalls.empty());
    EXPECT_TRUE(document->IsChanged());

    bool clicked = false;
    driver.AnswerModals([&](TWindow* alert) {
        // ClickItem clicks the Revert item; returning kNoIdentifier lets that click end the alert.
        clicked = driver.ClickItem(alert, IdentifierType(TFileBasedDocument::kRevertItem));
        return kNoIdentifier;
    });
    EXPECT_TRUE(driver.ChooseMenuCommand(cRevert));
    driver.AnswerModals({});
    EXPECT_TRUE(clicked);
    // Revert frees the data, reads the file again, clears the change count and drops the undo
    // command.
    EXPECT_EQ(document->fCalls, (std::vector<std::string>{"FreeData", "DoRead", "ReadDocument"}));
    EXPECT_EQ(document->fText, "first text");
    EXPECT_EQ(document->fLabel, "label one");
    EXPECT_FALSE(document->IsChanged());
    EXPECT_EQ(window->GetUndoHandler()->GetLastCommand(), nullptr);
}

TEST_F(DocumentFixture, ClosingAChangedDocumentAsksToSave) {
    struct Case {
        SInt16 answer;
        bool closed;
        std::string onDisk;
    };
    // Answer 2 keeps the document open, 3 closes it without saving, and 1 saves it, then closes
    // it; after an answer of 2 the next Edit falls on a document already changed.
    for (const Case& c : {Case{2, false, "first text"}, Case{3, true, "first text"}, Case{1, true, "closing edit"}}) {
        SCOPED_TRACE(c.answer);
        Edit("closing edit");
        std::vector<std::string> texts;
        SetAlertResponder([&](const AlertShown& alert) {
            texts = alert.texts;
            return c.answer;
        });
        bool closed = document->Close();
        EXPECT_EQ(closed, c.closed);
        ASSERT_FALSE(texts.empty());
        // The question names the document in straight quotes.
        EXPECT_NE(texts.front().find("\"Notes\""), std::string::npos);
        EXPECT_EQ(ReadBytes(folder / "Notes"), Bytes(c.onDisk));
        driver.RunUntilIdle();
        if (closed) {
            FSSpec spec = Spec("Notes");
            // A closed document is replaced: the file is put back to its first text and opened
            // again, so each case starts from the same file.
            WriteBytes(folder / "Notes", Bytes("first text"));
            OpenDocument(spec);
        }
    }
}

// Every write step of a save fails once in turn: the file on disk stays byte for byte what it
// was, the error comes back, and the document is still changed.
TEST_F(DocumentFixture, AWriteFailureAtEachStepLeavesTheOriginalFileAsItWas) {
    // Both files and the folder listing are taken before any save, to compare after each failed
    // one.
    const std::vector<UInt8> before = ReadBytes(folder / "Notes");
    const std::vector<UInt8> sidecarBefore = ReadBytes(folder / "._Notes");
    const std::vector<std::string> namesBefore = folder.Names();
    ASSERT_FALSE(sidecarBefore.empty()) << "the file is an appledouble pair: two files per save";
    struct Fault {
        HostFileStep step;
        int occurrence;
        const char* name;
    };
    // The occurrence picks which time in one save the step fails; with two files written per save,
    // 1 and 2 reach each of them.
    const Fault faults[] = {
        {HostFileStep::CreateTemporary, 1, "create first"},
        {HostFileStep::CreateTemporary, 2, "create second"},
        {HostFileStep::Write, 1, "write first"},
        {HostFileStep::Write, 2, "write second"},
        {HostFileStep::Flush, 1, "flush first"},
        {HostFileStep::Flush, 2, "flush second"},
        {HostFileStep::Rename, 1, "rename first"},
        {HostFileStep::Rename, 2, "rename second"},
    };
    // Save writes over the document's own file, and Save As answers the dialog with the same name,
    // so both paths replace Notes.
    for (CommandNumber command : {cSave, cSaveAs}) {
        for (const Fault& fault : faults) {
            SCOPED_TRACE(std::string(fault.name) + (command == cSave ? " (save)" : " (save as over it)"));
            // Each round edits again, so the document is changed before every save attempt.
            Edit("replacement text that must not land");
            if (command == cSaveAs) AnswerPutFile("Notes");
            InjectHostFileFaultForTesting(fault.step, fault.occurrence);
            application->fErrors.clear();
            driver.ChooseMenuCommand(command);
            // Occurrence 0 removes the injected failure so it cannot hit a later save.
            InjectHostFileFaultForTesting(fault.step, 0);
            // The menu path catches the error and reports it exactly once, with a message naming
            // the file.
            ASSERT_EQ(application->fErrors.size(), 1u) << "the failure is reported";
            EXPECT_NE(application->fErrors[0].GetError(), noErr);
            EXPECT_NE(application->fErrors[0].GetMessage().find("Notes"), std::string::npos);
            EXPECT_TRUE(document->IsChanged());
            EXPECT_EQ(ReadBytes(folder / "Notes"), before);
            EXPECT_EQ(ReadBytes(folder / "._Notes"), sidecarBefore);
            EXPECT_EQ(folder.Names(), namesBefore) << "temporaries or backups left behind";
        }
    }
    // The direct call raises the error with a sentence.
    InjectHostFileFaultForTesting(HostFileStep::Rename, 1);
    try {
        // Called directly, SaveFile throws the error instead of reporting it.
        document->SaveFile(cSave, document->GetFile(), false);
        ADD_FAILURE() << "a failed save was reported as done";
    } catch (const CException_AC& e) {
        EXPECT_NE(e.GetError(), noErr);
        EXPECT_NE(e.GetMessage().find("Notes"), std::string::npos);
    }
    InjectHostFileFaultForTesting(HostFileStep::Rename, 0);
    EXPECT_EQ(ReadBytes(folder / "Notes"), before);

    // With the fault gone the same save works.
    application->fErrors.clear();
    // The edit left from the last round is saved now, so its text lands.
    EXPECT_TRUE(driver.ChooseMenuCommand(cSave));
    EXPECT_TRUE(application->fErrors.empty());
    EXPECT_FALSE(document->IsChanged());
    EXPECT_EQ(ReadBytes(folder / "Notes"), Bytes("replacement text that must not land"));
}

TEST_F(DocumentFixture, TheGetFileDialogListsFilesOfTheWantedTypes) {
    WriteBytes(folder / "Plain", Bytes("plain"));
    std::vector<std::string> listed;
    // The responder keeps what the dialog listed and picks Notes; only files of kDocType are
    // listed, so neither Plain nor the sidecar appears.
    SetModalResponder([&](TWindow*) -> IdentifierType {
        CFileDialogState* state = GetPosedFileDialog();
        listed = state->listed;
        state->name = CStr255_AC("Notes");
        return kFileDialogOK;
    });
    FSSpec reply;
    ASSERT_TRUE(GetFile({kDocType}, &reply));
    EXPECT_EQ(listed, (std::vector<std::string>{"Notes"}));
    EXPECT_EQ(reply, Spec("Notes"));

    SetModalResponder([&](TWindow*) -> IdentifierType {
        GetPosedFileDialog()->name = CStr255_AC("Missing");
        return kFileDialogOK;
    });
    // A chosen name that does not exist throws rather than returning false.
    EXPECT_THROW(GetFile({}, &reply), CException_AC);
    SetModalResponder([&](TWindow*) -> IdentifierType { return kFileDialogCancel; });
    // Cancel returns false and throws nothing.
    EXPECT_FALSE(GetFile({}, &reply));
}
