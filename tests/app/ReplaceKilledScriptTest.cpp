// A save that replaces a file, killed before each of its renames, in every pairing of the forms a
// document and the file it replaces can have: the next run, whether it opens that file or another
// file of its folder, finds the file whole, as it was or as saved, and the moved-aside copies of
// its old resources stay until no file needs them.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "framework/application/TestDriver.h"
#include "framework/toolbox/HostFiles.h"
#include "framework/toolbox/MacFiles.h"
#include "tests/app/AppTestSupport.h"
#include "tests/app/SaveTestSupport.h"
#include "tests/attributes/ScriptRunSupport.h"
#include "tests/framework/dialogs/AlertTestSupport.h"
#include "tests/framework/toolbox/FilesTestSupport.h"

namespace replace_killed_test {

using namespace app_test;
namespace fs = std::filesystem;

const std::string kViews = std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-views.rsrc";
const std::string kProgress = std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-progress-b566339.rsrc";

enum class Form { Pair, DataFork };

// The fixture's resources as a file of the form: a pair gets a few bytes of data fork of its own.
void MakeFile(const std::string& path, const std::string& fixture, Form form, const std::string& data) {
    MacFileImage image;
    image.form = form == Form::Pair ? ForkContainer::AppleDouble : ForkContainer::DataFork;
    image.rsrcFork = files_test::ReadBytes(fixture);
    if (form == Form::Pair) image.dataFork = files_test::Bytes(data);
    image.finderInfo = DefaultFinderInfo();
    std::string why;
    ASSERT_EQ(WriteMacFile(path, image, &why), noErr) << why;
}

// What a file holds as the user sees it: its resources and its data fork.
struct Contents {
    std::vector<StoredResource> resources;
    std::vector<UInt8> dataFork;
    bool operator==(const Contents&) const = default;
};

void PrintTo(const Contents& contents, std::ostream* os) {
    *os << contents.resources.size() << " resources, " << contents.dataFork.size() << " bytes of data fork";
}

Contents ContentsOf(const std::string& path) {
    Contents contents;
    contents.resources = ReadResources(path, &contents.dataFork);
    return contents;
}

// The temporaries, backups and journals of writers in the folder.
std::vector<std::string> Leftovers(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(kTemporaryFilePrefix, 0) == 0) names.push_back(name);
    }
    return names;
}

enum class Gesture { SaveAs, SaveACopy, Save };

struct ReplaceCase {
    const char* what;
    Gesture gesture;
    Form document, replaced;  // for Save, the document replaces itself
};

const ReplaceCase kCases[] = {
    {"Save As, a pair over a pair", Gesture::SaveAs, Form::Pair, Form::Pair},
    {"Save As, a pair over a data-fork file", Gesture::SaveAs, Form::Pair, Form::DataFork},
    {"Save As, a data-fork file over a pair", Gesture::SaveAs, Form::DataFork, Form::Pair},
    {"Save a Copy, a pair over a pair", Gesture::SaveACopy, Form::Pair, Form::Pair},
    {"Save a Copy, a data-fork file over a pair", Gesture::SaveACopy, Form::DataFork, Form::Pair},
    {"Save of a pair after a new view", Gesture::Save, Form::Pair, Form::Pair},
};

class ReplaceKilledScript : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        fAlerts.Start();  // Replace, and every other alert's first button
    }
    void TearDown() override {
        fAlerts.Stop();
        AppFixture::TearDown();
    }

    // The gesture's script from an open document; target is the file it writes, replaced when asked.
    static std::string Script(Gesture gesture, const std::string& target) {
        switch (gesture) {
            case Gesture::SaveAs: return "wait-idle\nmenu 32\nanswer 1\nput-file " + target + "\nwait-idle\n";
            case Gesture::SaveACopy: return "wait-idle\nmenu 33\nanswer 1\nput-file " + target + "\nwait-idle\n";
            case Gesture::Save:
                return "wait-idle\nmenu 8003\ntype Added\nkey tab\ntype 2000\nkey return\nwait-idle\nmenu "
                       "30\nwait-idle\n";
        }
        return {};
    }

    // Opens the document and runs the gesture; with a kill folder, the program is killed before the
    // rename given there and the answer is whether it was.
    bool RunGesture(const ReplaceCase& c, const std::string& document, const std::string& target,
                    const std::string& killFolder = {}, int occurrence = 0) {
        std::string log;
        auto work = [&] {
            FSSpec spec;
            if (FSMakeFSSpecFromPath(document, &spec) != noErr || !OpenDocument(spec)) {
                log = "the document did not open";
                return;
            }
            CTestScript script;
            if (!script.Parse(Script(c.gesture, target), &log)) return;
            if (!killFolder.empty()) KillBeforeHostFileRenameForTesting(killFolder, occurrence);
            if (script.Run(*fDriver, [&](const std::string& line) { log += line + "\n"; }) != CTestScript::kDone)
                log += "the script stopped";
        };
        if (!killFolder.empty()) return files_test::KilledInChild(work);
        work();
        EXPECT_EQ(log.find("stopped"), std::string::npos) << log;
        for (TDocument* open : App().GetDocuments()) open->SetChangeCount(0);
        return false;
    }

    CAlertRecorder fAlerts;
};

TEST_F(ReplaceKilledScript, AReplaceKilledAtAnyRenameReadsWholeAtTheNextRun) {
    if (!fs::exists(std::string(VANTIX_BINARY_DIR) + "/vantix"))
        GTEST_SKIP() << "this build has no desktop program (VANTIX_DESKTOP is off)";
    for (const ReplaceCase& c : kCases) {
        // The file as saved, from the same gesture run to its end.
        files_test::TempFolder reference;
        const std::string referenceTarget = reference.Path() + "/Target";
        const std::string referenceDocument =
            c.gesture == Gesture::Save ? referenceTarget : reference.Path() + "/Document";
        MakeFile(referenceTarget, kViews, c.replaced, "old data");
        if (c.gesture != Gesture::Save) MakeFile(referenceDocument, kProgress, c.document, "new data");
        RunGesture(c, referenceDocument, referenceTarget);
        const Contents saved = ContentsOf(referenceTarget);
        ASSERT_FALSE(saved.resources.empty()) << c.what;

        bool ranToItsEnd = false;
        for (int occurrence = 1; !ranToItsEnd; ++occurrence) {
            for (bool opensTarget : {true, false}) {
                SCOPED_TRACE(std::string(c.what) + ", killed before rename " + std::to_string(occurrence) +
                             (opensTarget ? ", the next run opens it" : ", the next run opens another file"));
                files_test::TempFolder folder;
                const std::string target = folder.Path() + "/Target";
                MakeFile(target, kViews, c.replaced, "old data");
                const Contents old = ContentsOf(target);
                ASSERT_NE(old, saved);
                // The document lies in a folder of its own, so that only renames beside the target count.
                files_test::TempFolder elsewhere;
                const std::string document = c.gesture == Gesture::Save ? target : elsewhere.Path() + "/Document";
                if (c.gesture != Gesture::Save) MakeFile(document, kProgress, c.document, "new data");
                const std::string other = folder.Path() + "/Other";
                MakeFile(other, kProgress, Form::DataFork, "");

                if (!RunGesture(c, document, target, folder.Path(), occurrence)) {
                    EXPECT_EQ(ContentsOf(target), saved) << "the save ran to its end";
                    ranToItsEnd = true;
                    break;
                }
                // The next run has folders of its own: only what it opens brings it to the target's.
                files_test::TempFolder run;
                const std::string script = run.Path() + "/script.txt";
                files_test::WriteBytes(script, files_test::Bytes("wait-idle\nquit\n"));
                const auto [status, output] = attributes_test::RunProgram(run, script, opensTarget ? target : other);
                EXPECT_EQ(status, 0) << output;
                EXPECT_EQ(output.find("no resources"), std::string::npos) << output;
                const Contents after = ContentsOf(target);
                EXPECT_TRUE(after == old || after == saved) << "the file is neither as it was nor as saved";
                EXPECT_TRUE(Leftovers(folder.Path()).empty()) << "a killed save's files are left behind";
            }
        }
    }
}

}  // namespace replace_killed_test
