// The interface of every object that can travel on an object stream: its standard signature and
// the mirror pair that writes and reads its fields. The streams and the class registry are built
// on this interface, so the stream is only named here.
#pragma once

#include "framework/toolbox/MacTypes.h"

class CStream_AC;
class MStreamable_AC;

// The class registry answers the default signature (the smallest signature bound to the object's
// registered class). It is built on this interface, so it installs itself here when the first
// class is registered; before that no class has a signature.
using StandardSignatureHook_AC = OSType (*)(const MStreamable_AC& object);
inline StandardSignatureHook_AC gStandardSignatureHook_AC = nullptr;

// Told of every streamable object as it is destroyed, so that whatever keeps records by an
// object's address (the editor's object dictionary) drops them before the address is reused.
using StreamableDestroyedHook_AC = void (*)(const MStreamable_AC* object);
inline StreamableDestroyedHook_AC gStreamableDestroyedHook_AC = nullptr;

class MStreamable_AC {
public:
    virtual ~MStreamable_AC() {
        if (gStreamableDestroyedHook_AC) gStreamableDestroyedHook_AC(this);
    }

    virtual OSType GetStandardSignature() const {
        return gStandardSignatureHook_AC ? gStandardSignatureHook_AC(*this) : kNoIdentifier;
    }
    // Exact mirrors: whatever WriteTo writes, ReadFrom reads back.
    virtual void ReadFrom(CStream_AC&) {}
    virtual void WriteTo(CStream_AC&) const {}

protected:
    MStreamable_AC() = default;
    MStreamable_AC(const MStreamable_AC&) = default;
    MStreamable_AC& operator=(const MStreamable_AC&) = default;
};
