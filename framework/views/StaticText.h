// Text that the user reads but does not edit.
#pragma once

#include "framework/toolbox/MacTypes.h"
#include "framework/views/Control.h"

class TStaticText : public TCtlMgr {
public:
    TStaticText() = default;
    static constexpr OSType kSignature = 'stat';
    OSType GetStandardSignature() const override { return kSignature; }

    // Reading takes the text from its 'STR#' item.
    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;

    const CStr255_AC& GetText() const { return fText; }
    virtual void SetText(const CStr255_AC& text, bool redraw);
    const CStrListRef& GetTextRef() const { return fTextRef; }
    void SetTextRef(const CStrListRef& ref) { fTextRef = ref; }

    bool GetAutoWrap() const { return fAutoWrap; }
    virtual void ChangeWrap(bool autoWrap, bool redraw);
    bool GetEraseFirst() const { return fEraseFirst; }
    void SetEraseFirst(bool eraseFirst) { fEraseFirst = eraseFirst; }
    // 0 system direction, 1 centre, -1 right, -2 left.
    SInt16 GetJustification() const { return fJustification; }
    virtual void SetJustification(SInt16 justification, bool redraw);

    // Erases first when asked to; wraps into the control rectangle when auto-wrapping, else
    // draws one line, justified and centred vertically.
    void DrawControl(const Rect& controlRect, const ControlLook& look) override;
    ControlLook GetLook() const override;
    // Its text, as a 'TEXT' item of the drag being started.
    void DoAddDragContent() override;

protected:
    CStr255_AC fText;
    CStrListRef fTextRef;
    bool fAutoWrap = false;
    bool fEraseFirst = false;
    SInt16 fJustification = 0;
};
