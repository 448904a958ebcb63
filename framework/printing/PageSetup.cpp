/*
 * Builds and poses the Page Setup dialog. An items window holds OK and Cancel, and two
 * radio-button clusters, for paper and for orientation, are added as subviews, each with the
 * button for the current format turned on. After the modal loop the clusters' choices are read
 * before the window closes, and only an answer of item 1 writes them into the format. Paper sizes
 * in points are given here too.
 */
#include "framework/printing/PageSetup.h"

#include <string>
#include <utility>
#include <vector>

#include "framework/application/Application.h"
#include "framework/dialogs/Alerts.h"
#include "framework/views/Cluster.h"
#include "framework/views/Radio.h"
#include "framework/windows/Window.h"
#include "framework/windows/WindowManager.h"

namespace {

DialogItem SetupItem(SInt16 top, SInt16 left, SInt16 bottom, SInt16 right, UInt8 type, std::string text) {
    DialogItem item;
    item.bounds = Rect{top, left, bottom, right};
    item.type = type;
    item.data = std::move(text);
    return item;
}

struct FormatChoice {
    IdentifierType id;
    const char* title;
};

constexpr FormatChoice kPapers[] = {{kPaperLetter, "US Letter"}, {kPaperA4, "A4"}};
constexpr FormatChoice kOrientations[] = {
    {kOrientationFewest, "Whichever takes fewer pages"},
    {kOrientationPortrait, "Upright"},
    {kOrientationLandscape, "Sideways"},
};
constexpr SInt32 kSetupRadioHeight = 18;
constexpr SInt32 kSetupClusterTop = 20;  // below the cluster's label

// The cluster sits 12 from the left and is tall enough for its label, one row per choice and 6
// more: three choices give 20 + 3 * 18 + 6 = 80. Radios are placed from the cluster's top, inset
// 10 on each side, and only the one matching `chosen` starts on.
TCluster& AddChoices(TWindow& window, IdentifierType id, const char* label, SInt32 top, SInt32 width,
                     const FormatChoice* choices, size_t count, IdentifierType chosen) {
    auto* cluster = new TCluster;
    cluster->SetFrame(CLongRect_AC(12, top, 12 + width, top + kSetupClusterTop + SInt32(count) * kSetupRadioHeight + 6),
                      false);
    cluster->SetIdentifier(id);
    cluster->SetLabel(CStr255_AC(label), false);
    window.AddSubView(cluster);
    for (size_t i = 0; i < count; ++i) {
        auto* radio = new TRadio;
        const SInt32 radioTop = kSetupClusterTop + SInt32(i) * kSetupRadioHeight;
        radio->SetFrame(CLongRect_AC(10, radioTop, width - 10, radioTop + kSetupRadioHeight), false);
        radio->SetIdentifier(choices[i].id);
        radio->SetTitle(CStr255_AC(choices[i].title), false);
        radio->SetState(choices[i].id == chosen, false);
        cluster->AddSubView(radio);
    }
    return *cluster;
}

IdentifierType PaperID(PaperKind paper) { return paper == PaperKind::kA4 ? kPaperA4 : kPaperLetter; }

// Fewest pages, and any value outside the listed cases, maps to the fewest-pages button.
IdentifierType OrientationID(PageOrientation orientation) {
    switch (orientation) {
        case PageOrientation::kPortrait: return kOrientationPortrait;
        case PageOrientation::kLandscape: return kOrientationLandscape;
        case PageOrientation::kFewestPages: break;
    }
    return kOrientationFewest;
}

}  // namespace

CLongPoint_AC PaperSize(PaperKind paper) {
    return paper == PaperKind::kA4 ? CLongPoint_AC(595, 842) : CLongPoint_AC(612, 792);
}

bool PageSetupDialog(PageFormat& format) {
    // With no application or window manager it answers false and leaves `format` untouched.
    if (!gApplication || !gApplication->GetWindowManager()) return false;
    constexpr SInt16 kWidth = 280;
    constexpr SInt32 kClusterWidth = kWidth - 24;
    const SInt32 paperTop = 12;
    // Each cluster is followed by 16 of space: orientation starts at 12 + 20 + 36 + 16 = 84, the
    // buttons at 84 + 20 + 54 + 16 = 174, and the window is 174 + 32 = 206 tall.
    const SInt32 orientationTop = paperTop + kSetupClusterTop + 2 * kSetupRadioHeight + 16;
    const SInt16 buttonsTop = SInt16(orientationTop + kSetupClusterTop + 3 * kSetupRadioHeight + 16);
    const SInt16 height = SInt16(buttonsTop + 32);
    std::vector<DialogItem> items;
    items.push_back(SetupItem(buttonsTop, kWidth - 82, buttonsTop + 20, kWidth - 12, kButtonDialogItem, "OK"));
    items.push_back(SetupItem(buttonsTop, kWidth - 170, buttonsTop + 20, kWidth - 100, kButtonDialogItem, "Cancel"));
    TWindow* window = NewItemsWindow(Rect{0, 0, height, kWidth}, items, movableDBoxProc);
    window->SetTitle(CStr255_AC("Page Setup"));
    window->SetModal(true);
    TCluster& papers = AddChoices(*window, kPaperCluster, "Paper", paperTop, kClusterWidth, kPapers, std::size(kPapers),
                                  PaperID(format.paper));
    TCluster& orientations = AddChoices(*window, kOrientationCluster, "Orientation", orientationTop, kClusterWidth,
                                        kOrientations, std::size(kOrientations), OrientationID(format.orientation));
    IdentifierType answer = 0;
    // A throw from the modal loop closes the window before passing on, so the modal window is not
    // left open.
    try {
        answer = window->PoseModally();
    } catch (...) {
        window->Close();
        throw;
    }
    // The choices are taken before Close, even on a cancel, while the clusters are still in the
    // open window.
    const IdentifierType paper = papers.GetCurrentChoice();
    const IdentifierType orientation = orientations.GetCurrentChoice();
    window->Close();
    // Only item 1, OK, accepts; any other answer leaves `format` as it was.
    if (answer != IdentifierType(1)) return false;
    format.paper = paper == kPaperA4 ? PaperKind::kA4 : PaperKind::kLetter;
    // An identifier that matches no button falls back to fewest pages, as paper falls back to
    // Letter.
    format.orientation = orientation == kOrientationPortrait    ? PageOrientation::kPortrait
                         : orientation == kOrientationLandscape ? PageOrientation::kLandscape
                                                                : PageOrientation::kFewestPages;
    return true;
}
