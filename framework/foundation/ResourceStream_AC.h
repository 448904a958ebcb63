// A random-access stream over a resource on disk, read and written in place through partial
// resource reads and writes. The resource is looked up when first used.
#pragma once

#include "framework/toolbox/MacTypes.h"
#include "framework/foundation/RandomAccessStream_AC.h"

class CResourceStreamRep_AC : public CRandomAccessStreamRep_AC {
public:
    CResourceStreamRep_AC(ResType type, ResID id);

    // Looks the resource up once, without loading it; a type of four blanks never looks.
    void Initialize();

    void WriteBytes(const void* buffer, SInt32 count) override;
    // A read that finds fewer bytes than asked copies them and fails with eofErr.
    void ReadBytes(void* buffer, SInt32 count) override;
    SInt32 GetPosition() override;
    void SetPosition(SInt32 position) override { fPosition = position; }
    SInt32 GetSize() override;
    void SetSize(SInt32 size) override;

private:
    Handle fResource = nullptr;  // not owned: the resource file's
    SInt32 fPosition = 0;
    SInt32 fSize = 0;
    ResType fType;
    ResID fID;
    bool fInitialized = false;
};

class CResourceStream_AC : public CRandomAccessStream_AC {
public:
    CResourceStream_AC(ResType type, ResID id);
};
