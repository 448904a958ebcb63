// A view taller than a page prints as several PDF pages, each adorned with its number; the
// print commands write the PDF the put-file answer names and nothing when it is cancelled.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/foundation/Exceptions_AC.h"
#include "framework/menus/CommandStates.h"
#include "framework/printing/StdPrintHandler.h"
#include "framework/toolbox/MacErrors.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/views/View.h"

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

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Counts page objects ("/Type /Page" not followed by "s").
int CountPdfPages(const std::string& pdf) {
    int pages = 0;
    for (size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
        if (at + 11 >= pdf.size() || pdf[at + 11] != 's') ++pages;
    return pages;
}

struct PrintFixture : ::testing::Test {
    void SetUp() override {
        dir = fs::temp_directory_path() / ("vantix_print_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                           "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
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
        SetPrintFileHook([&](const std::string&) { return c.answer.empty() ? std::string() : (dir / c.answer).string(); });
        view.HandleMenuCommand(c.command);  // the handler sees its owner's commands first
        if (c.written) {
            EXPECT_EQ(CountPdfPages(ReadAll(dir / c.answer)), 2);
        }
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
    (void)handler;
}

TEST_F(PrintFixture, AnUnwritablePathIsAnErrorAndLeavesNoFile) {
    TStdPrintHandler* handler = new TStdPrintHandler(nullptr, &view, false, false);
    fs::path target = dir / "missing" / "out.pdf";
    try {
        handler->Print(target.string());
        FAIL() << "no error";
    } catch (const CException_AC& e) {
        EXPECT_EQ(e.GetError(), ioErr);
    }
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

}  // namespace
