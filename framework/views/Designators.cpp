/*
 * Manages the region handle a region designator owns, and checks grid elements before setting
 * them.
 */
#include "framework/views/Designators.h"

#include "framework/foundation/Exceptions_AC.h"

TRegionDesignator::~TRegionDesignator() {
    if (fRegion) DisposeHandle(fRegion);
}

// Handing back the held handle keeps it rather than disposing of it.
void TRegionDesignator::SetRegion(Handle region) {
    if (fRegion && fRegion != region) DisposeHandle(fRegion);
    fRegion = region;
}

void TGridViewDesignator::SetElements(SInt16 elementSize, SInt32 count, const std::vector<UInt8>& bytes) {
    // For example, size 2 and count 3 need exactly 6 bytes.
    if (elementSize < 0 || count < 0 || SInt64(elementSize) * count != SInt64(bytes.size()))
        ThrowException_AC(paramErr, "grid cells must be whole elements");
    fElementSize = elementSize;
    fCount = count;
    fElements = bytes;
}
