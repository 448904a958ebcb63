// A text view that edits through the multilingual text engine.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/toolbox/MacTypes.h"
#include "framework/views/Control.h"

class CTextEdit;

// The engine's object tags the view answers to.
inline constexpr OSType kTXNIOPrivilegesTag = 'iopv';  // 1: the text is read only

class TMLTEView : public TCustomControl {
public:
    TMLTEView();
    ~TMLTEView() override;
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

    // Run time --------------------------------------------------------------------------------
    // The text, Mac Roman with returns between lines, as it was given; TABs are shown as blanks
    // up to the next stop of four characters.
    const std::string& GetText() const { return fText; }
    void SetText(std::string_view text);
    // kTXNIOPrivilegesTag; other tags are kept by the engine alone and change nothing here.
    void SetUInt32TagData(OSType tag, UInt32 value);
    bool IsReadOnly() const { return fReadOnly; }
    void SetSelection(SInt32 start, SInt32 end);
    // Whether the selection (or the caret) is drawn.
    void ShowSelection(bool show);
    bool IsSelectionShown() const { return fShowSelection; }
    // Inside a scroller a view of variable height takes the height of its text (at least the
    // scroller's), so that the scroller reaches all of it.
    void SynchView(bool redraw);

    // The engine's record of the text as shown.
    CTextEdit& GetTextEdit();

    void Draw(const CLongRect_AC& area) override;
    bool DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC hysteresis) override;
    // Copy and select all; the text is never changed from the keyboard or the menus.
    void DoMenuCommand(CommandNumber command) override;
    void DoSetupMenus() override;
    void Resize(const CLongPoint_AC& size, bool invalidate) override;
    void SuperViewChangedFrame(const CLongRect_AC& oldFrame, const CLongRect_AC& newFrame, bool invalidate) override;

protected:
    UInt32 fFrameOptions = 0;
    OSType fDocumentFileType = 'txtn';
    UInt32 fPermanentEncoding = 0;
    Rect fMargins;

private:
    std::unique_ptr<CTextEdit> fTE;
    std::string fText;
    bool fReadOnly = false;
    bool fShowSelection = true;
};
