// The file dialogs driven by keys as a user would: listing with types and a filter, going into
// folders and back up, typing a name to save under, and choosing a folder.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/application/TestDriver.h"
#include "framework/dialogs/Alerts.h"
#include "framework/documents/FileDialogs.h"
#include "framework/windows/Window.h"
#include "tests/framework/toolbox/FilesTestSupport.h"

namespace {

using namespace files_test;

// Every test starts in a fresh temporary folder made the default folder. It holds the files alpha,
// beta and "skip me" (the only name with a space), the subfolder Sub with the file inner, and the
// empty subfolder Another.
struct FileDialogsFixture : ::testing::Test {
    CTestDriver driver;
    TempFolder folder;
    std::string savedDefault;
    void SetUp() override {
        // The default folder is saved here and put back in TearDown, because the dialogs move it
        // to wherever the user went (the put-file test checks this).
        savedDefault = GetDefaultFileFolder();
        SetDefaultFileFolder(folder.Path());
        WriteBytes(folder / "beta", Bytes("b"));
        WriteBytes(folder / "alpha", Bytes("a"));
        WriteBytes(folder / "skip me", Bytes("s"));
        std::filesystem::create_directory(folder / "Sub");
        WriteBytes(folder / "Sub/inner", Bytes("i"));
        std::filesystem::create_directory(folder / "Another");
    }
    void TearDown() override {
        // Clearing both responders drops callbacks that capture this fixture or a test's locals,
        // so none of them outlives the test.
        SetAlertResponder({});
        SetModalResponder({});
        SetDefaultFileFolder(savedDefault);
    }
    // Each pose of the dialog gets the next list of keys (as typed text; \r is Return, \t Tab,
    // \x1e Command-Up) and plays them.
    void Answer(std::vector<std::string> poses) {
        // The counter sits behind a shared pointer so every copy of the callback advances the same
        // count: pose 0 plays poses[0], pose 1 plays poses[1], and so on.
        auto calls = std::make_shared<size_t>(0);
        driver.AnswerModals([this, poses, calls](TWindow*) {
            size_t call = (*calls)++;
            // Once the listed poses are used up, the dialog is cancelled, so a case whose keys
            // leave the dialog up still ends; "OK with no file is refused" relies on this.
            if (call >= poses.size()) return IdentifierType(kFileDialogCancel);
            for (char c : poses[call]) {
                // Escape (\x1b) is mapped here too, for the "cancelled" case.
                if (c == '\r')
                    driver.GetInput().PressKey(kCharReturn, kKeyReturn);
                else if (c == '\t')
                    driver.GetInput().PressKey(kCharTab, kKeyTab);
                else if (c == '\x1b')
                    driver.GetInput().PressKey(kCharEscape, kKeyEscape);
                else if (c == '\x1e')
                    driver.GetInput().PressKey(kCharUpArrow, kKeyUpArrow, kModifierCommand);
                else
                    driver.GetInput().TypeText(std::string(1, c));
            }
            // The callback itself presses no button; the keys just played decide whether the
            // dialog closes or poses again.
            return kNoIdentifier;
        });
    }
    // weakly_canonical resolves the parts of a path that exist and keeps the rest as written, so a
    // reply naming a file not yet created, such as "Report", still compares equal.
    std::string In(const std::string& path) { return std::filesystem::weakly_canonical(path).string(); }
};

}  // namespace

// Folders come first and sorted (Another before Sub), whatever the filter or dialog kind; files
// come sorted as well, though beta was written before alpha.
TEST_F(FileDialogsFixture, TheListingPutsFoldersFirstAndKeepsOnlyWantedFiles) {
    struct {
        const char* what;
        FileDialogKind kind;
        FileFilter filter;
        std::vector<std::string> files;
    } kCases[] = {
        {"every file", FileDialogKind::kGetFile, {}, {"alpha", "beta", "skip me"}},
        {"through a filter",
         FileDialogKind::kGetFile,
         [](const CatalogItem& item) { return item.spec.name.find(' ') == std::string::npos; },
         {"alpha", "beta"}},
        {"a put-file dialog ignores filters",
         FileDialogKind::kPutFile,
         [](const CatalogItem&) { return false; },
         {"alpha", "beta", "skip me"}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        CFileDialogState state;
        state.kind = c.kind;
        state.folder = folder.Path();
        state.filter = c.filter;
        state.ReadListing();
        // The folder list is the same in all three cases, so neither the filter nor the put-file
        // kind drops folders.
        EXPECT_EQ(state.folders, (std::vector<std::string>{"Another", "Sub"}));
        EXPECT_EQ(state.listed, c.files);
    }
    CFileDialogState state;
    state.folder = folder.Path();
    state.types = {'TEXT'};  // plain files have no type
    state.ReadListing();
    EXPECT_TRUE(state.listed.empty());
    // OpenFolder fails for a name with no such subfolder, then moves into Sub, whose listing holds
    // no folders.
    EXPECT_FALSE(state.OpenFolder("Missing"));
    EXPECT_TRUE(state.OpenFolder("Sub"));
    EXPECT_TRUE(state.folders.empty());
    // OpenParent steps back up to the temporary folder; both sides go through In so differences in
    // path spelling do not matter.
    EXPECT_TRUE(state.OpenParent());
    EXPECT_EQ(In(state.folder), In(folder.Path()));
    // A folder that does not exist lists as empty on both sides instead of failing.
    state.folder = folder / "gone";
    state.ReadListing();
    EXPECT_TRUE(state.listed.empty() && state.folders.empty());
}

// Traced for "su\ri\r": "su" selects Sub, Return opens it, "i" selects inner, Return chooses it.
TEST_F(FileDialogsFixture, ChoosingAFileByTypingGoesIntoFoldersAndBackUp) {
    struct {
        const char* what;
        std::vector<std::string> poses;
        FileFilter filter;
        bool chosen;
        std::string path;
    } kCases[] = {
        {"type-select and Return", {"b\r"}, {}, true, "beta"},
        {"into a folder and choose there", {"su\ri\r"}, {}, true, "Sub/inner"},
        {"into a folder and back up with Command-Up",
         {"s\r\x1e"
          "al\r"},
         {},
         true,
         "alpha"},
        // "sk" finds no file the filter lets through, so the folder "s" found stays selected.
        {"a filtered file cannot be typed to",
         {"sk\ri\r"},
         [](const CatalogItem& i) { return i.spec.name != "skip me"; },
         true,
         "Sub/inner"},
        {"cancelled", {"\x1b"}, {}, false, ""},
        // Into an empty folder: OK with nothing chosen keeps the dialog, then it is cancelled.
        {"OK with no file is refused", {"an\r\r"}, {}, false, ""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        Answer(c.poses);
        // Reset for each case, because the previous case's choice may have moved the default
        // folder, for example into Sub.
        SetDefaultFileFolder(folder.Path());
        FSSpec reply;
        bool chosen = false;
        // EXPECT_NO_THROW wraps GetFile, so a case that throws is reported and the loop goes on to
        // the next case.
        EXPECT_NO_THROW(chosen = GetFile({}, &reply, c.filter));
        EXPECT_EQ(chosen, c.chosen);
        if (c.chosen) { EXPECT_EQ(In(reply.Path()), In(folder / c.path)); }
    }
}

// Traced for "\ts\r\tNotes\r": Tab moves to the list, "s" selects Sub, Return opens it, Tab goes
// back to the name field, "Notes" is typed and Return saves as Sub/Notes.
TEST_F(FileDialogsFixture, PuttingAFileTakesTheTypedNameInTheFolderTheUserWentTo) {
    struct {
        const char* what;
        std::vector<std::string> poses;
        std::string path;
    } kCases[] = {
        {"a typed name", {"Report\r"}, "Report"},
        {"Tab to the list, into a folder, back to the name", {"\ts\r\tNotes\r"}, "Sub/Notes"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        Answer(c.poses);
        SetDefaultFileFolder(folder.Path());
        FSSpec reply;
        ASSERT_TRUE(PutFile(CStr255_AC("Save as:"), CStr255_AC(""), &reply));
        EXPECT_EQ(In(reply.Path()), In(folder / c.path));
        // After saving, the default folder is the one holding the chosen name: the temporary
        // folder for "Report", Sub for "Notes".
        EXPECT_EQ(In(GetDefaultFileFolder()), In(std::filesystem::path(folder / c.path).parent_path().string()));
    }
}

// Only a name that matches an existing file raises the replace alert; "gamma" asks nothing.
TEST_F(FileDialogsFixture, SavingUnderTheNameOfAnExistingFileAsksBeforeReplacingIt) {
    struct {
        const char* what;
        SInt16 answer;
        std::vector<std::string> poses;
        const char* path;
        size_t asked;
    } kCases[] = {
        {"a new name asks nothing", kReplaceFileCancel, {"gamma\r"}, "gamma", 0},
        {"Replace takes the name", kReplaceFileReplace, {"alpha\r"}, "alpha", 1},
        {"Cancel keeps the dialog up for another name", kReplaceFileCancel, {"alpha\r", "2\r"}, "alpha2", 1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        std::vector<AlertShown> asked;
        // The responder records each alert and answers with the case's button; asked.size() is how
        // many times the user was asked.
        SetAlertResponder([&](const AlertShown& alert) {
            asked.push_back(alert);
            return c.answer;
        });
        Answer(c.poses);
        SetDefaultFileFolder(folder.Path());
        FSSpec reply;
        // In the third case, Cancel on the alert keeps the dialog up. The second pose types "2"
        // after the kept name "alpha", and Return saves as alpha2 without asking again.
        ASSERT_TRUE(PutFile(CStr255_AC("Save as:"), CStr255_AC(""), &reply));
        EXPECT_EQ(In(reply.Path()), In(folder / c.path));
        ASSERT_EQ(asked.size(), c.asked);
        if (c.asked) {
            // Only the first alert is checked: its ID, its one text quoting the name, and its two
            // buttons.
            EXPECT_EQ(asked[0].alertID, kReplaceFileAlertID);
            EXPECT_EQ(asked[0].texts, std::vector<std::string>{"Replace existing \xD2"
                                                               "alpha\xD3?"});
            EXPECT_EQ(asked[0].buttons, (std::vector<std::string>{"Replace", "Cancel"}));
        }
        EXPECT_EQ(ReadBytes(folder / "alpha"), Bytes("a"));  // asking touches nothing
    }
    // Every pose cancelled: the answer is Cancel, whatever was asked.
    SetAlertResponder([](const AlertShown&) { return kReplaceFileCancel; });
    // A single pose: the alert is answered Cancel, no pose is left, so the dialog is cancelled and
    // PutFile returns false.
    Answer({"alpha\r"});
    FSSpec reply;
    EXPECT_FALSE(PutFile(CStr255_AC("Save as:"), CStr255_AC(""), &reply));
}

// The first answer writes "Another" straight into the posed dialog's name and presses OK, choosing
// that subfolder of the default folder without any keys.
TEST_F(FileDialogsFixture, ChoosingAFolderTakesTheSelectedOneOrTheOneShown) {
    FSSpec reply;
    driver.AnswerModals([&](TWindow*) {
        GetPosedFileDialog()->name = CStr255_AC("Another");
        return IdentifierType(kFileDialogOK);
    });
    ASSERT_TRUE(ChooseFolder(CStr255_AC("Where?"), &reply));
    EXPECT_EQ(In(reply.Path()), In(folder / "Another"));

    // The first choice may have moved the default folder, so it is put back before the keyed run.
    SetDefaultFileFolder(folder.Path());
    Answer({"s\r\r"});  // into Sub; then OK with nothing selected: Sub itself
    ASSERT_TRUE(ChooseFolder(CStr255_AC("Where?"), &reply));
    EXPECT_EQ(In(reply.Path()), In(folder / "Sub"));
}

TEST_F(FileDialogsFixture, TheGetFileDialogLooksLikeAClassicOne) {
    driver.AnswerModals([&](TWindow*) {
        // Typing "b" selects beta before the picture is saved, so the image shows a selection.
        driver.GetInput().TypeText("b");
        driver.RunUntilIdle();
        driver.SavePNG(std::string(VANTIX_BINARY_DIR) + "/file_dialog_get.png");
        return IdentifierType(kFileDialogCancel);
    });
    FSSpec reply;
    EXPECT_FALSE(GetFile({}, &reply));
}

// A prompt longer than a line is shown whole: its item has room for both lines and the folder
// line and the list move down below it.
TEST_F(FileDialogsFixture, ALongPromptShowsWholeAboveTheList) {
    const CStr255_AC prompt("Please select the file which holds the resource to open.");
    for (const bool longPrompt : {false, true}) {
        SCOPED_TRACE(longPrompt ? "two lines" : "one line");
        SInt32 promptHeight = 0, listTop = 0;
        driver.AnswerModals([&](TWindow* window) {
            // The item with identifier 4 is read as the prompt. If either item is missing, both
            // values stay 0 and the ASSERT_GT below fails.
            const TView* text = window->SearchSubView(IdentifierType(4));
            const TView* list = window->SearchSubView(kFileDialogList);
            if (text && list) {
                promptHeight = text->GetSize().v;
                listTop = list->GetLocation().v;
            }
            return IdentifierType(kFileDialogCancel);
        });
        FSSpec reply;
        EXPECT_FALSE(GetFile({}, &reply, {}, longPrompt ? prompt : CStr255_AC("Open which file?")));
        ASSERT_GT(promptHeight, 0);
        if (longPrompt) {
            EXPECT_GE(promptHeight, 30) << "two lines of 12-point text";
        } else {
            EXPECT_EQ(promptHeight, 18);
        }
        // With the one-line prompt, whose height is 18, the list must start at 10 + 18 + 18 = 46
        // or lower.
        EXPECT_GE(listTop, 10 + promptHeight + 18) << "the folder line between the prompt and the list";
    }
}
