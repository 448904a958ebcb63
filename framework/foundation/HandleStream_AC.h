// A random-access stream over a memory handle (which may be a resource's handle). Writing past
// the end grows the handle by at least the growth size; destroying the last holder of the
// representation cuts the handle to the final position unless the keep-size flag is set, so a
// reader that must leave the bytes whole moves to the end first.
#pragma once

#include "framework/toolbox/Handles.h"
#include "framework/foundation/RandomAccessStream_AC.h"

class CHandleStreamRep_AC : public CRandomAccessStreamRep_AC {
public:
    // A resource handle is loaded first (a Resource Manager error fails the construction); the
    // handle is made unpurgeable while the representation holds it.
    CHandleStreamRep_AC(Handle h, SInt32 growthSize, bool keepSize);
    ~CHandleStreamRep_AC() override;

    void WriteBytes(const void* buffer, SInt32 count) override;
    void ReadBytes(void* buffer, SInt32 count) override;
    CHandleBytes_AC* DirectBytes() override;
    SInt32 GetPosition() override { return fBytes.fPosition; }
    void SetPosition(SInt32 position) override;  // < 0: posErr; past the end: eofErr at the end
    SInt32 GetSize() override { return fBytes.fSize; }
    void SetSize(SInt32 size) override;
    virtual SInt32 GrowthSize(SInt32 bytesNeeded) const;

    Handle GetHandle() const { return fBytes.fHandle; }
    void SetHandle(Handle h);  // keeps the position and the size, within the new handle
    bool GetKeepSize() const { return fKeepSize; }
    void SetKeepSize(bool keepSize) { fKeepSize = keepSize; }
    // Also grow by half the current size at least, so that a long run of small writes costs
    // few reallocations. Only for a stream whose handle is cut to its position at the end,
    // where the extra room never shows.
    void SetProportionalGrowth(bool proportional) { fProportionalGrowth = proportional; }

private:
    CHandleBytes_AC fBytes;  // the handle (not owned), the position and the size
    SInt32 fGrowthSize = 0;
    SInt8 fSavedState = 0;
    bool fKeepSize = false;
    bool fProportionalGrowth = false;
};

class CHandleStream_AC : public CRandomAccessStream_AC {
public:
    CHandleStream_AC(Handle h, SInt32 growthSize = 0, bool keepSize = false);

protected:
    bool BytesGoStraightToTheRep() const override;

public:
    virtual SInt32 GrowthSize(SInt32 bytesNeeded) const { return HandleRep()->GrowthSize(bytesNeeded); }
    Handle GetHandle() const { return HandleRep()->GetHandle(); }
    void SetHandle(Handle h) { HandleRep()->SetHandle(h); }
    CHandleStreamRep_AC* HandleRep() const { return static_cast<CHandleStreamRep_AC*>(GetRandomAccessRep()); }
};
