// Push buttons: the title reference, the default button's ring, and the icon fields of the
// icon push button (the icon button's are IconContent's).
#include <memory>

#include "framework/views/AdornerList.h"
#include "framework/views/Adorners.h"
#include "framework/views/Button.h"
#include "framework/views/ControlFieldsSupport.h"

void TButton::WriteFields(CStream_AC* stream) const {
    // A default button goes into the stream with its ring; in memory the flag stands for it.
    // A ring made for the write is taken off and destroyed afterwards, and its context entry
    // stops resolving, so a later object at its address is never written as a reference to it.
    auto* self = const_cast<TButton*>(this);
    TAdorner* ring = nullptr;
    if (fDefault && !HasRoundRectAdorner()) {
        auto made = std::make_unique<TRRectAdorner>();
        self->AddAdorner(made.get(), kAdornAfter);
        ring = made.release();
    }
    CRestoreOnExit takeRingOff([self, ring, stream] {
        if (!ring) return;
        if (CStreamContext_AC* context = stream->GetContext()) context->Forget(ring);
        // The list holds the ring's one use, so taking it off destroys it.
        if (TAdornerList* adorners = self->GetAdornerList()) adorners->RemoveAdorner(ring);
    });

    TCtlMgr::WriteFields(stream);
    WriteStrListRef(*stream, fTitleRef);
}

void TButton::ReadFields(CStream_AC* stream) {
    TCtlMgr::ReadFields(stream);
    fTitleRef = ReadStrListRef(*stream);
    SetTitle(StrListItem(fTitleRef), false);
    // The ring in the stream is how a default button is stored: it shows as one once read.
    fDefault = HasRoundRectAdorner();
}

void TIconPushButton::WriteFields(CStream_AC* stream) const {
    TButton::WriteFields(stream);
    WriteStreamData_AC(fIconRsrcID, *stream);
    stream->WriteBoolean(fIconOnLeft);
}

void TIconPushButton::ReadFields(CStream_AC* stream) {
    TButton::ReadFields(stream);
    fIconRsrcID = ReadStreamValue_AC<SInt16>(*stream);
    fIconOnLeft = stream->ReadBoolean();
}
