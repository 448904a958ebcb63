// Anything that takes events: it has an identifier, can be disabled, idles at a frequency, and
// owns a chain of behaviors that see its events first.
#pragma once

#include "framework/foundation/Dependable_AC.h"
#include "framework/foundation/Streamable_AC.h"
#include "framework/toolbox/MacTypes.h"

class TBehavior;

class TEventHandler : public MDependable_AC, public MStreamable_AC {
public:
    TEventHandler() = default;
    ~TEventHandler() override;
    TEventHandler(const TEventHandler&) = delete;
    TEventHandler& operator=(const TEventHandler&) = delete;

    // Identifier, enabled flag, idle frequency and the behavior chain.
    void ReadFrom(CStream_AC& stream) override;
    void WriteTo(CStream_AC& stream) const override;

    IdentifierType GetIdentifier() const { return fIdentifier; }
    void SetIdentifier(IdentifierType identifier) { fIdentifier = identifier; }
    bool IsEnabled() const { return fEnabled; }
    void SetEnable(bool enabled) { fEnabled = enabled; }
    UInt32 GetIdleFreq() const { return fIdleFreq; }
    void SetIdleFreq(UInt32 idleFreq) { fIdleFreq = idleFreq; }

    TBehavior* GetFirstBehavior() const { return fFirstBehavior; }
    SInt32 CountBehaviors() const;
    // Appends the behavior to the end of the chain; the handler owns it from then on. A behavior
    // that already belongs to a handler is refused (paramErr), so no behavior has two owners; one
    // whose SetOwner fails is not attached and stays the caller's.
    void AddBehavior(TBehavior* behavior);
    // Takes the behavior out of the chain and gives it back to the caller; false when absent.
    bool RemoveBehavior(TBehavior* behavior);

protected:
    IdentifierType fIdentifier = kNoIdentifier;
    UInt32 fIdleFreq = 0x7FFFFFFF;  // no idling
    bool fEnabled = true;

private:
    TBehavior* fFirstBehavior = nullptr;  // owned, with every behavior after it
    TBehavior* fLastBehavior = nullptr;   // the end of the same chain, where behaviors are added
};
