/*
 * Exercises a PDF-writing port in its required call order: BeginDocument opens a file, or an
 * in-memory buffer when the path is empty; each BeginPage starts a page whose cairo context the
 * test draws into; EndDocument finishes the output. The first test reads the file back, counts its
 * page objects and checks the landscape media box, and also asks the pdfinfo tool when it is
 * installed. The second test keeps the bytes in memory and checks that calls made out of order, or
 * with a zero size or an unwritable path, are refused.
 */
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "framework/toolbox/PrintPort.h"
#include "tests/framework/toolbox/TestBytes.h"

namespace {

// Page objects of an uncompressed object table: "/Type /Page" but not "/Type /Pages".
int CountPages(const std::string& pdf) {
    int pages = 0;
    // "/Type /Pages" is exactly 12 characters, so a match that continues with "s" is the page-tree
    // node and is skipped; counting the bare string would add one for that node.
    for (size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
        if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
    return pages;
}

void DrawPage(cairo_t* cr, double x) {
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_rectangle(cr, x, 72, 144, 36);
    cairo_fill(cr);
}

TEST(PrintPort, WritesAPdfWithOnePagePerBeginPage) {
    const std::string path = testbytes::ImagePath("two-pages.pdf");
    std::remove(path.c_str());
    PrintPort port;
    ASSERT_TRUE(port.BeginDocument(path, 612, 792));
    // No page has begun yet, so there is no drawing context to hand out.
    EXPECT_EQ(port.GetContext(), nullptr);
    ASSERT_TRUE(port.BeginPage());
    DrawPage(port.GetContext(), 72);
    port.EndPage();
    // No EndPage follows this page, yet EndDocument still counts it, as the page total of 2 shows.
    ASSERT_TRUE(port.BeginPage(792, 612));  // a landscape page
    DrawPage(port.GetContext(), 144);
    EXPECT_TRUE(port.EndDocument());
    EXPECT_EQ(port.GetPageCount(), 2);
    EXPECT_FALSE(port.IsDocumentOpen());

    std::ifstream in(path, std::ios::binary);
    std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
    EXPECT_EQ(CountPages(pdf), 2);
    EXPECT_NE(pdf.find("/MediaBox [ 0 0 792 612 ]"), std::string::npos);

    if (std::system("command -v pdfinfo >/dev/null 2>&1") == 0) {
        const std::string info = testbytes::ImagePath("two-pages.txt");
        ASSERT_EQ(std::system(("pdfinfo " + path + " > " + info).c_str()), 0);
        std::ifstream text(info);
        std::string all((std::istreambuf_iterator<char>(text)), std::istreambuf_iterator<char>());
        const size_t at = all.find("\nPages:");
        ASSERT_NE(at, std::string::npos) << all;
        // The offset of 7 skips "\nPages:" itself; atoi then skips the spaces before the number.
        EXPECT_EQ(std::atoi(all.c_str() + at + 7), 2) << all;
    }
}

TEST(PrintPort, KeepsTheDocumentInMemoryAndRefusesMisuse) {
    PrintPort port;
    EXPECT_FALSE(port.BeginPage());
    // A zero width is refused. An empty path keeps the PDF in memory, where GetDocumentBytes later
    // reads it.
    EXPECT_FALSE(port.BeginDocument("", 0, 792));
    ASSERT_TRUE(port.BeginDocument("", 612, 792));
    EXPECT_FALSE(port.BeginDocument("", 612, 792));
    // No EndPage comes between pages, yet three page objects are counted, so each BeginPage still
    // adds its page.
    for (int page = 0; page < 3; ++page) {
        ASSERT_TRUE(port.BeginPage());
        DrawPage(port.GetContext(), 72 + page * 10);
    }
    EXPECT_TRUE(port.EndDocument());
    const auto& bytes = port.GetDocumentBytes();
    std::string pdf(bytes.begin(), bytes.end());
    EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
    EXPECT_EQ(CountPages(pdf), 3);

    PrintPort bad;
    EXPECT_FALSE(bad.BeginDocument("/nonexistent-folder/x.pdf", 612, 792));
}

}  // namespace
