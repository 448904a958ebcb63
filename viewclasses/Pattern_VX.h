// Patterns of edited resources show the system's placeholder pattern ('ppat' 1002 in colour,
// 'PAT ' 130 without) while the edited document lacks the one they name; ID -1 names none and
// shows the placeholder too. Unlike the icons, a pattern keeps showing it until its ID is set
// again. The plain twin is the framework class.
#pragma once

#include "framework/foundation/Geometry_AC.h"
#include "framework/views/Pattern.h"
#include "resources/ApplicationResourceIDs.h"
#include "viewclasses/PlaceholderView.h"

class TPattern_VX : public TPlaceholderView<TPattern_VX, TPattern> {
public:
    TPattern_VX() : TPattern_VX(CLongPoint_AC(), CLongPoint_AC(), sizeVariable, sizeVariable, kNoResource, true) {}
    TPattern_VX(const CLongPoint_AC& location, const CLongPoint_AC& size, SizeDeterminer hDeterminer,
                SizeDeterminer vDeterminer, SInt16 id, bool preferColor);

    void WriteFields(CStream_AC* stream) const override { WriteNamedFields(stream); }
    // Also how reading takes the ID.
    void SetPatternRsrcID(SInt16 id, bool redraw) override { NameResource(id, redraw); }
    SInt16 GetPatternRsrcID() const override { return NamedID(); }

private:
    friend class TPlaceholderView<TPattern_VX, TPattern>;
    bool IsAvailable(ResType type, SInt16 id) const {
        return id != kNoResource && TPlaceholderView::IsAvailable(type, id);
    }
    ResType NamedType() const { return GetPreferColor() ? 'ppat' : 'PAT '; }
    SInt16 PlaceholderID() const { return GetPreferColor() ? kPlaceHolderColorPatternID : kPlaceHolderPatternID; }
    SInt16& ShownIDField() { return fPatternRsrcID; }
    SInt16 ShownIDField() const { return fPatternRsrcID; }
    void ShowID(SInt16 id, bool redraw) { TPattern::SetPatternRsrcID(id, redraw); }
};

class TPattern_MA : public TViewTwin<TPattern_MA, TPattern> {
public:
    TPattern_MA() = default;
};
