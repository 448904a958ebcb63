// Printing a view: the view's print extent is cut into pages at page breaks, each page is drawn
// through the full view drawing (drawing environments, adorners, behaviors, subviews) onto a
// PDF page (shapes and text as outlines) with its number in the bottom margin. The print
// commands (177 print one, 178 print) ask the user for the PDF's name through the put-file hook;
// Page Setup (176) chooses the paper and the orientation.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/foundation/Geometry_AC.h"
#include "framework/printing/PageSetup.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/views/Behavior.h"

class TDocument;
class TView;

// The put-file answer for a print: the path of the PDF, or empty when the user cancelled.
// Unset, the print commands pose the put-file dialog.
using PrintFileHook = std::function<std::string(const std::string& suggestedName)>;
void SetPrintFileHook(PrintFileHook hook);

// The identifier a print handler carries among its view's behaviors.
inline constexpr IdentifierType kPrintHandlerID = 'prnt';

class TStdPrintHandler : public TBehavior {
public:
    // Attaches itself to `view` as a behavior (the view frees it). The two size flags are
    // kept for views that ask; breaks fall a page's ink apart in both directions either way.
    TStdPrintHandler(TDocument* document, TView* view, bool hFixedSize, bool vFixedSize);

    // The paper of the page format; half-inch margins, or a quarter inch with `minimal`.
    void InstallMargins(bool minimal);
    const PageFormat& GetPageFormat() const { return fFormat; }
    void SetPageFormat(const PageFormat& format);
    CLongRect_AC GetPaperRect() const { return fPaper; }
    CLongRect_AC GetInkRect() const { return fInk; }  // the part of the paper the view prints on

    // What is printed of the view: from (0, 0) to the far corner of its print extent.
    CLongPoint_AC GetPrintedSize() const;
    // Breaks along one direction (h when `vertical` is false), in view coordinates: the first
    // is 0, the last the printed size's. A view may override where each break falls by
    // overriding DoBreakFollowing; `automatic` tells whether the break was the handler's.
    virtual SInt32 DoBreakFollowing(bool vertical, SInt32 previousBreak, bool& automatic);
    SInt32 GetViewPerPage(bool vertical) const;
    void RecomputeBreaks();
    SInt32 MaxPageNumber() const { return SInt32(fHBreaks.size() - 1) * SInt32(fVBreaks.size() - 1); }
    bool HasFixedSize(bool vertical) const { return vertical ? fVFixedSize : fHFixedSize; }
    SInt32 GetPageNumber() const { return fPageNumber; }  // the page being printed, from 1
    // The page's area of the view (pages go down first, then across).
    CLongRect_AC GetPageArea(SInt32 pageNumber) const;
    // The point of the view printed at the ink's top left; a handler may move it to leave
    // room on the page.
    virtual void SetPageOffset(const CLongPoint_AC& offset) { fPageOffset = offset; }
    const CLongPoint_AC& GetPageOffset() const { return fPageOffset; }

    // Draws on the paper after the view (the port's origin is the paper's top left); the
    // base version writes the page number in the bottom margin.
    virtual void AdornPage();

    // Prints every page to a PDF at `path`; the file appears only when all went well
    // (raises ioErr otherwise).
    void Print(const std::string& path);

    void DoSetupMenus() override;
    void DoMenuCommand(CommandNumber command) override;

protected:
    void MovePageOffset(const CLongPoint_AC& delta) { fPageOffset += delta; }

private:
    TDocument* fDocument = nullptr;  // not owned
    TView* fView = nullptr;          // not owned: our owner
    bool fHFixedSize = false;
    bool fVFixedSize = false;
    bool fMinimalMargins = false;
    PageFormat fFormat;
    // Turns the paper sideways as the page format asks: always, never, or when the view then
    // takes fewer pages. Print turns it back.
    void TurnPaperToFit();
    CLongRect_AC fPaper;
    CLongRect_AC fInk;
    std::vector<SInt32> fHBreaks;
    std::vector<SInt32> fVBreaks;
    SInt32 fPageNumber = 0;
    CLongPoint_AC fPageOffset;
};
