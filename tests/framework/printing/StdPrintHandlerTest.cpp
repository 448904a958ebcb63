// A view taller than a page prints as several PDF pages, each adorned with its number; the
// print commands write the PDF the put-file answer names and nothing when it is cancelled.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/application/TestDriver.h"
#include "framework/documents/FileDialogs.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/menus/CommandStates.h"
#include "framework/printing/StdPrintHandler.h"
#include "framework/toolbox/Fonts.h"
#include "framework/toolbox/MacErrors.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/views/AdornerList.h"
#include "framework/views/Adorners.h"
#include "framework/views/DrawingEnvironment.h"
#include "framework/views/View.h"
#include "tests/framework/printing/PdfPages.h"

namespace {

namespace fs = std::filesystem;

struct TStripesView : TView {
    TStripesView() : TView(CLongPoint_AC(0, 0), CLongPoint_AC(400, 1000)) {}
    void Draw(const CLongRect_AC& area) override {
        fDrawn.push_back(area);
        for (SInt16 v = 0; v < 1000; v += 50) {
            Rect r{v, 0, SInt16(v + 10), 400};
            PaintRect(&r);
        }
    }
    std::vector<CLongRect_AC> fDrawn;
};

struct TRecordingHandler : TStdPrintHandler {
    using TStdPrintHandler::TStdPrintHandler;
    void AdornPage() override {
        fPages.push_back(std::to_string(GetPageNumber()) + "/" + std::to_string(MaxPageNumber()));
        TStdPrintHandler::AdornPage();
    }
    std::vector<std::string> fPages;
};

using pdfpages::ReadAll;

// Counts page objects ("/Type /Page" not followed by "s").
int CountPdfPages(const std::string& pdf) {
    int pages = 0;
    for (size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
        if (at + 11 >= pdf.size() || pdf[at + 11] != 's') ++pages;
    return pages;
}

struct PrintFixture : ::testing::Test {
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("vantix_print_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override {
        SetPrintFileHook(nullptr);
        fs::remove_all(dir);
    }
    fs::path dir;
    TStripesView view;
};

TEST_F(PrintFixture, ATallViewPrintsOnTwoNumberedPages) {
    auto* handler = new TRecordingHandler(nullptr, &view, false, false);
    fs::path pdf = dir / "tall.pdf";
    handler->Print(pdf.string());
    EXPECT_EQ(handler->fPages, (std::vector<std::string>{"1/2", "2/2"}));
    // The ink is 720 points high: the second page starts where the first ends.
    EXPECT_EQ(handler->GetPageArea(1), CLongRect_AC(0, 0, 400, 720));
    EXPECT_EQ(handler->GetPageArea(2), CLongRect_AC(0, 720, 400, 1000));
    ASSERT_EQ(view.fDrawn.size(), 2u);
    EXPECT_EQ(view.fDrawn[1], CLongRect_AC(0, 720, 400, 1000));

    std::string bytes = ReadAll(pdf);
    ASSERT_EQ(bytes.rfind("%PDF-", 0), 0u);
    EXPECT_EQ(CountPdfPages(bytes), 2);
    EXPECT_FALSE(fs::exists(pdf.string() + ".printing"));
    if (fs::exists("/usr/bin/pdfinfo")) {
        std::string command = "pdfinfo '" + pdf.string() + "' 2>/dev/null";
        std::string info;
        if (FILE* p = popen(command.c_str(), "r")) {
            char buffer[256];
            while (fgets(buffer, sizeof buffer, p)) info += buffer;
            pclose(p);
        }
        size_t at = info.find("Pages:");
        ASSERT_NE(at, std::string::npos) << info;
        EXPECT_EQ(std::stoi(info.substr(at + 6)), 2) << info;
    }
}

// A window a little wider than the paper prints on one page turned sideways, not on a second
// page holding only its right edge; a view that takes as many pages either way stays upright.
TEST_F(PrintFixture, AViewThatFitsSidewaysPrintsOnOnePageTurned) {
    struct Case {
        const char* what;
        CLongPoint_AC size;
        std::vector<std::string> pages;
        bool landscape;
    } kCases[] = {{"a window 588 by 538", CLongPoint_AC(588, 538), {"1/1"}, true},
                  {"a tall listing", CLongPoint_AC(400, 1000), {"1/2", "2/2"}, false},
                  {"a small view", CLongPoint_AC(100, 100), {"1/1"}, false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        TView printed(CLongPoint_AC(0, 0), c.size);
        auto* handler = new TRecordingHandler(nullptr, &printed, false, false);
        handler->InstallMargins(true);
        const fs::path pdf = dir / "page.pdf";
        handler->Print(pdf.string());
        EXPECT_EQ(handler->fPages, c.pages);
        // The paper is upright again for the next print.
        EXPECT_EQ(handler->GetInkRect(), CLongRect_AC(18, 18, 594, 774));
        const std::string bytes = ReadAll(pdf);
        EXPECT_EQ(bytes.find("792 612") != std::string::npos, c.landscape);
        EXPECT_EQ(bytes.find("612 792") != std::string::npos, !c.landscape);
    }
}

TEST_F(PrintFixture, MinimalMarginsFitMoreOfTheViewOnAPage) {
    TStdPrintHandler handler(nullptr, nullptr, true, false);
    handler.InstallMargins(true);
    EXPECT_EQ(handler.GetInkRect(), CLongRect_AC(18, 18, 594, 774));
    EXPECT_EQ(handler.GetViewPerPage(true), 756);
    EXPECT_TRUE(handler.HasFixedSize(false));
    EXPECT_THROW(handler.Print((dir / "none.pdf").string()), CException_AC);  // no view
}

TEST_F(PrintFixture, ThePrintCommandsWriteThePdfTheUserNamesAndNothingWhenCancelled) {
    auto* handler = new TStdPrintHandler(nullptr, &view, false, false);
    struct Case {
        CommandNumber command;
        std::string answer;
        bool written;
    };
    const Case cases[] = {{cPrintOne, "one.pdf", true}, {cPrint, "all.pdf", true}, {cPrint, "", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        SetPrintFileHook(
            [&](const std::string&) { return c.answer.empty() ? std::string() : (dir / c.answer).string(); });
        view.HandleMenuCommand(c.command);  // the handler sees its owner's commands first
        if (c.written) { EXPECT_EQ(CountPdfPages(ReadAll(dir / c.answer)), 2); }
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
    (void)handler;
}

// The page format chooses the paper and whether the pages lie sideways: always, never, or when
// the view then takes fewer pages.
TEST_F(PrintFixture, ThePageFormatChoosesThePaperAndTheOrientation) {
    TView wide(CLongPoint_AC(0, 0), CLongPoint_AC(700, 300));
    struct Case {
        const char* what;
        TView* view;
        PageFormat format;
        const char* mediaBox;
        int pages;
    };
    const Case cases[] = {
        {"a tall view upright on Letter", &view, {}, "/MediaBox [ 0 0 612 792 ]", 2},
        {"a wide view sideways, on one page", &wide, {}, "/MediaBox [ 0 0 792 612 ]", 1},
        {"a wide view held upright",
         &wide,
         {PaperKind::kLetter, PageOrientation::kPortrait},
         "/MediaBox [ 0 0 612 792 ]",
         2},
        {"a tall view turned on A4",
         &view,
         {PaperKind::kA4, PageOrientation::kLandscape},
         "/MediaBox [ 0 0 842 595 ]",
         2},
        {"A4 upright", &view, {PaperKind::kA4, PageOrientation::kFewestPages}, "/MediaBox [ 0 0 595 842 ]", 2},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TStdPrintHandler handler(nullptr, nullptr, false, false);
        handler.InstallMargins(true);
        handler.SetPageFormat(c.format);
        // The margins stay as installed on the new paper.
        const CLongPoint_AC paper = PaperSize(c.format.paper);
        EXPECT_EQ(handler.GetInkRect(), CLongRect_AC(18, 18, paper.h - 18, paper.v - 18));
        auto* printer = new TStdPrintHandler(nullptr, c.view, false, false);
        printer->SetPageFormat(c.format);
        const fs::path pdf = dir / ("format" + std::to_string(++n) + ".pdf");
        printer->Print(pdf.string());
        const std::string bytes = ReadAll(pdf);
        EXPECT_NE(bytes.find(c.mediaBox), std::string::npos);
        EXPECT_EQ(CountPdfPages(bytes), c.pages);
        // Printing turns the paper back: the format is the user's, not the last view's.
        EXPECT_EQ(printer->GetPaperRect(), CLongRect_AC(0, 0, paper.h, paper.v));
        c.view->RemoveBehavior(printer);
        delete printer;
    }
}

TEST_F(PrintFixture, AnUnwritablePathIsAnErrorAndLeavesNoFile) {
    TStdPrintHandler* handler = new TStdPrintHandler(nullptr, &view, false, false);
    fs::path target = dir / "missing" / "out.pdf";
    try {
        handler->Print(target.string());
        FAIL() << "no error";
    } catch (const CException_AC& e) { EXPECT_EQ(e.GetError(), ioErr); }
    EXPECT_FALSE(fs::exists(dir / "missing"));
}

// A view whose breaks go backwards still prints, each page at least a point tall.
struct TBackwardsHandler : TStdPrintHandler {
    using TStdPrintHandler::TStdPrintHandler;
    SInt32 DoBreakFollowing(bool vertical, SInt32 previousBreak, bool& automatic) override {
        if (!vertical) return TStdPrintHandler::DoBreakFollowing(vertical, previousBreak, automatic);
        automatic = false;
        return previousBreak == 0 ? 990 : -5;
    }
};

TEST_F(PrintFixture, BreaksThatGoBackwardsStillMoveOn) {
    auto* handler = new TBackwardsHandler(nullptr, &view, false, false);
    handler->RecomputeBreaks();
    EXPECT_EQ(handler->MaxPageNumber(), 11);
    EXPECT_EQ(handler->GetPageArea(2), CLongRect_AC(0, 990, 400, 991));
}

// Draws an oval, the behaviors' share of a page.
struct TOvalBehavior : TBehavior {
    void Draw(const CLongRect_AC& area) override {
        ++fDraws;
        Rect r{20, 20, 60, 100};
        PaintOval(&r);
        TBehavior::Draw(area);
    }
    int fDraws = 0;
};

TEST_F(PrintFixture, PagesGoThroughTheWholeDrawingOfTheView) {
    TView page(CLongPoint_AC(0, 0), CLongPoint_AC(300, 200));
    auto* environment = new TDrawingEnvironment;
    environment->fForeColor = CRGBColor_AC(0xFFFF, 0, 0);
    page.SetDrawingEnvironment(environment);
    page.AddAdorner(new TFrameAdorner, kAdornAfter);
    auto* oval = new TOvalBehavior;
    page.AddBehavior(oval);
    auto* stripes = new TStripesView;
    stripes->Resize(CLongPoint_AC(100, 100), false);
    stripes->Locate(CLongPoint_AC(150, 50), false);
    page.AddSubView(stripes);
    auto* handler = new TStdPrintHandler(nullptr, &page, false, false);
    fs::path pdf = dir / "whole.pdf";
    handler->Print(pdf.string());
    EXPECT_EQ(oval->fDraws, 1);
    EXPECT_EQ(stripes->fDrawn.size(), 1u);

    PixelImage image = pdfpages::Rasterize(pdf, 72);
    if (image.IsEmpty()) return;  // no rasterizer here: the drawing calls above are the check
    ASSERT_EQ(image.width, 612);
    // The ink starts half an inch in: the view's (0, 0) is the paper's (36, 36). The reader may
    // smooth the page's pixels a little, so colours are told apart, not matched exactly.
    auto red = [&](SInt32 x, SInt32 y) {
        UInt32 p = image.At(x, y);
        const SInt32 r = SInt32(p >> 16), g = SInt32((p >> 8) & 0xFF), b = SInt32(p & 0xFF);
        return r > 0xC0 && r - g > 0x40 && r - b > 0x40;
    };
    auto gray = [&](SInt32 x, SInt32 y) { return image.At(x, y) & 0xFF; };
    EXPECT_TRUE(red(36 + 60, 36 + 40));         // the behavior's oval, in the environment's red
    EXPECT_TRUE(red(36, 36 + 100));             // the frame adorner's left edge
    EXPECT_TRUE(red(36 + 299, 36 + 100));       // and its right edge
    EXPECT_LT(gray(36 + 200, 36 + 55), 0x40u);  // the subview's own stripes, in black
    EXPECT_GT(gray(36 + 200, 36 + 65), 0xC0u);
    EXPECT_GT(gray(20, 20), 0xC0u);  // the margin stays white
}

TEST_F(PrintFixture, WithoutAnAnswerSetThePrintCommandPosesThePutFileDialog) {
    CTestDriver driver;
    auto* handler = new TStdPrintHandler(nullptr, &view, false, false);
    std::string prompt;
    int posed = 0;
    driver.AnswerModals([&](TWindow*) {
        ++posed;
        CFileDialogState* state = GetPosedFileDialog();
        state->folder = dir.string();
        state->name = CStr255_AC("posed.pdf");
        return IdentifierType(kFileDialogOK);
    });
    view.HandleMenuCommand(cPrint);
    EXPECT_EQ(posed, 1);
    EXPECT_EQ(CountPdfPages(ReadAll(dir / "posed.pdf")), 2);
    // Only the PDF: its temporary went with the rename.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);

    driver.AnswerModals([&](TWindow*) { return IdentifierType(kFileDialogCancel); });
    fs::remove(dir / "posed.pdf");
    view.HandleMenuCommand(cPrint);
    EXPECT_FALSE(fs::exists(dir / "posed.pdf"));
    (void)handler;
}

// A page of text and rules, as a document's view would print.
struct TTextPageView : TView {
    TTextPageView() : TView(CLongPoint_AC(0, 0), CLongPoint_AC(400, 300)) {}
    void Draw(const CLongRect_AC&) override {
        TextFont(kFontIDTimes);
        TextSize(14);
        for (SInt16 line = 0; line < 10; ++line) {
            MoveTo(10, SInt16(30 + line * 25));
            DrawString(reinterpret_cast<const UInt8*>("\x0D"
                                                      "A line of text"));
            MoveTo(10, SInt16(35 + line * 25));
            LineTo(390, SInt16(35 + line * 25));
        }
    }
};

TEST_F(PrintFixture, PagesOfTextAndRulesPrintAsTextAndOutlinesNotAsPictures) {
    TTextPageView page;
    auto* handler = new TStdPrintHandler(nullptr, &page, false, false);
    fs::path pdf = dir / "text.pdf";
    handler->Print(pdf.string());
    std::string bytes = ReadAll(pdf);
    EXPECT_NE(bytes.find("/FontFile"), std::string::npos);
    EXPECT_NE(bytes.find("DejaVuSerif"), std::string::npos);  // the face that prints Times
    EXPECT_TRUE(pdfpages::ImageWidths(bytes).empty());
}

}  // namespace
