// A view's adorners, each at a priority, in ascending order of priority. The list does not own
// its adorners outright (the shared ones serve every view); it counts its use of each, and the
// last list to let go of a free-on-deletion adorner destroys it. Views may share a list: it is
// counted, and the last view to let go destroys it.
#pragma once

#include <vector>

#include "framework/foundation/RefCountable_AC.h"
#include "framework/foundation/Streamable_AC.h"
#include "framework/toolbox/MacTypes.h"

class TAdorner;

// Priorities the framework draws at.
inline constexpr SInt8 kAdornFirst = 0;
inline constexpr SInt8 kAdornBefore = 32;
inline constexpr SInt8 kDrawView = 64;
inline constexpr SInt8 kAdornAfter = 95;
inline constexpr SInt8 kAdornLast = 127;

struct AdornerElement {
    SInt8 fPriority = 0;
    TAdorner* fAdorner = nullptr;  // not owned: counted through the adorner's use count
};

class TAdornerList : public MStreamable_AC, public MRefCountable_AC {
public:
    TAdornerList() = default;
    ~TAdornerList() override;
    TAdornerList(const TAdornerList&) = delete;
    TAdornerList& operator=(const TAdornerList&) = delete;

    void ReadFrom(CStream_AC& stream) override;
    void WriteTo(CStream_AC& stream) const override;

    // Adds the adorner after the entries of its priority; false (nothing added) when the same
    // adorner is already there at the same priority.
    bool AddAdorner(TAdorner* adorner, SInt8 priority);
    // Takes every entry of the adorner out; false when there was none.
    bool RemoveAdorner(TAdorner* adorner);
    void RemoveAll();

    SInt32 GetSize() const { return SInt32(fEntries.size()); }
    void ReserveEntries(SInt32 count) { fEntries.reserve(size_t(count)); }
    const AdornerElement& At(SInt32 index) const { return fEntries[size_t(index)]; }  // 0-based
    const std::vector<AdornerElement>& Entries() const { return fEntries; }

    // The storage parameters that the list's dynamic-array header carries on a stream.
    SInt16 fElementSize = 8;
    SInt16 fElementSizeShift = 3;
    SInt32 fAllocationIncrement = 8;

private:
    std::vector<AdornerElement> fEntries;
};
