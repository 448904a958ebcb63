/*
 * Implements the hierarchy window and the print handler for its listing. IHierarchyWindow finds
 * and sets up the TDecompView subview. The window's update notices and keys then act through that
 * view and the manager. SetZoomLimits sets the resize limits and, before the window shows, its
 * place and size from the remembered attributes or from the rows. The print handler lays every
 * page out around a body inset kBodyInset from the ink. Page breaks, the page offset and the
 * adornment all work from that body, so the rows stay inside the frame, clear of the title and the
 * footer.
 */
#include "editor/hierarchy/HierarchyWindow.h"

#include <algorithm>
#include <ctime>
#include <string>

#include "app/manager/VBCManager.h"
#include "app/widgets/WindowPlacement.h"
#include "app/manager/WindowKinds.h"
#include "editor/hierarchy/DecompView.h"
#include "editor/EditorGlobals.h"
#include "editor/EditorUnits.h"
#include "editor/worksheet/InterAction.h"
#include "framework/application/Application.h"
#include "framework/backend/Screen.h"
#include "framework/events/ToolboxEvent.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/menus/CommandStates.h"
#include "framework/toolbox/KeyCodes.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/views/ScrollBar.h"
#include "framework/windows/WindowManager.h"

namespace {

// The page adornment's distances: the frame's inset from the ink and its corners, the title's
// and the footer's distance from the ink's top and bottom.
constexpr SInt16 kFrameInset = 24;
constexpr SInt16 kFrameCorner = 24;
constexpr SInt16 kTitleTop = 8;
constexpr SInt16 kFooterBaseline = 8;
// The rows keep this far inside the frame, clear of its line and its rounded corners.
constexpr SInt16 kBodyMargin = 6;
// 24 + 6 = 30 on each side; on ink 612 wide the body is 612 - 60 = 552 wide.
constexpr SInt16 kBodyInset = kFrameInset + kBodyMargin;
constexpr SInt16 kApplicationFont = 1;

// Without an application or a window manager, a fixed QuickDraw rect {top, left, bottom, right}
// stands in: 800 wide and 600 tall.
Rect ScreenBounds() {
    if (gApplication && gApplication->GetWindowManager())
        return gApplication->GetWindowManager()->GetScreen().GetBounds();
    return Rect{0, 0, 600, 800};
}

// The date in its long form and the time without seconds.
std::string DateAndTime() {
    // strftime pads %e and %l with a leading space for one-digit values, so both strings are
    // trimmed before they are joined.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char date[64] = {0}, time[32] = {0};
    std::strftime(date, sizeof date, "%A, %B %e, %Y", &local);
    std::strftime(time, sizeof time, "%l:%M %p", &local);
    auto trim = [](std::string text) {
        std::string out;
        for (char c : text)
            if (c != ' ' || (!out.empty() && out.back() != ' ')) out += c;
        while (!out.empty() && out.back() == ' ') out.pop_back();
        return out;
    };
    // Three spaces separate the date from the time on the footer line.
    return trim(date) + "   " + trim(time);
}

void DrawTextAt(const CStr255_AC& text, SInt16 left, SInt16 baseline) {
    MoveTo(left, baseline);
    DrawString(text.Pascal());
}

}  // namespace

// ---- THierarchyWindow ---------------------------------------------------------------------------

void THierarchyWindow::IHierarchyWindow(CVBCManager* manager) {
    // The base setup comes first, because the hierarchy view is looked up among the subviews it
    // provides.
    IDisplayWindow(manager, kHierarchyWindowKind);
    // The cast gives null when the subview is missing or is not a TDecompView; the check below
    // runs before that pointer is used.
    auto* view = dynamic_cast<TDecompView*>(SearchSubView(kDecompViewID));
    ThrowIfBadAlloc_AC(view);
    fDecompView = view;
    fDecompView->IDecompView(manager);
    // The template data window becomes a dependent only when there is a manager and that window is
    // open at this moment.
    if (TManagedWindow* templates = manager ? manager->GetWindowOfKind(kTemplateDataWindowKind) : nullptr)
        AddDependent(templates);
}

void THierarchyWindow::UpdateView(bool) {
    if (fDecompView) fDecompView->UpdateDecompView();
}

void THierarchyWindow::UpdateStructure(bool redraw) {
    if (fDecompView) fDecompView->UpdateStructure(redraw);
}

void THierarchyWindow::UpdateAttributes(bool redraw) {
    if (fDecompView) fDecompView->UpdateAttributes(redraw);
}

void THierarchyWindow::UpdateType(bool redraw) { UpdateAttributes(redraw); }

// The selection is emptied, the view redrawn and updated, and then rebuilt by its own update, in
// that order.
void THierarchyWindow::UpdateBedorners(bool) {
    if (!fDecompView) return;
    fDecompView->SetEmptySelection(false);
    fDecompView->ForceRedraw();
    fDecompView->Update();
    fDecompView->UpdateDecompView();
}

void THierarchyWindow::DoKeyEvent(TToolboxEvent* event) {
    CVBCManager* manager = GetManager();
    // The character is read only when there is an event; without a manager or an event the base
    // class takes the key as it stands.
    const UInt8 c = event ? event->GetCharCode() : 0;
    if (!manager || !event) return TDisplayWindow::DoKeyEvent(event);
    switch (c) {
        case kCharEnter:
        case kCharReturn: manager->OpenAttributesWindow(); return;
        case kCharBackspace: DoMenuCommand(cClear); return;
        case kCharTab:
            // A row of 0 or less means the special view has no row, and Tab then does nothing.
            if (fDecompView)
                if (SInt32 row = fDecompView->RowFromView(manager->GetSpecialView()); row > 0)
                    // The row's view cell, which stands for the view: the selection becomes it.
                    fDecompView->SelectCell(CLongPoint_AC(2, row), false, true, true);
            return;
        case kCharLeftArrow:
        case kCharRightArrow:
        case kCharUpArrow:
        case kCharDownArrow:
            // When the special view has no interaction, the arrow key is swallowed rather than
            // passed to the base class.
            if (TInterAction* interaction = GetInterAction(manager->GetSpecialView())) interaction->DoKeyEvent(event);
            return;
        default: TDisplayWindow::DoKeyEvent(event);
    }
}

void THierarchyWindow::SetZoomLimits() {
    // The smallest size is 160 by 100; the largest is the screen less the margin, 796 by 596 on
    // the fallback screen.
    const Rect screen = ScreenBounds();
    SetResizeLimits(CLongPoint_AC(160, 100), CLongPoint_AC(screen.right - screen.left - kHierarchyScreenMargin,
                                                           screen.bottom - screen.top - kHierarchyScreenMargin));
    // Placing and sizing happen only while the window is not yet shown or open; afterwards only
    // the limits and ForceOnScreen apply.
    if (!IsShown() || !IsOpen()) {
        WndAttributeRec remembered;
        if (CVBCManager* manager = GetManager()) manager->GetWndAttributeRec(&remembered, kHierarchyWindowKind);
        // A layout's own place is the screen's corner: a first window is staggered as the
        // resource's other new windows are.
        if (remembered.fLocation.h == 0 && GetLocation() == CLongPoint_AC()) StaggerNewWindow(this);
        // A remembered horizontal location of 0 counts as none, and the window's own, possibly
        // staggered, location is used.
        CLongPoint_AC location = remembered.fLocation.h != 0 ? remembered.fLocation : GetLocation();
        CLongPoint_AC size = remembered.fSize;
        // A size is fitted to the rows only when no width is remembered.
        if (size.h == 0) {
            const SInt32 rows = fDecompView && fDecompView->GetInfoList() ? fDecompView->GetInfoList()->GetSize() : 0;
            // The height is never less than the current one and is then capped by the room below
            // the window; with no view or info list, rows is 0.
            const SInt32 wanted = std::max<SInt32>(rows * kDecompRowHeight + kHierarchyChromeHeight, GetSize().v);
            // As wide as the rows too, beside the vertical scroll bar.
            const SInt32 rowsWidth = fDecompView ? fDecompView->GetSize().h + kScrollBarWidth : 0;
            // Example: screen right 800, location 50, margin 4 leave 746; rows 900 wide give
            // min(900, 746) = 746, and with a current width of 300 the width is 746.
            const SInt32 width = std::max<SInt32>(
                GetSize().h, std::min<SInt32>(rowsWidth, screen.right - location.h - kHierarchyScreenMargin));
            size = CLongPoint_AC(width, std::min<SInt32>(wanted, screen.bottom - location.v - kHierarchyScreenMargin));
        }
        TWindow::Locate(location, false);
        TWindow::Resize(size, false);
    }
    // This runs in every case, so even a window already shown is pulled back onto the screen.
    ForceOnScreen();
}

// ---- TDecompPrintHandler ------------------------------------------------------------------------

TDecompPrintHandler::TDecompPrintHandler(TDocument* document, TDecompView* view, bool hFixedSize, bool vFixedSize)
    : TStdPrintHandler(document, view, hFixedSize, vFixedSize), fDecompView(view) {}

// Both sides are floored at 0, so ink narrower than twice the inset gives an empty body rather
// than a negative one.
CLongPoint_AC TDecompPrintHandler::GetBodySize() const {
    const CLongRect_AC ink = GetInkRect();
    return CLongPoint_AC(std::max<SInt32>(0, ink.right - ink.left - 2 * kBodyInset),
                         std::max<SInt32>(0, ink.bottom - ink.top - 2 * kBodyInset));
}

// Every break is automatic. Horizontal steps go one body width at a time, capped at the view's
// extent. Vertical breaks are left to the view, which is given the body height.
SInt32 TDecompPrintHandler::DoBreakFollowing(bool vertical, SInt32 previousBreak, bool& automatic) {
    automatic = true;
    // A page holds what fits inside its frame, not the whole ink: the frame, the title and the
    // footer take the rest.
    const CLongPoint_AC body = GetBodySize();
    if (!vertical || !fDecompView) {
        const SInt32 size = fDecompView ? (vertical ? fDecompView->GetSize().v : fDecompView->GetSize().h) : 0;
        // Example: view 1000 wide, body 552, previous break 552 gives min(1000, 1104) = 1000. The
        // step is at least 1 even with an empty body. Without a view the result is 0.
        return std::min(size, previousBreak + std::max<SInt32>(1, vertical ? body.v : body.h));
    }
    return fDecompView->DoBreakFollowing(vertical, previousBreak, body.v);
}

void TDecompPrintHandler::SetPageOffset(const CLongPoint_AC& offset) {
    // The base offset is set first, and then moved by kBodyInset up and to the left for every
    // page.
    TStdPrintHandler::SetPageOffset(offset);
    // Every page's rows start inside its frame, below the title: the later pages have the same
    // frame and title as the first.
    MovePageOffset(CLongPoint_AC(-kBodyInset, -kBodyInset));
}

void TDecompPrintHandler::AdornPage() {
    const CLongRect_AC ink = GetInkRect();
    PenNormal();
    // The frame lies kFrameInset inside the ink; the long coordinates are cut to 16 bits for
    // QuickDraw.
    const Rect frame{SInt16(ink.top + kFrameInset), SInt16(ink.left + kFrameInset), SInt16(ink.bottom - kFrameInset),
                     SInt16(ink.right - kFrameInset)};
    FrameRoundRect(&frame, kFrameCorner, kFrameCorner);

    FontInfo info;
    TextFont(kApplicationFont);
    TextFace(bold);
    TextSize(12);
    GetFontInfo(&info);
    const SInt16 titleWidth = StringWidth(fTitle.Pascal());
    // The title is centred between the frame's sides: a frame 24 to 588 and a title 100 wide put
    // it at (612 - 100) / 2 = 256. Its baseline is one ascent below ink.top + kTitleTop.
    DrawTextAt(fTitle, SInt16((frame.left + frame.right - titleWidth) / 2), SInt16(ink.top + kTitleTop + info.ascent));

    TextFace(normal);
    TextSize(9);
    // The footer's baseline is kFooterBaseline above the ink's bottom, below the frame, whose
    // bottom is kFrameInset up.
    const SInt16 baseline = SInt16(ink.bottom - kFooterBaseline);
    const CStr255_AC stamp(DateAndTime());
    DrawTextAt(stamp, SInt16((frame.left + frame.right - StringWidth(stamp.Pascal())) / 2), baseline);
    // The leading space keeps the page number apart from the stamp when the two footer texts come
    // close.
    const CStr255_AC page(" Page " + std::to_string(GetPageNumber()) + " of " + std::to_string(MaxPageNumber()));
    DrawTextAt(page, SInt16(frame.right - StringWidth(page.Pascal())), baseline);
    // The footer numbers the page: the framework's own page number would print it a second
    // time, under the footer.
}

namespace {

// The window is made from its view resource and then set up as a hierarchy window before it is
// handed back.
UnregisteredWindow<TManagedWindow> MakeHierarchyWindow(CVBCManager& manager) {
    UnregisteredWindow<TManagedWindow> made = manager.MakeDisplayWindow(kHierarchyWindowViewID);
    WindowAs<THierarchyWindow>(made).IHierarchyWindow(&manager);
    return made;
}

}  // namespace

// The class is registered under its name, and the maker is tied to the hierarchy window kind.
void InitUHierWnd() {
    CClassRegistration_AC::RegisterClass_AC<THierarchyWindow>("THierarchyWindow");
    SetWindowMaker(kHierarchyWindowKind, MakeHierarchyWindow, true);
}
