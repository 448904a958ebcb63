/*
 * Builds the Rez text of a clipboard view, in 3.0 or 2.0 form, for the desk scrap. MakeClipRezText
 * picks a writer by the flag, points it at the clipboard source and returns its text. Each writer
 * reads the clip's view-resource handle, and its file driver writes nothing. InitUPasteRez
 * installs that maker for the clip.
 */
#include "rez/PasteRez.h"

#include <memory>

#include "app/viewlist/PasteVVV.h"
#include "app/util/EditorApplication.h"
#include "framework/views/ViewServer.h"
#include "rez/RezUnits.h"

namespace {

constexpr ResType kOldViewType = 'view';

Handle MakeClipRezText(TPasteVVV& clip, bool threeOh) {
    // Without an application object the writer gets no identifier table.
    CMapIDToString* idMap = gEditorApplication ? gEditorApplication->GetIDToNameTable() : nullptr;
    const CStr255_AC name = clip.GetRsrcName();
    std::unique_ptr<CWriteRez> writer;
    if (threeOh)
        writer = std::make_unique<CPasteRezThreeOh>(&clip, clip.GetPrefs(), idMap, clip.GetRsrcID(), name);
    else
        writer = std::make_unique<CPasteRez>(&clip, clip.GetPrefs(), idMap, clip.GetRsrcID(), name);
    writer->SetSourceChoice(kSourceClipboard);
    return writer->ReturnAsText();
}

}  // namespace

CPasteRezThreeOh::CPasteRezThreeOh(TPasteVVV* clip, CPrefs* prefs, CMapIDToString* idMap, ResID id,
                                   const CStr255_AC& name)
    : CWriteRezThreeOh(nullptr, prefs, idMap), fClip(clip), fClipRsrcID(id), fClipRsrcName(name) {}

CPasteRezThreeOh::~CPasteRezThreeOh() = default;

Handle CPasteRezThreeOh::GetClipboardViewData() { return fClip ? fClip->GetViewRsrcHdl() : nullptr; }

Handle CPasteRezThreeOh::ReturnAsText() {
    // The last argument lets a full buffer end the text quietly; the 2.0 writer below passes
    // false, so there the overflow is raised.
    return ReturnResourceAsText(fClipRsrcID, fClipRsrcName, fClip, kViewResourceType, true);
}

CPasteRez::CPasteRez(TPasteVVV* clip, CPrefs* prefs, CMapIDToString* idMap, ResID id, const CStr255_AC& name)
    : CWriteRezTwoOh(nullptr, prefs, idMap), fClip(clip), fClipRsrcID(id), fClipRsrcName(name) {}

CPasteRez::~CPasteRez() = default;

Handle CPasteRez::GetClipboardViewData() { return fClip ? fClip->GetViewRsrcHdl() : nullptr; }

Handle CPasteRez::ReturnAsText() {
    return ReturnResourceAsText(fClipRsrcID, fClipRsrcName, fClip, kOldViewType, false);
}

void InitUPasteRez() { SetClipRezTextMaker(MakeClipRezText); }
