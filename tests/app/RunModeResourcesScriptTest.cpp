// The program itself, driven headless on copies of the real views file that hold a picture and a
// colour icon of their own: the run-mode window and Print One (of the worksheet and of the
// run-mode window) show the document's resources as the worksheet does, whether they lie in the
// document's file or, pasted from another document and not yet saved, in its scratch file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "framework/toolbox/Handles.h"
#include "framework/toolbox/Pictures.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/toolbox/Resources.h"
#include "resources/IconResources.h"
#include "resources/PixelGrid.h"
#include "tests/attributes/ScriptRunSupport.h"

namespace {

// Colours no other part of the screen or the page has: what is counted is the document's own.
constexpr UInt32 kPictureColor = 0x18A050;
constexpr UInt32 kIconColor = 0xE07010;
constexpr SInt32 kPictureWidth = 259, kPictureHeight = 134;  // the frame of 'owcp' in 'View' 1005
constexpr SInt32 kIconSide = 32;

std::vector<UInt8> PictureBytes() {
    PixelImage image;
    image.width = kPictureWidth;
    image.height = kPictureHeight;
    image.pixels.assign(size_t(kPictureWidth) * size_t(kPictureHeight), kPictureColor);
    return RecordPicture(image).value_or(std::vector<UInt8>());
}

std::vector<UInt8> ColorIconBytes() {
    const GridPalette palette{{{'#', kIconColor, true}}, '.'};
    return EncodeColorIcon(CPixelGrid(
        "the document's icon", std::vector<std::string>(kIconSide, std::string(size_t(kIconSide), '#')), palette));
}

// Adds the resources to the file through the resource manager the program reads it with.
void AddResources(const std::string& file,
                  const std::vector<std::pair<std::pair<ResType, ResID>, std::vector<UInt8>>>& all) {
    const SInt16 refNum = OpenResFile(file, fsRdWrPerm);
    ASSERT_NE(refNum, kResFileNotOpened) << ResErrorMessage();
    const SInt16 before = CurResFile();
    UseResFile(refNum);
    for (const auto& [key, bytes] : all) {
        Handle h = NewHandle(Size(bytes.size()));
        std::memcpy(*h, bytes.data(), bytes.size());
        Str255 noName = {0};
        AddResource(h, key.first, key.second, noName);
        EXPECT_EQ(ResError(), noErr) << ResErrorMessage();
    }
    UseResFile(before);
    CloseResFile(refNum);
    EXPECT_EQ(ResError(), noErr) << ResErrorMessage();
}

// Pixels of the image within a few steps of the colour in each component (a page drawn by
// poppler may round a component).
int PixelsOf(const PixelImage& image, UInt32 color) {
    auto near = [](UInt32 a, UInt32 b, int shift) {
        return std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) <= 6;
    };
    int count = 0;
    for (UInt32 pixel : image.pixels) count += near(pixel, color, 16) && near(pixel, color, 8) && near(pixel, color, 0);
    return count;
}

// The first page of the PDF as poppler draws it at 72 dots an inch, a dot a point.
PixelImage FirstPage(const std::string& pdf) {
    const std::string png = pdf.substr(0, pdf.size() - 4);
    const std::string command = "pdftoppm -png -r 72 -f 1 -l 1 -singlefile '" + pdf + "' '" + png + "'";
    if (std::system(command.c_str()) != 0) return {};
    return LoadPixelImagePNG(png + ".png");
}

class RunModeResourcesScript : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(std::string(VANTIX_BINARY_DIR) + "/vantix"))
            GTEST_SKIP() << "this build has no desktop program (VANTIX_DESKTOP is off)";
        if (!std::filesystem::exists("/usr/bin/pdftoppm")) GTEST_SKIP() << "no pdftoppm on this machine";
    }
    files_test::TempFolder fFolder;
};

// Each row: a view of the real file that names a resource the file lacks ('owcp' of 'View' 1005
// names 'PICT' 1008; 'warn' of 'View' 1110, a colour icon, 'cicn' 0), with that resource either
// added to the file or pasted with the view from a second document into the first's 'View' 1010,
// the second then closed. The worksheet is shot and printed with Print One, then Goto Run Mode
// and the run-mode window is shot and printed: each of the four shows the document's resource.
TEST_F(RunModeResourcesScript, RunModeAndPrintOneShowTheDocumentsPicturesAndIconsAsTheWorksheet) {
    const struct {
        const char* what;
        int sourceRow;  // the row of the view's resource in the view list (from 0)
        const char* view;
        UInt32 color;
        int pixels;  // of the colour, as drawn whole
        bool pasted;
    } kCases[] = {
        {"picture in the file", 1, "owcp", kPictureColor, kPictureWidth * kPictureHeight, false},
        {"colour icon in the file", 16, "warn", kIconColor, kIconSide * kIconSide, false},
        {"picture pasted into the scratch file", 1, "owcp", kPictureColor, kPictureWidth * kPictureHeight, true},
        {"colour icon pasted into the scratch file", 16, "warn", kIconColor, kIconSide * kIconSide, true},
    };
    const int kTargetRow = 4;  // 'View' 1010, a window large enough to show either where it lands
    int run = 0;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        const std::string at = fFolder.Path() + "/" + std::to_string(++run);
        std::filesystem::create_directory(at);
        const std::string holding = attributes_test::CopyOfRealViewsFile(fFolder, std::to_string(run) + "-own.rsrc");
        AddResources(holding, {{{'PICT', 1008}, PictureBytes()}, {{'cicn', 0}, ColorIconBytes()}});
        std::string script;
        std::vector<std::string> files;
        if (!c.pasted) {
            script = attributes_test::KeysDownToRow(c.sourceRow) + "menu 6004\nwait-idle\n";
            files = {holding};
        } else {
            // The second file opens last: its view list is the front window.
            files = {attributes_test::CopyOfRealViewsFile(fFolder, std::to_string(run) + "-plain.rsrc"), holding};
            script = attributes_test::KeysDownToRow(c.sourceRow) + "menu 6004\nwait-idle\nclick @" + c.view +
                     "\nmenu 104\nwait-idle\nmenu 31\nwait-idle\nmenu 31\nwait-idle\n" +
                     attributes_test::KeysDownToRow(kTargetRow) + "menu 6004\nwait-idle\nmenu 105\nwait-idle\n";
        }
        script += "shot " + at + "/worksheet.png\nput-file " + at + "/worksheet.pdf\nmenu 177\nwait-idle\n";
        script += "menu 4100\nwait-idle\nshot " + at + "/run.png\nput-file " + at + "/run.pdf\nmenu 177\nwait-idle\n";
        script += "menu 4100\nwait-idle\nquit\n";
        const std::string scriptFile = at + "/script.txt";
        files_test::WriteBytes(scriptFile, files_test::Bytes(script));
        std::string command = "TMPDIR='" + fFolder.Path() + "' XDG_CONFIG_HOME='" + fFolder.Path() + "/config' '" +
                              VANTIX_BINARY_DIR + "/vantix' --headless --script '" + scriptFile + "'";
        for (const std::string& file : files) command += " '" + file + "'";
        // A pasted view is left unsaved: the quit is then cancelled, as the user would.
        const std::string output = attributes_test::RunCommand(command).second;
        const struct {
            const char* where;
            PixelImage image;
        } kShown[] = {
            {"worksheet", LoadPixelImagePNG(at + "/worksheet.png")},
            {"Print One of the worksheet", FirstPage(at + "/worksheet.pdf")},
            {"run-mode window", LoadPixelImagePNG(at + "/run.png")},
            {"Print One of the run-mode window", FirstPage(at + "/run.pdf")},
        };
        for (const auto& shown : kShown) {
            SCOPED_TRACE(shown.where);
            ASSERT_FALSE(shown.image.IsEmpty()) << output;
            // The worksheet's own marks (a picture's class name, the handles of a view just
            // pasted) cover some of it; without it there is none at all.
            EXPECT_GE(PixelsOf(shown.image, c.color), c.pixels * 2 / 3) << output;
        }
    }
}

}  // namespace
