// Lets the user drag its view, within a limit frame and keeping up to four other views in step.
#pragma once

#include <array>

#include "framework/foundation/Geometry_AC.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/views/Behavior.h"

class TView;

inline constexpr UInt16 kMaxDragConstraints = 4;

// One view kept in step with the dragged one, found from the owner by its identifier.
struct DragConstraint {
    IdentifierType fView = kNoIdentifier;
    UInt8 fAssociation = 1;  // 0 among the owner's subviews, 1 among its peers, 2 among its ancestors
    UInt8 fChangeType = 0;
    UInt8 fAdjustMode = 0;
    friend bool operator==(const DragConstraint&, const DragConstraint&) = default;
};

class TViewDragger : public TBehavior {
public:
    TViewDragger() = default;
    void ReadFrom(CStream_AC& stream) override;
    void WriteTo(CStream_AC& stream) const override;

    // How many of the four constraints are in use (at most four).
    UInt16 CountConstraints() const { return fConstraintCount; }
    void SetConstraintCount(UInt16 count);                                                      // above four: paramErr
    const DragConstraint& GetConstraint(UInt16 index) const { return fConstraints.at(index); }  // 0-based
    void SetConstraint(UInt16 index, const DragConstraint& constraint) { fConstraints.at(index) = constraint; }
    // The view a constraint names, looked up from the owner view now; nullptr when there is none.
    // Views are not remembered: they come and go with the hierarchy.
    TView* GetConstraintView(UInt16 index) const;

    UInt8 GetLimitFrameDragMode() const { return fLimitFrameDragMode; }
    void SetLimitFrameDragMode(UInt8 mode) { fLimitFrameDragMode = mode; }
    const CLongRect_AC& GetLimitFrame() const { return fLimitFrame; }
    void SetLimitFrame(const CLongRect_AC& frame) { fLimitFrame = frame; }

private:
    UInt16 fConstraintCount = 0;
    UInt8 fLimitFrameDragMode = 0;
    CLongRect_AC fLimitFrame;
    std::array<DragConstraint, kMaxDragConstraints> fConstraints{};
};
