#include "viewclasses/ViewTwins.h"

#include <algorithm>

#include "framework/toolbox/Handles.h"
#include "framework/views/Control.h"
#include "framework/views/StaticText.h"
#include "framework/views/View.h"
#include "framework/views/ViewServer.h"

namespace {

// Titles and texts travel in 'STR#' resources, not in the fields: reading takes them from the
// resource the reference names, which need not hold what the original shows. The copy gets the
// original's own, view for view.
void CopyTexts(const TView& from, TView& to) {
    if (auto* control = dynamic_cast<const TCtlMgr*>(&from))
        if (auto* copy = dynamic_cast<TCtlMgr*>(&to)) copy->SetTitle(control->GetTitle(), false);
    if (auto* text = dynamic_cast<const TStaticText*>(&from))
        if (auto* copy = dynamic_cast<TStaticText*>(&to)) copy->SetText(text->GetText(), false);
    const SInt32 count = std::min(from.CountSubViews(), to.CountSubViews());
    for (SInt32 i = 0; i < count; ++i) CopyTexts(*from.GetSubView(i), *to.GetSubView(i));
}

}  // namespace

MStreamable_AC* CopyThroughStream(const MStreamable_AC& object) {
    OwnedHandle h(NewHandle(0));
    ThrowIfMemError_AC();
    {
        std::unique_ptr<CHandleStream_AC> stream = NewViewStream(h.get());
        stream->WriteStreamObject(&object, false);
    }  // the stream cuts the handle to what was written
    std::unique_ptr<CHandleStream_AC> stream = NewViewStream(h.get());
    CKeepWholeOnExit keepWhole(*stream);
    bool found = false;
    MStreamable_AC* copy = stream->ReadStreamObject(found);
    if (!copy || !stream->LastReadMadeObject()) ThrowBadCast_AC();
    if (auto* view = dynamic_cast<const TView*>(&object))
        if (auto* copyView = dynamic_cast<TView*>(copy)) CopyTexts(*view, *copyView);
    return copy;
}

void PlaceNewView(TView& view, const CLongPoint_AC& location, const CLongPoint_AC& size, SizeDeterminer hDeterminer,
                  SizeDeterminer vDeterminer) {
    view.Locate(location, false);
    view.Resize(size, false);
    view.SetSizeDeterminers(hDeterminer, vDeterminer);
}
