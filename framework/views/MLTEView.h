// A text view that edits through the multilingual text engine.
#pragma once

#include "framework/views/Control.h"
#include "framework/toolbox/MacTypes.h"

class TMLTEView : public TCustomControl {
public:
    TMLTEView() = default;
    static constexpr OSType kSignature = 'mlte';
    OSType GetStandardSignature() const override { return kSignature; }

    // The control fields, then the text engine's settings.
    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;

    // Given to the text engine when its object is made.
    UInt32 GetFrameOptions() const { return fFrameOptions; }
    void SetFrameOptions(UInt32 options) { fFrameOptions = options; }
    OSType GetDocumentFileType() const { return fDocumentFileType; }
    void SetDocumentFileType(OSType fileType) { fDocumentFileType = fileType; }
    UInt32 GetPermanentEncoding() const { return fPermanentEncoding; }
    void SetPermanentEncoding(UInt32 encoding) { fPermanentEncoding = encoding; }
    // Top, left, bottom and right margins around the text.
    const Rect& GetMargins() const { return fMargins; }
    void SetMargins(const Rect& margins) { fMargins = margins; }

protected:
    UInt32 fFrameOptions = 0;
    OSType fDocumentFileType = 'txtn';
    UInt32 fPermanentEncoding = 0;
    Rect fMargins;
};
