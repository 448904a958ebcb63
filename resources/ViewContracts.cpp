#include "resources/ViewContracts.h"

std::span<const ViewResourceContract> ApplicationViewContracts() {
    static const std::vector<ViewResourceContract> contracts = {
        // The clipboard view the application builds for every copy (CreateClipsProtoView).
        {2346, "TPasteVVV", {}},
    };
    return contracts;
}
