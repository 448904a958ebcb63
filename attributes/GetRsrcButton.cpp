#include "attributes/GetRsrcButton.h"

#include <algorithm>

#include "app/viewlist/Copyable.h"
#include "app/documents/ProtoDocument.h"
#include "attributes/ResourcePicker.h"
#include "editor/clipboard/UniqueRsrcIDs.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/Resources.h"
#include "framework/views/Icon.h"
#include "framework/views/Pattern.h"
#include "framework/views/Picture.h"
#include "framework/views/Popup.h"
#include "viewclasses/MenuMgr_VX.h"

namespace {

// Whether the scratch file (current) holds the resource, without loading it.
bool InScratch(ResType type, SInt16 id) {
    const bool load = GetResLoad();
    SetResLoad(false);
    Handle h = Get1Resource(type, id);
    SetResLoad(load);
    return h != nullptr;
}

// Whether the resource is found from the current file on; a missing one is the error raised.
void NeedResource(ResType type, SInt16 id) {
    const bool load = GetResLoad();
    SetResLoad(false);
    Handle h = GetResource(type, id);
    SetResLoad(load);
    if (!h) ThrowIfError_AC(ResError() != noErr ? ResError() : resNotFound);
}

TProtoDocument& NeedDocument(TProtoDocument* document) {
    ThrowIfBadAlloc_AC(document);
    return *document;
}

// A colour form and its monochrome one: colour when the scratch file holds the colour form.
bool BuildColorPair(TProtoDocument* document, ResType colorType, ResType monoType, SInt16 id) {
    ThrowIfError_AC(id == kNoResource ? paramErr : noErr, "no resource ID to give the view");
    CSaveResFile_AC scratch(NeedDocument(document).GetScratchRefNum());
    ThrowIfResError_AC();
    const bool color = InScratch(colorType, id);
    if (!color) NeedResource(monoType, id);
    return color;
}

}  // namespace

void TGetRsrcButton::BuildIcon(TProtoDocument* document, TIcon* icon, SInt16 id) {
    ThrowIfBadAlloc_AC(icon);
    const bool color = BuildColorPair(document, 'cicn', 'ICON', id);
    // The toolbox control is made again with the new content on the next drawing.
    icon->DeleteControl();
    icon->SetPreferColor(color);
    icon->SetIconRsrcID(id, false);
    icon->ForceRedraw();
}

void TGetRsrcButton::BuildPattern(TProtoDocument* document, TPattern* pattern, SInt16 id) {
    ThrowIfBadAlloc_AC(pattern);
    const bool color = BuildColorPair(document, 'ppat', 'PAT ', id);
    pattern->SetPreferColor(color);
    pattern->SetPatternRsrcID(id, false);
    pattern->ForceRedraw();
}

void TGetRsrcButton::BuildPicture(TProtoDocument* document, TPicture* picture, SInt16 id) {
    ThrowIfBadAlloc_AC(picture);
    {
        CSaveResFile_AC scratch(NeedDocument(document).GetScratchRefNum());
        ThrowIfResError_AC();
        NeedResource('PICT', id);
    }
    picture->DeleteControl();
    picture->SetPictureRsrcID(id, false);
    picture->ForceRedraw();
}

void TGetRsrcButton::BuildMenu(TProtoDocument* document, TPopup* popup, SInt16 id) {
    ThrowIfBadAlloc_AC(popup);
    std::unique_ptr<Menu> menu;
    {
        CSaveResFile_AC scratch(NeedDocument(document).GetScratchRefNum());
        ThrowIfResError_AC();
        NeedResource('MENU', id);
        menu = CMenuMgr_VX::GetMENU(id);
    }
    ThrowIfError_AC(menu ? noErr : resNotFound, "the menu could not be read");
    // The copy is the document's menu of the new ID, whatever ID its data record.
    menu->id = id;
    popup->FreeMenu();
    popup->SetPopup(*menu, 1, true);
    popup->SetMenuID(id);
}

void TGetRsrcButton::LoadRsrc(TView* target, SInt16* id, CStr255_AC& name, ResType* type) {
    ThrowIfBadAlloc_AC(id);
    ThrowIfBadAlloc_AC(type);
    auto* document = dynamic_cast<TProtoDocument*>(GetDocument());
    ThrowIfBadAlloc_AC(document);
    ResType primary = *type, secondary = kNoResType;
    WhichTypes(*type, &primary, &secondary);

    // Gone on every path, picked or not.
    auto picker = std::make_unique<CResourcePicker>(primary);
    if (secondary != kNoResType) picker->AddResType(secondary);
    SInt16 pickedID = *id;
    CStr255_AC pickedName = name;
    ResType pickedType = *type;
    Handle primaryHandle = nullptr, secondaryHandle = nullptr;
    CScopeExit_AC dispose([&] {
        if (primaryHandle) DisposeHandle(primaryHandle);
        if (secondaryHandle) DisposeHandle(secondaryHandle);
    });
    picker->QueryUser(&pickedID, pickedName, &pickedType, primaryHandle, secondaryHandle);
    if (!primaryHandle && !secondaryHandle) return;

    // A view that names no resource yet starts from the picked one's ID: -1 is no ID to give it.
    const SInt16 start = *id == kNoResource ? pickedID : *id;
    const SInt16 newID =
        primary == 'MENU' ? GetMenuUniqueID(*document, start) : GetOtherUniqueID(*document, primary, secondary, start);
    // Whatever was written goes again when a later step fails: the scratch file stays as it was.
    bool wrotePrimary = false, wroteSecondary = false;
    CScopeExit_AC takeOut([&] {
        try {
            if (wrotePrimary) document->RemoveFromScratch(primary, newID);
            if (wroteSecondary) document->RemoveFromScratch(secondary, newID);
        } catch (const CException_AC&) {
            // The failure that brought us here is the one the user hears of.
        }
    });
    if (primaryHandle) {
        wrotePrimary = true;
        document->AddHandleToScratchAsResource(primaryHandle, primary, newID, pickedName,
                                               picker->GetPickedAttributes(false));
    }
    if (secondaryHandle) {
        wroteSecondary = true;
        document->AddHandleToScratchAsResource(secondaryHandle, secondary, newID, pickedName,
                                               picker->GetPickedAttributes(true));
    }
    if (auto* icon = dynamic_cast<TIcon*>(target))
        BuildIcon(document, icon, newID);
    else if (auto* picture = dynamic_cast<TPicture*>(target))
        BuildPicture(document, picture, newID);
    else if (auto* popup = dynamic_cast<TPopup*>(target))
        BuildMenu(document, popup, newID);
    else if (auto* pattern = dynamic_cast<TPattern*>(target))
        BuildPattern(document, pattern, newID);
    takeOut.Dismiss();
    *id = newID;
    name = pickedName;
    *type = pickedType;
    document->SetChangeCount(std::max<SInt32>(document->GetChangeCount() + 1, 1));
}
