// The program itself, driven headless on copies of the real views file: File > Print from a
// worksheet prints the View's views, on as many pages as they reach and no more, without the
// editor's selection.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "framework/toolbox/QuickDraw.h"
#include "tests/app/ViewWritingTestSupport.h"
#include "tests/attributes/ScriptRunSupport.h"
#include "tests/framework/printing/PdfPages.h"

namespace {

// The worksheet prints with quarter-inch margins (18 dots a page drawn a dot a point), and the
// page number sits below the ink.
constexpr SInt32 kMargin = 18;

int PageCount(const std::string& pdf) {
    const std::string bytes = pdfpages::ReadAll(pdf);
    static const std::regex page(R"(/Type\s*/Page\b)");
    return int(std::distance(std::sregex_iterator(bytes.begin(), bytes.end(), page), std::sregex_iterator()));
}

// Dark pixels of the page above its bottom margin: what the views drew, not the page number.
int InkedPixels(const PixelImage& page) {
    int count = 0;
    for (SInt32 y = 0; y < page.height - kMargin; ++y)
        for (SInt32 x = 0; x < page.width; ++x) {
            const UInt32 p = page.At(x, y);
            count += ((p >> 16) & 0xFF) < 0x80 || ((p >> 8) & 0xFF) < 0x80 || (p & 0xFF) < 0x80;
        }
    return count;
}

// Replaces the one run of `from` in the handle's bytes by `to`.
void Patch(Handle h, const std::vector<UInt8>& from, const std::vector<UInt8>& to) {
    auto* bytes = reinterpret_cast<UInt8*>(*h);
    const std::vector<UInt8> all(bytes, bytes + GetHandleSize(h));
    const auto at = std::search(all.begin(), all.end(), from.begin(), from.end());
    ASSERT_NE(at, all.end());
    ASSERT_EQ(std::search(at + 1, all.end(), from.begin(), from.end()), all.end()) << "more than one run";
    std::memcpy(bytes + (at - all.begin()), to.data(), to.size());
}

class WorksheetPrint : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(std::string(VANTIX_BINARY_DIR) + "/vantix"))
            GTEST_SKIP() << "this build has no desktop program (VANTIX_DESKTOP is off)";
        if (!std::filesystem::exists("/usr/bin/pdftoppm")) GTEST_SKIP() << "no pdftoppm on this machine";
    }
    // Runs the gestures on the file, then prints the worksheet to `pdf` with File > Print.
    std::string Print(const std::string& file, const std::string& gestures, const std::string& pdf) {
        const std::string script = pdf + ".txt";
        files_test::WriteBytes(script,
                               files_test::Bytes(gestures + "put-file " + pdf + "\nmenu 177\nwait-idle\nquit\n"));
        return attributes_test::RunProgram(fFolder, script, file).second;
    }
    files_test::TempFolder fFolder;
};

// Each row prints the worksheet of one View and counts the pages, every one of which shows some
// of the views. Views 1200 (40 x 256) and 1041 (20 x 402) have no window: printed to what their
// views reach, one page each, where the worksheet's room around them made twelve, eleven blank.
// View 1010's window, grown to 560 x 760 with a check box moved to its bottom, needs two pages
// (sideways, its 638-wide views fit across), the second holding the check box.
TEST_F(WorksheetPrint, AViewPrintsOnThePagesItsViewsReachEachShowingSomeOfThem) {
    const struct {
        const char* what;
        int row;
        bool grown;
        int pages;
    } kCases[] = {
        {"View 1200", 17, false, 1},
        {"View 1041", 12, false, 1},
        {"View 1010 with a 560 x 760 window", 4, true, 2},
    };
    int run = 0;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        const std::string file = attributes_test::CopyOfRealViewsFile(fFolder, std::to_string(++run) + ".rsrc");
        if (c.grown)
            app_test::ChangeResource(file, 'View', 1010, [](Handle h) {
                // The window's size (512 x 658 as height and width), then 'chkb' at 476, 604.
                Patch(h, {0, 0, 0x02, 0x00, 0, 0, 0x02, 0x92}, {0, 0, 0x02, 0xF8, 0, 0, 0x02, 0x30});
                Patch(h, {0, 0, 0x01, 0xDC, 0, 0, 0x02, 0x5C}, {0, 0, 0x02, 0xE6, 0, 0, 0x01, 0xF4});
            });
        const std::string pdf = fFolder.Path() + "/worksheet-print-" + std::to_string(run) + ".pdf";
        const std::string output = Print(file, attributes_test::KeysDownToRow(c.row) + "menu 6004\nwait-idle\n", pdf);
        ASSERT_TRUE(std::filesystem::exists(pdf)) << output;
        EXPECT_EQ(PageCount(pdf), c.pages) << output;
        for (int page = 1; page <= PageCount(pdf); ++page) {
            SCOPED_TRACE("page " + std::to_string(page));
            const PixelImage image = pdfpages::Rasterize(pdf, 72, page);
            ASSERT_FALSE(image.IsEmpty());
            EXPECT_GT(InkedPixels(image), 20) << "a blank page";
        }
    }
}

// Two buttons of View 1040 clicked (the second with shift) show their selection on the
// worksheet; the page printed with them selected is the page printed with nothing selected.
TEST_F(WorksheetPrint, ThePrintedPageShowsNoSelection) {
    const std::string file = attributes_test::CopyOfRealViewsFile(fFolder);
    const std::string open = attributes_test::KeysDownToRow(11) + "menu 6004\nwait-idle\n";
    const std::string plainShot = fFolder.Path() + "/plain.png", selectedShot = fFolder.Path() + "/selected.png";
    const std::string plainPdf = fFolder.Path() + "/worksheet-selection-none.pdf",
                      selectedPdf = fFolder.Path() + "/worksheet-selection-two.pdf";
    const std::string plainOutput = Print(file, open + "shot " + plainShot + "\n", plainPdf);
    const std::string selectedOutput =
        Print(file, open + "click @canc\nclick @upda shift\nwait-idle\nshot " + selectedShot + "\n", selectedPdf);
    const PixelImage plainScreen = LoadPixelImagePNG(plainShot), selectedScreen = LoadPixelImagePNG(selectedShot);
    ASSERT_FALSE(plainScreen.IsEmpty()) << plainOutput;
    ASSERT_FALSE(selectedScreen.IsEmpty()) << selectedOutput;
    ASSERT_NE(plainScreen.pixels, selectedScreen.pixels) << "the clicks selected nothing: " << selectedOutput;
    const PixelImage plain = pdfpages::Rasterize(plainPdf, 144), selected = pdfpages::Rasterize(selectedPdf, 144);
    ASSERT_FALSE(plain.IsEmpty()) << plainOutput;
    ASSERT_FALSE(selected.IsEmpty()) << selectedOutput;
    ASSERT_EQ(plain.width, selected.width);
    ASSERT_EQ(plain.height, selected.height);
    int differing = 0;
    for (size_t i = 0; i < plain.pixels.size(); ++i) differing += plain.pixels[i] != selected.pixels[i];
    EXPECT_EQ(differing, 0) << "the selection's frame and handles are printed";
}

}  // namespace
