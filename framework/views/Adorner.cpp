/*
 * Defines the seven shared adorners as file-scope objects and publishes their addresses through
 * TAdorner's constant static pointers. Each is built with free-on-deletion off, so RemoveUse
 * deletes one only if GiveToLists was called on it. Cloning goes through a stream copy.
 */
#include "framework/views/Adorner.h"

#include <memory>

#include "framework/foundation/ClassRegistration_AC.h"

namespace {
TDimAdorner pDimAdorner;
TDrawAdorner pDrawAdorner;
TEraseAdorner pEraseAdorner;
THiliteAdorner pHiliteAdorner;
TPrintAdorner pPrintAdorner;
TResizeIconAdorner pResizeIconAdorner;
TSelectionAdorner pSelectionAdorner;
}  // namespace

TAdorner* const TAdorner::fgDimAdorner = &pDimAdorner;
TAdorner* const TAdorner::fgDrawAdorner = &pDrawAdorner;
TAdorner* const TAdorner::fgEraseAdorner = &pEraseAdorner;
TAdorner* const TAdorner::fgHiliteAdorner = &pHiliteAdorner;
TAdorner* const TAdorner::fgPrintAdorner = &pPrintAdorner;
TAdorner* const TAdorner::fgResizeIconAdorner = &pResizeIconAdorner;
TAdorner* const TAdorner::fgSelectionAdorner = &pSelectionAdorner;

TAdorner::TAdorner(IdentifierType identifier, bool freeOnDeletion)
    : fIdentifier(identifier), fFreeOnDeletion(freeOnDeletion) {}

void TAdorner::RemoveUse() {
    // A count at or below zero with either flag set destroys the adorner here, so a caller must
    // not touch it after this call.
    if (--fUseCount <= 0 && (fFreeOnDeletion || fOwnedByLists)) delete this;
}

TAdorner* TAdorner::Clone() const {
    std::unique_ptr<MStreamable_AC> copy(CopyThroughStream_AC(*this));
    // A copy of another class is freed by the unique_ptr on return, and null comes back.
    auto* made = dynamic_cast<TAdorner*>(copy.get());
    if (made) copy.release();
    return made;
}
