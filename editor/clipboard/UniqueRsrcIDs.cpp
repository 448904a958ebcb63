#include "editor/clipboard/UniqueRsrcIDs.h"

#include <initializer_list>

#include "app/viewlist/Copyable.h"
#include "app/documents/ProtoDocument.h"
#include "app/util/ReservedRsrcIDs.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/toolbox/MacErrors.h"
#include "framework/toolbox/Resources.h"

namespace {

constexpr ResType kMenuTypes[] = {'MENU', 'CMNU'};
// The two files draw in turn until they agree; a draw is random, so after this many passes the
// IDs are tried in order.
constexpr int kRandomPasses = 200;
constexpr SInt32 kLowestFreeID = 128;
constexpr SInt32 kHighestID = 0x7FFF;

bool HasResource(SInt16 refNum, ResType type, ResID id) {
    if (refNum == kResFileNotOpened) return false;
    CSaveResFile_AC saved(refNum);
    const bool load = GetResLoad();
    SetResLoad(false);
    Handle h = Get1Resource(type, id);
    SetResLoad(load);
    return h != nullptr;
}

// The first allowed ID that no type of the list has in either file.
ResID FirstFreeInOrder(const TProtoDocument& document, std::initializer_list<ResType> types) {
    for (SInt32 id = kLowestFreeID; id <= kHighestID; ++id) {
        bool used = false;
        for (ResType type : types)
            used = used || !IsFreeToGive(type, id) || HasResource(document.GetScratchRefNum(), type, ResID(id)) ||
                   HasResource(document.GetDocumentRefNum(), type, ResID(id));
        if (!used) return ResID(id);
    }
    ThrowException_AC(addResFailed, "every resource ID of the document is in use");
}

}  // namespace

ResID UniqueIDForRefNum(SInt16 refNum, ResType type, ResID wanted) {
    if (!HasResource(refNum, type, wanted)) return wanted;
    CSaveResFile_AC saved(refNum);
    return GetUniqueID(type);
}

ResID UniqueIDForResType(const TProtoDocument& document, ResType type, ResID wanted) {
    if (type == kNoResType) return wanted;
    for (int pass = 0; pass < kRandomPasses; ++pass) {
        const ResID a = UniqueIDForRefNum(document.GetScratchRefNum(), type, wanted);
        const ResID b = UniqueIDForRefNum(document.GetDocumentRefNum(), type, a);
        if (a == b) return a;
        wanted = b;
    }
    return FirstFreeInOrder(document, {type});
}

ResID GetOtherUniqueID(const TProtoDocument& document, ResType first, ResType second, ResID wanted) {
    for (int pass = 0; pass < kRandomPasses; ++pass) {
        const ResID a = UniqueIDForResType(document, first, wanted);
        const ResID b = UniqueIDForResType(document, second, a);
        if (a == b) return a;
        wanted = b;
    }
    return FirstFreeInOrder(document, {first, second});
}

bool StillUnique(SInt16 refNum, ResID& id) {
    if (refNum == kResFileNotOpened) return true;
    const ResID start = id;
    // A popup's menu may be a 'CMNU' as well: its ID must be free for both, or the pasted one
    // would replace the document's.
    for (;;) {
        bool used = false;
        for (ResType type : kMenuTypes) used = used || HasResource(refNum, type, id);
        if (!used) break;
        if (id == kHighestID) ThrowException_AC(addResFailed, "every menu ID above the one wanted is in use");
        ++id;
    }
    return id == start;
}

ResID GetMenuUniqueID(const TProtoDocument& document, ResID wanted) {
    ResID id = wanted;
    for (;;) {
        const bool scratch = StillUnique(document.GetScratchRefNum(), id);
        const bool file = StillUnique(document.GetDocumentRefNum(), id);
        if (scratch && file) return id;
    }
}
