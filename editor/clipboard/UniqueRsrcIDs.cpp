/*
 * Picks resource IDs that clash with nothing. A single open file is checked with a quiet lookup,
 * and the document's chain of files is searched through ChainFreeRsrcID. Menus are handled by
 * counting up past IDs already held as 'MENU' or 'CMNU'. A file is made current only inside a
 * CSaveResFile_AC scope, so the caller's current file comes back.
 */
#include "editor/clipboard/UniqueRsrcIDs.h"

#include <vector>

#include "app/documents/ChainRsrcIDs.h"
#include "app/documents/ProtoDocument.h"
#include "app/util/ReservedRsrcIDs.h"
#include "app/viewlist/Copyable.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/toolbox/MacErrors.h"
#include "framework/toolbox/Resources.h"

namespace {

constexpr ResType kMenuTypes[] = {'MENU', 'CMNU'};
constexpr SInt32 kHighestID = 0x7FFF;

bool HasResource(SInt16 refNum, ResType type, ResID id) {
    if (refNum == kResFileNotOpened) return false;
    CSaveResFile_AC saved(refNum);
    // Loading is switched off so the lookup only tests whether the resource is there, and the
    // caller's setting is put back afterwards.
    const bool load = GetResLoad();
    SetResLoad(false);
    Handle h = Get1Resource(type, id);
    SetResLoad(load);
    return h != nullptr;
}

bool MenuHeld(const TProtoDocument& document, SInt32 id) {
    for (ResType type : kMenuTypes)
        if (ChainHoldsResource(document, type, ResID(id))) return true;
    return false;
}

}  // namespace

ResID UniqueIDForRefNum(SInt16 refNum, ResType type, ResID wanted) {
    if (!HasResource(refNum, type, wanted)) return wanted;
    // GetUniqueID works from the current file, so refNum is made current for the call.
    CSaveResFile_AC saved(refNum);
    return GetUniqueID(type);
}

ResID UniqueIDForResType(const TProtoDocument& document, ResType type, ResID wanted) {
    if (type == kNoResType) return wanted;
    const ResType types[] = {type};
    return ChainFreeRsrcID(document, types, wanted);
}

ResID GetOtherUniqueID(const TProtoDocument& document, ResType first, ResType second, ResID wanted) {
    std::vector<ResType> types;
    // Blank types are dropped: for example, 'PAT ' with a blank second type searches 'PAT ' alone.
    for (ResType type : {first, second})
        if (type != kNoResType) types.push_back(type);
    if (types.empty()) return wanted;
    return ChainFreeRsrcID(document, types, wanted);
}

ResID GetMenuUniqueID(const TProtoDocument& document, ResID wanted) {
    // A popup's menu may be a 'CMNU' as well: its ID must be free for both, or the pasted one
    // would stand in front of the document's.
    if (!MenuHeld(document, wanted)) return wanted;
    // The count stops at the largest positive SInt16. For example, if 300 is held, 301, 302 and so
    // on are tried in turn. Each must be free to give as both 'MENU' and 'CMNU' and held by no
    // file in the chain.
    for (SInt32 id = SInt32(wanted) + 1; id <= kHighestID; ++id)
        if (IsFreeToGive('MENU', id) && IsFreeToGive('CMNU', id) && !MenuHeld(document, id)) return ResID(id);
    ThrowException_AC(addResFailed, "every menu ID above the one wanted is in use");
}
