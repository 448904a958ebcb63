/*
 * Forwards position and size requests to the random-access representation through a typed pointer
 * kept beside the counted reference that the base stream holds.
 */
#include "framework/foundation/RandomAccessStream_AC.h"

#include "framework/foundation/Exceptions_AC.h"

CRandomAccessStream_AC::CRandomAccessStream_AC(CRandomAccessStreamRep_AC* rep)
    : CStream_AC(rep), fRandomAccessRep(rep) {}

void CRandomAccessStream_AC::SetStreamRep(CStreamRep_AC* rep) {
    auto* randomAccess = dynamic_cast<CRandomAccessStreamRep_AC*>(rep);
    // The cast is checked before the base class adopts the representation, so a representation
    // without a position and size never replaces the current one.
    ThrowIfBadCast_AC(randomAccess);
    CStream_AC::SetStreamRep(rep);
    // Set only after the base has taken its counted reference, so the typed pointer never names a
    // representation that nothing holds.
    fRandomAccessRep = randomAccess;
}

SInt32 CRandomAccessStream_AC::GetPosition() { return fRandomAccessRep->GetPosition(); }
void CRandomAccessStream_AC::SetPosition(SInt32 position) { fRandomAccessRep->SetPosition(position); }
SInt32 CRandomAccessStream_AC::GetSize() { return fRandomAccessRep->GetSize(); }
void CRandomAccessStream_AC::SetSize(SInt32 size) { fRandomAccessRep->SetSize(size); }
