// The program itself, driven headless on copies of the real views and progress files, with a
// shared text-style file in its preferences: Save As, Save a Copy and the Rez window's "Save as
// .r…" and "Append to .r…" onto a file the program has open (another document's, the document's
// own, the shared style file, also named through a linked folder or held as an AppleDouble pair)
// are refused with an alert that names the file as in use. Nothing on disk changes, and the
// document that tried keeps its name and its unsaved edit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tests/app/PrefsTestSupport.h"
#include "tests/attributes/ScriptRunSupport.h"
#include "tests/framework/toolbox/FilesTestSupport.h"

namespace {

namespace fs = std::filesystem;

const std::string kFixtures = std::string(VANTIX_SHARED_DIR) + "/fixtures/views/";

// One try at writing over an open file, after an edit of the views document: the script lines
// with the destination as DEST; the alert names the destination and says who holds it.
struct SaveCase {
    const char* what;
    const char* gesture;
    const char* destination;  // inside the folder; "linked/" reaches it through a linked folder
    const char* holder;
};

// Save As and Save a Copy answer the file dialog and then the question whether to replace; the
// Rez window is opened on the row the duplicate selected.
const SaveCase kCases[] = {
    {"Save As over another document's file", "put-file DEST\nanswer 1\nmenu 32\n", "progress.rsrc",
     "the document \"progress.rsrc\" has it open"},
    {"Save a Copy over another document's file", "put-file DEST\nanswer 1\nmenu 33\n", "progress.rsrc",
     "the document \"progress.rsrc\" has it open"},
    {"Save a Copy over the document's own file", "put-file DEST\nanswer 1\nmenu 33\n", "views.rsrc",
     "the document \"views.rsrc\" has it open"},
    {"Save As over the shared text-style file", "put-file DEST\nanswer 1\nmenu 32\n", "styles.rsrc",
     "open as a shared text-style file"},
    {"Save a Copy over the shared text-style file", "put-file DEST\nanswer 1\nmenu 33\n", "styles.rsrc",
     "open as a shared text-style file"},
    {"Save As over another document's file named through a linked folder", "put-file DEST\nanswer 1\nmenu 32\n",
     "linked/progress.rsrc", "the document \"progress.rsrc\" has it open"},
    {"Save As over an AppleDouble document named through a linked folder", "put-file DEST\nanswer 1\nmenu 32\n",
     "linked/pair.rsrc", "the document \"pair.rsrc\" has it open"},
    {"Rez Save as .r over the document's own file", "menu 6003\nwait-idle\nput-file DEST\nanswer 1\nclick @SAVE\n",
     "views.rsrc", "the document \"views.rsrc\" has it open"},
    {"Rez Save as .r over another document's file", "menu 6003\nwait-idle\nput-file DEST\nanswer 1\nclick @SAVE\n",
     "progress.rsrc", "the document \"progress.rsrc\" has it open"},
    {"Rez Save as .r over the shared text-style file", "menu 6003\nwait-idle\nput-file DEST\nanswer 1\nclick @SAVE\n",
     "styles.rsrc", "open as a shared text-style file"},
    {"Rez Append to .r into the document's own file", "menu 6003\nwait-idle\nget-file DEST\nclick @APND\n",
     "views.rsrc", "the document \"views.rsrc\" has it open"},
    {"Rez Append to .r into another document's file", "menu 6003\nwait-idle\nget-file DEST\nclick @APND\n",
     "progress.rsrc", "the document \"progress.rsrc\" has it open"},
    {"Rez Append to .r into the shared text-style file", "menu 6003\nwait-idle\nget-file DEST\nclick @APND\n",
     "styles.rsrc", "open as a shared text-style file"},
    {"Rez Append to .r into an AppleDouble document named through a linked folder",
     "menu 6003\nwait-idle\nget-file DEST\nclick @APND\n", "linked/pair.rsrc",
     "the document \"pair.rsrc\" has it open"},
};

// Every file of the folder (sidecars too) by name, with its bytes; the script left out.
std::map<std::string, std::vector<UInt8>> FilesOf(const std::string& folder) {
    std::map<std::string, std::vector<UInt8>> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && !entry.is_symlink() && entry.path().filename() != "script.txt")
            files[entry.path().filename().string()] = files_test::ReadBytes(entry.path().string());
    return files;
}

std::string Replaced(std::string text, const std::string& word, const std::string& by) {
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + by.size()))
        text.replace(at, word.size(), by);
    return text;
}

class SaveOverOpenFileScript : public prefs_test::PrefsFixture {
protected:
    // A shared text-style file of one style.
    static void MakeStyleFile(const std::string& path) {
        CreateResFile(path, ForkContainer::DataFork);
        ASSERT_EQ(ResError(), noErr);
        const SInt16 refNum = OpenResFile(path, fsRdWrPerm);
        ASSERT_NE(refNum, kResFileNotOpened);
        {
            CSaveResFile_AC saved(refNum);
            const std::vector<UInt8> style = TxSt(1, 12, "Geneva");
            Handle h = nullptr;
            PtrToHand(style.data(), &h, Size(style.size()));
            AddResource(h, 'TxSt', 8800, CStr255_AC("Geneva 12 bold").Pascal());
            EXPECT_EQ(ResError(), noErr);
        }
        CloseResFile(refNum);
        ASSERT_EQ(ResError(), noErr);
    }
};

TEST_F(SaveOverOpenFileScript, EverySaveOntoAnOpenFileIsRefusedAndChangesNothing) {
    if (!fs::exists(std::string(VANTIX_BINARY_DIR) + "/vantix"))
        GTEST_SKIP() << "this build has no desktop program (VANTIX_DESKTOP is off)";
    for (const SaveCase& saveCase : kCases) {
        SCOPED_TRACE(saveCase.what);
        files_test::TempFolder folder;
        const std::string views = folder.Path() + "/views.rsrc", progress = folder.Path() + "/progress.rsrc",
                          pair = folder.Path() + "/pair.rsrc";
        fs::copy_file(kFixtures + "xpostfacto-views.rsrc", views);
        fs::copy_file(kFixtures + "xpostfacto-progress-b566339.rsrc", progress);
        const auto [copied, why] =
            attributes_test::RunCommand("'" + std::string(VANTIX_BINARY_DIR) + "/rsrcdump' --copy '" + progress +
                                        "' '" + pair + "' --form appledouble");
        ASSERT_EQ(copied, 0) << why;
        ASSERT_TRUE(fs::exists(folder.Path() + "/._pair.rsrc"));
        MakeStyleFile(folder.Path() + "/styles.rsrc");
        fs::create_directory_symlink(folder.Path(), folder.Path() + "/linked");
        {
            CPrefs prefs;
            prefs.fSharedStyleFiles = {SharedFile(folder.Path() + "/styles.rsrc")};
            prefs.WritePrefs();
        }
        const auto before = FilesOf(folder.Path());

        const std::string destination = folder.Path() + "/" + saveCase.destination;
        // The views document in front, a row duplicated: it has an edit to keep.
        const std::string script = "wait-idle\nmenu 901\nwait-idle\nkey down\nmenu 1010\nwait-idle\n" +
                                   Replaced(saveCase.gesture, "DEST", destination) + "wait-idle\nanswer 3\nquit\n";
        const std::string scriptPath = folder.Path() + "/script.txt";
        std::ofstream(scriptPath) << script;
        const auto [status, output] = attributes_test::RunCommand(
            "'" + std::string(VANTIX_BINARY_DIR) + "/vantix' --headless --script '" + scriptPath + "' --prefs '" +
            PrefsFolder() + "' '" + views + "' '" + progress + "' '" + pair + "'");
        EXPECT_EQ(status, 0) << output;
        const std::string name = fs::path(destination).filename().string();
        EXPECT_NE(output.find("\"" + name + "\" is in use"), std::string::npos) << output;
        EXPECT_NE(output.find(saveCase.holder), std::string::npos) << output;
        // Quitting asks about the views document under its own name: its edit is still unsaved.
        EXPECT_NE(output.find("Save changes to \"views.rsrc\""), std::string::npos) << output;
        const auto after = FilesOf(folder.Path());
        EXPECT_EQ(after.size(), before.size()) << output;
        for (const auto& [file, bytes] : before) {
            SCOPED_TRACE(file);
            EXPECT_TRUE(after.count(file) && after.at(file) == bytes) << "changed on disk, or gone";
        }
    }
}

}  // namespace
