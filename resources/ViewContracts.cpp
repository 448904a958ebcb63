#include "resources/ViewContracts.h"

std::span<const ViewResourceContract> ApplicationViewContracts() {
    static const std::vector<ViewResourceContract> contracts = {
        // The clipboard view the application builds for every copy (CreateClipsProtoView).
        {2346, "TPasteVVV", {}},
        // The about box (DoAboutBox) shows the version in 'snum'.
        {1050, "TWindow", {{'snum', "TStaticText"}}},
        // The progress window of long saves (CProgressMeter).
        {1070, "TWindow", {{'stat', "TStaticText"}, {'prog', "TProgressIndicator"}}},
    };
    return contracts;
}
