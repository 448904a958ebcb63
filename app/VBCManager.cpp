#include "app/VBCManager.h"

#include "app/ProtoDocument.h"
#include "framework/foundation/Exceptions_AC.h"
#include "streams/ViewServer.h"

CVBCManager::CVBCManager(TFileBasedDocument* document, ResID id, const CStr255_AC& name, ResType type, bool isISO)
    : fDocument(dynamic_cast<TProtoDocument*>(document)),
      fRsrcID(id),
      fRsrcName(name.View().substr(0, CStr63_AC::kMaxLength)),
      fRsrcType(type),
      fIsISO(isISO) {
    ThrowIfBadCast_AC(fDocument);
}

void CVBCManager::GetProtoRsrcInfo(ResID& id, CStr255_AC& name, ResType& type) const {
    id = fRsrcID;
    name = CStr255_AC(fRsrcName.View());
    type = fRsrcType;
}

CStr255_AC CVBCManager::GetRsrcTypeStr() const {
    if (fIsISO) return CStr255_AC("ISO View");
    // The R13 form shows only once the tree is read, which the manager does not do yet.
    if (fRsrcType == kViewResourceType) return CStr255_AC("3.0 View");
    if (fRsrcType == kOldViewResourceType) return CStr255_AC("2.0 view");
    return CStr255_AC("unknown");
}
