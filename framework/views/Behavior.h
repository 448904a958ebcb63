// An object that takes its event handler's events first; behaviors form a chain that the
// handler owns, each holding the next.
#pragma once

#include "framework/foundation/Geometry_AC.h"
#include "framework/foundation/Streamable_AC.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/toolbox/Regions.h"
#include "framework/views/EventHandler.h"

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
    // A new behavior of the same registered class with the same stream fields, owned by no
    // handler (the caller owns it); null for a behavior of an unregistered class.
    TBehavior* Clone() const;

    IdentifierType GetIdentifier() const { return fIdentifier; }
    void SetIdentifier(IdentifierType identifier) { fIdentifier = identifier; }
    bool IsEnabled() const { return fEnabled; }
    void SetEnable(bool enabled) { fEnabled = enabled; }
    IdleFrequency GetIdleFreq() const { return fIdleFreq; }
    void SetIdleFreq(IdleFrequency idleFreq) { fIdleFreq = idleFreq; }

    TBehavior* GetNextBehavior() const { return fNextBehavior; }
    TEventHandler* GetOwner() const { return fOwner; }
    // Called when the behavior is attached to (or taken off) an event handler.
    virtual void SetOwner(TEventHandler* owner) { fOwner = owner; }

    // Run time: a behavior sees its owner's requests first. The base version of each passes the
    // request on: to the next enabled behavior of the chain, and after the last one to the
    // owner's own Do… operation. An override takes a request by not calling the base version.
    virtual void DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event);
    virtual void DoKeyEvent(TToolboxEvent* event);
    virtual void DoCommandKeyEvent(TToolboxEvent* event);
    virtual void DoMenuCommand(CommandNumber command);
    virtual void DoSetupMenus();
    virtual OSStatus DoUpdateStatusEvent(const HICommandStatus& status);
    virtual bool DoIdle(IdlePhase phase);
    // Mouse and cursor requests of a view owner, in the owner's coordinates; true: handled.
    virtual bool DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC hysteresis);
    virtual bool DoSetCursor(const CLongPoint_AC& localPoint, RgnHandle cursorRgn);
    // Whether clicks reach the behavior while its view is disabled: an editor must select a view
    // the user disabled, which a running program's clicks pass by.
    virtual bool TakesClicksOfADisabledOwner() const { return false; }
    // Drawing after the owner's own (the owner is focused); passes on to the next behavior.
    virtual void Draw(const CLongRect_AC& area);

    // Whether the owner is selected, as the behavior sees it.
    bool IsOwnerSelected() const { return fOwnerSelected; }
    virtual void SelectOwner(bool select) { fOwnerSelected = select; }

    // The first enabled behavior from `behavior` on (itself included); nullptr when none.
    static TBehavior* FirstEnabled(TBehavior* behavior);

protected:
    IdentifierType fIdentifier = kNoIdentifier;
    bool fEnabled = true;
    IdleFrequency fIdleFreq = kNoIdle;

private:
    friend class TEventHandler;
    TBehavior* fNextBehavior = nullptr;  // owned by the event handler's chain, not by this behavior
    TEventHandler* fOwner = nullptr;     // not owned
    bool fOwnerSelected = false;
};
