// The file dialogs' list: a long folder scrolls with the scroll bar beside the list and with
// the selection, files and folders whose names start with a dot stay out, and the line over the
// list names the folder by its own name.
#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "framework/application/TestDriver.h"
#include "framework/documents/FileDialogs.h"
#include "framework/views/ScrollBar.h"
#include "framework/windows/Window.h"
#include "tests/framework/toolbox/FilesTestSupport.h"

namespace {

using namespace files_test;

struct FileListFixture : ::testing::Test {
    CTestDriver driver;
    TempFolder folder;
    std::string savedDefault;
    std::filesystem::path listed;
    void SetUp() override {
        savedDefault = GetDefaultFileFolder();
        listed = folder / "Project Files";
        std::filesystem::create_directory(listed);
        for (int i = 0; i < 30; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "file%02d", i);
            WriteBytes(listed / name, Bytes("x"));
        }
        WriteBytes(listed / ".hidden", Bytes("h"));
        std::filesystem::create_directory(listed / ".config");
        std::filesystem::create_directory(listed / "Visible");
        SetDefaultFileFolder(listed.string());
    }
    void TearDown() override {
        SetModalResponder({});
        SetDefaultFileFolder(savedDefault);
    }
};

TScrollBar* ScrollBarOf(TWindow* window) {
    for (SInt32 i = 0; i < window->CountSubViews(); ++i)
        if (auto* bar = dynamic_cast<TScrollBar*>(window->GetSubView(i))) return bar;
    return nullptr;
}

}  // namespace

TEST_F(FileListFixture, DotFilesAndFoldersAreLeftOut) {
    CFileDialogState state;
    state.folder = listed.string();
    state.ReadListing();
    EXPECT_EQ(state.folders, std::vector<std::string>{"Visible"});
    EXPECT_EQ(state.listed.size(), 30u);
    EXPECT_EQ(state.listed.front(), "file00");
}

TEST_F(FileListFixture, TheListScrollsWithItsScrollBarAndWithTheSelection) {
    SInt32 maximum = -1, afterArrow = -1, afterTyping = -1;
    driver.AnswerModals([&](TWindow* window) {
        TScrollBar* bar = ScrollBarOf(window);
        if (!bar) return IdentifierType(kFileDialogCancel);
        driver.RunUntilIdle();
        maximum = bar->GetMaximum();
        // A press on the down arrow moves the list a row.
        CLongRect_AC arrow = bar->GetPartRect(kControlDownButtonPart);
        driver.Click(CTestDriver::GlobalPoint(bar, {(arrow.left + arrow.right) / 2, (arrow.top + arrow.bottom) / 2}));
        driver.RunUntilIdle();
        afterArrow = bar->GetValue();
        driver.SavePNG(std::string(VANTIX_BINARY_DIR) + "/file-dialog-scrolled.png");
        // Choosing a file further down brings it into the list, and the bar follows.
        driver.GetInput().TypeText("file29");
        driver.RunUntilIdle();
        afterTyping = bar->GetValue();
        driver.SavePNG(std::string(VANTIX_BINARY_DIR) + "/file-dialog-end.png");
        return IdentifierType(kFileDialogCancel);
    });
    FSSpec reply;
    EXPECT_FALSE(GetFile({}, &reply));
    // 31 rows (a folder and 30 files), 8 shown.
    EXPECT_EQ(maximum, 31 - 8);
    EXPECT_EQ(afterArrow, 1);
    EXPECT_EQ(afterTyping, 31 - 8);
}
