// The view that shows the desk scrap in the clipboard window.
#pragma once

#include "framework/toolbox/MacTypes.h"
#include "framework/views/View.h"

class TDeskScrapView : public TView {
public:
    TDeskScrapView() = default;
    // Registered by name only: written with its class name.
    OSType GetStandardSignature() const override { return MStreamable_AC::GetStandardSignature(); }
    // The view fields, and then the view forgets which scrap it showed, so it shows the desk
    // scrap afresh.
    void ReadFields(CStream_AC* stream) override;

    SInt32 GetScrapCount() const { return fScrapCount; }

    // The desk scrap's change count, which the scrap's owner raises with every change.
    static SInt32 GetDeskScrapCount() { return fgDeskScrapCount; }
    static void DeskScrapChanged() { ++fgDeskScrapCount; }

private:
    SInt32 fScrapCount = 0;  // the desk scrap's change count when the view last showed it
    static inline SInt32 fgDeskScrapCount = 0;
};
