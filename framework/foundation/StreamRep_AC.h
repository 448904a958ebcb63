// The representations behind streams: where the bytes of a stream really go. Several streams may
// share one representation; it lives as long as any of them holds it.
#pragma once

#include "framework/foundation/RefCountable_AC.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/MacTypes.h"

// The bytes of a representation that keeps them in one memory handle with one position, open
// to the stream for the short way of its primitive values: a value that fits between the
// position and the size is copied in place, anything else goes through the representation.
struct CHandleBytes_AC {
    Handle fHandle = nullptr;  // not owned
    SInt32 fPosition = 0;
    SInt32 fSize = 0;
};

class CStreamRep_AC : public MRefCountable_AC {
public:
    ~CStreamRep_AC() override = default;

    // Its bytes, when they are plainly a handle's and nothing else happens on reading and
    // writing them; nullptr otherwise.
    virtual CHandleBytes_AC* DirectBytes() { return nullptr; }

    virtual SInt32 GetWritePosition() { return 0; }
    virtual void SetWritePosition(SInt32) {}
    virtual void SetReadPosition(SInt32) {}
    virtual SInt32 GetReadPosition() { return 0; }
    virtual void WriteBytes(const void* buffer, SInt32 count) = 0;
    virtual void ReadBytes(void* buffer, SInt32 count) = 0;
    virtual void Flush() {}
};

// A representation with one position for reading and writing and a size.
class CRandomAccessStreamRep_AC : public CStreamRep_AC {
public:
    SInt32 GetWritePosition() override { return GetPosition(); }
    void SetWritePosition(SInt32 position) override { SetPosition(position); }
    void SetReadPosition(SInt32 position) override { SetPosition(position); }
    SInt32 GetReadPosition() override { return GetPosition(); }

    virtual SInt32 GetPosition() { return 0; }
    virtual void SetPosition(SInt32) {}
    virtual SInt32 GetSize() { return 0; }
    virtual void SetSize(SInt32) {}
};
