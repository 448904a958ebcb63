// Text-edit views of edited resources and of the system's own windows. The edit-mode variant
// takes over the framework's signature and is made only through the class registry. In edit
// mode it is an inert picture of a text field: it takes no keys, commands or idle time, and
// keeps the frame it was given however long its text.
#pragma once

#include <optional>

#include "framework/views/TEView.h"
#include "viewclasses/ViewTwins.h"

class TTEView_VX : public TViewTwin<TTEView_VX, TTEView> {
public:
    using TViewTwin::TViewTwin;

    // Dropped in edit mode: neither the text nor the next handler sees the key.
    void DoKeyEvent(TToolboxEvent* event) override;
    // In edit mode the commands pass to the next handler; the text's own editing commands do
    // nothing and are not enabled.
    void DoMenuCommand(CommandNumber command) override;
    void DoSetupMenus() override;
    // The text view idles only in the continuing phase; in edit mode it asks for no more idle
    // time there.
    bool DoIdle(IdlePhase phase) override;
    // The idle frequency written is the one the view had before edit mode stopped its idling:
    // stopping it is edit mode's own affair, not an edit of the view.
    void WriteTo(CStream_AC& stream) const override;
    void ComputeFrame(CLongRect_AC& newFrame) override;
    void SynchView(bool redraw) override;
    // In edit mode the frame it has is all it needs, whatever its text.
    CLongRect_AC CalcMinFrame() override;
    // In edit mode only the text area changes: both frames are taken inside the inset.
    void InvalidateFrameDifference(const CLongRect_AC& oldFrame, const CLongRect_AC& newFrame) override;

private:
    std::optional<IdleFrequency> fHeldIdleFreq;  // set when edit mode stopped the idling
};

class TTEView_MA : public TViewTwin<TTEView_MA, TTEView> {
public:
    using TViewTwin::TViewTwin;
};
