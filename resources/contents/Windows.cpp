// The editor's windows and dialogs. Where the system's own class of a window or of one of its
// views is not there yet, the framework class it derives from stands in its place (the system's
// class is named first, and is used as soon as it is registered).
#include <algorithm>
#include <cstddef>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/TextStyle_AC.h"
#include "framework/views/AdornerList.h"
#include "framework/views/Adorners.h"
#include "framework/toolbox/Fonts.h"
#include "framework/views/Control.h"
#include "framework/views/GridView.h"
#include "framework/views/Icon.h"
#include "framework/views/Pattern.h"
#include "framework/views/Picture.h"
#include "framework/views/MLTEView.h"
#include "framework/views/TEView.h"
#include "framework/views/TextStyleMetrics.h"
#include "framework/events/ToolboxEvent.h"
#include "framework/windows/WindowManager.h"
#include "resources/ApplicationResourceIDs.h"
#include "resources/ViewLayout.h"
#include "resources/WindowKinds.h"
#include "resources/contents/ApplicationResources.h"
#include "framework/foundation/ClassRegistration_AC.h"

namespace {

inline constexpr SInt16 kMovableModalProc = 5;
inline constexpr SInt16 kZoomDocumentProc = 8;
inline constexpr SInt16 kFloatingProc = 1985;  // the utility window with a title bar

std::unique_ptr<TWindow> DocumentWindow(std::string_view systemClass, std::string_view frameworkClass,
                                        CViewTexts& texts, std::string_view title, SInt32 width, SInt32 height) {
    std::unique_ptr<TWindow> window = NewLayoutWindow(systemClass, frameworkClass, texts, title, width, height);
    window->SetProcID(kZoomDocumentProc);
    window->SetCloseBox(true);
    window->SetResizable(true);
    // Closing one of the editor's windows leaves the document open with its view list.
    CWindowFlags flags = window->GetWindowFlags();
    flags.fClosesDocument = false;
    window->SetWindowFlags(flags);
    return window;
}

// A movable modal dialog centred on the screen, with no close box and a fixed size.
std::unique_ptr<TWindow> DialogWindow(CViewTexts& texts, std::string_view title, SInt32 width, SInt32 height,
                                      std::string_view systemClass = "TWindow") {
    std::unique_ptr<TWindow> window = NewLayoutWindow(systemClass, "TWindow", texts, title, width, height);
    window->SetProcID(kMovableModalProc);
    CWindowFlags flags = window->GetWindowFlags();
    flags.fHasCloseBox = false;
    flags.fResizable = false;
    flags.fCenterHorizontally = true;
    flags.fCenterVertically = true;
    flags.fClosesDocument = false;
    flags.fOpensWithDocument = false;
    window->SetWindowFlags(flags);
    return window;
}

void NoteFrames(TView& view, std::vector<std::pair<TView*, CLongPoint_AC>>& sizes) {
    for (SInt32 i = 0; i < view.CountSubViews(); ++i) {
        TView* sub = view.GetSubView(i);
        sizes.emplace_back(sub, sub->GetSize());
        NoteFrames(*sub, sizes);
    }
}

// Gives a window (and the views spanning it) the height its rows came to. Everything else keeps
// the size it was laid out with: a list sized relative to the dialog would otherwise shrink by
// what the window lost, to nothing.
void FitHeight(TWindow& window, SInt32 height) {
    const CLongPoint_AC before = window.GetSize();
    std::vector<TView*> spanning;
    for (SInt32 i = 0; i < window.CountSubViews(); ++i) {
        TView* sub = window.GetSubView(i);
        if (sub->GetLocation() == CLongPoint_AC(0, 0) && sub->GetSize() == before) spanning.push_back(sub);
    }
    std::vector<std::pair<TView*, CLongPoint_AC>> sizes;
    NoteFrames(window, sizes);
    window.Resize(CLongPoint_AC(before.h, height), false);
    // Whether or not the window's resize carried them along, they end at its size.
    for (TView* sub : spanning) sub->Resize(CLongPoint_AC(before.h, height), false);
    for (const auto& [view, size] : sizes)
        if (std::find(spanning.begin(), spanning.end(), view) == spanning.end()) view->Resize(size, false);
}

// A list (or grid) of the class inside a scroller with a vertical bar, filling the frame.
TView& AddList(TView& superView, ViewFrame frame, IdentifierType scrollerID, IdentifierType listID,
               std::string_view systemClass, std::string_view frameworkClass, IdentifierType barID) {
    TScroller& scroller = AddScroller(superView, frame, scrollerID, barID);
    std::unique_ptr<TView> list = NewSystemViewBase(systemClass, frameworkClass);
    const CLongPoint_AC size = scroller.GetSize();
    PlaceView(*list, 0, 0, size.h, size.v, listID);
    list->SetSizeDeterminers(sizeRelSuperView, sizeVariable);
    // The cells' texts start a little in from the list's edge, not flush against the window's.
    constexpr SInt16 kListColumnInset = 6;
    if (auto* grid = dynamic_cast<TGridView*>(list.get()))
        grid->SetInsets(grid->GetRowInset(), std::max(grid->GetColInset(), kListColumnInset));
    return AddSubView(scroller, std::move(list));
}

// --- Proto windows -------------------------------------------------------------------------

// What a new view resource's window is when the user adds one: a plain document window.
std::unique_ptr<TView> NewProtoWindow(CViewTexts& texts) {
    std::unique_ptr<TWindow> window = DocumentWindow("TWindow", "TWindow", texts, "Untitled", 320, 200);
    window->SetProcID(documentProc);
    // The user's window keeps the framework's default: it closes the document of its program.
    CWindowFlags flags = window->GetWindowFlags();
    flags.fClosesDocument = true;
    window->SetWindowFlags(flags);
    return window;
}

std::unique_ptr<TView> NewFloatingProtoWindow(CViewTexts& texts) {
    std::unique_ptr<TWindow> window = NewLayoutWindow("TFloatWindow", "TFloatWindow", texts, "Palette", 160, 120);
    window->SetProcID(kFloatingProc);
    window->SetFloats(true);
    return window;
}

// --- Worksheets ----------------------------------------------------------------------------

inline constexpr SInt32 kWorksheetWidth = 560;
inline constexpr SInt32 kWorksheetHeight = 400;
inline constexpr SInt32 kWorksheetStripHeight = 30;

// Below the strip, the scroller that holds the proto view, with room around it to move views.
void AddWorksheetScroller(TWindow& window) {
    TScroller& scroller =
        AddScroller(window, ScrollerFillingWindow(kWorksheetWidth, kWorksheetHeight, kWorksheetStripHeight), 'scrl',
                    'vbar', 'hbar', "TWSScroller");
    scroller.SetMaxTranslation(CLongPoint_AC(1800, 1800));
    window.SetResizeLimits(CLongPoint_AC(240, 160), CLongPoint_AC(32000, 32000));
}

// The edit worksheet: a strip with the window switch and the window's attributes above the
// scroller that holds the proto view.
std::unique_ptr<TView> Worksheet(CViewTexts& texts) {
    // Becomes a TWorksheetWindow, a TDisplayWindow.
    std::unique_ptr<TWindow> window =
        DocumentWindow("TWorksheetWindow", "TWindow", texts, "Worksheet", kWorksheetWidth, kWorksheetHeight);
    std::unique_ptr<TDialogView> strip = NewSystemView<TDialogView>("TWSDialogView");
    PlaceView(*strip, 0, 0, kWorksheetWidth, kWorksheetStripHeight, 'DLOG');
    strip->SetSizeDeterminers(sizeRelSuperView, sizeFixed);
    TDialogView& dialog = AddSubView(*window, std::move(strip));
    const char* const kHasWindow = "Has a window";
    AddCheckBox(
        dialog, texts,
        {kWindowMargin, (kWorksheetStripHeight - kCheckBoxHeight) / 2, CheckBoxWidth(kHasWindow), kCheckBoxHeight},
        'inWd', kHasWindow);
    const char* const kAttributes = "Window Attributes…";
    // A click is the window's command 'WArb'.
    AddButton(dialog, texts,
              {kWindowMargin + CheckBoxWidth(kHasWindow) + kButtonSpacing, (kWorksheetStripHeight - kButtonHeight) / 2,
               ButtonWidth(kAttributes), kButtonHeight},
              'WArb', kAttributes)
        .SetMessage(mCommandEvent);
    // Becomes a TWSScroller.
    AddWorksheetScroller(*window);
    return window;
}

// The run-mode worksheet: a status line over the scroller.
std::unique_ptr<TView> RunWorksheet(CViewTexts& texts) {
    std::unique_ptr<TWindow> window =
        DocumentWindow("TWorksheetWindow", "TWindow", texts, "Run Mode", kWorksheetWidth, kWorksheetHeight);
    AddStaticText(
        *window, texts,
        {kWindowMargin, (kWorksheetStripHeight - kTextHeight) / 2, kWorksheetWidth - 2 * kWindowMargin, kTextHeight},
        'stat', "")
        .SetSizeDeterminers(sizeRelSuperView, sizeFixed);
    AddWorksheetScroller(*window);
    return window;
}

// --- Editor windows ------------------------------------------------------------------------

std::unique_ptr<TView> HierarchyWindow(CViewTexts& texts) {
    constexpr SInt32 kWidth = 300, kHeight = 360;
    std::unique_ptr<TWindow> window =
        DocumentWindow("THierarchyWindow", "TWindow", texts, "Hierarchy", kWidth, kHeight);
    // The tree of the views, drawn by a TDecompView inside the scroller.
    const ViewFrame frame = ScrollerFillingWindow(kWidth, kHeight);
    TScroller& scroller = AddScroller(*window, frame, 'scrl', 'vbar', 'hbar');
    std::unique_ptr<TView> tree = NewSystemViewBase("TDecompView", "TTextGridView");
    PlaceView(*tree, 0, 0, frame.width - kScrollBarWidth, frame.height - kScrollBarWidth, 'DCMP');
    // Rows and columns come with the tree; the grid is as large as they are.
    tree->SetSizeDeterminers(sizeVariable, sizeVariable);
    if (auto* grid = dynamic_cast<TTextGridView*>(tree.get()))
        grid->SetTextStyle(kApplicationStyleID, CTextStyle_AC::kApplicationStyle);
    AddSubView(scroller, std::move(tree));
    window->SetResizeLimits(CLongPoint_AC(160, 120), CLongPoint_AC(32000, 32000));
    return window;
}

// The measure window: the frame of the current view and its label, in a small floating window.
std::unique_ptr<TView> MeasureWindow(CViewTexts& texts) {
    // Laid out at a height the rows then cut to what they need.
    constexpr SInt32 kWidth = 180, kHeight = 200, kMargin = 8;
    std::unique_ptr<TWindow> window =
        NewLayoutWindow("TProtoMeasureWindow", "TFloatWindow", texts, "Measure", kWidth, kHeight);
    window->SetProcID(kFloatingProc);
    window->SetFloats(true);
    window->SetResizable(false);
    std::unique_ptr<TView> measurement = NewSystemViewBase("TMeasurement", "TView");
    PlaceView(*measurement, 0, 0, kWidth, kHeight, 'MEAS');
    TView& area = AddSubView(*window, std::move(measurement));
    CFormLayout form(area, texts, kMargin, kMargin, 92);
    form.Text("Left:", 'LHRZ', 64, "");
    form.Text("Top:", 'LVRT', 64, "");
    form.Text("Width:", 'SHRZ', 64, "");
    form.Text("Height:", 'SVRT', 64, "");
    AddStaticText(area, texts, {kMargin, form.Top(), kWidth - 2 * kMargin, kTextHeight}, 'VLBL', "", 1);
    FitHeight(*window, form.Top() + kTextHeight + kMargin);
    return window;
}

std::unique_ptr<TView> AttributesWindow(CViewTexts& texts) {
    constexpr SInt32 kWidth = 360, kHeight = 420, kPaletteHeight = 35;
    std::unique_ptr<TWindow> window =
        DocumentWindow("TAttributesWindow", "TWindow", texts, "Attributes", kWidth, kHeight);
    const ViewFrame frame = ScrollerFillingWindow(kWidth, kHeight, 0, kPaletteHeight);
    TScroller& scroller = AddScroller(*window, frame, 'scrl', 'vbar');
    // A click on an arrow moves the panels by a field's height.
    scroller.SetScrollUnits(CLongPoint_AC(1, kTextHeight));
    std::unique_ptr<TView> blocks = NewSystemViewBase("TAttributesView", "TDialogView");
    PlaceView(*blocks, 0, 0, frame.width - kScrollBarWidth, kHeight - kPaletteHeight, 'TVEW');
    blocks->SetSizeDeterminers(sizeRelSuperView, sizeVariable);
    AddSubView(scroller, std::move(blocks));
    // The palette along the bottom: enter the edited values or put the old ones back.
    std::unique_ptr<TView> paletteView = NewSystemViewBase("TAMPalette", "TView");
    PlaceView(*paletteView, 0, kHeight - kPaletteHeight, kWidth, kPaletteHeight, 'AMPL');
    paletteView->SetSizeDeterminers(sizeRelSuperView, sizeFixed);
    TView& palette = AddSubView(*window, std::move(paletteView));
    // The buttons clear of the grow box, and 2 pixels lower than the margin would put them.
    AddButtonRow(palette, texts, kWidth - kScrollBarWidth, kPaletteHeight + 2, {{'RVRT', "Revert"}, {'ENTR', "Enter"}});
    window->SetResizeLimits(CLongPoint_AC(kWidth, 160), CLongPoint_AC(kWidth, 32000));
    return window;
}

std::unique_ptr<TView> RezWindow(CViewTexts& texts) {
    // Wide enough for a line of the Rez text at its default length in the text's 9-point face.
    constexpr SInt32 kWidth = 620, kHeight = 400, kPaletteHeight = 32;
    std::unique_ptr<TWindow> window = DocumentWindow("TDotRWindow", "TWindow", texts, "Rez Source", kWidth, kHeight);
    std::unique_ptr<TView> paletteView = NewSystemViewBase("TDotRPalette", "TView");
    PlaceView(*paletteView, 0, 0, kWidth, kPaletteHeight, 'DRPL');
    paletteView->SetSizeDeterminers(sizeRelSuperView, sizeFixed);
    TView& palette = AddSubView(*window, std::move(paletteView));
    const char* const kSave = "Save as .r…";
    const char* const kAppend = "Append to .r…";
    const SInt32 buttonTop = (kPaletteHeight - kButtonHeight) / 2;
    AddButton(palette, texts, {kWindowMargin, buttonTop, ButtonWidth(kSave), kButtonHeight}, 'SAVE', kSave);
    AddButton(palette, texts,
              {kWindowMargin + ButtonWidth(kSave) + kButtonSpacing, buttonTop, ButtonWidth(kAppend), kButtonHeight},
              'APND', kAppend);
    TScroller& scroller = AddScroller(*window, ScrollerFillingWindow(kWidth, kHeight, kPaletteHeight), 'scrl', 'vbar');
    scroller.SetRespondsToFunctionKeys(true);
    ClearGrowBox(*window, 'scrl');
    std::unique_ptr<TMLTEView> text = NewSystemView<TMLTEView>("TMLTEView");
    PlaceView(*text, 0, 0, kWidth - kScrollBarWidth, kHeight - kPaletteHeight, 'RTXT');
    text->SetSizeDeterminers(sizeRelSuperView, sizeVariable);
    AddSubView(scroller, std::move(text));
    window->SetResizeLimits(CLongPoint_AC(280, 160), CLongPoint_AC(32000, 32000));
    return window;
}

inline constexpr SInt32 kListWindowWidth = 420;

// The lists of view resources and of class templates: along the top the palette of the list
// windows (TViewerPalette), or the run-mode marker in its place, and the list below. The view
// list's palette adds the hierarchy, Rez and form-conversion buttons in a second row.
std::unique_ptr<TView> ViewerWindow(CViewTexts& texts, std::string_view windowClass, std::string_view title,
                                    std::string_view listClass, std::string_view listBase, bool viewList) {
    // One or two rows of buttons, 10 pixels clear of the palette's top and bottom.
    constexpr SInt32 kPaletteInset = 10;
    const SInt32 rows = viewList ? 2 : 1;
    const SInt32 paletteHeight = 2 * kPaletteInset + rows * kButtonHeight + (rows - 1) * kRowSpacing;
    const SInt32 height = 300;
    std::unique_ptr<TWindow> window = DocumentWindow(windowClass, "TWindow", texts, title, kListWindowWidth, height);
    // The palette along the top, so that the list alone takes what the window grows by.
    AddList(*window, ScrollerFillingWindow(kListWindowWidth, height, paletteHeight), 'scrl', 'LstV', listClass,
            listBase, 'vbar');
    ClearGrowBox(*window, 'scrl');
    std::unique_ptr<TView> paletteView = NewSystemViewBase("TViewerPalette", "TView");
    PlaceView(*paletteView, 0, 0, kListWindowWidth, paletteHeight, 'ProP');
    paletteView->SetSizeDeterminers(sizeRelSuperView, sizeFixed);
    TView& palette = AddSubView(*window, std::move(paletteView));
    auto row = [&](SInt32 top, std::initializer_list<std::pair<IdentifierType, const char*>> buttons) {
        SInt32 left = kWindowMargin;
        for (auto [id, buttonTitle] : buttons) {
            AddButton(palette, texts, {left, top, ButtonWidth(buttonTitle), kButtonHeight}, id, buttonTitle);
            left += ButtonWidth(buttonTitle) + kButtonSpacing / 2;
        }
        return left;
    };
    row(kPaletteInset, {{'NewV', "New…"}, {'RenV', "Rename…"}, {'NewW', "New Window"}});
    if (viewList)
        row(kPaletteInset + kButtonHeight + kRowSpacing,
            {{'HIER', "Hierarchy"}, {'REZW', "Rez"}, {'2to3', "To R13"}, {'3to2', "To 3.0"}});
    // Shown in place of the palette while the application is in run mode.
    TStaticText& runMode = AddStaticText(
        *window, texts,
        {kWindowMargin, kWindowMargin, kListWindowWidth - 2 * kWindowMargin - kScrollBarWidth, kTextHeight}, 'ProR',
        "Run mode: the views of the list cannot be edited.", 0);
    runMode.SetSizeDeterminers(sizeRelSuperView, sizeFixed);
    runMode.Show(false, false);
    window->SetResizeLimits(CLongPoint_AC(kListWindowWidth, 160), CLongPoint_AC(32000, 32000));
    return window;
}

std::unique_ptr<TView> ClassTemplateList(CViewTexts& texts) {
    // Becomes a TCLSSViewWindow (a TViewerWindow) showing a TCViewerGridView (a TJustGridView).
    return ViewerWindow(texts, "TCLSSViewWindow", "Class Templates", "TCViewerGridView", "TTextGridView", false);
}

std::unique_ptr<TView> ViewList(CViewTexts& texts) {
    std::unique_ptr<TView> view = ViewerWindow(texts, "TViewWindow", "Views", "TVVTextListView", "TTextListView", true);
    // The document's own window: closing it closes the document, worksheets and all, so that no
    // open document is left without its list.
    if (auto* window = dynamic_cast<TWindow*>(view.get())) {
        CWindowFlags flags = window->GetWindowFlags();
        flags.fClosesDocument = true;
        window->SetWindowFlags(flags);
    }
    return view;
}

// --- Behaviors, adorners and template data ---------------------------------------------------

inline constexpr SInt32 kBedornerWidth = 560;
// Tall enough to show the open-window responder's panel whole, the tallest that a small screen
// has room for (the sizers' panels scroll).
inline constexpr SInt32 kBedornerHeight = 428;
inline constexpr SInt32 kListWidth = 180;

struct BedornerWindowText {
    const char* systemClass;
    const char* title;
    const char* available;
    const char* attached;
    const char* nothingSelected;
    const char* availableClass = "TAvailListView";
    const char* attachedClass = "TAttachedListView";
};

enum class BedornerHeader { chosenView, templateData, templateEditor };

// The available list above add and remove, the attached list below them, down the left.
void AddBedornerLists(TWindow& window, CViewTexts& texts, const BedornerWindowText& text) {
    // Whole rows of the list's text, the system style, so that the last row shown is not cut.
    constexpr SInt32 kAvailableRows = 9;
    const SInt32 listHeight =
        kAvailableRows * std::max<SInt32>(1, MeasureTextStyle(CTextStyle_AC::kSystemStyle).GetLineHeight());
    SInt32 top = kWindowMargin;
    AddStaticText(window, texts, {kWindowMargin, top, kListWidth, kTextHeight}, kNoIdentifier, text.available);
    top += kTextHeight + 4;
    AddList(window, BarEndsPast({kWindowMargin, top, kListWidth, listHeight}), 'AVSC', 'AVRP', text.availableClass,
            "TTextListView", 'AVSB');
    top += listHeight + kRowSpacing;
    const SInt32 halfButton = (kListWidth - kButtonSpacing) / 2;
    AddButton(window, texts, {kWindowMargin, top, halfButton, kButtonHeight}, 'ADD1', "Add");
    AddButton(window, texts, {kWindowMargin + halfButton + kButtonSpacing, top, halfButton, kButtonHeight}, 'DEL1',
              "Remove");
    top += kButtonHeight + kRowSpacing;
    AddStaticText(window, texts, {kWindowMargin, top, kListWidth, kTextHeight}, kNoIdentifier, text.attached);
    top += kTextHeight + 4;
    AddList(window, BarEndsPast({kWindowMargin, top, kListWidth, kBedornerHeight - top - kWindowMargin}), 'ATSC',
            'ATRP', text.attachedClass, "TTextListView", 'ATSB');
}

// The panel area scrolls in 'MSCR'; the header names the chosen view (and, for template data,
// the template) above the panel.
void AddBedornerPanel(TWindow& window, CViewTexts& texts, const BedornerWindowText& text, BedornerHeader kind) {
    const SInt32 panelLeft = kWindowMargin + kListWidth + 16;
    const SInt32 panelWidth = kBedornerWidth - panelLeft - kWindowMargin;
    const SInt32 panelHeight = kBedornerHeight - 2 * kWindowMargin - kButtonHeight - kRowSpacing;
    TScroller& scroller =
        AddScroller(window, BarEndsPast({panelLeft, kWindowMargin, panelWidth, panelHeight}), 'MSCR', 'MSSB');
    // The area fills the scroller; the header and the note span it.
    const CLongPoint_AC inside = scroller.GetSize();
    TView& area = AddAreaView(scroller, {0, 0, inside.h, inside.v}, 'MNVW');
    TView& header = AddAreaView(area, {0, 0, inside.h, 28}, 'DFVW');
    if (kind == BedornerHeader::templateData) {
        // Two rows, names on the left and signatures on the right, clear of the item panels,
        // which the window puts 75 pixels down.
        const SInt32 nameWidth = 120, signatureLabel = 52, signatureWidth = 48;
        CFormLayout names(header, texts, 8, 6, 72);
        names.Edit("Class:", 'CLSN', nameWidth, 63);
        names.Text("Base class:", 'SPCL', nameWidth, "");
        CFormLayout signatures(header, texts, names.FieldLeft() + nameWidth + 6, 6, signatureLabel);
        signatures.Edit("ID:", 'CLID', signatureWidth, 4);
        signatures.Text("Base ID:", 'BSID', signatureWidth, "");
        header.Resize(CLongPoint_AC(header.GetSize().h, std::max(names.Top(), signatures.Top())), false);
    } else if (kind != BedornerHeader::chosenView) {
        CFormLayout form(header, texts, 8, 6, 96);
        form.Edit("Class:", 'CLSN', 180, 63);
        form.Edit("Class ID:", 'CLID', 48, 4);
        form.Edit("Base class:", 'BCNM', 180, 63);
        form.Edit("Base class ID:", 'BCID', 48, 4);
        header.Resize(CLongPoint_AC(header.GetSize().h, form.Top()), false);
    } else {
        AddStaticText(header, texts, {8, 6, panelWidth - kScrollBarWidth - 16, kTextHeight}, 'SPCL', "");
    }
    // The note that nothing is chosen goes below the header, which stays up beside it.
    TView& none = AddAreaView(area, {0, header.GetSize().v, inside.h, 40}, 'NOBD');
    AddStaticText(none, texts, {8, 12, panelWidth - kScrollBarWidth - 16, kTextHeight}, kNoIdentifier,
                  text.nothingSelected, 1);
}

// The two lists on the left, add and remove between them, the panel area on the right with its
// header and the note shown when no row is selected, apply and revert at the bottom right.
std::unique_ptr<TView> BedornerWindow(CViewTexts& texts, const BedornerWindowText& text, BedornerHeader kind) {
    std::unique_ptr<TWindow> window =
        DocumentWindow(text.systemClass, "TWindow", texts, text.title, kBedornerWidth, kBedornerHeight);
    AddBedornerLists(*window, texts, text);
    AddBedornerPanel(*window, texts, text, kind);
    AddButtonRow(*window, texts, kBedornerWidth, kBedornerHeight, {{'RVRT', "Revert"}, {'APLY', "Apply"}});
    window->SetResizeLimits(CLongPoint_AC(kBedornerWidth, 254), CLongPoint_AC(kBedornerWidth, 32000));
    return window;
}

std::unique_ptr<TView> BehaviorsWindow(CViewTexts& texts) {
    return BedornerWindow(texts,
                          {"TActBuildWind", "Behaviors",
                           "Available behaviors:", "Attached behaviors:", "Select a behavior to see its settings."},
                          BedornerHeader::chosenView);
}

std::unique_ptr<TView> AdornersWindow(CViewTexts& texts) {
    return BedornerWindow(texts,
                          {"TAdornWnd", "Adorners",
                           "Available adorners:", "Attached adorners:", "Select an adorner to see its settings."},
                          BedornerHeader::chosenView);
}

std::unique_ptr<TView> TemplateDataWindow(CViewTexts& texts) {
    return BedornerWindow(texts,
                          {"TCLSSWnd", "Template Data", "Item types:", "Items:", "Select an item to see its value."},
                          BedornerHeader::templateData);
}

std::unique_ptr<TView> TemplateEditor(CViewTexts& texts) {
    return BedornerWindow(texts,
                          {"TEditCLSSWindow", "Class Template", "Item types:", "Items:",
                           "Select an item to see its name and value.", "TCAvailListView", "TCAttachedListView"},
                          BedornerHeader::templateEditor);
}

// --- Dialogs of the editing commands -----------------------------------------------------------

std::unique_ptr<TView> NewViewDialog(CViewTexts& texts) {
    const SInt32 width = 320, height = 112;
    std::unique_ptr<TWindow> window = DialogWindow(texts, "New View", width, height);
    TDialogView& dialog = AddDialogView(*window, 'DLOG', ' ok ', 'cncl');
    CFormLayout form(dialog, texts, kWindowMargin, kWindowMargin + 2, 88);
    form.Edit("Name:", 'RNam', width - form.FieldLeft() - kWindowMargin);
    // Becomes a TRsrcIdNumber, which keeps to the IDs a view resource may have.
    form.Number("Resource ID:", 'RNum', 64, 128, 128, 32767, "TRsrcIdNumber");
    AddButtonRow(dialog, texts, width, height, {{'cncl', "Cancel"}, {' ok ', "OK"}});
    window->SetTargetID('RNam');
    return window;
}

std::unique_ptr<TView> AdornmentDialog(CViewTexts& texts) {
    const SInt32 width = 300, height = 266;
    std::unique_ptr<TWindow> window = DialogWindow(texts, "Adornment", width, height, "TAdornWindow");
    TDialogView& dialog = AddDialogView(*window, 'DLOG', 'okay', 'cncl');
    CFormLayout form(dialog, texts, kWindowMargin - kLabelGap, kWindowMargin, 0);
    AdornmentChecks(form);
    AddButtonRow(dialog, texts, width, height, {{'cncl', "Cancel"}, {'okay', "OK"}});
    return window;
}

std::unique_ptr<TView> SpreadEvenlyDialog(CViewTexts& texts) {
    const SInt32 width = 300, height = 150;
    std::unique_ptr<TWindow> window = DialogWindow(texts, "Spread Evenly", width, height);
    TDialogView& dialog = AddDialogView(*window, 'SEDV', 'ok  ', 'cncl', "TSprdEvenDialogView");
    CFormLayout form(dialog, texts, kWindowMargin, kWindowMargin, 40);
    // The two directions are one choice, so they share a cluster.
    form.Radios("Spread", 'SPDR', {{'SPRV', "Vertically"}, {'SPRH', "Horizontally"}}, 200);
    form.Number("Gap:", 'ngap', 48, 8, 0, 999);
    AddButtonRow(dialog, texts, width, height, {{'cncl', "Cancel"}, {'ok  ', "OK"}});
    window->SetTargetID('ngap');
    return window;
}

// --- Tools, the proto view, the resource picker and source control ---------------------------

// The tool palette: the grids of creation and edit tools register themselves with the palette;
// 'tool' names the tool chosen. Laid out in icon mode with the 21 standard tools: the palette
// fits its height to the creation grid when it opens.

// Stream as their framework bases under the palette's class names, for as long as the editor's
// classes are not registered (the resource generator does not link the editor).
class TStandardPaletteStandIn : public TFloatWindow {};
class TStdToolGridStandIn : public TGridView {};
class TEditToolGridStandIn : public TGridView {};
class TInfoTextStandIn : public TStaticText {};

constexpr SInt32 kPaletteEditTools = 3;
constexpr SInt32 kPaletteCell = 21;
constexpr SInt32 kPaletteWidth = 4 * kPaletteCell;
constexpr SInt32 kPaletteToolRows = 6;  // the 21 standard tools, four a row
constexpr SInt32 kPaletteGridTop = kPaletteCell + 1;
constexpr SInt32 kPaletteNameGap = 3;
constexpr SInt32 kPaletteNameHeight = 16;

std::unique_ptr<TView> ToolGrid(const char* className, SInt32 rows, SInt32 columns) {
    std::unique_ptr<TView> view = NewSystemViewBase(className, "TGridView");
    auto* grid = dynamic_cast<TGridView*>(view.get());
    if (!grid) ThrowException_AC(paramErr, std::string(className) + " is no grid");
    grid->InsRowFirst(rows, kPaletteCell);
    grid->InsColFirst(columns, kPaletteCell);
    grid->SetSingleSelection(true);
    return view;
}

std::unique_ptr<TView> ToolPalette(CViewTexts& texts) {
    const SInt32 gridHeight = kPaletteToolRows * kPaletteCell;
    const SInt32 nameTop = kPaletteGridTop + gridHeight + kPaletteNameGap;
    const SInt32 height = nameTop + kPaletteNameHeight + 4;
    std::unique_ptr<TWindow> window =
        NewLayoutWindow("TStandardPalette", "TFloatWindow", texts, "Tools", kPaletteWidth, height);
    window->SetProcID(kFloatingProc);
    window->SetFloats(true);
    window->SetResizable(false);
    window->SetCloseBox(true);
    std::unique_ptr<TView> editTools = ToolGrid("TEditToolGrid", 1, kPaletteEditTools);
    const SInt32 editWidth = kPaletteEditTools * kPaletteCell;
    PlaceView(*editTools, (kPaletteWidth - editWidth) / 2, 0, editWidth, kPaletteCell, 'ETLS');
    AddSubView(*window, std::move(editTools));
    std::unique_ptr<TView> tools = ToolGrid("TStdToolGrid", kPaletteToolRows, 4);
    PlaceView(*tools, 0, kPaletteGridTop, kPaletteWidth, gridHeight, 'STLS');
    AddSubView(*window, std::move(tools));
    std::unique_ptr<TView> name = NewSystemViewBase("TInfoText", "TStaticText");
    PlaceView(*name, 2, nameTop, kPaletteWidth - 4, kPaletteNameHeight, 'tool');
    AddSubView(*window, std::move(name));
    return window;
}

// The view a new view resource starts from: one proto view the worksheet edits.
std::unique_ptr<TView> ProtoView(CViewTexts&) {
    std::unique_ptr<TView> view = NewSystemViewBase("TProtoView", "TCustomView");
    PlaceView(*view, 0, 0, 300, 200, 'ZVQV');
    return view;
}

std::unique_ptr<TView> ResourcePicker(CViewTexts& texts) {
    const SInt32 width = 420, height = 260;
    std::unique_ptr<TWindow> window = DialogWindow(texts, "Choose a Resource", width, height);
    TDialogView& dialog = AddDialogView(*window, 'DLOG', 'Open', 'cncl', "TResPickDlg");
    const SInt32 listWidth = 200;
    const SInt32 listHeight = height - 2 * kWindowMargin - kButtonHeight - kRowSpacing - kTextHeight - 4;
    AddStaticText(dialog, texts, {kWindowMargin, kWindowMargin, listWidth, kTextHeight}, 'stat', "");
    AddList(dialog, BarEndsPast({kWindowMargin, kWindowMargin + kTextHeight + 4, listWidth, listHeight}), 'scrl',
            'ptlv', "TPckTextListView", "TTextListView", 'vbar');
    // The preview shows the chosen resource in the view of its kind; the others stay hidden.
    const SInt32 previewLeft = kWindowMargin + listWidth + 16;
    TView& preview = AddAreaView(
        dialog, {previewLeft, kWindowMargin + kTextHeight + 4, width - previewLeft - kWindowMargin, listHeight},
        'cntl');
    // The icon and the pattern side by side, the picture under them, the menu under that.
    constexpr SInt32 kGap = 8, kIconSide = 32, kPictureWidth = 160, kPictureHeight = 96;
    auto icon = NewSystemView<TIcon>("TIcon");
    PlaceView(*icon, kGap, kGap, kIconSide, kIconSide, 'ICON');
    AddSubView(preview, std::move(icon));
    auto pattern = NewSystemView<TPattern>("TPattern");
    PlaceView(*pattern, 2 * kGap + kIconSide, kGap, kIconSide, kIconSide, 'PAT ');
    AddSubView(preview, std::move(pattern));
    const SInt32 pictureTop = 2 * kGap + kIconSide;
    auto picture = NewSystemView<TPicture>("TPicture");
    PlaceView(*picture, kGap, pictureTop, kPictureWidth, kPictureHeight, 'PICT');
    AddSubView(preview, std::move(picture));
    AddPopup(preview, texts, {kGap, pictureTop + kPictureHeight + kGap, kPictureWidth, kPopupHeight}, 'MENU', "",
             kPlaceholderMenuID, 0);
    AddButtonRow(dialog, texts, width, height, {{'cncl', "Cancel"}, {'Open', "Open"}});
    return window;
}

// Asked when a document's file is checked in or read-only under source control.
std::unique_ptr<TView> SourceControlDialog(CViewTexts& texts) {
    const SInt32 width = 420, height = 132;
    std::unique_ptr<TWindow> window = DialogWindow(texts, "Source Control", width, height);
    TDialogView& dialog = AddDialogView(*window, 'DLOG', 'EDRO', 'CNCL');
    AddStaticText(dialog, texts, {kWindowMargin, kWindowMargin, width - 2 * kWindowMargin, 64}, 'TEXT', "")
        .ChangeWrap(true, false);
    AddButtonRow(dialog, texts, width, height,
                 {{'CNCL', "Cancel"}, {'MDRO', "Make Modifiable", mDismiss}, {'EDRO', "Open Read-Only"}});
    return window;
}

// What the Rez format dialogs show their format on: a small window with a few kinds of view.
std::unique_ptr<TView> RezSample(CViewTexts& texts) {
    const SInt32 width = 240, height = 100;
    std::unique_ptr<TWindow> window = DialogWindow(texts, "Sample", width, height);
    TDialogView& dialog = AddDialogView(*window, 'DLOG', 'okay', kNoIdentifier);
    AddStaticText(dialog, texts, {kWindowMargin, kWindowMargin, 200, kTextHeight}, 'stat', "A sample window");
    AddCheckBox(dialog, texts,
                {kWindowMargin, kWindowMargin + kTextHeight + kRowSpacing, CheckBoxWidth("Check box"), kCheckBoxHeight},
                'chkb', "Check box", true);
    AddButtonRow(dialog, texts, width, height, {{'okay', "OK"}});
    return window;
}

}  // namespace

// The same sample in the 2.0 form ('view' 4444), for the 2.0 format dialog: a count of records,
// each a generic part (superview, identifier, location, size, flags, signature, class name)
// followed by its class's data, every part padded to an even length.
std::vector<UInt8> TwoOhRezSample() {
    std::vector<UInt8> out;
    auto i8 = [&](SInt32 v) { out.push_back(UInt8(v)); };
    auto i16 = [&](SInt32 v) {
        i8(v >> 8);
        i8(v);
    };
    auto i32 = [&](SInt32 v) {
        i16(v >> 16);
        i16(v);
    };
    auto text = [&](std::string_view t) {
        i8(SInt32(t.size()));
        for (char c : t) i8(UInt8(c));
    };
    auto even = [&] {
        if (out.size() % 2) i8(0);
    };
    auto generic = [&](OSType superView, OSType id, SInt32 v, SInt32 h, SInt32 height, SInt32 width, OSType signature) {
        i32(SInt32(superView));
        i32(SInt32(id));
        i32(v);
        i32(h);
        i32(height);
        i32(width);
        i8(0);
        i8(0);
        i8(1);  // shown
        i8(1);  // enabled
        i16(0);
        i32(SInt32(signature));
        text("");  // the signature's own class
        even();
    };
    // A control's data: no adornment, a 1 by 1 pen, not sizeable, dimmed or hilited, no inset,
    // and the system font.
    auto control = [&](bool dismisses) {
        i8(0);
        i8(0);
        i16(1);
        i16(1);
        i8(0);
        i8(0);
        i8(0);
        i8(dismisses ? 1 : 0);
        i16(0);
        for (int side = 0; side < 4; ++side) i16(0);
        i8(0);  // plain
        i8(0);
        i16(12);
        for (int channel = 0; channel < 3; ++channel) i16(0);  // black
        text("Chicago");
        even();
    };
    constexpr OSType kWindowID = 'SAMP';
    i16(4);
    generic(kNoIdentifier, kWindowID, 40, 40, 100, 240, 'wind');
    i16(0);  // plain document window
    // Close box, not resizable, modeless, ignores the first click, freed and disposed of on
    // closing, closes its document, opens with it, adapts to the screen, staggers, on screen.
    for (SInt32 flag : {1, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1}) i8(flag);
    i8(1);  // centred horizontally
    i8(0);
    i8(0);
    i32(SInt32('okay'));
    text("Sample");
    even();
    generic(kWindowID, 'stat', 10, 10, 16, 200, 'stat');
    control(false);
    i16(0);  // flush left
    text("A sample window");
    even();
    generic(kWindowID, 'chkb', 34, 10, 18, 100, 'chkb');
    control(false);
    i8(1);  // on
    i8(0);
    text("Check box");
    even();
    generic(kWindowID, 'okay', 66, 166, 20, 60, 'butn');
    control(true);
    text("OK");
    even();
    return out;
}

namespace {

// --- Find ----------------------------------------------------------------------------------

inline constexpr SInt32 kFindWidth = 340;

// A find dialog: the caller's form, Cancel and Find at the foot, and `target` the field that
// takes the typing first.
std::unique_ptr<TView> FindDialog(CViewTexts& texts, std::string_view title, SInt32 height, IdentifierType target,
                                  const std::function<void(CFormLayout&)>& fill) {
    std::unique_ptr<TWindow> window = DialogWindow(texts, title, kFindWidth, height);
    TDialogView& dialog = AddDialogView(*window, 'DLOG', 'okay', 'cncl');
    CFormLayout form(dialog, texts, kWindowMargin, kWindowMargin + 2, 64);
    fill(form);
    AddButtonRow(dialog, texts, kFindWidth, height, {{'cncl', "Cancel"}, {'okay', "Find"}});
    window->SetTargetID(target);
    return window;
}

std::unique_ptr<TView> FindByLabel(CViewTexts& texts) {
    return FindDialog(texts, "Find by Label", 120, 'edit', [](CFormLayout& form) {
        form.Edit("Label:", 'edit', kFindWidth - form.FieldLeft() - kWindowMargin);
        form.Check('chkb', "Match case");
    });
}

std::unique_ptr<TView> FindByClass(CViewTexts& texts) {
    return FindDialog(texts, "Find by Class", 196, 'edit', [](CFormLayout& form) {
        form.Edit("Class:", 'edit', kFindWidth - form.FieldLeft() - kWindowMargin, 63);
        form.Check('chkv', "Views", true);
        form.Check('chkb', "Behaviors");
        form.Check('chka', "Adorners");
        form.Check('chkd', "Drawing environments");
    });
}

std::unique_ptr<TView> FindByResourceID(CViewTexts& texts) {
    return FindDialog(texts, "Find by Resource ID", 250, 'nmbr', [](CFormLayout& form) {
        form.Number("ID:", 'nmbr', 64, 128, -32768, 32767);
        form.Radios("Used as", 'clus',
                    {{'pict', "Picture"},
                     {'icon', "Icon"},
                     {'sicn', "Small icon"},
                     {'patt', "Pattern"},
                     {'popu', "Popup menu"},
                     {'str#', "String list"},
                     {'txts', "Text style"}},
                    180);
    });
}

std::unique_ptr<TView> FindResults(CViewTexts& texts) {
    constexpr SInt32 kWidth = 520, kHeight = 240;
    std::unique_ptr<TWindow> window = DocumentWindow("TWindow", "TWindow", texts, "Found", kWidth, kHeight);
    // Becomes a TFindTextListView: resource, ID, view, class, identifier and what matched.
    TView& list = AddList(*window, ScrollerFillingWindow(kWidth, kHeight), 'scrl', 'txtg', "TFindTextListView",
                          "TTextGridView", 'vbar');
    ClearGrowBox(*window, 'scrl');
    if (auto* grid = dynamic_cast<TGridView*>(&list)) {
        grid->InsColFirst(6, 80);
        grid->SetColWidth(1, 1, 60);
        grid->SetColWidth(2, 1, 50);
        grid->SetColWidth(6, 1, 120);
        grid->SetSingleSelection(true);
    }
    window->SetResizeLimits(CLongPoint_AC(240, 120), CLongPoint_AC(32000, 32000));
    return window;
}

// --- Preferences ---------------------------------------------------------------------------

// The Rez format dialogs: as wide as a small screen allows, for the sample's lines.
inline constexpr SInt32 kRezPrefsWidth = 636;
inline constexpr SInt16 kMonaco9TextStyleID = 134;

// The Rez format options: the layout flags in two columns, line length and purgeable below,
// the sample of the format on the right.
std::unique_ptr<TView> RezPrefs(CViewTexts& texts, std::string_view title, std::string_view dialogClass, bool threeOh) {
    const SInt32 height = threeOh ? 346 : 306;
    std::unique_ptr<TWindow> window = DialogWindow(texts, title, kRezPrefsWidth, height);
    TDialogView& dialog = AddDialogView(*window, 'PRDV', 'okay', 'cncl', dialogClass);
    struct Flag {
        IdentifierType id;
        const char* title;
    };
    const Flag flags[] = {
        {'DTOL', "Details on one line"},
        {'GTOL', "Generic fields on one line"},
        {'DQSL', "Quoted strings on own lines"},
        {'SLSL', "Points on one line"},
        {'PISL', "ID pairs on one line"},
        {'SISL', "Fonts on one line"},
        {'NCSL', "Numbers on one line"},
        {'VFSL', "View flags on one line"},
        {'CMTS', "Comments"},
        {'CRB4', "Brace on its own line"},
        {'DSXT', "Extra tab before details"},
    };
    const SInt32 column = 232;
    SInt32 top = kWindowMargin;
    for (const Flag& flag : flags) {
        AddCheckBox(dialog, texts, {kWindowMargin, top, column, kCheckBoxHeight}, flag.id, flag.title);
        top += kCheckBoxHeight + 2;
    }
    top += kRowSpacing;
    CFormLayout form(dialog, texts, kWindowMargin, top, 96);
    form.Number("Line length:", 'chct', 48, 80, 40, 999);
    // The check boxes line up with the flags above, clear of the sample on the right.
    CFormLayout checks(dialog, texts, kWindowMargin - kLabelGap, form.Top(), 0);
    checks.Check('MRPB', "Purgeable");
    if (threeOh) {
        checks.Check('cb00', "Warn of duplicate styles");
        checks.Check('cb01', "Class names in capitals");
    }
    const SInt32 sampleLeft = kWindowMargin + column + kRowSpacing;
    AddStaticText(dialog, texts, {sampleLeft, kWindowMargin, 200, kTextHeight}, kNoIdentifier, "Sample:");
    auto sample = NewSystemView<TTEView>("TTEView");
    sample->SetAcceptChanges(false);
    // Rez source in a fixed-width face, as it reads in a text editor, its long lines wrapped
    // rather than cut at the pane's edge; the pane ends under its last whole line, above the
    // buttons.
    sample->SetAutoWrap(true);
    const CTextStyle_AC monaco(kFontIDMonaco, 0, 9);
    sample->SetTextStyle(kMonaco9TextStyleID, monaco);
    const SInt32 lineHeight = std::max<SInt32>(1, MeasureTextStyle(monaco).GetLineHeight());
    const SInt32 room = height - 2 * kWindowMargin - kButtonHeight - kRowSpacing - kTextHeight - 4;
    PlaceView(*sample, sampleLeft, kWindowMargin + kTextHeight + 4, kRezPrefsWidth - sampleLeft - kWindowMargin,
              room / lineHeight * lineHeight, 'SAMP');
    AddSubView(dialog, std::move(sample));
    AddButtonRow(dialog, texts, kRezPrefsWidth, height, {{'cncl', "Cancel"}, {'okay', "OK"}});
    return window;
}

std::unique_ptr<TView> Rez2Prefs(CViewTexts& texts) {
    return RezPrefs(texts, "Rez 2.0 Format", "TPrefDialogView", false);
}

std::unique_ptr<TView> Rez3Prefs(CViewTexts& texts) {
    return RezPrefs(texts, "Rez 3.0 Format", "T3PrefDialogView", true);
}

std::unique_ptr<TView> GeneralPrefs(CViewTexts& texts) {
    const SInt32 width = 440;
    std::unique_ptr<TWindow> window = DialogWindow(texts, "Preferences", width, 600);
    TDialogView& dialog = AddDialogView(*window, 'PRDV', 'okay', 'cncl', "TGPrefsDialogView");
    SInt32 top = kWindowMargin;
    AddStaticText(dialog, texts, {kWindowMargin, top, 300, kTextHeight}, kNoIdentifier, "Shared style files:");
    top += kTextHeight + 4;
    const SInt32 listWidth = width - 2 * kWindowMargin - ButtonWidth("Remove") - kButtonSpacing;
    constexpr SInt32 kListHeight = 96;
    // Inside a dialog the list needs a frame of its own to stand apart (its bar has one): a view
    // holding only the frame, a pixel around the list, under it.
    const SInt32 innerWidth = listWidth - kScrollBarWidth;
    AddAreaView(dialog, {kWindowMargin - 1, top - 1, innerWidth + 2, kListHeight + 2}, kNoIdentifier)
        .AddAdorner(new TFrameAdorner, kAdornAfter);
    AddList(dialog, BarEndsPast({kWindowMargin, top, listWidth, kListHeight}), 'LFSC', 'lstf', "TFileListView",
            "TTextListView", 'LFSB');
    const SInt32 buttonsLeft = kWindowMargin + listWidth + kButtonSpacing;
    // The two buttons tell the dialog view they were pressed.
    AddButton(dialog, texts, {buttonsLeft, top, ButtonWidth("Remove"), kButtonHeight}, 'addf', "Add…");
    AddButton(dialog, texts, {buttonsLeft, top + kButtonHeight + kRowSpacing, ButtonWidth("Remove"), kButtonHeight},
              'delf', "Remove");
    top += kListHeight + kRowSpacing;
    // Unlabelled rows: the field column starts at the margin.
    CFormLayout form(dialog, texts, kWindowMargin - kLabelGap, top, 0);
    form.Check('ibco', "Confirm before closing");
    form.Check('ibbc', "Beep on bad values");
    form.Check('iabc', "Apply changes on leaving a field");
    TCheckBox& twoOh = form.Check('nv20', "New views in 2.0 form");
    twoOh.DimState(true, false);
    form.Skip(4);
    form.Radios("Texts of the views go to", 'clu2', {{'curd', "The document"}, {'afil', "A shared text file:"}},
                width - 2 * kWindowMargin);
    // The path of the shared text file, under its button's title; a click on it lets go of the file.
    constexpr EventNumber kClearSharedTextFile = 13;
    const SInt32 pathIndent = kClusterInset + kCheckBoxTitleLeft;
    AddStaticText(dialog, texts,
                  {kWindowMargin + pathIndent, form.Top() - 4, width - 2 * kWindowMargin - pathIndent, kTextHeight},
                  'file', "")
        .SetMessage(kClearSharedTextFile);
    const SInt32 height = form.Top() + kTextHeight + kRowSpacing + kButtonHeight + kWindowMargin;
    FitHeight(*window, height);
    AddButtonRow(dialog, texts, width, height, {{'cncl', "Cancel"}, {'okay', "OK"}});
    return window;
}

}  // namespace

std::vector<ViewResourceSource> WindowViewResources() {
    return {
        {kNewProtoWindowViewID, "New Window", nullptr, NewProtoWindow},
        {kNewFloatingProtoWindowViewID, "New Floating Window", nullptr, NewFloatingProtoWindow},
        {kWorksheetViewID, "Worksheet", nullptr, Worksheet},
        {kRunWorksheetViewID, "Run Worksheet", nullptr, RunWorksheet},
        {kAttributesWindowViewID, "Attributes", nullptr, AttributesWindow},
        {kHierarchyWindowViewID, "Hierarchy", nullptr, HierarchyWindow},
        {kMeasureWindowViewID, "Measure", nullptr, MeasureWindow},
        {kRezWindowViewID, "Rez Source", nullptr, RezWindow},
        {kClassTemplateListViewID, "Class Templates", nullptr, ClassTemplateList},
        {kViewListViewID, "Views", nullptr, ViewList},
        {kToolPaletteViewID, "Tools", nullptr, ToolPalette},
        {kProtoViewResourceID, "Proto View", nullptr, ProtoView},
        {kResourcePickerViewID, "Choose a Resource", nullptr, ResourcePicker},
        {kSourceControlViewID, "Source Control", nullptr, SourceControlDialog},
        {kTemplateEditorViewID, "Class Template", nullptr, TemplateEditor},
        {kNewViewDialogViewID, "New View", nullptr, NewViewDialog},
        {kAdornmentDialogViewID, "Adornment", nullptr, AdornmentDialog},
        {kSpreadEvenlyViewID, "Spread Evenly", nullptr, SpreadEvenlyDialog},
        {kBehaviorsWindowViewID, "Behaviors", nullptr, BehaviorsWindow},
        {kAdornersWindowViewID, "Adorners", nullptr, AdornersWindow},
        {kTemplateDataWindowViewID, "Template Data", nullptr, TemplateDataWindow},
        {kRezSampleViewID, "Sample", nullptr, RezSample},
        {kFindByLabelViewID, "Find by Label", nullptr, FindByLabel},
        {kFindResultsViewID, "Found", nullptr, FindResults},
        {kFindByClassViewID, "Find by Class", nullptr, FindByClass},
        {kFindByResourceIDViewID, "Find by Resource ID", nullptr, FindByResourceID},
        {kRez3PrefsViewID, "Rez 3.0 Format", nullptr, Rez3Prefs},
        {kGeneralPrefsViewID, "Preferences", nullptr, GeneralPrefs},
        {kRez2PrefsViewID, "Rez 2.0 Format", nullptr, Rez2Prefs},
    };
}

namespace {

// The windows of a view resource and the root of its edited tree stream as their framework
// bases; recorded under their own names, the application reads them as its own classes.
template <std::size_t Row>
class TWindowKindStandIn : public TWindow {};
class TDotRPaletteStandIn : public TView {};
class TAdornWindowStandIn : public TWindow {};
class TWSDialogViewStandIn : public TDialogView {};
class TWSScrollerStandIn : public TScroller {};
class TProtoMeasureWindowStandIn : public TFloatWindow {};
class TMeasurementStandIn : public TView {};
class TDecompViewStandIn : public TTextGridView {};
class TProtoViewStandIn : public TCustomView {
public:
    OSType GetStandardSignature() const override { return 'view'; }
};

// The find results' list and the preference dialogs' views, likewise.
class TFindTextListViewStandIn : public TTextGridView {};
class TPrefDialogViewStandIn : public TDialogView {};
class T3PrefDialogViewStandIn : public TDialogView {};
class TGPrefsDialogViewStandIn : public TDialogView {};
class TFileListViewStandIn : public TTextListView {};
// The bedorner windows' lists of available and attached helpers.
class TAvailListViewStandIn : public TTextListView {};
class TAttachedListViewStandIn : public TTextListView {};
// The class-template list and the template editor.
class TCLSSViewWindowStandIn : public TWindow {};
class TCViewerGridViewStandIn : public TTextGridView {};
class TEditCLSSWindowStandIn : public TWindow {};
class TCAvailListViewStandIn : public TTextListView {};
class TCAttachedListViewStandIn : public TTextListView {};
// The spread dialog's view, which reads its controls by identifier.
class TSprdEvenDialogViewStandIn : public TDialogView {};
// The resource picker's dialog view and list.
class TResPickDlgStandIn : public TDialogView {};
class TPckTextListViewStandIn : public TTextListView {};

template <std::size_t... Rows>
void RegisterWindowKindStandIns(std::index_sequence<Rows...>) {
    (RegisterUnlessThere<TWindowKindStandIn<Rows>>(kWindowKindRows[Rows].className), ...);
}

void RegisterFindAndPrefsStandIns() {
    RegisterUnlessThere<TFindTextListViewStandIn>("TFindTextListView");
    RegisterUnlessThere<TPrefDialogViewStandIn>("TPrefDialogView");
    RegisterUnlessThere<T3PrefDialogViewStandIn>("T3PrefDialogView");
    RegisterUnlessThere<TGPrefsDialogViewStandIn>("TGPrefsDialogView");
    RegisterUnlessThere<TFileListViewStandIn>("TFileListView");
}

}  // namespace

void RegisterEditorWindowStandIns() {
    RegisterWindowKindStandIns(std::make_index_sequence<kWindowKindCount>());
    RegisterUnlessThere<TDotRPaletteStandIn>("TDotRPalette");
    RegisterUnlessThere<TAdornWindowStandIn>("TAdornWindow");
    RegisterUnlessThere<TWSDialogViewStandIn>("TWSDialogView");
    RegisterUnlessThere<TWSScrollerStandIn>("TWSScroller");
    RegisterUnlessThere<TProtoMeasureWindowStandIn>("TProtoMeasureWindow");
    RegisterUnlessThere<TMeasurementStandIn>("TMeasurement");
    RegisterUnlessThere<TDecompViewStandIn>("TDecompView");
    RegisterUnlessThere<TProtoViewStandIn>("TProtoView");
    RegisterUnlessThere<TAvailListViewStandIn>("TAvailListView");
    RegisterUnlessThere<TAttachedListViewStandIn>("TAttachedListView");
    RegisterUnlessThere<TCLSSViewWindowStandIn>("TCLSSViewWindow");
    RegisterUnlessThere<TCViewerGridViewStandIn>("TCViewerGridView");
    RegisterUnlessThere<TEditCLSSWindowStandIn>("TEditCLSSWindow");
    RegisterUnlessThere<TCAvailListViewStandIn>("TCAvailListView");
    RegisterUnlessThere<TCAttachedListViewStandIn>("TCAttachedListView");
    RegisterFindAndPrefsStandIns();
    RegisterUnlessThere<TSprdEvenDialogViewStandIn>("TSprdEvenDialogView");
    RegisterUnlessThere<TResPickDlgStandIn>("TResPickDlg");
    RegisterUnlessThere<TPckTextListViewStandIn>("TPckTextListView");
}

void RegisterToolPaletteStandIns() {
    RegisterUnlessThere<TStandardPaletteStandIn>("TStandardPalette");
    RegisterUnlessThere<TStdToolGridStandIn>("TStdToolGrid");
    RegisterUnlessThere<TEditToolGridStandIn>("TEditToolGrid");
    RegisterUnlessThere<TInfoTextStandIn>("TInfoText");
}
