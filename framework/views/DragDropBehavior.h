// Makes its view a source and target of drags. The view keeps the drag settings; the behavior
// hands them to the view when it is attached and takes them back from it when it is written.
#pragma once

#include "framework/toolbox/MacTypes.h"
#include "framework/views/Behavior.h"

// How far a view may be moved by dragging it.
inline constexpr SInt16 kNeverMove = 0;
inline constexpr SInt16 kMoveWithinView = 1;
inline constexpr SInt16 kMoveWithinWindow = 2;
inline constexpr SInt16 kMoveWithinContext = 3;
inline constexpr SInt16 kMoveWithinApplication = 4;

class TDragDropBehavior : public TBehavior {
public:
    TDragDropBehavior() = default;
    static constexpr OSType kSignature = 'drag';
    OSType GetStandardSignature() const override { return kSignature; }
    void ReadFrom(CStream_AC& stream) override;
    void WriteTo(CStream_AC& stream) const override;
    // Copies the drag settings into the owner, which must be a view (else bad cast).
    void SetOwner(TEventHandler* owner) override;

    bool IsDraggable() const { return fDraggable; }
    void SetDraggable(bool draggable) { fDraggable = draggable; }
    bool IsDroppable() const { return fDroppable; }
    void SetDroppable(bool droppable) { fDroppable = droppable; }
    SInt16 GetMoveMode() const { return fMoveMode; }
    void SetMoveMode(SInt16 moveMode) { fMoveMode = moveMode; }
    IdentifierType GetDragContext() const { return fDragContext; }
    void SetDragContext(IdentifierType context) { fDragContext = context; }

private:
    // Taken back from the owner view whenever the behavior is written: the view's settings are
    // the ones in force.
    void TakeSettingsFromOwner() const;

    mutable bool fDraggable = false;
    mutable bool fDroppable = false;
    mutable SInt16 fMoveMode = kNeverMove;
    mutable IdentifierType fDragContext = kNoIdentifier;
};
