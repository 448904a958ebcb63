// Anything that takes events: it has an identifier, can be disabled, idles at a frequency, and
// owns a chain of behaviors that see its events first.
#pragma once

#include "framework/foundation/Dependable_AC.h"
#include "framework/foundation/Geometry_AC.h"
#include "framework/foundation/Streamable_AC.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/toolbox/Regions.h"

class TBehavior;
class TEvent;
class TToolboxEvent;
struct HICommandStatus;
enum class IdlePhase;
using EventNumber = SInt32;

// How often an event handler or a behavior idles, in ticks; kNoIdle, the largest value, never.
using IdleFrequency = SInt32;
inline constexpr IdleFrequency kNoIdle = 0x7FFFFFFF;

// Grows with every change a search of a view tree by identifier could see: a view added to a
// tree, taken out or moved among its siblings, an identifier changed. What such a search found
// still holds while it has not grown.
inline UInt64 gViewTreeEdits = 0;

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
    void SetIdentifier(IdentifierType identifier) {
        fIdentifier = identifier;
        ++gViewTreeEdits;
    }
    bool IsEnabled() const { return fEnabled; }
    void SetEnable(bool enabled) { fEnabled = enabled; }
    IdleFrequency GetIdleFreq() const { return fIdleFreq; }
    void SetIdleFreq(IdleFrequency idleFreq) { fIdleFreq = idleFreq; }

    TBehavior* GetFirstBehavior() const { return fFirstBehavior; }
    // The first behavior of the chain with the identifier, enabled or not; nullptr when none.
    TBehavior* GetBehaviorWithIdentifier(IdentifierType identifier) const;
    SInt32 CountBehaviors() const;
    // Appends the behavior to the end of the chain; the handler owns it from then on. A behavior
    // that already belongs to a handler is refused (paramErr), so no behavior has two owners; one
    // whose SetOwner fails is not attached and stays the caller's.
    void AddBehavior(TBehavior* behavior);
    // The same, put right after `previous` of this chain, or at its head when `previous` is null.
    void InsertBehavior(TBehavior* behavior, TBehavior* previous);
    // Takes the behavior out of the chain and gives it back to the caller; false when absent.
    bool RemoveBehavior(TBehavior* behavior);

    // Run time: events and the target chain ---------------------------------------------------
    // Requests travel from the current target outward along GetNextHandler (view, superviews,
    // window, document, application). Each Handle… entry gives the handler's enabled behaviors
    // the request first; the Do… operation is the handler's own part, and its base version
    // passes the request on to the next handler. An override handles a request by not calling
    // the base version.
    virtual TEventHandler* GetNextHandler() const { return fNextHandler; }
    void SetNextHandler(TEventHandler* handler) { fNextHandler = handler; }

    void HandleEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event);
    void HandleKeyEvent(TToolboxEvent* event);
    void HandleCommandKeyEvent(TToolboxEvent* event);
    void HandleMenuCommand(CommandNumber command);
    void HandleSetupMenus();
    OSStatus HandleUpdateStatusEvent(const HICommandStatus& status);
    bool HandleIdle(IdlePhase phase);  // true: the handler wants to idle again soon
    bool HandleSetCursor(const CLongPoint_AC& localPoint, RgnHandle cursorRgn);

    virtual void DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event);
    virtual void DoKeyEvent(TToolboxEvent* event);
    virtual void DoCommandKeyEvent(TToolboxEvent* event);
    virtual void DoMenuCommand(CommandNumber command);
    // Called outer handlers first: an override calls the base version before it enables its own
    // commands, so that inner handlers override what outer ones decided.
    virtual void DoSetupMenus();
    // eventNotHandledErr when no handler decides; noErr when one did.
    virtual OSStatus DoUpdateStatusEvent(const HICommandStatus& status);
    virtual bool DoIdle(IdlePhase phase);
    // Sets the cursor for a point of the handler (local coordinates); true when it did. The
    // region may be narrowed to where the cursor stays valid.
    virtual bool DoSetCursor(const CLongPoint_AC& localPoint, RgnHandle cursorRgn);

    // The keyboard target. BecomeTarget asks the current target to resign (which it may refuse,
    // answering false here too), sends it mResignedTarget, and makes this handler the target;
    // a view also becomes its window's remembered target.
    static TEventHandler* GetTarget();
    bool IsTarget() const { return GetTarget() == this; }
    bool BecomeTarget();
    // True when the handler lets go of the target; the base version refuses while
    // GetValidationError reports an error.
    virtual bool ResignTarget();
    virtual SInt32 GetValidationError() { return 0; }
    // Makes the handler the target without asking anybody (start-up, a window being freed).
    static void SetTargetDirectly(TEventHandler* handler);

protected:
    IdentifierType fIdentifier = kNoIdentifier;
    IdleFrequency fIdleFreq = kNoIdle;
    bool fEnabled = true;

private:
    TBehavior* fFirstBehavior = nullptr;    // owned, with every behavior after it
    TBehavior* fLastBehavior = nullptr;     // the end of the same chain, where behaviors are added
    TEventHandler* fNextHandler = nullptr;  // not owned: the next handler of the target chain
};
