#include "app/documents/ChainRsrcIDs.h"

#include "app/documents/ProtoDocument.h"
#include "app/util/ReservedRsrcIDs.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/toolbox/MacErrors.h"
#include "framework/toolbox/Resources.h"

namespace {

// The Resource Manager draws at random; with few IDs free it may keep answering taken ones, so
// after this many draws the IDs are tried in turn.
constexpr int kRandomDraws = 200;
constexpr SInt32 kLowestFreeID = 128;
constexpr SInt32 kHighestID = 0x7FFF;

// The file a search of the document's chain starts from: its scratch file, else its own.
SInt16 FirstFileOf(const TProtoDocument& document) {
    const SInt16 scratch = document.GetScratchRefNum();
    return scratch != kResFileNotOpened ? scratch : document.GetDocumentRefNum();
}

}  // namespace

Handle ChainResource(const TProtoDocument& document, ResType type, ResID id) {
    const bool load = GetResLoad();
    SetResLoad(false);
    CScopeExit_AC restore([load] { SetResLoad(load); });
    // The three files by name first: whichever of them was opened last, each one counts.
    if (Handle h = document.GetSDAResource(type, id)) return h;
    const SInt16 first = FirstFileOf(document);
    if (first == kResFileNotOpened) return nullptr;
    CSaveResFile_AC saved(first);
    if (ResError() != noErr || CurResFile() != first) return nullptr;
    return GetResource(type, id);
}

bool ChainHoldsResource(const TProtoDocument& document, ResType type, ResID id) {
    return ChainResource(document, type, id) != nullptr;
}

ResID ChainFreeRsrcID(const TProtoDocument& document, std::span<const ResType> types, ResID wanted) {
    bool held = false;
    for (ResType type : types) held = held || ChainHoldsResource(document, type, wanted);
    if (!held) return wanted;
    CSaveResFile_AC saved(FirstFileOf(document));
    return NewChainFreeRsrcID(&document, types);
}

ResID NewChainFreeRsrcID(const TProtoDocument* document, std::span<const ResType> types) {
    if (types.empty()) ThrowException_AC(paramErr, "no resource type to find an ID for");
    auto taken = [&](SInt32 id) {
        for (ResType type : types) {
            if (!IsFreeToGive(type, id)) return true;
            const bool load = GetResLoad();
            SetResLoad(false);
            const bool inCurrentChain = GetResource(type, ResID(id)) != nullptr;
            SetResLoad(load);
            if (inCurrentChain || (document && ChainHoldsResource(*document, type, ResID(id)))) return true;
        }
        return false;
    };
    for (int draw = 0; draw < kRandomDraws; ++draw) {
        const ResID id = UniqueID(types.front());
        ThrowIfResError_AC();
        if (!taken(id)) return id;
    }
    for (SInt32 id = kLowestFreeID; id <= kHighestID; ++id)
        if (!taken(id)) return ResID(id);
    ThrowException_AC(addResFailed, "every resource ID of the type from 128 on is in use");
}
