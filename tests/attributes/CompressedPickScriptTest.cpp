// The program itself, headless, on a copy of the real views file: an icon and a picture taken with
// the panels' Get Resource button from a file whose resources are stored compressed show in the
// picker's preview and on the worksheet, also once saved and opened again, and go into the saved
// file as their file stored them; one compressed with a decompressor the program has not shows
// the placeholder, and the user is told once which resource it is.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "framework/toolbox/PixelImage.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/toolbox/Resources.h"
#include "tests/app/SaveTestSupport.h"
#include "tests/attributes/ScriptRunSupport.h"
#include "tests/framework/toolbox/CompressedResourceBuilder.h"
#include "tests/framework/toolbox/FilesTestSupport.h"
#include "tests/framework/toolbox/PictBuilder.h"

namespace compressed_pick_test {

namespace fs = std::filesystem;
using app_test::StoredResource;
using attributes_test::KeysDownToRow;
using attributes_test::RunProgram;
using Bytes = std::vector<UInt8>;

// A 32 × 32 icon in four squares: black at the top left and the bottom right.
Bytes CheckeredIcon() {
    Bytes bits;
    for (int row = 0; row < 32; ++row) {
        const bool top = row < 16;
        for (int half = 0; half < 2; ++half) {
            const bool black = (half == 0) == top;
            bits.push_back(black ? 0xFF : 0x00);
            bits.push_back(black ? 0xFF : 0x00);
        }
    }
    return bits;
}

// A picture of 40 × 40 with a red square in its middle half.
Bytes RedSquarePicture() {
    testbytes::PictBuilder picture(2, 40, 40);
    picture.ForeColor(0xFF0000).RectOp(0x0031, 10, 10, 30, 30);
    return picture.End();
}

struct PickCase {
    const char* what;
    int row;              // of the view resource in the view list
    const char* view;     // the view's identifier on the worksheet
    const char* preview;  // the picker's preview of the type
    ResType type;
    Bytes plain;
    Bytes stored;  // compressed
};

const StoredResource* Find(const std::vector<StoredResource>& resources, ResType type, const std::string& name) {
    for (const StoredResource& r : resources)
        if (r.type == type && r.name == name) return &r;
    return nullptr;
}

// The lines of the run that tell of a step that could not be done (the where lines answer).
std::string FailedSteps(const std::string& output) {
    std::string failed;
    size_t start = 0;
    for (size_t end = output.find('\n'); start < output.size(); start = end + 1, end = output.find('\n', start)) {
        if (end == std::string::npos) end = output.size();
        const std::string line = output.substr(start, end - start);
        if (line.find(": line ") != std::string::npos && line.find(" is at ") == std::string::npos)
            failed += line + "\n";
    }
    return failed;
}

// The texts of the alerts the run showed, in order.
std::vector<std::string> Alerts(const std::string& output) {
    std::vector<std::string> alerts;
    const std::regex alert(R"(alert \d+: ([^\n]*))");
    for (auto at = std::sregex_iterator(output.begin(), output.end(), alert); at != std::sregex_iterator(); ++at)
        alerts.push_back((*at)[1].str());
    return alerts;
}

// One alert in the run, which names the icon (under the ID the document gave it) and says why.
void ExpectToldOnceOfTheIcon(const std::string& output) {
    const std::vector<std::string> alerts = Alerts(output);
    ASSERT_EQ(alerts.size(), 1u) << output;
    EXPECT_TRUE(alerts[0].starts_with("'ICON' ")) << alerts[0];
    EXPECT_TRUE(alerts[0].ends_with(" cannot be drawn: it is compressed with 'dcmp' 5, a decompressor this program "
                                    "does not have. A placeholder shows in its place; the resource is kept as it is."))
        << alerts[0];
}

// The centre of a view the script asked for ("where @ID").
bool CentreOf(const std::string& output, const std::string& view, size_t from, SInt32* h, SInt32* v) {
    std::smatch found;
    const std::string rest = output.substr(from);
    if (!std::regex_search(rest, found, std::regex("@" + view + " is at (\\d+) (\\d+)"))) return false;
    *h = std::stoi(found[1]);
    *v = std::stoi(found[2]);
    return true;
}

UInt32 Rgb(const PixelImage& image, SInt32 h, SInt32 v) { return image.At(h, v) & 0xFFFFFF; }

// The pixels of a 32 × 32 icon drawn about the centre given that differ from the application's
// placeholder 'ICON' 301; inside the edge, over which the worksheet draws every view's dotted
// outline.
int PixelsUnlikeThePlaceholder(const PixelImage& drawn, SInt32 h, SInt32 v) {
    const std::vector<StoredResource> application =
        app_test::ReadResources(std::string(VANTIX_BINARY_DIR) + "/Vantix.rsrc");
    const StoredResource* placeholder = nullptr;
    for (const StoredResource& r : application)
        if (r.type == 'ICON' && r.id == 301) placeholder = &r;
    if (!placeholder || placeholder->bytes.size() != 128 || drawn.IsEmpty()) return -1;
    int wrong = 0;
    for (int y = 1; y < 31; ++y)
        for (int x = 1; x < 31; ++x) {
            const bool black = (placeholder->bytes[size_t(y * 4 + x / 8)] >> (7 - x % 8)) & 1;
            if (Rgb(drawn, h - 16 + x, v - 16 + y) != (black ? 0x000000u : 0xFFFFFFu)) ++wrong;
        }
    return wrong;
}

// What the picture or the icon looks like where it is drawn about the centre given.
void ExpectDrawn(const PickCase& c, const PixelImage& shot, SInt32 h, SInt32 v, const char* where) {
    SCOPED_TRACE(where);
    ASSERT_FALSE(shot.IsEmpty());
    if (c.type == 'PICT') {
        EXPECT_EQ(Rgb(shot, h, v), 0xFF0000u) << "the red square at the picture's middle";
        return;
    }
    EXPECT_EQ(Rgb(shot, h - 8, v - 8), 0x000000u) << "top left";
    EXPECT_EQ(Rgb(shot, h + 8, v - 8), 0xFFFFFFu) << "top right";
    EXPECT_EQ(Rgb(shot, h - 8, v + 8), 0xFFFFFFu) << "bottom left";
    EXPECT_EQ(Rgb(shot, h + 8, v + 8), 0x000000u) << "bottom right";
}

std::string OpenWorksheet(int row) { return KeysDownToRow(row) + "menu 6004\nwait-idle\n"; }

TEST(CompressedPickScript, ACompressedIconAndPictureShowInThePreviewOnTheWorksheetAndAfterASave) {
    if (!fs::exists(std::string(VANTIX_BINARY_DIR) + "/vantix"))
        GTEST_SKIP() << "this build has no desktop program (VANTIX_DESKTOP is off)";
    const Bytes icon = CheckeredIcon(), picture = RedSquarePicture();
    const PickCase cases[] = {
        // The warning icon of View 1001 ("Grid Window") and the picture of View 1009 ("Splash Window").
        {"an 'ICON' compressed with 'dcmp' 0", 0, "inwa", "ICON", 'ICON', icon, compressed_test::CompressDcmp0(icon)},
        {"a 'PICT' compressed with 'dcmp' 2", 3, "pict", "PICT", 'PICT', picture,
         compressed_test::CompressDcmp2(picture, compressed_test::Dcmp2Form::kTagged)},
    };
    for (const PickCase& c : cases) {
        SCOPED_TRACE(c.what);
        files_test::TempFolder folder;
        const std::string file = attributes_test::CopyOfRealViewsFile(folder);
        const std::string pick = folder.Path() + "/Compressed.rsrc";
        const StoredResource source{c.type, 128, "Compressed", UInt8(resCompressed), c.stored};
        app_test::WriteResourceFile(pick, ForkContainer::DataFork, {source});

        const std::string shots = folder.Path() + "/";
        const std::string script = folder.Path() + "/script.txt";
        std::ofstream(script) << OpenWorksheet(c.row) << "click @" << c.view << "\nmenu 6001\nwait-idle\n"
                              << "click @TGRB\nget-file " << pick << "\nwhere @" << c.preview << "\nshot " << shots
                              << "preview.png\nclick @Open\nwait-idle\nkey enter\nwait-idle\nmenu 6004\nwait-idle\n"
                              << "where @" << c.view << "\nshot " << shots
                              << "worksheet.png\nmenu 30\nwait-idle\nquit\n";
        const auto [status, output] = RunProgram(folder, script, file);
        ASSERT_EQ(status, 0) << output;
        EXPECT_EQ(output.find("alert"), std::string::npos) << output;
        EXPECT_EQ(FailedSteps(output), "");
        SInt32 h = 0, v = 0;
        ASSERT_TRUE(CentreOf(output, c.preview, 0, &h, &v)) << output;
        ExpectDrawn(c, LoadPixelImagePNG(shots + "preview.png"), h, v, "the picker's preview");
        ASSERT_TRUE(CentreOf(output, c.view, output.find("@" + std::string(c.preview) + " is at"), &h, &v)) << output;
        ExpectDrawn(c, LoadPixelImagePNG(shots + "worksheet.png"), h, v, "the worksheet");

        // Saved as its file stored it.
        const std::vector<StoredResource> written = app_test::ReadResources(file);
        const StoredResource* saved = Find(written, c.type, "Compressed");
        ASSERT_NE(saved, nullptr) << output;
        EXPECT_EQ(saved->attributes, source.attributes);
        EXPECT_EQ(saved->bytes, source.bytes);

        const std::string again = folder.Path() + "/again.txt";
        std::ofstream(again) << OpenWorksheet(c.row) << "where @" << c.view << "\nshot " << shots
                             << "reopened.png\nquit\n";
        const auto [reopened, said] = RunProgram(folder, again, file);
        ASSERT_EQ(reopened, 0) << said;
        EXPECT_EQ(said.find("alert"), std::string::npos) << said;
        ASSERT_TRUE(CentreOf(said, c.view, 0, &h, &v)) << said;
        ExpectDrawn(c, LoadPixelImagePNG(shots + "reopened.png"), h, v, "the worksheet of the saved file");
    }
}

// An icon compressed with a decompressor the program has not: the picker's preview shows the
// application's placeholder icon; taken into the document whole, the view shows it through every
// redraw and a save, and one alert names the icon, once again when the saved file is opened.
TEST(CompressedPickScript, AnIconOfAnUnknownDecompressorShowsThePlaceholderWithOneAlert) {
    if (!fs::exists(std::string(VANTIX_BINARY_DIR) + "/vantix"))
        GTEST_SKIP() << "this build has no desktop program (VANTIX_DESKTOP is off)";
    files_test::TempFolder folder;
    const std::string file = attributes_test::CopyOfRealViewsFile(folder);
    const std::string pick = folder.Path() + "/Unknown.rsrc";
    Bytes stored = compressed_test::Header(8, 128, 5);
    stored.insert(stored.end(), {0x12, 0x34, 0x56, 0x78});
    const StoredResource source{'ICON', 128, "Unknown", UInt8(resCompressed), stored};
    app_test::WriteResourceFile(pick, ForkContainer::DataFork, {source});

    // The worksheet and the attributes window in turn to the front redraw the icon each time; the
    // save moves it from the scratch file to the document's.
    const std::string script = folder.Path() + "/script.txt";
    const std::string preview = folder.Path() + "/preview.png";
    std::ofstream(script) << OpenWorksheet(0) << "click @inwa\nmenu 6001\nwait-idle\nclick @TGRB\nget-file " << pick
                          << "\nwhere @ICON\nshot " << preview << "\nclick @Open\nwait-idle\nkey enter\nwait-idle\n"
                          << "menu 6004\nwait-idle\nmenu 6001\nwait-idle\nmenu 6004\nwait-idle\nmenu 30\nwait-idle\n"
                          << "menu 6001\nwait-idle\nmenu 6004\nwait-idle\nquit\n";
    const auto [status, output] = RunProgram(folder, script, file);
    ASSERT_EQ(status, 0) << output;
    EXPECT_EQ(FailedSteps(output), "");
    ExpectToldOnceOfTheIcon(output);
    SInt32 h = 0, v = 0;
    ASSERT_TRUE(CentreOf(output, "ICON", 0, &h, &v)) << output;
    EXPECT_EQ(PixelsUnlikeThePlaceholder(LoadPixelImagePNG(preview), h, v), 0) << "the picker's preview";

    // Nothing of it is lost: the saved file holds it as its file stored it.
    const std::vector<StoredResource> written = app_test::ReadResources(file);
    const StoredResource* saved = Find(written, 'ICON', "Unknown");
    ASSERT_NE(saved, nullptr) << output;
    EXPECT_EQ(saved->attributes, source.attributes);
    EXPECT_EQ(saved->bytes, source.bytes);

    // Opened again, the view shows the placeholder.
    const std::string shot = folder.Path() + "/reopened.png";
    const std::string again = folder.Path() + "/again.txt";
    std::ofstream(again) << OpenWorksheet(0) << "where @inwa\nshot " << shot << "\nquit\n";
    const auto [reopened, said] = RunProgram(folder, again, file);
    ASSERT_EQ(reopened, 0) << said;
    ExpectToldOnceOfTheIcon(said);
    ASSERT_TRUE(CentreOf(said, "inwa", 0, &h, &v)) << said;
    EXPECT_EQ(PixelsUnlikeThePlaceholder(LoadPixelImagePNG(shot), h, v), 0) << "the worksheet";
}

}  // namespace compressed_pick_test
