// Push buttons, with or without an icon.
#pragma once

#include "framework/toolbox/MacTypes.h"
#include "framework/views/Control.h"
#include "framework/views/IconContent.h"

class TAdorner;

class TButton : public TCtlMgr {
public:
    TButton() = default;
    using TCtlMgr::TCtlMgr;
    static constexpr OSType kSignature = 'butn';
    OSType GetStandardSignature() const override { return kSignature; }

    // Reading takes the title from its 'STR#' item. Writing a default button puts a ring
    // adorner into the stream when the button has none, for the time of the write only.
    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;

    const CStrListRef& GetTitleRef() const { return fTitleRef; }
    void SetTitleRef(const CStrListRef& ref) { fTitleRef = ref; }

    // A default button keeps its state as this flag, not as a ring adorner.
    bool GetDefaultState() const { return fDefault; }
    virtual void SetDefaultState(bool isDefault, bool redraw);
    // Makes the button the default: takes every ring adorner off and sets the flag.
    virtual void SetDefaultOutline(bool redraw);
    // A TRRectAdorner, or a TCompatibilityAdorner whose adornment has the round-rectangle bit.
    bool HasRoundRectAdorner() const;
    static bool IsRoundRectAdorner(const TAdorner* adorner);
    // Whether the button looks and hits as the default one: by its flag, or by a ring adorner
    // given to it since it was read, which the next read turns into the flag.
    bool ShowsDefaultRing() const { return fDefault || HasRoundRectAdorner(); }

    void DrawControl(const Rect& controlRect, const ControlLook& look) override;
    bool HitTest(const CLongPoint_AC& localPoint) const override;

protected:
    CStrListRef fTitleRef;
    bool fDefault = false;
};

extern template class TIconContent<TButton>;

// A button that shows an icon resource (an icon family, colour icon, picture or icon, as its
// content type says) on its toolbox control.
class TIconButton : public TIconContent<TButton> {
public:
    TIconButton() = default;
    static constexpr OSType kSignature = 'ibtn';
    OSType GetStandardSignature() const override { return kSignature; }

    // A square bevel with the toolbox control's content in its middle, inverted while pressed.
    void DrawControl(const Rect& controlRect, const ControlLook& look) override;
    bool HitTest(const CLongPoint_AC& localPoint) const override { return TControl::HitTest(localPoint); }
};

// A push button with a colour icon ('cicn') beside its title.
class TIconPushButton : public TButton {
public:
    TIconPushButton() = default;
    // A default button is one the Return key presses; the icon is a 'cicn' (-1: none).
    TIconPushButton(const CLongPoint_AC& location, const CLongPoint_AC& size, SizeDeterminer hDeterminer,
                    SizeDeterminer vDeterminer, const CStr255_AC& title, bool isDefault, SInt16 iconRsrcID,
                    bool iconOnLeft);
    static constexpr OSType kSignature = 'ipbn';
    OSType GetStandardSignature() const override { return kSignature; }

    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;

    SInt16 GetIconRsrcID() const { return fIconRsrcID; }
    void SetIconRsrcID(SInt16 id) { fIconRsrcID = id; }
    bool IsIconOnLeft() const { return fIconOnLeft; }
    void SetIconOnLeft(bool onLeft) { fIconOnLeft = onLeft; }

protected:
    SInt16 fIconRsrcID = kNoResource;
    bool fIconOnLeft = true;  // false: right of the title
};
