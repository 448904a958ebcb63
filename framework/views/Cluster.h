// Clusters group radio buttons and check boxes under a label; the behavior keeps one radio on.
#pragma once

#include "framework/toolbox/MacTypes.h"
#include "framework/views/Behavior.h"
#include "framework/views/Control.h"

class TClusterBehavior;

class TCluster : public TCtlMgr {
public:
    TCluster() = default;
    // The label is the item of the 'STR#' list (-1: none).
    TCluster(const CLongPoint_AC& location, const CLongPoint_AC& size, SizeDeterminer hDeterminer,
             SizeDeterminer vDeterminer, SInt16 labelListID, SInt16 labelIndex);
    static constexpr OSType kSignature = 'clus';
    OSType GetStandardSignature() const override { return kSignature; }

    // A 3.0 cluster leaves its cluster behavior out of the stream: it is taken out of the
    // behavior chain for the time of the write and put back in its place afterwards.
    void WriteTo(CStream_AC& stream) const override;
    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;

    // The label is the title of the cluster's toolbox control.
    const CStr255_AC& GetLabel() const { return GetTitle(); }
    void SetLabel(const CStr255_AC& label, bool redraw) { SetTitle(label, redraw); }
    const CStrListRef& GetLabelRef() const { return fLabelRef; }
    void SetLabelRef(const CStrListRef& ref) { fLabelRef = ref; }

    // The first cluster behavior of the chain; the chain owns it.
    TClusterBehavior* GetClusterBehavior() const;
    // A cluster keeps its cluster behavior whatever form it came from: one is appended to a
    // chain that holds none; the tools give it to the clusters they make. A cluster read from
    // the 3.0 form, which never holds it, gets it as it is read, first in its chain. An R13
    // cluster whose stream holds none is left without, so that writing it back gives what the
    // file held.
    void EnsureClusterBehavior();

    // The identifier of the first radio (in subview order, at any depth) that is on;
    // kNoIdentifier when none is.
    IdentifierType GetCurrentChoice() const;
    // Turns the radio with the identifier on and every other radio of the cluster off; false,
    // and nothing changed, when no radio of the cluster has it.
    bool SetCurrentChoice(IdentifierType identifier, bool redraw);
    // mRadioHit from one of its radios that is on turns the cluster's other radios off before
    // the event goes on up the chain.
    void DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) override;

    void DrawControl(const Rect& controlRect, const ControlLook& look) override;
    // A click between the radios is no hit.
    bool HitTest(const CLongPoint_AC&) const override { return false; }

protected:
    CStrListRef fLabelRef;
};

// A cluster that names another view by identifier; the framework only keeps, copies and
// streams the identifier.
class TPrimaryCluster : public TCluster {
public:
    TPrimaryCluster() = default;
    explicit TPrimaryCluster(IdentifierType viewIdentifier) : fViewIdentifier(viewIdentifier) {}
    TPrimaryCluster(const CLongPoint_AC& location, const CLongPoint_AC& size, SizeDeterminer hDeterminer,
                    SizeDeterminer vDeterminer, SInt16 labelListID, SInt16 labelIndex, IdentifierType viewIdentifier)
        : TCluster(location, size, hDeterminer, vDeterminer, labelListID, labelIndex), fViewIdentifier(viewIdentifier) {
    }
    static constexpr OSType kSignature = 'clsp';
    OSType GetStandardSignature() const override { return kSignature; }

    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;

    IdentifierType GetViewIdentifier() const { return fViewIdentifier; }
    void SetViewIdentifier(IdentifierType identifier) { fViewIdentifier = identifier; }

protected:
    IdentifierType fViewIdentifier = kNoIdentifier;
};

class TSecondaryCluster : public TPrimaryCluster {
public:
    TSecondaryCluster() = default;
    explicit TSecondaryCluster(IdentifierType viewIdentifier) : TPrimaryCluster(viewIdentifier) {}
    using TPrimaryCluster::TPrimaryCluster;
    static constexpr OSType kSignature = 'clss';
    OSType GetStandardSignature() const override { return kSignature; }
};

class TClusterBehavior : public TBehavior {
public:
    TClusterBehavior() = default;
    static constexpr OSType kSignature = 'club';
    OSType GetStandardSignature() const override { return kSignature; }
};
