// Stream fields of windows, floating windows and dialog views.
#include <vector>

#include "framework/views/Adorner.h"
#include "framework/views/AdornerList.h"
#include "framework/views/DialogView.h"
#include "framework/windows/Window.h"
#include "framework/foundation/Stream_AC.h"

namespace {

// Takes a resizable window's 'resz' adorners off for the time its view fields are written, so
// that the stream never holds the resize icon. Once the write has succeeded the window gets the
// shared resize-icon adorner at kAdornLast; when it fails the adorners taken off go back where
// they were. Each one taken off is kept alive until then.
class CResizeAdornerSwap {
public:
    explicit CResizeAdornerSwap(TWindow& window) : fWindow(window) {
        TAdornerList* list = window.GetAdornerList();
        if (!window.IsResizable() || !list) return;
        for (const AdornerElement& e : list->Entries())
            if (e.fAdorner->GetIdentifier() == 'resz') fTakenOff.push_back(e);
        for (const AdornerElement& e : fTakenOff) e.fAdorner->AddUse();
        for (const AdornerElement& e : fTakenOff) list->RemoveAdorner(e.fAdorner);
    }

    ~CResizeAdornerSwap() {
        if (fTakenOff.empty()) return;
        try {
            if (fWritten) {
                fWindow.AddAdorner(TAdorner::fgResizeIconAdorner, kAdornLast);
            } else {
                for (const AdornerElement& e : fTakenOff) fWindow.AddAdorner(e.fAdorner, e.fPriority);
            }
        } catch (...) {
            // Only memory can fail here, and a destructor has nobody to tell: the window then
            // goes without its resize icon, which costs a drawing and no data.
        }
        for (const AdornerElement& e : fTakenOff) e.fAdorner->RemoveUse();
    }

    CResizeAdornerSwap(const CResizeAdornerSwap&) = delete;
    CResizeAdornerSwap& operator=(const CResizeAdornerSwap&) = delete;

    void Written() { fWritten = true; }

private:
    TWindow& fWindow;
    std::vector<AdornerElement> fTakenOff;
    bool fWritten = false;
};

}  // namespace

void TWindow::WriteFields(CStream_AC* stream) const {
    // Writing leaves the window as it found it, but for the resize icon's normal form.
    CResizeAdornerSwap swap(const_cast<TWindow&>(*this));
    TView::WriteFields(stream);
    WriteStreamData_AC(fProcID, *stream);
    WriteStreamData_AC(UInt32(fTargetID), *stream);
    WriteStreamData_AC(fWindowFlags.Pack(), *stream);
    WriteStreamData_AC(fTitleRsrcID, *stream);
    WriteStreamData_AC(fTitleIndex, *stream);
    swap.Written();
}

void TWindow::ReadFields(CStream_AC* stream) {
    TView::ReadFields(stream);
    fProcID = ReadStreamValue_AC<SInt16>(*stream);
    fTargetID = ReadStreamValue_AC<UInt32>(*stream);
    CWindowFlags flags = CWindowFlags::Unpack(ReadStreamValue_AC<UInt16>(*stream));
    // Whether the window disposes of its toolbox window follows from who made that window, not
    // from the stream.
    flags.fDisposeOnFree = fWindowFlags.fDisposeOnFree && fToolboxWindow;
    fTitleRsrcID = ReadStreamValue_AC<SInt16>(*stream);
    fTitleIndex = ReadStreamValue_AC<SInt16>(*stream);
    fWindowFlags = flags;
    if (!fToolboxWindow) CreateToolboxWindow();
}

void TFloatWindow::ReadFields(CStream_AC* stream) {
    TWindow::ReadFields(stream);
    if (fToolboxWindow) fToolboxWindow->fWindowKind = kFloatWindowKind;
}

void TDialogView::WriteFields(CStream_AC* stream) const {
    TView::WriteFields(stream);
    WriteStreamData_AC(UInt32(fDefaultItemID), *stream);
    WriteStreamData_AC(UInt32(fCancelItemID), *stream);
}

void TDialogView::ReadFields(CStream_AC* stream) {
    TView::ReadFields(stream);
    fDefaultItemID = ReadStreamValue_AC<UInt32>(*stream);
    fCancelItemID = ReadStreamValue_AC<UInt32>(*stream);
}
