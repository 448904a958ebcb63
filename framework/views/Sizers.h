// Behaviors that keep a view's size or place in step with a peer, a child or the parent.
#pragma once

#include <array>

#include "framework/toolbox/MacTypes.h"
#include "framework/views/Behavior.h"

// Where a sizer finds the view it follows.
inline constexpr SInt16 kSizerChild = 0;
inline constexpr SInt16 kSizerPeer = 1;
inline constexpr SInt16 kSizerParent = 2;

// What a TSizer changes, and how.
inline constexpr SInt16 kSizeModeNone = 0;
// kSizeModeNone to kSizeModeWidth are the mode values a TSizer stores in fMode.
inline constexpr SInt16 kSizeModeTop = 1;
inline constexpr SInt16 kSizeModeLeft = 2;
inline constexpr SInt16 kSizeModeHeight = 3;
inline constexpr SInt16 kSizeModeWidth = 4;
// The adjust values are stored in TSizer's fAdjust and, one per edge, in TMultiSizer's array.
inline constexpr SInt16 kDontAdjust = 0;
inline constexpr SInt16 kAdjustTopLeft = 1;
inline constexpr SInt16 kAdjustBottomRight = 2;
inline constexpr SInt16 kAdjustProportional = 3;

// Holds which view a sizer follows and how it is found. fAssociatedView is that view's identifier
// and fAssociation is one of the kSizer values. Subclasses stream these fields after the TBehavior
// fields.
class TBaseSpecSizer : public TBehavior {
public:
    TBaseSpecSizer() = default;
    void ReadFrom(CStream_AC& stream) override;
    void WriteTo(CStream_AC& stream) const override;

    IdentifierType GetAssociatedView() const { return fAssociatedView; }
    void SetAssociatedView(IdentifierType identifier) { fAssociatedView = identifier; }
    SInt16 GetAssociation() const { return fAssociation; }
    void SetAssociation(SInt16 association) { fAssociation = association; }

private:
    // Starts as kNoIdentifier and is written to the stream as a UInt32.
    IdentifierType fAssociatedView = kNoIdentifier;
    // Defaults to following a peer; the setter stores any SInt16 without a range check.
    SInt16 fAssociation = kSizerPeer;
};

// Adds one mode and one adjust value to the base fields. The setters accept any SInt16, so the
// range is up to the caller.
class TSizer : public TBaseSpecSizer {
public:
    TSizer() = default;
    static constexpr OSType kSignature = 'szer';
    OSType GetStandardSignature() const override { return kSignature; }
    void ReadFrom(CStream_AC& stream) override;
    void WriteTo(CStream_AC& stream) const override;

    SInt16 GetMode() const { return fMode; }
    void SetMode(SInt16 mode) { fMode = mode; }
    SInt16 GetAdjust() const { return fAdjust; }
    void SetAdjust(SInt16 adjust) { fAdjust = adjust; }

private:
    SInt16 fMode = kSizeModeNone;
    SInt16 fAdjust = kDontAdjust;
};

// Instead of one mode, keeps one adjust value per edge, all kDontAdjust by default. They are
// streamed as four SInt16 values in array order.
class TMultiSizer : public TBaseSpecSizer {
public:
    TMultiSizer() = default;
    static constexpr OSType kSignature = 'szmu';
    OSType GetStandardSignature() const override { return kSignature; }
    void ReadFrom(CStream_AC& stream) override;
    void WriteTo(CStream_AC& stream) const override;

    // One adjust value (kDontAdjust to kAdjustBottomRight) per edge: top, left, bottom, right.
    const std::array<SInt16, 4>& GetAdjusts() const { return fAdjusts; }
    void SetAdjusts(const std::array<SInt16, 4>& adjusts) { fAdjusts = adjusts; }

private:
    std::array<SInt16, 4> fAdjusts{kDontAdjust, kDontAdjust, kDontAdjust, kDontAdjust};
};

// Adds no fields, so it streams only the associated view and the association.
class TRightSizer : public TBaseSpecSizer {
public:
    TRightSizer() = default;
    static constexpr OSType kSignature = 'szrt';
    OSType GetStandardSignature() const override { return kSignature; }
};

// Like TRightSizer, this class differs from its base only in its signature.
class TBottomSizer : public TBaseSpecSizer {
public:
    TBottomSizer() = default;
    static constexpr OSType kSignature = 'szbt';
    OSType GetStandardSignature() const override { return kSignature; }
};

// Derives from TBehavior directly, so it has no associated view or association. Only the signature
// tells it apart from the three classes that follow.
class TStickToBottomOfParent : public TBehavior {
public:
    TStickToBottomOfParent() = default;
    static constexpr OSType kSignature = 'szpb';
    OSType GetStandardSignature() const override { return kSignature; }
};

class TStickToRightOfParent : public TBehavior {
public:
    TStickToRightOfParent() = default;
    static constexpr OSType kSignature = 'szpt';
    OSType GetStandardSignature() const override { return kSignature; }
};

class TStickToBottomRightOfParent : public TBehavior {
public:
    TStickToBottomRightOfParent() = default;
    static constexpr OSType kSignature = 'szbr';
    OSType GetStandardSignature() const override { return kSignature; }
};

// Also carries no fields of its own beyond TBehavior.
class TSizeToParent : public TBehavior {
public:
    TSizeToParent() = default;
    static constexpr OSType kSignature = 'szpa';
    OSType GetStandardSignature() const override { return kSignature; }
};
