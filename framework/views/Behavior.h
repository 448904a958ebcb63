// An object that takes its event handler's events first; behaviors form a chain that the
// handler owns, each holding the next.
#pragma once

#include "framework/foundation/Streamable_AC.h"
#include "framework/toolbox/MacTypes.h"

class TEventHandler;

inline constexpr SInt32 kNoIdle = 0x7FFFFFFF;

class TBehavior : public MStreamable_AC {
public:
    explicit TBehavior(IdentifierType identifier = kNoIdentifier);
    ~TBehavior() override = default;  // the owner frees the chain, one behavior at a time
    TBehavior(const TBehavior&) = delete;
    TBehavior& operator=(const TBehavior&) = delete;

    // A behavior class without a signature of its own is written under its class name.
    OSType GetStandardSignature() const override { return kNoIdentifier; }
    void ReadFrom(CStream_AC& stream) override;
    void WriteTo(CStream_AC& stream) const override;

    IdentifierType GetIdentifier() const { return fIdentifier; }
    void SetIdentifier(IdentifierType identifier) { fIdentifier = identifier; }
    bool IsEnabled() const { return fEnabled; }
    void SetEnable(bool enabled) { fEnabled = enabled; }
    SInt32 GetIdleFreq() const { return fIdleFreq; }
    void SetIdleFreq(SInt32 idleFreq) { fIdleFreq = idleFreq; }

    TBehavior* GetNextBehavior() const { return fNextBehavior; }
    TEventHandler* GetOwner() const { return fOwner; }
    // Called when the behavior is attached to (or taken off) an event handler.
    virtual void SetOwner(TEventHandler* owner) { fOwner = owner; }

protected:
    IdentifierType fIdentifier = kNoIdentifier;
    bool fEnabled = true;
    SInt32 fIdleFreq = kNoIdle;

private:
    friend class TEventHandler;
    TBehavior* fNextBehavior = nullptr;  // owned by the event handler's chain, not by this behavior
    TEventHandler* fOwner = nullptr;     // not owned
};
