// Trees read the way a window reads them, written into a document's scratch file, and the
// scratch file's resources as bytes, for tests on ViewDocumentFixture.
#pragma once

#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/documents/ProtoDocument.h"
#include "app/manager/ProtoView.h"
#include "app/util/StrListRsrc_VX.h"
#include "app/manager/VBCManager.h"
#include "app/documents/ViewRsrcSortedList.h"
#include "framework/menus/CommandStates.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/Resources.h"
#include "framework/windows/Window.h"
#include "streams/ProtoViewServer.h"
#include "tests/app/DocumentTestSupport.h"

namespace app_test {

using Bytes = std::vector<UInt8>;

inline Bytes BytesOf(Handle h) {
    if (!h || !*h) return {};
    const auto* p = reinterpret_cast<const UInt8*>(*h);
    return Bytes(p, p + GetHandleSize(h));
}

// The framework's own image of a tree, as a file made by another program holds it.
inline Bytes FrameworkImage(const TView* root) {
    CEditorModeScope plain(*gProtoViewServer, false);
    OwnedHandle h(gProtoViewServer->WriteViewsToHandle(root));
    return BytesOf(h.get());
}

inline Bytes StrListImage(const std::vector<std::string>& texts) {
    Bytes bytes{UInt8(texts.size() >> 8), UInt8(texts.size())};
    for (const std::string& text : texts) {
        bytes.push_back(UInt8(text.size()));
        bytes.insert(bytes.end(), text.begin(), text.end());
    }
    return bytes;
}

// One resource of one open file, as it stands there.
struct HeldResource {
    Bytes bytes;
    std::string name;
    SInt16 attributes = 0;
    friend bool operator==(const HeldResource&, const HeldResource&) = default;
};

inline std::optional<HeldResource> ResourceIn(SInt16 refNum, ResType type, ResID id) {
    CSaveResFile_AC saved(refNum);
    Handle h = Get1Resource(type, id);
    if (!h) return std::nullopt;
    ResID foundID = 0;
    ResType foundType = 0;
    Str255 name = {0};
    GetResInfo(h, &foundID, &foundType, name);
    return HeldResource{BytesOf(h), CStr255_AC::FromPascal(name).ToString(), SInt16(GetResAttrs(h) & ~resChanged)};
}

// Gives one resource of the file the change `change` makes to its handle (its bytes, or its ID),
// through the resource manager the program reads the file with.
inline void ChangeResource(const std::string& file, ResType type, ResID id, const std::function<void(Handle)>& change) {
    const SInt16 refNum = OpenResFile(file, fsRdWrPerm);
    ASSERT_NE(refNum, kResFileNotOpened) << ResErrorMessage();
    const SInt16 before = CurResFile();
    UseResFile(refNum);
    Handle h = Get1Resource(type, id);
    ASSERT_NE(h, nullptr) << ResErrorMessage();
    change(h);
    ChangedResource(h);
    EXPECT_EQ(ResError(), noErr) << ResErrorMessage();
    UseResFile(before);
    CloseResFile(refNum);
    EXPECT_EQ(ResError(), noErr) << ResErrorMessage();
}

inline std::vector<std::string> TextsIn(SInt16 refNum, ResID id) {
    std::vector<std::string> texts;
    CSaveResFile_AC saved(refNum);
    if (auto parsed = ParseStringList(Get1Resource(kStrListType, id)))
        for (const CStr255_AC& text : *parsed) texts.push_back(text.ToString());
    return texts;
}

// The resource read as a window reads it (scratch file first), under a new proto view; a
// window root becomes the proto window, titled from its 'STR#'.
inline void ReadTree(CVBCManager& manager) {
    TProtoDocument& document = *manager.GetDocument();
    manager.CreateNewProtoView();
    const SInt16 from = document.GetSDRsrcRefNum(kViewResourceType, manager.GetRsrcID());
    if (from == 0) return;
    CSaveResFile_AC saved(from);
    TView* root = nullptr;
    {
        CEditorModeScope editorMode(*gProtoViewServer, true);
        root = gProtoViewServer->DoCreateViews(&document, nullptr, manager.GetRsrcID(), CLongPoint_AC());
    }
    ASSERT_NE(root, nullptr);
    if (auto* window = dynamic_cast<TWindow*>(root)) {
        Str255 title = {0};
        if (window->GetTitleRsrcID() != -1) GetIndString(title, window->GetTitleRsrcID(), window->GetTitleIndex());
        window->SetTitle(CStr255_AC::FromPascal(title));
        manager.InstallProtoWindow(window);
    } else {
        manager.GetProtoViewIfRead()->AddSubView(root);
    }
    // The references as read are those the list in the file holds for them.
    manager.GetProtoViewIfRead()->NoteTextsStored();
}

// What WriteViews leaves in the scratch file, which the callers make current.
inline void WriteIntoScratch(CVBCManager& manager) {
    CSaveResFile_AC scratch(manager.GetDocument()->GetScratchRefNum());
    manager.WriteViews();
}

inline std::optional<HeldResource> Scratch(CVBCManager& manager, ResType type) {
    return ResourceIn(manager.GetDocument()->GetScratchRefNum(), type, manager.GetRsrcID());
}

}  // namespace app_test
