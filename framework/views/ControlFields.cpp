// The fields of every control after the view's: message, hilite and dim states, inset and text
// style; and the Control Manager font they choose.
#include "framework/views/Adorner.h"
#include "framework/views/AdornerList.h"
#include "framework/views/Control.h"
#include "framework/foundation/StreamData_AC.h"
#include "framework/views/ControlFieldsSupport.h"

void TControl::WriteFields(CStream_AC* stream) const {
    // The write takes the shared dim adorner off and puts it back: the stream carries the dim
    // state as the dimmed flag, never as an adorner.
    // Real files hold nil where a control has no other adorner, so a list that held only the dim
    // adorner is lent out for the write; a list that was empty before is written as it is.
    auto* self = const_cast<TControl*>(this);
    CRefPtr_AC<TAdornerList> lent;
    if (TAdornerList* adorners = GetAdornerList())
        if (adorners->RemoveAdorner(TAdorner::fgDimAdorner) && adorners->GetSize() == 0) {
            lent = CRefPtr_AC<TAdornerList>(adorners);
            self->SetAdornerList(nullptr);
        }
    CRestoreOnExit putDimBack([self, &lent] {
        if (lent) self->SetAdornerList(lent.get());
        if (self->IsActive()) return;
        try {
            self->AddAdorner(TAdorner::fgDimAdorner, kControlDimPriority);
        } catch (...) {
            // Nothing may leave a guard that can run while an exception passes; without memory
            // for one entry the control only looks undimmed until its state is set again.
        }
    });

    TView::WriteFields(stream);
    WriteStreamData_AC(SInt32(fMessage), *stream);
    stream->WriteBoolean(fHilite);
    stream->WriteBoolean(!IsActive());
    stream->WriteBoolean(fSizeable);
    *stream << fInset;
    WriteStreamData_AC(fTextStyleRsrcID, *stream);
    stream->WriteBoolean(fPreferOutline);
}

void TControl::ReadFields(CStream_AC* stream) {
    TView::ReadFields(stream);
    fMessage = ReadStreamValue_AC<SInt32>(*stream);
    HiliteState(stream->ReadBoolean(), false);
    SetActiveState(!stream->ReadBoolean(), false);
    fSizeable = stream->ReadBoolean();
    *stream >> fInset;
    fTextStyleRsrcID = ReadStreamValue_AC<SInt16>(*stream);
    // Stored, not installed: a control that takes no font still keeps the style it was written with.
    if (fTextStyleRsrcID != kNoResource) fTextStyle = MAGetTextStyle(fTextStyleRsrcID);
    fPreferOutline = stream->ReadBoolean();
}

void TCtlMgr::ReadFields(CStream_AC* stream) {
    TControl::ReadFields(stream);
    switch (fTextStyleRsrcID) {
        case kNoResource: break;  // the font stays as it was
        case kBigSystemFontStyleID: fControlFont = kControlFontBigSystemFont; break;
        case kSmallSystemFontStyleID: fControlFont = kControlFontSmallSystemFont; break;
        case kSmallBoldSystemFontStyleID: fControlFont = kControlFontSmallBoldSystemFont; break;
        case kViewSystemFontStyleID: fControlFont = kControlFontViewSystemFont; break;
        case kMiniSystemFontStyleID: fControlFont = kControlFontMiniSystemFont; break;
        default: fControlFont = kControlFontFromStyle; break;
    }
}
