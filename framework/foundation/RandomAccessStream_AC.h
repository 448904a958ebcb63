// A stream with one position for reading and writing and a size, over a random-access
// representation.
#pragma once

#include "framework/foundation/Stream_AC.h"

class CRandomAccessStream_AC : public CStream_AC {
public:
    explicit CRandomAccessStream_AC(CRandomAccessStreamRep_AC* rep);

    void Flush() override {}
    void SetStreamRep(CStreamRep_AC* rep) override;  // must be a random-access representation

    virtual SInt32 GetPosition();
    virtual void SetPosition(SInt32 position);
    virtual SInt32 GetSize();
    virtual void SetSize(SInt32 size);
    void OffsetPosition(SInt32 delta) { SetPosition(GetPosition() + delta); }

protected:
    CRandomAccessStreamRep_AC* GetRandomAccessRep() const { return fRandomAccessRep; }

private:
    CRandomAccessStreamRep_AC* fRandomAccessRep;  // the base class holds the counted reference
};
