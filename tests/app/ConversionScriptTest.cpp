// The program itself, headless, on copies of the real views fixture: View 1010, which holds a
// slider, converted to the 3.0 form with the view list's "To 3.0" button, saved, reopened and
// converted back with "To R13", saved again, reads as the same resource converted to the R13
// form alone; a cluster keeps its behaviors, in their order, through the same trip. The saved
// resources are read back by the viewdump tool.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "framework/foundation/PascalString_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/Resources.h"
#include "tests/app/RezCompareSupport.h"
#include "tests/attributes/ScriptRunSupport.h"
#include "tests/framework/toolbox/FilesTestSupport.h"

namespace {

namespace fs = std::filesystem;
using attributes_test::RunCommand;

const std::string kSliderViewsFixture = std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-views.rsrc";

// The view list's row of View 1010 selected, the button clicked, the file saved.
std::string ConvertedAndSaved(const char* button) {
    std::string script = "wait-idle\n";
    for (int i = 0; i < 4; ++i) script += "key down\n";
    return script + "click @" + button + "\nwait-idle\nmenu 30\nwait-idle\nquit\n";
}

std::string RezOf1010(const std::string& file) {
    const auto [status, rez] =
        RunCommand("'" + std::string(VANTIX_BINARY_DIR) + "/viewdump' --rez '" + file + "' 1010");
    EXPECT_EQ(status, 0) << rez;
    return rez;
}

// One run of the program on the file; what it told its log, which names every alert shown.
std::string RunConversionScript(const files_test::TempFolder& folder, const std::string& file,
                                const std::string& script) {
    const std::string path = folder.Path() + "/script.txt";
    std::ofstream(path) << script;
    const auto [status, output] = attributes_test::RunProgram(folder, path, file);
    EXPECT_EQ(status, 0) << output;
    EXPECT_EQ(output.find("alert"), std::string::npos) << output;
    return output;
}

TEST(ConversionScript, ASliderViewGoesTo30AndBackByTheViewListsButtons) {
    files_test::TempFolder folder;
    const std::string trip = folder.Path() + "/trip.rsrc";
    const std::string alone = folder.Path() + "/alone.rsrc";
    fs::copy_file(kSliderViewsFixture, trip);
    fs::copy_file(kSliderViewsFixture, alone);

    RunConversionScript(folder, trip, ConvertedAndSaved("3to2"));
    const std::string threeOh = RezOf1010(trip);
    // Each view's version follows its behaviors ("}, MAThreeOh"); the resource's own comes first.
    EXPECT_NE(threeOh.find("}, MAThreeOh"), std::string::npos) << threeOh;
    EXPECT_EQ(threeOh.find("}, MARelease13"), std::string::npos) << threeOh;
    EXPECT_NE(threeOh.find("\"TSlider\""), std::string::npos) << threeOh;

    RunConversionScript(folder, trip, ConvertedAndSaved("2to3"));
    RunConversionScript(folder, alone, ConvertedAndSaved("2to3"));
    const std::string back = RezOf1010(trip);
    EXPECT_EQ(back.find("}, MAThreeOh"), std::string::npos) << back;
    EXPECT_EQ(app_test::ComparableRez(back), app_test::ComparableRez(RezOf1010(alone)));
}

std::string DumpOf1041(const std::string& file) {
    const auto [status, dump] = RunCommand("'" + std::string(VANTIX_BINARY_DIR) + "/viewdump' '" + file + "' 1041");
    EXPECT_EQ(status, 0) << dump;
    return dump;
}

// View 1041 (the 13th row of the view list) gets a primary cluster, made by a drag inside its
// root between two texts; in the behaviors window its cluster behavior takes the identifier
// 'club' and the cluster takes Flat Background (the 7th row of the available list, 27 pixels
// below the list's middle) after it. The 3.0 form has no place for the cluster behavior, so a
// trip through it, To 3.0 and back To R13 with the view list's buttons, must give the chain back
// as the user left it: the cluster behavior first, still 'club', then Flat Background.
TEST(ConversionScript, AClusterWithASecondBehaviorKeepsItsChainThroughThe30Form) {
    files_test::TempFolder folder;
    const std::string file = attributes_test::CopyOfRealViewsFile(folder);
    const std::string toRow = attributes_test::KeysDownToRow(12);
    RunConversionScript(folder, file,
                        toRow + "menu 6004\nwait-idle\ntool 4027\ndrag @item+96+0 @item+261+88\nwait-idle\n"
                                "menu 6005\nwait-idle\nclick @CLID\nmenu 110\ntype club\nclick @APLY\n"
                                "click @AVSC+0+27 double\nclick @APLY\nmenu 30\nwait-idle\nquit\n");
    const std::string made = DumpOf1041(file);
    const size_t cluster = made.find("TPrimaryCluster");
    ASSERT_NE(cluster, std::string::npos) << made;
    EXPECT_NE(made.find("TClusterBehavior 'club' 'club'\n    TFlatBackgroundBehavior", cluster), std::string::npos)
        << made;

    RunConversionScript(folder, file,
                        toRow + "click @3to2\nwait-idle\nclick @2to3\nwait-idle\nmenu 30\nwait-idle\nquit\n");
    EXPECT_EQ(DumpOf1041(file), made);
}

// A file of one 'View' in the ISO format (its first word no version word but the length of the
// name that begins it) and one plain 'View'.
void MakeISOFile(const std::string& path) {
    CreateResFile(path, ForkContainer::DataFork);
    ASSERT_EQ(ResError(), noErr);
    const SInt16 refNum = OpenResFile(path, fsRdWrPerm);
    ASSERT_NE(refNum, kResFileNotOpened);
    {
        CSaveResFile_AC saved(refNum);
        const std::vector<UInt8> iso = {8, 'O', 'l', 'd', ' ', 'F', 'o', 'r', 'm', 0, 0, 0, 1};
        const std::vector<UInt8> plain = {0x03, 0x00, 0x00, 0x00};
        for (const auto& [id, bytes] : {std::pair{ResID(300), iso}, std::pair{ResID(128), plain}}) {
            Handle h = nullptr;
            PtrToHand(bytes.data(), &h, Size(bytes.size()));
            AddResource(h, 'View', id, CStr255_AC("view").Pascal());
            EXPECT_EQ(ResError(), noErr);
        }
    }
    CloseResFile(refNum);
    ASSERT_EQ(ResError(), noErr);
}

// The convert commands on the ISO row (listed first) say why there is nothing to convert, as
// the commands that open its windows do, and leave the document unchanged (the quit asks
// nothing) and its file as it was.
TEST(ConversionScript, ConvertingAViewInTheISOFormatSaysItIsInTheISOFormat) {
    const char* const kGestures[] = {"menu 8005", "menu 8006", "click @2to3", "click @3to2", "menu 6002"};
    for (const char* gesture : kGestures) {
        SCOPED_TRACE(gesture);
        files_test::TempFolder folder;
        const std::string file = folder.Path() + "/iso.rsrc";
        MakeISOFile(file);
        const std::vector<UInt8> before = files_test::ReadBytes(file);
        const std::string script = folder.Path() + "/script.txt";
        std::ofstream(script) << "wait-idle\nkey left\n" << gesture << "\nwait-idle\nquit\n";
        const auto [status, output] = attributes_test::RunProgram(folder, script, file);
        EXPECT_EQ(status, 0) << output;
        EXPECT_NE(output.find("This view resource is in the ISO format"), std::string::npos) << output;
        EXPECT_EQ(output.find("unknown error"), std::string::npos) << output;
        EXPECT_TRUE(files_test::ReadBytes(file) == before) << output;
    }
}

}  // namespace
