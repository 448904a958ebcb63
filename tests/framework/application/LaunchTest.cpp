// The files named at launch reach the application's open-documents request, one by one; the
// window system's close and quit requests close windows and quit, and nothing unsaved is lost.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/application/TestDriver.h"
#include "framework/dialogs/Alerts.h"
#include "framework/documents/FileBasedDocument.h"
#include "framework/documents/FileDialogs.h"
#include "framework/menus/CommandStates.h"
#include "framework/toolbox/FileSpec.h"
#include "framework/toolbox/MacFiles.h"
#include "framework/windows/Window.h"
#include "framework/windows/WindowManager.h"
#include "tests/framework/toolbox/FilesTestSupport.h"

using namespace files_test;

namespace {

constexpr OSType kNoteType = 'TEXT';
constexpr OSType kNoteCreator = 'Vntx';

// The data fork's text; a text that says "malformed" cannot be read.
class TNote : public TFileBasedDocument {
public:
    using TFileBasedDocument::TFileBasedDocument;
    void ReadDocument(bool) override {
        fText.assign(GetFileImage().dataFork.begin(), GetFileImage().dataFork.end());
        if (fText == "malformed") ThrowException_AC(eofErr, "the note ends too soon");
    }
    void DoWrite(MacFileImage& file, bool) override { file.dataFork.assign(fText.begin(), fText.end()); }
    void DoMakeViews(bool) override {
        auto* window = new TWindow;
        window->Locate(CLongPoint_AC(40 + 20 * CountWindows(), 60), false);
        window->Resize(CLongPoint_AC(200, 120), false);
        window->SetTitle(GetTitle());
        AddWindow(window);
    }
    std::string fText;
};

class TNoteApplication : public TApplication {
public:
    TNoteApplication() : TApplication(kNoteType, kNoteCreator) {}
    TDocument* DoMakeDocument(CommandNumber, const FSSpec* file) override {
        return new TNote(kNoteType, kNoteCreator, file);
    }
    void ReportError(const CException_AC& error) override {
        fErrors.push_back(error.GetError());
        TApplication::ReportError(error);
    }
    std::vector<OSErr> fErrors;
};

struct LaunchFixture : ::testing::Test {
    TempFolder folder;
    TNoteApplication* app = new TNoteApplication;
    CTestDriver driver{std::unique_ptr<TApplication>(app)};

    void TearDown() override { SetAlertResponder({}); }
    std::string MakeFile(const std::string& name, const std::string& text, OSType type = kNoteType) {
        FSSpec spec;
        FSMakeFSSpec(folder.Path(), name, &spec);
        EXPECT_EQ(FSpCreate(spec, kNoteCreator, type), noErr);
        EXPECT_EQ(FSpWriteDataFork(spec, std::vector<UInt8>(text.begin(), text.end())), noErr);
        return spec.Path();
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (TDocument* d : app->GetDocuments()) texts.push_back(static_cast<TNote*>(d)->fText);
        return texts;
    }
};

}  // namespace

TEST_F(LaunchFixture, EachFileNamedAtLaunchOpensOnItsOwn) {
    std::string one = MakeFile("One", "first");
    app->SetLaunchFiles({one, folder.Path() + "/Missing", MakeFile("Picture", "PICT data", 'PICT'),
                         MakeFile("Broken", "malformed"), MakeFile("Two", "second"), one});
    app->Launch();
    driver.RunUntilIdle();
    // The missing, foreign and malformed files are reported and leave nothing behind; the
    // first file named twice opens once.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(app->fErrors, (std::vector<OSErr>{fnfErr, errAEEventNotHandled, eofErr}));
    EXPECT_EQ(CWindowManager::Get()->GetWindows().size(), 2u);
    TWindow* front = CWindowManager::Get()->FrontDocumentWindow();
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->GetTitle().ToString(), "One");  // named again last: brought to the front

    app->Launch();  // only once
    EXPECT_EQ(app->GetDocuments().size(), 2u);
}

// A file that cannot be opened is told in the error alert with its reason, never only beeped:
// a name the files layer cannot take (a sidecar's, one too long on disk), a folder that is not
// there, a file that fails to read. A long name gives up its middle, so that the reason shows.
TEST_F(LaunchFixture, EachFileThatCannotOpenIsToldWithItsReason) {
    std::vector<AlertShown> alerts;
    SetAlertResponder([&](const AlertShown& alert) {
        alerts.push_back(alert);
        return SInt16(1);
    });
    const std::string longName(255, 'n');
    app->SetLaunchFiles({folder.Path() + "/._Sidecar", folder.Path() + "/" + longName,
                         folder.Path() + "/No Folder/File", MakeFile("Broken", "malformed")});
    app->Launch();
    driver.RunUntilIdle();
    ASSERT_EQ(alerts.size(), 4u);
    const char* reasons[] = {"kept for sidecars", "too long", "no folder", "the note ends too soon"};
    for (size_t i = 0; i < alerts.size(); ++i) {
        SCOPED_TRACE(reasons[i]);
        EXPECT_EQ(alerts[i].alertID, kErrorAlertID);
        ASSERT_FALSE(alerts[i].texts.empty());
        const std::string shown = alerts[i].texts.front();
        EXPECT_NE(shown.find(reasons[i]), std::string::npos) << shown;
        EXPECT_LE(shown.size(), 255u);
    }
    EXPECT_TRUE(app->GetDocuments().empty());
}

// A failure that a handler told the user of already is not told twice; a silent one not at all.
TEST_F(LaunchFixture, AFailureIsToldOnce) {
    int alerts = 0;
    SetAlertResponder([&](const AlertShown&) {
        ++alerts;
        return SInt16(1);
    });
    app->PerformAsEvent([] {
        CException_AC told(ioErr, "told already");
        told.MarkReported();
        throw told;
    });
    app->PerformAsEvent([] { ThrowException_AC(noErr); });
    EXPECT_EQ(alerts, 0);
    app->PerformAsEvent([] { ThrowException_AC(ioErr); });
    EXPECT_EQ(alerts, 1);
    EXPECT_EQ(app->GetLastError(), ioErr);
}

TEST_F(LaunchFixture, TheOpenCommandOpensTheFileChosenInTheGetFileDialog) {
    MakeFile("One", "first");
    MakeFile("Picture", "PICT data", 'PICT');
    SetDefaultFileFolder(folder.Path());
    std::vector<std::string> listed;
    std::string chosen = "One";
    SetModalResponder([&](TWindow*) -> IdentifierType {
        CFileDialogState* state = GetPosedFileDialog();
        listed = state->listed;
        state->name = CStr255_AC(chosen);
        return kFileDialogOK;
    });
    EXPECT_TRUE(driver.ChooseMenuCommand(cOpen));
    EXPECT_EQ(listed, (std::vector<std::string>{"One"}));  // only the application's own type
    EXPECT_EQ(Texts(), (std::vector<std::string>{"first"}));
    // Chosen again, the open document comes forward and no second one is made.
    EXPECT_TRUE(driver.ChooseMenuCommand(cOpen));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"first"}));
    SetModalResponder([&](TWindow*) -> IdentifierType { return kFileDialogCancel; });
    EXPECT_TRUE(driver.ChooseMenuCommand(cOpen));
    EXPECT_EQ(app->GetDocuments().size(), 1u);
    SetModalResponder({});
}

TEST(Launch, WithoutFilesTheInitialStateRuns) {
    struct TInitial : TApplication {
        void DoInitialState() override { ++fCalls; }
        int fCalls = 0;
    };
    auto* initial = new TInitial;
    CTestDriver driver{std::unique_ptr<TApplication>(initial)};
    initial->Launch();
    initial->Launch();
    EXPECT_EQ(initial->fCalls, 1);
}

// As the framework starts: one new, untitled document with its window.
TEST_F(LaunchFixture, WithoutFilesANewUntitledDocumentOpens) {
    app->Launch();
    ASSERT_EQ(app->GetDocuments().size(), 1u);
    auto* note = static_cast<TNote*>(app->GetDocuments()[0]);
    EXPECT_FALSE(note->HasFile());
    ASSERT_EQ(note->CountWindows(), 1);
    EXPECT_TRUE(note->GetWindows()[0]->IsOpen());
    EXPECT_EQ(note->GetWindows()[0]->GetTitle().ToString(), "untitled");
    // New makes another.
    EXPECT_TRUE(driver.ChooseMenuCommand(cNew));
    EXPECT_EQ(app->GetDocuments().size(), 2u);
}

TEST_F(LaunchFixture, CloseAndQuitRequestsAskBeforeLosingChanges) {
    app->SetLaunchFiles({MakeFile("One", "first"), MakeFile("Two", "second"), MakeFile("Three", "third")});
    app->Launch();
    driver.RunUntilIdle();
    ASSERT_EQ(app->GetDocuments().size(), 3u);
    std::vector<std::string> asked;
    SInt16 answer = 2;  // Cancel
    SetAlertResponder([&](const AlertShown& alert) {
        asked.push_back(alert.texts.empty() ? "" : alert.texts[0]);
        return answer;
    });

    // The close request goes to the front window; an unchanged document just closes.
    driver.GetInput().CloseFrontWindow();
    driver.RunUntilIdle();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(asked.empty());

    // A changed one asks, and Cancel keeps it.
    app->GetDocuments()[1]->SetChangeCount(1);
    driver.GetInput().CloseFrontWindow();
    driver.RunUntilIdle();
    EXPECT_EQ(asked, (std::vector<std::string>{"Save changes to \"Two\" before closing?"}));
    EXPECT_EQ(app->GetDocuments().size(), 2u);

    // Quitting closes the documents in turn and asks too; Cancel keeps the application running
    // with the changed document (the unchanged one before it has closed, losing nothing).
    driver.GetInput().Quit();
    driver.RunUntilIdle();
    EXPECT_FALSE(app->IsQuitting());
    EXPECT_EQ(Texts(), (std::vector<std::string>{"second"}));
    EXPECT_EQ(asked.size(), 2u);

    answer = 3;  // Don't Save
    driver.GetInput().Quit();
    driver.RunUntilIdle();
    EXPECT_TRUE(app->IsQuitting());
    EXPECT_TRUE(app->GetDocuments().empty());
    EXPECT_EQ(asked.size(), 3u);
}
