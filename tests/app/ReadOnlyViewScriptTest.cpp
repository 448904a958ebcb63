// The program itself, driven headless on copies of the real views file with one field changed:
// a view resource the editor cannot write back (one that does not read whole, one the framework
// keeps for itself, one whose texts come from a damaged string list) is told of as it opens and
// takes no edit in any window, so that nothing is marked changed and the file stays as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "framework/toolbox/Handles.h"
#include "framework/toolbox/Resources.h"
#include "tests/app/ViewWritingTestSupport.h"
#include "tests/attributes/ScriptRunSupport.h"

namespace {

void SetBytes(Handle h, const std::vector<UInt8>& bytes) {
    SetHandleSize(h, Size(bytes.size()));
    std::memcpy(*h, bytes.data(), bytes.size());
}

// A copy of the real views file in the folder whose 'STR#' 1010 (the 30 texts of 'View' 1010)
// has the damage done to its bytes.
std::string CopyWithTextListDamaged(const files_test::TempFolder& folder, const std::string& name,
                                    const std::function<void(std::vector<UInt8>&)>& damage) {
    const std::string file = attributes_test::CopyOfRealViewsFile(folder, name);
    app_test::ChangeResource(file, 'STR#', 1010, [&](Handle h) {
        std::vector<UInt8> bytes = app_test::BytesOf(h);
        ASSERT_EQ(bytes.size(), 377u);
        ASSERT_EQ(bytes[1], 30) << "the list holds 30 strings";
        damage(bytes);
        SetBytes(h, bytes);
    });
    return file;
}

// The bytes of one resource of the file; none when it is missing.
std::vector<UInt8> ResourceBytes(const std::string& file, ResType type, ResID id) {
    const SInt16 refNum = OpenResFile(file, fsRdPerm);
    if (refNum == kResFileNotOpened) return {};
    const SInt16 before = CurResFile();
    UseResFile(refNum);
    std::vector<UInt8> bytes = app_test::BytesOf(Get1Resource(type, id));
    UseResFile(before);
    CloseResFile(refNum);
    return bytes;
}

// The texts of the alerts the program told, in order.
std::vector<std::string> Alerts(const std::string& output) {
    std::vector<std::string> alerts;
    const std::string head = "alert 2001: ";
    for (size_t at = output.find(head); at != std::string::npos; at = output.find(head, at + 1))
        alerts.push_back(output.substr(at + head.size(), output.find('\n', at) - at - head.size()));
    return alerts;
}

// The bytes of one resource of the file; none when it is not there.
app_test::Bytes ResourceOfFile(const std::string& file, ResType type, ResID id) {
    const SInt16 refNum = OpenResFile(file, fsRdPerm);
    EXPECT_NE(refNum, kResFileNotOpened) << ResErrorMessage();
    if (refNum == kResFileNotOpened) return {};
    const std::optional<app_test::HeldResource> held = app_test::ResourceIn(refNum, type, id);
    CloseResFile(refNum);
    return held ? held->bytes : app_test::Bytes{};
}

// viewdump's listing of one 'View' of the file.
std::string ViewDump(const std::string& file, ResID id) {
    return attributes_test::RunCommand("'" + std::string(VANTIX_BINARY_DIR) + "/viewdump' '" + file + "' " +
                                       std::to_string(id))
        .second;
}

// Where the record of the view of that class begins in the image: its tag 3, its signature, its
// size and its class name.
size_t RecordOfClass(const app_test::Bytes& image, OSType signature, const std::string& className) {
    for (size_t at = 0; at + 11 + className.size() <= image.size(); ++at) {
        const UInt8* p = image.data() + at;
        const OSType code = OSType(p[2]) << 24 | OSType(p[3]) << 16 | OSType(p[4]) << 8 | p[5];
        if (p[0] == 0 && p[1] == 3 && code == signature && p[10] == className.size() &&
            std::memcmp(p + 11, className.data(), className.size()) == 0)
            return at;
    }
    ADD_FAILURE() << "no record of " << className;
    return 0;
}

class ReadOnlyViewScript : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(std::string(VANTIX_BINARY_DIR) + "/vantix"))
            GTEST_SKIP() << "this build has no desktop program (VANTIX_DESKTOP is off)";
    }
    // Runs the script on the file; the file must be as it was afterwards.
    std::string RunOnUnchangedFile(const std::string& file, const std::string& script) {
        const std::vector<UInt8> before = files_test::ReadBytes(file);
        const std::string scriptFile = fFolder.Path() + "/script.txt";
        files_test::WriteBytes(scriptFile, files_test::Bytes(script));
        const auto [status, output] = attributes_test::RunProgram(fFolder, scriptFile, file);
        EXPECT_EQ(status, 0) << output;
        EXPECT_TRUE(files_test::ReadBytes(file) == before) << "the file changed\n" << output;
        return output;
    }
    files_test::TempFolder fFolder;
};

// 'View' 1005 ("About Box", row 1 of the view list) with two bytes after its views, and the
// same resource numbered 200. On its worksheet 'sta0' is chosen; Clear and Cut are disabled,
// Copy is not; the attributes' Enter, Backspace, a nudge, a title typed in place, a drag of the
// chosen view (a click on it alone only selects, and says nothing), the behaviors
// window's Apply of a new behavior, a drag of the picture's row into the view 'view' and a
// click on the state icon of 'sta0' in the hierarchy are each refused with the alert that says
// why. Nothing is left to save.
TEST_F(ReadOnlyViewScript, AViewTheEditorCannotWriteTakesNoEditInAnyWindow) {
    const struct {
        const char* what;
        std::function<void(Handle)> change;  // of 'View' 1005
        int row;
        const char* opened;   // words of the alert as it opens
        const char* refused;  // words of each refusal
    } kCases[] = {
        {"two bytes after its views",
         [](Handle h) {
             std::vector<UInt8> bytes = app_test::BytesOf(h);
             bytes.insert(bytes.end(), {0, 0});
             SetBytes(h, bytes);
         },
         1, "The view \"About Box\" (1005) could not be read whole: 2 bytes after its views were left unread.",
         "Edits to the view \"About Box\" (1005) can't be saved, since it could not be read whole: 2 bytes after"},
        {"numbered 200", [](Handle h) { SetResInfo(h, 200, nullptr); }, 0,
         "Edits to this view resource can\u2019t be saved: the framework keeps view resources 200 and 202",
         "Edits to this view resource can\u2019t be saved: the framework keeps view resources 200 and 202"},
    };
    const std::string edits = "click @sta0\nwait-idle\nmenu 106\nmenu 103\nmenu 104\n"
                              "menu 6001\nwait-idle\nkey enter\nmenu 6004\nwait-idle\n"
                              "key delete\nkey right\nkey return\nwait-idle\n"
                              "click @sta0\nwait-idle\ndrag @sta0 @sta0+20+20\nwait-idle\n"
                              "menu 6005\nwait-idle\nclick @AVSC+0-25 double\nclick @APLY\n"
                              "menu 6002\nwait-idle\ndrag 158 174 160 198\nwait-idle\nclick 179 146\nwait-idle\n"
                              "menu 30\nwait-idle\nquit\n";
    const int kRefusals = 8;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        const std::string file = attributes_test::CopyOfRealViewsFile(fFolder, std::string(c.what) + ".rsrc");
        app_test::ChangeResource(file, 'View', 1005, c.change);
        const std::string output =
            RunOnUnchangedFile(file, attributes_test::KeysDownToRow(c.row) + "menu 6004\nwait-idle\n" + edits);
        for (const char* disabled :
             {"command 106 is not enabled", "command 103 is not enabled", "command 30 is not enabled"})
            EXPECT_NE(output.find(disabled), std::string::npos) << disabled << "\n" << output;
        EXPECT_EQ(output.find("command 104 is not enabled"), std::string::npos) << output;
        const std::vector<std::string> alerts = Alerts(output);
        ASSERT_EQ(alerts.size(), size_t(1 + kRefusals)) << output;
        EXPECT_NE(alerts[0].find(c.opened), std::string::npos) << alerts[0];
        for (int i = 1; i <= kRefusals; ++i) EXPECT_NE(alerts[i].find(c.refused), std::string::npos) << alerts[i];
    }
}

// 'STR#' 1010, the texts of 'View' 1010 ("Additional Settings", row 4), changed in one field
// each. Opened, the view names the list and why it does not read whole; a nudge of 'sta0' is
// refused, and the list is never written from what was read of it.
TEST_F(ReadOnlyViewScript, AViewWhoseTextListDoesNotReadWholeNamesItAndTakesNoEdit) {
    const struct {
        const char* what;
        std::function<void(std::vector<UInt8>&)> damage;  // of the list's bytes
        const char* why;
    } kCases[] = {
        {"first length 255", [](std::vector<UInt8>& bytes) { bytes.at(2) = 255; }, "string 3 of 30 runs past its end"},
        {"count 0", [](std::vector<UInt8>& bytes) { bytes.at(0) = bytes.at(1) = 0; },
         "it has 375 bytes after its 0 strings"},
        {"count 31", [](std::vector<UInt8>& bytes) { bytes.at(1) = 31; }, "string 31 of 31 runs past its end"},
        {"a byte after the last string", [](std::vector<UInt8>& bytes) { bytes.push_back(0); },
         "it has 1 byte after its 30 strings"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        const std::string file = CopyWithTextListDamaged(fFolder, std::string(c.what) + ".rsrc", c.damage);
        const std::string output =
            RunOnUnchangedFile(file, attributes_test::KeysDownToRow(4) +
                                         "menu 6004\nwait-idle\nclick @sta0\nkey right\nwait-idle\nmenu 30\nwait-idle\n"
                                         "quit\n");
        EXPECT_NE(output.find("command 30 is not enabled"), std::string::npos) << output;
        const std::vector<std::string> alerts = Alerts(output);
        ASSERT_EQ(alerts.size(), 2u) << output;
        const std::string damaged = "the 'STR#' 1010 of its texts is damaged: " + std::string(c.why);
        EXPECT_NE(alerts[0].find("The view \"Additional Settings\" (1010) could not be read whole: " + damaged),
                  std::string::npos)
            << alerts[0];
        EXPECT_NE(alerts[1].find("Edits to the view \"Additional Settings\" (1010) can't be saved"), std::string::npos)
            << alerts[1];
    }
}

// 'View' 1009 ("Splash Window", row 3) with the signature of its first static text changed from
// 'stat' to 'ttat', a class no one registers: the read skips the text. The alert as it opens says
// so and what becomes of the resource; a nudge and a drag are refused with it, Paste is disabled;
// Select All and Copy are not, and the views copied go into 'View' 1005, which a save writes while
// it leaves 1009 and its texts byte for byte as the file holds them.
TEST_F(ReadOnlyViewScript, AViewWhoseReadSkippedAnObjectIsSavedAsTheFileHoldsIt) {
    const std::string file = attributes_test::CopyOfRealViewsFile(fFolder, "skipped.rsrc");
    app_test::ChangeResource(file, 'View', 1009, [](Handle h) {
        std::vector<UInt8> bytes = app_test::BytesOf(h);
        ASSERT_EQ(bytes.at(138), 's');
        bytes.at(138) = 't';
        SetBytes(h, bytes);
    });
    const app_test::Bytes view = ResourceOfFile(file, 'View', 1009);
    const app_test::Bytes texts = ResourceOfFile(file, 'STR#', 1009);
    const app_test::Bytes pasteInto = ResourceOfFile(file, 'View', 1005);
    ASSERT_NE(ViewDump(file, 1009).find("skipped: 1"), std::string::npos);
    const std::string script = fFolder.Path() + "/script.txt";
    files_test::WriteBytes(script, files_test::Bytes(attributes_test::KeysDownToRow(3) +
                                                     "menu 6004\nwait-idle\nclick @sta0\nwait-idle\nkey right\n"
                                                     "wait-idle\ndrag @sta0 @sta0+20+20\nwait-idle\nmenu 110\n"
                                                     "menu 104\nwait-idle\nmenu 105\nmenu 31\nwait-idle\n" +
                                                     attributes_test::KeysDownToRow(1) +
                                                     "menu 6004\nwait-idle\nmenu 105\nwait-idle\nmenu 30\n"
                                                     "wait-idle\nquit\n"));
    const auto [status, output] = attributes_test::RunProgram(fFolder, script, file);
    EXPECT_EQ(status, 0) << output;
    EXPECT_EQ(output.find("objects were skipped"), std::string::npos) << "told twice\n" << output;
    const std::vector<std::string> alerts = Alerts(output);
    ASSERT_EQ(alerts.size(), 3u) << output;
    const std::string skipped = "1 object of a class Vantix does not know was skipped with what it holds";
    EXPECT_NE(alerts[0].find("The view \"Splash Window\" (1009) could not be read whole: " + skipped +
                             ". It opens without editing tools and is saved as the file holds it."),
              std::string::npos)
        << alerts[0];
    for (size_t i = 1; i < alerts.size(); ++i)
        EXPECT_NE(alerts[i].find("Edits to the view \"Splash Window\" (1009) can't be saved, since it could not be "
                                 "read whole: " +
                                 skipped + ". It is saved as the file holds it."),
                  std::string::npos)
            << alerts[i];
    EXPECT_NE(output.find("command 105 is not enabled"), std::string::npos) << output;
    EXPECT_EQ(output.find("command 104 is not enabled"), std::string::npos) << output;
    EXPECT_EQ(output.find("command 30 is not enabled"), std::string::npos) << output;
    EXPECT_TRUE(ResourceOfFile(file, 'View', 1009) == view) << ViewDump(file, 1009);
    EXPECT_TRUE(ResourceOfFile(file, 'STR#', 1009) == texts);
    EXPECT_FALSE(ResourceOfFile(file, 'View', 1005) == pasteInto) << "the copied views were not pasted";
    const std::string pasted = ViewDump(file, 1005);
    EXPECT_NE(pasted.find("TPicture 'pict' 'pic"), std::string::npos) << pasted;
}

// 'View' 1010 ("Additional Settings", row 4) with the signature of its "XPFSettingsText" view
// 'sta6' changed to 'ttat': the read skips it and a nudge of 'sta0' is refused. A class template
// made in the template windows for "XPFSettingsText" on TStaticText ('stat') makes the class
// known: back at the worksheet the resource is read again whole, 'sta6' is there and takes a
// nudge, and the save writes it with its class name and the template's base signature.
TEST_F(ReadOnlyViewScript, AClassTemplateThatMakesTheSkippedClassKnownMakesTheViewEditable) {
    const std::string file = attributes_test::CopyOfRealViewsFile(fFolder, "templated.rsrc");
    app_test::ChangeResource(file, 'View', 1010, [](Handle h) {
        std::vector<UInt8> bytes = app_test::BytesOf(h);
        const size_t at = RecordOfClass(bytes, 'stat', "XPFSettingsText");
        ASSERT_GT(at, 0u);
        bytes.at(at + 2) = 't';
        SetBytes(h, bytes);
    });
    const std::string before = ViewDump(file, 1010);
    ASSERT_NE(before.find("skipped: 1"), std::string::npos) << before;
    ASSERT_EQ(before.find("'sta6'"), std::string::npos) << before;
    const std::string script = fFolder.Path() + "/script.txt";
    files_test::WriteBytes(script, files_test::Bytes(attributes_test::KeysDownToRow(4) +
                                                     "menu 6004\nwait-idle\nclick @sta0\nkey right\nwait-idle\n"
                                                     "menu 6100\nwait-idle\nclick @NewV\ntype XPFSettingsText\n"
                                                     "key tab\ntype 2001\nclick @' ok '\nwait-idle\n"
                                                     "click @NewW\nwait-idle\nclick @BCNM\ntype TStaticText\n"
                                                     "click @BCID\ntype stat\nclick @APLY\nwait-idle\n"
                                                     "menu 31\nmenu 31\nwait-idle\n"
                                                     "click @sta6\nkey right\nwait-idle\nmenu 30\nwait-idle\n"
                                                     "quit\n"));
    const auto [status, output] = attributes_test::RunProgram(fFolder, script, file);
    EXPECT_EQ(status, 0) << output;
    EXPECT_EQ(output.find("line "), std::string::npos) << output;
    const std::vector<std::string> alerts = Alerts(output);
    ASSERT_EQ(alerts.size(), 2u) << output;
    EXPECT_NE(alerts[0].find("The view \"Additional Settings\" (1010) could not be read whole: 1 object"),
              std::string::npos)
        << alerts[0];
    EXPECT_NE(alerts[1].find("Edits to the view \"Additional Settings\" (1010) can't be saved"), std::string::npos)
        << alerts[1];
    const std::string after = ViewDump(file, 1010);
    EXPECT_EQ(after.find("skipped:"), std::string::npos) << after;
    EXPECT_NE(after.find("XPFSettingsText 'stat' 'sta6' at (302, 329) size (123, 274)"), std::string::npos) << after;
    EXPECT_NE(after.find("TStaticText 'stat' 'sta0' at (204, 20) size (16, 48)"), std::string::npos)
        << "the refused nudge moved 'sta0'\n"
        << after;
}

// Copy out of a view that does not write back stays possible, as the way to rescue its views;
// but what is read of a damaged list is not its texts. 'STR#' 1010 with its first length 255;
// all of 'View' 1010 ("Additional Settings", row 4) copied, on its worksheet or as a whole
// resource in the view list, the copy telling that its 29 texts stay behind, and pasted into
// the worksheet of 'View' 1001 ("Grid Window", row 0), saved. No pasted view names a text of
// the damaged list or brings one into the list of 1001, which keeps its bytes, as the damaged
// list does.
TEST_F(ReadOnlyViewScript, ACopyOutOfAViewWithADamagedTextListLeavesItsTextsBehind) {
    const struct {
        const char* what;
        const char* copy;  // from row 4 of the view list, back to it afterwards
        std::vector<std::string> alerts;
    } kCases[] = {
        {"all of its worksheet",
         "menu 6004\nwait-idle\nmenu 110\nmenu 104\nwait-idle\nmenu 31\nwait-idle\n",
         {"The view \"Additional Settings\" (1010) could not be read whole: the 'STR#' 1010 of its texts is damaged",
          "The copied views take no text from the damaged 'STR#' 1010 (string 3 of 30 runs past its end): 29 texts "
          "stay behind."}},
        {"its row in the view list",
         "menu 104\nwait-idle\n",
         {"Pasted into a worksheet, the copied views take no text from the damaged 'STR#' 1010 (string 3 of 30 runs "
          "past its end): 29 texts stay behind."}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        const std::string file = CopyWithTextListDamaged(fFolder, std::string(c.what) + ".rsrc",
                                                         [](std::vector<UInt8>& bytes) { bytes.at(2) = 255; });
        const std::vector<UInt8> damagedList = ResourceBytes(file, 'STR#', 1010);
        const std::vector<UInt8> gridList = ResourceBytes(file, 'STR#', 1001);
        ASSERT_FALSE(gridList.empty());
        const std::string scriptFile = fFolder.Path() + "/script.txt";
        files_test::WriteBytes(scriptFile, files_test::Bytes(attributes_test::KeysDownToRow(4) + c.copy +
                                                             "key up\nkey up\nkey up\nkey up\nmenu 6004\nwait-idle\n"
                                                             "menu 105\nwait-idle\nmenu 30\nwait-idle\nquit\n"));
        const auto [status, output] = attributes_test::RunProgram(fFolder, scriptFile, file);
        EXPECT_EQ(status, 0) << output;
        EXPECT_EQ(output.find("not enabled"), std::string::npos) << output;
        const std::vector<std::string> alerts = Alerts(output);
        EXPECT_EQ(alerts.size(), c.alerts.size()) << output;
        for (size_t i = 0; i < alerts.size() && i < c.alerts.size(); ++i)
            EXPECT_EQ(alerts[i].rfind(c.alerts[i], 0), 0u) << alerts[i];
        EXPECT_TRUE(ResourceBytes(file, 'STR#', 1001) == gridList);
        EXPECT_TRUE(ResourceBytes(file, 'STR#', 1010) == damagedList);
        const auto [dumped, rez] =
            attributes_test::RunCommand("'" + std::string(VANTIX_BINARY_DIR) + "/viewdump' --rez '" + file + "' 1001");
        ASSERT_EQ(dumped, 0) << rez;
        EXPECT_NE(rez.find("'verm'"), std::string::npos) << "the views were pasted\n" << rez;
        EXPECT_FALSE(std::regex_search(rez, std::regex(R"(\b1010,\s*\d+\s*\n)"))) << rez;
    }
}

}  // namespace
