// Icons and small icons of edited resources show the system's placeholder icon while the
// edited document lacks the one they name. The plain twins are the framework classes.
#pragma once

#include "framework/foundation/Geometry_AC.h"
#include "framework/views/Icon.h"
#include "resources/ApplicationResourceIDs.h"
#include "viewclasses/PlaceholderView.h"

class TIcon_VX : public TPlaceholderView<TIcon_VX, TIcon> {
public:
    TIcon_VX() : TIcon_VX(CLongPoint_AC(), CLongPoint_AC(), sizeVariable, sizeVariable, kNoResource, true) {}
    TIcon_VX(const CLongPoint_AC& location, const CLongPoint_AC& size, SizeDeterminer hDeterminer,
             SizeDeterminer vDeterminer, SInt16 id, bool preferColor);

    void WriteFields(CStream_AC* stream) const override { WriteNamedFields(stream); }
    void DeleteControl() override;
    void GetCreateParameters(ControlButtonContentInfo* content, bool& hasContent) override;
    void SetIconRsrcID(SInt16 id, bool redraw) override { NameResource(id, redraw); }
    SInt16 GetIconRsrcID() const override { return NamedID(); }

private:
    friend class TPlaceholderView<TIcon_VX, TIcon>;
    ResType NamedType() const { return GetPreferColor() ? 'cicn' : 'ICON'; }
    SInt16 PlaceholderID() const { return kPlaceHolderRsrcID; }
    SInt16& ShownIDField() { return fIconRsrcID; }
    SInt16 ShownIDField() const { return fIconRsrcID; }
    void ShowID(SInt16 id, bool redraw) { TIcon::SetIconRsrcID(id, redraw); }
};

class TIcon_MA : public TViewTwin<TIcon_MA, TIcon> {
public:
    TIcon_MA() = default;
};

class TSmallIcon_VX : public TPlaceholderView<TSmallIcon_VX, TSmallIcon> {
public:
    TSmallIcon_VX() : TSmallIcon_VX(CLongPoint_AC(), CLongPoint_AC(), sizeVariable, sizeVariable, kNoResource) {}
    TSmallIcon_VX(const CLongPoint_AC& location, const CLongPoint_AC& size, SizeDeterminer hDeterminer,
                  SizeDeterminer vDeterminer, SInt16 id);

    void WriteFields(CStream_AC* stream) const override { WriteNamedFields(stream); }
    void DeleteControl() override;
    // Also how the framework tests the ID when it makes the control. Asked to show the
    // placeholder while it shows it already, the view keeps the ID it names.
    void SetSmallIcon(SInt16 id, bool redraw) override;
    SInt16 GetIconRsrcID() const override { return NamedID(); }

private:
    friend class TPlaceholderView<TSmallIcon_VX, TSmallIcon>;
    ResType NamedType() const { return 'SICN'; }
    SInt16 PlaceholderID() const { return kPlaceHolderRsrcID; }
    SInt16& ShownIDField() { return fIconRsrcID; }
    SInt16 ShownIDField() const { return fIconRsrcID; }
    void ShowID(SInt16 id, bool redraw) { TSmallIcon::SetSmallIcon(id, redraw); }
};

class TSmallIcon_MA : public TViewTwin<TSmallIcon_MA, TSmallIcon> {
public:
    TSmallIcon_MA() = default;
};
