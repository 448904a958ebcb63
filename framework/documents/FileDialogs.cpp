#include "framework/documents/FileDialogs.h"

#include <algorithm>

#include "framework/application/Application.h"
#include "framework/dialogs/Alerts.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/Folders.h"
#include "framework/views/Window.h"
#include "framework/windows/WindowManager.h"

namespace {

CFileDialogState* pPosed = nullptr;
std::string pDefaultFolder = ".";

DialogItem Item(SInt16 top, SInt16 left, SInt16 bottom, SInt16 right, UInt8 type, std::string text) {
    DialogItem item;
    item.bounds = Rect{top, left, bottom, right};
    item.type = type;
    item.data = std::move(text);
    return item;
}

// Poses the dialog over the state; true for OK.
bool Pose(CFileDialogState& state, const std::string& okText, const std::string& prompt) {
    std::vector<DialogItem> items;
    items.push_back(Item(150, 250, 170, 330, kButtonDialogItem, okText));
    items.push_back(Item(150, 160, 170, 240, kButtonDialogItem, "Cancel"));
    items.push_back(Item(10, 10, 30, 330, kStaticTextDialogItem, prompt));
    items.push_back(Item(35, 10, 55, 330, kStaticTextDialogItem, state.folder.substr(0, 200)));
    if (state.putFile) {
        items.push_back(Item(60, 10, 80, 330, kEditTextDialogItem, state.name.ToString()));
    } else {
        SInt16 top = 60;
        for (size_t i = 0; i < state.listed.size() && top < 140; ++i, top += 16)
            items.push_back(Item(top, 10, SInt16(top + 16), 330, kStaticTextDialogItem, state.listed[i]));
    }
    // Nobody could answer it: cancelled.
    if (!gApplication || !gApplication->GetWindowManager()) return false;
    TWindow* window = NewItemsWindow(Rect{0, 0, 180, 340}, items, dBoxProc);
    window->SetModal(true);
    CFileDialogState* previous = pPosed;
    pPosed = &state;
    IdentifierType answer = kNoIdentifier;
    try {
        answer = window->PoseModally();
    } catch (...) {
        pPosed = previous;
        window->Close();
        throw;
    }
    pPosed = previous;
    window->Close();
    return answer == IdentifierType(kFileDialogOK);
}

}  // namespace

void CFileDialogState::ReadListing() {
    listed.clear();
    FolderListing listing;
    if (listing.Read(folder) != noErr) return;
    for (SInt32 i = 1; i <= listing.Count(); ++i) {
        CatalogItem item;
        if (listing.GetIndItem(i, &item) != noErr || item.isFolder) continue;
        if (!types.empty() && std::find(types.begin(), types.end(), item.fileType) == types.end()) continue;
        listed.push_back(item.spec.name);
    }
}

CFileDialogState* GetPosedFileDialog() { return pPosed; }

const std::string& GetDefaultFileFolder() { return pDefaultFolder; }
void SetDefaultFileFolder(const std::string& folder) { pDefaultFolder = folder.empty() ? "." : folder; }

bool PutFile(const CStr255_AC& prompt, const CStr255_AC& defaultName, FSSpec* reply) {
    CFileDialogState state;
    state.putFile = true;
    state.folder = pDefaultFolder;
    state.name = defaultName;
    if (!Pose(state, "Save", prompt.ToString())) return false;
    FSSpec spec;
    OSErr err = FSMakeFSSpec(state.folder, state.name.ToString(), &spec);
    if (err != noErr && err != fnfErr) ThrowException_AC(err, FileErrorMessage());
    if (err == noErr && FSpIsFolder(spec))
        ThrowException_AC(notAFileErr, "\"" + state.name.ToString() + "\" is a folder");
    SetDefaultFileFolder(state.folder);
    *reply = spec;
    return true;
}

bool GetFile(const std::vector<OSType>& types, FSSpec* reply) {
    CFileDialogState state;
    state.folder = pDefaultFolder;
    state.types = types;
    state.ReadListing();
    if (!state.listed.empty()) state.name = CStr255_AC(state.listed.front());
    if (!Pose(state, "Open", "Open which file?")) return false;
    FSSpec spec;
    OSErr err = FSMakeFSSpec(state.folder, state.name.ToString(), &spec);
    if (err != noErr) ThrowException_AC(err, FileErrorMessage());
    if (FSpIsFolder(spec)) ThrowException_AC(notAFileErr, "\"" + state.name.ToString() + "\" is a folder");
    SetDefaultFileFolder(state.folder);
    *reply = spec;
    return true;
}
