#include "framework/printing/StdPrintHandler.h"

#include <algorithm>
#include <optional>

#include "framework/foundation/Exceptions_AC.h"
#include "framework/documents/FileDialogs.h"
#include "framework/foundation/PascalString_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/menus/CommandStates.h"
#include "framework/toolbox/FileSpec.h"
#include "framework/toolbox/HostFiles.h"
#include "framework/toolbox/MacErrors.h"
#include "framework/toolbox/PrintPort.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/views/View.h"
#include "framework/windows/Window.h"

namespace {
PrintFileHook& Hook() {
    static PrintFileHook hook;
    return hook;
}
// A page break never falls closer than this to the one before: a view that answers a break
// going backwards (or nowhere) still prints, a point at a time at worst.
constexpr SInt32 kMinimumPage = 1;
// Breaks beyond this many pages are not worth a PDF: a hostile size ends in an error.
constexpr size_t kMaxPages = 10000;

SInt16 Pin16(SInt64 v) { return SInt16(std::clamp<SInt64>(v, -32767, 32767)); }

}  // namespace

void SetPrintFileHook(PrintFileHook hook) { Hook() = std::move(hook); }

TStdPrintHandler::TStdPrintHandler(TDocument* document, TView* view, bool hFixedSize, bool vFixedSize)
    : TBehavior(kPrintHandlerID), fDocument(document), fView(view), fHFixedSize(hFixedSize), fVFixedSize(vFixedSize) {
    InstallMargins(false);
    if (view) view->AddBehavior(this);
}

void TStdPrintHandler::InstallMargins(bool minimal) {
    fMinimalMargins = minimal;
    const SInt32 margin = minimal ? 18 : 36;
    const CLongPoint_AC paper = PaperSize(fFormat.paper);
    fPaper = CLongRect_AC(0, 0, paper.h, paper.v);
    fInk = CLongRect_AC(margin, margin, paper.h - margin, paper.v - margin);
}

void TStdPrintHandler::SetPageFormat(const PageFormat& format) {
    fFormat = format;
    InstallMargins(fMinimalMargins);
}

SInt32 TStdPrintHandler::GetViewPerPage(bool vertical) const {
    return vertical ? fInk.bottom - fInk.top : fInk.right - fInk.left;
}

CLongPoint_AC TStdPrintHandler::GetPrintedSize() const {
    if (!fView) return CLongPoint_AC();
    const CLongRect_AC extent = fView->GetPrintExtent();
    return CLongPoint_AC(std::max<SInt32>(0, extent.right), std::max<SInt32>(0, extent.bottom));
}

SInt32 TStdPrintHandler::DoBreakFollowing(bool vertical, SInt32 previousBreak, bool& automatic) {
    automatic = true;
    const CLongPoint_AC size = GetPrintedSize();
    return std::min(vertical ? size.v : size.h, previousBreak + GetViewPerPage(vertical));
}

void TStdPrintHandler::RecomputeBreaks() {
    for (bool vertical : {false, true}) {
        std::vector<SInt32>& breaks = vertical ? fVBreaks : fHBreaks;
        breaks.assign(1, 0);
        const SInt32 size = vertical ? GetPrintedSize().v : GetPrintedSize().h;
        while (breaks.back() < size) {
            if (breaks.size() > kMaxPages) ThrowIfError_AC(paramErr, "too many pages to print");
            bool automatic = true;
            SInt32 next = DoBreakFollowing(vertical, breaks.back(), automatic);
            next = std::clamp(next, breaks.back() + kMinimumPage, size);
            breaks.push_back(next);
        }
        if (breaks.size() == 1) breaks.push_back(0);  // an empty view still prints one page
    }
}

CLongRect_AC TStdPrintHandler::GetPageArea(SInt32 pageNumber) const {
    SInt32 rows = SInt32(fVBreaks.size()) - 1;
    if (pageNumber < 1 || pageNumber > MaxPageNumber() || rows < 1) return {};
    SInt32 column = (pageNumber - 1) / rows;
    SInt32 row = (pageNumber - 1) % rows;
    return CLongRect_AC(fHBreaks[size_t(column)], fVBreaks[size_t(row)], fHBreaks[size_t(column) + 1],
                        fVBreaks[size_t(row) + 1]);
}

void TStdPrintHandler::AdornPage() {
    CStr255_AC number(std::to_string(fPageNumber));
    TextFont(3);
    TextSize(9);
    SInt16 width = StringWidth(number.Pascal());
    MoveTo(Pin16((fPaper.left + fPaper.right - width) / 2), Pin16(fPaper.bottom - (fPaper.bottom - fInk.bottom) / 2));
    DrawString(number.Pascal());
}

void TStdPrintHandler::TurnPaperToFit() {
    if (!fView) return;
    const CLongPoint_AC size = GetPrintedSize();
    auto pagesFor = [&size](SInt64 inkWidth, SInt64 inkHeight) {
        auto across = [](SInt64 length, SInt64 page) {
            return page > 0 ? std::max<SInt64>(1, (length + page - 1) / page) : 1;
        };
        return across(std::max<SInt64>(0, size.h), inkWidth) * across(std::max<SInt64>(0, size.v), inkHeight);
    };
    const SInt64 inkWidth = fInk.right - fInk.left, inkHeight = fInk.bottom - fInk.top;
    if (fFormat.orientation == PageOrientation::kPortrait) return;
    if (fFormat.orientation == PageOrientation::kFewestPages &&
        pagesFor(inkHeight, inkWidth) >= pagesFor(inkWidth, inkHeight))
        return;
    // Landscape: the same margins around the paper turned a quarter.
    const CLongRect_AC paper = fPaper, ink = fInk;
    fPaper = CLongRect_AC(paper.top, paper.left, paper.bottom, paper.right);
    fInk = CLongRect_AC(ink.top, ink.left, ink.bottom, ink.right);
}

void TStdPrintHandler::Print(const std::string& path) {
    if (!fView) ThrowIfError_AC(paramErr, "nothing to print");
    // A view a little wider than the paper and not too tall (a window, as a rule) prints on one
    // page turned sideways, not on a second page holding only its right edge.
    const CLongRect_AC portraitPaper = fPaper, portraitInk = fInk;
    CScopeExit_AC restore([&] {
        fPaper = portraitPaper;
        fInk = portraitInk;
    });
    TurnPaperToFit();
    RecomputeBreaks();
    const double width = fPaper.right - fPaper.left;
    const double height = fPaper.bottom - fPaper.top;
    PrintPort port;
    if (!port.BeginDocument({}, width, height)) ThrowIfError_AC(ioErr, "cannot start the PDF");
    {
        CSavePort saved;
        // The views find the resources they show where they find them on the screen.
        std::optional<CSaveResFile_AC> drawingFile;
        if (const TWindow* window = fView->GetWindow())
            if (const SInt16 refNum = window->GetDrawingResFile(); refNum > 0) drawingFile.emplace(refNum);
        for (fPageNumber = 1; fPageNumber <= MaxPageNumber(); ++fPageNumber) {
            CLongRect_AC area = GetPageArea(fPageNumber);
            SetPageOffset(CLongPoint_AC(area.left, area.top));
            if (!port.BeginPage()) ThrowIfError_AC(ioErr, "cannot add a page");
            // The page's drawing goes onto the PDF page as it is drawn: shapes and text as
            // outlines, so that they print at the printer's resolution, not the screen's.
            CGrafPort page{SInt32(width), SInt32(height)};
            page.SetVectorContext(port.GetContext());
            // The view's (0, 0) lies where the page's area starts on the ink.
            fView->DrawIntoPort(&page, area, CLongPoint_AC(fInk.left - fPageOffset.h, fInk.top - fPageOffset.v));
            SetPort(&page);
            SetOrigin(0, 0);
            Rect all{0, 0, Pin16(height), Pin16(width)};
            ClipRect(&all);
            AdornPage();
            page.SetVectorContext(nullptr);
            port.EndPage();
        }
        fPageNumber = 0;
    }
    if (!port.EndDocument()) ThrowIfError_AC(ioErr, "cannot finish the PDF");
    // Staged beside the target and renamed over it only once all of it is written: a failed
    // print leaves an earlier PDF of the name as it was.
    HostFileBatch batch;
    std::string why;
    OSErr error = batch.StageFile(path, port.GetDocumentBytes(), &why, LinkTarget::Replace);
    if (error == noErr) error = batch.Commit(&why);
    if (error != noErr) ThrowIfError_AC(ioErr, "cannot write " + path + (why.empty() ? "" : ": " + why));
}

void TStdPrintHandler::DoSetupMenus() {
    Enable(cPageSetup, true);
    Enable(cPrintOne, fView != nullptr);
    Enable(cPrint, fView != nullptr);
    TBehavior::DoSetupMenus();
}

void TStdPrintHandler::DoMenuCommand(CommandNumber command) {
    if (command == cPageSetup) {
        PageFormat format = fFormat;
        if (PageSetupDialog(format)) SetPageFormat(format);
        return;
    }
    if (command != cPrintOne && command != cPrint) {
        TBehavior::DoMenuCommand(command);
        return;
    }
    const std::string suggested = "Untitled.pdf";
    std::string path;
    if (const PrintFileHook& hook = Hook())
        path = hook(suggested);
    else if (FSSpec reply; PutFile(CStr255_AC("Save the printed pages as:"), CStr255_AC(suggested), &reply))
        path = reply.Path();
    if (path.empty()) return;  // cancelled
    Print(path);
}
