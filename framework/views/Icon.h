// Views that show an icon, an icon suite or a small icon.
#pragma once

#include "framework/toolbox/MacTypes.h"
#include "framework/views/Control.h"

// Draws what an icon control shows (its content type and resource ID, kControlContent…) centred
// in r: an icon family's small member, a 'cicn', a 'PICT' scaled into r, or an 'ICON'. False,
// with nothing drawn, for a missing resource or an unknown content type.
bool DrawControlContent(SInt16 contentType, SInt16 rsrcID, const Rect& r);
// The face of an icon button or icon popup: a square bevel with the content in its middle,
// inverted while pressed.
void DrawIconFace(const Rect& r, const ControlButtonContentInfo& content, const ControlLook& look);
// The content of an icon check box or radio, where the title would stand right of its box.
void DrawContentBesideBox(const Rect& controlRect, const ControlButtonContentInfo& content);

// Shows a colour icon ('cicn') when it prefers colour and one is there, else a black-and-white
// 'ICON'. The preference is what the stream carries; whether colour is in force is decided
// when the icon is loaded.
class TIcon : public TCtlMgr {
public:
    TIcon() = default;
    static constexpr OSType kSignature = 'icon';
    OSType GetStandardSignature() const override { return kSignature; }

    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;

    virtual SInt16 GetIconRsrcID() const { return fIconRsrcID; }
    virtual void SetIconRsrcID(SInt16 id, bool redraw);
    bool GetPreferColor() const { return fPreferColor; }
    // Sets the preference and puts it in force.
    void SetPreferColor(bool preferColor);
    bool IsColor() const { return fColor; }

    // The icon the resource-ID field names: a 'cicn' while colour is in force, else an 'ICON'.
    void GetCreateParameters(ControlButtonContentInfo* content, bool& hasContent) override;
    // The toolbox control's icon (a missing 'cicn' falls back to the 'ICON' of its ID); a
    // missing resource shows nothing and raises no error.
    void DrawControl(const Rect& controlRect, const ControlLook& look) override;
    bool TakesFont() const override { return false; }

protected:
    SInt16 fIconRsrcID = kNoResource;
    bool fPreferColor = true;  // streamed
    bool fColor = true;        // in force
};

class TIconSuite : public TIcon {
public:
    TIconSuite() = default;
    static constexpr OSType kSignature = 'iste';
    OSType GetStandardSignature() const override { return kSignature; }
};

class TSmallIcon : public TCtlMgr {
public:
    TSmallIcon() = default;
    static constexpr OSType kSignature = 'sicn';
    OSType GetStandardSignature() const override { return kSignature; }

    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;

    virtual SInt16 GetIconRsrcID() const { return fIconRsrcID; }  // the 'SICN' ID
    // Takes the ID and loads its 'SICN' through the resource chain. A missing one is no error
    // (the ID is kept and nothing is drawn), as a stream may name one the files lack. -1 names
    // none. Making the control calls it with GetIconRsrcID, so a subclass may show another
    // icon than the one it reports; drawing shows the one set here.
    virtual void SetSmallIcon(SInt16 id, bool redraw);
    virtual void ReleaseSmallIcon() { fLoaded = false; }
    bool HasSmallIcon() const { return fLoaded; }

    void CreateControl() override;
    void DrawControl(const Rect& controlRect, const ControlLook& look) override;
    bool TakesFont() const override { return false; }

protected:
    bool fLoaded = false;  // run time only
    SInt16 fIconRsrcID = kNoResource;
};
